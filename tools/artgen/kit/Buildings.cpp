// Buildings, bridges, boats and the small built things of a scene.
#include <algorithm>
#include <cmath>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

namespace {

// Builds pictures of houses, towers, bridges, boats and similar props as strings of vector shapes,
// with y negative upwards and x = 0 at the middle. Shapes are painted in the order they are
// joined, so a later one covers an earlier one, and several functions rely on that to hide edges.
// Outside the two bridges and the fence, a drawing is laid out at a fixed design size and
// multiplied by a scale s taken from the requested width or height. Line widths and some small
// offsets stay in plain pixels, so they don't shrink with s. The helpers in the unnamed namespace
// take finished pixel positions, so callers scale first.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// Bricks laid in courses inside [x0, x1] x [y0, y1]; each brick is clipped to the
// wall so none sticks out past its outline.
std::string Bricks(double x0, double x1, double y0, double y1, const std::string& colour, double bw = 56, double bh = 26) {
    std::string s;
    int row = 0;
    // A course is laid only if its full height fits above y1. With the default 26 px brick the
    // pitch is 57.2, which leaves 31.2 px of bare wall between courses.
    for (double y = y0; y + bh <= y1; y += bh * 2.2, ++row) {
        // Starting one brick width left of x0 lets a shifted row begin with a cut brick. With bw =
        // 56 an odd row starts at x0 - 22.4 and shows 33.6 px of its first brick, while an even
        // row's first brick is clipped to nothing and dropped.
        for (double x = x0 + ((row % 2) ? bw * 0.6 : 0) - bw; x < x1; x += bw * 1.45) {
            const double l = std::max(x, x0), r = std::min(x + bw, x1);
            // Slivers up to 35% of a brick (19.6 px at the default size) are left out.
            if (r - l > bw * 0.35) s += Rect(l, y, r - l, bh, 6, colour, 0);
        }
    }
    return s;
}

// x and y give the top left corner. The glazing bars stop 4 px short of the frame whatever the
// size, so a scaled-down window keeps the same margin.
std::string Window(double x, double y, double w, double h, const std::string& glass = "#FFE7A8") {
    return Rect(x, y, w, h, 8, glass, 6) + Line(x + w / 2, y + 4, x + w / 2, y + h - 4, 5) + Line(x + 4, y + h / 2, x + w - 4, y + h / 2, 5);
}

// The door stands on `bottom`, and its top is two curves that each take w / 2 of the height. A 96
// x 156 door therefore has straight sides 108 high. Keep h above w / 2, or the sides would run
// downwards from the sill.
std::string Door(double cx, double bottom, double w, double h, const std::string& wood = Pal::WoodDark) {
    return Path("M" + P(cx - w / 2, bottom) + " L" + P(cx - w / 2, bottom - h + w / 2) + " Q" + P(cx - w / 2, bottom - h) + " " +
                    P(cx, bottom - h) + " Q" + P(cx + w / 2, bottom - h) + " " + P(cx + w / 2, bottom - h + w / 2) + " L" +
                    P(cx + w / 2, bottom) + " Z",
                wood) +
           Circle(cx + w * 0.25, bottom - h * 0.45, 5, Pal::Yellow, 3);
}

// The short crease starts on the left slope: at 45% of the height a triangle's half width is 55%
// of its base, hence the 0.55. Change one factor and the other has to follow.
std::string Roof(double cx, double base, double halfWidth, double height, const std::string& fill) {
    return Path("M" + P(cx - halfWidth, base) + " L" + P(cx, base - height) + " L" + P(cx + halfWidth, base) + " Z", fill) +
           Path("M" + P(cx - halfWidth * 0.55, base - height * 0.45) + " L" + P(cx - halfWidth * 0.2, base - height * 0.45), "none", 4);
}

// Merlons are spaced 1.8 widths apart and reach 8 px below y so that they overlap the wall top.
// The + 1 lets the last one in despite rounding. `merlon` must be positive, since it is also the
// loop's step.
std::string Battlements(double x0, double x1, double y, double merlon) {
    std::string s;
    for (double x = x0; x + merlon <= x1 + 1; x += merlon * 1.8) s += Rect(x, y - merlon, merlon, merlon + 8, 4, Pal::Stone);
    return s;
}

}  // namespace

