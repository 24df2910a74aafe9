// The Crow's fortress: its walls and gate, the thorns of its yard, the rope down its
// keep, its guards (magpies, the owl) and the home seen far off from its roof.
#include "tools/artgen/kit/Fortress.h"

#include <cmath>

#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds the pieces of a dark fortress as strings of SVG markup, with y growing downwards, so a
// standing piece has its foot on y = 0 and rises into negative y. The functions keep no state:
// they work out coordinates from the size they are given and append shapes to a string, and a
// shape appended later covers what came before it. Size acts in two ways: walls, gates and ropes
// stretch while their strokes and small details stay fixed, but the birds are drawn at one design
// size and scaled whole through At. The theme block at the end registers samples under names.
constexpr const char* WallStone = "#7A7290";
constexpr const char* WallJoint = "#625A7A";
constexpr const char* Iron = "#4A4458";
constexpr const char* Bramble = "#4F5E3A";
constexpr const char* Thorn = "#E8E0C8";
constexpr const char* Feather = "#2E2A3A";
constexpr const char* Sheen = "#3E6FB8";
constexpr const char* OwlGrey = "#8C8499";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// The white glint sits up and to the right of the middle in proportion to r, so an eye keeps its
// look at any size; a pupil of r 12 gets a glint of 3.6 at 4.2 px off.
std::string EyeDot(double x, double y, double r) { return Circle(x, y, r, Pal::Ink, 0) + Circle(x + r * 0.35, y - r * 0.35, r * 0.3, Pal::White, 0); }

// The gateway's outline: straight sides and a round arch, foot on y = 0.
std::string ArchPath(double cx, double w) {
    // The sides end where the half circle begins, at -h + r. For a gate 180 wide, h is 243 and r
    // is 90, so the sides stop at y -153 and the arch tops out at y -243.
    const double h = w * 1.35, r = w / 2;
    return "M" + P(cx - r, 0) + " L" + P(cx - r, -h + r) + " A" + P(r, r) + " 0 0 1 " + P(cx + r, -h + r) + " L" + P(cx + r, 0) + " Z";
}

}  // namespace

// The arrow slits stand at 0.62 of the half width and are left out when they come within gateWidth
// of the gate's middle. In a wall 600 wide they are at x -186 and 186, so a central gate of 180
// keeps both and one of 190 loses both.
std::string FortressWall(double width, double height, double gateX, double gateWidth) {
    const double w = width / 2, merlon = 54, gap = 40, crest = 46;
    // The body and its merlons in one outline, the gate a hole through it.
    std::string d = "M" + P(-w, 0) + " L" + P(-w, -height);
    // Steps along the top from the left end, one merlon and one gap at a time. A wall 600 wide
    // starts its merlons at x -300, -206 and so on up to 264, where std::min cuts the last one to
    // 36 px so that it ends at the wall's edge.
    for (double x = -w; x < w - 1;) {
        const double x1 = std::min(x + merlon, w);
        d += " L" + P(x, -height - crest) + " L" + P(x1, -height - crest) + " L" + P(x1, -height);
        x = x1 + gap;
        if (x < w) d += " L" + P(x, -height);
    }
    d += " L" + P(w, 0) + " Z";
    // A second closed outline in the same path. The even-odd fill below turns it into a hole
    // whichever way round it is drawn, so what was drawn behind the wall shows through.
    if (gateWidth > 0) d += " " + ArchPath(gateX, gateWidth);
    std::string t = "<path d=\"" + d + "\" fill=\"" + WallStone + "\" fill-rule=\"evenodd\" " + Stroke(8) + "/>";
    // Block joints, each course offset by half a block, none inside the gateway.
    const double bw = 110, bh = 56, gl = gateX - gateWidth / 2 - 10, gr = gateX + gateWidth / 2 + 10, gh = gateWidth * 1.35 + 10;
    int row = 0;
    // Courses go up from the foot, 56 px each, and stop 20 px short of the wall's top. With gh 253
    // the lines at 56, 112, 168 and 224 px are broken by the gate and the one at 280 runs through.
    for (double y = -bh; y > -height + 20; y -= bh, ++row) {
        const bool inGateRows = gateWidth > 0 && -y < gh;
        auto outside = [&](double x0, double x1) { return !inGateRows || x1 < gl || x0 > gr; };
        if (inGateRows) {  // the course line, broken at the gateway
            // A side piece is drawn only if there is wall left between the gate and the 12 px
            // margin; a gate close to one end would otherwise give a line running backwards.
            if (gl > -w + 12) t += Line(-w + 12, y, gl, y, 4, WallJoint);
            if (gr < w - 12) t += Line(gr, y, w - 12, y, 4, WallJoint);
        } else {
            t += Line(-w + 12, y, w - 12, y, 4, WallJoint);
        }
        // Even rows start a whole block in from the left end, odd rows half a block. A joint hangs
        // down from its course line and stops 6 px above the line below.
        for (double x = -w + (row % 2 ? bw / 2 : bw); x < w - 20; x += bw)
            if (outside(x - 2, x + 2)) t += Line(x, y, x, y + bh - 6, 4, WallJoint);
    }
    // Arrow slits high up, out of the gateway's way.
    for (double x : {-w * 0.62, w * 0.62})
        if (gateWidth <= 0 || std::abs(x - gateX) > gateWidth) t += Rect(x - 9, -height + 70, 18, 70, 9, Pal::Ink, 0);
    // The moulding round the gate: the same arch 26 px wider, so its sides lie 13 px outside the
    // hole. It is only stroked, as a fill would close the gateway again.
    if (gateWidth > 0) t += "<path d=\"" + ArchPath(gateX, gateWidth + 26) + "\" fill=\"none\" stroke=\"" + WallJoint + "\" stroke-width=\"12\"/>";
    return t;
}

