// Level 3: the village's golden egg is in a dragon's cave, past a river of lava.
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level3) {
    Kit::Backdrop b = Sky(SkyKind::Cave, 31);
    b.Add(Ground(GroundKind::Cave, -3.0, 4, {{-0.2, 1.8}}));
    b.Add(Lava({-0.2, 1.8}, -3.0, 2));
    // the treasure's glow at the far right
    b.Add(Circle(BX(4.6), BY(-2.2), 130, "#6F5A3A", 0) + Circle(BX(4.6), BY(-2.2), 90, "#9C7A3C", 0));
    b.Add(At(BX(-4.8), BY(-3.0) + 6, 1, Rocks(220, 5)) + At(BX(6.6), BY(-3.0) + 6, 1, Rocks(260, 9)));
    // the mine rails, out to the right
    b.Add(Line(BX(2.0), BY(-3.0) + 24, BX(8.2), BY(-3.0) + 24, 10, Pal::StoneDark));
    for (double x = 2.2; x < 8.0; x += 0.6) b.Add(Rect(BX(x), BY(-3.0) + 30, 16, 26, 4, Pal::WoodDark, 4));
    art.Backdrop(b);

    art.Options({"harp", "drum", "stones", "umbrella", "cart", "balloon"});
    art.Items({{"note", 90, 90}, {"drum", 140, 140}, {"stones", 200, 120}, {"umbrella", 180, 180}, {"cart", 240, 200},
               {"balloon", 120, 170}, {"egg", 90, 100}});
}
