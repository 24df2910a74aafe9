// Water and lava: rivers and moats in the ground's gaps, the sea, ponds, falls, waves.
#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

namespace {

// Scatters one short line for each 30000 square px, plus one, so even a tiny stretch of water gets
// a ripple.
std::string Ripples(double x0, double x1, double y0, double y1, Seeded& rng, const std::string& colour) {
    std::string s;
    const int count = static_cast<int>((x1 - x0) * (y1 - y0) / 30000) + 1;
    for (int i = 0; i < count; ++i) {
        const double len = rng.Range(40, 90);
        // The upper bound is held at x0 + 21 so the range stays valid when the water is narrower
        // than the line plus its margins. At 100 px wide with a 90 px line, x1 - 20 - len would
        // fall to x0 - 10.
        const double x = rng.Range(x0 + 20, std::max(x0 + 21, x1 - 20 - len)), y = rng.Range(y0 + 30, y1 - 20);
        s += Line(x, y, x + len, y, 6, colour.c_str());
    }
    return s;
}

}  // namespace

std::string River(Span banks, double top, double depth, unsigned seed) {
    Seeded rng(seed);
    // The surface lies 24 px below the bank tops, while the bed is measured from `top` itself.
    const double x0 = BX(banks.first), x1 = BX(banks.second), y = BY(top) + 24, bottom = BY(top - depth);
    // The banks lean in by 30 px, or by an eighth of the width below 240 px, so a narrow river
    // keeps a flat bed: 160 px wide leans in by 20.
    const double inset = std::min(30.0, (x1 - x0) / 8);
    std::string s = Path("M" + Num(x0 - 4) + " " + Num(y) + " L" + Num(x0 + inset) + " " + Num(bottom) + " L" +
                             Num(x1 - inset) + " " + Num(bottom) + " L" + Num(x1 + 4) + " " + Num(y) + " Z",
                         Pal::Water);
    s += Rect(x0 + 4, y + 3, x1 - x0 - 8, 14, 6, Pal::WaterLight, 0);  // the bright surface
    return s + Ripples(x0 + inset, x1 - inset, y + 20, bottom, rng, Pal::WaterLight);
}

std::string Sea(double horizon, unsigned seed) {
    Seeded rng(seed);
    const double y = BY(horizon);
    std::string s = Rect(-20, y, BackdropW + 40, BackdropH - y + 40, 0, Pal::Water);
    s += Rect(-20, y + 4, BackdropW + 40, 18, 0, Pal::WaterLight, 0);
    // Waves draws around its centre, so a step equal to the 120 px width makes each strip start
    // where the last one ends.
    for (double x = -40; x < BackdropW + 40; x += 120) s += At(x, y + 2, 1, Waves(120, Pal::Water));
    return s + Ripples(0, BackdropW, y + 60, BackdropH, rng, Pal::WaterLight);
}

std::string Pond(double cx, double cy, double halfWidth) {
    // World units are 100 px; the depth is 0.28 of the width, to look flattened by the view.
    const double x = BX(cx), y = BY(cy), rx = halfWidth * 100, ry = rx * 0.28;
    return Ellipse(x, y, rx + 14, ry + 10, "#8A84A0") + Ellipse(x, y, rx, ry, Pal::Water, 0) +
           Ellipse(x - rx * 0.3, y - ry * 0.3, rx * 0.35, ry * 0.2, Pal::WaterLight, 0) +
           Line(x + rx * 0.1, y + ry * 0.35, x + rx * 0.5, y + ry * 0.35, 5, Pal::WaterLight);
}

std::string Waterfall(double x, double top, double bottom, double halfWidth) {
    const double cx = BX(x), y0 = BY(top), y1 = BY(bottom), hw = halfWidth * 100;
    std::string s = Rect(cx - hw, y0, hw * 2, y1 - y0, 18, Pal::Water);
    for (int i = 0; i < 4; ++i) {
        const double lx = cx - hw + hw * 2 * (i + 0.5) / 4;
        // The offsets differ from streak to streak so their ends don't line up.
        s += Line(lx, y0 + 30 + i * 20, lx, y1 - 60 - (i % 2) * 40, 8, Pal::WaterLight);
    }
    // Centres are half of hw apart with radii of 0.32 hw, so the five circles overlap into one
    // line of foam from edge to edge.
    for (int i = -2; i <= 2; ++i) s += Circle(cx + i * hw * 0.5, y1, hw * 0.32, Pal::White, 5);  // the splash
    return s;
}

std::string Lava(Span banks, double top, unsigned seed) {
    Seeded rng(seed);
    const double x0 = BX(banks.first), x1 = BX(banks.second), y = BY(top) + 30;
    // Unlike River, the pool has no bed: it runs 40 px past the picture's bottom.
    std::string s = Rect(x0 - 4, y, x1 - x0 + 8, BackdropH - y + 40, 0, Pal::Lava);
    s += Rect(x0 + 2, y + 3, x1 - x0 - 4, 16, 6, "#FFB347", 0);
    for (int i = 0; i < static_cast<int>((x1 - x0) / 40); ++i)
        s += Circle(rng.Range(x0 + 20, x1 - 20), rng.Range(y + 50, y + 420), rng.Range(8, 18), Pal::Yellow, 0);
    return s;
}

std::string Waves(double width, const std::string& fill) {
    // Whole crests only, at least one, stretched to fill the width: 150 px gives 2 crests of 75
    // rather than 60.
    const int crests = std::max(1, static_cast<int>(width / 60));
    const double step = width / crests;
    std::string d = "M" + Num(-width / 2) + " 0";
    for (int i = 0; i < crests; ++i) {
        const double x = -width / 2 + i * step;
        // The second control point, at 0.4 of the step, lies behind the peak at 0.55, which
        // hollows the falling side and makes the crest curl over.
        d += " Q" + Num(x + step * 0.25) + " -30 " + Num(x + step * 0.55) + " -22 Q" + Num(x + step * 0.4) + " -8 " +
             Num(x + step) + " 0";
    }
    return Path(d + " Z", fill, 5) + Path(d, "none", 0);
}

}  // namespace Art::Kit
