// Inside a pyramid: the hall, its traps and keepers, and the mummy's rig.
#include "tools/artgen/kit/Temple.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/RigJson.h"
#include "tools/artgen/kit/Desert.h"
#include "tools/artgen/kit/RigOut.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds SVG markup as strings for a pyramid's hall, its props, a mummy and a few item pictures.
// Small helpers write path data, the drawing functions join shapes from back to front so later
// ones cover earlier ones, and y grows downwards, so a piece standing on y = 0 rises into negative
// y. The mummy's parts serve two outputs, a still picture and an animated rig, which share one
// table of joints. The theme block at the end registers the drawings by name and, for the pieces,
// gives the size each one needs.
constexpr double W = BackdropW, H = BackdropH;
// The palette is held as std::string so that Vein can join a colour into its markup; the calls to
// Line pass c_str() instead.
const std::string Block = "#D9A96A", BlockLight = "#E6BC82", Mortar = "#B8844E", Shadow = "#8E5E3A", Carving = "#7A4E2E";
const std::string Flag = "#C69560", FlagLight = "#D6A872";
const std::string Linen = "#E9E1CB", LinenShade = "#CFC4A8", LinenLine = "#B3A684";

// One "x y" pair for path data. It adds no space after itself, so callers put " " between two
// pairs or the numbers would run together.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// An open stroke with no fill; the round caps and joins keep the ends and corners of thin lines
// soft. The width is used exactly as given, so a caller that scales its points must also scale the
// width if the line is to shrink with them.
std::string Vein(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// One carved sign of the frieze, about its centre, `s` px high.
std::string Sign(int which, double s) {
    // The signs are laid out 60 px high and k scales their points, so 44 gives k = 0.73. The
    // stroke stays 5 px at every size, which makes small signs look heavier.
    const double k = s / 60;
    // The remainder lets callers pass a running count. A negative remainder matches no case and
    // lands in the default.
    switch (which % 5) {
    case 0:  // an eye
        return Vein("M" + P(-24 * k, 0) + " Q0 " + Num(-20 * k) + " " + P(24 * k, 0) + " Q0 " + Num(16 * k) + " " + P(-24 * k, 0), Carving, 5) +
               Circle(0, 0, 7 * k, Carving, 0) + Vein("M" + P(-6 * k, 12 * k) + " q" + P(-4 * k, 12 * k) + " " + P(6 * k, 16 * k), Carving, 5);
    case 1:  // a bird
        return Vein("M" + P(-18 * k, 20 * k) + " L" + P(-6 * k, 0) + " Q" + P(4 * k, -22 * k) + " " + P(18 * k, -14 * k) + " L" + P(10 * k, -4 * k) +
                        " L" + P(16 * k, 20 * k),
                    Carving, 5);
    case 2:  // a loop over a cross
        // The loop leaves (0, -6) on one side and comes back to it on the other, so the shaft can
        // carry on downwards without lifting the pen; only the crossbar needs a new M.
        return Vein("M0 " + Num(-6 * k) + " Q" + P(-14 * k, -28 * k) + " " + P(0, -28 * k) + " Q" + P(14 * k, -28 * k) + " " + P(0, -6 * k) +
                        " L0 " + Num(24 * k) + " M" + P(-16 * k, -4 * k) + " L" + P(16 * k, -4 * k),
                    Carving, 5);
    case 3:  // water
        // The steps are relative: four of 11 across lead from -22 to 22, and the second ripple
        // repeats them 18 lower.
        return Vein("M" + P(-22 * k, -8 * k) + " l" + P(11 * k, -8 * k) + " l" + P(11 * k, 8 * k) + " l" + P(11 * k, -8 * k) + " l" + P(11 * k, 8 * k) +
                        " M" + P(-22 * k, 10 * k) + " l" + P(11 * k, -8 * k) + " l" + P(11 * k, 8 * k) + " l" + P(11 * k, -8 * k) + " l" + P(11 * k, 8 * k),
                    Carving, 5);
    default:  // the sun
        return Circle(0, 0, 12 * k, "none", 0) + Vein("M" + P(12 * k, 0) + " A" + P(12 * k, 12 * k) + " 0 1 1 " + P(12 * k, 0.1), Carving, 5) +
               Vein("M" + P(-22 * k, 20 * k) + " L" + P(22 * k, 20 * k), Carving, 5);
    }
}

}  // namespace

