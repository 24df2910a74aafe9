// The swamp: pools, lily pads, dead trees, cattails, the yawning gator, mosquitoes,
// stilts, a net hat, and the objects a swamp walker picks from.
#include "tools/artgen/kit/Swamp.h"

#include <string>

#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds SVG fragments for a swamp: water, plants, animals, gear and the pictures a player can
// choose from. Shapes are joined in painting order, so later ones lie on top, and the layering of
// legs, wings and netting depends on it. The tree and the cattails scatter details with a
// generator seeded by the caller, so the order of its draws is part of the picture. The Item
// functions fit shapes into a 200 px box, partly by reusing the scene builders at another size.
// The theme block registers those items, and the scene pieces with sample sizes.
constexpr const char* Murk = "#4E7A5E";
constexpr const char* MurkDark = "#3C6450";
constexpr const char* Weed = "#8CBF4E";
constexpr const char* Pad = "#5FAE58";
constexpr const char* PadDark = "#468C45";
constexpr const char* Bark = "#7A6A5A";
constexpr const char* Moss = "#8FA86A";
constexpr const char* Gator = "#5DAA5F";

// Has the same name as a helper in the snow peak code; the unnamed namespace keeps each private to
// its own source file, so they do not clash.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// An unfilled line in a chosen colour, with rounded ends. It is used for details such as veins,
// moss and threads that should not get the usual outline.
std::string Streak(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

}  // namespace

// Centred on x = 0 with its surface at y = 0 and the water below. The darker band covers the lower
// 55%, and the surface line comes last so that it runs across the floating weed.
std::string SwampPool(double w, double depth) {
    std::string s = Rect(-w / 2, 0, w, depth, 0, Murk, 0) + Rect(-w / 2, depth * 0.45, w, depth * 0.55, 0, MurkDark, 0);
    // The loop limits keep details inside the pool. A weed patch starts less than w / 2 - 20 and
    // is 14 px to each side, and a ripple is 40 px long and starts before w / 2 - 40. At a width
    // of 360 this gives five patches, from -150 to 130, and two ripples.
    for (double x = -w / 2 + 30; x < w / 2 - 20; x += 70) s += Ellipse(x, 4, 14, 5, Weed, 0);
    for (double x = -w / 2 + 60; x < w / 2 - 40; x += 150) s += Streak("M" + P(x, 30) + " l40 0", "#6C9A78", 5);
    return s + Line(-w / 2, 0, w / 2, 0, 6);
}

std::string LilyPad(double w, bool flower) {
    const double rx = w / 2, ry = w * 0.16;
    // Starts at the middle, goes out to the back edge and takes the long way round the ellipse,
    // leaving a narrow notch. Both arc flags matter: they choose the large arc that passes in
    // front of the origin. For a width of 200 the radii are 100 and 32 and the notch is 40 px wide
    // at the rim.
    std::string s = Path("M0 0 L" + P(rx * 0.2, -ry) + " A" + P(rx, ry) + " 0 1 1 " + P(-rx * 0.2, -ry) + " Z", Pad, 6);
    s += Streak("M" + P(0, 0) + " L" + P(-rx * 0.6, -ry * 0.2) + " M" + P(0, 0) + " L" + P(rx * 0.5, ry * 0.3), PadDark,
                4);
    // The petals fan out from one point on the right half of the pad. That point moves with the
    // pad's size, but the petals are in plain pixels, so the flower is equally big on any pad.
    if (flower)
        for (int i = -2; i <= 2; ++i)
            s += Path("M" + P(rx * 0.35, -ry * 0.4) + " q" + P(i * 8, -30) + " " + P(i * 14, 0) + " Z", Pal::Pink, 4);
    return s;
}

