// Level 28: the thunder tower. Zeraz crosses the rain in a raincoat, opens the
// buzzing iron door in rubber gloves, rides the lift cage up past the broken steps
// and waits out the lightning on a rubber mat, and the flash shows the way to the moon.
#include "tools/artgen/kit/Sea.h"
#include "tools/artgen/kit/ThunderTower.h"
#include "tools/artgen/kit/Town.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level28) {
    art.Backdrop(ThunderTowerSky(-4.6, 28));

    art.Options({"thundertowerraincoat", "umbrella", "thundertowernewspaper", "thundertowerrun", "thundertowergloves", "palms", "waterbucket", "thundertowerlift",
                 "thundertowerleap", "rope", "thundertowermat", "thundertowerrod", "ladder"});
    art.Items({{"thundertowergloves", 60, 60}, {"waterbucket", 70, 70}, {"rope", 70, 70}, {"ladder", 90, 260}});
    art.Pictures({
        // the tower's foot 8.4 below the centre, its walkway 8 above the foot, the roof 16
        {"tower", 780, 1720, At(390, 1700, 1, ThunderTowerBody(700, 1600, 800)) + At(440, 900, 1, ThunderTowerSteps(4, 75, 70, 2, 2))},
        {"ground", 1760, 180, At(880, 14, 1, ThunderTowerCloud(1700, 160, 28))},   // top 0.76 above the centre
        {"walk", 1720, 80, At(860, 8, 1, ThunderTowerWalk(1700))},                 // top 0.32 above the centre
        {"door", 320, 270, At(160, 260, 1, ThunderTowerDoor(154, 252))},           // hinge at the centre, foot 1.25 below
        {"cageback", 200, 250, At(100, 240, 1, ThunderTowerCage(170, false))},     // foot 1.15 below the centre
        {"cagefront", 200, 250, At(100, 240, 1, ThunderTowerCage(170, true))},
        {"crank", 120, 80, At(60, 40, 1, ThunderTowerCrank(60))},
        {"coat", 160, 220, At(80, 210, 1, ThunderTowerRaincoatOn(189))},           // the hero's feet 1.0 below the centre
        {"umbrella", 240, 520, At(120, 260, 1, UmbrellaUp(170))},                   // by the grip in his hand
        {"umbrellaout", 240, 520, At(120, 260, 1, UmbrellaInsideOut(170))},
        {"paper", 200, 110, At(100, 55, 1, ThunderTowerPaper(180, false))},
        {"papersoggy", 200, 150, At(100, 50, 1, ThunderTowerPaper(180, true))},
        {"zaphair", 140, 110, At(70, 80, 1, ThunderTowerZapHair(110, false))},
        {"zapsoot", 140, 110, At(70, 80, 1, ThunderTowerZapHair(110, true))},
        {"rod", 80, 360, At(40, 350, 1, ThunderTowerRod(340))},                    // foot 1.7 below the centre, tip 1.5 above
        {"puddle", 200, 40, At(100, 20, 1, Ellipse(0, 0, 92, 13, "#5E7FA8", 5) + Ellipse(-20, -2, 40, 4, "#8FB0D4", 0))},  // lies on its centre
        {"mat", 190, 40, At(95, 34, 1, ThunderTowerMat(180))},                     // lies 0.14 below the centre
        {"ropeheap", 140, 80, At(70, 70, 1, RopeHeap(130))},
        {"bolt", 220, 440, At(110, 220, 1, Lightning(400))},                       // its foot 0.48 left of, 2.0 below the centre
        {"flash", 1800, 2800, Faded(0.7, Rect(0, 0, 1800, 2800, 0, "#FFFFFF", 0))},
        {"skymap", 420, 300, At(210, 150, 1, ThunderTowerSkyMap(400))},
    });
}