// Paints wall, frieze, ceiling and floor in that order, and the order matters: each later band
// hides the ragged edges of what came before. Full-width bands start 20 px outside the picture and
// end 20 px beyond it, so no edge shows at the sides. The same arguments and seed repeat the same
// hall.
Backdrop TempleHall(double floor, double frieze, double ceiling, unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    // BY turns heights into picture rows. The loops below need `top` to be less than `ground`;
    // with a ceiling at or under the floor no courses would be drawn.
    const double top = BY(ceiling), band = BY(frieze), ground = BY(floor);
    b.Add(Rect(-20, -20, W + 40, H + 40, 0, Block, 0));
    // Courses of blocks, staggered, each with a lit top edge.
    const double course = 74;
    // The row number only serves the stagger: odd and even courses start at different x.
    int row = 0;
    // The last course may start just above the ground and run up to 74 px past it; the floor is
    // painted later and covers the excess.
    for (double y = top; y < ground; y += course, ++row) {
        // The blocks have the wall's own colour and no outline, so it is their lit edges that
        // show. A step is at least 150 px and a lit edge ends 140 px in, so the next block never
        // paints over it.
        for (double x = (row % 2) ? -60 : -130; x < W + 20; x += rng.Range(150, 210)) {
            b.Add(Rect(x, y, 160, course, 6, Block, 0));
            b.Add(Line(x + 8, y + 4, x + 140, y + 4, 4, BlockLight.c_str()));
        }
        // Drawn after the row's blocks, which would otherwise cover the lower half of the line.
        b.Add(Line(-20, y, W + 20, y, 5, Mortar.c_str()));
        // Upright joints keep a fixed 180 px step and start at 20 or 110, half a step apart, so
        // they never line up between neighbouring courses. They do not follow the random spacing
        // of the lit edges.
        for (double x = (row % 2) ? 20 : 110; x < W; x += 180) b.Add(Line(x, y, x, y + course, 5, Mortar.c_str()));
    }
    // The frieze: a band of signs between two mouldings.
    b.Add(Rect(-20, band - 60, W + 40, 120, 0, "#C8925A", 0));
    // The mouldings reach from 56 to 70 px either side of the band's middle, so they overlap the
    // band's edges at 60 and leave no seam.
    b.Add(Rect(-20, band - 70, W + 40, 14, 0, Shadow, 0) + Rect(-20, band + 56, W + 40, 14, 0, Shadow, 0));
    // Stepping by 3 through five signs visits them all before repeating: 1, 4, 2, 0, 3, then 1
    // again. The count is fixed, so the last sign stands at x = 40 + 17 * 92 = 1604 whatever the
    // width of the backdrop.
    for (int i = 0; i < 18; ++i) b.Add(At(40 + i * 92, band, 1, Sign(i * 3 + 1, 60)));
    // The ceiling's beams and their shadow, high enough that every screen sees them.
    b.Add(Rect(-20, -20, W + 40, top + 20, 0, Shadow, 0));
    // Beams 120 px wide with gaps of 80, their lower ends on the ceiling line.
    for (double x = -40; x < W + 40; x += 200) b.Add(Rect(x, top - 70, 120, 70, 8, "#A8744A", 5));
    // The strip runs from 8 px above the ceiling line to 16 below it, so it covers the feet of the
    // beams and the top of the first course.
    b.Add(Rect(-20, top - 8, W + 40, 24, 0, "#7A4E2E", 0));
    // The floor: flagstones to the bottom edge.
    b.Add(Rect(-20, ground, W + 40, H - ground + 40, 0, Flag, 6));
    // The lit front edge ends 22 px below the ground line, just short of the upright joints, which
    // start at 24.
    b.Add(Rect(-20, ground + 4, W + 40, 18, 0, FlagLight, 0));
    for (double y = ground + 90; y < H; y += 90) b.Add(Line(-20, y, W + 20, y, 4, Mortar.c_str()));
    // Each row of flagstones draws its own random start and then keeps a 260 px step. The
    // generator is the one used for the wall, so a change in the number of draws up there moves
    // these joints too, even with the same seed.
    for (double y = ground; y < H; y += 90)
        for (double x = rng.Range(40, 180); x < W; x += 260) b.Add(Line(x, y + 24, x, y + 90, 4, Mortar.c_str()));
    return b;
}

// Laid out for 160 px with the flame's tip at -160 and the plate's foot on y = 0. Points scale
// with `height`, but corner radii and the shapes' outlines do not.
std::string WallTorch(double height) {
    const double s = height / 160;
    std::string t = Rect(-26 * s, -60 * s, 52 * s, 18 * s, 6, Pal::StoneDark);  // the bracket
    t += Path("M" + P(-10 * s, -50 * s) + " L" + P(-14 * s, -110 * s) + " L" + P(14 * s, -110 * s) + " L" + P(10 * s, -50 * s) + " Z", Pal::WoodDark);
    t += Path("M" + P(0, -160 * s) + " Q" + P(-30 * s, -120 * s) + " " + P(-14 * s, -106 * s) + " L" + P(14 * s, -106 * s) + " Q" + P(30 * s, -120 * s) +
                  " " + P(0, -160 * s) + " Z",
              Pal::Orange);
    // The inner flame sits inside the orange one and has no outline, so the two read as a single
    // fire.
    t += Path("M" + P(0, -140 * s) + " Q" + P(-12 * s, -118 * s) + " " + P(-5 * s, -110 * s) + " L" + P(5 * s, -110 * s) + " Q" + P(12 * s, -118 * s) +
                  " " + P(0, -140 * s) + " Z",
              Pal::Yellow, 0);
    return t + Rect(-30 * s, -42 * s, 60 * s, 42 * s, 8, Pal::StoneDark);  // the plate on the wall
}

