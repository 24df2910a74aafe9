// The polar sea's pieces and the everyday objects of the ice: a sled, a penguin
// to follow, a block of ice to hide behind, pushing hands, a bear cub to carry home.
#include "tools/artgen/kit/PolarSea.h"

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Draws icy scenery, animals and small objects as strings of SVG markup, and at the end registers
// them with the art generator under the names it looks them up by. The item builders compose for a
// 200 x 200 box with its corner at 0 0 and place the larger shapes, such as the penguin or the ice
// arch, into it with At. Those shapes have their own origin, for the animals at the feet, and take
// their size as an argument. Later text paints over earlier text throughout. PolarSky and FarBerg
// make their own random generators from the seed they are given.
constexpr const char* Ice = "#E6F4FA";
constexpr const char* IceShade = "#BFDDEB";
constexpr const char* IceDeep = "#8FC3DA";
constexpr const char* Snow = "#FFFFFF";
constexpr const char* PenguinBlack = "#2F3346";
constexpr const char* Beak = "#F39A4A";
constexpr const char* WalrusBrown = "#B07A5A";
constexpr const char* Tusk = "#FFF4DC";

// Gives one coordinate pair of a path. Callers add the command letter in front and the space
// before a following pair.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// Draws a line in a colour of its own with round ends and no fill, so an open curve is not filled
// in. One string may hold several strokes, each begun with its own M.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// ---- everyday objects (a 200 x 200 box) --------------------------------------------------

std::string ItemSled() {
    // The runner is one curve drawn twice, 16 wide in ink and then 7 wide in grey, which leaves an
    // ink rim of 4.5 on both sides. Both copies need the same points.
    std::string s = Stroked("M30 150 L170 150 Q190 150 186 128", Pal::Ink, 16) + Stroked("M30 150 L170 150 Q190 150 186 128", Pal::StoneDark, 7);
    s += Rect(40, 100, 130, 26, 8, Pal::Red) + Line(60, 126, 60, 150, 8) + Line(150, 126, 150, 150, 8);
    s += Stroked("M40 104 Q20 80 40 64", Pal::Ink, 8);
    return s;
}
// The feet stand at y 186. At a height of 170 the head comes to about y 30, so there is room left
// above it.
std::string ItemPenguin() { return At(100, 186, 1, Penguin(170)); }
std::string ItemIceBlock() {
    return Rect(34, 60, 132, 120, 14, Ice) + Path("M34 90 L166 90", "none", 4) + Rect(34, 60, 132, 24, 10, Snow, 5) +
           Stroked("M60 110 l30 30 M120 100 l20 20", IceShade, 8);
}
std::string ItemPalms() {
    std::string s;
    for (double x : {62.0, 138.0}) {
        s += Rect(x - 30, 70, 60, 80, 22, Pal::Skin);
        // Four fingers, 13 wide at steps of 15, cover the palm from x - 28 to x + 30. The outer
        // two start 14 lower, at 50 instead of 36. They reach past the palm's top edge at 70 and
        // are painted over it, so they join the hand.
        for (int i = 0; i < 4; ++i) s += Rect(x - 28 + i * 15, 36 + (i == 0 || i == 3 ? 14 : 0), 13, 48, 6, Pal::Skin, 5);
        s += Rect(x - 22, 150, 44, 30, 8, Pal::Blue);
    }
    return s;
}
// The arch's feet stand at y 160, 10 below the top of the water, and its crown is at 160 - 56 =
// 104. The curved arrow passes above it and the penguin, joined last, stands in front.
std::string ItemIceArch() {
    return Rect(0, 150, 200, 40, 0, Pal::Water, 0) + At(16, 160, 1, IceArch(168, 56)) +
           Stroked("M44 96 Q100 40 156 96", Pal::Ink, 6) + Path("M150 84 L162 100 L144 102 Z", Pal::Ink, 3) + At(100, 178, 1, Penguin(50));
}
// The heart is joined last so that it lies over the bear where the two meet.
std::string ItemCub() {
    std::string s = At(100, 180, 1, PolarBear(150));
    return s + At(150, 54, 1, Heart(60));
}

}  // namespace

