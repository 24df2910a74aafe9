// The forest's pieces and its everyday objects (the honey pot, the lantern, the
// Crow's feather on a card).
#include "tools/artgen/kit/Forest.h"

#include <tuple>
#include <vector>

#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds the forest's props and items as strings of SVG markup, which the theme block at the end
// registers with a picture size each. Two ways of sizing are mixed: some props are drawn in a
// fixed frame and scaled whole by At, while the oak, the trunk, the branch and the creek compute
// their points from the arguments and keep some outlines and details at fixed px. Draw order does
// much of the work, since later shapes hide the outlines and ends of earlier ones. The oak's seed
// feeds the only random numbers drawn here.
constexpr const char* Bark = "#8E5E3A";
constexpr const char* BarkDark = "#6E4429";
constexpr const char* CutWood = "#E8C08A";
constexpr const char* Moss = "#7DBE55";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// A coloured stroke without fill (bark grain, rings).
std::string Grain(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// The rings of a cut, an ellipse about (cx, cy).
std::string CutFace(double cx, double cy, double rx, double ry) {
    // The two rings are unfilled, so the wood's colour shows through them; they shrink with both
    // radii and so keep the tilt of the cut.
    return Ellipse(cx, cy, rx, ry, CutWood) + Ellipse(cx, cy, rx * 0.66, ry * 0.66, "none", 3) +
           Ellipse(cx, cy, rx * 0.33, ry * 0.33, "none", 3) + Circle(cx, cy, 3, Pal::Ink, 0);
}

// A log's body from x0 to x1 (px, in a frame 140 px tall standing on y = 0).
std::string LogBody(double x0, double x1, bool jaggedLeft) {
    // Either left edge runs from the bottom up and stops at the top, because the shared tail goes
    // on from there to the right, down and back. The broken end zigzags within 16 px of x0.
    std::string d = jaggedLeft ? "M" + P(x0 + 10, -4) + " L" + P(x0, -40) + " L" + P(x0 + 14, -70) + " L" + P(x0 + 2, -104) + " L" +
                                     P(x0 + 16, -136)
                               : "M" + P(x0, 0) + " L" + P(x0, -140);
    d += " L" + P(x1, -140) + " L" + P(x1, 0) + " Z";
    std::string s = Path(d, Bark);
    for (double y : {-34.0, -72.0, -108.0}) {
        // The grain keeps 30 px clear of both ends, so a log needs to be more than 60 px long.
        // From -200 to 186 it runs from -170 to 156.
        const double a = x0 + 30, b = x1 - 30;
        s += Grain("M" + P(a, y) + " Q" + P((a + b) / 2, y - 8) + " " + P(b, y + 4), BarkDark, 5);
    }
    return s;
}

std::string ItemHoneyPot() {
    std::string s = Ellipse(100, 128, 64, 56, "#D98A3D") + Rect(58, 56, 84, 24, 10, "#C47830");
    s += Rect(52, 92, 96, 18, 6, Pal::Cream, 4);  // the label band
    s += Path("M56 66 Q60 50 100 50 Q140 50 144 66 Q138 78 132 70 Q126 96 118 72 Q108 82 100 70 Q88 100 80 72 Q70 80 62 74 Z",
              Pal::Yellow, 5);  // honey over the rim
    // The dipper comes after the honey so that it stands in front of it; 12 px of dark under 6 px
    // of wood leave a 3 px outline.
    s += Path("M118 60 L158 16", "none", 12) + Line(118, 60, 158, 16, 6, Pal::Wood) + Ellipse(160, 14, 12, 9, Pal::Wood, 5);
    s += Ellipse(76, 112, 10, 16, "#E9A65A", 0);
    return s;
}

std::string ItemLantern() {
    std::string s = Path("M72 44 Q100 4 128 44", "none", 8);  // the handle
    s += Rect(62, 40, 76, 18, 6, Pal::StoneDark);
    s += Rect(68, 58, 64, 96, 10, "#FFE6A0");
    s += Path("M100 76 Q118 104 100 124 Q82 104 100 76 Z", Pal::Orange, 4) + Path("M100 94 Q108 108 100 118 Q92 108 100 94 Z", Pal::Yellow, 0);
    // The bars pass in front of the flame. Their lower ends, at y 152, disappear under the base,
    // which starts at 150 and is drawn after them.
    s += Line(84, 60, 84, 152, 6, Pal::StoneDark) + Line(116, 60, 116, 152, 6, Pal::StoneDark);
    s += Rect(56, 150, 88, 22, 6, Pal::StoneDark);
    return s;
}

// Turned by -35 degrees to lie across the card, and shrunk to 0.85 of its 200 px.
std::string ItemFeather() { return At(100, 104, 0.85, CrowFeather(200), -35); }

}  // namespace

