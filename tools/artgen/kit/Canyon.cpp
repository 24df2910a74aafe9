// The canyon's pieces (Canyon.h). Props stand on their base centre, y up is
// negative; the backdrop layers are in world units through BX / BY.
#include "tools/artgen/kit/Canyon.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Draws the canyon's scenery, props and small item pictures as SVG text, then registers a set of
// them with the theme. Scenery functions convert world positions through BX and BY and run past
// the canvas edges, while props are drawn around their own origin and items at fixed coordinates
// between 0 and 200. A function that takes a seed makes its own generator, and Mesas and CanyonSky
// hand on fresh seeds from it to the shapes they place. Adding, removing or reordering a random
// draw therefore alters what comes after it for the same seed. Paint order matters too: shading
// goes over the base shape, and the outline is often repeated last.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

constexpr const char* RockRed = "#D9774E";
constexpr const char* RockRedDark = "#B45A3C";
constexpr const char* RockRedLight = "#EE9A6A";
constexpr const char* RockTop = "#F0B27A";
constexpr const char* Rope = "#D8B27A";
constexpr const char* Straw = "#F2CF6B";

// A stroke of one colour with no fill (a rope, a crease).
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    // The path and colour are put into the attributes as they are, so neither may contain a double
    // quote.
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}
// A rope: the outline under its own colour, so it reads at any scale.
std::string Corded(const std::string& d, double width, const std::string& colour = Rope) {
    // The ink stroke has to come first. Being 7 px wider, it shows 3.5 px on either side of the
    // rope: a width of 5 lies on an ink line of 12.
    return Stroked(d, Pal::Ink, width + 7) + Stroked(d, colour, width);
}

// A plank seen from the front, centred on x, its top at y.
std::string Plank(double x, double y, double w, double h, double turn = 0) {
    // The plank is drawn from its top middle, which At then puts at x, y, so `turn` swings it
    // about that point and not about its centre.
    return At(x, y, 1, Rect(-w / 2, 0, w, h, 3, Pal::Wood, 4) + Line(-w / 2 + 6, h * 0.55, w / 2 - 6, h * 0.55, 3, Pal::WoodDark), turn);
}

}  // namespace

std::string CanyonCliff(double x0, double x1, double top, bool faceRight, unsigned seed) {
    Seeded rng(seed);
    // The bottom lies 40 px below the canvas, which keeps the lower outline out of the picture.
    // Pass x0 as the left end, because the creases use r - l as a positive width.
    const double l = BX(x0), r = BX(x1), t = BY(top), bottom = BackdropH + 40;
    // the face side leans in a little as it goes down, with a notch or two
    const double face = faceRight ? r : l, dir = faceRight ? -1 : 1;
    std::string d = "M" + P(faceRight ? l : r, bottom) + " L" + P(faceRight ? l : r, t) + " L" + P(face, t) + " L" +
                    P(face + dir * 30, t + 180) + " L" + P(face + dir * 10, t + 320) + " L" + P(face + dir * 60, t + 620) + " L" +
                    P(face + dir * 40, bottom) + " Z";
    std::string s = Path(d, RockRed, 8);
    for (double y = t + 90; y < bottom; y += rng.Range(110, 170)) {
        // The inset of 70 to 110 is more than the deepest notch in the face (60), so creases end
        // within the rock. Facing right with l = 100, r = 500 and an inset of 80, a crease starts
        // at 80 and ends at 400.
        const double inset = 70 + rng.Range(0, 40);
        s += Stroked("M" + P(faceRight ? l - 20 : face + dir * inset, y) + " q" + P((r - l) / 2, rng.Range(-12, 12)) + " " +
                         P(r - l - inset, rng.Range(-8, 8)),
                     RockRedDark, 6);
    }
    // the shaded face and the sunlit top
    s += Path("M" + P(face, t + 10) + " L" + P(face + dir * 30, t + 180) + " L" + P(face + dir * 10, t + 320) + " L" +
                  P(face + dir * 60, t + 620) + " L" + P(face + dir * 40, bottom) + " L" + P(face + dir * 110, bottom) + " L" +
                  P(face + dir * 110, t + 10) + " Z",
              "#C2603F", 0);
    s += Rect(std::min(l, r) - 10, t - 14, std::abs(r - l) + 20, 40, 14, RockTop, 6);
    for (int i = 0; i < 6; ++i) {
        const double x = rng.Range(std::min(l, r) + 40, std::max(l, r) - 60);
        s += Ellipse(x, t + 60 + rng.Range(0, 200), rng.Range(10, 22), rng.Range(6, 10), RockRedDark, 0);
    }
    // The shading has no outline and covers part of the cliff's, so the edge is drawn once more on
    // top.
    return s + Path(d, "none", 8);
}

