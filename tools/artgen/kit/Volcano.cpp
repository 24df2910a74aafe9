// Volcano country: the ashen sky, the cone, terraces, hot ground, the geyser, lava
// crust, and the objects that get a climber past them.
#include "tools/artgen/kit/Volcano.h"

#include "tools/artgen/kit/Themes.h"

#include <algorithm>
#include <cmath>

namespace Art::Kit {

namespace {

constexpr double W = BackdropW, H = BackdropH;
const std::string RockDark = "#5C4358", RockMid = "#76566A", RockLight = "#9A7A86", Crust = "#47364A";
const std::string LavaBright = "#FFB347";

// A space between the two numbers is how path data takes a point; callers add the command letter
// and the separators around it.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// An open path stroked in a colour of its own (a glowing vein, a wisp).
std::string Vein(const std::string& d, const std::string& colour, double width) {
    // The fill has to be "none", since SVG fills even an open path with black by default. Round
    // caps and joins let strokes of falling width be laid over the same path and nest evenly, as
    // VolcanoFace does for its lava runs.
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// The pieces of [left, right] that no gap takes.
std::vector<Span> Solid(double left, double right, const std::vector<Span>& gaps) {
    // Starts with the whole span and cuts every piece by one gap at a time, so gaps may overlap
    // and come in any order while the pieces stay sorted from left to right. For [-9, 2] and the
    // gap [-2.5, -1.3] it gives [-9, -2.5] and [-1.3, 2].
    std::vector<Span> out{{left, right}};
    for (const Span& g : gaps) {
        std::vector<Span> next;
        for (const Span& s : out) {
            // A gap that only touches the end of a piece leaves it whole.
            if (g.second <= s.first || g.first >= s.second) {
                next.push_back(s);
                continue;
            }
            // Both tests are strict, so a gap starting or ending level with the piece leaves no
            // sliver of zero width, and one that covers the piece removes it.
            if (g.first > s.first) next.push_back({s.first, g.first});
            if (g.second < s.second) next.push_back({g.second, s.second});
        }
        out = next;
    }
    return out;
}

// A slab of rock from px x0 to x1, flat top at y0 down to y1, its open ends rounded.
std::string Block(double x0, double x1, double y0, double y1, bool roundLeft, bool roundRight, const std::string& fill) {
    // Both corners are curved in either case. An end that should look cut off is moved 20 px
    // outwards instead: with k = 16 its curve is over 4 px before x0, so the top is flat from x0
    // on. That suits ends lying on the picture's edge.
    const double l = roundLeft ? x0 : x0 - 20, r = roundRight ? x1 : x1 + 20, k = 16;
    return Path("M" + P(l, y1) + " L" + P(l, y0 + k) + " Q" + P(l, y0) + " " + P(l + k, y0) + " L" + P(r - k, y0) + " Q" + P(r, y0) +
                    " " + P(r, y0 + k) + " L" + P(r, y1) + " Z",
                fill, 6);
}

}  // namespace

Backdrop AshSky(unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    // Flat bands from the plum of the ash high up to the glow over the crater.
    const std::string bands[] = {"#3E2A4C", "#4E2F55", "#61345C", "#77395F", "#8E4062", "#A84A63", "#C25A62", "#D96F60", "#EC875E"};
    // Must match the number of colours in bands, which the loop indexes with i.
    const int n = 9;
    for (int i = 0; i < n; ++i) {
        const double y0 = BY(13.2) + (BY(0) - BY(13.2)) * i / n;
        // Each band is 2 px taller than its ninth of the height, so the next one overlaps it and
        // no seam shows between the flat colours. The last band runs on to 40 px below the
        // picture, behind whatever ground is drawn later.
        b.Add(Rect(-20, y0, W + 40, i == n - 1 ? H - y0 + 40 : (BY(0) - BY(13.2)) / n + 2, 0, bands[i], 0));
    }
    for (int i = 0; i < 5; ++i)
        b.Add(At(BX(rng.Range(-7, 7)), BY(rng.Range(7.5, 12)), 1, Cloud(rng.Range(220, 360), i % 2 ? "#5E4766" : "#6E5470", rng.Next())));
    // Px y grows downwards, so BY(12) is the smaller bound and comes first. Every third ember is
    // orange, the others yellow.
    for (int i = 0; i < 24; ++i)  // embers drifting high up
        b.Add(Circle(rng.Range(40, W - 40), rng.Range(BY(12), BY(4)), rng.Range(3, 6), i % 3 ? "#F7C948" : "#F39A4A", 0));
    return b;
}

// Builds the string from back to front: cone, ribs, glowing bowl, lit lip, then the lava runs.
// Later shapes paint over earlier ones, so the order of the appends matters.
std::string VolcanoFace(Span crater, double rim, double foot, const std::vector<std::pair<double, double>>& runs, unsigned seed) {
    Seeded rng(seed);
    const double c0 = BX(crater.first), c1 = BX(crater.second), top = BY(rim), bottom = BY(foot);
    const double lip = 90;  // the rim runs flat this far beyond the mouth on each side
    // The cone: concave flanks from the rim's ends to the edges at `foot`.
    std::string d = "M" + P(-40, H + 40) + " L" + P(-40, bottom) + " Q" + P(c0 - 260, bottom - 120) + " " + P(c0 - lip, top + 10) +
                    " Q" + P(c0 - lip, top) + " " + P(c0 - lip + 20, top) + " L" + P(c1 + lip - 20, top) + " Q" + P(c1 + lip, top) +
                    " " + P(c1 + lip, top + 10) + " Q" + P(c1 + 260, bottom - 120) + " " + P(W + 40, bottom) + " L" +
                    P(W + 40, H + 40) + " Z";
    // The outline passes 40 px outside the picture at the sides and below, so its stroke is seen
    // only along the flanks and the rim. The flanks are concave because their control points sit
    // low, 120 px above the foot, and 260 px out from the mouth.
    std::string s = Path(d, RockMid, 8);
    // Darker ribs down the flanks.
    for (int i = 0; i < 7; ++i) {
        // Ribs start at least 120 px under the rim, which keeps them clear of the bowl drawn next.
        const double x = rng.Range(c0 - 300, c1 + 300), y = rng.Range(top + 120, top + 700);
        // The sign follows the side of the crater's middle on which the rib starts. Left of it
        // both the bend and the end move left, right of it both move right, so the ribs fan
        // outwards with the slope.
        s += Path("M" + P(x, y) + " q" + P((x < (c0 + c1) / 2 ? -1 : 1) * rng.Range(40, 90), rng.Range(120, 220)) + " " +
                      P((x < (c0 + c1) / 2 ? -1 : 1) * rng.Range(60, 140), rng.Range(260, 420)),
                  "none", 6);
    }
    // The mouth: a glowing bowl sunk into the rim.
    s += Path("M" + P(c0, top + 4) + " Q" + P((c0 + c1) / 2, top + 90) + " " + P(c1, top + 4) + " Z", Pal::Lava, 6);
    // A quadratic curve gets only half way to its control point, so the outer bowl is about 47 px
    // deep and this one about 29. Being narrower by 30 px at each end too, it leaves a border of
    // the darker lava around the bright middle.
    s += Path("M" + P(c0 + 30, top + 8) + " Q" + P((c0 + c1) / 2, top + 50) + " " + P(c1 - 30, top + 8) + " Z", LavaBright, 0);
    // Drawn after the bowl so that it covers the bowl's upper edge, which lies 4 px under the rim.
    s += Rect(c0 - lip, top - 6, c1 - c0 + lip * 2, 18, 9, RockLight, 0);  // the lit lip of the rim
    // Lava runs spilling from the mouth down the flanks, wavering as they go.
    for (const auto& [rx, ry] : runs) {
        // A run leaves the mouth 70 px to the left or right of its middle, on the side where it
        // ends, so runs to opposite flanks don't cross at the top.
        const double x = BX(rx), y = BY(ry), from = (c0 + c1) / 2 + (x < (c0 + c1) / 2 ? -70 : 70);
        // The first control point is pushed right and the second left, which bends the run into an
        // S.
        const double w1 = rng.Range(30, 50), w2 = rng.Range(-50, -30);
        const std::string centre = "M" + P(from, top + 30) + " C" + P(from + w1, top + (y - top) * 0.3) + " " + P(x + w2, top + (y - top) * 0.6) +
                                   " " + P(x, y);
        // One path is stroked three times, widest first: 40, 28 and 10 px. That leaves 6 px of ink
        // and then 9 px of lava on each side of the bright core, an outline that follows the curve
        // without a second path.
        s += Vein(centre, Pal::Ink, 40) + Vein(centre, Pal::Lava, 28) + Vein(centre, LavaBright, 10);
    }
    return s;
}

std::string AshGround(double top, unsigned seed, const std::vector<Span>& gaps) {
    Seeded rng(seed);
    const double y = BY(top);
    std::string s;
    // World x -9 and 9 stand for the picture's sides here. Only an end strictly between them is a
    // bank beside a gap, and only such an end gets a rounded corner from Block.
    for (const Span& part : Solid(-9, 9, gaps)) {
        const double x0 = BX(part.first), x1 = BX(part.second);
        s += Block(x0, x1, y, H + 40, part.first > -9, part.second < 9, RockDark);
        // The strip is clamped to 20 px beyond the picture and then inset by 4 px at both ends, so
        // it stays within the outline at a bank and still reaches past the picture's edge
        // elsewhere.
        s += Rect(std::max(x0, -20.0) + 4, y + 4, std::min(x1, W + 20) - std::max(x0, -20.0) - 8, 18, 6, RockMid, 0);
        s += Rect(std::max(x0, -20.0) + 4, y + 150, std::min(x1, W + 20) - std::max(x0, -20.0) - 8, 28, 0, Crust, 0);
        // One pebble for each 70000 square px, rounded down: a part 1000 px wide and 280 deep gets
        // 4, one 300 by 200 gets none.
        const int pebbles = static_cast<int>((x1 - x0) * (H - y) / 70000);
        // Pebbles keep to 200 px or more below the surface, under the dark band that ends at 178.
        for (int i = 0; i < pebbles; ++i)
            s += Ellipse(rng.Range(std::max(x0, 0.0) + 30, std::min(x1, W) - 30), rng.Range(y + 200, H - 20), rng.Range(10, 22),
                         rng.Range(7, 12), Crust, 4);
    }
    return s;
}

std::string Terrace(Span span, double top, double foot, const std::vector<Span>& gaps, unsigned seed) {
    Seeded rng(seed);
    const double y0 = BY(top), y1 = BY(foot);
    std::string s;
    // The face first, as one piece under the top (trenches only cut the top).
    const double l = BX(span.first), r = BX(span.second);
    // The face begins 30 px down, behind the 60 px cap pieces drawn after it, so the overlap hides
    // the join. Inside a gap its upper edge is bare until LavaTrench covers it: with the default
    // depth the lava surface lies 25 px down, 5 px above that edge.
    s += Block(l, r, y0 + 30, y1, span.first > -9, span.second < 9, "#6A4C60");
    // The count goes by the full length, while the positions are clamped to the visible part, so a
    // terrace running off the picture has its cracks closer together.
    for (int i = 0; i < static_cast<int>((r - l) / 160); ++i) {
        const double x = rng.Range(std::max(l, 0.0) + 30, std::min(r, W) - 60), yy = rng.Range(y0 + 90, y1 - 30);
        s += Path("M" + P(x, yy) + " q" + P(30, -10) + " " + P(60, 0), "none", 5);
    }
    for (const Span& part : Solid(span.first, span.second, gaps)) {
        const double x0 = BX(part.first), x1 = BX(part.second);
        // An end is rounded if a gap made it, or if it is the terrace's own end and not at the
        // picture's side. For the span [-9, 2] cut at [-2.5, -1.3], only the end at -9 stays
        // square.
        s += Block(x0, x1, y0, y0 + 60, part.first > span.first || span.first > -9, part.second < span.second || span.second < 9, RockMid);
        s += Rect(std::max(x0, -20.0) + 6, y0 + 4, std::min(x1, W + 20) - std::max(x0, -20.0) - 12, 16, 6, RockLight, 0);
    }
    return s;
}

std::string LavaTrench(Span span, double top, double below, unsigned seed) {
    Seeded rng(seed);
    // A world unit is 100 px. The bottom is fixed at 70 px under the terrace top whatever `below`
    // is, so the surface lies above it only for values under 0.7, and the bubbles' range of
    // heights needs less than 0.42. The default 0.25 puts them between 49 and 66 px down.
    const double x0 = BX(span.first), x1 = BX(span.second), y = BY(top) + below * 100, bottom = BY(top) + 70;
    // The lava is 6 px wider than the gap at each side and so overlaps the banks, leaving no slit
    // between them. For this it has to be drawn after the terrace.
    std::string s = Path("M" + P(x0 - 6, y) + " L" + P(x0 - 6, bottom) + " Q" + P((x0 + x1) / 2, bottom + 40) + " " + P(x1 + 6, bottom) +
                             " L" + P(x1 + 6, y) + " Z",
                         Pal::Lava, 6);
    s += Rect(x0, y + 3, x1 - x0, 12, 6, LavaBright, 0);
    // One bubble for each full 50 px: the theme's trench, 1.2 units or 120 px wide, gets 2.
    for (int i = 0; i < static_cast<int>((x1 - x0) / 50); ++i)
        s += Circle(rng.Range(x0 + 16, x1 - 16), rng.Range(y + 24, bottom - 4), rng.Range(6, 12), Pal::Yellow, 0);
    return s;
}

std::string HotCrust(Span span, double top, unsigned seed) {
    Seeded rng(seed);
    const double x0 = BX(span.first), x1 = BX(span.second), y = BY(top);
    // The glow underneath, then dark plates with gaps that show it.
    std::string s = Rect(x0, y - 10, x1 - x0, 48, 14, Pal::Lava, 6);
    double x = x0 + 6;
    // Stops when 30 px or less remain. The last plate is cut to end 6 px before x1, and this test
    // keeps it wider than 24 px, enough for its bottom edge, which is 12 px shorter than its top.
    // A span of 36 px or less gets glow but no plates.
    while (x < x1 - 30) {
        const double w = std::min(rng.Range(70, 120), x1 - 6 - x);
        s += Path("M" + P(x, y + 2) + " Q" + P(x + w * 0.5, y - rng.Range(10, 18)) + " " + P(x + w, y + 2) + " L" + P(x + w - 6, y + 30) +
                      " L" + P(x + 6, y + 30) + " Z",
                  Crust, 5);
        // The 10 to 16 px skipped here are the seams through which the glow drawn first is seen.
        x += w + rng.Range(10, 16);
    }
    // Each wisp is two curves, one bowing left and one right, rising 72 px in all from 24 px above
    // the ground.
    for (int i = 0; i < static_cast<int>((x1 - x0) / 90); ++i)  // wisps of heat
        s += Vein("M" + P(rng.Range(x0 + 20, x1 - 20), y - 24) + " q" + P(-10, -18) + " " + P(0, -36) + " q" + P(10, -18) + " " + P(0, -36),
                  "#F8B08A", 5);
    return s;
}

std::string Trail(double x0, double y0, double x1, double y1) {
    std::string s;
    // The length in world units over 0.42, rounded down, so stones are never set closer than 0.42
    // except on short trails. At least 2 steps also keeps the division by steps below from being
    // by zero. From (-3.3, 1.7) to (-2.1, 4.7) the length is about 3.23, giving 7 steps and, with
    // both ends included, 8 stones.
    const int steps = std::max(2, static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 0.42));
    for (int i = 0; i <= steps; ++i) {  // rough stones laid as steps, a little off the line each
        // The px offset cycles through -10, 0 and 10.
        const double t = static_cast<double>(i) / steps, x = BX(x0 + (x1 - x0) * t) + ((i % 3) - 1) * 10, y = BY(y0 + (y1 - y0) * t);
        const double w = 54 + (i % 2) * 14;
        s += Path("M" + P(x - w / 2, y + 8) + " Q" + P(x - w / 2, y - 10) + " " + P(x - w * 0.1, y - 11) + " L" + P(x + w * 0.3, y - 10) +
                      " Q" + P(x + w / 2, y - 8) + " " + P(x + w / 2, y + 8) + " Z",
                  RockLight, 4);
    }
    return s;
}

std::string Volcano(double height, unsigned seed) {
    // Coordinates are written for a height of 300 and scaled by s; the outline widths that are
    // plain numbers are not scaled.
    const double s = height / 300;
    std::string t = SmokePlume(120 * s, seed);
    t = At(0, -230 * s, 1, t);
    // The cone goes in front of the smoke in the string and is therefore painted beneath it. The
    // mouth and the lava streak are appended afterwards and lie over both.
    t = Path("M" + P(-160 * s, 0) + " Q" + P(-80 * s, -90 * s) + " " + P(-40 * s, -226 * s) + " L" + P(40 * s, -226 * s) + " Q" +
                 P(80 * s, -90 * s) + " " + P(160 * s, 0) + " Z",
             RockMid) +
        t;
    t += Path("M" + P(-34 * s, -224 * s) + " Q" + P(0, -206 * s) + " " + P(34 * s, -224 * s) + " Z", Pal::Lava, 5);
    t += Vein("M" + P(-10 * s, -214 * s) + " Q" + P(-30 * s, -130 * s) + " " + P(-60 * s, -60 * s), Pal::Lava, 12 * s);
    return t;
}

std::string SmokePlume(double height, unsigned seed) {
    Seeded rng(seed);
    const double s = height / 300;
    std::string t;
    for (int i = 0; i < 6; ++i) {
        // Each puff sits 48 units above the last and is 9 larger in radius, from 34 up to 79.
        // Neighbours' radii add up to far more than 48, so the plume has no breaks.
        const double y = -30 - i * 48, r = 34 + i * 9;
        t += Circle(rng.Range(-14, 14) * s + i * 6 * s, y * s, r * s, i % 2 ? "#8C7A8E" : "#A393A4", 5);
    }
    return t;
}

std::string GeyserVent(double width) {
    const double s = width / 200;
    // The dark hole is laid over the ring, and the loose stones come last so that they break up
    // the ring's even outline.
    return Ellipse(0, -6 * s, 100 * s, 28 * s, Pal::StoneDark) + Ellipse(0, -8 * s, 62 * s, 14 * s, "#2E2238", 0) +
           Ellipse(-70 * s, -10 * s, 26 * s, 16 * s, Pal::Stone, 5) + Ellipse(74 * s, -8 * s, 22 * s, 14 * s, Pal::Stone, 5) +
           Ellipse(-20 * s, 14 * s, 30 * s, 12 * s, Pal::Stone, 5) + Ellipse(34 * s, 12 * s, 24 * s, 10 * s, Pal::Stone, 5);
}

std::string SteamJet(double width, double height) {
    const double hw = width / 2;
    std::string t = Path("M" + P(-hw * 0.4, 0) + " L" + P(-hw * 0.9, -height + hw) + " Q" + P(0, -height - hw * 0.6) + " " + P(hw * 0.9, -height + hw) +
                             " L" + P(hw * 0.4, 0) + " Z",
                         "#F4F1F7", 6);
    // Billows down both sides, bigger as they rise.
    for (int i = 0; i < 6; ++i) {
        // f is the middle of each sixth of the height, from 1/12 to 11/12. For a width of 140 the
        // radius grows from about 27 to 57 px. The right billow is lifted by 0.4 of its radius so
        // the two sides don't mirror each other.
        const double f = (i + 0.5) / 6, y = -height * f, r = hw * (0.35 + 0.5 * f);
        t += Circle(-hw * (0.4 + 0.5 * f), y, r, "#FFFFFF", 5) + Circle(hw * (0.4 + 0.5 * f), y - r * 0.4, r, "#FFFFFF", 5);
    }
    // This crown covers the column's top and rises 0.7 of hw above `height`: a jet of 140 by 360
    // reaches 409 px, which is why its piece is given a box 420 tall.
    t += Circle(0, -height + hw * 0.3, hw, "#FFFFFF", 5);
    t += Vein("M" + P(0, -hw * 0.4) + " L" + P(0, -height * 0.75), "#DCD6E6", hw * 0.25);
    return t;
}

std::string LavaCrust(double width, unsigned seed) {
    Seeded rng(seed);
    const double h = width / 4;
    std::string t = Rect(-width / 2, 0, width, h, h * 0.4, Crust, 6);
    for (int i = 0; i < 4; ++i) {
        // One crack near the middle of each quarter, shifted by up to 10 px. Its two strokes fall
        // 0.7 of the depth in all, so from 6 px down it ends at 58.5 in a slab 75 deep, short of
        // the lower edge.
        const double x = -width / 2 + width * (i + 0.5) / 4 + rng.Range(-10, 10);
        t += Vein("M" + P(x, 6) + " l" + P(rng.Range(-14, 14), h * 0.35) + " l" + P(rng.Range(-10, 10), h * 0.35), "#8A4A4A", 5);
    }
    return t + Rect(-width / 2 + 10, 6, width - 20, 10, 5, "#6A5468", 0);
}

std::string SteppingStone(double width, unsigned seed) {
    Seeded rng(seed);
    // One value varies the whole shape: a positive `a` moves the crown right and lifts the right
    // shoulder, a negative one does the reverse.
    const double h = width * 0.32, a = rng.Range(-6, 6);
    return Path("M" + P(-width / 2, 0) + " Q" + P(-width / 2 - 4, -h) + " " + P(-width * 0.1 + a, -h) + " Q" + P(width / 2 + 6, -h - a * 0.5) +
                    " " + P(width / 2, 0) + " Z",
                Pal::Stone) +
           Ellipse(-width * 0.15, -h * 0.7, width * 0.2, h * 0.14, "#CAC6D6", 0);
}

std::string RockPile(double width, double height, unsigned seed) {
    Seeded rng(seed);
    const double hw = width / 2;
    // The mound itself, then rocks over it from the top row down, each row in
    // front of the one above it, so the heap reads solid to its crown.
    std::string t = Path("M" + P(-hw, 0) + " Q" + P(-hw * 0.8, -height * 0.75) + " " + P(0, -height) + " Q" + P(hw * 0.8, -height * 0.75) +
                             " " + P(hw, 0) + " Z",
                         RockDark, 6);
    const int rows = 4;
    // The top row holds 1 rock and the bottom row 4, 10 in all. Row 0 is the lowest, so counting
    // down paints it last.
    for (int row = rows - 1; row >= 0; --row) {
        const int n = rows - row;
        const double y = -height * (row + 0.15) / rows + 6, span = width * (0.95 - row * 0.2);
        for (int i = 0; i < n; ++i) {
            const double x = -span / 2 + span * (i + 0.5) / n + rng.Range(-8, 8);
            // Rocks are a quarter wider than their slot so that neighbours overlap. In a pile 300
            // wide, the bottom row has slots of about 71 px and rocks of 89. Adding row to i
            // shifts the colour pattern by one from row to row.
            t += At(x, y, 1, Rock(span / n * 1.25, (i + row) % 2 ? RockMid : RockLight, rng.Next()));
        }
    }
    return t;
}

std::string Boulder(double width, unsigned seed) {
    Seeded rng(seed);
    const double r = width / 2;
    // Seven knobbly corners joined by soft curves: a lump, not a ball.
    std::vector<std::pair<double, double>> corners;
    for (int i = 0; i < 7; ++i) {
        // Corners are 1/7 of a turn apart, about 0.143, and each strays by at most 0.03, so they
        // can't change places and the outline doesn't cross itself.
        const double a = (i / 7.0 + rng.Range(-0.03, 0.03)) * 2 * 3.14159265, k = r * rng.Range(0.86, 1.0);
        corners.push_back({std::cos(a) * k, std::sin(a) * k * 0.92});
    }
    auto mid = [&](int i) {
        const auto& a = corners[i % 7];
        const auto& b = corners[(i + 1) % 7];
        return P((a.first + b.first) / 2, (a.second + b.second) / 2);
    };
    std::string d = "M" + mid(0);
    // Corners are only control points; the curves meet at the midpoints between them, where both
    // run along the same edge, so no kink shows. The last pass wraps round to corner 0 and ends at
    // mid(0), where the path began.
    for (int i = 1; i <= 7; ++i) d += " Q" + P(corners[i % 7].first, corners[i % 7].second) + " " + mid(i);
    return Path(d + " Z", RockDark, 6) + Ellipse(-r * 0.3, -r * 0.4, r * 0.32, r * 0.16, RockLight, 0) +
           Path("M" + P(r * 0.05, r * 0.25) + " q" + P(r * 0.25, -r * 0.12) + " " + P(r * 0.45, r * 0.08), "none", 5);
}

// ---- objects, in their 200 box ------------------------------------------------------------

std::string StoneSlab() {
    // Two equal ellipses 16 px apart; the part of the darker one left uncovered reads as the
    // slab's thickness.
    return Ellipse(100, 128, 86, 34, Pal::StoneDark) + Ellipse(100, 112, 86, 34, Pal::Stone) +
           Ellipse(76, 104, 30, 10, "#CAC6D6", 0) + Path("M120 100 q14 6 30 2", "none", 4) + Path("M60 122 q12 4 22 0", "none", 4);
}

std::string Shield() {
    std::string s = Circle(100, 100, 84, Pal::Wood, 8);
    // The outer seams are 12 px shorter at each end to follow the circle. All their ends lie about
    // 76 px from the centre, under the metal band drawn next, which covers 66 to 78.
    for (int i = -1; i <= 1; ++i) s += Line(100 + i * 40, 24 + std::abs(i) * 12, 100 + i * 40, 176 - std::abs(i) * 12, 5, Pal::WoodDark);
    s += "<circle cx=\"100\" cy=\"100\" r=\"72\" fill=\"none\" stroke=\"" + std::string(Pal::StoneDark) + "\" stroke-width=\"12\"/>";
    s += Circle(100, 100, 24, Pal::Stone, 6) + Circle(94, 94, 7, "#E4E1EC", 0);
    for (int i = 0; i < 8; ++i) {
        // Rivets every 45 degrees at radius 72, the middle of the band.
        const double a = i * 3.14159265 / 4;
        s += Circle(100 + std::cos(a) * 72, 100 + std::sin(a) * 72, 5, "#E4E1EC", 0);
    }
    return s;
}

std::string HardHat() {
    // Order matters: the brim covers the dome's lower edge, and the lamp covers part of the ridge
    // line.
    return Path("M30 140 Q30 50 100 44 Q170 50 170 140 Z", Pal::Yellow, 8) + Rect(14, 132, 172, 26, 12, "#E0A92E", 7) +
           Path("M100 46 L100 132", "none", 6) + Rect(84, 70, 32, 28, 8, Pal::Cream, 6) + Circle(100, 84, 9, "#FCE38A", 0) +
           Ellipse(66, 78, 16, 10, "#FCE38A", 0);
}

std::string WaterBarrel() {
    std::string s = Path("M42 40 Q30 110 42 180 L158 180 Q170 110 158 40 Z", Pal::Wood, 8);
    s += Rect(34, 64, 132, 14, 6, Pal::StoneDark, 5) + Rect(32, 144, 136, 14, 6, Pal::StoneDark, 5);
    // The seams stop 6 px short of both hoops, which end at 78 and start again at 144.
    for (int x : {74, 100, 126}) s += Line(x, 84, x, 138, 4, Pal::WoodDark);
    // The water is centred on the top edge and as wide as the opening, 42 to 158, so it hides that
    // straight edge.
    s += Ellipse(100, 40, 58, 16, Pal::Water, 6) + Ellipse(86, 36, 22, 6, Pal::WaterLight, 0);
    s += Path("M100 12 Q114 30 110 38 Q106 46 100 46 Q94 46 90 38 Q86 30 100 12 Z", Pal::WaterLight, 5);  // a drop over it
    return s;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Volcano) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("stoneslab", StoneSlab);
    theme.Item("shield", Shield);
    theme.Item("hardhat", HardHat);
    theme.Item("waterbarrel", WaterBarrel);
    theme.Piece("backdrop", "volcano", [] {
        Backdrop b = AshSky(1);
        // Layers are added from the farthest to the nearest. The first lava run ends in the middle
        // of the terrace's gap, 0.3 under its top, so it seems to feed the trench; the second ends
        // 0.2 under the ground's surface, where AshGround covers it.
        b.Add(VolcanoFace({-1.7, 1.7}, 4.8, -0.5, {{-1.9, 1.2}, {4.9, -3.2}}));
        b.Add(Trail(-3.3, 1.7, -2.1, 4.7));
        b.Add(Terrace({-9, 2.0}, 1.5, -3.0, {{-2.5, -1.3}}));
        // Must repeat the gap and the top given to Terrace above, or the lava won't sit in its
        // trench.
        b.Add(LavaTrench({-2.5, -1.3}, 1.5));
        b.Add(AshGround(-3.0));
        b.Add(HotCrust({-2.4, 0.2}, -3.0));
        // Layers are drawn from the picture's top left corner; this shift puts the origin at the
        // middle of the bottom edge.
        return At(-BackdropW / 2.0, -BackdropH, 1, b.body);
    }, BackdropW, BackdropH);
    theme.Piece("volcano", "volcano", [] { return Volcano(300); }, 340, 330);
    theme.Piece("volcano", "smoke-plume", [] { return SmokePlume(300); }, 200, 320);
    theme.Piece("volcano", "geyser-vent", [] { return GeyserVent(240); }, 260, 80);
    theme.Piece("volcano", "steam-jet", [] { return SteamJet(140, 360); }, 300, 420);
    // A crust 300 wide is 75 deep with its top at 0, so lifting it by 70 brings its base close to
    // the origin, as for the other props.
    theme.Piece("volcano", "lava-crust", [] { return At(0, -70, 1, LavaCrust(300)); }, 320, 90);
    theme.Piece("volcano", "stepping-stone", [] { return SteppingStone(160); }, 180, 70);
    theme.Piece("volcano", "rock-pile", [] { return RockPile(300, 200); }, 320, 220);
    theme.Piece("volcano", "boulder", [] { return Boulder(200); }, 220, 220, true);
}