std::string TreeOak(double height, const std::string& leaves, unsigned seed) {
    Seeded rng(seed);
    // Each point is multiplied by s instead of scaling the finished picture, so the leaves' 6 px
    // and the knot hole's 4 px outlines stay the same on a small tree as on a large one.
    const double s = height / 400;
    std::string t = Path("M" + P(-64 * s, 0) + " Q" + P(-30 * s, -8 * s) + " " + P(-30 * s, -50 * s) + " L" + P(-24 * s, -230 * s) + " L" +
                             P(24 * s, -230 * s) + " L" + P(30 * s, -50 * s) + " Q" + P(30 * s, -8 * s) + " " + P(64 * s, 0) + " Z",
                         Bark);
    t += Grain("M" + P(-8 * s, -20 * s) + " L" + P(-10 * s, -120 * s) + " M" + P(12 * s, -60 * s) + " L" + P(10 * s, -170 * s), BarkDark,
               5 * s);
    t += Ellipse(6 * s, -150 * s, 9 * s, 13 * s, BarkDark, 4);  // a knot hole
    t += Path("M" + P(-10 * s, -200 * s) + " L" + P(-70 * s, -250 * s), "none", 16 * s) +
         Path("M" + P(10 * s, -210 * s) + " L" + P(80 * s, -260 * s), "none", 14 * s);
    // Centre x, centre y and radius of each clump of leaves, in the 400 px frame.
    const double blobs[][3] = {{-110, -262, 82}, {112, -268, 78}, {0, -318, 104}, {-62, -212, 70},
                               {72, -214, 68},   {-50, -330, 72}, {62, -332, 66}};
    // The shifted centres are kept because both passes below need the same ones; drawing new
    // random numbers in the second pass would pull the fills away from their outlines.
    std::vector<std::pair<double, double>> at;
    // Inside braces C++ evaluates from left to right, so x takes its random number before y.
    // Ordinary function arguments have no such order, and the same seed could then give different
    // trees with different compilers.
    for (auto& b : blobs) at.push_back({(b[0] + rng.Range(-8, 8)) * s, (b[1] + rng.Range(-6, 6)) * s});
    for (std::size_t i = 0; i < at.size(); ++i) t += Circle(at[i].first, at[i].second, blobs[i][2] * s, leaves, 6);
    // A second pass without outlines, each circle 5 px smaller in the frame, paints over the lines
    // where clumps overlap. What remains is one outline around the whole crown: a clump of radius
    // 82 keeps its own rim beyond 77.
    for (std::size_t i = 0; i < at.size(); ++i) t += Circle(at[i].first, at[i].second, (blobs[i][2] - 5) * s, leaves, 0);
    t += Ellipse(-40 * s, -368 * s, 34 * s, 16 * s, Lighter(leaves, 0.3), 0) +
         Ellipse(70 * s, -300 * s, 22 * s, 11 * s, Lighter(leaves, 0.3), 0);
    return t;
}

std::string Trunk(double width, double height) {
    // Half the width at y -60, where the roots begin to flare. The foot is 1.5 times as wide, 180
    // px for a trunk of 120, and the top 0.9 times. The flare's height is fixed, so `height` has
    // to be well above 60.
    const double w = width / 2;
    std::string t = Path("M" + P(-w * 1.5, 0) + " Q" + P(-w, -10) + " " + P(-w, -60) + " L" + P(-w * 0.9, -height) + " L" +
                             P(w * 0.9, -height) + " L" + P(w, -60) + " Q" + P(w, -10) + " " + P(w * 1.5, 0) + " Z",
                         Bark, 8);
    for (double x : {-0.45, 0.1, 0.5})
        t += Grain("M" + P(x * w, -30) + " Q" + P(x * w + 8, -height * 0.5) + " " + P(x * w - 4, -height + 20), BarkDark, 6);
    t += Ellipse(-0.2 * w, -height * 0.42, w * 0.16, w * 0.24, BarkDark, 5);
    return t;
}

