// The jungle island: trees, canopy, vines, ferns, the tall palm with its lookout,
// hippos, a snake, coconuts, the Crow's casket, and the monkey (rig and prop from
// one set of parts: every part drawn about its bone's pivot, SVG y down).
#include "tools/artgen/kit/Jungle.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/RigJson.h"
#include "tools/artgen/kit/Animals.h"
#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/RigOut.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Draws jungle scenery, animals and objects by returning strings of SVG markup. Shapes are joined
// in paint order, so what is appended later covers what came before, and reordering lines changes
// what hides what. Plants and animals work from an origin at their foot, waterline or hanging
// point, while the everyday objects use a 200 px box. The monkey's parts and joint offsets feed
// two outputs, a rig with animations and a still picture, which therefore have to be changed
// together. The theme block at the end registers it all with fixed sizes and seeds.
constexpr const char* Leaf = "#3E9A55";
constexpr const char* LeafDark = "#2F7D45";
constexpr const char* LeafLight = "#5DB86A";
constexpr const char* Bark = "#8A5A3B";
constexpr const char* BarkDark = "#6B4430";
constexpr const char* Fur = "#A8683A";
constexpr const char* FurDark = "#84502B";
constexpr const char* Face = "#F2D2A6";
constexpr const char* Hippo = "#9C8FB8";
constexpr const char* HippoLight = "#C2B6DA";
constexpr const char* Scales = "#6BBF4E";
constexpr const char* ScalesDark = "#3E8A3A";
constexpr const char* SnakeBelly = "#F2D46B";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// A line in a colour of its own, without the ink outline.
std::string Streak(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}
// A line with the house outline: ink under, colour over.
std::string Outlined(const std::string& d, const std::string& colour, double width) {
    // The ink line is 10 px wider than the coloured one on top, so 5 px of ink shows on each side:
    // a width of 24 lies on an ink stroke of 34. The order matters, since ink drawn second would
    // cover the colour.
    return Path(d, "none", width + 10) + Streak(d, colour, width);
}

// One leaf, pointing along +x from its stem at the origin, `length` px long.
std::string LeafShape(double length, const std::string& fill) {
    // A quadratic curve bulges only half as far as its control point, so a leaf 100 px long has
    // control points 32 px off the axis but swells to 16 px on each side. The midrib runs from 8%
    // to 80% of the length, stopping short of both tips. The stem is at the origin, so callers can
    // turn the leaf about the point where it is attached.
    const double l = length, w = length * 0.32;
    return Path("M0 0 Q" + P(l * 0.4, -w) + " " + P(l, 0) + " Q" + P(l * 0.4, w) + " 0 0 Z", fill, 4) +
           Streak("M" + P(l * 0.08, 0) + " L" + P(l * 0.8, 0), Darker(fill, 0.25), 3);
}

}  // namespace

// ---- plants --------------------------------------------------------------------------

std::string JungleTree(double height, unsigned seed) {
    Seeded rng(seed);
    // The tree is laid out in units of a 400 high design and scaled by `s`. At height 200, `s` is
    // 0.5 and the trunk's top at -250 lands on -125. Most outline widths here are plain pixels, so
    // they stay as heavy on a small tree as on a big one.
    const double s = height / 400;
    auto p = [&](double x, double y) { return P(x * s, y * s); };
    std::string t = Path("M" + p(-60, 0) + " Q" + p(-34, -20) + " " + p(-24, -80) + " L" + p(-18, -250) + " L" + p(18, -250) + " L" +
                             p(24, -80) + " Q" + p(34, -20) + " " + p(64, 0) + " Z",
                         Bark);
    t += Streak("M" + p(-6, -40) + " Q" + p(-10, -140) + " " + p(-4, -230), BarkDark, 5) +
         Streak("M" + p(10, -70) + " Q" + p(8, -150) + " " + p(12, -220), BarkDark, 4);
    // Crown centres in design units, scaled where they are used. The highest one, at -340 with a
    // radius of 62 to 86, puts the top of the crown 402 to 426 units above the ground, which is
    // what makes the tree about `height` tall.
    const std::pair<double, double> blobs[] = {{-80, -300}, {70, -300}, {-20, -340}, {0, -280}, {-110, -250}, {110, -255}};
    for (int i = 0; i < 6; ++i) {
        const double r = rng.Range(62, 86) * s;
        // Odd circles are dark and even ones lighter, so neighbours in the list stay apart as
        // separate clumps of leaves where they overlap.
        t += Circle(blobs[i].first * s, blobs[i].second * s, r, i % 2 ? LeafDark : Leaf, 6);
    }
    for (int i = 0; i < 5; ++i)
        t += Ellipse(rng.Range(-110, 110) * s, rng.Range(-350, -250) * s, 22 * s, 9 * s, LeafLight, 0);
    for (double x : {-96.0, 40.0, 104.0}) {  // vines from the crown
        // `len` stays in design units because `p` scales it in the vine's path. The leaf below
        // goes through At, which does not use `p`, so its position and size are multiplied by `s`
        // by hand. With height 400, x = 40 and len = 100, the vine ends at (36, -140) and the leaf
        // hangs from that same point.
        const double len = rng.Range(90, 170);
        t += Outlined("M" + p(x, -240) + " Q" + p(x + 10, -240 + len * 0.5) + " " + p(x - 4, -240 + len), "#5E8A3A", 6 * s + 1);
        t += At((x - 4) * s, (-240 + len) * s, s, LeafShape(30, LeafLight), 80);
    }
    return t;
}