std::string FortressGateway(double width, double height) {
    return Rect(-width / 2, -height, width, height, 0, "#3A3150", 0) + Rect(-width / 2, -height * 0.18, width, height * 0.18, 0, "#4A4060", 0);
}

std::string FortressPortcullis(double width, double height) {
    const double w = width / 2;
    std::string t;
    // At least three spaces, which also keeps the division by bars below from being by zero. The
    // loop includes both ends, so there is one bar more than this: a width of 180 gives 4 spaces
    // and 5 bars, 39 px apart from x -78 to 78.
    const int bars = std::max(3, static_cast<int>(width / 44));
    for (int i = 0; i <= bars; ++i) {
        const double x = -w + 12 + (width - 24) * i / bars;
        // A wide line with a narrower iron one over it leaves a 3 px rim on both sides. The bar
        // ends at y -22, just inside the spike that starts at -24, so no gap shows between them.
        t += Line(x, -height, x, -22, 12) + Line(x, -height, x, -22, 6, Iron) + Path("M" + P(x - 9, -24) + " L" + P(x, 0) + " L" + P(x + 9, -24) + " Z", Iron, 4);
    }
    // Crossbars come after the bars and so lie over them. The limit keeps them clear of the
    // spikes: a gate 240 high has them at y -210, -150 and -90, and the next, at -30, is dropped.
    for (double y = -height + 30; y < -40; y += 60) t += Rect(-w, y - 7, width, 14, 4, Iron, 5);
    return t;
}