std::string FallenLog(double width) {
    const double s = width / 400;
    // The cut face is as tall as the log, 140 px, and covers its straight right end; it bulges 26
    // px further, to x 212.
    std::string t = LogBody(-200, 186, true) + CutFace(186, -70, 26, 70);
    t += Path("M-120 -138 Q-90 -158 -50 -140 Q-20 -150 10 -139 Z", Moss, 5);  // moss on top
    t += Path("M40 -138 L60 -176", "none", 12) + Line(40, -138, 60, -176, 6, Bark) + Ellipse(66, -184, 16, 10, Pal::Green, 4);
    return At(0, 0, s, t);
}

namespace {

// The end-on log, radius 100 about (0, -100): the bark going back on the right,
// then the face (the bark's rim, the wood, the rings), either whole or one half.
std::string LogEndPicture(int half) {  // 0 whole, -1 the left half, +1 the right half
    std::string t;
    if (half >= 0) {  // the trunk going back, a broken branch and moss on it
        // The arc's ends are 200 px apart, so a radius of 100 makes it exactly a half circle. It
        // reaches x 170, which makes the picture wider than the log's diameter on that side.
        t += Path("M0 -200 L70 -214 A100 100 0 0 1 70 -14 L0 0 Z", BarkDark);
        t += Grain("M30 -204 Q96 -170 100 -110 M24 -26 Q90 -40 106 -80", Bark, 6);
        t += Path("M60 -206 L84 -250", "none", 14) + Line(60, -206, 84, -250, 8, Bark) + Ellipse(92, -258, 18, 11, Pal::Green, 4);
        t += Path("M14 -200 Q50 -222 92 -206 Q60 -196 14 -200 Z", Moss, 5);
    }
    // A full disc, or half of one closed along the vertical cut. Both arcs run from top to bottom,
    // and the sweep flag picks the side: 0 goes round by the left, 1 by the right. With r = 84
    // they go from (0, -184) to (0, -16).
    auto disc = [&](double r, const std::string& fill, double sw) {
        if (half == 0) return Circle(0, -100, r, fill, sw);
        const std::string sweep = half < 0 ? "0" : "1";
        return Path("M0 " + Num(-100 - r) + " A" + Num(r) + " " + Num(r) + " 0 0 " + sweep + " 0 " + Num(-100 + r) + " Z", fill, sw);
    };
    t += disc(100, Bark, 8) + disc(84, CutWood, 0);
    for (double r : {58.0, 30.0}) {
        if (half == 0) t += Circle(0, -100, r, "none", 0) + "<circle cx=\"0\" cy=\"-100\" r=\"" + Num(r) +
                            "\" fill=\"none\" stroke=\"#C9985E\" stroke-width=\"5\"/>";
        else t += Grain("M0 " + Num(-100 - r) + " A" + Num(r) + " " + Num(r) + " 0 0 " + (half < 0 ? "0" : "1") + " 0 " + Num(-100 + r),
                        "#C9985E", 5);
    }
    if (half == 0) t += Circle(0, -100, 5, "#B07E48", 0) + Grain("M8 -94 L52 -64 M-10 -108 L-36 -152", "#B07E48", 5);
    else t += Line(0, -186, 0, -14, 5);  // the fresh cut
    return t;
}

}  // namespace

std::string LogEnd(double diameter) { return At(0, 0, diameter / 200, LogEndPicture(0)); }
// Both halves keep the whole log's origin, so placed at the same point they fill its disc, and a
// scene can move or turn them apart from there.
std::string LogEndHalf(double diameter, bool right) { return At(0, 0, diameter / 200, LogEndPicture(right ? 1 : -1)); }

std::string Stump(double width) {
    const double s = width / 200;
    std::string t = Path("M-90 0 Q-70 -10 -70 -40 L-70 -110 L70 -110 L70 -40 Q70 -10 90 0 Z", Bark);
    t += Grain("M-30 -20 L-32 -96 M24 -30 L26 -100", BarkDark, 5);
    // The face is as wide as the trunk, 70 px to either side, and hides its flat top edge; its
    // back rim lifts the stump's top to y -132.
    t += CutFace(0, -110, 70, 22);
    return At(0, 0, s, t);
}

