// The railway's pieces and its everyday objects (a handcar, a hook on a pole,
// a steam whistle).
#include "tools/artgen/kit/Railway.h"

#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Draws railway props as SVG text: shape helpers return strings, and the order in which they are
// joined is the paint order, so later pieces cover earlier ones. The engine, carriage, handcar,
// pole and skyline are laid out at one fixed size around an origin at their foot and then scaled
// as a whole, while the track and the tunnel hill compute their coordinates from the arguments.
// The theme block at the end registers the items and sample pieces by name.
constexpr const char* Iron = "#5A4E6B";
constexpr const char* Brass = "#F2B84B";
constexpr const char* Gravel = "#B9A98F";

// The centre sits at y = -r, so the wheel stands on the rail at y = 0. Spokes reach 0.6 r from the
// centre: with r = 42 the upright one runs from -67.2 to -16.8.
std::string Wheel(double x, double r) {
    return Circle(x, -r, r, Iron) + Circle(x, -r, r * 0.6, Pal::StoneDark, 4) + Circle(x, -r, r * 0.18, Brass, 3) +
           Line(x - r * 0.6, -r, x + r * 0.6, -r, 4) + Line(x, -r * 1.6, x, -r * 0.4, 4);
}

// ---- everyday objects -----------------------------------------------------------------

std::string ItemHandcar() { return At(100, 150, 0.72, Handcar(240)) + Rect(16, 150, 168, 10, 4, Pal::StoneDark, 4); }

// The pole and the hook are each drawn twice, a wide stroke and then a narrower coloured one on
// top, which leaves a thin outline: 14 under 8 shows 3 px on each side.
std::string ItemHookPole() {
    std::string s = Line(40, 180, 142, 46, 14) + Line(40, 180, 142, 46, 8, Pal::Wood);
    s += Path("M142 46 Q150 14 176 20 Q196 28 186 54 Q180 66 168 62", "none", 14);
    // Repeats the path data of the line above to lay the coloured core on it, so both strings must
    // change together.
    s += "<path d=\"M142 46 Q150 14 176 20 Q196 28 186 54 Q180 66 168 62\" fill=\"none\" stroke=\"" + std::string(Pal::StoneDark) +
         "\" stroke-width=\"7\" stroke-linecap=\"round\"/>";
    return s;
}

std::string ItemSteamWhistle() {
    std::string s = Rect(78, 60, 44, 100, 10, Brass) + Rect(70, 150, 60, 16, 6, Brass) + Rect(90, 40, 20, 24, 4, Brass);
    s += Line(78, 96, 122, 96, 4) + Rect(96, 166, 8, 20, 3, Pal::StoneDark, 3);
    s += "<path d=\"M122 110 Q160 120 150 170\" fill=\"none\" stroke=\"" + std::string(Pal::Ink) +
         "\" stroke-width=\"5\" stroke-linecap=\"round\"/>" + Circle(150, 176, 8, Pal::Red, 4);
    // Puffs drift up and to the left while they grow: (60, 40) with radius 12, then (46, 28) with
    // 17, then (32, 16) with 22.
    for (int i = 0; i < 3; ++i) s += Circle(60 - i * 14, 40 - i * 12, 12 + i * 5, Pal::White, 4);
    return s;
}

}  // namespace

Backdrop ClearSky(unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    // The gradient's name must match the url(#clearsky) fill below, and whoever writes the body
    // out has to write `defs` too, or the sky loses its fill.
    b.defs = VerticalGradient("clearsky", {"#7CC8EE", "#8ED0F1", "#A2DAF4", "#B4E2F7"});
    b.body = Rect(-20, -20, BackdropW + 40, BackdropH + 40, 0, "url(#clearsky)", 0);
    b.Add(At(BX(3.4), BY(5.8), 1, Sun(80)));
    // The clouds share one generator, so an extra draw anywhere in the loop changes the clouds
    // that follow for the same seed.
    for (int i = 0; i < 3; ++i) b.Add(At(BX(rng.Range(-6.5, 6.5)), BY(rng.Range(3.6, 6.6)), 1, Cloud(rng.Range(170, 260), Pal::White, rng.Next())));
    return b;
}

