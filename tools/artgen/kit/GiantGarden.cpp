// The giant's garden's pieces.
#include "tools/artgen/kit/GiantGarden.h"

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr const char* Stem = "#5FA347";
constexpr const char* StemDark = "#4A8A3A";
constexpr const char* Blade = "#6DB84F";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

}  // namespace

Backdrop GiantGardenSky(unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    const char* bands[] = {"#6FB7E8", "#7DC0EB", "#8BC9EE", "#99D1F0", "#A7D9F2", "#B5E0F4", "#C3E7F6", "#D0EDF8"};
    const double band = BackdropH * 0.7 / 8.0;
    b.Add(Rect(-20, 0, BackdropW + 40, BackdropH, 0, bands[7], 0));
    for (int i = 0; i < 8; ++i) b.Add(Rect(-20, band * i - 2, BackdropW + 40, band + 4, 0, bands[i], 0));
    b.Add(At(BX(4.2), BY(7.2), 1, Sun(90)));
    for (int i = 0; i < 4; ++i) b.Add(At(BX(rng.Range(-7, 7)), BY(rng.Range(3.0, 7.0)), 1, Cloud(rng.Range(220, 340), Pal::White, rng.Next())));
    return b;
}

std::string GiantGardenFlower(double height, const std::string& petals, unsigned seed) {
    Seeded rng(seed);
    const double s = height / 1000;
    const double lean = rng.Range(-40, 40);
    std::string t;
    t += "<path d=\"M0 0 Q" + P(-20 + lean * 0.3, -500) + " " + P(lean, -860) + "\" fill=\"none\" stroke=\"#3B2F4A\" stroke-width=\"52\" stroke-linecap=\"round\"/>";
    t += "<path d=\"M0 0 Q" + P(-20 + lean * 0.3, -500) + " " + P(lean, -860) + "\" fill=\"none\" stroke=\"" + Stem + "\" stroke-width=\"38\" stroke-linecap=\"round\"/>";
    t += Path("M-8 -300 Q-160 -420 -260 -330 Q-160 -280 -8 -300 Z", Stem, 8);
    t += Path("M8 -480 Q170 -600 250 -500 Q160 -450 8 -480 Z", StemDark, 8);
    std::string head;
    for (int i = 0; i < 8; ++i) head += At(0, 0, 1, Ellipse(0, -95, 52, 92, petals, 8), i * 45.0);
    head += Circle(0, 0, 70, Pal::Yellow, 8) + Circle(-20, -20, 14, Lighter(Pal::Yellow, 0.5), 0);
    t += At(lean, -860, 1, head);
    return At(0, 0, s, t);
}

std::string GiantGardenBlade(double height, unsigned seed) {
    Seeded rng(seed);
    const double h = height, lean = rng.Range(-0.18, 0.18) * h;
    const double w = h * 0.06;
    return Path("M" + P(-w, 0) + " Q" + P(-w * 0.6 + lean * 0.4, -h * 0.6) + " " + P(lean, -h) + " Q" + P(w * 0.6 + lean * 0.4, -h * 0.6) + " " +
                    P(w, 0) + " Z",
                rng.Pick(2) ? Blade : Pal::GrassDark, 6);
}

std::string GiantGardenGrass(double width, double height, unsigned seed) {
    Seeded rng(seed);
    std::string t;
    for (double x = -width / 2; x <= width / 2; x += rng.Range(40, 80)) t += At(x, 0, 1, GiantGardenBlade(height * rng.Range(0.6, 1.0), rng.Next()));
    return t;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(GiantGarden) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Piece("giant garden", "giant-garden-flower", [] { return GiantGardenFlower(400, Pal::Pink, 2); }, 240, 410);
    theme.Piece("giant garden", "giant-garden-blade", [] { return GiantGardenBlade(300, 3); }, 120, 310);
    theme.Piece("giant garden", "giant-garden-grass", [] { return GiantGardenGrass(400, 200, 4); }, 440, 210);
}
