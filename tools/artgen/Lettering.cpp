/*
 * Turns a line of text into SVG path data by walking FreeType glyph outlines. TextPath measures
 * the line first, then traces the glyphs from the left edge this gives, gathering the commands in
 * one OutlineSink. Lettering draws the finished path twice, an ink outline below a coloured fill.
 */
#include "Lettering.h"

#include <sstream>

#include FT_OUTLINE_H

#include "Svg.h"

namespace Art {

struct OutlineSink {
    std::ostringstream d;
    double ox, oy, scale;
    std::string P(const FT_Vector* v) const {
        // FreeType points are in 1/64 px with y upwards; y in SVG runs down, hence the minus. At
        // scale 1.5 a point at 640 units lies 15 px from the origin.
        return Num(ox + v->x / 64.0 * scale) + " " + Num(oy - v->y / 64.0 * scale);
    }
};

std::string TextPath(Font& font, const std::string& text, double cx, double baseline, double size, double tracking) {
    if (!font.ok) return "";
    double scale = size / 64.0;
    double width = 0;
    for (char c : text) {
        if (FT_Load_Char(font.face, static_cast<unsigned char>(c), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) continue;
        width += font.face->glyph->advance.x / 64.0 * scale + tracking;
    }
    // The last glyph has no neighbour, so its tracking is taken off before centring.
    width -= tracking;
    double x = cx - width / 2;
    OutlineSink sink;
    for (char c : text) {
        // Skips the same glyphs as the measuring pass, or the line would sit off centre. A load
        // overwrites the face's glyph slot, so outline and advance are used before the next one.
        if (FT_Load_Char(font.face, static_cast<unsigned char>(c), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) continue;
        sink.ox = x;
        sink.oy = baseline;
        sink.scale = scale;
        FT_Outline_Funcs funcs{};
        funcs.move_to = [](const FT_Vector* to, void* u) {
            auto* s = static_cast<OutlineSink*>(u);
            s->d << "M" << s->P(to) << " ";
            return 0;
        };
        funcs.line_to = [](const FT_Vector* to, void* u) {
            auto* s = static_cast<OutlineSink*>(u);
            s->d << "L" << s->P(to) << " ";
            return 0;
        };
        funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* u) {
            auto* s = static_cast<OutlineSink*>(u);
            s->d << "Q" << s->P(control) << " " << s->P(to) << " ";
            return 0;
        };
        funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u) {
            auto* s = static_cast<OutlineSink*>(u);
            s->d << "C" << s->P(c1) << " " << s->P(c2) << " " << s->P(to) << " ";
            return 0;
        };
        FT_Outline_Decompose(&font.face->glyph->outline, &funcs, &sink);
        sink.d << "Z ";
        x += font.face->glyph->advance.x / 64.0 * scale + tracking;
    }
    return sink.d.str();
}

std::string Lettering(Font& font, const std::string& text, double cx, double baseline, double size, const char* fill,
                      double tracking) {
    std::string d = TextPath(font, text, cx, baseline, size, tracking);
    if (d.empty()) return "";
    // Half the stroke falls inside the letters, where the second path covers it.
    return "<path d=\"" + d + "\" fill=\"" + Pal::Ink + "\"" + Stroke(size * 0.16) + "/>" + "<path d=\"" + d +
           "\" fill=\"" + fill + "\"/>";
}

}  // namespace Art