std::string Gorge(double x0, double x1, double top, double river, unsigned seed) {
    Seeded rng(seed);
    const double l = BX(x0) - 40, r = BX(x1) + 40, t = BY(top), rv = BY(river), bottom = BackdropH + 40;
    // the far walls in three steps of depth, then the river's thread
    std::string s = Rect(l, t - 40, r - l, bottom - t + 80, 0, "#A9503A", 0);
    const std::string shades[] = {"#BE6446", "#A9503A", "#8E4436"};
    for (int k = 0; k < 3; ++k) {
        // The walls start in equal steps from the top towards the river and get narrower: 50%, 38%
        // and 26% of the gorge's width on either side. With the top at 100 and the river at 400
        // they start at 100, 200 and 300, and the later, narrower ones are painted over the
        // earlier.
        const double y = t + k * (rv - t) / 3, w = (r - l) * (0.5 - k * 0.12);
        s += Path("M" + P(l, y) + " L" + P(l + w, y + 60) + " L" + P(l + w * 0.8, bottom) + " L" + P(l, bottom) + " Z", shades[k], 5);
        s += Path("M" + P(r, y + 30) + " L" + P(r - w, y + 100) + " L" + P(r - w * 0.8, bottom) + " L" + P(r, bottom) + " Z",
                  shades[k], 5);
    }
    // Both banks bend by the same amount, so the river stays 70 px deep. It is painted after the
    // walls and so runs across their lower parts.
    s += Path("M" + P(l, rv) + " Q" + P((l + r) / 2, rv - 20) + " " + P(r, rv) + " L" + P(r, rv + 70) + " Q" + P((l + r) / 2, rv + 50) +
                  " " + P(l, rv + 70) + " Z",
              Pal::Water, 5);
    for (int i = 0; i < 4; ++i) {
        const double x = rng.Range(l + 30, r - 60);
        s += Stroked("M" + P(x, rv + 30) + " q12 -6 24 0", Pal::WaterLight, 4);
    }
    return s;
}

std::string CanyonWallBehind(double top, unsigned seed) {
    Seeded rng(seed);
    const double t = BY(top), bottom = BackdropH + 40;
    // a ragged top edge against the sky, the rock going down past the bottom edge
    std::string d = "M" + P(-40, bottom) + " L" + P(-40, t);
    // The points only move to the right and stop before the closing corner at BackdropW + 40, so
    // the ridge cannot fold back. The two fixed corners lie 40 px outside the canvas.
    for (double x = 0; x < BackdropW + 40; x += rng.Range(120, 220)) d += " L" + P(x, t + rng.Range(-40, 40));
    d += " L" + P(BackdropW + 40, t) + " L" + P(BackdropW + 40, bottom) + " Z";
    std::string s = Path(d, "#CF7150", 8);
    for (double y = t + 130; y < bottom; y += rng.Range(130, 200))
        s += Stroked("M" + P(-20, y) + " q" + P(BackdropW / 2, rng.Range(-30, 30)) + " " + P(BackdropW + 40, rng.Range(-20, 20)), "#B45A3C",
                     6);
    // Cracks start 40 px under the mean top, the furthest the ragged edge can dip, so they begin
    // on rock.
    for (double x = rng.Range(60, 200); x < BackdropW; x += rng.Range(260, 420))
        s += Stroked("M" + P(x, t + 40) + " l" + P(rng.Range(-30, 30), rng.Range(160, 320)), "#B45A3C", 5);
    return s;
}

