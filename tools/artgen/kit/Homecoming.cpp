// Home again: the Crow's nest of shiny things on the meadow tower, the junk against its
// door, the marbles on its stairs, the egg that hatches and the happy end's garden,
// flag and photo frame.
#include "tools/artgen/kit/Homecoming.h"

#include <cmath>

#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds the homecoming props, meadow and tower stairs as SVG text. A function joins shape
// strings, and a shape appended later paints over the earlier ones, so the order of the lines is
// the layering. Many props are drawn in fixed units and brought to the asked size by one factor,
// s, while the meadow and the stairs are laid out in world units. The block at the end gives the
// theme a name for the drawings it offers, some as items and some as pieces with a sample size.
constexpr const char* Twig = "#A8733F";
constexpr const char* Silver = "#D5D8E4";
constexpr const char* Gold = "#F7C948";
constexpr const char* GoldDark = "#D9A42E";
constexpr const char* Chick = "#FFD84A";
constexpr const char* TowerStone = "#9C96AE";
constexpr const char* Tread = "#C2BCD2";

// Joins a pair with a space, as path data wants after a command letter; the letter itself comes
// from the caller.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// The highlight stays inside the disc at any radius: its centre lies about 0.49 r away and its own
// radius is 0.32 r, so it reaches 0.81 r towards the upper right.
std::string Dot(double x, double y, double r) { return Circle(x, y, r, Pal::Ink, 0) + Circle(x + r * 0.35, y - r * 0.35, r * 0.32, Pal::White, 0); }

std::string ItemGoldenSpoon() { return At(100, 100, 1, HomecomingSpoon(180, true), -35); }
std::string ItemSpoon() { return At(100, 100, 1, HomecomingSpoon(180, false), -35); }
std::string ItemMarbles() {
    // Blue and red lie about 61 px apart with radii adding up to 64, so red, drawn later, overlaps
    // blue slightly; green overlaps blue in the same way but clears red.
    return At(70, 120, 1, HomecomingMarble(34, Pal::Blue)) + At(130, 130, 1, HomecomingMarble(30, Pal::Red)) + At(104, 70, 1, HomecomingMarble(28, Pal::Green));
}

}  // namespace

Backdrop HomeMeadow() {
    Backdrop b = Sky(SkyKind::Day, 11);
    b.Add(Hills(-1.6, "#B9E08F", 3));
    b.Add(At(BX(-6.4), BY(-1.9), 1, TreeRound(330, Pal::Grass, 2)) + At(BX(6.6), BY(-2.0), 1, TreePine(360)));
    b.Add(Ground(GroundKind::Grass, -3.0, 7));
    // Added after the grass so that the water lies over it.
    b.Add(River({-2.6, -0.6}, -3.0, 1.3, 5));  // the moat
    // The + 6 sinks both bases 6 px below the grass line at world y -3, so they look rooted in it.
    b.Add(At(BX(-4.6), BY(-3.0) + 6, 1, Bush(150, Pal::Grass, true)) + At(BX(4.9), BY(-3.0) + 6, 1, Flower(70, Pal::Yellow)));
    return b;
}

std::string HomecomingSpoon(double length, bool golden) {
    // The drawing runs from about x -100, the rounded end of the handle, to 102, the tip of the
    // bowl, so a length of 180 gives a factor of 0.9.
    const double s = length / 200;
    const std::string metal = golden ? Gold : Silver, shade = golden ? GoldDark : "#A9AEC0";
    std::string t = Path("M-96 -7 L30 -9 Q44 -10 50 -4 L50 4 Q44 10 30 9 L-96 7 Q-104 0 -96 -7 Z", metal, 5);
    t += Ellipse(68, 0, 34, 24, metal, 5) + Ellipse(72, 3, 20, 12, shade, 0) + Ellipse(58, -8, 8, 5, Pal::White, 0);
    return At(0, 0, s, t);
}

