// The toymaker's clockwork workshop (docs/kit.md "The clockwork workshop").
#include "tools/artgen/kit/Clockwork.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr double W = BackdropW, H = BackdropH;
constexpr double Pi = std::numbers::pi;
constexpr const char* Wall = "#3E7470";
constexpr const char* WallDark = "#376864";
constexpr const char* Brass = "#E0A93E";
constexpr const char* BrassDark = "#B9852E";
constexpr const char* Rubber = "#4A4456";
constexpr const char* Steel = "#7B8FA8";
constexpr const char* Shadow = "#2E2838";
constexpr const char* Coat = "#D9483F";

// One point as path text; the callers add the command letter and the spaces between points.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// An open line without fill or ink edge, for marks lying on a shape that has its own outline.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A line with the plum outline round a coloured core.
std::string Rod(const std::string& d, const std::string& colour, double width) {
    // The ink line is 8 px wider and painted first, so 4 px of it show on both sides of the core:
    // a width of 10 gives 18 px in all. The edge stays 4 px at any width.
    return Stroked(d, Pal::Ink, width + 8) + Stroked(d, colour, width);
}

// An everyday object from the shared ones, its 200 box scaled to `size` px and
// standing on (x, y).
std::string Toy(const std::string& name, double x, double y, double size) {
    // Held in a local variable so that the iterator found in it stays valid until the drawing is
    // called.
    const auto items = Items();
    const auto it = items.find(name);
    // An unknown name gives an empty string, so the scene is drawn without that toy and no error
    // is raised.
    if (it == items.end()) return {};
    // The 200 px box has its origin at the top left. Moving it by half the size left and the full
    // size up puts its bottom centre on (x, y); a size of 120 means a scale of 0.6.
    return At(x - size / 2, y - size, size / 200, it->second());
}

std::string Spring(double x0, double y0, double x1, double coils, double h) {
    std::string d = "M" + P(x0, y0);
    // A coil is two strokes, one up and one down. With coils = 3 there are six points, a sixth of
    // the length apart: odd ones h above y0, even ones h below.
    const double step = (x1 - x0) / (coils * 2);
    for (int i = 1; i <= coils * 2; ++i) d += " L" + P(x0 + step * i, y0 + ((i % 2) ? -h : h));
    return Rod(d, Pal::Stone, 5);
}

std::string Star(double cx, double cy, double r, const std::string& fill) {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart, take turns between the full radius and 0.45 of it, which
        // makes five points. Starting at -90 degrees sets the first tip straight up.
        const double a = -Pi / 2 + i * Pi / 5, rr = (i % 2) ? r * 0.45 : r;
        d += (i ? " L" : "M") + P(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    return Path(d + " Z", fill, 4);
}

std::string ItemCrate() { return At(100, 160, 1, ClockworkCrate(170)); }
// The box is 77 px high (0.7 x 110), so its slot lies at 184 - 77 = 107. The handle's pivot is
// placed there, at 106, and the negative angle leans it to the left.
std::string ItemLever() { return At(100, 184, 1, ClockworkLeverBox(110)) + At(100, 106, 1, ClockworkLeverHandle(90), -25); }
std::string ItemOilCan() {
    return Path("M60 180 L140 180 L130 100 L70 100 Z", Pal::Red) + Ellipse(100, 100, 30, 10, Darker(Pal::Red, 0.2), 5) +
           Rod("M120 110 L176 52", Pal::Stone, 8) + Rod("M64 120 Q30 130 40 160", Pal::StoneDark, 6) +
           Path("M178 58 Q186 72 178 80 Q170 72 178 58 Z", "#3A3A3A", 3) + Rect(74, 136, 52, 14, 6, Pal::Yellow, 4);
}
std::string ItemBlocks() {
    // Blocks are drawn about their centres. The lower two have their tops at 150 - 32 = 118; the
    // red one, centred at 84, reaches 116 before its tilt and so seems to rest on them.
    return At(66, 150, 1, ClockworkBlock(64, Pal::Blue)) + At(134, 150, 1, ClockworkBlock(64, Pal::Green)) +
           At(100, 84, 1, ClockworkBlock(64, Pal::Red), 8);
}
// Bowling at the tin soldiers: a ball rolling at one.
std::string ItemBowl() {
    // At scale 0.42 the ball's box is 84 px, so it ends at 104 + 84 = 188, level with the
    // soldier's feet. Unlike Toy, at() throws if there is no "ball" among the items.
    std::string s = At(146, 188, 1, ClockworkSoldier(170)) + At(6, 104, 0.42, Items().at("ball")());
    for (int i = 0; i < 3; ++i) s += Line(8, 122 + i * 16, 30, 122 + i * 16, 5);
    return s;
}
std::string ItemCuckoo() {
    // The bird's perch lies at y = 150, inside the dark opening that runs from 88 to 166, and the
    // bird is painted last so that it stands in front of it.
    return Path("M30 70 L100 16 L170 70 Z", Pal::Wood) + Rect(46, 66, 108, 118, 10, Pal::WoodDark) + Rect(70, 88, 60, 78, 8, Shadow) +
           At(100, 150, 1, ClockworkCuckoo(80));
}

}  // namespace

