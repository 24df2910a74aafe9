// The castle dungeon's pieces and its objects: a spoon, a match, the winch's
// wheel, a bar of soap and a lever to choose.
#include "tools/artgen/kit/Dungeon.h"

#include <cmath>
#include <vector>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds the dungeon scene as SVG text: small shape strings are joined in painting order, so
// whatever is appended later covers what came before. y grows downward, so a piece standing on its
// base lies at negative y, while hanging pieces and the moat grow downward from 0. Some pieces are
// drawn in fixed units and scaled at the end through At; others use their pixel sizes directly,
// keeping bar and outline thickness constant. The item wrappers and the theme block at the bottom
// call these drawing functions and shift each result to suit its own origin.
constexpr const char* StoneA = "#5E5673";
constexpr const char* StoneB = "#6A6282";
constexpr const char* StoneC = "#544C68";
constexpr const char* Iron = "#4A4658";
constexpr const char* IronLight = "#7A7690";
constexpr const char* Moss = "#6FA35A";
constexpr const char* Rat = "#9A93A8";

// The fill must be "none": SVG fills even an open path with black by default, which would turn a
// tail or a hook into a solid blot.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// Pieces drawn about their centre, the spoon and the wheel, go to 100, 100; the match and lever
// stand on their base, so they are set down at y 180 instead.
std::string ItemSpoon() { return At(100, 100, 1, DungeonSpoon(170, false), -40); }
std::string ItemMatch() { return At(100, 180, 1, DungeonMatch(160, true), 15); }
std::string ItemWheel() { return At(100, 100, 1, DungeonWheel(150)); }
std::string ItemSoap() {
    return Rect(40, 90, 120, 64, 22, "#F4A6C0") + Rect(56, 100, 60, 14, 7, "#FBD3E0", 0) + Circle(60, 70, 16, "#E9F6FB", 4) +
           Circle(92, 52, 12, "#E9F6FB", 4) + Circle(130, 66, 20, "#E9F6FB", 4) + Circle(126, 60, 5, Pal::White, 0);
}
std::string ItemLever() { return At(100, 180, 1, DungeonLever(160, false)); }

}  // namespace

// Converts the world height of the floor to a backdrop y once, then paints from back to front:
// wall, moonbeam, window, chains and floor. The order matters, because later layers hide the rough
// edges of earlier ones.
Backdrop DungeonWall(double floor, unsigned seed) {
    Backdrop b;
    // One generator serves the whole wall, with two draws per block: colour, then moss. An extra
    // draw in the loop would change every block after it for the same seed.
    Seeded rnd(seed);
    const double fy = BY(floor);
    b.Add(Rect(0, 0, BackdropW, BackdropH, 0, StoneC, 0));
    // Big blocks in staggered courses, a few with moss on top.
    std::string blocks;
    // Odd rows shift right by half a block, so columns start at -1: in row 1 that block begins at
    // -200 + 100 = -100 and fills the left edge. Blocks are inset by 5 on each side, leaving 10 px
    // joints where the base colour shows. The last row may run below the floor line; the floor
    // painted later covers it.
    const double bw = 200, bh = 110;
    for (int row = 0; row * bh < fy; ++row)
        for (int col = -1; col < 9; ++col) {
            const double x = col * bw + (row % 2) * bw / 2, y = row * bh;
            const int k = rnd.Pick(3);
            blocks += Rect(x + 5, y + 5, bw - 10, bh - 10, 14, k == 0 ? StoneA : k == 1 ? StoneB : "#625A7A", 5);
            if (rnd.Pick(7) == 0) blocks += Path("M" + Num(x + 20) + " " + Num(y + 8) + " q30 -10 60 0 q-10 16 -30 10 q-20 8 -30 -10 Z", Moss, 3);
        }
    b.Add(blocks);
    // The little barred window high up, moonlight falling from it.
    const double wx = BX(2.6), wy = BY(6.2);
    // The beam starts at wy + 60, inside the window frame that ends at wy + 70, so the frame drawn
    // next hides its top edge. It widens from 140 px there to 460 px at the floor and drifts to
    // the right.
    b.Add(Faded(0.18, Path("M" + Num(wx - 70) + " " + Num(wy + 60) + " L" + Num(wx + 70) + " " + Num(wy + 60) + " L" + Num(wx + 330) + " " + Num(fy) +
                               " L" + Num(wx - 130) + " " + Num(fy) + " Z",
                           "#DDE6FF", 0)));
    b.Add(Rect(wx - 80, wy - 70, 160, 140, 16, "#2E2A3E", 8) + Rect(wx - 62, wy - 52, 124, 104, 10, "#33466E", 5) +
          At(wx + 24, wy - 16, 1, Circle(0, 0, 22, "#FFF4DC", 4)));
    // The bars come after the moon so that they cross in front of it, and they span the same 104
    // px as the pane.
    for (double x : {-30.0, 0.0, 30.0}) b.Add(Line(wx + x, wy - 52, wx + x, wy + 52, 8, Iron));
    // Chains hanging from rings, a little straw on the floor.
    for (double cx : {BX(-5.6), BX(5.2)}) {
        b.Add(Circle(cx, BY(3.0), 16, Iron, 6));
        // Links are 30 px tall but only 26 px apart, so neighbours overlap by 4 px and read as
        // joined.
        for (int i = 0; i < 7; ++i) b.Add(Ellipse(cx, BY(3.0) + 26 + i * 26, 9, 15, "none", 6));
    }
    // Flagstones.
    std::string flags;
    for (int row = 0; fy + row * 70 < BackdropH; ++row)
        for (int col = -1; col < 11; ++col)
            flags += Rect(col * 170 + (row % 2) * 85 + 4, fy + row * 70 + 4, 162, 62, 10, row % 2 ? "#7E7794" : "#746C8A", 4);
    // The plain floor goes first to cover the wall's overhang and fill the gaps between
    // flagstones; the edge line goes last so that no stone covers it.
    b.Add(Rect(0, fy, BackdropW, BackdropH - fy, 0, "#6A6282", 0) + flags + Line(0, fy, BackdropW, fy, 8));
    return b;
}

