// Level 31: the toymaker's clockwork workshop. The girl rides a crate up the belt,
// stops the gears to hop across them, drums the tin soldiers away and lets the
// cuckoo startle the Crow, which knocks a book open on the wizard's library.
#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Clockwork.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level31) {
    art.Backdrop(ClockworkWorkshop(-3.0, 31));

    art.Options({"clockworkcrate", "rollerskates", "ladder", "clockworklever", "stick", "clockworkoilcan", "drum", "trumpet", "clockworkblocks", "clockworkbowl",
                 "clockworkcuckoo", "spring", "bread"});
    art.Items({{"ladder", 90, 240}, {"rollerskates", 70, 70}, {"stick", 110, 110}, {"clockworkoilcan", 80, 80}, {"drum", 80, 80},
               {"trumpet", 80, 80}, {"spring", 100, 100}, {"bread", 60, 60}, {"ball", 50, 50}});
    // Where each picture touches down, from its centre, is noted beside it.
    art.Pictures({
        {"belt", 620, 80, At(310, 40, 1, ClockworkBelt(600))},                         // its top 0.28 above the centre
        {"bench", 580, 390, At(290, 385, 1, ClockworkBench(560, 370))},                 // top 1.80 above, foot 1.90 below
        {"crate", 170, 120, At(85, 112, 1, ClockworkCrate(150))},                       // foot 0.52 below
        {"bin", 180, 150, At(90, 144, 1, ClockworkSparesBin(150))},                     // foot 0.69 below, rim 0.06 above
        {"pit", 640, 710, At(320, 5, 1, ClockworkPit(620, 700))},                       // top 3.50 above
        {"gear", 200, 200, At(100, 100, 1, ClockworkGear(78))},                         // tips 0.94 out
        {"leverbox", 110, 90, At(55, 86, 1, ClockworkLeverBox(100))},                   // foot 0.41 below, pivot 0.37 above
        {"handle", 170, 170, At(85, 85, 1, ClockworkLeverHandle(64))},                  // pivot at the centre
        {"sticka", 60, 60, At(0, 0, 0.3, Items().at("stick")())},
        {"soldier", 130, 236, At(65, 230, 1, ClockworkSoldier(220))},                   // foot 1.12 below
        {"blocka", 84, 84, At(42, 42, 1, ClockworkBlock(70, Pal::Blue))},
        {"blockb", 84, 84, At(42, 42, 1, ClockworkBlock(70, Pal::Green))},
        {"blockc", 84, 84, At(42, 42, 1, ClockworkBlock(70, Pal::Red))},
        {"clock", 360, 470, At(180, 455, 1, ClockworkCuckooClock(280))},                // hangs from 2.20 below; face 0.46 below, door 1.20 above
        {"minutehand", 40, 160, At(20, 80, 1, ClockworkClockHand(70, 10))},             // pivot at the centre
        {"hourhand", 40, 120, At(20, 60, 1, ClockworkClockHand(46, 12))},
        {"pendulum", 80, 320, At(40, 160, 1, ClockworkPendulum(150))},
        {"weight", 60, 200, At(30, 5, 1, ClockworkWeight(190))},                        // hangs from 0.95 above
        {"cuckoo", 140, 100, At(70, 90, 0.8, ClockworkCuckoo(100))},                    // perch 0.40 below
        {"dooropen", 120, 80, At(60, 40, 1, ClockworkDoorOpen(48))},
        {"shelf", 300, 60, Rect(6, 6, 288, 22, 4, Pal::Wood, 5) + Path("M40 28 L70 28 L40 56 Z", Pal::WoodDark, 5) +
                               Path("M260 28 L230 28 L260 56 Z", Pal::WoodDark, 5)},  // top 0.24 above
        {"book", 90, 104, At(45, 98, 1, ClockworkBook(70, false))},                     // foot 0.46 below
        {"bookopen", 340, 160, At(170, 150, 1, ClockworkBook(300, true))},              // foot 0.70 below
    });
}
