// Level 1: the girl is shut in a tower across a moat.
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level1) {
    Kit::Backdrop b = Sky(SkyKind::Day, 11);
    b.Add(Hills(-1.6, "#B9E08F", 3));
    b.Add(At(BX(-6.4), BY(-1.9), 1, TreeRound(330, Pal::Grass, 2)) + At(BX(6.6), BY(-2.0), 1, TreePine(360)));
    b.Add(Ground(GroundKind::Grass, -3.0, 7));
    b.Add(River({-2.6, -0.6}, -3.0, 1.3, 5));  // the moat
    b.Add(At(BX(-4.6), BY(-3.0) + 6, 1, Bush(150, Pal::Grass, true)) + At(BX(4.9), BY(-3.0) + 6, 1, Flower(70, Pal::Yellow)));
    art.Backdrop(b);

    art.Options({"plank", "pole", "ladder", "balloon", "spring", "key", "hammer"});
    art.Items({{"plank", 240, 60}, {"pole", 160, 160}, {"ladder", 160, 800}, {"balloon", 120, 170}, {"spring", 110, 110},
               {"key", 100, 100}, {"hammer", 140, 140}, {"brick", 100, 60}, {"bars", 130, 150}});
    // The tower, 320 x 1040 with its base at the bottom; the window the girl looks
    // out of is at 100..220 x 230..380 of it.
    art.Pictures({{"tower", 320, 1040, At(160, 1040, 1, Tower(320, 1040))}});
}
