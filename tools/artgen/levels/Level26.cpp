// Level 26: the northern lights. Zeraz and the girl fill the balloon from the ice,
// drop its sandbags, climb over a flock of geese and win a clue from the Crow.
#include "tools/artgen/kit/Balloon.h"
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/PolarSea.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level26) {
    Kit::Backdrop b = PolarSky(-3.6, 26);
    b.Add(At(BX(-8), BY(11.5), 1, Aurora(1600, 700)));
    art.Backdrop(b);

    art.Options({"torch", "pump", "handfan", "sandbag", "map", "spring", "bigflame", "trumpet", "oar", "fishingrod", "palms", "broom"});
    art.Items({{"pump", 90, 90}, {"handfan", 80, 80}, {"map", 80, 80}, {"spring", 80, 80}, {"trumpet", 80, 80}, {"oar", 120, 120},
               {"fishingrod", 150, 150}, {"broom", 120, 120}});
    art.Pictures({
        {"ice", 1240, 330, At(620, 14, 1, IceShelf(1200, 300))},           // top 1.51 above the centre
        {"envelope", 280, 470, At(140, 460, 0.6, BalloonEnvelope(400))},   // ropes end 2.3 below the centre
        {"cloth", 260, 90, At(130, 84, 1, BalloonCloth(240))},             // foot 0.39 below the centre
        {"basket", 200, 110, At(100, 104, 0.9, BasketFront(200))},         // foot 0.49 below the centre, rim 1.0 above the foot
        {"bag", 50, 70, At(25, 4, 0.6, Sandbag(100))},                    // hangs from 0.31 above the centre
        {"flame", 60, 80, At(30, 76, 0.7, BurnerFlame(100))},             // foot 0.36 below the centre
        {"cloud", 460, 240, At(230, 140, 1, Cloud(400, Pal::White, 3))},
        {"cloud2", 400, 220, At(200, 130, 1, Cloud(340, "#EEF2FA", 7))},
        {"feather", 90, 50, At(45, 25, 1, CrowFeather(80))},
    });
}