// ---- the workshop --------------------------------------------------------------------

Backdrop ClockworkWorkshop(double floor, unsigned seed) {
    // The seed decides the tilt of the gears and the joints of the floor planks; the rest is
    // fixed. Numbers are drawn in that order, so a new call to rng ahead of them changes all that
    // follow for the same seed.
    Seeded rng(seed);
    Backdrop b;
    // Full-width shapes run 20 px past the picture's edges, which keeps their ends and outlines
    // out of view.
    b.Add(Rect(-20, -20, W + 40, H + 40, 0, Wall, 0));
    for (double x = 40; x < W; x += 160) b.Add(Rect(x, -20, 70, BY(floor) + 20, 0, WallDark, 0));
    // Big gears turning high up on the wall, half in shadow.
    const struct { double x, y, r; } gears[] = {{-7.2, 9.4, 210}, {-4.1, 7.6, 110}, {7.0, 8.8, 190}, {4.2, 10.6, 120}, {-6.6, 1.2, 150}, {7.2, 0.6, 140}};
    // Positions are world units, radii are px. A gear's teeth repeat every 45 degrees, so a random
    // turn of 0 to 45 covers all the different tilts it can have.
    for (const auto& g : gears) b.Add(Faded(0.55, At(BX(g.x), BY(g.y), 1, ClockworkGear(g.r, BrassDark), rng.Range(0, 45))));
    // Shelves of toys at both sides.
    for (double side : {-1.0, 1.0}) {
        // The right shelf mirrors the left one, 3.9 to 8.2 units from the centre, and the wall
        // between them stays free. y is the shelf's upper edge.
        const double y = BY(5.0), x0 = side < 0 ? BX(-8.2) : BX(3.9), x1 = side < 0 ? BX(-3.9) : BX(8.2);
        b.Add(Rect(x0, y, x1 - x0, 24, 4, Pal::Wood, 5));
        for (double x : {x0 + 60, x1 - 60}) b.Add(Path("M" + P(x - 10, y + 24) + " L" + P(x + 10, y + 24) + " L" + P(x, y + 70) + " Z", Pal::WoodDark, 5));
    }
    // The toys stand at world y = 5.0, the height given to the shelves above; move both together.
    // They are added after the shelves so that they are painted in front.
    b.Add(Toy("teddy", BX(-6.0), BY(5.0), 120) + Toy("ball", BX(-4.9), BY(5.0), 80) + Toy("train", BX(-7.2), BY(5.0), 110));
    b.Add(Toy("drum", BX(4.7), BY(5.0), 100) + Toy("kite", BX(6.1), BY(5.0), 120) + Toy("rocket", BX(7.3), BY(5.0), 110));
    // A round window on the evening.
    const double wx = BX(-4.0), wy = BY(0.9);
    // Painted from the back: frame, pane, sun, then the bars. The bars end 84 px from the centre,
    // between the pane's radius of 78 and the frame's 90, so their ends rest on the frame.
    b.Add(Circle(wx, wy, 90, "#F3B676", 10) + Circle(wx, wy, 78, "#F7D39A", 0) + Circle(wx - 30, wy - 26, 18, "#FFF4DC", 0) +
          Line(wx, wy - 84, wx, wy + 84, 8) + Line(wx - 84, wy, wx + 84, wy, 8));
    // Wainscot and the plank floor.
    const double rail = BY(floor + 1.3), skirt = BY(floor);
    b.Add(Rect(-20, rail, W + 40, skirt - rail, 0, "#7A4E2E", 0));
    for (double x = 20; x < W; x += 200) b.Add(Rect(x, rail + 22, 160, skirt - rail - 44, 10, "#6C4428", 4));
    // The rail and then the floor are painted over the panelling's upper and lower edges.
    b.Add(Rect(-20, rail - 12, W + 40, 20, 0, Pal::WoodDark, 5));
    b.Add(Rect(-20, skirt, W + 40, H - skirt + 20, 0, "#B87A48", 6));
    int row = 0;
    for (double y = skirt + 70; y < H; y += 70, ++row) {
        b.Add(Line(-20, y, W + 20, y, 3, "#8E5A33"));
        // Joints are 300 px apart, and odd rows start 150 px further along. The random shift of 0
        // to 60 is taken once per row, so joints in neighbouring rows stay at least 150 - 60 = 90
        // px apart.
        for (double x = (row % 2) * 150 + rng.Range(0, 60); x < W; x += 300) b.Add(Line(x, y, x, y + 70, 3, "#8E5A33"));
    }
    // A light strip, painted last, replaces the dark outline along the floor's front edge.
    b.Add(Rect(-20, skirt, W + 40, 14, 0, "#D39A64", 0));
    return b;
}