std::string Canopy(double width, double depth, unsigned seed) {
    Seeded rng(seed);
    std::string t;
    // Three passes build the band from back to front: hanging vines, round clumps that hide the
    // vines' tops, then loose leaves over the clumps. This pass and the next start before the left
    // edge and run on past the right one, so the random steps leave no bare strip at either side.
    for (double x = -width / 2 - 60; x < width / 2 + 60; x += rng.Range(90, 140)) {
        const double len = rng.Range(depth * 0.5, depth);
        t += Outlined("M" + P(x, 0) + " Q" + P(x + rng.Range(-30, 30), len * 0.5) + " " + P(x + rng.Range(-20, 20), len), "#5E8A3A", 6);
        t += At(x, len, 1, LeafShape(34, LeafLight), rng.Range(60, 120));
    }
    // The steps are at most 110 px and the radius at least 60, so two neighbours at the same
    // height overlap. Widening the step beyond 120 would let gaps open even there.
    for (double x = -width / 2 - 80; x < width / 2 + 80; x += rng.Range(70, 110)) {
        const double r = rng.Range(60, 95);
        t += Circle(x, rng.Range(-30, depth * 0.25), r, rng.Pick(3) ? Leaf : LeafDark, 6);
    }
    for (double x = -width / 2; x < width / 2; x += rng.Range(80, 130))
        t += At(x, rng.Range(depth * 0.15, depth * 0.45), 1, LeafShape(rng.Range(60, 90), rng.Pick(2) ? LeafLight : Leaf), rng.Range(50, 130));
    return t;
}

std::string JungleFern(double width, unsigned seed) {
    Seeded rng(seed);
    // `width` sets the length of the fronds, not an exact span. At width 200 they are 90 to 115 px
    // long, so the outermost ones, 15 degrees above the ground, reach about 87 to 111 px to each
    // side.
    const double s = width / 200;
    std::string t;
    // The fronds fan out from one root in steps of 25 degrees, where -90 points straight up. Each
    // is drawn along +x and then turned, and those further right cover their left neighbours.
    for (double a : {-165.0, -140.0, -115.0, -90.0, -65.0, -40.0, -15.0}) {
        const double len = rng.Range(90, 115) * s;
        // The three middle fronds, at -115, -90 and -65, lie within 30 degrees of upright and get
        // the lighter green. The next ones out, at -140 and -40, are 50 degrees off and stay
        // darker.
        std::string frond = Path("M0 0 Q" + P(len * 0.5, -len * 0.34) + " " + P(len, 0) + " Q" + P(len * 0.5, len * 0.14) + " 0 0 Z",
                                 std::abs(a + 90) < 30 ? LeafLight : Leaf, 5);
        for (double f = 0.25; f < 0.9; f += 0.18) frond += Line(len * f, -len * 0.1, len * (f + 0.08), -len * 0.2, 3, LeafDark);
        t += At(0, 0, 1, frond, a);
    }
    return t;
}

std::string Vine(double length, double thickness) {
    std::string t = Outlined("M0 0 Q18 " + Num(length * 0.3) + " 0 " + Num(length * 0.55) + " Q-16 " + Num(length * 0.8) + " 2 " + Num(length),
                             "#5E8A3A", thickness);
    // Six leaves sit at 12% to 82% of the length, leaving the top and the knot bare. The upper
    // three are the middle green and the lower three the light one.
    for (double f = 0.12; f < 0.95; f += 0.14) {
        const bool right = static_cast<int>(f * 100) % 2 == 0;
        t += At(right ? 8 : -8, length * f, 1, LeafShape(34, f < 0.5 ? Leaf : LeafLight), right ? 30 : 150);
    }
    // The knot is centred on the path's end point, (2, length), so the two have to move together.
    // It reaches a little below `length`: with the default thickness of 8, by 6.4 px plus its
    // outline.
    return t + Ellipse(2, length, thickness + 4, thickness * 0.8, "#5E8A3A", 4);  // the knot he holds
}

