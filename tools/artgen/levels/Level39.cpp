// Level 39: the Crow's fortress. The girl slips past the magpies at its gate, over
// the thorns of its yard, up the rope of its keep and past the owl on its roof.
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Fortress.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level39) {
    Kit::Backdrop b = Sky(SkyKind::Night, 39);
    b.Add(Mountains(-1.2, "#5B4E78", false, 39));
    b.Add(At(BX(-4.6), BY(7.4), 1, RainCloud(420)) + At(BX(3.8), BY(8.6), 1, RainCloud(360)));
    b.Add(Ground(GroundKind::Rock, -3.0, 39));
    art.Backdrop(b);

    art.Options({"handmirror", "bread", "trumpet", "stilts", "spring", "plank", "tiptoe", "coin", "runningshoes", "gloves", "palms", "ladder", "flute", "torch", "drum", "balloon", "broom"});
    art.Items({{"handmirror", 70, 70}, {"bread", 70, 50}, {"trumpet", 80, 80}, {"stilts", 120, 200}, {"spring", 80, 80},
               {"plank", 200, 50}, {"coin", 40, 40}, {"gloves", 80, 80}, {"ladder", 120, 400}, {"flute", 80, 80}, {"torch", 80, 80}, {"drum", 90, 90}, {"broom", 120, 120}});
    // Each picture's base is 4 px above its bottom edge: its centre stands (h / 2 - 4) px
    // above where it touches down.
    art.Pictures({
        // a balloon on a long string, held at the string's end, 1.26 below the centre
        {"balloon", 100, 260,
         Path("M50 86 Q40 150 54 200 Q60 230 50 256", "none", 4) + Ellipse(50, 45, 34, 40, Pal::Red) + Path("M44 84 L56 84 L50 92 Z", Pal::Red, 4) +
             Ellipse(38, 30, 8, 12, "#F59A94", 0)},
        {"gatewall", 1220, 700, At(610, 696, 1, FortressWall(1200, 640, 150, 240))},   // gate at x +1.5, arch 3.24 high
        {"gateway", 240, 330, At(120, 330, 1, FortressGateway(240, 330))},
        {"portcullis", 240, 330, At(120, 330, 1, FortressPortcullis(236, 330))},
        {"magpie", 300, 160, At(165, 156, 1, FortressMagpie(150))},
        {"yardwall", 1220, 900, At(610, 896, 1, FortressWall(1200, 840, 420, 150))},   // a doorway at x +4.2
        {"yarddoor", 150, 210, At(75, 210, 1, FortressGateway(150, 210))},
        {"thorns", 380, 150, At(190, 146, 1, FortressThorns(360))},
        {"cage", 200, 260, At(100, 254, 1, FortressCage(170, 220))},       // its rim 1.24 below its centre
        {"chain", 40, 1300, At(20, 1300, 1, FortressChain(1300))},
        {"banner", 160, 260, At(80, 6, 1, FortressBanner(120, 240))},
        {"tile", 160, 50, At(80, 46, 1, FortressLooseTile(140))},
        {"keepwall", 820, 820, At(410, 816, 1, FortressWall(800, 760))},
        {"rope", 80, 800, At(30, 796, 1, FortressRope(760))},
        {"parapet", 1220, 180, At(610, 176, 1, FortressWall(1200, 120))},
        {"turret", 320, 440, At(160, 436, 1, FortressWall(300, 380))},
        {"owl", 360, 220, At(180, 216, 1, FortressOwl(200))},
        {"owlasleep", 360, 220, At(180, 216, 1, FortressOwl(200, 1))},
        {"owlangry", 360, 220, At(180, 216, 1, FortressOwl(200, 2))},
        {"moon", 260, 260, At(130, 130, 1, Moon(120))},
        {"farhome", 520, 240, At(260, 236, 1, FortressFarHome(500))},
        {"feather", 90, 50, At(45, 25, 1, CrowFeather(80))},
    });
}