Backdrop CanyonSky(unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    // a deep clear blue, never as pale as the cream of the top bar's numbers
    b.defs = VerticalGradient("canyonsky", {"#6FC0EC", "#8ED0F0", "#A9DCF3", "#BCE3F3"});
    // The name in url() must match the one given to the gradient in `defs`. The rectangle goes 20
    // px over the canvas on each side.
    b.body = Rect(-20, -20, BackdropW + 40, BackdropH + 40, 0, "url(#canyonsky)", 0);
    // the sun high on the right and the clouds below the top bar, clear of the score
    b.Add(At(BX(3.4), BY(6.0), 1, Sun(70)));
    for (int i = 0; i < 3; ++i)
        b.Add(At(BX(rng.Range(-6.0, 6.0)), BY(rng.Range(3.5, 6.8)), 1, Faded(0.9, Cloud(rng.Range(150, 240), Pal::White, rng.Next()))));
    return b;
}

// The lip is how far the sides draw in towards the top: a quarter of the half width, but at most
// 40 px. A mesa 360 wide gets 40 and one 120 wide gets 15, so a narrow one keeps a flat top.
std::string Mesa(double width, double height, unsigned seed) {
    Seeded rng(seed);
    const double w = width / 2, h = height, lip = std::min(w * 0.25, 40.0);
    // a flat top, steep banded sides, a skirt of scree at the foot
    std::string d = "M" + P(-w, 0) + " L" + P(-w + lip * 0.6, -h * 0.35) + " L" + P(-w + lip, -h + 10) + " L" + P(-w + lip + 10, -h) +
                    " L" + P(w - lip - 10, -h) + " L" + P(w - lip, -h + 10) + " L" + P(w - lip * 0.6, -h * 0.35) + " L" + P(w, 0) + " Z";
    std::string s = Path(d, RockRed);
    // Bands climb from 30% of the height in random steps and stop before 95%. Their inset grows
    // with the height as the sides close in, and the extra 6 px keeps their ends off the outline.
    for (double f = 0.3; f < 0.95; f += rng.Range(0.16, 0.26)) {
        const double y = -h * f, inset = lip * (0.6 + 0.4 * f);
        s += Line(-w + inset + 6, y, w - inset - 6, y + rng.Range(-6, 6), 5, RockRedDark);
    }
    s += Path("M" + P(-w + lip + 10, -h + 4) + " L" + P(w - lip - 10, -h + 4) + " L" + P(w - lip - 16, -h + 18) + " L" +
                  P(-w + lip + 16, -h + 18) + " Z",
              RockRedLight, 0);
    s += Path("M" + P(w * 0.2, -h + 18) + " L" + P(w - lip, -h + 12) + " L" + P(w - lip * 0.6, -h * 0.35) + " L" + P(w, 0) + " L" +
                  P(w * 0.45, 0) + " Z",
              "#C2603F", 0);  // the shaded side
    // The highlight and the shaded side are painted without outlines over the body, so its edge is
    // renewed here.
    return s + Path(d, "none");
}

std::string Mesas(double base, unsigned seed, double tall) {
    Seeded rng(seed);
    std::string s;
    // The row starts near the left edge and continues 200 px past the right one, so it does not
    // end in view at normal size. The spacing does not depend on `tall`: at 0.5 the mesas are 100
    // to 180 wide, yet still 260 to 420 apart.
    for (double x = rng.Range(-60, 80); x < BackdropW + 200; x += rng.Range(260, 420)) {
        const double w = rng.Range(200, 360), h = rng.Range(160, 320) * tall;
        s += At(x, BY(base), 1, Faded(0.7, Mesa(w * tall, h, rng.Next())));
    }
    return s;
}