std::string TallPalm(double height, bool lookout) {
    // The outline's two sides use control points at -18 and 18, which cancel out, so the trunk's
    // middle moves right by `lean` times the square of the fraction climbed. A palm of 600 leans
    // 36 px at the top but only 9 px halfway up. The bark rings and the deck rely on this curve
    // and need changing with it.
    const double h = height, lean = h * 0.06;
    std::string t = Path("M" + P(-26, 0) + " Q" + P(-18, -h * 0.5) + " " + P(lean - 14, -h) + " L" + P(lean + 14, -h) + " Q" + P(18, -h * 0.5) +
                             " " + P(26, 0) + " Z",
                         "#B07A48");
    for (double y = 40; y < h - 30; y += 46) {
        const double x = lean * (y / h) * (y / h);
        // Each ring is centred on the trunk and shrinks with it, from 40 px wide at the foot
        // towards 28 px at the top, sagging in the middle to look round.
        t += Streak("M" + P(x - 20 + 6 * y / h, -y) + " q" + P(20, 8) + " " + P(40 - 12 * y / h, 0), "#8E5A33", 5);
    }
    const double cx = lean, cy = -h;
    if (lookout) {
        // The deck hangs a tenth of the height below the crown, where the square of 0.9 gives the
        // 0.81 in `px`. For a palm of 600 this is (29.16, -540). The sizes of deck, brace and
        // hoard are plain pixels, so a taller palm raises them without making them bigger.
        const double py = -h + h * 0.1;
        const double px = lean * 0.81;  // the trunk's middle at that height
        // The deck juts out to the right of the trunk, so a climber comes up its left side.
        std::string deck = Rect(px - 10, py, 250, 22, 6, Pal::Wood) + Rect(px - 14, py + 18, 258, 12, 5, Pal::WoodDark);
        for (double x = 30; x <= 210; x += 45) deck += Line(px + x, py + 4, px + x, py + 18, 4, Pal::WoodDark);
        // The brace runs from under the deck's far end back to the trunk, 150 px below the deck
        // whatever the palm's height, so a palm with a lookout has to be tall enough to leave room
        // for it.
        deck += Path("M" + P(px + 220, py + 30) + " L" + P(px + 16, py + 150), "none", 8);
        // the Crow's hoard: a nest of twigs holding spoons, coins and a glint
        std::string hoard = Ellipse(px + 190, py - 6, 46, 17, "#9C6B3E") + Streak("M" + P(px + 150, py - 8) + " q40 -14 80 0", "#C49060", 4);
        hoard += Circle(px + 170, py - 20, 11, Pal::Yellow, 4) + Circle(px + 196, py - 24, 9, Pal::Yellow, 4) +
                 At(px + 208, py - 26, 1, Path("M0 0 L22 -30", "none", 12) + Streak("M0 0 L22 -30", "#CFCBD9", 6) + Ellipse(24, -34, 8, 10, "#CFCBD9", 4)) +
                 Path("M" + P(px + 176, py - 44) + " l4 9 l10 3 l-10 3 l-4 9 l-4 -9 l-10 -3 l10 -3 Z", Pal::Cream, 3);
        // Added after the trunk and before the fronds, so the deck crosses in front of the trunk
        // while drooping fronds can still fall over it.
        t += deck + hoard;
    }
    // The fronds have a fixed length, about 170 px, so `height` changes only the trunk beneath
    // them. They all start at the crown's centre, and the coconuts drawn last cover the spot where
    // they meet.
    for (double a : {-175.0, -150.0, -115.0, -65.0, -30.0, -5.0, 160.0}) {
        t += At(cx, cy, 1, Path("M0 0 Q80 -50 170 -14 Q110 -18 0 0 Z", Pal::Green, 5) +
                              Streak("M10 -2 Q90 -30 160 -14", "#3FA066", 4), a);
    }
    return t + Circle(cx - 14, cy + 14, 16, Pal::WoodDark, 4) + Circle(cx + 14, cy + 16, 16, Pal::WoodDark, 4) + Circle(cx, cy + 26, 15, Pal::WoodDark, 4);
}

// ---- animals -----------------------------------------------------------------------------

std::string HippoBack(double width) {
    const double s = width / 300;
    // The body ends in a flat edge 24 units below the waterline. The water has to be painted over
    // that part for the hippo to look afloat.
    std::string t = Path("M-150 24 Q-150 -44 -70 -54 Q0 -60 36 -48 Q56 -76 100 -74 Q152 -72 164 -40 Q172 -10 162 24 Z", Hippo);
    t += Ellipse(-70, -38, 44, 10, HippoLight, 0) + Ellipse(110, -58, 30, 8, HippoLight, 0);
    t += Ellipse(52, -84, 9, 12, Hippo, 5) + Ellipse(80, -90, 9, 12, Hippo, 5);                  // ears
    t += Circle(70, -74, 15, Hippo, 5) + Circle(100, -76, 15, Hippo, 5) + Eye(72, -75, 7) + Eye(102, -77, 7);  // eyes on top
    t += Ellipse(148, -52, 7, 5, Pal::Ink, 0) + Ellipse(132, -56, 6, 4, Pal::Ink, 0);           // nostrils
    return At(0, 0, s, t);
}

std::string HippoYawn(double width) {
    const double s = width / 300;
    std::string t = Path("M-150 24 Q-150 -48 -70 -58 Q-10 -62 30 -40 L40 24 Z", Hippo);              // the back, still in the water
    t += Path("M30 -28 L164 -14 Q180 6 160 24 L30 24 Z", Hippo);                                      // the lower jaw
    // The mouth is painted over the lower jaw, and the upper jaw over the mouth, so each covers
    // the raw edge of the one before. Mouth and upper jaw share the point (128, -150) and the
    // control point (84, -120). Move one without the other and a gap opens between them.
    t += Path("M40 -34 Q84 -120 128 -150 L168 -16 Z", "#D9544A", 5);                                 // the mouth, wide open
    t += Path("M70 -22 Q110 -44 150 -20 Q110 -10 70 -22 Z", Pal::Pink, 0);                           // the tongue
    t += Path("M24 -30 Q26 -120 110 -176 Q150 -196 164 -168 Q150 -150 128 -150 Q84 -120 44 -30 Z", Hippo);  // the upper jaw
    t += Path("M146 -160 l-4 22 l14 -14 Z M118 -146 l-2 16 l12 -10 Z", Pal::White, 4);              // teeth
    t += Path("M150 -16 l4 -28 l12 26 Z M126 -18 l2 -18 l10 16 Z", Pal::White, 4);                   // tusks
    t += Ellipse(156, -178, 6, 4, Pal::Ink, 0);
    t += Circle(36, -96, 15, Hippo, 5) + Path("M26 -98 q10 7 20 0", "none", 4);                      // an eye shut in the yawn
    t += Ellipse(14, -104, 9, 12, Hippo, 5);
    return At(0, 0, s, t);
}