// Starts from the kit's snowy sky and paints a new sky over it, then stars, moon, icebergs and sea
// from back to front. The horizon comes in scene units and BY turns it into the pixel row y that
// the rest is measured from.
Backdrop PolarSky(double horizon, unsigned seed) {
    Seeded rng(seed);
    Backdrop b = Sky(SkyKind::Snow, seed);
    const double y = BY(horizon);
    // a twilight sky, deep overhead and pale at the horizon
    const char* skies[] = {"#3E4E8C", "#4B5B95", "#58689E", "#6575A7", "#7282B0", "#7F90BA", "#8C9DC3", "#99AACC", "#A6B7D5", "#B3C4DE"};
    // Bands reach 2 px beyond their tenth at both ends, so neighbours overlap by 4 px and no seam
    // shows. With y = 500 the first covers -2 to 52 and the second 48 to 102. The loop count has
    // to match the ten colours.
    for (int i = 0; i < 10; ++i) b.Add(Rect(-20, y * i / 10.0 - 2, BackdropW + 40, y / 10.0 + 4, 0, skies[i], 0));
    b.Add(At(0, 0, 1, Stars(BackdropW, y * 0.6, 40, rng.Next())));
    b.Add(At(BX(3.8), BY(5.2), 1, Moon(60)));
    // The bergs' feet lie 4 px below the horizon, so the sea has to be added after them to run in
    // front.
    for (int i = 0; i < 5; ++i) b.Add(At(BX(rng.Range(-7, 7)), y + 4, 1, FarBerg(rng.Range(160, 320), rng.Next())));
    b.Add(Sea(horizon, seed));
    return b;
}

// The top surface is at y = 0 and the ice goes down to h. The broken edge is on the chosen side,
// while the other side runs 20 px past the width so it can join whatever is next to it.
std::string IceShelf(double width, double height, bool leftEdge) {
    const double w = width, h = height;
    std::string t;
    // The broken edge is cut back in steps that follow w and h. At a width of 300 it is 24 px in
    // at 0.35 of the height, 12 px at 0.6 and 30 px at the bottom.
    if (leftEdge)
        t = Path("M0 0 L" + P(w + 20, 0) + " L" + P(w + 20, h) + " L" + P(w * 0.1, h) + " L" + P(w * 0.04, h * 0.6) + " L" + P(w * 0.08, h * 0.35) + " Z", Ice);
    else
        t = Path("M-20 0 L" + P(w, 0) + " L" + P(w * 0.96, h * 0.35) + " L" + P(w * 0.92, h * 0.6) + " L" + P(w * 0.9, h) + " L" + P(-20, h) + " Z", Ice);
    t += Stroked("M" + P(w * 0.2, h * 0.3) + " l40 40 M" + P(w * 0.55, h * 0.5) + " l50 30", IceShade, 8);
    t += Path("M-20 -10 L" + P(w + 20, -10) + " L" + P(w + 20, 10) + " Q" + P(w / 2, 22) + " " + P(-20, 10) + " Z", Snow, 5);
    // The points above count from the left end, so this shift puts the middle of the shelf at x =
    // 0.
    return At(-w / 2, 0, 1, t);
}

// The origin is the middle of the waterline. A floe 240 wide has its flat top at -38.4, and the
// part from 0 to 20 is tinted darker as ice under water.
std::string IceFloe(double width) {
    const double w = width / 2, top = -width * 0.16;
    return Path("M" + P(-w, top * 0.4) + " L" + P(-w * 0.9, top) + " L" + P(w * 0.9, top) + " L" + P(w, top * 0.4) + " L" + P(w * 0.8, 20) + " L" +
                    P(-w * 0.8, 20) + " Z",
                Ice) +
           Path("M" + P(-w * 0.9, top) + " L" + P(w * 0.9, top) + " L" + P(w * 0.86, top + 10) + " L" + P(-w * 0.86, top + 10) + " Z", Snow, 4) +
           Faded(0.5, Rect(-w * 0.8, 0, w * 1.6, 20, 6, IceDeep, 0));
}

