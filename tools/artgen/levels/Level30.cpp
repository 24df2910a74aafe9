// Level 30: the giant's garden, where everything is huge. Zeraz rides a ladybird
// over the flower bed's wall, shelters from the hose under a mushroom, sends the
// giant cat after a ball of wool and climbs the boot's lace to the door's keyhole.
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/GiantGarden.h"
#include "tools/artgen/kit/Moon.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// Flowers in the bed, rising from behind its wall.
std::string Bed() {
    return At(150, 800, 1, GiantGardenFlower(700, Pal::Pink, 11)) + At(470, 800, 1, GiantGardenFlower(600, Pal::Purple, 12)) +
           At(760, 800, 1, GiantGardenFlower(720, Pal::Orange, 13));
}

}  // namespace

KESTRUN_LEVEL_ART(Level30) {
    Kit::Backdrop b = GiantGardenSky(30);
    b.Add(Hills(-1.4, "#9DD46E", 30));
    b.Add(At(BX(-6.4), BY(-1.6), 0.5, GiantGardenFlower(900, Pal::Yellow, 21)));
    b.Add(At(BX(-2.6), BY(-1.6), 0.5, GiantGardenFlower(800, Pal::Pink, 22)));
    b.Add(At(BX(6.6), BY(-1.6), 0.5, GiantGardenFlower(1000, Pal::Purple, 23)));
    b.Add(Ground(GroundKind::Grass, -3.0, 30));
    b.Add(At(BX(-6.6), BY(-3.0) + 20, 1, GiantGardenGrass(260, 520, 31)));
    b.Add(At(BX(6.8), BY(-3.0) + 20, 1, GiantGardenGrass(260, 560, 32)));
    art.Backdrop(b);

    art.Options({"giantgardenladybird", "giantgardenstem", "ladder", "giantgardenmushroom", "giantgardenleaf", "sneakers", "giantgardenwool", "giantgardenfish",
                 "giantgardenboot", "trumpet", "giantgardenshoelace", "spring", "knuckles"});
    art.Items({{"ladder", 90, 160}, {"giantgardenfish", 50, 50}, {"trumpet", 80, 80}, {"spring", 70, 70}});
    art.Pictures({
        {"bricks", 760, 390, At(0, 380, 1, GiantGardenBricks(760, 360))},              // bottom left 3.8 left, 1.85 below the centre
        {"bed", 900, 800, Bed()},                                                         // the flowers' feet 4.0 below the centre
        {"stem", 400, 560, At(200, 550, 1, GiantGardenFlower(520, Pal::Yellow, 5))},      // foot 2.7 below the centre
        {"ladybird", 320, 200, At(150, 190, 1, GiantGardenLadybird(240))},               // feet 0.1 left, 0.9 below the centre
        {"ladybirdfly", 320, 290, At(150, 280, 1, GiantGardenLadybird(240, true))},      // feet 0.1 left, 1.35 below the centre
        {"hose", 700, 1000, At(350, 500, 1, GiantGardenHose(300))},                       // the nozzle at the centre
        {"spray", 1400, 240, At(700, 120, 1, GiantGardenSpray(640))},                     // from the centre, 6.4 to the left
        {"mushroom", 440, 380, At(220, 370, 1, GiantGardenMushroom(340))},               // foot 1.8 below the centre
        {"leaf", 170, 170, At(85, 165, 1, GiantGardenLeaf(150))},                        // held 0.8 below the centre
        {"leaftorn", 170, 170, At(85, 165, 1, GiantGardenLeaf(150, true))},
        {"wool", 160, 120, At(100, 60, 1, GiantGardenWool(90))},
        {"boot", 400, 260, At(160, 240, 1, GiantGardenBoot(220))},                       // foot 0.4 left, 1.1 below the centre
        {"door", 1100, 1450, At(20, 1430, 1, GiantGardenDoor(1000, 1400, 120, -230, 260))},  // bottom left 5.3 left, 7.05 below the centre
        {"workshop", 300, 300, At(150, 150, 1, GiantGardenWorkshop(300))},
        {"eye", 200, 200, At(100, 100, 1, GiantGardenEye(200))},
        {"parachute", 320, 360, At(160, 352, 1, MoonParachute(300))},                    // harness 1.72 below the centre
        {"feather", 90, 50, At(45, 25, 1, CrowFeather(80))},
    });
}
