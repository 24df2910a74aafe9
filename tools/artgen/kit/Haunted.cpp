// The haunted house: walls, floors, stairs, a door and a window on the night, cobwebs,
// a hatch, bats, the sheet ghost, portraits, and the objects the house asks for.
#include "tools/artgen/kit/Haunted.h"

#include <cmath>
#include <string>

#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr const char* Paper = "#5E4B7E";
constexpr const char* PaperDark = "#4F3F6C";
constexpr const char* PaperCurl = "#6C5A8C";
constexpr const char* Board = "#7A5A44";
constexpr const char* BoardDark = "#5E4334";
constexpr const char* BoardLight = "#936D52";
constexpr const char* NightSky = "#2E2A5A";
constexpr const char* BatFur = "#5B4A6E";
constexpr const char* BatWing = "#473A58";
constexpr const char* Sheet = "#F4F1FA";
constexpr const char* SheetShade = "#D9D3E8";
constexpr const char* Gilt = "#D9A441";
constexpr const char* GiltDark = "#A87A2A";

// The garden's file has a helper of the same name; the unnamed namespace keeps each to its own
// file, so they do not clash at link time.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// Takes path data and strokes it without a fill, with round ends. Use it for open lines; Path is
// used for shapes that need filling.
std::string Streak(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

}  // namespace

// ---- the house ------------------------------------------------------------------------

std::string SpookyWall(double w, double h, unsigned seed) {
    // The origin is the top left corner and the wall runs right and down. The seed moves only the
    // torn patches: stripes and curls follow from the size, so two walls of the same size match in
    // everything but their damage.
    Seeded rng(seed);
    std::string s = Rect(0, 0, w, h, 0, Paper, 0);
    for (double x = 30; x < w; x += 140) s += Rect(x, 0, 50, h, 0, PaperDark, 0);
    // Rows are 220 px apart, and every second one is shifted by 70, half the stripe spacing: y =
    // 90 gives row 0 and starts at x = 100, y = 310 gives row 1 and starts at x = 170. Stopping 60
    // px short of the bottom keeps the curls off the skirting board.
    for (double y = 90; y < h - 60; y += 220)
        for (double x = 100 + (int(y / 220) % 2) * 70; x < w; x += 140)
            s += Streak("M" + P(x - 14, y + 10) + " q0 -22 16 -20 q14 2 10 16 q-4 8 -12 4", PaperCurl, 5);
    for (int i = 0; i < 3; ++i) {  // patches where the paper has peeled
        // A patch is about 80 px wide and 84 high, so these limits keep it 40 px from the right
        // edge and 36 px above the skirting board. They need a wall at least 180 wide and 200
        // high, or the lower limit passes the upper.
        const double x = rng.Range(60, w - 120), y = rng.Range(40, h - 160);
        s += Path("M" + P(x, y) + " l60 8 l-10 40 l30 30 l-70 6 Z", "#7B6A62", 0);
    }
    // The skirting board comes last, to cover the feet of the stripes.
    s += Rect(0, h - 40, w, 40, 0, BoardDark, 0) + Rect(0, h - 40, w, 8, 0, BoardLight, 0);
    return s;
}

std::string StoreyFloor(double w, double thick) {
    // The walking surface is y = 0 and the floor's thickness hangs below it.
    std::string s = Rect(0, 0, w, thick, 0, BoardDark, 0) + Rect(0, 0, w, 16, 0, BoardLight, 0);
    // The beam ends begin 22 px down and stop 8 px above the bottom, so `thick` must be more than
    // 30: at 60 each one is 30 px high.
    for (double x = 60; x < w; x += 180) s += Rect(x, 22, 20, thick - 30, 0, "#4A3529", 0);
    // Ink runs along the top and bottom only. The ends have none, so two lengths laid end to end
    // show no line between them.
    return s + Line(0, 0, w, 0, 6) + Line(0, thick, w, thick, 6);
}