// Three nested arches: rim, opening and a darker depth. The sides stop at -height + hw and a half
// circle of radius hw closes them, so the opening peaks exactly at -height. For 160 by 300 the arc
// starts at -220 and peaks at -300, and the rim, 16 px larger, at -316. Needs a height of at least
// half the width, and a width over 28 for the innermost arch.
std::string Niche(double width, double height) {
    const double hw = width / 2;
    return Path("M" + P(-hw - 16, 0) + " L" + P(-hw - 16, -height + hw) + " A" + P(hw + 16, hw + 16) + " 0 0 1 " + P(hw + 16, -height + hw) + " L" +
                    P(hw + 16, 0) + " Z",
                Mortar, 6) +
           Path("M" + P(-hw, 0) + " L" + P(-hw, -height + hw) + " A" + P(hw, hw) + " 0 0 1 " + P(hw, -height + hw) + " L" + P(hw, 0) + " Z", "#5C3A24", 5) +
           Path("M" + P(-hw + 14, 0) + " L" + P(-hw + 14, -height + hw) + " A" + P(hw - 14, hw - 14) + " 0 0 1 " + P(hw - 14, -height + hw) + " L" +
                    P(hw - 14, 0) + " Z",
                "#4A2E1C", 0);
}

// Drawn about its centre, so turning it about the origin rolls it in place. The cracks are
// fractions of the radius and end on or very near the rim: (-0.98, -0.2) is almost exactly one
// radius out.
std::string StoneBall(double diameter) {
    const double r = diameter / 2;
    std::string s = Circle(0, 0, r, "#B7A58C", 8);
    s += Vein("M" + P(-r * 0.98, -r * 0.2) + " Q0 " + Num(r * 0.3) + " " + P(r * 0.98, -r * 0.2), "#8E7E66", 8);
    s += Vein("M" + P(-r * 0.5, -r * 0.86) + " Q" + P(r * 0.2, 0) + " " + P(-r * 0.3, r * 0.95), "#8E7E66", 8);
    s += Ellipse(-r * 0.4, -r * 0.45, r * 0.26, r * 0.14, "#D2C4AE", 0);
    return s + Circle(r * 0.35, r * 0.35, r * 0.08, "#8E7E66", 0) + Circle(-r * 0.1, r * 0.55, r * 0.05, "#8E7E66", 0);
}

// The mouth lies on y = 0 and the pit goes 70 px down. The spikes stand on y = 40 inside it and
// reach out above the mouth.
std::string SpikePit(double width) {
    const double hw = width / 2;
    std::string s = Path("M" + P(-hw, 0) + " L" + P(-hw + 20, 70) + " L" + P(hw - 20, 70) + " L" + P(hw, 0) + " Z", "#3E2A1E", 6);
    // One spike for each 46 px, so 300 px gives 6. The minimum of 3 also keeps the n - 1 below
    // from becoming zero in a narrow pit.
    const int n = std::max(3, static_cast<int>(width / 46));
    for (int i = 0; i < n; ++i) {
        // Spreads the spikes evenly between points 26 px in from each end: for 300 px, from -124
        // to 124 in steps of 49.6. Every other spike is 16 px taller, so the tips alternate
        // between y = -30 and -46.
        const double x = -hw + 26 + (width - 52) * i / (n - 1), h = 70 + (i % 2) * 16;
        s += Path("M" + P(x - 15, 40) + " L" + P(x, -h + 40) + " L" + P(x + 15, 40) + " Z", Pal::Stone, 5);
        s += Path("M" + P(x - 3, 30) + " L" + P(x, -h + 50) + " L" + P(x + 2, 30) + " Z", "#E4E1EC", 0);
    }
    return s;
}

std::string Coffin(double height) {
    // The width follows from the height: at 340 px the coffin is 180 wide at its broadest.
    const double s = height / 340, hw = 90 * s;
    const std::string outline = "M" + P(-hw * 0.7, 0) + " L" + P(-hw, -height * 0.6) + " Q" + P(-hw, -height) + " " + P(0, -height) + " Q" +
                                P(hw, -height) + " " + P(hw, -height * 0.6) + " L" + P(hw * 0.7, 0) + " Z";
    std::string t = Path(outline, Pal::Yellow, 8);
    // The hollow repeats the outline's shape further in, leaving a golden rim that is 18 px thick
    // at the crown and 10 at the foot for the 340 px size.
    const std::string inner = "M" + P(-hw * 0.55, -10 * s) + " L" + P(-hw * 0.8, -height * 0.6) + " Q" + P(-hw * 0.8, -height + 18 * s) + " " +
                              P(0, -height + 18 * s) + " Q" + P(hw * 0.8, -height + 18 * s) + " " + P(hw * 0.8, -height * 0.6) + " L" +
                              P(hw * 0.55, -10 * s) + " Z";
    t += Path(inner, "#3E2A1E", 5);
    for (double f : {0.3, 0.55}) t += Line(-hw * 0.9, -height * f, -hw * 0.8, -height * f, 8, Pal::Blue) + Line(hw * 0.8, -height * f, hw * 0.9, -height * f, 8, Pal::Blue);
    return t;
}

