// A bamboo forest: the grove, its thicket, the pandas, a waterfall and what the
// bamboo makes.
#include "tools/artgen/kit/Bamboo.h"

#include <cmath>

#include "tools/artgen/RigJson.h"
#include "tools/artgen/kit/RigOut.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Draws the bamboo theme as strings of SVG markup: small helpers make leaves, sprays, canes and
// panda parts, and the public functions place them with At and join them, later pieces painting
// over earlier ones. Standing props have their foot at y = 0 and grow towards negative y. Random
// sizes and gaps come from a Seeded generator that Cane shares with its caller, so one more draw
// anywhere changes what follows it. The panda's parts serve twice, in the still pose and in the
// rig, and the two layouts have to agree. The theme block at the end registers cards, rig and
// pieces.
constexpr double W = BackdropW, H = BackdropH;
const std::string Fur = "#403A4E", FurLight = "#5A526A", Coat = "#FAF7F0";
const std::string Leaf = "#5FA347", Paper = "#F3E2B8", PaperDark = "#D9C08C";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// The path data goes into the attribute unescaped, so it must hold no double quotes.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A thin bamboo leaf from its stem at the origin, `length` px to the right.
std::string BambooLeaf(double length, const std::string& fill) {
    // A quadratic curve reaches only half its control point's offset: at length 100 the controls
    // lie 18 px above and 16 px below, which gives a leaf about 17 px thick.
    const double l = length;
    return Path("M0 0 Q" + P(l * 0.35, -l * 0.18) + " " + P(l, 0) + " Q" + P(l * 0.35, l * 0.16) + " 0 0 Z", fill, 4);
}

// A spray of leaves from a node, fanning out to one side.
std::string LeafSpray(double length, bool right, const std::string& fill, unsigned seed) {
    // The spray has its own generator, so however many numbers it draws, the caller's sequence
    // moves on only by the seed it passed in.
    Seeded rng(seed);
    std::string s;
    for (int i = 0; i < 3; ++i) {
        // The left fan mirrors the right one: -30, -2 and 26 degrees become 210, 182 and 154, each
        // shifted by up to 8 so no two sprays match exactly.
        const double a = (right ? -30.0 : 210.0) + i * (right ? 28 : -28) + rng.Range(-8, 8);
        s += At(0, 0, 1, BambooLeaf(length * rng.Range(0.8, 1.1), fill), a);
    }
    return s;
}

// A stalk without leaves, from y = 0 up to -height.
std::string Cane(double height, double width, const std::string& fill, Seeded& rng, double sw = 5) {
    std::string s = Rect(-width / 2, -height, width, height, width * 0.25, fill, sw);
    // The highlight stops 8 px short of both ends and is at least 3 px wide: a 20 px cane would
    // give 2.8 and gets 3, a 34 px one gets 4.76. The lighter colour is a temporary string that
    // lives until the statement ends, long enough for the call.
    s += Line(-width * 0.18, -8, -width * 0.18, -height + 8, std::max(3.0, width * 0.14), Lighter(fill, 0.3).c_str());
    // The first node sits 60 to 110 px above the foot, the rest 90 to 130 px apart, and none comes
    // within 20 px of the top. Each band is 2 px wider than the cane on either side, and its
    // outline scales with sw, so a cane drawn with 0 has bands without outline too.
    for (double y = -rng.Range(60, 110); y > -height + 20; y -= rng.Range(90, 130))
        s += Rect(-width / 2 - 2, y - 4, width + 4, 8, 4, Darker(fill, 0.18), sw * 0.7);
    return s;
}

std::string PandaEye(double x, double y, double tilt) {
    // Only the dark patch tilts; pupil and glint are placed outside its At, so the glint stays at
    // the upper right in both eyes.
    return At(x, y, 1, Ellipse(0, 0, 11, 15, Fur, 0), tilt) + Circle(x + 1, y - 1, 5, Pal::Ink, 0) + Circle(x + 3, y - 3, 2, Pal::White, 0);
}

}  // namespace

