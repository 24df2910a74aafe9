// Rainbow falls' pieces and the objects picked there: stepping stones, a big leaf,
// the eagle's feather and the three bands of the rainbow to walk on.
#include "tools/artgen/kit/RainbowFalls.h"

#include <cmath>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds the valley's scenery and its pickable items as SVG text, joining shapes from back to
// front. The eagle, feather and leaf are drawn at a fixed size and scaled, whereas the river,
// stone, curtain, nest and bridge derive their points from the arguments. Both the bridge and the
// three band cards are made of the same arc helper, so a change to it shows in both. Random
// details come from a local generator started from the seed, which makes a picture repeatable. The
// theme block turns the drawings into named items and pieces.
constexpr double Pi = 3.14159265358979;
constexpr const char* EagleBrown = "#8A5A3A";
constexpr const char* EagleDark = "#6A4230";
constexpr const char* Beak = "#F7C948";
constexpr const char* Twig = "#9A6A46";
constexpr const char* LeafGreen = "#4DBF7A";
constexpr const char* Foam = "#E9F8FC";

// Formats one coordinate pair for path data; it is also used for relative offsets after a
// lower-case command.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// An arc band about the origin from angle a0 to a1 (degrees, 0 to the right, up positive).
std::string Arc(double r, double a0, double a1, double width, const std::string& colour) {
    // The sine is negated because SVG's y axis points down while the angles count upwards.
    const double x0 = r * std::cos(a0 * Pi / 180), y0 = -r * std::sin(a0 * Pi / 180);
    const double x1 = r * std::cos(a1 * Pi / 180), y1 = -r * std::sin(a1 * Pi / 180);
    // Both arc flags are 0: the short way round, anticlockwise on screen. That suits a1 greater
    // than a0 by at most 180 degrees; Arc(72, 0, 180, ...) goes from (72, 0) over the top to (-72,
    // 0).
    return "<path d=\"M" + P(x0, y0) + " A" + Num(r) + " " + Num(r) + " 0 0 0 " + P(x1, y1) + "\" fill=\"none\" stroke=\"" + colour +
           "\" stroke-width=\"" + Num(width) + "\"/>";
}

// The band is 40 px wide about radius 72, so it covers 52 to 92, and the two ink arcs sit exactly
// on those edges. `hot` and `wet` add their marks on top and can be combined.
std::string Card(const std::string& colour, bool hot, bool wet) {
    std::string t = At(100, 176, 1, Arc(72, 0, 180, 40, colour) + Arc(92, 0, 180, 6, Pal::Ink) + Arc(52, 0, 180, 6, Pal::Ink));
    t += Ellipse(100, 110, 11, 15, Darker(colour, 0.35), 0) + Ellipse(100, 92, 6, 5, Darker(colour, 0.35), 0);  // a footprint on it
    if (hot)
        for (double x : {62.0, 138.0}) t += Path("M" + P(x, 84) + " q-10 -14 0 -26 q10 -12 0 -26", "none", 6);
    if (wet)
        for (double x : {40.0, 160.0}) t += Path("M" + P(x, 150) + " q9 14 0 22 q-9 -8 0 -22 Z", Pal::Water, 4);
    return t;
}

}  // namespace

Backdrop RainbowFallsSky(unsigned seed) {
    Seeded r(seed);
    Backdrop b;
    const char* bands[] = {"#7CC8F0", "#8FD2F3", "#A4DCF5", "#B8E5F7", "#CCEDF9"};
    // Bands are 330 px high but placed every 320, so each overlaps the one before and no seam
    // shows between them.
    for (int i = 0; i < 5; ++i) b.Add(Rect(0, i * 320, BackdropW, 330, 0, bands[i], 0));
    // Carries the last band's colour down to y = 2600, behind the hills.
    b.Add(Rect(0, 1600, BackdropW, 1000, 0, "#CCEDF9", 0));
    for (int i = 0; i < 4; ++i) b.Add(At(r.Range(100, 1500), r.Range(650, 950), 1, Cloud(r.Range(220, 320), Pal::White, seed + i)));
    // far off on the right: dark peaks under a storm cloud
    b.Add(Path("M1150 1240 L1260 1000 L1320 1080 L1410 930 L1500 1060 L1600 980 L1600 1240 Z", "#4A4266", 6));
    // Its seed offset of 9 keeps clear of the 0 to 3 used by the white clouds, so the storm cloud
    // does not repeat one of their seeds.
    b.Add(At(1420, 900, 1, Cloud(300, "#6A6488", seed + 9)) + At(1330, 940, 1, Lightning(90)));
    // the far valley: green hills, far falls off a cliff, a rainbow in their mist
    b.Add(Path("M0 1180 Q300 1080 560 1160 Q820 1240 1100 1150 Q1350 1080 1600 1200 L1600 2600 L0 2600 Z", "#9BD57A", 6));
    b.Add(Path("M0 1300 Q400 1230 800 1300 Q1200 1370 1600 1290 L1600 2600 L0 2600 Z", "#7CC261", 6));
    // The falling water is painted over the cliff and ends 10 px below it. Its middle, 480 + 45 =
    // 525, is also the centre of the rainbow drawn next.
    b.Add(Rect(420, 1000, 220, 320, 0, "#8FA0B8", 6) + Rect(480, 1000, 90, 330, 0, "#CFEFFA", 4));
    b.Add(At(525, 1290, 1, Rainbow(230)));
    return b;
}

