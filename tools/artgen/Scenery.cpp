/*
 * Draws the story levels' backdrops and two large props as SVG text. Each picture is built back to
 * front by appending shapes to one string, so a later shape covers an earlier one and the order of
 * the += lines is the depth order. Landmarks are given in world units and turned into pixels by PX
 * and PY. Document wraps the finished string, while gradients travel apart from it as defs and are
 * reached by id. Cloud, Hills and Tufts return fragments, not whole documents.
 */
#include "Scenery.h"

#include <sstream>

#include "Svg.h"

namespace Art {


std::string Cloud(double x, double y, double s) {
    return Group("translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(s) + ")",
                 Path("M0 40 Q0 0 40 10 Q60 -20 100 0 Q140 -10 150 30 Q180 40 160 60 L10 60 Q-10 58 0 40 Z", Pal::White, 5));
}
// Seven arcs of 180 px reach x 1260, past the 1080 px edge, before the shape closes along the
// bottom. top is a guide, not the crest: the arcs end at top + 60 and are pulled up by control
// points at top - 90 and top - 40 in turn. With top 1300 the crests lie near 1285 and 1310.
std::string Hills(double top, const char* fill) {
    std::ostringstream d;
    d << "M0 " << top + 80;
    for (int i = 0; i <= 6; ++i) d << " Q" << i * 180 + 90 << " " << top - ((i % 2) ? 40 : 90) << " " << (i + 1) * 180 << " " << top + 60;
    d << " L1080 2280 L0 2280 Z";
    return Path(d.str(), fill, 6);
}
// The scatter depends only on the arguments, so a picture stays the same between runs. x falls in
// 40 to 1039 and the start height in y to y + 499. A count of 0 gives an empty string.
std::string Tufts(double y, int count, unsigned seed) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1103515245u + 12345u;
        double x = 40 + (seed >> 8) % 1000;
        double yy = y + ((seed >> 4) % 500);
        s += Path("M" + Num(x) + " " + Num(yy) + " l10 -22 l8 18 l10 -26 l8 30", "none", 4);
    }
    return s;
}

std::string BackgroundTower() {
    std::string defs = VerticalGradient("sky", Pal::Sky, Pal::SkyLow);
    std::string b = "<rect width=\"1080\" height=\"2280\" fill=\"url(#sky)\"/>";
    b += Circle(880, 420, 90, Pal::Yellow, 6) + Cloud(90, 360, 1.4) + Cloud(600, 640, 1.0) + Cloud(260, 820, 0.8);
    b += Hills(PY(-1.6), "#B9E08F");
    // World y -3 is pixel 1440. The grass runs past the sides and bottom of the picture, so its
    // outline is cut off there and shows only along the top.
    double ground = PY(-3.0);
    b += Rect(-10, ground, 1100, 2400 - ground, 0, Pal::Grass);
    // the moat, between x -2.6 and -0.6
    b += Path("M" + Num(PX(-2.7)) + " " + Num(ground) + " L" + Num(PX(-2.5)) + " " + Num(ground + 130) + " L" +
                  Num(PX(-0.7)) + " " + Num(ground + 130) + " L" + Num(PX(-0.5)) + " " + Num(ground) + " Z",
              Pal::Water);
    b += Line(PX(-2.3), ground + 40, PX(-1.8), ground + 40, 5, Pal::WaterLight) +
         Line(PX(-1.4), ground + 80, PX(-0.9), ground + 80, 5, Pal::WaterLight);
    b += Rect(-10, ground + 160, 1100, 30, 0, Pal::GrassDark, 0) + Tufts(ground + 220, 18, 7);
    // flowers
    for (int i = 0; i < 7; ++i) b += Circle(80 + i * 150, ground + 320 + (i % 3) * 90, 12, i % 2 ? Pal::Pink : Pal::Yellow, 4);
    return Document(BgW, BgH, b, defs);
}

std::string Tower() {  // 320 x 1040 px, base at the bottom
    // The wall ends at 120 + 916 = 1036, which leaves room for half of its 6 px outline in the
    // 1040 px picture. The door ends at 880 + 156 = 1036 as well, so move both together.
    std::string b = Rect(30, 120, 260, 916, 10, Pal::Stone);
    for (int row = 0; row < 12; ++row)
        for (int k = 0; k < 3; ++k) b += Rect(40 + k * 84 + (row % 2) * 40, 200 + row * 70, 60, 30, 6, "#C7C2D2", 0);
    b += Path("M10 130 L160 10 L310 130 Z", Pal::Red) + Rect(10, 120, 300, 30, 8, Pal::StoneDark);
    b += Rect(100, 230, 120, 150, 50, Pal::Cave) + Rect(112, 880, 96, 156, 44, Pal::WoodDark);  // window, door
    b += Path("M160 10 L160 -40", "none", 6);
    return Document(320, 1040, b);
}

