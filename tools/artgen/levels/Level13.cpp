// Level 13: the bazaar town. The lane with its crowd and the tall house the Crow
// waits on (bg.svg), then up on the roofs (roofs.svg): the lamp stall and the
// merchant, the road out of town to the canyon far off.
#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Canyon.h"
#include "tools/artgen/kit/Town.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A piece that stands on its base centre, in a picture whose bottom edge is that
// base: a prop at (x, y + h / 200) stands on world y.
LevelArt::Picture Standing(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h, 1, piece)};
}

// A whole backdrop as a picture of its own, its gradient inside it.
LevelArt::Picture Scene(const std::string& name, const Kit::Backdrop& b) {
    return {name, BackdropW, BackdropH, "<defs>" + b.defs + "</defs>" + b.body};
}

}  // namespace

KESTRUN_LEVEL_ART(Level13) {
    // The lane: far houses, two stalls at its back, the girl's way in on the left
    // and the tall house on the right, its roof at y 2.6; flags across, high up.
    Kit::Backdrop b = TownSky(13);
    b.Add(TownSkyline(-3.0, 13, 1.5));
    b.Add(At(BX(-6.3), BY(-3.0), 1, TownHouse(300, 760, "#EFC7A4", 3)));
    b.Add(At(BX(-3.4), BY(-3.0) + 2, 1, MarketStall(250, Pal::Red, StallGoods::Fruit)));
    b.Add(At(BX(-0.6), BY(-3.0) + 2, 1, MarketStall(250, Pal::Blue, StallGoods::Pots)));
    b.Add(At(BX(6.0), BY(-3.0), 1, TownHouse(560, 560, "#F1CF95", 5)));
    b.Add(At(BX(5.6), BY(2.6) + 4, 1, Dome(150, "#8FB4E8")));
    b.Add(At(BX(-1.0), BY(4.1), 1, Bunting(760, 13)) + At(BX(-1.3), BY(3.2), 1, Lanterns(700, 5)));
    b.Add(Paving(-3.0, 13));
    b.Add(At(BX(-5.0), BY(-3.05), 1, ClayPot(60)));
    art.Backdrop(b);

    // Up on the roofs: the town below, the desert beyond it and the road out of
    // town to the far mesas of the canyon.
    Kit::Backdrop r = TownSky(14);
    r.Add(Mesas(-1.3, 14, 0.35));
    r.Add(DesertPlain(-1.3, -1.2, -2.6, -4.4, 14));
    r.Add(TownSkyline(-3.0, 15, 0.25));
    r.Add(At(BX(6.2), BY(-3.0), 1, Minaret(640)) + At(BX(3.0), BY(-3.0), 1, TownHouse(220, 200, "#F3CFA0", 8)) +
          At(BX(3.0), BY(-1.0), 1, Dome(170, "#7FC4C0")));
    r.Add(At(BX(-5.2), BY(-3.0), 1, Rect(-8, -330, 16, 330, 4, Pal::WoodDark, 5)) +
          At(BX(1.9), BY(-3.0), 1, Rect(-8, -330, 16, 330, 4, Pal::WoodDark, 5)));
    r.Add(At(BX(-1.65), BY(0.3) + 4, 1, Lanterns(710, 4)));
    r.Add(At(BX(4.4), BY(-3.0) + 2, 1, MarketStall(300, Pal::Green, StallGoods::Rugs)));
    r.Add(RoofTop(-3.0, 14));

    // Out of the town gate: the road across the desert to the canyon's mesas.
    Kit::Backdrop g = TownSky(16);
    g.Add(Mesas(-0.6, 16, 0.9));
    g.Add(DesertPlain(-0.6, -2.0, -3.0, 3.2, 16));
    g.Add(At(BX(-6.6), BY(-3.0), 1, TownHouse(300, 460, "#EFC7A4", 6)) + At(BX(-4.1), BY(-3.0), 1, TownGate(300)));
    g.Add(At(BX(4.6), BY(-3.0) + 6, 1, Cactus(150)) + At(BX(2.2), BY(-3.0) + 6, 1, Rocks(160, 6)) +
          At(BX(-1.6), BY(-3.0) + 4, 1, Signpost(150)));
    g.Add(Ground(GroundKind::Sand, -3.0, 16));
    art.Pictures({Scene("roofs", r), Scene("gate", g)});

    art.Options({"donkeycart", "hand", "rug", "pungi", "scissors", "trumpet", "brasslamp", "tallamp", "roundlamp", "button", "coin",
                 "cake"});
    art.Pictures({Standing("crowdl", 190, 280, Crowd(170, 21)), Standing("crowdr", 190, 280, Crowd(170, 22)),
                  Standing("cart", 400, 230, DonkeyCart(380)), Standing("rug", 200, 50, Rug(190)),
                  Standing("basket", 140, 124, SnakeBasket(120)), Standing("lid", 130, 44, BasketLid(120)),
                  Standing("rope", 50, 600, RopeRising(560)), Standing("ropewild", 70, 420, RopeRising(380, true)),
                  Standing("ropeheap", 170, 80, RopeHeap(160)), Standing("cobra", 140, 210, Cobra(200)),
                  Standing("lampstall", 360, 310, MarketStall(320, Pal::Purple, StallGoods::None)),
                  Standing("lamptall", 60, 90, BrassLamp(84, LampShape::Tall)), Standing("lampglint", 100, 54, BrassLamp(48)),
                  Standing("lampround", 90, 66, BrassLamp(62, LampShape::Round)), Standing("merchant", 230, 290, Merchant(280)),
                  Standing("merchantpleased", 240, 290, Merchant(280, true)), Standing("wagon", 400, 260, DonkeyCart(380, true)),
                  {"moth", 60, 40, At(30, 20, 0.55, Moth(100))},
                  {"soot", 90, 60,
                   Ellipse(24, 30, 18, 12, "#3B2F4A", 0) + Ellipse(62, 26, 20, 13, "#3B2F4A", 0) + Ellipse(44, 44, 24, 9, "#4A3F5A", 0)}});
    art.Items({{"pungi", 120, 120}, {"note", 60, 60}, {"trumpet", 90, 90}, {"scissors", 90, 90}, {"button", 50, 50}, {"coin", 110, 110},
               {"cake", 60, 60}});
}