std::string DesertPlain(double horizon, double roadX0, double roadY0, double roadX1, unsigned seed) {
    Seeded rng(seed);
    const double y = BY(horizon);
    std::string s = Rect(-20, y, BackdropW + 40, BackdropH - y + 40, 0, "#F3D39A", 5);
    s += Rect(-20, y + 4, BackdropW + 40, 40, 0, "#F8E2B6", 0);
    // the road: wide near the viewer, a thread at the horizon
    const double x0 = BX(roadX0), y0 = BY(roadY0), x1 = BX(roadX1);
    // The two edges are separate curves, 120 px apart at the near end and 12 px apart at the
    // horizon. Their control points sit 80 px left and 40 px right of the middle, which bends the
    // road a little to the left.
    s += Path("M" + P(x0 - 60, y0) + " Q" + P((x0 + x1) / 2 - 80, (y0 + y) / 2 + 30) + " " + P(x1 - 6, y + 4) + " L" + P(x1 + 6, y + 4) +
                  " Q" + P((x0 + x1) / 2 + 40, (y0 + y) / 2 + 30) + " " + P(x0 + 60, y0) + " Z",
              "#E2B77C", 4);
    for (int i = 0; i < 10; ++i) {
        // The max keeps the range at least 20 px deep when the road starts close to the horizon,
        // where y0 could otherwise be above y + 60.
        const double cx = rng.Range(0, BackdropW), cy = rng.Range(y + 60, std::max(y + 80, y0));
        s += Path("M" + P(cx - 20, cy) + " q20 -8 40 0", "none", 3);
    }
    return s;
}

std::string RopeBridge(double span, double gapFrom, double gapTo) {
    // `sag` moves the control point, so a rope hangs only half of it: with a span of 500 it is 25,
    // and the middle drops 12.5 px below the straight line.
    const double h = span / 2, sag = span * 0.05;
    std::string s;
    // posts at both ends, the hand ropes sagging between them
    auto post = [](double x) { return Rect(x - 12, -150, 24, 170, 6, Pal::WoodDark, 5) + Circle(x, -150, 14, Pal::Wood, 4); };
    // A gap whose ends are equal or reversed counts as no gap and gives a whole bridge. For a
    // broken one, both ends are expected to lie between -h and h.
    const bool broken = gapTo > gapFrom;
    auto handRope = [&](double from, double to, double fromY, double toY) {
        return Corded("M" + P(from, fromY) + " Q" + P((from + to) / 2, (fromY + toY) / 2 + sag) + " " + P(to, toY), 5);
    };
    // the deck: planks on two ropes; in the gap only frayed ends hang down
    std::string deck;
    for (double x = -h + 20; x < h - 10; x += 34) {
        // The test is on a plank's centre and reaches 12 px beyond the gap. With a span of 500 and
        // a gap from -90 to 80, the planks at -94 and 76 are dropped too, and the deck stops at
        // -128 and resumes at 110.
        if (broken && x > gapFrom - 12 && x < gapTo + 12) continue;
        deck += Plank(x, -6, 28, 16);
    }
    if (broken) {
        // The second part of the path is relative to the gap's edge, so the frayed end stays
        // joined to the rope wherever the gap is put. The hand ropes below work the same way, each
        // falling to the height at which its loose end begins.
        s += Corded("M" + P(-h, 0) + " L" + P(gapFrom, 4) + " q" + P(6, 40) + " " + P(-4, 90), 5);
        s += Corded("M" + P(h, 0) + " L" + P(gapTo, 4) + " q" + P(-6, 50) + " " + P(6, 110), 5);
        s += Plank(gapFrom - 4, 60, 26, 14, 70) + Plank(gapTo + 6, 80, 26, 14, -75);
        s += handRope(-h, gapFrom, -120, -60) + Corded("M" + P(gapFrom, -60) + " q" + P(10, 50) + " " + P(0, 100), 5);
        s += handRope(gapTo, h, -50, -120) + Corded("M" + P(gapTo, -50) + " q" + P(-12, 60) + " " + P(-4, 130), 5);
    } else {
        s += Corded("M" + P(-h, 0) + " L" + P(h, 0), 5) + handRope(-h, h, -120, -120);
    }
    // The planks cover the deck ropes, and the posts come last so that they hide the ends of the
    // ropes.
    return s + deck + post(-h) + post(h);
}

