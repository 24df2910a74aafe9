/*
 * Draws the characters' body parts and the game-over pictures as separate SVG files. Each function
 * creates its folder and then, through a local helper, wraps a body of shapes in a document of the
 * given size and writes it under the part's name. Bodies are joined strings, and SVG paints in
 * document order, so what comes later in a sum covers what came before. The functions don't need
 * each other's files and can run in any order; only the game-over sign needs a font.
 */
#include "Characters.h"

#include <fstream>

#include "Lettering.h"
#include "Svg.h"

namespace Art {

namespace fs = std::filesystem;

void WriteHeroParts(const fs::path& dir) {
    fs::create_directories(dir);
    // name comes without its extension. An existing file is replaced, so a second run renews the
    // parts instead of adding to them.
    auto put = [&](const std::string& name, int w, int h, const std::string& body) {
        std::ofstream(dir / (name + ".svg")) << Document(w, h, body);
    };
    // Heads, 140 x 150: face, ears, eyes are separate slots.
    put("head_zeraz", 140, 150, Circle(70, 84, 58, Pal::Skin) + Path("M14 76 Q16 14 70 16 Q126 14 128 76 Q110 50 86 56 Q70 36 52 58 Q30 50 14 76 Z", Pal::HairBoy) +
                                   Ellipse(40, 110, 10, 6, "#F4A0A0", 0) + Ellipse(100, 110, 10, 6, "#F4A0A0", 0));
    // The order makes the depth: back hair, then the face over it, then the fringe over the face.
    // Moving the first path behind the circle would hide the face.
    put("head_girl", 140, 150, Path("M18 90 Q10 150 30 148 L110 148 Q130 150 122 90 Z", Pal::HairGirl) + Circle(70, 84, 58, Pal::Skin) +
                                  Path("M12 84 Q14 14 70 14 Q128 14 128 84 Q118 50 70 46 Q28 48 12 84 Z", Pal::HairGirl) +
                                  Circle(116, 40, 14, Pal::Pink, 5) + Ellipse(40, 110, 10, 6, "#F4A0A0", 0) +
                                  Ellipse(100, 110, 10, 6, "#F4A0A0", 0));
    put("eyes_open", 80, 30, Ellipse(16, 15, 9, 12, Pal::Ink, 0) + Ellipse(64, 15, 9, 12, Pal::Ink, 0) +
                                 Circle(19, 10, 3, Pal::White, 0) + Circle(67, 10, 3, Pal::White, 0));
    put("eyes_closed", 80, 30, Path("M6 14 Q16 24 26 14", "none", 5) + Path("M54 14 Q64 24 74 14", "none", 5));
    put("eyes_sad", 80, 30, Path("M6 10 L26 18", "none", 5) + Path("M54 18 L74 10", "none", 5) + Ellipse(16, 22, 6, 7, Pal::Ink, 0) +
                                Ellipse(64, 22, 6, 7, Pal::Ink, 0));
    // Expressions. Eyes with brows, 90 x 44 (eyes at the same place as the
    // 80 x 30 ones, brows above them); mouths 40 x 24, on the head below the eyes.
    auto eyes = [&](const std::string& name, const std::string& body) { put(name, 90, 44, Group("translate(5 14)", body)); };
    // Heights grow downwards, so lift raises a brow, and a positive tilt lowers its outer end and
    // raises its inner one. For eyes_scared, brows(5, 5, 4) starts from -6 - 4 = -10 and gives -5
    // outside and -15 inside. For eyes_angry, brows(-6, -6, -2) starts from -4 and gives -10
    // outside and 2 inside, a frown. Negative heights are expected: the group's shift moves them
    // down by 14.
    auto brows = [](double tiltL, double tiltR, double lift = 0) {
        return Path("M4 " + Num(-6 - lift + tiltL) + " L28 " + Num(-6 - lift - tiltL), "none", 5) +
               Path("M52 " + Num(-6 - lift - tiltR) + " L76 " + Num(-6 - lift + tiltR), "none", 5);
    };
    // The shift of (5, 14) is (90 - 80) / 2 across and 44 - 30 down, so the drawing is centred and
    // shares its lower edge with the smaller eyes. Shapes passed here use the coordinates of the
    // 80 x 30 canvas.
    eyes("eyes_happy", Path("M6 18 Q16 4 26 18", "none", 5) + Path("M54 18 Q64 4 74 18", "none", 5));
    eyes("eyes_surprised", Circle(16, 15, 12, Pal::White, 4) + Circle(64, 15, 12, Pal::White, 4) + Circle(16, 15, 6, Pal::Ink, 0) +
                               Circle(64, 15, 6, Pal::Ink, 0) + brows(0, 0, 6));
    eyes("eyes_scared", Ellipse(16, 16, 11, 13, Pal::White, 4) + Ellipse(64, 16, 11, 13, Pal::White, 4) + Circle(17, 18, 4, Pal::Ink, 0) +
                            Circle(63, 18, 4, Pal::Ink, 0) + brows(5, 5, 4));
    eyes("eyes_angry", Ellipse(16, 17, 8, 9, Pal::Ink, 0) + Ellipse(64, 17, 8, 9, Pal::Ink, 0) + Circle(18, 14, 2.5, Pal::White, 0) +
                           Circle(66, 14, 2.5, Pal::White, 0) + brows(-6, -6, -2));
    // The eyes sit at x 20 and 68 instead of 16 and 64, and higher, so the look goes to one side;
    // only the right brow is tilted.
    eyes("eyes_thinking", Ellipse(20, 12, 8, 10, Pal::Ink, 0) + Ellipse(68, 12, 8, 10, Pal::Ink, 0) + Circle(22, 8, 2.5, Pal::White, 0) +
                              Circle(70, 8, 2.5, Pal::White, 0) + brows(0, -4, 2));
    // The control point at 18 lies below the ends at 6, which bends the line down to 12 in the
    // middle: a smile. mouth_sad turns this round, with the ends at 18 and the control point at 6.
    put("mouth_smile", 40, 24, Path("M6 6 Q20 18 34 6", "none", 5));
    put("mouth_grin", 40, 24, Path("M5 4 L35 4 Q34 21 20 21 Q6 21 5 4 Z", "#A0424A", 4) + Ellipse(20, 16, 7, 4, "#F08A7E", 0));
    put("mouth_sad", 40, 24, Path("M7 18 Q20 6 33 18", "none", 5));
    put("mouth_o", 40, 24, Ellipse(20, 12, 7, 9, "#A0424A", 4));
    put("mouth_scared", 40, 24, Path("M5 14 Q10 8 15 14 Q20 20 25 14 Q30 8 35 14", "none", 4));
    put("mouth_angry", 40, 24, Path("M8 16 Q20 8 32 16", "none", 5) + Line(10, 17, 30, 17, 4));
    put("mouth_flat", 40, 24, Path("M10 12 L30 10", "none", 5));
    // Bodies, 100 x 110, neck at the top centre.
    put("body_zeraz", 100, 110, Rect(10, 6, 80, 96, 26, Pal::Blue) + Rect(10, 70, 80, 32, 12, "#35507A") + Circle(50, 40, 8, Pal::Yellow, 4));
    put("body_girl", 100, 110, Path("M24 6 L76 6 Q84 40 96 104 L4 104 Q16 40 24 6 Z", Pal::Pink) + Rect(20, 30, 60, 12, 6, Pal::White, 4));
    // Limbs: arm 30 x 80, leg 36 x 70 (pivot at the top).
    put("arm_zeraz", 30, 80, Rect(4, 4, 22, 56, 10, Pal::Blue) + Circle(15, 64, 12, Pal::Skin));
    // The hand spans 52 to 76 and overlaps the arm, which ends at 60, so no gap shows at the
    // wrist.
    put("arm_girl", 30, 80, Rect(4, 4, 22, 56, 10, Pal::Skin) + Circle(15, 64, 12, Pal::Skin));
    // The shoe starts at 48 and the leg ends at 54; drawn second, the shoe hides the leg's end.
    put("leg_zeraz", 36, 70, Rect(6, 4, 24, 50, 10, "#35507A") + Rect(2, 48, 34, 18, 8, Pal::Ink, 0));
    put("leg_girl", 36, 70, Rect(8, 4, 20, 50, 10, Pal::Skin) + Rect(2, 48, 34, 18, 8, Pal::Red, 4));
}

void WriteDragonParts(const fs::path& dir) {
    fs::create_directories(dir);
    auto put = [&](const std::string& name, int w, int h, const std::string& body) {
        std::ofstream(dir / (name + ".svg")) << Document(w, h, body);
    };
    put("body", 360, 240, Ellipse(180, 130, 170, 100, "#7BC67E") + Ellipse(190, 160, 110, 60, "#D8F0B0", 0));
    put("head", 220, 170, Path("M20 90 Q20 20 100 20 Q170 20 200 70 Q214 110 190 130 L60 140 Q20 136 20 90 Z", "#7BC67E") +
                              Circle(170, 92, 6, Pal::Ink, 0) + Path("M60 24 L70 -0 L84 22", "#F7C948", 5) +
                              Path("M104 20 L118 -4 L128 22", "#F7C948", 5));
    put("eye_open", 50, 40, Ellipse(25, 20, 20, 16, Pal::Yellow) + Ellipse(27, 20, 5, 13, Pal::Ink, 0));
    put("eye_closed", 50, 40, Path("M6 18 Q25 34 44 18", "none", 6));
    // Each tooth is a relative path, 8 across and 14 down and then back up, so moving its M point
    // moves the whole tooth.
    put("jaw", 160, 60, Path("M4 10 L150 10 Q150 50 100 54 L20 50 Q4 40 4 10 Z", "#6AB46D") +
                            Path("M30 12 l8 14 l8 -14 M90 12 l8 14 l8 -14", Pal::White, 3));
    put("tail", 220, 120, Path("M210 60 Q120 10 20 50 L0 30 L10 70 L40 80 Q120 50 210 100 Z", "#7BC67E"));
    put("wing", 220, 180, Path("M20 170 L40 20 Q120 10 210 60 Q170 80 160 120 Q120 110 100 150 Q60 140 20 170 Z", "#B793E6"));
    put("foot", 90, 50, Path("M6 44 Q6 6 45 6 Q84 6 84 44 Z", "#6AB46D") + Path("M24 44 l0 -8 M45 44 l0 -8 M66 44 l0 -8", "none", 4));
    // One path holds both letters: the second M lifts the pen and starts the smaller one.
    put("zzz", 90, 90, Path("M10 14 L40 14 L10 44 L40 44 M50 52 L76 52 L50 78 L76 78", "none", 7));
    put("fire", 200, 100, Path("M0 50 Q60 0 120 20 Q160 0 200 40 Q170 60 200 70 Q150 100 110 80 Q60 100 0 50 Z", Pal::Orange) +
                              Path("M30 50 Q80 30 130 42 Q100 60 30 50 Z", Pal::Yellow, 0));
}

void WriteGameOverParts(const fs::path& dir, Font& font) {
    fs::create_directories(dir);
    auto put = [&](const std::string& name, int w, int h, const std::string& body) {
        std::ofstream(dir / (name + ".svg")) << Document(w, h, body);
    };
    // The dark plate has the same size as the red one but lies 10 lower, so a strip of it shows as
    // a shadow.
    put("sign", 620, 260, Rect(10, 20, 600, 230, 50, Pal::Ink, 0) + Rect(10, 10, 600, 230, 50, Pal::Red, 8) +
                              Lettering(font, "Oh no!", 310, 160, 120, Pal::Cream, 4));
    // The control point at -10 is outside the picture, but the curve only leans towards it:
    // halfway from 30 to 40 it is at 12.5.
    put("cloud", 300, 180, Path("M20 130 Q0 80 50 70 Q60 10 130 30 Q180 -10 230 40 Q300 40 280 110 Q300 160 240 160 L60 160 Q10 160 20 130 Z", "#C9C3DA"));
    put("drop", 30, 44, Path("M15 2 Q30 26 28 32 Q26 42 15 42 Q4 42 2 32 Q0 26 15 2 Z", Pal::Water, 4));
}

}  // namespace Art
