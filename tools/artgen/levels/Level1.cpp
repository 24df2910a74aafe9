// Level 1: the girl is shut in a tower across a moat.
#include "tools/artgen/kit/Homecoming.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level1) {
    art.Backdrop(HomeMeadow());

    art.Options({"plank", "pole", "ladder", "balloon", "spring", "key", "hammer"});
    art.Items({{"plank", 240, 60}, {"pole", 160, 160}, {"ladder", 160, 800}, {"balloon", 120, 170}, {"spring", 110, 110},
               {"key", 100, 100}, {"hammer", 140, 140}, {"brick", 100, 60}, {"bars", 130, 150}});
    // The tower, 320 x 1040 with its base at the bottom; the window the girl looks
    // out of is at 100..220 x 230..380 of it.
    art.Pictures({{"tower", 320, 1040, At(160, 1040, 1, Tower(320, 1040))}});
}
