// Level 19: the haunted house, cut open. The hall on the ground floor (the door on
// the night, bats under the ceiling), a staircase rising to the left with one tread
// missing, the corridor upstairs with its portraits and a locked hatch, and the
// attic, whose round window looks out over the swamp. The attic's wall is a picture
// of its own over the sky, so what flies past outside shows only through the window.
#include "tools/artgen/kit/Forest.h"
#include "tools/artgen/kit/Haunted.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// Storeys (world y): the hall's floor -3, its ceiling 0.9; the upstairs floor 1.2,
// its ceiling 5.0; the attic floor 5.3. The stairs' foot is at x 4, their top
// tread at x 0.4..0.85; the upstairs floor stops at 0.85 over the stairwell.
constexpr double HallFloor = -3.0, HallCeiling = 0.9, UpFloor = 1.2, UpCeiling = 5.0, AtticFloor = 5.3;
constexpr double WellEdge = 0.85;
constexpr double WindowX = -1.4, WindowY = 7.0, WindowR = 60;
constexpr double HatchX = -0.3, HatchW = 100;

// The house is wider than the kit's backdrop, 24 x 34 units, so the camera can go
// from the hall door to the foot of the stairs and up to the attic, closer in.
constexpr int HouseW = 2400, HouseH = 3400;
double PX(double wx) { return HouseW / 2.0 + wx * 100; }
double PY(double wy) { return HouseH / 2.0 - wy * 100; }

LevelArt::Picture Centred(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h / 2.0, 1, piece)};
}

std::string Swamp() {
    // Far below the attic window: the swamp under the moon, dead trees, mist.
    std::string s = Path("M0 " + Num(PY(6.6)) + " Q400 " + Num(PY(6.9)) + " 1200 " + Num(PY(6.6)) + " T2400 " +
                             Num(PY(6.6)) + " L2400 " + Num(PY(4)) + " L0 " + Num(PY(4)) + " Z",
                         "#3E5A4A", 0);
    for (double x : {PX(-2.3), PX(-0.9), PX(-1.7)})
        s += Path("M" + Num(x) + " " + Num(PY(6.7)) + " l6 -70 l-20 -24 m20 24 l18 -30", "none", 6);
    return s + Faded(0.5, Rect(0, PY(6.75), 2400, 26, 13, "#C9D3E0", 0));
}

std::string House() {
    std::string s;
    // the hall and the stairwell: one wall from the hall floor to the upstairs ceiling on the right
    s += At(0, PY(HallCeiling), 1, SpookyWall(2400, PY(HallFloor) - PY(HallCeiling), 3));
    s += At(0, PY(UpCeiling), 1, SpookyWall(2400, PY(UpFloor) - PY(UpCeiling), 5));
    s += At(PX(WellEdge), PY(UpCeiling), 1, SpookyWall(PX(12.2) - PX(WellEdge), PY(HallFloor) - PY(UpCeiling), 7));
    s += At(0, PY(UpFloor), 1, StoreyFloor(PX(WellEdge), (HallCeiling - UpFloor) * -100));
    // the floor of the hall down to the bottom edge
    s += Rect(-20, PY(HallFloor), 2440, HouseH - PY(HallFloor) + 20, 0, "#4A3529", 0) +
         At(0, PY(HallFloor), 1, StoreyFloor(2400, 40));
    for (double y = PY(HallFloor) + 120; y < HouseH; y += 110) s += Line(0, y, 2400, y, 4, "#3B2A21");
    // what stands in the hall and on the stairs
    s += At(PX(-3.6), PY(HallFloor), 1, DoorOpen(150));
    s += At(PX(-1.4), PY(-1.4), 1, CrackedWindow(100));
    s += At(PX(4.0), PY(HallFloor), 1, Staircase(8, 45, 52.5, 4));
    s += At(PX(-6.2), PY(HallCeiling), 1, Cobweb(170)) + At(PX(6.6), PY(UpCeiling), 1, Mirrored(Cobweb(200)));
    s += At(PX(-5.8), PY(UpCeiling), 1, Cobweb(150));
    // a candle sconce on each floor, for a little warm light
    for (auto [x, y] : {std::pair{-5.2, -1.0}, std::pair{2.6, 3.6}})
        s += At(PX(x), PY(y), 1,
                Glow(70) + Rect(-8, -10, 16, 44, 4, "#FFF4DC", 4) +
                    Path("M0 -34 q10 14 0 22 q-10 -8 0 -22 Z", "#F7C948", 3) + Rect(-24, 34, 48, 12, 4, "#A87A2A", 4));
    return s;
}