std::string ClockworkGear(double radius, const std::string& fill) {
    const double r = radius;
    std::string s;
    // A tooth reaches from 0.7 r to 1.2 r and is turned about the gear's centre. The disc painted
    // next hides the inner ends. `radius` is therefore the disc's, and the whole gear is wider:
    // 240 px across for a radius of 100.
    for (int i = 0; i < 8; ++i) s += At(0, 0, 1, Rect(-0.24 * r, -1.2 * r, 0.48 * r, 0.5 * r, 0.08 * r, fill, 6), i * 45);
    s += Circle(0, 0, r, fill) + Circle(0, 0, 0.7 * r, Darker(fill, 0.14), 4) + Circle(0, 0, 0.56 * r, fill, 4);
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4;
        s += Circle(0.38 * r * std::cos(a), 0.38 * r * std::sin(a), 0.06 * r, Darker(fill, 0.3), 0);
    }
    return s + Circle(0, 0, 0.16 * r, Darker(fill, 0.25), 5);
}

std::string ClockworkBelt(double length) {
    const double h = length / 2;
    // The corner radius of 28 is half the height, which makes the ends half circles that fit round
    // the end wheels.
    std::string s = Rect(-h, -28, length, 56, 28, Rubber);
    s += Rect(-h + 18, -12, length - 36, 24, 12, "#6E6A80", 4);
    // The limits keep the small rollers clear of the end wheels. At length 400 they sit at -130,
    // -60, 10 and 80, while the right wheel begins at 152.
    for (double x = -h + 70; x < h - 50; x += 70) s += Circle(x, 0, 9, Pal::Stone, 4);
    for (double x = -h + 20; x < h - 10; x += 36) s += Line(x, -26, x, -20, 4, "#2A2433");
    for (double x : {-h + 28, h - 28}) s += Circle(x, 0, 20, Pal::Stone, 5) + Circle(x, 0, 5, Pal::Ink, 0);
    return s;
}

std::string ClockworkBench(double width, double height) {
    // The values in `legs` are left edges, not centres; a leg is 36 px wide.
    const double w = width / 2, legs[] = {-w + 50, w - 80};
    std::string s;
    for (double x : legs) s += Rect(x, -height + 30, 36, height - 30, 6, Pal::WoodDark);
    s += Rect(-w + 40, -height * 0.35, width - 90, 24, 6, Pal::WoodDark);
    // The tools have fixed places counted from the left end, so they don't spread on a wider
    // bench. The saw's box ends 305 px along and the shelf ends at width - 50, so a bench needs
    // 355 px for the saw to lie wholly above its shelf.
    s += Toy("hammer", -w + 150, -height * 0.35, 90) + Toy("saw", -w + 260, -height * 0.35, 90);
    // The top is painted after the legs and overlaps them by 10 px, which hides their upper ends.
    s += Rect(-w, -height, width, 40, 8, Pal::Wood) + Line(-w + 12, -height + 16, w - 12, -height + 16, 3, "#E0A878");
    return s;
}

