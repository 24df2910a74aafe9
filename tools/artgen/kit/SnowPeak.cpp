// The snow peak (docs/kit.md "The snow peak").
#include "tools/artgen/kit/SnowPeak.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds SVG fragments for a snow scene: landscape props, a snowman, a yeti in several moods and
// small objects. Each builder joins shape strings in painting order, so whatever is appended later
// covers what came before, and moving a term changes the picture. Sizes come from a width or
// height argument, often as a factor s over the size the coordinates were drawn at, with the
// origin at the foot. The item builders take no arguments and draw at fixed places in a 200 px
// box. The theme block at the end registers both kinds under names, and no state is shared between
// calls.
constexpr const char* SnowWhite = "#F4F7FC";
constexpr const char* SnowShade = "#C9D8EE";
constexpr const char* Ice = "#B8DDF2";
constexpr const char* IceDark = "#7FB4D8";
constexpr const char* Fur = "#F2F1F7";
constexpr const char* FurShade = "#CFCDE0";
constexpr const char* YetiFace = "#9EB3D6";

// Formats one coordinate pair for path data. The text must come out the same for the same numbers,
// because SnowDrift uses its length to cut a prefix off another path.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// Writes the path element by hand so that the line can have its own colour, which the cracks in
// the ice cliff and the yeti's shiver marks need. Nothing is filled, and the round caps and joins
// soften the zigzags.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A lumpy top edge from x0 to x1 at y, bumps `bump` px high.
std::string Lumps(double x0, double x1, double y, double bump) {
    // Returns a path that starts with its own move command and is left open, so the caller has to
    // close it or strip the start.
    std::string d;
    // The count is cut to a whole number but never falls below two, and step then stretches the
    // bumps to fill the length exactly. From -80 to 80 with a bump of 34, 160 / 102 gives 1, which
    // is raised to 2, so step is 80. The bump must be above zero because it divides.
    const int n = std::max(2, static_cast<int>((x1 - x0) / (bump * 3)));
    const double step = (x1 - x0) / n;
    // The curves are relative, so each starts where the last one ended and comes back to the same
    // y. A quadratic curve rises half as far as its control point: for a bump of 34, even bumps
    // peak at 17 px and odd ones at 11.9.
    for (int i = 0; i < n; ++i) d += " q" + P(step / 2, -bump * (i % 2 ? 0.7 : 1.0)) + " " + P(step, 0);
    return "M" + P(x0, y) + d;
}

}  // namespace

// The bottom edge is fixed at y = 40, below the origin, so a depth of 70 gives a shape 110 px
// tall. The rounded corners take 70 px on each side, so the width must be over 140 to leave room
// for the lumps between them.
std::string SnowDrift(double width, double depth) {
    const double h = width / 2;
    // The substr call drops the leading M and first point from the lumps, so they continue this
    // outline. Left in, they would begin a second subpath and the closing Z would return to the
    // wrong place. The point measured here must match the start passed to Lumps.
    std::string d = "M" + P(-h, 40) + " Q" + P(-h, -depth) + " " + P(-h + 70, -depth) + Lumps(-h + 70, h - 70, -depth, 34).substr(1 + P(-h + 70, -depth).size()) +
                    " Q" + P(h, -depth) + " " + P(h, 40) + " Z";
    return Path(d, SnowWhite) + Faded(0.7, Path("M" + P(-h * 0.6, -depth * 0.35) + " q" + P(h * 0.3, -14) + " " + P(h * 0.6, 0) + " M" + P(h * 0.1, -depth * 0.1) +
                                                     " q" + P(h * 0.2, -10) + " " + P(h * 0.4, 0),
                                                 "none", 5)) +
           Faded(0.8, Ellipse(-h * 0.2, 0, h * 0.5, depth * 0.25, SnowShade, 0));
}