// The attic's wall, world y 5.0 to 17.0, x -12 to 12: the upstairs ceiling with the
// hatch's opening, planks under the roof beams, and a round window cut through.
std::string AtticWall() {
    const double top = 17.0;
    auto y = [&](double wy) { return (top - wy) * 100; };
    const double wx = PX(WindowX), wy = y(WindowY), r = WindowR;
    // the wall with a round hole: one path, the hole drawn the other way round
    std::string hole = "M" + Num(wx - r) + " " + Num(wy) + " A" + Num(r) + " " + Num(r) + " 0 1 0 " + Num(wx + r) +
                       " " + Num(wy) + " A" + Num(r) + " " + Num(r) + " 0 1 0 " + Num(wx - r) + " " + Num(wy) + " Z";
    std::string s = "<path d=\"M-20 -20 L2420 -20 L2420 " + Num(y(AtticFloor)) + " L-20 " + Num(y(AtticFloor)) + " Z " +
                    hole + "\" fill=\"#5A4636\" fill-rule=\"evenodd\"/>";
    for (double x = 40; x < 2400; x += 120) s += Line(x, 0, x, y(AtticFloor), 4, "#4A3729");
    // roof beams sloping down to both sides
    s += Path("M-20 " + Num(y(9.6)) + " L1200 " + Num(y(12.4)) + " L2420 " + Num(y(9.6)) + " L2420 " + Num(y(9.2)) +
                  " L1200 " + Num(y(12.0)) + " L-20 " + Num(y(9.2)) + " Z",
              "#3E2E22", 5);
    s += Circle(wx, wy, r + 8, "none", 18) + "<circle cx=\"" + Num(wx) + "\" cy=\"" + Num(wy) + "\" r=\"" + Num(r + 8) +
         "\" fill=\"none\" stroke=\"#8E5A33\" stroke-width=\"10\"/>" + Line(wx - r, wy, wx + r, wy, 6, "#8E5A33") +
         Line(wx, wy - r, wx, wy + r, 6, "#8E5A33");
    s += At(PX(5.4), y(AtticFloor), 1, Cobweb(160)) + At(PX(-6.0), y(10.4), 1, Cobweb(120));
    // the upstairs ceiling: a floor band with the hatch's opening
    const double hx0 = PX(HatchX), hx1 = hx0 + HatchW;
    s += Rect(-20, y(AtticFloor), hx0 + 20, 30, 0, "#5E4334", 0) +
         Rect(hx1, y(AtticFloor), 2420 - hx1, 30, 0, "#5E4334", 0);
    s += Rect(-20, y(AtticFloor), hx0 + 20, 10, 0, "#936D52", 0) +
         Rect(hx1, y(AtticFloor), 2420 - hx1, 10, 0, "#936D52", 0);
    s += Rect(hx0, y(AtticFloor), HatchW, 30, 0, "#1E1828", 0);
    return s + Line(-20, y(AtticFloor), 2420, y(AtticFloor), 6) + Line(-20, y(UpCeiling), 2420, y(UpCeiling), 6);
}

// The hatch closed, and its chain hanging down to the padlock within reach.
std::string HatchLocked() {
    std::string chain;
    for (double yy = 24; yy < 104; yy += 16) chain += Ellipse(HatchW - 20, yy, 5, 9, "none", 4);
    return Hatch(HatchW, false) + chain + Path("M" + Num(HatchW - 34) + " 124 q0 -22 14 -22 q14 0 14 22", "none", 7) +
           Rect(HatchW - 44, 122, 48, 40, 8, "#D9A441") + Circle(HatchW - 20, 140, 6, Pal::Ink, 0);
}

}  // namespace

KESTRUN_LEVEL_ART(Level19) {
    // the night outside, seen through the attic window and the door
    const std::string night = Rect(-20, -20, HouseW + 40, HouseH + 40, 0, "#2E2A5A", 0) +
                              At(0, 0, 1, Stars(HouseW, 1800, 110, 19)) +
                              At(PX(WindowX + 0.05), PY(WindowY + 0.1), 1,
                                 Moon(40));  // full in the window, so what flies past shows against it
    art.Pictures({{"bg", HouseW, HouseH, night + Swamp() + House()}});
    art.Pictures({{"atticwall", HouseW, 1200, AtticWall()}});
    art.Pictures({
        Centred("bathang", 120, 220, BatHanging(90)),  // by its feet
        Centred("bat", 200, 120, BatFlying(170)),
        Centred("tread", 80, 60, Tread(45)),  // by the middle of its top
        // the hole where the tread was, again, in front of a foot that goes through it
        Centred("gapfront", 60, 200, Rect(-18.5, -2, 37, 84, 4, "#2A2138", 0)),
        Centred("ghost", 180, 440, GhostSheet(200)),  // by its hem
        Centred("sheetdown", 220, 120, SheetCrumpled(200)),
        Centred("portrait1", 140, 380, Portrait(95, 0)),  // by the nail
        Centred("portrait2", 140, 380, Portrait(95, 1)),
        Centred("portrait3", 140, 380, Portrait(95, 2)),
        Centred("pupils", 140, 380, PortraitPupils(95)),
        Centred("hatchshut", 2 * (HatchW + 20), 340, HatchLocked()),  // by the hinge
        Centred("hatchopen", 80, 2 * (HatchW + 20), At(0, 0, 1, Hatch(HatchW, false), 90)),
        Centred("glow", 500, 500, Glow(230, "#FFE9A8")),
    });
    art.Options({"torch", "mirror", "trumpet", "handrail", "redsneaker", "spring", "sheet", "broom", "bell",
                 "portraitcrooked", "portraitsad", "portraitsmile"});
    art.Items({{"torch", 80, 80},
               {"mirror", 90, 90},
               {"trumpet", 100, 100},
               {"spring", 80, 100},
               {"broom", 120, 160},
               {"bell", 70, 70},
               {"key", 50, 50},
               {"waterbucket", 80, 80},
               {"ladder", 70, 420}});
}
