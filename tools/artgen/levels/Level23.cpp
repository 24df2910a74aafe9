// Level 23: the frozen lake. The snowy shore and the ice with its crack (bg.svg),
// then the far side (shore.svg): the seal's fishing hole, the snowbank with its
// icy ramp, and the snow peak beyond.
#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Ice.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

LevelArt::Picture Scene(const std::string& name, const Kit::Backdrop& b) {
    return {name, BackdropW, BackdropH, "<defs>" + b.defs + "</defs>" + b.body};
}

// Snowy pines along the far shore at world y.
std::string FarPines(double y, unsigned seed) {
    Seeded rng(seed);
    std::string s;
    for (double x = -7.6; x < 7.8; x += rng.Range(0.7, 1.3)) s += At(BX(x), BY(y) + 4, 1, TreePine(rng.Range(110, 170), "#5E9A7A", true));
    return s;
}

}  // namespace

KESTRUN_LEVEL_ART(Level23) {
    // The lake: far mountains and pines, the ice from y -1 down, the snowy shore on
    // the left (ground y -3) where the girl comes in.
    Kit::Backdrop b = WinterSky(23);
    b.Add(Mountains(-0.8, "#A9B7D8", true, 23));
    b.Add(FarPines(-1.0, 23));
    b.Add(FrozenLake(-1.0, 23));
    b.Add(Ground(GroundKind::Snow, -3.0, 23, {{-3.4, 9.0}}));
    b.Add(At(BX(-6.2), BY(-3.0) + 4, 1, TreePine(330, "#4E9A5B", true)) + At(BX(-4.6), BY(-3.0) + 4, 1, TreePine(240, "#4E9A5B", true)));
    art.Backdrop(b);

    // The far side: the snow peak high on the right, the snowbank (top y -0.4) with
    // its ramp from x 0.5, the seal's hole in the ice.
    Kit::Backdrop s = WinterSky(24);
    s.Add(Mountains(-0.8, "#A9B7D8", true, 24));
    s.Add(At(BX(4.2), BY(-0.9), 1, Path("M-420 0 L-60 -560 Q0 -600 60 -560 L420 0 Z", "#9AA9CE", 8) +
                                        Path("M-120 -380 L-60 -560 Q0 -600 60 -560 L120 -380 L60 -420 L0 -370 L-60 -420 Z", "#F7FAFD", 6)));
    s.Add(FarPines(-1.0, 24));
    s.Add(FrozenLake(-1.0, 24));
    s.Add(At(BX(4.4), BY(-3.0), 1, SnowBank(500, 260)));
    s.Add(At(BX(6.2), BY(-0.4) + 4, 1, TreePine(220, "#4E9A5B", true)));
    art.Pictures({Scene("shore", s)});

    art.Options({"skates", "sneaker", "bike", "stick", "spring", "plank", "fish", "hand", "ball", "sled", "ladder", "snowshoes"});
    art.Pictures({{"crack", 90, 280, At(45, 140, 1, IceCrack(260, 23))},
                  {"hole", 200, 70, At(100, 35, 1, IceHole(190))},
                  {"holefront", 200, 130, At(100, 35, 1, IceHole(190, true))},
                  {"seal", 260, 150, At(95, 140, 0.786, Seal(140))},
                  {"sealhappy", 260, 150, At(95, 140, 0.786, Seal(140, true))},
                  {"footprints", 300, 50, At(150, 25, 0.7, Footprints(400))},
                  {"skateson", 90, 30, At(45, 15, 1, Rect(-40, -6, 34, 10, 4, Pal::Pink, 4) + Rect(6, -6, 34, 10, 4, Pal::Pink, 4) +
                                                          Line(-40, 10, -4, 10, 4, Pal::StoneDark) + Line(6, 10, 42, 10, 4, Pal::StoneDark))}});
    art.Items({{"bike", 150, 150}, {"stick", 120, 120}, {"spring", 80, 80}, {"plank", 200, 60}, {"fish", 70, 70}, {"ball", 60, 60},
               {"sled", 130, 130}, {"ladder", 110, 220}});
}
