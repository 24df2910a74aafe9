// The desert: dunes, pyramids, the oasis and the mirage, the sandstorm, the camel
// and the scorpion (props here, rigs in DesertRigs.cpp from the same parts), and
// the traveller's objects.
#include "tools/artgen/kit/Desert.h"

#include "tools/artgen/RigJson.h"
#include "tools/artgen/kit/RigOut.h"
#include "tools/artgen/kit/Themes.h"

#include <algorithm>
#include <cmath>

namespace Art::Kit {

namespace {

// Draws the desert as SVG text and writes the rigs for two of its animals. Scenery functions
// return a Backdrop or a string in y-down pixels, mostly with the foot at y = 0, and seeded ones
// take their variety from the given number. The camel and scorpion are split into parts drawn
// round their own joints: Camel() and Scorpion() assemble them into still pictures, while
// CamelRig() and ScorpionRig() give the same parts to bones, where y runs up. A change to a part
// therefore shows in both, but a moved joint must be changed in both places. The theme block
// registers items, pieces and the rig writer.
constexpr double W = BackdropW, H = BackdropH;
const std::string Sand = "#F3D08A", SandDark = "#DDB06A", SandLight = "#F8DFA8";
const std::string Stone = "#E3B46A", StoneShade = "#C9944E", StoneDeep = "#A87A3E";
const std::string CamelCoat = "#D9A566", CamelShade = "#B98346";
const std::string ScorpionShell = "#D8663E", ScorpionShade = "#A8472E";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// A stroke in its own colour, without the kit's outline. Laid over a wider unfilled Path along the
// same line it gives a coloured cord with an outline: widths 8 and 4 leave 2 px showing on each
// side. Both calls must be given the same path data.
std::string Vein(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

}  // namespace

Backdrop DuneSky(double horizon, unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    const std::string bands[] = {"#F2A561", "#F5B26C", "#F7BF7A", "#F9CB8A", "#FAD69C", "#FBE0AE", "#FDEAC2", "#FFF1D0"};
    // Must equal the number of colours in bands, since i indexes that array.
    const int n = 8;
    const double top = BY(13.2), bottom = BY(horizon);
    for (int i = 0; i < n; ++i) {
        const double y0 = top + (bottom - top) * i / n;
        // Each band is 2 px taller than its step to hide the seam with the next. The last one
        // instead runs to 40 px below the backdrop, so nothing is left bare under the horizon if
        // the ground starts lower.
        b.Add(Rect(-20, y0, W + 40, i == n - 1 ? H - y0 + 40 : (bottom - top) / n + 2, 0, bands[i], 0));
    }
    b.Add(At(BX(3.3), BY(6.1), 1, Sun(100)));  // below where the top bar sits on every screen
    for (int i = 0; i < 3; ++i)  // a few thin wisps of cloud
        b.Add(At(BX(rng.Range(-6, 6)), BY(rng.Range(9, 12)), 1, Faded(0.7, Cloud(rng.Range(200, 300), "#FFF4DC", rng.Next()))));
    return b;
}

// Paints four rows from far to near, each filled down past the bottom edge so that it covers the
// foot of the row behind. With top at -1.0 the rows sit at world heights 1.7, 0.8, -0.1 and -1.0.
// Nearer rows also get wider and taller dunes.
std::string DuneRows(double top, unsigned seed) {
    Seeded rng(seed);
    const std::string fills[] = {"#F8E6BE", "#F6DDA6", "#F4D496", Sand};
    std::string s;
    for (int row = 0; row < 4; ++row) {  // far to near
        const double y = BY(top + (3 - row) * 0.9);
        std::string d = "M-40 " + Num(H + 40) + " L-40 " + Num(y + 40);
        // x moves on by the width of each dune, at least 238 px in the far row (340 * 0.7), so the
        // loop ends. The last dune may overshoot the right edge; the closing line then comes back
        // to the corner outside the picture.
        for (double x = -40; x < W + 40;) {
            // peak is the curve's control point, not the crest: the curve bends towards it without
            // touching it, so the dune comes out lower than this value suggests.
            const double w = rng.Range(340, 560) * (0.7 + row * 0.15), peak = y - rng.Range(50, 110) * (0.6 + row * 0.2);
            d += " Q" + P(x + w * 0.62, peak) + " " + P(x + w, y + rng.Range(20, 50));
            x += w;
        }
        d += " L" + P(W + 40, H + 40) + " Z";
        s += Path(d, fills[row], 5);
    }
    return s;
}

// The crest lies right of centre by 0.08 of the width, leaving a long sunny face on the left. Its
// control point is 8 px above the height to make up for the rounding: at height 220 the curve
// passes from -214 to -212 with its control at -228, and its middle reaches -220.5.
std::string Dune(double width, double height, unsigned seed) {
    Seeded rng(seed);
    const double hw = width / 2, cx = width * 0.08;
    // The sunny face runs nearly straight from the foot to the crest, bulging a little.
    std::string s = Path("M" + P(-hw, 0) + " Q" + P(-hw * 0.45, -height * 0.58) + " " + P(cx - 30, -height + 6) + " Q" + P(cx, -height - 8) +
                             " " + P(cx + 30, -height + 8) + " Q" + P(hw * 0.55, -height * 0.3) + " " + P(hw, 0) + " Z",
                         Sand, 8);
    // The shaded face beyond the crest.
    s += Path("M" + P(cx + 30, -height + 8) + " Q" + P(hw * 0.55, -height * 0.3) + " " + P(hw - 6, -4) + " L" + P(cx + 60, -4) + " Q" +
                  P(cx + 40, -height * 0.5) + " " + P(cx + 30, -height + 8) + " Z",
              SandDark, 0);
    for (int i = 0; i < 5; ++i) {  // wind ripples on the sunny face, just under its surface
        // t walks along the sunny face from 0.15 to 0.79, and the next two lines evaluate the same
        // quadratic curve that drew it. Change the first curve of the outline and these points
        // must change too, or the ripples leave the surface.
        const double t = 0.15 + i * 0.16, u = 1 - t;
        const double x = u * u * -hw + 2 * u * t * -hw * 0.45 + t * t * (cx - 30) + rng.Range(10, 30);
        // The start of the curve has y = 0, so its term drops out. The 30 px added at the end
        // sinks the ripple below the surface: for a 400 x 220 dune at t = 0.15 the face is at
        // about -37, and the ripple is placed from about -7.
        const double y = 2 * u * t * -height * 0.58 + t * t * (-height + 6) + 30;
        s += Vein("M" + P(x - 30, y + 8) + " q" + P(30, -14) + " " + P(70, -10), SandDark, 5);
    }
    return s;
}

// Height is 0.62 of the width and the apex stands right of centre, so the lit face is the larger
// one. Outlines thicken with size but keep a lower limit, width / 60 passing 4 px only above a
// width of 240.
std::string Pyramid(double width, bool door) {
    const double hw = width / 2, h = width * 0.62, ridge = width * 0.08;
    std::string s = Path("M" + P(-hw, 0) + " L" + P(ridge, -h) + " L" + P(hw, 0) + " Z", Stone, std::max(4.0, width / 60));
    s += Path("M" + P(ridge, -h) + " L" + P(hw, 0) + " L" + P(ridge + width * 0.12, 0) + " Z", StoneShade, 0);
    for (int i = 1; i < 7; ++i) {  // the courses of stone
        // x0 and x1 slide along the two edges and would meet at the apex when f is 1. At width 300
        // the first course is at y = -26.6, from -125 to 132, before the 4 px inset that keeps it
        // within the edges.
        const double f = i / 7.0, y = -h * f, x0 = -hw + (hw + ridge) * f, x1 = hw - (hw - ridge) * f;
        s += Line(x0 + 4, y, x1 - 4, y, std::max(2.0, width / 120), StoneDeep.c_str());
    }
    if (door) {  // a tall doorway under a lintel, as high as a child and a half
        // dw is half the doorway's width: a 300 px pyramid has an opening 72 px wide and 90 px
        // high. The lintel adds 12 px on either side.
        const double dw = width * 0.12, dh = width * 0.3;
        s += Rect(-dw - 12, -dh - 34, dw * 2 + 24, 34, 6, StoneShade, std::max(4.0, width / 80));
        s += Rect(-dw, -dh, dw * 2, dh, 4, "#4A3428", std::max(4.0, width / 80));
    }
    // The outline is traced again without a fill, because the shaded face and its foot were
    // painted over the first one.
    return s + Path("M" + P(-hw, 0) + " L" + P(ridge, -h) + " L" + P(hw, 0) + " Z", "none", std::max(4.0, width / 60));
}

// A slab 1.25 times as tall as it is wide, with a sun carved in its upper part and two grooves
// below.
std::string PyramidDoor(double width) {
    const double hw = width / 2, h = width * 1.25;
    std::string s = Rect(-hw, -h, width, h, 10, Stone, 8);
    s += Rect(-hw + 12, -h + 12, width - 24, h - 24, 6, "#EBC27E", 0);
    const double cy = -h * 0.62, r = width * 0.16;
    for (int i = 0; i < 8; ++i) {
        // Eight rays at 45 degree steps, from 1.35 to 1.8 times the disc's radius, leaving a gap
        // round the disc. At width 120 the lowest ray ends at about -58, clear of the upper groove
        // at -42.
        const double a = i * 3.14159265 / 4;
        s += Line(std::cos(a) * r * 1.35, cy + std::sin(a) * r * 1.35, std::cos(a) * r * 1.8, cy + std::sin(a) * r * 1.8, 7, StoneDeep.c_str());
    }
    s += Circle(0, cy, r, StoneShade, 6);
    for (double y : {-h * 0.28, -h * 0.18}) s += Line(-hw + 26, y, hw - 26, y, 5, StoneShade.c_str());
    return s;
}

// Positions are multiplied by s here because the pieces are placed directly, with no single scale
// round the whole. The palms come before the pool so that its bank hides their feet, and the reeds
// come last to stand in front.
std::string Oasis(double width) {
    const double s = width / 400;
    std::string t = At(-120 * s, -20 * s, s * 1.1, TreePalm(300)) + At(110 * s, -14 * s, s * 0.9, Mirrored(TreePalm(300)));
    t += Ellipse(0, -20 * s, 190 * s, 40 * s, SandDark, 6) + Ellipse(0, -22 * s, 170 * s, 30 * s, Pal::Water, 0) +
         Ellipse(-50 * s, -30 * s, 60 * s, 8 * s, Pal::WaterLight, 0) + Line(30 * s, -14 * s, 90 * s, -14 * s, 5, Pal::WaterLight);
    t += At(-170 * s, 0, s * 0.5, Reeds(200)) + At(170 * s, 0, s * 0.45, Reeds(200));
    return t;
}

// The pool is centred at -h with a half-height of h, so it rests on y = 0: at width 300 it spans
// -96 to 0.
std::string Mirage(double width) {
    const double hw = width / 2, h = width * 0.16;
    std::string s = Ellipse(0, -h, hw, h, "#BFE6F7", 0) + Ellipse(0, -h, hw * 0.85, h * 0.7, "#D9F1FA", 0);
    for (int i = 0; i < 3; ++i) {
        // Each higher ripple starts further right. All have the same length, four waves of 0.35
        // hw, so the rows are staggered and not stacked.
        const double y = -h * (0.5 + i * 0.5), x0 = -hw * (0.7 - i * 0.1);
        std::string d = "M" + P(x0, y);
        for (int k = 0; k < 4; ++k) d += " q" + P(hw * 0.18, -10) + " " + P(hw * 0.35, 0);
        s += Vein(d, "#FFFFFF", 6);
    }
    return Faded(0.85, s);
}

// Paints four layers of seven billows from the ground up, dark to light, the lighter ones over the
// darker. The fading is applied once to the finished group, so overlapping billows do not show
// through one another.
std::string Sandstorm(double width, double height, unsigned seed) {
    Seeded rng(seed);
    // Soft billows without the plum outline (weather, not a thing), darker low down,
    // each rimmed in a deeper sand; swirls of blown sand across them.
    const std::string tones[] = {"#C99E66", "#D6AE76", "#E2C08C", "#EDD3A6"};
    const std::string rim = "#B58A56";
    std::string s;
    for (int layer = 0; layer < 4; ++layer) {
        for (int i = 0; i < 7; ++i) {
            // f is the height within the storm from 0 to 1, a quarter per layer, and the radius
            // shrinks from 1.15 to 0.7 of its drawn value as f grows.
            const double f = (layer + rng.Range(0, 1)) / 4, r = height * rng.Range(0.13, 0.2) * (1.15 - f * 0.45);
            // These limits keep a billow's circle inside the box: at f = 0 its centre is r above
            // the ground, and at f = 1 it is r below the top. The width must be at least twice the
            // radius or the range turns inside out; at height 300 the radius can reach 69.
            const double x = rng.Range(-width / 2 + r, width / 2 - r), y = -r - f * (height - 2 * r);
            s += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"" + Num(r) + "\" fill=\"" + tones[layer] + "\" stroke=\"" + rim +
                 "\" stroke-width=\"4\"/>";
        }
    }
    for (int i = 0; i < 9; ++i) {
        // The range leans left because a swirl extends up to 104 px to the right of its start.
        const double x = rng.Range(-width * 0.42, width * 0.3), y = -rng.Range(height * 0.12, height * 0.88), r = rng.Range(24, 52);
        s += Vein("M" + P(x, y) + " q" + P(r, -r) + " " + P(r * 2, 0) + " q" + P(-r * 0.5, r * 0.6) + " " + P(-r, 0), "#FFF1D0", 6);
        s += Vein("M" + P(x - r * 2.5, y + r * 0.8) + " l" + P(r * 1.6, 0), "#F8E3B8", 5);
    }
    return Faded(0.8, s);
}

// ---- the camel, in its 220 px frame ----------------------------------------------------

std::string CamelLeg(bool back) {
    const std::string coat = back ? CamelShade : CamelCoat;
    return Path("M-13 0 L-10 56 Q-14 62 -9 70 L-8 106 L8 106 L9 70 Q14 62 10 56 L13 0 Z", coat, 5) +
           Ellipse(0, 108, 14, 7, Darker(coat, 0.3), 4);
}

// Drawn round the middle of the belly, with the hump, blanket and highlight layered on top.
std::string CamelBody() {
    std::string s = Ellipse(0, 0, 74, 34, CamelCoat, 6);
    s += Path("M-46 -18 Q-12 -92 30 -20 Z", CamelCoat, 6);               // the hump
    // A smaller hump without an outline paints over the line where the first one crosses the back,
    // so the two shapes read as one.
    s += Path("M-40 -20 Q-12 -84 24 -22 Z", CamelCoat, 0);              // its join hidden
    s += Path("M-34 -38 Q-10 -76 18 -40 L24 -8 L-42 -8 Z", Pal::Red, 5);  // the saddle blanket
    for (int x = -38; x <= 20; x += 12) s += Circle(x, -4, 4, Pal::Yellow, 0);
    s += Ellipse(-20, -60, 14, 6, "#E9C08C", 0);
    return s;
}

// Neck and head are one part with its origin at the shoulder, so turning this single bone raises
// or lowers the whole head.
std::string CamelNeck() {
    std::string s = Path("M-14 10 Q6 -30 30 -44 Q44 -52 56 -60 L66 -44 Q50 -34 40 -24 Q24 -6 18 18 Z", CamelCoat, 6);
    s += Ellipse(70, -58, 28, 17, CamelCoat, 6) + Path("M86 -66 Q104 -62 102 -50 Q92 -44 80 -46 Z", CamelCoat, 5);
    s += Ellipse(58, -78, 6, 10, CamelShade, 4);  // the ear
    s += Circle(72, -64, 5, Pal::Ink, 0) + Circle(74, -66, 2, Pal::White, 0);
    s += Path("M64 -72 q8 -5 14 0", "none", 4) + Path("M90 -48 q6 2 10 -2", "none", 4) + Circle(98, -58, 2.5, Pal::Ink, 0);
    return s;
}

std::string CamelTail() {
    return Path("M0 0 Q-10 20 -8 44", "none", 8) + Vein("M0 0 Q-10 20 -8 44", CamelShade, 4) + Ellipse(-8, 50, 7, 11, Pal::WoodDark, 4);
}

// Where the parts go, in the same frame the rig uses (y down, feet on 0).
std::string Camel(double height) {
    const double s = height / 220;
    std::string t = At(-34, -110, 1, CamelLeg(true)) + At(58, -110, 1, CamelLeg(true));
    t += At(-76, -128, 1, CamelTail());
    t += At(0, -136, 1, CamelBody());
    t += At(-50, -110, 1, CamelLeg(false)) + At(44, -110, 1, CamelLeg(false));
    t += At(58, -148, 1, CamelNeck());
    return At(0, 0, s, t);
}

// ---- the scorpion, in its 200 px frame ---------------------------------------------------

std::string ScorpionLegs() {
    std::string s;
    for (int i = 0; i < 4; ++i) {  // four pairs, each a bent leg to the front and one to the back
        // Pairs stand at -36, -14, 8 and 30. Each leg ends 24 below the joint line, which
        // Scorpion() puts at -28, so the tips finish just above the ground.
        const double x = -36 + i * 22;
        for (double dir : {-1.0, 1.0}) {
            const std::string d = "M" + P(x, 0) + " q" + P(dir * 12, -2) + " " + P(dir * 16, 24);
            s += Path(d, "none", 9) + Vein(d, ScorpionShade, 5);
        }
    }
    return s;
}

std::string ScorpionBody() {
    std::string s = Ellipse(-10, 0, 56, 22, ScorpionShell, 6);
    for (int i = 0; i < 3; ++i) s += Path("M" + P(-46 + i * 24, -18) + " q" + P(6, 18) + " " + P(0, 36), "none", 4);
    s += Ellipse(46, -2, 20, 16, ScorpionShell, 6);
    s += Circle(52, -8, 6, Pal::White, 3) + Circle(54, -8, 3, Pal::Ink, 0) + Circle(38, -8, 5, Pal::White, 3) + Circle(40, -8, 2.5, Pal::Ink, 0);
    s += Ellipse(-24, -10, 18, 5, "#EE9272", 0);
    return s;
}

std::string ScorpionTail() {
    // Segments curling up and forward from the root, the sting at the end.
    const double seg[][3] = {{-8, -6, 15}, {-18, -28, 14}, {-18, -52, 13}, {-6, -72, 12}, {14, -80, 11}};
    std::string s;
    for (auto& k : seg) s += Circle(k[0], k[1], k[2], ScorpionShell, 6);
    s += Path("M22 -86 Q44 -86 40 -62 Q34 -72 22 -72 Z", Pal::Ink, 4);
    // The glints need a second pass: drawn together with the segments, they could be covered by
    // the next circle. Each sits up and left by 0.3 of the radius.
    for (auto& k : seg) s += Circle(k[0] - k[2] * 0.3, k[1] - k[2] * 0.3, k[2] * 0.3, "#EE9272", 0);
    return s;
}

// The arm starts at the origin, the joint, and the pincer is drawn last to cover its far end.
std::string ScorpionClaw() {
    return Path("M0 0 Q20 -4 34 -10", "none", 14) + Vein("M0 0 Q20 -4 34 -10", ScorpionShell, 8) +
           Path("M30 -12 Q44 -34 62 -22 Q52 -18 48 -12 Q58 -8 62 0 Q44 8 30 -4 Z", ScorpionShell, 6) +
           Ellipse(42, -20, 6, 3, "#EE9272", 0);
}

// One claw part serves for both sides; the second is placed higher and reduced to 0.9.
std::string Scorpion(double width) {
    const double s = width / 200;
    std::string t = At(0, -28, 1, ScorpionLegs());
    t += At(-58, -34, 1, ScorpionTail());
    t += At(0, -34, 1, ScorpionBody());
    t += At(54, -30, 1, ScorpionClaw()) + At(50, -40, 0.9, ScorpionClaw());
    return At(0, 0, s, t);
}

// ---- objects, in their 200 box ------------------------------------------------------------

std::string Goggles() {
    std::string s = Path("M20 120 Q100 150 180 120 L186 156 Q100 186 14 156 Z", Pal::Blue, 7);  // the scarf
    for (int x : {50, 90, 130, 166}) s += Line(x, 132 + (x > 100 ? 4 : 6), x - 4, 160 + (x > 100 ? 2 : 4), 5, "#8FB8F0");
    s += Path("M150 150 L168 190 L140 186 Z", Pal::Blue, 6);
    s += Path("M28 76 Q100 52 172 76", "none", 12) + Vein("M28 76 Q100 52 172 76", Pal::WoodDark, 7);  // the strap
    for (int x : {68, 132}) s += Circle(x, 78, 30, Pal::StoneDark, 7) + Circle(x, 78, 20, "#BFE6F7", 0) + Ellipse(x - 7, 70, 7, 5, Pal::White, 0);
    return s + Rect(92, 72, 16, 10, 4, Pal::StoneDark, 5);
}

// Centred on the origin for wearing, unlike the item picture above. Positions and strap widths
// scale with s, but the rims keep outlines of 6 and 4 px, so small goggles look heavier.
std::string GogglesOn(double width) {
    const double s = width / 140;
    std::string t = Path("M" + P(-72 * s, 0) + " Q0 " + Num(-14 * s) + " " + P(72 * s, 0), "none", 12 * s) +
                    Vein("M" + P(-72 * s, 0) + " Q0 " + Num(-14 * s) + " " + P(72 * s, 0), Pal::WoodDark, 7 * s);
    for (double x : {-28.0, 28.0})
        t += Circle(x * s, 0, 24 * s, Pal::StoneDark, 6) + Circle(x * s, 0, 16 * s, "#BFE6F7", 0) + Ellipse((x - 6) * s, -6 * s, 6 * s, 4 * s, Pal::White, 0);
    return t + Rect(-8 * s, -5 * s, 16 * s, 10 * s, 4, Pal::StoneDark, 4);
}

std::string ScarfOn(double width) {
    const double s = width / 120, hw = width / 2;
    // The loose end comes first so that the wrap covers the place where it is tied.
    std::string t = Path("M" + P(52 * s, -10 * s) + " L" + P(70 * s, 60 * s) + " L" + P(40 * s, 56 * s) + " Z", Pal::Blue, 5);  // the loose end
    t += Path("M" + P(-hw, -26 * s) + " Q0 " + Num(-10 * s) + " " + P(hw, -26 * s) + " L" + P(hw, 14 * s) + " Q0 " + Num(34 * s) + " " +
                  P(-hw, 14 * s) + " Z",
              Pal::Blue, 6);
    for (int i = -1; i <= 1; ++i) t += Vein("M" + P(i * 30 * s, -12 * s) + " L" + P(i * 28 * s, 20 * s), "#8FB8F0", 5);
    return t;
}

std::string HandFan() {
    std::string s = Path("M100 170 L20 90 Q100 -10 180 90 Z", Pal::Red, 8);
    for (int i = 0; i < 7; ++i) {
        // Angles run from 225 to 315 degrees in 15 degree steps, which point upwards because y
        // runs down. The first rib ends near (29, 99) and the middle one at (100, 70), straight
        // above the pivot at (100, 170).
        const double a = 3.14159265 * (1.25 + i * 0.5 / 6);
        s += Line(100, 170, 100 + std::cos(a) * 100, 170 + std::sin(a) * 100, 4, "#B8423C");
    }
    s += Path("M36 96 Q100 30 164 96", "none", 0) + Vein("M40 92 Q100 28 160 92", Pal::Yellow, 8);
    return s + Rect(92, 160, 16, 32, 6, Pal::Wood, 5) + Circle(100, 170, 8, Pal::Yellow, 4);
}

std::string HandMirror() {
    // The handle is drawn before the frame, whose lower rim then covers the handle's upper end.
    return Rect(88, 120, 24, 72, 10, Pal::Wood, 6) + Circle(100, 80, 66, Pal::Yellow, 8) + Circle(100, 80, 50, "#BFE6F7", 5) +
           Path("M70 64 L96 40 L108 48 L80 74 Z", Pal::White, 0) + Path("M92 92 L118 66 L124 72 L98 98 Z", Pal::White, 0) +
           Circle(100, 128, 8, Pal::Yellow, 4);
}

std::string Sandal() {
    // A sandal seen from above, toe at the top: the footprint-shaped sole, a strap over
    // the toes and one round the heel.
    const std::string sole = "M100 16 Q146 18 150 70 Q152 110 134 140 Q124 160 126 182 Q100 196 74 182 Q76 160 66 140 Q48 110 50 70 Q54 18 100 16 Z";
    // The outlined sole is painted first, then a smaller footbed without an outline, so a dark
    // edge remains round it before the straps go over both.
    return Path(sole, Pal::WoodDark, 8) + Path("M100 30 Q134 32 136 72 Q138 106 122 134 Q114 150 116 170 Q100 180 84 170 Q86 150 78 134 Q62 106 64 72 Q66 32 100 30 Z", Pal::Wood, 0) +
           Path("M56 74 Q100 50 144 74 L140 96 Q100 78 60 96 Z", Pal::Red, 6) + Path("M70 150 Q100 140 130 150 L128 166 Q100 158 72 166 Z", Pal::Red, 6);
}


// ---- the rigs --------------------------------------------------------------------------------
// Bones with y up, laid out as Camel() and Scorpion() place the same parts.

namespace {

// Gathers the parts, bones, slots and clips into one RigOut. Near and far legs need two pictures
// because their colours differ, but fore and hind legs share one.
RigOut CamelRig() {
    RigOut r;
    r.folder = "Camel";
    r.file = "camel.json";
    // Each part gives its picture's width and height, then where its origin lies inside it. The
    // leg's origin at (20, 4) leaves room above the hip for the outline, and its 124 px cover the
    // foot, which reaches 115 below the hip.
    r.parts = {{"body", 170, 150, 85, 100, CamelBody()},
               {"neck", 140, 124, 20, 98, CamelNeck()},
               {"leg", 40, 124, 20, 4, CamelLeg(false)},
               {"leg_far", 40, 124, 20, 4, CamelLeg(true)},
               {"tail", 30, 70, 20, 4, CamelTail()}};
    // Child positions are relative to the body, with y up: the body at 136 and a hip at -26 put
    // the hip at 110, where Camel() has it as -110.
    r.bones = R"(    { "name": "root" },
    { "name": "body", "parent": "root", "y": 136 },
    { "name": "hindFar", "parent": "body", "x": -34, "y": -26 },
    { "name": "foreFar", "parent": "body", "x": 58, "y": -26 },
    { "name": "tail", "parent": "body", "x": -76, "y": 8 },
    { "name": "hindNear", "parent": "body", "x": -50, "y": -26 },
    { "name": "foreNear", "parent": "body", "x": 44, "y": -26 },
    { "name": "neck", "parent": "body", "x": 58, "y": 12 })";
    r.slots = R"(    { "name": "hindFar", "bone": "hindFar", "attachment": "leg_far" },
    { "name": "foreFar", "bone": "foreFar", "attachment": "leg_far" },
    { "name": "tail", "bone": "tail", "attachment": "tail" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "hindNear", "bone": "hindNear", "attachment": "leg" },
    { "name": "foreNear", "bone": "foreNear", "attachment": "leg" },
    { "name": "neck", "bone": "neck", "attachment": "neck" })";
    // Pairs of slot and part. They repeat what r.slots names, so a slot that is added or renamed
    // must be changed in both.
    r.attachments = {{"hindFar", "leg_far"}, {"foreFar", "leg_far"}, {"tail", "tail"}, {"body", "body"},
                     {"hindNear", "leg"},    {"foreNear", "leg"},    {"neck", "neck"}};
    // Kneeling: the body down on folded legs, fore legs tucked back, hind legs forward.
    const double down = -64, fold = 0.5;
    // Builds the kneeling pose as single keys at time t. A leg hangs down and the camel faces
    // right, so -78 degrees swings a fore leg back and 78 swings a hind leg forward.
    auto kneeling = [&](double t) -> std::vector<BoneAnim> {
        return {{"body", {}, {Tr(t, 0, down)}, {}},
                {"foreNear", {Rot(t, -78)}, {}, {Sc(t, 1, fold)}},
                {"foreFar", {Rot(t, -78)}, {}, {Sc(t, 1, fold)}},
                {"hindNear", {Rot(t, 78)}, {}, {Sc(t, 1, fold)}},
                {"hindFar", {Rot(t, 78)}, {}, {Sc(t, 1, fold)}}};
    };
    auto legs = [](double a, double b, double t0, double t1) {  // a swing between two angles over [t0, t1]
        return std::vector<std::string>{Rot(t0, a), Rot((t0 + t1) / 2, b), Rot(t1, a)};
    };
    std::vector<BoneAnim> rest = kneeling(0);
    // Index 0 is the body because kneeling() lists it first; reordering that list would put the
    // breathing on a leg.
    rest[0].scale = {Sc(0, 1, 1), Sc(1, 1.02, 0.98), Sc(2, 1, 1)};
    rest.push_back({"neck", {Rot(0, 6), Rot(1, 10), Rot(2, 6)}, {}, {}});
    rest.push_back({"tail", {Rot(0, -6), Rot(1, 6), Rot(2, -6)}, {}, {}});
    // Kneeling starts from the standing pose and ends with the body, legs and neck exactly where
    // rest begins, so the clips join without a jump. The fore legs lead: at 0.4 s they have turned
    // 60 of their 78 degrees, the hind legs only 20.
    std::vector<BoneAnim> kneel = {
        {"body", {}, {Tr(0, 0, 0), Tr(0.4, 0, -20), Tr(1.0, 0, down)}, {}},
        {"foreNear", {Rot(0, 0), Rot(0.4, -60), Rot(1.0, -78)}, {}, {Sc(0, 1, 1), Sc(0.4, 1, 0.7), Sc(1.0, 1, fold)}},
        {"foreFar", {Rot(0, 0), Rot(0.4, -60), Rot(1.0, -78)}, {}, {Sc(0, 1, 1), Sc(0.4, 1, 0.7), Sc(1.0, 1, fold)}},
        {"hindNear", {Rot(0, 0), Rot(0.4, 20), Rot(1.0, 78)}, {}, {Sc(0, 1, 1), Sc(0.4, 1, 0.9), Sc(1.0, 1, fold)}},
        {"hindFar", {Rot(0, 0), Rot(0.4, 20), Rot(1.0, 78)}, {}, {Sc(0, 1, 1), Sc(0.4, 1, 0.9), Sc(1.0, 1, fold)}},
        {"neck", {Rot(0, 0), Rot(0.4, -8), Rot(1.0, 6)}, {}, {}}};
    // Starts from the same values that kneel ends on and finishes upright. Change down, fold or
    // the leg angles and all three clips must still agree.
    std::vector<BoneAnim> rise = {
        {"body", {}, {Tr(0, 0, down), Tr(0.5, 0, -30), Tr(1.0, 0, 0)}, {}},
        {"foreNear", {Rot(0, -78), Rot(0.5, -40), Rot(1.0, 0)}, {}, {Sc(0, 1, fold), Sc(0.5, 1, 0.8), Sc(1.0, 1, 1)}},
        {"foreFar", {Rot(0, -78), Rot(0.5, -40), Rot(1.0, 0)}, {}, {Sc(0, 1, fold), Sc(0.5, 1, 0.8), Sc(1.0, 1, 1)}},
        {"hindNear", {Rot(0, 78), Rot(0.5, 30), Rot(1.0, 0)}, {}, {Sc(0, 1, fold), Sc(0.5, 1, 0.8), Sc(1.0, 1, 1)}},
        {"hindFar", {Rot(0, 78), Rot(0.5, 30), Rot(1.0, 0)}, {}, {Sc(0, 1, fold), Sc(0.5, 1, 0.8), Sc(1.0, 1, 1)}},
        {"neck", {Rot(0, 6), Rot(0.5, -6), Rot(1.0, 0)}, {}, {}}};
    // The walk moves legs in diagonal pairs, hindNear with foreFar against the other two: 16
    // degrees at 0 s, -16 at 0.4 s and 16 again at 0.8 s. The body is highest at 0.2 and 0.6 s,
    // midway through the swings. Looping clips repeat their first key at the end to close the
    // cycle.
    r.animations = {
        Anim("idle", 2.0,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(1, 1.02, 0.98), Sc(2, 1, 1)}},
              {"neck", {Rot(0, 0), Rot(1, 5), Rot(2, 0)}, {}, {}},
              {"tail", {Rot(0, -8), Rot(1, 8), Rot(2, -8)}, {}, {}}}),
        Anim("walk", 0.8,
             {{"body", {}, {Tr(0, 0, 0), Tr(0.2, 0, 5), Tr(0.4, 0, 0), Tr(0.6, 0, 5), Tr(0.8, 0, 0)}, {}},
              {"hindNear", legs(16, -16, 0, 0.8), {}, {}},
              {"foreFar", legs(16, -16, 0, 0.8), {}, {}},
              {"foreNear", legs(-16, 16, 0, 0.8), {}, {}},
              {"hindFar", legs(-16, 16, 0, 0.8), {}, {}},
              {"neck", {Rot(0, 0), Rot(0.2, -4), Rot(0.4, 0), Rot(0.6, -4), Rot(0.8, 0)}, {}, {}},
              {"tail", {Rot(0, -10), Rot(0.4, 10), Rot(0.8, -10)}, {}, {}}}),
        Anim("kneel", 1.0, kneel),
        Anim("rest", 2.0, rest),
        Anim("rise", 1.0, rise),
        // Startled: the head flung up, a hop.
        Anim("react", 0.8,
             {{"body", {}, {Tr(0, 0, 0), Tr(0.2, 0, 24), Tr(0.4, 0, 0), Tr(0.8, 0, 0)}, {}},
              {"neck", {Rot(0, 0), Rot(0.2, 18), Rot(0.8, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.2, 30), Rot(0.8, 0)}, {}, {}}}),
    };
    return r;
}