std::string ClockworkCrate(double width) {
    // The height follows from the width: a 200 px crate is 124 px high, and its lid stands 6 px
    // above that.
    const double w = width / 2, h = width * 0.62;
    std::string s = Rect(-w, -h, width, h, 8, Pal::Wood);
    s += Line(-w + 6, -h / 3, w - 6, -h / 3, 4, "#8E5A33") + Line(-w + 6, -2 * h / 3, w - 6, -2 * h / 3, 4, "#8E5A33");
    s += Rect(-w, -h, 22, h, 6, Pal::WoodDark, 5) + Rect(w - 22, -h, 22, h, 6, Pal::WoodDark, 5);
    s += Rect(-w - 4, -h - 6, width + 8, 18, 6, Pal::WoodDark, 5);
    return s + Star(0, -h * 0.48, h * 0.26, Pal::Yellow);
}

std::string ClockworkSparesBin(double width) {
    const double w = width / 2, rim = width * 0.5;
    // The heap and the spare parts come first and the bin's front last. The parts reach below the
    // rim, and the front covers their lower halves, so they seem to lie inside; a part added after
    // the front would float before it.
    std::string s = Path("M" + P(-w * 0.9, -rim) + " Q" + P(-w * 0.5, -rim - w * 0.42) + " " + P(0, -rim - w * 0.36) + " Q" + P(w * 0.5, -rim - w * 0.44) + " " +
                             P(w * 0.9, -rim) + " Z",
                         "#6B6378", 5);
    s += At(-w * 0.45, -rim - w * 0.16, 1, ClockworkGear(w * 0.16, Brass), 10) + At(w * 0.42, -rim - w * 0.2, 1, ClockworkGear(w * 0.13, Pal::Stone), 30);
    s += Spring(-w * 0.15, -rim - w * 0.28, w * 0.25, 3, w * 0.08) + Rect(-w * 0.72, -rim - w * 0.12, w * 0.22, w * 0.09, 3, Pal::StoneDark, 4);
    s += At(w * 0.05, -rim - w * 0.1, 1, ClockworkGear(w * 0.1, BrassDark), 5);
    // The front narrows to 0.86 of its width at the base, and the rim painted next hides the
    // straight cut along its top.
    s += Path("M" + P(-w, -rim) + " L" + P(w, -rim) + " L" + P(w * 0.86, 0) + " L" + P(-w * 0.86, 0) + " Z", Steel);
    s += Rect(-w - 8, -rim - 8, width + 16, 22, 8, Darker(Steel, 0.2), 5);
    for (double x : {-w * 0.6, 0.0, w * 0.6}) s += Circle(x, -rim * 0.5, 6, Darker(Steel, 0.3), 0);
    return s;
}

std::string ClockworkPit(double width, double depth) {
    const double w = width / 2;
    // The origin is in the middle of the upper edge and the pit runs down from it, so it is placed
    // at floor level, where most other pieces stand.
    std::string s = Rect(-w, 0, width, depth, 0, Shadow, 0);
    // Gears sit at 0.15, 0.40, 0.65 and 0.90 of the width, by turns 130 and 240 px down. These
    // depths are fixed and don't follow `depth`.
    for (int i = 0; i < 4; ++i) s += At(-w + width * (0.15 + 0.25 * i), 130 + (i % 2) * 110, 1, ClockworkGear(70, "#3E3650"), i * 12);
    s += Rect(-w, 0, width, 40, 0, "#231E2C", 0);
    // Lines mark the sides and the upper edge; the bottom gets none.
    return s + Line(-w, 0, -w, depth, 6) + Line(w, 0, w, depth, 6) + Line(-w - 10, 0, w + 10, 0, 6);
}

