// Level 10: the volcano. Zeraz climbs from the hot ground at its foot, rides the
// geyser up to the terrace, gets past the falling rocks and the lava run, and looks
// out from the crater rim over the desert.
#include "tools/artgen/kit/Desert.h"
#include "tools/artgen/kit/Volcano.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A piece that stands on its base centre, in a picture of its own whose bottom
// edge is that base: a prop at (x, y + h / 200) stands on world y.
LevelArt::Picture Standing(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h, 1, piece)};
}

// An object of the 200 box drawn at w x h pixels.
LevelArt::Picture Object(const std::string& name, int w, int h, const std::string& object) {
    return {name, w, h, Group("scale(" + Num(w / 200.0) + " " + Num(h / 200.0) + ")", object)};
}

}  // namespace

KESTRUN_LEVEL_ART(Level10) {
    Kit::Backdrop b = AshSky(10);
    b.Add(VolcanoFace({-1.7, 1.7}, 4.1, -0.8, {{-1.9, 0.6}, {4.9, -3.2}}, 10));
    b.Add(Trail(-3.3, 1.1, -2.1, 4.0));
    b.Add(Terrace({-9, 2.0}, 0.9, -3.0, {{-2.5, -1.3}}, 10));
    b.Add(LavaTrench({-2.5, -1.3}, 0.9, 0.25, 10));
    b.Add(AshGround(-3.0, 10));
    b.Add(HotCrust({-2.4, 0.2}, -3.0, 10));
    b.Add(At(BX(2.7), BY(-3.0) + 8, 1, GeyserVent(130)));
    b.Add(At(BX(-5.6), BY(-3.0) + 6, 1, Rocks(220, 10)) + At(BX(5.2), BY(-3.0) + 6, 1, Rocks(240, 11)));
    art.Backdrop(b);

    // The view from the rim at the end: the desert to the horizon and the pyramid.
    Kit::Backdrop vista = DuneSky(1.2, 10);
    vista.Add(At(BX(2.4), BY(1.35), 1, Pyramid(260)));
    vista.Add(DuneRows(-1.4, 10));
    vista.Add(AshGround(-3.0, 12));
    vista.Add(At(BX(-5.4), BY(-3.0) + 8, 1, Rocks(260, 12)) + At(BX(5.0), BY(-3.0) + 8, 1, Rocks(200, 13)));
    art.Pictures({{"vista", BackdropW, BackdropH, vista.body}});

    art.Options({"stones", "spring", "stoneslab", "umbrella", "balloon", "shield", "hardhat", "waterbarrel", "plank"});
    art.Pictures({Standing("stone1", 84, 34, SteppingStone(80, 1)), Standing("stone2", 84, 34, SteppingStone(80, 2)),
                  Standing("stone3", 84, 34, SteppingStone(80, 3)), Object("slab", 150, 150, StoneSlab()),
                  Standing("steamjet", 280, 480, SteamJet(150, 400)), Object("shield", 170, 170, Shield()),
                  Object("helmet", 150, 150, HardHat()), Object("barrel", 100, 100, WaterBarrel()),
                  {"boulder1", 64, 64, At(32, 32, 1, Boulder(56, 1))}, {"boulder2", 54, 54, At(27, 27, 1, Boulder(46, 2))},
                  {"boulder3", 70, 70, At(35, 35, 1, Boulder(62, 3))}, Standing("rockpile", 260, 180, RockPile(240, 162, 4)),
                  {"crust", 126, 36, At(63, 3, 1, LavaCrust(122, 5))}});
    art.Items({{"spring", 110, 110}, {"umbrella", 150, 150}, {"balloon", 90, 130}, {"plank", 170, 130}});
}