// The height is always 1.4 times the width, so 240 px wide gives 336 px high.
std::string SunDoor(double width) {
    const double hw = width / 2, h = width * 1.4;
    std::string s = Rect(-hw, -h, width, h, 10, "#C9A070", 8);
    s += Rect(-hw + 14, -h + 14, width - 28, h - 28, 6, "#D7B081", 0);
    s += Line(0, -h + 10, 0, -8, 5, "#A07A4E");  // the two leaves meet down the middle
    const double cy = -h * 0.6, r = width * 0.13;
    // Twelve rays, 30 degrees apart, run from 1.3 to 1.85 radii. Starting at 1.3 keeps them clear
    // of the slot's rim, which ends near 1.12.
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265 / 6;
        s += Line(std::cos(a) * r * 1.3, cy + std::sin(a) * r * 1.3, std::cos(a) * r * 1.85, cy + std::sin(a) * r * 1.85, 8, Carving.c_str());
    }
    // Has to come after the line between the leaves, which would otherwise cut across the slot.
    s += Circle(0, cy, r * 1.12, "#A07A4E", 6) + Circle(0, cy, r, "#3E2A1E", 0);  // the empty slot
    for (double f : {0.2, 0.3}) s += Line(-hw + 30, -h * f, hw - 30, -h * f, 5, "#A07A4E");
    return s;
}

// `width` and `height` measure the opening, which is left empty so that whatever is placed behind
// shows through. The posts stand outside it, and the lintel comes down 4 px over their tops to
// hide the joint.
std::string DoorFrame(double width, double height) {
    const double hw = width / 2, post = 60;
    return Rect(-hw - post, -height, post, height, 6, "#B88A5A", 7) + Rect(hw, -height, post, height, 6, "#B88A5A", 7) +
           Rect(-hw - post - 30, -height - 70, width + post * 2 + 60, 74, 8, "#A87A4A", 7) +
           At(0, -height - 34, 1, Sign(4, 44)) + At(-hw + 10, -height - 34, 1, Sign(0, 40)) + At(hw - 10, -height - 34, 1, Sign(1, 40));
}

std::string SandFall(double width, double height) {
    const double hw = width / 2;
    std::string s = Path("M" + P(-hw * 0.5, -height) + " L" + P(-hw, 0) + " L" + P(hw, 0) + " L" + P(hw * 0.5, -height) + " Z", "#E6C48E", 0);
    // The streaks fan out as the fall does: the factor doubles from 0.18 to 0.36 while the half
    // width doubles from 0.5 to 1, so the outer ones keep inside the edges.
    for (int i = -2; i <= 2; ++i) s += Vein("M" + P(i * hw * 0.18, -height + 10) + " L" + P(i * hw * 0.36, -10), "#F3DDAE", 5);
    return Faded(0.9, s);
}

// The control points are higher than the heap, but a quadratic curve stays below its control
// point: the flanks rise only about 1% over `height`, to 121 px for a heap of 120.
std::string SandHeap(double width, double height) {
    const double hw = width / 2;
    return Path("M" + P(-hw, 0) + " Q" + P(-hw * 0.5, -height * 1.1) + " " + P(0, -height) + " Q" + P(hw * 0.5, -height * 1.1) + " " + P(hw, 0) + " Z",
                "#E6C48E", 6) +
           Vein("M" + P(-hw * 0.4, -height * 0.55) + " q" + P(hw * 0.3, -height * 0.2) + " " + P(hw * 0.7, -height * 0.1), "#D6AE76", 5);
}

// Unlike the standing pieces it hangs below y = 0, with its opening level with the floor.
std::string Trapdoor(double width) {
    const double hw = width / 2;
    return Path("M" + P(-hw, 0) + " L" + P(hw, 0) + " L" + P(hw - 20, 40) + " L" + P(-hw + 20, 40) + " Z", "#1E140E", 6) +
           Rect(-hw - 10, -4, 20, 10, 4, Mortar, 0);
}

std::string Town(double width) {
    const double s = width / 400;
    std::string t;
    // Each row holds a house's middle x, wall height and half width, for a town 400 px wide. A
    // dome's curve reaches half its control height, 1.1 half widths above the wall, so the second
    // house peaks at 90 + 48.4 = 138.4.
    const double domes[][3] = {{-150, 60, 30}, {-60, 90, 44}, {50, 70, 34}, {140, 50, 26}};
    for (auto& d : domes) {
        t += Rect((d[0] - d[2]) * s, -d[1] * s, d[2] * 2 * s, d[1] * s, 4, "#F2D6B0", 5);
        t += Path("M" + P((d[0] - d[2]) * s, -d[1] * s) + " Q" + P(d[0] * s, (-d[1] - d[2] * 2.2) * s) + " " + P((d[0] + d[2]) * s, -d[1] * s) + " Z",
                  d[2] > 40 ? "#4DBF7A" : Pal::Blue, 5);
    }
    t += Rect(-108 * s, -160 * s, 20 * s, 160 * s, 4, "#F2D6B0", 5) + Path("M" + P(-112 * s, -160 * s) + " L" + P(-98 * s, -190 * s) + " L" + P(-84 * s, -160 * s) + " Z", Pal::Red, 4);
    t += Rect(96 * s, -130 * s, 18 * s, 130 * s, 4, "#F2D6B0", 5) + Path("M" + P(92 * s, -130 * s) + " L" + P(105 * s, -156 * s) + " L" + P(118 * s, -130 * s) + " Z", Pal::Red, 4);
    return t;
}