std::string DeadTree(double h, unsigned seed) {
    Seeded rng(seed);
    const double s = h / 400;
    // Scales a point from the 400 unit grid. Relative offsets and stroke widths that do not pass
    // through it need their own factor, as in the moss below.
    auto p = [&](double x, double y) { return P(x * s, y * s); };
    std::string t = Path("M" + p(-40, 0) + " Q" + p(-20, -120) + " " + p(-16, -300) + " L" + p(12, -300) + " Q" +
                             p(20, -120) + " " + p(44, 0) + " Z",
                         Bark);
    // The three branches are tapered shapes whose bases overlap the trunk, so they have to follow
    // it. The trunk ends at 300 units and the branches bring the tree up to about 400.
    t += Path("M" + p(-14, -220) + " Q" + p(-80, -260) + " " + p(-120, -330) + " L" + p(-108, -338) + " Q" +
                  p(-70, -280) + " " + p(-10, -250) + " Z",
              Bark, 5);
    t += Path("M" + p(10, -260) + " Q" + p(70, -300) + " " + p(96, -380) + " L" + p(110, -374) + " Q" + p(90, -290) +
                  " " + p(14, -236) + " Z",
              Bark, 5);
    t += Path("M" + p(-4, -296) + " Q" + p(0, -350) + " " + p(-30, -400) + " L" + p(-18, -404) + " Q" + p(14, -350) +
                  " " + p(10, -296) + " Z",
              Bark, 5);
    for (int i = 0; i < 4; ++i) {  // moss hanging from the branches
        // The draws happen in the order x, y, len, since each variable in a declaration is
        // finished before the next. Reordering them or adding a draw changes the tree for a given
        // seed. The ranges are grid units that cover the area of the branches.
        const double x = rng.Range(-100, 90), y = rng.Range(-330, -250), len = rng.Range(40, 90);
        t += Streak("M" + p(x, y) + " q" + P(6 * s, len * 0.5 * s) + " " + P(0, len * s), Moss, 8 * s + 2);
    }
    return t;
}

std::string Cattails(double h, unsigned seed) {
    Seeded rng(seed);
    std::string t;
    for (int i = 0; i < 5; ++i) {
        // Each stalk reaches between 70% and 100% of h, upwards and therefore negative: for h =
        // 200, top lies between -140 and -200.
        const double x = rng.Range(-40, 40), top = -h * rng.Range(0.7, 1.0);
        t += Path("M" + P(x, 0) + " Q" + P(x + 6, top * 0.5) + " " + P(x + rng.Range(-10, 10), top), "none", 8) +
             Streak("M" + P(x, 0) + " Q" + P(x + 6, top * 0.5) + " " + P(x + rng.Range(-10, 10), top), "#6FA34E", 4);
        // The brown head begins 10 px below the tip. Its length follows the height, 36 px for h =
        // 200, while its width stays at 14 px.
        t += Rect(x - 7, top + 10, 14, h * 0.18, 7, "#8E5A33", 4);
    }
    // Each x in the leaf is a multiple of the loop value, so -50 gives the mirror image of 50. The
    // right leaf starts at 20, bends out to a tip at 60 and returns to 10.
    for (double x : {-50.0, 50.0})
        t += Path("M" + P(x * 0.4, 0) + " Q" + P(x, -h * 0.3) + " " + P(x * 1.2, -h * 0.5) + " Q" +
                      P(x * 0.7, -h * 0.2) + " " + P(x * 0.2, 0) + " Z",
                  "#6FA34E", 4);
    return t;
}

// Drawn in plain units on a 400 wide grid and scaled once at the end, so coordinates inside must
// not be multiplied by s.
std::string GatorYawn(double w) {
    const double s = w / 400;
    std::string t = Path("M-200 -20 Q-160 -40 -120 -30 L-120 0 Q-160 0 -200 -20 Z", Gator);
    // The far legs come before the body and are darker, and the near pair is added last in front
    // of it. Both pairs end at y = 14, so all four feet share one ground line.
    t += Rect(-90, -20, 30, 34, 10, Darker(Gator, 0.2)) + Rect(60, -20, 30, 34, 10, Darker(Gator, 0.2));
    // the body and the lower jaw along the ground
    t += Path("M-130 -30 Q-40 -80 90 -56 L196 -30 Q204 -14 190 -8 L100 -6 Q-40 10 -130 0 Z", Gator);
    t += Path("M96 -30 L190 -22 Q180 -12 100 -14 Z", "#E8615A", 4);  // the mouth inside
    // the upper jaw thrown up
    t += Path("M80 -60 Q120 -100 176 -170 Q192 -168 190 -150 Q150 -90 104 -40 Z", Gator);
    // The upper teeth follow the raised jaw, moving 18 right and 26 up each time, from (110, -46)
    // to (164, -124). The lower row stays level at y = -28.
    for (int i = 0; i < 4; ++i) t += Path("M" + P(110 + i * 18, -46 - i * 26) + " l10 6 l-2 -12", Pal::White, 3);
    for (int i = 0; i < 4; ++i) t += Path("M" + P(118 + i * 18, -28) + " l6 -8 l6 8", Pal::White, 3);
    for (int i = 0; i < 5; ++i) t += Path("M" + P(-100 + i * 34, -56) + " l12 -16 l12 16", Darker(Gator, 0.25), 4);
    t += Circle(86, -74, 16, Gator) + Path("M74 -76 q12 -8 24 0", "none", 4);  // its eye shut with the yawn
    t += Rect(-50, -16, 30, 30, 10, Gator) + Rect(100, -16, 30, 30, 10, Gator);
    return At(0, 0, s, t);
}