std::string DungeonBars(double width, double height) {
    const double w = width, h = height;
    std::string t = Rect(-w / 2, -h, w, 26, 8, Iron) + Rect(-w / 2, -h * 0.5, w, 16, 6, Iron);
    // The spacing is fixed at 46 px, so the width changes the number of bars and the gap left at
    // the right. At width 300 they stand at -128, -82, -36, 10, 56 and 102; the next, 148, is past
    // the limit of 138.
    for (double x = -w / 2 + 22; x <= w / 2 - 12; x += 46) t += Rect(x - 7, -h + 10, 14, h - 10, 7, Iron, 5) + Line(x - 2, -h + 30, x - 2, -10, 3, IronLight);
    return t;
}

// The origin is the foot of the hinge side, not the middle, so the door extends from x 0 to
// `width`. Unlike in DungeonBars, the rails are added after the uprights and pass in front of
// them.
std::string DungeonCellDoor(double width, double height) {
    const double w = width, h = height;
    std::string t;
    for (double x = 16; x <= w - 10; x += 44) t += Rect(x - 7, -h + 14, 14, h - 16, 7, Iron, 5) + Line(x - 2, -h + 30, x - 2, -12, 3, IronLight);
    t += Rect(0, -h, w, 22, 8, Iron) + Rect(0, -22, w, 22, 8, Iron) + Rect(0, -h * 0.55, w, 16, 6, Iron);
    t += Rect(w - 54, -h * 0.58, 40, 50, 8, "#C8952E") + Circle(w - 34, -h * 0.58 + 20, 7, Pal::Ink, 0);  // the lock
    t += Rect(-6, -h + 10, 14, h - 10, 6, IronLight);  // the hinge side
    return t;
}

std::string DungeonPillar(double width, double height) {
    std::string t = Rect(-width / 2, -height, width, height, 10, StoneB, 8);
    // Joints are counted down from the top: a 320 px pillar gets them at -230, -140 and -50. The
    // cap and foot are added afterwards and stick out 14 px on each side, making the whole 28 px
    // wider than `width`.
    for (double y = -height + 90; y < -20; y += 90) t += Line(-width / 2 + 6, y, width / 2 - 6, y, 5);
    return t + Rect(-width / 2 - 14, -height, width + 28, 30, 8, StoneA) + Rect(-width / 2 - 14, -30, width + 28, 30, 8, StoneA);
}

std::string DungeonStool(double height) {
    const double s = height / 100;
    return At(0, 0, s, Line(-36, 0, -20, -80, 10, Pal::WoodDark) + Line(36, 0, 20, -80, 10, Pal::WoodDark) + Line(0, 0, 0, -80, 10, Pal::WoodDark) +
                           Rect(-48, -100, 96, 24, 10, Pal::Wood));
}

