// Level 37: rainbow falls. The girl crosses the river above the falls on stepping
// stones, goes behind a waterfall under a big leaf, gives a mountain eagle back its
// feather and walks the rainbow's blue band over the gorge.
#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Forest.h"
#include "tools/artgen/kit/RainbowFalls.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

LevelArt::Picture Centred(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h / 2.0, 1, piece)};
}

// A scene drawn in the backdrop's pixels, laid over it at the world's origin.
LevelArt::Picture Scene(const std::string& name, const std::string& body) { return {name, BackdropW, BackdropH, body}; }

std::string GrassFrom(double top, double x0, double x1) {
    return Rect(BX(x0), BY(top), BX(x1) - BX(x0), BY(-13.2) - BY(top), 0, Pal::Grass, 8) +
           Rect(BX(x0), BY(top) + 40, BX(x1) - BX(x0), 30, 0, Pal::GrassDark, 0);
}

std::string RockFrom(double top, double x0, double x1, const char* fill) {
    return Rect(BX(x0), BY(top), BX(x1) - BX(x0), BY(-13.2) - BY(top), 0, fill, 8) + Rect(BX(x0), BY(top), BX(x1) - BX(x0), 24, 0, Pal::Grass, 6);
}

// The river above the falls: the far bank, the water, the near bank, the lip on the
// right where it all pours over, and a tree whose branch hangs over the lip.
std::string RiverScene() {
    std::string s = Rect(BX(-8), BY(0.6), BX(3.4) - BX(-8), BY(-0.9) - BY(0.6), 0, Pal::Grass, 8);
    for (double x : {-4.4, -2.9, 0.4, 1.6}) s += At(BX(x), BY(0.1), 1, Bush(150, Pal::GrassDark, x > 0));
    s += At(BX(-8), BY(-0.9), 1, RainbowFallsRiver(BX(3.4) - BX(-8), BY(-3.0) - BY(-0.9), 37));
    s += At(BX(5.7), BY(-0.9), 1, RainbowFallsCurtain(460, BY(-13.2) - BY(-0.9)), 180);  // the fall, seen from its lip
    s += Rect(BX(3.4), BY(-0.9) - 4, 460, 40, 16, "#E9F8FC", 6);
    s += GrassFrom(-3.0, -8, 3.4);
    Seeded r(370);
    for (int i = 0; i < 9; ++i) {
        const double x = r.Range(-5.6, 3.0), y = r.Range(-3.3, -4.3);
        s += At(BX(x), BY(y), 1, i % 3 ? GrassTuft(r.Range(30, 50)) : Flower(r.Range(50, 70), i % 2 ? Pal::Pink : Pal::Yellow));
    }
    s += At(BX(3.4), BY(-3.0), 1, Rock(120, Pal::StoneDark, 3)) + At(BX(3.25), BY(-1.75), 1, Rock(70, Pal::Stone, 6));
    s += At(BX(2.5), BY(0.3), 1, TreeRound(380, Pal::Grass, 4));
    s += Path("M" + Num(BX(2.45)) + " " + Num(BY(-0.2)) + " Q" + Num(BX(2.9)) + " " + Num(BY(-0.6)) + " " + Num(BX(3.2)) + " " + Num(BY(-1.35)) +
                  " L" + Num(BX(3.05)) + " " + Num(BY(-1.4)) + " Q" + Num(BX(2.8)) + " " + Num(BY(-0.75)) + " " + Num(BX(2.4)) + " " +
                  Num(BY(-0.45)) + " Z",
              Pal::WoodDark, 6);
    s += At(BX(3.2), BY(-1.3), 1, Bush(70, Pal::GrassDark));
    return s;
}

