// The dark mountain pass's pieces and the objects picked there: the eagle called back,
// a howl, a handful of shiny buttons and a little scarecrow.
#include "tools/artgen/kit/DarkPass.h"

#include "tools/artgen/kit/Farm.h"
#include "tools/artgen/kit/RainbowFalls.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds the dark pass as SVG text: each function joins the kit's shapes into one string, later
// shapes painting over earlier ones. In these drawings y runs down, so a standing prop has its
// feet at y = 0 and rises into negative values, while the icicles reach into positive ones. The
// scarecrow, wolf and fortress are drawn in a frame of fixed size and scaled once at the end,
// whereas the crag and overhang work out their points from the size asked for. The theme block at
// the end registers the item pictures and the sample pieces by calling these same functions.
constexpr const char* RockDark = "#3E3856";
constexpr const char* RockMid = "#524A6E";
constexpr const char* RockLip = "#6E6690";
constexpr const char* Ice = "#CFEFFA";
constexpr const char* Fur = "#8A8AA0";
constexpr const char* FurDark = "#6A6A84";
constexpr const char* Sack = "#C9A877";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

std::string ItemButtons() {
    std::string s;
    // xs, ys and fills are read with one index, so another button needs an entry in each array as
    // well as a higher loop limit.
    const double xs[] = {60, 120, 90, 140}, ys[] = {120, 140, 70, 80};
    const char* fills[] = {Pal::Yellow, "#D0D4E0", Pal::Yellow, "#F4A6C0"};
    for (int i = 0; i < 4; ++i)
        s += Circle(xs[i], ys[i], 28, fills[i]) + Circle(xs[i] - 8, ys[i] - 4, 4, Pal::Ink, 0) + Circle(xs[i] + 8, ys[i] + 4, 4, Pal::Ink, 0) +
             Circle(xs[i] - 12, ys[i] - 12, 6, Pal::White, 0);
    return s + Path("M150 36 l6 -14 l6 14 l14 6 l-14 6 l-6 14 l-6 -14 l-14 -6 Z", Pal::Yellow, 4);
}

}  // namespace

Backdrop DarkPassSky(unsigned seed) {
    Seeded r(seed);
    Backdrop b;
    const char* bands[] = {"#1E1A33", "#26213F", "#2F294C", "#3A335A", "#463E68"};
    // Bands start every 300 px but are 310 px tall, so each runs 10 px under the next and no seam
    // shows. The fifth ends at 1510, and the plain block below starts at 1500 in the same colour.
    for (int i = 0; i < 5; ++i) b.Add(Rect(0, i * 300, BackdropW, 310, 0, bands[i], 0));
    b.Add(Rect(0, 1500, BackdropW, 1100, 0, "#463E68", 0));
    // Each cloud gets its own seed, seed + i; with a shared one, clouds could differ only in place
    // and width.
    for (int i = 0; i < 6; ++i) b.Add(At(r.Range(0, 1600), r.Range(500, 900), 1, Cloud(r.Range(300, 420), "#5A5478", seed + i)));
    b.Add(At(360, 980, 1, Lightning(160)) + At(1250, 940, 1, Lightning(120)));
    b.Add(Path("M0 1320 L160 1060 L260 1160 L420 900 L560 1140 L700 1000 L860 1180 L1000 940 L1160 1120 L1300 980 L1460 1160 L1600 1040 L1600 2600 L0 2600 Z",
               "#2A2542", 6));
    b.Add(Path("M0 1420 L220 1250 L380 1380 L600 1220 L800 1400 L1000 1260 L1200 1420 L1420 1280 L1600 1400 L1600 2600 L0 2600 Z", "#352F50", 6));
    return b;
}

