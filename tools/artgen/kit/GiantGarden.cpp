// The giant's garden's pieces and its everyday objects: a ladybird to ride, a
// flower stem to climb, a mushroom and a leaf against the hose, a ball of wool for
// the cat, a boot to hide in and its lace to climb.
#include "tools/artgen/kit/GiantGarden.h"

#include <tuple>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr const char* Stem = "#5FA347";
constexpr const char* StemDark = "#4A8A3A";
constexpr const char* Blade = "#6DB84F";

// Gives a bare "x y" pair for path data. The caller writes the command letter in front and the
// space between two pairs.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// The fill has to be "none", or an open line would be filled across its two ends. The width counts
// in the units of the group the stroke ends up in, so a stroke inside a scaled group is scaled
// with it. `d` goes straight into a quoted attribute and must hold no double quote.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}
// A line with the plum outline round it.
std::string Outlined(const std::string& d, const std::string& colour, double width) {
    // The wider ink stroke comes first because later elements paint over earlier ones. Half of the
    // extra 10 shows on each side: a width of 8 lies on an 18 wide ink line, leaving 5 of ink
    // either side.
    return Stroked(d, Pal::Ink, width + 10) + Stroked(d, colour, width);
}

constexpr const char* Brick = "#C8674E";
constexpr const char* BrickDark = "#A24F3C";
constexpr const char* Leather = "#8E5A33";
constexpr const char* LeatherDark = "#6E4428";
constexpr const char* Door = "#B07A4A";
constexpr const char* DoorDark = "#8E5A33";
constexpr const char* Jet = "#86D0EA";

// ---- everyday objects (a 200 x 200 box) --------------------------------------------------

std::string ItemLadybird() { return At(100, 150, 1, GiantGardenLadybird(170)); }
// The arrow is added last because the flower's right leaf reaches about x = 147, up to the arrow's
// shaft, and would otherwise be painted over it.
std::string ItemStem() {
    return At(100, 196, 1, GiantGardenFlower(190, Pal::Pink, 2)) + Stroked("M150 170 L150 70", Pal::Ink, 6) + Path("M138 80 L150 58 L162 80 Z", Pal::Ink, 3);
}
// The cap is 1.2 times the height, so 150 gives 180: it runs from x = 10 to x = 190 and just fits
// the box.
std::string ItemMushroom() { return At(100, 186, 1, GiantGardenMushroom(150)); }
std::string ItemLeaf() { return At(100, 190, 1, GiantGardenLeaf(170)); }
// The ball sits right of the middle to make room for its loose end, which reaches 1.6 radii to the
// left: with a radius of 65 that is 104, ending at x = 6.
std::string ItemWool() { return At(110, 110, 1, GiantGardenWool(130)); }
// A little fish: a feast for him, a crumb for the giant cat.
std::string ItemFish() { return At(100, 104, 1, Fish(164)); }
std::string ItemBoot() { return At(96, 186, 1, GiantGardenBoot(160)); }
// The boot comes to 190 * 0.68, about 129 px tall, which puts the foot of its lace near x = 38.
// That leaves the left edge free for the arrow, whose head spans x = 6 to 30.
std::string ItemShoelace() {
    return At(100, 188, 0.68, GiantGardenBoot(190)) + Stroked("M18 170 L18 80", Pal::Ink, 6) + Path("M6 90 L18 68 L30 90 Z", Pal::Ink, 3);
}

}  // namespace

// The bands cover the top 70% of the backdrop in eight equal strips, dark to pale. The seed
// decides the clouds and nothing else; they draw from one generator in turn, so an extra draw
// before or inside the loop changes the clouds after it.
Backdrop GiantGardenSky(unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    const char* bands[] = {"#6FB7E8", "#7DC0EB", "#8BC9EE", "#99D1F0", "#A7D9F2", "#B5E0F4", "#C3E7F6", "#D0EDF8"};
    const double band = BackdropH * 0.7 / 8.0;
    // The palest colour is laid over the whole backdrop first, so the part below the last band
    // continues it without an edge.
    b.Add(Rect(-20, 0, BackdropW + 40, BackdropH, 0, bands[7], 0));
    // Each band starts 2 px early and is 4 px taller than its share, so neighbours overlap and no
    // thin seam shows between them. The 20 px past each side does the same for the backdrop's
    // edges.
    for (int i = 0; i < 8; ++i) b.Add(Rect(-20, band * i - 2, BackdropW + 40, band + 4, 0, bands[i], 0));
    b.Add(At(BX(4.2), BY(7.2), 1, Sun(90)));
    for (int i = 0; i < 4; ++i) b.Add(At(BX(rng.Range(-7, 7)), BY(rng.Range(3.0, 7.0)), 1, Cloud(rng.Range(220, 340), Pal::White, rng.Next())));
    return b;
}

