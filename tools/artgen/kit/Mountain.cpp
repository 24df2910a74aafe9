// A mountain village: terraces, the goats and the yak, a cart, a gorge and its bridge.
#include "tools/artgen/kit/Mountain.h"

#include <cmath>

#include "tools/artgen/RigJson.h"
#include "tools/artgen/kit/Railway.h"
#include "tools/artgen/kit/RigOut.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Builds a mountain village as SVG text: a layered backdrop, props, item cards, and a goat and a
// yak that exist both as still pictures and as animated rigs. Drawing functions return fragments
// in their own frame, with y growing downward, and callers place and scale them with At. Both
// animals go through the same Leg, Body, Head and Tail functions, driven by a Beast record; Pose
// assembles these into a picture, while WriteBeast hands them to a RigOut with bones, slots and
// clips. The theme block at the end registers the lot under names, with canvas sizes.
constexpr double W = BackdropW;
const std::string Stone = "#B5AA9A", StoneDark = "#8F8474", Mud = "#9A7A52", PaddyWater = "#7FB8A8";
const std::string GoatCoat = "#F2EEE6", GoatShade = "#D8D0C2", Horn = "#B7A99A";
const std::string YakCoat = "#6B4A36", YakShade = "#55392A", YakHorn = "#F1E6CF";

// Gives a coordinate pair for SVG path data, so it can follow a command letter directly: "M" +
// P(3, 4) moves to 3, 4.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// Draws a line without filling it, so open curves stay open. Both strings go into the attributes
// unescaped and must not contain double quotes.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// One row of stones, staggered, across `width` from x = 0, `h` px tall from y.
std::string Courses(double width, double y0, double height, unsigned seed) {
    // Rows are 46 px apart and stones at most 42 px tall, which leaves a 4 px joint. A remainder
    // of 10 px or less gets no row. For a wall 260 px tall, y0 is -234 and rows start at -234,
    // -188, -142, -96 and -50, the last one ending at -8.
    Seeded rng(seed);
    std::string s;
    int row = 0;
    for (double y = y0; y < y0 + height - 10; y += 46, ++row)
        for (double x = row % 2 ? -30 : 0; x < width; x += rng.Range(70, 100))
            s += Rect(std::max(0.0, x), y, std::min(rng.Range(62, 90), width - std::max(0.0, x)), std::min(42.0, y0 + height - y), 12, Stone, 4);
    return s;
}

}  // namespace

// Layers are added from back to front: sky, peaks, four terraces, then grass. The one generator
// feeds the terrace edges and their marks in turn, so an extra draw anywhere changes what comes
// after it for the same seed.
Backdrop MountainVillage(double ground, unsigned seed) {
    Seeded rng(seed);
    // The peaks reach up to the top bar: a sky with no cloud behind its numbers.
    Backdrop b = ClearSky(seed);
    b.Add(Mountains(ground + 5.2, "#A69BC9", true, seed));
    // Rows of terraces climbing the hills, each a green band over a stone lip.
    const std::string greens[] = {"#B9E08F", "#A8D87E", "#98CF6E", "#8CCB5E"};
    // The terraces go from the highest to the lowest. With ground at -3 their tops lie at world y
    // 1.2, 0.15, -0.9 and -1.95. Each band is filled to 40 px below the ground line, so the next
    // band and finally the grass hide its lower part and no gap can show.
    for (int i = 0; i < 4; ++i) {
        const double top = BY(ground + 4.2 - i * 1.05);
        std::string d = "M-20 " + Num(top);
        for (double x = 0; x <= W + 40; x += 200) d += " Q" + P(x + 100, top - rng.Range(10, 40)) + " " + P(x + 200, top);
        d += " L" + P(W + 20, BY(ground) + 40) + " L-20 " + Num(BY(ground) + 40) + " Z";
        b.Add(Path(d, greens[i], 5));
        b.Add(Line(-20, top + 30, W + 20, top + 30, 8, Darker(greens[i], 0.18).c_str()));
        // Short slanted ticks stand for the crop along the terrace edge. A random start and random
        // steps keep the rows from lining up.
        for (double x = rng.Range(0, 120); x < W; x += rng.Range(40, 70))
            b.Add(Line(x, top + 12, x + 4, top + 2, 3, Darker(greens[i], 0.28).c_str()));
        if (i == 1)
            for (double x : {180.0, 1380.0}) b.Add(At(x, top + 20, 0.5, House(220, Pal::Cream, Pal::Red)));
    }
    b.Add(Ground(GroundKind::Grass, ground, seed));
    return b;
}