// The origin is the wall plate, and everything hangs below it, so a caller must lift the piece to
// stand it on a base line.
std::string DungeonKeyHook(double width) {
    const double s = width / 100;
    std::string t = Rect(-14, -10, 28, 20, 6, Iron) + Stroked("M0 0 L0 24 Q0 40 14 36", Iron, 8);
    // The ring is two half arcs because SVG draws nothing for a single arc that ends where it
    // starts. Its centre works out at 6, 56 with radius 22, so its lowest point is y 78, close to
    // the y 76 where the keys hang.
    t += Stroked("M6 34 m-22 22 a22 22 0 1 0 44 0 a22 22 0 1 0 -44 0", "#C8952E", 6);
    // Each pair is a key's x and its tilt. A key is drawn around its own top, so the tilt swings
    // it from the ring.
    for (auto [x, a] : std::vector<std::pair<double, double>>{{-8.0, 20.0}, {10.0, -8.0}, {22.0, -30.0}})
        t += At(x, 76, 1, Rect(-5, 0, 10, 46, 4, "#F2C14E", 4) + Rect(-12, 36, 12, 8, 2, "#F2C14E", 3) + Circle(0, -4, 10, "#F2C14E", 4), a);
    return At(0, 0, s, t);
}

std::string DungeonSpoon(double length, bool bent) {
    const double s = length / 200;
    const std::string bowl = Ellipse(64, 0, 34, 22, "#C9CEDC") + Ellipse(58, -6, 14, 8, Pal::White, 0);
    if (!bent) return At(0, 0, s, Rect(-96, -8, 140, 16, 8, "#C9CEDC") + bowl);
    // The bowl half is turned by -70 about the origin. The two handle parts overlap there, from -6
    // to 4, so no gap opens at the bend.
    return At(0, 0, s, Rect(-96, -8, 100, 16, 8, "#C9CEDC") + At(0, 0, 1, Rect(-6, -8, 50, 16, 8, "#C9CEDC") + bowl, -70));
}

std::string DungeonRat(double width) {
    const double s = width / 200;
    // The tail is drawn first so that the body covers its root.
    std::string t = Stroked("M60 -20 Q110 -20 120 -50 Q128 -74 150 -64", "#E9A0B0", 7);
    t += Path("M-70 -30 Q-60 -74 0 -76 Q60 -74 70 -30 Q70 0 40 0 L-40 0 Q-70 0 -70 -30 Z", Rat);
    t += Path("M-60 -40 Q-100 -44 -104 -26 Q-100 -14 -62 -16 Z", Rat) + Circle(-104, -26, 6, "#E9A0B0", 3);
    t += Circle(-30, -74, 18, Rat) + Circle(-30, -74, 9, "#E9A0B0", 0) + Circle(-70, -46, 6, Pal::Ink, 0) + Circle(-68, -48, 2, Pal::White, 0);
    t += Line(-96, -24, -120, -34, 2) + Line(-96, -22, -122, -20, 2);
    t += Line(-40, 0, -44, 10, 6) + Line(30, 0, 34, 10, 6);
    return At(0, 0, s, t);
}

std::string DungeonRatHole(double width) {
    const double w = width / 2;
    // The arch is 1.4 times the half width high, so a hole 100 px wide is 70 px high.
    return Path("M" + Num(-w) + " 0 Q" + Num(-w) + " " + Num(-w * 1.4) + " 0 " + Num(-w * 1.4) + " Q" + Num(w) + " " + Num(-w * 1.4) + " " + Num(w) + " 0 Z",
                "#1E1A2A", 7);
}

std::string DungeonSpider(double length) {
    // The thread stops 30 px short of `length`, exactly at the top of the head circle, whose
    // centre is 14 px above `length` with radius 16. Only the thread stretches; the spider keeps
    // its size and reaches 28 px below `length`.
    std::string t = Line(0, 0, 0, length - 30, 3, "#E6E2EE");
    const double y = length;
    for (int side : {-1, 1})
        for (int i = 0; i < 4; ++i)
            t += Stroked("M0 " + Num(y) + " q" + Num(side * 24) + " " + Num(-20 + i * 12) + " " + Num(side * 34) + " " + Num(-4 + i * 14), Pal::Ink, 5);
    t += Circle(0, y - 14, 16, "#3B2F4A", 0) + Circle(0, y + 6, 22, "#3B2F4A", 0) + Circle(-6, y - 18, 5, Pal::White, 0) +
         Circle(6, y - 18, 5, Pal::White, 0) + Circle(-6, y - 17, 2, Pal::Ink, 0) + Circle(6, y - 17, 2, Pal::Ink, 0);
    return t;
}

