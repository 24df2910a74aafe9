// The bazaar town's pieces (Town.h). Props stand on their base centre, y up is
// negative; the backdrop layers are in world units through BX / BY.
#include "tools/artgen/kit/Town.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/kit/Animals.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// The unnamed namespace keeps this helper private to its source file, so another theme can have a
// `P` of its own.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

constexpr const char* Brass = "#E9B949";
constexpr const char* BrassLight = "#F8DE8A";
constexpr const char* BrassDark = "#C8952E";
constexpr const char* Wicker = "#D9A85E";
constexpr const char* WickerDark = "#A8743A";
constexpr const char* Plaster = "#F4DDB0";
constexpr const char* DonkeyGrey = "#A49DB3";

// A stroke of one colour with no fill (a rope, a crease).
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    // Without the explicit none, SVG would fill the area between the curve and its chord.
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}
// A rope: the outline stroke under its own colour, so it reads at any scale.
std::string Corded(const std::string& d, const std::string& colour, double width) {
    // The ink is 8 px wider, which leaves 4 px of outline on either side: a 12 px rope lies on a
    // 20 px stroke.
    return Stroked(d, Pal::Ink, width + 8) + Stroked(d, colour, width);
}

// An arch opening: straight sides, a round top, base at `bottom`.
std::string Arch(double cx, double bottom, double w, double h, const std::string& fill, double sw = 5) {
    // The round top takes half the width out of the height, so h must be at least w / 2. A window
    // of 46 x 70 has straight sides of 47 px and an arch of radius 23.
    return Path("M" + P(cx - w / 2, bottom) + " L" + P(cx - w / 2, bottom - h + w / 2) + " A" + P(w / 2, w / 2) + " 0 0 1 " +
                    P(cx + w / 2, bottom - h + w / 2) + " L" + P(cx + w / 2, bottom) + " Z",
                fill, sw);
}

// ---- houses ----------------------------------------------------------------------------------

std::string HouseBody(double w, double h, const std::string& wall, Seeded& rng, bool far) {
    // The wall stands on y = 0 with its two upper corners rounded by 18 px. `far` changes only
    // line widths, the glass colour and the sills; the layout and the random draws stay the same.
    std::string s = Path("M" + P(-w / 2, 0) + " L" + P(-w / 2, -h + 18) + " Q" + P(-w / 2, -h) + " " + P(-w / 2 + 18, -h) +
                             " L" + P(w / 2 - 18, -h) + " Q" + P(w / 2, -h) + " " + P(w / 2, -h + 18) + " L" + P(w / 2, 0) + " Z",
                         wall, far ? 5 : 6);
    s += Rect(-w / 2 + 4, -h + 26, w - 8, 10, 0, Darker(wall, 0.12), 0);  // the parapet's shadow line
    // Far windows take a darker shade of their own wall, so that a distant row stays low in
    // contrast behind the scene.
    const std::string glass = far ? Darker(wall, 0.3) : "#5B4E78";
    // There is one column for every full 90 px, and at least one, which also keeps the division
    // below away from zero. A 320 px house gets 3 columns about 107 px apart, with windows capped
    // at 46 px.
    const int cols = std::max(1, static_cast<int>(w / 90));
    const double gap = w / cols, ww = std::min(46.0, gap * 0.5);
    // Rows are 130 px apart and stop before a window would end within 50 px of the ground. At
    // height 620 their tops are at -550, -420, -290 and -160. A house of 190 px or less has none.
    for (double top = -h + 70; top < -120; top += 130)
        for (int c = 0; c < cols; ++c) {
            // Some places in the grid stay blank, so houses of the same size differ. The pick is
            // made for every place, whether or not a window follows.
            if (rng.Pick(4) == 0) continue;
            const double cx = -w / 2 + gap * (c + 0.5);
            s += Arch(cx, top + 70, ww, 70, glass, far ? 4 : 5);
            // The sill overlaps the window's foot by 4 px and hides its lower outline.
            if (!far) s += Rect(cx - ww / 2 - 6, top + 66, ww + 12, 10, 4, Darker(wall, 0.2), 4);
        }
    return s;
}

}  // namespace

std::string TownHouse(double width, double height, const std::string& wall, unsigned seed) {
    Seeded rng(seed);
    std::string s = HouseBody(width, height, wall, rng, false);
    // a wooden balcony with a lattice, under the top floor's windows
    const double bx = width * 0.12, by = -height + 180;
    // The balcony hangs from the roof's height, not from the ground: its little roof peaks 154 px
    // below the top, 8 px under the upper windows' sills, whatever the height. It is painted after
    // the body because it covers part of the second row.
    s += Rect(bx - 60, by, 120, 70, 6, Pal::Wood) + Rect(bx - 70, by + 66, 140, 14, 5, Pal::WoodDark);
    for (double x = bx - 44; x <= bx + 44; x += 22) s += Line(x, by + 8, x, by + 62, 4, Pal::WoodDark);
    s += Path("M" + P(bx - 70, by) + " L" + P(bx, by - 26) + " L" + P(bx + 70, by) + " Z", Pal::WoodDark, 5);
    // The knob is placed relative to the door's centre, so both must move together.
    s += Arch(-width * 0.22, 0, 70, 120, Pal::WoodDark) + Circle(-width * 0.22 + 18, -56, 5, Pal::Yellow, 3);
    return s;
}

std::string Dome(double width, const std::string& fill) {
    // Heights follow from the radius: the drum takes 0.5 r, the shell ends at 2.05 r and the spike
    // at 2.5 r. A dome 160 px wide is therefore 200 px tall, which matters when it is put on a
    // roof.
    const double r = width / 2;
    std::string s = Rect(-r * 0.8, -r * 0.5, r * 1.6, r * 0.5, 4, Plaster, 5);  // the drum
    // The shell starts at the drum's top but is wider, r against 0.8 r, which gives the dome its
    // overhang.
    s += Path("M" + P(-r, -r * 0.5) + " Q" + P(-r * 1.05, -r * 1.5) + " " + P(0, -r * 2.05) + " Q" + P(r * 1.05, -r * 1.5) + " " +
                  P(r, -r * 0.5) + " Z",
              fill);
    s += Path("M" + P(-r * 0.55, -r * 0.8) + " Q" + P(-r * 0.55, -r * 1.45) + " " + P(-r * 0.1, -r * 1.8), "none", 0) +
         Stroked("M" + P(-r * 0.6, -r * 0.8) + " Q" + P(-r * 0.6, -r * 1.4) + " " + P(-r * 0.15, -r * 1.78), Lighter(fill, 0.4), 6);
    s += Line(0, -r * 2.05, 0, -r * 2.5, 5) + Circle(0, -r * 2.3, 7, Pal::Yellow, 4);
    return s;
}

