// The farm's pieces, its everyday objects (a broom, a stack of boards) and the goose.
#include "tools/artgen/kit/Farm.h"

#include <vector>

#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/RigOut.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds the farm as strings of SVG markup, which the theme block at the end registers as items,
// preview pieces and a rig. Most props are drawn in a fixed frame and brought to the asked size by
// one At call on the way out, while the gate post and the mud work in plain px. The goose has one
// set of part drawings and one table of joints: Goose() lays them out as a still picture, and
// WriteGooseRig() writes them as bones, slots and animations. Bone, slot and attachment names are
// plain strings repeated in several places, so a rename has to reach them all.
constexpr const char* Hay = "#F2CF66";
constexpr const char* HayDark = "#D9A93E";
constexpr const char* Mud = "#8B6242";
constexpr const char* MudDark = "#6E4A30";
constexpr const char* BarnRed = "#C8574F";
constexpr const char* GooseWhite = "#FBFAF6";
constexpr const char* GooseGrey = "#E2DEEA";
constexpr const char* Beak = "#F39A4A";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// Takes its colour as an argument and fills nothing, which suits straw, seams and feather marks.
// Round caps and joins keep the short strokes from ending in hard corners.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// ---- everyday objects -----------------------------------------------------------------

std::string ItemBroom() {
    // The 14 px stroke goes down first and the 8 px wooden line on top of it, so 3 px show on
    // either side as the handle's outline.
    std::string s = Path("M150 20 L92 118", "none", 14) + Line(150, 20, 92, 118, 8, Pal::Wood);
    s += Path("M70 110 L112 134 L90 190 Q60 196 34 176 Z", Hay);
    // The bristles fan out: their upper ends step 6 px in x and their lower ends 12 px, from (84,
    // 126)-(48, 176) to (102, 138)-(84, 188).
    for (int i = 0; i < 4; ++i) s += Stroked("M" + P(84 + i * 6, 126 + i * 4) + " L" + P(48 + i * 12, 176 + i * 4), HayDark, 4);
    // Drawn last because the red band has to cover the bristles' upper ends.
    s += Path("M68 108 L116 136 L110 146 L62 118 Z", Pal::Red, 5);
    return s;
}

std::string ItemBoards() {
    std::string s;
    // Stacks from the bottom up at y 120, 86 and 52, leaving 4 px between boards 30 px high. Each
    // board loses 6 px at both ends, so all stay centred on x = 100, with the nails 10 px in from
    // the ends.
    for (int i = 0; i < 3; ++i) {
        const double y = 120 - i * 34;
        s += Rect(20 + i * 6, y, 160 - i * 12, 30, 6, i == 1 ? "#B97C45" : Pal::Wood);
        s += Line(40 + i * 6, y + 12, 100, y + 12, 3, Pal::WoodDark) + Circle(30 + i * 6, y + 15, 3, Pal::WoodDark, 0) +
             Circle(170 - i * 6, y + 15, 3, Pal::WoodDark, 0);
    }
    return s;
}

// ---- the goose's parts, drawn about their bones' pivots (y down) ----------------------

