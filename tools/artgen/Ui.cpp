#include "Ui.h"

#include <fstream>

#include "Lettering.h"
#include "Svg.h"

namespace Art {

namespace fs = std::filesystem;

std::string Button(const std::string& glyph, const char* fill) {
    return Document(220, 220, Circle(110, 116, 96, Pal::Ink, 0) + Circle(110, 106, 96, fill, 8) +
                                  Ellipse(110, 60, 60, 22, "#FFFFFF\" fill-opacity=\"0.35", 0) + glyph);
}

std::string Gear() {
    std::string teeth;
    for (int i = 0; i < 8; ++i) teeth += Group("rotate(" + std::to_string(i * 45) + " 110 106)", Rect(96, 36, 28, 30, 6, Pal::White, 5));
    return teeth + Circle(110, 106, 48, Pal::White, 6) + Circle(110, 106, 18, Pal::Blue, 5);
}

void WriteUi(const fs::path& dir, Font& font) {
    auto put = [&](const std::string& name, const std::string& svg) {
        std::ofstream(dir / (name + ".svg")) << svg;
    };
    fs::create_directories(dir);
    put("btn_play", Button(Path("M86 60 L160 106 L86 152 Z", Pal::White), Pal::Green));
    put("btn_settings", Button(Gear(), Pal::Blue));
    put("btn_levels", Button(Rect(62, 58, 40, 40, 8, Pal::White) + Rect(118, 58, 40, 40, 8, Pal::White) +
                                 Rect(62, 114, 40, 40, 8, Pal::White) + Rect(118, 114, 40, 40, 8, Pal::White),
                             Pal::Purple));
    put("btn_close", Button(Line(74, 70, 146, 142, 24) + Line(146, 70, 74, 142, 24) + Line(74, 70, 146, 142, 12, Pal::White) +
                                Line(146, 70, 74, 142, 12, Pal::White),
                            Pal::Red));
    put("btn_next", Button(Path("M70 78 L120 78 L120 50 L170 106 L120 162 L120 134 L70 134 Z", Pal::White), Pal::Green));
    put("btn_restart", Button(Path("M150 86 A46 46 0 1 0 154 126", "none", 24) +
                                  "<path d=\"M150 86 A46 46 0 1 0 154 126\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"12\" stroke-linecap=\"round\"/>" +
                                  Path("M124 64 L170 62 L160 106 Z", Pal::White),
                              Pal::Orange));
    put("btn_video", Button(Rect(54, 70, 82, 72, 14, Pal::White) + Path("M136 94 L172 74 L172 138 L136 118 Z", Pal::White) +
                                Path("M82 88 L112 106 L82 124 Z", Pal::Yellow, 4),
                            Pal::Pink));
    put("progress_normal", Document(96, 96, Circle(48, 48, 38, Pal::Cream, 6) + Circle(48, 48, 14, Pal::Stone, 0)));
    put("progress_pass", Document(96, 96, Circle(48, 48, 38, Pal::Green, 6) + Path("M30 50 L44 64 L68 34", "none", 12) +
                                              "<path d=\"M30 50 L44 64 L68 34\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"7\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"));
    put("progress_fail", Document(96, 96, Circle(48, 48, 38, Pal::Red, 6) + Line(34, 34, 62, 62, 12) + Line(62, 34, 34, 62, 12) +
                                              Line(34, 34, 62, 62, 6, Pal::White) + Line(62, 34, 34, 62, 6, Pal::White)));
    put("panel", Document(900, 1100, Rect(14, 26, 872, 1060, 60, Pal::Ink, 0) + Rect(14, 14, 872, 1060, 60, Pal::Cream, 8) +
                                         Rect(44, 44, 812, 1000, 44, "#FBE6BE", 0) + Rect(150, -2, 600, 96, 40, Pal::Orange, 8)));
    put("lock", Document(160, 160, Path("M50 76 L50 52 A30 30 0 0 1 110 52 L110 76", "none", 16) +
                                       "<path d=\"M50 76 L50 52 A30 30 0 0 1 110 52 L110 76\" fill=\"none\" stroke=\"#B7B2C4\" stroke-width=\"8\"/>" +
                                       Rect(28, 72, 104, 78, 16, Pal::Yellow) + Circle(80, 104, 10, Pal::Ink, 0) + Rect(75, 106, 10, 24, 4, Pal::Ink, 0)));
    std::string logo = Rect(20, 40, 960, 280, 120, Pal::Ink, 0) + Rect(20, 20, 960, 280, 120, Pal::Orange, 10) +
                       Ellipse(500, 80, 380, 34, "#FFFFFF\" fill-opacity=\"0.3", 0) + Lettering(font, "Kestrun", 500, 228, 190, Pal::Cream, 6) +
                       Circle(70, 70, 26, Pal::Yellow, 6) + Circle(932, 254, 18, Pal::Pink, 5);
    put("logo", Document(1000, 340, logo));
}

}  // namespace Art