// Takes world units and converts them once to backdrop pixels: left edge l, width w and surface y.
// The rock ends 40 px below the backdrop, which keeps its bottom outline out of view. Flecks
// number one per full 90 px of width, so 900 px gets ten and a span under 90 px gets none.
std::string DarkPassGround(double top, double x0, double x1, unsigned seed) {
    Seeded r(seed);
    const double l = BX(x0), w = BX(x1) - BX(x0), y = BY(top);
    std::string s = Rect(l, y, w, BackdropH + 40 - y, 0, RockMid, 8) + Rect(l, y, w, 26, 0, RockLip, 6);
    for (int i = 0; i < static_cast<int>(w / 90); ++i)
        s += Faded(0.6, Ellipse(r.Range(l + 30, l + w - 30), r.Range(y + 80, y + 600), r.Range(30, 60), r.Range(10, 20), RockDark, 0));
    return s;
}

// The random shoulders reach at most 0.9 of the height, so the fixed peak at -0.1w stays the
// highest point and the crag measures what was asked. At 300 x 400, w is 150: the feet are at -150
// and 150 and the peak is at (-15, -400). The unfilled second path is a crease running down from
// that peak.
std::string DarkPassCrag(double width, double height, unsigned seed) {
    Seeded r(seed);
    const double w = width / 2, h = height;
    std::string d = "M" + P(-w, 0) + " L" + P(-w * 0.7, -h * r.Range(0.5, 0.7)) + " L" + P(-w * 0.35, -h * r.Range(0.6, 0.8)) + " L" +
                    P(-w * 0.1, -h) + " L" + P(w * 0.2, -h * r.Range(0.7, 0.9)) + " L" + P(w * 0.55, -h * r.Range(0.45, 0.65)) + " L" + P(w, 0) + " Z";
    return Path(d, RockDark, 8) + Path("M" + P(-w * 0.1, -h) + " L" + P(w * 0.05, -h * 0.55) + " L" + P(-w * 0.2, -h * 0.2), "none", 5);
}

std::string DarkPassOverhang(double width, unsigned seed) {
    Seeded r(seed);
    const double w = width / 2;
    std::string s = Path("M" + P(-w, -220) + " L" + P(w, -240) + " L" + P(w * 0.96, 0) + " Q" + P(0, 30) + " " + P(-w * 0.96, 0) + " Z", RockDark, 8);
    for (int i = 0; i < 12; ++i) {
        // Twelve icicles make eleven gaps, hence the division by 11. At width 500 they run from
        // -210 to 210, about 38 px apart; changing the loop count means changing the divisor too.
        const double x = -w + 40 + i * (width - 80) / 11, len = r.Range(30, 70);
        s += Path("M" + P(x - 12, 4) + " L" + P(x, 4 + len) + " L" + P(x + 12, 4) + " Z", Ice, 4);
    }
    return s + Rect(-w, -16, width, 16, 6, "#E6F2F8", 5);  // snow along its lip
}

// w is half the width at the top, so a 120 px icicle is about 53 px wide. The white glint stays
// inside the left half.
std::string DarkPassIcicle(double height) {
    const double h = height, w = height * 0.22;
    return Path("M" + P(-w, 0) + " L" + P(0, h) + " L" + P(w, 0) + " Z", Ice, 5) + Line(-w * 0.3, h * 0.1, -w * 0.05, h * 0.7, 4, Pal::White);
}