// Paints from far to near: sky, pale row, mist, middle row, mist, near row, grass. The order of
// the Add calls is the depth of the picture.
Backdrop BambooGrove(double ground, unsigned seed) {
    Seeded rng(seed);
    Backdrop b = Sky(SkyKind::Day, seed);
    // The near row's feet stand 30 px under the ground line, where the grass added last covers the
    // cut ends.
    const double foot = BY(ground) + 30;
    // Three rows of stalks, the farthest palest and thinnest; the mist between them.
    struct Row {
        std::string fill;
        double width, gapMin, gapMax, sw;
    };
    // Fill, width, smallest and largest gap, outline. The farthest row has outline 0, which makes
    // it look soft, and the nearest has the widest gaps, so the rows behind show through.
    const Row rows[] = {{"#D3EBC6", 16, 70, 130, 0}, {"#B3DC9A", 24, 120, 210, 4}, {"#8CCB5E", 34, 280, 440, 5}};
    int r = 0;
    for (const Row& row : rows) {
        // Starts near or beyond the left edge and runs 40 px past the right one, so the forest
        // doesn't end inside the picture.
        for (double x = rng.Range(-20, 40); x < W + 40; x += rng.Range(row.gapMin, row.gapMax)) {
            // Farther rows stand higher up. The height in the next line takes the same lift off,
            // so each stalk's top ends 40 px above the picture: with foot at 700 and lift 120, the
            // stalk stands at 580, is 620 tall and ends at -40.
            const double lift = r == 0 ? 120 : (r == 1 ? 60 : 0);
            std::string stalk = Cane(foot - lift + 40, row.width * rng.Range(0.85, 1.15), row.fill, rng, row.sw);
            // Leaves begin 300 to 500 px above the foot, leaving the lower trunks bare, and stop
            // at the picture's top edge.
            for (double y = -rng.Range(300, 500); y > -(foot - lift); y -= rng.Range(180, 320))
                stalk += At(0, y, 1, LeafSpray(row.width * 3.2, rng.Range(0, 1) > 0.5, Darker(row.fill, 0.12), rng.Next()));
            b.Add(At(x, foot - lift, 1, stalk));
        }
        // Mist goes over the first two rows only, right after each is added, so it veils that row
        // and those behind it but not the next. The second band lies lower (0.6 above the ground
        // instead of 1.2) and has another seed.
        if (r < 2) b.Add(At(0, BY(ground + 1.2 - r * 0.6), 1, Faded(0.6, Fog(W, 220, seed + r))));
        ++r;
    }
    b.Add(Ground(GroundKind::Grass, ground, seed));
    return b;
}

// Sprays start at 55% of the height and stay 30 px below the top. A stalk of 300 gets just one, at
// 165: the next would be at 285 or higher, past the limit of 270.
std::string BambooStalk(double height, double width, const std::string& fill, unsigned seed) {
    Seeded rng(seed);
    std::string s = Cane(height, width, fill, rng);
    for (double y = -height * 0.55; y > -height + 30; y -= rng.Range(120, 180))
        s += At(0, y, 1, LeafSpray(width * 2.6, rng.Range(0, 1) > 0.5, Leaf, rng.Next()));
    return s;
}