// Four parts fill five slots, as both claws use one picture. The eight legs are a single part and
// so cannot step one by one.
RigOut ScorpionRig() {
    RigOut r;
    r.folder = "Scorpion";
    r.file = "scorpion.json";
    r.parts = {{"body", 156, 60, 76, 30, ScorpionBody()},
               {"tail", 90, 116, 36, 100, ScorpionTail()},
               {"claw", 80, 54, 8, 40, ScorpionClaw()},
               {"legs", 130, 36, 62, 4, ScorpionLegs()}};
    r.bones = R"(    { "name": "root" },
    { "name": "body", "parent": "root", "y": 34 },
    { "name": "clawFar", "parent": "body", "x": 50, "y": 6 },
    { "name": "tail", "parent": "body", "x": -58, "y": 0 },
    { "name": "legs", "parent": "body", "y": -6 },
    { "name": "clawNear", "parent": "body", "x": 54, "y": -4 })";
    r.slots = R"(    { "name": "clawFar", "bone": "clawFar", "attachment": "claw" },
    { "name": "tail", "bone": "tail", "attachment": "tail" },
    { "name": "legs", "bone": "legs", "attachment": "legs" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "clawNear", "bone": "clawNear", "attachment": "claw" })";
    r.attachments = {{"clawFar", "claw"}, {"tail", "tail"}, {"legs", "legs"}, {"body", "body"}, {"clawNear", "claw"}};
    // Walking squeezes the legs to 0.9 of their width twice per cycle while the body bobs in time.
    // The snap alternates the claws and returns to zero, with the sting and body lunging together
    // at 0.45 s. React ends in a held pose, 18 px back with the claws still raised, so the clip
    // played next has to bring it back.
    r.animations = {
        Anim("idle", 1.6,
             {{"tail", {Rot(0, -4), Rot(0.8, 6), Rot(1.6, -4)}, {}, {}},
              {"clawNear", {Rot(0, 0), Rot(0.8, 10), Rot(1.6, 0)}, {}, {}},
              {"clawFar", {Rot(0, 8), Rot(0.8, 0), Rot(1.6, 8)}, {}, {}},
              {"body", {}, {Tr(0, 0, 0), Tr(0.8, 0, 2), Tr(1.6, 0, 0)}, {}}}),
        Anim("walk", 0.5,
             {{"legs", {}, {}, {Sc(0, 1, 1), Sc(0.125, 0.9, 1), Sc(0.25, 1, 1), Sc(0.375, 0.9, 1), Sc(0.5, 1, 1)}},
              {"body", {}, {Tr(0, 0, 0), Tr(0.125, 0, 3), Tr(0.25, 0, 0), Tr(0.375, 0, 3), Tr(0.5, 0, 0)}, {}},
              {"tail", {Rot(0, -6), Rot(0.25, 6), Rot(0.5, -6)}, {}, {}}}),
        // Claws snapping and the sting jabbing forward.
        Anim("snap", 0.8,
             {{"clawNear", {Rot(0, 0), Rot(0.1, 24), Rot(0.2, -8), Rot(0.3, 24), Rot(0.4, -8), Rot(0.8, 0)}, {}, {}},
              {"clawFar", {Rot(0, 0), Rot(0.1, -8), Rot(0.2, 24), Rot(0.3, -8), Rot(0.4, 24), Rot(0.8, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.3, 10), Rot(0.45, -22), Rot(0.8, 0)}, {}, {}},
              {"body", {}, {Tr(0, 0, 0), Tr(0.45, 8, 0), Tr(0.8, 0, 0)}, {}}}),
        // Dazzled: claws up before its eyes, a jump back, the tail drooping.
        Anim("react", 0.8,
             {{"clawNear", {Rot(0, 0), Rot(0.2, 70), Rot(0.8, 62)}, {}, {}},
              {"clawFar", {Rot(0, 0), Rot(0.2, 64), Rot(0.8, 56)}, {}, {}},
              {"body", {Rot(0, 0), Rot(0.2, 8), Rot(0.8, 4)}, {Tr(0, 0, 0), Tr(0.2, -14, 10), Tr(0.4, -18, 0), Tr(0.8, -18, 0)}, {}},
              {"tail", {Rot(0, 0), Rot(0.3, -30), Rot(0.8, -24)}, {}, {}}}),
    };
    return r;
}

}  // namespace

