// Level 9: the coral reef. The Crow drops the treasure map into the sea; the girl
// dives for it past the octopus that clutches the chest it fell into.
#include "tools/artgen/kit/CoralReef.h"
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level9) {
    Kit::Backdrop b = ReefSea(4.2, -3.0, 9);
    // the reef frames the open sand in the middle, where the chest lies
    b.Add(At(BX(-6.9), BY(-2.9), 1, Kelp(330, 4)) + At(BX(-5.6), BY(-3.0), 1, CoralTree(230, Pal::Pink, 5)) +
          At(BX(-6.2), BY(-3.1), 1, CoralBrain(170, Pal::Orange)) + At(BX(5.4), BY(-2.9), 1, Kelp(300, 7)) +
          At(BX(6.3), BY(-3.0), 1, CoralTree(260, Pal::Purple, 8)) + At(BX(4.7), BY(-3.1), 1, CoralBrain(150, Pal::Yellow)));
    b.Add(At(BX(-6.6), BY(-3.3), 1, Rock(150, "#8A84A0", 3)) + At(BX(0.6), BY(-3.35), 1, SeaStar(28)) + At(BX(-5.0), BY(-3.7), 1, SeaStar(24, Pal::Red)) +
          At(BX(4.6), BY(-4.0), 1, Kelp(140, 2)));
    b.Add(At(BX(5.3), BY(0.6), 1, Fish(90, Pal::Yellow)) + At(BX(5.9), BY(0.9), 1, Fish(70, Pal::Yellow)) +
          At(BX(-5.6), BY(1.6), 1, Mirrored(Fish(110, Pal::Orange))) + At(BX(3.6), BY(2.6), 1, Mirrored(Fish(60, Pal::Blue))));
    art.Backdrop(b);

    art.Options({"divehelmet", "snorkelmask", "feather", "knuckles", "clamkey", "oldanchor"});
    art.Items({{"feather", 110, 110}, {"clamkey", 70, 70}, {"oldanchor", 130, 150}});
    art.Pictures({
        {"boat", 380, 160, At(190, 100, 1, Rowboat(360))},                          // waterline 0.2 below the centre
        {"chest", 220, 130, At(110, 124, 1, TreasureChest(200))},                   // foot 0.59 below the centre
        {"lid", 210, 80, At(4, 76, 1, TreasureLid(200))},                            // hinge at 4,76
        {"padlock", 60, 70, At(30, 6, 0.6, ChestPadlock(100))},                      // shackle top 0.29 above the centre
        {"hug", 220, 200, At(110, 196, 1, OctopusHug(200))},                          // the chest's foot 0.96 below the centre
        {"clam", 180, 70, At(10, 60, 0.8, GiantClam(200))},                          // foot 0.25 below the centre
        {"clamlid", 180, 80, At(10, 76, 0.8, GiantClamLid(200))},                    // hinge at 10,76
        {"helmet", 200, 220, At(100, 110, 1, DiveHelmet(190))},
        {"snorkel", 150, 140, At(75, 112, 1, Snorkel(140))},                         // the mask 0.42 below the centre
        {"inksplat", 130, 130, At(65, 65, 1, InkSplat(110))},
        {"inkcloud", 520, 460, At(260, 230, 1, InkCloud(500))},
        {"maproll", 150, 80, At(75, 40, 1, MapRoll(120))},
        {"map", 480, 320, At(240, 160, 1, IslandMap(440))},
    });
}