// Its origin is the top left corner, with y running down to `height`, so it has to be shifted to
// stand on y = 0. The dunes come last and lie in front of the town.
std::string Outside(double width, double height) {
    std::string s = Rect(0, 0, width, height, 0, "#FCE3B4", 0) + Rect(0, 0, width, height * 0.3, 0, "#F9CF8E", 0);
    s += At(width * 0.72, height * 0.2, 1, Sun(width * 0.08));
    s += At(width * 0.5, height * 0.62, 1, Town(width * 0.8));
    s += Path("M0 " + Num(height * 0.62) + " Q" + P(width * 0.3, height * 0.55) + " " + P(width * 0.6, height * 0.64) + " Q" + P(width * 0.8, height * 0.58) +
                  " " + P(width, height * 0.63) + " L" + P(width, height) + " L0 " + Num(height) + " Z",
              "#F6DDA6", 5);
    s += Path("M0 " + Num(height * 0.78) + " Q" + P(width * 0.4, height * 0.7) + " " + P(width, height * 0.8) + " L" + P(width, height) + " L0 " + Num(height) + " Z",
              "#F3D08A", 5);
    return s;
}

std::string Zzz(double size) {
    const double k = size / 90;
    // Each letter is stroked twice along the same path, a broad pale line and then a thin dark
    // one, which leaves a light edge that shows against dark walls. Here the stroke widths scale
    // along with the points.
    auto z = [&](double x, double y, double h) {
        return Vein("M" + P(x, y) + " L" + P(x + h, y) + " L" + P(x, y + h) + " L" + P(x + h, y + h), "#FFF4DC", 10 * k) +
               Vein("M" + P(x, y) + " L" + P(x + h, y) + " L" + P(x, y + h) + " L" + P(x + h, y + h), Pal::Ink, 4 * k);
    };
    return z(-40 * k, 0, 30 * k) + z(4 * k, -36 * k, 22 * k);
}

// ---- the mummy ------------------------------------------------------------------------------

std::string MummyHead() {
    std::string s = Ellipse(0, 0, 56, 62, Linen, 7);
    // The remainder keeps its sign in C++, so i = -1 gives -8 where i = 1 gives 8: the wrapping
    // above the eyes arches more than those below.
    for (int i = -2; i <= 3; ++i) s += Vein("M" + P(-52, i * 18 - 6) + " q" + P(52, -14 + (i % 2) * 8) + " " + P(104, 4), LinenLine, 5);
    return s + Rect(-46, -20, 92, 30, 14, "#5C4A36", 0);  // the dark band the eyes peer from
}

// Kept apart from the head so that the rig can swap the two states. Both are centred on x = -22
// and 22, so the eyes do not jump when they open. The open pupils sit 2 px to the right, which
// turns the look that way.
std::string MummyEyes(bool open) {
    if (!open) return Vein("M-30 0 q8 6 16 0 M14 0 q8 6 16 0", "#E9E1CB", 6);
    return Circle(-22, 0, 10, Pal::Yellow, 4) + Circle(-20, 0, 4, Pal::Ink, 0) + Circle(22, 0, 10, Pal::Yellow, 4) + Circle(24, 0, 4, Pal::Ink, 0);
}

// The origin is the hip, at the bottom edge, and the trunk rises from it to about -115.
std::string MummyBody() {
    std::string s = Path("M-44 -108 Q-52 -40 -36 0 L36 0 Q52 -40 44 -108 Q0 -122 -44 -108 Z", Linen, 7);
    // The left ends step by 20 and the right ends by 22, so the tilt flattens from 8 px at the
    // chest to none at the lowest wrapping.
    for (int i = 0; i < 5; ++i) s += Vein("M" + P(-44, -96 + i * 20) + " L" + P(44, -104 + i * 22), LinenLine, 5);
    return s + Vein("M30 -20 q16 12 10 34", LinenShade, 8);  // a loose end
}

// Hangs down from the shoulder at the origin, so turning it about the origin swings it at the
// joint. One drawing serves both arms.
std::string MummyArm() {
    std::string s = Rect(-15, 0, 30, 86, 14, Linen, 6);
    for (int i = 0; i < 4; ++i) s += Vein("M" + P(-14, 16 + i * 18) + " L" + P(14, 10 + i * 18), LinenLine, 4);
    return s;
}

