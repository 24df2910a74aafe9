// Level 7: sailing after the Crow through a storm. The backdrop is the sea the
// storm clears to, with the island ahead; the storm is a picture over it that
// fades away at the end.
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Sea.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A picture whose centre is the piece's own origin, so the script places the
// piece by its waterline, its foot or its hinge.
LevelArt::Picture Centred(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h / 2.0, 1, piece)};
}

}  // namespace

KESTRUN_LEVEL_ART(Level7) {
    Kit::Backdrop calm = Sky(SkyKind::Sea, 7);
    calm.Add(Sea(-0.8, 7));
    calm.Add(At(BX(3.4), BY(-0.8) + 4, 1, Island(600, 7)));
    art.Backdrop(calm);

    Kit::Backdrop storm = StormSky(7);
    storm.Add(StormSea(-0.8, 7));
    art.Pictures({
        {"storm", BackdropW, BackdropH, "<defs>" + storm.defs + "</defs>" + storm.body},
        // The water in front of the boat: its troughs 0.6 units under the top edge.
        {"seastorm", 1700, 1080, At(850, 60, 1, SeaFront(1700, 1020, true, 7))},
        {"seacalm", 1700, 1080, At(850, 60, 1, SeaFront(1700, 1020, false, 7))},
        {"flash", 160, 260, Rect(0, 0, 160, 260, 0, Pal::White, 0)},
        {"rope", 80, 140, Path("M66 8 Q40 70 14 132", "none", 14) + "<path d=\"M66 8 Q40 70 14 132\" fill=\"none\" stroke=\"#C98B52\" stroke-width=\"7\" stroke-linecap=\"round\"/>"},
    });
    art.Pictures({
        Centred("hull", 680, 420, Hull(620)),
        Centred("mast", 180, 1540, Mast(760)),
        Centred("sail", 540, 1240, Sail(250, 580)),
        Centred("leak", 120, 420, WaterJet(170)),
        Centred("fin", 260, 260, Fin(130)),
        Centred("shark", 330, 220, Shark(300)),
        Centred("rocks", 560, 920, At(60, 0, 1, SeaStack(320, 440, 7)) + At(-130, 0, 1, SeaStack(190, 250, 12))),
        Centred("bolt", 240, 420, Lightning(380)),
        Centred("rainbow", 760, 800, Rainbow(340)),
        Centred("umbrella", 240, 600, UmbrellaUp(200)),        // by the grip in her hand
        Centred("umbrellaflip", 240, 600, UmbrellaInsideOut(200)),
    });
    art.Options({"cork", "sponge", "oar", "umbrella", "fish", "paddle", "ball", "anchor", "bell"});
    art.Items({{"cork", 100, 100}, {"sponge", 120, 110}, {"oar", 230, 230}, {"fish", 110, 110}, {"paddle", 150, 150},
               {"ball", 70, 70},   {"anchor", 110, 110}, {"bell", 80, 80}});
    art.Props({{"spongewet", 130, 120, SpongeSoaked()},
               {"paddlestub", 150, 150, PaddleHandle()},
               {"paddleblade", 150, 150, PaddleBlade()}});
    art.Pictures({Centred("feather", 130, 70, CrowFeather(120))});
}
