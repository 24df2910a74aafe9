// The lighthouse coast's pieces and the objects a keeper grabs: an oil can, a kick,
// matches, a dark stair, an oil barrel on a pulley, a polishing cloth, sandpaper
// and a feather duster.
#include "tools/artgen/kit/Lighthouse.h"

#include <cmath>

#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/Sea.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr const char* WallBack = "#5A5F7E";
constexpr const char* WallSide = "#767B9C";
constexpr const char* StepTop = "#B7B2C4";
constexpr const char* StepSide = "#8A84A0";
constexpr const char* Brass = "#D9A642";
constexpr const char* Glass = "#CFEAF4";
constexpr const char* Oil = "#E0A41E";
constexpr const char* Salt = "#F4F8FA";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// One stone flight from (x0, y0) at its foot up to (x1, y1): treads, risers, and a
// slab underneath so the flight above another reads as solid.
std::string Flight(double x0, double y0, double x1, double y1, int steps) {
    // Both are signed: `run` is negative for a flight climbing to the left, and `rise` is negative
    // because up is negative y. `steps` must be above zero. From (160, 0) to (-160, -350) in nine
    // steps, each goes about 35.6 px left and 38.9 px up.
    const double run = (x1 - x0) / steps, rise = (y1 - y0) / steps;
    std::string d = "M" + P(x0, y0);
    // Each step goes straight up first and then across, so the outline reaches (x1, y1) at the end
    // of the last tread. The line after it closes the shape along a sloping underside.
    for (int k = 1; k <= steps; ++k) d += " L" + P(x0 + (k - 1) * run, y0 + k * rise) + " L" + P(x0 + k * run, y0 + k * rise);
    d += " L" + P(x1, y1 + 60) + " L" + P(x0 + run, y0 + 50) + " Z";
    std::string s = Path(d, StepSide, 6);
    // A second pass lays a light strip, 12 px deep, on each step. It repeats the sums of the
    // outline above, so the two must change together.
    for (int k = 1; k <= steps; ++k) {
        const double xa = x0 + (k - 1) * run, xb = x0 + k * run, y = y0 + k * rise;
        s += Path("M" + P(xa, y) + " L" + P(xb, y) + " L" + P(xb, y + 12) + " L" + P(xa, y + 12) + " Z", StepTop, 4);
    }
    return s;
}

std::string ItemOilCan() {
    return Path("M50 120 Q50 80 100 80 Q150 80 150 120 L150 170 Q150 180 140 180 L60 180 Q50 180 50 170 Z", Pal::Red) +
           Path("M140 100 L186 40 L192 48 L152 116 Z", Pal::StoneDark) + Rect(86, 60, 28, 24, 6, Pal::StoneDark) +
           Path("M60 110 Q20 110 24 150 Q28 172 52 166", "none", 10) + Circle(190, 62, 7, Oil, 3) + Circle(190, 84, 6, Oil, 3) +
           Circle(78, 112, 10, Lighter(Pal::Red, 0.4), 0);
}

std::string ItemKick() {
    std::string s = Path("M96 40 L130 40 L132 118 Q176 122 180 150 L180 166 L86 166 L84 120 Z", Pal::WoodDark);
    s += Rect(84, 156, 100, 16, 6, Pal::Ink, 0) + Line(98, 60, 124, 60, 5, Pal::Wood);
    // The three lines draw together towards the boot: the upper one falls from 100 to 104, the
    // middle stays at 128 and the lower rises from 156 to 152.
    for (int i = 0; i < 3; ++i) s += Line(20, 100 + i * 28, 66, 104 + i * 24, 8);
    return s;
}

std::string ItemMatches() {
    std::string s = Rect(36, 110, 128, 70, 8, Pal::Red) + Rect(36, 110, 128, 18, 4, "#7A5C4C", 4);
    s += Rect(70, 132, 60, 30, 6, Pal::Cream, 4);
    for (int i = 0; i < 3; ++i) {
        const double x = 64 + i * 30;
        // The offset 10 * (i - 1) gives -10, 0 and 10, so the matches fan out from the box. The
        // head uses the same offset to stay on its stick.
        s += Line(x, 108, x + 10 * (i - 1), 40, 9, Pal::Wood) + Circle(x + 10 * (i - 1), 36, 10, Pal::Red, 4);
    }
    return s;
}

