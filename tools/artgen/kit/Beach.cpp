// The beach's pieces, its everyday objects (sandals, a surfboard, a beach ball,
// a sand bucket, a poking finger) and the crab.
#include "tools/artgen/kit/Beach.h"

#include <cmath>
#include <vector>

#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/RigOut.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Draws the beach theme as strings of SVG markup: cards for everyday objects, scalable props, and
// a crab that exists both as a still picture and as an animated rig. Crab and WriteCrabRig share
// the part drawings and the Joint table, so moving a joint moves both. Several props are drawn at
// one fixed size and scaled as a whole, outlines included. Left parts are drawn once and mirrored
// for the right. The theme block at the end registers everything under its names.
constexpr const char* Sand = "#F3DCA8";
constexpr const char* SandDark = "#E2C283";
constexpr const char* Plank = "#C98B52";
constexpr const char* PlankDark = "#8E5A33";
constexpr const char* CrabRed = "#E8615A";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// No fill, so even a closed path stays an outline. Calling it twice on one path, first wide in ink
// and then narrow in colour, gives a line with a dark border.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// ---- everyday objects -----------------------------------------------------------------

std::string ItemSandals() {
    auto sandal = [](double x, double turn) {
        std::string s = Ellipse(0, 0, 26, 56, Pal::Yellow) + Ellipse(0, 4, 18, 46, "#FBE38F", 0);
        // Ink at 12 under blue at 6 leaves a 3 px border on each side of the strap.
        s += Stroked("M-20 -6 Q0 -34 20 -6", Pal::Ink, 12) + Stroked("M-20 -6 Q0 -34 20 -6", Pal::Blue, 6) + Circle(0, -26, 6, Pal::Blue, 4);
        return At(x, 104, 1, s, turn);
    };
    return sandal(70, -12) + sandal(132, 12);
}

std::string ItemSurfboard() {
    // The group turns board, stripe and band together by 35 degrees about (100, 100), the middle
    // of the card, so they can be drawn upright.
    return Group("rotate(-35 100 100)", Path("M100 8 Q138 60 136 110 Q132 170 100 192 Q68 170 64 110 Q62 60 100 8 Z", Pal::Orange) +
                                             Path("M100 14 L100 186", "none", 0) + Stroked("M100 20 L100 184", Pal::Cream, 10) +
                                             Stroked("M76 120 Q100 128 124 120", Pal::Red, 8));
}

std::string ItemBeachBall() {
    std::string s = Circle(100, 100, 78, Pal::White);
    // The coloured panels have no outline and stop short of the rim: the corner at (38, 130) is
    // about 69 px from the centre of a ball of radius 78, so white shows around them.
    s += Path("M100 22 Q40 60 38 130 Q70 100 100 100 Z", Pal::Red, 0) + Path("M100 22 Q160 60 162 130 Q130 100 100 100 Z", Pal::Blue, 0) +
         Path("M38 130 Q70 178 100 178 L100 100 Q70 100 38 130 Z", Pal::Yellow, 0) +
         Path("M162 130 Q130 178 100 178 L100 100 Q130 100 162 130 Z", Pal::Green, 0);
    // The panels cover part of the first circle, so rim and seams are drawn again on top; the
    // white cap then hides where the panels meet.
    s += Circle(100, 100, 78, "none") + Stroked("M100 22 Q40 60 38 130 M100 22 Q160 60 162 130 M100 100 L100 178", Pal::Ink, 4);
    return s + Circle(100, 100, 12, Pal::White, 4) + Ellipse(70, 52, 14, 8, "#FFFFFF", 0);
}

std::string ItemBucket() {
    std::string s = Path("M46 76 L154 76 L140 180 L60 180 Z", Pal::Blue) + Rect(40, 66, 120, 18, 8, "#6FA4EA");
    s += Path("M50 74 Q100 0 150 74", "none", 8) + Ellipse(100, 130, 22, 16, Pal::Yellow, 4);
    // The spade comes last and so stands in front of the bucket's rim.
    s += Path("M150 40 L186 4", "none", 12) + Stroked("M150 40 L186 4", Pal::Red, 6) + Path("M128 52 L150 40 L156 66 Q138 72 128 52 Z", Pal::Red);
    return s;
}