std::string GooseBody() {
    // The tail comes first so that the body's outline closes over its root.
    return Path("M-50 -10 L-76 -28 L-60 4 Z", GooseWhite) +
           Path("M-54 -6 Q-60 -30 -20 -34 Q30 -40 52 -14 Q62 10 40 26 Q0 40 -40 26 Q-60 16 -54 -6 Z", GooseWhite) +
           Stroked("M-30 20 Q0 30 34 18", GooseGrey, 6);
}
// Its pivot is at the foot of the neck and its top at y -66, the same 66 px by which HeadJ lifts
// the head. Changing the neck's length means changing both.
std::string GooseNeck() { return Path("M-10 4 Q-18 -30 -6 -66 L14 -66 Q4 -30 14 4 Z", GooseWhite); }
std::string GooseHead() {
    return Circle(2, -12, 17, GooseWhite) + Path("M14 -17 L44 -11 Q47 -7 43 -5 L14 -4 Z", Beak, 5) + Ellipse(-4, -2, 10, 5, GooseWhite, 0);
}
// The hinge is at the origin and the bill points right, so a negative turn of the jaw bone (y up)
// opens the beak downwards.
std::string GooseJaw() { return Path("M0 -1 L26 1 Q28 4 24 6 L0 6 Z", Darker(Beak, 0.12), 4); }
std::string GooseEye(bool angry) {
    std::string s = Circle(0, 0, 4.5, Pal::Ink, 0) + Circle(1.5, -1.5, 1.5, Pal::White, 0);
    // The brow slopes down towards the beak, which gives the scowl.
    if (angry) s += Line(-8, -9, 8, -4, 5);
    return s;
}
// Both drawings keep the shoulder near the origin, so swapping one for the other in the wing's
// slot doesn't move the joint.
std::string GooseWing(bool spread) {
    if (!spread)
        return Path("M6 -4 Q-20 -16 -52 -4 Q-62 4 -58 14 Q-30 14 -10 12 Q8 8 6 -4 Z", GooseGrey) +
               Stroked("M-14 2 L-44 6 M-10 -4 L-36 -2", Pal::StoneDark, 3);
    return Path("M6 0 Q4 -40 -20 -66 L-26 -52 L-40 -62 L-40 -46 L-56 -52 L-50 -36 Q-30 -10 6 0 Z", GooseGrey) +
           Stroked("M-4 -10 L-26 -44 M-16 -8 L-40 -36", Pal::StoneDark, 3);
}
// Hangs down from the hip pivot. The wide dark line under the narrow orange one leaves a 2.5 px
// rim on each side of the shank.
std::string GooseLeg() {
    return Line(0, 0, 0, 34, 9) + Line(0, 0, 0, 34, 4, Beak) + Path("M-5 33 L20 38 L14 43 L-7 40 Z", Beak, 4);
}

// Where a bone sits in its parent's frame. The rig's bones and the still goose both read these, so
// moving a joint here moves it in both.
struct Joint {
    const char* bone;
    double x, y;  // from the parent, px, y up
};
// Offsets add up along the chain: the head is at x 0 + 0 + 34 + 6 = 40 and 40 + 24 + 14 + 66 = 144
// px above the ground. The parents themselves aren't stored here; GooseBones() names them, and the
// chains in Goose() repeat them.
constexpr Joint HipJ{"hip", 0, 40}, LegLJ{"legL", -10, 0}, LegRJ{"legR", 10, 0}, BodyJ{"body", 0, 24}, WingJ{"wing", -2, 8},
    NeckJ{"neck", 34, 14}, HeadJ{"head", 6, 66}, JawJ{"jaw", 14, 6}, EyeJ{"eye", 6, 16};

// Writes one slot's attachment timeline as JSON, with keys in the order given. Slot and attachment
// names go in unescaped, so they must not contain quotes or backslashes.
std::string Keys(const std::string& slot, const std::vector<std::pair<double, std::string>>& keys) {
    std::string s = "{ \"slot\": \"" + slot + "\", \"attachment\": [ ";
    // The separator goes before each key but the first, so no trailing comma is left. The
    // std::string in the middle is needed: two bare character pointers can't be added.
    for (std::size_t i = 0; i < keys.size(); ++i)
        s += (i ? ", " : "") + std::string("{ \"time\": ") + Num(keys[i].first) + ", \"name\": \"" + keys[i].second + "\" }";
    return s + " ] }";
}
// Sets both the wing and the eye at time 0. Every goose animation passes one of these, so a walk
// after a honk names the folded wing and the calm eye itself instead of relying on what was shown
// before.
std::string Looks(bool spread, bool angry) {
    return "[ " + Keys("wing", {{0, spread ? "wing-up" : "wing"}}) + ", " + Keys("eye", {{0, angry ? "eye-angry" : "eye"}}) + " ]";
}