std::string Tread(double run) {
    // Same size, thickness and 8 px overhang as a board in Staircase, so it can fill the gap
    // there. The board of step k has its middle at x = -(k - 0.5) * run and its top at y = -k *
    // rise - 4: step 3 with 50 and 50 is at (-125, -154).
    return Rect(-run / 2 - 8, 0, run + 16, 22, 4, BoardLight) + Line(-run / 2 + 12, 11, run / 2 - 12, 11, 3, "#6B4F3B");
}

// The flight climbs to the left from the foot of its first riser at the origin. Steps count from
// 1, so `missing` set to 0, or to a number above `steps`, leaves the flight whole. Side, boards
// and banister use the same run and rise and are painted in that order.
std::string Staircase(int steps, double run, double rise, int missing) {
    // The solid side of the flight: a sawtooth along the treads, down to the floor.
    std::string side = "M" + P(0, 0);
    // Each step goes up first and then left. With 50 and 50 the line runs (0, 0), (0, -50), (-50,
    // -50), (-50, -100) and so on, then drops to the floor behind the last step.
    for (int k = 1; k <= steps; ++k) side += " L" + P(-(k - 1) * run, -k * rise) + " L" + P(-k * run, -k * rise);
    side += " L" + P(-steps * run, 0) + " Z";
    std::string s = Path(side, Board, 6);
    for (int k = 1; k <= steps; ++k) {  // tread boards and risers
        const double x1 = -(k - 1) * run, x0 = -k * run, y = -k * rise;
        // The missing step gets a dark hole painted over the side, and then skips its board and
        // riser. The hole is 4 px narrower than the step at each end and 1.6 rises deep, so it
        // reaches into the step below.
        if (k == missing) {
            s += Rect(x0 + 4, y - 2, run - 8, rise * 1.6, 4, "#2A2138", 0);  // the hole where it was
            continue;
        }
        // The riser starts at y + 18, just where the 22 px board placed at y - 4 ends.
        s += Rect(x0 - 8, y - 4, run + 16, 22, 4, BoardLight, 5) + Line(x1, y + 18, x1, y + rise - 2, 4, "#5E4334");
    }
    // the banister: a rail above the nosings, posts at both ends, spindles between
    const double h = rise * 2.0;
    // The rail starts two rises above the first tread and ends two rises above the last. Six steps
    // of 50 and 50 give (0, -150) and (-300, -400), slightly flatter than the flight itself.
    const double bx0 = 0, by0 = -rise - h, bx1 = -steps * run, by1 = -steps * rise - h;
    for (int k = 1; k < steps; ++k) {
        // A spindle stands in the middle of its tread, and its top is read off the rail at the
        // same share of the way: for k = 1 of 6 that is x = -25, 1/12 along, so about y = -171,
        // with its foot at -50. The last tread is left out, because the post stands at its end.
        const double x = -(k - 0.5) * run, yTop = by0 + (by1 - by0) * ((k - 0.5) / steps), yFoot = -k * rise;
        s += Rect(x - 6, yTop, 12, yFoot - yTop, 4, BoardDark, 4);
    }
    // The lower post reaches the floor, the upper one only the top tread, so their heights are
    // worked out separately: 180 and 130 px for six steps of 50.
    s += Rect(bx0 - 14, by0 - 30, 28, -by0 + 30, 6, BoardDark) + Circle(bx0, by0 - 36, 16, BoardLight);
    s += Rect(bx1 - 14, by1 - 30, 28, -steps * rise - by1 + 30, 6, BoardDark) + Circle(bx1, by1 - 36, 16, BoardLight);
    // The rail is painted last so that it passes in front of the spindles and posts.
    s += Path("M" + P(bx0, by0 - 14) + " L" + P(bx1, by1 - 14) + " L" + P(bx1, by1 + 6) + " L" + P(bx0, by0 + 6) + " Z",
              "#9A6A46", 5);
    return s;
}