std::string FortressThorns(double width) {
    const double w = width / 2, h = width * 0.3;
    // A fixed seed, so the bed comes out the same on each run. The stems draw their numbers before
    // the thorns do; one more draw among the stems would move the thorns as well.
    Seeded rnd(39);
    std::string t = Path("M" + P(-w, 0) + " Q" + P(-w * 0.9, -h * 0.8) + " " + P(-w * 0.5, -h * 0.7) + " Q" + P(-w * 0.2, -h * 1.05) + " " + P(0, -h * 0.8) +
                             " Q" + P(w * 0.3, -h * 1.0) + " " + P(w * 0.55, -h * 0.7) + " Q" + P(w * 0.9, -h * 0.8) + " " + P(w, 0) + " Z",
                         Bramble);
    // Stems curling over the bed, thorns sticking out of them.
    for (int i = 0; i < 7; ++i) {
        // Stems are spread evenly, with only their height left to chance. The curve rises about
        // half way to its control point: a lift of 66 tops out near y -54. The 80 px span of a
        // stem does not grow with the bed.
        const double x0 = -w + width * (i + 0.5) / 7, lift = h * rnd.Range(0.55, 0.95);
        t += "<path d=\"M" + P(x0 - 40, -10) + " Q" + P(x0, -lift - 30) + " " + P(x0 + 40, -14) + "\" fill=\"none\" stroke=\"" + Darker(Bramble, 0.3) +
             "\" stroke-width=\"10\" stroke-linecap=\"round\"/>";
    }
    for (int i = 0; i < 16; ++i) {
        // Runs from -0.92 w to 0.92 w, keeping the thorns off the bed's thin ends. Their tips
        // point up before the turn, which tilts them about their foot.
        const double x = -w * 0.92 + width * 0.92 * i / 15, y = -h * rnd.Range(0.55, 0.95), turn = rnd.Range(-40, 40);
        t += At(x, y, 1, Path("M-8 0 L0 -34 L8 0 Z", Thorn, 4), turn);
    }
    return t;
}

std::string FortressRope(double length) {
    std::string t = "<path d=\"M0 " + Num(-length + 24) + " L0 0\" stroke=\"#3B2F4A\" stroke-width=\"18\" stroke-linecap=\"round\"/>" +
                    "<path d=\"M0 " + Num(-length + 24) + " L0 0\" stroke=\"#C9A36B\" stroke-width=\"10\" stroke-linecap=\"round\"/>";
    // Slanted marks for the twist of the strands, started below the hook and stopped above the
    // rope's end. A rope of 400 has five, from y -310 to -30.
    for (double y = -length + 90; y < -20; y += 70) t += Line(-9, y, 9, y - 12, 4, Pal::WoodDark);
    // The hook over the battlement's edge.
    t += "<path d=\"M0 " + Num(-length + 26) + " L0 " + Num(-length) + " Q0 " + Num(-length - 30) + " 26 " + Num(-length - 30) + " Q48 " +
         Num(-length - 30) + " 48 " + Num(-length - 8) + "\" fill=\"none\" stroke=\"#3B2F4A\" stroke-width=\"14\" stroke-linecap=\"round\"/>";
    // Repeats the outline's path exactly, thinner and in iron, so the two must be changed
    // together. The hook bends up to 30 px above -length, so the whole piece is taller than
    // `length`.
    t += "<path d=\"M0 " + Num(-length + 26) + " L0 " + Num(-length) + " Q0 " + Num(-length - 30) + " 26 " + Num(-length - 30) + " Q48 " +
         Num(-length - 30) + " 48 " + Num(-length - 8) + "\" fill=\"none\" stroke=\"" + Iron + "\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
    return t;
}

std::string FortressMagpie(double height) {
    // The bird is drawn 120 units high and scaled as a whole, strokes included. The tail comes
    // first so that the body covers its root.
    const double s = height / 120;
    std::string t = Path("M-30 -52 L-112 -70 L-116 -58 L-34 -38 Z", Sheen, 5);          // the long tail
    t += Line(-8, -18, -12, 0, 5, Pal::Ink) + Line(10, -18, 12, 0, 5, Pal::Ink);        // legs
    t += Ellipse(0, -50, 40, 30, Feather) + Path("M-10 -36 Q14 -18 34 -42 Q20 -30 -10 -36 Z", Pal::White, 0);
    t += Path("M-30 -62 Q0 -44 22 -58 Q0 -36 -30 -48 Z", Pal::White, 4);                // the wing's white patch
    t += Circle(30, -86, 24, Feather) + Path("M50 -92 L76 -84 L50 -78 Z", "#3A3A44", 4); // head and beak
    t += Circle(36, -92, 7, Pal::White, 0) + EyeDot(38, -92, 4);
    return At(0, 0, s, t);
}

