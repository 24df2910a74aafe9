// The desert: dunes, pyramids, the oasis and the mirage, the sandstorm, the camel
// and the scorpion (props here, rigs in DesertRigs.cpp from the same parts), and
// the traveller's objects.
#include "tools/artgen/kit/Desert.h"

#include "tools/artgen/kit/Themes.h"

#include <algorithm>
#include <cmath>

namespace Art::Kit {

namespace {

constexpr double W = BackdropW, H = BackdropH;
const std::string Sand = "#F3D08A", SandDark = "#DDB06A", SandLight = "#F8DFA8";
const std::string Stone = "#E3B46A", StoneShade = "#C9944E", StoneDeep = "#A87A3E";
const std::string CamelCoat = "#D9A566", CamelShade = "#B98346";
const std::string ScorpionShell = "#D8663E", ScorpionShade = "#A8472E";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

std::string Vein(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

}  // namespace

Backdrop DuneSky(double horizon, unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    const std::string bands[] = {"#F2A561", "#F5B26C", "#F7BF7A", "#F9CB8A", "#FAD69C", "#FBE0AE", "#FDEAC2", "#FFF1D0"};
    const int n = 8;
    const double top = BY(13.2), bottom = BY(horizon);
    for (int i = 0; i < n; ++i) {
        const double y0 = top + (bottom - top) * i / n;
        b.Add(Rect(-20, y0, W + 40, i == n - 1 ? H - y0 + 40 : (bottom - top) / n + 2, 0, bands[i], 0));
    }
    b.Add(At(BX(-2.8), BY(7.6), 1, Sun(120)));
    for (int i = 0; i < 3; ++i)  // a few thin wisps of cloud
        b.Add(At(BX(rng.Range(-6, 6)), BY(rng.Range(9, 12)), 1, Faded(0.7, Cloud(rng.Range(200, 300), "#FFF4DC", rng.Next()))));
    return b;
}

std::string DuneRows(double top, unsigned seed) {
    Seeded rng(seed);
    const std::string fills[] = {"#F8E6BE", "#F6DDA6", "#F4D496", Sand};
    std::string s;
    for (int row = 0; row < 4; ++row) {  // far to near
        const double y = BY(top + (3 - row) * 0.9);
        std::string d = "M-40 " + Num(H + 40) + " L-40 " + Num(y + 40);
        for (double x = -40; x < W + 40;) {
            const double w = rng.Range(340, 560) * (0.7 + row * 0.15), peak = y - rng.Range(50, 110) * (0.6 + row * 0.2);
            d += " Q" + P(x + w * 0.62, peak) + " " + P(x + w, y + rng.Range(20, 50));
            x += w;
        }
        d += " L" + P(W + 40, H + 40) + " Z";
        s += Path(d, fills[row], 5);
    }
    return s;
}

std::string Dune(double width, double height, unsigned seed) {
    Seeded rng(seed);
    const double hw = width / 2, cx = width * 0.08;
    std::string s = Path("M" + P(-hw, 0) + " Q" + P(-hw * 0.45, -height * 0.35) + " " + P(cx - 30, -height + 6) + " Q" + P(cx, -height - 8) +
                             " " + P(cx + 30, -height + 8) + " Q" + P(hw * 0.55, -height * 0.3) + " " + P(hw, 0) + " Z",
                         Sand, 8);
    // The shaded face beyond the crest.
    s += Path("M" + P(cx + 30, -height + 8) + " Q" + P(hw * 0.55, -height * 0.3) + " " + P(hw - 6, -4) + " L" + P(cx + 60, -4) + " Q" +
                  P(cx + 40, -height * 0.5) + " " + P(cx + 30, -height + 8) + " Z",
              SandDark, 0);
    for (int i = 0; i < 5; ++i) {  // wind ripples on the sunny face
        const double f = 0.2 + i * 0.14, x = -hw * (1 - f) + rng.Range(-10, 10), y = -height * f * 0.9;
        s += Vein("M" + P(x - 40, y + 10) + " q" + P(40, -16) + " " + P(90, -6), SandDark, 5);
    }
    return s;
}

std::string Pyramid(double width, bool door) {
    const double hw = width / 2, h = width * 0.62, ridge = width * 0.08;
    std::string s = Path("M" + P(-hw, 0) + " L" + P(ridge, -h) + " L" + P(hw, 0) + " Z", Stone, std::max(4.0, width / 60));
    s += Path("M" + P(ridge, -h) + " L" + P(hw, 0) + " L" + P(ridge + width * 0.12, 0) + " Z", StoneShade, 0);
    for (int i = 1; i < 7; ++i) {  // the courses of stone
        const double f = i / 7.0, y = -h * f, x0 = -hw + (hw + ridge) * f, x1 = hw - (hw - ridge) * f;
        s += Line(x0 + 4, y, x1 - 4, y, std::max(2.0, width / 120), StoneDeep.c_str());
    }
    if (door) {
        const double dw = width * 0.11, dh = width * 0.16;
        s += Path("M" + P(-dw, 0) + " L" + P(-dw, -dh + dw * 0.6) + " L" + P(0, -dh) + " L" + P(dw, -dh + dw * 0.6) + " L" + P(dw, 0) + " Z",
                  "#4A3428", std::max(4.0, width / 80));
    }
    return s + Path("M" + P(-hw, 0) + " L" + P(ridge, -h) + " L" + P(hw, 0) + " Z", "none", std::max(4.0, width / 60));
}

std::string PyramidDoor(double width) {
    const double hw = width / 2, h = width * 1.25;
    std::string s = Rect(-hw, -h, width, h, 10, Stone, 8);
    s += Rect(-hw + 12, -h + 12, width - 24, h - 24, 6, "#EBC27E", 0);
    const double cy = -h * 0.62, r = width * 0.16;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265 / 4;
        s += Line(std::cos(a) * r * 1.35, cy + std::sin(a) * r * 1.35, std::cos(a) * r * 1.8, cy + std::sin(a) * r * 1.8, 7, StoneDeep.c_str());
    }
    s += Circle(0, cy, r, StoneShade, 6);
    for (double y : {-h * 0.28, -h * 0.18}) s += Line(-hw + 26, y, hw - 26, y, 5, StoneShade.c_str());
    return s;
}

std::string Oasis(double width) {
    const double s = width / 400;
    std::string t = At(-120 * s, -20 * s, s * 1.1, TreePalm(300)) + At(110 * s, -14 * s, s * 0.9, Mirrored(TreePalm(300)));
    t += Ellipse(0, -20 * s, 190 * s, 40 * s, SandDark, 6) + Ellipse(0, -22 * s, 170 * s, 30 * s, Pal::Water, 0) +
         Ellipse(-50 * s, -30 * s, 60 * s, 8 * s, Pal::WaterLight, 0) + Line(30 * s, -14 * s, 90 * s, -14 * s, 5, Pal::WaterLight);
    t += At(-170 * s, 0, s * 0.5, Reeds(200)) + At(170 * s, 0, s * 0.45, Reeds(200));
    return t;
}

std::string Mirage(double width) {
    const double hw = width / 2, h = width * 0.16;
    std::string s = Ellipse(0, -h, hw, h, "#BFE6F7", 0) + Ellipse(0, -h, hw * 0.85, h * 0.7, "#D9F1FA", 0);
    for (int i = 0; i < 3; ++i) {
        const double y = -h * (0.5 + i * 0.5), x0 = -hw * (0.7 - i * 0.1);
        std::string d = "M" + P(x0, y);
        for (int k = 0; k < 4; ++k) d += " q" + P(hw * 0.18, -10) + " " + P(hw * 0.35, 0);
        s += Vein(d, "#FFFFFF", 6);
    }
    return Faded(0.85, s);
}

std::string Sandstorm(double width, double height, unsigned seed) {
    Seeded rng(seed);
    std::string s;
    const std::string tones[] = {"#D9B27A", "#E6C48E", "#C99E66"};
    for (int i = 0; i < 22; ++i) {  // billows, big ones low
        const double f = rng.Range(0, 1), r = height * rng.Range(0.12, 0.22) * (1.2 - f * 0.5);
        const double x = rng.Range(-width / 2 + r, width / 2 - r), y = -r - f * (height - 2 * r);
        s += Circle(x, y, r, tones[i % 3], 6);
    }
    for (int i = 0; i < 7; ++i) {  // swirls of blown sand
        const double x = rng.Range(-width * 0.4, width * 0.3), y = -rng.Range(height * 0.15, height * 0.85), r = rng.Range(30, 60);
        s += Vein("M" + P(x, y) + " q" + P(r, -r) + " " + P(r * 2, 0) + " q" + P(-r * 0.5, r * 0.6) + " " + P(-r, 0), "#FFF1D0", 7);
    }
    return s;
}

// ---- the camel, in its 220 px frame ----------------------------------------------------

std::string CamelLeg(bool back) {
    const std::string coat = back ? CamelShade : CamelCoat;
    return Path("M-13 0 L-10 56 Q-14 62 -9 70 L-8 106 L8 106 L9 70 Q14 62 10 56 L13 0 Z", coat, 5) +
           Ellipse(0, 108, 14, 7, Darker(coat, 0.3), 4);
}

std::string CamelBody() {
    std::string s = Ellipse(0, 0, 74, 34, CamelCoat, 6);
    s += Path("M-46 -18 Q-12 -92 30 -20 Z", CamelCoat, 6);               // the hump
    s += Path("M-40 -20 Q-12 -84 24 -22 Z", CamelCoat, 0);              // its join hidden
    s += Path("M-34 -38 Q-10 -76 18 -40 L24 -8 L-42 -8 Z", Pal::Red, 5);  // the saddle blanket
    for (int x = -38; x <= 20; x += 12) s += Circle(x, -4, 4, Pal::Yellow, 0);
    s += Ellipse(-20, -60, 14, 6, "#E9C08C", 0);
    return s;
}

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
    for (int i = 0; i < 4; ++i) {
        const double x = -36 + i * 22;
        s += Path("M" + P(x, 0) + " q" + P(-10, 8) + " " + P(-18, 26), "none", 8) +
             Vein("M" + P(x, 0) + " q" + P(-10, 8) + " " + P(-18, 26), ScorpionShade, 4);
        s += Path("M" + P(x + 4, 0) + " q" + P(10, 8) + " " + P(16, 26), "none", 8) +
             Vein("M" + P(x + 4, 0) + " q" + P(10, 8) + " " + P(16, 26), ScorpionShade, 4);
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
    for (auto& k : seg) s += Circle(k[0] - k[2] * 0.3, k[1] - k[2] * 0.3, k[2] * 0.3, "#EE9272", 0);
    return s;
}

std::string ScorpionClaw() {
    return Path("M0 0 Q20 -4 34 -10", "none", 14) + Vein("M0 0 Q20 -4 34 -10", ScorpionShell, 8) +
           Path("M30 -12 Q44 -34 62 -22 Q52 -18 48 -12 Q58 -8 62 0 Q44 8 30 -4 Z", ScorpionShell, 6) +
           Ellipse(42, -20, 6, 3, "#EE9272", 0);
}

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

std::string HandFan() {
    std::string s = Path("M100 170 L20 90 Q100 -10 180 90 Z", Pal::Red, 8);
    for (int i = 0; i < 7; ++i) {
        const double a = 3.14159265 * (1.25 + i * 0.5 / 6);
        s += Line(100, 170, 100 + std::cos(a) * 100, 170 + std::sin(a) * 100, 4, "#B8423C");
    }
    s += Path("M36 96 Q100 30 164 96", "none", 0) + Vein("M40 92 Q100 28 160 92", Pal::Yellow, 8);
    return s + Rect(92, 160, 16, 32, 6, Pal::Wood, 5) + Circle(100, 170, 8, Pal::Yellow, 4);
}

std::string HandMirror() {
    return Rect(88, 120, 24, 72, 10, Pal::Wood, 6) + Circle(100, 80, 66, Pal::Yellow, 8) + Circle(100, 80, 50, "#BFE6F7", 5) +
           Path("M70 64 L96 40 L108 48 L80 74 Z", Pal::White, 0) + Path("M92 92 L118 66 L124 72 L98 98 Z", Pal::White, 0) +
           Circle(100, 128, 8, Pal::Yellow, 4);
}

std::string Sandal() {
    return Path("M60 180 Q30 170 36 110 Q44 30 100 22 Q156 30 160 110 Q168 172 136 182 Z", Pal::WoodDark, 8) +
           Path("M66 168 Q46 150 52 110 Q58 46 100 40 Q142 46 146 110 Q150 154 132 168 Z", Pal::Wood, 0) +
           Path("M46 100 Q100 70 154 100", "none", 22) + Vein("M46 100 Q100 70 154 100", Pal::Red, 14) +
           Path("M70 60 Q100 80 130 60", "none", 16) + Vein("M70 60 Q100 80 130 60", Pal::Red, 9);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Desert) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("goggles", Goggles);
    theme.Item("handfan", HandFan);
    theme.Item("handmirror", HandMirror);
    theme.Item("sandal", Sandal);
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
