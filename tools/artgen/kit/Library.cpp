// The wizard's library (docs/kit.md "The wizard's library").
#include "tools/artgen/kit/Library.h"

#include <cmath>
#include <numbers>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr double W = BackdropW, H = BackdropH;
constexpr double Pi = std::numbers::pi;
constexpr const char* Wall = "#2B2550";
constexpr const char* Case = "#5A3A2A";
constexpr const char* CaseLight = "#7A5238";
constexpr const char* Brass = "#E0A93E";
constexpr const char* Night = "#1E2448";
constexpr const char* Carpet = "#9E3B4A";
constexpr const char* Glass = "#DDEFF6";
constexpr const char* Cover = "#8E2F3E";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}
// Strokes the same path twice, first in ink 8 px wider and then in colour, so a 4 px outline shows
// on both sides and round the ends. Without the first pass a coloured line would have no outline.
std::string Rod(const std::string& d, const std::string& colour, double width) {
    return Stroked(d, Pal::Ink, width + 8) + Stroked(d, colour, width);
}

// Walks ten points round the centre, 36 degrees apart, switching between r and 0.45 r. It starts
// at -Pi / 2, which is straight up because y grows downward, so i = 0 is the top tip and i = 1 the
// first notch.
std::string Star(double cx, double cy, double r, const std::string& fill, double sw = 4) {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        const double a = -Pi / 2 + i * Pi / 5, rr = (i % 2) ? r * 0.45 : r;
        d += (i ? " L" : "M") + P(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    return Path(d + " Z", fill, sw);
}

// A feather lying to the right about its centre, `length` px.
std::string Feather(double length, const std::string& fill) {
    // Half the length, so the vane runs from -l to l. The quill starts further out at -1.1 l: a
    // 100 px feather has its vane from -50 to 50 and its quill from -55.
    const double l = length / 2;
    return Path("M" + P(-l, 0) + " Q" + P(-l * 0.2, -l * 0.42) + " " + P(l, -l * 0.08) + " Q" + P(-l * 0.1, l * 0.34) + " " + P(-l, 0) + " Z", fill, 4) +
           Stroked("M" + P(-l * 1.1, l * 0.04) + " Q" + P(0, -l * 0.08) + " " + P(l * 0.9, -l * 0.08), Pal::Ink, 3);
}

std::string ItemMouse() { return At(100, 150, 1, LibraryToyMouse(170)); }
std::string ItemMilk() { return At(100, 150, 1, LibrarySaucer(170)); }
std::string ItemFeatherKey() {
    return At(100, 100, 1, Rod("M0 0 L86 0 M64 0 L64 22 M82 0 L82 16", Brass, 10) + At(-44, 0, 1, Feather(100, Pal::Cream)), -35);
}
std::string ItemFork() {
    return At(100, 100, 1, Rod("M0 80 L0 -10", Pal::Stone, 12) + Rod("M-22 -80 L-22 -30 Q-22 -10 0 -10 Q22 -10 22 -30 L22 -80 M0 -80 L0 -14", Pal::Stone, 8), 20);
}
// Standing at y = 184 and 168 px high, the flask spans y = 16 to 184, evenly about 100.
std::string ItemPotion(const char* fill) { return At(100, 184, 1, LibraryPotion(168, fill)); }

}  // namespace

// ---- the hall ------------------------------------------------------------------------