std::string SnakeCoiled(double height, bool asleep) {
    const double s = height / 160;
    // The coils are stacked from the widest at the bottom to the narrowest on top, each covering
    // the upper edge of the one below.
    std::string t = Ellipse(0, -16, 76, 20, Scales) + Ellipse(0, -38, 60, 18, Scales) + Ellipse(0, -58, 44, 15, Scales);
    t += Streak("M-60 -12 Q0 2 60 -12", SnakeBelly, 6) + Streak("M-46 -34 Q0 -22 46 -34", SnakeBelly, 5);
    for (double x : {-40.0, 0.0, 40.0}) t += Ellipse(x, -20, 8, 5, ScalesDark, 0);
    // The scale comes from the raised pose, so a sleeping snake of the same `height` has the same
    // coils but stands less than half as tall. That lets the two pictures be swapped in place.
    if (asleep) {
        t += Path("M20 -66 Q50 -78 60 -64 Q62 -50 40 -50 L10 -56 Z", Scales) + Path("M40 -64 q8 5 16 0", "none", 4);
        return At(0, 0, s, t);
    }
    t += Outlined("M10 -66 Q-10 -100 18 -124", Scales, 24);
    t += Path("M6 -130 Q30 -150 58 -138 Q70 -124 56 -114 Q30 -108 10 -116 Z", Scales);
    t += Eye(36, -132, 6) + Path("M62 -122 l22 2 m-22 -2 l20 -8", "none", 0) + Streak("M64 -122 L82 -120 M82 -120 l8 -6 M82 -120 l8 5", Pal::Red, 4);
    return At(0, 0, s, t);
}

std::string SnakeRearing(double height) {
    const double s = height / 220;
    std::string t = Ellipse(0, -16, 76, 20, Scales) + Ellipse(-8, -36, 56, 16, Scales);
    t += Outlined("M-20 -44 Q-60 -100 -10 -140 Q40 -170 10 -196", Scales, 28);
    t += Streak("M-26 -52 Q-58 -100 -16 -134", SnakeBelly, 8);
    // The outline cuts back to (30, -190) between the jaws, which makes that point the hinge. The
    // red triangle drawn next starts there and fills the gap, so its corners follow this path.
    t += Path("M-10 -200 Q20 -232 60 -214 Q80 -204 70 -190 L30 -190 L66 -170 Q40 -158 6 -174 Z", Scales);  // jaws wide
    t += Path("M30 -190 L66 -190 L66 -172 Z", "#E8615A", 0) + Path("M46 -204 l4 12 l4 -12 Z", Pal::White, 3);
    t += Eye(26, -210, 6) + Path("M14 -222 l18 4", "none", 5);  // an angry brow
    return At(0, 0, s, t);
}

// ---- things ----------------------------------------------------------------------------------

std::string Coconut(double r) {
    return Circle(0, 0, r, "#7A4B2A") + Ellipse(-r * 0.35, -r * 0.4, r * 0.25, r * 0.14, "#A06A40", 0) +
           Circle(-r * 0.22, r * 0.1, r * 0.1, "#3B2A1E", 0) + Circle(r * 0.18, r * 0.1, r * 0.1, "#3B2A1E", 0) +
           Circle(0, r * 0.38, r * 0.1, "#3B2A1E", 0);
}

std::string FloatingLog(double width) {
    const double s = width / 300;
    // The log reaches from 44 units above the waterline to 16 below it. The cut end is centred at
    // y = -14, the middle of that span, and on the right edge of the body, whose rounded end it
    // covers.
    std::string t = Rect(-150, -44, 290, 60, 28, "#9A6A44") + Ellipse(140, -14, 18, 30, "#C99A6A");
    t += Ellipse(140, -14, 9, 16, "#9A6A44", 3);
    t += Streak("M-120 -30 L-40 -30 M-10 -18 L80 -18 M-100 -4 L-30 -4", "#6E4A2C", 4);
    t += Outlined("M-60 -44 Q-70 -70 -50 -84", "#6E4A2C", 6) + At(-50, -84, 1, LeafShape(30, LeafLight), -40);
    return At(0, 0, s, t);
}

std::string Casket(double width) {
    const double s = width / 200;
    std::string t = Rect(-90, -70, 180, 80, 10, "#E0A92C") + Path("M-90 -70 Q-90 -130 0 -132 Q90 -130 90 -70 Z", Pal::Yellow);
    // The flat band across the middle runs from -76 to -62 and covers the seam at y = -70 where
    // the lid meets the box. The upright strap goes from the lid's top down to the box's bottom at
    // y = 10.
    t += Rect(-10, -132, 20, 142, 0, "#C98B22", 5) + Rect(-96, -76, 192, 14, 6, "#C98B22");
    t += Circle(0, -40, 12, Pal::Ink, 0) + Rect(-4, -40, 8, 18, 2, Pal::Ink, 0);
    t += Path("M52 -150 l7 16 l16 6 l-16 6 l-7 16 l-7 -16 l-16 -6 l16 -6 Z", Pal::Cream, 4);
    return At(0, 0, s, t);
}

// ---- the monkey ------------------------------------------------------------------------

