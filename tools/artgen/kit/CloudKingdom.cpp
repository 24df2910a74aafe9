// The cloud kingdom's pieces and its objects: clouds to jump onto and bounce on,
// the rainbow key and one of cloud.
#include "tools/artgen/kit/CloudKingdom.h"

#include <cmath>
#include <vector>

#include "tools/artgen/kit/Sea.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr const char* CloudWhite = "#FFFFFF";
constexpr const char* CloudShade = "#CFC2EC";
constexpr const char* Lilac = "#D8CCF2";
// Shared by the backdrop's row at sea level and the first row of the sea front, so the two match
// in colour when one is laid over the other. Change it here and both follow.
constexpr const char* SeaLilac = "#DCD1F0";
constexpr const char* LilacDark = "#B3A2E0";
constexpr const char* Gold = "#F2BE3C";
constexpr const char* Pearl = "#F7F2FF";
constexpr const char* Slate = "#4A4560";

// Joins a point into the "x y" pair SVG path data expects. The callers supply the command letters
// and the spaces between pairs.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// An open stroke with no fill. Pieces that need an outlined ribbon draw the same path twice, first
// wide in ink and then narrower in colour, so half the difference in width shows as a rim on each
// side.
std::string Curve(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// One round lobe of cloud in px: its centre and its radius before any outline is added.
struct Puff {
    double x, y, r;
};

// Puffs and rectangles of one colour, outlined once round the outside: the outline
// is the same shapes a little larger in ink, drawn first.
std::string Puffy(const std::vector<Puff>& puffs, const std::vector<std::vector<double>>& rects, const std::string& fill,
                  double sw = 6) {
    // Two layers are gathered side by side and joined at the end, because every ink shape must lie
    // under every filled one. Inking and filling puff by puff would leave lines inside the cloud
    // where neighbours overlap.
    std::string ink, body;
    for (const Puff& p : puffs) {
        ink += Circle(p.x, p.y, p.r + sw / 2, Pal::Ink, 0);
        body += Circle(p.x, p.y, p.r, fill, 0);
    }
    // Each rectangle must hold five numbers: left, top, width, height and corner radius. They are
    // read by index with no check on the length. With sw = 6 the ink copy starts 3 px further out
    // and is 6 px wider and taller, which gives the same 3 px rim as the circles.
    for (const auto& r : rects) {
        ink += Rect(r[0] - sw / 2, r[1] - sw / 2, r[2] + sw, r[3] + sw, r[4], Pal::Ink, 0);
        body += Rect(r[0], r[1], r[2], r[3], r[4], fill, 0);
    }
    return ink + body;
}

// A row of billows along y (px) over the whole backdrop, filled down `depth` px.
std::string BillowRow(double x0, double x1, double y, double r, double depth, const std::string& fill, Seeded& rng) {
    std::vector<Puff> puffs;
    // Neighbours always overlap: at worst they are 1.5 r apart along the row and 0.5 r apart in
    // height, a distance of 1.58 r, while two of the smallest radii add up to 1.6 r. Widening the
    // step or the height range, or lowering the 0.8, can open gaps. Each puff draws its height,
    // its radius and then the next step from rng, so reordering these changes the picture for a
    // given seed.
    for (double x = x0; x < x1 + r; x += r * rng.Range(1.1, 1.5)) puffs.push_back({x, y + rng.Range(-0.25, 0.25) * r, r * rng.Range(0.8, 1.15)});
    // The rectangle starts at the puffs' mean height and fills everything below, so only the upper
    // halves of the billows read as a crest. It reaches r past both ends to keep its side edges
    // out of the row's span.
    return Puffy(puffs, {{x0 - r, y, x1 - x0 + 2 * r, depth, 0}}, fill, 5);
}

// The arrow's shaft is one curve stroked at 14 in ink and at 7 in yellow, which leaves a 3.5 px
// rim. The head comes last and covers the shaft's round end.
std::string ItemJump() {
    return At(112, 150, 1, Cloud(160, CloudWhite, 2)) + Curve("M34 78 Q60 20 100 84", Pal::Ink, 14) +
           Curve("M34 78 Q60 20 100 84", Pal::Yellow, 7) + Path("M86 78 L114 104 L112 68 Z", Pal::Yellow, 5);
}
std::string ItemCloudOf(const char* fill) { return At(100, 112, 1, Cloud(176, fill, 5)); }
// A wisp of white cloud, a third of the others' size, so the card reads "small".
std::string ItemTinyCloud() { return At(100, 116, 1, Cloud(100, CloudWhite, 5)); }
// Both keys are drawn lying flat about their centre, so the turn of -35 degrees tilts them without
// moving them off the middle of the card.
std::string ItemKey(bool rainbow) { return At(100, 100, 1, CloudKingdomKey(176, rainbow), -35); }
// Stick and blades share one origin, which is the stick's top end and the blades' pivot. Move both
// or neither.
std::string ItemPinwheel() { return At(86, 74, 1, CloudKingdomPinwheelStick(120)) + At(86, 74, 1, CloudKingdomPinwheel(110)); }
std::string ItemSail() { return At(100, 176, 1, CloudKingdomIsland(170, 50, 3)) + At(70, 176, 0.7, Mast(200, Pal::Pink) + Sail(130, 180, Pal::Cream)); }

}  // namespace