// Drawn on a grid 600 units wide, with the front near x = 0 and the right edge at x = width. The
// flat top on the right is at 420 * s, so a width of 300 gives 210 px there. A tail of zero or
// less adds nothing; otherwise it runs from 8 px inside the wall to width + tail.
std::string Avalanche(double width, double tail) {
    const double s = width / 600;
    std::string t = Path("M" + P(0, 0) + " Q" + P(-40 * s, -200 * s) + " " + P(80 * s, -330 * s) + " Q" + P(300 * s, -470 * s) + " " +
                             P(600 * s, -420 * s) + " L" + P(600 * s, 0) + " Z",
                         SnowWhite, 8);
    // Snowballs that break up the smooth wall. Each shadow is moved right and down by a fraction
    // of the radius, so it stays inside its ball: for a radius of 80 it moves by 20 and 24 and has
    // a radius of 40, all before scaling.
    for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{{40, -80, 60}, {110, -220, 80}, {220, -330, 70}, {360, -380, 60}, {160, -90, 70}, {300, -180, 90}})
        t += Circle(x * s, y * s, r * s, SnowWhite, 6) + Faded(0.7, Circle((x + r * 0.25) * s, (y + r * 0.3) * s, r * 0.5 * s, SnowShade, 0));
    // Loose lumps flung off the front and top. The one at -10 reaches 26 units left of the origin,
    // so the drawing starts slightly before x = 0.
    for (auto [x, y] : std::vector<std::pair<double, double>>{{20, -160}, {70, -300}, {-10, -40}, {200, -420}})
        t += Circle(x * s, y * s, 16 * s, SnowWhite, 4);
    // The tail, drawn over the wall's right edge so no seam shows, its top stroked on.
    if (tail > 0) t += Rect(width - 8, -420 * s + 4, tail + 8, 420 * s, 0, SnowWhite, 0) + Line(width - 8, -420 * s, width + tail, -420 * s, 8);
    return t;
}

std::string SnowRock(double width) {
    const double s = width / 300;
    std::string t = Path("M" + P(-150 * s, 0) + " Q" + P(-160 * s, -150 * s) + " " + P(-60 * s, -230 * s) + " Q" + P(40 * s, -270 * s) + " " + P(120 * s, -200 * s) +
                             " Q" + P(170 * s, -120 * s) + " " + P(150 * s, 0) + " Z",
                         Pal::StoneDark);
    t += Path("M" + P(-100 * s, -120 * s) + " Q" + P(-60 * s, -170 * s) + " " + P(0, -180 * s), "none", 5);
    // The snow cap runs over the top from left to right, then back along a wavy lower edge to its
    // starting point. It comes last so that it hides the rock's upper outline.
    t += Path("M" + P(-118 * s, -170 * s) + " Q" + P(-60 * s, -250 * s) + " " + P(40 * s, -262 * s) + " Q" + P(120 * s, -230 * s) + " " + P(140 * s, -150 * s) +
                  " Q" + P(100 * s, -180 * s) + " " + P(60 * s, -170 * s) + " Q" + P(10 * s, -200 * s) + " " + P(-40 * s, -180 * s) + " Q" + P(-80 * s, -160 * s) +
                  " " + P(-118 * s, -170 * s) + " Z",
              SnowWhite, 6);
    return t;
}

std::string IceCave(double width) {
    const double s = width / 400;
    std::string t = Path("M" + P(-200 * s, 0) + " Q" + P(-214 * s, -170 * s) + " " + P(-130 * s, -270 * s) + " Q" + P(0, -340 * s) + " " + P(130 * s, -280 * s) +
                             " Q" + P(214 * s, -180 * s) + " " + P(200 * s, 0) + " Z",
                         IceDark);
    // The dark opening rises to 220 of the 400 grid units, which is where the ratio of 0.55 comes
    // from: a width of 300 gives a hole 165 px high. It has to follow the rock face, and the
    // icicles have to follow it, or they would be painted over.
    t += Path("M" + P(-110 * s, 0) + " Q" + P(-120 * s, -200 * s) + " " + P(0, -220 * s) + " Q" + P(120 * s, -200 * s) + " " + P(110 * s, 0) + " Z", "#2B3350");
    for (double x : {-70.0, -20.0, 30.0, 75.0}) t += Path("M" + P((x - 14) * s, -196 * s) + " L" + P(x * s, -150 * s) + " L" + P((x + 14) * s, -198 * s) + " Z", Ice, 4);
    t += Path("M" + P(-150 * s, -260 * s) + " Q" + P(0, -360 * s) + " " + P(150 * s, -264 * s) + " Q" + P(100 * s, -290 * s) + " " + P(50 * s, -280 * s) +
                  " Q" + P(0, -310 * s) + " " + P(-50 * s, -284 * s) + " Q" + P(-110 * s, -290 * s) + " " + P(-150 * s, -260 * s) + " Z",
              SnowWhite, 6);
    t += Faded(0.7, Path("M" + P(-170 * s, -60 * s) + " Q" + P(-176 * s, -150 * s) + " " + P(-130 * s, -210 * s), "none", 6));
    return t;
}

