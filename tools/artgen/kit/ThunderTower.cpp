// The thunder tower's pieces and its objects: a raincoat, a newspaper, a run in
// the rain, rubber gloves, the lift, a leap over the gap, the rubber mat and the lightning rod.
#include "tools/artgen/kit/ThunderTower.h"

#include <cmath>
#include <utility>
#include <vector>

#include "tools/artgen/kit/Canyon.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Several drawings share these colours: StoneLight, for one, is the tower's cap, the steps and the
// walkway, so a change here keeps them matching.
constexpr const char* Stone = "#5D5778";
constexpr const char* StoneJoint = "#48425F";
constexpr const char* StoneLight = "#7B7596";
constexpr const char* Parapet = "#5C5676";
constexpr const char* Iron = "#6E7688";
constexpr const char* IronDark = "#4B5163";
constexpr const char* StormCloud = "#3A3452";
constexpr const char* Coat = "#F7C948";
constexpr const char* Rubber = "#8A3446";
constexpr const char* Glow = "#FCE38A";

// Path data takes a point as two numbers with a space between; the paths below are put together
// from these pairs.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// The fill has to be none, since SVG fills a path black when no fill is given, even an open one.
std::string Curve(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// Billows along y (px), outlined once round the outside, filled `depth` px down.
std::string Billows(double x0, double x1, double y, double r, double depth, const std::string& fill, Seeded& rng) {
    // Ink discs, 3 px larger, collect in one string and coloured discs in another. With all the
    // ink laid down first, the fills cover the outlines between neighbours and ink is left only
    // along the outer edge.
    std::string ink, body;
    // Neighbours are at most 1.5 r apart sideways and 0.5 r in height, about 1.58 r in all, while
    // two of the smallest radii add up to 1.6 r, so the discs touch whatever is drawn. The step is
    // a multiple of r, so r must be above zero for the loop to end.
    for (double x = x0; x < x1 + r; x += r * rng.Range(1.1, 1.5)) {
        const double cy = y + rng.Range(-0.25, 0.25) * r, rr = r * rng.Range(0.8, 1.15);
        ink += Circle(x, cy, rr + 3, Pal::Ink, 0);
        body += Circle(x, cy, rr, fill, 0);
    }
    return ink + Rect(x0 - r, y, x1 - x0 + 2 * r, depth, 0, Pal::Ink, 0) + body + Rect(x0 - r, y + 3, x1 - x0 + 2 * r, depth, 0, fill, 0);
}

// The thumb points left, and the cuff goes on last to hide the wrist's lower edge.
std::string Glove(double s) {
    return At(0, 0, s, Path("M-26 60 L-30 0 Q-46 -10 -40 -24 L-30 -18 L-30 -60 Q-22 -70 -16 -60 L-14 -30 L-12 -70 Q-4 -78 4 -70 L4 -32 L8 -66 Q16 -74 22 -64 L20 -28 L26 -54 Q34 -60 38 -50 L30 0 L28 60 Z", Coat) +
                        Rect(-32, 50, 64, 26, 6, "#E0A92A"));
}

std::string ItemRaincoat() { return At(100, 196, 1, ThunderTowerRaincoatOn(180)); }
std::string ItemPaper() { return At(100, 100, 1, ThunderTowerPaper(170, false)); }
// One drawing serves both hands: the second is mirrored and turned by the same angle the other
// way, which keeps the pair symmetrical.
std::string ItemGloves() { return At(70, 104, 1, Glove(1.05), -12) + At(132, 104, 1, Mirrored(Glove(1.05)), 12); }
// The cage's back and front share one origin, so the bars land over the back. The crank comes last
// here, or the bars would cross it.
std::string ItemLift() {
    return At(100, 186, 1, ThunderTowerCage(116, false)) + At(100, 186, 1, ThunderTowerCage(116, true)) + At(132, 102, 1, ThunderTowerCrank(44));
}
// Steps 2 and 3 are the gap. The arc starts just above step 1, whose top lies at y 132 here (180 -
// 2 * 24). Its 14 px ink stroke under a 7 px yellow one leaves an outline of 3.5 px on either
// side.
std::string ItemLeap() {
    return At(20, 180, 1, ThunderTowerSteps(6, 30, 24, 2, 3)) + Curve("M62 120 Q100 40 150 78", Pal::Ink, 14) + Curve("M62 120 Q100 40 150 78", Pal::Yellow, 7) +
           Path("M136 66 L164 86 L134 96 Z", Pal::Yellow, 5);
}
// Running for it: a running shoe in the rain, about to land in a puddle.
std::string ItemRun() {
    // The puddle comes first so that the shoe is painted over it.
    std::string s = Ellipse(112, 176, 78, 14, "#7FA3CC", 5) + Ellipse(96, 174, 30, 4, "#B9D3EE", 0);
    s += At(12, 4, 0.85, Sneaker());
    // A drop starts at its tip, bulges to one side, meets its lowest point 20 px down and returns
    // by the other side: from (40, 30) it goes to (40, 50) and back.
    const auto drop = [](double x, double y) { return "M" + P(x, y) + " Q" + P(x + 9, y + 16) + " " + P(x, y + 20) + " Q" + P(x - 9, y + 16) + " " + P(x, y) + " Z"; };
    for (const auto& [x, y] : {std::pair{40.0, 30.0}, {96.0, 18.0}, {150.0, 40.0}, {178.0, 92.0}}) s += Path(drop(x, y), "#7FA3CC", 4);
    return s;
}
std::string ItemMat() { return At(100, 150, 1, ThunderTowerMat(170)) + At(100, 74, 1, Lightning(90)); }
std::string ItemRod() {
    return At(100, 192, 1, ThunderTowerRod(184)) + Path("M78 112 Q76 96 92 96 L112 96 Q126 98 124 112 L122 132 Q110 140 96 136 Q80 132 78 112 Z", Pal::Skin);
}

}  // namespace