std::string ItemFinger() {
    std::string s = Path("M40 120 Q40 86 70 84 L150 84 Q170 86 170 100 Q170 114 150 114 L112 114 Q122 130 116 146 Q100 170 70 162 Q40 156 40 120 Z",
                         Pal::Skin);
    s += Stroked("M90 130 Q100 138 112 134 M86 148 Q98 154 108 150", "#D9A27A", 4) + Ellipse(150, 99, 10, 7, "#FBE3CF", 0);
    // The sleeve is painted after the hand to cover its left end.
    s += Rect(14, 100, 34, 64, 10, Pal::Blue);
    return s;
}

// ---- the crab's parts (y down, about their bones' pivots) -------------------------------

std::string CrabBody() {
    return Ellipse(0, 0, 50, 32, CrabRed) + Ellipse(0, 12, 32, 14, "#F48C84", 0) + Stroked("M-14 8 Q0 18 14 8", Pal::Ink, 4) +
           Circle(-30, -8, 4, "#F48C84", 0) + Circle(26, -14, 5, "#F48C84", 0);
}
// The origin is the stalk's foot, so the eye sways from there. Both sides use this drawing
// unmirrored: the pupils look the same way and the angry brows slant the same way.
std::string CrabEye(bool angry) {
    std::string s = Line(0, 0, 0, -22, 10) + Line(0, 0, 0, -22, 5, CrabRed) + Circle(0, -30, 10, Pal::White) + Circle(2, -29, 4.5, Pal::Ink, 0);
    if (angry) s += Line(-10, -42, 8, -36, 5);
    return s;
}
// Draws the left claw from its shoulder at the origin. The arm is the same in both states, so
// switching between open and shut moves only the pincers.
std::string CrabClaw(bool open) {
    std::string s = Path("M0 0 L-24 -22", "none", 16) + Stroked("M0 0 L-24 -22", CrabRed, 9);
    if (open)
        s += Path("M-20 -20 Q-52 -30 -58 -62 Q-40 -52 -30 -44 Q-44 -26 -20 -20 Z", CrabRed) +
             Path("M-20 -20 Q-26 -50 -12 -70 Q-8 -50 -16 -38 Z", CrabRed);
    else
        s += Path("M-18 -18 Q-56 -28 -52 -62 Q-30 -70 -18 -48 L-30 -46 Q-34 -34 -18 -18 Z", CrabRed);
    return s;
}
std::string CrabLegs() {
    std::string s;
    for (int i = 0; i < 3; ++i) {
        // Each leg starts 12 px further out than the one before; the feet end at x = -22, -34 and
        // -46, all at y = 24.
        const double x = -4 - i * 12;
        const std::string d = "M" + P(x + 8, -4) + " L" + P(x - 14, 6) + " L" + P(x - 18, 24);
        s += Stroked(d, Pal::Ink, 10) + Stroked(d, CrabRed, 5);
    }
    return s;
}

// A bone's name and its offset from its parent, with y counted upwards as in the rig, while the
// part drawings count it downwards.
struct Joint {
    const char* bone;
    double x, y;
};
// The body is placed from the root, the others from the body. The heights put the feet on the
// ground: 42 up to the body, 18 down to the legs, 24 down to the feet. Left and right differ only
// in the sign of x.
constexpr Joint BodyJ{"body", 0, 42}, EyeLJ{"eyeL", -14, 24}, EyeRJ{"eyeR", 14, 24}, ClawLJ{"clawL", -44, 6}, ClawRJ{"clawR", 44, 6},
    LegsLJ{"legsL", -30, -18}, LegsRJ{"legsR", 30, -18};

// Writes the keys in the order given, without sorting, so the caller must pass rising times. Names
// are always quoted, so a slot can't be emptied this way.
std::string Keys(const std::string& slot, const std::vector<std::pair<double, std::string>>& keys) {
    std::string s = "{ \"slot\": \"" + slot + "\", \"attachment\": [ ";
    for (std::size_t i = 0; i < keys.size(); ++i)
        s += (i ? ", " : "") + std::string("{ \"time\": ") + Num(keys[i].first) + ", \"name\": \"" + keys[i].second + "\" }";
    return s + " ] }";
}
// The claws open and shut at the given times (open first), the eyes as asked.
std::string Looks(const std::vector<double>& toggles, bool angry) {
    // Both claws start shut at time 0, and the toggles then alternate: {0.5, 0.8} opens them at
    // 0.5 and shuts them at 0.8. An even number leaves them shut at the end, an empty list keeps
    // them shut throughout. Toggle times must be above 0 to keep the keys in order.
    std::vector<std::pair<double, std::string>> l = {{0, "claw"}}, r = {{0, "claw-r"}};
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        l.push_back({toggles[i], i % 2 == 0 ? "claw-open" : "claw"});
        r.push_back({toggles[i], i % 2 == 0 ? "claw-r-open" : "claw-r"});
    }
    const std::string eye = angry ? "eye-angry" : "eye";
    // The eyes get a key at 0 in every animation, so an angry look doesn't carry over into a calm
    // one.
    return "[ " + Keys("clawL", l) + ", " + Keys("clawR", r) + ", " + Keys("eyeL", {{0, eye}}) + ", " + Keys("eyeR", {{0, eye}}) + " ]";
}