std::string DoorOpen(double w) {
    // The door stands on y = 0, centred on the opening. The frame adds 16 px at the sides and top
    // but none below, so the opening meets the floor.
    const double h = w * 2.0;
    std::string s = Rect(-w / 2 - 16, -h - 16, w + 32, h + 16, 8, BoardDark);  // the frame
    s += Rect(-w / 2, -h, w, h, 4, NightSky, 4) + Circle(w * 0.2, -h * 0.72, 16, "#FFF4C8", 0) +
         Circle(-w * 0.25, -h * 0.5, 4, "#FFFFFF", 0) + Circle(w * 0.05, -h * 0.86, 3, "#FFFFFF", 0);
    // the door itself swung in against the wall, seen edge-on as a narrow leaf
    s += Path("M" + P(-w / 2, -h) + " L" + P(-w / 2 - w * 0.32, -h + 30) + " L" + P(-w / 2 - w * 0.32, -10) + " L" +
                  P(-w / 2, 0) + " Z",
              Board);
    return s + Circle(-w / 2 - w * 0.24, -h * 0.48, 8, Gilt, 4);
}

std::string CrackedWindow(double w) {
    // The window is centred on the origin, unlike the door, which stands on it.
    const double h = w * 1.3;
    std::string s =
        Rect(-w / 2 - 14, -h / 2 - 14, w + 28, h + 28, 8, BoardDark) + Rect(-w / 2, -h / 2, w, h, 2, NightSky, 4);
    s += Circle(w * 0.18, -h * 0.22, w * 0.14, "#FFF4C8", 0);
    s += Line(0, -h / 2, 0, h / 2, 8, "#5E4334") + Line(-w / 2, 0, w / 2, 0, 8, "#5E4334");
    // The crack is made of relative steps that all scale with the width. It ends at about (-0.16
    // w, -0.18 w), so it stays within the upper left pane and never crosses a bar.
    s += Streak("M" + P(-w * 0.42, -h * 0.4) + " l" + P(w * 0.14, w * 0.1) + " l" + P(-w * 0.04, w * 0.14) + " l" +
                    P(w * 0.16, w * 0.1),
                "#CFC8E8", 3);
    return s;
}

std::string Cobweb(double size) {
    std::string s;
    // The corner is the origin and the web spreads right and down through a quarter turn, 0 to
    // 1.57 radians. Other corners need it turned or mirrored.
    const double r = size;
    for (double a : {0.0, 0.35, 0.8, 1.25, 1.57})
        s += Streak("M0 0 L" + P(r * std::cos(a), r * std::sin(a)), "#D9D3E8", 3);
    for (double f : {0.35, 0.6, 0.85}) {
        std::string d = "M" + P(r * f, 0);
        // These angles repeat those of the long threads, without the 0 where the ring starts;
        // change one list and the other must follow, or the rings miss the threads. Each control
        // point lies at 0.7 of the ring's radius, which makes the thread sag towards the corner:
        // 54.6 against 78 for the middle ring at size 130.
        for (double a : {0.35, 0.8, 1.25, 1.57})
            d += " Q" + P(r * f * 0.7 * std::cos(a - 0.2), r * f * 0.7 * std::sin(a - 0.2)) + " " +
                 P(r * f * std::cos(a), r * f * std::sin(a));
        s += Streak(d, "#D9D3E8", 3);
    }
    return s;
}

std::string Hatch(double w, bool locked) {
    // The hinge is at the origin and the board runs right from it, so turning the drawing about
    // its origin swings the hatch open.
    std::string s = Rect(0, -10, w, 28, 4, Board) + Line(w * 0.33, -6, w * 0.33, 14, 3, "#5E4334") +
                    Line(w * 0.66, -6, w * 0.66, 14, 3, "#5E4334");
    s += Rect(-6, -4, 18, 18, 3, Pal::StoneDark, 4);  // the hinge
    if (locked)
        s += Path("M" + P(w - 46, 18) + " q0 -26 16 -26 q16 0 16 26", "none", 8) + Rect(w - 56, 18, 52, 44, 8, Gilt) +
             Circle(w - 30, 38, 6, Pal::Ink, 0);
    return s;
}

