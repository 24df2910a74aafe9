// The frozen lake's pieces (Ice.h). Props stand on their base centre, y up is
// negative; the backdrop layers are in world units through BX / BY.
#include "tools/artgen/kit/Ice.h"

#include <cmath>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Draws the frozen lake's scenery, animal and gear as SVG text, with later shapes painted over
// earlier ones. The sky comes back as a Backdrop with its gradient definition, while the lake is a
// plain string in canvas coordinates and the other pieces are strings about their own origin or in
// an item's box. Path data is assembled from coordinate pairs, and lines in a colour of their own
// go through one shared stroke helper. The block at the end registers items directly and wraps
// pieces in lambdas that fix a sample size.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

constexpr const char* Ice = "#DDF1FA";
constexpr const char* IceShine = "#F4FBFE";
constexpr const char* IceDeep = "#9FCBE3";
constexpr const char* Snow = "#F7FAFD";
constexpr const char* SnowShade = "#D3E1EF";
constexpr const char* WaterDark = "#2F6E9A";
constexpr const char* SealGrey = "#8F97AD";

// Used where the line itself carries the colour. Round caps and joins keep jagged or short strokes
// from ending in sharp corners.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

}  // namespace

Backdrop WinterSky(unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    // The id given here must match the url in the fill below, or the sky has no gradient to refer
    // to.
    b.defs = VerticalGradient("wintersky", {"#9FC6E6", "#B4D3EC", "#C4DDF0", "#CDE3F2"});
    // Runs 20 px past the canvas on every side, so no bare edge shows.
    b.body = Rect(-20, -20, BackdropW + 40, BackdropH + 40, 0, "url(#wintersky)", 0);
    b.Add(At(BX(3.2), BY(5.8), 1, Circle(0, 0, 80, "#FFF8E8", 6) + Circle(-18, -18, 30, Pal::White, 0)));
    // Clouds are added after the pale disc, so one may drift across it; the y range keeps them
    // high in the sky.
    for (int i = 0; i < 3; ++i)
        b.Add(At(BX(rng.Range(-6.0, 6.0)), BY(rng.Range(3.5, 6.8)), 1, Faded(0.9, Cloud(rng.Range(160, 250), Pal::White, rng.Next()))));
    return b;
}

// The random ranges below need more than 180 px between the horizon and bottom, or their limits
// would cross.
std::string FrozenLake(double horizon, unsigned seed) {
    Seeded rng(seed);
    const double y = BY(horizon), bottom = BackdropH + 40;
    // The sides and bottom of this outlined rectangle lie off the canvas, so only the outline
    // along the horizon is seen.
    std::string s = Rect(-20, y, BackdropW + 40, bottom - y, 0, Ice, 6);
    s += Rect(-20, y + 4, BackdropW + 40, 18, 0, IceDeep, 0);  // the far edge in shadow
    for (int i = 0; i < 14; ++i) {
        // The last factor fakes distance: a streak 50 px below the horizon gets about 0.53 of its
        // drawn width, one 800 px below gets all of it. The draws are separate declarations, so
        // they happen in a fixed order, and adding one shifts the later values.
        const double cy = rng.Range(y + 50, bottom - 100), cx = rng.Range(0, BackdropW), w = rng.Range(80, 260) * (0.5 + (cy - y) / 1600);
        s += Stroked("M" + P(cx - w / 2, cy) + " L" + P(cx + w / 2, cy - w * 0.06), IceShine, 8);
    }
    for (int i = 0; i < 6; ++i) {
        const double cy = rng.Range(y + 80, bottom - 100), cx = rng.Range(0, BackdropW), w = rng.Range(90, 200);
        s += Ellipse(cx, cy, w / 2, w / 9, Snow, 0);
    }
    return s;
}

std::string IceCrack(double length, unsigned seed) {
    Seeded rng(seed);
    const double h = length / 2;
    std::string d = "M" + P(0, -h);
    double x = 0;
    // Starts one eighth down because the top point is fixed at x 0. The sway grows towards the
    // viewer, from about 20 px either way at the first bend to 36 at the lower end, and is
    // measured from the centre line, so the crack doesn't wander off.
    for (double y = -h + length / 8; y <= h; y += length / 8) {
        x = rng.Range(-18, 18) * (1 + (y + h) / length);
        d += " L" + P(x, y);
    }
    // The same path twice: the 14 px line shows as a 3.5 px edge around the 7 px water.
    std::string s = Stroked(d, Pal::Ink, 14) + Stroked(d, WaterDark, 7);
    // small branches off the main crack
    s += Stroked("M" + P(4, -h * 0.3) + " l" + P(30, -12), WaterDark, 4) + Stroked("M" + P(-6, h * 0.35) + " l" + P(-34, 10), WaterDark, 4);
    return s;
}

