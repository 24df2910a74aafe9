// The city's pieces and its everyday objects (the green man, a skateboard,
// running shoes, a wheelie bin, a trampoline, a window cleaner's cradle, a
// light switch).
#include "tools/artgen/kit/City.h"

#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr const char* Metal = "#5A4E6B";
constexpr const char* Glass = "#CFE6F5";
constexpr const char* Bulb = "#FFE7A8";

// A walking man about (0, 0), 40 px tall, in `colour`.
std::string Walker(const std::string& colour, bool striding) {
    // Head and trunk are the same in both poses, and both pairs of legs end at y = 17. The figure
    // therefore spans -21 to 17 either way, and PedestrianLight can place both men by the same
    // rule.
    std::string s = Circle(0, -16, 5, colour, 0) + Rect(-4, -10, 8, 14, 3, colour, 0);
    s += striding ? Path("M-3 3 L-10 16 L-6 17 L0 7 L6 17 L10 16 L3 3 Z", colour, 0) : Rect(-4, 3, 8, 14, 2, colour, 0);
    return s;
}

// ---- everyday objects -----------------------------------------------------------------

std::string ItemGreenMan() { return At(100, 190, 0.6, PedestrianLight(300, true)); }

std::string ItemSkateboard() {
    std::string s = Path("M20 110 Q20 92 40 92 L160 92 Q180 92 180 110 Q180 120 170 120 L30 120 Q20 120 20 110 Z", Pal::Red);
    s += Line(34, 104, 166, 104, 4, Pal::Cream);
    // One pass per axle, at x = 56 and 144: the mount, then two wheels 10 px to either side of it.
    // With a radius of 12 the wheels overlap by 4 px, and the right one is painted on top.
    for (double x : {56.0, 144.0}) s += Rect(x - 14, 120, 28, 10, 3, Metal, 4) + Circle(x - 10, 140, 12, Pal::Yellow, 5) + Circle(x + 10, 140, 12, Pal::Yellow, 5);
    return s;
}

std::string ItemSneakers() {
    // Drawn about a point on the upper edge of the sole, so the shoe reaches 12 px below the y it
    // is placed at.
    auto shoe = [](double x, double y) {
        std::string s = Path("M-40 0 L-40 -30 Q-40 -44 -26 -44 L0 -44 Q6 -20 30 -18 Q48 -14 48 0 Z", Pal::Blue);
        s += Rect(-44, 0, 96, 12, 6, Pal::White, 5) + Line(-20, -36, -6, -28, 4, Pal::White) + Line(-14, -40, 0, -32, 4, Pal::White);
        return At(x, y, 1, s);
    };
    // The second shoe is nearer to the viewer, so it comes last and covers part of the first. Its
    // sole ends at 160 + 12 = 172, inside the 200 px box.
    return shoe(80, 100) + shoe(120, 160);
}

// WheelieBin(340) is drawn at scale 1, so the 0.5 here is the whole reduction: the lid's top goes
// from -318 to 188 - 159 = 29.
std::string ItemWheelieBin() { return At(100, 188, 0.5, WheelieBin(340)); }
std::string ItemTrampoline() { return At(100, 150, 0.8, Trampoline(220)); }
std::string ItemCradle() { return At(100, 170, 0.8, Cradle(200, 140)); }
std::string ItemLightSwitch() { return At(100, 180, 0.55, SwitchBox(300, false)) + Circle(150, 48, 18, Bulb, 5) + Line(150, 22, 150, 12, 4) + Line(176, 48, 186, 48, 4); }

}  // namespace

std::string OfficeTower(double width, double height, const std::string& wall) {
    const double w = width / 2;
    std::string t = Rect(-w, -height, width, height, 6, wall) + Rect(-w - 8, -height - 16, width + 16, 20, 6, Darker(wall, 0.25));
    // Rows start 30 px under the roof and stop at y = -70 to leave room for the door. A height of
    // 420 gives six, from -390 to -110, the last ending at -74; a height of 100 or less gives
    // none. The limit w - 30 keeps a whole 30 px window inside the wall: at width 240 the columns
    // run from -102 to 82.
    for (double y = -height + 30; y < -70; y += 56)
        for (double x = -w + 18; x < w - 30; x += 46) t += Rect(x, y, 30, 36, 4, Glass, 4) + Line(x + 6, y + 8, x + 14, y + 8, 3, Pal::White);
    // The door comes after the windows, so at heights where the last row reaches down to it the
    // door covers them.
    t += Rect(-34, -64, 68, 64, 6, Glass) + Line(0, -64, 0, 0, 4);
    return t;
}

