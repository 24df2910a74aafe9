// The house style's building blocks: the palette and SVG shapes with the soft plum outline.
#pragma once

#include <string>
#include <vector>

namespace Art {

namespace Pal {
inline constexpr const char* Ink = "#3B2F4A";       // outline
inline constexpr const char* Cream = "#FFF4DC";
inline constexpr const char* White = "#FFFFFF";
inline constexpr const char* Sky = "#A8DFF5";
inline constexpr const char* SkyLow = "#E3F6FB";
inline constexpr const char* Grass = "#8CCB5E";
inline constexpr const char* GrassDark = "#5FA347";
inline constexpr const char* Water = "#4FB3D9";
inline constexpr const char* WaterLight = "#86D0EA";
inline constexpr const char* Wood = "#C98B52";
inline constexpr const char* WoodDark = "#8E5A33";
inline constexpr const char* Stone = "#B7B2C4";
inline constexpr const char* StoneDark = "#8A84A0";
inline constexpr const char* Red = "#E8615A";
inline constexpr const char* Yellow = "#F7C948";
inline constexpr const char* Orange = "#F39A4A";
inline constexpr const char* Pink = "#F4A6C0";
inline constexpr const char* Purple = "#8E6CC8";
inline constexpr const char* Blue = "#4C8BE0";
inline constexpr const char* Skin = "#F6C9A0";
inline constexpr const char* HairBoy = "#6B4226";
inline constexpr const char* HairGirl = "#E0883A";
inline constexpr const char* Green = "#4DBF7A";
inline constexpr const char* Cave = "#4A3F63";
inline constexpr const char* CaveLight = "#6C5F8A";
inline constexpr const char* Lava = "#F26B3A";
}  // namespace Pal

std::string Num(double v);
std::string Stroke(double width = 6);
std::string Rect(double x, double y, double w, double h, double r, const std::string& fill, double sw = 6);
std::string Circle(double cx, double cy, double r, const std::string& fill, double sw = 6);
std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& fill, double sw = 6);
std::string Path(const std::string& d, const std::string& fill, double sw = 6);
std::string Line(double x1, double y1, double x2, double y2, double sw, const char* color = Pal::Ink);
std::string Group(const std::string& transform, const std::string& body);
std::string Document(int w, int h, const std::string& body, const std::string& defs = "", int vw = 0, int vh = 0);
std::string VerticalGradient(const std::string& id, const std::string& top, const std::string& bottom);
// Several stops, evenly spaced from top to bottom.
std::string VerticalGradient(const std::string& id, const std::vector<std::string>& stops);

// Places a piece drawn about its own origin at (x, y), scaled and turned.
std::string At(double x, double y, double scale, const std::string& body, double rotate = 0);
// `body` mirrored left to right about x = 0.
std::string Mirrored(const std::string& body);
// `body` at the given opacity.
std::string Faded(double opacity, const std::string& body);

// A colour `amount` (0..1) of the way to black (Darker) or to white (Lighter).
std::string Darker(const std::string& hex, double amount);
std::string Lighter(const std::string& hex, double amount);

// A small seeded generator, so every "random" scatter is the same on each run.
class Seeded {
public:
    explicit Seeded(unsigned seed) : state_(seed * 2654435761u + 1) {}
    unsigned Next() { return state_ = state_ * 1103515245u + 12345u, (state_ >> 8) & 0xFFFFFF; }
    // Uniform in [lo, hi).
    double Range(double lo, double hi) { return lo + (hi - lo) * (Next() / 16777216.0); }
    int Pick(int n) { return static_cast<int>(Next() % static_cast<unsigned>(n)); }

private:
    unsigned state_;
};

}  // namespace Art