// Mirrored limbs get opposite angles, so -26 on the left claw and 26 on the right raise both. The
// snap's six toggles make three bites. The pinch opens at 0.05, reaches furthest at 0.2 and shuts
// at 0.3, and it alone ends away from its starting pose, with the claw still out at 1.3 times its
// size; the other animations finish where they began and can repeat without a jump.
std::vector<std::string> CrabAnimations() {
    return {
        Anim("idle", 1.6,
             {{"body", {}, {Tr(0, 0, 0), Tr(0.8, 0, 3), Tr(1.6, 0, 0)}, {}},
              {"eyeL", {Rot(0, 6), Rot(0.8, -6), Rot(1.6, 6)}, {}, {}},
              {"eyeR", {Rot(0, -6), Rot(0.8, 6), Rot(1.6, -6)}, {}, {}},
              {"clawL", {Rot(0, 0), Rot(0.8, -8), Rot(1.6, 0)}, {}, {}},
              {"clawR", {Rot(0, 0), Rot(0.8, 8), Rot(1.6, 0)}, {}, {}}},
             Looks({0.5, 0.8}, false)),
        // The scuttle, for a move sideways.
        Anim("walk", 0.4,
             {{"body", {Rot(0, -4), Rot(0.2, 4), Rot(0.4, -4)}, {Tr(0, 0, 0), Tr(0.1, 0, 4), Tr(0.2, 0, 0), Tr(0.3, 0, 4), Tr(0.4, 0, 0)}, {}},
              {"legsL", {Rot(0, -12), Rot(0.2, 12), Rot(0.4, -12)}, {}, {}},
              {"legsR", {Rot(0, 12), Rot(0.2, -12), Rot(0.4, 12)}, {}, {}},
              {"clawL", {Rot(0, -6), Rot(0.2, 6), Rot(0.4, -6)}, {}, {}},
              {"clawR", {Rot(0, 6), Rot(0.2, -6), Rot(0.4, 6)}, {}, {}}},
             Looks({}, false)),
        // Claws up, snapping fast: stay away.
        Anim("snap", 0.8,
             {{"clawL", {Rot(0, 0), Rot(0.1, -26), Rot(0.7, -26), Rot(0.8, 0)}, {}, {}},
              {"clawR", {Rot(0, 0), Rot(0.1, 26), Rot(0.7, 26), Rot(0.8, 0)}, {}, {}},
              {"body", {}, {Tr(0, 0, 0), Tr(0.1, 0, 10), Tr(0.4, 0, 0), Tr(0.5, 0, 10), Tr(0.8, 0, 0)}, {}},
              {"eyeL", {Rot(0, 10), Rot(0.8, 10)}, {}, {}},
              {"eyeR", {Rot(0, -10), Rot(0.8, -10)}, {}, {}}},
             Looks({0.1, 0.2, 0.3, 0.4, 0.5, 0.6}, true)),
        // The left claw reaches out and clamps shut: a pinch.
        Anim("pinch", 0.6,
             {{"clawL", {Rot(0, 0), Rot(0.2, 40), Rot(0.3, 30), Rot(0.6, 30)}, {}, {Sc(0, 1, 1), Sc(0.2, 1.3, 1.3), Sc(0.6, 1.3, 1.3)}},
              {"body", {Rot(0, 0), Rot(0.2, 8), Rot(0.6, 8)}, {}, {}}},
             Looks({0.05, 0.3}, true)),
    };
}

}  // namespace

