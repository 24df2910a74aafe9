// Level 29: the moon. The girl fuels the rocket, launches it, crosses the moon's
// dust in heavy boots and climbs down into a crater for the piece of golden
// shell the Crow hid there; a parachute brings her down over a giant's garden.
#include "tools/artgen/kit/GiantGarden.h"
#include "tools/artgen/kit/Moon.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// The view the parachute comes down into: huge flowers and grass under a day sky.
std::string GardenView() {
    std::string t = GiantGardenSky(30).body;
    t += Hills(-3.4, "#9DD46E", 29);
    t += At(BX(-4.4), BY(-8.5), 1, GiantGardenFlower(1500, Pal::Pink, 1));
    t += At(BX(4.6), BY(-9.5), 1, GiantGardenFlower(1300, Pal::Yellow, 4));
    t += At(BX(0.6), BY(-9.8), 1, GiantGardenFlower(900, Pal::Purple, 6));
    t += Rect(-20, BY(-3.2), BackdropW + 40, BackdropH, 0, "#5FA347", 0);
    t += At(BX(0), BY(-3.2) + 20, 1, GiantGardenGrass(1700, 600, 3));
    t += At(BX(0), BY(-6.4), 1, GiantGardenGrass(1700, 520, 8));
    return t;
}

// The rope from the flag's foot (the picture's centre) over the crater's lip and
// down its wall to the floor.
std::string Rope() {
    const std::string d = "M180 350 Q220 310 245 334 C247 560 290 642 345 643";
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"#3B2F4A\" stroke-width=\"14\" stroke-linecap=\"round\"/>" + "<path d=\"" + d +
           "\" fill=\"none\" stroke=\"#C98B52\" stroke-width=\"7\" stroke-linecap=\"round\"/>";
}

}  // namespace

KESTRUN_LEVEL_ART(Level29) {
    art.Backdrop(MoonStarSky(29));

    art.Options({"moonfuelcan", "wateringcan", "torch", "moonsoda", "moonredbutton", "moongreenbutton", "moonlever", "moonboots", "sneakers", "balloon",
                 "rope", "magnet", "spring"});
    art.Items({{"moonfuelcan", 70, 70}, {"moonsoda", 70, 70}, {"wateringcan", 80, 80}, {"torch", 70, 70}, {"balloon", 110, 150}, {"spring", 70, 70}, {"magnet", 60, 60}});
    art.Pictures({
        {"moon", 240, 240, At(120, 120, 1, Moon(110))},
        {"earth", 260, 260, At(130, 130, 1, MoonEarth(120))},
        {"field", 1600, 1240, At(800, 250, 1, MoonLaunchField(1600, 990, 29))},       // ground top 3.7 above the centre
        {"moonground", 1600, 1280, At(800, 60, 1, MoonGround(1600, 1220, 120, 400, 300, 29))},  // top 5.8 above the centre
        {"rocket", 340, 580, At(170, 570, 1, MoonRocket(560))},                          // foot 2.8 below the centre
        {"cabin", 340, 580, At(170, 570, 1, MoonRocketCabin(560))},
        {"hatch", 260, 260, At(130, 130, 1, MoonRocketHatch(560))},                      // the hinge at the centre
        {"gauge", 70, 70, At(35, 35, 1, MoonGauge(60))},
        {"needle", 70, 70, At(35, 35, 1, MoonGaugeNeedle(60))},
        {"flame", 160, 520, At(80, 260, 1, MoonRocketFlame(250))},                       // hangs from the centre
        {"panel", 80, 40, At(40, 26, 0.64, MoonPanel(100))},
        {"gantry", 260, 300, At(110, 290, 1, MoonGantry(180, 44))},                      // foot 1.4 below, 0.1 left of the centre
        {"boots", 80, 40, At(40, 38, 1, MoonBoots(60))},                                 // soles 0.18 below the centre
        {"flag", 120, 220, At(20, 210, 1, MoonFlag(200))},                               // base 0.4 left, 1.0 below the centre
        {"rope", 360, 700, Rope()},                                                        // tied to the flag at the centre
        {"shell", 90, 60, At(45, 30, 1, MoonShellPiece(70))},
        {"parachute", 320, 360, At(160, 352, 1, MoonParachute(300))},                    // harness 1.72 below the centre
        {"garden", 1600, 2600, GardenView()},
    });
}