// Drawn in a frame of 320 units and scaled by s, outlines included if At scales the whole group.
// The pole and crossbar come first so that the cloak and head cover them.
std::string DarkPassScarecrow(double height) {
    const double s = height / 320;
    std::string t = Rect(-8, -230, 16, 230, 4, Pal::WoodDark) + Rect(-120, -196, 240, 14, 4, Pal::WoodDark);
    // the cloak of black feathers hanging from the crossbar
    t += Path("M-70 -200 L70 -200 L96 -70 L60 -86 L40 -60 L0 -80 L-40 -60 L-60 -86 L-96 -70 Z", "#2A2440");
    // Three twig fingers at each end of the crossbar. Each stroke moves back to the same point
    // before its relative line, so all three spread from one wrist.
    for (double x : {-124.0, 124.0}) t += Path("M" + P(x, -190) + " l-10 22 M" + P(x, -190) + " l2 24 M" + P(x, -190) + " l12 20", "none", 5);
    // the sack head: a scowl, button eyes, stitches
    t += Circle(0, -246, 40, Sack) + Circle(-14, -252, 8, Pal::Ink, 0) + Circle(14, -252, 8, Pal::Ink, 0);
    // With y running down, the brows drop towards the nose and the mouth's middle is higher than
    // its corners, which makes the scowl.
    t += Line(-28, -268, -6, -260, 6) + Line(28, -268, 6, -260, 6) + Path("M-16 -226 Q0 -236 16 -226", "none", 5);
    for (int i = -1; i <= 1; ++i) t += Line(i * 10, -232, i * 10, -222, 3);
    // a pointed black hat with a feather
    t += Path("M-52 -276 L52 -276 L12 -350 Q0 -356 -8 -346 Z", "#2A2440") + Path("M14 -300 Q40 -330 34 -360 Q22 -330 8 -306 Z", "#4A4266", 4);
    return At(0, 0, s, t);
}

// The mood picks the tail, the stance and the face separately: 0 and 3 sit, other values stand. A
// number outside 0 to 3 gives a standing wolf with a dark eye and no stretch.
std::string DarkPassWolf(double height, int mood) {
    const double s = height / 160;
    std::string t;
    auto leg = [](double x, double y0, double y1) { return Rect(x - 9, y0, 18, y1 - y0, 8, "#8A8AA0"); };
    const std::string tail = mood == 3 ? "M60 -36 Q130 -50 120 -120 Q100 -130 96 -100 Q92 -64 56 -60 Z"
                                       : "M64 -60 Q140 -80 156 -24 Q140 -12 124 -28 Q104 -40 64 -36 Z";
    t += Path(tail, FurDark);
    if (mood == 0 || mood == 3) {  // sitting up
        t += leg(36, -40, 0) + Path("M-30 -40 Q-40 -110 10 -120 Q70 -110 74 -40 Q70 0 20 0 Q-30 0 -30 -40 Z", Fur);
        t += leg(-16, -50, 0) + leg(4, -50, 0);
    } else {
        // Running pushes the outer legs 30 units further out and the inner legs 15, so they move
        // from -40 and 50 to -70 and 80, and from -20 and 30 to -35 and 45. The outer pair is
        // drawn before the body and the inner pair after it, which gives near and far sides.
        const double stretch = mood == 2 ? 30 : 0;
        t += leg(-40 - stretch, -50, 0) + leg(50 + stretch, -50, 0);
        t += Path("M-60 -60 Q-60 -100 0 -100 Q70 -100 80 -60 Q80 -36 20 -36 Q-60 -36 -60 -60 Z", Fur);
        t += leg(-20 - stretch * 0.5, -46, 0) + leg(30 + stretch * 0.5, -46, 0);
    }
    // the head
    std::string head = Path("M-20 -30 L-10 -62 L6 -36 Z", FurDark) + Path("M14 -36 L26 -64 L34 -30 Z", FurDark);  // ears
    head += Circle(6, -20, 30, Fur);
    if (mood == 0) {
        head += Path("M-12 -30 L-40 -60 L-26 -66 L4 -40 Z", Fur) + Circle(-34, -64, 6, Pal::Ink, 0);  // the snout up, howling
        head += Path("M-4 -24 Q2 -30 8 -24", "none", 4);
    } else {
        head += Path("M-16 -26 L-58 -14 Q-62 -4 -50 0 L-12 -4 Z", Fur) + Circle(-58, -12, 7, Pal::Ink, 0);
        if (mood == 1) {
            head += Path("M-54 -2 L-14 -2 L-16 6 L-52 6 Z", Pal::White, 4) + Line(-8, -32, 12, -26, 6);
            head += Circle(0, -26, 6, Pal::Yellow, 3);
        } else {
            head += Circle(0, -26, 6, Pal::Ink, 0);
            if (mood == 3) head += Path("M-40 0 Q-44 18 -34 20 Q-28 14 -32 0 Z", Pal::Pink, 4);
        }
    }
    // The head is drawn round its own origin and set on the neck here, so this test must agree
    // with the one that chose the sitting body.
    const double hx = mood == 0 || mood == 3 ? 0 : -50, hy = mood == 0 || mood == 3 ? -116 : -86;
    t += At(hx, hy, 1, head);
    return At(0, 0, s, t);
}