Backdrop LibraryHall(double floor, unsigned seed) {
    // Feeds just the candles' jitter below. The bookcases and stars take seeds derived from `seed`
    // instead, so an extra draw here cannot reshuffle the books. Pieces paint in the order they
    // are added, so the steps run from back to front.
    Seeded rng(seed);
    Backdrop b;
    b.Add(Rect(-20, -20, W + 40, H + 40, 0, Wall, 0));
    // Bookcases to both sides, and a low one under the window.
    b.Add(At(BX(-4.9), BY(floor), 1, LibraryBookcase(660, 880, 0, seed)) + At(BX(4.9), BY(floor), 1, LibraryBookcase(660, 880, 0, seed + 3)));
    b.Add(At(BX(0), BY(floor), 1, LibraryBookcase(380, 500, 0, seed + 7)));
    // Both outer cases share one seed, so they hold the same books.
    for (double x : {-7.4, 7.4}) b.Add(At(BX(x), BY(floor), 1, LibraryBookcase(360, 880, 0, seed + 11)));
    // Far and dim, so what stands in front of them reads.
    b.Add(Faded(0.5, Rect(-20, -20, W + 40, BY(floor) + 20, 0, Wall, 0)));
    // The tall window in the middle, the moon and stars behind its bars.
    const double wx0 = BX(-1.5), wx1 = BX(1.5), wTop = BY(7.2), wBot = BY(floor + 5.2), r = (wx1 - wx0) / 2;
    const std::string arch = "M" + P(wx0, wBot) + " L" + P(wx0, wTop + r) + " A" + P(r, r) + " 0 0 1 " + P(wx1, wTop + r) + " L" + P(wx1, wBot) + " Z";
    b.Add(Path(arch, Night, 14) + At(wx0 + 20, wTop + 20, 1, Stars(wx1 - wx0 - 40, wBot - wTop - 40, 14, seed)) + Circle(BX(0.5), BY(5.6), 56, "#FFF1C9", 5));
    // The bars go over the moon, which reaches across the middle one. The arch is then stroked
    // again without a fill, to cover the bars' ends with the frame.
    b.Add(Line(BX(0), wTop, BX(0), wBot, 10, Case) + Line(wx0, BY(4.4), wx1, BY(4.4), 10, Case) + Path(arch, "none", 14));
    b.Add(Rect(wx0 - 30, wBot - 10, wx1 - wx0 + 60, 28, 6, CaseLight, 6));
    // Candles floating over the shelves, below where the top bar sits on any screen.
    const struct { double x, y; } candles[] = {{-3.6, 4.4}, {-2.3, 3.7}, {2.4, 4.0}, {3.7, 4.6}, {-6.0, 4.0}, {6.0, 3.8}};
    for (const auto& c : candles) b.Add(At(BX(c.x), BY(c.y) + rng.Range(-10, 10), 1, LibraryCandle(90)));
    // The boards and the carpet runner.
    const double top = BY(floor);
    b.Add(Rect(-20, top, W + 40, H - top + 20, 0, "#6B4A3A", 6));
    // Board joints every 80 px down to the bottom edge. The carpet, painted next, spans 24 to 154
    // px below the floor line and hides the first joint at 80; the second, at 160, stays in view.
    for (double y = top + 80; y < H; y += 80) b.Add(Line(-20, y, W + 20, y, 3, "#563A2E"));
    b.Add(Rect(-20, top + 24, W + 40, 130, 0, Carpet, 5) + Rect(-20, top + 38, W + 40, 8, 0, Brass, 0) + Rect(-20, top + 132, W + 40, 8, 0, Brass, 0));
    b.Add(Rect(-20, top, W + 40, 12, 0, "#8A6450", 0));
    return b;
}

// Builds the case row by row: a dark niche, books from left to right until the row is full, then
// the shelf board over their feet. The frame, cornice and rail come last, so they lie over the
// books.
std::string LibraryBookcase(double width, double height, double rail, unsigned seed) {
    Seeded rng(seed);
    const double w = width / 2;
    const char* spines[] = {Pal::Red, Pal::Blue, Pal::Green, Pal::Yellow, Pal::Purple, Pal::Orange, "#3E8C8C", "#C95A7A"};
    std::string s = Rect(-w, -height, width, height, 8, Case);
    const double shelf = 118;
    // Rows repeat every 118 px while a whole one still ends above y = -10. A height of 400 gives
    // rows at -380, -262 and -144, and 880 gives seven; at 148 or less there are none and the case
    // stays plain.
    for (double y = -height + 20; y + shelf < -10; y += shelf) {
        s += Rect(-w + 16, y, width - 32, shelf - 14, 2, "#3A2540", 0);
        double x = -w + 20;
        while (x < w - 40) {
            // Each book takes the same draws whether it stands or leans: width, height, the
            // choice, the colour. An added draw would change every later book for a given seed.
            // The tallest book, 94 px, leaves 10 px free in its 104 px niche.
            const double bw = rng.Range(16, 30), bh = rng.Range(62, shelf - 24);
            // A leaning book needs more room to the right than an upright one, hence the stricter
            // limit of w - 90. It is drawn lying along x and then turned up by 70 degrees, and the
            // next book starts after 0.45 of its length.
            if (rng.Pick(9) == 0 && x < w - 90) {  // a book leaning over
                s += At(x + bh * 0.3, y + shelf - 14, 1, Rect(0, -bw, bh, bw, 3, spines[rng.Pick(8)], 4), -70);
                x += bh * 0.45;
                continue;
            }
            s += Rect(x, y + shelf - 14 - bh, bw, bh, 3, spines[rng.Pick(8)], 4);
            if (bh > 70) s += Line(x + 4, y + shelf - 14 - bh + 14, x + bw - 4, y + shelf - 14 - bh + 14, 3, "#FFF4DC");
            x += bw + 1;
        }
        // The board begins 2 px above the books' feet, so it has to be painted after them to hide
        // their lower edges.
        s += Rect(-w + 10, y + shelf - 16, width - 20, 14, 3, CaseLight, 4);
    }
    // Repeats the case's outline without a fill, since the books can reach over its inner edge.
    // The cornice rises 20 px above -height and sticks out 10 px each side, so a picture of the
    // case needs room beyond its nominal size.
    s += Rect(-w, -height, width, height, 8, "none", 8) + Rect(-w - 10, -height - 20, width + 20, 26, 6, CaseLight, 6);
    if (rail > 0) s += Rod("M" + P(-w + 10, -height + rail) + " L" + P(w - 10, -height + rail), Brass, 6);
    return s;
}