Backdrop CloudKingdomSky(double horizon, double sea, unsigned seed) {
    // One generator feeds the clouds and then all the billow rows in turn. Adding, removing or
    // reordering a draw changes everything random after it, even with the same seed.
    Seeded rng(seed);
    Backdrop b;
    // The horizon and sea arguments are world heights, turned into px by BY. From here y is the
    // horizon in px, and parts are added from back to front.
    const double y = BY(horizon);
    // deep blue overhead (the top bar's cream reads on it), blush pink at the horizon
    const char* skies[] = {"#6DA4E4", "#79ADE8", "#86B6EB", "#94BFEE", "#A3C8F0", "#B3D0F1", "#C3D7F1", "#D3DBF0", "#E2DCEE", "#EEDCEA"};
    // Ten flat bands stand in for a gradient. Each starts 2 px early and ends 2 px late, so
    // neighbours overlap by 4 px and no seam shows; the 20 px past each side does the same for the
    // edges.
    for (int i = 0; i < 10; ++i) b.Add(Rect(-20, y * i / 10.0 - 2, BackdropW + 40, y / 10.0 + 4, 0, skies[i], 0));
    b.Add(At(BX(0.8), BY(6.7), 1, Sun(62)));
    // Each row holds world x, world y and the cloud's size in px.
    const double clouds[][3] = {{-5.6, 3.2, 230}, {4.6, 5.6, 200}, {-1.2, 7.0, 150}, {2.0, 2.2, 170}, {-6.6, 7.6, 180}, {6.8, 1.0, 210}};
    for (const auto& c : clouds) b.Add(At(BX(c[0]), BY(c[1]), 1, Cloud(c[2], "#F7F4FC", rng.Next())));
    // the sky palace far off on the horizon under its rainbow
    b.Add(At(BX(3.4), y + 6, 1, Rainbow(170)));
    // The palace stands 6 px below the horizon so that its foot is hidden by the first row of
    // billows, which is added later and filled from y down.
    b.Add(At(BX(3.4), y + 6, 1, Faded(0.85, CloudKingdomPalace(190))));
    // An island hangs down from its origin, so this one, 70 px tall and placed 30 px above the
    // horizon, has its lowest 40 px sunk behind the billows.
    b.Add(At(BX(-4.2), y - 30, 1, CloudKingdomIsland(200, 70, 4)));
    b.Add(At(BX(0.4), y - 70, 1, CloudKingdomIsland(130, 50, 6)));
    // the sea of clouds, paler rows far off and bright billows near
    // lilac, so that white cloud islands stand out over it
    b.Add(BillowRow(-40, BackdropW + 40, y, 26, BackdropH, "#E6DCF0", rng));
    // Halfway in px between the horizon and the sea line. Each row is filled a full BackdropH
    // down, past the bottom of the picture, and relies on the later, nearer rows to cover it.
    b.Add(BillowRow(-40, BackdropW + 40, (y + BY(sea)) / 2, 40, BackdropH, "#DDD2EE", rng));
    b.Add(BillowRow(-40, BackdropW + 40, BY(sea), 62, BackdropH, SeaLilac, rng));
    // Carries the cloud sea on to the bottom of the view. With sea = -4.6 it adds rows at -7.0,
    // -9.6 and -12.2, and the lowest one takes the darker lilac.
    for (double wy = sea - 2.4; wy > -13.5; wy -= 2.6) b.Add(BillowRow(-40, BackdropW + 40, BY(wy), 70, BackdropH, wy < sea - 5 ? "#CFC2E8" : "#D3C7EA", rng));
    return b;
}