// One generator feeds the clouds and the billows in turn, so adding or removing a draw changes
// everything drawn after it, even with the same seed.
Backdrop ThunderTowerSky(double sea, unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    const double y = BY(sea);
    // dark overhead and a little paler to the storm's foot, so the cream numbers read
    const char* skies[] = {"#1E1A31", "#241F39", "#2A2541", "#302A48", "#362F4F", "#3C3456", "#423A5C", "#484062"};
    // The eight bands share the height above the sea. Each starts 2 px early and is 4 px taller
    // than its share, so no seam shows: with y at 800, band 1 covers 98 to 202 and band 2 starts
    // at 198.
    for (int i = 0; i < 8; ++i) b.Add(Rect(-20, y * i / 8.0 - 2, BackdropW + 40, y / 8.0 + 4, 0, skies[i], 0));
    const double clouds[][3] = {{-5.0, 6.2, 420}, {1.0, 7.4, 380}, {5.6, 5.6, 400}, {-2.6, 3.6, 300}, {4.0, 2.4, 260}, {-6.4, 1.2, 300}, {0.4, 0.6, 240}};
    // A row of the table holds world x, world y and the width in px.
    for (const auto& c : clouds) b.Add(At(BX(c[0]), BY(c[1]), 1, Cloud(c[2], rng.Pick(2) ? StormCloud : "#2E2944", rng.Next())));
    b.Add(Billows(-40, BackdropW + 40, y - 90, 30, BackdropH, "#2F2A45", rng));
    b.Add(Billows(-40, BackdropW + 40, y, 56, BackdropH, "#3B3552", rng));
    // Rows of billows follow every 2.6 world units, each painted over the one behind and filled a
    // whole backdrop deep, so nothing shows through below. A sea at -4.6 gets rows at -7.2, -9.8
    // and -12.4.
    for (double wy = sea - 2.6; wy > -13.5; wy -= 2.6) b.Add(Billows(-40, BackdropW + 40, BY(wy), 70, BackdropH, "#35304B", rng));
    return b;
}