// Laid out 460 px long. The proportions promised in the header come from these numbers: roof top
// 280 / 460 = 0.61, chimney centre 152 / 460 = 0.33, chimney top 340 / 460 = 0.74.
std::string SteamEngine(double width) {
    std::string t = Wheel(-150, 30) + Wheel(-40, 42) + Wheel(60, 42) + Wheel(170, 26);
    // Joins the centres of the two 42 px wheels, so its ends have to follow if those wheels move
    // or change radius.
    t += Line(-40, -42, 60, -42, 8, Brass);                                           // the coupling rod
    t += Rect(-215, -92, 430, 26, 6, Iron) + Path("M215 -66 L250 -8 L215 -8 Z", Pal::Red);  // frame, cowcatcher
    t += Rect(-60, -200, 262, 110, 50, Pal::Red) + Rect(186, -198, 30, 106, 12, Iron);       // boiler, smokebox
    for (double x : {10.0, 110.0}) t += Rect(x, -200, 12, 110, 0, "#C4453F", 3);           // bands
    t += Ellipse(40, -200, 30, 22, Brass) + Rect(136, -300, 32, 104, 4, Iron) + Path("M122 -340 L182 -340 L170 -298 L134 -298 Z", Iron);
    t += Rect(84, -234, 14, 36, 4, Brass) + Rect(80, -240, 22, 8, 3, Brass);                // the whistle
    t += "<path d=\"M90 -226 Q10 -220 -48 -236\" fill=\"none\" stroke=\"" + std::string(Pal::Ink) +
         "\" stroke-width=\"4\" stroke-linecap=\"round\"/>" + Circle(-48, -236, 6, Pal::Red, 3);  // its cord, back to the cab
    // Painted after the boiler, whose left end it overlaps by 2 px to leave no gap; the whistle
    // cord's knob hangs just outside its right wall at x = -58.
    t += Rect(-210, -252, 152, 162, 8, Pal::Red) + Rect(-182, -232, 78, 64, 10, Pal::Cream, 5);
    t += Rect(-226, -280, 186, 30, 10, Iron) + Rect(-205, -150, 140, 12, 0, "#C4453F", 0);  // cab roof
    return At(0, 0, width / 460, t);
}

std::string Carriage(double width, const std::string& body) {
    std::string t = Wheel(-170, 28) + Wheel(-110, 28) + Wheel(110, 28) + Wheel(170, 28);
    t += Rect(-236, -70, 472, 20, 6, Iron);
    t += Rect(-230, -222, 460, 160, 12, body) + Rect(-230, -112, 460, 12, 0, Pal::Cream, 0);
    for (int i = 0; i < 5; ++i) t += Rect(-196 + i * 82, -196, 58, 62, 10, Pal::Cream, 5) + Rect(-190 + i * 82, -190, 14, 30, 4, Pal::White, 0);
    // The cream band has no outline and runs the full width, covering the inner half of the body's
    // side strokes, so the outline is drawn again unfilled.
    t += Rect(-230, -222, 460, 160, 12, "none");
    t += Rect(-248, -240, 496, 26, 12, Iron);
    // the ladder at the back end
    t += Line(-246, -236, -246, -62, 6) + Line(-266, -236, -266, -62, 6);
    // Rungs fall at y = -220, -190 and so on to -70, six in all, between the two uprights.
    for (double y = -220; y > -240 - 1 && y < -60; y += 30) t += Line(-266, y, -246, y, 5);
    return At(0, 0, width / 500, t);
}

std::string Handcar(double width) {
    std::string t = Wheel(-70, 22) + Wheel(70, 22);
    t += Rect(-104, -62, 208, 20, 6, Pal::Wood) + Line(-96, -52, 96, -52, 3, Pal::WoodDark);
    // The post's top at y = -132 is where the sloping beam's middle line crosses x = 0, so the
    // brass pin added last lands on the pivot.
    t += Rect(-9, -132, 18, 72, 4, Iron) + Path("M-30 -62 L0 -90 L30 -62 Z", Iron);
    // the pump's beam, tipped a little, its handles at the ends
    t += Path("M-90 -124 L88 -156 L91 -140 L-87 -108 Z", Pal::Red) + Circle(-92, -116, 12, Pal::Ink, 0) + Circle(92, -148, 12, Pal::Ink, 0);
    return At(0, 0, width / 240, t + Circle(0, -132, 8, Brass, 4));
}

// Built from x = 0 to `width` and shifted left by half at the end, so the origin is the middle of
// the rail's top.
std::string Track(double width) {
    std::string t = Rect(0, 10, width, 34, 0, Gravel, 0) + Line(0, 44, width, 44, 4, Pal::StoneDark);
    // A fixed seed gives the same gravel on every call with the same width.
    Seeded rng(15);
    for (double x = 8; x < width; x += 16) t += Circle(x + rng.Range(-4, 4), rng.Range(24, 40), rng.Range(3, 5), "#A39178", 0);
    for (double x = 14; x < width; x += 52) t += Rect(x, 6, 30, 14, 3, Pal::WoodDark, 3);
    t += Rect(0, 0, width, 8, 0, Pal::StoneDark, 0) + Line(0, 0, width, 0, 3) + Line(0, 8, width, 8, 3);
    return At(-width / 2, 0, 1, t);
}