// The flower is drawn in units of 1000 to its height and scaled once at the end, outlines
// included. The foot stays at the origin whatever the seed; only the top of the stem, and the head
// with it, moves up to 40 units sideways.
std::string GiantGardenFlower(double height, const std::string& petals, unsigned seed) {
    Seeded rng(seed);
    const double s = height / 1000;
    const double lean = rng.Range(-40, 40);
    std::string t;
    // The same curve is stroked twice, 52 wide in ink and then 38 wide in green, which leaves 7
    // units of outline on each side. Both copies must keep the same points or the outline slips
    // off the stem.
    t += "<path d=\"M0 0 Q" + P(-20 + lean * 0.3, -500) + " " + P(lean, -860) + "\" fill=\"none\" stroke=\"#3B2F4A\" stroke-width=\"52\" stroke-linecap=\"round\"/>";
    t += "<path d=\"M0 0 Q" + P(-20 + lean * 0.3, -500) + " " + P(lean, -860) + "\" fill=\"none\" stroke=\"" + Stem + "\" stroke-width=\"38\" stroke-linecap=\"round\"/>";
    t += Path("M-8 -300 Q-160 -420 -260 -330 Q-160 -280 -8 -300 Z", Stem, 8);
    t += Path("M8 -480 Q170 -600 250 -500 Q160 -450 8 -480 Z", StemDark, 8);
    std::string head;
    // Eight petals at 45 degree steps close the ring. Each starts 3 units from the centre (95 -
    // 92), and the yellow disc of radius 70 added afterwards hides where they crowd together.
    for (int i = 0; i < 8; ++i) head += At(0, 0, 1, Ellipse(0, -95, 52, 92, petals, 8), i * 45.0);
    head += Circle(0, 0, 70, Pal::Yellow, 8) + Circle(-20, -20, 14, Lighter(Pal::Yellow, 0.5), 0);
    t += At(lean, -860, 1, head);
    return At(0, 0, s, t);
}

// The tip may lean up to 18% of the height, and both edges take 0.4 of that lean at their control
// points, so the blade bends without pinching. At 300 px the foot is 36 px wide and the tip lies
// at most 54 px to one side. Nothing is scaled afterwards, so the outline stays 6 px at any
// height.
std::string GiantGardenBlade(double height, unsigned seed) {
    Seeded rng(seed);
    const double h = height, lean = rng.Range(-0.18, 0.18) * h;
    const double w = h * 0.06;
    return Path("M" + P(-w, 0) + " Q" + P(-w * 0.6 + lean * 0.4, -h * 0.6) + " " + P(lean, -h) + " Q" + P(w * 0.6 + lean * 0.4, -h * 0.6) + " " +
                    P(w, 0) + " Z",
                rng.Pick(2) ? Blade : Pal::GrassDark, 6);
}

std::string GiantGardenGrass(double width, double height, unsigned seed) {
    Seeded rng(seed);
    std::string t;
    // The step to the next blade is itself random, 40 to 80 px, so a wall 400 px wide gets between
    // 6 and 11 blades. The feet stay within the width, but a leaning tip can pass it. Each blade
    // takes its own seed from the generator, so neighbours differ.
    for (double x = -width / 2; x <= width / 2; x += rng.Range(40, 80)) t += At(x, 0, 1, GiantGardenBlade(height * rng.Range(0.6, 1.0), rng.Next()));
    return t;
}