std::string ThunderTowerCloud(double width, double height, unsigned seed) {
    Seeded rng(seed);
    const double w = width / 2, h = height;
    std::string ink, body;
    // The puffs hang from the slab: each disc's lowest point is at `height`. A radius of at most
    // half the height keeps its top from rising above y = 0, where the cloud must stay flat to
    // stand on. At height 120 the radii are 42 to 60, the disc tops lie between 0 and 36, and the
    // slab painted over them ends at 66.
    for (double x = -w + 40; x <= w - 40; x += rng.Range(60, 90)) {
        const double r = rng.Range(h * 0.35, h * 0.5);
        ink += Circle(x, h - r, r + 3, Pal::Ink, 0);
        body += Circle(x, h - r, r, "#2F2A45", 0);
    }
    return ink + Rect(-w - 3, -3, width + 6, h * 0.55, 16, Pal::Ink, 0) + body + Rect(-w, 0, width, h * 0.55, 14, StormCloud, 0) +
           Rect(-w + 6, 0, width - 12, 10, 5, "#4E4770", 0);
}

std::string ThunderTowerBody(double width, double height, double walk) {
    const double w = width / 2, h = height;
    std::string t;
    // the parapet behind the roof first, so whoever stands on the roof is in front
    for (double x = -w; x < w - 1; x += 100) t += Rect(x, -h - 62, 60, 66, 4, Parapet, 6);
    t += Rect(-w, -h, width, h, 4, Stone, 6);
    // `row` is declared together with `y` and so is a double, hence the cast before the remainder.
    // Odd rows start their upright joints 50 px off the even ones, half a block, as in real
    // masonry. Joints are a full 50 px long, so a height that is a multiple of 50 ends the last
    // course exactly on the ground.
    for (double y = -h + 50, row = 0; y < -6; y += 50, ++row) {
        t += Line(-w + 4, y, w - 4, y, 3, StoneJoint);
        for (double x = -w + (static_cast<int>(row) % 2 ? 40 : 90); x < w - 10; x += 100) t += Line(x, y, x, y + 50, 3, StoneJoint);
    }
    t += Rect(-w, -h, width, 22, 4, StoneLight, 6);
    // the rails of the lift, from the walkway to the roof
    for (double x : {-0.5 * width + 14, -0.23 * width}) {
        // A rail runs from the roof to 10 px below the walkway: with height 800 and walk 400 it
        // covers -800 to -390.
        t += Rect(x - 7, -h, 14, h - walk + 10, 3, IronDark, 4);
        for (double y = -h + 20; y < -walk; y += 40) t += Line(x - 7, y, x + 7, y + 10, 3, Pal::Ink);
    }
    // doorways: at the foot and on the walkway
    const auto doorway = [&](double y, double dw, double dh) {
        // The sides rise to dh - dw / 2 and a half circle of radius dw / 2 closes the top, which
        // makes the whole opening dh high. At width 280 the foot door is 61.6 by 100.8, with its
        // arch starting 70 px up. dh must be at least dw / 2.
        return Path("M" + P(-dw / 2, y) + " L" + P(-dw / 2, y - dh + dw / 2) + " A" + P(dw / 2, dw / 2) + " 0 0 1 " + P(dw / 2, y - dh + dw / 2) + " L" + P(dw / 2, y) + " Z", "#1A1626", 6);
    };
    t += doorway(0, 0.22 * width, 0.36 * width) + doorway(-walk, 0.18 * width, 0.34 * width);
    // slit windows lit from inside
    for (double y : {-0.3, -0.55, -0.8}) t += Rect(0.3 * w, h * y, 18, 46, 8, Pal::Yellow, 4);
    return t;
}