// Unlike the rock and the cave, this has no scale factor: the corner, cracks and snow edge keep
// their pixel sizes and only the extent changes. The ice runs from x = 0 to width + 60, so placing
// it by its width alone leaves 60 px more on the right.
std::string IceCliff(double width, double height) {
    std::string t = Path("M0 0 L" + P(10, -height + 30) + " Q" + P(4, -height + 6) + " " + P(30, -height) + " L" + P(width + 60, -height) + " L" + P(width + 60, 0) + " Z", Ice, 8);
    for (int i = 0; i < 5; ++i) {
        // Cracks climb the face from 15% to 83% of the height, stepping between x = 20 and x = 60.
        // At a height of 300 they start at y = -45, -96, -147, -198 and -249. Each is 100 px long,
        // so the right-hand ones end at x = 160.
        const double y = -height * (0.15 + i * 0.17), x = 20 + (i % 2) * 40;
        t += Stroked("M" + P(x, y) + " l" + P(60, -20) + " l" + P(40, 10), IceDark, 5);
    }
    t += Faded(0.6, Path("M" + P(30, -height * 0.8) + " L" + P(50, -height * 0.3), "none", 8));
    // Here the move command from Lumps is kept, because the snow is a path of its own. It starts
    // 10 px left of the face to overhang it, and is closed 30 px below the top.
    t += Path(Lumps(-10, width + 60, -height + 4, 18) + " L" + P(width + 60, -height + 30) + " L" + P(-6, -height + 30) + " Z", SnowWhite, 6);
    return t;
}

std::string SummitFlag(double height) {
    // The pole is drawn twice, 10 px wide and then 5 px in wood colour, which leaves a rim of 2.5
    // px on both sides. Only the pole grows with the height; the cloth and star keep their size
    // and hang from its top.
    return Line(0, 0, 0, -height, 10) + Line(0, 0, 0, -height, 5, Pal::Wood) +
           Path("M" + P(0, -height) + " Q" + P(50, -height - 16) + " " + P(100, -height + 10) + " L" + P(100, -height + 60) + " Q" + P(50, -height + 40) + " " +
                    P(0, -height + 54) + " Z",
                Pal::Red, 5) +
           At(48, -height + 26, 1, Path("M0 -14 L5 -4 L16 -4 L7 3 L10 14 L0 8 L-10 14 L-7 3 L-16 -4 L-5 -4 Z", Pal::Yellow, 3));
}

std::string SnowmanHero(double height) {
    const double s = height / 300;
    // Stacked from the bottom up, so each ball overlaps the one below. On the 300 unit grid they
    // reach from 6 below the origin to 304 above it, which sinks the base slightly into the
    // ground.
    std::string t = Circle(0, -70 * s, 76 * s, SnowWhite) + Circle(0, -190 * s, 58 * s, SnowWhite) + Circle(0, -262 * s, 42 * s, SnowWhite);
    t += Path("M" + P(-40 * s, -280 * s) + " Q" + P(-30 * s, -318 * s) + " " + P(0, -312 * s) + " Q" + P(30 * s, -320 * s) + " " + P(42 * s, -282 * s) + " Q" + P(10 * s, -296 * s) +
                  " " + P(-40 * s, -280 * s) + " Z",
              Pal::HairBoy, 5);
    t += Circle(-14 * s, -266 * s, 9 * s, Pal::White, 3) + Circle(-14 * s, -266 * s, 4 * s, Pal::Ink, 0) + Circle(16 * s, -266 * s, 9 * s, Pal::White, 3) +
         Circle(16 * s, -266 * s, 4 * s, Pal::Ink, 0);
    t += Ellipse(0, -240 * s, 8 * s, 10 * s, Pal::Ink, 0);
    t += Path("M" + P(-10 * s, -210 * s) + " L" + P(-16 * s, -150 * s) + " M" + P(10 * s, -210 * s) + " L" + P(16 * s, -150 * s), "none", 4);
    t += Rect(-44 * s, -230 * s, 88 * s, 18 * s, 8, Pal::Blue, 4);  // his blue shirt's collar peeking out
    return t;
}