// A strip centred on x = 0 and drawn downwards from y = 0. The highest crest is at 90 - 15 - 69 =
// 6 px, less 2.5 px of outline, so nothing rises above the origin. Puffs overhang the width at
// both ends.
std::string CloudKingdomSeaFront(double width, double depth, unsigned seed) {
    Seeded rng(seed);
    const double w = width / 2;
    // The depths are shortened by 90 and 270 so that both rows end at y = depth. That needs a
    // depth above 270, or the second row's rectangle has no height left.
    return BillowRow(-w, w, 90, 60, depth - 90, SeaLilac, rng) + BillowRow(-w, w, 270, 66, depth - 270, "#D3C7EA", rng);
}

std::string CloudKingdomIsland(double width, double height, unsigned seed) {
    Seeded rng(seed);
    // The origin is the middle of the top surface, and the island hangs below it. r0 sizes the top
    // puffs and is capped at 44 px so that tall islands keep a fairly even top. At height 130 it
    // is 39, and the crests rise about 6 to 12 px above y = 0.
    const double w = width / 2, h = height, r0 = std::min(h * 0.3, 44.0);
    std::vector<Puff> top, bottom;
    for (double x = -w + r0; x <= w - r0 + 1; x += r0 * 1.25) top.push_back({x, r0 * 0.8, r0 * rng.Range(0.95, 1.1)});
    // Wider islands get more lobes underneath, and never fewer than three. An island of 360 by 130
    // gets 360 / 58.5, cut down to 6.
    const int n = std::max(3, static_cast<int>(width / (h * 0.45)));
    for (int i = 0; i < n; ++i) {
        const double t = n == 1 ? 0 : -1 + 2.0 * i / (n - 1);
        // Lobes shrink towards the ends, from 0.42 h in the middle to 0.231 h at the tips. Setting
        // each centre at h - r makes them all touch the same lowest line, y = h.
        const double r = h * 0.42 * (1 - 0.45 * std::abs(t));
        bottom.push_back({t * w * 0.78, h - r, r});
    }
    std::vector<Puff> all = top;
    all.insert(all.end(), bottom.begin(), bottom.end());
    // The fill is ink too, so this is one solid silhouette of the whole island, 3 px larger all
    // round. The two shades are then painted on it without any line between them, which two
    // separate Puffy calls would have drawn.
    std::string ink = Puffy(all, {{-w + r0 * 0.4, r0 * 0.8, width - r0 * 0.8, h * 0.45, r0 * 0.5}}, Pal::Ink, 6);
    std::string t = ink;  // the outline, then the shaded underside, then the white top
    for (const Puff& p : bottom) t += Circle(p.x, p.y, p.r, CloudShade, 0);
    for (const Puff& p : top) t += Circle(p.x, p.y, p.r, CloudWhite, 0);
    // Painted over the shaded lobes, so lilac shows only below the slab. At height 130 the slab
    // ends at 31.2 + 58.5, about 90 px down.
    t += Rect(-w + r0 * 0.4, r0 * 0.8, width - r0 * 0.8, h * 0.45, r0 * 0.5, CloudWhite, 0);
    t += Ellipse(-w * 0.45, r0 * 0.3, r0 * 0.8, r0 * 0.22, "#FFFFFF", 0);
    for (int i = 0; i < 3; ++i) t += Ellipse(rng.Range(-w * 0.6, w * 0.6), h * rng.Range(0.55, 0.7), r0 * 0.6, r0 * 0.14, "#D3C8EE", 0);
    return t;
}