std::string ThunderTowerSteps(int steps, double run, double rise, int gapFrom, int gapTo) {
    std::string t;
    for (int i = 0; i < steps; ++i) {
        // Step i is a single block, not a column down to the ground: with run and rise of 50, step
        // 2 covers x 100 to 150 and y -150 to -100. A gapFrom greater than gapTo leaves the flight
        // whole.
        const double x = i * run, top = -(i + 1) * rise;
        if (i >= gapFrom && i <= gapTo) {
            // The stub keeps to the wall side of its place and reaches 0.35 of the run, so the gap
            // still reads as a missing step.
            t += Path("M" + P(x, top + rise * 0.55) + " L" + P(x + run * 0.35, top + rise * 0.7) + " L" + P(x + run * 0.2, top + rise) + " L" + P(x, top + rise) + " Z", StoneLight, 4);
            continue;
        }
        t += Rect(x, top, run, rise, 3, StoneLight, 5) + Line(x + 6, top + 6, x + run - 6, top + 6, 3, "#857FA0");
    }
    return t;
}

std::string ThunderTowerWalk(double width) {
    const double w = width / 2;
    std::string t = Rect(-w, 0, width, 44, 4, StoneLight, 6) + Rect(-w, 44, width, 18, 4, StoneJoint, 5);
    for (double x = -w + 80; x < w; x += 120) t += Line(x, 4, x, 40, 3, StoneJoint);
    return t;
}

std::string ThunderTowerDoor(double width, double height) {
    const double w = width, h = height;
    // The hinge side lies on x = 0, so turning the drawing about its origin swings the door at its
    // foot.
    std::string t = Path("M0 0 L" + P(0, -h + w / 2) + " A" + P(w / 2, w / 2) + " 0 0 1 " + P(w, -h + w / 2) + " L" + P(w, 0) + " Z", Iron, 6);
    t += Line(6, -h * 0.35, w - 6, -h * 0.35, 6, IronDark) + Line(6, -h * 0.7, w - 6, -h * 0.7, 6, IronDark);
    // Four rivets fit on a band, at 0.15, 0.38, 0.61 and 0.84 of the width. The upper band meets
    // the arch's start when the width is 0.6 of the height, as at 120 x 200; a wider door would
    // put the band's ends outside the arch.
    for (double y : {-h * 0.35, -h * 0.7})
        for (double x = w * 0.15; x < w; x += w * 0.23) t += Circle(x, y, 5, "#9AA2B4", 3);
    t += Circle(w * 0.8, -h * 0.48, w * 0.11, "none", 6) + Circle(w * 0.8, -h * 0.6, w * 0.05, IronDark, 4);
    return t;
}

std::string ThunderTowerCage(double width, bool front) {
    // Both halves use this height, 1.35 of the width, and the same origin. A caller paints the
    // back, then the rider, then the front, so the rider stands behind the bars.
    const double w = width / 2, h = width * 1.35;
    if (front) {
        std::string t = Rect(-w, -h, width, 16, 4, IronDark, 5) + Rect(-w, -16, width, 16, 4, IronDark, 5);
        for (double x = -w + 8; x <= w - 7; x += width / 6) t += Line(x, -h + 12, x, -12, 6, IronDark);
        return t;
    }
    std::string t = Rect(-w, -h, width, h, 6, "#2A2538", 6);
    for (double x = -w + width / 12; x < w; x += width / 6) t += Line(x, -h + 8, x, -8, 3, "#3E3852");
    t += Line(-w, -h * 0.5, w, -h * 0.5, 3, "#3E3852") + Circle(w * 0.56, -width * 0.55, 8, IronDark, 4);
    return t;
}