// Each bone's row holds its turns, its moves and its scales, in that order; an empty pair of
// braces leaves that channel alone. Turns add up down the chain, so the head often turns against
// the neck: in the honk the body's 6, the neck's -22 and the head's 14 come to -2, and the beak
// stays nearly level.
std::vector<std::string> GooseAnimations() {
    // Idle, walk and chase end on the values they begin with, so they can loop without a jump. In
    // the walk the legs swing in opposite phase and the hip rises 4 px at 0.15 and 0.45 s, midway
    // between the swings' ends, when the legs pass upright and reach furthest down.
    return {
        // Looking about, the head bobbing.
        Anim("idle", 1.6,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(0.8, 1.02, 1.03), Sc(1.6, 1, 1)}},
              {"neck", {Rot(0, 0), Rot(0.4, -6), Rot(1.0, 5), Rot(1.6, 0)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.4, 10), Rot(1.0, -8), Rot(1.6, 0)}, {}, {}}},
             Looks(false, false)),
        // The waddle.
        Anim("walk", 0.6,
             {{"body", {Rot(0, -5), Rot(0.3, 5), Rot(0.6, -5)}, {}, {}},
              {"hip", {}, {Tr(0, 0, 0), Tr(0.15, 0, 4), Tr(0.3, 0, 0), Tr(0.45, 0, 4), Tr(0.6, 0, 0)}, {}},
              {"legL", {Rot(0, 22), Rot(0.3, -22), Rot(0.6, 22)}, {}, {}},
              {"legR", {Rot(0, -22), Rot(0.3, 22), Rot(0.6, -22)}, {}, {}},
              {"neck", {Rot(0, -4), Rot(0.3, 4), Rot(0.6, -4)}, {}, {}}},
             Looks(false, false)),
        // Neck out, beak wide, wings up: twice.
        Anim("honk", 1.0,
             {{"neck", {Rot(0, 0), Rot(0.1, -22), Rot(0.9, -22), Rot(1.0, 0)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.1, 14), Rot(0.9, 14), Rot(1.0, 0)}, {}, {}},
              {"jaw", {Rot(0, 0), Rot(0.1, -26), Rot(0.35, -26), Rot(0.45, 0), Rot(0.55, -26), Rot(0.8, -26), Rot(0.9, 0)}, {}, {}},
              {"wing", {}, {}, {Sc(0, 1, 0.6), Sc(0.1, 1, 1), Sc(0.3, 1, 0.7), Sc(0.5, 1, 1), Sc(0.7, 1, 0.7), Sc(1.0, 1, 0.5)}},
              {"body", {Rot(0, 0), Rot(0.1, 6), Rot(0.9, 6), Rot(1.0, 0)}, {}, {}}},
             Looks(true, true)),
        // Pecking at the ground: crumbs.
        Anim("peck", 1.0,
             {{"neck", {Rot(0, 0), Rot(0.25, -72), Rot(0.4, -60), Rot(0.55, -72), Rot(0.8, -40), Rot(1.0, 0)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.25, -24), Rot(0.55, -24), Rot(1.0, 0)}, {}, {}},
              {"body", {Rot(0, 0), Rot(0.25, -8), Rot(0.8, -8), Rot(1.0, 0)}, {}, {}}},
             Looks(false, false)),
        // Running at someone: neck low and forward, beak snapping, wings beating.
        Anim("chase", 0.4,
             {{"body", {Rot(0, -6), Rot(0.2, 4), Rot(0.4, -6)}, {}, {}},
              {"hip", {}, {Tr(0, 0, 0), Tr(0.1, 0, 6), Tr(0.2, 0, 0), Tr(0.3, 0, 6), Tr(0.4, 0, 0)}, {}},
              {"legL", {Rot(0, 30), Rot(0.2, -30), Rot(0.4, 30)}, {}, {}},
              {"legR", {Rot(0, -30), Rot(0.2, 30), Rot(0.4, -30)}, {}, {}},
              {"neck", {Rot(0, -40), Rot(0.4, -40)}, {}, {}},
              {"head", {Rot(0, 26), Rot(0.4, 26)}, {}, {}},
              {"jaw", {Rot(0, 0), Rot(0.1, -24), Rot(0.2, 0), Rot(0.3, -24), Rot(0.4, 0)}, {}, {}},
              {"wing", {}, {}, {Sc(0, 1, 1), Sc(0.1, 1, 0.5), Sc(0.2, 1, 1), Sc(0.3, 1, 0.5), Sc(0.4, 1, 1)}}},
             Looks(true, true)),
    };
}