// Builds two rows, the second shifted 22 px to the right so that it stands about in the gaps of
// the first. Stalks are 26 to 34 px thick at 34 to 48 px spacing, so one row alone would leave
// openings.
std::string Thicket(double width, double height, unsigned seed) {
    Seeded rng(seed);
    const std::string greens[] = {"#6FB150", "#7DBE5A", "#8CCB5E", "#68A84C"};
    std::string back, front;
    // The first stalk's centre is 18 px in from the left, so even the thickest, 17 px to each
    // side, keeps within the width; leaves may reach beyond it.
    for (int row = 0; row < 2; ++row)
        for (double x = -width / 2 + 18 + row * 22; x < width / 2 - 12; x += rng.Range(34, 48)) {
            const double h = height * rng.Range(0.86, 1.0);
            std::string stalk = Cane(h, rng.Range(26, 34), greens[rng.Next() % 4], rng);
            for (double y = -h * 0.3; y > -h + 20; y -= rng.Range(90, 150))
                stalk += At(0, y, 1, LeafSpray(70, rng.Range(0, 1) > 0.5, row ? Leaf : Darker(Leaf, 0.15), rng.Next()));
            (row ? front : back) += At(x, 0, 1, stalk);
        }
    // The row with darker leaves comes first in the markup, so the front row paints over it.
    return back + front;
}

// Uses the thicket's spacing, so the stumps fill the same width. Each top is a zigzag with two
// teeth, 8 and 10 px above h, and a notch 2 px below it: a stump with h = 24 is 34 px tall at its
// highest tooth.
std::string Stumps(double width, unsigned seed) {
    Seeded rng(seed);
    std::string s;
    for (double x = -width / 2 + 20; x < width / 2 - 10; x += rng.Range(34, 48)) {
        const double h = rng.Range(24, 50), w = rng.Range(24, 32);
        s += Path("M" + P(x - w / 2, 0) + " L" + P(x - w / 2, -h) + " L" + P(x - w / 4, -h - 8) + " L" + P(x, -h + 2) + " L" + P(x + w / 4, -h - 10) +
                      " L" + P(x + w / 2, -h) + " L" + P(x + w / 2, 0) + " Z",
                  "#9ACB6C", 5);
    }
    return s;
}

std::string BambooRaft(double width) {
    const double hw = width / 2;
    // This stalk spans y -20 to 6 and the front one -8 to 18, so they overlap by 14 px and the
    // raft reaches below the waterline at 0.
    std::string s = Rect(-hw + 10, -20, width - 20, 26, 13, "#B9D67A", 5);  // the stalk behind
    s += Rect(-hw, -8, width, 26, 13, "#9CC45E", 5);
    for (double x = -hw + 60; x < hw - 30; x += 70) s += Line(x, -6, x, 16, 4, "#6F9A3E");
    // The lashings come last and cover both stalks, 30 px from each end and in the middle. At
    // width 260 the joints fall at -70, 0 and 70, and the middle lashing hides the one at 0.
    for (double x : {-hw + 30, 0.0, hw - 30}) s += Rect(x - 8, -24, 16, 44, 4, Pal::WoodDark, 4);
    return s;
}

std::string BambooPipe(double length) {
    std::string s = Rect(0, -15, length, 30, 14, "#9CC45E", 5);
    // The pale strip, y -12 to -2, is the hollow inside. The joint lines below start at y = 0, so
    // they mark only the outer wall and don't cross the opening.
    s += Rect(8, -12, length - 16, 10, 5, "#E4F0C4", 0);
    for (double x = 60; x < length - 20; x += 80) s += Line(x, 0, x, 13, 4, "#6F9A3E");
    return s;
}

// The sheet itself has no outline; only the two sides get a line, which leaves top and bottom open
// to what they meet.
std::string FallingWater(double width, double height) {
    const double hw = width / 2;
    std::string s = Rect(-hw, -height, width, height, 0, Pal::Water, 0);
    for (int i = 0; i < 6; ++i) {
        // Six streaks, evenly spread with 14 px left at each side: at width 120 they run from -46
        // to 46, 18.4 px apart.
        const double x = -hw + 14 + i * (width - 28) / 5;
        // Both curves are relative and return to the same x, bending right and then left. They
        // start 10 px below the top and add up to height - 20, so they end 10 px above the foot.
        s += Stroked("M" + P(x, -height + 10) + " q8 " + Num(height * 0.25) + " 0 " + Num(height * 0.5) + " q-8 " + Num(height * 0.25) + " 0 " +
                         Num(height * 0.5 - 20),
                     i % 2 ? Pal::WaterLight : "#CFEFFA", 7);
    }
    return s + Line(-hw, -height, -hw, 0, 6) + Line(hw, -height, hw, 0, 6);
}