std::string CloudKingdomSpire(double height) {
    const double h = height, bw = h * 0.2;
    std::string t = Path("M" + P(-bw / 2, 0) + " Q" + P(-bw * 0.28, -h * 0.55) + " " + P(0, -h) + " Q" + P(bw * 0.28, -h * 0.55) + " " + P(bw / 2, 0) + " Z", Lilac, 7);
    // The shaded side reuses the right edge's curve, but has no outline and stops 4 px short at
    // the base, which keeps the spire's own ink visible there.
    t += Path("M" + P(0, -h) + " Q" + P(bw * 0.28, -h * 0.55) + " " + P(bw / 2 - 4, -4) + " L" + P(bw * 0.12, -4) + " Q" + P(bw * 0.08, -h * 0.5) + " " + P(0, -h) + " Z", LilacDark, 0);
    t += Curve("M" + P(-bw * 0.22, -h * 0.12) + " Q" + P(-bw * 0.14, -h * 0.5) + " " + P(-bw * 0.04, -h * 0.78), "#F1ECFB", 6);
    // cloud wisps wrapped round it, and the puffs it rises out of
    t += Puffy({{-bw * 0.5, -h * 0.42, bw * 0.16}, {-bw * 0.22, -h * 0.45, bw * 0.2}, {bw * 0.12, -h * 0.44, bw * 0.17}, {bw * 0.42, -h * 0.41, bw * 0.13}},
               {}, CloudWhite, 5);
    // These puffs dip below the origin to hide the flat foot. At height 400 the lowest reaches
    // 19.2 px under y = 0, plus 3 px of ink, so leave room for that where the spire is placed.
    t += Puffy({{-bw * 0.7, -bw * 0.1, bw * 0.32}, {-bw * 0.2, -bw * 0.22, bw * 0.38}, {bw * 0.35, -bw * 0.12, bw * 0.33}, {bw * 0.8, 0, bw * 0.24}}, {}, CloudWhite, 6);
    return t;
}

std::string CloudKingdomGiant(double width, bool awake) {
    const double w = width;
    const std::vector<Puff> body = {{-0.28 * w, -0.21 * w, 0.2 * w}, {-0.04 * w, -0.2 * w, 0.19 * w}, {0.18 * w, -0.18 * w, 0.18 * w},
                                    {0.36 * w, -0.12 * w, 0.13 * w}, {-0.1 * w, -0.34 * w, 0.12 * w}, {0.1 * w, -0.32 * w, 0.12 * w}};
    // The slab fills the gaps between the lobes and squares off the underside at y = 0, where the
    // giant lies.
    std::string t = Puffy(body, {{-0.42 * w, -0.14 * w, 0.9 * w, 0.14 * w, 0.05 * w}}, CloudWhite, 7);
    t += Ellipse(0.05 * w, -0.05 * w, 0.3 * w, 0.035 * w, CloudShade, 0);
    // an arm resting over the belly
    t += Puffy({{0.02 * w, -0.26 * w, 0.06 * w}, {0.12 * w, -0.27 * w, 0.065 * w}, {0.22 * w, -0.24 * w, 0.055 * w}}, {}, CloudWhite, 5);
    // the face on the left end, looking towards whoever comes from the left
    const double fx = -0.32 * w, fy = -0.24 * w, u = w / 100;
    t += Ellipse(fx - 4 * u, fy + 5 * u, 3.2 * u, 2 * u, "#F7BFD4", 0) + Ellipse(fx + 10 * u, fy + 5 * u, 3.2 * u, 2 * u, "#F7BFD4", 0);
    t += Circle(fx - 1 * u, fy + 3 * u, 2.6 * u, "#F3ECFB", 4);  // the nose
    // Only the eyes, brows and mouth depend on awake. The body, arm, cheeks and nose are the same
    // in both poses, so swapping one drawing for the other does not make the giant jump.
    if (awake) {
        // The pupils sit half a unit left of the eyes' centres, which turns the gaze to the left.
        t += Circle(fx - 6 * u, fy - 2 * u, 2.4 * u, "#FFFFFF", 4) + Circle(fx - 6.5 * u, fy - 2 * u, 1.1 * u, Pal::Ink, 0);
        t += Circle(fx + 5 * u, fy - 2 * u, 2.4 * u, "#FFFFFF", 4) + Circle(fx + 4.5 * u, fy - 2 * u, 1.1 * u, Pal::Ink, 0);
        t += Line(fx - 9 * u, fy - 7 * u, fx - 3 * u, fy - 5 * u, 5) + Line(fx + 8 * u, fy - 7 * u, fx + 2 * u, fy - 5 * u, 5);
        t += Ellipse(fx + 1 * u, fy + 10 * u, 5 * u, 4 * u, "#6B4A6E", 5) + Ellipse(fx + 1 * u, fy + 12 * u, 3 * u, 1.5 * u, "#E8615A", 0);
    } else {
        t += Curve("M" + P(fx - 9 * u, fy - 2 * u) + " Q" + P(fx - 6 * u, fy + 1 * u) + " " + P(fx - 3 * u, fy - 2 * u), Pal::Ink, 5);
        t += Curve("M" + P(fx + 2 * u, fy - 2 * u) + " Q" + P(fx + 5 * u, fy + 1 * u) + " " + P(fx + 8 * u, fy - 2 * u), Pal::Ink, 5);
        t += Ellipse(fx + 1 * u, fy + 10 * u, 2.2 * u, 2.6 * u, "#6B4A6E", 4);
    }
    return t;
}