std::string Overhang(double width) {
    const double w = width;
    // The rock juts out to the right. Its left edge goes 40 px beyond half the width, so for a
    // width of 300 the shape runs from -190 to nearly 150, with the underside close to y = 0.
    std::string d = "M" + P(-w / 2 - 40, -160) + " L" + P(w / 2 - 30, -120) + " Q" + P(w / 2 + 10, -100) + " " + P(w / 2 - 10, -50) +
                    " L" + P(w / 2 - 60, -4) + " Q" + P(0, 14) + " " + P(-w / 2 - 40, 0) + " Z";
    std::string s = Path(d, RockRed, 7);
    s += Stroked("M" + P(-w / 2, -110) + " q" + P(w / 2, 10) + " " + P(w - 80, 16), RockRedDark, 6);
    s += Path("M" + P(-w / 2 - 40, -10) + " Q" + P(0, 6) + " " + P(w / 2 - 64, -10) + " L" + P(w / 2 - 70, -30) + " Q" + P(0, -18) + " " +
                  P(-w / 2 - 40, -34) + " Z",
              "#C2603F", 0);
    return s + Path(d, "none", 7);
}

std::string CanyonBoulder(double width, unsigned seed) {
    Seeded rng(seed);
    const double r = width / 2;
    // a lumpy round: eight corners joined by curves through the midpoints
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 8; ++i) {
        // The corners are 45 degrees apart with a random radius of 84% to 104%, and the height is
        // squeezed by 0.9. For a width of 120 the radius lies between 50.4 and 62.4.
        const double a = 3.14159265 * 2 * i / 8, k = rng.Range(0.84, 1.04);
        pts.push_back({std::cos(a) * r * k, std::sin(a) * r * k * 0.9});
    }
    // The index wraps round, so mid(8) is the same point as mid(0) and the outline closes without
    // a jump.
    auto mid = [&](int i) {
        const auto& p = pts[i % 8];
        const auto& q = pts[(i + 1) % 8];
        return P((p.first + q.first) / 2, (p.second + q.second) / 2);
    };
    std::string d = "M" + mid(0);
    // The corners serve as control points and the curves meet at the midpoints of the sides, where
    // neighbouring curves share a direction. That makes the outline smooth.
    for (int i = 1; i <= 8; ++i) d += " Q" + P(pts[i % 8].first, pts[i % 8].second) + " " + mid(i);
    d += " Z";
    std::string s = Path(d, RockRed, 6);
    s += Ellipse(-r * 0.3, -r * 0.35, r * 0.28, r * 0.16, RockRedLight, 0);
    s += Stroked("M" + P(r * 0.1, r * 0.2) + " q" + P(r * 0.2, r * 0.1) + " " + P(r * 0.45, -r * 0.05), RockRedDark, 5);
    return s + Path(d, "none", 6);
}

std::string Ledge(double width) {
    const double w = width / 2;
    std::string d = "M" + P(-w, 0) + " L" + P(w, 0) + " Q" + P(w - 10, 40) + " " + P(w * 0.3, 60) + " L" + P(-w * 0.4, 70) + " Q" +
                    P(-w + 10, 50) + " " + P(-w, 0) + " Z";
    // The cap goes from 10 px above the origin to 12 px below it and sticks out 6 px on both
    // sides, covering the rock's top edge.
    return Path(d, RockRed, 6) + Rect(-w - 6, -10, w * 2 + 12, 22, 10, RockTop, 5);
}