std::string PedestrianLight(double height, bool green) {
    // All parts are laid out for a light 300 px tall and scaled together at the end, outlines
    // included.
    const double s = height / 300;
    std::string t = Rect(-7, -200, 14, 200, 4, Metal) + Rect(-34, -300, 68, 110, 10, Pal::Ink, 0) + Rect(-28, -294, 56, 46, 8, green ? "#2A2440" : "#5A2A30", 0);
    t += Rect(-28, -244, 56, 46, 8, green ? "#1F4A34" : "#2A2440", 0);
    // The green man belongs in the lower lamp and the red one in the upper. Walker spans -21 to
    // 17, so at -216 he fills -237 to -199 of a lamp that runs from -244 to -198.
    t += green ? At(0, -216, 1, Walker("#5BE38F", true)) : At(0, -266, 1, Walker("#FF6B62", false));
    return At(0, 0, s, t);
}

std::string WheelieBin(double height, const std::string& body) {
    const double s = height / 340;
    std::string t = Path("M-110 -290 L110 -290 L96 -30 L-96 -30 Z", body) + Rect(-124, -318, 248, 34, 10, Darker(body, 0.2));
    // Line takes its colour as a C string, so the shade is kept in a named string that outlives
    // the calls using its pointer.
    const std::string ribs = Darker(body, 0.3);
    t += Line(-60, -250, -54, -70, 4, ribs.c_str()) + Line(60, -250, 54, -70, 4, ribs.c_str());
    t += Circle(-70, -26, 26, Metal) + Circle(70, -26, 26, Metal) + Circle(-70, -26, 8, Pal::StoneDark, 0) + Circle(70, -26, 8, Pal::StoneDark, 0);
    return At(0, 0, s, t);
}

std::string Hoarding(double width, double height) {
    std::string t;
    // Boards are 60 px wide and laid from x = 0; the final At centres the fence. A width of 300
    // gives five, and a remainder of up to 1 px adds no further board. Since x is a sum of whole
    // 60s, x / 60 is exactly the board's index, and boards 1 and 4 get the darker wood.
    for (double x = 0; x < width - 1; x += 60) t += Path("M" + Num(x) + " 0 L" + Num(x) + " " + Num(-height + 20) + " L" + Num(x + 30) + " " + Num(-height) + " L" + Num(x + 60) + " " + Num(-height + 20) + " L" + Num(x + 60) + " 0 Z", x / 60 == 1 || x / 60 == 4 ? Pal::WoodDark : Pal::Wood);
    t += Rect(-8, -height * 0.75, width + 16, 22, 4, Pal::WoodDark) + Rect(-8, -height * 0.3, width + 16, 22, 4, Pal::WoodDark);
    return At(-width / 2, 0, 1, t);
}

std::string Trampoline(double width) {
    const double s = width / 220;
    // The legs come first so that the bed hides their upper ends, which lie at -66 inside the blue
    // rim.
    std::string t = Line(-90, -66, -100, 0, 10) + Line(90, -66, 100, 0, 10) + Line(-70, -66, -60, 0, 8) + Line(70, -66, 60, 0, 8);
    t += Ellipse(0, -70, 106, 20, Pal::Blue) + Ellipse(0, -72, 84, 12, "#2E3E6E", 0);
    return At(0, 0, s, t);
}

std::string Cradle(double width, double ropes) {
    // Nothing is scaled here, unlike in the neighbouring props: a wider cradle gets more bars, and
    // its rails and ropes keep their thickness.
    const double w = width / 2;
    std::string t = Line(-w + 16, -60, -w + 16, -60 - ropes, 5) + Line(w - 16, -60, w - 16, -60 - ropes, 5);
    t += Rect(-w, -16, width, 16, 4, Metal) + Rect(-w, -60, width, 10, 4, Pal::Yellow) + Rect(-w + 4, -50, width - 8, 34, 0, "none", 0);
    for (double x = -w + 10; x < w; x += 40) t += Line(x, -50, x, -16, 5, Pal::StoneDark);
    // The floor is painted a second time to cover the lower ends of the bars.
    t += Rect(-w, -16, width, 16, 4, Metal) + Rect(w - 30, -80, 22, 22, 5, Pal::Red);  // the crank's box
    return t;
}

std::string BrokenLift(double width) {
    const double s = width / 240;
    std::string t = Rect(-120, -300, 240, 300, 8, Pal::StoneDark) + Rect(-100, -280, 98, 280, 4, Pal::Stone) + Rect(2, -280, 98, 280, 4, Pal::Stone);
    t += Rect(-60, -350, 120, 38, 8, Pal::Ink, 0) + Path("M-30 -340 L-16 -322 L-44 -322 Z", "#5A2A30", 0) + Path("M30 -322 L44 -340 L16 -340 Z", "#5A2A30", 0);
    // The call button stands outside the doors, from x = 130 to 170. `width` measures the door
    // frame alone, so the picture reaches further right: at 240 px it spans -120 to 170.
    t += Rect(130, -170, 40, 64, 8, Metal) + Circle(150, -138, 12, Pal::Cream, 4) + Line(138, -150, 162, -126, 6, Pal::Red) + Line(162, -150, 138, -126, 6, Pal::Red);
    return At(0, 0, s, t);
}