// Lists every parent before its children, an order to keep when adding a bone, since skeleton
// readers commonly look a parent up among the bones already read.
std::string GooseBones() {
    auto bone = [](const Joint& j, const char* parent) {
        return "    { \"name\": \"" + std::string(j.bone) + "\", \"parent\": \"" + parent + "\", \"x\": " + Num(j.x) +
               ", \"y\": " + Num(j.y) + " }";
    };
    return Join({"    { \"name\": \"root\" }", bone(HipJ, "root"), bone(LegLJ, "hip"), bone(LegRJ, "hip"), bone(BodyJ, "hip"),
                 bone(WingJ, "body"), bone(NeckJ, "body"), bone(HeadJ, "neck"), bone(JawJ, "head"), bone(EyeJ, "head")});
}

}  // namespace

std::string WindmillTower(double height) {
    // The frame is 500 px with the hub at y -310, which is where the header's -0.62 comes from: at
    // a height of 250 the hub lands at -155.
    const double s = height / 500;
    std::string t = Path("M-90 0 L-56 -300 L56 -300 L90 0 Z", Pal::Cream);
    // The lines shorten with height to follow the leaning walls. At y -80 they run to x 75.2 and
    // at -240 to 57.6, staying 5 to 6 px inside the wall's edge.
    for (double y : {-80.0, -160.0, -240.0}) t += Stroked("M" + P(-84 + (-y) * 0.11, y) + " L" + P(84 - (-y) * 0.11, y), "#E6D6B8", 5);
    t += Path("M-74 -292 Q0 -392 74 -292 Z", Pal::Red) + Rect(-80, -300, 160, 16, 6, "#B8483F");
    t += Path("M-28 0 L-28 -62 Q-28 -92 0 -92 Q28 -92 28 -62 L28 0 Z", Pal::WoodDark) + Circle(14, -44, 5, Pal::Yellow, 3);
    t += Rect(-22, -226, 44, 48, 10, "#FFE7A8") + Line(0, -222, 0, -182, 5) + Line(-18, -202, 18, -202, 5);
    t += Circle(0, -310, 20, Pal::StoneDark);
    return At(0, 0, s, t);
}

std::string WindmillSails(double radius) {
    const double s = radius / 240;
    // One blade pointing up, the cloth on the right of its spar only; turned copies then all trail
    // the same way, like a pinwheel.
    std::string blade = Rect(-8, -240, 16, 230, 6, Pal::WoodDark) + Rect(8, -228, 52, 190, 6, Pal::Cream);
    // The cloth is 190 px long, so four slats 38 px apart, from y -190 to -76, divide it into five
    // equal panes.
    for (int i = 1; i < 5; ++i) blade += Line(8, -228 + i * 38, 60, -228 + i * 38, 4, Pal::Wood);
    blade += Line(34, -226, 34, -40, 4, Pal::Wood);
    std::string t;
    for (int i = 0; i < 4; ++i) t += At(0, 0, 1, blade, i * 90);
    // The hub goes on last: its 22 px radius hides the spars' inner ends, which stop 10 px from
    // the centre.
    t += Circle(0, 0, 22, Pal::StoneDark) + Circle(0, 0, 8, Pal::Stone, 4);
    return At(0, 0, s, t);
}

