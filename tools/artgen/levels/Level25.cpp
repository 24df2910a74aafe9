// Level 25: the polar sea. The girl follows the penguins over the floes and down
// an iceberg, past a sleeping walrus, and brings a lost polar bear cub home.
#include "tools/artgen/kit/PolarSea.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// The open water in front of whoever falls in, the sea's own colour, its crests at y 10.
std::string Crests(double w, double depth) {
    std::string t = Rect(0, 10, w, depth, 0, Pal::Water, 0) + Rect(0, 14, w, 18, 0, Pal::WaterLight, 0);
    for (double x = -40; x < w + 40; x += 120) t += At(x, 12, 1, Waves(120, Pal::Water));
    return t;
}

}  // namespace

KESTRUN_LEVEL_ART(Level25) {
    art.Backdrop(PolarSky(-1.0, 25));

    art.Options({"clock", "flippers", "spring", "penguin", "sandals", "woodsled", "icearch", "bell", "palms", "bearcub", "fish", "iceblock"});
    art.Items({{"spring", 90, 90}, {"woodsled", 150, 150}, {"bell", 70, 70}, {"fish", 80, 80}, {"iceblock", 150, 150}});
    art.Pictures({
        {"shelf", 620, 260, At(320, 14, 1, IceShelf(600, 240))},          // its top's right end 0.1 right of, 1.16 above the centre
        {"berg", 620, 260, At(300, 14, 1, IceShelf(600, 240, true))},     // top 1.16 above the centre, its left end 3.1 left
        {"floe", 240, 80, At(120, 50, 1, IceFloe(220))},                  // waterline 0.1 below the centre, top 0.25 above
        {"waterfront", 520, 720, Crests(520, 710)},                        // crests 3.5 above the centre
        {"slope", 820, 470, At(10, 460, 1, IceSlope(800, 450))},          // left foot 4.0 left of, 2.25 below the centre
        {"path", 1240, 330, At(620, 14, 1, IceShelf(1200, 300))},         // top 1.51 above the centre
        {"arch", 620, 270, At(10, 260, 1, IceArch(600, 250))},            // left foot 3.0 left of, 1.25 below the centre
        {"walrus", 420, 150, At(230, 140, 0.95, WalrusAsleep(400))},      // origin 0.2 right of, 0.65 below the centre
        {"walrusup", 420, 150, At(230, 140, 0.95, WalrusAwake(400))},
        {"penguin", 90, 120, At(45, 116, 1, Penguin(110))},               // feet 0.56 below the centre
        {"slider", 150, 60, At(75, 50, 1, PenguinSliding(120))},          // belly 0.2 below the centre
        {"mother", 260, 180, At(110, 176, 1, PolarBear(170))},            // feet 0.86 below the centre
        {"cub", 130, 90, At(55, 88, 1, PolarBear(80))},                   // feet 0.43 below the centre
        {"heart", 80, 80, At(40, 40, 1, Heart(70))},
        {"basket", 190, 250, At(95, 246, 0.75, BalloonBasket(200))},      // foot 1.21 below the centre
        {"aurora", 1500, 600, Aurora(1500, 600)},
    });
}