std::string Minaret(double height, const std::string& wall) {
    // Everything is a fraction of the height. At 400 the shaft is 52 wide and 312 tall, and the
    // dome on it, 62.4 wide, adds 78, for 390 in all.
    const double w = height * 0.13;
    std::string s = Rect(-w / 2, -height * 0.78, w, height * 0.78, 4, wall, 5);
    s += Rect(-w * 0.8, -height * 0.66, w * 1.6, 14, 5, Darker(wall, 0.15), 5);  // the balcony
    s += Arch(0, -height * 0.7, w * 0.4, w * 0.8, "#5B4E78", 4);
    // The dome goes on last: its drum hides the top of the window, which reaches a little above
    // the shaft.
    s += At(0, -height * 0.78, 1, Dome(w * 1.2, Pal::Yellow));
    return s;
}

std::string TownGate(double width) {
    // The gate is designed 300 px wide and the coordinates are multiplied by s one by one. The
    // line widths are not, so a larger gate keeps the same outline.
    const double s = width / 300;
    std::string t = Rect(-150 * s, -330 * s, 300 * s, 330 * s, 8, "#E8C48A");
    // Six merlons of 30 px start at -140, -90 and so on to 110, which leaves 10 px free at both
    // ends. They reach 6 px down over the wall, so no gap opens between them.
    for (double x = -140; x < 150; x += 50) t += Rect(x * s, -360 * s, 30 * s, 36 * s, 4, "#E8C48A", 5);  // merlons
    // The inner arch is 16 px narrower on each side and 28 px lower, and what is left of the outer
    // one is the frame.
    t += Arch(0, 0, 150 * s, 250 * s, "#9C6B45", 6) + Arch(0, 0, 118 * s, 222 * s, "#5B4E78", 0);
    // The arc begins 175 px up, where the outer arch's sides end (250 - 75), and so follows that
    // arch's curve exactly.
    t += Path("M" + P(-75 * s, -175 * s) + " A" + P(75 * s, 75 * s) + " 0 0 1 " + P(75 * s, -175 * s), "none", 6);
    return t;
}

Backdrop TownSky(unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    // never as pale as the cream of the top bar's numbers, which would lose their fill
    b.defs = VerticalGradient("townsky", {"#F6B77A", "#F8C68C", "#FAD3A0", "#FBDCB0"});
    // The gradient is found by its id, so "townsky" must be spelled the same here and in the defs.
    // This assignment starts the body, and the layers added after it lie on top.
    b.body = Rect(-20, -20, BackdropW + 40, BackdropH + 40, 0, "url(#townsky)", 0);
    // the sun low on the right and the clouds below the top bar, clear of the score
    b.Add(At(BX(3.3), BY(5.6), 1, Sun(80)));
    for (int i = 0; i < 4; ++i)
        b.Add(At(BX(rng.Range(-6.5, 6.5)), BY(rng.Range(3.8, 7.0)), 1, Faded(0.8, Cloud(rng.Range(160, 260), "#FFF6E6", rng.Next()))));
    // birds far off, clear of the buttons under the top bar
    for (int i = 0; i < 5; ++i) {
        const double x = BX(rng.Range(-3.5, 1.0)), y = BY(rng.Range(3.2, 4.6)), w = rng.Range(10, 16);
        // A bird is two humps of width w, written relative to its left wing tip, so it spans x - w
        // to x + w.
        b.Add(Stroked("M" + P(x - w, y) + " q" + Num(w / 2) + " " + Num(-w / 2) + " " + Num(w) + " 0 q" + Num(w / 2) + " " +
                          Num(-w / 2) + " " + Num(w) + " 0",
                      Pal::Ink, 4));
    }
    return b;
}

std::string Bunting(double width, unsigned seed) {
    Seeded rng(seed);
    // A quadratic curve passes halfway between its chord and its control point, so the control is
    // put at twice the sag to make the string hang by `sag` in the middle.
    const double sag = width * 0.1;
    std::string s = Stroked("M" + P(-width / 2, 0) + " Q" + P(0, sag * 2) + " " + P(width / 2, 0), Pal::Ink, 4);
    const std::string colours[] = {Pal::Red, Pal::Yellow, Pal::Blue, Pal::Green, Pal::Orange, Pal::Pink};
    for (double t = 0.04; t < 0.97; t += 0.06) {
        // This is the string's own equation, which keeps the flags on it. At width 300 the sag is
        // 30, and at t = 0.5 the result is 30 * 2 * 2 * 0.25 = 30. Changing the curve above means
        // changing this too.
        const double x = -width / 2 + width * t, y = sag * 2 * 2 * t * (1 - t);
        s += Path("M" + P(x - 14, y) + " L" + P(x + 14, y + 1) + " L" + P(x, y + 34) + " Z", colours[rng.Pick(6)], 4);
    }
    return s;
}

std::string TownSkyline(double base, unsigned seed, double tall) {
    Seeded rng(seed);
    const std::string walls[] = {"#F6DDB2", "#F3CFA0", "#F7E2C4", "#EFC7A4"};
    const std::string domes[] = {"#7FC4C0", "#8FB4E8", "#F2D27A"};
    std::string s;
    // The first house starts 30 px outside the left edge and the loop ends 30 px past the right
    // one, so no bare sky shows at the sides.
    double x = -30;
    int i = 0;
    while (x < BackdropW + 30) {
        const double w = rng.Range(150, 250), h = rng.Range(220, 420) * tall;
        const double cx = x + w / 2;
        // A house uses a varying number of draws, depending on its rows and columns. Its own
        // generator, seeded with a single draw, keeps that from shifting the houses after it.
        Seeded houseRng(rng.Next());
        std::string house = HouseBody(w, h, walls[rng.Pick(4)], houseRng, true);
        if (rng.Pick(3) == 0) house += At(rng.Range(-w * 0.2, w * 0.2), -h, 1, Dome(rng.Range(80, 130), domes[rng.Pick(3)]));
        // Only the fourth house gets a minaret, since the counter equals 4 once.
        if (++i == 4) house += At(w * 0.3, -h, 1, Minaret(340 * tall));
        s += At(cx, BY(base), 1, house);
        // Neighbours overlap by 6 px, about a line's width, so that they share a wall without a
        // gap.
        x += w - 6;
    }
    return s;
}

std::string Paving(double top, unsigned seed) {
    Seeded rng(seed);
    const double y = BY(top);
    // The outline's lower edge and sides fall outside the picture; only the line along the top is
    // seen.
    std::string s = Rect(-20, y, BackdropW + 40, BackdropH - y + 40, 0, "#E9C48C", 6);
    s += Rect(-20, y + 3, BackdropW + 40, 16, 0, "#F3D7A6", 0);
    // rows of flagstones, narrower as they go back, so the lane has depth
    int row = 0;
    // `yy` moves on by the old height before that height grows, so the rows join without gaps:
    // they start 40, 80 and 134 px below the edge, with heights of 40, 54 and 72.9.
    for (double yy = y + 40, h = 40; yy < BackdropH; yy += h, h *= 1.35, ++row) {
        s += Line(-20, yy, BackdropW + 20, yy, 4, "#C9A06A");
        const double w = 90 + row * 50;
        // The joints lean away from the middle by 8 % of their distance from it: one at the centre
        // is upright, one 500 px to the right leans 40 px to the right. The random start keeps the
        // joints of two rows from lining up.
        for (double x = rng.Range(-w, 0); x < BackdropW; x += w) s += Line(x, yy, x + (x - BackdropW / 2) * 0.08, yy + h, 4, "#C9A06A");
    }
    return s;
}