namespace {

// One bone's name and its offset. The name is repeated as text in the animations, the slots and
// the parent links, so renaming a bone means changing all of those.
struct Joint {
    const char* bone;
    double x, y;  // from its parent, y up
};
// The offsets add up along the chain from the ground: hip 26 up, body on the same spot, head
// another 76 up and 6 forward, so the neck is at (6, 102). Both the rig and the still picture read
// these values, so moving a joint here moves it in both.
constexpr Joint MHipJ{"hip", 0, 26}, MBodyJ{"body", 0, 0}, MHeadJ{"head", 6, 76}, MArmFJ{"armF", 20, 56}, MArmBJ{"armB", -16, 58},
    MLegFJ{"legF", 16, 4}, MLegBJ{"legB", -12, 6}, MTailJ{"tail", -30, 10}, MEyesJ{"eyes", 10, 30}, MMouthJ{"mouth", 14, 8};

std::string MBody() { return Ellipse(0, -40, 36, 44, Fur) + Ellipse(6, -34, 22, 30, Face, 0); }
std::string MHead() {
    return Circle(-34, -34, 15, Fur) + Circle(-34, -34, 7, Pal::Pink, 0) + Circle(0, -30, 38, Fur) +
           Path("M-18 -44 Q-4 -60 8 -44 Q22 -60 34 -42 Q44 -20 30 -4 Q8 8 -12 -2 Q-26 -18 -18 -44 Z", Face, 0) +
           Path("M-16 -62 Q0 -74 14 -64", "none", 4);
}
// Closed eyes ignore `wide`. Wide eyes are larger and bring their own raised brows, so the brows
// come and go with this part.
std::string MEyes(bool open, bool wide) {
    if (!open) return Path("M-14 0 q7 -6 14 0 M8 0 q7 -6 14 0", "none", 4);
    const double r = wide ? 6.5 : 5;
    return Eye(-7, 0, r) + Eye(15, 0, r) + (wide ? Path("M-14 -12 l12 -2 M10 -14 l12 2", "none", 4) : "");
}
// A kind that matches none of the tests gives the grin, so a misspelt name shows up as a wrong
// face and not as an error.
std::string MMouth(const std::string& kind) {
    if (kind == "open") return Path("M-12 0 Q4 -4 18 0 Q16 16 3 18 Q-10 16 -12 0 Z", "#8C3A3A", 4) + Ellipse(3, 12, 7, 4, Pal::Pink, 0);
    if (kind == "chew") return Ellipse(4, 4, 7, 5, "#8C3A3A", 4) + Circle(-14, 0, 7, Face, 0) + Circle(22, 0, 7, Face, 0);
    if (kind == "tongue") return Path("M-12 0 Q4 6 18 0", "none", 4) + Path("M0 2 Q2 20 8 18 Q14 16 12 2 Z", Pal::Pink, 4);
    return Path("M-12 0 Q4 12 18 0", "none", 4);  // grin
}
// The shoulder is at the origin and the arm hangs down from it, the hand's centre 72 below. An
// angle of 0 therefore means hanging, and the turns in the animations are measured from there. The
// front and back arms differ only in the fur colour passed in.
std::string MArm(const std::string& fur) { return Outlined("M0 0 Q8 36 2 66", fur, 16) + Circle(2, 72, 11, Face, 5); }
std::string MLeg(const std::string& fur) { return Outlined("M0 0 Q22 10 20 28", fur, 16) + Ellipse(26, 30, 14, 8, Face, 5); }
std::string MTail() { return Outlined("M0 0 Q-56 8 -64 -30 Q-70 -70 -36 -72 Q-14 -70 -20 -52", Fur, 12); }

// Builds the JSON for one slot's picture changes, with a comma before each entry but the first.
// The names go in unescaped, so they must not hold quotes or backslashes. Each should be one that
// WriteMonkeyRig lists for that slot.
std::string Keys(const std::string& slot, const std::vector<std::pair<double, std::string>>& keys) {
    std::string s = "{ \"slot\": \"" + slot + "\", \"attachment\": [ ";
    for (std::size_t i = 0; i < keys.size(); ++i)
        s += (i ? ", " : "") + std::string("{ \"time\": ") + Num(keys[i].first) + ", \"name\": \"" + keys[i].second + "\" }";
    return s + " ] }";
}
// Every animation keys the face it wants at its start, so no look lingers.
std::string Looks(const std::vector<std::pair<double, std::string>>& eyes, const std::vector<std::pair<double, std::string>>& mouth) {
    return "[ " + Keys("eyes", eyes) + ", " + Keys("mouth", mouth) + " ]";
}

// Each bone's entry holds three lists of keys, in the order turn, move and scale, and an empty
// list keys nothing for that channel. A positive turn swings a hanging arm forward and up: 70 is
// nearly level, 150 is by the face and 190 is just past upright. All seven animations start the
// front arm at 10, so a change from one to another begins from a shared pose.
std::vector<std::string> MonkeyAnimations() {
    return {
        // Sitting: the tail swings, the head tilts, a blink.
        Anim("idle", 2.0,
             {{"tail", {Rot(0, 0), Rot(1.0, -16), Rot(2.0, 0)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.8, 8), Rot(1.4, 8), Rot(2.0, 0)}, {}, {}},
              {"body", {}, {}, {Sc(0, 1, 1), Sc(1.0, 1.03, 0.98), Sc(2.0, 1, 1)}},
              {"armF", {Rot(0, 10), Rot(1.0, 14), Rot(2.0, 10)}, {}, {}}},
             Looks({{0, "eyes-open"}, {1.5, "eyes-closed"}, {1.62, "eyes-open"}}, {{0, "mouth-grin"}})),
        // A long arm out and down to take what is held out to it.
        Anim("reach", 0.8,
             {{"armF", {Rot(0, 10), Rot(0.35, 70), Rot(0.55, 70), Rot(0.8, 20)}, {}, {}},
              {"body", {Rot(0, 0), Rot(0.35, -14), Rot(0.55, -14), Rot(0.8, 0)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.35, -10), Rot(0.8, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.35, 20), Rot(0.8, 0)}, {}, {}}},
             Looks({{0, "eyes-wide"}, {0.6, "eyes-open"}}, {{0, "mouth-grin"}})),
        // Laughing at him: bouncing, head back, arms flung about.
        Anim("laugh", 1.0,
             {{"hip", {}, {Tr(0, 0, 0), Tr(0.25, 0, 14), Tr(0.5, 0, 0), Tr(0.75, 0, 14), Tr(1.0, 0, 0)}, {}},
              {"head", {Rot(0, 0), Rot(0.25, 14), Rot(0.5, 4), Rot(0.75, 14), Rot(1.0, 0)}, {}, {}},
              {"armF", {Rot(0, 10), Rot(0.25, 120), Rot(0.5, 40), Rot(0.75, 120), Rot(1.0, 10)}, {}, {}},
              {"armB", {Rot(0, 0), Rot(0.25, -110), Rot(0.5, -30), Rot(0.75, -110), Rot(1.0, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.5, -24), Rot(1.0, 0)}, {}, {}}},
             Looks({{0, "eyes-closed"}}, {{0, "mouth-open"}})),
        // Eating: the front hand to the mouth, chewing, pleased.
        Anim("eat", 1.2,
             {{"armF", {Rot(0, 10), Rot(0.3, 150), Rot(0.6, 120), Rot(0.9, 150), Rot(1.2, 120)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.3, -6), Rot(0.6, 0), Rot(0.9, -6), Rot(1.2, 0)}, {}, {}},
              {"body", {}, {}, {Sc(0, 1, 1), Sc(0.6, 1.04, 0.97), Sc(1.2, 1, 1)}}},
             Looks({{0, "eyes-closed"}}, {{0, "mouth-chew"}, {0.3, "mouth-grin"}, {0.6, "mouth-chew"}, {0.9, "mouth-grin"}})),
        // Pulling faces: the head wagging, tongue out, eyes wide.
        Anim("tease", 1.0,
             {{"head", {Rot(0, 0), Rot(0.25, 16), Rot(0.5, -16), Rot(0.75, 16), Rot(1.0, 0)}, {}, {}},
              {"armF", {Rot(0, 10), Rot(0.2, 150), Rot(0.8, 150), Rot(1.0, 10)}, {}, {}},
              {"armB", {Rot(0, 0), Rot(0.2, -150), Rot(0.8, -150), Rot(1.0, 0)}, {}, {}}},
             Looks({{0, "eyes-wide"}}, {{0, "mouth-tongue"}})),
        // A throw: the front arm back over the shoulder, then flung forward.
        Anim("throw", 0.8,
             {{"armF", {Rot(0, 10), Rot(0.35, 190), Rot(0.5, 40), Rot(0.8, 10)}, {}, {}},
              {"body", {Rot(0, 0), Rot(0.35, 12), Rot(0.5, -14), Rot(0.8, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.5, 24), Rot(0.8, 0)}, {}, {}}},
             Looks({{0, "eyes-wide"}, {0.5, "eyes-open"}}, {{0, "mouth-grin"}, {0.5, "mouth-open"}})),
        // Startled: a hop, arms up.
        Anim("react", 0.8,
             {{"hip", {}, {Tr(0, 0, 0), Tr(0.15, 0, 30), Tr(0.35, 0, 0), Tr(0.8, 0, 0)}, {}},
              {"armF", {Rot(0, 10), Rot(0.15, 150), Rot(0.8, 10)}, {}, {}},
              {"armB", {Rot(0, 0), Rot(0.15, -150), Rot(0.8, 0)}, {}, {}}},
             Looks({{0, "eyes-wide"}}, {{0, "mouth-tongue"}, {0.1, "mouth-open"}})),
    };
}