// The first quarter of the width is a flat top, and from there one curve runs down to the foot at
// x = w. For 400 x 240 it starts at (100, -240) and ends at (400, 0).
std::string IceSlope(double width, double height) {
    const double w = width, h = height;
    std::string t = Path("M0 0 L0 " + Num(-h) + " L" + P(w * 0.25, -h) + " Q" + P(w * 0.55, -h * 0.7) + " " + P(w, 0) + " Z", Ice);
    // Repeats the curve of the slope's outline, so a change to one has to be made in the other or
    // the snow leaves the ice.
    t += Stroked("M" + P(w * 0.25, -h) + " Q" + P(w * 0.55, -h * 0.7) + " " + P(w, 0), Snow, 14);
    t += Stroked("M" + P(w * 0.08, -h * 0.6) + " l50 60 M" + P(w * 0.2, -h * 0.3) + " l60 40 M" + P(w * 0.45, -h * 0.2) + " l40 30", IceShade, 9);
    t += Path("M0 " + Num(-h - 12) + " L" + P(w * 0.25, -h - 12) + " L" + P(w * 0.27, -h + 6) + " L0 " + Num(-h + 8) + " Z", Snow, 5);
    return t;
}

// A quadratic curve with both ends at 0 climbs to half the height of its control point, hence the
// doubled rise. With a rise of 110 the control point is at -220 and the crown at -110. The
// underside is 40 px lower in the middle, so the rise must be over 40 for an opening and the span
// over 88 to keep the feet apart.
std::string IceArch(double span, double rise) {
    const double top = -2 * rise;
    std::string t = Path("M0 0 Q" + P(span / 2, top) + " " + P(span, 0) + " L" + P(span - 44, 0) + " Q" + P(span / 2, top + 80) + " " + P(44, 0) + " Z", Ice);
    t += Stroked("M0 0 Q" + P(span / 2, top) + " " + P(span, 0), Snow, 12);
    return t;
}

// The seed changes nothing but the height, 0.35 to 0.6 of the width: 91 to 156 px for a width of
// 260. The darker side reuses the outline's peak and right shoulder, so those points must stay
// equal in both paths.
std::string FarBerg(double width, unsigned seed) {
    Seeded rng(seed);
    const double w = width / 2, h = width * rng.Range(0.35, 0.6);
    return Path("M" + P(-w, 0) + " L" + P(-w * 0.5, -h * 0.8) + " L" + P(-w * 0.1, -h) + " L" + P(w * 0.4, -h * 0.7) + " L" + P(w, 0) + " Z", "#C9DCEE", 4) +
           Path("M" + P(-w * 0.1, -h) + " L" + P(w * 0.4, -h * 0.7) + " L" + P(w, 0) + " L" + P(w * 0.2, 0) + " Z", "#A9C2DE", 0);
}

// Faces right, with the origin on the ground between the feet. The design has 200 units for the
// height, but the head's curve tops out at about 183, so the bird is a little shorter than asked.
std::string Penguin(double height) {
    const double s = height / 200;
    std::string t = Path("M-50 -10 Q-64 -110 -20 -170 Q10 -196 34 -170 Q66 -110 50 -10 Q0 6 -50 -10 Z", PenguinBlack);
    t += Path("M-30 -16 Q-40 -100 -6 -140 Q24 -150 30 -110 Q40 -60 30 -16 Q0 -6 -30 -16 Z", Snow, 0);
    t += Circle(14, -150, 7, Pal::White, 0) + Circle(16, -150, 4, Pal::Ink, 0) + Path("M28 -146 L52 -138 L28 -130 Z", Beak, 4);
    t += Path("M-44 -120 Q-72 -80 -60 -40 Q-44 -70 -38 -100 Z", PenguinBlack, 5);
    t += Path("M-34 -6 L-10 -6 L-14 4 L-40 4 Z M10 -6 L34 -6 L38 4 L12 4 Z", Beak, 4);
    return At(0, 0, s, t);
}

