/*
 * Draws small particle pictures and writes them as separate SVG files into one folder. Each shape
 * function returns a complete document with its own pixel size, and some take a colour so that one
 * shape yields several files. WriteEffects creates the folder, then pairs file names with shapes.
 * Where strokes or rounds overlap, the ink is laid down first and the colour on top, which gives
 * the joined shape a single outline.
 */
#include "Effects.h"

#include <cmath>
#include <numbers>
#include <fstream>
#include <string>

#include "Svg.h"

namespace Art {

namespace fs = std::filesystem;

namespace {

// Not a plain colour: it closes the fill attribute and opens a fill-opacity one, so it works where
// a helper writes the colour between quotes unescaped.
const std::string Shine = std::string(Pal::White) + "\" fill-opacity=\"0.4";

// A stroke of `fill` over a wider ink stroke: a line with the house outline.
std::string OutlinedStroke(const std::string& d, double width, const char* fill) {
    // The ink is 10 wider than the colour, so 5 shows on either side: a width of 14 gets an ink
    // stroke of 24.
    return Path(d, "none", width + 10) + "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + fill + "\" stroke-width=\"" +
           Num(width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A paper strip, 48 x 80: drawn small and tumbling, it reads as confetti.
std::string ConfettiStrip(const char* fill) {
    return Document(48, 80, Rect(8, 8, 32, 64, 6, fill) + Rect(14, 14, 7, 44, 3.5, Shine, 0));
}
std::string ConfettiCurl(const char* fill) {
    // The curve swings out to x 38 at most, and half the ink stroke adds 12, so the right side
    // stays within the 56 pixel width.
    return Document(56, 96, OutlinedStroke("M28 12 Q48 30 28 48 Q8 66 28 84", 14, fill));
}
std::string ConfettiDot(const char* fill) {
    return Document(56, 56, Circle(28, 28, 20, fill) + Ellipse(22, 20, 7, 5, Shine, 0));
}

std::string StarPoints(double cx, double cy, double outer, double inner, int points) {
    std::string d;
    for (int i = 0; i < points * 2; ++i) {
        double r = i % 2 ? inner : outer;
        // The angle starts straight up, as y grows downwards, and advances half a point at a time.
        // Five points give ten corners 36 degrees apart, with even ones on the outer radius and
        // odd ones on the inner.
        double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        d += (i ? " L" : "M") + Num(cx + r * std::cos(a)) + " " + Num(cy + r * std::sin(a));
    }
    return d + " Z";
}

std::string Star() {
    // The centre sits 4 below the middle because a five-pointed star reaches less far down than
    // up. The tip lands at y 12 and the feet near 84, leaving about 12 at both ends.
    return Document(96, 96, Path(StarPoints(48, 52, 40, 18, 5), Pal::Yellow) +
                                Ellipse(38, 34, 7, 5, Shine, 0));
}

// Four curved points: a twinkle. White, so an emitter's colours tint it.
std::string Sparkle() {
    return Document(96, 96, Path("M48 8 Q54 42 88 48 Q54 54 48 88 Q42 54 8 48 Q42 42 48 8 Z", Pal::White, 5));
}

std::string Drop() {
    return Document(64, 88, Path("M32 8 Q56 44 54 58 A22 22 0 0 1 10 58 Q8 44 32 8 Z", Pal::Water) +
                                Ellipse(23, 56, 5, 9, Pal::WaterLight, 0));
}

std::string RainStreak() {
    return Document(24, 96, Rect(6, 6, 12, 84, 6, Pal::WaterLight, 5));
}

// A soft cloud of three rounds, white so dust and smoke tint it. Puffs are drawn
// large and overlapping, so their outline is a thin one.
std::string Puff() {
    // The ink rounds all go beneath the white ones. Outlining the rounds one by one would leave
    // ink lines inside the cloud where they overlap.
    std::string outline = Circle(30, 50, 20, Pal::Ink, 8) + Circle(66, 50, 20, Pal::Ink, 8) +
                          Circle(48, 34, 24, Pal::Ink, 8);
    std::string fill = Circle(30, 50, 20, Pal::White, 0) + Circle(66, 50, 20, Pal::White, 0) +
                       Circle(48, 34, 24, Pal::White, 0);
    return Document(96, 80, outline + fill + Ellipse(42, 24, 9, 5, "#FFFFFF", 0));
}

std::string Snowflake() {
    std::string arms;
    // Three strokes through the centre already make six arms, whereas the twigs and white
    // half-arms below need six turns.
    for (int i = 0; i < 3; ++i) arms += Group("rotate(" + std::to_string(i * 60) + " 48 48)", Path("M48 12 L48 84", "none", 16));
    std::string white;
    for (int i = 0; i < 6; ++i) {
        std::string turn = "rotate(" + std::to_string(i * 60) + " 48 48)";
        white += Group(turn, "<path d=\"M48 48 L48 12 M48 26 L40 18 M48 26 L56 18\" fill=\"none\" stroke=\"#FFFFFF\" "
                             "stroke-width=\"6\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>");
        arms += Group(turn, Path("M48 26 L40 18 M48 26 L56 18", "none", 16));
    }
    // Ink strokes of 16 under white ones of 6 leave a border of 5, unbroken by the crossings
    // because the white comes last.
    return Document(96, 96, arms + white);
}

std::string Leaf(const char* fill, const char* vein) {
    return Document(96, 64, Path("M10 32 Q40 4 86 32 Q40 60 10 32 Z", fill) + Line(18, 32, 74, 32, 4, vein) +
                                Line(40, 32, 52, 22, 3, vein) + Line(56, 32, 66, 42, 3, vein));
}

std::string Bubble() {
    // The added opacity applies to the fill alone, so the bubble is see-through while its outline
    // stays solid.
    return Document(96, 96, Circle(48, 48, 38, std::string(Pal::WaterLight) + "\" fill-opacity=\"0.35", 5) +
                                "<path d=\"M28 40 A22 22 0 0 1 44 24\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"7\" "
                                "stroke-linecap=\"round\"/>" +
                                Circle(66, 66, 5, "#FFFFFF\" fill-opacity=\"0.7", 0));
}

// A long spark, cream so the emitter's fire colours tint it as it cools.
std::string Spark() {
    return Document(32, 96, Path("M16 6 L26 48 L16 90 L6 48 Z", Pal::Cream, 5));
}

}  // namespace

void WriteEffects(const fs::path& dir) {
    auto put = [&](const std::string& name, const std::string& svg) { std::ofstream(dir / (name + ".svg")) << svg; };
    // This must run before the first put, since opening a file does not create its folder.
    fs::create_directories(dir);
    put("confetti_red", ConfettiStrip(Pal::Red));
    put("confetti_yellow", ConfettiStrip(Pal::Yellow));
    put("confetti_blue", ConfettiStrip(Pal::Blue));
    put("confetti_green", ConfettiStrip(Pal::Green));
    put("confetti_pink", ConfettiStrip(Pal::Pink));
    put("confetti_purple", ConfettiStrip(Pal::Purple));
    put("confetti_curl_orange", ConfettiCurl(Pal::Orange));
    put("confetti_curl_blue", ConfettiCurl(Pal::Blue));
    put("confetti_dot_yellow", ConfettiDot(Pal::Yellow));
    put("confetti_dot_pink", ConfettiDot(Pal::Pink));
    put("star", Star());
    put("sparkle", Sparkle());
    put("drop", Drop());
    put("raindrop", RainStreak());
    put("puff", Puff());
    put("snowflake", Snowflake());
    put("leaf_green", Leaf(Pal::Grass, Pal::GrassDark));
    put("leaf_orange", Leaf(Pal::Orange, Pal::WoodDark));
    put("bubble", Bubble());
    put("spark", Spark());
}

}  // namespace Art