// Only the width sets the scale; the height stretches the wall between the parts hung from the top
// and the door at the foot. The sill ends 392 * s below the top and the door reaches 156 * s + 4
// above the ground, so with a window the height should exceed 548 * s + 4, or 552 px at width 320.
std::string Tower(double width, double height, const std::string& roof, bool window) {
    // The proportions of a 320 x 1040 tower: body 260 wide, roof 120 high, the
    // window 230 px from the top.
    const double s = width / 320, h = height, top = -h + 120 * s;
    std::string t = Rect(-130 * s, top, 260 * s, h - 120 * s - 4, 10, Pal::Stone);
    t += Bricks(-112 * s, 112 * s, top + 50 * s, -30, "#C9C4D4", 56 * s, 26 * s);
    // The roof's base lies 10 * s below the top of the wall, and the dark band drawn two steps
    // later covers that edge.
    t += Path("M" + P(-150 * s, top + 10 * s) + " L" + P(0, -h + 10 * s) + " L" + P(150 * s, top + 10 * s) + " Z", roof);
    t += Path("M" + P(-70 * s, top - 30 * s) + " L" + P(-30 * s, top - 30 * s), "none", 4);
    t += Rect(-150 * s, top, 300 * s, 30 * s, 8, Pal::StoneDark);
    if (window) t += Rect(-60 * s, -h + 230 * s, 120 * s, 150 * s, 50 * s, Pal::Cave) + Rect(-66 * s, -h + 374 * s, 132 * s, 18 * s, 6, Pal::StoneDark);
    return t + Door(0, -4, 96 * s, 156 * s);
}

std::string House(double width, const std::string& wall, const std::string& roof) {
    const double s = width / 300;
    std::string t = Rect(-120 * s, -170 * s, 240 * s, 170 * s, 8, wall);
    // It must come before the roof, which hides its foot. At width 300 the roof slope passes y =
    // -250 at the chimney's left side and -216 at its right, both above the chimney's bottom at
    // -210.
    t += Rect(60 * s, -300 * s, 34 * s, 90 * s, 4, Pal::StoneDark);  // chimney
    t += Roof(0, -160 * s, 150 * s, 150 * s, roof);
    t += Window(-95 * s, -130 * s, 60 * s, 56 * s) + Window(40 * s, -130 * s, 60 * s, 56 * s);
    return t + Door(-5 * s, 0, 50 * s, 96 * s);
}

std::string Castle(double width, const std::string& flag) {
    const double s = width / 400;
    std::string t;
    // The values are left edges, not centres: with a width of 60 the towers cover -170 to -110 and
    // 110 to 170, which is symmetrical.
    for (double x : {-170.0, 110.0}) {  // the two towers
        t += Rect(x * s, -300 * s, 60 * s, 300 * s, 6, Pal::Stone) + Battlements(x * s - 4, (x + 64) * s, -300 * s, 16 * s);
        t += Rect((x + 20) * s, -250 * s, 20 * s, 36 * s, 10 * s, Pal::Cave, 4);
    }
    t += Rect(-110 * s, -220 * s, 220 * s, 220 * s, 6, Pal::StoneDark) + Battlements(-110 * s, 110 * s, -220 * s, 18 * s);
    t += Bricks(-100 * s, 100 * s, -200 * s, -110 * s, "#9C97B0", 40 * s, 18 * s);
    // A quadratic curve rises only halfway to its control point, so the arch springs from -70 and
    // peaks at -100, not at -130.
    t += Path("M" + P(-46 * s, 0) + " L" + P(-46 * s, -70 * s) + " Q" + P(0, -130 * s) + " " + P(46 * s, -70 * s) + " L" + P(46 * s, 0) + " Z",
              Pal::WoodDark);
    for (int i = 0; i < 3; ++i) t += Line((-26 + i * 26) * s, -100 * s, (-26 + i * 26) * s, -4 * s, 4);
    // The pennant uses relative steps from the top of the pole, so it moves with that point; it
    // ends 38 * s lower, back on the pole.
    t += Line(0, -220 * s, 0, -330 * s, 6) + Path("M" + P(0, -330 * s) + " l" + P(60 * s, 18 * s) + " l" + P(-60 * s, 20 * s) + " Z", flag, 5);
    return t;
}