std::string MummyLeg() {
    std::string s = Rect(-18, 0, 36, 70, 12, Linen, 6) + Ellipse(0, 68, 20, 9, LinenShade, 5);
    for (int i = 0; i < 3; ++i) s += Vein("M" + P(-17, 14 + i * 18) + " L" + P(17, 8 + i * 18), LinenLine, 4);
    return s;
}

namespace {

// Bone layout (y up) shared by the rig and the standing picture.
struct Joint {
    const char* bone;
    double x, y;
};
// Each position is relative to the parent bone, not to the ground. A change here moves both the
// still picture and the rig.
constexpr Joint HipJ{"hip", 0, 70}, BodyJ{"body", 0, 0}, HeadJ{"head", 0, 160}, ArmLJ{"armL", -36, 100}, ArmRJ{"armR", 36, 100},
    LegLJ{"legL", -18, 4}, LegRJ{"legR", 18, 4}, EyesJ{"eyes", 8, 2}, ZzzJ{"zzz", 70, 80};

}  // namespace

// The still picture adds up a chain of joints by hand, turning y-up offsets into y-down ones: the
// eyes land at x = 8, y = -(70 + 0 + 160 + 2) = -232. Only offsets are summed, so a turn given to
// one part is not passed on to others. The chains must agree with the parents named in
// WriteMummyRig.
std::string Mummy(double height) {
    auto at = [](std::initializer_list<Joint> chain, const std::string& part, double rot = 0) {
        double x = 0, y = 0;
        for (const Joint& j : chain) x += j.x, y -= j.y;
        return At(x, y, 1, part, rot);
    };
    // The order is that of the rig's slots: one arm behind the body, the other in front of
    // everything.
    std::string t = at({HipJ, BodyJ, ArmLJ}, MummyArm(), 50) + at({HipJ, LegLJ}, MummyLeg()) + at({HipJ, LegRJ}, MummyLeg()) +
                    at({HipJ, BodyJ}, MummyBody()) + at({HipJ, BodyJ, HeadJ}, MummyHead()) + at({HipJ, BodyJ, HeadJ, EyesJ}, MummyEyes(false)) +
                    at({HipJ, BodyJ, ArmRJ}, MummyArm(), -50);
    return At(0, 0, height / 290, t);
}