std::string RainbowFallsRiver(double width, double depth, unsigned seed) {
    Seeded r(seed);
    std::string s = Rect(0, 0, width, depth, 0, Pal::Water, 0);
    s += Rect(0, 0, width, depth * 0.18, 0, Darker(Pal::Water, 0.15), 0);  // the far bank's shadow on the water
    for (int i = 0; i < 26; ++i) {  // ripples pulled along to the right
        // For a 400 x 160 river the ripples start at x 20 to 320 and y 40 to 140, clear of the
        // shadow strip, which ends at 28.8. The depth must be above about 27 px or the y range
        // turns upside down.
        const double x = r.Range(20, width - 80), y = r.Range(depth * 0.25, depth - 20), l = r.Range(40, 90);
        s += "<path d=\"M" + P(x, y) + " q" + P(l / 2, -10) + " " + P(l, 0) + "\" fill=\"none\" stroke=\"" + std::string(Pal::WaterLight) +
             "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
    }
    return s + Line(0, 0, width, 0, 6) + Line(0, depth, width, depth, 6);
}

// The wavy edge `d` is used twice: closed into a filled patch, then left open as the foam line, so
// the two stay matched.
std::string RainbowFallsWade(double width) {
    const double w = width / 2;
    std::string d = "M" + P(-w, 14);
    // Four waves of w / 2 cover the full width. A quadratic curve rises only half as far as its
    // control point, so the crests lie at y = 7, between troughs at 14.
    for (int i = 0; i < 4; ++i) d += " q" + P(w / 4, -14) + " " + P(w / 2, 0);
    std::string s = Path(d + " L" + P(w, 40) + " Q" + P(0, 56) + " " + P(-w, 40) + " Z", Pal::Water, 0);
    return s + "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + std::string(Foam) + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
}

std::string RainbowFallsStone(double width, unsigned seed) {
    Seeded r(seed);
    // With width 160, h is 35.2: the body reaches about 38.7 px above the origin and bulges 8.8 px
    // below it.
    const double w = width / 2, h = width * 0.22;
    std::string s = Path("M" + P(-w, 0) + " Q" + P(-w, -h) + " " + P(-w * 0.3, -h * 1.1) + " L" + P(w * 0.4, -h) + " Q" + P(w, -h * 0.9) +
                             " " + P(w, 0) + " Q" + P(0, h * 0.5) + " " + P(-w, 0) + " Z",
                         Pal::Stone);
    s += Path("M" + P(-w * 0.6, -h * 0.7) + " Q" + P(0, -h * 1.05) + " " + P(w * 0.5, -h * 0.75), "none", 0) +
         Ellipse(r.Range(-w * 0.3, w * 0.1), -h * 0.6, w * 0.3, h * 0.18, Lighter(Pal::Stone, 0.35), 0);
    // Two foam strokes at the waterline, the left one starting 10 px outside the stone. The seed
    // does not affect them; it only moves the light patch above.
    return s + "<path d=\"M" + P(-w - 10, 4) + " q" + P(w * 0.3, -8) + " " + P(w * 0.6, 0) + " M" + P(w * 0.4, 6) + " q" + P(w * 0.3, -8) + " " +
           P(w * 0.6, 0) + "\" fill=\"none\" stroke=\"" + Foam + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
}

std::string RainbowFallsCurtain(double width, double height) {
    const double w = width / 2;
    // Only the sheet and its streaks are faded; the foam and the side lines stay solid.
    std::string s = Faded(0.72, Rect(-w, -height, width, height, 0, "#8FD3EE", 0));
    for (int i = 0; i < 9; ++i) {
        const double x = -w + 20 + i * (width - 40) / 8;
        // Tops are staggered by 0, 30 or 60 px. Even streaks lean left and stop at y = -30, odd
        // ones lean right and stop at -90, so the fall does not look ruled.
        s += Faded(0.85, Line(x, -height + (i % 3) * 30, x + (i % 2 ? 6 : -6), -30 - (i % 2) * 60, 8, i % 2 ? "#CFEFFA" : Pal::White));
    }
    // The puffs keep a radius of 34 while their spacing grows with the width: 31 px apart at width
    // 200, but no longer touching above about 435.
    for (int i = -3; i <= 3; ++i) s += Circle(i * w / 3.2, -6, 34, Foam, 5);  // the foam at its foot
    return s + Line(-w, -height, -w, -20, 6) + Line(w, -height, w, -20, 6);
}