// ---- the folk ----------------------------------------------------------------------------

std::string BatHanging(double h) {
    // `s` scales a drawing of 100 units, and `p` applies it to absolute points. The relative steps
    // written inside the strings, like the ears, and the line widths stay in px, so at other sizes
    // they keep their own.
    const double s = h / 100;
    auto p = [&](double x, double y) { return P(x * s, y * s); };
    std::string t = Line(-6 * s, 0, -6 * s, 14 * s, 4) + Line(6 * s, 0, 6 * s, 14 * s, 4);  // the feet on the beam
    // Wings first, then the head over their lower end, then the ears and closed eyes on the head.
    t += Path("M" + p(-26, 20) + " Q" + p(-34, 60) + " " + p(-10, 84) + " L" + p(10, 84) + " Q" + p(34, 60) + " " +
                  p(26, 20) + " Q" + p(0, 8) + " " + p(-26, 20) + " Z",
              BatWing);                      // the wings wrapped round
    t += Circle(0, 76 * s, 20 * s, BatFur);  // the head, at the bottom
    t += Path("M" + p(-16, 88) + " l-6 16 l14 -8 Z M" + p(16, 88) + " l6 16 l-14 -8 Z", BatFur,
              4);                                                                           // ears pointing down
    t += Streak("M" + p(-10, 72) + " q4 -4 8 0 M" + p(2, 72) + " q4 -4 8 0", Pal::Ink, 3);  // asleep
    return t;
}

std::string BatFlying(double w) {
    const double s = w / 200;
    auto p = [&](double x, double y) { return P(x * s, y * s); };
    std::string t;
    // One wing serves both sides: every x is multiplied by k, which mirrors it. A new point needs
    // the same factor. The roots, at 12 and 14 units, lie under the body, which is 20 wide each
    // way and painted later.
    for (int side : {-1, 1}) {
        const double k = side;
        t += Path("M" + p(k * 14, -6) + " Q" + p(k * 50, -46) + " " + p(k * 96, -30) + " Q" + p(k * 84, -6) + " " +
                      p(k * 94, 14) + " Q" + p(k * 72, 4) + " " + p(k * 62, 22) + " Q" + p(k * 48, 8) + " " +
                      p(k * 34, 24) + " Q" + p(k * 26, 10) + " " + p(k * 12, 14) + " Z",
                  BatWing);
    }
    t += Ellipse(0, 6 * s, 20 * s, 26 * s, BatFur);
    t += Path("M" + p(-16, -12) + " l-4 -20 l14 10 Z M" + p(16, -12) + " l4 -20 l-14 10 Z", BatFur, 4);
    t += Circle(-7 * s, -2 * s, 6 * s, "#FFE36B", 3) + Circle(7 * s, -2 * s, 6 * s, "#FFE36B", 3) +
         Circle(-7 * s, -2 * s, 2.5 * s, Pal::Ink, 0) + Circle(7 * s, -2 * s, 2.5 * s, Pal::Ink, 0);
    t += Path("M" + p(-5, 10) + " l2 6 l3 -6 M" + p(0, 10) + " l2 6 l3 -6", Pal::White, 2);
    return t;
}

