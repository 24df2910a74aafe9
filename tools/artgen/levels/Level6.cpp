// Level 6: the sunny beach. The Crow flies out to a sailing boat at the end of
// the pier; Zeraz crosses the hot sand, gets past a crab and over a gap in the pier.
#include "tools/artgen/kit/Beach.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A coloured stroke without fill.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// The beach, 1700 x 1000 px from world x -8.5 and y -2.9: sand whose top is at
// y -3 as far as x 3.8, sloping into the sea beyond.
std::string BeachSand() {
    std::string t = Path("M0 10 L1230 10 Q1300 12 1340 40 Q1380 70 1430 90 L1430 1000 L0 1000 Z", "#F3DCA8");
    t += Path("M0 10 L1230 10 Q1300 12 1340 40 Q1380 70 1430 90", "none", 8);
    t += Path("M1300 26 Q1350 50 1430 90 L1430 120 Q1360 84 1290 40 Z", "#E2C283", 0);  // wet sand at the water's edge
    Seeded rng(6);
    for (int i = 0; i < 40; ++i) t += Circle(rng.Range(20, 1300), rng.Range(40, 600), rng.Range(3, 6), "#E2C283", 0);
    t += At(300, 140, 1, Starfish(60), 20) + At(1060, 120, 1, Shell(40)) + At(820, 210, 1, Shell(34)) + At(180, 300, 1, Shell(30)) +
         At(250, 14, 1, Sandcastle(170));
    return t;
}

// Sea water in front of whoever falls in, a little see-through, its surface at 14 px.
std::string WaterFront(double width, double height) {
    std::string t = Rect(0, 14, width, height - 14, 0, Pal::Water, 0);
    for (double x = 0; x < width; x += 60) t += Path("M" + Num(x) + " 14 Q" + Num(x + 30) + " 0 " + Num(x + 60) + " 14 Z", Pal::WaterLight, 0);
    return Faded(0.75, t);
}

// The stretch of sand the sun has made too hot: it glows orange along its top.
std::string HotSand(double width) {
    std::string t;
    for (int i = 0; i < 4; ++i)
        t += Faded(0.2, Path("M" + Num(20 + i * 14) + " 6 L" + Num(width - 20 - i * 14) + " 6 Q" + Num(width - 10 - i * 14) + " " + Num(18 + i * 6) + " " +
                                 Num(width - 40 - i * 14) + " " + Num(26 + i * 6) + " L" + Num(40 + i * 14) + " " + Num(26 + i * 6) + " Q" + Num(10 + i * 14) +
                                 " " + Num(18 + i * 6) + " " + Num(20 + i * 14) + " 6 Z",
                             "#F26B3A", 0));
    for (double x = 50; x < width - 40; x += 70)
        t += Stroked("M" + Num(x) + " 40 q6 -6 0 -12 q-6 -6 0 -12", "#F26B3A", 4);
    return t;
}

}  // namespace

KESTRUN_LEVEL_ART(Level6) {
    Kit::Backdrop b = Sky(SkyKind::Day, 66);  // the sea sky's palest blue is too near the top bar's cream
    b.Add(Sea(-0.6, 6));
    // the near water's surface, where the pier's posts go in
    for (double x = -8.4; x < 8.6; x += 0.6)
        b.Add(Stroked("M" + Num(BX(x)) + " " + Num(BY(-3.5)) + " q30 -14 60 0", Pal::WaterLight, 6));
    art.Backdrop(b);

    art.Options({"sandals", "icecream", "bucket", "finger", "surfboard", "beachball"});
    art.Items({{"icecream", 70, 70}, {"bucket", 140, 140}, {"finger", 90, 90}, {"beachball", 76, 76}});
    art.Pictures({
        {"beach", 1700, 1000, BeachSand()},                             // see BeachSand
        {"parasol", 320, 320, At(160, 316, 1, Parasol(300))},           // foot at 316 of 320
        {"towel", 200, 30, At(100, 26, 1, BeachTowel(180))},           // foot at 26 of 30
        {"hotsand", 440, 50, HotSand(440)},                             // the sand's top at 6 of 50
        {"farboat", 100, 110, At(50, 95, 1, Sailboat(90))},            // waterline at 95 of 110
        {"soles", 90, 16, Ellipse(25, 8, 20, 5, Pal::Yellow, 4) + Ellipse(65, 8, 20, 5, Pal::Yellow, 4)},
        {"melt", 120, 50, Path("M10 44 Q20 24 50 28 Q70 14 96 26 Q116 30 110 44 Z", Pal::Pink) +
                              At(60, 30, 0.35, Path("M60 96 L100 190 L140 96 Z", "#E3A55E"), 70)},
        {"pier", 1800, 300, At(900, 10, 1, Pier(1800, 260))},           // deck top at 10 of 300
        {"pierleft", 900, 280, At(380, 10, 1, Pier(760, 250)) + At(830, 10, 1, PierBrokenEnd(140, true))},  // deck top at 10
        {"pierright", 160, 280, At(70, 10, 1, PierBrokenEnd(110, false)) + Rect(96, 20, 24, 250, 6, "#8E5A33")},
        {"lamp", 80, 280, At(40, 276, 260.0 / 300, PierLamp(300))},     // foot at 276 of 280
        {"boat", 400, 420, At(200, 385, 1, Sailboat(380))},             // waterline at 385; mast top 380 above
        {"surfboard", 220, 50, Path("M10 25 Q40 6 110 6 Q190 6 212 25 Q190 44 110 44 Q40 44 10 25 Z", Pal::Orange) +
                                   Stroked("M24 25 L200 25", Pal::Cream, 8)},
        {"waterfront", 1800, 260, WaterFront(1800, 260)},                // surface at 14 of 260
    });
}