std::string ClockworkLeverBox(double width) {
    const double w = width / 2, h = width * 0.7;
    std::string s = Rect(-w, -h, width, h, 10, Pal::StoneDark);
    for (int i = 0; i < 5; ++i) {
        // Five slanted stripes, a fifth of the width apart. A stripe is a tenth wide, and its foot
        // is shifted left by a twentieth, which gives the slant.
        const double x = -w + 8 + i * width / 5;
        s += Path("M" + P(x, -h * 0.35) + " L" + P(x + width / 10, -h * 0.35) + " L" + P(x + width / 20, -h * 0.15) + " L" + P(x - width / 20, -h * 0.15) + " Z",
                  Shadow, 0);
    }
    s += Rect(-w + 6, -h * 0.42, width - 12, h * 0.34, 4, "none", 4);
    // The slot is centred on the box's top, y = -h, which is 0.7 of the width. The handle's pivot
    // goes there: -84 for a box of 120 px.
    return s + Rect(-w * 0.5, -h - 8, w, 16, 6, Shadow, 4);
}

std::string ClockworkLeverHandle(double length) {
    // The handle is a drawing apart from its box, with the pivot at the origin, so the angle given
    // to At swings it about its foot. The knob sits on the end and adds 0.18 of the length: 100 px
    // reach up to 118.
    return Rod("M0 0 L0 " + Num(-length), Pal::Stone, 10) + Circle(0, -length, length * 0.18, Pal::Red) +
           Circle(-length * 0.06, -length * 1.06, length * 0.05, Lighter(Pal::Red, 0.5), 0) + Circle(0, 0, 10, Shadow, 4);
}

std::string ClockworkSoldier(double height) {
    std::string s;
    // Laid out for 360 px, from the stand at y = 0 to the top of the pompom at -348 - 12, and
    // scaled at the end.
    s += Rect(-52, -16, 104, 16, 6, Pal::GrassDark);
    s += Rect(-30, -136, 26, 122, 8, Pal::Blue) + Rect(4, -136, 26, 122, 8, Pal::Blue);
    s += Rect(-36, -42, 34, 28, 6, Shadow) + Rect(2, -42, 34, 28, 6, Shadow);
    // The brass key on his back is painted before the coat, which covers the end of its shaft.
    s += Rect(68 - 30, -196, 28, 10, 3, Brass, 4) + Ellipse(80, -212, 12, 20, Brass, 5) + Ellipse(80, -172, 12, 20, Brass, 5);
    s += Rect(-40, -230, 80, 108, 18, Coat);
    s += Line(-34, -222, 32, -140, 8, Pal::White) + Line(34, -222, -32, -140, 8, Pal::White);
    s += Rect(-40, -148, 80, 16, 4, Shadow, 4) + Circle(0, -140, 7, Brass, 3);
    // Arm and hand come after the coat and belts, so they lie in front of them.
    s += Rect(-56, -224, 20, 86, 10, Coat) + Circle(-46, -132, 11, Pal::Skin, 4);
    s += Circle(0, -252, 28, Pal::Skin) + Circle(-14, -244, 7, Pal::Pink, 0) + Circle(-12, -258, 4.5, Pal::Ink, 0);
    s += Stroked("M-26 -242 q8 6 16 0", Pal::Ink, 4);
    s += Rect(-28, -336, 56, 66, 10, Shadow) + Rect(-30, -276, 60, 10, 4, Shadow, 4) + Path("M-10 -318 L0 -330 L10 -318 L0 -306 Z", Brass, 3);
    s += Circle(0, -348, 12, Pal::Red, 4);
    return At(0, 0, height / 360, s);
}

std::string ClockworkBlock(double width, const std::string& fill) {
    const double w = width / 2;
    // Drawn about its centre, unlike the standing props, so a block resting on a floor is placed
    // half its width above it. The letter is one path: two slopes joined at the top, then a new
    // start for the crossbar.
    return Rect(-w, -w, width, width, width * 0.12, fill) + Rect(-w + width * 0.12, -w + width * 0.12, width * 0.76, width * 0.76, width * 0.08, Lighter(fill, 0.18), 3) +
           Stroked("M" + P(-w * 0.42, w * 0.45) + " L" + P(0, -w * 0.45) + " L" + P(w * 0.42, w * 0.45) + " M" + P(-w * 0.22, w * 0.1) + " L" + P(w * 0.22, w * 0.1),
                   Pal::Cream, width * 0.1);
}

