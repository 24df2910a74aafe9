// Level 14: the canyon. The broken rope bridge over the gorge (bg.svg), the path
// along the high wall with the vulture's rock and the overhang (path.svg), and the
// last gap with the zip line, a railway far off across the plain (gap.svg).
#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Canyon.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A piece that stands on its base centre, in a picture whose bottom edge is that
// base: a prop at (x, y + h / 200) stands on world y.
LevelArt::Picture Standing(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h, 1, piece)};
}

// A whole backdrop as a picture of its own, its gradient inside it.
LevelArt::Picture Scene(const std::string& name, const Kit::Backdrop& b) {
    return {name, BackdropW, BackdropH, "<defs>" + b.defs + "</defs>" + b.body};
}

std::string Rope(double x0, double y0, double x1, double y1) {
    return Line(x0, y0, x1, y1, 13) + Line(x0, y0, x1, y1, 6, "#D8B27A");
}

// A railway across the whole picture at world y: the rail and its sleepers.
std::string Railway(double y) {
    std::string s;
    for (double x = 10; x < BackdropW; x += 34) s += Rect(x, BY(y) - 4, 12, 14, 2, Pal::WoodDark, 0);
    return s + Rect(-20, BY(y) - 6, BackdropW + 40, 6, 0, "#6C5F8A", 0);
}

}  // namespace

KESTRUN_LEVEL_ART(Level14) {
    // The bridge: mesas far off, the gorge between the cliffs (tops at y -1) with
    // its river far below, the bridge broken in the middle, a ledge on the left face.
    Kit::Backdrop b = CanyonSky(14);
    b.Add(Mesas(-1.0, 14, 0.8));
    b.Add(Gorge(-2.4, 2.4, -1.1, -8.5, 14));
    b.Add(CanyonCliff(-8.5, -2.4, -1.0, true, 14) + CanyonCliff(2.4, 8.5, -1.0, false, 15));
    b.Add(At(BX(-1.6), BY(-3.4), 1, Ledge(200)));
    b.Add(At(BX(0), BY(-1.0), 1, RopeBridge(500, -160, 160)));
    b.Add(At(BX(-5.6), BY(-1.0) + 4, 1, Rocks(150, 14)) + At(BX(5.4), BY(-1.0) + 4, 1, Cactus(160)));
    art.Backdrop(b);

    // The path: a high wall behind a ledge path whose ground is y -3.
    Kit::Backdrop p = CanyonSky(15);
    p.Add(CanyonWallBehind(4.2, 15));
    p.Add(CanyonCliff(-8.5, 8.5, -3.0, true, 16));
    p.Add(At(BX(-5.4), BY(-3.0) + 4, 1, Cactus(140)) + At(BX(5.6), BY(-3.0) + 4, 1, Rocks(140, 15)));

    // The last gap: the plain with its railway, the gorge from x -1.5 to 2.5, the zip
    // line from the post at x -2.6 (top y 3.6) to the one at x 4.2 (top y 2.6), a
    // ledge on the left cliff's face.
    Kit::Backdrop g = CanyonSky(16);
    g.Add(Mesas(0.6, 16, 0.7));
    g.Add(DesertPlain(0.6, 9.0, -1.0, 8.0, 16));
    g.Add(Railway(-0.2));
    g.Add(Gorge(-1.5, 2.5, -1.1, -8.5, 16));
    g.Add(CanyonCliff(-8.5, -1.5, -1.0, true, 17) + CanyonCliff(2.5, 8.5, -1.0, false, 18));
    g.Add(At(BX(-1.0), BY(-3.4), 1, Ledge(150)));
    g.Add(At(BX(5.8), BY(-1.0) + 4, 1, Cactus(150)));
    g.Add(Rope(BX(-2.6), BY(3.6), BX(4.2), BY(2.6)));
    g.Add(At(BX(-2.6), BY(-1.0), 1, ZipPost(460)) + At(BX(4.2), BY(-1.0), 1, ZipPost(360)));
    art.Pictures({Scene("path", p), Scene("gap", g)});

    art.Options({"boards", "spring", "kite", "scarecrowhat", "hand", "stones", "overhang", "sneaker", "umbrella", "ziphandle",
                 "grapplinghook", "balloon"});
    const std::string plank = Rect(-190, -24, 380, 14, 4, Pal::Wood, 5) + Rect(-186, -12, 372, 12, 4, "#D69B62", 5);
    art.Pictures({Standing("boards", 390, 30, plank), Standing("rock", 200, 100, Rock(190, "#C2603F", 14)),
                  Standing("vulture", 170, 200, Vulture(195)), {"vultureflying", 340, 170, At(170, 85, 1, Vulture(145, true))},
                  {"overhang", 330, 190, At(175, 176, 1, Overhang(300))}, {"boulder", 120, 120, At(60, 60, 1, CanyonBoulder(110, 14))},
                  {"pebbles", 160, 60, At(30, 30, 1, CanyonBoulder(34, 1)) + At(84, 24, 1, CanyonBoulder(28, 2)) + At(130, 34, 1, CanyonBoulder(38, 3))},
                  {"dusty", 90, 60,
                   Ellipse(24, 30, 18, 12, "#B98A62", 0) + Ellipse(62, 26, 20, 13, "#B98A62", 0) + Ellipse(44, 44, 24, 9, "#A67852", 0)},
                  {"handle", 80, 150, At(40, 130, 0.7, Rect(-50, -6, 100, 20, 8, Pal::Red, 5)) + Line(40, 28, 40, 128, 6) +
                                           Circle(40, 22, 18, Pal::Stone) + Circle(40, 22, 6, Pal::StoneDark, 4)}});
    art.Items({{"spring", 80, 80}, {"kite", 110, 110}, {"scarecrowhat", 90, 90}, {"umbrella", 150, 150},
               {"grapplinghook", 80, 80}, {"balloon", 100, 150}, {"train", 130, 100}});
    // the props named as their pictures: the stone, the hook
    art.Pictures({{"stone", 50, 50, At(25, 25, 0.8, CanyonBoulder(50, 4))}});
}
