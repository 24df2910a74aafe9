// The canyon's pieces (Canyon.h). Props stand on their base centre, y up is
// negative; the backdrop layers are in world units through BX / BY.
#include "tools/artgen/kit/Canyon.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

constexpr const char* RockRed = "#D9774E";
constexpr const char* RockRedDark = "#B45A3C";
constexpr const char* RockRedLight = "#EE9A6A";

}  // namespace

std::string Mesa(double width, double height, unsigned seed) {
    Seeded rng(seed);
    const double w = width / 2, h = height, lip = std::min(w * 0.25, 40.0);
    // a flat top, steep banded sides, a skirt of scree at the foot
    std::string d = "M" + P(-w, 0) + " L" + P(-w + lip * 0.6, -h * 0.35) + " L" + P(-w + lip, -h + 10) + " L" + P(-w + lip + 10, -h) +
                    " L" + P(w - lip - 10, -h) + " L" + P(w - lip, -h + 10) + " L" + P(w - lip * 0.6, -h * 0.35) + " L" + P(w, 0) + " Z";
    std::string s = Path(d, RockRed);
    for (double f = 0.3; f < 0.95; f += rng.Range(0.16, 0.26)) {
        const double y = -h * f, inset = lip * (0.6 + 0.4 * f);
        s += Line(-w + inset + 6, y, w - inset - 6, y + rng.Range(-6, 6), 5, RockRedDark);
    }
    s += Path("M" + P(-w + lip + 10, -h + 4) + " L" + P(w - lip - 10, -h + 4) + " L" + P(w - lip - 16, -h + 18) + " L" +
                  P(-w + lip + 16, -h + 18) + " Z",
              RockRedLight, 0);
    s += Path("M" + P(w * 0.2, -h + 18) + " L" + P(w - lip, -h + 12) + " L" + P(w - lip * 0.6, -h * 0.35) + " L" + P(w, 0) + " L" +
                  P(w * 0.45, 0) + " Z",
              "#C2603F", 0);  // the shaded side
    return s + Path(d, "none");
}

std::string Mesas(double base, unsigned seed, double tall) {
    Seeded rng(seed);
    std::string s;
    for (double x = rng.Range(-60, 80); x < BackdropW + 200; x += rng.Range(260, 420)) {
        const double w = rng.Range(200, 360), h = rng.Range(160, 320) * tall;
        s += At(x, BY(base), 1, Faded(0.7, Mesa(w * tall, h, rng.Next())));
    }
    return s;
}

std::string DesertPlain(double horizon, double roadX0, double roadY0, double roadX1, unsigned seed) {
    Seeded rng(seed);
    const double y = BY(horizon);
    std::string s = Rect(-20, y, BackdropW + 40, BackdropH - y + 40, 0, "#F3D39A", 5);
    s += Rect(-20, y + 4, BackdropW + 40, 40, 0, "#F8E2B6", 0);
    // the road: wide near the viewer, a thread at the horizon
    const double x0 = BX(roadX0), y0 = BY(roadY0), x1 = BX(roadX1);
    s += Path("M" + P(x0 - 60, y0) + " Q" + P((x0 + x1) / 2 - 80, (y0 + y) / 2 + 30) + " " + P(x1 - 6, y + 4) + " L" + P(x1 + 6, y + 4) +
                  " Q" + P((x0 + x1) / 2 + 40, (y0 + y) / 2 + 30) + " " + P(x0 + 60, y0) + " Z",
              "#E2B77C", 4);
    for (int i = 0; i < 10; ++i) {
        const double cx = rng.Range(0, BackdropW), cy = rng.Range(y + 60, std::max(y + 80, y0));
        s += Path("M" + P(cx - 20, cy) + " q20 -8 40 0", "none", 3);
    }
    return s;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Canyon) {
    using namespace Art::Kit;
    theme.Piece("canyon", "mesa", [] { return Mesa(360, 260); }, 370, 270);
}