std::string FortressOwl(double height, int look) {
    const double s = height / 220;
    std::string t;
    // The wings are drawn before the body, which hides where they join. They reach 170 units to
    // both sides.
    if (look == 2)  // wings thrown wide
        t += Path("M-56 -120 Q-150 -170 -170 -80 Q-130 -96 -110 -60 Q-90 -84 -56 -60 Z", Darker(OwlGrey, 0.2)) +
             Mirrored(Path("M-56 -120 Q-150 -170 -170 -80 Q-130 -96 -110 -60 Q-90 -84 -56 -60 Z", Darker(OwlGrey, 0.2)));
    t += Path("M-66 -20 Q-88 -130 -56 -186 L-46 -218 L-20 -192 L20 -192 L46 -218 L56 -186 Q88 -130 66 -20 Q0 12 -66 -20 Z", OwlGrey);
    t += Ellipse(0, -66, 44, 46, "#CFC6D6", 0);
    for (int i = 0; i < 3; ++i) t += Path("M" + P(-22 + i * 22, -78) + " q7 9 14 0", "none", 3) + Path("M" + P(-12 + i * 16, -52) + " q6 8 12 0", "none", 3);
    if (look == 1) {  // asleep: the lids shut, a soft smile of a beak
        t += Circle(-26, -144, 26, "#E6DEEC") + Circle(26, -144, 26, "#E6DEEC");
        t += Path("M-40 -142 Q-26 -132 -12 -142", "none", 5) + Path("M12 -142 Q26 -132 40 -142", "none", 5);
    } else {
        t += Circle(-26, -144, 26, Pal::Yellow) + Circle(26, -144, 26, Pal::Yellow) + EyeDot(-24, -144, 12) + EyeDot(28, -144, 12);
        // brows: stern, or raised in a fury
        const double lift = look == 2 ? 10 : 0;
        // The inner ends stay put and only the outer ends rise, so the fall towards the beak grows
        // from 12 units to 22 when angry.
        t += Line(-50, -176 - lift, -10, -164, 8) + Line(50, -176 - lift, 10, -164, 8);
    }
    t += Path("M-10 -120 L10 -120 L0 -102 Z", Pal::Orange, 4);
    t += Line(-22, -18, -26, 0, 6, Pal::Orange) + Line(22, -18, 26, 0, 6, Pal::Orange);
    return At(0, 0, s, t);
}

std::string FortressCage(double width, double height) {
    const double w = width / 2, dome = width * 0.45;
    std::string t;
    const int bars = 6;
    for (int i = 0; i <= bars; ++i) {
        // The bars end on a half ellipse: the middle one reaches -height, the outer ones stop
        // `dome` lower. In a cage 170 by 220 that is y -220 and -143.5. std::max guards the outer
        // bars, where rounding could put a negative number under the root and yield a NaN.
        const double x = -w + width * i / bars, top = -height + dome * (1 - std::sqrt(std::max(0.0, 1 - (x / w) * (x / w))));
        t += Line(x, -8, x, top, 12) + Line(x, -8, x, top, 6, Iron);
    }
    t += "<path d=\"M" + P(-w, -height + dome) + " Q" + P(-w, -height) + " " + P(0, -height) + " Q" + P(w, -height) + " " + P(w, -height + dome) +
         "\" fill=\"none\" stroke=\"#3B2F4A\" stroke-width=\"14\"/>";
    t += Rect(-w - 6, -16, width + 12, 16, 6, Iron, 5) + Rect(-w - 4, -height * 0.55, width + 8, 12, 5, Iron, 4);
    // The ring stands on top of the given height and adds 32 px to it.
    t += Circle(0, -height - 16, 16, "none", 10);
    return t;
}