std::string GhostSheet(double h) {
    const double s = h / 200, w = 130 * s;
    auto p = [&](double x, double y) { return P(x * s, y * s); };
    // The hem runs from right to left in four scallops of a quarter width, and the last must land
    // on the point where the outline began. At h = 200 the width is 130 and they end at 32.5, 0,
    // -32.5 and -65. The control points are 22 units up, so each arch rises 11.
    std::string hem = " L" + P(w / 2, 0);
    for (int i = 0; i < 4; ++i) {
        const double x0 = w / 2 - i * w / 4;
        hem += " Q" + P(x0 - w / 8, -22 * s) + " " + P(x0 - w / 4, 0);
    }
    std::string t = Path("M" + p(-65, 0) + " L" + p(-60, -120) + " Q" + p(-56, -200) + " " + p(0, -200) + " Q" +
                             p(56, -200) + " " + p(60, -120) + hem + " Z",
                         Sheet);
    t += Streak("M" + p(-30, -60) + " Q" + p(-36, -30) + " " + p(-30, -6) + " M" + p(24, -80) + " Q" + p(30, -40) +
                    " " + p(22, -8),
                SheetShade, 8);
    t += Ellipse(-20 * s, -140 * s, 11 * s, 16 * s, Pal::Ink, 0) +
         Ellipse(20 * s, -140 * s, 11 * s, 16 * s, Pal::Ink, 0);
    t += Ellipse(0, -108 * s, 12 * s, 9 * s, Pal::Ink, 0);
    return t;
}

std::string SheetCrumpled(double w) {
    // The heap lies flat on y = 0 and is about a quarter as high as it is wide.
    const double s = w / 200;
    auto p = [&](double x, double y) { return P(x * s, y * s); };
    return Path("M" + p(-100, 0) + " Q" + p(-90, -40) + " " + p(-50, -34) + " Q" + p(-20, -66) + " " + p(20, -40) +
                    " Q" + p(70, -56) + " " + p(96, 0) + " Z",
                Sheet) +
           Streak("M" + p(-40, -10) + " q20 -16 40 -6 M" + p(20, -16) + " q20 -10 36 0", SheetShade, 6);
}