// Height sets the brick size as well: four courses, each brick 2.2 times as long as it is high.
// The height must be above zero, since the loop over the joints steps by that length and would
// never end with a step of zero.
std::string GiantGardenBricks(double width, double height) {
    std::string t = Rect(0, -height, width, height, 8, Brick);
    const double bh = height / 4, bw = bh * 2.2;
    for (int r = 0; r < 4; ++r) {
        const double y = -height + r * bh;
        if (r > 0) t += Line(4, y, width - 4, y, 5);
        // Odd courses start their joints half a brick in, to give a running bond. For 300 x 140 a
        // brick is 77 x 35: even courses have joints at 77, 154 and 231, odd ones at 38.5, 115.5,
        // 192.5 and 269.5. The last 10 px stay free of joints.
        for (double x = (r % 2 ? bw / 2 : bw); x < width - 10; x += bw) t += Line(x, y + 3, x, y + bh - 3, 5);
        t += Rect(10, y + bh * 0.15, width - 20, bh * 0.12, 4, Lighter(Brick, 0.18), 0);
    }
    // The capping goes on last to hide the top of the wall. It overhangs 6 px at each end and
    // rises 14 px above y = -height, so allow for that when placing something on it.
    t += Rect(-6, -height - 14, width + 12, 22, 8, BrickDark, 5);
    return t;
}

// Drawn 200 units long and then scaled. The order is the layering: legs, then wings and body over
// the tops of the legs, then the head with its eye and feelers. Legs and head are shared by both
// poses, so they stay put when `flying` changes.
std::string GiantGardenLadybird(double width, bool flying) {
    const double s = width / 200;
    std::string t;
    for (double x : {-50.0, -10.0, 30.0}) t += Line(x, -20, x - 16, 0, 7) + Line(x, -20, x + 10, 0, 7);
    if (flying) {
        t += Faded(0.6, Ellipse(-40, -120, 80, 40, "#E6F4FA", 5)) + Faded(0.6, Ellipse(20, -126, 70, 36, "#E6F4FA", 5));
        // The two wing cases mirror each other and are turned 10 degrees outwards about their
        // hinges. The dark body follows them so that it covers both hinges at y = -60.
        t += At(-20, -60, 1, Path("M0 0 Q-90 -50 -70 -110 Q-20 -90 0 0 Z", Pal::Red), -10);
        t += At(10, -60, 1, Path("M0 0 Q90 -50 70 -110 Q20 -90 0 0 Z", Pal::Red), 10);
        t += Ellipse(-5, -40, 66, 30, "#3B2F4A", 0);
    } else {
        t += Path("M-90 -20 Q-90 -110 0 -110 Q80 -110 80 -20 Z", Pal::Red);
        t += Line(-5, -108, -5, -22, 5);
        // Only the first entry names its type; the braced ones after it take theirs from it, so it
        // has to stay first and spelled out.
        for (auto [x, y, r] : {std::tuple{-50.0, -70.0, 14.0}, {-30.0, -36.0, 11.0}, {30.0, -74.0, 14.0}, {44.0, -38.0, 10.0}, {-8.0, -92.0, 8.0}})
            t += Circle(x, y, r, Pal::Ink, 0);
        t += Ellipse(-40, -92, 18, 9, Lighter(Pal::Red, 0.4), 0);
    }
    t += Path("M70 -20 Q70 -80 104 -70 Q128 -56 120 -30 Q112 -16 70 -20 Z", Pal::Ink, 4);
    t += Circle(104, -56, 9, Pal::White, 0) + Circle(106, -56, 4, Pal::Ink, 0);
    t += Stroked("M108 -76 Q116 -104 132 -108 M98 -78 Q96 -106 110 -118", Pal::Ink, 5);
    return At(0, 0, s, t);
}

// The stalk comes before the cap, which covers its top end. The rim hangs 120 to 132 units up out
// of 200, so a mushroom 150 px tall leaves at least 90 px of room beneath.
std::string GiantGardenMushroom(double height) {
    const double s = height / 200;
    std::string t = Path("M-22 0 Q-30 -80 -18 -130 L18 -130 Q30 -80 22 0 Z", Pal::Cream);
    t += Path("M-120 -120 Q-116 -210 0 -214 Q116 -210 120 -120 Q60 -132 0 -130 Q-60 -132 -120 -120 Z", Pal::Red);
    for (auto [x, y, r] : {std::tuple{-70.0, -160.0, 16.0}, {-10.0, -190.0, 14.0}, {50.0, -166.0, 18.0}, {96.0, -138.0, 9.0}})
        t += Circle(x, y, r, Pal::Cream, 4);
    t += Ellipse(0, -2, 40, 6, Darker(Pal::Grass, 0.2), 0);
    return At(0, 0, s, t);
}