std::string LibraryFlyingBook(double width, const std::string& cover) {
    const double w = width / 2;
    std::string pages, s;
    // Both halves come from one set of points, with the sign of `side` mirroring x. Pages collect
    // in their own string so that they land on top of both covers, whichever side was built first.
    for (int side : {-1, 1}) {
        const double x = side * w;
        s += Path("M" + P(0, w * 0.3) + " L" + P(x, 0) + " L" + P(x * 0.9, -w * 0.5) + " L" + P(0, -w * 0.08) + " Z", cover, 5);
        s += Path("M" + P(x * 0.96, -w * 0.1) + " L" + P(x, 0) + " L" + P(x * 0.8, w * 0.06) + " Z", Pal::Yellow, 3);
        pages += Path("M" + P(0, w * 0.14) + " L" + P(x * 0.66, -w * 0.02) + " L" + P(x * 0.6, -w * 0.3) + " L" + P(0, -w * 0.12) + " Z", Pal::Cream, 4);
        for (int i = 1; i < 3; ++i) pages += Line(x * 0.14, w * 0.02 - i * w * 0.08, x * 0.52, -w * 0.06 - i * w * 0.07, 3, "#C9B99A");
    }
    // The spine covers the seam where the halves meet. Both pupils sit slightly right of their
    // whites' centres, so the eyes look the same way.
    return s + pages + Rect(-w * 0.06, -w * 0.12, w * 0.12, w * 0.44, 4, Darker(cover, 0.2), 4) + Circle(-w * 0.3, w * 0.2, w * 0.09, Pal::White, 3) +
           Circle(w * 0.3, w * 0.2, w * 0.09, Pal::White, 3) + Circle(-w * 0.28, w * 0.21, w * 0.045, Pal::Ink, 0) + Circle(w * 0.32, w * 0.21, w * 0.045, Pal::Ink, 0);
}

std::string LibraryLadder(double height) {
    std::string s;
    // Rungs go in first and reach x = -34 to 34; the rails at -40 and 40, 18 px wide with their
    // ink, then cover the rungs' ends. At a height of 400 there are eight rungs, from -350 to -42.
    for (double y = -height + 50; y < -30; y += 44) s += Rect(-34, y, 68, 12, 4, "#B9852E", 4);
    s += Rod("M-40 " + Num(-height + 14) + " L-40 -16", Brass, 10) + Rod("M40 " + Num(-height + 14) + " L40 -16", Brass, 10);
    // The relative curve climbs 16 px from -height + 16, so the hook peaks exactly at y = -height,
    // then bends down to the right. A wheel of radius 12 centred at y = -12 touches the floor at
    // 0.
    for (double x : {-40.0, 40.0}) s += Rod("M" + P(x, -height + 16) + " q0 -16 14 -16 q12 0 12 12", Brass, 6) + Circle(x, -12, 12, Pal::StoneDark, 5);
    return s;
}

std::string LibraryLectern(double height) {
    return Path("M-70 0 L70 0 L40 -24 L-40 -24 Z", Case) + Rect(-16, -height + 10, 32, height - 30, 6, CaseLight) +
           Rect(-96, -height, 192, 24, 6, Case) + Rect(-70, -height + 20, 140, 14, 4, Case, 4);
}