std::string Spout(double height) {
    const double h = height;
    // One closed outline: out along the upper edge to x = 40 on the ground, back along the lower
    // edge from x = 16. The stream is 22 px deep where it leaves the pipe and 24 px wide where it
    // lands.
    return Path("M0 " + Num(-h) + " Q" + P(46, -h * 0.9) + " " + P(40, 0) + " L" + P(16, 0) + " Q" + P(26, -h * 0.8) + " 0 " + Num(-h + 22) + " Z", Pal::Water, 5) +
           Stroked("M" + P(8, -h + 10) + " Q" + P(34, -h * 0.8) + " " + P(30, -10), "#CFEFFA", 5);
}

std::string MapScroll(double width, double height) {
    const double hw = width / 2, hh = height / 2;
    std::string s = Rect(-hw + 14, -hh, width - 28, height, 6, Paper, 6);
    // Mountains with snow, the village at their foot, the path there, the Crow's mark.
    const double base = hh * 0.35;
    // The snowcap's lower corners lie exactly on the slopes, because 0.7 of the height goes with
    // 0.3 of the half width. With w = 75 and h = 130 they are 91 px up and 22.5 px out; the two
    // points between them make the ragged edge.
    auto peak = [&](double x, double w, double h, const std::string& fill) {
        return Path("M" + P(x - w, base) + " L" + P(x, base - h) + " L" + P(x + w, base) + " Z", fill, 5) +
               Path("M" + P(x - w * 0.3, base - h * 0.7) + " L" + P(x, base - h) + " L" + P(x + w * 0.3, base - h * 0.7) + " L" + P(x + w * 0.1, base - h * 0.62) +
                        " L" + P(x - w * 0.1, base - h * 0.72) + " Z",
                    Pal::White, 4);
    };
    // The small middle peak comes last, in front of the other two. The Crow further down repeats
    // the second peak's 0.3 and 1.3, so change them together.
    s += peak(-hw * 0.35, hw * 0.4, hh * 1.1, "#A69BC9") + peak(hw * 0.3, hw * 0.5, hh * 1.3, "#9C8FC0") + peak(hw * 0.05, hw * 0.3, hh * 0.8, "#B3A9D3");
    for (int i = 0; i < 3; ++i) {
        // At width 300 the houses stand 24 px apart with roofs 32 px wide, so each roof overlaps
        // its neighbour by 8 px.
        const double x = hw * (0.05 + i * 0.16), y = base + hh * 0.28;
        s += Rect(x - 12, y - 14, 24, 20, 2, Pal::Cream, 4) + Path("M" + P(x - 16, y - 12) + " L" + P(x, y - 26) + " L" + P(x + 16, y - 12) + " Z", Pal::Red, 4);
    }
    std::string dots;
    // The trail climbs to the right and stops just before the first house: at 300 x 200 it goes
    // from (-112.5, 80) to (-7.5, 45), with that house at x = 7.5.
    for (int i = 0; i < 6; ++i) dots += Circle(-hw * 0.75 + i * hw * 0.14, hh * 0.8 - i * hh * 0.07, 4, Pal::Red, 0);
    s += dots;
    s += Path("M" + P(hw * 0.3 - 14, base - hh * 1.3 - 18) + " q14 -12 28 0 q-14 -4 -28 0 Z", Fur, 3);  // the Crow over the peak
    // The rolled ends.
    for (double x : {-hw, hw - 28}) s += Rect(x, -hh - 10, 28, height + 20, 12, PaperDark, 6) + Line(x + 9, -hh, x + 9, hh, 4, "#EBD7A6");
    return s;
}

// ---- the panda ------------------------------------------------------------------------------