// Both shapes share the stalk and the hand at the origin, so a scene can swap the whole leaf for
// the torn one without moving anything. The stalk runs up to -110, past the lower edge of the
// leaf, which is painted over its end.
std::string GiantGardenLeaf(double width, bool torn) {
    const double s = width / 200;
    std::string t = Outlined("M0 0 L0 -110", Pal::GrassDark, 8);
    if (torn) {
        t += Path("M-96 -100 L-70 -130 L-56 -112 L-40 -150 L-20 -124 L0 -162 L16 -126 L40 -150 L52 -114 L72 -132 L96 -100 Q40 -90 0 -100 Q-40 -90 -96 -100 Z",
                  Pal::Grass);
        t += Stroked("M-60 -104 L-50 -118 M30 -104 L44 -124", Pal::GrassDark, 5);
    } else {
        t += Path("M-100 -100 Q-90 -190 0 -196 Q90 -190 100 -100 Q50 -90 0 -104 Q-50 -90 -100 -100 Z", Pal::Grass);
        t += Stroked("M0 -104 L0 -190 M0 -140 L-50 -170 M0 -140 L50 -170 M0 -118 L-60 -126 M0 -118 L60 -126", Pal::GrassDark, 5);
    }
    return At(0, 0, s, t);
}

std::string GiantGardenHose(double width) {
    const double s = width / 200;
    // The hose begins where the nozzle ends: the nozzle is 64 long and turned by -40 degrees, so
    // its back end lies at (64 cos 40, -64 sin 40), about (49, -41). Change the length or the
    // angle and this point must follow.
    std::string t = Outlined("M49 -41 Q120 -100 140 -200 Q150 -280 240 -320", Pal::Green, 40);
    t += At(0, 0, 1, Rect(0, -26, 64, 52, 10, Pal::Yellow) + Rect(-14, -16, 20, 32, 6, Pal::StoneDark, 5), -40);
    return At(0, 0, s, t);
}

std::string GiantGardenSpray(double length) {
    const double l = length;
    std::string t = Path("M0 -12 Q" + P(-l * 0.5, -l * 0.1) + " " + P(-l, 10) + " L" + P(-l, 40) + " Q" + P(-l * 0.5, l * 0.02) + " " + P(0, 12) + " Z", Jet, 5);
    t += Stroked("M-20 -4 Q" + P(-l * 0.5, -l * 0.07) + " " + P(-l * 0.9, 16), Pal::White, 6);
    // Seeding from the length gives each length its own fixed drops; 300.2 and 300.9 share them,
    // as the cast drops the fraction. The length must not be negative for this cast. Drops reach
    // up to 64 px beyond the end of the jet.
    Seeded rng(static_cast<unsigned>(l));
    for (int i = 0; i < 9; ++i) t += Circle(-l + rng.Range(-50, 40), rng.Range(-30, 80), rng.Range(7, 14), Jet, 4);
    return t;
}

std::string GiantGardenWool(double diameter) {
    const double r = diameter / 2;
    // The loose end starts inside the ball, 0.92 of the radius from its centre, so the ball
    // painted over it hides the join. It is stroked by hand because Outlined would add 5 px of ink
    // on each side, too heavy for a thread 4 px wide.
    std::string t = Stroked("M" + P(-r * 0.6, r * 0.7) + " Q" + P(-r * 1.2, r * 1.0) + " " + P(-r * 1.6, r * 0.7), Pal::Ink, 8);
    t += Stroked("M" + P(-r * 0.6, r * 0.7) + " Q" + P(-r * 1.2, r * 1.0) + " " + P(-r * 1.6, r * 0.7), Pal::Pink, 4);
    t += Circle(0, 0, r, Pal::Pink);
    for (double k : {-0.6, -0.2, 0.2, 0.6})
        t += Stroked("M" + P(-r * 0.9, r * k) + " Q" + P(0, r * (k - 0.5)) + " " + P(r * 0.9, r * k), Darker(Pal::Pink, 0.18), 4);
    t += Stroked("M" + P(-r * 0.3, -r * 0.9) + " Q" + P(r * 0.3, 0) + " " + P(-r * 0.2, r * 0.9), Darker(Pal::Pink, 0.18), 4);
    return t;
}