// Lies along y = 0 with the head to the right. Length measures roughly the body: the beak goes on
// to 108 and the feet back to -120, so at length 200 the whole picture is about 228 wide.
std::string PenguinSliding(double length) {
    const double s = length / 200;
    std::string t = Path("M-100 -20 Q-90 -66 -10 -60 Q60 -56 80 -36 Q96 -22 80 -8 Q0 4 -90 -4 Q-104 -10 -100 -20 Z", PenguinBlack);
    t += Path("M-84 -10 Q-20 -24 60 -16 Q40 -2 -80 -2 Z", Snow, 0);
    t += Circle(70, -36, 6, Pal::White, 0) + Circle(72, -36, 3.5, Pal::Ink, 0) + Path("M86 -34 L108 -28 L86 -22 Z", Beak, 4);
    t += Path("M-100 -16 L-120 -26 L-118 -8 Z", Beak, 4) + Stroked("M-40 -48 Q-10 -70 20 -54", PenguinBlack, 10);
    return At(0, 0, s, t);
}

namespace {
// Both walruses share this body, and awake changes just the mouth, tusks and eyes, so they can be
// swapped in place without a jump. From tail to muzzle it spans about 416 units, slightly more
// than the 400 the callers divide by.
std::string WalrusBody(double s, bool awake) {
    std::string t = Path("M-200 0 Q-220 -40 -170 -60 Q-80 -130 40 -110 Q120 -96 150 -40 Q160 0 130 0 Z", WalrusBrown);
    t += Path("M-200 0 L-236 -20 L-230 10 Z", Darker(WalrusBrown, 0.15), 5) + Stroked("M-120 -60 q20 -10 40 0 M-60 -84 q20 -10 40 0", Darker(WalrusBrown, 0.2), 6);
    t += Path("M40 -6 Q30 -40 60 -40 L80 -6 Z", Darker(WalrusBrown, 0.1), 5);  // a flipper
    // the head, to the right
    t += Circle(120, -80, 52, WalrusBrown);
    t += Ellipse(140, -56, 40, 26, "#C99878", 5);
    for (double x : {122.0, 134.0, 146.0, 158.0}) t += Circle(x, -56, 2.5, Pal::Ink, 0);
    if (awake) {
        // The open mouth goes over the muzzle and the tusks over the mouth. They hang to y 10
        // here, against 0 on the sleeping face.
        t += Ellipse(140, -36, 22, 18, "#6E3A3A", 5);
        t += Path("M118 -46 L114 10 L128 -40 Z M160 -46 L166 10 L152 -40 Z", Tusk, 4);
        t += Circle(110, -102, 9, Pal::White, 4) + Circle(112, -102, 5, Pal::Ink, 0) + Circle(146, -104, 9, Pal::White, 4) + Circle(148, -104, 5, Pal::Ink, 0);
        t += Line(98, -120, 118, -112, 5) + Line(158, -122, 138, -114, 5);
    } else {
        t += Path("M118 -50 L116 0 L128 -44 Z M160 -50 L162 0 L150 -44 Z", Tusk, 4);
        t += Stroked("M100 -100 q10 6 20 0 M138 -102 q10 6 20 0", Pal::Ink, 5);
    }
    return At(0, 0, s, t);
}
}  // namespace

std::string WalrusAsleep(double width) { return WalrusBody(width / 400, false); }
std::string WalrusAwake(double width) { return WalrusBody(width / 400, true); }

std::string PolarBear(double height) { return Bear(height, "#F4F6FA"); }

// The origin is inside the heart, with the point 36 units below it and the lobes about 46 to
// either side, so it hangs around the spot where it is placed.
std::string Heart(double width) {
    const double s = width / 100;
    return At(0, 0, s, Path("M0 36 Q-50 0 -46 -20 Q-40 -46 -14 -42 Q-4 -40 0 -28 Q4 -40 14 -42 Q40 -46 46 -20 Q50 0 0 36 Z", Pal::Red) +
                           Circle(-22, -24, 7, Lighter(Pal::Red, 0.4), 0));
}

std::string Aurora(double width, double height) {
    std::string t;
    const char* colours[] = {"#7CF2B0", "#5FD6C8", "#A98BF0", "#7CF2B0"};
    for (int i = 0; i < 4; ++i) {
        // Curtains are 0.3 of the width and start 0.22 apart, so neighbours overlap and their
        // half-clear colours mix. For a width of 400 the first covers 20 to 140 and the second 108
        // to 228. Every other one hangs lower by 0.12 of the height.
        const double x0 = width * (0.05 + i * 0.22), y0 = height * (0.15 + (i % 2) * 0.12);
        t += Faded(0.45, Path("M" + P(x0, y0) + " Q" + P(x0 + width * 0.12, y0 - height * 0.12) + " " + P(x0 + width * 0.3, y0 + height * 0.04) + " L" +
                                  P(x0 + width * 0.3, y0 + height * 0.6) + " Q" + P(x0 + width * 0.12, y0 + height * 0.45) + " " + P(x0, y0 + height * 0.6) + " Z",
                              colours[i], 0));
    }
    return t;
}