std::string Branch(double length, const std::string& leaves) {
    // The branch grows to the left from the origin, where it is 36 px thick, to about 10 px at the
    // tip. Length stretches x alone; heights and leaf sizes are fixed px.
    const double L = length;
    std::string t = Path("M0 -18 Q" + P(-L * 0.5, -30) + " " + P(-L, -40) + " Q" + P(-L - 6, -34) + " " + P(-L, -30) + " Q" + P(-L * 0.5, -12) +
                             " " + P(0, 18) + " Z",
                         Bark);
    t += Path("M" + P(-L * 0.3, -24) + " Q" + P(-L * 0.36, -70) + " " + P(-L * 0.46, -96), "none", 10) +
         Grain("M" + P(-L * 0.3, -24) + " Q" + P(-L * 0.36, -70) + " " + P(-L * 0.46, -96), Bark, 5);
    t += Grain("M" + P(-L * 0.15, -6) + " Q" + P(-L * 0.45, -16) + " " + P(-L * 0.7, -26), BarkDark, 4);
    // The x is a share of the length, while y and the radius are px. Shares beyond -1 put leaves
    // past the tip: at length 280 the furthest centre is at -319.
    const std::vector<std::tuple<double, double, double>> leafs = {{-1.04, -54, 40}, {-0.88, -66, 34}, {-1.14, -28, 30}, {-0.96, -24, 28},
                                                                   {-0.46, -108, 32}, {-0.56, -92, 26}, {-0.38, -94, 24}};
    // Two passes as in the oak's crown, to merge each cluster into one shape.
    for (auto [fx, fy, r] : leafs) t += Circle(L * fx, fy, r, leaves, 6);
    for (auto [fx, fy, r] : leafs) t += Circle(L * fx, fy, r - 5, leaves, 0);
    t += Ellipse(L * -1.0, -74, 14, 7, Lighter(leaves, 0.3), 0) + Ellipse(L * -0.5, -122, 12, 6, Lighter(leaves, 0.3), 0);
    return t;
}

std::string Fern(double height, const std::string& fronds) {
    const double s = height / 200;
    std::string t;
    // Every frond is drawn upright and then turned about its foot at the origin by one of these
    // angles. They are slightly uneven, so the plant doesn't look mirrored.
    for (double a : {-58.0, -30.0, -4.0, 22.0, 50.0}) {
        std::string frond = Path("M0 0 Q-34 -100 0 -190 Q34 -100 0 0 Z", fronds, 5) + Grain("M0 -10 L0 -170", Darker(fronds, 0.3), 3);
        // Five pairs of leaflets up the stem, 28 px apart, from y -28 to -140.
        for (int i = 1; i < 6; ++i) frond += Grain("M0 " + Num(-i * 28) + " l-14 -16 M0 " + Num(-i * 28) + " l14 -16", Darker(fronds, 0.3), 3);
        t += At(0, 0, 1, frond, a);
    }
    return At(0, 0, s, t);
}

std::string CaveMouth(double width) {
    const double s = width / 400;
    const std::string rock = "#8A84A0";
    std::string t = Path("M-200 0 Q-214 -150 -150 -250 Q-70 -340 40 -326 Q150 -310 190 -200 Q214 -110 200 0 Z", rock);
    t += Path("M-160 -200 Q-120 -280 -30 -300", "none", 0) + Grain("M-160 -190 Q-120 -270 -40 -296", Pal::Stone, 10);
    t += Path("M-40 0 Q-52 -180 40 -204 Q132 -180 124 0 Z", "#2B2340");  // the opening
    // Teeth of rock along the opening's top edge. They need to follow the dark shape, which would
    // otherwise cover them, and their tips hang down to y -170.
    for (double x : {0.0, 40.0, 80.0}) t += Path("M" + P(x - 10, -196) + " L" + P(x, -170) + " L" + P(x + 10, -198) + " Z", rock, 4);
    t += Path("M-150 -250 Q-70 -350 40 -330 Q150 -312 186 -214 Q150 -250 90 -270 Q20 -300 -40 -280 Q-110 -270 -150 -250 Z", Moss, 6);
    // Loose rocks hide the places where the cave's outline meets the ground on both sides.
    t += At(-150, 0, 1, Rock(80, Pal::StoneDark, 3)) + At(166, 0, 1, Rock(70, Pal::Stone, 5));
    return At(0, 0, s, t);
}