// Works from x = 0 to width because Courses does, and moves everything left by half the width at
// the end. The grass cap and its tufts rise above `height`, the tufts by 30 px, so a 260 px wall
// needs a canvas of at least 290 px.
std::string TerraceWall(double width, double height) {
    std::string s = Rect(0, -height, width, height, 0, StoneDark, 6);
    // The stones start 26 px down while the grass cap reaches 18 px down, so a strip of the dark
    // backing shows as shadow under the grass. The fixed seed gives the same stones for the same
    // size.
    s += Courses(width, -height + 26, height - 26, 22);
    s += Rect(-8, -height - 16, width + 16, 34, 14, Pal::Grass, 6);
    for (double x = 20; x < width; x += 46) s += Line(x, -height - 14, x + 6, -height - 30, 4, Pal::GrassDark);
    return At(-width / 2, 0, 1, s);
}

// The mud basin narrows by 20 px on either side over its 60 px depth. Seedlings are three blades
// from one root just under the water's surface, so their feet look wet.
std::string Paddy(double width) {
    const double hw = width / 2;
    std::string s = Path("M" + P(-hw, 0) + " L" + P(-hw + 20, 60) + " L" + P(hw - 20, 60) + " L" + P(hw, 0) + " Z", Mud, 6);
    s += Rect(-hw + 10, 0, width - 20, 16, 6, PaddyWater, 0);
    for (double x = -hw + 30; x < hw - 20; x += 44)
        s += Stroked("M" + P(x, 4) + " l-6 -26 M" + P(x, 4) + " l2 -30 M" + P(x, 4) + " l8 -24", Pal::GrassDark, 4);
    return s;
}

// The shafts come first, so the cart's body covers their inner 40 px. They are drawn twice, wide
// and dark, then narrow and light, which leaves a dark rim.
std::string Cart(double width) {
    const double hw = width / 2;
    std::string s = Line(hw - 40, -60, hw + 70, -40, 10, Pal::WoodDark) + Line(hw - 40, -60, hw + 70, -40, 5, Pal::Wood);  // shafts
    s += Rect(-hw, -120, width, 64, 8, Pal::Wood, 6);
    for (double x = -hw + 40; x < hw; x += 60) s += Line(x, -116, x, -60, 4, Pal::WoodDark);
    s += Rect(-hw - 6, -128, width + 12, 14, 6, Pal::WoodDark, 5);
    // The hay is 180 px long whatever the cart's width, and starts 20 px in from the left. A cart
    // narrower than 200 px would have hay sticking out past its right end.
    s += Path("M" + P(-hw + 20, -128) + " q30 -40 70 -10 q30 -30 60 0 q20 -26 50 0 Z", "#E9C46A", 5);  // its load of hay
    return s;
}

// The rim is 12 px thick and the spokes end at its inner edge, 60 degrees apart. A 92 px wheel has
// a radius of 46 and spokes 34 px long. The hub goes on last to cover the point where the spokes
// meet.
std::string CartWheel(double diameter) {
    const double r = diameter / 2;
    std::string s = Circle(0, 0, r, Pal::WoodDark, 6) + Circle(0, 0, r - 12, Pal::Wood, 4);
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        s += Line(0, 0, (r - 12) * std::cos(a), (r - 12) * std::sin(a), 7, Pal::WoodDark);
    }
    return s + Circle(0, 0, 12, Pal::WoodDark, 5);
}