std::string ClockworkCuckooClock(double width) {
    std::string s;
    // The case, its carved foot and the roof.
    s += Path("M-120 0 q20 26 40 0 q20 26 40 0 q20 26 40 0 q20 26 40 0 q20 26 40 0 q20 26 40 0 Z", Pal::WoodDark, 5);
    // The case ends at y = 6, just below the origin, and so covers the straight upper edge of the
    // carved foot.
    s += Rect(-130, -330, 260, 336, 16, "#A8683A");
    for (double x : {-150.0, 150.0}) s += Ellipse(x, -110, 22, 46, Pal::GrassDark, 5) + Ellipse(x * 0.93, -170, 16, 34, Pal::Grass, 5);
    s += Path("M-176 -318 L0 -452 L176 -318 L150 -306 L0 -420 L-150 -306 Z", Pal::WoodDark);
    s += Path("M-150 -306 L0 -420 L150 -306 Z", Pal::Wood);
    // The cuckoo's little door, shut, centred at y = -364. The open door and the bird are drawings
    // of their own, to be laid over it.
    s += Rect(-26, -396, 52, 64, 8, Pal::WoodDark) + Circle(14, -364, 5, Brass, 3);
    s += Ellipse(0, -462, 26, 14, Pal::Grass, 5) + Circle(0, -470, 10, Pal::Red, 4);
    // The face: cream with twelve marks, the hands separate.
    s += Circle(0, -186, 104, BrassDark) + Circle(0, -186, 92, Pal::Cream, 5);
    for (int i = 0; i < 12; ++i) {
        // Sine for x and minus cosine for y count clockwise from twelve. Marks 0, 3, 6 and 9 begin
        // further in, at 70 and not 78, and are thicker; all end at 86, inside the cream disc's
        // 92.
        const double a = i * Pi / 6, r0 = (i % 3) ? 78 : 70;
        s += Line(std::sin(a) * r0, -186 - std::cos(a) * r0, std::sin(a) * 86, -186 - std::cos(a) * 86, (i % 3) ? 4 : 7);
    }
    s += Rect(-100, -60, 200, 40, 10, Pal::WoodDark, 5);
    return At(0, 0, width / 300, s);
}

std::string ClockworkClockHand(double length, double thickness) {
    const double t = thickness / 2;
    // At rest the hand points straight up from its pivot at the origin, so the angle given to At
    // is the angle on the dial: 30 degrees per hour.
    return Path("M" + P(-t, 0) + " L" + P(-t * 0.6, -length * 0.8) + " L" + P(0, -length) + " L" + P(t * 0.6, -length * 0.8) + " L" + P(t, 0) + " Z", Pal::Ink, 0) +
           Circle(0, 0, thickness * 0.9, Brass, 4);
}

std::string ClockworkPendulum(double length) {
    // It hangs down from the origin. The bob's centre lies one radius above the end, so its lower
    // edge is exactly at `length`: for 220 px, r = 30.8 and the centre is at 189.2.
    const double r = length * 0.14;
    return Rod("M0 0 L0 " + Num(length - r), Brass, 6) + Circle(0, length - r, r, Brass) + Circle(-r * 0.35, length - r * 1.35, r * 0.25, Lighter(Brass, 0.5), 0) +
           Circle(0, 0, 8, Shadow, 4);
}

std::string ClockworkWeight(double length) {
    // The cone takes 0.32 of the length and the chain the rest, so the tip ends at `length`.
    const double cone = length * 0.32, chain = length - cone;
    std::string s;
    // Links are 18 px tall and 18 px apart, so they touch. Their size is fixed: a longer weight
    // gets more links, eight at 200 px. The cone, painted next, covers the end of the chain.
    for (double y = 8; y < chain; y += 18) s += Ellipse(0, y, 5, 9, "none", 4);
    const double y0 = chain, cw = cone * 0.34;
    s += Path("M" + P(-cw, y0 + cone * 0.15) + " Q" + P(-cw * 1.1, y0 + cone * 0.8) + " " + P(0, y0 + cone) + " Q" + P(cw * 1.1, y0 + cone * 0.8) + " " + P(cw, y0 + cone * 0.15) +
                  " Q" + P(0, y0 - cone * 0.05) + " " + P(-cw, y0 + cone * 0.15) + " Z",
              Pal::WoodDark);
    for (int i = 1; i < 4; ++i) s += Stroked("M" + P(-cw * 0.8, y0 + cone * 0.2 * i) + " q" + Num(cw * 0.8) + " " + Num(cone * 0.12) + " " + Num(cw * 1.6) + " 0", "#6A4024", 4);
    return s;
}