std::string GiantGardenBoot(double height) {
    const double s = height / 200;
    std::string t;
    // the lace first, hanging down the left side to the ground
    t += Outlined("M-40 -176 Q-92 -140 -78 -80 Q-66 -30 -96 0", Pal::Cream, 8);
    t += Path("M-70 -200 L40 -200 L44 -90 Q120 -84 150 -40 Q160 -10 150 0 L-74 0 Q-84 -100 -70 -200 Z", Leather);
    t += Path("M-76 -10 L152 -10 L150 0 L-74 0 Z", LeatherDark, 5);
    t += Path("M-74 -206 L44 -206 L44 -186 L-72 -186 Z", LeatherDark, 5);
    // Three rows fit, at y = -170, -144 and -118; the next, at -92, fails the test. Each lace
    // rises 4 units towards its eyelet on the right.
    for (double y = -170; y < -100; y += 26) t += Circle(30, y, 6, Pal::Stone, 3) + Line(-30, y + 4, 30, y, 5, "#FFF4DC");
    t += Ellipse(86, -60, 20, 10, Lighter(Leather, 0.25), 0);
    return At(0, 0, s, t);
}

std::string GiantGardenDoor(double width, double height, double kx, double ky, double keyhole) {
    const double w = width, h = height, k = keyhole;
    // `grow` pushes the whole outline outwards by that many px, so one shape serves as both the
    // hole (0) and the plate's edge (34). For a keyhole of 120 the radius is 30 and the arc's ends
    // lie 28.8 apart; the large arc between them makes the hole about 122 px high and 60 wide.
    auto keyholePath = [&](double grow) {
        const double r = k * 0.25 + grow, cy = ky - k * 0.7;
        return "M" + P(kx - k * 0.12 - grow, cy + r * 0.6) + " A" + Num(r) + " " + Num(r) + " 0 1 1 " + P(kx + k * 0.12 + grow, cy + r * 0.6) + " L" +
               P(kx + k * 0.25 + grow, ky + grow) + " L" + P(kx - k * 0.25 - grow, ky + grow) + " Z";
    };
    // Door and keyhole are one path, and the even-odd rule leaves the inner shape unfilled. `ky`
    // counts upwards as a negative number, like every height here.
    std::string t = "<path d=\"M0 0 L0 " + Num(-h) + " L" + P(w, -h) + " L" + P(w, 0) + " Z " + keyholePath(0) +
                    "\" fill=\"" + Door + "\" fill-rule=\"evenodd\"" + Stroke(8) + "/>";
    for (double x = w / 5; x < w - 10; x += w / 5) t += "<path d=\"M" + P(x, -h + 10) + " L" + P(x, -10) + "\" stroke=\"" + DoorDark + "\" stroke-width=\"8\"/>";
    // the brass plate round the keyhole
    t += "<path d=\"" + keyholePath(34) + " " + keyholePath(0) + "\" fill=\"" + Pal::Yellow + "\" fill-rule=\"evenodd\"" + Stroke(6) + "/>";
    // The knob's height and size follow the keyhole and not the door, so a larger keyhole also
    // lifts and enlarges the knob.
    t += Circle(kx, ky - k * 1.75, k * 0.3, Pal::Yellow, 8) + Circle(kx - k * 0.08, ky - k * 1.83, k * 0.08, Lighter(Pal::Yellow, 0.5), 0);
    return t;
}

std::string GiantGardenWorkshop(double width) {
    const double s = width / 200;
    std::string t = Rect(-100, -100, 200, 200, 0, "#5A3F2E", 0) + Rect(-100, 30, 200, 70, 0, "#7A5A3E", 0);
    auto gear = [](double x, double y, double r, const std::string& c) {
        std::string g;
        // Each tooth runs from 0.78 to 1.18 of the radius: the disc added next covers its root and
        // 0.18 sticks out. The hub takes the wall's colour, so it reads as a hole.
        for (int i = 0; i < 8; ++i) g += At(x, y, 1, Rect(-r * 0.18, -r * 1.18, r * 0.36, r * 0.4, 3, c, 4), i * 45.0);
        return g + Circle(x, y, r, c, 4) + Circle(x, y, r * 0.35, "#5A3F2E", 4);
    };
    // The first two gears mesh: their centres are about 66 apart, more than the radii together
    // (58) and less than the radii with teeth (about 68). Keep that when moving either one.
    t += gear(-40, -40, 34, Pal::Yellow) + gear(22, -64, 24, Pal::Orange) + gear(40, 0, 20, Pal::Stone);
    t += Rect(-70, 20, 40, 30, 6, Pal::Red, 4) + Circle(-58, 56, 7, Pal::Ink, 0) + Circle(-40, 56, 7, Pal::Ink, 0);
    t += Path("M20 50 L34 10 L48 50 Z", Pal::Blue, 4);
    return At(0, 0, s, t);
}