// Both poses are drawn at a fixed size and scaled once at the end. Perched, the head tops out at
// -200, so `height` is the bird's real height. In flight it is only a scale: the wings span 460
// units, so a height of 120 gives 276 px.
std::string Vulture(double height, bool flying) {
    const double k = height / 200;
    std::string s;
    const std::string brown = "#6E5146", dark = "#4E3A36", neck = "#F2B9A8";
    if (flying) {
        // wings spread wide, drawn about the centre
        s += Path("M-10 -10 Q-120 -120 -230 -60 Q-180 -40 -200 -10 Q-150 -20 -150 10 Q-90 0 -10 20 Z", brown);
        s += Path("M10 -10 Q120 -120 230 -60 Q180 -40 200 -10 Q150 -20 150 10 Q90 0 10 20 Z", brown);
        s += Ellipse(0, 10, 50, 34, brown) + Ellipse(0, -20, 40, 14, "#F4EEE0", 5);
        s += Circle(-44, -34, 20, neck, 5) + Path("M-60 -38 L-84 -30 L-62 -24 Z", Pal::Yellow, 4) + Circle(-46, -38, 4, Pal::Ink, 0);
        return At(0, 0, k, s);
    }
    // hunched on its perch: a dark body, a ruff, a bare pink neck and head, a hooked beak
    s += Path("M40 0 L20 -30 L60 -30 Z", dark, 5);                                      // the tail
    s += Path("M-50 -20 Q-60 -120 10 -130 Q70 -120 60 -30 Q40 0 -20 -4 Z", brown);       // the body
    s += Path("M-10 -120 Q30 -110 46 -50 Q20 -70 -4 -70 Z", dark, 5);                    // the folded wing
    s += Ellipse(-20, -124, 44, 18, "#F4EEE0", 5);                                       // the ruff
    // The neck is one line drawn twice, 20 wide and then 12 wide in pink, which leaves a 4 px rim
    // on both sides.
    s += Path("M-26 -130 Q-34 -160 -40 -170", "none", 20) + Stroked("M-26 -130 Q-34 -160 -40 -170", neck, 12);
    s += Circle(-44, -178, 22, neck, 5);
    s += Path("M-62 -182 Q-92 -178 -88 -158 L-80 -164 Q-74 -172 -60 -170 Z", Pal::Yellow, 4);
    s += Circle(-48, -184, 5, Pal::Ink, 0) + Stroked("M-58 -196 L-40 -190", Pal::Ink, 4);  // a frowning eye
    s += Stroked("M-24 -2 L-28 8 M-8 -2 L-4 8", Pal::Yellow, 6);                        // the feet
    return At(0, 0, k, s);
}

std::string ThornTree(double height) {
    const double k = height / 300;
    std::string s = Path("M-14 0 Q-20 -150 -6 -300 L10 -300 Q4 -150 14 0 Z", "#8E6A52");
    s += Path("M0 -180 Q60 -220 150 -220 L150 -206 Q70 -200 6 -156 Z", "#8E6A52", 5);
    s += Path("M0 -250 Q-40 -280 -80 -280 L-80 -268 Q-40 -262 -2 -232 Z", "#8E6A52", 5);
    // The upper thorns start at 40 and come every 26, the lower ones at 50 and every 30, so the
    // two rows don't line up. Both loops end before the branch's tip at 150.
    for (double x = 40; x < 150; x += 26) s += Path("M" + P(x, -212 + (x - 40) * 0.02) + " l6 -20 l6 20 Z", Pal::Cream, 3);
    for (double x = 50; x < 150; x += 30) s += Path("M" + P(x, -206) + " l6 18 l6 -18 Z", Pal::Cream, 3);
    return At(0, 0, k, s);
}

std::string ZipPost(double height) {
    // The post goes 10 px below the origin, so its foot is sunk into whatever it stands on.
    return Rect(-12, -height, 24, height + 10, 6, Pal::WoodDark, 5) + Rect(-22, -height - 4, 44, 18, 5, Pal::Wood, 4) +
           Circle(0, -height + 4, 6, Pal::Ink, 0);
}

std::string ScarecrowHat() {
    std::string s = Ellipse(100, 132, 88, 24, Straw);
    s += Path("M52 130 Q50 62 100 56 Q150 62 148 130 Z", Straw);
    s += Rect(52, 108, 96, 18, 4, Pal::Red, 5);
    s += Rect(112, 70, 26, 24, 3, Pal::Blue, 4) + Line(116, 76, 134, 88, 3);
    for (int i = 0; i < 5; ++i) s += Line(20 + i * 4, 136 + i * 3, 6 + i * 6, 152 + i * 4, 4, "#C9A243");
    for (int i = 0; i < 4; ++i) s += Line(176 - i * 4, 138 + i * 3, 192 - i * 5, 156 + i * 3, 4, "#C9A243");
    return s;
}