// Positions and the swirl's width are multiples of the radius, but the outline widths 5 and 4 are
// plain px, so a small marble gets a relatively heavier outline. The thin swirl goes down first
// and the coloured one, 9 px thick at radius 30, is laid over it as a raw path element, because it
// needs its own line colour.
std::string HomecomingMarble(double radius, const std::string& colour) {
    const double r = radius;
    return Circle(0, 0, r, Lighter(colour, 0.35), 5) + Path("M" + P(-r * 0.6, r * 0.3) + " Q" + P(0, -r * 0.5) + " " + P(r * 0.6, r * 0.1), "none", 4) +
           "<path d=\"M" + P(-r * 0.5, r * 0.35) + " Q" + P(0, -r * 0.45) + " " + P(r * 0.55, r * 0.15) + "\" fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"" + Num(r * 0.3) + "\" stroke-linecap=\"round\"/>" + Circle(-r * 0.35, -r * 0.4, r * 0.2, Pal::White, 0);
}

// The treasure is drawn before the bowl, whose front then hides the lower parts; moving the bowl
// up in the order would leave the spoons and coins floating in front of it.
std::string HomecomingNest(double width) {
    const double s = width / 300;
    std::string t;
    // the treasure heaped inside, sticking out over the rim
    t += At(-70, -92, 1, HomecomingSpoon(120, false), -60) + At(60, -96, 1, HomecomingSpoon(110, false), -120);
    t += Circle(-20, -86, 30, "#BFE3F2") + Circle(-24, -90, 20, "#E6F6FC", 0);  // a round mirror
    t += Path("M34 -120 Q20 -120 20 -96 L52 -96 Q52 -120 34 -120 Z", Gold) + Circle(36, -92, 6, GoldDark, 3);  // a bell
    // Only the first entry spells out std::pair: the element type is deduced from it and the bare
    // braces follow. Keep that one typed and its numbers doubles.
    for (auto [x, y] : {std::pair{-54.0, -72.0}, {8.0, -70.0}, {70.0, -74.0}, {-100.0, -66.0}, {104.0, -68.0}})
        t += Ellipse(x, y, 16, 12, Gold, 4) + Ellipse(x - 4, y - 3, 6, 4, "#FCE7A0", 0);
    // the bowl of twigs
    t += Path("M-150 -70 Q-140 0 0 0 Q140 0 150 -70 Q80 -50 0 -52 Q-80 -50 -150 -70 Z", Twig);
    // The start height alternates over two values and the end height over three, so the slants
    // repeat only after six twigs. For i = 5, x is 90 and the twig runs from (70, -48) to (120,
    // -38).
    for (int i = 0; i < 7; ++i) {
        const double x = -130 + i * 44;
        t += Line(x - 20, -56 + (i % 2) * 8, x + 30, -18 - (i % 3) * 10, 5, Pal::WoodDark);
    }
    // Two loose twigs poke out past the bowl's edges at -150 and 150, to -160 and 164.
    t += Line(-160, -72, -112, -58, 6, Pal::WoodDark) + Line(118, -60, 164, -78, 6, Pal::WoodDark);
    return At(0, 0, s, t);
}