namespace {

// The origin is the hip and the leg hangs down from it, so turning the bone swings the leg from
// the top.
std::string PandaLeg(const std::string& fur) { return Rect(-14, 0, 28, 56, 13, fur) + Ellipse(0, 54, 17, 9, Darker(fur, 0.2), 5); }
std::string PandaBody() {
    // The dark shoulder band has no outline and would cover the body's, so the same ellipse is
    // drawn again with no fill.
    return Ellipse(0, 0, 80, 46, Coat) + Path("M18 -44 Q46 -44 58 -30 Q62 4 50 34 Q36 44 20 44 Q30 0 18 -44 Z", Fur, 0) + Ellipse(0, 0, 80, 46, "none");
}
// Both heads differ only in the mouth, so swapping them in the rig doesn't shift the face.
std::string PandaHead(bool roar) {
    std::string s = Circle(-26, -32, 17, Fur) + Circle(26, -34, 17, Fur);
    s += Circle(0, 0, 44, Coat) + PandaEye(16, -8, 25) + PandaEye(-14, -8, -25);
    s += Ellipse(30, 16, 20, 15, Coat) + Ellipse(44, 8, 9, 7, Pal::Ink, 0);
    if (roar) s += Ellipse(34, 30, 13, 11, "#8A3B4A", 4) + Path("M26 24 l4 6 l4 -6 Z", Pal::White, 0);
    else s += Stroked("M26 28 Q34 34 42 26", Pal::Ink, 4);
    return s;
}
std::string PandaTail() { return Circle(0, 0, 13, Coat); }
// A bamboo stalk held across the mouth, the leaves sticking out in front.
std::string Snack() { return At(0, 0, 1, Rect(-30, -7, 70, 14, 6, "#8CCB5E", 4), -8) + At(38, -8, 1, LeafSpray(34, true, Leaf, 3)); }

// The same layout as the rig's: body centre 100 px up.
std::string PandaPose() {
    std::string t;
    // Each offset is the sum of the rig's bone offsets with y negated, since the rig counts y
    // upwards: the head is 100 + 50 up, hence -150. The painting order follows the rig's slots. A
    // bone moved in WritePandaRig has to move here as well.
    t += At(-50, -70, 1, PandaLeg(FurLight)) + At(46, -70, 1, PandaLeg(FurLight));
    t += At(-74, -100, 1, PandaTail()) + At(0, -100, 1, PandaBody());
    t += At(-34, -66, 1, PandaLeg(Fur)) + At(62, -66, 1, PandaLeg(Fur));
    t += At(76, -150, 1, PandaHead(false));
    return t;
}

}  // namespace

// The pose is about 200 units tall, from the paws to the ears at -201, so a height of 150 scales
// it by 0.75.
std::string Panda(double height) { return At(0, 0, height / 200, PandaPose()); }