// The two walls have fixed widths, 60 px on the left and 50 px on the right at the bottom. The
// gorge must therefore be wider than 190 px for any dark floor to show between them. The mouth
// starts at -4, so it overlaps the ground's edge.
std::string Gorge(double width, double depth) {
    const double hw = width / 2, d = depth;
    std::string s = Path("M" + P(-hw, -4) + " L" + P(-hw + 40, d) + " L" + P(hw - 40, d) + " L" + P(hw, -4) + " Z", "#4A4258", 6);
    s += Path("M" + P(-hw, -4) + " L" + P(-hw + 40, d) + " L" + P(-hw + 100, d) + " L" + P(-hw + 44, -4) + " Z", "#6C6380", 0);
    s += Path("M" + P(hw, -4) + " L" + P(hw - 40, d) + " L" + P(hw - 90, d) + " L" + P(hw - 40, -4) + " Z", "#3A3348", 0);
    // Three ledges on the lighter wall at a quarter, half and three quarters of the depth: 100,
    // 200 and 300 px for a 400 px gorge.
    for (int i = 1; i < 4; ++i) s += Line(-hw + 60 + i * 6, d * i / 4.0, -hw + 110, d * i / 4.0 + 30, 4, "#5A5070");
    return s;
}

std::string Footbridge(double span) {
    const double hw = span / 2;
    std::string s = Stroked("M" + P(-hw, -80) + " Q" + P(0, -30) + " " + P(hw, -80), Pal::Ink, 12) + Stroked("M" + P(-hw, -80) + " Q" + P(0, -30) + " " + P(hw, -80), Pal::Wood, 5);
    for (double x = -hw + 40; x < hw; x += 50) {
        const double rail = -80 + 50 * (1 - (x / hw) * (x / hw));
        s += Line(x, rail, x, 0, 3, Pal::WoodDark);
    }
    // Planks are 36 px wide at a pitch of 40. A span of 320 gives eight, the last from 122 to 158.
    // The limit of hw - 1 stops a ninth from starting at the right post; a span that is no
    // multiple of 40 lets the last plank run past it.
    for (double x = -hw; x < hw - 1; x += 40) s += Rect(x + 2, 0, 36, 18, 4, Pal::Wood, 4);
    s += Line(-hw, 10, hw, 10, 4, Pal::WoodDark);
    // The posts come last so that they cover the rope ends and the ends of the deck.
    for (double x : {-hw, hw}) s += Rect(x - 12, -100, 24, 130, 6, Pal::WoodDark, 5);
    return s;
}

// ---- the goat and the yak ---------------------------------------------------------------