std::string Mosquito(double w) {
    const double s = w / 100;
    auto p = [&](double x, double y) { return P(x * s, y * s); };
    // The wings come first so that the body covers their roots.
    std::string t = Ellipse(-14 * s, -16 * s, 18 * s, 10 * s, "#E3F6FB", 3) +
                    Ellipse(10 * s, -18 * s, 18 * s, 10 * s, "#E3F6FB", 3);
    t += Ellipse(0, 0, 20 * s, 9 * s, "#5B4A6E", 4) + Circle(22 * s, -4 * s, 8 * s, "#5B4A6E", 4);
    t += Streak("M" + p(28, -2) + " l18 6", Pal::Ink, 3) +
         Streak("M" + p(-6, 6) + " l-8 16 M" + p(4, 6) + " l2 16 M" + p(12, 6) + " l10 14", Pal::Ink, 3);
    return t + Circle(24 * s, -6 * s, 3 * s, "#E8615A", 0);
}

std::string Stilts(double h) {
    const double foot = h * 0.4;
    std::string t;
    for (double x : {-18.0, 18.0})
        t += Rect(x - 7, -h, 14, h, 6, Pal::Wood) + Rect(x - 16, -foot, 32, 14, 4, Pal::WoodDark);
    return t;
}

std::string NetHat(double w) {
    const double s = w / 200;
    auto p = [&](double x, double y) { return P(x * s, y * s); };
    // The see-through veil and its threads come first. The brim and crown then cover their upper
    // ends, so the net seems to hang from under the hat.
    std::string t = Faded(0.55, Path("M" + p(-82, -40) + " L" + p(-92, 90) + " Q" + p(0, 110) + " " + p(92, 90) + " L" +
                                         p(82, -40) + " Z",
                                     "#E8E4EE", 4));
    // Nine threads from -80 to 80, spread by 1.12 at the bottom so that they follow the flare of
    // the veil: the outer one goes from 80 to 89.6 while the edge goes from 82 to 92.
    for (double x = -80; x <= 80; x += 20) t += Streak("M" + p(x, -40) + " L" + p(x * 1.12, 98), "#8A84A0", 2);
    for (double y = -10; y <= 90; y += 25)
        t += Streak("M" + p(-86, y) + " Q" + p(0, y + 14) + " " + p(86, y), "#8A84A0", 2);
    t += Ellipse(0, -44 * s, 100 * s, 18 * s, Pal::Yellow) +
         Path("M" + p(-52, -48) + " Q" + p(-50, -104) + " " + p(0, -104) + " Q" + p(50, -104) + " " + p(52, -48) + " Z",
              Pal::Yellow);
    return t + Rect(-52 * s, -62 * s, 104 * s, 14 * s, 4, Pal::Red, 4);
}

