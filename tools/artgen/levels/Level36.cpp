// Level 36: the lighthouse coast. Zeraz oils the salty door, climbs the dark stairs
// with a lantern, hauls up a barrel of oil for the lamp and polishes its lens, and
// the ship out at sea turns away from the rocks.
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Forest.h"
#include "tools/artgen/kit/Lighthouse.h"
#include "tools/artgen/kit/Sea.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A picture whose centre is the piece's own origin, so the script places the piece
// by its foot, its hinge or its waterline.
LevelArt::Picture Centred(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h / 2.0, 1, piece)};
}

}  // namespace

KESTRUN_LEVEL_ART(Level36) {
    Kit::Backdrop b = Sky(SkyKind::Night, 36);
    b.Add(Sea(-0.9, 36));
    b.Add(Faded(0.45, Rect(0, BY(-0.9), BackdropW, BackdropH - BY(-0.9), 0, "#1F1A3A", 0)));  // the sea at night
    b.Add(At(BX(-6.6), BY(-0.9) + 2, 1, Island(360, 36)));
    b.Add(Ground(GroundKind::Rock, -3.0, 36, {{2.4, 9.0}}));
    b.Add(Faded(0.4, Rect(0, BY(-3.0) - 20, BX(2.4) + 10, BackdropH - BY(-3.0) + 20, 0, "#1F1A3A", 0)));  // the shore at night
    b.Add(At(BX(-4.9), BY(-3.0), 1, Rocks(160, 36)));
    // the shore drops into the sea in a jagged rock face
    b.Add(Path("M" + Num(BX(2.2)) + " " + Num(BY(-3.0)) + " L" + Num(BX(2.7)) + " " + Num(BY(-3.3)) + " L" + Num(BX(2.5)) + " " +
                   Num(BY(-4.6)) + " L" + Num(BX(2.9)) + " " + Num(BY(-5.8)) + " L" + Num(BX(2.6)) + " " + Num(BY(-7.4)) + " L" +
                   Num(BX(3.0)) + " " + Num(BY(-9.0)) + " L" + Num(BX(2.7)) + " " + Num(BY(-11.0)) + " L" + Num(BX(3.1)) + " " +
                   Num(BY(-13.2)) + " L" + Num(BX(1.8)) + " " + Num(BY(-13.2)) + " L" + Num(BX(1.8)) + " " + Num(BY(-3.0)) + " Z",
               "#5E5878", 8));
    b.Add(At(BX(2.3), BY(-3.0) + 16, 1, Rock(150, "#6E6890", 36)));
    art.Backdrop(b);

    art.Options({"lighthouseoilcan", "pushhand", "lighthousekick", "lantern", "lighthousematches", "lighthousedark", "lighthousepulley",
                 "waterbucket", "lighthousecloth", "lighthousesandpaper", "lighthouseduster", "candle", "key"});
    art.Items({{"lighthouseoilcan", 60, 60},
               {"lantern", 50, 50},
               {"lighthousematches", 40, 40},
               {"waterbucket", 60, 60},
               {"lighthousecloth", 50, 50},
               {"lighthousesandpaper", 50, 50},
               {"lighthouseduster", 70, 70},
               {"candle", 50, 50},
               {"key", 50, 50}});
    art.Pictures({
        Centred("inside", 480, 1420, LighthouseInside(460, 700)),
        Centred("front", 480, 1420, LighthouseFront(460, 700)),
        Centred("dark", 480, 1420, Rect(-230, -700, 460, 700, 0, "#15122A", 0)),
        Centred("doorsalt", 260, 500, LighthouseDoor(120, 196, true)),
        Centred("door", 260, 500, LighthouseDoor(120, 196, false)),
        Centred("lamproom", 640, 800, LighthouseLampRoom(600)),
        Centred("lamp", 200, 420, LighthouseLamp(200)),
        Centred("flame", 100, 180, LighthouseFlame(80)),
        Centred("oil", 40, 100, LighthouseOil(44)),
        Centred("grime", 160, 160, LighthouseGrime(150)),
        Centred("scratches", 160, 160, LighthouseScratches(150)),
        Centred("beam", 1800, 300, LighthouseBeam(880, 260)),
        Centred("pulley", 220, 120, LighthousePulley(90)),
        Centred("rope", 20, 1560, Line(0, 0, 0, 760, 5, Pal::Wood)),
        Centred("barrel", 100, 200, LighthouseBarrel(80)),
        Centred("ship", 340, 560, LighthouseShip(300)),
        Centred("rock", 220, 340, SeaStack(180, 150, 36)),
        Centred("glow", 360, 360, Glow(170)),
        Centred("matchglow", 160, 160, Glow(70, "#FFD27A")),
        Centred("rainbow", 500, 300, Rainbow(220)),
        Centred("feather", 90, 50, CrowFeather(80)),
        // the candle blown out: the everyday candle without its flame, the same size
        {"candleout", 50, 50,
         Group("scale(0.25 0.25)", Rect(70, 80, 60, 100, 10, Pal::Cream) + Path("M70 100 Q80 114 90 100", "none", 4) + Line(100, 80, 100, 62, 5) +
                                       Ellipse(100, 184, 60, 12, Pal::StoneDark))},
    });
}