std::string CloudKingdomGust(double width) {
    const double w = width / 2;
    std::string t;
    // Each row gives a height and a length as shares of the half width. At width 240 the streaks
    // lie at y = -30, 0 and 30 and start 120, 96 and 108 px to the right.
    const double rows[][2] = {{-0.5, 1.0}, {0.0, 0.8}, {0.5, 0.9}};
    for (const auto& r : rows) {
        const double y = r[0] * w * 0.5, l = r[1] * w;
        // Runs from the right end to the left and then curls back up over itself. Both ends are
        // rounded by Curve, and the ink pass at 16 under white at 8 leaves a 4 px rim.
        const std::string d = "M" + P(l, y) + " Q" + P(0, y - w * 0.12) + " " + P(-l * 0.7, y) + " Q" + P(-l, y + w * 0.06) + " " +
                              P(-l * 0.9, y - w * 0.12) + " Q" + P(-l * 0.78, y - w * 0.2) + " " + P(-l * 0.66, y - w * 0.1);
        t += Curve(d, Pal::Ink, 16) + Curve(d, "#FFFFFF", 8);
    }
    return t;
}

std::string CloudKingdomGate(double width) {
    // r is half the clear opening and ph the height where the arch springs from its posts. At
    // width 260 the opening is 234 px wide and the posts are 273 px tall.
    const double w = width, pw = 0.1 * w, ph = 1.05 * w, r = 0.45 * w;
    std::string t;
    // the rainbow over the arch, then the arch itself
    const char* bands[] = {Pal::Red, Pal::Orange, Pal::Yellow, Pal::Green, Pal::Blue, Pal::Purple};
    const double bw = 0.03 * w;
    t += Curve("M" + P(-r - 7.5 * bw, -ph) + " A" + P(r + 7.5 * bw, r + 7.5 * bw) + " 0 0 1 " + P(r + 7.5 * bw, -ph), Pal::Ink, 6 * bw + 10);
    for (int i = 0; i < 6; ++i) {
        // Bands run from red outside to purple inside, at radii from r + 9.5 bw to r + 4.5 bw. At
        // width 260 that is 191.1 down to 152.1. Each is stroked 1 px wider than its spacing so no
        // ink shows between them.
        const double rr = r + (10 - i) * bw - 0.5 * bw;
        t += Curve("M" + P(-rr, -ph) + " A" + P(rr, rr) + " 0 0 1 " + P(rr, -ph), bands[i], bw + 1);
    }
    // The centre line lies half a post outside r, so the arch's inner edge meets the posts' inner
    // faces. The last arc flag bends it upwards from left to right; 0 would turn it down into the
    // opening.
    const std::string arch = "M" + P(-r - pw / 2, -ph) + " A" + P(r + pw / 2, r + pw / 2) + " 0 0 1 " + P(r + pw / 2, -ph);
    t += Curve(arch, Pal::Ink, pw + 8) + Curve(arch, Pearl, pw - 4);
    t += Circle(0, -ph - r - pw / 2, pw * 0.45, Gold, 5);
    for (double x : {-r - pw / 2, r + pw / 2}) {
        t += Rect(x - pw / 2, -ph, pw, ph, 6, Pearl, 6) + Rect(x - pw * 0.7, -ph - 12, pw * 1.4, 24, 8, Gold, 5) +
             Rect(x - pw * 0.7, -24, pw * 1.4, 24, 8, Gold, 5) + Line(x - pw * 0.15, -ph + 30, x - pw * 0.15, -40, 4, "#D9CFF0");
    }
    return t;
}