std::string RoofTop(double top, unsigned seed) {
    Seeded rng(seed);
    const double y = BY(top);
    std::string s = Rect(-20, y, BackdropW + 40, BackdropH - y + 40, 0, Plaster, 6);
    s += Rect(-20, y + 3, BackdropW + 40, 16, 0, "#F9E8C6", 0);
    // the parapet's face below the walking floor, then the wall below it
    s += Rect(-20, y + 120, BackdropW + 40, 26, 0, Darker(Plaster, 0.1), 0);
    // The marks stay between 60 and 110 px below the edge, clear of the light strip at the top and
    // of the darker band that starts at 120.
    for (int i = 0; i < 16; ++i) {
        const double cx = rng.Range(40, BackdropW - 40), cy = rng.Range(y + 60, y + 110);
        s += Path("M" + P(cx - 24, cy) + " q24 -10 48 0", "none", 4);
    }
    // This last rectangle covers the plaster from 300 px down, so the order of the layers matters.
    s += Rect(-20, y + 300, BackdropW + 40, BackdropH - y, 0, "#EBCB98", 0);
    return s;
}

// ---- stalls and their goods ----------------------------------------------------------------------

namespace {

// A striped awning between x0 and x1, its top edge at y, with scallops below.
std::string Awning(double x0, double x1, double y, double depth, const std::string& colour) {
    // Stripes are about 40 px wide and fit the span exactly, with three at least. A 300 px stall
    // has an awning of 324 px, which makes 8 stripes of 40.5.
    const int bands = std::max(3, static_cast<int>((x1 - x0) / 40));
    const double sw = (x1 - x0) / bands;
    std::string s, edge = "M" + P(x0, y);
    for (int i = 0; i < bands; ++i) {
        const double a = x0 + i * sw, b = a + sw;
        s += Path("M" + P(a, y) + " L" + P(b, y) + " L" + P(b, y + depth) + " Q" + P(a + sw / 2, y + depth + sw * 0.55) + " " +
                      P(a, y + depth) + " Z",
                  i % 2 ? Pal::Cream : colour, 0);
    }
    edge += " L" + P(x1, y) + " L" + P(x1, y + depth);
    // The outline runs along the top and down the right side, then returns through the scallops
    // from right to left, with the same curves as the stripes. The stripes have no line of their
    // own, so there is no ink between the colours.
    for (int i = bands - 1; i >= 0; --i) {
        const double a = x0 + i * sw;
        edge += " Q" + P(a + sw / 2, y + depth + sw * 0.55) + " " + P(a, y + depth);
    }
    return s + Path(edge + " Z", "none", 6);
}

std::string Goods(StallGoods goods, double w, double top) {
    std::string s;
    switch (goods) {
    case StallGoods::Fruit:
        for (double x = -w / 2 + 30; x < w / 2 - 20; x += 34) {
            // The step of 34 leaves a remainder of 1 when divided by 3, so every third fruit is
            // red. At w = 300, x starts at -120 and the red ones are at -120, -18 and 84.
            const bool orange = static_cast<int>(x) % 3 != 0;
            s += Circle(x, top - 16, 17, orange ? Pal::Orange : Pal::Red, 4) + Circle(x + 8, top - 40, 15, Pal::Yellow, 4);
        }
        break;
    case StallGoods::Pots:
        for (double x = -w / 2 + 40; x < w / 2 - 20; x += 60) s += At(x, top, 1, ClayPot(70, static_cast<int>(x) % 2 ? "#D98A5F" : "#C46E4E"));
        break;
    case StallGoods::Rugs: {
        const std::string colours[] = {Pal::Red, Pal::Blue, Pal::Purple, Pal::Orange};
        int i = 0;
        // The remainder lets the colours repeat on a wide stall, and the medallion takes the next
        // colour so that it never matches its rug.
        for (double x = -w / 2 + 24; x < w / 2 - 40; x += 64, ++i) {
            s += Rect(x, top - 120, 54, 120, 4, colours[i % 4], 5);
            s += Rect(x + 10, top - 104, 34, 88, 3, Pal::Cream, 3) + Circle(x + 27, top - 60, 9, colours[(i + 1) % 4], 3);
        }
        break;
    }
    case StallGoods::None: break;
    case StallGoods::Brass:
        s += At(-w * 0.25, top, 1, BrassLamp(50, LampShape::Round)) + At(0, top, 1, BrassLamp(70, LampShape::Tall)) +
             At(w * 0.26, top, 1, BrassLamp(46)) + Circle(-w * 0.05, top - 96, 26, Brass, 5) + Circle(-w * 0.05, top - 96, 12, BrassLight, 0);
        break;
    }
    return s;
}

}  // namespace

std::string MarketStall(double width, const std::string& awning, StallGoods goods) {
    // Sizes follow from the width: at 300 the counter is 90 px high, or 108 when nothing is on it,
    // and the posts are 258 px tall.
    const double w = width, counter = w * (goods == StallGoods::None ? 0.36 : 0.3), top = -w * 0.86;
    std::string s = Rect(-w / 2 + 10, top, 14, -top, 4, Pal::WoodDark, 5) + Rect(w / 2 - 24, top, 14, -top, 4, Pal::WoodDark, 5);
    // Rugs hang behind the counter and go in before it, ending 4 px above its top. The other goods
    // are painted after the counter so that they stand on it.
    if (goods == StallGoods::Rugs) s += Goods(goods, w - 40, -counter - 4);
    s += Rect(-w / 2 + 4, -counter, w - 8, counter, 8, Pal::Wood);
    s += Line(-w / 2 + 20, -counter * 0.5, w / 2 - 20, -counter * 0.5, 4, Pal::WoodDark);
    if (goods != StallGoods::Rugs) s += Goods(goods, w, -counter);
    // The awning comes last to hide the tops of the posts, 12 px wider than the stall on each
    // side.
    return s + Awning(-w / 2 - 12, w / 2 + 12, top - 10, w * 0.12, awning);
}