// Draw the full hole first, then a figure, then the front version on top, whose ice patch and near
// rim hide the figure's lower part. Use the same width for both so the rims meet. The width must
// stay above 62.5 px, since the smallest arc has a radius of 0.16 width - 10.
std::string IceHole(double width, bool front) {
    const double rx = width / 2, ry = width * 0.16;
    if (front)  // the near rim over a patch of ice, for whoever stands in the hole down to 90 px below it
        return Rect(-rx - 4, 0, rx * 2 + 8, 90, 0, Ice, 0) + Path("M" + P(-rx, 0) + " A" + P(rx, ry) + " 0 0 0 " + P(rx, 0) + " L" + P(rx - 10, 0) + " A" + P(rx - 10, ry - 8) + " 0 0 1 " +
                        P(-rx + 10, 0) + " Z",
                    Snow, 5) +
               Path("M" + P(-rx + 12, 0) + " A" + P(rx - 12, ry - 10) + " 0 0 0 " + P(rx - 12, 0) + " Z", WaterDark, 0);
    // The water sits 2 px low, which makes the far rim 10 px deep and the near one 6.
    std::string s = Ellipse(0, 0, rx, ry, Snow, 6) + Ellipse(0, 2, rx - 12, ry - 8, WaterDark, 4);
    s += Stroked("M" + P(-rx * 0.4, 0) + " q" + P(rx * 0.2, -6) + " " + P(rx * 0.4, 0), "#5A98C2", 4);
    return s;
}

// The width is not the full extent: at 400 the bank runs from -200 to 230, and the ramp starts at
// -340. The outline is drawn again at the end because the shading and the ramp cover parts of it.
std::string SnowBank(double width, double height, bool ramp) {
    const double w = width / 2, h = height;
    std::string d = "M" + P(-w, 0) + " Q" + P(-w * 0.7, -h) + " " + P(-w * 0.2, -h) + " L" + P(w * 0.5, -h * 1.02) + " Q" +
                    P(w, -h) + " " + P(w + 30, 0) + " Z";
    std::string s = Path(d, Snow, 7);
    s += Path("M" + P(w * 0.1, -h * 0.6) + " Q" + P(w * 0.6, -h * 0.7) + " " + P(w + 20, -6) + " L" + P(w * 0.2, -6) + " Z", SnowShade, 0);
    if (ramp)
        s += Path("M" + P(-w - 140, 0) + " L" + P(-w * 0.25, -h + 6) + " L" + P(-w * 0.05, -h + 6) + " L" + P(-w * 0.2, 0) + " Z", IceDeep, 6) +
             Stroked("M" + P(-w - 90, -14) + " L" + P(-w * 0.3, -h + 24), IceShine, 8);
    return s + Path(d, "none", 7);
}

std::string Seal(double height, bool happy) {
    // The scale takes 140 units as the height, but the top of the head is at 168, so leave room
    // for that.
    const double k = height / 140;
    std::string s;
    // the body lying along the ice, the head raised on the left, flippers
    s += Path("M-60 -10 Q-70 -90 -30 -110 Q10 -120 40 -70 Q70 -30 140 -16 Q170 -8 160 0 L-40 0 Q-60 0 -60 -10 Z", SealGrey);
    s += Path("M150 -8 L190 -30 L184 0 Z M150 -6 L190 10 L160 2 Z", Darker(SealGrey, 0.1), 5);  // the tail flippers
    s += Path("M-10 -14 Q10 10 40 4 Q30 -12 -4 -24 Z", Darker(SealGrey, 0.15), 5);            // a front flipper
    s += Ellipse(20, -20, 40, 14, Lighter(SealGrey, 0.35), 0);                                 // the belly
    s += Circle(-46, -124, 44, SealGrey);                                                      // the head
    s += Ellipse(-78, -108, 18, 13, Lighter(SealGrey, 0.3), 4) + Circle(-88, -112, 6, Pal::Ink, 0);  // muzzle, nose
    // Whiskers start 5 units apart and end 9 apart, so they fan out.
    for (int i = -1; i <= 1; ++i) s += Line(-80, -104 + i * 5, -114, -108 + i * 9, 3);
    // The happy face has arched, closed eyes and a smile; the other has open eyes with a shine and
    // no mouth.
    if (happy)
        s += Stroked("M-58 -140 q8 -8 16 0 M-36 -142 q8 -8 16 0", Pal::Ink, 5) + Stroked("M-80 -98 q8 8 18 0", Pal::Ink, 4);
    else
        s += Circle(-50, -136, 7, Pal::Ink, 0) + Circle(-28, -138, 7, Pal::Ink, 0) + Circle(-48, -138, 2.5, Pal::White, 0) +
             Circle(-26, -140, 2.5, Pal::White, 0);
    return At(0, 0, k, s);
}