std::string ClockworkCuckoo(double height) {
    std::string s = Rod("M-34 0 L34 0", Pal::Wood, 6);
    // Legs and tail come before the body, which hides where they join it. The origin is the middle
    // of the perch.
    s += Line(-6, -26, -10, -2, 4) + Line(8, -26, 6, -2, 4);
    s += Path("M20 -50 L58 -66 L54 -44 Z", "#3E6FC0", 5);
    s += Ellipse(0, -44, 34, 24, Pal::Blue) + Ellipse(8, -46, 20, 12, Pal::Red, 4);
    s += Circle(-24, -70, 20, Pal::Blue) + Path("M-40 -76 L-60 -70 L-40 -62 Z", Pal::Yellow, 4);
    s += Circle(-28, -74, 5, Pal::White, 0) + Circle(-29, -74, 3, Pal::Ink, 0) + Circle(-16, -62, 5, Pal::Pink, 0);
    return At(0, 0, height / 100, s);
}

std::string ClockworkDoorOpen(double width) {
    const double w = width / 2, h = width * 0.62;
    // The opening is centred on the origin, and the leaf swings out to the left by 0.4 of the
    // width, its far edge 10 px shorter above and below to look turned. An 80 px door therefore
    // spans -72 to 40.
    return Rect(-w, -h, width, 2 * h, 8, Shadow) + Path("M" + P(-w, -h) + " L" + P(-w - width * 0.4, -h + 10) + " L" + P(-w - width * 0.4, h - 10) + " L" + P(-w, h) + " Z", Pal::WoodDark, 5);
}