std::string Lanterns(double width, unsigned seed) {
    Seeded rng(seed);
    const double sag = width * 0.12;
    std::string s = Stroked("M" + P(-width / 2, 0) + " Q" + P(0, sag * 2) + " " + P(width / 2, 0), Pal::Ink, 4);
    const std::string colours[] = {Pal::Red, Pal::Yellow, Pal::Orange, Pal::Pink, Pal::Green};
    // Five lanterns hang at t = 0.12, 0.31, 0.5, 0.69 and 0.88.
    for (double t = 0.12; t < 0.95; t += 0.19) {
        // The cord's curve is evaluated at t, as in Bunting, and 2 px are added so that the hook
        // starts at its lower edge. At width 360 the middle lantern hangs from 43.2 + 2 = 45.2.
        const double x = -width / 2 + width * t, y = sag * 2 * 2 * t * (1 - t) + 2;
        const std::string c = colours[rng.Pick(5)];
        s += Line(x, y, x, y + 14, 3) + Ellipse(x, y + 36, 16, 22, c, 4) + Rect(x - 9, y + 12, 18, 8, 3, BrassDark, 3) +
             Rect(x - 9, y + 54, 18, 8, 3, BrassDark, 3) + Ellipse(x - 5, y + 30, 4, 9, Lighter(c, 0.5), 0);
    }
    return s;
}

std::string ClayPot(double height, const std::string& fill) {
    // The pot is drawn in a frame of 100 px and scaled as a whole; its rim rises 4 px above that,
    // so a pot comes out slightly taller than asked.
    const double s = height / 100;
    std::string t = Path("M-16 -100 L16 -100 L14 -86 Q46 -70 44 -36 Q40 -4 20 0 L-20 0 Q-40 -4 -44 -36 Q-46 -70 -14 -86 Z", fill, 5);
    t += Rect(-20, -104, 40, 10, 4, Darker(fill, 0.15), 4) + Stroked("M-38 -44 Q0 -34 38 -44", Darker(fill, 0.25), 4) +
         Ellipse(-22, -58, 6, 14, Lighter(fill, 0.35), 0);
    return At(0, 0, s, t);
}

// ---- people and animals ----------------------------------------------------------------------

namespace {

// One person of the crowd from behind: a robe, arms, the back of a head and
// what it wears, `h` px tall.
std::string Passerby(double h, Seeded& rng) {
    const std::string robes[] = {"#4C8BE0", "#E8615A", "#8E6CC8", "#4DBF7A", "#F39A4A", "#F4A6C0", "#5FB7B0", "#E0B64A"};
    const std::string skins[] = {"#F6C9A0", "#D9A57A", "#B07A52", "#8A5A3C"};
    const std::string hairs[] = {"#3B2F4A", "#6B4226", "#2E2438", "#8E5A33"};
    const std::string robe = robes[rng.Pick(8)], skin = skins[rng.Pick(4)];
    // The figure is drawn in a frame of 250 px. Headwear rises above the head, and the basket of
    // oranges even above the frame, so `h` is not a strict limit.
    const double s = h / 250, w = rng.Range(66, 84);
    std::string t = Ellipse(-w / 2 - 2, -118, 13, 40, Darker(robe, 0.15), 5) + Ellipse(w / 2 + 2, -118, 13, 40, Darker(robe, 0.15), 5);
    t += Path("M" + P(-w / 2, 0) + " L" + P(-w / 2 + 4, -150) + " Q" + P(-w / 2 + 6, -172) + " " + P(-16, -174) + " L" +
                  P(16, -174) + " Q" + P(w / 2 - 6, -172) + " " + P(w / 2 - 4, -150) + " L" + P(w / 2, 0) + " Z",
              robe);
    t += Stroked("M" + P(-w / 2 + 10, -60) + " L" + P(w / 2 - 10, -60), Darker(robe, 0.2), 5);
    // The head is a plain disc of skin without a face, as the figure is seen from behind; the
    // choice below covers it.
    t += Circle(0, -198, 27, skin);
    // The cases use different numbers of draws from the crowd's generator, so changing one of them
    // alters the people drawn after it.
    switch (rng.Pick(5)) {
    case 0:  // a turban
        t += Ellipse(0, -214, 32, 22, Pal::Cream) + Stroked("M-26 -206 Q0 -222 26 -212 M-22 -220 Q2 -232 24 -224", "#E6D6B8", 4);
        break;
    case 1:  // a fez with its tassel
        t += Path("M-18 -212 L-14 -244 L14 -244 L18 -212 Z", Pal::Red, 5) + Stroked("M12 -244 Q26 -236 22 -220", Pal::Ink, 4);
        // The hair is painted over the fez's lower edge, so the hat seems to sit on the head.
        t += Circle(0, -196, 26, hairs[rng.Pick(4)], 0);
        break;
    case 2:  // a headscarf falling to the shoulders
        t += Path("M-30 -196 Q-30 -232 0 -232 Q30 -232 30 -196 L34 -170 L-34 -170 Z", rng.Pick(2) ? Pal::Pink : Pal::Yellow);
        break;
    case 3:  // a basket of oranges carried on the head
        t += Circle(0, -204, 26, hairs[rng.Pick(4)], 0) + Path("M-34 -224 L34 -224 L26 -254 L-26 -254 Z", Wicker, 5) +
             Circle(-12, -260, 10, Pal::Orange, 4) + Circle(10, -262, 10, Pal::Orange, 4);
        break;
    default:  // hair
        t += Path("M-27 -196 Q-30 -228 0 -228 Q30 -228 27 -196 Q14 -186 0 -190 Q-14 -186 -27 -196 Z", hairs[rng.Pick(4)], 0);
        break;
    }
    return At(0, 0, s, t);
}

}  // namespace

std::string Crowd(double width, unsigned seed) {
    Seeded rng(seed);
    std::string back, front;
    // There is one person for every full 64 px in each row, and two at least: a crowd of 380 px
    // has rows of 5, 76 px apart.
    const int n = std::max(2, static_cast<int>(width / 64));
    const double step = width / n;
    for (int i = 0; i < n; ++i) {
        const double x = -width / 2 + step * (i + 0.5) + rng.Range(-8, 8);
        // The back row stands 8 px higher, is taller on the whole, and is shifted by half a step
        // to look through the gaps. Its last member would stand on the right edge, at 190 in a
        // crowd of 380, and is moved one step back to 114.
        back += At(x + step * 0.5 - (i == n - 1 ? step : 0), -8, 1, Faded(1, Passerby(rng.Range(236, 262), rng)));
    }
    for (int i = 0; i < n; ++i) {
        const double x = -width / 2 + step * (i + 0.5) + rng.Range(-6, 6);
        front += At(x, 0, 1, Passerby(rng.Range(220, 250), rng));
    }
    // The back row has to be painted first, or it would cover the people in front.
    return Group("", back) + front;
}