void WritePandaRig(const std::filesystem::path& res) {
    RigOut r;
    r.folder = "Panda";
    r.file = "panda.json";
    // The numbers fit a canvas's width and height and the point where the drawing's origin falls
    // in it: the leg, 34 px wide and 63 tall, sits in 44 x 76 with its hip at (22, 6). Both heads
    // share one canvas and origin, so they can replace each other in place.
    r.parts = {{"body", 180, 110, 90, 55, PandaBody()},          {"head", 150, 150, 70, 82, PandaHead(false)},
               {"head-roar", 150, 150, 70, 82, PandaHead(true)}, {"tail", 40, 40, 20, 20, PandaTail()},
               {"leg", 44, 76, 22, 6, PandaLeg(Fur)},            {"leg_back", 44, 76, 22, 6, PandaLeg(FurLight)},
               {"snack", 150, 70, 45, 35, Snack()}};
    r.bones = R"(    { "name": "root" },
    { "name": "body", "parent": "root", "y": 100 },
    { "name": "head", "parent": "body", "x": 76, "y": 50 },
    { "name": "snack", "parent": "head", "x": 30, "y": -26 },
    { "name": "tail", "parent": "body", "x": -74, "y": 0 },
    { "name": "legBL", "parent": "body", "x": -50, "y": -30 },
    { "name": "legFL", "parent": "body", "x": 46, "y": -30 },
    { "name": "legBR", "parent": "body", "x": -34, "y": -34 },
    { "name": "legFR", "parent": "body", "x": 62, "y": -34 })";
    // Listed from back to front: far legs, tail, body, near legs, head, and the snack over the
    // mouth.
    r.slots = R"(    { "name": "legBL", "bone": "legBL", "attachment": "leg_back" },
    { "name": "legFL", "bone": "legFL", "attachment": "leg_back" },
    { "name": "tail", "bone": "tail", "attachment": "tail" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "legBR", "bone": "legBR", "attachment": "leg" },
    { "name": "legFR", "bone": "legFR", "attachment": "leg" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "snack", "bone": "snack", "attachment": "snack" })";
    // Pairs of slot and part. The head slot has two entries, which is what lets an animation
    // switch to the roaring face.
    r.attachments = {{"legBL", "leg_back"}, {"legFL", "leg_back"}, {"tail", "tail"}, {"body", "body"},  {"legBR", "leg"},
                     {"legFR", "leg"},      {"head", "head"},      {"head", "head-roar"}, {"snack", "snack"}};
    // Every animation keys the head and the snack at its start, so no look lingers.
    auto looks = [](const char* head, bool snack) {
        // The snack is attached by default in the slots above, so animations without food must key
        // it to a bare JSON null, not to a quoted name.
        return std::string("[ { \"slot\": \"head\", \"attachment\": [ { \"time\": 0, \"name\": \"") + head +
               "\" } ] }, { \"slot\": \"snack\", \"attachment\": [ { \"time\": 0, \"name\": " + (snack ? "\"snack\"" : "null") + " } ] } ]";
    };
    // Each bone lists its rotation, translation and scale keys, and ends in the pose it began
    // with. In the walk, diagonal legs swing together and the body is highest as they pass
    // upright. In the roar, the back legs turn -28 against the body's 28 and so stay vertical,
    // while the body's shift by (-20, 30) makes up for the swing of the hips: (-50, -30) turns to
    // about (-30, -50) and lands at (-50, -20).
    r.animations = {
        Anim("idle", 1.6,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(0.8, 1.02, 1.04), Sc(1.6, 1, 1)}},
              {"head", {Rot(0, 0), Rot(0.8, 5), Rot(1.6, 0)}, {}, {}},
              {"tail", {Rot(0, -8), Rot(0.8, 8), Rot(1.6, -8)}, {}, {}}},
             looks("head", false)),
        Anim("walk", 0.8,
             {{"body", {Rot(0, -2), Rot(0.4, 2), Rot(0.8, -2)}, {Tr(0, 0, 0), Tr(0.2, 0, 5), Tr(0.4, 0, 0), Tr(0.6, 0, 5), Tr(0.8, 0, 0)}, {}},
              {"head", {Rot(0, -4), Rot(0.4, 4), Rot(0.8, -4)}, {}, {}},
              {"legFR", {Rot(0, 22), Rot(0.4, -22), Rot(0.8, 22)}, {}, {}},
              {"legBL", {Rot(0, 22), Rot(0.4, -22), Rot(0.8, 22)}, {}, {}},
              {"legFL", {Rot(0, -22), Rot(0.4, 22), Rot(0.8, -22)}, {}, {}},
              {"legBR", {Rot(0, -22), Rot(0.4, 22), Rot(0.8, -22)}, {}, {}}},
             looks("head", false)),
        // Munching: the head dips to the stalk and comes up chewing.
        Anim("eat", 1.2,
             {{"head", {Rot(0, -10), Rot(0.3, 6), Rot(0.6, -6), Rot(0.9, 6), Rot(1.2, -10)}, {Tr(0, 0, -6), Tr(0.6, 0, 2), Tr(1.2, 0, -6)}, {}},
              {"snack", {Rot(0, 0), Rot(0.3, 8), Rot(0.6, -4), Rot(0.9, 8), Rot(1.2, 0)}, {}, {Sc(0, 1, 1), Sc(0.6, 0.92, 1), Sc(1.2, 1, 1)}},
              {"body", {}, {}, {Sc(0, 1, 1), Sc(0.6, 1.02, 0.98), Sc(1.2, 1, 1)}}},
             looks("head", true)),
        // Up on the back legs, head high, mouth wide: not one step further.
        Anim("roar", 1.4,
             {{"body", {Rot(0, 0), Rot(0.3, 28), Rot(1.0, 28), Rot(1.4, 0)}, {Tr(0, 0, 0), Tr(0.3, -20, 30), Tr(1.0, -20, 30), Tr(1.4, 0, 0)}, {}},
              {"head", {Rot(0, 0), Rot(0.3, -16), Rot(0.6, -10), Rot(0.8, -18), Rot(1.0, -16), Rot(1.4, 0)}, {}, {Sc(0, 1, 1), Sc(0.4, 1.12, 1.12), Sc(1.0, 1.12, 1.12), Sc(1.4, 1, 1)}},
              {"legFR", {Rot(0, 0), Rot(0.3, 60), Rot(1.0, 60), Rot(1.4, 0)}, {}, {}},
              {"legFL", {Rot(0, 0), Rot(0.3, 50), Rot(1.0, 50), Rot(1.4, 0)}, {}, {}},
              {"legBR", {Rot(0, 0), Rot(0.3, -28), Rot(1.0, -28), Rot(1.4, 0)}, {}, {}},
              {"legBL", {Rot(0, 0), Rot(0.3, -28), Rot(1.0, -28), Rot(1.4, 0)}, {}, {}}},
             looks("head-roar", false)),
        Anim("react", 0.8,
             {{"body", {Rot(0, 0), Rot(0.2, 10), Rot(0.5, 6), Rot(0.8, 0)}, {Tr(0, 0, 0), Tr(0.2, 0, 36), Tr(0.4, 0, 0), Tr(0.8, 0, 0)}, {}},
              {"head", {Rot(0, 0), Rot(0.2, 16), Rot(0.5, -6), Rot(0.8, 0)}, {}, {}},
              {"legFR", {Rot(0, 0), Rot(0.2, 40), Rot(0.4, 0)}, {}, {}},
              {"legFL", {Rot(0, 0), Rot(0.2, 40), Rot(0.4, 0)}, {}, {}}},
             looks("head", false)),
        // Two happy hops, the front paws up.
        Anim("happy", 1.2,
             {{"body", {Rot(0, 0), Rot(0.15, 14), Rot(0.3, 0), Rot(0.75, 14), Rot(0.9, 0)},
               {Tr(0, 0, 0), Tr(0.15, 0, 40), Tr(0.3, 0, 0), Tr(0.6, 0, 0), Tr(0.75, 0, 40), Tr(0.9, 0, 0), Tr(1.2, 0, 0)}, {}},
              {"head", {Rot(0, 0), Rot(0.15, 12), Rot(0.45, -4), Rot(0.75, 12), Rot(1.2, 0)}, {}, {}},
              {"legFR", {Rot(0, 0), Rot(0.15, 50), Rot(0.3, 0), Rot(0.75, 50), Rot(0.9, 0)}, {}, {}},
              {"legFL", {Rot(0, 0), Rot(0.15, 50), Rot(0.3, 0), Rot(0.75, 50), Rot(0.9, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.15, 30), Rot(0.45, -30), Rot(0.75, 30), Rot(1.2, 0)}, {}, {}}},
             looks("head", false)),
    };
    r.Write(res);
}