std::string DungeonMatch(double height, bool lit) {
    const double s = height / 100;
    // Stick and head end at 94 units, but the flame rises to 126, so a lit match stands taller
    // than `height`: at 160 px its tip is about 202 px up.
    std::string t = Rect(-4, -80, 8, 80, 3, "#E7C9A0", 3) + Ellipse(0, -84, 7, 10, Pal::Red, 3);
    if (lit) t += Path("M0 -126 Q14 -104 10 -94 Q6 -84 0 -84 Q-6 -84 -10 -94 Q-14 -104 0 -126 Z", Pal::Orange, 3) + Ellipse(0, -96, 4, 7, Pal::Yellow, 0);
    return At(0, 0, s, t);
}

std::string DungeonPortcullis(double width, double height) {
    const double w = width, h = height;
    std::string t;
    for (double y = -h + 40; y < -40; y += 70) t += Rect(-w / 2, y - 8, w, 16, 6, Iron, 5);
    for (double x = -w / 2 + 20; x <= w / 2 - 10; x += 54)
        t += Rect(x - 9, -h, 18, h - 30, 6, Iron, 5) + Path("M" + Num(x - 11) + " -32 L" + Num(x) + " 0 L" + Num(x + 11) + " -32 Z", IronLight, 5);
    // Each spike starts 2 px above the end of its upright, which stops at -30, so the two join
    // without a gap.
    return t;
}

std::string DungeonWheel(double diameter) {
    const double r = diameter / 2;
    std::string t = Circle(0, 0, r, "none", 16);
    // This brown ring, 10 px wide, lies over the 16 px one, leaving a 3 px rim of the outline
    // colour on both sides.
    t += "<circle cx=\"0\" cy=\"0\" r=\"" + Num(r) + "\" fill=\"none\" stroke=\"#8E5A33\" stroke-width=\"10\"/>";
    for (int i = 0; i < 6; ++i) {
        const double a = i * 3.14159265 / 3;
        // Spokes sit 60 degrees apart. The knobs are centred at 1.08 of the radius, so the wheel
        // is wider than `diameter`: at 120 they reach 64.8 + 9 = 73.8 px from the centre, before
        // their outline.
        t += Line(0, 0, r * std::cos(a), r * std::sin(a), 9, "#8E5A33") + Circle(r * 1.08 * std::cos(a), r * 1.08 * std::sin(a), 9, Pal::Wood, 4);
    }
    return t + Circle(0, 0, r * 0.2, Iron, 5);
}

std::string DungeonWinchPost(double height) {
    return Rect(-18, -height, 36, height, 8, Pal::WoodDark) + Rect(-40, -20, 80, 20, 6, StoneA);
}

std::string DungeonLever(double height, bool pulled) {
    const double s = height / 100;
    std::string t = Rect(-30, -20, 60, 20, 6, Iron) + Path("M-22 -20 Q0 -44 22 -20 Z", IronLight, 5);
    // The handle is built around its lower end, so turning it pivots it there. That end is placed
    // at y -26, inside the dome, whose top is at -32; the two states lean to opposite sides of
    // upright.
    const std::string handle = Rect(-5, -82, 10, 82, 5, Pal::WoodDark) + Circle(0, -86, 12, Pal::Red, 5);
    t += At(0, -26, 1, handle, pulled ? 60 : -20);
    return At(0, 0, s, t);
}

// The origin is at the left end of the deck, which runs from x 0 to `length` and reaches 18 px
// below y 0.
std::string DungeonDrawbridge(double length) {
    const double l = length;
    std::string t = Rect(0, -22, l, 40, 8, Pal::Wood);
    for (double x = 50; x < l - 10; x += 56) t += Line(x, -20, x, 16, 4, Pal::WoodDark);
    t += Rect(0, -12, l, 8, 4, Iron, 0) + Circle(16, -2, 10, Iron, 4) + Circle(l - 16, -2, 8, Iron, 4);
    return t;
}