std::string Footprints(double width) {
    std::string s;
    const double step = 90;
    // A width of 400 gives five prints, at -200, -110, -20, 70 and 160. The count of whole steps
    // so far, odd or even, sets a print 10 px below or above the line.
    for (double x = -width / 2; x <= width / 2; x += step) {
        const double y = (static_cast<int>((x + width / 2) / step) % 2) ? 10 : -10;
        s += Ellipse(x, y, 26, 11, SnowShade, 4);
        // The toes lie to the left of the print, so the trail leads left.
        for (int t = -1; t <= 1; ++t) s += Circle(x - 22, y + t * 7, 4, SnowShade, 0);
    }
    return s;
}

std::string Skates() {
    std::string s;
    for (int i = 0; i < 2; ++i) {
        const double dx = i * 56;
        // The second boot is shifted 56 px while a boot is 72 px long, so it overlaps the toe of
        // the first.
        s += Path("M" + P(40 + dx, 60) + " L" + P(44 + dx, 128) + " L" + P(104 + dx, 132) + " Q" + P(112 + dx, 112) + " " + P(80 + dx, 104) +
                      " L" + P(76 + dx, 60) + " Z",
                  i ? Pal::Red : Pal::Pink);
        s += Rect(38 + dx, 56, 42, 12, 5, Pal::Cream, 4);
        s += Line(40 + dx, 146, 112 + dx, 146, 6, Pal::StoneDark) + Line(56 + dx, 132, 56 + dx, 146, 5) + Line(96 + dx, 132, 96 + dx, 146, 5);
    }
    return s;
}

std::string Sled() {
    std::string s = Rect(30, 96, 140, 22, 6, Pal::Red, 5) + Rect(34, 80, 132, 18, 6, "#F07A70", 5);
    // One runner drawn twice, 12 px then 6, leaving a 3 px edge; both copies of the path must stay
    // the same.
    s += Stroked("M30 140 L160 140 Q188 140 186 116", Pal::Ink, 12) + Stroked("M30 140 L160 140 Q188 140 186 116", Pal::StoneDark, 6);
    s += Line(60, 118, 60, 140, 6) + Line(140, 118, 140, 140, 6);
    s += Stroked("M166 90 Q190 70 178 56", Pal::Ink, 6);
    return s;
}

std::string Snowshoes() {
    std::string s;
    for (int i = 0; i < 2; ++i) {
        const double cx = 70 + i * 62;
        s += Ellipse(cx, 100, 30, 64, Pal::Wood);
        s += Ellipse(cx, 100, 20, 52, Pal::Cream, 4);
        // Five laces from y 68 to 132. Their half length of 18 meets the wooden rim near its 20 px
        // inner edge, and the blue strap is drawn last to lie over them.
        for (int j = -2; j <= 2; ++j) s += Line(cx - 18, 100 + j * 16, cx + 18, 100 + j * 16, 3, Pal::WoodDark);
        s += Rect(cx - 16, 86, 32, 14, 4, Pal::Blue, 4);
    }
    return s;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Ice) {
    using namespace Art::Kit;
    theme.Item("skates", Skates);
    theme.Item("sled", Sled);
    theme.Item("snowshoes", Snowshoes);
    // The trailing true marks the crack, the hole and the footprints, which are drawn about their
    // centre; the snowbank and the seals stand on y = 0 and go without it.
    theme.Piece("ice", "ice-crack", [] { return IceCrack(220); }, 80, 230, true);
    theme.Piece("ice", "ice-hole", [] { return IceHole(200); }, 210, 70, true);
    theme.Piece("ice", "snowbank", [] { return SnowBank(400, 260); }, 600, 270);
    theme.Piece("ice", "seal", [] { return Seal(140); }, 320, 180);
    theme.Piece("ice", "seal-happy", [] { return Seal(140, true); }, 320, 180);
    theme.Piece("ice", "footprints", [] { return Footprints(400); }, 460, 60, true);
}