std::string ClockworkBook(double width, bool open) {
    // `width` is the cover when shut but both pages together when open, so the same number gives a
    // smaller open book. Both stand on y = 0.
    if (!open) {
        const double w = width / 2, h = width * 1.3;
        return Rect(-w, -h, width, h, 12, Pal::Purple) + Rect(w - 20, -h + 14, 14, h - 28, 4, Pal::Cream, 4) + Rect(-w, -h, 30, h, 10, Darker(Pal::Purple, 0.2), 5) +
               Star(0, -h * 0.55, width * 0.2, Pal::Yellow) + Line(-w + 40, -h + 30, w - 30, -h + 30, 5, Pal::Yellow) + Line(-w + 40, -30, w - 30, -30, 5, Pal::Yellow);
    }
    const double w = width / 2, h = width * 0.42;
    std::string s = Path("M" + P(-w - 12, 6) + " L" + P(-w + 8, -h - 6) + " L" + P(w - 8, -h - 6) + " L" + P(w + 12, 6) + " Z", Pal::Purple);
    // The left page; the next statement is its mirror image with the signs of x turned. They share
    // the fold at x = 0, so a change to one must be made to the other.
    s += Path("M" + P(-w, 0) + " L" + P(-w + 16, -h) + " Q" + P(-w * 0.5, -h - 14) + " " + P(0, -h + 6) + " L" + P(0, 6) + " Q" + P(-w * 0.5, -10) + " " + P(-w, 0) + " Z", Pal::Cream, 5);
    s += Path("M" + P(w, 0) + " L" + P(w - 16, -h) + " Q" + P(w * 0.5, -h - 14) + " " + P(0, -h + 6) + " L" + P(0, 6) + " Q" + P(w * 0.5, -10) + " " + P(w, 0) + " Z", Pal::Cream, 5);
    // The left page: shelves of books; the right: a wizard's tower under a star, the Crow's mark.
    const char* spines[] = {Pal::Red, Pal::Blue, Pal::Green, Pal::Yellow, Pal::Purple, Pal::Orange};
    for (int row = 0; row < 2; ++row) {
        const double y = -h * 0.32 - row * h * 0.3;
        s += Line(-w * 0.85, y, -w * 0.12, y, 4, Pal::WoodDark);
        // The second row starts two colours further on, with green where the first has red, so
        // equal spines don't stand above one another. The sixth ends at -0.13 w, just short of the
        // shelf's end.
        for (int i = 0; i < 6; ++i) s += Rect(-w * 0.82 + i * w * 0.12, y - h * 0.22, w * 0.09, h * 0.22, 2, spines[(i + row * 2) % 6], 2);
    }
    s += Rect(w * 0.38, -h * 0.82, w * 0.22, h * 0.68, 3, Pal::Stone, 3) + Path("M" + P(w * 0.34, -h * 0.82) + " L" + P(w * 0.49, -h * 1.08) + " L" + P(w * 0.64, -h * 0.82) + " Z", Pal::Purple, 3);
    s += Star(w * 0.78, -h * 0.8, w * 0.07, Pal::Yellow) + Star(w * 0.2, -h * 0.72, w * 0.05, Pal::Yellow);
    s += Path("M" + P(w * 0.16, -h * 0.3) + " q" + Num(w * 0.08) + " " + Num(-h * 0.12) + " " + Num(w * 0.16) + " 0 q" + Num(-w * 0.08) + " " + Num(h * 0.06) + " " + Num(-w * 0.16) + " 0 Z",
              Pal::Ink, 0);
    return s;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Clockwork) {
    using namespace Art;
    using namespace Art::Kit;
    // These keys are what Items() is searched by, so renaming one breaks the drawings and pages
    // that ask for it.
    theme.Item("clockworkcrate", ItemCrate);
    theme.Item("clockworklever", ItemLever);
    theme.Item("clockworkoilcan", ItemOilCan);
    theme.Item("clockworkblocks", ItemBlocks);
    theme.Item("clockworkbowl", ItemBowl);
    theme.Item("clockworkcuckoo", ItemCuckoo);
    theme.Piece("clockwork", "clockwork-workshop", [] {
        Backdrop b = ClockworkWorkshop(-3.0, 1);
        // A backdrop has its origin at the top left, while Tile expects the base centre, hence the
        // move by half the width and the full height. The body alone is passed on, so anything in
        // b.defs would not reach the tile.
        return At(-BackdropW / 2.0, -BackdropH, 1, b.body);
    }, BackdropW, BackdropH);
    // The teeth make the gear 240 px across, and the box leaves a little room for the outline.
    theme.Piece("clockwork", "clockwork-gear", [] { return ClockworkGear(100); }, 250, 250, true);
    theme.Piece("clockwork", "clockwork-belt", [] { return ClockworkBelt(400); }, 420, 70, true);
    theme.Piece("clockwork", "clockwork-bench", [] { return ClockworkBench(400, 300); }, 420, 310);
    theme.Piece("clockwork", "clockwork-crate", [] { return ClockworkCrate(200); }, 220, 140);
    theme.Piece("clockwork", "clockwork-spares-bin", [] { return ClockworkSparesBin(220); }, 240, 210);
    theme.Piece("clockwork", "clockwork-pit", [] { return At(0, -150, 1, ClockworkPit(400, 300)); }, 420, 310);
    theme.Piece("clockwork", "clockwork-lever", [] { return ClockworkLeverBox(120) + At(0, -84, 1, ClockworkLeverHandle(100), -30); }, 180, 220);
    theme.Piece("clockwork", "clockwork-soldier", [] { return ClockworkSoldier(300); }, 200, 310);
    theme.Piece("clockwork", "clockwork-block", [] { return ClockworkBlock(100, Art::Pal::Blue); }, 120, 120, true);
    theme.Piece("clockwork", "clockwork-cuckoo-clock", [] {
        // Pendulum and weights are painted before the clock so that they hang from behind its
        // case. The hands come last, at -480 - 186 = -666, the dial's centre; the short one,
        // turned by 120 degrees, shows four o'clock.
        return At(0, -480, 1, ClockworkPendulum(220) + At(-60, 0, 1, ClockworkWeight(260)) + At(60, 0, 1, ClockworkWeight(200))) +
               At(0, -480, 1, ClockworkCuckooClock(300)) + At(0, -666, 1, ClockworkClockHand(80, 12) + At(0, 0, 1, ClockworkClockHand(56, 14), 120));
    }, 380, 720);
    theme.Piece("clockwork", "clockwork-cuckoo", [] { return ClockworkCuckoo(100); }, 140, 110);
    theme.Piece("clockwork", "clockwork-door-open", [] { return ClockworkDoorOpen(80); }, 130, 110, true);
    theme.Piece("clockwork", "clockwork-book", [] { return At(-130, 0, 1, ClockworkBook(120, false)) + At(110, 0, 1, ClockworkBook(220, true)); }, 420, 170);
}
