// Level 4: the forest. Out of the dragon's cave the Crow snatches the golden egg
// and Zeraz follows it through the woods: past a fallen log, over a bear's
// bridge and along a path gone dark, to where the fields begin.
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Forest.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A low row of bushes and ferns, `width` px, standing on its base.
std::string Undergrowth(double width, unsigned seed) {
    Seeded rng(seed);
    std::string t;
    for (double x = -width / 2 + 40; x < width / 2 - 20; x += 90) {
        if (rng.Pick(3) == 0) t += At(x, 6, 1, Fern(rng.Range(80, 110), "#4E9A5B"));
        else t += At(x, 6, 1, Bush(rng.Range(110, 140), rng.Pick(2) ? "#5FA347" : "#6DB352", rng.Pick(4) == 0));
    }
    return t;
}

// The edge of the woods at the end of the dark path: sunlit fields, a windmill far off.
std::string Fields() {
    std::string t = Rect(0, 0, 380, 420, 0, "#CFEFF7", 0) + At(300, 90, 1, Sun(40));
    t += Path("M0 300 Q120 250 240 280 Q320 300 380 270 L380 420 L0 420 Z", "#C9E68F", 0);
    t += Path("M0 340 Q140 310 260 330 Q330 340 380 320 L380 420 L0 420 Z", "#F2D36B", 0);
    for (int i = 0; i < 7; ++i) t += Line(20 + i * 55, 350 + (i % 2) * 12, 30 + i * 55, 400, 4, "#D9B24A");
    t += At(250, 292, 1, Windmill(120));
    // leaves over its top edge and the dark trunks at its sides frame it into the woods
    for (double x = -10; x < 400; x += 60) t += Circle(x, 0, 52, "#4D8F4C", 6);
    return t;
}

// The candle once the wind has blown it out: a wisp of smoke for a flame.
std::string CandleOut() {
    return Rect(70, 80, 60, 100, 10, Pal::Cream) + Path("M70 100 Q80 114 90 100", "none", 4) + Line(100, 80, 100, 62, 5) +
           Path("M100 58 Q90 44 102 34 Q112 24 104 12", "none", 4) + Ellipse(100, 184, 60, 12, Pal::StoneDark);
}

}  // namespace

KESTRUN_LEVEL_ART(Level4) {
    Kit::Backdrop b = Sky(SkyKind::Day, 41);
    b.Add(Rect(0, 0, BackdropW, BY(-1.0), 0, "#CDEBD8", 0));  // the light under the leaves, no open sky
    Seeded rng(4);
    for (double x = -8.4; x < 8.6; x += 0.9)
        b.Add(At(BX(x + rng.Range(-0.2, 0.2)), BY(-1.3), 1, TreePine(rng.Range(420, 560), "#9CC7A4")));
    for (double x = -8.0; x < 8.6; x += 1.6)
        b.Add(At(BX(x + rng.Range(-0.3, 0.3)), BY(-1.9), 1, TreeOak(rng.Range(640, 760), "#86BB78", static_cast<unsigned>(x * 10 + 50))));
    for (double x : {-7.2, -4.6, -1.8, 1.0, 3.8, 6.6})
        b.Add(At(BX(x + rng.Range(-0.2, 0.2)), BY(-2.4), 1, TreeOak(rng.Range(900, 1000), "#6AA85C", static_cast<unsigned>(x * 10 + 100))));
    // sunbeams through the leaves
    for (double x : {-3.2, 0.6, 3.6})
        b.Add(Faded(0.22, Path("M" + Num(BX(x)) + " " + Num(BY(9)) + " L" + Num(BX(x + 0.9)) + " " + Num(BY(9)) + " L" + Num(BX(x + 2.4)) +
                                   " " + Num(BY(-3)) + " L" + Num(BX(x + 0.9)) + " " + Num(BY(-3)) + " Z",
                               Pal::Cream, 0)));
    b.Add(Ground(GroundKind::Grass, -3.0, 4));
    // big trunks at both edges rising out of the top, a roof of leaves over the whole wood
    b.Add(At(BX(-6.8), BY(-3.0) + 8, 1, Trunk(150, 1700)) + At(BX(6.9), BY(-3.0) + 8, 1, Trunk(160, 1700)));
    for (double y : {7.6, 9.0, 10.4, 11.8, 13.0})
        for (double x = -8.6 + (static_cast<int>(y) % 2) * 0.5; x < 8.8; x += 1.0)
            b.Add(Circle(BX(x + rng.Range(-0.2, 0.2)), BY(y + rng.Range(-0.3, 0.3)), rng.Range(95, 130),
                         rng.Pick(3) ? "#5C9E55" : "#4F934C", y < 8 ? 8 : 0));
    b.Add(At(BX(-4.2), BY(-3.0) + 8, 1, Fern(120)) + At(BX(4.4), BY(-3.0) + 8, 1, Mushroom(60)) +
          At(BX(4.7), BY(-3.0) + 8, 1, Mushroom(44, Pal::Orange)) + At(BX(-2.6), BY(-3.4), 1, Flower(50, Pal::Yellow)) +
          At(BX(2.9), BY(-3.5), 1, Flower(46, Pal::Pink)));
    art.Backdrop(b);

    art.Options({"saw", "feather", "honeypot", "drum", "ball", "lantern", "candle"});
    art.Items({{"saw", 170, 170}, {"honeypot", 90, 90}, {"drum", 100, 100}, {"ball", 60, 60}, {"lantern", 96, 96},
               {"candle", 80, 80}, {"egg", 60, 68}});
    art.Pictures({
        {"cave", 560, 480, At(280, 476, 1.4, CaveMouth(400))},
        {"log", 300, 280, At(110, 275, 1, LogEnd(200))},           // the cut's foot at 110,275
        {"logleft", 220, 210, At(110, 205, 1, LogEndHalf(200, false))},
        {"logright", 300, 280, At(110, 275, 1, LogEndHalf(200, true))},
        {"bushes", 300, 120, At(150, 114, 1, Undergrowth(300, 2))},
        {"feather", 120, 70, At(60, 35, 0.55, CrowFeather(200))},
        {"creek", 460, 160, At(230, 10, 1, Creek(380, 140))},
        {"bridge", 480, 120, At(240, 70, 1, BridgePlank(440))},    // the deck's top at 70 of 120
        {"bigtree", 260, 1700, At(130, 1692, 1, Trunk(170, 1690))},
        {"dark", 64, 64, Rect(0, 0, 64, 64, 0, "#14122B", 0)},
        {"glow", 320, 320, At(160, 160, 1, Glow(158))},
        {"eyes", 110, 60, At(55, 30, 1, EyesInTheDark(60))},
        {"fields", 380, 440, At(0, 20, 1, Fields())},
        {"branch", 440, 200, At(420, 120, 1, Branch(380))},        // leaves the trunk at 420,120
        {"fence", 240, 120, At(120, 114, 1, Fence(200))},           // foot at 114 of 120
    });
    art.Props({{"candleout", 80, 80, CandleOut()}});
}