std::string MonkeyBones() {
    auto bone = [](const Joint& j, const char* parent) {
        return "    { \"name\": \"" + std::string(j.bone) + "\", \"parent\": \"" + parent + "\", \"x\": " + Num(j.x) + ", \"y\": " + Num(j.y) + " }";
    };
    // Parents come before their children, an order to keep for a reader that looks up a parent by
    // name as it goes. These links have to agree with the chains of joints spelled out in
    // Monkey().
    return Join({"    { \"name\": \"root\" }", bone(MHipJ, "root"), bone(MLegBJ, "hip"), bone(MLegFJ, "hip"), bone(MBodyJ, "hip"),
                 bone(MTailJ, "body"), bone(MArmBJ, "body"), bone(MHeadJ, "body"), bone(MEyesJ, "head"), bone(MMouthJ, "head"),
                 bone(MArmFJ, "body")});
}

}  // namespace

void WriteMonkeyRig(const std::filesystem::path& res) {
    RigOut r;
    r.folder = "Monkey";
    r.file = "monkey.json";
    // The numbers after each name are the picture's width and height, then the place of the bone's
    // pivot inside it. A part is drawn about its pivot, so the box has to leave room on all sides.
    // The arm's pivot is at (20, 10) and its hand reaches 83 below that, which comes to 93 of the
    // 100 px before the outline is counted.
    r.parts = {{"body", 100, 110, 50, 100, MBody()},
               {"head", 140, 120, 70, 90, MHead()},
               {"eyes-open", 60, 40, 24, 20, MEyes(true, false)},
               {"eyes-wide", 60, 40, 24, 24, MEyes(true, true)},
               {"eyes-closed", 60, 40, 24, 20, MEyes(false, false)},
               {"mouth-grin", 60, 40, 24, 14, MMouth("grin")},
               {"mouth-open", 60, 40, 24, 14, MMouth("open")},
               {"mouth-chew", 70, 40, 30, 14, MMouth("chew")},
               {"mouth-tongue", 60, 40, 24, 14, MMouth("tongue")},
               {"arm", 50, 100, 20, 10, MArm(Fur)},
               {"arm-back", 50, 100, 20, 10, MArm(FurDark)},
               {"leg", 70, 60, 16, 10, MLeg(Fur)},
               {"leg-back", 70, 60, 16, 10, MLeg(FurDark)},
               {"tail", 110, 110, 90, 90, MTail()}};
    r.bones = MonkeyBones();
    // The slots run from back to front: the tail lies behind everything and the front arm over the
    // face, so a hand raised to the mouth is seen. Each slot names the picture it shows before an
    // animation changes it.
    r.slots = R"(    { "name": "tail", "bone": "tail", "attachment": "tail" },
    { "name": "armB", "bone": "armB", "attachment": "arm-back" },
    { "name": "legB", "bone": "legB", "attachment": "leg-back" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "legF", "bone": "legF", "attachment": "leg" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "eyes", "bone": "eyes", "attachment": "eyes-open" },
    { "name": "mouth", "bone": "mouth", "attachment": "mouth-grin" },
    { "name": "armF", "bone": "armF", "attachment": "arm" })";
    // Pairs each slot with the pictures it may show. Eyes and mouth have several because the
    // animations swap them, so a new look needs a part above and a pair here before Looks can name
    // it.
    r.attachments = {{"tail", "tail"},         {"armB", "arm-back"},      {"legB", "leg-back"},      {"body", "body"},
                     {"legF", "leg"},          {"head", "head"},          {"eyes", "eyes-open"},     {"eyes", "eyes-wide"},
                     {"eyes", "eyes-closed"},  {"mouth", "mouth-grin"},   {"mouth", "mouth-open"},   {"mouth", "mouth-chew"},
                     {"mouth", "mouth-tongue"}, {"armF", "arm"}};
    r.animations = MonkeyAnimations();
    r.Write(res);
}

