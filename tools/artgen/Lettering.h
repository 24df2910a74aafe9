// Text as outlines: lettering turned into SVG paths with FreeType, so the art needs no font at run time.
#pragma once

#include <string>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Art {

struct Font {
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    bool ok = false;
    explicit Font(const std::string& file) {
        ok = FT_Init_FreeType(&lib) == 0 && FT_New_Face(lib, file.c_str(), 0, &face) == 0 &&
             FT_Set_Char_Size(face, 0, 64 * 64, 72, 72) == 0;  // 64 px em, 26.6 units
    }
    ~Font() {
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

// The path of `text` with its baseline centre at (cx, baseline), `size` px tall em.
std::string TextPath(Font& font, const std::string& text, double cx, double baseline, double size, double tracking = 0);
// Text in the house style: a thick outline behind a coloured fill.
std::string Lettering(Font& font, const std::string& text, double cx, double baseline, double size, const char* fill,
                      double tracking = 4);

}  // namespace Art
