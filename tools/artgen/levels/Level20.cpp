// Level 20: across the swamp. The backdrop is a panorama 40 units wide: the bank
// below the haunted hill, the mud, the lily pond, the gator's path with its ditch
// and plank bridge, the mosquitoes' reeds, and the far bank with the bamboo forest
// beyond; the camera travels along it from stage to stage.
#include "tools/artgen/kit/Swamp.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

constexpr int PanoW = 4000, PanoH = BackdropH;
double PX(double wx) { return PanoW / 2.0 + wx * 100; }
double PY(double wy) { return BY(wy); }

// Where things are (world x): the mud, the pond, the ditch under the bridge.
constexpr double MudX0 = -11.3, MudX1 = -8.3;
constexpr double PondX0 = -6.0, PondX1 = -0.6;
constexpr double DitchX0 = 6.2, DitchX1 = 7.6;

// Mud `w` px wide about x = 0, its surface on y = 0, 130 px deep in a hollow of the bank.
std::string MudBody(double w) {
    return Rect(-w / 2, 0, w, 130, 10, "#6B4F36", 0) + Rect(-w / 2, 0, w, 14, 0, "#8A6A48", 0) +
           Ellipse(-w * 0.25, 40, 20, 8, "#5A4230", 0) + Ellipse(w * 0.2, 80, 26, 9, "#5A4230", 0) +
           Line(-w / 2, 0, w / 2, 0, 6);
}
std::string Mud(double w) { return Rect(-w / 2, -16, w, 160, 14, "#4A5E3A") + MudBody(w); }

LevelArt::Picture Centred(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h / 2.0, 1, piece)};
}

// A strip of swampy ground from x0 to x1, its top on y -3, down to the bottom edge.
std::string Bank(double x0, double x1, unsigned seed) {
    Seeded rng(seed);
    const double l = PX(x0), r = PX(x1), y = PY(-3);
    std::string s =
        Rect(l, y, r - l, PanoH - y + 20, 10, "#5E7A48") + Rect(l + 3, y + 3, r - l - 6, 16, 6, "#7E9A5A", 0);
    for (double x = l + 40; x < r - 40; x += rng.Range(90, 170))
        s += At(x, rng.Range(y + 80, PanoH - 60), 1, GrassTuft(rng.Range(20, 30), "#46603A"));
    return s;
}

std::string FarBamboo() {
    // the bamboo forest on the far side, where the Crow goes next
    std::string s;
    Seeded rng(20);
    for (double x = PX(12.5); x < PX(19.5); x += rng.Range(28, 46)) {
        const double top = PY(rng.Range(1.5, 4.0));
        s += Rect(x, top, 16, PY(-1.5) - top, 6, "#7FB069", 3);
        for (double yy = top + 60; yy < PY(-1.5); yy += 70) s += Line(x, yy, x + 16, yy, 3, "#5E8A4A");
        s += Path("M" + Num(x + 8) + " " + Num(top + 10) + " q30 -10 44 6 q-24 4 -44 -6 Z", "#6FA34E", 3);
    }
    return s;
}