// The origin is the middle of the deck's top edge, so y = 0 is where one walks.
std::string Pier(double width, double depth) {
    const double w = width / 2;
    std::string t;
    // The piles start 10 px down and are painted first, so the deck hides their tops. At width 400
    // there are three, at -170, -50 and 70; the next, at 190, fails the limit.
    for (double x = -w + 30; x < w - 10; x += 120) t += Rect(x - 12, 10, 24, depth, 6, PlankDark);
    t += Rect(-w, 0, width, 30, 6, Plank) + Line(-w + 6, 14, w - 6, 14, 4, PlankDark);
    for (double x = -w + 60; x < w; x += 60) t += Line(x, 3, x, 27, 4, PlankDark);
    return t;
}

std::string PierBrokenEnd(double width, bool facingRight) {
    std::string t = Rect(0, 0, width - 20, 30, 6, Plank) + Line(6, 14, width - 30, 14, 4, PlankDark);
    // The splintered end overlaps the straight planks by 4 px and then zigzags: at width 160 the
    // deck is straight up to 140 and its longest splinter reaches 164.
    t += Path("M" + P(width - 24, 0) + " L" + P(width, 6) + " L" + P(width - 12, 14) + " L" + P(width + 4, 22) + " L" + P(width - 20, 30) + " Z",
              Plank);
    t += Rect(20, 10, 24, 200, 6, PlankDark);
    // The piece is drawn from x = 0 and centred before it may be mirrored; mirroring first would
    // throw it to one side.
    std::string piece = At(-width / 2, 0, 1, t);
    return facingRight ? piece : Mirrored(piece);
}

std::string PierLamp(double height) {
    // All lengths below are for a height of 300. That figure leaves out most of the roof, whose
    // tip is at 316.
    const double s = height / 300;
    std::string t = Rect(-10, -250, 20, 250, 6, Pal::StoneDark) + Rect(-24, -16, 48, 16, 5, Pal::StoneDark);
    t += Path("M-30 -250 L30 -250 L20 -290 L-20 -290 Z", "#FFE7A8") + Path("M-36 -290 L36 -290 L0 -316 Z", Pal::StoneDark);
    return At(0, 0, s, t);
}

std::string Parasol(double height, const std::string& stripe) {
    const double s = height / 300;
    std::string t = Line(0, 0, 0, -250, 10, Pal::Ink) + Line(0, 0, 0, -250, 5, Pal::Cream);
    // The rim stays an open path because it is used twice: continued into the canopy's fill here,
    // and stroked by itself further down. Its five scallops are 60 px wide from -150 to 150, and
    // each curves up 7 px in the middle, half of its control point's 14.
    std::string rim = "M-150 -220";
    for (int i = 0; i < 5; ++i) rim += " Q" + P(-120 + i * 60, -234) + " " + P(-90 + i * 60, -220);
    t += Path(rim + " Q150 -240 150 -220 Q120 -290 0 -300 Q-120 -290 -150 -220 Z", stripe, 0);
    // five wedges from the top to the scalloped rim: striped, cream, striped, cream, striped
    for (int i : {1, 3}) {
        // The cream wedges span -90 to -30 and 30 to 90 and use the rim's own control points, so
        // their lower edges match the scallops exactly.
        const double x0 = -150 + i * 60, x1 = x0 + 60;
        t += Path("M0 -300 L" + P(x0, -220) + " Q" + P((x0 + x1) / 2, -234) + " " + P(x1, -220) + " Z", Pal::Cream, 0);
    }
    // The outline and the ribs follow all the fills, since the wedges would otherwise paint over
    // them.
    t += Path("M-150 -220 Q-120 -290 0 -300 Q120 -290 150 -220", "none", 6) + Stroked(rim, Pal::Ink, 6);
    for (int i = 1; i < 5; ++i) t += Stroked("M0 -298 L" + P(-150 + i * 60, -222), Pal::Ink, 3);
    return At(0, 0, s, t + Circle(0, -302, 8, stripe, 4));
}

std::string BeachTowel(double width, const std::string& stripe) {
    const double w = width / 2;
    std::string t = Rect(-w, -14, width, 14, 4, Pal::Cream);
    // At width 260 this gives four stripes, at -110, -50, 10 and 70. They have no outline and
    // cover the towel's, so the border is drawn once more below.
    for (double x = -w + 20; x < w - 20; x += 60) t += Rect(x, -14, 26, 14, 0, stripe, 0);
    return t + Rect(-w, -14, width, 14, 4, "none");
}