// ---- objects --------------------------------------------------------------------------------

std::string PandaCard() { return At(112, 182, 1, Panda(150)); }

std::string RaftCard() {
    // The water comes first, so the raft, from x = 15 to 185, covers the waves it floats on.
    return Rect(10, 120, 180, 60, 20, Pal::Water, 5) + Stroked("M24 140 q16 -10 32 0 q16 10 32 0 q16 -10 32 0 q16 10 32 0", Pal::WaterLight, 6) +
           At(100, 124, 1, BambooRaft(170));
}

std::string PipeCard() {
    return At(20, 70, 1, BambooPipe(176), 22) + At(178, 128, 1, Spout(60)) +
           Rect(30, 56, 60, 8, 4, Pal::Water, 0);
}

std::string BambooShoot() {
    std::string s;
    Seeded rng(21);
    for (int i = 0; i < 3; ++i) {
        const double x = 76 + i * 24;
        // The product is taken before the remainder, so the canes are 130, 144 and 158 tall. They
        // lean -12, 0 and 12 degrees, with leaves to alternating sides.
        s += At(x, 186, 1, Cane(130 + i * 14 % 30, 20, "#8CCB5E", rng) + At(0, -120, 1, LeafSpray(44, i % 2 == 0, Leaf, 5 + i)), -12 + i * 12);
    }
    return s + Rect(66, 150, 70, 14, 6, Pal::Red, 4);
}

