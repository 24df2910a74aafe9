// Level 27: the cloud kingdom. The girl leaves the snagged balloon for a fluffy
// cloud, bounces over a gap on the white cloud, sings the cloud giant to sleep
// and opens the sky palace's gate with the rainbow key.
#include "tools/artgen/kit/Balloon.h"
#include "tools/artgen/kit/CloudKingdom.h"
#include "tools/artgen/kit/Sea.h"
#include "tools/artgen/kit/Temple.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level27) {
    art.Backdrop(CloudKingdomSky(-1.2, -4.6, 27));

    art.Options({"cloudkingdomjump", "stopwatch", "sandbag", "cloudkingdomwhite", "cloudkingdomgrey", "cloudkingdompink", "cloudkingdomtiny", "note", "tiptoe",
                 "feather", "cloudkingdomsail", "kite", "cloudkingdompinwheel", "cloudkingdomrainbowkey", "cloudkingdomcloudkey", "key"});
    art.Items({{"feather", 70, 70}, {"key", 70, 70}, {"kite", 100, 100}});
    art.Pictures({
        {"spire", 280, 860, At(140, 800, 1, CloudKingdomSpire(780))},          // tip 4.1 above the centre, foot 3.7 below
        {"envelope", 480, 700, At(240, 690, 1, BalloonEnvelope(360))},        // ropes end 3.4 below the centre
        {"basket", 240, 130, At(120, 124, 1, BasketFront(200))},              // foot 0.59 below the centre, rim 0.53 above
        {"bag", 60, 80, At(30, 4, 0.7, Sandbag(100))},                        // hangs from 0.36 above the centre
        {"fluff", 360, 190, At(180, 30, 1, CloudKingdomIsland(330, 150, 2))},  // top 0.65 above the centre
        {"island", 500, 210, At(250, 30, 1, CloudKingdomIsland(460, 160, 3))}, // top 0.75 above the centre
        {"bridge", 430, 120, At(215, 25, 1, CloudKingdomIsland(400, 80, 5))},  // top 0.35 above the centre
        {"floor", 1280, 220, At(640, 30, 1, CloudKingdomIsland(1240, 170, 7))},// top 0.8 above the centre
        {"seafront", 1800, 1000, At(900, 0, 1, CloudKingdomSeaFront(1800, 1000, 27))},  // billows' tops 4.94 above the centre
        {"white", 260, 160, At(130, 100, 1, Cloud(220, "#FFFFFF", 5))},        // stand 0.45 above the centre
        {"grey", 260, 160, At(130, 100, 1, Cloud(220, "#A9A7BC", 5))},
        {"pink", 260, 160, At(130, 100, 1, Cloud(220, "#F7B3CF", 5))},
        {"giant", 560, 290, At(285, 275, 1, CloudKingdomGiant(500, false))},  // lies 1.3 below the centre, face 1.55 left
        {"giantawake", 560, 290, At(285, 275, 1, CloudKingdomGiant(500, true))},
        {"zzz", 100, 100, At(50, 50, 1, Zzz(80))},
        {"gust", 280, 160, At(140, 80, 1, CloudKingdomGust(240))},
        {"gate", 340, 500, At(170, 490, 1, CloudKingdomGate(260))},             // foot 2.4 below the centre
        {"doorl", 240, 280, At(120, 270, 1, CloudKingdomDoor(104, 260, false))}, // hinge at the centre, foot 1.3 below
        {"doorr", 240, 280, At(120, 270, 1, CloudKingdomDoor(104, 260, true))},
        {"palace", 480, 680, At(240, 660, 1, CloudKingdomPalace(420))},         // foot 3.2 below the centre
        {"tower", 300, 460, At(150, 440, 1, CloudKingdomStormTower(300))},
        {"rainbowkey", 100, 60, At(50, 30, 1, CloudKingdomKey(84, true))},
        {"cloudkey", 100, 60, At(50, 30, 1, CloudKingdomKey(84, false))},
        {"notefx", 60, 70, At(30, 35, 1, CloudKingdomNote(60))},
        {"windspirit", 280, 220, At(140, 110, 1, CloudKingdomWindSpirit(260))},
        {"raft", 290, 120, At(145, 25, 1, CloudKingdomIsland(260, 80, 9))},    // top 0.35 above the centre
        {"sail", 300, 300, At(150, 290, 1, Mast(260, Pal::Pink) + Sail(110, 200, Pal::Cream))},  // the mast's foot 1.4 below the centre
        {"pinblades", 80, 80, At(40, 40, 1, CloudKingdomPinwheel(70))},
        {"pinstick", 20, 100, At(10, 0, 1, CloudKingdomPinwheelStick(96))},    // hangs from 0.5 above the centre
    });
}