// The pieces share a scale of 100 units to size, though not one exact height: the frame is 110
// units tall and the cup 92. A kind outside 0 to 3 falls through to the cup, so a new piece needs
// its case above the default.
std::string HomecomingJunk(int kind, double size) {
    const double s = size / 100;
    std::string t;
    switch (kind) {
        case 0:  // a cooking pot
            t = Rect(-50, -70, 100, 68, 14, "#7E8AA6") + Rect(-58, -78, 116, 16, 8, "#9AA6C0") + Rect(-72, -64, 18, 12, 6, Pal::Ink, 0) +
                Rect(54, -64, 18, 12, 6, Pal::Ink, 0);
            break;
        case 1:  // a cartwheel, about its hub half its size up
            // This wide ring covers radii 40 to 56. The brown ring drawn after the spokes covers
            // 41 to 51, so the first shows as an edge on both sides and the spoke ends, at 44,
            // vanish under the brown.
            t = Circle(0, -50, 48, "none", 16);
            for (int i = 0; i < 6; ++i) {
                // Six spokes, 60 degrees apart: i = 1 ends at about (22, -12).
                const double a = i * 3.14159 / 3;
                t += Line(0, -50, 44 * std::cos(a), -50 + 44 * std::sin(a), 6, Pal::WoodDark);
            }
            t += "<circle cx=\"0\" cy=\"-50\" r=\"46\" fill=\"none\" stroke=\"#8E5A33\" stroke-width=\"10\"/>" + Circle(0, -50, 12, Pal::Wood, 5);
            break;
        case 2:  // a kettle
            t = Path("M-44 0 Q-54 -60 0 -66 Q54 -60 44 0 Z", "#E8615A") + Path("M40 -36 L72 -60 L76 -52 L48 -22 Z", "#E8615A", 5) +
                Path("M-24 -66 Q0 -100 24 -66", "none", 7) + Circle(0, -68, 8, Pal::Ink, 0);
            break;
        case 3:  // a gilded picture frame with a little landscape
            t = Rect(-46, -110, 92, 110, 6, Gold) + Rect(-32, -96, 64, 82, 4, Pal::Sky, 4) + Path("M-32 -30 Q-10 -50 8 -34 Q20 -44 32 -32 L32 -14 L-32 -14 Z", Pal::Grass, 0) +
                Circle(14, -74, 9, Pal::Yellow, 0);
            break;
        default:  // a golden cup on its foot, with two handles
            t = Path("M-40 -92 L40 -92 Q40 -40 0 -34 Q-40 -40 -40 -92 Z", Gold) + Path("M-40 -80 Q-70 -80 -62 -58 Q-56 -46 -36 -50", "none", 7) +
                Path("M40 -80 Q70 -80 62 -58 Q56 -46 36 -50", "none", 7) + Rect(-8, -36, 16, 20, 3, GoldDark, 5) + Rect(-30, -18, 60, 18, 6, Gold) +
                Ellipse(-20, -76, 6, 10, "#FCE7A0", 0);
            break;
    }
    return At(0, 0, s, t);
}

std::string HomecomingStairs() {
    const double W = BackdropW, H = BackdropH;
    std::string t = Rect(0, 0, W, H, 0, TowerStone, 0);
    // courses of the round wall, bowed a little as a round room's are
    for (int row = 0; row < 40; ++row) {
        // Forty courses of 68 px reach past the canvas's 2600 px height, so the wall has no bare
        // strip at the bottom.
        const double y = row * 68;
        // A quadratic curve passes halfway to its control point, so the 26 px here bow the course
        // by 13 px in the middle.
        t += "<path d=\"M0 " + Num(y) + " Q" + Num(W / 2) + " " + Num(y + 26) + " " + Num(W) + " " + Num(y) + "\" fill=\"none\" stroke=\"#86809A\" stroke-width=\"5\"/>";
        // Odd rows start 60 px further right, half the 120 px spacing, which staggers the joints
        // like laid stone.
        for (double x = (row % 2) * 60 + 40; x < W; x += 120) t += Line(x, y + 10, x, y + 58, 5, "#86809A");
    }
    // a slit of sky high on the wall, a torch bracket beside the door
    t += Rect(BX(-3.6), BY(6.2), 70, 190, 35, Pal::Sky) + Rect(BX(-3.6) + 24, BY(6.2) + 30, 8, 140, 4, Pal::White, 0);
    // the floor
    t += Rect(0, BY(-3), W, H - BY(-3), 0, "#77708C", 6) + Rect(0, BY(-3), W, 22, 0, "#8F89A4", 0);
    // the treads: twelve steps from (-2.5, -3) to (3.5, 4), each 0.5 wide, 7/12 high
    const int steps = 12;
    // World units. The 7.0 keeps the division from being a whole-number one, which would give 0.
    // Twelve steps add up to 6 across and 7 up, and the landing, door and rail below repeat those
    // results as plain numbers, so change them together.
    const double x0 = -2.5, y0 = -3, dx = 0.5, dy = 7.0 / 12;
    std::string side = "M" + P(BX(x0), BY(y0));
    // Adds two corners a step, up the riser and then along the tread: the first goes to (-2.5,
    // -2.42) and on to (-2, -2.42). The closing part drops to the floor and returns along it.
    for (int i = 0; i < steps; ++i) side += " L" + P(BX(x0 + i * dx), BY(y0 + (i + 1) * dy)) + " L" + P(BX(x0 + (i + 1) * dx), BY(y0 + (i + 1) * dy));
    side += " L" + P(BX(x0 + steps * dx), BY(y0)) + " Z";
    t += Path(side, "#6E6884", 8);
    // The slabs come after the side so they cover its stepped edge. At 100 px to a world unit a
    // slab is 58 px wide, 4 px over its step at either end.
    for (int i = 0; i < steps; ++i)
        t += Rect(BX(x0 + i * dx) - 4, BY(y0 + (i + 1) * dy), dx * 100 + 8, 18, 4, Tread, 5);
    // the landing and the top room's door
    t += Rect(BX(3.5), BY(4), BX(7.6) - BX(3.5), BY(-3) - BY(4), 0, "#6E6884", 8) + Rect(BX(3.5) - 4, BY(4), BX(7.6) - BX(3.5), 18, 4, Tread, 5);
    // The sides are straight up to 5.6; the arch's control point at 6.4 brings its crown to 6.0.
    t += Path("M" + P(BX(3.9), BY(4)) + " L" + P(BX(3.9), BY(5.6)) + " Q" + P(BX(4.55), BY(6.4)) + " " + P(BX(5.2), BY(5.6)) + " L" + P(BX(5.2), BY(4)) + " Z", Pal::WoodDark);
    t += Circle(BX(5.0), BY(4.8), 8, Pal::Yellow, 4);
    // the rail along the stair
    t += Line(BX(-2.5), BY(-1.9), BX(3.5), BY(5.1), 10, Pal::WoodDark);
    // Posts stand one world unit, or two steps, apart, their tops rising 7/6 each time to match
    // the rail. For i = 1 the post at x -1.5 runs from -0.73 down to -1.25, the top of the third
    // tread.
    for (int i = 0; i <= 6; ++i) t += Line(BX(-2.5 + i), BY(-1.9 + i * 7.0 / 6), BX(-2.5 + i), BY(-3 + (i * 2 + 1) * dy), 6, Pal::WoodDark);
    return t;
}