std::string Barn(double width) {
    const double s = width / 400;
    std::string t = Path("M-180 0 L-180 -200 L-120 -290 L120 -290 L180 -200 L180 0 Z", BarnRed);
    t += Path("M-196 -196 L-124 -304 L124 -304 L196 -196 L180 -190 L116 -286 L-116 -286 L-180 -190 Z", Pal::Cream, 5);
    // The door's outline is drawn a second time, unfilled, on top of the cream cross so that the
    // braces' ends don't cover it.
    t += Rect(-70, -150, 140, 150, 6, Darker(BarnRed, 0.18)) + Path("M-70 -150 L70 0 M70 -150 L-70 0", "none", 0) +
         Stroked("M-66 -146 L66 -4 M66 -146 L-66 -4", Pal::Cream, 10) + Rect(-70, -150, 140, 150, 6, "none");
    t += Rect(-34, -250, 68, 56, 6, Darker(BarnRed, 0.25)) + Path("M-30 -246 Q-14 -230 0 -244 Q14 -230 30 -246", "none", 0) +
         Stroked("M-26 -206 Q-10 -224 4 -206 Q16 -224 28 -206", Hay, 8);
    return At(0, 0, s, t);
}

std::string HayBale(double width) {
    const double s = width / 200;
    std::string t = Rect(-100, -110, 200, 110, 18, Hay);
    // The remainder of i staggers the straws between two heights, -96 and -86, so they don't read
    // as a ruled row. The lower rows and the hay pile use the same trick.
    for (int i = 0; i < 7; ++i) t += Stroked("M" + P(-84 + i * 26, -96 + (i % 2) * 10) + " l14 18", HayDark, 4);
    for (int i = 0; i < 5; ++i) t += Stroked("M" + P(-70 + i * 34, -40 - (i % 2) * 14) + " l-12 16", HayDark, 4);
    // The straps stick out 2 px above and below the bale, which makes them look wrapped around it.
    t += Rect(-50, -112, 12, 114, 4, "#B5773D", 4) + Rect(38, -112, 12, 114, 4, "#B5773D", 4);
    return At(0, 0, s, t);
}

std::string HayPile(double width) {
    const double s = width / 300;
    std::string t = Path("M-150 0 Q-140 -60 -80 -90 Q-20 -130 40 -110 Q110 -96 140 -40 Q156 -14 150 0 Z", Hay);
    for (int i = 0; i < 9; ++i) t += Stroked("M" + P(-110 + i * 26, -30 - (i % 3) * 22) + " l10 -20", HayDark, 4);
    // These straws start near the top edge and point outwards, breaking up the heap's smooth
    // outline.
    t += Stroked("M-60 -100 l-14 -22 M10 -118 l6 -24 M70 -98 l18 -18", HayDark, 4);
    return At(0, 0, s, t);
}

std::string GatePanel(double width, const std::string& wood) {
    const double s = width / 220;
    std::string t = Rect(0, -120, 14, 120, 4, wood) + Rect(206, -120, 14, 120, 4, wood);
    // Five rails 12 px high with 14 px between them, at y -116, -90, -64, -38 and -12; the lowest
    // ends exactly on the ground line.
    for (int i = 0; i < 5; ++i) t += Rect(0, -116 + i * 26, 220, 12, 4, wood, 5);
    t += Path("M12 -8 L208 -112", "none", 16) + Stroked("M12 -8 L208 -112", wood, 8);
    // The hinges reach 6 px left of the origin, over the post that the panel hangs from.
    t += Rect(-6, -104, 18, 10, 3, Pal::StoneDark, 3) + Rect(-6, -26, 18, 10, 3, Pal::StoneDark, 3);
    t += Rect(204, -74, 22, 12, 4, Pal::StoneDark, 3);  // the latch
    return At(0, 0, s, t);
}

// Not scaled: the post stays 28 px wide whatever its height, and the pointed cap adds 14 px on top
// of `height`.
std::string GatePost(double height) {
    return Rect(-14, -height, 28, height, 6, Pal::WoodDark) + Path("M-14 " + Num(-height) + " L0 " + Num(-height - 14) + " L14 " + Num(-height) + " Z",
                                                                Pal::WoodDark, 5);
}