std::string DungeonGatehouse(double width, double height) {
    std::string t;
    Seeded rnd(5);
    // Measured from the top left corner downward. Courses and blocks are drawn whole, so they can
    // run past the given size: a height of 250 gives three courses, down to 300. The fixed seed
    // keeps the pattern the same on each call.
    for (double y = 0; y < height; y += 100)
        for (double x = -100 + (int(y / 100) % 2) * 80; x < width; x += 160)
            t += Rect(x + 4, y + 4, 152, 92, 12, rnd.Pick(2) ? StoneA : StoneB, 5);
    return t;
}

std::string DungeonMoat(double width, double depth) {
    std::string t = Rect(-width / 2, 0, width, depth, 0, "#3F7FA8", 6) + Rect(-width / 2, 0, width, 18, 0, "#5E9FC4", 0);
    // Each ripple is 80 px long and they start 120 px apart; a moat 260 px wide gets two, starting
    // at -90 and 30.
    for (double x = -width / 2 + 40; x < width / 2 - 40; x += 120) t += Stroked("M" + Num(x) + " 8 q20 -12 40 0 q20 12 40 0", "#9FD0EA", 5);
    return t;
}

std::string DungeonMoatMonster(double width) {
    const double s = width / 200;
    std::string t = Path("M-100 0 Q-104 -120 0 -124 Q104 -120 100 0 Z", "#6BB58A");
    t += Circle(-44, -112, 30, Pal::White) + Circle(44, -112, 30, Pal::White) + Circle(-40, -108, 12, Pal::Ink, 0) + Circle(40, -108, 12, Pal::Ink, 0);
    t += Path("M-70 -50 Q0 10 70 -50 Q0 -24 -70 -50 Z", "#3B2F4A", 5);
    for (double x = -52; x <= 52; x += 26) t += Path("M" + Num(x - 9) + " " + Num(-46 + std::abs(x) * 0.1) + " l9 14 l9 -14 Z", Pal::White, 3);
    t += Circle(-80, -20, 8, "#8FD1A8", 0) + Circle(76, -70, 10, "#8FD1A8", 0);
    return At(0, 0, s, t);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Dungeon) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("dungeonspoon", ItemSpoon);
    theme.Item("dungeonmatch", ItemMatch);
    theme.Item("dungeonwheel", ItemWheel);
    theme.Item("dungeonsoap", ItemSoap);
    theme.Item("dungeonlever", ItemLever);
    // Moves the backdrop so that the middle of its bottom edge lies at the origin, as for a
    // standing piece.
    theme.Piece("backdrop", "dungeon-wall", [] { return At(-BackdropW / 2.0, -BackdropH, 1, DungeonWall(-3).body); }, BackdropW, BackdropH);
    // The door's hinge goes at x 40, so its far side, 40 + 110 = 150, meets the right end of the
    // 300 px bars.
    theme.Piece("dungeon", "bars", [] { return DungeonBars(300, 320) + At(40, 0, 1, DungeonCellDoor(110, 300)); }, 310, 330);
    theme.Piece("dungeon", "pillar", [] { return DungeonPillar(90, 320); }, 130, 330);
    theme.Piece("dungeon", "stool", [] { return DungeonStool(100); }, 110, 110);
    theme.Piece("dungeon", "key-hook", [] { return At(0, -130, 1, DungeonKeyHook(100)); }, 100, 140);
    theme.Piece("dungeon", "spoon-bent", [] { return DungeonSpoon(160, true); }, 170, 140, true);
    theme.Piece("animal", "rat", [] { return DungeonRat(160); }, 200, 90);
    theme.Piece("dungeon", "rat-hole", [] { return DungeonRatHole(100); }, 110, 80);
    theme.Piece("animal", "spider", [] { return At(0, -200, 1, DungeonSpider(180)); }, 90, 210);
    theme.Piece("dungeon", "portcullis", [] { return DungeonPortcullis(260, 300); }, 270, 310);
    theme.Piece("dungeon", "winch", [] { return DungeonWinchPost(160) + At(0, -160, 1, DungeonWheel(120)); }, 150, 230);
    theme.Piece("dungeon", "lever", [] { return DungeonLever(120, false); }, 90, 130);
    theme.Piece("dungeon", "drawbridge", [] { return At(-150, -20, 1, DungeonDrawbridge(300)); }, 310, 60);
    // The moat is added after the monster, so the water's edge covers the bottom outline of its
    // body.
    theme.Piece("dungeon", "moat-monster", [] { return DungeonMoatMonster(200) + At(0, 0, 1, DungeonMoat(260, 50)); }, 270, 180);
}