// The hinge is at x = 0 and the leaf reaches towards the middle of the gate, so a door can be
// opened by squeezing or turning it about its origin. The right leaf is drawn like the left one
// and mirrored at the end.
std::string CloudKingdomDoor(double width, double height, bool right) {
    const double w = width, h = height;
    std::string t = Rect(0, -h, w, h, 8, Pearl, 6);
    for (int i = 1; i < 4; ++i) t += Line(w * i / 4, -h + 16, w * i / 4, -16, 7, Gold);
    t += Line(8, -h * 0.8, w - 8, -h * 0.8, 7, Gold) + Line(8, -h * 0.2, w - 8, -h * 0.2, 7, Gold);
    t += Curve("M" + P(w * 0.2, -h * 0.9) + " Q" + P(w * 0.5, -h * 1.0) + " " + P(w * 0.8, -h * 0.9), Gold, 7);
    if (right) {
        // Measured from the hinge, so the lock lands near the seam once mirrored. For a leaf 104
        // px wide hung at x = 104, its centre is about 29 px right of the seam and its radius 25,
        // which keeps it on this leaf.
        const double kx = w * 0.72, ky = -h * 0.5, kr = w * 0.24;
        const char* rings[] = {Pal::Red, Pal::Orange, Pal::Yellow, Pal::Green, Pal::Blue};
        for (int i = 0; i < 5; ++i) t += Circle(kx, ky, kr * (1 - i * 0.15), rings[i], i == 0 ? 5 : 0);
        t += Circle(kx, ky - kr * 0.12, kr * 0.2, Pal::Ink, 0) + Path("M" + P(kx - kr * 0.12, ky) + " L" + P(kx + kr * 0.12, ky) + " L" + P(kx + kr * 0.2, ky + kr * 0.45) + " L" + P(kx - kr * 0.2, ky + kr * 0.45) + " Z", Pal::Ink, 0);
        return Mirrored(t);
    }
    return t;
}

std::string CloudKingdomPalace(double width) {
    const double w = width;
    std::string t = Rect(-0.45 * w, -0.5 * w, 0.9 * w, 0.5 * w, 6, Pearl, 6);
    // Each tower is its centre x, width and height. The middle one comes last because it is the
    // widest and tallest and has to stand in front of the others.
    const double towers[][3] = {{-0.36 * w, 0.2 * w, 0.85 * w}, {0.36 * w, 0.2 * w, 0.85 * w}, {0, 0.28 * w, 1.15 * w}};
    for (const auto& tw : towers) {
        const double x = tw[0], tw2 = tw[1], th = tw[2];
        t += Rect(x - tw2 / 2, -th, tw2, th, 6, Pearl, 6);
        t += Path("M" + P(x - tw2 * 0.55, -th) + " Q" + P(x - tw2 * 0.6, -th - tw2 * 0.6) + " " + P(x, -th - tw2 * 0.95) + " Q" + P(x + tw2 * 0.6, -th - tw2 * 0.6) + " " + P(x + tw2 * 0.55, -th) + " Z", Gold, 6);
        // The flag sets the full height: 1.15 w of tower plus 1.25 times its 0.28 w width makes
        // 1.5 w, or 450 px for a palace 300 px wide.
        t += Line(x, -th - tw2 * 0.95, x, -th - tw2 * 1.25, 5) + Path("M" + P(x, -th - tw2 * 1.25) + " L" + P(x + tw2 * 0.35, -th - tw2 * 1.15) + " L" + P(x, -th - tw2 * 1.05) + " Z", Pal::Pink, 4);
        t += Path("M" + P(x - tw2 * 0.16, -th * 0.55) + " L" + P(x - tw2 * 0.16, -th * 0.7) + " Q" + P(x, -th * 0.8) + " " + P(x + tw2 * 0.16, -th * 0.7) + " L" + P(x + tw2 * 0.16, -th * 0.55) + " Z", "#B9AEE6", 4);
    }
    t += Puffy({{-0.5 * w, -0.02 * w, 0.1 * w}, {-0.25 * w, -0.04 * w, 0.13 * w}, {0.05 * w, -0.03 * w, 0.12 * w}, {0.32 * w, -0.04 * w, 0.13 * w}, {0.54 * w, -0.01 * w, 0.09 * w}}, {}, CloudWhite, 5);
    return t;
}

std::string CloudKingdomStormTower(double height) {
    const double h = height, tw = 0.2 * h;
    std::string t = Path("M" + P(-tw * 0.6, 0) + " L" + P(-tw / 2, -h * 0.8) + " L" + P(tw / 2, -h * 0.8) + " L" + P(tw * 0.6, 0) + " Z", Slate, 6);
    for (int i = 0; i < 3; ++i) t += Rect(-tw / 2 - 6 + i * tw * 0.42, -h * 0.86, tw * 0.3, h * 0.08, 3, Slate, 5);
    t += Line(0, -h * 0.86, 0, -h * 0.98, 6);
    for (double y : {0.3, 0.55}) t += Rect(-tw * 0.1, -h * y - tw * 0.15, tw * 0.2, tw * 0.28, 4, Pal::Yellow, 4);
    // The dark clouds go on after the stonework so that they cover it at the crown and the foot,
    // and the lightning after them so that it stays in front.
    t += At(0, -h * 1.02, 1, Cloud(h * 0.75, "#5A5570", 4)) + At(0, -h * 0.02, 1, Cloud(h * 0.7, "#5A5570", 9));
    t += At(tw * 0.9, -h * 0.62, 1, Lightning(h * 0.38));
    return t;
}

