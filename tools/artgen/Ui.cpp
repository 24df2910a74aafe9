/*
 * Writes the interface pictures as SVG files, one per name, into a single directory. WriteUi makes
 * the directory, then builds each picture from shapes and hands it to put, which saves it; the
 * helper groups receive the same put and so need not know the directory. Later shapes cover
 * earlier ones, so a shadow is drawn first and the mark last. The pictures do not depend on each
 * other, and the font is used for the logo alone.
 */
#include "Ui.h"

#include <fstream>
#include <functional>

#include "Lettering.h"
#include "Svg.h"

namespace Art {

namespace fs = std::filesystem;

// glyph goes on top and must be drawn in the button's own pixels, round the face's centre at (110,
// 106). The gloss carries a closing quote and an opened fill-opacity inside its fill text; Ellipse
// adds the last quote, which completes the extra attribute.
std::string Button(const std::string& glyph, const char* fill) {
    return Document(220, 220, Circle(110, 116, 96, Pal::Ink, 0) + Circle(110, 106, 96, fill, 8) +
                                  Ellipse(110, 60, 60, 22, "#FFFFFF\" fill-opacity=\"0.35", 0) + glyph);
}

// One upright tooth is turned in steps of 45 degrees about (110, 106), the centre of Button's
// face. The hub comes after the teeth: its radius of 48 reaches up to y 58 and hides their inner
// ends at 66. The middle has the blue that WriteUi gives this button, so it looks like a hole;
// change both together.
std::string Gear() {
    std::string teeth;
    for (int i = 0; i < 8; ++i) teeth += Group("rotate(" + std::to_string(i * 45) + " 110 106)", Rect(96, 36, 28, 30, 6, Pal::White, 5));
    return teeth + Circle(110, 106, 48, Pal::White, 6) + Circle(110, 106, 18, Pal::Blue, 5);
}

namespace {

using Put = std::function<void(const std::string&, const std::string&)>;

// x and y are the top left corner. The cone is 84 px high, so y 18 centres it on a disc at 60. The
// sound wave is a raw path because Stroke draws only in Ink, and the wave needs the fill colour.
std::string Speaker(double x, double y, const char* fill) {
    return Path("M" + Num(x) + " " + Num(y + 22) + " L" + Num(x + 22) + " " + Num(y + 22) + " L" + Num(x + 50) + " " +
                    Num(y) + " L" + Num(x + 50) + " " + Num(y + 84) + " L" + Num(x + 22) + " " + Num(y + 62) + " L" +
                    Num(x) + " " + Num(y + 62) + " Z",
                fill, 5) +
           "<path d=\"M" + Num(x + 64) + " " + Num(y + 22) + " Q" + Num(x + 80) + " " + Num(y + 42) + " " + Num(x + 64) +
           " " + Num(y + 62) + "\" fill=\"none\" stroke=\"" + fill + "\" stroke-width=\"8\" stroke-linecap=\"round\"/>";
}

std::string Note(double x, double y, const char* fill) {
    return Rect(x + 30, y, 10, 64, 4, fill, 0) + Path("M" + Num(x + 30) + " " + Num(y) + " L" + Num(x + 66) + " " +
                                                           Num(y + 12) + " L" + Num(x + 66) + " " + Num(y + 30) + " L" +
                                                           Num(x + 40) + " " + Num(y + 20) + " Z",
                                                       fill, 0) +
           Ellipse(x + 22, y + 66, 20, 15, fill, 4);
}

// On and off switches (a track with its knob), and the icons beside them.
void WriteSwitchesAndIcons(const Put& put) {
    // mark must be drawn round the knob's face, centred at (knobX, 62). With a radius of 44, knobs
    // at 64 and 196 both stop 12 px short of the track's ends at 8 and 252.
    auto track = [](const char* fill, double knobX, const std::string& mark) {
        return Document(260, 140, Rect(8, 20, 244, 112, 56, Pal::Ink, 0) + Rect(8, 10, 244, 112, 56, fill, 7) +
                                      Circle(knobX, 66, 44, Pal::Ink, 0) + Circle(knobX, 62, 44, Pal::White, 6) + mark);
    };
    put("switch_on", track(Pal::Green, 196, Path("M176 64 L190 78 L216 48", "none\" stroke-linecap=\"round\" stroke-linejoin=\"round", 9) +
                                               "<path d=\"M176 64 L190 78 L216 48\" fill=\"none\" stroke=\"#4DBF7A\" stroke-width=\"5\" stroke-linecap=\"round\"/>"));
    put("switch_off", track(Pal::StoneDark, 64, Line(48, 46, 80, 78, 9) + Line(80, 46, 48, 78, 9)));
    put("icon_sound", Document(120, 120, Circle(60, 60, 54, Pal::Blue, 6) + Speaker(24, 18, Pal::White)));
    put("icon_music", Document(120, 120, Circle(60, 60, 54, Pal::Purple, 6) + Note(24, 18, Pal::White)));
    // The loading icon: dots round a ring, fading along it, so that a turn reads as a spin.
    std::string dots;
    // Opacity climbs clockwise from 0.25 to 1, and Num rounds it to tenths: 0.3, 0.4 and so on up
    // to 1, eight different steps. Dividing by 7, not 8, makes the last dot fully opaque.
    for (int i = 0; i < 8; ++i)
        dots += Group("rotate(" + std::to_string(i * 45) + " 60 60)",
                      Circle(60, 16, 11, std::string(Pal::White) + "\" fill-opacity=\"" + Num(0.25 + 0.75 * i / 7.0), 0));
    put("spinner", Document(120, 120, dots));
    auto star = [](const char* fill) {
        return Document(140, 140, Path("M70 10 L87 50 L130 53 L97 81 L107 124 L70 101 L33 124 L43 81 L10 53 L53 50 Z", fill, 7));
    };
    put("star_empty", star("#E9DCC0"));
    put("star_full", star(Pal::Yellow));
}

// The level list's tiles: locked, won, and the level being played.
void WriteLevelTiles(const Put& put) {
    auto tile = [](const char* fill, const std::string& extra) {
        return Document(240, 240, Rect(10, 22, 220, 208, 44, Pal::Ink, 0) + Rect(10, 10, 220, 208, 44, fill, 7) +
                                      Ellipse(120, 44, 80, 14, "#FFFFFF\" fill-opacity=\"0.3", 0) + extra);
    };
    // The shackle is drawn twice along one path, 14 px wide in plum and then 7 px in cream, which
    // leaves a 3.5 px border on each side. Keep the two paths alike. The body follows and covers
    // the open ends.
    put("level_locked", tile(Pal::Stone, Path("M92 112 L92 92 A28 28 0 0 1 148 92 L148 112", "none", 14) +
                                             "<path d=\"M92 112 L92 92 A28 28 0 0 1 148 92 L148 112\" fill=\"none\" stroke=\"#FFF4DC\" stroke-width=\"7\"/>" +
                                             Rect(72, 108, 96, 74, 16, Pal::StoneDark) + Circle(120, 140, 9, Pal::Cream, 0)));
    put("level_done", tile(Pal::Green, Circle(196, 196, 34, Pal::Yellow, 6) +
                                           Path("M180 196 L192 208 L212 184", "none", 8)));
    put("level_current", tile(Pal::Orange, ""));
}

// The win popup's celebration: rays turning behind the title, and a star.
void WriteCelebration(const Put& put) {
    std::string rays;
    // Twelve wedges at 30 degrees fill the circle evenly, so the picture looks the same after each
    // 30 degree turn. A wedge is 60 px wide at distance 400, about 8.6 degrees.
    for (int i = 0; i < 12; ++i)
        rays += Group("rotate(" + std::to_string(i * 30) + " 400 400)",
                      Path("M400 400 L370 0 L430 0 Z", "#FFF4DC\" fill-opacity=\"0.22", 0));
    put("rays", Document(800, 800, rays));
    // The brim is drawn over the cap to hide its lower edge at y 130.
    put("xmas_hat", Document(200, 160, Path("M20 130 Q90 10 170 40 Q150 80 160 130 Z", Pal::Red, 6) +
                                           Rect(10, 118, 170, 34, 17, Pal::White, 6) + Circle(172, 40, 20, Pal::White, 6)));
}
}  // namespace

void WriteUi(const fs::path& dir, Font& font) {
    // Replaces a file of the same name. The stream is a temporary, so the file is closed at the
    // end of the statement.
    auto put = [&](const std::string& name, const std::string& svg) {
        std::ofstream(dir / (name + ".svg")) << svg;
    };
    // Must come before the first put, because opening a file does not create its directory. A
    // directory that exists already is accepted; failing to make one throws.
    fs::create_directories(dir);
    // The triangle is centred by its centroid, x (86 + 160 + 86) / 3 or about 110.7, not by the
    // middle of its width.
    put("btn_play", Button(Path("M86 60 L160 106 L86 152 Z", Pal::White), Pal::Green));
    put("btn_settings", Button(Gear(), Pal::Blue));
    put("btn_levels", Button(Rect(62, 58, 40, 40, 8, Pal::White) + Rect(118, 58, 40, 40, 8, Pal::White) +
                                 Rect(62, 114, 40, 40, 8, Pal::White) + Rect(118, 114, 40, 40, 8, Pal::White),
                             Pal::Purple));
    // Both wide plum bars come before both white ones. Drawn bar by bar, the second plum bar would
    // cut through the first white one at the crossing.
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
    // The popup panel; its title sits in the header strip, a picture of its own
    // laid over the panel's top edge so that stretching the panel never cuts it.
    put("panel", Document(900, 1100, Rect(14, 26, 872, 1060, 60, Pal::Ink, 0) + Rect(14, 14, 872, 1060, 60, Pal::Cream, 8) +
                                         Rect(44, 44, 812, 1000, 44, "#FBE6BE", 0)));
    put("panel_header", Document(700, 150, Rect(8, 20, 684, 122, 56, Pal::Ink, 0) + Rect(8, 8, 684, 122, 56, Pal::Orange, 8) +
                                               Ellipse(350, 40, 280, 16, "#FFFFFF\" fill-opacity=\"0.35", 0)));
    // A backing plate for words shown over a level's scenery.
    put("plate", Document(600, 160, Rect(6, 6, 588, 148, 74, Pal::Ink + std::string("\" fill-opacity=\"0.86"), 0) +
                                        Rect(12, 12, 576, 136, 68, "none\" stroke=\"#FFFFFF\" stroke-opacity=\"0.35\" stroke-width=\"4", 0)));
    // The dimming of an option card: the card's own rounded outline, filled.
    // Under the countdown number: a plain disc, nothing of the ring's mark showing through.
    put("count_disc", Document(240, 240, Circle(120, 120, 112, Pal::Cream, 8)));
    // The countdown ring round it, emptied by its fill.
    put("count_ring", Document(300, 300, Circle(150, 150, 128, "none\" stroke=\"#F7C948\" stroke-width=\"30", 0) +
                                             Circle(150, 150, 144, "none", 6) + Circle(150, 150, 113, "none", 6)));
    put("card_mask", Document(256, 256, Rect(4, 4, 248, 248, 40, Pal::White, 0)));
    WriteSwitchesAndIcons(put);
    WriteLevelTiles(put);
    WriteCelebration(put);
    // The shackle is layered as on the locked tile, 16 px of plum under a lighter 8 px line, and
    // the body starting at y 72 covers its ends at 76.
    put("lock", Document(160, 160, Path("M50 76 L50 52 A30 30 0 0 1 110 52 L110 76", "none", 16) +
                                       "<path d=\"M50 76 L50 52 A30 30 0 0 1 110 52 L110 76\" fill=\"none\" stroke=\"#B7B2C4\" stroke-width=\"8\"/>" +
                                       Rect(28, 72, 104, 78, 16, Pal::Yellow) + Circle(80, 104, 10, Pal::Ink, 0) + Rect(75, 106, 10, 24, 4, Pal::Ink, 0)));
    // The lettering comes after the gloss so that the gloss does not pale it. The shadow sits 20
    // px below the face and ends at 320, inside the picture's 340.
    std::string logo = Rect(20, 40, 960, 280, 120, Pal::Ink, 0) + Rect(20, 20, 960, 280, 120, Pal::Orange, 10) +
                       Ellipse(500, 80, 380, 34, "#FFFFFF\" fill-opacity=\"0.3", 0) + Lettering(font, "Kestrun", 500, 228, 190, Pal::Cream, 6) +
                       Circle(70, 70, 26, Pal::Yellow, 6) + Circle(932, 254, 18, Pal::Pink, 5);
    put("logo", Document(1000, 340, logo));
}

}  // namespace Art