// Fills in one RigOut from the same drawings and joints as Mummy(), then writes it. The clips are
// made to join: "wake" starts from the arm and head angles that begin "sleep" and ends on the arm
// angles that begin "idle", while "sleep", "idle" and "walk" end on their own first keys so that
// they can loop.
void WriteMummyRig(const std::filesystem::path& res) {
    RigOut r;
    r.folder = "Mummy";
    r.file = "mummy.json";
    // After the name come the canvas size and the drawing's origin within it. The arm's origin is
    // at 18, 4 on a 36 by 96 canvas: centred, with room above for the 3 px of outline that rise
    // over y = 0.
    r.parts = {{"head", 130, 140, 65, 70, MummyHead()},     {"eyes-open", 80, 30, 40, 15, MummyEyes(true)},
               {"eyes-closed", 80, 30, 40, 15, MummyEyes(false)}, {"body", 110, 130, 55, 125, MummyBody()},
               {"arm", 36, 96, 18, 4, MummyArm()},           {"leg", 44, 84, 22, 4, MummyLeg()},
               {"zzz", 100, 100, 50, 50, Zzz(90)}};
    // The offsets go out unchanged, since the joint table already has y up.
    auto bone = [](const Joint& j, const char* parent) {
        return "    { \"name\": \"" + std::string(j.bone) + "\", \"parent\": \"" + parent + "\", \"x\": " + Num(j.x) + ", \"y\": " + Num(j.y) + " }";
    };
    // Every parent is listed before its children. The parent names are typed here by hand and must
    // match bones in this list.
    r.bones = Join({"    { \"name\": \"root\" }", bone(HipJ, "root"), bone(BodyJ, "hip"), bone(HeadJ, "body"), bone(EyesJ, "head"), bone(ZzzJ, "head"),
                    bone(ArmLJ, "body"), bone(ArmRJ, "body"), bone(LegLJ, "hip"), bone(LegRJ, "hip")});
    // The body part hangs above its pivot (the hip), the head is drawn about its centre.
    r.slots = R"(    { "name": "armL", "bone": "armL", "attachment": "arm" },
    { "name": "legL", "bone": "legL", "attachment": "leg" },
    { "name": "legR", "bone": "legR", "attachment": "leg" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "eyes", "bone": "eyes", "attachment": "eyes-closed" },
    { "name": "armR", "bone": "armR", "attachment": "arm" },
    { "name": "zzz", "bone": "zzz", "attachment": "zzz" })";
    // Pairs a slot with each picture it may show. The eyes need both states listed for the clips
    // to switch between them, while the arm and leg pictures are each shared by two slots.
    r.attachments = {{"armL", "arm"},  {"legL", "leg"},          {"legR", "leg"},           {"body", "body"},
                     {"head", "head"}, {"eyes", "eyes-closed"}, {"eyes", "eyes-open"}, {"armR", "arm"}, {"zzz", "zzz"}};
    // Sets the eyes and the zzz at time 0, so a clip does not depend on what the one before left
    // showing. The name null goes out without quotes and empties the slot.
    auto slots = [](const char* eyes, bool zzz) {
        return std::string("[ { \"slot\": \"eyes\", \"attachment\": [ { \"time\": 0, \"name\": \"") + eyes +
               "\" } ] }, { \"slot\": \"zzz\", \"attachment\": [ { \"time\": 0, \"name\": " + (zzz ? "\"zzz\"" : "null") + " } ] } ]";
    };
    // Arms: down is 0; crossed over the chest, or held out in front (to the right).
    r.animations = {
        Anim("sleep", 2.4,
             {{"armL", {Rot(0, 50), Rot(2.4, 50)}, {}, {}},
              {"armR", {Rot(0, -50), Rot(2.4, -50)}, {}, {}},
              {"head", {Rot(0, -10), Rot(1.2, -16), Rot(2.4, -10)}, {}, {}},
              {"body", {}, {}, {Sc(0, 1, 1), Sc(1.2, 1.03, 0.98), Sc(2.4, 1, 1)}},
              {"zzz", {}, {Tr(0, 0, 0), Tr(1.2, 14, 24), Tr(2.4, 0, 0)}, {Sc(0, 0.6, 0.6), Sc(1.2, 1.1, 1.1), Sc(2.4, 0.6, 0.6)}}},
             slots("eyes-closed", true)),
        Anim("wake", 1.0,
             {{"armL", {Rot(0, 50), Rot(0.4, 70), Rot(1.0, 96)}, {}, {}},
              {"armR", {Rot(0, -50), Rot(0.4, 20), Rot(1.0, 90)}, {}, {}},
              {"head", {Rot(0, -10), Rot(0.3, 8), Rot(1.0, 0)}, {}, {}},
              {"hip", {}, {Tr(0, 0, 0), Tr(0.3, 0, 16), Tr(0.5, 0, 0)}, {}}},
             "[ { \"slot\": \"eyes\", \"attachment\": [ { \"time\": 0, \"name\": \"eyes-closed\" }, { \"time\": 0.3, \"name\": \"eyes-open\" } ] }, "
             "{ \"slot\": \"zzz\", \"attachment\": [ { \"time\": 0, \"name\": null } ] } ]"),
        Anim("idle", 1.6,
             {{"armL", {Rot(0, 96), Rot(0.8, 90), Rot(1.6, 96)}, {}, {}},
              {"armR", {Rot(0, 90), Rot(0.8, 84), Rot(1.6, 90)}, {}, {}},
              {"body", {Rot(0, 0), Rot(0.8, 3), Rot(1.6, 0)}, {}, {}}},
             slots("eyes-open", false)),
        Anim("walk", 0.8,  // stiff, arms out, swaying
             {{"armL", {Rot(0, 96), Rot(0.4, 88), Rot(0.8, 96)}, {}, {}},
              {"armR", {Rot(0, 88), Rot(0.4, 96), Rot(0.8, 88)}, {}, {}},
              {"legL", {Rot(0, 18), Rot(0.4, -18), Rot(0.8, 18)}, {}, {}},
              {"legR", {Rot(0, -18), Rot(0.4, 18), Rot(0.8, -18)}, {}, {}},
              {"body", {Rot(0, -5), Rot(0.4, 5), Rot(0.8, -5)}, {}, {}},
              {"hip", {}, {Tr(0, 0, 0), Tr(0.2, 0, 6), Tr(0.4, 0, 0), Tr(0.6, 0, 6), Tr(0.8, 0, 0)}, {}}},
             slots("eyes-open", false)),
    };
    // Everything above only fills `r`, so this must stay last.
    r.Write(res);
}

// ---- objects ----------------------------------------------------------------------------------

std::string NicheCard() { return At(100, 186, 1, Rect(-80, -170, 160, 170, 10, Block, 6) + Niche(90, 150)); }

// The item pictures use positive coordinates around (100, 100) rather than standing on y = 0. The
// second shoe is set lower and drawn later, so it lies in front.
std::string RunningShoes() {
    auto shoe = [](double x, double y) {
        return At(x, y, 1,
                  Path("M-50 0 Q-54 -36 -30 -40 L4 -42 Q20 -20 50 -14 Q62 -8 58 0 Z", Pal::Red, 6) + Rect(-54, -4, 116, 14, 6, Pal::White, 5) +
                      Vein("M-16 -36 l10 14 M-4 -38 l10 14 M8 -36 l8 12", Pal::White, 4));
    };
    return shoe(90, 110) + shoe(110, 170);
}

std::string Slippers() {
    auto slipper = [](double x, double y) {
        return At(x, y, 1, Ellipse(0, 0, 62, 26, Pal::Pink, 6) + Path("M-4 -22 Q40 -46 58 -2 Q30 14 -4 10 Z", "#E88AAE", 6) +
                               Circle(34, -18, 10, Pal::White, 4) + Circle(28, -24, 5, Pal::White, 0));
    };
    return slipper(94, 96) + slipper(106, 156);
}