std::string MudPatch(double width) {
    // Half the width. Only x is measured in it; the depth and the thickness of the blots are fixed
    // px, so wider mud doesn't get deeper.
    const double w = width / 2;
    std::string t = Path("M" + P(-w, 4) + " Q" + P(-w * 0.8, -10) + " " + P(-w * 0.45, -12) + " Q" + P(0, -16) + " " + P(w * 0.45, -10) +
                             " Q" + P(w * 0.85, -8) + " " + P(w, 4) + " Q" + P(w * 0.7, 50) + " " + P(0, 52) + " Q" + P(-w * 0.75, 50) + " " +
                             P(-w, 4) + " Z",
                         Mud);
    t += Ellipse(-w * 0.4, 6, w * 0.2, 7, MudDark, 0) + Ellipse(w * 0.35, 24, w * 0.26, 9, MudDark, 0) +
         Ellipse(w * 0.05, -4, w * 0.14, 4, "#A57A55", 0);
    for (double fx : {-0.65, -0.1, 0.5}) t += Circle(w * fx, -10, 8, Mud, 4) + Circle(w * fx + 18, -13, 5, Mud, 4);
    return t;
}

// Repeats the lower edge and the right-hand blot of MudPatch() with the same numbers, so that
// drawn over it the front shows no seam. Change the two together.
std::string MudFront(double width) {
    const double w = width / 2;
    return Path("M" + P(-w * 0.96, 8) + " Q" + P(-w * 0.5, -2) + " " + P(0, 2) + " Q" + P(w * 0.5, -4) + " " + P(w * 0.96, 8) + " Q" +
                    P(w * 0.7, 50) + " " + P(0, 52) + " Q" + P(-w * 0.75, 50) + " " + P(-w * 0.96, 8) + " Z",
                Mud) +
           Ellipse(w * 0.35, 24, w * 0.26, 9, MudDark, 0);
}

std::string Scarecrow(double height) {
    const double s = height / 300;
    std::string t = Rect(-8, -210, 16, 210, 4, Pal::WoodDark) + Rect(-90, -180, 180, 14, 4, Pal::WoodDark);
    t += Path("M-50 -190 L50 -190 L60 -80 L-60 -80 Z", "#6E8CC8") + Rect(-14, -186, 28, 100, 4, "#5A76B0", 0);
    t += Path("M-50 -186 L-96 -176 L-92 -160 L-50 -166 Z M50 -186 L96 -176 L92 -160 L50 -166 Z", "#6E8CC8", 5);
    // Three straws from one point make each hand, just beyond the sleeves' ends at x -96 and 96.
    for (double x : {-100.0, 100.0}) t += Stroked("M" + P(x, -170) + " l-8 16 M" + P(x, -170) + " l4 18 M" + P(x, -170) + " l12 12", Hay, 5);
    t += Circle(0, -226, 34, "#E9C89A") + Circle(-12, -232, 4, Pal::Ink, 0) + Circle(12, -232, 4, Pal::Ink, 0) +
         Stroked("M-12 -214 Q0 -206 12 -214", Pal::Ink, 4);
    t += Path("M-56 -252 L56 -252 L40 -262 L30 -296 Q0 -306 -30 -296 L-40 -262 Z", "#B5773D") + Rect(-32, -270, 64, 10, 3, Pal::Red, 4);
    return At(0, 0, s, t);
}

std::string Goose(double height) {
    // Puts a part where its bone is at rest by adding up the chain from the root. Joints count y
    // upwards and SVG downwards, hence the minus: hip, body and neck give (34, -78).
    auto at = [](std::initializer_list<Joint> chain, const std::string& part) {
        double x = 0, y = 0;
        for (const Joint& j : chain) x += j.x, y -= j.y;
        return At(x, y, 1, part);
    };
    // Later parts cover earlier ones, in the same order as the rig's slots: legs, neck, body,
    // wing, jaw, head, eye.
    std::string t = at({HipJ, LegLJ}, GooseLeg()) + at({HipJ, LegRJ}, GooseLeg()) + at({HipJ, BodyJ, NeckJ}, GooseNeck()) +
                    at({HipJ, BodyJ}, GooseBody()) + at({HipJ, BodyJ, WingJ}, GooseWing(false)) +
                    at({HipJ, BodyJ, NeckJ, HeadJ, JawJ}, GooseJaw()) + at({HipJ, BodyJ, NeckJ, HeadJ}, GooseHead()) +
                    at({HipJ, BodyJ, NeckJ, HeadJ, EyeJ}, GooseEye(false));
    // The head bone is 144 px up and the head's circle rises 29 px above it, to 173; a frame of
    // 176 leaves 3 px over for the outline.
    return At(0, 0, height / 176, t);
}