std::string HomecomingEggHalf(bool top) {
    // The village egg of the kit's objects (centre 100, 110; 60 x 78), broken along its zigzag.
    const std::string zig = "L50 120 L70 104 L90 122 L110 104 L130 122 L150 106 L160 110";
    if (top) return Path("M40 112 " + zig + " A60 78 0 0 0 40 112 Z", Pal::Yellow) + Ellipse(80, 80, 14, 22, "#FCE7A0", 0);
    return Path("M40 112 " + zig + " A60 78 0 0 1 40 112 Z", Pal::Yellow);
}

std::string HomecomingChick(double height) {
    const double s = height / 160;
    std::string t = Line(-18, -10, -22, 0, 6, Pal::Orange) + Line(18, -10, 22, 0, 6, Pal::Orange);
    // The wings precede the body so that it covers their roots. The path is written out twice, so
    // edit both copies to keep the wings alike.
    t += Path("M-56 -70 Q-96 -110 -84 -128 Q-70 -96 -44 -92 Z", Darker(Chick, 0.1)) + Mirrored(Path("M-56 -70 Q-96 -110 -84 -128 Q-70 -96 -44 -92 Z", Darker(Chick, 0.1)));
    t += Ellipse(0, -62, 56, 56, Chick) + Circle(0, -118, 40, Chick);
    t += Path("M-6 -150 Q0 -170 8 -156 Q14 -172 18 -150", "none", 5);  // a tuft
    // The eyes are placed one by one, not mirrored, so both highlights sit at the upper right.
    t += Dot(-16, -122, 7) + Dot(16, -122, 7) + Ellipse(-28, -104, 8, 5, Pal::Pink, 0) + Ellipse(28, -104, 8, 5, Pal::Pink, 0);
    t += Path("M-10 -108 L10 -108 L0 -92 Z", Pal::Orange, 4);
    return At(0, 0, s, t);
}