namespace {

// ---- the everyday objects it adds (200 x 200 boxes) -------------------------------------

std::string ItemStilts() { return At(100, 190, 1, Group("rotate(8)", Stilts(180))); }
std::string ItemWellies() {
    std::string t;
    for (double x : {64.0, 124.0})
        t += Path("M" + P(x - 26, 40) + " L" + P(x + 14, 40) + " L" + P(x + 16, 140) + " Q" + P(x + 50, 146) + " " +
                      P(x + 50, 170) + " L" + P(x - 28, 170) + " Z",
                  "#4C8BE0") +
             Rect(x - 30, 34, 46, 16, 6, "#3A6FB8", 4);
    return t;
}
std::string ItemNetHat() { return At(100, 90, 0.9, NetHat(200)); }
std::string ItemRubberDuck() { return At(96, 170, 1, Duck(140)); }
std::string ItemFan() {
    std::string t = Rect(94, 120, 14, 70, 6, Pal::WoodDark);
    std::string d = "M101 130 L24 70 A100 100 0 0 1 178 70 Z";
    t += Path(d, Pal::Pink);
    // The rib ends imitate the curved rim: x moves by 27 from 34 to 169, and y is 68, 48, 40, 40,
    // 48, 68. That keeps them a few pixels inside the arc, and they all start at the pivot (101,
    // 130).
    for (int i = 0; i < 6; ++i)
        t += Line(101, 130, 34 + i * 27, 60 + (i == 0 || i == 5 ? 8 : (i == 1 || i == 4 ? -12 : -20)), 3, "#C86A8C");
    return t;
}
std::string ItemSlap() {
    std::string t = Path(
        "M60 150 L56 80 Q54 66 66 66 Q76 66 76 80 L78 60 Q78 46 90 46 Q102 46 102 60 L104 56 Q104 42 116 42 Q128 42 "
        "128 58 L130 68 Q132 56 142 56 Q154 58 152 74 L148 150 Q140 180 100 180 Q66 178 60 150 Z",
        Pal::Skin);
    // Three strokes on each side stay clear of the hand, which spans x = 56 to 154; they end at 40
    // on the left and begin again at 160 on the right.
    return t + Streak("M20 70 l20 10 M14 110 l24 0 M20 150 l20 -10 M180 70 l-20 10 M186 110 l-24 0", Pal::Ink, 6);
}
std::string ItemTiptoe() {
    // a foot on its toes, the heel high, and a hush
    std::string t = Path(
        "M40 170 Q40 150 60 148 L110 140 Q130 100 120 60 L150 60 Q156 120 140 160 Q130 176 100 176 L50 178 Q40 178 40 "
        "170 Z",
        "#F6C9A0");
    return t + Streak("M150 30 q10 10 0 20 M166 24 q16 16 0 32", Pal::Ink, 5);
}
// Both pads are placed at the same point with scale 1, so the choice between them shows as a real
// difference in size, 180 px against 80 px.
std::string ItemBigPad() { return At(100, 130, 1, LilyPad(180, true)); }
std::string ItemSmallPad() { return At(100, 130, 1, LilyPad(80, false)); }

}  // namespace

KESTRUN_KIT_THEME(Swamp) {
    theme.Item("swampstilts", ItemStilts);
    theme.Item("wellies", ItemWellies);
    theme.Item("nethat", ItemNetHat);
    theme.Item("rubberduck", ItemRubberDuck);
    theme.Item("fan", ItemFan);
    theme.Item("slap", ItemSlap);
    theme.Item("tiptoe", ItemTiptoe);
    theme.Item("bigpad", ItemBigPad);
    theme.Item("smallpad", ItemSmallPad);
    // The pool hangs below y = 0, so it is raised by half its depth of 120 to centre it. The
    // pieces that pass true are drawn around the origin, while those without it stand on y = 0.
    theme.Piece(
        "water", "swamp-pool", [] { return At(0, -60, 1, SwampPool(360, 120)); }, 380, 140, true);
    theme.Piece(
        "plant", "lily-pad", [] { return LilyPad(200, true); }, 220, 80, true);
    theme.Piece(
        "plant", "dead-tree", [] { return DeadTree(380, 2); }, 280, 400);
    theme.Piece(
        "plant", "cattails", [] { return Cattails(200, 3); }, 160, 210);
    theme.Piece(
        "animal", "gator-yawn", [] { return GatorYawn(360); }, 380, 180);
    theme.Piece(
        "animal", "mosquito", [] { return Mosquito(120); }, 160, 120, true);
    theme.Piece(
        "thing", "stilts", [] { return Stilts(300); }, 120, 320);
    theme.Piece(
        "thing", "net-hat", [] { return NetHat(200); }, 220, 240, true);
}

}  // namespace Art::Kit