namespace {

// What differs between the two animals as data: where their rig goes, their colours and the size
// of the body. bodyW and bodyH are the radii of the body's ellipse, half its width and height, and
// the other parts are placed from them.
struct Beast {
    const char* folder;
    const char* file;
    std::string coat, shade;
    double bodyW, bodyH;
};
const Beast GoatBeast{"Goat", "goat.json", GoatCoat, GoatShade, 66, 36};
const Beast YakBeast{"Yak", "yak.json", YakCoat, YakShade, 84, 50};

// The drawing's origin is the top centre, the joint the leg swings from, and the hoof ends 58 px
// below. `back` means the far side of the animal, not the hind end: Pose uses it for one hind and
// one front leg, in the darker shade.
std::string Leg(const Beast& b, bool back) {
    // The animal is recognised by address, here and in the other part functions. Pass YakBeast
    // itself; a copy of it would be drawn as a goat.
    const bool yak = &b == &YakBeast;
    const double w = yak ? 30 : 20;
    return Rect(-w / 2, 0, w, 56, w / 2, back ? b.shade : b.coat) + Rect(-w / 2 - 1, 44, w + 2, 14, 5, Pal::Ink, 0);
}
std::string Body(const Beast& b) {
    std::string s = Ellipse(0, 0, b.bodyW, b.bodyH, b.coat);
    if (&b == &YakBeast) {
        s += Path("M30 -46 Q50 -70 76 -40 Z", b.coat, 5);  // the hump over the shoulders
        std::string fringe = "M-80 10";
        for (double x = -70; x <= 70; x += 20) fringe += " L" + P(x, 62 - (static_cast<int>(x) / 10 % 2 ? 0 : 12));
        s += Path(fringe + " L80 10 Q0 40 -80 10 Z", b.shade, 5);
    } else {
        s += Ellipse(6, 14, 40, 14, Lighter(b.coat, 0.5), 0);
    }
    return s;
}
// Faces right, with the skull's centre at the origin. The horns are drawn first so that the skull
// covers their roots.
std::string Head(const Beast& b) {
    if (&b == &YakBeast) {
        std::string s = Path("M-36 -18 Q-70 -30 -66 -62 Q-54 -40 -30 -34 Z", YakHorn) + Path("M20 -26 Q54 -40 50 -70 Q40 -46 14 -38 Z", YakHorn);
        s += Ellipse(0, 0, 44, 36, b.coat) + Ellipse(30, 14, 22, 18, Darker(b.coat, 0.1)) + Ellipse(42, 10, 5, 4, Pal::Ink, 0);
        s += Path("M-40 -10 q20 -24 60 -20 q-10 10 -20 14 q-20 -6 -40 6 Z", b.shade, 0) + Circle(10, -6, 6, Pal::Ink, 0) + Circle(12, -8, 2, Pal::White, 0);
        return s;
    }
    std::string s = Path("M-6 -26 Q-30 -60 -52 -40 Q-32 -50 -18 -20 Z", Horn) + Path("M8 -28 Q-4 -62 -30 -50 Q-10 -52 0 -22 Z", Horn);
    s += Ellipse(-28, -6, 18, 8, b.shade) + Ellipse(0, 0, 30, 26, b.coat) + Ellipse(24, 10, 18, 14, b.coat);
    s += Path("M20 22 q-2 24 -10 30 q-6 -14 -2 -28 Z", b.shade, 4);  // the beard
    s += Circle(8, -6, 6, Pal::Ink, 0) + Circle(10, -8, 2, Pal::White, 0) + Ellipse(38, 6, 4, 3, Pal::Ink, 0) + Stroked("M26 18 q6 4 12 0", Pal::Ink, 3);
    return s;
}
// The origin is where the tail joins the body: the yak's hangs down from it, the goat's points up.
std::string Tail(const Beast& b) {
    if (&b == &YakBeast) return Path("M0 0 Q-20 20 -16 60 Q-4 50 8 8 Z", b.shade);
    return Path("M0 0 Q-12 -20 -4 -34 Q6 -20 8 -4 Z", b.coat);
}

// Stands the parts up at the scale where the goat is about 200 px tall. Painting order gives
// depth: far legs, tail, body, near legs, head. The offsets match the bones in WriteBeast with the
// sign of y turned round, so a joint moved here must move there too.
std::string Pose(const Beast& b) {
    const double bx = b.bodyW, by = b.bodyH;
    std::string t;
    t += At(-bx * 0.64, -64, 1, Leg(b, true)) + At(bx * 0.58, -64, 1, Leg(b, true));
    t += At(-bx * 0.95, -100, 1, Tail(b)) + At(0, -100, 1, Body(b));
    t += At(-bx * 0.44, -62, 1, Leg(b, false)) + At(bx * 0.78, -62, 1, Leg(b, false));
    t += At(bx + 6, -100 - by - 10, 1, Head(b));
    return t;
}

void WriteBeast(const Beast& b, const std::filesystem::path& res) {
    RigOut r;
    r.folder = b.folder;
    r.file = b.file;
    const double bx = b.bodyW, by = b.bodyH;
    // The parts are drawn about their joints, and the last two numbers place that joint within the
    // part's canvas. For a leg, 22 and 6 is the middle of the top edge of a 44 px wide picture, so
    // it swings from the hip.
    r.parts = {{"body", 200, 150, 100, 75, Body(b)},     {"head", 160, 160, 80, 90, Head(b)}, {"tail", 60, 100, 30, 50, Tail(b)},
               {"leg", 44, 76, 22, 6, Leg(b, false)}, {"leg_back", 44, 76, 22, 6, Leg(b, true)}};
    auto bone = [](const char* name, const char* parent, double x, double y) {
        return "    { \"name\": \"" + std::string(name) + "\", \"parent\": \"" + parent + "\", \"x\": " + Num(x) + ", \"y\": " + Num(y) + " }";
    };
    // Bone positions are relative to the parent and y points up here. The far hind leg sits at -64
    // in Pose, 36 px below the body's centre at -100, and so becomes -36 under the body bone.
    r.bones = Join({"    { \"name\": \"root\" }", bone("body", "root", 0, 100), bone("head", "body", bx + 6, by + 10), bone("tail", "body", -bx * 0.95, 0),
                    bone("legBL", "body", -bx * 0.64, -36), bone("legFL", "body", bx * 0.58, -36), bone("legBR", "body", -bx * 0.44, -38),
                    bone("legFR", "body", bx * 0.78, -38)});
    // The slots follow the same order as the painting in Pose. The L legs are the far pair and use
    // leg_back; the R legs are the near pair. The slot and attachment names must agree with the
    // attachments list below.
    r.slots = R"(    { "name": "legBL", "bone": "legBL", "attachment": "leg_back" },
    { "name": "legFL", "bone": "legFL", "attachment": "leg_back" },
    { "name": "tail", "bone": "tail", "attachment": "tail" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "legBR", "bone": "legBR", "attachment": "leg" },
    { "name": "legFR", "bone": "legFR", "attachment": "leg" },
    { "name": "head", "bone": "head", "attachment": "head" })";
    r.attachments = {{"legBL", "leg_back"}, {"legFL", "leg_back"}, {"tail", "tail"}, {"body", "body"},
                     {"legBR", "leg"},      {"legFR", "leg"},      {"head", "head"}};
    // `still` holds all four legs at zero from 0 to t, so a clip built on it has keys for every
    // leg. Pass the clip's own length as t.
    const std::vector<std::string> legs = {"legFR", "legBL", "legFL", "legBR"};
    auto still = [&](double t) {
        std::vector<BoneAnim> v;
        for (const auto& l : legs) v.push_back({l, {Rot(0, 0), Rot(t, 0)}, {}, {}});
        return v;
    };
    // Replaces a bone's whole entry rather than merging keys, and appends bones that the base
    // lacks. In "butt" the two hind legs get new entries while the front legs keep their still
    // ones.
    auto with = [](std::vector<BoneAnim> base, const std::vector<BoneAnim>& more) {
        for (const auto& m : more) {
            bool found = false;
            for (auto& entry : base)
                if (entry.bone == m.bone) entry = m, found = true;
            if (!found) base.push_back(m);
        }
        return base;
    };
    // Idle, walk, climb and eat end on the values they start with, so they can repeat without a
    // jump. Walk swings diagonal legs together and lifts the body twice per stride, at 0.15 and
    // 0.45. Butt and react come back to rest, while sit ends on its lowered pose: the body drops
    // 46 px, taking the hips from about 64 px above the ground to 18, as the legs turn flat.
    r.animations = {
        Anim("idle", 1.6,
             with(still(1.6), {{"body", {Rot(0, 0), Rot(1.6, 0)}, {Tr(0, 0, 0), Tr(1.6, 0, 0)}, {Sc(0, 1, 1), Sc(0.8, 1.02, 1.04), Sc(1.6, 1, 1)}},
                               {"head", {Rot(0, 0), Rot(0.8, 6), Rot(1.6, 0)}, {Tr(0, 0, 0), Tr(1.6, 0, 0)}, {}},
                               {"tail", {Rot(0, -10), Rot(0.8, 10), Rot(1.6, -10)}, {}, {}}})),
        Anim("walk", 0.6,
             {{"body", {Rot(0, 0), Rot(0.6, 0)}, {Tr(0, 0, 0), Tr(0.15, 0, 6), Tr(0.3, 0, 0), Tr(0.45, 0, 6), Tr(0.6, 0, 0)}, {}},
              {"head", {Rot(0, -3), Rot(0.3, 3), Rot(0.6, -3)}, {Tr(0, 0, 0), Tr(0.6, 0, 0)}, {}},
              {"legFR", {Rot(0, 24), Rot(0.3, -24), Rot(0.6, 24)}, {}, {}},
              {"legBL", {Rot(0, 24), Rot(0.3, -24), Rot(0.6, 24)}, {}, {}},
              {"legFL", {Rot(0, -24), Rot(0.3, 24), Rot(0.6, -24)}, {}, {}},
              {"legBR", {Rot(0, -24), Rot(0.3, 24), Rot(0.6, -24)}, {}, {}},
              {"tail", {Rot(0, -10), Rot(0.3, 10), Rot(0.6, -10)}, {}, {}}}),
        // Hopping up rocks: nose up, front legs reaching, back legs kicking.
        Anim("climb", 0.6,
             {{"body", {Rot(0, 24), Rot(0.3, 30), Rot(0.6, 24)}, {Tr(0, 0, 0), Tr(0.3, 0, 14), Tr(0.6, 0, 0)}, {}},
              {"head", {Rot(0, -14), Rot(0.6, -14)}, {Tr(0, 0, 0), Tr(0.6, 0, 0)}, {}},
              {"legFR", {Rot(0, 50), Rot(0.3, 20), Rot(0.6, 50)}, {}, {}},
              {"legFL", {Rot(0, 30), Rot(0.3, 56), Rot(0.6, 30)}, {}, {}},
              {"legBR", {Rot(0, -40), Rot(0.3, -10), Rot(0.6, -40)}, {}, {}},
              {"legBL", {Rot(0, -20), Rot(0.3, -44), Rot(0.6, -20)}, {}, {}}}),
        // Head down, a lunge forward and back.
        Anim("butt", 0.9,
             with(still(0.9), {{"body", {Rot(0, 0), Rot(0.3, -8), Rot(0.5, -4), Rot(0.9, 0)}, {Tr(0, 0, 0), Tr(0.25, -16, 0), Tr(0.45, 40, 0), Tr(0.9, 0, 0)}, {}},
                               {"head", {Rot(0, 0), Rot(0.25, -36), Rot(0.6, -36), Rot(0.9, 0)}, {Tr(0, 0, 0), Tr(0.9, 0, 0)}, {}},
                               {"legBR", {Rot(0, 0), Rot(0.45, -30), Rot(0.9, 0)}, {}, {}},
                               {"legBL", {Rot(0, 0), Rot(0.45, -30), Rot(0.9, 0)}, {}, {}}})),
        // Head to the grass, chewing.
        Anim("eat", 1.2,
             with(still(1.2), {{"body", {Rot(0, -6), Rot(1.2, -6)}, {Tr(0, 0, 0), Tr(1.2, 0, 0)}, {}},
                               {"head", {Rot(0, -50), Rot(0.3, -44), Rot(0.6, -50), Rot(0.9, -44), Rot(1.2, -50)}, {Tr(0, 0, -24), Tr(1.2, 0, -24)}, {}},
                               {"tail", {Rot(0, -10), Rot(0.6, 10), Rot(1.2, -10)}, {}, {}}})),
        // Down on folded legs to lie, and stay there.
        Anim("sit", 1.0,
             {{"body", {Rot(0, 0), Rot(1.0, 0)}, {Tr(0, 0, 0), Tr(0.6, 0, -46), Tr(1.0, 0, -46)}, {}},
              {"head", {Rot(0, 0), Rot(0.6, 8), Rot(1.0, 4)}, {Tr(0, 0, 0), Tr(1.0, 0, 0)}, {}},
              {"legFR", {Rot(0, 0), Rot(0.6, 90), Rot(1.0, 90)}, {}, {}},
              {"legFL", {Rot(0, 0), Rot(0.6, 90), Rot(1.0, 90)}, {}, {}},
              {"legBR", {Rot(0, 0), Rot(0.6, -90), Rot(1.0, -90)}, {}, {}},
              {"legBL", {Rot(0, 0), Rot(0.6, -90), Rot(1.0, -90)}, {}, {}}}),
        Anim("react", 0.8,
             with(still(0.8), {{"body", {Rot(0, 0), Rot(0.2, 10), Rot(0.5, 6), Rot(0.8, 0)}, {Tr(0, 0, 0), Tr(0.2, 0, 36), Tr(0.4, 0, 0), Tr(0.8, 0, 0)}, {}},
                               {"head", {Rot(0, 0), Rot(0.2, 16), Rot(0.5, -6), Rot(0.8, 0)}, {Tr(0, 0, 0), Tr(0.8, 0, 0)}, {}},
                               {"legFR", {Rot(0, 0), Rot(0.2, 40), Rot(0.4, 0)}, {}, {}},
                               {"legFL", {Rot(0, 0), Rot(0.2, 40), Rot(0.4, 0)}, {}, {}}})),
    };
    r.Write(res);
}

}  // namespace