std::string HomecomingGarden(double width, unsigned seed) {
    const double w = width / 2;
    Seeded rnd(seed);
    std::string t;
    // A bush stands in the middle of its quarter of the bed: at 400 px wide they are at -150, -50,
    // 50 and 150, each about 91 px wide.
    for (int i = 0; i < 4; ++i) t += At(-w + width * (i + 0.5) / 4, 0, 1, Bush(width / 4.4, i % 2 ? Pal::Grass : Pal::GrassDark, i % 2 == 0));
    const char* petals[] = {Pal::Pink, Pal::Yellow, Pal::Red, Pal::Purple, Pal::White, Pal::Orange};
    // Flowers keep to nine equal slots, shifted by at most 8 px, so the bed has no large gaps.
    // Their number and size ignore the width, so a narrow bed looks crowded. The 6 is the length
    // of petals and must change with it.
    for (int i = 0; i < 9; ++i) t += At(-w + width * (i + 0.5) / 9 + rnd.Range(-8, 8), 4, 1, Flower(rnd.Range(60, 90), petals[rnd.Pick(6)]));
    return t;
}

std::string HomecomingFlag(double height, const std::string& cloth) {
    const double s = height / 200;
    // The height measures the pole; the knob rises 13 units above it. The thin pale line over the
    // thick one leaves a 2.5 unit edge on either side.
    return At(0, 0, s, Line(0, 0, 0, -200, 8) + Line(0, 0, 0, -200, 3, "#C9C4D4") + Circle(0, -204, 9, Pal::Yellow, 4) +
                           Path("M4 -196 Q50 -210 96 -186 Q70 -164 96 -140 Q50 -160 4 -144 Z", cloth) + Circle(46, -170, 10, Pal::Yellow, 4));
}

std::string HomecomingPhotoFrame(double width, double height) {
    const double w = width / 2, h = height / 2, b = 46, chin = 140;
    // Two rectangles in one path: the even-odd rule leaves the inner one unfilled, so the picture
    // beneath shows through. The border is 46 px but 140 at the bottom, so a 400 x 300 window
    // gives a 492 x 486 frame and the origin stays at the window's centre.
    std::string d = "M" + P(-w - b, -h - b) + " L" + P(w + b, -h - b) + " L" + P(w + b, h + chin) + " L" + P(-w - b, h + chin) + " Z M" + P(-w, -h) + " L" +
                    P(-w, h) + " L" + P(w, h) + " L" + P(w, -h) + " Z";
    std::string t = "<path d=\"" + d + "\" fill=\"#FFFDF6\" fill-rule=\"evenodd\" " + Stroke(8) + "/>";
    // The sign of x picks the tilt, so the two tapes lean opposite ways only when the window is
    // wider than 40 px.
    for (double x : {-w + 20, w - 20}) t += At(x, -h - b, 1, Rect(-60, -18, 120, 36, 4, "#F2E3B8", 0), x < 0 ? -30 : 30);
    return t;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Homecoming) {
    // The position in this list is the kind handed to HomecomingJunk, so keep the order in step
    // with its cases.
    static constexpr const char* JunkNames[] = {"junk-pot", "junk-wheel", "junk-kettle", "junk-frame", "junk-cup"};
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("homecomingspoon", ItemSpoon);
    theme.Item("homecominggoldenspoon", ItemGoldenSpoon);
    theme.Item("homecomingmarbles", ItemMarbles);
    theme.Piece("thing", "crow-nest", [] { return HomecomingNest(300); }, 340, 150);
    // The lambda copies k, so each piece keeps its own kind after the loop has moved on.
    for (int k = 0; k < 5; ++k) theme.Piece("thing", std::string(JunkNames[k]), [k] { return HomecomingJunk(k, 100); }, 160, 120);
    // The trailing true goes to the spoon and the marble, which are drawn about their centre; the
    // other pieces here leave it out.
    theme.Piece("thing", "gold-spoon", [] { return HomecomingSpoon(160, true); }, 180, 60, true);
    theme.Piece("thing", "marble", [] { return HomecomingMarble(30, Pal::Blue); }, 70, 70, true);
    theme.Piece("animal", "chick", [] { return HomecomingChick(160); }, 200, 180);
    // The halves sit 30 px apart vertically to show the break; -100 brings the egg's middle, x 100
    // in its box, onto the origin.
    theme.Piece("thing", "egg-halves", [] { return At(-100, -200, 1, HomecomingEggHalf(true)) + At(-100, -170, 1, HomecomingEggHalf(false)); }, 140, 190);
    theme.Piece("plant", "garden", [] { return HomecomingGarden(400); }, 420, 120);
    theme.Piece("thing", "flag", [] { return HomecomingFlag(200); }, 120, 220);
}