std::string FortressChain(double length) {
    std::string t;
    // Links are 40 px high but set 36 px apart, so neighbours overlap by 4. Only whole links are
    // drawn: a length of 100 gives three, reaching y -110. A length of zero or less gives an empty
    // string.
    for (double y = 0; y > -length; y -= 36) t += Ellipse(0, y - 18, 10, 20, "none", 6);
    return t;
}

std::string FortressBanner(double width, double height) {
    const double w = width / 2;
    // Hangs down from its rod into positive y, unlike the standing pieces. The swallowtail notch
    // is 40 px deep whatever the height.
    std::string t = Path("M" + P(-w, 0) + " L" + P(w, 0) + " L" + P(w, height) + " L0 " + Num(height - 40) + " L" + P(-w, height) + " Z", "#A8413C");
    t += Line(-w * 0.75, 14, w * 0.75, 14, 6, "#D9A42E");
    // the crown: three points over a band
    const double cy = height * 0.45;
    t += Path("M" + P(-w * 0.5, cy + 24) + " L" + P(-w * 0.5, cy - 20) + " L" + P(-w * 0.25, cy + 2) + " L0 " + Num(cy - 30) + " L" + P(w * 0.25, cy + 2) + " L" +
                  P(w * 0.5, cy - 20) + " L" + P(w * 0.5, cy + 24) + " Z",
              Pal::Yellow, 5);
    // The rod goes on last to cover the cloth's top edge.
    return t + Line(-w - 14, 0, w + 14, 0, 10, Pal::WoodDark);
}

std::string FortressLooseTile(double width) {
    const double w = width / 2;
    return Path("M" + P(-w, 0) + " L" + P(-w, -14) + " L" + P(w, -34) + " L" + P(w, 0) + " Z", "#9A93AE") + Line(-w + 10, -10, w - 10, -28, 4, "#B9B3CB");
}

std::string FortressFarHome(double width) {
    const double w = width / 2, s = width / 400;
    std::string t = Path("M" + P(-w, 0) + " Q" + P(-w * 0.4, -90 * s) + " " + P(0, -100 * s) + " Q" + P(w * 0.5, -96 * s) + " " + P(w, 0) + " Z", "#7DB55A");
    // Both stand on the curve of the hill. At width 400 the slope passes through y -70 at x -90,
    // the tree's foot, and y -94.7 at x 40, so the tower's foot at -92 is just below the skyline.
    t += At(40 * s, -92 * s, 0.1 * s, Tower(320, 1040));
    t += At(-90 * s, -70 * s, 0.5 * s, TreeRound(200, Pal::Grass, 3));
    return t;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Fortress) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Piece("building", "fort-wall", [] { return FortressWall(600, 420, 0, 180); }, 620, 480);
    theme.Piece("building", "portcullis", [] { return FortressPortcullis(180, 240); }, 200, 250);
    theme.Piece("plant", "thorns", [] { return FortressThorns(400); }, 420, 150);
    theme.Piece("thing", "keep-rope", [] { return FortressRope(400); }, 120, 440);
    theme.Piece("animal", "magpie", [] { return FortressMagpie(120); }, 200, 130);
    theme.Piece("animal", "owl-awake", [] { return FortressOwl(220); }, 200, 230);
    theme.Piece("animal", "owl-asleep", [] { return FortressOwl(220, 1); }, 200, 230);
    // The spread wings span 340 px, hence the wider frame than for the other two looks.
    theme.Piece("animal", "owl-angry", [] { return FortressOwl(220, 2); }, 360, 230);
    theme.Piece("thing", "cage", [] { return FortressCage(170, 220); }, 200, 260);
    // Lifted by half its 240 px so that the hanging banner is centred on the origin.
    theme.Piece("thing", "banner", [] { return At(0, -120, 1, FortressBanner(120, 240)); }, 160, 260, true);
    theme.Piece("thing", "loose-tile", [] { return FortressLooseTile(140); }, 160, 50);
    theme.Piece("building", "far-home", [] { return FortressFarHome(400); }, 420, 200);
}