std::string LibrarySpellBook(double width, SpellBook state) {
    const double w = width / 2, h = width * 0.26;
    if (state == SpellBook::Locked) {
        std::string s = Rect(-w, -h, width, h, 10, Pal::Cream) + Rect(-w, -h - 14, width, 20, 8, Cover) + Rect(-w, -12, width, 16, 6, Cover);
        for (int i = 1; i < 4; ++i) s += Line(-w + 14, -h + i * h / 4, w - 14, -h + i * h / 4, 3, "#C9B99A");
        // Links are 28 px wide and set 26 px apart, so neighbours overlap by 2 px and read as one
        // chain.
        for (double x = -w + 14; x < w - 10; x += 26) s += Ellipse(x, -h * 0.5, 14, 8, "none", 5);
        // The lock's size is fixed in pixels and does not follow `width`. On a 200 px book h is
        // 52, so the lock reaches from y = -36 to 24 and hangs below the base line.
        s += Rect(-28, -h * 0.5 - 10, 56, 60, 10, Brass) + Rod("M-16 " + Num(-h * 0.5 - 10) + " q0 -26 16 -26 q16 0 16 26", Pal::Stone, 6);
        return s + At(0, -h * 0.5 + 20, 1, Feather(34, "#3A2540"), -60);
    }
    std::string s = Path("M" + P(-w - 10, 6) + " L" + P(-w + 6, -h - 6) + " L" + P(w - 6, -h - 6) + " L" + P(w + 10, 6) + " Z", Cover);
    for (int side : {-1, 1})
        s += Path("M" + P(side * w, 0) + " L" + P(side * (w - 14), -h) + " Q" + P(side * w * 0.5, -h - 12) + " " + P(0, -h + 6) + " L" + P(0, 6) + " Q" + P(side * w * 0.5, -8) +
                      " " + P(side * w, 0) + " Z",
                  Pal::Cream, 5);
    if (state == SpellBook::Blank) return s + Star(-w * 0.8, -h * 0.75, 8, "#9CC8F0", 0) + Star(w * 0.8, -h * 0.2, 8, "#9CC8F0", 0);
    // The map: hills, a winding path from the village to the royal castle, the Crow's mark over it.
    std::string m = Path("M" + P(-w * 0.9, -h * 0.2) + " Q" + P(-w * 0.6, -h * 0.7) + " " + P(-w * 0.3, -h * 0.25) + " Z", "#9ED07A", 3);
    m += Stroked("M" + P(-w * 0.8, -h * 0.15) + " Q" + P(-w * 0.2, -h * 0.05) + " " + P(0, -h * 0.4) + " T" + P(w * 0.5, -h * 0.3), "#E8615A", 4);
    m += At(w * 0.5, -h * 0.12, 1, Castle(w * 0.7, Pal::Red));
    m += Path("M" + P(w * 0.7, -h * 0.95) + " q" + Num(w * 0.08) + " " + Num(-h * 0.16) + " " + Num(w * 0.16) + " 0 q" + Num(-w * 0.08) + " " + Num(h * 0.08) + " " + Num(-w * 0.16) + " 0 Z",
              Pal::Ink, 0);
    // The glow is put under the book by joining it first, though it is made last. It is a quarter
    // wider than the book, so a 200 px map needs 250 px of room.
    return Faded(0.45, Ellipse(0, -h * 0.4, w * 1.25, h * 1.4, "#BDE3FF", 0)) + s + m;
}

std::string LibraryPotion(double height, const std::string& fill) {
    // The bulb's bottom rests at y = -4. The neck runs 18 px into the bulb at any height, and the
    // bulb is painted over it, which hides the joint.
    const double r = height * 0.34, cy = -r - 4;
    std::string s = Rect(-r * 0.32, -height + 14, r * 0.64, height - 2 * r, 6, Glass, 5) + Circle(0, cy, r, Glass);
    // The liquid is a shallow curve closed by an arc of 0.93 r round the bottom, which stays
    // within the glass. Its ends are 1.84 r apart; beyond 1.86 r the arc could no longer join them
    // at that radius.
    s += Path("M" + P(-r * 0.92, cy + r * 0.1) + " Q" + P(0, cy - r * 0.16) + " " + P(r * 0.92, cy + r * 0.1) + " A" + P(r * 0.93, r * 0.93) + " 0 0 1 " + P(-r * 0.92, cy + r * 0.1) + " Z",
              fill, 0);
    // The bulb is outlined again because the liquid was painted after the first outline.
    s += Circle(0, cy, r, "none") + Circle(-r * 0.42, cy - r * 0.36, r * 0.14, Pal::White, 0) + Circle(r * 0.2, cy + r * 0.3, r * 0.1, Lighter(fill, 0.4), 0);
    return s + Rect(-r * 0.4, -height, r * 0.8, 20, 6, Pal::Wood, 5);
}