std::string Portrait(double w, int mood) {
    // The nail is the origin and the picture hangs below it, so turning the drawing tilts it as a
    // real picture would. At w = 130 the frame starts at 19.5, is 169 high and the face centres on
    // about 97. PortraitPupils repeats these formulas; change both together.
    const double h = w * 1.3, top = w * 0.15, cy = top + h * 0.46;
    std::string s = Streak("M0 0 L" + P(-w * 0.3, top + 4) + " M0 0 L" + P(w * 0.3, top + 4), "#3B2F4A", 4) +
                    Circle(0, 0, 6, Pal::StoneDark, 3);
    // Moods are 0, 1 and 2. Any other number would mix two people: the colours of mood 0 here and
    // the face of mood 2 below.
    s += Rect(-w / 2, top, w, h, 10, Gilt, 8) + Rect(-w / 2 + w * 0.09, top + w * 0.09, w - w * 0.18, h - w * 0.18, 4,
                                                     mood == 1   ? "#4C6A8C"
                                                     : mood == 2 ? "#7A4A5A"
                                                                 : "#4A5E4A",
                                                     5);
    const double r = w * 0.22;
    // shoulders and the head
    s += Path("M" + P(-w * 0.32, top + h - w * 0.09) + " Q" + P(-w * 0.3, cy + r * 0.9) + " " + P(0, cy + r * 0.8) +
                  " Q" + P(w * 0.3, cy + r * 0.9) + " " + P(w * 0.32, top + h - w * 0.09) + " Z",
              mood == 1   ? "#8E6CC8"
              : mood == 2 ? "#E8615A"
                          : "#3F4A6E",
              5);
    s += Circle(0, cy, r, "#F2D2B0", 5);
    const double ey = cy - r * 0.2, ex = r * 0.42, er = w * 0.06;
    // The eyes are left without pupils so that a scene can move those separately. A pupil's radius
    // is half that of the white, so it can shift 0.03 w in any direction before leaving it: 3.9 px
    // at w = 130.
    s += Circle(-ex, ey, er, Pal::White, 3) + Circle(ex, ey, er, Pal::White, 3);
    if (mood == 0) {  // the old lord: a powdered wig, a moustache
        s += Circle(-r * 0.95, cy - r * 0.3, r * 0.38, "#E8E4EE", 4) +
             Circle(r * 0.95, cy - r * 0.3, r * 0.38, "#E8E4EE", 4) +
             Ellipse(0, cy - r * 0.95, r * 0.8, r * 0.32, "#E8E4EE", 4);
        s += Path("M" + P(-r * 0.45, cy + r * 0.35) + " Q" + P(0, cy + r * 0.1) + " " + P(r * 0.45, cy + r * 0.35) +
                      " Q" + P(0, cy + r * 0.3) + " " + P(-r * 0.45, cy + r * 0.35) + " Z",
                  "#6B4226", 3);
    } else if (mood == 1) {  // the sad lady: a bun, a tear, a drooping mouth
        s += Circle(0, cy - r * 1.05, r * 0.42, "#6B4226", 4) +
             Path("M" + P(-r, cy) + " Q" + P(-r * 1.1, cy - r * 1.1) + " " + P(0, cy - r * 1.0) + " Q" +
                      P(r * 1.1, cy - r * 1.1) + " " + P(r, cy),
                  "#6B4226", 4);
        // The control point is above the two ends, as y grows downwards, so the corners of the
        // mouth droop. The grin below puts its control point under the ends.
        s += Streak("M" + P(-r * 0.3, cy + r * 0.5) + " Q" + P(0, cy + r * 0.3) + " " + P(r * 0.3, cy + r * 0.5),
                    Pal::Ink, 4);
        s += Path("M" + P(-ex, ey + er + 4) + " q-6 12 0 16 q6 -4 0 -16 Z", "#86D0EA", 2);
    } else {  // the grinning man: bald, a wide grin
        s +=
            Path("M" + P(-r * 0.55, cy + r * 0.3) + " Q" + P(0, cy + r * 0.85) + " " + P(r * 0.55, cy + r * 0.3) + " Z",
                 Pal::White, 4);
        s += Streak("M" + P(-r * 0.9, cy - r * 0.55) + " l" + P(r * 0.3, -r * 0.15) + " M" + P(r * 0.9, cy - r * 0.55) +
                        " l" + P(-r * 0.3, -r * 0.15),
                    "#6B4226", 5);
    }
    return s + Circle(-w / 2 + 10, top + 10, 6, GiltDark, 0) + Circle(w / 2 - 10, top + h - 10, 6, GiltDark, 0);
}

std::string PortraitPupils(double w) {
    // Uses the portrait's own coordinates: give it the same width, put it at the same place and
    // add it after the portrait.
    const double h = w * 1.3, top = w * 0.15, cy = top + h * 0.46, r = w * 0.22;
    const double ey = cy - r * 0.2, ex = r * 0.42, pr = w * 0.03;
    return Circle(-ex, ey, pr, Pal::Ink, 0) + Circle(ex, ey, pr, Pal::Ink, 0);
}