std::string Hut(double width) {
    const double s = width / 300;
    std::string t = Rect(-110 * s, -140 * s, 220 * s, 140 * s, 10, "#D9A068");
    for (int i = 0; i < 5; ++i) t += Line((-90 + i * 45) * s, -134 * s, (-90 + i * 45) * s, -6 * s, 4, Pal::WoodDark);
    // The thatch goes on after the wall boards and covers their upper ends, which start at -134
    // while its lower edge is at -120.
    t += Path("M" + P(-150 * s, -120 * s) + " Q" + P(0, -330 * s) + " " + P(150 * s, -120 * s) + " Z", "#E8C36A");
    // The straws start 44 apart at the bottom and end 36 apart at the top, so they lean inwards:
    // the first runs from -110 to -90 and the last from 110 to 90.
    for (int i = 0; i < 6; ++i) t += Line((-110 + i * 44) * s, -124 * s, (-90 + i * 36) * s, -170 * s, 4, "#C69A3E");
    return t + Door(0, 0, 60 * s, 100 * s, Pal::Cave);
}

std::string Lighthouse(double height) {
    const double s = height / 500;
    std::string t = Path("M" + P(-80 * s, 0) + " L" + P(-50 * s, -360 * s) + " L" + P(50 * s, -360 * s) + " L" + P(80 * s, 0) + " Z", Pal::White);
    for (int i = 0; i < 3; ++i) {
        const double y0 = -60 - i * 110, y1 = y0 - 55;
        // The half width follows the tower's taper, from 80 at the ground to 50 at 360 up, so that
        // a band meets the sloping sides. For the first band, y0 = -60 gives 75 and y1 = -115
        // gives about 70.4. These numbers must change together with the tower path.
        const double k0 = 80 - (-y0) * 30 / 360, k1 = 80 - (-y1) * 30 / 360;
        t += Path("M" + P(-k0 * s, y0 * s) + " L" + P(-k1 * s, y1 * s) + " L" + P(k1 * s, y1 * s) + " L" + P(k0 * s, y0 * s) + " Z", Pal::Red, 0);
    }
    // The red bands have no outline and paint over the inner part of the tower's own, so the
    // outline is drawn again without a fill.
    t += Path("M" + P(-80 * s, 0) + " L" + P(-50 * s, -360 * s) + " L" + P(50 * s, -360 * s) + " L" + P(80 * s, 0) + " Z", "none");
    t += Rect(-70 * s, -380 * s, 140 * s, 24 * s, 6, Pal::StoneDark);
    t += Rect(-40 * s, -450 * s, 80 * s, 72 * s, 8, "#FFE7A8");
    t += Path("M" + P(-40 * s, -450 * s) + " Q" + P(0, -510 * s) + " " + P(40 * s, -450 * s) + " Z", Pal::Red);
    return t + Door(0, 0, 40 * s, 70 * s);
}