std::string Sneaker() {
    std::string s = Path("M40 140 L44 90 Q60 84 78 94 Q100 104 120 100 L150 114 Q176 120 174 140 Z", Pal::Blue);
    s += Rect(36, 136, 144, 18, 8, Pal::Cream, 5);
    s += Line(70, 98, 86, 110, 4) + Line(84, 94, 100, 106, 4);
    for (int i = 0; i < 3; ++i) s += Line(8, 96 + i * 18, 28, 96 + i * 18, 5);
    return s;
}

std::string ShelterSign() {
    // The overhang's origin is at the underside of the rock, so placing it at y = 110 leaves the
    // lower part of the picture free for the arrow.
    std::string s = At(110, 110, 0.62, Overhang(260));
    s += Path("M60 120 L60 160 L48 160 L68 186 L88 160 L76 160 L76 120 Z", Pal::Green, 4);
    s += Ellipse(130, 182, 56, 8, "#D9C6A8", 0);
    return s;
}

std::string ZipHandle() {
    // The cable passes through y = 55 at x = 100, and the wheel is centred at 56 there. If the
    // cable's slope changes, the wheel and the handle below it have to move.
    std::string s = Corded("M10 40 L190 70", 5);
    s += Circle(100, 56, 22, Pal::Stone) + Circle(100, 56, 8, Pal::StoneDark, 4);
    s += Line(100, 76, 100, 130, 6) + Rect(50, 128, 100, 20, 8, Pal::Red, 5);
    return s;
}

std::string GrapplingHook() {
    // Three relative bends climb 40 each, from 170 to 50, which is where the next cord starts.
    std::string s = Corded("M50 170 q-30 -20 0 -40 q30 -20 0 -40 q-30 -20 0 -40", 5);
    s += Corded("M50 50 Q90 30 120 60", 5);
    s += Rect(116, 56, 14, 70, 4, Pal::Stone);
    // This prong and the next are mirror images about x = 123, the middle of the shank, so 84 here
    // matches 162 there.
    s += Path("M123 126 Q90 130 84 100 L94 98 Q100 116 123 114 Z", Pal::Stone, 4);
    s += Path("M123 126 Q156 130 162 100 L152 98 Q146 116 123 114 Z", Pal::Stone, 4);
    s += Path("M118 130 L128 130 L128 160 L118 160 Z", Pal::Stone, 4);
    return s;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Canyon) {
    using namespace Art::Kit;
    theme.Item("scarecrowhat", ScarecrowHat);
    theme.Item("sneaker", Sneaker);
    theme.Item("overhang", ShelterSign);
    theme.Item("ziphandle", ZipHandle);
    theme.Item("grapplinghook", GrapplingHook);
    // The pieces are wrapped in lambdas because their functions take sizes. The two numbers at the
    // end are given by hand, 370 x 270 for this 360 x 260 mesa, so they must be updated along with
    // the drawing's size.
    theme.Piece("canyon", "mesa", [] { return Mesa(360, 260); }, 370, 270);
    theme.Piece("canyon", "rope-bridge", [] { return RopeBridge(500, -90, 80); }, 520, 300);
    theme.Piece("canyon", "overhang", [] { return Overhang(300); }, 320, 180);
    // The closing `true` is passed for the boulder and the flying vulture, both of which are drawn
    // around their centre and not up from a base.
    theme.Piece("canyon", "boulder", [] { return CanyonBoulder(120, 3); }, 130, 130, true);
    theme.Piece("canyon", "ledge", [] { return Ledge(160); }, 180, 90);
    theme.Piece("canyon", "vulture", [] { return Vulture(200); }, 160, 210);
    theme.Piece("canyon", "vulture-flying", [] { return Vulture(120, true); }, 300, 140, true);
    theme.Piece("canyon", "thorn-tree", [] { return ThornTree(300); }, 260, 310);
    theme.Piece("canyon", "zip-post", [] { return ZipPost(200); }, 60, 220);
}
