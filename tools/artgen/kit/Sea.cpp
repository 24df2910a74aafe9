// The open sea: the storm, the water in front of a boat, islands, rocks, the boat
// in parts, the sea's objects.
#include "tools/artgen/kit/Sea.h"

#include "tools/artgen/kit/Themes.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace Art::Kit {

namespace {

// Draws the storm, the water, the land and the parts of a boat as SVG text, plus a sailor's items
// in a 200 px box. The wave helper supplies both the storm's receding rows and the strip of water
// in front of a boat, while the stroke helper adds foam, seams and shine without an outline. Many
// shapes multiply their coordinates by the size instead of scaling the finished drawing, so their
// line widths stay in pixels. A sky and its sea are separate calls: the caller adds the sea after
// the sky, and writes the sky's gradient definitions along with the body.
constexpr const char* StormWater = "#2F5D83";
constexpr const char* StormWaterLight = "#4A7FA8";
constexpr const char* Foam = "#E6F3F8";
constexpr const char* FinGrey = "#8FA3B8";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// A line in a colour of its own, without the ink outline (foam, seams, shine).
std::string Streak(const std::string& d, const std::string& colour, double width) {
    // The round caps reach half of `width` beyond each end of the path.
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A row of rounded swells from x0 to x1 whose troughs sit on y, filled down to `bottom`.
std::string Swells(double x0, double x1, double y, double height, double period, double bottom, const std::string& fill,
                   Seeded& rng, bool foam) {
    // The outline starts at the bottom left corner, and foam is gathered apart in `caps` so that
    // it is painted after the fill.
    std::string d = "M" + P(x0, bottom) + " L" + P(x0, y);
    std::string caps;
    double x = x0;
    // Only whole swells are drawn, so the row may run past x1 by up to a period. From -200 to 200
    // with period 110 there are four, ending at 240.
    for (; x < x1; x += period) {
        const double h = height * rng.Range(0.7, 1.2);
        // Two curves per swell: a long rise to the crest at 0.6 of the period, then a shorter drop
        // back to the trough at y.
        d += " Q" + P(x + period * 0.35, y - h * 1.3) + " " + P(x + period * 0.6, y - h) + " Q" + P(x + period * 0.8, y - h * 0.5) +
             " " + P(x + period, y);
        // Draws nothing from the generator, so turning foam on or off leaves the wave shapes
        // unchanged.
        if (foam) caps += Streak("M" + P(x + period * 0.25, y - h * 0.75) + " Q" + P(x + period * 0.4, y - h * 1.1) + " " +
                                     P(x + period * 0.6, y - h * 0.98),
                                 Foam, 9);
    }
    // Closes at the loop's final x, not x1; otherwise the right side would slant back under the
    // last swell.
    d += " L" + P(x, bottom) + " Z";
    return Path(d, fill, 5) + caps;
}

}  // namespace

// ---- a storm -----------------------------------------------------------------------

Backdrop StormSky(unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    // The name "storm" is what the fill below refers to, and the definition travels in `defs`,
    // apart from the body.
    b.defs = VerticalGradient("storm", {"#2E2A44", "#4A4563", "#6F6A8C", "#8E8AA8"});
    b.body = Rect(-20, -20, BackdropW + 40, BackdropH + 40, 0, "url(#storm)", 0);
    // The rain is added before the clouds, which therefore cover its upper part. It stretches from
    // world y 12 down to -1, the horizon the catalogue's storm uses.
    b.Add(Faded(0.3, At(0, BY(12), 1, Rain(BackdropW, BY(-1) - BY(12), rng.Next()))));  // far showers
    for (int i = 0; i < 6; ++i)  // low scud over the horizon
        b.Add(At(BX(-7.5 + i * 3 + rng.Range(-0.6, 0.6)), BY(rng.Range(0.4, 2.2)), 1, Cloud(rng.Range(300, 420), "#7E7A9A", rng.Next())));
    // Clouds are layered from far to near: after the scud come seven mid-grey ones, then five
    // larger and darker ones held above world y 6.5, so the sky is heaviest at the top.
    for (int i = 0; i < 7; ++i)
        b.Add(At(BX(rng.Range(-7.5, 7.5)), BY(rng.Range(4.0, 12.5)), 1, Cloud(rng.Range(380, 560), "#6A6585", rng.Next())));
    for (int i = 0; i < 5; ++i)
        b.Add(At(BX(rng.Range(-7.5, 7.5)), BY(rng.Range(6.5, 12.5)), 1, Cloud(rng.Range(420, 620), "#55506E", rng.Next())));
    return b;
}

std::string StormSea(double horizon, unsigned seed) {
    Seeded rng(seed);
    // `horizon` is in world units and is turned into a pixel row here; the water goes 40 px past
    // the canvas's bottom edge.
    const double y = BY(horizon), bottom = BackdropH + 40;
    std::string s = Rect(-20, y, BackdropW + 40, bottom - y, 0, StormWater);
    s += Rect(-20, y + 4, BackdropW + 40, 14, 0, StormWaterLight, 0);
    // Swells grow towards the viewer, each row over the one behind it.
    double row = y + 30;
    // `i` is raised before the step is worked out, so the first gap is 98 px, then 126, then 154:
    // rows start at y + 30, y + 128, y + 254 and so on.
    for (int i = 0; row < bottom; ++i, row += 70 + i * 28) {
        const double h = 14 + i * 9, period = 150 + i * 40;
        // A random start up to one period further left keeps the crests of neighbouring rows from
        // lining up, and the extra period on the right covers that side.
        s += Swells(-40 - rng.Range(0, period), BackdropW + 40 + period, row, h, period, bottom, i % 2 ? StormWater : "#35678E",
                    rng, true);
    }
    return s;
}

// ---- the sea's props ---------------------------------------------------------------

std::string SeaFront(double width, double depth, bool storm, unsigned seed) {
    Seeded rng(seed);
    const std::string fill = storm ? "#35678E" : Pal::Water, shine = storm ? StormWaterLight : Pal::WaterLight;
    // Troughs lie on y = 0 with the crests above, so a boat placed at the origin sits at the
    // waterline. A storm has higher, longer swells and is the only case with foam.
    std::string s = Swells(-width / 2, width / 2, 0, storm ? 26 : 14, storm ? 150 : 110, depth, fill, rng, storm);
    // One shine line per full 220 px of width: 400 px gives one, and less than 220 gives none.
    for (int i = 0; i < static_cast<int>(width / 220); ++i) {
        // The maximum keeps the upper bound above 50 in shallow water: a depth of 80 would give
        // 40, so 60 is used.
        const double x = rng.Range(-width / 2 + 40, width / 2 - 120), yy = rng.Range(50, std::max(60.0, depth - 40));
        s += Streak("M" + P(x, yy) + " l" + P(rng.Range(50, 90), 0), shine, 7);
    }
    return s;
}

std::string Island(double width, unsigned seed) {
    Seeded rng(seed);
    // The factor goes into each coordinate, so the foam line stays 6 px thick on an island of any
    // size.
    const double s = width / 400;
    std::string t = Path("M" + P(-200 * s, 0) + " Q" + P(-120 * s, -44 * s) + " " + P(0, -46 * s) + " Q" + P(130 * s, -44 * s) + " " +
                             P(200 * s, 0) + " Z",
                         "#F3D08A");
    t += Path("M" + P(-130 * s, -30 * s) + " Q" + P(-90 * s, -150 * s) + " " + P(10 * s, -150 * s) + " Q" + P(110 * s, -140 * s) +
                  " " + P(140 * s, -30 * s) + " Z",
              "#4DA360");
    t += Ellipse(-40 * s, -118 * s, 36 * s, 12 * s, "#6CC07A", 0);
    for (int i = 0; i < 3; ++i) {
        // Palms stand near -150, -10 and 130, each moved by up to 20, in the units of a 400 px
        // island.
        const double x = (-150 + i * 140 + rng.Range(-20, 20)) * s;
        t += At(x, -28 * s, 1, TreePalm(rng.Range(150, 200) * s));
    }
    return t + Streak("M" + P(-196 * s, -2) + " L" + P(196 * s, -2), Foam, 6);
}

std::string SeaStack(double width, double height, unsigned seed) {
    Seeded rng(seed);
    const double w = width / 2, h = height;
    std::string d = "M" + P(-w, 10) + " L" + P(-w * 0.8, -h * 0.45);
    const int peaks = 3;
    for (int i = 0; i < peaks; ++i) {
        // Peaks stand at -0.6 w, 0 and 0.6 w with random tops between 0.7 and 1 of the height.
        // Together with their shoulders the points run strictly from left to right, so the outline
        // cannot cross itself.
        const double x = -w * 0.6 + i * w * 0.6, top = -h * rng.Range(0.7, 1.0);
        d += " L" + P(x - w * 0.12, top + h * 0.12) + " L" + P(x, top) + " L" + P(x + w * 0.16, top + h * rng.Range(0.15, 0.3));
    }
    d += " L" + P(w * 0.85, -h * 0.4) + " L" + P(w, 10) + " Z";
    std::string t = Path(d, "#6D6880", 6);
    t += Path("M" + P(-w * 0.5, -h * 0.5) + " L" + P(-w * 0.35, -h * 0.75) + " L" + P(-w * 0.2, -h * 0.45) + " Z", "#8A84A0", 0);
    t += Path("M" + P(w * 0.2, -h * 0.35) + " L" + P(w * 0.4, -h * 0.6) + " L" + P(w * 0.55, -h * 0.3) + " Z", "#8A84A0", 0);
    // Foam hides the foot, which goes down to y = 10, below the waterline.
    for (int i = 0; i < 5; ++i) t += Ellipse(-w + i * w * 0.5, 4, w * 0.3, 14, Foam, 5);  // foam at its foot
    return t;
}

// ---- a sailing boat in parts ---------------------------------------------------------

std::string Hull(double width, const std::string& paint) {
    const double s = width / 600;
    // Scales a point from the 600 px layout, so the curves below can be written in fixed numbers.
    auto p = [&](double x, double y) { return P(x * s, y * s); };
    std::string t = Path("M" + p(-300, -92) + " L" + p(220, -90) + " Q" + p(290, -96) + " " + p(318, -136) + " Q" + p(300, -20) + " " +
                             p(210, 60) + " L" + p(-230, 60) + " Q" + p(-292, 30) + " " + p(-300, -92) + " Z",
                         paint);
    t += Streak("M" + p(-294, -58) + " L" + p(228, -56) + " Q" + p(284, -60) + " " + p(306, -92), Pal::White, 12 * s);
    // The string made by Darker lives until the end of this statement, so the pointer stays valid
    // during the call.
    t += Line(-280 * s, -18 * s, 250 * s, -18 * s, 4, Darker(paint, 0.35).c_str());
    // The rail is stroked 6 px wider first and then in wood, leaving a 3 px edge on each side.
    // Both path strings must stay the same; at width 360 the strokes are 16.8 and 10.8.
    t += Path("M" + p(-306, -98) + " L" + p(222, -96) + " Q" + p(292, -102) + " " + p(324, -142), "none", 18 * s + 6);
    t += Streak("M" + p(-306, -98) + " L" + p(222, -96) + " Q" + p(292, -102) + " " + p(324, -142), Pal::Wood, 18 * s);
    return t;
}

std::string Mast(double height, const std::string& pennant) {
    // The minus signs are literal text, so `height` has to exceed 42 or the path would hold a
    // double minus. The mast is painted after the pennant and covers its inner edge.
    return Path("M6 -" + Num(height - 10) + " L70 -" + Num(height - 26) + " L6 -" + Num(height - 42) + " Z", pennant, 5) +
           Rect(-8, -height, 16, height, 5, Pal::WoodDark) + Circle(0, -height, 11, Pal::Yellow, 5);
}

std::string Sail(double width, double height, const std::string& cloth) {
    const std::string d = "M" + P(14, -height + 16) + " Q" + P(width * 0.62, -height * 0.5) + " " + P(width - 6, -14) + " L" + P(14, -14) + " Z";
    std::string t = Path(d, cloth, 6);
    for (int i = 1; i <= 3; ++i) {
        const double y = -height * i / 4.0;
        // Seams shorten towards the top to stay inside the curved edge. On a 180 x 240 sail they
        // end at x = 128, 90 and 52.
        t += Line(18, y, 14 + (width - 20) * (1 - i / 4.0) * 0.95, y + 10, 4, "#E4D3B4");
    }
    // The boom goes on last and covers the foot of the cloth.
    return t + Rect(-6, -16, width + 16, 18, 8, Pal::Wood);
}

std::string WaterJet(double height) {
    const double h = height;
    // Only the height varies: the jet is 28 px wide at its foot and spreads to 80 near the top at
    // any size.
    std::string t = Path("M" + P(-14, 0) + " Q" + P(-18, -h * 0.6) + " " + P(-40, -h + 10) + " Q" + P(-20, -h - 22) + " " + P(0, -h - 6) +
                             " Q" + P(20, -h - 22) + " " + P(40, -h + 10) + " Q" + P(18, -h * 0.6) + " " + P(14, 0) + " Z",
                         Pal::Water, 5);
    t += Streak("M" + P(-2, -10) + " L" + P(-6, -h * 0.7), Pal::WaterLight, 7);
    for (int i = 0; i < 4; ++i) {
        // Drops sit at x = -45, -15, 15 and 45, with every second one 18 px lower.
        const double x = (i - 1.5) * 30, y = -h + 20 + (i % 2) * 18;
        t += Path("M" + P(x, y - 12) + " Q" + P(x + 8, y) + " " + P(x, y + 8) + " Q" + P(x - 8, y) + " " + P(x, y - 12) + " Z", Pal::Water, 4);
    }
    return t;
}

std::string Fin(double height) {
    const double h = height;
    // The leading edge bulges forward, the tip sweeps back, the trailing edge curves in.
    std::string t = Path("M" + P(h * 0.5, 4) + " Q" + P(h * 0.2, -h * 0.8) + " " + P(-h * 0.3, -h) + " Q" + P(-h * 0.12, -h * 0.42) +
                             " " + P(-h * 0.45, 4) + " Z",
                         FinGrey);
    t += Streak("M" + P(h * 0.28, -h * 0.12) + " Q" + P(h * 0.1, -h * 0.62) + " " + P(-h * 0.16, -h * 0.84), "#B3C2D1", 8);
    // Foam covers both lower corners, where the fin's outline ends 4 px below the waterline.
    return t + Ellipse(-h * 0.55, 2, h * 0.22, 9, Foam, 4) + Ellipse(h * 0.62, 2, h * 0.18, 8, Foam, 4);
}

std::string UmbrellaUp(double shaft) {
    // The hand is at the origin and the canopy hangs on the shaft's top. `shaft` changes only the
    // length; the canopy stays 180 px wide.
    const double top = -shaft;
    return Line(0, 0, 0, top, 8) + Path("M0 0 Q0 18 -18 14", "none", 8) +
           At(0, top, 1, Path("M-90 10 Q0 -90 90 10 Q67 -6 45 10 Q22 -6 0 10 Q-23 -6 -45 10 Q-68 -6 -90 10 Z", Pal::Purple) +
                             Path("M-45 10 Q-30 -40 0 -58 M45 10 Q30 -40 0 -58", "none", 4));
}

// The canopy turned up like a cup, its scalloped rim on top, the ribs poking out.
std::string UmbrellaInsideOut(double shaft) {
    const double top = -shaft;
    std::string t = Line(0, 0, 0, top, 8) + Path("M0 0 Q0 18 -18 14", "none", 8);
    // Ribs are drawn before the canopy but end at top - 68, above its rim, so their tips stick
    // out.
    for (double x : {-86.0, -43.0, 43.0, 86.0}) t += Line(0, top, x, top - 68, 4);
    return t + At(0, top, 1, Path("M-82 -56 Q-60 -66 -42 -52 Q-22 -66 0 -52 Q22 -66 42 -52 Q60 -66 82 -56 Q50 4 0 4 Q-50 4 -82 -56 Z", Pal::Purple) +
                                 Path("M-42 -52 Q-28 -16 0 0 M42 -52 Q28 -16 0 0", "none", 4));
}

std::string SpongeSoaked() {
    std::string t = Rect(22, 44, 156, 118, 30, "#C9A23A") + Rect(22, 138, 156, 24, 12, "#5FA35A");
    // The first entry spells out the tuple type and the bare braces after it take that type, so it
    // must stay on the first entry.
    for (const auto& [x, y, r] : {std::tuple{60.0, 74.0, 11.0}, {104.0, 66.0, 8.0}, {146.0, 84.0, 10.0}, {82.0, 106.0, 8.0},
                                  {128.0, 112.0, 12.0}, {48.0, 118.0, 7.0}})
        t += Circle(x, y, r, "#8F7427", 0);
    for (double x : {46.0, 100.0, 150.0})
        t += Path("M" + P(x, 166) + " Q" + P(x + 9, 180) + " " + P(x, 188) + " Q" + P(x - 9, 180) + " " + P(x, 166) + " Z", Pal::Water, 4);
    return t;
}

// The paddle's shaft runs from the grip at the top left to the blade at the bottom right.
std::string PaddleHandle() {
    // Handle and blade share one 200 px box and one rotation, so joining the two strings gives a
    // whole paddle. The shafts overlap from y = 104 to 108 and show no gap; change the rotation in
    // both or the halves no longer meet.
    return Group("rotate(-40 100 100)", Rect(92, 12, 16, 96, 6, Pal::Wood) + Rect(74, 6, 52, 16, 8, Pal::WoodDark));
}
std::string PaddleBlade() {
    return Group("rotate(-40 100 100)", Rect(92, 104, 16, 30, 6, Pal::Wood) +
                                            Path("M100 120 Q132 130 130 166 Q124 194 100 196 Q76 194 70 166 Q68 130 100 120 Z", Pal::Wood) +
                                            Line(100, 134, 100, 186, 4, Pal::WoodDark));
}

// ---- a sailor's things (200 px box) ----------------------------------------------------

namespace {

std::string Cork() {
    std::string t = Path("M52 60 L148 60 L134 170 Q100 182 66 170 Z", "#C99A63") + Ellipse(100, 60, 48, 18, "#DDB47E");
    for (const auto& [x, y] : {std::pair{80.0, 100.0}, {116.0, 120.0}, {94.0, 148.0}, {124.0, 88.0}, {76.0, 134.0}})
        t += Circle(x, y, 5, "#9E7444", 0);
    return t + Ellipse(92, 56, 16, 5, "#EBCB9C", 0);
}

std::string Sponge() {
    std::string t = Rect(34, 54, 132, 100, 22, Pal::Yellow) + Rect(34, 132, 132, 22, 10, "#7BC96F");
    for (const auto& [x, y, r] : {std::tuple{66.0, 80.0, 9.0}, {104.0, 74.0, 6.0}, {138.0, 90.0, 8.0}, {84.0, 108.0, 6.0},
                                  {122.0, 114.0, 10.0}, {56.0, 116.0, 5.0}})
        t += Circle(x, y, r, "#E0A92C", 0);
    return t;
}

std::string Oar() {
    return Group("rotate(35 100 100)", Rect(92, 0, 16, 140, 7, Pal::Wood) + Rect(88, 16, 24, 26, 8, Pal::WoodDark) +
                                           Path("M100 128 Q130 136 128 178 Q120 204 100 206 Q80 204 72 178 Q70 136 100 128 Z", Pal::Wood) +
                                           Line(100, 142, 100, 192, 4, Pal::WoodDark));
}

std::string Paddle() { return PaddleHandle() + PaddleBlade(); }

std::string FishToThrow() { return At(104, 100, 1, Fish(170, Pal::Orange)); }

std::string Anchor() {
    const std::string iron = Pal::StoneDark;
    // An ink stroke of 30 lies under an iron one of 18, which leaves a 6 px outline along the
    // curve.
    std::string t = Path("M40 120 Q44 176 100 180 Q156 176 160 120", "none", 30) +
                    Streak("M40 120 Q44 176 100 180 Q156 176 160 120", iron, 18);
    t += Path("M24 130 L44 104 L58 132 Z", iron, 6) + Path("M176 130 L156 104 L142 132 Z", iron, 6);
    t += Rect(90, 44, 20, 136, 8, iron) + Rect(56, 60, 88, 18, 8, iron);
    // The ring is made of two half circles because an SVG arc that ends where it starts draws
    // nothing.
    const std::string ring = "M82 34 A18 18 0 1 0 118 34 A18 18 0 1 0 82 34 Z";
    return t + Path(ring, "none", 22) + Streak(ring, iron, 10);
}

std::string Lifebuoy() {
    // The middle is a filled disc, not a hole, so whatever lies behind the lifebuoy does not show
    // through.
    std::string t = Circle(100, 100, 74, Pal::White) + Circle(100, 100, 34, "#FBE6BE");
    // One red block, about 28 degrees wide, is repeated at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < 4; ++i)
        t += At(100, 100, 1, Path("M0 -72 A72 72 0 0 1 34 -64 L17 -30 A36 36 0 0 0 0 -36 Z", Pal::Red, 0), i * 90);
    // Draws both rims again over the blocks, which have no outline of their own.
    return t + Circle(100, 100, 74, "none", 6) + Circle(100, 100, 36, "none", 6);
}

// ---- the catalogue ----------------------------------------------------------------------

}  // namespace

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Sea) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("cork", Cork);
    theme.Item("sponge", Sponge);
    theme.Item("oar", Oar);
    theme.Item("paddle", Paddle);
    theme.Item("fish", FishToThrow);
    theme.Item("anchor", Anchor);
    theme.Item("lifebuoy", Lifebuoy);
    // Sky first, then the sea over its lower part. The definitions are written out ahead of the
    // body so the gradient resolves, and the half-size shift centres the picture on the origin.
    theme.Piece("sea", "storm", [] {
        Backdrop b = StormSky(1);
        b.Add(StormSea(-1.0, 1));
        return "<defs>" + b.defs + "</defs>" + At(-BackdropW / 2.0, -BackdropH / 2.0, 1, b.body);
    }, BackdropW, BackdropH, true);
    // The shift of -100 puts the 200 px deep strip around the origin, as suits the other pieces
    // that pass true at the end.
    theme.Piece("sea", "sea-front-storm", [] { return At(0, -100, 1, SeaFront(400, 200, true)); }, 400, 300, true);
    theme.Piece("sea", "sea-front-calm", [] { return At(0, -100, 1, SeaFront(400, 200, false)); }, 400, 300, true);
    theme.Piece("sea", "island", [] { return Island(400); }, 400, 260);
    theme.Piece("sea", "sea-stack", [] { return SeaStack(300, 320); }, 320, 340);
    theme.Piece("sea", "hull", [] { return At(0, -40, 1, Hull(360)); }, 380, 200, true);
    // The sail is raised 40 px, so its boom clears the mast's foot and its peak, at y = -264,
    // stays below the mast's top at -300.
    theme.Piece("sea", "mast-sail", [] { return Mast(300) + At(0, -40, 1, Sail(180, 240)); }, 260, 320);
    theme.Piece("sea", "water-jet", [] { return WaterJet(160); }, 120, 200);
    theme.Piece("sea", "fin", [] { return Fin(160); }, 200, 170);
    theme.Piece("sea", "umbrella-up", [] { return UmbrellaUp(160); }, 200, 240);
    theme.Piece("sea", "umbrella-inside-out", [] { return UmbrellaInsideOut(160); }, 200, 240);
    theme.Piece("sea", "sponge-soaked", [] { return At(-100, -100, 1, SpongeSoaked()); }, 200, 200, true);
    // Moving the blade by (30, 30) pulls it away from the handle and opens the gap of a broken
    // paddle.
    theme.Piece("sea", "paddle-bitten", [] { return At(-100, -100, 1, PaddleHandle() + At(30, 30, 1, PaddleBlade())); }, 230, 230, true);
}