std::string Shop(double width, const std::string& awning) {
    const double s = width / 320;
    std::string t = Rect(-150 * s, -230 * s, 300 * s, 230 * s, 8, Pal::Cream);
    t += Rect(-160 * s, -270 * s, 320 * s, 50 * s, 10, Pal::Wood);
    t += Rect(-110 * s, -262 * s, 220 * s, 34 * s, 8, Pal::Cream, 4);
    // the striped awning
    std::string scallops = "M" + P(-160 * s, -210 * s);
    // Eight scallops of 40 * s make up the 320 * s awning, ending at x = 160 * s, from where the
    // closing path goes back along the top.
    for (int i = 0; i < 8; ++i) scallops += " q" + P(20 * s, 30 * s) + " " + P(40 * s, 0);
    t += Rect(-160 * s, -220 * s, 320 * s, 14 * s, 0, awning, 0);
    for (int i = 0; i < 8; i += 2) t += Rect((-160 + i * 40) * s, -220 * s, 40 * s, 14 * s, 0, Pal::White, 0);
    t += Path(scallops + " L" + P(160 * s, -220 * s) + " L" + P(-160 * s, -220 * s) + " Z", awning);
    t += Window(-130 * s, -160 * s, 130 * s, 100 * s) + Rect(-136 * s, -58 * s, 142 * s, 20 * s, 6, Pal::Wood, 4);
    t += Circle(-90 * s, -70 * s, 14 * s, Pal::Red, 4) + Circle(-56 * s, -70 * s, 14 * s, Pal::Yellow, 4);
    return t + Door(80 * s, 0, 70 * s, 140 * s);
}

std::string Igloo(double width) {
    const double s = width / 300;
    std::string t = Path("M" + P(-150 * s, 0) + " Q" + P(-150 * s, -180 * s) + " " + P(0, -180 * s) + " Q" + P(150 * s, -180 * s) + " " +
                             P(150 * s, 0) + " Z",
                         "#EEF4FB");
    for (double y : {-50.0, -100.0, -145.0}) {
        // The course ends on an ellipse 150 wide and 180 high on either side of the middle. At y =
        // -100 that gives about 124.7 before the 6 px inset, inside the dome's slightly fuller
        // curve. The max keeps the square root from getting a negative number if a course is put
        // above 180.
        const double half = std::sqrt(std::max(0.0, 1 - (y * y) / (180.0 * 180.0))) * 150;
        t += Line(-half * s + 6, y * s, half * s - 6, y * s, 4, "#B8C8DE");
    }
    // The porch has the dome's colour and comes after the course lines, so it blanks them out
    // behind the entrance.
    t += Path("M" + P(-50 * s, 0) + " L" + P(-50 * s, -50 * s) + " Q" + P(0, -110 * s) + " " + P(50 * s, -50 * s) + " L" + P(50 * s, 0) + " Z", "#EEF4FB");
    return t + Path("M" + P(-30 * s, 0) + " L" + P(-30 * s, -40 * s) + " Q" + P(0, -80 * s) + " " + P(30 * s, -40 * s) + " L" + P(30 * s, 0) + " Z", Pal::Cave, 5);
}

std::string Tent(double width, const std::string& cloth) {
    const double s = width / 300;
    return Path("M" + P(-150 * s, 0) + " L" + P(0, -200 * s) + " L" + P(150 * s, 0) + " Z", cloth) +
           Path("M" + P(0, -200 * s) + " L" + P(-40 * s, 0) + " L" + P(40 * s, 0) + " Z", Darker(cloth, 0.35)) +
           Line(0, -200 * s, 0, -240 * s, 6) + Path("M0 " + Num(-240 * s) + " l" + P(36 * s, 10 * s) + " l" + P(-36 * s, 12 * s) + " Z", Pal::Yellow, 4);
}

