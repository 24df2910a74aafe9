// Level 38: the dark mountain pass. Zeraz gets by the Crow's scarecrow guard under a
// hat, walks under falling icicles behind a shield, flies over a chasm with the eagle,
// scares the wolves off with a drum and sends the Crow's flock after shiny buttons.
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/DarkPass.h"
#include "tools/artgen/kit/RainbowFalls.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

LevelArt::Picture Centred(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h / 2.0, 1, piece)};
}

// A scene drawn in the backdrop's pixels, laid over it at the world's origin.
LevelArt::Picture Scene(const std::string& name, const std::string& body) { return {name, BackdropW, BackdropH, body}; }

std::string Crags(double x0, double x1, unsigned seed) {
    return At(BX(x0), BY(-3.0) + 10, 1, DarkPassCrag(260, 420, seed)) + At(BX(x1), BY(-3.0) + 10, 1, DarkPassCrag(300, 520, seed + 1));
}

// A gap in the path: its walls falling away into the dark.
std::string Chasm(double x0, double x1, double top) {
    return Rect(BX(x0), BY(top), BX(x1) - BX(x0), BackdropH - BY(top), 0, "#15122A", 0) +
           Path("M" + Num(BX(x0)) + " " + Num(BY(top)) + " L" + Num(BX(x0) + 60) + " " + Num(BY(top - 3)) + " L" + Num(BX(x0)) + " " +
                    Num(BY(top - 8)) + " Z",
                "#2A2542", 6) +
           Path("M" + Num(BX(x1)) + " " + Num(BY(top)) + " L" + Num(BX(x1) - 50) + " " + Num(BY(top - 2.5)) + " L" + Num(BX(x1)) + " " +
                    Num(BY(top - 8)) + " Z",
                "#2A2542", 6);
}

}  // namespace

KESTRUN_LEVEL_ART(Level38) {
    art.Backdrop(DarkPassSky(38));
    art.Options({"scarecrowhat", "pushhand", "tiptoe", "shield", "hardhat", "runningshoes", "darkpasseagle", "spring", "rope", "drum",
                 "darkpasshowl", "meat", "darkpassbuttons", "net", "darkpassscarecrow", "ball", "umbrella"});
    art.Items({{"scarecrowhat", 90, 90},
               {"ball", 44, 44},
               {"shield", 90, 90},
               {"hardhat", 70, 70},
               {"rope", 90, 90},
               {"drum", 70, 70},
               {"meat", 60, 60},
               {"darkpassbuttons", 50, 50},
               {"net", 160, 160},
               {"darkpassscarecrow", 140, 140}});
    art.Pictures({
        // a long-handled umbrella held at its grip, 1.2 below the centre, and the
        // same blown inside out
        {"umbrella", 200, 260, Line(100, 60, 100, 240, 8) + Path("M100 240 Q100 258 82 254", "none", 8) + Path("M10 90 Q100 -10 190 90 Q167 74 145 90 Q122 74 100 90 Q77 74 55 90 Q32 74 10 90 Z", Pal::Purple)},
        {"umbrellaout", 200, 260, Line(100, 60, 100, 240, 8) + Path("M100 240 Q100 258 82 254", "none", 8) + Path("M10 40 Q100 140 190 40 Q167 56 145 40 Q122 56 100 40 Q77 56 55 40 Q32 56 10 40 Z", Pal::Purple)},
        Scene("gate", DarkPassGround(-3.0, -8, 8, 1) + Crags(-4.6, 4.7, 38)),
        Scene("icy", DarkPassGround(-3.0, -8, 8, 2) + Crags(-5.0, 5.2, 40) + At(BX(1.2), BY(2.6), 1, DarkPassOverhang(760, 38))),
        Scene("chasm", Chasm(-0.6, 2.4, -1.6) + DarkPassGround(-1.6, -8, -0.6, 3) + DarkPassGround(-1.6, 2.4, 8, 4) +
                           At(BX(-4.8), BY(-1.6) + 10, 1, DarkPassCrag(260, 380, 44))),
        Scene("ridge", DarkPassGround(-3.0, -8, 8, 5) + Crags(-5.2, 5.0, 46)),
        Scene("roost", DarkPassGround(-3.0, -8, 8, 6) + At(BX(4.4), BY(-3.0) + 10, 1, DarkPassCrag(280, 560, 50))),
        Centred("scarecrow", 300, 700, DarkPassScarecrow(320)),
        Centred("icicle", 100, 340, DarkPassIcicle(150)),
        Centred("eaglefly", 440, 600, RainbowFallsEagle(270, 3)),
        Centred("wolfhowl", 200, 360, DarkPassWolf(150, 0)),
        Centred("wolfsnarl", 260, 360, DarkPassWolf(150, 1)),
        Centred("wolfrun", 300, 360, DarkPassWolf(150, 2)),
        Centred("wolfhappy", 200, 360, DarkPassWolf(150, 3)),
        Centred("fortress", 440, 1200, DarkPassFortress(420)),
        Centred("bolt", 120, 320, Lightning(260)),
        Centred("feather", 90, 50, CrowFeather(80)),
    });
}