std::string DarkPassFortress(double width) {
    const double s = width / 400;
    std::string t = Path("M-200 0 L-170 -120 L-120 -160 L120 -170 L170 -110 L200 0 Z", RockDark);  // its crag
    t += Rect(-120, -330, 240, 180, 0, "#2F2A48", 7);
    // x is a tower's left edge and each tower is 40 wide, so -150 and 110 place them evenly about
    // the centre. The roof overhangs by 10 on either side.
    for (double x : {-150.0, 110.0}) t += Rect(x, -420, 40, 270, 0, "#2A2440", 7) + Path("M" + P(x - 10, -420) + " L" + P(x + 20, -470) + " L" + P(x + 50, -420) + " Z", "#1E1A33", 6);
    t += Rect(-40, -440, 80, 120, 0, "#2A2440", 7) + Path("M-50 -440 L0 -510 L50 -440 Z", "#1E1A33", 6);
    for (double x : {-80.0, -20.0, 40.0}) t += Rect(x, -290, 24, 36, 10, Pal::Yellow, 4);
    t += Line(0, -510, 0, -580, 5) + Path("M0 -580 L60 -566 L0 -550 Z", Pal::Red, 4) + At(24, -562, 1, Circle(0, 0, 6, Pal::Ink, 0));
    return At(0, 0, s, t);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(DarkPass) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("darkpasseagle", [] { return At(100, 178, 0.62, RainbowFallsEagle(260, 3)); });
    theme.Item("darkpasshowl", [] { return At(110, 186, 1, DarkPassWolf(170, 0)) + Path("M40 40 q-12 12 0 24 M24 30 q-18 22 0 44", "none", 6); });
    theme.Item("darkpassbuttons", ItemButtons);
    // This card shows Scarecrow, not the guard from DarkPassScarecrow, which is registered below
    // as a piece.
    theme.Item("darkpassscarecrow", [] { return At(100, 196, 1, Scarecrow(190)); });
    // A backdrop is drawn from its top left corner; the shift centres it and puts its bottom edge
    // on y = 0, as for a standing prop.
    theme.Piece("backdrop", "dark-pass", [] { return At(-BackdropW / 2.0, -BackdropH, 1, DarkPassSky(1).body); }, BackdropW, BackdropH);
    theme.Piece("pass", "crag", [] { return DarkPassCrag(300, 400); }, 300, 400);
    theme.Piece("pass", "overhang", [] { return At(0, -130, 1, DarkPassOverhang(500)) + At(60, -130, 1, DarkPassIcicle(120)); }, 500, 400);
    theme.Piece("pass", "scarecrow", [] { return DarkPassScarecrow(320); }, 260, 330);
    // The four moods side by side in order, 200 px apart.
    theme.Piece("pass", "wolves",
                [] { return At(-300, 0, 1, DarkPassWolf(160, 0)) + At(-100, 0, 1, DarkPassWolf(160, 1)) + At(100, 0, 1, DarkPassWolf(160, 2)) +
                            At(300, 0, 1, DarkPassWolf(160, 3)); },
                780, 200);
    theme.Piece("pass", "fortress", [] { return DarkPassFortress(400); }, 420, 600);
}