namespace {

// ---- the everyday objects it adds (200 x 200 boxes) --------------------------------------

std::string ItemHandrail() {
    // a banister going up to the left and a hand holding it
    std::string t = Path("M20 150 L170 60 L176 74 L26 164 Z", "#9A6A46", 5);
    // The rail climbs 0.6 px for each px to the right (90 over 150), so the tops follow that
    // slope. The height grows by the same amount, which keeps the feet level: x = 50 runs from 142
    // to 198, x = 140 from 88 to 198.
    for (double x : {50.0, 95.0, 140.0})
        t += Rect(x - 6, 150 - (x - 20) * 0.6 + 10, 12, 50 + (x - 20) * 0.6 - 12, 4, "#5E4334", 4);
    t += Ellipse(106, 98, 24, 18, Pal::Skin, 5) + Path("M92 86 q6 -14 14 -2 q8 -14 14 0 q4 8 -2 14", Pal::Skin, 4);
    return t + Path("M150 30 q20 0 24 20 l10 -8 M174 50 l-12 -2", "none", 5);
}
std::string ItemSneaker() {
    std::string t = Path("M30 120 Q34 80 70 78 L104 80 Q120 100 150 104 Q184 110 182 134 L182 150 L30 150 Z", Pal::Red);
    t += Rect(26, 140, 160, 20, 8, Pal::White) + Streak("M76 90 l18 8 M70 104 l20 8", Pal::White, 6);
    // speed lines: running up
    return t + Streak("M10 70 l30 0 M4 96 l22 0 M14 122 l12 0", Pal::Ink, 6);
}
std::string ItemSheet() {
    // the ghost sheet with its corner pulled by a hand
    std::string t = At(90, 170, 0.7, GhostSheet(200));
    t += Path("M130 160 Q160 150 178 128", "none", 8) + Ellipse(180, 124, 16, 13, Pal::Skin, 5);
    return t + Path("M150 40 l30 0 l-10 -10 M180 40 l-10 10", "none", 6);
}
std::string ItemPortrait(int mood, double turn) {
    // The turn is applied inside the placing, so it happens about the nail and not about the
    // corner of the box. Pupils sit in the same group to tilt along. A positive turn is clockwise.
    return At(100, 12, 1, Group("rotate(" + Num(turn) + ")", Portrait(130, mood) + PortraitPupils(130)));
}

}  // namespace

KESTRUN_KIT_THEME(Haunted) {
    theme.Item("handrail", ItemHandrail);
    theme.Item("redsneaker", ItemSneaker);
    theme.Item("sheet", ItemSheet);
    // These are wrapped in lambdas because a drawing is registered as a function without
    // arguments, and ItemPortrait needs a mood and a turn.
    theme.Item("portraitcrooked", [] { return ItemPortrait(0, 9); });
    theme.Item("portraitsad", [] { return ItemPortrait(1, 0); });
    theme.Item("portraitsmile", [] { return ItemPortrait(2, 0); });
    // The wall is drawn from its top left corner, so it is moved by half its width and its full
    // height to stand centred on y = 0.
    theme.Piece(
        "haunted", "wall", [] { return At(-200, -300, 1, SpookyWall(400, 300)); }, 400, 300);
    // Six steps of 50 run 300 px to the left; moving the flight 150 right centres it. Step 3 is
    // the missing one.
    theme.Piece(
        "haunted", "staircase", [] { return At(150, 0, 1, Staircase(6, 50, 50, 3)); }, 360, 420);
    theme.Piece(
        "haunted", "door-open", [] { return DoorOpen(140); }, 240, 320);
    theme.Piece(
        "haunted", "cracked-window", [] { return CrackedWindow(160); }, 220, 260, true);
    theme.Piece(
        "haunted", "cobweb", [] { return At(-60, -60, 1, Cobweb(130)); }, 160, 160, true);
    theme.Piece(
        "haunted", "hatch", [] { return At(-120, -40, 1, Hatch(240, true)); }, 280, 140, true);
    theme.Piece(
        "animal", "bat-hanging", [] { return At(0, -110, 1, BatHanging(110)); }, 120, 130, true);
    theme.Piece(
        "animal", "bat-flying", [] { return BatFlying(200); }, 220, 120, true);
    theme.Piece(
        "haunted", "ghost-sheet", [] { return GhostSheet(220); }, 180, 240);
    theme.Piece(
        "haunted", "sheet-crumpled", [] { return SheetCrumpled(200); }, 220, 90);
    // The frames are 110 wide and set 130 apart, leaving 20 px between them when straight. Each
    // mood gets pupils of the same width as its portrait.
    theme.Piece(
        "haunted", "portraits",
        [] {
            return At(-130, -200, 1, Portrait(110, 0) + PortraitPupils(110), 8) +
                   At(0, -200, 1, Portrait(110, 1) + PortraitPupils(110)) +
                   At(130, -200, 1, Portrait(110, 2) + PortraitPupils(110));
        },
        400, 220);
}

}  // namespace Art::Kit
