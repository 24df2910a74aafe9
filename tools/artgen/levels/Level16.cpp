// Level 16: the big city. Zeraz crosses a busy street on the green man, gets
// over a fence, rides a window cleaner's cradle up the tall tower and lights the
// rooftop sign under the Crow, which drops a museum ticket.
#include "tools/artgen/kit/City.h"
#include "tools/artgen/kit/Railway.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

constexpr const char* Pavement = "#D3CEDD";
constexpr const char* Asphalt = "#6B6478";

// The street, 1700 x 220 px from world x -8.5 and y -1.0: the far pavement to
// y -1.3, the road to -2.9 with a zebra crossing at x 0.3, the near kerb.
std::string Street() {
    std::string t = Rect(0, 0, 1700, 30, 0, Pavement, 0) + Rect(0, 30, 1700, 160, 0, Asphalt, 0);
    t += Line(0, 30, 1700, 30, 5) + Line(0, 190, 1700, 190, 5);
    for (double x = 20; x < 1700; x += 120) t += Rect(x, 106, 60, 8, 2, Pal::Cream, 0);
    for (double y = 42; y < 180; y += 30) t += Rect(800, y, 160, 16, 3, Pal::White, 0);
    return t + Rect(0, 190, 1700, 30, 0, Pavement, 0) + Line(0, 196, 1700, 196, 3, "#A9A3B8");
}

// The roof's edge along the bottom, 1700 x 140 from y -3: a parapet with its coping.
std::string RoofEdge() {
    std::string t = Rect(0, 0, 1700, 140, 0, "#B7B2C4", 0) + Rect(0, 0, 1700, 18, 0, "#8A84A0", 0) + Line(0, 0, 1700, 0, 5);
    for (double x = 60; x < 1700; x += 140) t += Line(x, 24, x, 140, 3, "#9E98B0");
    return t;
}

std::string Ticket() {
    std::string t = Rect(4, 4, 92, 52, 8, Pal::Cream) + Rect(4, 4, 24, 52, 0, Pal::Red, 0) + Rect(4, 4, 92, 52, 8, "none");
    // a museum's columns under a roof
    t += Path("M42 26 L64 14 L86 26 Z", Pal::StoneDark, 3);
    for (double x : {46.0, 58.0, 70.0, 80.0}) t += Rect(x, 28, 5, 16, 1, Pal::StoneDark, 0);
    return t + Rect(40, 44, 48, 5, 1, Pal::StoneDark, 0);
}

}  // namespace

KESTRUN_LEVEL_ART(Level16) {
    Kit::Backdrop b = ClearSky(16);
    b.Add(At(BX(-4.5), BY(-1.0), 1, Skyline(800)) + At(BX(3.5), BY(-1.0), 1.1, Skyline(800, "#A79BC9")));
    const struct { double x, w, h; const char* wall; } towers[] = {
        {-7.0, 220, 600, "#9FB4D4"}, {-4.6, 260, 820, "#8FA6C9"}, {-2.0, 200, 560, "#B3A5CF"}, {0.4, 240, 700, "#9FB4D4"},
        {2.8, 220, 900, "#8FA6C9"},  {5.0, 260, 620, "#B3A5CF"},  {7.2, 220, 760, "#9FB4D4"}};
    for (const auto& tw : towers) b.Add(At(BX(tw.x), BY(-3.0), 1, OfficeTower(tw.w, tw.h, tw.wall)));
    // the pavement from y -3 down, in slabs
    b.Add(Rect(0, BY(-3.0), BackdropW, BackdropH - BY(-3.0), 0, Pavement, 0) + Line(0, BY(-3.0), BackdropW, BY(-3.0), 5));
    for (double y = BY(-3.0) + 80; y < BackdropH; y += 90) b.Add(Line(0, y, BackdropW, y, 3, "#B9B3C8"));
    art.Backdrop(b);

    art.Options({"greenman", "sneakers", "skateboard", "wheeliebin", "ladder", "trampoline", "cradle", "kite", "balloon",
                 "lightswitch", "trumpet", "net"});
    art.Items({{"car", 240, 170}, {"skateboard", 90, 90}, {"ladder", 90, 170}, {"kite", 110, 110}, {"balloon", 120, 200},
               {"trumpet", 80, 80}, {"net", 90, 90}});
    art.Pictures({
        {"street", 1700, 220, Street()},                                        // see Street
        {"lightred", 80, 310, At(40, 306, 1, PedestrianLight(300, false))},     // foot at 306
        {"lightgreen", 80, 310, At(40, 306, 1, PedestrianLight(300, true))},
        {"hoarding", 240, 350, At(120, 346, 1, Hoarding(220, 340))},            // foot at 346
        {"bin", 150, 170, At(75, 166, 1, WheelieBin(160))},                     // foot at 166, 117 px across
        {"trampoline", 210, 80, At(105, 76, 1, Trampoline(200))},               // foot at 76, bed 64 up
        {"tower", 480, 1420, At(240, 1416, 1, OfficeTower(460, 1400, "#8FA6C9"))},  // foot at 1416
        {"lift", 260, 300, At(105, 296, 200.0 / 240, BrokenLift(240))},         // foot at 296, 25 px left of the centre
        {"cradle", 200, 1270, At(100, 1266, 1, Cradle(180, 1200))},             // floor at 1266
        {"roof", 1700, 140, RoofEdge()},                                        // the roof's edge at the top
        {"signdark", 420, 270, At(210, 266, 1, RooftopSign(400, false))},       // foot at 266, board's top 240 up
        {"signlit", 420, 270, At(210, 266, 1, RooftopSign(400, true))},
        {"switchoff", 80, 160, At(40, 156, 0.5, SwitchBox(300, false))},        // foot at 156
        {"switchon", 80, 160, At(40, 156, 0.5, SwitchBox(300, true))},
        {"ticket", 100, 60, Ticket()},
        {"cloud", 340, 180, At(170, 90, 1, Cloud(320, Pal::White, 7))},         // about its centre: up among the roofs
    });
}