std::string SnowHeap(double width) {
    const double h = width / 2;
    return Path("M" + P(-h, 0) + " Q" + P(-h * 0.8, -h * 0.7) + " " + P(-h * 0.2, -h * 0.8) + " Q" + P(h * 0.2, -h * 1.05) + " " + P(h * 0.6, -h * 0.6) + " Q" +
                    P(h, -h * 0.4) + " " + P(h, 0) + " Z",
                SnowWhite) +
           Faded(0.7, Circle(h * 0.3, -h * 0.3, h * 0.22, SnowShade, 0));
}

// The body is written in plain units for a yeti 340 tall, and the scale is applied once at the end
// through At. New parts therefore must not be multiplied by s here.
std::string Yeti(double height, const std::string& mood) {
    const double s = height / 340;
    std::string t;
    // legs and the shaggy body
    t += Rect(-70, -90, 56, 90, 24, Fur) + Rect(14, -90, 56, 90, 24, Fur) + Ellipse(-42, -6, 40, 14, FurShade, 5) + Ellipse(42, -6, 40, 14, FurShade, 5);
    std::string body = "M-110 -80";
    // Eight downward scallops form the shaggy hem. They must add up to the body's width: 8 * 27.5
    // = 220 takes the path from x = -110 to 110, where the curve up the right side begins.
    for (int i = 0; i < 8; ++i) body += " q" + P(13.75, 16) + " " + P(27.5, 0);
    t += Path(body + " Q120 -200 80 -270 Q0 -310 -80 -270 Q-120 -200 -110 -80 Z", Fur);
    t += Faded(0.8, Ellipse(-10, -150, 56, 70, FurShade, 0));
    // At most one of these is true. A mood that matches none is not an error: it gives hanging
    // arms, plain dark eyes and an oval mouth.
    const bool cold = mood == "cold", warm = mood == "warm", roar = mood == "roar", scared = mood == "scared";
    // arms
    if (roar)
        t += Path("M-80 -220 Q-150 -300 -130 -360 Q-100 -370 -96 -330 Q-90 -280 -50 -240 Z", Fur) + Path("M80 -220 Q150 -300 130 -360 Q100 -370 96 -330 Q90 -280 50 -240 Z", Fur);
    else if (cold || scared)
        t += Path("M-90 -230 Q-60 -150 30 -170 Q60 -176 56 -200 Q20 -196 -50 -210 Z", Fur) + Path("M90 -230 Q60 -150 -30 -160 Q-60 -164 -54 -186 Q-20 -190 50 -210 Z", Fur);
    else
        t += Path("M-96 -230 Q-130 -150 -110 -96 Q-88 -90 -84 -110 Q-90 -160 -60 -220 Z", Fur) + Path("M96 -230 Q130 -150 110 -96 Q88 -90 84 -110 Q90 -160 60 -220 Z", Fur);
    // the head, facing left a little
    const double hy = scared ? -262 : -290;
    // The face is placed relative to hy, so the frightened yeti's features drop together with its
    // head, 28 units lower than in the other moods.
    t += Circle(-6, hy, 62, Fur);
    t += Ellipse(-18, hy + 10, 40, 34, YetiFace, 5);
    if (roar) {
        // The teeth hang from the top edge of the open mouth, so they are drawn after it. The
        // brows below slope down towards the middle, which makes the look fierce.
        t += Path("M-44 " + Num(hy + 14) + " Q-18 " + Num(hy + 64) + " 8 " + Num(hy + 14) + " Z", "#5A2E4A", 5);
        t += Path("M-38 " + Num(hy + 16) + " l6 10 l6 -10 M-10 " + Num(hy + 16) + " l6 10 l6 -10", Pal::White, 3);
        t += Path("M-44 " + Num(hy - 10) + " L-26 " + Num(hy - 2) + " M8 " + Num(hy - 10) + " L-10 " + Num(hy - 2), "none", 6);
        t += Circle(-34, hy + 2, 5, Pal::Ink, 0) + Circle(-2, hy + 2, 5, Pal::Ink, 0);
    } else {
        const double er = scared ? 9 : 6;
        // Frightened eyes are larger white discs with an outline, and the next line puts pupils on
        // them. In the other moods the eye is one dark dot with no outline.
        t += Circle(-34, hy, er, scared ? Pal::White : Pal::Ink, scared ? 3 : 0) + Circle(-2, hy, er, scared ? Pal::White : Pal::Ink, scared ? 3 : 0);
        if (scared) t += Circle(-34, hy, 4, Pal::Ink, 0) + Circle(-2, hy, 4, Pal::Ink, 0);
        if (cold) t += Path("M-34 " + Num(hy + 24) + " q8 -6 16 0 q8 6 16 0", "none", 4) + Circle(-18, hy + 12, 8, "#6FA8E8", 3);
        else if (warm) t += Path("M-38 " + Num(hy + 20) + " Q-18 " + Num(hy + 38) + " 2 " + Num(hy + 20), "none", 5) + Ellipse(-48, hy + 14, 7, 5, Pal::Pink, 0);
        else t += Ellipse(-18, hy + 26, 9, 11, "#5A2E4A", 4);
    }
    // The scarf uses fixed heights instead of hy, which works because the warm mood keeps the head
    // at -290. It is drawn after the head so that it wraps over the chin.
    if (warm) {
        t += Path("M-60 -236 Q-6 -210 52 -236 L56 -216 Q-6 -186 -64 -216 Z", Pal::Red, 6);
        t += Path("M30 -220 L50 -150 L24 -150 L14 -214 Z", Pal::Red, 6) + Line(22, -160, 48, -160, 4, Pal::Yellow) + Line(-40, -228, -36, -208, 4, Pal::Yellow);
    }
    if (cold) {
        // Shiver marks on both sides. The sign of x flips each sideways step, so the right one
        // zigzags between 140 and 150 and the left one mirrors it.
        for (double x : {-140.0, 140.0}) t += Stroked("M" + P(x, -200) + " l" + P(x > 0 ? 10 : -10, 12) + " l" + P(x > 0 ? -10 : 10, 12) + " l" + P(x > 0 ? 10 : -10, 12), IceDark, 4);
    }
    return At(0, 0, s, t);
}