// Behind the falls: a cliff, a cave in it, the path to the cave (the curtain is a
// prop of its own, drawn over whoever walks behind it).
std::string CurtainScene() {
    std::string s = Rect(0, BY(6.4), BackdropW, BY(-13.2) - BY(6.4), 0, "#8A84A0", 8);
    Seeded r(37);
    for (int i = 0; i < 30; ++i) s += Faded(0.5, Ellipse(r.Range(0, BackdropW), r.Range(BY(6), BY(-3)), r.Range(30, 70), r.Range(14, 30), "#7A7494", 0));
    s += Rect(0, BY(6.6), BackdropW, 40, 12, Pal::Grass, 6);
    s += At(BX(0.8), BY(-3.0), 1, CaveMouth(440));
    s += Rect(0, BY(-3.0), BackdropW, BY(-13.2) - BY(-3.0), 0, "#6E6890", 8) + Rect(0, BY(-3.0), BackdropW, 26, 0, "#9A94B0", 0);
    for (double x : {-5.6, -3.1, 4.0}) s += At(BX(x), BY(-3.0), 1, Fern(150));
    for (int i = 0; i < 8; ++i) s += At(BX(r.Range(-5.5, 5.5)), BY(r.Range(-3.3, -4.4)), 1, Rock(r.Range(40, 70), "#8A84A0", 30 + i));
    return s;
}

// A ledge on the mountain path: a rock wall behind it, the valley far below.
std::string NestScene() {
    std::string s = Path("M0 " + Num(BY(1.5)) + " Q400 " + Num(BY(2.8)) + " 800 " + Num(BY(1.9)) + " Q1200 " + Num(BY(1.0)) + " 1600 " +
                             Num(BY(2.4)) + " L1600 2600 L0 2600 Z",
                         "#9A8FB4", 8);
    s += Path("M0 " + Num(BY(0.2)) + " Q500 " + Num(BY(1.0)) + " 1000 " + Num(BY(0.0)) + " Q1300 " + Num(BY(-0.5)) + " 1600 " + Num(BY(0.6)) +
                  " L1600 2600 L0 2600 Z",
              "#857AA0", 8);
    s += RockFrom(-3.0, -8, 8, "#6E6890");
    s += At(BX(-4.6), BY(-3.0), 1, Rock(140, Pal::StoneDark, 8)) + At(BX(4.6), BY(-3.0), 1, Rock(120, Pal::Stone, 9));
    Seeded r(372);
    for (int i = 0; i < 8; ++i) s += At(BX(r.Range(-5.5, 5.5)), BY(r.Range(-3.3, -4.4)), 1, Rock(r.Range(40, 70), "#857AA0", 40 + i));
    return s;
}

// The gorge under the rainbow bridge: far ridges hiding the valley's own rainbow, the
// gorge's walls and its river far below in the mist.
std::string GorgeScene() {
    std::string s = Path("M0 " + Num(BY(2.2)) + " L300 " + Num(BY(3.0)) + " L520 " + Num(BY(2.3)) + " L760 " + Num(BY(3.2)) + " L1000 " +
                             Num(BY(2.4)) + " L1200 " + Num(BY(2.9)) + " L1600 " + Num(BY(2.0)) + " L1600 2600 L0 2600 Z",
                         "#A79CC2", 8);
    s += Path("M0 " + Num(BY(0.6)) + " Q500 " + Num(BY(1.6)) + " 800 " + Num(BY(0.8)) + " Q1100 " + Num(BY(0.2)) + " 1600 " + Num(BY(1.0)) +
                  " L1600 2600 L0 2600 Z",
              "#8FC070", 8);
    s += Path("M" + Num(BX(-4.4)) + " " + Num(BY(-0.6)) + " Q" + Num(BX(-2.0)) + " " + Num(BY(-2.0)) + " " + Num(BX(-1.2)) + " " + Num(BY(-6.5)) +
                  " L" + Num(BX(1.2)) + " " + Num(BY(-6.5)) + " Q" + Num(BX(2.0)) + " " + Num(BY(-2.0)) + " " + Num(BX(4.4)) + " " + Num(BY(-0.6)) +
                  " L" + Num(BX(4.4)) + " 2600 L" + Num(BX(-4.4)) + " 2600 Z",
              "#857AA0", 8);
    s += Path("M" + Num(BX(-0.6)) + " " + Num(BY(-5.0)) + " Q" + Num(BX(0.4)) + " " + Num(BY(-6.0)) + " " + Num(BX(-0.2)) + " " + Num(BY(-7.5)) +
                  " L" + Num(BX(0.7)) + " " + Num(BY(-7.5)) + " Q" + Num(BX(1.0)) + " " + Num(BY(-6.0)) + " " + Num(BX(0.0)) + " " + Num(BY(-5.0)) + " Z",
              Pal::Water, 5);
    for (double x : {-1.6, 0.2, 1.8}) s += Faded(0.6, Ellipse(BX(x), BY(-4.2), 140, 40, Pal::White, 0));
    return s;
}