std::string Monkey(double height) {
    // Adds up the offsets along a chain and subtracts y, because the joints count upwards and SVG
    // counts downwards. The head's chain gives (6, -102). Plain adding is enough because the bones
    // are written with a position only and no turn of their own at rest.
    auto at = [](std::initializer_list<Joint> chain, const std::string& part, double turn = 0) {
        double x = 0, y = 0;
        for (const Joint& j : chain) x += j.x, y -= j.y;
        return At(x, y, 1, part, turn);
    };
    // Follows the same back-to-front order as the rig's slots. The front arm's -10 matches the 10
    // at which the animations start it, with the sign changed because SVG's y axis points the
    // other way.
    std::string t = at({MHipJ, MBodyJ, MTailJ}, MTail()) + at({MHipJ, MBodyJ, MArmBJ}, MArm(FurDark)) + at({MHipJ, MLegBJ}, MLeg(FurDark)) +
                    at({MHipJ, MBodyJ}, MBody()) + at({MHipJ, MLegFJ}, MLeg(Fur)) + at({MHipJ, MBodyJ, MHeadJ}, MHead()) +
                    at({MHipJ, MBodyJ, MHeadJ, MEyesJ}, MEyes(true, false)) + at({MHipJ, MBodyJ, MHeadJ, MMouthJ}, MMouth("grin")) +
                    at({MHipJ, MBodyJ, MArmFJ}, MArm(Fur), -10);
    return At(0, 0, height / 160, t);
}

}  // namespace Art::Kit

// ---- the jungle's everyday objects (200 px box) ---------------------------------------------