std::string Skis() {
    // Draws one ski about its own centre and lets At place and turn it. The opposite turns of -10
    // and 10 set the pair in a V instead of side by side.
    auto ski = [](double x, double turn, const std::string& c) {
        return At(x, 100, 1, Path("M-12 80 L-12 -70 Q-12 -92 0 -96 Q12 -92 12 -70 L12 80 Q0 88 -12 80 Z", c, 5) + Rect(-14, -6, 28, 26, 5, "#3B3550", 4), turn);
    };
    return ski(80, -10, Pal::Red) + ski(122, 10, Pal::Blue) + Line(52, 40, 40, 180, 5) + Circle(48, 156, 10, "none", 4) + Line(150, 40, 162, 180, 5) +
           Circle(156, 156, 10, "none", 4);
}

std::string SnowBoots() {
    auto boot = [](double x, double y) {
        return At(x, y, 1, Path("M-34 -60 L18 -60 L22 0 Q56 4 60 30 L-34 30 Z", "#8E5A33") + Rect(-40, -74, 64, 22, 10, "#F2F1F7", 5) + Rect(-36, 24, 100, 12, 5, Pal::Ink, 0));
    };
    return boot(76, 110) + boot(132, 140);
}

std::string Scarf() {
    return Path("M40 70 Q100 100 160 70 L166 96 Q100 130 34 96 Z", Pal::Red, 6) + Path("M120 100 L150 176 L120 182 L100 108 Z", Pal::Red, 6) +
           Line(50, 80, 54, 100, 5, Pal::Yellow) + Line(150, 80, 148, 100, 5, Pal::Yellow) + Line(118, 160, 146, 154, 5, Pal::Yellow) +
           Path("M124 182 l-4 14 M134 180 l0 14 M144 178 l4 12", "none", 4);
}