std::string PushHand() {
    std::string s = Rect(58, 92, 88, 88, 34, Pal::Skin, 6);
    // The two outer fingers start 14 px lower than the middle ones. All reach down into the palm,
    // and the patch without outline painted after them blends their lower parts into it.
    for (int i = 0; i < 4; ++i) s += Rect(62 + i * 20, 36 + (i == 0 || i == 3 ? 14 : 0), 18, 80, 9, Pal::Skin, 5);
    s += At(58, 130, 1, Rect(-40, -11, 52, 22, 11, Pal::Skin, 5), -30);
    s += Rect(60, 96, 84, 30, 14, Pal::Skin, 0);
    for (int i = 0; i < 3; ++i) s += Stroked("M" + P(160 + i * 10, 90 + i * 4) + " q10 20 0 40", Pal::Ink, 5);
    return s;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Bamboo) {
    using namespace Art;
    using namespace Art::Kit;
    // Cards take no arguments and are passed as they are; the pieces below need a lambda to fix
    // their sizes, as default arguments don't carry over through a function pointer.
    theme.Item("panda", PandaCard);
    theme.Item("bambooraft", RaftCard);
    theme.Item("bamboopipe", PipeCard);
    theme.Item("bambooshoot", BambooShoot);
    theme.Item("pushhand", PushHand);
    theme.Rig(WritePandaRig);
    // The backdrop is drawn from its top left corner; this shift puts the middle of its bottom
    // edge on the origin, where the standing props have theirs.
    theme.Piece("backdrop", "bamboo-grove", [] { return At(-BackdropW / 2.0, -BackdropH, 1, BambooGrove(-3).body); }, BackdropW, BackdropH);
    theme.Piece("bamboo", "bamboo-stalk", [] { return BambooStalk(300, 34); }, 120, 310);
    theme.Piece("bamboo", "thicket", [] { return Thicket(300, 400); }, 320, 410);
    theme.Piece("bamboo", "stumps", [] { return Stumps(300); }, 320, 70);
    theme.Piece("bamboo", "bamboo-raft", [] { return At(0, -30, 1, BambooRaft(260)); }, 280, 70, true);
    theme.Piece("bamboo", "bamboo-pipe", [] { return At(-120, 0, 1, BambooPipe(240)); }, 260, 50, true);
    theme.Piece("bamboo", "falling-water", [] { return FallingWater(120, 300); }, 140, 310);
    theme.Piece("bamboo", "spout", [] { return Spout(160); }, 80, 170);
    theme.Piece("bamboo", "map-scroll", [] { return MapScroll(300, 200); }, 320, 240, true);
    theme.Piece("animal", "panda", [] { return Panda(200); }, 280, 220);
}