std::string Sandcastle(double width) {
    const double s = width / 200;
    // Each tier reaches 4 px into the one beneath it, so no gap shows between them. Lengths are
    // for a width of 200, of which the walls take 180.
    std::string t = Rect(-90, -60, 180, 60, 6, Sand) + Rect(-60, -120, 120, 64, 6, Sand) + Rect(-26, -170, 52, 54, 6, Sand);
    for (double x : {-80.0, -40.0, 40.0, 80.0}) t += Rect(x - 10, -74, 20, 16, 3, Sand, 5);
    t += Path("M-8 0 L-8 -30 Q0 -40 8 -30 L8 0 Z", SandDark, 5) + Line(0, -170, 0, -206, 4) + Path("M0 -206 L28 -196 L0 -186 Z", Pal::Red, 4);
    t += Stroked("M-70 -30 l20 0 M40 -90 l16 0", SandDark, 4);
    return At(0, 0, s, t);
}

std::string Starfish(double width) {
    const double r = width / 2;
    std::string d;
    for (int i = 0; i < 10; ++i) {
        // Ten corners, 36 degrees apart from the top, alternate between the full radius and 0.42
        // of it, which makes five arms. The centre is only 0.9 r up because the lower tips reach
        // just 0.81 r down: at width 120 they end about 5.5 px above the origin.
        const double a = (-90 + i * 36) * 3.14159265 / 180, rr = i % 2 ? r * 0.42 : r;
        d += (i ? " L" : "M") + P(rr * std::cos(a), -r * 0.9 + rr * std::sin(a));
    }
    return Path(d + " Z", Pal::Orange) + Circle(0, -r * 0.9, r * 0.1, "#F7C07A", 0);
}

std::string Shell(double width) {
    const double w = width / 2;
    std::string t = Path("M" + P(-w, 0) + " Q" + P(-w, -w * 1.3) + " " + P(0, -w * 1.4) + " Q" + P(w, -w * 1.3) + " " + P(w, 0) + " Z", Pal::Pink);
    // The ribs fan out from the hinge at the bottom; at width 100 they end at x = -25, 0 and 25,
    // 60 px up.
    for (double f : {-0.5, 0.0, 0.5}) t += Stroked("M0 -2 L" + P(f * w, -w * 1.2), "#E07C9C", 3);
    return t;
}

std::string HeatShimmer(double height) {
    std::string t;
    for (double x : {-30.0, 0.0, 30.0}) {
        std::string d = "M" + P(x, 0);
        // Each round adds a whole 40 px wave, right and then left, back to the same x. The height
        // is therefore rounded up: 180 takes five waves and reaches 200.
        for (double y = 0; y > -height; y -= 40) d += " Q" + P(x + 10, y - 10) + " " + P(x, y - 20) + " Q" + P(x - 10, y - 30) + " " + P(x, y - 40);
        t += Stroked(d, "#F39A4A", 5);
    }
    return Faded(0.55, t);
}

// The parts are added in the order of the rig's slots, the body last, so that it hides the roots
// of legs, eyes and arms.
std::string Crab(double width) {
    auto at = [](std::initializer_list<Joint> chain, const std::string& part) {
        double x = 0, y = 0;
        // Adds up the offsets along the chain and flips y for the drawing: the left eye's (0, 42)
        // and (-14, 24) put it at (-14, -66).
        for (const Joint& j : chain) x += j.x, y -= j.y;
        return At(x, y, 1, part);
    };
    std::string t = at({BodyJ, LegsLJ}, CrabLegs()) + at({BodyJ, LegsRJ}, Mirrored(CrabLegs())) + at({BodyJ, EyeLJ}, CrabEye(false)) +
                    at({BodyJ, EyeRJ}, CrabEye(false)) + at({BodyJ, ClawLJ}, CrabClaw(false)) + at({BodyJ, ClawRJ}, Mirrored(CrabClaw(false))) +
                    at({BodyJ}, CrabBody());
    return At(0, 0, width / 210, t);
}