std::string RollerSkates() {
    auto skate = [](double x, double y) {
        return At(x, y, 1, Path("M-46 10 L-46 -40 Q-46 -56 -28 -56 L-4 -56 L-4 -20 Q30 -24 46 -6 L46 10 Z", Pal::Purple, 6) + Rect(-52, 8, 104, 12, 5, Pal::StoneDark, 5) +
                               Circle(-32, 28, 11, Pal::Yellow, 5) + Circle(32, 28, 11, Pal::Yellow, 5) + Vein("M-34 -44 l20 0 M-34 -30 l20 0", Pal::White, 4));
    };
    return skate(76, 96) + skate(126, 150);
}

// A fixed-size item picture, separate from the Stilts(double) that Swamp.h declares in the same
// namespace; the empty parameter list tells the two apart.
std::string Stilts() {
    auto stilt = [](double x) {
        return Rect(x - 8, 14, 16, 180, 6, Pal::Wood, 5) + Rect(x - 24, 110, 30, 12, 4, Pal::WoodDark, 4) + Circle(x, 190, 8, Pal::WoodDark, 0);
    };
    return stilt(76) + stilt(130);
}

// Only "sun" and "moon" are tested for; any other text, a misspelt name included, gives the star.
std::string SignTile(const std::string& sign) {
    std::string s = Rect(30, 30, 140, 140, 14, "#D7B081", 7) + Rect(42, 42, 116, 116, 10, "#E2BF92", 0);
    if (sign == "sun") {
        for (int i = 0; i < 12; ++i) {
            const double a = i * 3.14159265 / 6;
            s += Line(100 + std::cos(a) * 30, 100 + std::sin(a) * 30, 100 + std::cos(a) * 48, 100 + std::sin(a) * 48, 8, Pal::Orange);
        }
        s += Circle(100, 100, 26, Pal::Yellow, 6);
    } else if (sign == "moon") {
        // a crescent: the outer circle's arc the long way round, back along the inner one
        s += Path("M99 56.3 A44 44 0 1 0 133.4 119.5 A36 36 0 1 1 99 56.3 Z", "#D8D4F0", 6);
    } else {
        // Ten corners, five tips alternating with five notches, starting from the top tip.
        s += Path("M100 52 L112 86 L148 88 L120 110 L130 146 L100 124 L70 146 L80 110 L52 88 L88 86 Z", "#C9B8F0", 6);
    }
    return s;
}

}  // namespace Art::Kit

// Drawings that need no arguments are passed by name; the others are wrapped in a lambda that
// fixes their size, so they are drawn when the lambda is called.
KESTRUN_KIT_THEME(Temple) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("niche", NicheCard);
    theme.Item("runningshoes", RunningShoes);
    theme.Item("slippers", Slippers);
    theme.Item("rollerskates", RollerSkates);
    theme.Item("stilts", Stilts);
    theme.Item("suntile", [] { return SignTile("sun"); });
    theme.Item("moontile", [] { return SignTile("moon"); });
    theme.Item("startile", [] { return SignTile("star"); });
    theme.Rig(WriteMummyRig);
    // The hall is drawn from its top left corner; the shift puts the middle of its bottom edge on
    // the origin.
    theme.Piece("backdrop", "temple", [] { return At(-BackdropW / 2.0, -BackdropH, 1, TempleHall(-3, 3.2, 7.4).body); }, BackdropW, BackdropH);
    theme.Piece("temple", "wall-torch", [] { return WallTorch(160); }, 100, 170);
    theme.Piece("temple", "niche", [] { return Niche(160, 300); }, 200, 320);
    // This piece, the spike pit and the zzz pass a final true; all three are drawn well to both
    // sides of y = 0.
    theme.Piece("temple", "stone-ball", [] { return StoneBall(260); }, 280, 280, true);
    theme.Piece("temple", "spike-pit", [] { return SpikePit(300); }, 320, 160, true);
    theme.Piece("temple", "coffin", [] { return Coffin(340); }, 200, 350);
    theme.Piece("temple", "mummy", [] { return Mummy(290); }, 200, 300);
    theme.Piece("temple", "sun-door", [] { return SunDoor(240); }, 260, 350);
    theme.Piece("temple", "door-frame", [] { return DoorFrame(240, 340); }, 400, 420);
    theme.Piece("temple", "sand-fall", [] { return SandFall(120, 300); }, 140, 310);
    theme.Piece("temple", "sand-heap", [] { return SandHeap(240, 120); }, 260, 140);
    // Lifted by its own depth of 40 px, so that its lower edge rests on y = 0.
    theme.Piece("temple", "trapdoor", [] { return At(0, -40, 1, Trapdoor(200)); }, 220, 60);
    theme.Piece("temple", "town", [] { return Town(400); }, 420, 200);
    // Moves the top left origin so that the view is centred on x = 0 and stands on y = 0.
    theme.Piece("temple", "outside", [] { return At(-150, -300, 1, Outside(300, 300)); }, 300, 300);
    theme.Piece("temple", "zzz", [] { return Zzz(90); }, 100, 100, true);
}