// The basket's floor is at y = 0 and the balloon's top at about -308 units, so the picture is
// roughly one and a half times as tall as it is wide.
std::string BalloonBasket(double width) {
    const double s = width / 200;
    std::string t = Path("M-60 -200 Q-90 -260 -30 -300 Q0 -316 30 -300 Q90 -260 60 -200 Z", Pal::Red) +
                    Stroked("M-20 -300 Q-30 -250 -24 -200 M20 -300 Q30 -250 24 -200", Pal::Yellow, 10);
    t += Line(-70, -200, -80, -120, 5) + Line(70, -200, 80, -120, 5);
    t += Path("M-90 -120 L90 -120 L76 0 L-76 0 Z", Pal::Wood);
    // The lines lose 2 units at both ends with each step down, because the basket narrows towards
    // its floor.
    for (int i = 1; i < 4; ++i) t += Line(-88 + i * 2, -120 + i * 30, 88 - i * 2, -120 + i * 30, 4, Pal::WoodDark);
    // The rim is painted last to cover the lower ends of the ropes and the basket's top edge,
    // which both lie at -120.
    t += Rect(-96, -132, 192, 18, 8, Pal::WoodDark);
    return At(0, 0, s, t);
}

}  // namespace Art::Kit

// Items are passed as plain builder functions, while pieces are wrapped in lambdas that fix their
// arguments and followed by the width and height of their picture. A changed size argument may
// need a new box: the far berg with width 260 can be up to 156 tall, and its box is 160.
KESTRUN_KIT_THEME(PolarSea) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("woodsled", ItemSled);
    theme.Item("penguin", ItemPenguin);
    theme.Item("iceblock", ItemIceBlock);
    theme.Item("palms", ItemPalms);
    theme.Item("bearcub", ItemCub);
    theme.Item("icearch", ItemIceArch);
    theme.Piece("water", "polar-sky", [] {
        const Backdrop b = PolarSky(-1.0, 25);
        // The backdrop is drawn from its top left corner, so it is moved left by half its width
        // and up by its height, which puts the origin at the middle of its lower edge.
        return At(-BackdropW / 2.0, -BackdropH, 1, b.body);
    }, BackdropW, BackdropH);
    theme.Piece("water", "ice-shelf", [] { return IceShelf(300, 160); }, 340, 180);
    theme.Piece("water", "ice-floe", [] { return IceFloe(240); }, 260, 70);
    // The slope is drawn from x = 0 to 400, and the shift of half that centres it. The arch below
    // needs the same, and both shifts must follow their widths.
    theme.Piece("water", "ice-slope", [] { return At(-200, 0, 1, IceSlope(400, 240)); }, 420, 260);
    theme.Piece("water", "ice-arch", [] { return At(-200, 0, 1, IceArch(400, 110)); }, 420, 240);
    theme.Piece("water", "far-berg", [] { return FarBerg(260, 3); }, 280, 160);
    theme.Piece("animal", "penguin", [] { return Penguin(200); }, 140, 210);
    theme.Piece("animal", "penguin-sliding", [] { return PenguinSliding(200); }, 240, 80);
    theme.Piece("animal", "walrus-asleep", [] { return WalrusAsleep(380); }, 400, 160);
    theme.Piece("animal", "walrus-awake", [] { return WalrusAwake(380); }, 400, 160);
    theme.Piece("animal", "polar-bear", [] { return PolarBear(200); }, 260, 210);
    // The aurora is drawn downward from its top left corner, so it is raised by its full height as
    // well as centred.
    theme.Piece("weather", "aurora", [] { return At(-200, -260, 1, Aurora(400, 260)); }, 400, 260);
    theme.Piece("building", "balloon-basket", [] { return BalloonBasket(200); }, 220, 330);
}