// Skin fills the whole square so that no gap shows around the eye in the keyhole. It has the same
// size and centre as the workshop, so one can take the other's place behind the door.
std::string GiantGardenEye(double width) {
    const double s = width / 200;
    std::string t = Rect(-100, -100, 200, 200, 0, "#E8B58C", 0);
    t += Ellipse(0, 0, 90, 56, Pal::White, 6) + Circle(0, 4, 40, "#5FA347", 5) + Circle(0, 4, 18, Pal::Ink, 0) + Circle(-12, -8, 8, Pal::White, 0);
    t += Stroked("M-96 -50 Q0 -110 96 -50", Pal::Ink, 8) + Stroked("M-80 -76 Q0 -120 80 -76", "#6B4226", 14);
    return At(0, 0, s, t);
}
}  // namespace Art::Kit

// This block stands outside Art::Kit, so the drawing functions, including the unnamed namespace's
// Item functions, are found through the using lines.
KESTRUN_KIT_THEME(GiantGarden) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("giantgardenladybird", ItemLadybird);
    theme.Item("giantgardenstem", ItemStem);
    theme.Item("giantgardenmushroom", ItemMushroom);
    theme.Item("giantgardenleaf", ItemLeaf);
    theme.Item("giantgardenwool", ItemWool);
    theme.Item("giantgardenfish", ItemFish);
    theme.Item("giantgardenboot", ItemBoot);
    theme.Item("giantgardenshoelace", ItemShoelace);
    theme.Piece("giant garden", "giant-garden-flower", [] { return GiantGardenFlower(400, Pal::Pink, 2); }, 240, 410);
    theme.Piece("giant garden", "giant-garden-blade", [] { return GiantGardenBlade(300, 3); }, 120, 310);
    theme.Piece("giant garden", "giant-garden-grass", [] { return GiantGardenGrass(400, 200, 4); }, 440, 210);
    theme.Piece("giant garden", "giant-garden-bricks", [] { return GiantGardenBricks(300, 140); }, 320, 160);
    theme.Piece("giant garden", "giant-garden-ladybird", [] { return GiantGardenLadybird(200); }, 260, 130);
    theme.Piece("giant garden", "giant-garden-ladybird-flying", [] { return GiantGardenLadybird(200, true); }, 260, 200);
    theme.Piece("giant garden", "giant-garden-mushroom", [] { return GiantGardenMushroom(200); }, 260, 220);
    theme.Piece("giant garden", "giant-garden-leaf", [] { return GiantGardenLeaf(200); }, 220, 210);
    theme.Piece("giant garden", "giant-garden-leaf-torn", [] { return GiantGardenLeaf(200, true); }, 220, 210);
    theme.Piece("giant garden", "giant-garden-hose", [] { return At(-60, 150, 1, GiantGardenHose(200)); }, 240, 330);
    // The jet runs left from its origin, so moving it 150 to the right centres its 300 px.
    theme.Piece("giant garden", "giant-garden-spray", [] { return At(150, 0, 1, GiantGardenSpray(300)); }, 360, 140, true);
    theme.Piece("giant garden", "giant-garden-wool", [] { return GiantGardenWool(140); }, 240, 160, true);
    theme.Piece("giant garden", "giant-garden-boot", [] { return GiantGardenBoot(200); }, 270, 220);
    // The door's origin is its bottom left corner; half its width to the left centres it.
    theme.Piece("giant garden", "giant-garden-door", [] { return At(-150, 0, 1, GiantGardenDoor(300, 400, 180, -160, 120)); }, 320, 410);
    theme.Piece("giant garden", "giant-garden-workshop", [] { return GiantGardenWorkshop(200); }, 210, 210, true);
    theme.Piece("giant garden", "giant-garden-eye", [] { return GiantGardenEye(200); }, 210, 210, true);
}