std::string Windmill(double height) {
    const double s = height / 500;
    std::string t = Path("M" + P(-80 * s, 0) + " L" + P(-50 * s, -300 * s) + " L" + P(50 * s, -300 * s) + " L" + P(80 * s, 0) + " Z", Pal::Cream);
    t += Path("M" + P(-66 * s, -290 * s) + " Q" + P(0, -380 * s) + " " + P(66 * s, -290 * s) + " Z", Pal::Red);
    t += Door(0, 0, 50 * s, 90 * s) + Window(-20 * s, -220 * s, 40 * s, 44 * s);
    // The blade is drawn pointing up from its own origin, which becomes the hub. Its sizes already
    // contain s, so it is placed with scale 1 and only turned, at 45, 135, 225 and 315 degrees.
    std::string blade = Rect(-14 * s, -200 * s, 28 * s, 200 * s, 4, Pal::Wood) + Rect(-12 * s, -190 * s, 24 * s, 40 * s, 0, Pal::Cream, 0);
    for (int i = 0; i < 4; ++i) t += At(0, -310 * s, 1, blade, 45 + i * 90);
    return t + Circle(0, -310 * s, 16 * s, Pal::StoneDark);
}

std::string BridgePlank(double span) {
    std::string t;
    const double half = span / 2;
    t += Path("M" + P(-half, -70) + " Q" + P(0, -10) + " " + P(half, -70), "none", 6);  // the rope rail
    for (double x = -half + 20; x < half; x += 60) t += Line(x, 0, x, -70 + 60 * (1 - std::pow(x / half, 2)) * 0.9 + 4, 4);
    // The pitch is the span divided into a whole number of planks of about 44 px: a span of 300
    // gives 7 planks, 42.9 px apart with 4 px gaps. The max avoids dividing by zero on very short
    // spans, and the - 1 stops rounding from adding a plank past the end.
    for (double x = -half; x < half - 1; x += span / std::max(1.0, std::round(span / 44)))
        t += Rect(x + 2, 0, span / std::max(1.0, std::round(span / 44)) - 4, 22, 5, Pal::Wood);
    return t + Rect(-half - 10, -6, 20, 44, 6, Pal::WoodDark) + Rect(half - 10, -6, 20, 44, 6, Pal::WoodDark);
}

// The top of the stonework is y = 0 and it goes down to 180. The arch's crown is at 50, leaving 50
// px of stone above it, and the feet are 40 px wide. Since these sizes are not scaled, the span
// has to be well over 60 px for the arch sides to stay apart.
std::string BridgeStone(double span) {
    const double half = span / 2, deck = 40;
    std::string t = Path("M" + P(-half - 20, 0) + " L" + P(half + 20, 0) + " L" + P(half + 20, deck + 140) + " L" + P(half - 20, deck + 140) +
                             " Q" + P(half - 30, deck + 20) + " " + P(0, deck + 10) + " Q" + P(-half + 30, deck + 20) + " " +
                             P(-half + 20, deck + 140) + " L" + P(-half - 20, deck + 140) + " Z",
                         Pal::Stone);
    t += Bricks(-half, half, 10, deck, "#C9C4D4", 48, 18);
    return t + Rect(-half - 30, -24, span + 60, 26, 8, Pal::StoneDark);
}

std::string Rowboat(double width, const std::string& hull) {
    const double s = width / 300;
    // The text behind c_str() is a temporary that lives until this whole return expression is
    // done, so it must not be moved out into a stored pointer. The hull reaches 30 * s below the
    // origin.
    return Path("M" + P(-150 * s, -50 * s) + " L" + P(150 * s, -50 * s) + " Q" + P(130 * s, 30 * s) + " " + P(60 * s, 30 * s) + " L" +
                    P(-80 * s, 30 * s) + " Q" + P(-140 * s, 20 * s) + " " + P(-150 * s, -50 * s) + " Z",
                hull) +
           Line(-130 * s, -20 * s, 134 * s, -20 * s, 5, Darker(hull, 0.4).c_str()) + Rect(-156 * s, -62 * s, 312 * s, 18 * s, 8, Darker(hull, 0.3)) +
           Path("M" + P(40 * s, -60 * s) + " L" + P(120 * s, -130 * s), "none", 10) + Ellipse(124 * s, -134 * s, 10 * s, 18 * s, Pal::Wood, 5);
}