std::string Merchant(double height, bool pleased) {
    // The figure is drawn in a frame of 280 px, and `pleased` changes only the face and the arms.
    const double s = height / 280;
    std::string t;
    // the robe to the feet, striped, round at the belly; the sandals' toes
    t += Ellipse(-24, -4, 20, 8, Pal::WoodDark, 4) + Ellipse(24, -4, 20, 8, Pal::WoodDark, 4);
    const std::string robe = "M-54 -6 Q-76 -90 -60 -150 Q-50 -186 0 -190 Q50 -186 60 -150 Q76 -90 54 -6 Z";
    t += Path(robe, "#8E6CC8");
    // The stripes bend with the belly: the one at x = 36 starts at 36, is pulled out towards 45
    // and ends at 28.8.
    for (double x = -36; x <= 36; x += 24) t += Stroked("M" + P(x, -10) + " Q" + P(x * 1.25, -100) + " " + P(x * 0.8, -182), "#B49BE0", 7);
    // The outline is drawn again without a fill, because the stripes have run over it.
    t += Path(robe, "none");
    t += Rect(-62, -108, 124, 20, 8, Pal::Red, 5);  // the sash
    // the head: skin, the great moustache, the turban with its jewel
    t += Circle(0, -214, 34, "#D9A57A");
    // Only the eyes, brows, cheeks and mouth depend on the mood. The moustache and the turban are
    // painted after them in both cases.
    if (pleased) {
        t += Path("M-14 -222 q6 -8 12 0 M6 -222 q6 -8 12 0", "none", 5) + Path("M-14 -196 Q0 -180 14 -196 Z", Pal::Cream, 4);
        t += Ellipse(-22, -206, 6, 4, "#E88A7A", 0) + Ellipse(24, -206, 6, 4, "#E88A7A", 0);
    } else {
        t += Circle(-10, -218, 4.5, Pal::Ink, 0) + Circle(14, -218, 4.5, Pal::Ink, 0);
        t += Line(-18, -230, -4, -226, 5) + Line(22, -230, 8, -226, 5) + Path("M-8 -190 Q2 -194 12 -190", "none", 4);
    }
    t += Path("M2 -204 Q-10 -212 -28 -204 Q-40 -196 -44 -206 Q-36 -186 -16 -192 Q-4 -196 2 -200 Q8 -196 20 -192 Q40 -186 48 -206 "
              "Q44 -196 32 -204 Q14 -212 2 -204 Z",
              "#3B2F4A", 3);
    t += Path("M-38 -226 Q-44 -272 0 -274 Q44 -272 38 -226 Q0 -240 -38 -226 Z", Pal::Cream);
    t += Stroked("M-36 -236 Q0 -256 36 -238 M-34 -250 Q0 -268 34 -250", "#E6D6B8", 4);
    t += Circle(0, -244, 8, Pal::Red, 4);
    if (pleased) {  // arms open, palms up
        t += Path("M-50 -150 Q-92 -150 -104 -196", "none", 0) + Corded("M-50 -150 Q-90 -148 -100 -192", "#8E6CC8", 22) +
             Circle(-102, -198, 14, "#D9A57A", 5);
        t += Corded("M50 -150 Q90 -148 100 -192", "#8E6CC8", 22) + Circle(102, -198, 14, "#D9A57A", 5);
    } else {  // arms crossed over the belly
        // The second arm lies over the first, and the darker sleeve of the lower one keeps the two
        // apart. The hands go on afterwards, at the sleeves' ends.
        t += Corded("M-52 -150 Q-64 -110 -20 -118 L34 -124", "#7B58B8", 22) + Corded("M52 -150 Q64 -110 20 -120 L-30 -126", "#8E6CC8", 22);
        t += Circle(38, -126, 12, "#D9A57A", 5) + Circle(-34, -128, 12, "#D9A57A", 5);
    }
    return At(0, 0, s, t);
}

namespace {

std::string DonkeyDrawn() {  // 200 px to the ear tips, in its own frame
    const std::string coat = DonkeyGrey, back = Darker(DonkeyGrey, 0.18), muzzle = "#E8E2EE";
    std::string t;
    // A leg hangs from its hip at (x, y), with the hoof overlapping its lower end.
    auto leg = [](double x, double y, const std::string& c) { return At(x, y, 1, Rect(-10, 0, 20, 62, 8, c) + Rect(-11, 54, 22, 12, 4, Pal::Ink, 0)); };
    // The far legs, in the darker coat, are painted before the body and the near ones after it,
    // which gives the animal its depth.
    t += leg(-44, -66, back) + leg(40, -66, back);
    t += Path("M-66 -96 Q-92 -90 -96 -54", "none", 0) + Stroked("M-64 -100 Q-88 -96 -92 -60", Pal::Ink, 11) +
         Stroked("M-64 -100 Q-88 -96 -92 -60", coat, 5) + Ellipse(-92, -52, 8, 12, Pal::Ink, 0);
    t += Ellipse(0, -104, 70, 38, coat) + Ellipse(6, -86, 44, 16, muzzle, 0);
    t += leg(-28, -70, coat) + leg(52, -70, coat);
    // the neck and head, long ears up
    t += Path("M40 -120 Q54 -160 80 -164 L96 -140 Q74 -126 66 -96 Z", coat);
    t += At(66, -170, 1, Ellipse(0, -26, 10, 30, coat), -14) + At(86, -170, 1, Ellipse(0, -26, 10, 30, coat), 10);
    // The pink insides repeat the ears' places and angles, so the two lines must be changed
    // together. The head is painted afterwards and covers the roots of the ears.
    t += At(66, -170, 1, Ellipse(0, -24, 4, 20, Pal::Pink, 0), -14) + At(86, -170, 1, Ellipse(0, -24, 4, 20, Pal::Pink, 0), 10);
    t += Path("M60 -170 Q80 -180 98 -164 Q124 -150 126 -126 Q126 -110 108 -110 Q88 -112 72 -130 Q56 -146 60 -170 Z", coat);
    t += Ellipse(112, -122, 16, 13, muzzle, 4) + Circle(118, -124, 3, Pal::Ink, 0) + Eye(86, -150, 5.5);
    t += Stroked("M44 -130 Q56 -170 74 -176", Pal::Ink, 8);  // the mane
    return t;
}

std::string CartDrawn(bool covered) {  // in a 400 px frame, the donkey in front at x 100
    std::string t;
    // The shaft comes first, so that both the donkey and the box cover its ends.
    t += Stroked("M-40 -104 L80 -108", Pal::WoodDark, 10) + Stroked("M-40 -96 L80 -100", Pal::Ink, 3);  // the shaft
    t += At(120, 0, 1, DonkeyDrawn());
    if (covered) {
        t += Path("M-190 -120 Q-190 -230 -110 -236 Q-30 -230 -30 -120 Z", Pal::Cream);
        t += Stroked("M-160 -120 Q-162 -220 -134 -230 M-84 -232 Q-58 -220 -60 -120", "#E6D6B8", 5);
    }
    // The box is painted after the cover and hides its lower edge; the wheel in turn goes over the
    // box.
    t += Rect(-200, -132, 180, 64, 8, Pal::Wood) + Line(-186, -100, -34, -100, 4, Pal::WoodDark);
    t += Rect(-206, -140, 192, 14, 5, Pal::WoodDark);
    t += Circle(-110, -52, 50, Pal::WoodDark) + Circle(-110, -52, 36, Pal::Wood, 5) + Circle(-110, -52, 9, Pal::WoodDark, 4);
    // Six spokes, 60 degrees apart, run from 10 to 34 px from the hub's centre, between the hub
    // (9) and the rim's inner edge (36).
    for (int a = 0; a < 6; ++a) {
        const double r = a * 3.14159 / 3;
        t += Line(-110 + 10 * std::cos(r), -52 + 10 * std::sin(r), -110 + 34 * std::cos(r), -52 + 34 * std::sin(r), 5);
    }
    return t;
}

}  // namespace

