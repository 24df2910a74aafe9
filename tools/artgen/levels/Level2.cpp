// Level 2: home is across the river, on the cliff, before night.
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level2) {
    Kit::Backdrop b = Sky(SkyKind::Dusk, 21);
    b.Add(Mountains(0.2, "#B59BD6", false, 4));
    b.Add(Hills(0.4, "#A9D483", 6));
    b.Add(Sea(-2.6, 3));  // the river, wide and slow
    b.Add(Ground(GroundKind::Grass, -3.0, 2, {{-3.4, 9.0}}));  // the near bank
    b.Add(At(BX(-5.6), BY(-3.0) + 6, 1, Reeds(150)) + At(BX(-6.9), BY(-3.0) + 6, 1, TreeRound(300, "#7DBE55", 3)));
    // a flat stone in the middle of the river
    b.Add(Ellipse(BX(0.2), BY(-2.8), 110, 40, Pal::Stone) + Ellipse(BX(0.1), BY(-2.8) - 14, 50, 10, "#CAC6D6", 0));
    // the far cliff, its top at y 0, and home on it
    b.Add(At(BX(3.2), BY(0.0) + 1400, 1, Cliff(500, 1400)) + At(BX(4.4), BY(0.0) - 4, 1, House(200, Pal::Cream, Pal::Red)));
    art.Backdrop(b);

    art.Options({"boat", "flippers", "meat", "stick", "rope", "spring"});
    art.Items({{"boat", 300, 200}, {"flippers", 120, 120}, {"meat", 110, 110}, {"stick", 150, 150}, {"rope", 90, 340},
               {"spring", 110, 110}});
    // The crocodile, 360 x 140, floating with its back just out of the water.
    art.Pictures({{"croc", 360, 140, At(180, 130, 0.9, Crocodile(400))}});
}