std::string Sailboat(double width, const std::string& sail) {
    const double s = width / 300;
    // The mast goes down to -40 and the hull, painted later, starts at -50, so the hull hides its
    // foot.
    return Rect(-6 * s, -300 * s, 12 * s, 260 * s, 4, Pal::WoodDark) +
           Path("M" + P(14 * s, -290 * s) + " L" + P(130 * s, -70 * s) + " L" + P(14 * s, -70 * s) + " Z", sail) +
           Path("M" + P(-14 * s, -250 * s) + " L" + P(-100 * s, -80 * s) + " L" + P(-14 * s, -80 * s) + " Z", Pal::Red) +
           Path("M" + P(-150 * s, -50 * s) + " L" + P(150 * s, -50 * s) + " L" + P(110 * s, 24 * s) + " L" + P(-110 * s, 24 * s) + " Z", Pal::Blue) +
           Line(-130 * s, -20 * s, 130 * s, -20 * s, 5, Pal::White);
}

std::string Fence(double width) {
    std::string t;
    // A width of 250 gives 5 posts 62.5 px apart. At least two are kept so that the step's divisor
    // is never zero and both ends get a post.
    const int posts = std::max(2, static_cast<int>(width / 60) + 1);
    const double step = width / (posts - 1);
    t += Rect(-width / 2 - 10, -70, width + 20, 18, 6, Pal::Wood) + Rect(-width / 2 - 10, -36, width + 20, 18, 6, Pal::Wood);
    for (int i = 0; i < posts; ++i) {
        const double x = -width / 2 + i * step;
        t += Path("M" + P(x - 13, 0) + " L" + P(x - 13, -90) + " L" + P(x, -104) + " L" + P(x + 13, -90) + " L" + P(x + 13, 0) + " Z", Pal::Cream);
    }
    return t;
}

std::string Signpost(double height) {
    const double s = height / 200;
    return Rect(-9 * s, -180 * s, 18 * s, 180 * s, 4, Pal::WoodDark) +
           Path("M" + P(-70 * s, -180 * s) + " L" + P(60 * s, -180 * s) + " L" + P(84 * s, -155 * s) + " L" + P(60 * s, -130 * s) + " L" +
                    P(-70 * s, -130 * s) + " Z",
                Pal::Wood) +
           Path("M" + P(70 * s, -120 * s) + " L" + P(-60 * s, -120 * s) + " L" + P(-84 * s, -96 * s) + " L" + P(-60 * s, -72 * s) + " L" +
                    P(70 * s, -72 * s) + " Z",
                Pal::Wood) +
           Line(-46 * s, -156 * s, 40 * s, -156 * s, 5, Pal::WoodDark) + Line(-40 * s, -96 * s, 46 * s, -96 * s, 5, Pal::WoodDark);
}

std::string Well(double width) {
    const double s = width / 240;
    return Rect(-110 * s, -90 * s, 220 * s, 90 * s, 12, Pal::Stone) + Bricks(-100 * s, 100 * s, -80 * s, -10 * s, "#C9C4D4", 40 * s, 18 * s) +
           Rect(-96 * s, -250 * s, 16 * s, 170 * s, 4, Pal::WoodDark) + Rect(80 * s, -250 * s, 16 * s, 170 * s, 4, Pal::WoodDark) +
           Path("M" + P(-130 * s, -230 * s) + " L" + P(0, -300 * s) + " L" + P(130 * s, -230 * s) + " Z", Pal::Red) +
           Line(0, -230 * s, 0, -140 * s, 4) + Rect(-22 * s, -150 * s, 44 * s, 40 * s, 6, Pal::Wood);
}

}  // namespace Art::Kit
