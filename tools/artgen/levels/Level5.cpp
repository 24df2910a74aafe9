// Level 5: the windmill farm. The girl follows the Crow over the farm: past the
// goose at the gate, across a muddy field, up the turning sails of the windmill.
#include "tools/artgen/kit/Farm.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// The fence beside the gate, as one picture 660 x 180 px from world x -1.9, its
// ground at 176: a stretch of rails on either side, the posts of the gate at x 0.2 and 2.6.
std::string FenceLine() {
    std::string t = At(14, 172, 180.0 / 220, GatePanel(220)) + At(456, 172, 180.0 / 220, GatePanel(220));
    for (double x : {10.0, 210.0, 450.0, 650.0}) t += At(x, 176, 1, GatePost(160));
    return t;
}

}  // namespace

KESTRUN_LEVEL_ART(Level5) {
    Kit::Backdrop b = Sky(SkyKind::Day, 51);
    // the sea far off on the right, where the Crow flies at the end
    b.Add(Rect(BX(2.4), BY(-0.05), BackdropW - BX(2.4), 220, 0, Pal::Water, 0) +
          Path("M" + Num(BX(2.4)) + " " + Num(BY(-0.05)) + " L" + Num(BackdropW) + " " + Num(BY(-0.05)), "none", 4) +
          At(BX(5.6), BY(-0.1), 1, Sailboat(80)));
    b.Add(Path("M0 " + Num(BY(-0.9)) + " L0 " + Num(BY(0.9)) + " Q" + Num(BX(-5)) + " " + Num(BY(1.8)) + " " + Num(BX(-2.4)) + " " + Num(BY(0.8)) +
                   " Q" + Num(BX(0.2)) + " " + Num(BY(-0.2)) + " " + Num(BX(2.6)) + " " + Num(BY(-0.3)) + " L" + Num(BX(3.4)) + " " +
                   Num(BY(-0.9)) + " Z",
               "#B9E08F", 6));
    b.Add(At(BX(-5.4), BY(1.1), 1, House(150, Pal::Cream, Pal::Red)) + At(BX(-3.6), BY(0.9), 1, TreeRound(170, Pal::Grass, 3)) +
          At(BX(2.4), BY(-0.5), 1, WindmillTower(200) + At(0, -124, 1, WindmillSails(90), 20)));
    // fields in strips down to the track
    const char* strips[] = {"#CDE88F", "#F2D36B", "#A9D47A", "#F6DD86", "#9CCB6A"};
    for (int i = 0; i < 5; ++i) {
        const double top = -0.9 - i * 0.42;
        b.Add(Rect(0, BY(top), BackdropW, 44, 0, strips[i], 0) + Path("M0 " + Num(BY(top)) + " L" + Num(BackdropW) + " " + Num(BY(top)), "none", 3));
    }
    b.Add(Ground(GroundKind::Grass, -3.0, 5));
    b.Add(Rect(0, BY(-3.0) + 4, BackdropW, 34, 0, "#E2C594", 0) + Rect(0, BY(-3.0) + 38, BackdropW, 6, 0, "#C9A66E", 0));  // the track
    b.Add(At(BX(-4.9), BY(-3.6), 1, Flower(50, Pal::Yellow)) + At(BX(4.6), BY(-3.8), 1, Flower(46, Pal::Pink)) +
          At(BX(-1.2), BY(-4.0), 1, GrassTuft(30)));
    art.Backdrop(b);

    art.Options({"bread", "broom", "boards", "umbrella", "rope", "ladder", "kite"});
    art.Items({{"bread", 70, 70}, {"broom", 150, 150}, {"umbrella", 150, 150}, {"rope", 50, 100},
               {"ladder", 110, 300}, {"kite", 110, 110}});
    art.Pictures({
        {"barn", 440, 330, At(220, 326, 1, Barn(420))},               // foot at 326 of 330
        {"bale", 170, 100, At(85, 96, 0.75, HayBale(200))},          // foot at 96 of 100
        {"fence", 660, 180, FenceLine()},                            // see FenceLine
        {"gate", 220, 130, At(4, 124, 212.0 / 220, GatePanel(220, "#F4EAD2"))},  // hinge at 4,124
        {"mud", 460, 90, At(230, 26, 1, MudPatch(440))},              // surface at 26 of 90
        {"mudfront", 460, 90, At(230, 26, 1, MudFront(440))},
        {"board", 170, 40, Rect(6, 8, 158, 24, 8, Pal::Wood) + Line(24, 18, 80, 18, 4, Pal::WoodDark) +
                               Circle(18, 20, 4, Pal::WoodDark, 0) + Circle(152, 20, 4, Pal::WoodDark, 0)},
        {"scarecrow", 240, 330, At(120, 326, 1, Scarecrow(300))},    // foot at 326 of 330
        {"windmill", 340, 880, At(170, 876, 1, WindmillTower(840))},  // foot at 876; the hub 5.21 above it
        {"sails", 480, 480, At(240, 240, 1, WindmillSails(220))},     // about the hub
        {"haypile", 320, 150, At(160, 146, 1, HayPile(300))},         // foot at 146 of 150
    });
}