std::string Goat(double height) { return At(0, 0, height / 200, Pose(GoatBeast)); }
std::string Yak(double height) { return At(0, 0, height / 200, Pose(YakBeast)); }

void WriteMountainRigs(const std::filesystem::path& res) {
    WriteBeast(GoatBeast, res);
    WriteBeast(YakBeast, res);
}

// ---- objects --------------------------------------------------------------------------------

std::string GoatCard() { return At(96, 186, 1, Goat(170)); }
// At 150 the scale is 0.75. The yak's horn tip is 230 px up at full scale, so it comes to 172.5 px
// above the feet and stays inside the 200 px box.
std::string YakCard() { return At(92, 182, 1, Yak(150)); }

// The string ends at 156, 96, and both the carrot and its leaves are placed from 156, 100. Move
// these three together.
std::string CarrotStick() {
    std::string s = Line(30, 170, 150, 40, 10, Pal::WoodDark) + Line(30, 170, 150, 40, 5, Pal::Wood);
    s += Stroked("M150 40 Q160 70 156 96", Pal::Ink, 3);
    s += At(156, 100, 1, Path("M-14 0 L14 0 L0 70 Z", Pal::Orange, 5) + Line(-6, 22, 4, 22, 3) + Line(-4, 40, 4, 40, 3)) +
         Stroked("M156 100 l-10 -18 M156 100 l0 -22 M156 100 l10 -18", Pal::GrassDark, 5);
    return s;
}