std::string ItemDarkStairs() {
    std::string s = Rect(14, 14, 172, 172, 24, "#2A2440");
    std::string d = "M24 176";
    // Four steps of 38 by 34 px climb from (24, 176) to (176, 40); the path is then closed through
    // the lower right corner.
    for (int k = 0; k < 4; ++k) d += " L" + P(24 + k * 38, 176 - (k + 1) * 34) + " L" + P(24 + (k + 1) * 38, 176 - (k + 1) * 34);
    s += Path(d + " L176 176 Z", StepSide, 5);
    s += Ellipse(70, 70, 14, 18, Pal::Cream, 4) + Ellipse(108, 70, 14, 18, Pal::Cream, 4) + Circle(72, 74, 6, Pal::Ink, 0) +
         Circle(110, 74, 6, Pal::Ink, 0);
    return s;
}

std::string ItemPulleyBarrel() {
    // The ropes at x = 110 and 150 touch the sides of the wheel, which has radius 20 about x =
    // 130. The barrel's origin is the top of its own rope, so placing it at (150, 96) continues
    // the line from there.
    return Line(30, 30, 150, 30, 12, Pal::WoodDark) + Circle(130, 44, 20, Pal::StoneDark) + Circle(130, 44, 6, Pal::Ink, 0) +
           Line(150, 46, 150, 96, 5) + Line(110, 46, 110, 160, 5) + At(150, 96, 1, LighthouseBarrel(90));
}

std::string ItemCloth() {
    return Path("M40 70 Q70 40 110 56 Q150 40 168 80 Q180 120 150 146 Q120 176 80 160 Q36 150 34 114 Q30 90 40 70 Z", "#7FC8E8") +
           Path("M60 90 Q100 76 140 96", "none", 5) + Path("M58 124 Q100 110 146 128", "none", 5) +
           Path("M150 40 l8 -18 l8 18 l18 8 l-18 8 l-8 18 l-8 -18 l-18 -8 Z", Pal::Yellow, 4);
}

std::string ItemSandpaper() {
    std::string s = Path("M40 60 L160 44 L170 150 L50 164 Z", "#D8B470");
    // A fixed seed keeps the grain alike from run to run. The ranges stay far enough inside the
    // slanted sheet that even a grain of radius 4 does not cross its edge.
    Seeded r(36);
    for (int i = 0; i < 40; ++i) s += Circle(r.Range(60, 150), r.Range(64, 146), r.Range(2, 4), "#A8803E", 0);
    return s;
}

std::string ItemDuster() {
    std::string s = Line(100, 190, 100, 100, 14, Pal::WoodDark) + Line(100, 190, 100, 100, 6, Pal::Wood);
    const char* colours[] = {"#F4A6C0", "#8E6CC8", "#F7C948", "#F4A6C0", "#8E6CC8"};
    for (int i = 0; i < 5; ++i) {
        // The angles run from -60 to 60 in steps of 30. The feathers turn about (100, 104), just
        // below the handle's top, and so cover its end.
        const double a = -60 + i * 30;
        s += At(100, 104, 1, Path("M0 0 Q-22 -50 0 -90 Q22 -50 0 0 Z", colours[i], 4), a);
    }
    return s;
}

}  // namespace

// Paints from the back wall forward: stones, side walls, window, then the stairs. The lower flight
// climbs from right to left up to the landing at half height, and the upper one returns to the
// right and ends at the top, so stacked copies continue the zigzag.
std::string LighthouseInside(double width, double height) {
    const double w = width / 2, h = height;
    std::string s = Rect(-w, -h, width, h, 0, WallBack, 6);
    for (int row = 0; row * 40 < h; ++row)  // stone courses of the back wall
        for (int c = 0; c < 8; ++c) {
            // Upright joints shift by 22 px left or right on alternate rows, like laid stone. At a
            // width of 460 they are about 57 px apart, and the first of row 0 falls at -222,
            // inside the side wall, where the test below drops it.
            const double x = -w + 30 + c * (width - 60) / 7.0 + (row % 2 ? 22 : -22), y = -h + 20 + row * 40;
            if (x > -w + 30 && x < w - 30) s += Line(x, y, x, y + 18, 3, "#4C5070");
        }
    // Starts at row 1, since row 0 would lie on the wall's top edge.
    for (int row = 1; row * 40 < h; ++row) s += Line(-w + 30, -h + row * 40, w - 30, -h + row * 40, 3, "#4C5070");
    s += Rect(-w, -h, 30, h, 0, WallSide, 6) + Rect(w - 30, -h, 30, h, 0, WallSide, 6);
    // a round window on the landing and the floor's flagstones
    s += Circle(0, -h * 0.72, 34, "#2E3A66") + Line(0, -h * 0.72 - 34, 0, -h * 0.72 + 34, 4) + Line(-34, -h * 0.72, 34, -h * 0.72, 4);
    // Both flights turn 70 px in from the outer edges, which is 40 px clear of the 30 px side
    // walls. The landing's top is level with the end of this flight and the start of the next.
    s += Flight(w - 70, 0, -w + 70, -h / 2, 9);
    s += Rect(-w + 30, -h / 2, 110, 26, 4, StepTop, 5);  // the landing
    s += Flight(-w + 70, -h / 2, w - 70, -h, 9);
    return s;
}