std::string CloudKingdomKey(double length, bool rainbow) {
    // x0 is the bow's centre, one radius in from the left end. Both kinds of key share it, which
    // keeps their length and balance alike.
    const double l = length, r = 0.2 * l, x0 = -l / 2 + r;
    std::string t;
    if (rainbow) {
        // The shaft starts at the bow's centre, where the rings drawn later hide its end, and
        // stops at 0.48 l, level with the outer edge of the last tooth.
        t += Rect(x0, -0.05 * l, l - r - 0.02 * l, 0.1 * l, 0.04 * l, Gold, 6);
        t += Rect(l / 2 - 0.22 * l, 0, 0.08 * l, 0.17 * l, 3, Gold, 6) + Rect(l / 2 - 0.1 * l, 0, 0.08 * l, 0.12 * l, 3, Gold, 6);
        const char* rings[] = {Pal::Red, Pal::Orange, Pal::Yellow, Pal::Green, Pal::Blue};
        for (int i = 0; i < 5; ++i) t += Circle(x0 - r * 0.1, 0, r * (1 - i * 0.14), rings[i], i == 0 ? 6 : 0);
        // The hole is a pearl disc painted on top, not an opening, so the background does not show
        // through.
        t += Circle(x0 - r * 0.1, 0, r * 0.3, Pearl, 5);
    } else {
        std::vector<Puff> puffs = {{x0 - r * 0.5, -r * 0.4, r * 0.55}, {x0 + r * 0.1, -r * 0.5, r * 0.5}, {x0 - r * 0.4, r * 0.4, r * 0.5}, {x0 + r * 0.2, r * 0.35, r * 0.5}};
        // Puffs of radius 0.07 l every 0.09 l overlap into a solid shaft. They run from -0.1 l to
        // 0.44 l, seven in all, and join the bow and teeth in one list so that a single outline
        // goes round the whole key.
        for (double x = x0 + r; x < l / 2; x += 0.09 * l) puffs.push_back({x, 0, 0.07 * l});
        puffs.push_back({l / 2 - 0.17 * l, 0.1 * l, 0.06 * l});
        puffs.push_back({l / 2 - 0.06 * l, 0.09 * l, 0.055 * l});
        t += Puffy(puffs, {}, "#F4F6FF", 6) + Ellipse(x0 - r * 0.5, -r * 0.6, r * 0.25, r * 0.1, "#FFFFFF", 0);
    }
    return t;
}

std::string CloudKingdomNote(double height) {
    // The path is laid out for a note of height 100 and At scales it, so the numbers below are in
    // that size and not in final px.
    const double s = height / 100;
    return At(0, 0, s, Path("M-6 28 L-6 -40 Q14 -34 26 -14 Q16 -26 2 -26 L2 28 Z", Pal::Purple, 5) + At(-18, 30, 1, Ellipse(0, 0, 16, 12, Pal::Purple, 5), -20));
}

std::string CloudKingdomWindSpirit(double width) {
    const double w = width, u = w / 100;
    // The lobes lie around the origin, unlike the giant's, which rest on y = 0. The face is set
    // right of centre to point the way it blows.
    std::string t = Puffy({{-28 * u, 4 * u, 22 * u}, {-6 * u, -12 * u, 28 * u}, {20 * u, -4 * u, 24 * u}, {-10 * u, 14 * u, 22 * u}, {14 * u, 16 * u, 20 * u}}, {}, CloudWhite, 7);
    // puffed cheeks and pursed lips, blowing to the right
    t += Circle(16 * u, 6 * u, 9 * u, "#F7E6F0", 4) + Ellipse(30 * u, 8 * u, 4 * u, 5 * u, "#E8615A", 4) + Ellipse(31 * u, 8 * u, 1.5 * u, 2.2 * u, "#6B4A6E", 0);
    t += Curve("M" + P(-8 * u, -10 * u) + " Q" + P(-4 * u, -7 * u) + " " + P(0, -10 * u), Pal::Ink, 5) + Curve("M" + P(6 * u, -12 * u) + " Q" + P(10 * u, -9 * u) + " " + P(14 * u, -12 * u), Pal::Ink, 5);
    t += Line(-10 * u, -18 * u, -2 * u, -16 * u, 4) + Line(4 * u, -18 * u, 12 * u, -19 * u, 4);
    return t;
}

