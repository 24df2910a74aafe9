// The funfair at night (docs/kit.md "Funfair").
#include "tools/artgen/kit/Funfair.h"

#include <cmath>
#include <vector>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr double Pi = 3.14159265358979;
constexpr const char* Steel = "#D7D3E6";
constexpr const char* SteelDark = "#A9A3C6";
const char* const BulbColours[] = {Pal::Yellow, Pal::Pink, "#9AD3F0", Pal::Orange, "#B8E986"};

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A lit bulb with its soft halo.
std::string Bulb(double x, double y, double r, const std::string& colour) {
    return Faded(0.35, Circle(x, y, r * 2.2, colour, 0)) + Circle(x, y, r, colour, 3);
}

}  // namespace

std::string BigWheelFrame(double diameter) {
    const double hub = diameter * 0.62, foot = diameter * 0.42, w = std::max(8.0, diameter / 40);
    std::string s;
    for (double side : {-1.0, 1.0}) {
        s += Stroked("M" + P(side * foot, 0) + " L0 " + Num(-hub), Pal::Ink, w + 10) + Stroked("M" + P(side * foot, 0) + " L0 " + Num(-hub), SteelDark, w);
        s += Stroked("M" + P(side * foot * 0.5, -hub * 0.5) + " L" + P(-side * foot * 0.08, -hub * 0.5), Pal::Ink, w * 0.7 + 8) +
             Stroked("M" + P(side * foot * 0.5, -hub * 0.5) + " L" + P(-side * foot * 0.08, -hub * 0.5), SteelDark, w * 0.7);
    }
    s += Rect(-foot - diameter * 0.06, -diameter * 0.03, 2 * foot + diameter * 0.12, diameter * 0.04, 6, "#6A5E9C");
    return s;
}

std::string BigWheelRim(double diameter) {
    const double r = diameter / 2, w = std::max(6.0, diameter / 60);
    std::string s;
    for (int i = 0; i < 16; ++i) {
        const double a = i * Pi / 8;
        s += Stroked("M0 0 L" + P(std::cos(a) * r, std::sin(a) * r), Pal::Ink, w * 0.6 + 6) + Stroked("M0 0 L" + P(std::cos(a) * r, std::sin(a) * r), Steel, w * 0.6);
    }
    for (double rr : {r, r * 0.86}) {
        s += "<circle cx=\"0\" cy=\"0\" r=\"" + Num(rr) + "\" fill=\"none\" stroke=\"" + Pal::Ink + "\" stroke-width=\"" + Num(w + 8) + "\"/>";
        s += "<circle cx=\"0\" cy=\"0\" r=\"" + Num(rr) + "\" fill=\"none\" stroke=\"" + Steel + "\" stroke-width=\"" + Num(w) + "\"/>";
    }
    for (int i = 0; i < 32; ++i) {
        const double a = i * Pi / 16;
        s += Bulb(std::cos(a) * r, std::sin(a) * r, std::max(3.0, diameter / 110), BulbColours[i % 5]);
    }
    s += Circle(0, 0, diameter * 0.05, Pal::Red, 6) + Circle(0, 0, diameter * 0.02, Pal::Yellow, 0);
    return s;
}

std::string BigWheelCar(double width, const std::string& paint) {
    const double s = width / 100;
    std::string t = Line(0, 0, 0, 26 * s, 5) + Circle(0, 0, 6 * s, SteelDark, 4);
    t += Path("M" + P(-46 * s, 26 * s) + " Q" + P(0, 12 * s) + " " + P(46 * s, 26 * s) + " L" + P(40 * s, 36 * s) + " L" + P(-40 * s, 36 * s) + " Z", paint, 5);
    t += Path("M" + P(-44 * s, 40 * s) + " L" + P(44 * s, 40 * s) + " L" + P(38 * s, 84 * s) + " Q" + P(0, 96 * s) + " " + P(-38 * s, 84 * s) + " Z", paint, 6);
    t += Rect(-40 * s, 36 * s, 80 * s, 10 * s, 4, Pal::Cream, 4) + Line(-30 * s, 62 * s, 30 * s, 62 * s, 4, Darker(paint, 0.25).c_str());
    return t;
}

std::string BigWheel(double diameter, bool far) {
    const double hub = diameter * 0.62, r = diameter / 2;
    std::string s = BigWheelFrame(diameter) + At(0, -hub, 1, BigWheelRim(diameter));
    const char* paints[] = {Pal::Red, Pal::Blue, Pal::Yellow, Pal::Green, Pal::Purple, Pal::Orange, Pal::Pink, "#4FB3D9"};
    for (int i = 0; i < 8; ++i) {
        const double a = i * Pi / 4 + Pi / 8;
        s += At(std::cos(a) * r, -hub + std::sin(a) * r, 1, BigWheelCar(diameter * 0.16, paints[i]));
    }
    if (!far) return s;
    // Far off at night: the shape in dark, the bulbs still bright.
    std::string lights;
    for (int i = 0; i < 32; ++i) {
        const double a = i * Pi / 16;
        lights += Bulb(std::cos(a) * r, -hub + std::sin(a) * r, std::max(4.0, diameter / 70), BulbColours[i % 5]);
    }
    return Faded(0.55, s) + lights;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Funfair) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Piece("funfair", "big-wheel", [] { return BigWheel(400); }, 420, 460);
    theme.Piece("funfair", "big-wheel-far", [] { return Rect(-220, -470, 440, 480, 0, "#2E2A5C", 0) + BigWheel(400, true); }, 440, 480);
}