std::string Creek(double width, double depth) {
    const double w = width / 2;
    // The bed narrows by 44 px on each side from the banks to the bottom. The water starts at 0.34
    // of the depth, 47.6 px down for a depth of 140, and stops 8 px above the bed.
    std::string t = Path("M" + P(-w - 14, 0) + " L" + P(-w + 30, depth) + " L" + P(w - 30, depth) + " L" + P(w + 14, 0) + " Z", "#8E6A48", 8);
    t += Path("M" + P(-w + 8, depth * 0.34) + " L" + P(w - 8, depth * 0.34) + " L" + P(w - 30, depth - 8) + " L" + P(-w + 30, depth - 8) + " Z",
              Pal::Water, 0);
    for (int i = 0; i < 7; ++i) {
        // Seven crests spread evenly over the water. At a width of 360 they are 50 px apart and 52
        // px wide, so they just overlap; on a wider creek gaps open between them.
        const double x = -w + 30 + i * (2 * w - 60) / 6;
        t += Path("M" + P(x - 26, depth * 0.34) + " Q" + P(x - 13, depth * 0.34 - 12) + " " + P(x, depth * 0.34) + " Q" +
                      P(x + 13, depth * 0.34 - 12) + " " + P(x + 26, depth * 0.34),
                  Pal::WaterLight, 0);
    }
    t += Grain("M" + P(-w * 0.5, depth * 0.62) + " l50 0 M" + P(w * 0.1, depth * 0.78) + " l60 0", Pal::WaterLight, 5);
    // the grass lip of both banks
    t += Path("M" + P(-w - 40, -6) + " L" + P(-w - 14, -6) + " L" + P(-w + 4, 14) + " L" + P(-w - 40, 14) + " Z", Pal::Grass, 0);
    t += Path("M" + P(w + 40, -6) + " L" + P(w + 14, -6) + " L" + P(w - 4, 14) + " L" + P(w + 40, 14) + " Z", Pal::Grass, 0);
    return t;
}

std::string Glow(double radius, const std::string& colour) {
    std::string t;
    // Eight faint discs on one centre, their radii falling from 1 to 0.23 of the full one. Their
    // layers add up inwards, from 0.12 opaque at the rim to 1 - 0.88^8, about 0.64, in the middle,
    // which gives a soft edge without a gradient.
    for (int i = 0; i < 8; ++i) t += Faded(0.12, Circle(0, 0, radius * (1 - i * 0.11), colour, 0));
    return t;
}

std::string EyesInTheDark(double width) {
    // Both pupils sit 3 px to the right and 2 px down, not mirrored, so the eyes look the same
    // way.
    auto eye = [](double x) { return Ellipse(x, 0, 16, 20, Pal::Yellow, 4) + Ellipse(x + 3, 2, 6, 12, Pal::Ink, 0); };
    // The width is measured between the eyes' centres; each eye adds 16 px outside it, so 80 gives
    // a pair 112 px wide.
    return eye(-width / 2) + eye(width / 2);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Forest) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("honeypot", ItemHoneyPot);
    theme.Item("lantern", ItemLantern);
    theme.Item("feather", ItemFeather);
    theme.Piece("plant", "tree-oak", [] { return TreeOak(400); }, 380, 400);
    theme.Piece("plant", "trunk", [] { return Trunk(120, 360); }, 200, 360);
    theme.Piece("plant", "fern", [] { return Fern(200); }, 300, 200);
    // Moved 150 px to the right because the branch grows to the left of its origin.
    theme.Piece("plant", "branch", [] { return At(150, 0, 1, Branch(280)); }, 360, 200, true);
    theme.Piece("plant", "stump", [] { return Stump(200); }, 200, 150);
    theme.Piece("plant", "fallen-log", [] { return FallenLog(400); }, 430, 200);
    theme.Piece("plant", "log-end", [] { return LogEnd(200); }, 240, 210);
    // The halves are moved 40 px to either side and tipped outwards by 20 degrees, as if the log
    // had just been split.
    theme.Piece("plant", "log-end-halves", [] { return At(-40, 0, 1, LogEndHalf(200, false), -20) + At(40, 0, 1, LogEndHalf(200, true), 20); },
                300, 210);
    theme.Piece("rock", "cave-mouth", [] { return CaveMouth(400); }, 420, 340);
    // Raised by half its depth of 140, which centres the creek on the origin.
    theme.Piece("water", "creek", [] { return At(0, -70, 1, Creek(360, 140)); }, 420, 160, true);
    // The dark square is there for the preview alone, since a pale glow would hardly show on a
    // light ground; the eyes get one for the same reason.
    theme.Piece("weather", "glow", [] { return At(0, 0, 1, Rect(-150, -150, 300, 300, 0, "#2E2A5A", 0) + Glow(140)); }, 300, 300, true);
    theme.Piece("animal", "eyes-in-the-dark", [] { return Rect(-120, -60, 240, 120, 20, "#2E2A5A", 0) + EyesInTheDark(80); }, 240, 120,
                true);
}