std::string CliffsScene() {
    std::string s;
    for (int side : {-1, 1}) {
        const double x0 = side < 0 ? -8.0 : 3.6, x1 = side < 0 ? -3.6 : 8.0;
        s += RockFrom(-3.0, x0, x1, "#8A7A9E");
        s += At(BX(side < 0 ? -5.0 : 5.0), BY(-3.0), 1, Bush(130, Pal::GrassDark));
        s += At(BX(side < 0 ? -4.2 : 4.3), BY(-3.5), 1, GrassTuft(40)) + At(BX(side < 0 ? -5.2 : 5.1), BY(-4.1), 1, Flower(60, Pal::Pink));
    }
    return s;
}

}  // namespace

KESTRUN_LEVEL_ART(Level37) {
    art.Backdrop(RainbowFallsSky(37));
    art.Options({"rainbowfallsstones", "lifebuoy", "log", "rainbowfallsleaf", "spring", "stopwatch", "rainbowfallsfeather", "tiptoe", "broom",
                 "rainbowfallsblue", "rainbowfallsred", "rainbowfallsyellow", "meat", "umbrella"});
    art.Items({{"lifebuoy", 90, 90}, {"stopwatch", 50, 50}, {"broom", 110, 110}, {"meat", 60, 60}});
    art.Pictures({
        Scene("river", RiverScene()),
        Scene("curtainscene", CurtainScene()),
        Scene("nestscene", NestScene()),
        Scene("gorge", GorgeScene()),
        Scene("cliffs", CliffsScene()),
        Centred("stone1", 140, 80, RainbowFallsStone(100, 1)),
        Centred("stone2", 140, 80, RainbowFallsStone(96, 2)),
        Centred("stone3", 140, 80, RainbowFallsStone(90, 3)),
        Centred("wade", 140, 120, RainbowFallsWade(110)),
        Centred("raft", 220, 220, At(-100, -100, 1, Items().at("log")())),
        Centred("curtain", 460, 1960, RainbowFallsCurtain(440, 960)),
        Centred("leaf", 260, 260, RainbowFallsLeaf(130)),
        // a long-handled umbrella held at its grip, 1.2 below the centre, and the
        // same knocked inside out
        {"umbrella", 200, 260, Line(100, 60, 100, 240, 8) + Path("M100 240 Q100 258 82 254", "none", 8) + Path("M10 90 Q100 -10 190 90 Q167 74 145 90 Q122 74 100 90 Q77 74 55 90 Q32 74 10 90 Z", Pal::Purple)},
        {"umbrellaout", 200, 260, Line(100, 60, 100, 240, 8) + Path("M100 240 Q100 258 82 254", "none", 8) + Path("M10 40 Q100 140 190 40 Q167 56 145 40 Q122 56 100 40 Q77 56 55 40 Q32 56 10 40 Z", Pal::Purple)},
        Centred("eagle", 300, 580, RainbowFallsEagle(270, 0)),
        Centred("eagleangry", 440, 580, RainbowFallsEagle(270, 1)),
        Centred("eaglehappy", 300, 580, RainbowFallsEagle(270, 2)),
        Centred("nest", 240, 140, RainbowFallsNest(220)),
        Centred("feather", 140, 80, RainbowFallsFeather(120)),
        Centred("bridge", 1020, 1020, RainbowFallsBridge(370, 40)),
        Centred("crowfeather", 90, 50, CrowFeather(80)),
    });
}