std::string Snowball() {
    return Circle(100, 104, 62, SnowWhite, 7) + Faded(0.7, Circle(120, 124, 28, SnowShade, 0)) + Circle(78, 82, 10, Pal::White, 0);
}

std::string IceAxe() {
    return At(100, 100, 1, Line(-20, 80, 20, -70, 14) + Line(-20, 80, 20, -70, 7, Pal::Wood) + Path("M-50 -76 Q10 -100 70 -60 L64 -50 Q10 -76 -46 -64 Z", Pal::Stone, 6) +
                               Rect(-30, 50, 20, 30, 5, Pal::Red, 4));
}

// At 0.55 the 300 px rock becomes 165 px wide, which fits the 200 px box with its foot at y = 170.
std::string BigRockItem() { return At(100, 170, 0.55, SnowRock(300)); }

std::string Stopwatch() {
    std::string t = Rect(88, 26, 24, 20, 5, Pal::Stone, 5) + Circle(100, 112, 66, Pal::Cream, 7) + Circle(100, 112, 52, Pal::White, 4);
    for (int i = 0; i < 12; ++i) {
        // Twelve ticks 30 degrees apart, from radius 44 to 50, just inside the white face of
        // radius 52. As y grows downwards, i = 0 is at the right and i = 3 at the bottom.
        const double a = i * 3.14159265 / 6;
        t += Line(100 + 44 * std::cos(a), 112 + 44 * std::sin(a), 100 + 50 * std::cos(a), 112 + 50 * std::sin(a), 4);
    }
    // The hub is drawn after both hands to cover the point where they meet.
    return t + Line(100, 112, 100, 74, 6, Pal::Red) + Line(100, 112, 128, 124, 5) + Circle(100, 112, 6, Pal::Ink, 0) + Path("M150 52 l14 -14", "none", 8);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(SnowPeak) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("skis", Skis);
    theme.Item("snowboots", SnowBoots);
    theme.Item("scarf", Scarf);
    theme.Item("snowball", Snowball);
    theme.Item("iceaxe", IceAxe);
    theme.Item("bigrock", BigRockItem);
    theme.Item("stopwatch", Stopwatch);
    theme.Piece("snow", "snow-drift", [] { return SnowDrift(300, 70); }, 320, 130);
    // The avalanche and the cliff are drawn rightwards from x = 0, so they are moved left here,
    // while the other props are already centred on the origin.
    theme.Piece("snow", "avalanche", [] { return At(-150, 0, 1, Avalanche(300)); }, 320, 240);
    theme.Piece("snow", "snow-rock", [] { return SnowRock(260); }, 280, 250);
    theme.Piece("snow", "ice-cave", [] { return IceCave(300); }, 320, 270);
    theme.Piece("snow", "ice-cliff", [] { return At(-150, 0, 1, IceCliff(220, 300)); }, 320, 320);
    theme.Piece("snow", "summit-flag", [] { return At(-40, 0, 1, SummitFlag(200)); }, 160, 220);
    theme.Piece("snow", "snowman-hero", [] { return SnowmanHero(280); }, 200, 300);
    theme.Piece("snow", "snow-heap", [] { return SnowHeap(260); }, 280, 150);
    // The lambda copies the pointer, and the string literal it points to lives as long as the
    // program, so the builder still works after the loop has ended. Capturing by reference would
    // not.
    for (const char* mood : {"cold", "warm", "roar", "scared"})
        theme.Piece("animal", std::string("yeti-") + mood, [mood] { return Yeti(300, mood); }, 300, 330);
}
