// Level 32: the wizard's library. Zeraz nets the flying books, calls the rolling
// ladder back with a magnet, sends the wizard's cat after a toy mouse, opens the
// spell book with the feather key and reads its map with the blue potion.
#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Clockwork.h"
#include "tools/artgen/kit/Library.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

std::string ClosedBook(const char* cover) {
    return Rect(6, 6, 48, 68, 6, cover) + Rect(44, 12, 8, 56, 3, Pal::Cream, 3) + Line(16, 24, 36, 24, 4, Pal::Yellow);
}

}  // namespace

KESTRUN_LEVEL_ART(Level32) {
    art.Backdrop(LibraryHall(-3.0, 32));

    art.Options({"net", "umbrella", "broom", "magnet", "rope", "spring", "librarymouse", "tiptoe", "librarymilk", "libraryfeatherkey", "libraryfork",
                 "hammer", "librarybluepotion", "libraryredpotion", "librarygreenpotion", "libraryyellowpotion"});
    art.Items({{"net", 160, 160}, {"umbrella", 130, 130}, {"broom", 130, 130}, {"magnet", 70, 70}, {"rope", 80, 80}, {"spring", 90, 90},
               {"libraryfeatherkey", 70, 70}, {"libraryfork", 70, 70}, {"hammer", 80, 80}});
    // Where each picture touches down, from its centre, is noted beside it.
    art.Pictures({
        {"portal", 340, 160, At(170, 150, 1, ClockworkBook(300, true))},                    // foot 0.70 below
        {"bookred", 170, 120, At(85, 60, 1, LibraryFlyingBook(150, Pal::Red))},
        {"bookblue", 170, 120, At(85, 60, 1, LibraryFlyingBook(150, Pal::Blue))},
        {"bookgreen", 170, 120, At(85, 60, 1, LibraryFlyingBook(150, Pal::Green))},
        {"bookcase", 460, 470, At(230, 465, 1, LibraryBookcase(440, 440, 30, 32))},        // foot 2.30 below, top 2.30 above
        {"ladder", 120, 440, At(60, 434, 1, LibraryLadder(410))},                           // foot 2.14 below, hooks 1.96 above
        {"fallbook1", 60, 80, ClosedBook(Pal::Blue)},
        {"fallbook2", 60, 80, ClosedBook(Pal::Green)},
        {"toymouse", 100, 60, At(50, 56, 1, LibraryToyMouse(80))},                          // foot 0.26 below
        {"saucer", 90, 30, At(45, 26, 1, LibrarySaucer(70))},                               // foot 0.11 below
        {"lectern", 220, 220, At(110, 215, 1, LibraryLectern(200))},                        // foot 1.05 below, rest 0.95 above
        {"booklocked", 200, 80, At(100, 72, 1, LibrarySpellBook(180, SpellBook::Locked))},   // foot 0.32 below
        {"bookblank", 240, 170, At(120, 120, 1, LibrarySpellBook(180, SpellBook::Blank))},   // foot 0.35 below
        {"bookmap", 240, 170, At(120, 120, 1, LibrarySpellBook(180, SpellBook::Map))},
        {"table", 160, 110, Rect(6, 6, 148, 22, 8, Pal::WoodDark) + Rect(66, 26, 28, 70, 6, Pal::Wood) + Rect(36, 92, 88, 14, 6, Pal::WoodDark)},  // top 0.49 above
        {"blue", 70, 80, At(35, 76, 1, LibraryPotion(70, Pal::Blue))},                      // foot 0.36 below
        {"red", 70, 80, At(35, 76, 1, LibraryPotion(70, Pal::Red))},
        {"green", 70, 80, At(35, 76, 1, LibraryPotion(70, Pal::Green))},
        {"yellow", 70, 80, At(35, 76, 1, LibraryPotion(70, Pal::Yellow))},
        {"frog", 80, 70, At(40, 66, 1, Frog(60))},                                          // foot 0.31 below
    });
}