std::string Panorama() {
    std::string s = Rect(-20, -20, PanoW + 40, PanoH + 40, 0, "url(#swampsky)", 0);
    s += At(PX(4.0), PY(7.0), 1, Faded(0.7, Circle(0, 0, 90, "#F4F0D8", 0)));  // a pale sun through the haze
    Seeded rng(20);
    for (int i = 0; i < 6; ++i)
        s += At(PX(rng.Range(-19, 19)), PY(rng.Range(5, 8)), 1, Cloud(rng.Range(200, 320), "#DDE3D6", rng.Next()));
    // the haunted house far back on its hill at the left, the bamboo at the right
    s += Path("M-20 " + Num(PY(-1)) + " Q" + Num(PX(-17)) + " " + Num(PY(3.2)) + " " + Num(PX(-13)) + " " +
                  Num(PY(0.4)) + " L" + Num(PX(-12)) + " " + Num(PY(-1)) + " Z",
              "#6E6A86");
    s += At(PX(-16.6), PY(1.3), 0.5, House(300, "#8E84A8", "#4A3F63"));  // on the hill's top
    s += Path("M-20 " + Num(PY(-1.5)) + " Q" + Num(PX(-6)) + " " + Num(PY(0.2)) + " " + Num(PX(4)) + " " +
                  Num(PY(-1.2)) + " T" + Num(PanoW + 20) + " " + Num(PY(-1.0)) + " L" + Num(PanoW + 20) + " " +
                  Num(PY(-3)) + " L-20 " + Num(PY(-3)) + " Z",
              "#7E9A7A", 0);
    s += FarBamboo();
    // the still water behind everything, and the banks in front of it
    s += Rect(-20, PY(-2.2), PanoW + 40, PY(-3.2) - PY(-2.2), 0, "#6C9A88", 0);
    for (double x : {-14.5, -7.2, -1.6, 4.6, 8.8, 15.4})
        s += At(PX(x), PY(-2.6), 1, DeadTree(rng.Range(420, 560), rng.Next()));
    s += Bank(-20.2, 20.2, 1);
    // the mud, the pond and the ditch cut into the bank, with its earth below them
    s += At(PX((MudX0 + MudX1) / 2), PY(-3.0), 1, Mud((MudX1 - MudX0) * 100));
    s += At(PX((PondX0 + PondX1) / 2), PY(-3.2), 1,
            Rect(-(PondX1 - PondX0) * 50, -20, (PondX1 - PondX0) * 100, 200, 14, "#4A5E3A") +
                SwampPool((PondX1 - PondX0) * 100, 170));
    s += At(PX((DitchX0 + DitchX1) / 2), PY(-3.3), 1,
            Rect(-(DitchX1 - DitchX0) * 50, -30, (DitchX1 - DitchX0) * 100, 180, 14, "#4A5E3A") +
                SwampPool((DitchX1 - DitchX0) * 100, 140));
    s += At(PX((DitchX0 + DitchX1) / 2), PY(-3.0), 1, BridgePlank((DitchX1 - DitchX0) * 100 + 60));
    for (double x : {-12.6, -7.0, 0.6, 5.6, 10.8, 12.2})
        s += At(PX(x), PY(-3.0) + 4, 1, Cattails(rng.Range(160, 220), rng.Next()));
    return s;
}

}  // namespace

KESTRUN_LEVEL_ART(Level20) {
    const std::string defs = "<defs>" + VerticalGradient("swampsky", {"#A9C6B8", "#C9D9C4", "#E2E8D2"}) + "</defs>";
    art.Pictures({{"bg", PanoW, PanoH, defs + Panorama()}});
    // the water and the mud again, in front of whoever sinks in
    art.Pictures({
        Centred("mudfront", 320, 300, MudBody(300)),  // its top at the surface
        Centred("pondfront", 560, 400, SwampPool(540, 170)),
        Centred("ditchfront", 160, 320, SwampPool(140, 140)),
        Centred("bigpad", 200, 100, LilyPad(170, true)),
        Centred("smallpad", 90, 60, LilyPad(62, false)),
        Centred("gator", 400, 200, Crocodile(340)),
        Centred("gatoryawn", 400, 420, GatorYawn(340)),
        Centred("mosquito", 60, 60, Mosquito(46)),
        Centred("stilts", 80, 340, Stilts(160)),   // by their feet
        Centred("nethat", 120, 140, NetHat(100)),  // by the middle of the head
        Centred("weed", 120, 60, Path("M-50 10 Q-20 -24 0 4 Q20 -24 50 10 Q0 30 -50 10 Z", "#8CBF4E", 5)),
        Centred("bumps", 80, 60,
                Circle(-20, 0, 8, "#E8615A", 3) + Circle(14, -10, 7, "#E8615A", 3) + Circle(22, 12, 6, "#E8615A", 3)),
    });
    art.Options({"swampstilts", "wellies", "plank", "bigpad", "smallpad", "flippers", "rubberduck", "tiptoe", "note",
                 "nethat", "slap", "fan"});
    art.Items({{"plank", 160, 60},
               {"note", 50, 50},
               {"rubberduck", 60, 60},
               {"fan", 70, 70},
               {"flippers", 70, 70},
               {"wellies", 70, 70}});
}