namespace {

using namespace Art;
using namespace Art::Kit;

std::string ItemBanana() {
    return Path("M40 60 Q50 150 150 160 Q176 158 168 146 Q90 130 70 56 Z", Pal::Yellow) + Path("M150 160 l20 4 l-4 -14 Z", "#6E4A2C", 4) +
           Path("M40 60 l-6 -18 l14 4 Z", "#8C6A2C", 4) + "<path d=\"M62 80 Q80 130 140 146\" fill=\"none\" stroke=\"#E0A92C\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
}
std::string ItemMirror() {
    // Turned about (100, 100), the middle of the box, so the tilted mirror stays centred.
    return Group("rotate(-20 100 100)", Rect(88, 130, 24, 62, 10, Pal::Wood) + Ellipse(100, 76, 58, 66, "#C98B52") +
                                            Ellipse(100, 76, 44, 52, "#CFEFFA", 5) +
                                            "<path d=\"M72 58 Q80 40 98 36 M70 80 L74 70\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"8\" stroke-linecap=\"round\"/>");
}
std::string ItemFlute() {
    std::string t = Group("rotate(-35 100 100)", Rect(20, 88, 160, 24, 12, "#C98B52") + Rect(24, 88, 18, 24, 6, "#8E5A33", 4) +
                                                     Circle(80, 100, 6, Pal::Ink, 0) + Circle(104, 100, 6, Pal::Ink, 0) +
                                                     Circle(128, 100, 6, Pal::Ink, 0) + Circle(152, 100, 6, Pal::Ink, 0));
    // The note is added outside the group, so it stays upright while the flute is tilted.
    return t + Path("M150 30 q0 -18 14 -20 l0 36 q-14 8 -14 -8 Z", Pal::Purple, 4);
}
// The lower two centres are 76 px apart, exactly two radii, so those coconuts just touch. The
// third is drawn last and overlaps both a little, resting on top.
std::string ItemCoconuts() { return At(62, 150, 1, Coconut(38)) + At(138, 150, 1, Coconut(38)) + At(100, 86, 1, Coconut(38)); }
std::string ItemClimbingBelt() {
    // The same trick as Outlined, written out because this is an ellipse and not a path: a 22 px
    // ink ring under a 12 px coloured one leaves 5 px of ink on each side.
    std::string t = Ellipse(100, 64, 70, 36, "none", 22) +
                    "<ellipse cx=\"100\" cy=\"64\" rx=\"70\" ry=\"36\" fill=\"none\" stroke=\"#C98B52\" stroke-width=\"12\"/>" +
                    Rect(154, 48, 30, 32, 6, Pal::StoneDark);
    // `x` is a reference line inside each boot, which spans from 22 px left of it to 40 px right.
    // The spikes reach down to y = 198, just inside the box.
    for (double x : {56.0, 128.0})  // boots with spikes strapped on
        t += Path("M" + P(x - 22, 118) + " L" + P(x + 14, 118) + " L" + P(x + 16, 162) + " L" + P(x + 40, 166) + " L" + P(x + 40, 184) + " L" + P(x - 22, 184) + " Z", "#6E4A2C") +
             Path("M" + P(x - 18, 184) + " l6 14 l6 -14 M" + P(x + 4, 184) + " l6 14 l6 -14 M" + P(x + 24, 184) + " l6 14 l6 -14", Pal::Stone, 4);
    return t;
}
// A width of 300 is the log's own design size, so only the 0.62 scales it. The drawing then spans
// about x = 7 to 198, nearly the full box.
std::string ItemLog() { return At(100, 120, 0.62, FloatingLog(300)); }
// The scaled vine ends at about (93, 165), and the loop starts beside it at (96, 166). Changing
// the vine's length, scale or position means moving the loop, which is written twice, once for ink
// and once for colour.
std::string ItemVine() {
    // a short length of vine, thick enough to read on a card, its end in a loop to hold
    return At(92, 10, 0.62, Vine(250)) + Path("M96 166 Q132 170 128 192 Q110 204 96 186", "none", 16) +
           "<path d=\"M96 166 Q132 170 128 192 Q110 204 96 186\" fill=\"none\" stroke=\"#5E8A3A\" stroke-width=\"8\" stroke-linecap=\"round\"/>";
}

}  // namespace

// Items and the rig are handed over as functions, so nothing is drawn by naming them here. Pieces
// wrap their call in a lambda that fixes the size and seed, followed by the width and height of
// the space they need, which should grow along with the drawing. The final `true` is given to the
// canopy, the vine and the coconut, which do not stand on a base at the origin.
KESTRUN_KIT_THEME(Jungle) {
    theme.Item("banana", ItemBanana);
    theme.Item("mirror", ItemMirror);
    theme.Item("flute", ItemFlute);
    theme.Item("coconuts", ItemCoconuts);
    theme.Item("climbingbelt", ItemClimbingBelt);
    theme.Item("log", ItemLog);
    theme.Item("vine", ItemVine);
    theme.Rig(WriteMonkeyRig);
    theme.Piece("jungle", "jungle-tree", [] { return JungleTree(400, 3); }, 320, 420);
    theme.Piece("jungle", "canopy", [] { return Canopy(400, 200, 2); }, 560, 320, true);
    theme.Piece("jungle", "fern", [] { return JungleFern(200, 4); }, 240, 130);
    // The vine hangs from its origin, so it is moved up by half its 300 px to centre it in its
    // space.
    theme.Piece("jungle", "vine", [] { return At(0, -150, 1, Vine(300)); }, 120, 320, true);
    theme.Piece("jungle", "tall-palm-lookout", [] { return TallPalm(600, true); }, 420, 680);
    theme.Piece("animal", "hippo-back", [] { return HippoBack(300); }, 320, 100);
    theme.Piece("animal", "hippo-yawn", [] { return HippoYawn(300); }, 340, 220);
    theme.Piece("animal", "snake-coiled", [] { return SnakeCoiled(160, false); }, 180, 170);
    theme.Piece("animal", "snake-asleep", [] { return SnakeCoiled(160, true); }, 180, 170);
    theme.Piece("animal", "snake-rearing", [] { return SnakeRearing(220); }, 180, 240);
    theme.Piece("animal", "monkey", [] { return Monkey(160); }, 180, 180);
    theme.Piece("jungle", "coconut", [] { return Coconut(60); }, 140, 140, true);
    theme.Piece("jungle", "floating-log", [] { return FloatingLog(300); }, 320, 120);
    theme.Piece("jungle", "casket", [] { return Casket(200); }, 220, 180);
}