// Moods 1 and 3 spread the wings, 2 and 3 smile, and 2 alone turns the head. Any other value draws
// the same bird as 0.
std::string RainbowFallsEagle(double height, int mood) {
    const double s = height / 260;
    std::string t;
    // Spread wings go in before the body so that it hides their roots; the folded wing further
    // down is painted after the body and lies on it.
    if (mood == 1 || mood == 3) {  // wings flung up and out
        t += Path("M-10 -170 Q-150 -300 -190 -200 Q-160 -190 -170 -160 Q-130 -160 -120 -130 Q-70 -140 -40 -120 Z", EagleBrown);
        t += Path("M20 -170 Q160 -300 200 -200 Q170 -190 180 -160 Q140 -160 130 -130 Q80 -140 50 -120 Z", EagleBrown);
    }
    t += Path("M40 -40 L90 -6 L60 -10 Z", EagleDark) + Path("M30 -40 L80 0 L40 -4 Z", EagleDark);  // the tail
    t += Path("M-50 -60 Q-70 -150 -20 -190 Q40 -200 60 -130 Q70 -60 40 -30 Q0 -10 -50 -60 Z", EagleBrown);  // the body
    if (mood != 1 && mood != 3) t += Path("M-10 -150 Q50 -150 60 -80 Q50 -40 20 -40 Q30 -100 -10 -150 Z", EagleDark, 5);  // the folded wing
    for (double x : {-20.0, 10.0}) t += Line(x, -36, x - 4, 0, 8, Beak) + Line(x - 14, 0, x + 8, 0, 8, Beak);  // legs and toes
    const double tilt = mood == 2 ? 18 : 0;
    const bool pleased = mood == 2 || mood == 3;
    // The head has an origin of its own at the neck, so the tilt turns beak, eye and brow together
    // about the point where it joins the body.
    std::string head = Path("M-70 -20 Q-80 -80 -20 -86 Q30 -80 34 -30 Q20 0 -20 6 Q-60 6 -70 -20 Z", Pal::White);  // the white head
    head += Path("M-68 -40 Q-110 -40 -116 -16 Q-100 -22 -92 -8 Q-76 -16 -66 -24 Z", Beak, 5);                   // the hooked beak
    if (mood == 1) head += Path("M-72 -20 L-104 -4 L-74 -10 Z", Pal::Red, 4);                                   // screeching
    if (pleased)
        head += Path("M-46 -50 Q-36 -60 -26 -50", "none", 5);
    else
        head += Circle(-36, -50, 9, Pal::Ink, 0) + Line(-54, -66, -20, mood == 1 ? -54 : -62, 6);  // the eye and its brow
    t += At(-10, -170, 1, head, tilt);
    return At(0, 0, s, t);
}

std::string RainbowFallsNest(double width) {
    const double w = width / 2;
    // The eggs come first, and the twig bowl drawn next hides their lower halves.
    std::string s = Ellipse(-w * 0.2, -w * 0.32, w * 0.2, w * 0.26, Pal::Cream) + Ellipse(w * 0.15, -w * 0.3, w * 0.19, w * 0.25, "#F2E6CC");
    s += Path("M" + P(-w, -w * 0.3) + " Q" + P(-w * 0.9, 0) + " " + P(0, 0) + " Q" + P(w * 0.9, 0) + " " + P(w, -w * 0.3) + " Q" + P(0, -w * 0.1) +
                  " " + P(-w, -w * 0.3) + " Z",
              Twig);
    // Seven crossing sticks step by 0.3 w and are 0.4 w long, so the last one pokes out past the
    // rim.
    for (int i = 0; i < 7; ++i) {
        const double x = -w * 0.9 + i * w * 0.3;
        s += Line(x, -w * 0.28 + (i % 2) * 10, x + w * 0.4, -w * 0.08 - (i % 3) * 8, 5, Pal::WoodDark);
    }
    return s;
}

std::string RainbowFallsFeather(double length) {
    const double s = length / 200;
    return At(0, 0, s, Path("M-100 0 Q-40 -40 80 -20 Q100 -8 96 0 Q80 20 -40 26 Q-80 20 -100 0 Z", EagleBrown) +
                           Path("M60 -22 Q100 -8 96 0 Q90 12 58 20 Z", Pal::White, 4) + Line(-110, 4, 90, -2, 4, EagleDark));
}