std::string Donkey(double height) { return At(0, 0, height / 200, DonkeyDrawn()); }

// The drawing reaches about 206 px left of its origin and 248 px right of it, so it is moved 30 px
// to the left before scaling to stand nearer the middle.
std::string DonkeyCart(double width, bool covered) { return At(0, 0, width / 400, At(-30, 0, 1, CartDrawn(covered))); }

std::string Moth(double width) {
    const double s = width / 100;
    const std::string wing = "#C4B496", hind = "#A89478";
    // The wings are mirrored pairs, 50 px to either side, so s = width / 100 makes the span equal
    // to `width`. The body comes last and covers the roots of the wings.
    std::string t = Path("M-4 -6 L-50 -26 Q-54 4 -8 6 Z", wing) + Path("M4 -6 L50 -26 Q54 4 8 6 Z", wing);
    t += Path("M-4 4 L-34 26 Q-12 30 -2 12 Z", hind) + Path("M4 4 L34 26 Q12 30 2 12 Z", hind);
    t += Circle(-30, -8, 5, "#7E6A56", 0) + Circle(30, -8, 5, "#7E6A56", 0);
    t += Ellipse(0, 2, 6, 20, "#6E5E50", 4) + Stroked("M-3 -16 Q-8 -30 -18 -34 M3 -16 Q8 -30 18 -34", Pal::Ink, 3);
    return At(0, 0, s, t);
}

// ---- the snake charmer's things --------------------------------------------------------------

std::string SnakeBasket(double width) {
    const double s = width / 140;
    std::string t = Path("M-56 -108 L56 -108 Q74 -60 58 -10 Q50 0 0 0 Q-50 0 -58 -10 Q-74 -60 -56 -108 Z", Wicker);
    // The weave is drawn across the whole basket, and its ends meet or pass the curved sides.
    for (double y = -92; y < -8; y += 16) t += Stroked("M" + P(-64, y) + " Q0 " + Num(y + 8) + " 64 " + Num(y), WickerDark, 4);
    for (double x = -48; x <= 48; x += 24) t += Stroked("M" + P(x, -104) + " L" + P(x * 0.9, -6), WickerDark, 3);
    // The same outline goes on again without a fill to tidy the ends of the weave. The two path
    // strings must stay equal.
    t += Path("M-56 -108 L56 -108 Q74 -60 58 -10 Q50 0 0 0 Q-50 0 -58 -10 Q-74 -60 -56 -108 Z", "none");
    // The rim's top lies 116 px up in this frame, so a lid belongs at -116 * width / 140.
    t += Rect(-62, -116, 124, 16, 8, WickerDark);
    return At(0, 0, s, t);
}

std::string BasketLid(double width) {
    // The frame is that of SnakeBasket: with equal widths the lid, 128 px across, reaches 2 px
    // past the 124 px rim on both sides.
    const double s = width / 140;
    std::string t = Path("M-64 0 Q-60 -40 0 -44 Q60 -40 64 0 Z", Wicker);
    t += Stroked("M-50 -14 Q0 -26 50 -14 M-34 -30 Q0 -38 34 -30", WickerDark, 4) + Circle(0, -48, 9, WickerDark, 4);
    return At(0, 0, s, t);
}

std::string RopeRising(double height, bool wavy) {
    std::string d = "M0 0";
    const int n = 12;
    for (int i = 1; i <= n; ++i) {
        // The rope sways by a sine of the step number, 18 px when wavy and 5 when not. After 12
        // steps the sine is about 0.11, so the top ends almost straight above the foot.
        const double y = -height * i / n, x = (wavy ? 18 : 5) * std::sin(i * 1.3);
        d += " L" + P(x, y);
    }
    std::string s = Corded(d, "#D8B26A", 12);
    for (int i = 1; i < n; ++i) {
        // The twist marks use the same formula as the rope and would leave it if only one of the
        // two were changed. Both ends are left out.
        const double y = -height * i / n, x = (wavy ? 18 : 5) * std::sin(i * 1.3);
        s += Line(x - 5, y + 6, x + 5, y - 4, 3, "#A8803E");
    }
    const double tx = (wavy ? 18 : 5) * std::sin(n * 1.3);
    // The tassel stands above the rope's end, so the drawing is 30 px taller than `height`.
    s += Path("M" + P(tx - 8, -height) + " L" + P(tx - 14, -height - 30) + " L" + P(tx + 14, -height - 30) + " L" + P(tx + 8, -height) + " Z",
              Pal::Red, 4);
    return s + Circle(tx, -height, 9, "#D8B26A", 4);
}

std::string RopeHeap(double width) {
    const double s = width / 160;
    std::string t;
    for (int i = 0; i < 4; ++i) {
        // Higher coils are shorter, 70 px to either side at the bottom and 40 at the top, and are
        // painted later, so they lie on the ones below.
        const double y = -10 - i * 14, w = 70 - i * 10;
        t += Corded("M" + P(-w, y) + " Q0 " + Num(y + 20) + " " + P(w, y) + " Q0 " + Num(y - 18) + " " + P(-w + 8, y - 4), "#D8B26A", 10);
    }
    return At(0, 0, s, t);
}

std::string Cobra(double height) {
    // The frame is 200 px, but the head reaches about 220, so the snake comes out a tenth taller
    // than `height`.
    const double s = height / 200;
    const std::string g = "#7DAA4A", belly = "#E9D98A";
    std::string t = Ellipse(0, -16, 60, 18, g) + Ellipse(-6, -32, 46, 14, Darker(g, 0.1));
    // The neck is painted over the coils, so it seems to rise out of them; the hood and the head
    // then cover its upper end.
    t += Corded("M20 -36 Q46 -70 20 -100 Q-4 -126 10 -150", g, 26);
    t += Stroked("M24 -50 Q40 -72 20 -96", belly, 8);
    // the hood and the head, facing right
    t += Path("M10 -140 Q-30 -150 -24 -180 Q-16 -206 10 -208 Q36 -206 44 -180 Q50 -150 10 -140 Z", g);
    t += Path("M10 -150 Q-8 -160 -6 -178 Q2 -194 10 -194 Q20 -194 26 -178 Q28 -160 10 -150 Z", belly, 0);
    t += Path("M4 -176 q6 -8 12 0 q-6 8 -12 0 Z", Darker(g, 0.3), 0);
    t += Ellipse(22, -206, 20, 14, g) + Eye(26, -210, 4.5);
    t += Stroked("M40 -202 L54 -200 M54 -200 L60 -206 M54 -200 L60 -196", Pal::Red, 3);
    return At(0, 0, s, t);
}

