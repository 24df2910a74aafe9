// The sky's things: sun, moon, clouds, rain, snow, stars, lightning, fog, rainbow.
#include <cmath>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

std::string Sun(double r, bool face) {
    std::string s;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 30 * 3.14159265 / 180;
        // Twelve rays, 30 degrees apart, start at 1.2 r and so leave a clear ring around the disc.
        s += Line(std::cos(a) * r * 1.2, std::sin(a) * r * 1.2, std::cos(a) * r * 1.45, std::sin(a) * r * 1.45, 8, "#F2A93B");
    }
    s += Circle(0, 0, r, Pal::Yellow, 6) + Circle(-r * 0.35, -r * 0.35, r * 0.22, "#FCE38A", 0);
    if (face)
        s += Circle(-r * 0.3, -r * 0.05, r * 0.08, Pal::Ink, 0) + Circle(r * 0.3, -r * 0.05, r * 0.08, Pal::Ink, 0) +
             Path("M" + Num(-r * 0.3) + " " + Num(r * 0.25) + " Q0 " + Num(r * 0.5) + " " + Num(r * 0.3) + " " + Num(r * 0.25),
                  "none", 5);
    return s;
}

std::string Moon(double r) {
    return Circle(0, 0, r, "#FFF1C1", 6) + Circle(-r * 0.3, -r * 0.2, r * 0.18, "#F1DE9F", 0) +
           Circle(r * 0.3, r * 0.3, r * 0.12, "#F1DE9F", 0) + Circle(r * 0.2, -r * 0.45, r * 0.08, "#F1DE9F", 0);
}

std::string Cloud(double width, const std::string& fill, unsigned seed) {
    Seeded rng(seed);
    // Shapes are written for a width of 200 and scaled by s, while the outline stays 5 px at any
    // size.
    const double s = width / 200, b = 30 * s;  // flat bottom at y = b
    const double h1 = rng.Range(40, 60), h2 = rng.Range(55, 80), h3 = rng.Range(35, 55);
    // Three humps drawn from left to right, their heights set by h1 to h3. The path ends at the
    // bottom right, so closing it draws the flat base.
    std::string d = "M" + Num(-100 * s) + " " + Num(b) + " Q" + Num(-118 * s) + " " + Num(-10 * s) + " " + Num(-70 * s) +
                    " " + Num(-h1 * 0.5 * s) + " Q" + Num(-50 * s) + " " + Num(-h2 * s) + " " + Num(0) + " " +
                    Num(-h2 * 0.7 * s) + " Q" + Num(50 * s) + " " + Num(-h2 * 1.05 * s) + " " + Num(66 * s) + " " +
                    Num(-h3 * 0.4 * s) + " Q" + Num(118 * s) + " " + Num(-h3 * 0.5 * s) + " " + Num(100 * s) + " " +
                    Num(b) + " Z";
    return Path(d, fill, 5) + Ellipse(-40 * s, -h2 * 0.35 * s, 22 * s, 9 * s, Lighter(fill, 0.6), 0);
}

std::string RainCloud(double width) {
    const double s = width / 200;
    std::string drops;
    // Drops hang at two heights in turn, 60 and 86 before scaling, below the cloud's base at 30.
    for (int i = 0; i < 4; ++i)
        drops += At((-60 + i * 40) * s, (60 + (i % 2) * 26) * s, s,
                    Path("M0 -14 Q10 2 8 6 Q6 14 0 14 Q-6 14 -8 6 Q-10 2 0 -14 Z", Pal::Water, 4));
    // The seed is fixed here, as the function takes none.
    return drops + Cloud(width, "#B9B3CC", 3);
}

std::string Rain(double width, double height, unsigned seed) {
    Seeded rng(seed);
    std::string s;
    // One streak for each 9000 square px: a 300 by 300 area gets 10.
    const int count = static_cast<int>(width * height / 9000);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(0, width), y = rng.Range(0, height);
        // Only the starting point is kept inside the box. The streak leans 10 px left and falls
        // 34, so it can cross the left and lower edges.
        s += Line(x, y, x - 10, y + 34, 5, Pal::WaterLight);
    }
    return s;
}

std::string Snowfall(double width, double height, unsigned seed) {
    Seeded rng(seed);
    std::string s;
    const int count = static_cast<int>(width * height / 9000);
    for (int i = 0; i < count; ++i) s += Circle(rng.Range(0, width), rng.Range(0, height), rng.Range(5, 11), Pal::White, 3);
    return s;
}