// Scaling happens about the stalk's end, so the hand's position stays put at any width.
std::string RainbowFallsLeaf(double width) {
    const double s = width / 240;
    return At(0, 0, s, Line(0, 0, 10, -110, 8, Pal::GrassDark) +
                           Path("M-120 -100 Q-100 -190 10 -200 Q120 -190 130 -100 Q70 -120 10 -110 Q-60 -124 -120 -100 Z", LeafGreen) +
                           Path("M10 -110 Q12 -160 10 -196", "none", 5) + Path("M10 -140 L-60 -130 M10 -140 L80 -126", "none", 4));
}

std::string RainbowFallsBridge(double r, double band) {
    // With r = 300 and band = 50, blue covers 275 to 325, yellow 325 to 375 and red 375 to 425;
    // the ink arcs then trace 425 and 275.
    std::string s = Arc(r + 2 * band, 0, 180, band, Pal::Red) + Arc(r + band, 0, 180, band, Pal::Yellow) + Arc(r, 0, 180, band, Pal::Blue);
    s += Arc(r + 2.5 * band, 0, 180, 6, Pal::Ink) + Arc(r - 0.5 * band, 0, 180, 6, Pal::Ink);
    for (int i = 0; i < 7; ++i) {  // heat rising off the red band
        // Angles run from 20 to 158 degrees in steps of 23, converted to radians, on a circle 16
        // px outside the red band.
        const double a = (20 + i * 23) * Pi / 180, rr = r + 2.5 * band + 16;
        const double x = rr * std::cos(a), y = -rr * std::sin(a);
        s += Faded(0.8, Path("M" + P(x, y) + " q-10 -14 0 -26 q10 -12 0 -26", "none", 5));
    }
    for (int i = 0; i < 8; ++i) {  // drops hanging under the yellow band's shine
        // The radius r + band is the middle of the yellow band; each shine gets a drop 14 px to
        // its right and 0.4 band lower.
        const double a = (24 + i * 19) * Pi / 180, rr = r + band;
        const double x = rr * std::cos(a), y = -rr * std::sin(a);
        s += Faded(0.9, Ellipse(x, y, band * 0.16, band * 0.08, Pal::White, 0)) + Path("M" + P(x + 14, y + band * 0.4) + " q8 12 0 18 q-8 -6 0 -18 Z", Pal::WaterLight, 3);
    }
    return s;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(RainbowFalls) {
    using namespace Art;
    using namespace Art::Kit;
    // Three stones shrink from 90 to 70 px as they go up the picture, and each has its own seed.
    theme.Item("rainbowfallsstones", [] {
        return At(60, 150, 1, RainbowFallsStone(90, 2)) + At(140, 120, 1, RainbowFallsStone(80, 3)) + At(90, 80, 1, RainbowFallsStone(70, 4));
    });
    theme.Item("rainbowfallsleaf", [] { return At(90, 190, 0.8, RainbowFallsLeaf(240)); });
    theme.Item("rainbowfallsfeather", [] { return At(100, 100, 1, RainbowFallsFeather(180), -30); });
    theme.Item("rainbowfallsblue", [] { return Card(Pal::Blue, false, false); });
    theme.Item("rainbowfallsred", [] { return Card(Pal::Red, true, false); });
    theme.Item("rainbowfallsyellow", [] { return Card(Pal::Yellow, false, true); });
    // Moves the backdrop from its top left corner to stand on the origin, centred. Only `body` is
    // taken, which is enough while the sky sets no `defs`; a gradient added there would need them
    // written out here as well.
    theme.Piece("backdrop", "rainbow-falls", [] { return At(-BackdropW / 2.0, -BackdropH, 1, RainbowFallsSky(1).body); }, BackdropW, BackdropH);
    theme.Piece("falls", "river", [] { return At(-200, -160, 1, RainbowFallsRiver(400, 160)) + At(0, -60, 1, RainbowFallsWade(120)); }, 400, 170);
    theme.Piece("falls", "stone", [] { return RainbowFallsStone(160); }, 170, 60);
    theme.Piece("falls", "curtain", [] { return RainbowFallsCurtain(200, 360); }, 220, 370);
    theme.Piece("falls", "eagle", [] { return At(-130, 0, 1, RainbowFallsEagle(240, 0)) + At(130, 0, 1, RainbowFallsEagle(240, 1)); }, 480, 260);
    theme.Piece("falls", "eagle-nest", [] { return RainbowFallsEagle(240, 2) + At(0, 0, 1, RainbowFallsNest(200)); }, 260, 260);
    theme.Piece("falls", "leaf", [] { return RainbowFallsLeaf(240); }, 260, 220);
    theme.Piece("falls", "bridge", [] { return RainbowFallsBridge(300, 50); }, 900, 460);
}