std::string LibraryToyMouse(double width) {
    const double s = width / 170;
    std::string t = Stroked("M-70 -26 Q-100 -30 -96 -56", Pal::Ink, 6) + Ellipse(0, -36, 70, 34, Pal::Stone) + Circle(20, -70, 18, Pal::Stone) +
                    Circle(20, -70, 9, Pal::Pink, 0) + Circle(50, -44, 5, Pal::Ink, 0) + Circle(72, -34, 8, Pal::Pink, 4);
    t += Circle(-34, -6, 10, Pal::StoneDark, 4) + Circle(34, -6, 10, Pal::StoneDark, 4);
    t += Rect(-12, -84, 10, 16, 3, Brass, 3) + Ellipse(-20, -94, 10, 7, Brass, 4) + Ellipse(6, -94, 10, 7, Brass, 4);
    return At(0, 0, s, t);
}

std::string LibrarySaucer(double width) {
    const double w = width / 2;
    return Ellipse(0, -w * 0.2, w, w * 0.22, "#9CC8F0") + Ellipse(0, -w * 0.24, w * 0.72, w * 0.13, Pal::White, 4) + Ellipse(-w * 0.2, -w * 0.27, w * 0.18, w * 0.04, "#EAF4FF", 0);
}

std::string LibraryCandle(double height) {
    // Half the height, with everything measured from the centre: the flame's tip is at -h and the
    // wax ends at h. The glow goes further, to -1.22 h, so it needs room above the nominal height.
    const double h = height / 2;
    return Rect(-h * 0.22, -h * 0.4, h * 0.44, h * 1.4, 6, Pal::Cream, 5) + Path("M" + P(-h * 0.22, -h * 0.2) + " q" + Num(h * 0.1) + " " + Num(h * 0.3) + " " + Num(h * 0.2) + " 0", Pal::Cream, 4) +
           Faded(0.35, Circle(0, -h * 0.72, h * 0.5, Pal::Yellow, 0)) +
           Path("M" + P(0, -h) + " Q" + P(h * 0.18, -h * 0.64) + " " + P(0, -h * 0.48) + " Q" + P(-h * 0.18, -h * 0.64) + " " + P(0, -h) + " Z", Pal::Orange, 4);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Library) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("librarymouse", ItemMouse);
    theme.Item("librarymilk", ItemMilk);
    theme.Item("libraryfeatherkey", ItemFeatherKey);
    theme.Item("libraryfork", ItemFork);
    // The lambdas fix the colour, because the plain functions registered above take no arguments.
    theme.Item("librarybluepotion", [] { return ItemPotion(Pal::Blue); });
    theme.Item("libraryredpotion", [] { return ItemPotion(Pal::Red); });
    theme.Item("librarygreenpotion", [] { return ItemPotion(Pal::Green); });
    theme.Item("libraryyellowpotion", [] { return ItemPotion(Pal::Yellow); });
    theme.Piece("library", "library-hall", [] {
        Backdrop b = LibraryHall(-3.0, 1);
        // The hall is drawn from its top left corner, while a prop has its origin at the base
        // centre. Shifting it by half its width and its full height lines the two up.
        return At(-BackdropW / 2.0, -BackdropH, 1, b.body);
    }, BackdropW, BackdropH);
    theme.Piece("library", "library-bookcase", [] { return LibraryBookcase(300, 400, 80); }, 320, 430);
    theme.Piece("library", "library-flying-book", [] { return LibraryFlyingBook(160, "#8E2F3E"); }, 180, 120, true);
    theme.Piece("library", "library-ladder", [] { return LibraryLadder(400); }, 140, 430);
    // Tilted by 8 degrees, the 200 px book's low end drops about 14 px. Raising it 12 px above the
    // rest at -220 brings that end down to the rest.
    theme.Piece("library", "library-lectern", [] { return LibraryLectern(220) + At(0, -232, 1, LibrarySpellBook(200, SpellBook::Locked), -8); }, 240, 320);
    theme.Piece("library", "library-spell-book", [] { return LibrarySpellBook(200, SpellBook::Blank) + At(0, 90, 1, LibrarySpellBook(200, SpellBook::Map)); }, 260, 220);
    theme.Piece("library", "library-potions", [] {
        return At(-70, 0, 1, LibraryPotion(120, Pal::Blue)) + LibraryPotion(120, Pal::Red) + At(70, 0, 1, LibraryPotion(120, Pal::Green));
    }, 220, 130);
    theme.Piece("library", "library-toy-mouse", [] { return LibraryToyMouse(140); }, 160, 100);
    theme.Piece("library", "library-saucer", [] { return LibrarySaucer(120); }, 140, 40);
    theme.Piece("library", "library-candle", [] { return LibraryCandle(100); }, 80, 120, true);
}