std::string Stars(double width, double height, int count, unsigned seed) {
    Seeded rng(seed);
    std::string s;
    for (int i = 0; i < count; ++i) {
        // The margin of 20 px exceeds the largest star radius, 16, so no star is cut by the box.
        const double x = rng.Range(20, width - 20), y = rng.Range(20, height - 20);
        if (rng.Pick(4) == 0) {
            // The sides curve in towards the centre because their control points lie only about a
            // tenth of r from it: k * 0.3 is 1.05 px for r = 10. That gives four thin points.
            const double r = rng.Range(10, 16), k = r * 0.35;
            s += Path("M" + Num(x) + " " + Num(y - r) + " Q" + Num(x + k * 0.3) + " " + Num(y - k * 0.3) + " " + Num(x + r) +
                          " " + Num(y) + " Q" + Num(x + k * 0.3) + " " + Num(y + k * 0.3) + " " + Num(x) + " " + Num(y + r) +
                          " Q" + Num(x - k * 0.3) + " " + Num(y + k * 0.3) + " " + Num(x - r) + " " + Num(y) + " Q" +
                          Num(x - k * 0.3) + " " + Num(y - k * 0.3) + " " + Num(x) + " " + Num(y - r) + " Z",
                      "#FFF1C1", 0);
        } else {
            s += Circle(x, y, rng.Range(2.5, 5), "#FFF1C1", 0);
        }
    }
    return s;
}

std::string Lightning(double height) {
    const double s = height / 200;
    // Scales a point of the 200 tall drawing, which is centred on the origin, so the bolt runs
    // from -height / 2 to height / 2.
    auto p = [&](double x, double y) { return Num(x * s) + " " + Num(y * s); };
    return Path("M" + p(10, -100) + " L" + p(-40, 10) + " L" + p(-4, 10) + " L" + p(-24, 100) + " L" + p(46, -20) + " L" +
                    p(8, -20) + " L" + p(36, -100) + " Z",
                Pal::Yellow, 6);
}

std::string Fog(double width, double height, unsigned seed) {
    Seeded rng(seed);
    std::string s;
    // Bars are 56 px tall and start 90 apart, which leaves 34 px of clear air between them.
    for (double y = 0; y < height; y += 90) {
        const double x = rng.Range(-120, 0);
        // Subtracting x makes up for the start left of 0, so each bar ends 0 to 120 px beyond the
        // right edge and spans the full width, with uneven ends.
        s += Rect(x, y, width - x + rng.Range(0, 120), 56, 28, Pal::White, 0);
    }
    return Faded(0.45, s);
}

std::string Rainbow(double r) {
    const char* bands[] = {Pal::Red, Pal::Orange, Pal::Yellow, Pal::Green, Pal::Blue, Pal::Purple};
    std::string s;
    const double w = r * 0.09;
    for (int i = 0; i < 6; ++i) {
        // rr is the middle of the band's stroke, so each band sits one width inside the last.
        const double rr = r - i * w;
        // The stroke is 1 px wider than the spacing, so neighbouring colours overlap and no gap
        // shows. The sweep flag of 1 takes the arc from left to right over the top.
        s += "<path d=\"M" + Num(-rr) + " 0 A" + Num(rr) + " " + Num(rr) + " 0 0 1 " + Num(rr) + " 0\" fill=\"none\" stroke=\"" +
             bands[i] + "\" stroke-width=\"" + Num(w + 1) + "\"/>";
    }
    // Half a band outside the first arc and half a band inside the sixth, whose radius is r - 5 *
    // w. For r = 200, w is 18 and the ink lines run at 209 and 101. They come after the bands so
    // that the colours don't cover them.
    const double outer = r + w / 2, inner = r - 5.5 * w;
    s += "<path d=\"M" + Num(-outer) + " 0 A" + Num(outer) + " " + Num(outer) + " 0 0 1 " + Num(outer) + " 0 M" +
         Num(-inner) + " 0 A" + Num(inner) + " " + Num(inner) + " 0 0 1 " + Num(inner) + " 0\" fill=\"none\"" + Stroke(5) + "/>";
    // 2.5 * w inwards from r is the middle of the six bands, so each cloud is centred on a foot of
    // the bow and hides its cut ends. Two different seeds vary the pair.
    return s + At(-r + 2.5 * w, 8, 1, Cloud(r * 0.7, Pal::White, 5)) + At(r - 2.5 * w, 8, 1, Cloud(r * 0.7, Pal::White, 8));
}

}  // namespace Art::Kit
