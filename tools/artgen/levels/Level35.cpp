// Level 35: the royal hedge maze. The girl follows the butterflies down the right
// path, fetches the gardener a ladder, walks past the topiary dragon's spray under
// an umbrella and finds the hidden gate the statue points to: the sea beyond, and
// a dark lighthouse.
#include "tools/artgen/kit/Court.h"
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Maze.h"
#include "tools/artgen/kit/Sea.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

LevelArt::Picture Centred(const std::string& name, int halfW, int halfH, const std::string& piece) {
    return {name, 2 * halfW, 2 * halfH, At(halfW, halfH, 1, piece)};
}

}  // namespace

KESTRUN_LEVEL_ART(Level35) {
    art.Backdrop(MazeGarden(-3.0, 35));

    art.Options({"mazebutterfly", "mazeleft", "mazeright", "ladder", "hand", "sneakers", "umbrella", "ball", "bucket", "finger", "cup", "coin", "chair"});
    art.Items({{"ladder", 130, 320}, {"ball", 44, 44}, {"bucket", 70, 70}, {"cup", 50, 50}, {"coin", 40, 40}, {"chair", 110, 110}});
    art.Pictures({
        Centred("archwall", 560, 430, MazeArchWall(1100, 420, 150, {-280, 20, 320})),  // stands on its foot
        Centred("hedge", 560, 330, MazeHedge(1100, 320, 7)),
        Centred("butterfly", 30, 30, MazeButterfly(50)),
        Centred("butterfly2", 30, 30, MazeButterfly(44, "#F7C948")),
        Centred("bees", 70, 50, MazeBees(130)),
        Centred("rabbit", 80, 350, MazeTopiaryRabbit(340, false)),
        Centred("rabbittrim", 80, 350, MazeTopiaryRabbit(340, true)),
        Centred("shears", 80, 30, MazeShears(120, true)),
        Centred("shearsshut", 80, 30, MazeShears(120, false)),
        Centred("bow", 25, 25, MazeBow(40)),
        Centred("dragon", 190, 280, MazeTopiaryDragon(360)),     // its mouth 1.51 left and 2.23 up
        Centred("spray", 260, 260, MazeSpray(240)),                // from the mouth at its centre
        Centred("umbrellaup", 80, 130, UmbrellaUp(90)),            // held by the grip at its centre
        Centred("fountain", 170, 420, MazeFountain(320)),          // the fish's spout 0.58 left, 1.1 up
        Centred("gate", 170, 310, MazeGate(160, 300)),             // hinged at its left foot
        {"exitview", 160, 300, MazeExitView(160, 300)},
        Centred("frog", 40, 40, At(0, 30, 1, Frog(60))),
        Centred("feather", 45, 25, CrowFeather(80)),
    });
}