// ---- brass and trade -------------------------------------------------------------------------

std::string BrassLamp(double height, LampShape shape) {
    std::string t;
    switch (shape) {
    case LampShape::Classic:  // low and long, in a 100 px frame
        // The handle is stroked twice, in ink and in brass, before the belly, which hides where it
        // joins.
        t += Stroked("M-40 -40 Q-72 -44 -66 -22 Q-60 -6 -40 -18", Pal::Ink, 14) + Stroked("M-40 -40 Q-72 -44 -66 -22 Q-60 -6 -40 -18", Brass, 6);
        t += Path("M30 -38 Q60 -46 82 -64 L90 -58 Q72 -30 36 -16 Z", Brass, 5);
        t += Path("M-46 -30 Q-46 -52 0 -54 Q46 -52 46 -30 Q40 -12 0 -10 Q-40 -12 -46 -30 Z", Brass);
        t += Rect(-22, -10, 44, 10, 4, BrassDark, 5) + Path("M-16 -54 Q0 -76 16 -54 Z", BrassDark, 5) + Circle(0, -74, 5, BrassDark, 4);
        t += Ellipse(-18, -40, 12, 5, BrassLight, 0);
        // The shapes have frames of their own: a height of 80 draws this one at scale 1, while the
        // tall one needs 140 and the round one 100.
        return At(0, 0, height / 80, t);
    case LampShape::Tall:  // a tall slender ewer
        t += Stroked("M-20 -110 Q-50 -100 -46 -70 Q-42 -50 -22 -50", Pal::Ink, 14) +
             Stroked("M-20 -110 Q-50 -100 -46 -70 Q-42 -50 -22 -50", Brass, 6);
        t += Path("M20 -60 Q44 -80 54 -116 L62 -112 Q56 -70 26 -40 Z", Brass, 5);
        t += Path("M-12 -130 L12 -130 L14 -100 Q36 -74 32 -40 Q28 -12 0 -10 Q-28 -12 -32 -40 Q-36 -74 -14 -100 Z", Brass);
        t += Rect(-18, -10, 36, 10, 4, BrassDark, 5) + Rect(-16, -138, 32, 10, 4, BrassDark, 5) + Ellipse(-14, -62, 6, 18, BrassLight, 0);
        return At(0, 0, height / 140, t);
    case LampShape::Round:  // a round belly
        t += Stroked("M-40 -54 Q-70 -56 -64 -34 Q-58 -18 -42 -28", Pal::Ink, 14) + Stroked("M-40 -54 Q-70 -56 -64 -34 Q-58 -18 -42 -28", Brass, 6);
        t += Path("M34 -44 Q58 -50 72 -66 L80 -60 Q66 -36 38 -26 Z", Brass, 5);
        t += Circle(0, -44, 40, Brass) + Rect(-18, -10, 36, 10, 4, BrassDark, 5) + Path("M-14 -82 Q0 -100 14 -82 Z", BrassDark, 5);
        t += Ellipse(-16, -58, 10, 8, BrassLight, 0);
        return At(0, 0, height / 100, t);
    }
    // Reached only when `shape` is none of the three cases; the result is then an empty string.
    return t;
}

std::string Rug(double width, bool rolled) {
    const double s = width / 300;
    std::string t;
    if (rolled) {
        // The roll lies on y = 0 and is 60 px thick. Its end disc sits on the right edge and
        // sticks out by 30 px, so a rolled rug is wider than `width`.
        t += Rect(-150, -60, 300, 60, 28, Pal::Red) + Line(-110, -30, 110, -30, 4, "#B8433E");
        for (double x = -120; x <= 120; x += 60) t += Line(x, -56, x, -4, 4, Pal::Yellow);
        t += Circle(150, -30, 30, "#C24E48") + Path("M150 -30 m-18 0 a18 18 0 1 1 18 18 a10 10 0 1 1 -10 -10", "none", 4);
        return At(0, 0, s, t);
    }
    // lying flat, seen a little from above: a wide low parallelogram with tassels
    t += Path("M-140 0 L-110 -50 L150 -50 L120 0 Z", Pal::Red);
    // The borders lean like the rug itself, their far edges moved to the right, which makes it
    // look flat on the ground.
    t += Path("M-112 -8 L-92 -42 L128 -42 L108 -8 Z", Pal::Yellow, 4) + Path("M-92 -14 L-78 -36 L114 -36 L100 -14 Z", Pal::Blue, 3);
    t += Path("M-20 -25 l16 -9 l16 9 l-16 9 Z", Pal::Cream, 3);
    for (double x = -136; x <= 116; x += 24) t += Line(x, 0, x - 4, 12, 3);
    return At(0, 0, s, t);
}

// ---- objects -------------------------------------------------------------------------------

std::string Hand() {
    // Objects use the 200 x 200 box with the origin at its top left, unlike the props above, which
    // stand on y = 0.
    const std::string skin = Pal::Skin;
    std::string t = Path("M60 190 L58 120 Q40 96 36 70 Q34 58 46 60 Q56 62 62 86 L64 40 Q64 28 76 28 Q88 28 88 40 L90 80 "
                         "L92 24 Q92 12 104 12 Q116 12 116 24 L116 80 L120 32 Q120 20 132 20 Q144 20 144 34 L140 92 L148 56 "
                         "Q150 44 160 46 Q172 48 168 62 L156 128 Q150 150 140 160 L140 190 Z",
                         skin);
    t += Stroked("M88 80 L90 120 M116 80 L116 120 M140 92 L138 124", Darker(skin, 0.2), 4);
    t += Stroked("M26 44 L8 30 M24 84 L4 86 M40 22 L32 4", Pal::Ink, 6);  // motion marks
    return t;
}

std::string Pungi() {
    std::string t = Circle(84, 96, 46, "#C98B52") + Ellipse(70, 80, 14, 18, "#DDA872", 0);
    t += Path("M120 74 L184 44 L190 58 L128 92 Z", Pal::WoodDark, 5);  // the mouthpiece
    t += Rect(40, 128, 18, 62, 6, "#D8B26A", 5) + Rect(64, 130, 18, 60, 6, "#D8B26A", 5);  // the two reed pipes
    // Three holes fit on a pipe, at 146, 160 and 174; those of the second pipe sit 4 px lower.
    for (double y = 146; y < 186; y += 14) t += Circle(49, y, 3, Pal::Ink, 0) + Circle(73, y + 4, 3, Pal::Ink, 0);
    t += Path("M30 120 L100 120 L96 136 L34 136 Z", Pal::Red, 5);
    t += Path("M150 130 L150 96 L176 90 L176 122", "none", 5) + Ellipse(142, 132, 10, 8, Pal::Purple, 4) + Ellipse(168, 124, 10, 8, Pal::Purple, 4);
    return t;
}

