// Level 40: home. The meadow tower of level 1, with the Crow's nest of shiny things
// on its roof: Zeraz and the girl clear its door, climb its stairs and its roof, win
// the egg back with a golden spoon and catch it as it hatches.
#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Homecoming.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level40) {
    // Level 1's meadow, as it was.
    art.Backdrop(HomeMeadow());

    art.Options({"homecomingspoon", "shovel", "pushhand", "broom", "tiptoe", "runningshoes", "ladder", "rope", "spring",
                 "homecominggoldenspoon", "hand", "net", "pillow", "palms", "bucket", "magnet"});
    art.Items({{"plank", 240, 60}, {"shovel", 100, 100}, {"broom", 120, 120}, {"ladder", 120, 720}, {"rope", 80, 80}, {"spring", 70, 70},
               {"net", 110, 110}, {"pillow", 110, 80}, {"bucket", 80, 80}, {"magnet", 70, 70}});
    const auto egg = Art::Items().at("egg")();
    art.Pictures({
        // The tower of level 1 a little lower, so the nest on its roof is in view: top at
        // 8.0 above its foot, the window 2.3..3.8 below the top.
        {"tower", 320, 800, At(160, 800, 1, Tower(320, 800))},
        {"nest", 240, 110, At(120, 106, 1, HomecomingNest(220))},
        {"pot", 150, 80, At(75, 78, 1, HomecomingJunk(0, 90))},
        {"wheel", 120, 112, At(60, 108, 1, HomecomingJunk(1, 100))},
        {"kettle", 130, 100, At(55, 96, 1, HomecomingJunk(2, 90))},
        {"frame", 100, 120, At(50, 116, 1, HomecomingJunk(3, 100))},
        {"cup", 140, 100, At(70, 96, 1, HomecomingJunk(4, 90))},
        {"spoon", 130, 40, At(65, 20, 1, HomecomingSpoon(120, false))},
        {"goldspoon", 130, 40, At(65, 20, 1, HomecomingSpoon(120, true))},
        {"stairs", 1600, 2600, HomecomingStairs()},
        {"marble1", 40, 40, At(20, 20, 1, HomecomingMarble(15, Pal::Blue))},
        {"marble2", 40, 40, At(20, 20, 1, HomecomingMarble(15, Pal::Red))},
        {"marble3", 40, 40, At(20, 20, 1, HomecomingMarble(15, Pal::Green))},
        {"marble4", 40, 40, At(20, 20, 1, HomecomingMarble(15, Pal::Purple))},
        // the egg and its halves share one box: its foot 6 px above the box's bottom
        {"egg", 100, 100, At(0, 0, 0.5, egg)},
        {"eggtop", 100, 100, At(0, 0, 0.5, HomecomingEggHalf(true))},
        {"eggbottom", 100, 100, At(0, 0, 0.5, HomecomingEggHalf(false))},
        {"chick", 120, 100, At(60, 96, 1, HomecomingChick(90))},
        {"garden", 320, 110, At(160, 104, 1, HomecomingGarden(300, 40))},
        {"garden2", 320, 110, At(160, 104, 1, HomecomingGarden(300, 41))},
        {"flag", 80, 130, At(12, 126, 1, HomecomingFlag(120))},
        {"photo", 1052, 1286, At(526, 596, 1, HomecomingPhotoFrame(960, 1100))},
        {"flash", 1600, 2600, Rect(0, 0, 1600, 2600, 0, Pal::White, 0)},
    });
}