// Both rigs write under the same resource root, kept apart by their own folder and file names.
void WriteDesertRigs(const std::filesystem::path& res) {
    CamelRig().Write(res);
    ScorpionRig().Write(res);
}

// ---- the objects a level taps that are drawn from the desert's pieces -----------------------

namespace {
// The cards fit standing props into the 200 px item box: here 220 * 0.78 is about 172 px, with the
// feet at y = 188.
std::string CamelCard() { return At(96, 188, 0.78, Camel(220)); }
std::string BirdsCard() {
    return At(70, 120, 1, Bird(70)) + At(140, 80, 1, Bird(56)) + Vein("M20 160 q20 -12 40 0", "#8FB8F0", 5) +
           Vein("M120 170 q20 -12 40 0", "#8FB8F0", 5);
}
std::string MirageCard() {
    std::string s = Ellipse(100, 120, 84, 40, "#86D0EA", 7) + Ellipse(100, 116, 64, 24, "#BFE6F7", 0);
    // Each ripple is 80 px wide and shifted 10 px right and 12 px down from the one before, so
    // they cross the pool at a slant.
    for (int i = 0; i < 3; ++i) s += Vein("M" + P(50 + i * 10, 104 + i * 12) + " q20 -8 40 0 q20 8 40 0", Pal::White, 6);
    return s + At(100, 70, 1, Sun(16));
}
std::string CactusCard() { return At(100, 190, 0.85, Cactus(200)); }
std::string TentCard() { return At(100, 180, 0.58, Tent(300, Pal::Orange)); }
}  // namespace

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Desert) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("goggles", Goggles);
    theme.Item("handfan", HandFan);
    theme.Item("handmirror", HandMirror);
    theme.Item("sandal", Sandal);
    theme.Item("camel", CamelCard);
    theme.Item("birds", BirdsCard);
    theme.Item("mirage", MirageCard);
    theme.Item("cactus", CactusCard);
    theme.Item("camptent", TentCard);
    theme.Rig(WriteDesertRigs);
    // Order matters: the sky first, then the dunes over its horizon, then the sand ground over the
    // feet of the dunes. The final shift centres the picture and puts its bottom edge on y = 0.
    theme.Piece("backdrop", "dunes", [] {
        Backdrop b = DuneSky(0.5, 1);
        b.Add(DuneRows(-1.0));
        b.Add(Ground(GroundKind::Sand, -3.0));
        return At(-BackdropW / 2.0, -BackdropH, 1, b.body);
    }, BackdropW, BackdropH);
    theme.Piece("desert", "dune", [] { return Dune(400, 220); }, 420, 240);
    theme.Piece("desert", "pyramid", [] { return Pyramid(300); }, 320, 200);
    theme.Piece("desert", "pyramid-doorway", [] { return Pyramid(300, true); }, 320, 200);
    theme.Piece("desert", "pyramid-door", [] { return PyramidDoor(120); }, 140, 160);
    theme.Piece("desert", "oasis", [] { return Oasis(400); }, 420, 300);
    theme.Piece("desert", "mirage", [] { return Mirage(300); }, 320, 110);
    theme.Piece("desert", "sandstorm", [] { return Sandstorm(400, 300); }, 420, 320);
    theme.Piece("desert", "camel", [] { return Camel(220); }, 260, 240);
    theme.Piece("desert", "scorpion", [] { return Scorpion(200); }, 240, 140);
}