std::string Button() {
    // The dark disc of 58 under the brass one of 54 leaves a ring 4 px wide, which reads as a
    // groove.
    std::string t = Circle(100, 104, 76, Brass, 8) + Circle(100, 104, 58, BrassDark, 0) + Circle(100, 104, 54, Brass, 0);
    for (auto [x, y] : std::vector<std::pair<double, double>>{{84, 88}, {116, 88}, {84, 120}, {116, 120}}) t += Circle(x, y, 9, BrassDark, 5);
    t += Ellipse(70, 64, 18, 10, BrassLight, 0);
    t += Path("M150 22 L156 38 L172 44 L156 50 L150 66 L144 50 L128 44 L144 38 Z", Pal::Cream, 4);
    return t;
}

// The groove is made as in Button, by discs of 23 and 19.
std::string Coin() {
    // small on purpose: the coin is too little for what it should buy
    // (a third of the button's size), yet big enough to read as a coin on its card
    return Circle(100, 108, 34, Brass, 6) + Circle(100, 108, 23, BrassDark, 0) + Circle(100, 108, 19, Brass, 0) +
           Ellipse(88, 96, 8, 5, BrassLight, 0) + Stroked("M60 158 Q100 170 140 158", "#E0CFAF", 6);
}

}  // namespace Art::Kit

// KitThemes() calls this body once, while merging the themes. Short names such as "hand", "button"
// and "coin" are taken for the whole kit: another theme adding one of them ends the run with exit
// code 1.
KESTRUN_KIT_THEME(Town) {
    using namespace Art;
    using namespace Art::Kit;
    // DonkeyCart(400) is drawn at scale 1 and about 454 px wide, so 0.42 brings it to about 191
    // and inside the box.
    theme.Item("donkeycart", [] { return At(104, 172, 0.42, DonkeyCart(400)); });
    theme.Item("hand", Hand);
    theme.Item("rug", [] {
        std::string t = Path("M20 110 Q60 84 100 104 Q140 124 180 96 L186 128 Q146 156 100 136 Q60 116 24 142 Z", Pal::Red);
        t += Path("M40 116 Q70 100 100 114 Q130 128 164 110 L166 126 Q132 144 100 128 Q68 114 42 132 Z", Pal::Yellow, 4);
        t += Path("M96 112 l10 -6 l10 6 l-10 6 Z", Pal::Blue, 3);
        // Three tassels hang at the left end, at x 20, 25 and 30, each 15 px lower than the one
        // before, to follow the edge.
        for (double x = 20; x <= 30; x += 5) t += Line(x, 114 + (x - 20) * 3, x - 12, 116 + (x - 20) * 3, 3);
        t += Stroked("M40 168 q20 8 40 0 M110 172 q20 8 40 0", "#C9B8A0", 6);  // as if it could fly
        return t;
    });
    theme.Item("pungi", Pungi);
    theme.Item("brasslamp", [] {
        // The lamp at its own scale of 1 is enlarged by 1.4, to about 111 px above y = 150, which
        // leaves the upper right corner for the sparkle.
        return At(96, 150, 1.4, BrassLamp(80)) + Path("M150 30 L157 48 L176 54 L157 60 L150 78 L143 60 L124 54 L143 48 Z", Pal::Cream, 4);
    });
    // The ewer rises about 166 px from y = 186, so its lid is near y = 20.
    theme.Item("tallamp", [] { return At(100, 186, 1.2, BrassLamp(140, LampShape::Tall)); });
    theme.Item("roundlamp", [] { return At(96, 160, 1.3, BrassLamp(100, LampShape::Round)); });
    theme.Item("button", Button);
    theme.Item("coin", Coin);

    // The two numbers after a drawing are the box used to fit it on a tile. They leave room for
    // outlines and parts that stick out, so a changed size has to be changed in both places.
    theme.Piece("town", "town-house", [] { return TownHouse(320, 620); }, 330, 640);
    theme.Piece("town", "dome", [] { return Dome(160); }, 180, 210);
    theme.Piece("town", "minaret", [] { return Minaret(400); }, 120, 420);
    theme.Piece("town", "town-gate", [] { return TownGate(300); }, 310, 370);
    theme.Piece("town", "stall-fruit", [] { return MarketStall(300, Pal::Red); }, 330, 310);
    theme.Piece("town", "stall-pots", [] { return MarketStall(300, Pal::Blue, StallGoods::Pots); }, 330, 310);
    theme.Piece("town", "stall-rugs", [] { return MarketStall(300, Pal::Green, StallGoods::Rugs); }, 330, 310);
    theme.Piece("town", "stall-brass", [] { return MarketStall(300, Pal::Purple, StallGoods::Brass); }, 330, 310);
    // The lanterns hang down from y = 0 to about 107, so they are raised by 60 to lie about the
    // centre, as the last argument promises.
    theme.Piece("town", "lanterns", [] { return At(0, -60, 1, Lanterns(360)); }, 380, 140, true);
    theme.Piece("town", "clay-pot", [] { return ClayPot(100); }, 100, 110);
    theme.Piece("town", "crowd", [] { return Crowd(380); }, 400, 280);
    theme.Piece("town", "merchant", [] { return Merchant(280); }, 220, 290);
    theme.Piece("town", "merchant-pleased", [] { return Merchant(280, true); }, 240, 290);
    theme.Piece("animal", "donkey", [] { return Donkey(200); }, 240, 210);
    theme.Piece("town", "donkey-cart", [] { return DonkeyCart(400); }, 420, 220);
    theme.Piece("town", "donkey-cart-covered", [] { return DonkeyCart(400, true); }, 420, 250);
    theme.Piece("animal", "moth", [] { return Moth(100); }, 110, 80, true);
    // At width 140 both drawings have scale 1, and -116 puts the lid exactly on the rim.
    theme.Piece("town", "snake-basket", [] { return SnakeBasket(140) + At(0, -116, 1, BasketLid(140)); }, 160, 180);
    theme.Piece("town", "rope-rising", [] { return RopeRising(300); }, 60, 340);
    theme.Piece("town", "rope-rising-wavy", [] { return RopeRising(300, true); }, 80, 340);
    theme.Piece("town", "rope-heap", [] { return RopeHeap(160); }, 180, 80);
    theme.Piece("animal", "cobra", [] { return Cobra(200); }, 150, 220);
    theme.Piece("town", "lamp-classic", [] { return BrassLamp(80); }, 170, 90);
    theme.Piece("town", "lamp-tall", [] { return BrassLamp(140, LampShape::Tall); }, 120, 150);
    theme.Piece("town", "lamp-round", [] { return BrassLamp(100, LampShape::Round); }, 160, 110);
    theme.Piece("town", "rug", [] { return Rug(300); }, 310, 70);
    // The box is wider than that of the flat rug because the roll's end disc reaches x = 180.
    theme.Piece("town", "rug-rolled", [] { return Rug(300, true); }, 380, 80);
}
