#include "Svg.h"

#include <cmath>
#include <sstream>

namespace Art {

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

}  // namespace Art