void WriteCrabRig(const std::filesystem::path& res) {
    RigOut r;
    r.folder = "Crab";
    r.file = "crab.json";
    // Mirroring also flips the origin's place in the canvas: 66 of 76 for the left claw becomes 10
    // for the right, 50 of 60 for the legs becomes 10. Open and shut claws share size and origin,
    // so swapping them doesn't make the arm jump.
    r.parts = {{"body", 120, 80, 60, 40, CrabBody()},
               {"eye", 30, 56, 15, 48, CrabEye(false)},
               {"eye-angry", 30, 56, 15, 48, CrabEye(true)},
               {"claw", 76, 86, 66, 78, CrabClaw(false)},
               {"claw-open", 76, 86, 66, 78, CrabClaw(true)},
               {"claw-r", 76, 86, 10, 78, Mirrored(CrabClaw(false))},
               {"claw-r-open", 76, 86, 10, 78, Mirrored(CrabClaw(true))},
               {"legs", 60, 40, 50, 10, CrabLegs()},
               {"legs-r", 60, 40, 10, 10, Mirrored(CrabLegs())}};
    auto bone = [](const Joint& j) {
        // The name is compared as a std::string because comparing two char pointers would compare
        // addresses, not letters. The body hangs on the root and the rest directly on the body.
        return "    { \"name\": \"" + std::string(j.bone) + "\", \"parent\": \"" + (j.bone == std::string("body") ? "root" : "body") +
               "\", \"x\": " + Num(j.x) + ", \"y\": " + Num(j.y) + " }";
    };
    // Parents come before their children: root, body, then the limbs.
    r.bones = Join({"    { \"name\": \"root\" }", bone(BodyJ), bone(LegsLJ), bone(LegsRJ), bone(EyeLJ), bone(EyeRJ), bone(ClawLJ), bone(ClawRJ)});
    r.slots = R"(    { "name": "legsL", "bone": "legsL", "attachment": "legs" },
    { "name": "legsR", "bone": "legsR", "attachment": "legs-r" },
    { "name": "eyeL", "bone": "eyeL", "attachment": "eye" },
    { "name": "eyeR", "bone": "eyeR", "attachment": "eye" },
    { "name": "clawL", "bone": "clawL", "attachment": "claw" },
    { "name": "clawR", "bone": "clawR", "attachment": "claw-r" },
    { "name": "body", "bone": "body", "attachment": "body" })";
    // Pairs of slot and part. Names that Looks puts into its keys must appear here under the same
    // slot, or the switch has nothing to show.
    r.attachments = {{"legsL", "legs"},   {"legsR", "legs-r"},        {"eyeL", "eye"},    {"eyeL", "eye-angry"},
                     {"eyeR", "eye"},     {"eyeR", "eye-angry"},      {"clawL", "claw"},  {"clawL", "claw-open"},
                     {"clawR", "claw-r"}, {"clawR", "claw-r-open"},   {"body", "body"}};
    r.animations = CrabAnimations();
    r.Write(res);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Beach) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("sandals", ItemSandals);
    theme.Item("surfboard", ItemSurfboard);
    theme.Item("beachball", ItemBeachBall);
    theme.Item("bucket", ItemBucket);
    theme.Item("finger", ItemFinger);
    theme.Rig(WriteCrabRig);
    theme.Piece("bridge", "pier", [] { return Pier(400, 160); }, 420, 200, true);
    // The halves face each other: the left one spans -200 to -36, the right one 36 to 200, which
    // leaves 72 px open between the splinters.
    theme.Piece("bridge", "pier-gap", [] { return At(-120, 0, 1, PierBrokenEnd(160, true)) + At(120, 0, 1, PierBrokenEnd(160, false)); }, 420, 220,
                true);
    theme.Piece("building", "pier-lamp", [] { return PierLamp(300); }, 120, 320);
    theme.Piece("plant", "parasol", [] { return Parasol(300); }, 320, 320);
    theme.Piece("plant", "beach-towel", [] { return BeachTowel(260); }, 280, 40);
    theme.Piece("building", "sandcastle", [] { return Sandcastle(200); }, 220, 220);
    theme.Piece("animal", "starfish", [] { return Starfish(120); }, 130, 120);
    theme.Piece("animal", "shell", [] { return Shell(100); }, 110, 80);
    // The sand panel behind the lines is 200 px tall, as high as the five waves that
    // HeatShimmer(180) draws; the shift by 100 centres both on the origin.
    theme.Piece("weather", "heat-shimmer", [] { return At(0, 100, 1, Rect(-80, -200, 160, 200, 0, Sand, 0) + HeatShimmer(180)); }, 200, 220, true);
    theme.Piece("animal", "crab", [] { return Crab(210); }, 220, 120);
}