std::string RooftopSign(double width, bool lit) {
    const double s = width / 400, h = 180;
    std::string t = Line(-140, -h + 10, -150, 0, 12, Metal) + Line(140, -h + 10, 150, 0, 12, Metal) + Line(-150, -50, 150, -50, 8, Metal);
    t += Rect(-200, -h - 60, 400, 140, 16, lit ? "#E8615A" : "#9B5A66");
    // The minus signs are part of the path text, so the numbers after them must stay positive.
    // With h = 180 they are 170, 190 and 210.
    t += Path("M-120 -" + Num(h - 10) + " L-90 -" + Num(h + 30) + " L-60 -" + Num(h - 10) + " Z M-20 -" + Num(h + 30) + " L20 -" + Num(h + 30) +
                  " L20 -" + Num(h - 10) + " L-20 -" + Num(h - 10) + " Z M80 -" + Num(h + 10) + " m-26 0 a26 26 0 1 0 52 0 a26 26 0 1 0 -52 0",
              lit ? Pal::Cream : "#D8B7A8", 5);
    // Ten bulbs in each row, from -180 to 180. The rows lie at -224 and -116, 16 px inside the
    // board's upper and lower edges at -240 and -100.
    for (double x = -180; x <= 180; x += 40) t += Circle(x, -h - 44, 9, lit ? Bulb : "#B7A0A0", 3) + Circle(x, -h + 64, 9, lit ? Bulb : "#B7A0A0", 3);
    // The glow is put in front of the text built so far, so it is painted behind the sign and
    // shows round its edges.
    if (lit) t = Faded(0.35, Ellipse(0, -h, 206, 84, Bulb, 0)) + t;
    return At(0, 0, s, t);
}

std::string SwitchBox(double height, bool on) {
    const double s = height / 300;
    std::string t = Rect(-10, -140, 20, 140, 4, Metal) + Rect(-60, -300, 120, 170, 12, Pal::StoneDark) + Rect(-36, -270, 72, 110, 8, Pal::Stone);
    // The lever turns about (0, -215), its tip 45 px lower when on and 45 px higher when off. The
    // red line, 8 px wide, lies on one of 14 px, which leaves an edge of 3 px on both sides.
    t += on ? Line(0, -215, 30, -170, 14) + Line(0, -215, 30, -170, 8, Pal::Red) + Circle(30, -170, 12, Pal::Red)
            : Line(0, -215, 30, -260, 14) + Line(0, -215, 30, -260, 8, Pal::Red) + Circle(30, -260, 12, Pal::Red);
    // The pivot is added last to cover the lever's root.
    return At(0, 0, s, t + Circle(0, -215, 10, Metal, 4));
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(City) {
    using namespace Art;
    using namespace Art::Kit;
    // The string is the key under which the object is found in Items(); other drawings may ask for
    // it by that name.
    theme.Item("greenman", ItemGreenMan);
    theme.Item("skateboard", ItemSkateboard);
    theme.Item("sneakers", ItemSneakers);
    theme.Item("wheeliebin", ItemWheelieBin);
    theme.Item("trampoline", ItemTrampoline);
    theme.Item("cradle", ItemCradle);
    theme.Item("lightswitch", ItemLightSwitch);
    // The last two numbers are the box the catalogue scales by, and must include what sticks out.
    // The roof adds 8 px at both sides and 16 px above, so a 240 x 420 tower needs 256 x 436,
    // rounded up here.
    theme.Piece("building", "office-tower", [] { return OfficeTower(240, 420); }, 260, 440);
    theme.Piece("building", "pedestrian-light", [] { return PedestrianLight(300, false); }, 80, 310);
    theme.Piece("building", "pedestrian-light-green", [] { return PedestrianLight(300, true); }, 80, 310);
    theme.Piece("building", "wheelie-bin", [] { return WheelieBin(200); }, 160, 200);
    theme.Piece("building", "hoarding", [] { return Hoarding(300, 320); }, 330, 330);
    theme.Piece("building", "trampoline", [] { return Trampoline(220); }, 230, 100);
    theme.Piece("building", "cradle", [] { return Cradle(200, 140); }, 210, 210);
    theme.Piece("building", "broken-lift", [] { return BrokenLift(240); }, 300, 360);
    theme.Piece("building", "rooftop-sign", [] { return RooftopSign(400, true); }, 420, 260);
    theme.Piece("building", "switch-box", [] { return SwitchBox(300, true); }, 130, 310);
}