std::string LighthouseFront(double width, double height) {
    const double w = width / 2, h = height, top = w;
    const std::string outline = "M" + P(-w, 0) + " L" + P(-top, -h) + " L" + P(top, -h) + " L" + P(w, 0) + " Z";
    std::string s = Path(outline, Pal::White, 8);
    for (int band = 0; band < 3; ++band) {  // red bands, narrowing with the tower
        // Bands and the white between them are each 0.11 h high. At h = 700 they span -252 to
        // -329, -406 to -483 and -560 to -637.
        const double y0 = -h * (0.36 + band * 0.22), y1 = y0 - h * 0.11;
        // Half-widths at the band's two edges, interpolated from w at the ground to `top` at -h,
        // as the outline's sides are. With `top` equal to w both come to w.
        const double k0 = w - (w - top) * (-y0 / h), k1 = w - (w - top) * (-y1 / h);
        s += Path("M" + P(-k0, y0) + " L" + P(-k1, y1) + " L" + P(k1, y1) + " L" + P(k0, y0) + " Z", Pal::Red, 0);
    }
    // The bands have no outline and run to the tower's edges, over the inner half of its stroke,
    // so the outline is drawn once more.
    s += Path(outline, "none", 8);
    // The opening has to match the door that is hung in it. At 460 by 700 it starts at x = -170
    // and is 120 by 196 px, the place and size used for the "front" piece below. Its arch has the
    // same curve as LighthouseDoor, so a change to one needs the other.
    const double dx = -0.37 * width, dw = 0.26 * width, dh = 0.28 * h;
    s += Path("M" + P(dx, 0) + " L" + P(dx, -dh + dw / 2) + " Q" + P(dx + dw / 2, -dh - dw / 3) + " " + P(dx + dw, -dh + dw / 2) + " L" +
                  P(dx + dw, 0) + " Z",
              "#2A2440", 8);
    s += Rect(dx - 16, -8, dw + 32, 16, 6, Pal::StoneDark, 5);  // the doorstep
    for (double y : {-0.55, -0.78}) s += Rect(w * 0.25, h * y, 44, 64, 20, "#2E3A66", 6);  // small windows
    return s;
}

// Unlike the standing props, the door has its origin at the lower left corner and extends right to
// `width`. That edge carries the hinges, with the knob at 0.8 of the width.
std::string LighthouseDoor(double width, double height, bool salty) {
    const double w = width, h = height;
    // The curve's control point is above -h, but the arch itself peaks at -h + w / 12. A door of
    // 120 by 196 is thus about 186 px tall in the middle.
    std::string s = Path("M0 0 L0 " + Num(-h + w / 2) + " Q" + P(w / 2, -h - w / 3) + " " + P(w, -h + w / 2) + " L" + P(w, 0) + " Z", Pal::Wood, 6);
    for (int i = 1; i < 4; ++i) s += Line(w * i / 4, -h + w * 0.3, w * i / 4, -6, 4, Pal::WoodDark);
    s += Rect(-4, -h * 0.8, w * 0.5, 14, 4, Pal::StoneDark, 4) + Rect(-4, -h * 0.22, w * 0.5, 14, 4, Pal::StoneDark, 4);
    s += Circle(w * 0.8, -h * 0.48, 9, Brass, 4);
    if (salty) {
        Seeded r(7);
        for (int i = 0; i < 22; ++i) {  // salt crusted along the edges and the hinges
            // Alternating sides gives eleven crusts to each edge, and the fixed seed keeps them in
            // place between runs.
            const bool left = i % 2 == 0;
            const double x = left ? r.Range(-4, 16) : r.Range(w - 16, w + 2), y = r.Range(-h + w * 0.4, -4);
            s += Circle(x, y, r.Range(4, 8), Salt, 2);
        }
    }
    return s;
}

