/*
 * Turns numbers, colours and nested strings into SVG text. Each shape function returns one closed
 * element; callers join these with +, wrap them in Group, At, Mirrored or Faded, and pass the
 * result to Document. Nothing is escaped: text goes into attributes as given, and callers use this
 * to add attributes through the fill argument. A sw of 0 leaves the plum outline off.
 */
#include "Svg.h"

#include <cmath>
#include <sstream>

namespace Art {

// Rounds to one decimal, and the stream drops trailing zeros: 12.34 gives 12.3 and 5.0 gives 5.
// That is coarse for scales and opacities, which At and Faded format on their own.
std::string Num(double v) {
    std::ostringstream s;
    s << std::round(v * 10) / 10;
    return s.str();
}

std::string Stroke(double width) {
    return " stroke=\"" + std::string(Pal::Ink) + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

std::string Rect(double x, double y, double w, double h, double r, const std::string& fill, double sw) {
    return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\" rx=\"" +
           Num(r) + "\" fill=\"" + fill + "\"" + (sw > 0 ? Stroke(sw) : "") + "/>";
}
std::string Circle(double cx, double cy, double r, const std::string& fill, double sw) {
    return "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\" fill=\"" + fill + "\"" +
           (sw > 0 ? Stroke(sw) : "") + "/>";
}
std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& fill, double sw) {
    return "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
           "\" fill=\"" + fill + "\"" + (sw > 0 ? Stroke(sw) : "") + "/>";
}
std::string Path(const std::string& d, const std::string& fill, double sw) {
    return "<path d=\"" + d + "\" fill=\"" + fill + "\"" + (sw > 0 ? Stroke(sw) : "") + "/>";
}
std::string Line(double x1, double y1, double x2, double y2, double sw, const char* color) {
    return "<path d=\"M" + Num(x1) + " " + Num(y1) + " L" + Num(x2) + " " + Num(y2) + "\" fill=\"none\" stroke=\"" +
           color + "\" stroke-width=\"" + Num(sw) + "\" stroke-linecap=\"round\"/>";
}
std::string Group(const std::string& transform, const std::string& body) {
    return "<g transform=\"" + transform + "\">" + body + "</g>";
}

// A vw or vh of 0 means the same as w or h. Other values set the drawing's own units: w and h of
// 200 with vw and vh of 100 show it at twice its size.
std::string Document(int w, int h, const std::string& body, const std::string& defs, int vw, int vh) {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                    std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(vw ? vw : w) + " " +
                    std::to_string(vh ? vh : h) + "\">\n";
    if (!defs.empty()) s += "<defs>" + defs + "</defs>\n";
    return s + body + "\n</svg>\n";
}

std::string VerticalGradient(const std::string& id, const std::string& top, const std::string& bottom) {
    return "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + top +
           "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>";
}

// A lone stop gets offset 0, which avoids a division by zero; three stops get 0, 0.5 and 1.
std::string VerticalGradient(const std::string& id, const std::vector<std::string>& stops) {
    std::string s = "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">";
    for (std::size_t i = 0; i < stops.size(); ++i)
        s += "<stop offset=\"" + Num(stops.size() > 1 ? double(i) / double(stops.size() - 1) : 0) +
             "\" stop-color=\"" + stops[i] + "\"/>";
    return s + "</linearGradient>";
}

// SVG applies the list from right to left, so body is scaled, then turned, then moved, and x and y
// are not scaled. The scale is cut to six characters: 1.25 becomes 1.2500, where Num would give
// 1.3.
std::string At(double x, double y, double scale, const std::string& body, double rotate) {
    std::string t = "translate(" + Num(x) + " " + Num(y) + ")";
    if (rotate != 0) t += " rotate(" + Num(rotate) + ")";
    if (scale != 1) t += " scale(" + std::to_string(scale).substr(0, 6) + ")";
    return Group(t, body);
}
std::string Mirrored(const std::string& body) { return Group("scale(-1 1)", body); }
// Rounds before cutting to four characters, since cutting alone would turn 0.999 into 0.99 instead
// of 1.00.
std::string Faded(double opacity, const std::string& body) {
    return "<g opacity=\"" + std::to_string(std::lround(opacity * 100) / 100.0).substr(0, 4) + "\">" + body + "</g>";
}

namespace {
int Channel(const std::string& hex, int i) { return std::stoi(hex.substr(1 + 2 * i, 2), nullptr, 16); }
std::string Hex(int r, int g, int b) {
    static const char* digits = "0123456789ABCDEF";
    std::string s = "#";
    for (int c : {r, g, b}) {
        // An amount outside 0 to 1 can overshoot the channel's range, and a value beyond it would
        // not fit two hex digits.
        c = c < 0 ? 0 : c > 255 ? 255 : c;
        s += digits[c >> 4];
        s += digits[c & 15];
    }
    return s;
}
// White halfway to Ink gives red 255 + (59 - 255) * 0.5 = 157, or 9D. Text that is not seven
// characters starting with #, such as none, comes back unchanged; target gets no such check.
std::string Towards(const std::string& hex, const std::string& target, double amount) {
    if (hex.size() != 7 || hex[0] != '#') return hex;
    auto mix = [&](int i) {
        int c = Channel(hex, i);
        return static_cast<int>(std::lround(c + (Channel(target, i) - c) * amount));
    };
    return Hex(mix(0), mix(1), mix(2));
}
}  // namespace

// Shadows lean to the outline's plum, so shaded colours stay in the palette's family.
std::string Darker(const std::string& hex, double amount) { return Towards(hex, Pal::Ink, amount); }
std::string Lighter(const std::string& hex, double amount) { return Towards(hex, Pal::White, amount); }

}  // namespace Art