std::string TelegraphPole(double height) {
    const double s = height / 300;
    std::string t = Rect(-8, -300, 16, 300, 4, Pal::WoodDark) + Rect(-44, -272, 88, 12, 4, Pal::WoodDark);
    for (double x : {-34.0, 34.0}) t += Rect(x - 5, -288, 10, 16, 3, Pal::Cream, 3);
    return At(0, 0, s, t);
}

// Nothing here is scaled: the arches stay 150 px wide whatever the hill's size, so a hill under
// 300 px would make them overlap.
std::string TunnelHill(double width, double clearance) {
    const double w = width / 2, top = clearance + 300;
    std::string t = Path("M" + Num(-w) + " 0 L" + Num(-w) + " " + Num(-clearance - 90) + " Q" + Num(-w * 0.6) + " " + Num(-top - 60) + " 0 " +
                             Num(-top) + " Q" + Num(w * 0.6) + " " + Num(-top - 60) + " " + Num(w) + " " + Num(-clearance - 90) + " L" + Num(w) + " 0 Z",
                         Pal::Grass);
    t += Path("M" + Num(-w * 0.7) + " " + Num(-top + 40) + " q40 -20 80 0 M" + Num(w * 0.3) + " " + Num(-top + 10) + " q40 -20 80 0", "none", 4);
    // One arch is drawn with its outer side at x = 0 and reused: placed as it is at the left end,
    // mirrored at the right, so both reach inwards.
    for (bool left : {true, false}) {
        std::string arch = Rect(0, -clearance - 96, 150, clearance + 96, 10, Pal::Stone) + Path("M22 0 L22 " + Num(-clearance + 40) + " Q22 " +
                                                                                                    Num(-clearance) + " 62 " + Num(-clearance) +
                                                                                                    " L128 " + Num(-clearance) + " L128 0 Z",
                                                                                                Pal::Cave);
        for (double x = 0; x < 150; x += 50) arch += Rect(x, -clearance - 96, 50, 40, 6, Pal::StoneDark);
        t += left ? At(-w, 0, 1, arch) : At(w, 0, 1, Mirrored(arch));
    }
    return t;
}

std::string Skyline(double width, const std::string& fill) {
    const double s = width / 800;
    // One height for each of the eight towers; the loop's count and the mast both depend on this
    // table.
    const double heights[] = {220, 320, 180, 420, 260, 360, 200, 300};
    std::string t;
    for (int i = 0; i < 8; ++i) {
        const double x = -400 + i * 100, h = heights[i];
        t += Rect(x, -h, 96, h, 4, fill, 4);
        // Rows start 24 px under the roof and stop short of the ground. A 180 px tower gets rows
        // at -156, -112 and -68.
        for (double y = -h + 24; y < -30; y += 44)
            for (double wx = x + 16; wx < x + 80; wx += 30) t += Rect(wx, y, 14, 20, 2, Lighter(fill, 0.45), 0);
    }
    // Stands on the fourth tower, which spans x from -100 to -4 and is 420 high; reordering the
    // heights would leave it floating.
    t += Rect(-70, -520, 8, 100, 0, fill, 3);  // a mast on the tallest
    return At(0, 0, s, t);
}

}  // namespace Art::Kit

// The scaled props are registered at their layout size, so the sample pieces show them at scale 1;
// the last two numbers are the canvas, a little larger than the drawing.
KESTRUN_KIT_THEME(Railway) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("handcar", ItemHandcar);
    theme.Item("hookpole", ItemHookPole);
    theme.Item("steamwhistle", ItemSteamWhistle);
    theme.Piece("boat", "steam-engine", [] { return SteamEngine(460); }, 520, 360);
    theme.Piece("boat", "carriage", [] { return Carriage(500); }, 540, 260);
    theme.Piece("boat", "handcar", [] { return Handcar(240); }, 260, 160);
    theme.Piece("bridge", "track", [] { return Track(400); }, 420, 60);
    theme.Piece("building", "telegraph-pole", [] { return TelegraphPole(300); }, 120, 310);
    theme.Piece("rock", "tunnel-hill", [] { return TunnelHill(700, 300); }, 720, 680);
    theme.Piece("building", "skyline", [] { return Skyline(800); }, 820, 540);
}