std::string LighthouseLampRoom(double width) {
    // The glass room takes 0.62 of the width and is split into four equal panes. At 560 px wide gw
    // is about 174 and a pane about 87. The tint covers the first three and the dark doorway
    // stands in the fourth.
    const double w = width / 2, gw = width * 0.31, gh = width * 0.42, pane = gw * 2 / 4;
    std::string s;
    // the glass room: panes on its frame bars, the rightmost an open door onto the
    // gallery; the roof and its vent
    s += Rect(-gw, -gh, gw * 2, gh, 0, "#3A4A7A", 8);
    s += Faded(0.35, Rect(-gw, -gh, pane * 3, gh, 0, Glass, 0));
    s += Rect(gw - pane + 8, -gh + 24, pane - 16, gh - 24, 10, "#2A2440", 5);
    for (int i = 1; i < 4; ++i) s += Line(-gw + pane * i, -gh, -gw + pane * i, 0, 7);
    s += Path("M" + P(-gw - 30, -gh) + " L" + P(0, -gh - width * 0.22) + " L" + P(gw + 30, -gh) + " Z", Pal::Red, 8);
    s += Circle(0, -gh - width * 0.22 - 10, 16, Pal::StoneDark);
    // the gallery: its floor, and its rail either side of the glass
    s += Rect(-w, -14, width, 28, 6, Pal::StoneDark, 6);
    for (double side : {-1.0, 1.0}) {
        // Multiplying by `side` mirrors the rail: it starts at the glass and stops 10 px short of
        // the gallery's end, with five posts on each side.
        const double x0 = side * gw, x1 = side * (w - 10);
        s += Line(x0, -70, x1, -70, 8);
        for (int i = 0; i <= 4; ++i) s += Line(x0 + (x1 - x0) * i / 4, -70, x0 + (x1 - x0) * i / 4, -14, 5);
    }
    return s;
}

std::string LighthouseLamp(double height) {
    // Everything is drawn for a height of 200 and scaled as a whole, so line widths grow and
    // shrink with the lamp. The other pieces that compute `s` work the same way from their own
    // base size.
    const double s = height / 200;
    std::string t = Rect(-40, -60, 80, 60, 8, Brass) + Rect(-60, -14, 120, 14, 6, Darker(Brass, 0.2));
    t += Ellipse(0, -124, 72, 72, "#E8F2F6", 7);
    // Each line is shorter the further it is from the lens's centre, to stay within the circle of
    // radius 72. The outer ones, 48 px off centre, reach 46 px where the circle allows about 53.
    for (int i = -2; i <= 2; ++i) t += Line(-66 + std::abs(i) * 10, -124 + i * 24, 66 - std::abs(i) * 10, -124 + i * 24, 4, "#9FBFCC");
    t += Rect(-24, -200, 48, 18, 6, Brass) + Rect(-10, -52, 20, 44, 6, "#2A2440", 4);  // the oil gauge on the stand
    return At(0, 0, s, t);
}

std::string LighthouseFlame(double height) {
    const double s = height / 100;
    return At(0, 0, s, Path("M0 -100 Q34 -56 26 -24 Q20 0 0 0 Q-20 0 -26 -24 Q-34 -56 0 -100 Z", Pal::Orange, 5) +
                           Path("M0 -66 Q16 -40 12 -18 Q8 -4 0 -4 Q-8 -4 -12 -18 Q-16 -40 0 -66 Z", Pal::Yellow, 0));
}

std::string LighthouseGrime(double width) {
    const double s = width / 150;
    std::string t;
    Seeded r(11);
    t += Faded(0.45, Circle(0, 0, 70, "#7C6A52", 0));
    // Each blot is faded by itself, so the grime grows darker where blots overlap; fading them as
    // one group would give an even tone.
    for (int i = 0; i < 9; ++i) t += Faded(0.8, Ellipse(r.Range(-48, 48), r.Range(-48, 48), r.Range(14, 28), r.Range(10, 20), "#6B5A45", 0));
    return At(0, 0, s, t);
}

std::string LighthouseScratches(double width) {
    const double s = width / 150;
    std::string t = Faded(0.5, Circle(0, 0, 70, "#9AA0A8", 0));
    Seeded r(5);
    for (int i = 0; i < 14; ++i) {
        const double x = r.Range(-50, 50), y = r.Range(-50, 50), dx = r.Range(-40, 40);
        // The line is centred on the random point and 24 px tall, and the sign of `dx` decides
        // which way it leans.
        t += Line(x - dx / 2, y - 12, x + dx / 2, y + 12, 4, "#F4F8FA");
    }
    return At(0, 0, s, t);
}

// The beam starts at the origin, 24 px wide, and opens to the right until it is `spread` wide. A
// brighter core opens to two fifths of that, 64 px for a spread of 160.
std::string LighthouseBeam(double length, double spread) {
    return Faded(0.35, Path("M0 -12 L" + P(length, -spread / 2) + " L" + P(length, spread / 2) + " L0 12 Z", "#FFF1A8", 0)) +
           Faded(0.45, Path("M0 -6 L" + P(length, -spread / 5) + " L" + P(length, spread / 5) + " L0 6 Z", "#FFF8D8", 0));
}