void WriteGooseRig(const std::filesystem::path& res) {
    RigOut r;
    r.folder = "Goose";
    r.file = "goose.json";
    // Each row gives a name, a canvas size, the pivot within that canvas from its top left, and
    // the drawing. The neck rises 66 px above its pivot and the pivot is 72 px down, so 6 px stay
    // free for the outline; a larger drawing needs a larger canvas.
    r.parts = {{"body", 170, 90, 86, 46, GooseBody()},   {"neck", 50, 80, 22, 72, GooseNeck()},
               {"head", 80, 50, 22, 34, GooseHead()},    {"jaw", 40, 20, 4, 8, GooseJaw()},
               {"eye", 24, 24, 12, 12, GooseEye(false)}, {"eye-angry", 24, 24, 12, 12, GooseEye(true)},
               {"wing", 80, 40, 66, 20, GooseWing(false)}, {"wing-up", 80, 80, 64, 70, GooseWing(true)},
               {"leg", 40, 52, 12, 6, GooseLeg()}};
    r.bones = GooseBones();
    // The order is the drawing order, back to front. Both legs show the same "leg" picture on
    // different bones.
    r.slots = R"(    { "name": "legL", "bone": "legL", "attachment": "leg" },
    { "name": "legR", "bone": "legR", "attachment": "leg" },
    { "name": "neck", "bone": "neck", "attachment": "neck" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "wing", "bone": "wing", "attachment": "wing" },
    { "name": "jaw", "bone": "jaw", "attachment": "jaw" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "eye", "bone": "eye", "attachment": "eye" })";
    // The wing and the eye have two pictures each, which Looks() switches between; a name it uses
    // has to appear here and among the parts.
    r.attachments = {{"legL", "leg"}, {"legR", "leg"}, {"neck", "neck"}, {"body", "body"}, {"wing", "wing"}, {"wing", "wing-up"},
                     {"jaw", "jaw"},  {"head", "head"}, {"eye", "eye"}, {"eye", "eye-angry"}};
    r.animations = GooseAnimations();
    // Comes last, once all the fields it writes from are filled in.
    r.Write(res);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Farm) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("broom", ItemBroom);
    theme.Item("boards", ItemBoards);
    theme.Rig(WriteGooseRig);
    // The sails go on the hub at y -310 with a turn of 20 degrees. Their 240 px radius sets the
    // size of the picture: upright they would reach y -550.
    theme.Piece("building", "windmill-tower", [] { return WindmillTower(500) + At(0, -310, 1, WindmillSails(240), 20); }, 500, 560);
    theme.Piece("building", "barn", [] { return Barn(400); }, 420, 320);
    // The posts are 28 px wide and stand at -124 and 124, so their inner edges, at -110 and 110,
    // just meet the ends of the 220 px panel.
    theme.Piece("building", "gate", [] { return At(-110, 0, 1, GatePanel(220, "#F4EAD2")) + At(-124, 0, 1, GatePost(140)) + At(124, 0, 1, GatePost(140)); },
                280, 160);
    theme.Piece("plant", "hay-bale", [] { return HayBale(200); }, 220, 130);
    theme.Piece("plant", "hay-pile", [] { return HayPile(300); }, 320, 140);
    theme.Piece("plant", "scarecrow", [] { return Scarecrow(300); }, 220, 320);
    // The front is shown 80 px below the patch so that both can be seen; in a scene it belongs at
    // the patch's own origin.
    theme.Piece("water", "mud", [] { return MudPatch(360) + At(0, 80, 1, MudFront(360)); }, 380, 160, true);
    theme.Piece("animal", "goose", [] { return Goose(176); }, 170, 190);
}