std::string BackgroundRiver() {
    std::string defs = VerticalGradient("sky", "#FFD9A8", "#FFF1DA");  // late afternoon
    std::string b = "<rect width=\"1080\" height=\"2280\" fill=\"url(#sky)\"/>";
    b += Circle(200, 520, 110, Pal::Orange, 6) + Cloud(560, 420, 1.2) + Cloud(140, 760, 0.9);
    b += Hills(PY(0.4), "#A9D483");
    double bank = PY(-3.0);
    // near bank (left), river, far cliff (right)
    b += Rect(-10, PY(-2.6), 1100, 2400, 0, Pal::Water);
    for (int i = 0; i < 8; ++i) b += Line(60 + i * 130, PY(-3.4) + (i % 3) * 60, 140 + i * 130, PY(-3.4) + (i % 3) * 60, 6, Pal::WaterLight);
    b += Path("M-10 " + Num(bank) + " L" + Num(PX(-3.4)) + " " + Num(bank) + " Q" + Num(PX(-3.0)) + " " + Num(bank + 80) +
                  " " + Num(PX(-3.6)) + " " + Num(bank + 200) + " L-10 " + Num(bank + 220) + " Z",
              Pal::Grass);
    // a rock island in the middle
    b += Ellipse(PX(0.2), PY(-2.8), 110, 40, Pal::Stone);
    // far cliff at the right, its top at y 0
    b += Path("M" + Num(PX(3.2)) + " 2300 L" + Num(PX(3.2)) + " " + Num(PY(0.0)) + " L1100 " + Num(PY(0.0)) + " L1100 2300 Z",
              "#B08A62");
    b += Rect(PX(3.1), PY(0.0) - 20, 400, 40, 14, Pal::Grass);
    // The outline stands on top of the grass cap, which is 40 px high and centred on the cliff's
    // edge, hence the 20 px lift.
    b += Path("M" + Num(PX(4.2)) + " " + Num(PY(0.0) - 20) + " L" + Num(PX(4.2)) + " " + Num(PY(0.0) - 140) + " L" +
                  Num(PX(3.8)) + " " + Num(PY(0.0) - 140) + " L" + Num(PX(4.3)) + " " + Num(PY(0.0) - 230) + " L" +
                  Num(PX(4.9)) + " " + Num(PY(0.0) - 140) + " L" + Num(PX(4.6)) + " " + Num(PY(0.0) - 140) + " L" +
                  Num(PX(4.6)) + " " + Num(PY(0.0) - 20) + " Z",
              Pal::Red);  // home
    b += Tufts(PY(-4.5), 8, 3);
    return Document(BgW, BgH, b, defs);
}

std::string Croc() {  // 360 x 140
    std::string b = Ellipse(190, 90, 150, 40, Pal::Green) + Path("M40 80 L-0 70 L40 100 Z", Pal::Green, 5) +
                    Path("M300 70 L360 80 L360 96 L300 104 Z", Pal::Green) + Path("M310 96 L320 88 L330 96 L340 88 L350 96", "none", 3) +
                    Circle(280, 52, 16, Pal::White) + Circle(284, 52, 7, Pal::Ink, 0);
    for (int i = 0; i < 5; ++i) b += Path("M" + Num(100 + i * 34) + " 54 l12 -16 l12 16", Pal::GrassDark, 4);
    return Document(360, 140, b);
}

std::string BackgroundCave() {
    std::string defs = VerticalGradient("cave", "#2E2745", Pal::Cave);
    std::string b = "<rect width=\"1080\" height=\"2280\" fill=\"url(#cave)\"/>";
    for (int i = 0; i < 7; ++i)  // stalactites
        b += Path("M" + Num(i * 170 - 20) + " 0 L" + Num(i * 170 + 40) + " " + Num(320 + (i % 3) * 120) + " L" +
                      Num(i * 170 + 100) + " 0 Z",
                  Pal::CaveLight);
    b += Circle(220, 700, 14, Pal::Yellow, 0) + Circle(860, 560, 10, Pal::Yellow, 0) + Circle(640, 900, 8, "#C9B8F0", 0);
    double floor = PY(-3.0);
    b += Rect(-10, floor, 1100, 2400, 0, "#5B4E78");
    b += Tufts(floor + 260, 0, 1);
    // the lava gap between x -0.2 and 1.8
    b += Rect(PX(-0.2), floor - 2, 200, 2400, 0, Pal::Lava, 6);
    // The bubbles' centres run from x 550 to 694 with radius 14, inside the lava's 520 to 720;
    // keep them so if the gap moves.
    for (int i = 0; i < 4; ++i) b += Circle(PX(0.1) + i * 48, floor + 60 + (i % 2) * 50, 14, Pal::Yellow, 0);
    // treasure glow at the far right
    b += Circle(PX(4.6), PY(-2.2), 130, "#6F5A3A", 0) + Circle(PX(4.6), PY(-2.2), 90, "#9C7A3C", 0);
    // rails
    b += Line(PX(2.0), floor + 24, 1080, floor + 24, 10, Pal::StoneDark);  // the mine rails, out to the right
    return Document(BgW, BgH, b, defs);
}

}  // namespace Art