std::string LighthouseOilTank(double height) {
    const double s = height / 160;
    return At(0, 0, s, Rect(-40, -150, 80, 150, 14, Darker(Brass, 0.1)) + Rect(-14, -130, 28, 110, 8, "#2A2440", 5) +
                           Rect(-50, -160, 100, 20, 8, Brass));
}

// Stands on its origin so it can grow upwards in the tank's window. In a 160 px tank the window's
// bottom is at y = -20 and it is 110 px high, so that is a full level. The 16 px width does not
// scale with the tank.
std::string LighthouseOil(double height) { return Rect(-8, -height, 16, height, 4, Oil, 0); }

// The beam sticks out from the origin to x = `reach`. The wheel hangs under its end, centred 20 px
// short of it, with its lowest point at y = 0.
std::string LighthousePulley(double reach) {
    return Line(0, -40, reach, -40, 14, Pal::WoodDark) + Line(0, -40, reach, -40, 6, Pal::Wood) + Circle(reach - 20, -20, 20, Pal::StoneDark) +
           Circle(reach - 20, -20, 6, Pal::Ink, 0);
}

// Hangs from its origin instead of standing on it: the rope starts at y = 0 and the barrel ends at
// y = `height`.
std::string LighthouseBarrel(double height) {
    const double s = height / 100;
    std::string t = Line(0, 0, 0, 12, 5) + Path("M-34 12 Q-44 56 -34 100 L34 100 Q44 56 34 12 Z", Pal::Wood);
    t += Line(-40, 36, 40, 36, 5, Pal::StoneDark) + Line(-40, 78, 40, 78, 5, Pal::StoneDark);
    t += Path("M0 44 Q12 60 10 66 Q6 74 0 74 Q-6 74 -10 66 Q-12 60 0 44 Z", Oil, 4);
    return At(0, 0, s, t);
}

std::string LighthouseShip(double width) {
    const double s = width / 400;
    // Just the hull is mirrored. The masts, sails and lamp are placed by where they appear, so the
    // bow lamp at x = -170 belongs to the left end.
    std::string t = Mirrored(Hull(400, "#6B4E8E"));
    t += At(-40, -50, 1, Mast(260, Pal::Yellow)) + At(90, -50, 1, Mast(200, Pal::Red));
    t += At(-40, -70, 1, Sail(110, 170)) + At(90, -70, 1, Sail(90, 120));
    t += Circle(-170, -80, 10, Pal::Yellow, 4);  // the bow lamp
    return At(0, 0, s, t);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Lighthouse) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("lighthouseoilcan", ItemOilCan);
    theme.Item("lighthousekick", ItemKick);
    theme.Item("lighthousematches", ItemMatches);
    theme.Item("lighthousedark", ItemDarkStairs);
    theme.Item("lighthousepulley", ItemPulleyBarrel);
    theme.Item("lighthousecloth", ItemCloth);
    theme.Item("lighthousesandpaper", ItemSandpaper);
    theme.Item("lighthouseduster", ItemDuster);
    theme.Piece("coast", "inside", [] { return LighthouseInside(460, 700); }, 460, 700);
    theme.Piece("coast", "front", [] { return LighthouseFront(460, 700) + At(-170, 0, 1, LighthouseDoor(120, 196, true)); }, 460, 700);
    theme.Piece("coast", "lamp-room",
                [] { return LighthouseLampRoom(560) + At(0, -14, 1, LighthouseLamp(200)) + At(0, -100, 1, LighthouseFlame(50)); }, 560, 460);
    theme.Piece("coast", "beam", [] { return At(-200, 0, 1, LighthouseBeam(400, 160)); }, 400, 200, true);
    theme.Piece("coast", "oil-tank", [] { return LighthouseOilTank(160) + At(0, -20, 1, LighthouseOil(60)); }, 120, 170);
    // With its origin at (-80, -100) and a reach of 160, the wheel is centred at x = 60 and its
    // lowest point is at y = -100, just where the barrel's rope begins.
    theme.Piece("coast", "pulley", [] { return At(-80, -100, 1, LighthousePulley(160)) + At(60, -100, 1, LighthouseBarrel(80)); }, 200, 150);
    theme.Piece("coast", "grime", [] { return LighthouseGrime(150) + At(0, 100, 1, LighthouseScratches(150)); }, 160, 320, true);
    theme.Piece("coast", "ship", [] { return LighthouseShip(400); }, 420, 380);
}