std::string CloudKingdomPinwheel(double width) {
    const double r = width / 2;
    const char* blades[] = {Pal::Red, Pal::Yellow, Pal::Blue, Pal::Green};
    std::string t;
    // One blade is turned by 0, 90, 180 and 270 degrees about the pivot. The colours differ, so a
    // spin repeats only after a full turn. The hub is added last to cover the point where the
    // blades meet.
    for (int i = 0; i < 4; ++i) t += At(0, 0, 1, Path("M0 0 L0 " + Num(-r) + " Q" + P(r * 0.7, -r * 0.7) + " " + P(r * 0.5, -r * 0.1) + " Z", blades[i], 5), i * 90);
    return t + Circle(0, 0, r * 0.12, Pal::Cream, 4);
}

std::string CloudKingdomPinwheelStick(double length) { return Rect(-6, 0, 12, length, 5, Pal::Wood, 5); }

}  // namespace Art::Kit

// Ties each name to the function that draws it. Items are laid out on a card around (100, 100),
// while pieces are drawn about their own origin and state a width and height with room for
// outlines and overhang.
KESTRUN_KIT_THEME(CloudKingdom) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("cloudkingdomjump", ItemJump);
    theme.Item("cloudkingdomwhite", [] { return ItemCloudOf("#FFFFFF"); });
    theme.Item("cloudkingdomgrey", [] { return ItemCloudOf("#A9A7BC"); });
    theme.Item("cloudkingdompink", [] { return ItemCloudOf("#F7B3CF"); });
    theme.Item("cloudkingdomtiny", ItemTinyCloud);
    theme.Item("cloudkingdomrainbowkey", [] { return ItemKey(true); });
    theme.Item("cloudkingdomcloudkey", [] { return ItemKey(false); });
    theme.Item("cloudkingdompinwheel", ItemPinwheel);
    theme.Item("cloudkingdomsail", ItemSail);
    theme.Piece("backdrop", "cloud-kingdom", [] {
        const Backdrop b = CloudKingdomSky(-1.2, -4.6, 27);
        // The backdrop is built from its top left corner, so this shift puts its bottom centre on
        // the origin.
        return At(-BackdropW / 2.0, -BackdropH, 1, b.body);
    }, BackdropW, BackdropH);
    theme.Piece("sky", "island", [] { return CloudKingdomIsland(360, 130); }, 380, 150);
    theme.Piece("sky", "spire", [] { return CloudKingdomSpire(400); }, 160, 410);
    theme.Piece("sky", "giant", [] { return CloudKingdomGiant(360, false); }, 380, 180);
    theme.Piece("sky", "giant-awake", [] { return CloudKingdomGiant(360, true); }, 380, 180);
    // The final true is passed for the pieces drawn around their origin: this one, the wind
    // spirit, the pinwheel and the note.
    theme.Piece("sky", "gust", [] { return CloudKingdomGust(240); }, 260, 140, true);
    // The leaves hang at -104 and 104 and are 104 wide, so they meet at x = 0. Inside the 234 px
    // opening that leaves 13 px at each post, and as much between their tops and the arch's
    // spring. Changing the gate's width means working out these numbers again.
    theme.Piece("building", "sky-gate", [] { return CloudKingdomGate(260) + At(-104, 0, 1, CloudKingdomDoor(104, 260, false)) + At(104, 0, 1, CloudKingdomDoor(104, 260, true)); }, 320, 480);
    theme.Piece("building", "sky-palace", [] { return CloudKingdomPalace(300); }, 320, 460);
    theme.Piece("building", "storm-tower", [] { return CloudKingdomStormTower(300); }, 260, 420);
    theme.Piece("sky", "wind-spirit", [] { return CloudKingdomWindSpirit(240); }, 260, 200, true);
    theme.Piece("sky", "pinwheel", [] { return CloudKingdomPinwheelStick(120) + CloudKingdomPinwheel(110); }, 130, 250, true);
    theme.Piece("sky", "note", [] { return CloudKingdomNote(100); }, 80, 110, true);
}