std::string ThunderTowerCrank(double d) {
    const double r = d / 2;
    std::string t = Circle(0, 0, r, "none", 7) + Circle(0, 0, r, "none", 0);
    t = Circle(0, 0, r, Iron, 6) + Circle(0, 0, r * 0.62, "#2A2538", 4);
    // The spokes reach 0.7 of the radius, just past the inner disc at 0.62, so they join the rim.
    for (int i = 0; i < 4; ++i) {
        const double a = i * 3.14159265 / 2;
        t += Line(0, 0, std::cos(a) * r * 0.7, std::sin(a) * r * 0.7, 6, Iron);
    }
    // The knob sticks out beyond the wheel: for d = 80 its centre is at x 56 and its edge at 64,
    // so the drawing is wider than `d`.
    return t + Circle(0, 0, r * 0.16, IronDark, 4) + Line(r * 0.85, 0, r * 1.35, 0, 8) + Circle(r * 1.4, 0, r * 0.2, Pal::Red, 4);
}

std::string ThunderTowerRod(double height) {
    const double h = height;
    // The shaft ends at y = -10, inside the 14 px foot, so no gap shows. The ball's radius of 20
    // about -height + 20 puts its top at exactly -height.
    std::string t = Rect(-30, -14, 60, 14, 4, IronDark, 5) + Rect(-7, -h + 20, 14, h - 30, 4, Iron, 5);
    for (double y : {0.3, 0.55}) t += Rect(-14, -h * y, 28, 16, 6, "#D9D4C6", 4);
    return t + Circle(0, -h + 20, 20, "#E0A92A", 5) + Circle(-6, -h + 14, 6, Glow, 0);
}

std::string ThunderTowerMat(double width) {
    const double w = width / 2, h = width * 0.13;
    std::string t = Rect(-w, -h, width, h, h * 0.4, Rubber, 6);
    // The ribs keep 18 px from the left end and more than 10 from the right, clear of the rounded
    // corners.
    for (double x = -w + 18; x < w - 10; x += 22) t += Line(x, -h + 5, x, -5, 3, "#5E2230");
    return t;
}

std::string ThunderTowerZapHair(double width, bool sooty) {
    const double r = width / 2;
    std::string d = "M" + P(-r * 0.78, r * 0.1);
    // Thirteen points run from pi to two pi, which is over the top of the head because y grows
    // downwards. Odd ones lie at the full radius and even ones at 0.62 of it, giving six spikes.
    // Dividing by 12.0 matters: with whole numbers all points but the last would share one angle.
    for (int i = 0; i <= 12; ++i) {
        const double a = 3.14159265 * (1 + i / 12.0), rr = i % 2 ? r : r * 0.62;
        d += " L" + P(std::cos(a) * rr, std::sin(a) * rr);
    }
    d += " L" + P(r * 0.78, r * 0.1) + " Z";
    std::string t = Path(d, sooty ? "#2B2533" : "#6B4226", 6);
    if (sooty) {
        for (int i = 0; i < 3; ++i) t += Circle(-r * 0.4 + i * r * 0.4, -r * 1.05 - (i % 2) * r * 0.2, r * 0.16, "#8A84A0", 4);
    } else {
        t += At(-r * 1.05, -r * 0.5, 1, Lightning(r * 0.6), -20) + At(r * 1.05, -r * 0.6, 1, Lightning(r * 0.6), 20);
    }
    return t;
}

std::string ThunderTowerRaincoatOn(double height) {
    // The coat is measured in fractions of the hero, so a caller must derive `height` from the
    // hero it dresses: 200 stands for a hero of about 238 px.
    const double H = height / 0.84;  // the hero's height
    std::string coat = Path("M" + P(-0.22 * H, -0.6 * H) + " L" + P(0.22 * H, -0.6 * H) + " L" + P(0.3 * H, -0.16 * H) + " L" + P(-0.3 * H, -0.16 * H) + " Z", Coat, 6);
    coat += Line(0, -0.58 * H, 0, -0.18 * H, 4, "#E0A92A");
    for (double y : {-0.5, -0.38, -0.26}) coat += Circle(0.04 * H, y * H, 0.014 * H, Pal::Ink, 0);
    const double cy = -0.79 * H, ro = 0.25 * H, fx = 0.17 * H, fy = 0.155 * H, fc = -0.765 * H;
    // The even-odd rule turns the inner ellipse into a real hole, through which the hero's face
    // shows. Both outlines are made of two arcs, since a single SVG arc that ends where it starts
    // draws nothing.
    std::string hood = "<path fill-rule=\"evenodd\" d=\"M" + P(-ro, cy) + " A" + P(ro, ro) + " 0 1 1 " + P(ro, cy) + " A" + P(ro, ro) + " 0 1 1 " + P(-ro, cy) + " Z M" + P(-fx, fc) +
                       " A" + P(fx, fy) + " 0 1 0 " + P(fx, fc) + " A" + P(fx, fy) + " 0 1 0 " + P(-fx, fc) + " Z\" fill=\"" + Coat + "\"" + Stroke(6) + "/>";
    return coat + hood;
}

