// Level 24: the snow peak. Zeraz crosses the deep snow on snowshoes, shelters
// behind a big rock from an avalanche, gives the shivering yeti at its cave a
// scarf and climbs the icy cliff to the summit, where the Crow takes off
// towards the icebergs.
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/SnowPeak.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A piece in a picture of its own with the piece's origin at the picture's centre.
LevelArt::Picture Centred(const std::string& name, int halfW, int halfH, const std::string& piece) {
    return {name, 2 * halfW, 2 * halfH, At(halfW, halfH, 1, piece)};
}

// A piece that stands on its base, in a picture just its size: the prop stands at
// (x, ground + h / 200) for its base to be on the ground.
LevelArt::Picture Standing(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h, 1, piece)};
}

}  // namespace

KESTRUN_LEVEL_ART(Level24) {
    Kit::Backdrop b = Sky(SkyKind::Snow, 24);
    // High up the sky deepens to blue in bands, so the light lettering over it (the
    // level's number, the progress marks) stays readable over the snow-white sky.
    b.Add(Rect(0, 0, BackdropW, BY(7.0), 0, "#4A62A0", 0) + Faded(0.7, Rect(0, BY(7.0), BackdropW, 60, 0, "#4A62A0", 0)) +
          Faded(0.45, Rect(0, BY(6.4), BackdropW, 60, 0, "#4A62A0", 0)) + Faded(0.2, Rect(0, BY(5.8), BackdropW, 60, 0, "#4A62A0", 0)));
    b.Add(At(0, 0, 1, Stars(BackdropW, BY(7.2), 30, 24)));
    b.Add(Mountains(-1.0, "#B9C4E4", true, 24));
    b.Add(Ground(GroundKind::Snow, -3.0, 24));
    b.Add(At(BX(-5.7), BY(-3.0), 1, TreePine(380, "#4E9A5B", true)) + At(BX(5.9), BY(-3.0), 1, TreePine(300, "#4E9A5B", true)));
    art.Backdrop(b);

    art.Options({"snowshoes", "skis", "snowboots", "bigrock", "stopwatch", "umbrella", "scarf", "snowball", "roundmirror", "iceaxe", "rope", "ladder"});
    art.Pictures({
        Centred("drift", 380, 130, SnowDrift(740, 80)),
        Standing("rock", 320, 260, SnowRock(300)),
        {"avalanche", 1400, 600, At(40, 590, 1, Avalanche(700, 660))},
        Standing("snowman", 200, 300, SnowmanHero(290)),
        Standing("heap", 300, 170, SnowHeap(280)),
        Standing("clump", 160, 100, SnowHeap(150)),
        Standing("cave", 520, 460, IceCave(500)),
        Standing("yeticold", 340, 380, Yeti(330, "cold")),
        Standing("yetiwarm", 340, 380, Yeti(330, "warm")),
        Standing("yetiroar", 340, 380, Yeti(330, "roar")),
        Standing("yetiscared", 340, 380, Yeti(330, "scared")),
        {"cliff", 700, 760, At(10, 750, 1, IceCliff(600, 720))},
        Standing("flag", 120, 170, SummitFlag(150)),
        Centred("crowfeather", 60, 34, CrowFeather(100)),
    });
    art.Items({{"snowshoes", 90, 90}, {"skis", 120, 120}, {"snowboots", 80, 80}, {"umbrella", 150, 150}, {"scarf", 80, 80}, {"snowball", 50, 50},
               {"roundmirror", 80, 80}, {"iceaxe", 70, 70}, {"rope", 90, 90}, {"ladder", 110, 320}});
}