std::string GrassBundle() {
    std::string s;
    // Nine blades fan out from one point. The middle tip is at 100, 34 and the outermost ones at
    // 28, 66 and 172, 66. For negative odd i the remainder is -1, which still counts as true, so
    // the two greens alternate across the whole fan.
    for (int i = -4; i <= 4; ++i) s += Stroked("M100 150 Q" + P(100 + i * 10, 90) + " " + P(100 + i * 18, 34 + std::abs(i) * 8), i % 2 ? Pal::Grass : Pal::GrassDark, 8);
    s += Rect(80, 136, 40, 20, 6, "#E9C46A", 4) + Stroked("M100 156 l-8 30 M100 156 l8 30 M100 156 l0 32", Pal::GrassDark, 6);
    return s;
}

// Both pads come from one shape drawn about x, placed 38 px to either side of the box's middle.
std::string KneePads() {
    auto pad = [](double x) {
        return Rect(x - 32, 50, 64, 100, 30, Pal::Blue, 6) + Ellipse(x, 100, 20, 26, Lighter(Pal::Blue, 0.4), 4) + Rect(x - 40, 70, 80, 14, 6, Pal::Ink, 0) +
               Rect(x - 40, 118, 80, 14, 6, Pal::Ink, 0);
    };
    return pad(62) + pad(138);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Mountain) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("goat", GoatCard);
    theme.Item("yak", YakCard);
    theme.Item("carrotstick", CarrotStick);
    theme.Item("grassbundle", GrassBundle);
    theme.Item("kneepads", KneePads);
    theme.Rig(WriteMountainRigs);
    // The backdrop is drawn from its top left corner, while pieces are placed about their base
    // centre, hence the shift by half the width and the full height.
    theme.Piece("backdrop", "mountain-village", [] { return At(-BackdropW / 2.0, -BackdropH, 1, MountainVillage(-3).body); }, BackdropW, BackdropH);
    theme.Piece("mountain", "terrace-wall", [] { return TerraceWall(300, 260); }, 320, 300);
    // The pieces that pass true are laid out around the origin instead of standing on it. The
    // paddy is 60 px deep and moves up by 30; the gorge is 400 px deep and moves up by 200.
    theme.Piece("mountain", "paddy", [] { return At(0, -30, 1, Paddy(300)); }, 320, 100, true);
    // The axle height equals the wheel's radius, 46 for a 92 px wheel, so the wheel touches y = 0.
    theme.Piece("mountain", "cart", [] { return Cart(260) + At(-40, -46, 1, CartWheel(92)); }, 400, 200);
    theme.Piece("mountain", "gorge", [] { return At(0, -200, 1, Gorge(300, 400)); }, 380, 440, true);
    theme.Piece("mountain", "footbridge", [] { return At(0, 20, 1, Footbridge(320)); }, 360, 160, true);
    theme.Piece("animal", "goat", [] { return Goat(200); }, 220, 230);
    theme.Piece("animal", "yak", [] { return Yak(200); }, 260, 230);
}