std::string ThunderTowerPaper(double width, bool soggy) {
    const double w = width / 2, h = width * 0.34;
    if (soggy) {
        std::string t = Path("M" + P(-w * 0.9, -h * 0.2) + " Q" + P(0, -h * 1.3) + " " + P(w * 0.9, -h * 0.2) + " L" + P(w * 0.75, h * 1.1) + " Q" + P(w * 0.5, h * 0.7) + " " + P(w * 0.3, h * 1.2) +
                                 " L" + P(-w * 0.2, h * 0.8) + " Q" + P(-w * 0.5, h * 1.3) + " " + P(-w * 0.75, h * 1.0) + " Z",
                             "#CFCBC0");
        for (double x : {-0.5, 0.1, 0.6}) t += Ellipse(x * w, h * 1.5, 6, 9, Pal::WaterLight, 3);
        return t;
    }
    std::string t = Rect(-w, -h, width, 2 * h, 6, "#EDEAE2") + Line(0, -h + 4, 0, h - 4, 4, "#B9B4A8");
    // The side's sign mirrors the page about the fold: at width 200 the columns cover x -90 to -20
    // and 20 to 90.
    for (double side : {-1.0, 1.0}) {
        t += Rect(side * w * 0.55 - w * 0.35, -h * 0.7, w * 0.7, h * 0.35, 3, "#8A84A0", 0);
        for (int i = 0; i < 3; ++i) t += Line(side * w * 0.55 - w * 0.35, -h * 0.15 + i * h * 0.3, side * w * 0.55 + w * 0.35, -h * 0.15 + i * h * 0.3, 4, "#B9B4A8");
    }
    return t;
}

std::string ThunderTowerSkyMap(double width) {
    const double w = width / 2;
    // Two faint ellipses lie on each other, so the glow is stronger in the middle and fades in a
    // step.
    std::string t = Faded(0.12, Ellipse(0, 0, w, w * 0.62, Glow, 0)) + Faded(0.12, Ellipse(0, 0, w * 0.8, w * 0.48, Glow, 0));
    t += Curve("M" + P(-w * 0.7, w * 0.45) + " Q" + P(-w * 0.1, w * 0.3) + " " + P(0, 0) + " Q" + P(w * 0.15, -w * 0.3) + " " + P(w * 0.45, -w * 0.32), Glow, 8);
    std::string dots;
    for (int i = 0; i < 7; ++i) dots += Circle(-w * 0.55 + i * w * 0.15, w * 0.38 - i * w * 0.12, 5, "#FFFFFF", 0);
    t += Faded(0.9, dots);
    t += Rect(-w * 0.78, w * 0.3, w * 0.14, w * 0.3, 3, Stone, 4) + Path("M" + P(-w * 0.8, w * 0.3) + " L" + P(-w * 0.71, w * 0.18) + " L" + P(-w * 0.62, w * 0.3) + " Z", Stone, 4);
    // Both arcs join the same two points and bulge to the left, the outer one further; the strip
    // between them is the crescent.
    t += Path("M" + P(w * 0.55, -w * 0.58) + " A" + P(w * 0.22, w * 0.22) + " 0 1 0 " + P(w * 0.62, -w * 0.16) + " A" + P(w * 0.16, w * 0.16) + " 0 1 1 " + P(w * 0.55, -w * 0.58) + " Z", Glow, 6);
    t += At(w * 0.2, -w * 0.5, 1, Path("M0 -12 L4 -4 L12 0 L4 4 L0 12 L-4 4 L-12 0 L-4 -4 Z", "#FFFFFF", 3)) + At(-w * 0.2, -w * 0.1, 0.7, Path("M0 -12 L4 -4 L12 0 L4 4 L0 12 L-4 4 L-12 0 L-4 -4 Z", "#FFFFFF", 3));
    return t;
}

}  // namespace Art::Kit

// This body runs when KitThemes() first merges the themes, not at registration. It stands outside
// the namespace, hence the using lines, which also reach the unnamed namespace's helpers above.
KESTRUN_KIT_THEME(ThunderTower) {
    using namespace Art;
    using namespace Art::Kit;
    // Item names are shared by all themes, and a second theme using one of them stops the tool
    // with an error; the long prefix keeps these apart.
    theme.Item("thundertowerraincoat", ItemRaincoat);
    theme.Item("thundertowernewspaper", ItemPaper);
    theme.Item("thundertowergloves", ItemGloves);
    theme.Item("thundertowerlift", ItemLift);
    theme.Item("thundertowerleap", ItemLeap);
    theme.Item("thundertowermat", ItemMat);
    theme.Item("thundertowerrun", ItemRun);
    theme.Item("thundertowerrod", ItemRod);
    theme.Piece("backdrop", "thunder-tower", [] {
        const Backdrop b = ThunderTowerSky(-4.6, 28);
        // A backdrop is drawn from its top left corner, while a piece stands on its base centre,
        // hence the shift by half the width and the full height.
        return At(-BackdropW / 2.0, -BackdropH, 1, b.body);
    }, BackdropW, BackdropH);
    theme.Piece("storm", "cloud", [] { return ThunderTowerCloud(360, 120); }, 380, 130);
    theme.Piece("storm", "tower", [] { return ThunderTowerBody(280, 800, 400); }, 300, 880);
    // The flight grows rightwards from its origin, so it is moved left by about half of its 250
    // px.
    theme.Piece("storm", "steps", [] { return At(-120, 0, 1, ThunderTowerSteps(5, 50, 50, 2, 3)); }, 260, 260);
    theme.Piece("storm", "walk", [] { return ThunderTowerWalk(360); }, 380, 70);
    theme.Piece("storm", "door", [] { return At(-60, 0, 1, ThunderTowerDoor(120, 200)); }, 130, 210);
    theme.Piece("storm", "cage", [] { return ThunderTowerCage(180, false) + ThunderTowerCage(180, true); }, 190, 250);
    // The last argument marks a drawing made about its centre. The box is 130 wide for a wheel of
    // 80 because of the handle.
    theme.Piece("storm", "crank", [] { return ThunderTowerCrank(80); }, 130, 90, true);
    theme.Piece("storm", "rod", [] { return ThunderTowerRod(300); }, 80, 310);
    theme.Piece("storm", "mat", [] { return ThunderTowerMat(200); }, 210, 30);
    theme.Piece("storm", "zap-hair", [] { return ThunderTowerZapHair(120, false); }, 200, 140, true);
    theme.Piece("storm", "zap-hair-sooty", [] { return ThunderTowerZapHair(120, true); }, 200, 140, true);
    theme.Piece("storm", "raincoat", [] { return ThunderTowerRaincoatOn(200); }, 180, 250);
    theme.Piece("storm", "paper", [] { return ThunderTowerPaper(200, false); }, 220, 150, true);
    theme.Piece("storm", "paper-soggy", [] { return ThunderTowerPaper(200, true); }, 220, 200, true);
    theme.Piece("storm", "sky-map", [] { return ThunderTowerSkyMap(300); }, 320, 200, true);
}
