// The coral reef's pieces, the everyday objects a diver reaches for (a diving
// helmet, a snorkel, a pearl key, a knock, an anchor) and the octopus rig.
#include "tools/artgen/kit/CoralReef.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "tools/artgen/kit/RigOut.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Colours for pieces built as SVG strings, with y growing downward, mostly about a foot at y = 0
// or about a centre. The same part functions serve the still pieces and the rig, so a changed
// colour or outline shows in both.
constexpr const char* Sand = "#EED9A4";
constexpr const char* SandDark = "#D8BD80";
constexpr const char* Brass = "#E2A94A";
constexpr const char* BrassDark = "#B57A2C";
constexpr const char* Glass = "#BDE8F5";
// The colour of the squirted ink in InkSplat and InkCloud. Outlines use Pal::Ink instead, so the
// prefix matters when either is edited.
constexpr const char* Ink = "#2E2440";
constexpr const char* OctoSkin = "#F07A5A";
constexpr const char* OctoLight = "#F7A58A";
constexpr const char* Pearl = "#F4F0FA";
constexpr const char* ChestWood = "#A8693A";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// Writes an open line with round ends and no fill. Called twice on the same path, wide in ink and
// then narrower in a colour, it gives an outlined tube: widths 20 and 10 leave 5 px of ink showing
// on each side. The ink call has to come first.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A four-pointed sparkle: the tips lie r from the centre and the waists between them a quarter of
// r out on both axes, so r = 16 puts a waist point at (4, -4).
std::string Glint(double x, double y, double r) {
    return Path("M" + P(x, y - r) + " L" + P(x + r * 0.25, y - r * 0.25) + " L" + P(x + r, y) + " L" + P(x + r * 0.25, y + r * 0.25) + " L" +
                    P(x, y + r) + " L" + P(x - r * 0.25, y + r * 0.25) + " L" + P(x - r, y) + " L" + P(x - r * 0.25, y - r * 0.25) + " Z",
                Pal::White, 3);
}

// ---- everyday objects (a 200 x 200 box) --------------------------------------------------

std::string ItemDiveHelmet() { return At(100, 104, 1, DiveHelmet(168)); }
// Snorkel(150) scales its 200-unit drawing by 0.75: the tube's bend at y = -140 lands at 116 - 105
// = 11 and the mouthpiece's foot at y = 50 lands at 153.5, both inside the 200 box.
std::string ItemSnorkel() { return At(100, 116, 1, Snorkel(150)); }
// The shaft and teeth go down before the pearl, whose 44 px disc covers the shaft's upper end at
// (84, 96). Drawn the other way round, the rounded end would lie on the pearl.
std::string ItemPearlKey() {
    return Stroked("M84 96 L160 160", Pal::Ink, 20) + Stroked("M84 96 L160 160", Brass, 10) +
           Path("M136 140 L150 126 L162 138 L148 152 Z M152 156 L166 142 L176 152 L162 166 Z", Brass, 5) +
           Circle(72, 82, 44, Pearl, 7) + Circle(58, 68, 14, Pal::White, 0) + Circle(72, 82, 18, "none", 5) + Glint(118, 40, 16);
}
std::string ItemKnock() {
    std::string s = Rect(60, 70, 96, 84, 30, Pal::Skin) + Path("M60 96 L60 130 Q60 154 90 154 L130 154", "none", 6);
    // Each finger bulges 22 left from x = 156, the hand's right edge, and is 11 + 11 = 22 high.
    // The step of 22 therefore stacks the three without a gap, starting at y = 84, 106 and 128.
    for (int i = 0; i < 3; ++i) s += Path("M" + P(156, 84 + i * 22) + " q-22 0 -22 11 q0 11 22 11", Pal::Skin, 6);
    s += Path("M86 70 Q74 50 96 44 L120 50 Q130 60 120 70", Pal::Skin, 6);
    s += Stroked("M170 60 l18 -14 M176 96 l22 0 M170 132 l18 14", Pal::Ink, 8);
    return s;
}
std::string ItemAnchor() { return At(100, 176, 1, ReefAnchor(160)); }

// ---- the octopus's parts, drawn about their bones' pivots (y down) ----------------------

std::string OctoMantle() {
    // The origin is the body bone's pivot at the mantle's foot, so scaling and turning the bone
    // work from there. The curve's top lies near y = -131, as its control point at -150 pulls the
    // line without being reached.
    return Path("M-74 0 Q-86 -70 -52 -112 Q0 -150 52 -112 Q86 -70 74 0 Q0 16 -74 0 Z", OctoSkin) +
           Ellipse(-30, -100, 16, 10, OctoLight, 0) + Circle(36, -82, 9, OctoLight, 0) + Circle(-46, -56, 7, OctoLight, 0) +
           Circle(52, -40, 6, OctoLight, 0);
}
// An arm hanging from its pivot, curling out to the right at its tip.
std::string OctoArm() {
    std::string s = Path("M-16 -4 Q-20 50 -8 84 Q4 108 26 100 Q36 92 24 86 Q10 90 8 78 Q2 46 16 -4 Z", OctoSkin);
    // The suckers follow the arm's inner edge and shrink towards the tip: at y = 20, 37, 54 and 71
    // their radii are 4.5, 4, 3.5 and 3.
    for (int i = 0; i < 4; ++i) s += Circle(10 - i * 1.5, 20 + i * 17, 4.5 - i * 0.5, OctoLight, 2.5);
    return s;
}
// Picks the eyes by name. "happy" returns early, "angry" adds to the open eyes and "closed"
// replaces them. Any other name, "open" among them, gives plain open eyes, so a misspelt look is
// drawn without complaint.
std::string OctoEyes(const std::string& look) {
    if (look == "happy") return Stroked("M-40 4 Q-28 -12 -16 4 M16 4 Q28 -12 40 4", Pal::Ink, 7);
    std::string s = Ellipse(-28, 0, 16, 19, Pal::White) + Ellipse(28, 0, 16, 19, Pal::White);
    s += Circle(-24, 4, 8, Pal::Ink, 0) + Circle(32, 4, 8, Pal::Ink, 0) + Circle(-21, 1, 3, Pal::White, 0) + Circle(35, 1, 3, Pal::White, 0);
    // The brows are skin-coloured slabs laid over the tops of the eyes, so they must follow the
    // whites and pupils. They slope from y = -32 at the outer corner down to -8 at the inner one,
    // which makes the frown.
    if (look == "angry") s += Path("M-48 -22 L-10 -8 L-10 -18 L-46 -32 Z M48 -22 L10 -8 L10 -18 L46 -32 Z", OctoSkin, 5);
    if (look == "closed") s = Stroked("M-42 0 Q-28 10 -14 0 M14 0 Q28 10 42 0", Pal::Ink, 7);
    return s;
}
// As in OctoEyes, an unmatched name falls through to a default, here the smile; "smile" itself is
// never tested for.
std::string OctoMouth(const std::string& look) {
    if (look == "o") return Ellipse(0, 2, 11, 13, "#8E3B45");
    if (look == "laugh") return Path("M-18 -4 Q0 -2 18 -4 Q16 20 0 22 Q-16 20 -18 -4 Z", "#8E3B45") + Ellipse(0, 14, 8, 5, Pal::Pink, 0);
    return Stroked("M-12 -2 Q0 8 12 -2", Pal::Ink, 6);
}

// Where an arm hangs. The bone's name also serves as the name of the arm's slot in the rig. As y
// points up here, code that draws straight to SVG has to negate it.
struct Joint {
    const char* bone;
    double x, y;  // from the body, px, y up
};
// Six arms along the mantle's foot, the outer ones turned out; the body pivots at its foot.
constexpr Joint Arms[] = {{"arm1", -56, 8}, {"arm2", -34, 4}, {"arm3", -12, 2}, {"arm4", 12, 2}, {"arm5", 34, 4}, {"arm6", 56, 8}};
// Paired with Arms by index. An extra arm needs an entry in both arrays, and the loops that count
// to 6 must change too. A positive angle turns a hanging arm to the right, so the signs match
// those of the x offsets.
constexpr double ArmRest[] = {-34, -18, -6, 6, 18, 34};  // degrees, y up: outwards
// BodyY is measured from the root and the other two from the body, so the eyes sit 96 + 64 = 160
// above the ground. The arms are about 102 long, which brings their tips close to the ground at
// this BodyY.
constexpr double BodyY = 96, EyesY = 64, MouthY = 34;

// Lists the attachment shown from each time on. Keys are written in the order given, without
// sorting or escaping, so callers pass them in ascending time with plain names.
std::string SlotKeys(const std::string& slot, const std::vector<std::pair<double, std::string>>& keys) {
    std::string s = "{ \"slot\": \"" + slot + "\", \"attachment\": [ ";
    for (std::size_t i = 0; i < keys.size(); ++i)
        s += (i ? ", " : "") + std::string("{ \"time\": ") + Num(keys[i].first) + ", \"name\": \"" + keys[i].second + "\" }";
    return s + " ] }";
}
// Sets both face slots, and as callers start the eyes at time 0 too, no animation leans on the
// look left by the one before. The mouth gets a single key and so keeps one shape throughout.
std::string Looks(const std::vector<std::pair<double, std::string>>& eyes, const std::string& mouth) {
    return "[ " + SlotKeys("eyes", eyes) + ", " + SlotKeys("mouth", {{0, mouth}}) + " ]";
}

// Each arm swings about its rest angle (spread out by `extra`), `amp` degrees, neighbours in turn.
std::vector<BoneAnim> ArmSwing(double duration, double amp, double extra = 0) {
    std::vector<BoneAnim> out;
    for (int i = 0; i < 6; ++i) {
        // Scaling the rest angle keeps its sign, so `extra` spreads both sides outwards: -34 with
        // 0.4 becomes -47.6. Odd and even arms get opposite signs of `amp`. For idle, arm1 runs
        // -34, -40, -34, -28, -34 at 0, 0.5, 1, 1.5 and 2 s, ending where it began.
        const double rest = ArmRest[i] * (1 + extra), a = amp * ((i % 2) ? 1 : -1);
        out.push_back({Arms[i].bone,
                       {Rot(0, rest), Rot(duration * 0.25, rest + a), Rot(duration * 0.5, rest), Rot(duration * 0.75, rest - a),
                        Rot(duration, rest)},
                       {},
                       {}});
    }
    return out;
}
// Appends tracks for other bones to the arm tracks. The vector is taken by value, so the caller's
// temporary is reused and handed back.
std::vector<BoneAnim> With(std::vector<BoneAnim> arms, std::initializer_list<BoneAnim> more) {
    arms.insert(arms.end(), more);
    return arms;
}

// Each entry gives a name, a length in seconds, the bone tracks and the face. A bone track holds
// turn, move and scale keys in that order, an empty list meaning no keys. Keys hold full values,
// not offsets: turns include the arm's rest angle and moves include BodyY, the same figures
// OctopusBones writes. Each body track ends on the values it began with, so a repeat does not
// jump.
std::vector<std::string> OctopusAnimations() {
    return {
        // Bobbing gently, the arms curling in turn; a blink.
        Anim("idle", 2.0,
             With(ArmSwing(2.0, 6),
                  {{"body", {}, {Tr(0, 0, BodyY), Tr(1.0, 0, BodyY + 6), Tr(2.0, 0, BodyY)}, {Sc(0, 1, 1), Sc(1.0, 0.98, 1.03), Sc(2.0, 1, 1)}}}),
             Looks({{0, "eyes-open"}, {1.3, "eyes-closed"}, {1.45, "eyes-open"}}, "mouth-smile")),
        // Tickled: it shakes with laughter, eyes squeezed shut, arms flailing.
        Anim("giggle", 1.2,
             With(ArmSwing(0.3, 30, 0.8),
                  {{"body", {Rot(0, 0), Rot(0.15, 8), Rot(0.3, -8), Rot(0.45, 8), Rot(0.6, -8), Rot(0.75, 8), Rot(0.9, -8), Rot(1.2, 0)},
                    {Tr(0, 0, BodyY), Tr(0.3, 0, BodyY + 10), Tr(0.6, 0, BodyY), Tr(0.9, 0, BodyY + 10), Tr(1.2, 0, BodyY)},
                    {}}}),
             Looks({{0, "eyes-happy"}}, "mouth-laugh")),
        // Cross: it swells up, frowning, and squirts (the ink is the level's cloud).
        Anim("angry", 1.0,
             With(ArmSwing(1.0, 10, 0.4),
                  {{"body", {}, {Tr(0, 0, BodyY), Tr(0.5, 0, BodyY + 12), Tr(0.7, 0, BodyY - 6), Tr(1.0, 0, BodyY)},
                    {Sc(0, 1, 1), Sc(0.5, 1.18, 1.16), Sc(0.7, 0.86, 0.9), Sc(1.0, 1, 1)}}}),
             Looks({{0, "eyes-angry"}}, "mouth-o")),
        // Swimming off: the arms sweep together and trail, the mantle leans ahead.
        Anim("swim", 0.8,
             [] {
                 std::vector<BoneAnim> arms;
                 // All arms move in step here, unlike in ArmSwing. They close from 1.6 to 0.2 of
                 // the rest angle in 0.3 s and open again over 0.5 s, a quick stroke and a slow
                 // recovery: arm6 goes 54.4, 6.8, 54.4.
                 for (int i = 0; i < 6; ++i)
                     arms.push_back({Arms[i].bone, {Rot(0, ArmRest[i] * 1.6), Rot(0.3, ArmRest[i] * 0.2), Rot(0.8, ArmRest[i] * 1.6)}, {}, {}});
                 // Two equal turn keys hold the lean for the whole stroke. The rise and the
                 // stretch peak at 0.3 s, the moment the arms are closed.
                 arms.push_back({"body", {Rot(0, -10), Rot(0.8, -10)}, {Tr(0, 0, BodyY), Tr(0.3, 0, BodyY + 14), Tr(0.8, 0, BodyY)},
                                 {Sc(0, 1, 1), Sc(0.3, 0.9, 1.12), Sc(0.8, 1, 1)}});
                 return arms;
             }(),
             Looks({{0, "eyes-open"}}, "mouth-smile")),
        // Startled: a jump, eyes wide, arms flung out.
        Anim("react", 0.8,
             With(ArmSwing(0.8, 4, 1.0),
                  {{"body", {}, {Tr(0, 0, BodyY), Tr(0.2, 0, BodyY + 30), Tr(0.5, 0, BodyY + 8), Tr(0.8, 0, BodyY)}, {}}}),
             Looks({{0, "eyes-open"}}, "mouth-o")),
    };
}

// Writes the setup skeleton, parents before children. Positions and angles come from the same
// tables as the animations and the still picture, so moving a joint there moves it in all three.
std::string OctopusBones() {
    std::vector<std::string> b = {"    { \"name\": \"root\" }", "    { \"name\": \"body\", \"parent\": \"root\", \"y\": " + Num(BodyY) + " }"};
    for (int i = 0; i < 6; ++i)
        b.push_back("    { \"name\": \"" + std::string(Arms[i].bone) + "\", \"parent\": \"body\", \"x\": " + Num(Arms[i].x) +
                    ", \"y\": " + Num(Arms[i].y) + ", \"rotation\": " + Num(ArmRest[i]) + " }");
    b.push_back("    { \"name\": \"eyes\", \"parent\": \"body\", \"y\": " + Num(EyesY) + " }");
    b.push_back("    { \"name\": \"mouth\", \"parent\": \"body\", \"y\": " + Num(MouthY) + " }");
    return Join(b);
}

}  // namespace

// ---- the backdrop ------------------------------------------------------------------------

Backdrop ReefSea(double surface, double floor, unsigned seed) {
    // The backdrop is painted back to front, each later shape covering earlier ones. All random
    // placing draws from this one generator, so an added or moved draw changes everything placed
    // after it for the same seed. `surface` must lie above `floor`, both in world y.
    Seeded rng(seed);
    Backdrop b = Sky(SkyKind::Sea, seed);
    const double top = BY(surface), bottom = BY(floor);
    // the open sky over the sea, bluer overhead
    const char* skies[] = {"#6EC6EE", "#80CEF0", "#94D7F3", "#A8DFF5", "#BCE7F8"};
    // Each band starts 2 px early and is 4 px taller than its share, so neighbours overlap and no
    // seam shows. With top = 500 the first spans -2 to 102 and the second 98 to 202.
    for (int i = 0; i < 5; ++i) b.Add(Rect(-20, top * i / 5.0 - 2, BackdropW + 40, top / 5.0 + 4, 0, skies[i], 0));
    b.Add(At(BX(4.3), BY(6.4), 1, Sun(80)) + At(BX(-0.6), BY(6.6), 1, Cloud(210, Pal::White, seed)) +
          At(BX(-5.9), BY(7.6), 1, Cloud(180, Pal::White, seed + 1)));
    // bands of water, darker as it deepens
    const char* bands[] = {"#5EC2E4", "#4FB3D9", "#43A3CE", "#3A93C2", "#3486B6"};
    // The water bands run down to the bottom edge, not just to the floor; the sand painted later
    // hides the lowest part.
    const double depth = BackdropH - top;
    for (int i = 0; i < 5; ++i) b.Add(Rect(-20, top + depth * i / 5.0, BackdropW + 40, depth / 5.0 + 2, 0, bands[i], 0));
    // rays of light slanting down from the surface
    std::string rays;
    for (int i = 0; i < 5; ++i) {
        const double x = rng.Range(0, BackdropW), w = rng.Range(50, 110);
        // A ray leans right and widens by 140 px on its way down: with w = 100 it covers x to x +
        // 100 at the surface and x + 120 to x + 360 at the floor.
        rays += Path("M" + P(x, top) + " L" + P(x + w, top) + " L" + P(x + w + 260, bottom) + " L" + P(x + 120, bottom) + " Z", Pal::White, 0);
    }
    b.Add(Faded(0.12, rays));
    // far rocks, blue with distance
    std::string far;
    for (int i = 0; i < 6; ++i) {
        const double x = rng.Range(-40, BackdropW + 40), w = rng.Range(220, 420), h = rng.Range(120, 280);
        // The rocks' feet reach 20 px below the floor line so that the sand, added afterwards,
        // covers their flat bases.
        far += Path("M" + P(x - w / 2, bottom + 20) + " Q" + P(x - w / 2, bottom - h) + " " + P(x, bottom - h) + " Q" + P(x + w / 2, bottom - h * 0.8) +
                        " " + P(x + w / 2, bottom + 20) + " Z",
                    "#3C8FB8", 0);
    }
    b.Add(far);
    // the surface: a lighter line with crests
    b.Add(Rect(-20, top, BackdropW + 40, 14, 0, Pal::WaterLight, 0) + Path("M-20 " + Num(top) + " L" + Num(BackdropW + 20) + " " + Num(top), "none", 5));
    // The step equals the width given to Waves, so the crests follow on from one another; change
    // the two together.
    for (double x = -40; x < BackdropW + 40; x += 120) b.Add(At(x, top + 2, 1, Waves(120, "#5EC2E4")));
    // the sand, a wavy lit lip, ripples and shells
    std::string sand = "M-20 " + Num(bottom + 6);
    // Each hump is 80 px wide. Its control point is at bottom - 10 but the curve rises just to
    // bottom - 2, halfway between control and ends. The loop runs past the right edge so that the
    // closing line stays out of view.
    for (double x = -20; x <= BackdropW + 20; x += 80) sand += " Q" + P(x + 40, bottom - 10) + " " + P(x + 80, bottom + 6);
    sand += " L" + P(BackdropW + 20, BackdropH + 20) + " L" + P(-20, BackdropH + 20) + " Z";
    b.Add(Path(sand, Sand));
    b.Add(Rect(-20, bottom + 60, BackdropW + 40, BackdropH - bottom, 0, SandDark, 0));
    for (int i = 0; i < 14; ++i) {
        // The ripples keep 80 px below the floor line and 20 px off the bottom edge, so the floor
        // needs more than 100 px of sand beneath it for this range to be the right way round.
        const double x = rng.Range(0, BackdropW), y = rng.Range(bottom + 80, BackdropH - 20);
        b.Add(Stroked("M" + P(x - 30, y) + " q15 -8 30 0 q15 8 30 0", "#C6A86C", 5));
    }
    for (int i = 0; i < 5; ++i) b.Add(Circle(rng.Range(0, BackdropW), rng.Range(bottom + 30, bottom + 70), rng.Range(6, 11), Pal::Cream, 4));
    return b;
}

// ---- the reef's props --------------------------------------------------------------------

std::string Kelp(double height, unsigned seed) {
    Seeded rng(seed);
    std::string s;
    for (int k = 0; k < 3; ++k) {
        // The middle frond sways to the right and the outer two to the left. At height 240 they
        // stand at x = -33.6, 0 and 33.6 with a sway of 28.8. None is taller than `height`, as the
        // factor stops at 1.
        const double x0 = (k - 1) * height * 0.14, h = height * rng.Range(0.7, 1.0), sway = height * 0.12 * (k % 2 ? 1 : -1);
        // The outline climbs the left edge to the tip and returns 16 to 18 px to the right. Those
        // widths are fixed pixels, so a taller frond is longer but no thicker.
        s += Path("M" + P(x0 - 10, 0) + " Q" + P(x0 + sway, -h * 0.35) + " " + P(x0 - sway * 0.6, -h * 0.7) + " Q" + P(x0 + sway * 0.4, -h * 0.9) + " " +
                      P(x0 + 2, -h) + " Q" + P(x0 + sway * 0.4 + 16, -h * 0.9) + " " + P(x0 - sway * 0.6 + 16, -h * 0.7) + " Q" +
                      P(x0 + sway + 18, -h * 0.35) + " " + P(x0 + 10, 0) + " Z",
                  k == 1 ? "#5DBB6A" : "#4AA35C");
    }
    return s;
}

std::string CoralTree(double height, const std::string& colour, unsigned seed) {
    Seeded rng(seed);
    const double s = height / 200;
    std::string t;
    auto branch = [&](double x0, double y0, double x1, double y1, double w) {
        t += Stroked("M" + P(x0, y0) + " L" + P(x1, y1), Pal::Ink, w + 12) ;
    };
    // The colour is gathered apart from the ink and added after all of it. Outlining and filling
    // branch by branch would leave ink lines across the joints; this way the branches merge into
    // one shape.
    std::string fill;
    auto fillBranch = [&](double x0, double y0, double x1, double y1, double w) {
        fill += Stroked("M" + P(x0, y0) + " L" + P(x1, y1), colour, w);
    };
    struct Seg { double x0, y0, x1, y1, w; };
    std::vector<Seg> segs = {{0, 0, 0, -90, 34}};
    for (int i = 0; i < 3; ++i) {
        // Side branches leave the trunk 10 units higher each time, to the left, straight up and to
        // the right. The middle one has dx = 0 but still uses up a random number.
        const double dx = (i - 1) * rng.Range(40, 60), y = -70 - i * 10;
        segs.push_back({0, y, dx, y - rng.Range(70, 100), 24});
        // `i - 1` is tested for being non-zero: both outer twigs lean right by 30 and the middle
        // one leans left.
        segs.push_back({dx, y - 60, dx + (i - 1 ? 30 : -30), y - 60 - rng.Range(40, 60), 18});
    }
    for (auto& g : segs) branch(g.x0, g.y0, g.x1, g.y1, g.w);
    for (auto& g : segs) fillBranch(g.x0, g.y0, g.x1, g.y1, g.w);
    t += fill;
    for (auto& g : segs) t += Circle(g.x1, g.y1, g.w * 0.22, Lighter(colour, 0.35), 0);
    return At(0, 0, s, t);
}

std::string CoralBrain(double width, const std::string& colour) {
    // Like most pieces here, it is drawn in fixed units, 200 across, and scaled once at the end.
    // Edit the coordinates in those units; `width` enters through this factor alone.
    const double s = width / 200;
    std::string t = Path("M-100 0 Q-104 -80 -40 -96 Q0 -104 40 -96 Q104 -80 100 0 Z", colour);
    t += Stroked("M-80 -20 q20 -40 40 -10 q20 30 40 -10 q20 -40 40 -6 M-60 -60 q20 -20 40 0 q20 20 40 0", Darker(colour, 0.2), 6);
    return At(0, 0, s, t);
}

std::string SeaStar(double radius, const std::string& colour) {
    std::string d;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting straight up because y grows downward. Even ones
        // are tips and odd ones notches: radius 50 gives 50 and 22.5.
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? radius * 0.45 : radius;
        d += (i ? " L" : "M") + P(r * std::cos(a), r * std::sin(a));
    }
    return Path(d + " Z", colour) + Circle(0, 0, radius * 0.12, Darker(colour, 0.2), 0);
}

// The lower shell starts at its left end, x = 0 to 200, and is not centred. It shares that origin
// with GiantClamLid, so both can be placed at one point and the lid turned about it.
std::string GiantClam(double width) {
    const double s = width / 200;
    std::string t = Path("M0 0 Q-6 -34 30 -44 L170 -44 Q206 -34 200 0 Q100 22 0 0 Z", "#9C8FC0");
    for (int i = 1; i < 6; ++i) t += Stroked("M" + P(i * 33, -42) + " Q" + P(i * 33 + 2, -18) + " " + P(i * 33, 4), Darker("#9C8FC0", 0.2), 5);
    t += Path("M14 -42 Q100 -56 186 -42 Q100 -34 14 -42 Z", Pal::Pink, 4);
    return At(0, 0, s, t);
}

std::string GiantClamLid(double width) {
    const double s = width / 200;
    // hinged at the origin: the shell reaches right to x 200, its rim along y -2
    std::string t = Path("M0 -2 Q-8 -60 60 -76 Q120 -86 170 -64 Q210 -44 200 -2 Q100 10 0 -2 Z", "#B7A8DA");
    // The ribs draw together towards the hinge: they leave the rim at x = 33, 66 and so on to 165,
    // and end at 20, 50 and on to 140.
    for (int i = 1; i < 6; ++i) t += Stroked("M" + P(i * 33, -4) + " Q" + P(i * 33 - 6, -40) + " " + P(i * 30 - 10, -70), Darker("#B7A8DA", 0.2), 5);
    return At(0, 0, s, t);
}

// The box is centred on x = 0 with its top at 0.55 of the width, while TreasureLid starts at its
// hinge. A closed lid therefore goes at (-width / 2, -0.55 * width), which is (-100, -110) for
// width 200.
std::string TreasureChest(double width) {
    const double s = width / 200;
    std::string t = Rect(-100, -110, 200, 110, 10, ChestWood);
    // The colour is a temporary string; its c_str() stays valid until the end of this statement,
    // so it must not be stored in a pointer first.
    t += Line(-100, -60, 100, -60, 5, Darker(ChestWood, 0.3).c_str());
    t += Rect(-70, -112, 18, 112, 4, Brass, 5) + Rect(52, -112, 18, 112, 4, Brass, 5);
    t += Rect(-16, -112, 32, 24, 5, Brass, 5);  // the hasp under the lid
    return At(0, 0, s, t);
}

std::string TreasureLid(double width) {
    const double s = width / 200;
    // hinged at the back top left (the origin), the curved lid over the box
    std::string t = Path("M0 0 Q0 -66 100 -70 Q200 -66 200 0 Z", Darker(ChestWood, 0.08));
    t += Rect(30, -64, 18, 64, 4, Brass, 5) + Rect(152, -64, 18, 64, 4, Brass, 5) + Line(0, -2, 200, -2, 6);
    return At(0, 0, s, t);
}

// The shackle is drawn before the body, which hides its open ends at y = 40 behind its top edge at
// 36. The origin is near the top of the shackle, so the lock hangs down from it.
std::string ChestPadlock(double height) {
    const double s = height / 100;
    std::string t = Stroked("M-22 40 L-22 16 Q-22 -6 0 -6 Q22 -6 22 16 L22 40", Pal::Ink, 18) +
                    Stroked("M-22 40 L-22 16 Q-22 -6 0 -6 Q22 -6 22 16 L22 40", Pal::Stone, 8);
    t += Rect(-36, 36, 72, 60, 12, Brass) + Circle(0, 58, 9, Pearl, 4) + Rect(-3, 62, 6, 18, 2, Pal::Ink, 0);
    return At(0, 0, s, t);
}

std::string DiveHelmet(double width) {
    // The path is written out by hand because it needs fill-rule evenodd: the circle inside the
    // dome's outline then becomes a hole.
    const double s = width / 200;
    // the dome with the window cut out of it (even-odd), so whoever wears it shows through
    std::string t = "<path d=\"M-90 70 Q-104 -40 -60 -82 Q0 -118 60 -82 Q104 -40 90 70 Z M58 0 A58 58 0 1 0 -58 0 A58 58 0 1 0 58 0 Z\" fill=\"" +
                    std::string(Brass) + "\" fill-rule=\"evenodd\"" + Stroke(6) + "/>";
    t += Rect(-96, 60, 192, 34, 12, BrassDark);
    for (double x : {-70.0, -24.0, 24.0, 70.0}) t += Circle(x, 77, 6, Brass, 3);
    // A pane at a quarter opacity tints the hole, then the rim covers its cut edge. The 18-wide
    // ring on radius 58 reaches in to 49, so the clear view is 49 units in radius, about 41 px for
    // DiveHelmet(168).
    t += Faded(0.25, Circle(0, 0, 58, Glass, 0)) + Stroked("M-58 0 A58 58 0 1 0 58 0 A58 58 0 1 0 -58 0", Pal::Ink, 18) +
         Stroked("M-58 0 A58 58 0 1 0 58 0 A58 58 0 1 0 -58 0", BrassDark, 8);
    t += Stroked("M-38 -30 Q-24 -46 -6 -48", Pal::White, 7);
    t += Circle(-82, -10, 14, BrassDark, 5) + Circle(82, -10, 14, BrassDark, 5) + Rect(-14, -114, 28, 18, 6, BrassDark, 5);
    return At(0, 0, s, t);
}

std::string Snorkel(double width) {
    const double s = width / 200;
    // The tube comes first so that the mask, drawn next, overlaps its lower part; the yellow
    // mouthpiece goes on last.
    std::string t = Stroked("M66 0 L66 -120 Q66 -140 82 -140", Pal::Ink, 26) + Stroked("M66 0 L66 -120 Q66 -140 82 -140", Pal::Yellow, 14);
    t += Rect(-84, -34, 168, 68, 30, Pal::Blue) + Rect(-66, -22, 132, 44, 20, Glass) + Stroked("M-50 -10 Q-40 -18 -26 -18", Pal::White, 6);
    t += Stroked("M-84 0 L-100 0 M84 0 L100 0", Pal::Ink, 10) + Rect(40, 24, 40, 26, 10, Pal::Yellow);
    return At(0, 0, s, t);
}

std::string InkSplat(double width) {
    const double s = width / 200;
    std::string t = Path("M-60 -10 Q-70 -60 -20 -62 Q10 -84 40 -56 Q84 -50 66 -4 Q84 40 36 52 Q0 78 -30 52 Q-80 50 -60 -10 Z", Ink, 0);
    for (auto [x, y, r] : std::vector<std::tuple<double, double, double>>{{-84, -40, 12}, {84, 30, 10}, {20, 84, 9}, {-70, 60, 8}})
        t += Circle(x, y, r, Ink, 0);
    t += Circle(-20, -20, 10, "#4A3F63", 0);
    return At(0, 0, s, t);
}

std::string InkCloud(double width, unsigned seed) {
    Seeded rng(seed);
    // The widest reach is a centre 110 out plus a radius of 130, or 240 a side, hence 480. Width
    // 300 gives a scale of 0.625 and at most 150 px to either side.
    const double s = width / 480;  // the puffs reach 240 out either side
    std::string t;
    for (int i = 0; i < 9; ++i) {
        const double a = i * 2 * M_PI / 9, r = rng.Range(90, 130);
        t += Circle(std::cos(a) * 110, std::sin(a) * 80, r, Ink, 0);
    }
    // The puffs have no outline and share one colour, so with this disc filling the middle they
    // read as a single blot. The paler flecks must come after it to be seen.
    t += Circle(0, 0, 140, Ink, 0);
    for (int i = 0; i < 5; ++i) t += Circle(rng.Range(-120, 120), rng.Range(-80, 80), rng.Range(14, 30), "#4A3F63", 0);
    return At(0, 0, s, t);
}

std::string IslandMap(double width) {
    // 400 units is the sheet alone. The rollers reach 216 out on each side, so the drawing is 432
    // wide at width 400, which its 440 px canvas allows for.
    const double s = width / 400;
    std::string t = Path("M-200 -120 Q-100 -136 0 -124 Q100 -112 200 -126 L200 124 Q100 136 0 124 Q-100 112 -200 126 Z", "#F6E3B4", 8);
    t += Rect(-216, -136, 32, 272, 16, "#E7CD92") + Rect(184, -136, 32, 272, 16, "#E7CD92");
    t += Path("M-150 70 Q-160 10 -100 -10 Q-40 -40 30 -20 Q120 -30 150 30 Q160 84 80 90 Q-60 104 -150 70 Z", "#9CCB6A", 6);
    t += Path("M-20 30 L30 -70 L52 -70 L104 30 Z", "#8E6A5A", 6) + Path("M24 -60 L36 -74 L46 -74 L58 -60 L50 -52 L30 -52 Z", Pal::Lava, 4);
    t += Faded(0.8, Circle(40, -100, 20, Pal::Stone, 4) + Circle(62, -118, 16, Pal::Stone, 4) + Circle(30, -126, 12, Pal::Stone, 4));
    t += Stroked("M-130 80 Q-100 40 -60 50 Q-20 60 0 20", "#C9463E", 6) + Path("M-10 40 M-22 8 L2 32 M2 8 L-22 32", "none", 0);
    t += Stroked("M52 8 L80 36 M80 8 L52 36", Pal::Red, 12);
    return At(0, 0, s, t);
}

std::string MapRoll(double width) {
    const double s = width / 200;
    std::string t = Rect(-100, -30, 200, 60, 28, "#F6E3B4") + Ellipse(-100, 0, 16, 30, "#E7CD92") + Ellipse(100, 0, 16, 30, "#E7CD92");
    t += Rect(-14, -34, 28, 68, 6, Pal::Red, 5) + Glint(70, -44, 14);
    return At(0, 0, s, t);
}

std::string ReefAnchor(double height) {
    const double s = height / 200;
    std::string t = Circle(0, -184, 16, "none", 10) + Circle(0, -184, 16, "none", 0);
    t += "<circle cx=\"0\" cy=\"-184\" r=\"16\" fill=\"none\" stroke=\"#3B2F4A\" stroke-width=\"16\"/><circle cx=\"0\" cy=\"-184\" r=\"16\" fill=\"none\" stroke=\"#6F6A80\" stroke-width=\"7\"/>";
    t += Rect(-12, -168, 24, 160, 6, "#6F6A80") + Rect(-50, -150, 100, 20, 8, "#6F6A80");
    t += Path("M-84 -60 L-64 -70 Q-40 -20 0 -14 Q40 -20 64 -70 L84 -60 Q70 6 0 8 Q-70 6 -84 -60 Z", "#6F6A80");
    t += Path("M-90 -50 L-72 -86 L-58 -56 Z M90 -50 L72 -86 L58 -56 Z", "#6F6A80", 5);
    return At(0, 0, s, t);
}

std::string ReefOctopus(double height) {
    std::string t;
    // The tables have y up and SVG has y down, so both the height and the angle change sign: arm6
    // hangs at (56, -104), turned by -34. The arms come first so that the mantle covers their
    // upper ends, the same order as the rig's slots.
    for (int i = 0; i < 6; ++i) t += At(Arms[i].x, -BodyY - Arms[i].y, 1, OctoArm(), -ArmRest[i]);
    t += At(0, -BodyY, 1, OctoMantle()) + At(0, -BodyY - EyesY, 1, OctoEyes("open")) + At(0, -BodyY - MouthY, 1, OctoMouth("smile"));
    // ReefOctopus(250) draws at the rig's own scale, with the ground at y = 0.
    return At(0, 0, height / 250, t);
}

// Uses TreasureChest's units, so the same width makes them fit. The arms start at y = -186, just
// above the closed lid's top at -110 - 70 = -180, and come down over the front at x = -58 and 58.
// `side` sends each curled tip outwards.
std::string OctopusHug(double chestWidth) {
    const double s = chestWidth / 200;
    std::string t;
    for (double side : {-1.0, 1.0}) {
        const double x = side * 58;
        std::string arm = Path("M" + P(x - 16, -186) + " Q" + P(x - 22, -120) + " " + P(x - 8, -60) + " Q" + P(x + side * 4, -26) + " " +
                                   P(x + side * 30, -34) + " Q" + P(x + side * 40, -44) + " " + P(x + side * 26, -50) + " Q" + P(x + side * 10, -44) +
                                   " " + P(x + 8, -64) + " Q" + P(x - 4, -120) + " " + P(x + 16, -186) + " Z",
                               OctoSkin);
        for (int i = 0; i < 5; ++i) arm += Circle(x + 1 - i * 0.5, -160 + i * 24, 5 - i * 0.4, OctoLight, 2.5);
        t += arm;
    }
    return At(0, 0, s, t);
}

// Parts, slots, attachments and animations refer to each other by name alone. A new look needs a
// branch in OctoEyes or OctoMouth, a part, an attachment pair and then its use in Looks, all spelt
// alike.
void WriteReefOctopusRig(const std::filesystem::path& res) {
    RigOut r;
    r.folder = "ReefOctopus";
    r.file = "reefoctopus.json";
    // The numbers are the picture's width and height, then where the drawing's origin falls in it.
    // The arm's 80 x 130 with (30, 14) covers x -30 to 50 and y -14 to 116. The angry eyes get a
    // taller picture and lower origin so that the brows, up to y = -32, are not cut off.
    r.parts = {{"mantle", 180, 170, 90, 150, OctoMantle()},
               {"arm", 80, 130, 30, 14, OctoArm()},
               {"eyes-open", 110, 60, 55, 30, OctoEyes("open")},
               {"eyes-closed", 110, 60, 55, 30, OctoEyes("closed")},
               {"eyes-happy", 110, 60, 55, 30, OctoEyes("happy")},
               {"eyes-angry", 110, 70, 55, 38, OctoEyes("angry")},
               {"mouth-smile", 50, 40, 25, 18, OctoMouth("smile")},
               {"mouth-o", 50, 40, 25, 18, OctoMouth("o")},
               {"mouth-laugh", 50, 40, 25, 14, OctoMouth("laugh")}};
    r.bones = OctopusBones();
    std::vector<std::string> slots;
    // Six slots share the one "arm" picture, each on its own bone. They are listed before the
    // mantle and the face, matching the painting order in ReefOctopus.
    for (const Joint& a : Arms) slots.push_back("    { \"name\": \"" + std::string(a.bone) + "\", \"bone\": \"" + a.bone + "\", \"attachment\": \"arm\" }");
    slots.push_back("    { \"name\": \"mantle\", \"bone\": \"body\", \"attachment\": \"mantle\" }");
    slots.push_back("    { \"name\": \"eyes\", \"bone\": \"eyes\", \"attachment\": \"eyes-open\" }");
    slots.push_back("    { \"name\": \"mouth\", \"bone\": \"mouth\", \"attachment\": \"mouth-smile\" }");
    r.slots = Join(slots);
    for (const Joint& a : Arms) r.attachments.push_back({a.bone, "arm"});
    r.attachments.insert(r.attachments.end(), {{"mantle", "mantle"},
                                               {"eyes", "eyes-open"},
                                               {"eyes", "eyes-closed"},
                                               {"eyes", "eyes-happy"},
                                               {"eyes", "eyes-angry"},
                                               {"mouth", "mouth-smile"},
                                               {"mouth", "mouth-o"},
                                               {"mouth", "mouth-laugh"}});
    r.animations = OctopusAnimations();
    // Writing comes last, once every list in `r` is filled.
    r.Write(res);
}

}  // namespace Art::Kit

// For pieces, the two numbers give the canvas size, and the trailing `true` goes with drawings
// built about their centre; the others stand on their origin. A change to a drawing's extent may
// need a larger canvas here.
KESTRUN_KIT_THEME(CoralReef) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("divehelmet", ItemDiveHelmet);
    theme.Item("snorkelmask", ItemSnorkel);
    theme.Item("clamkey", ItemPearlKey);
    theme.Item("knuckles", ItemKnock);
    theme.Item("oldanchor", ItemAnchor);
    theme.Rig(WriteReefOctopusRig);
    theme.Piece("water", "reef-sea", [] {
        const Backdrop b = ReefSea(4.0, -3.0, 9);
        // A backdrop is drawn from its top left corner, so it is shifted up by its height and left
        // by half its width to stand on the origin like the other pieces.
        return At(-BackdropW / 2.0, -BackdropH, 1, Rect(0, 0, BackdropW, BackdropH, 0, Pal::Sky, 0) + b.body);
    }, BackdropW, BackdropH);
    theme.Piece("plant", "kelp", [] { return Kelp(240, 2); }, 140, 250);
    theme.Piece("plant", "coral-tree", [] { return CoralTree(200, Pal::Pink, 3); }, 220, 210);
    theme.Piece("plant", "coral-brain", [] { return CoralBrain(200); }, 220, 110);
    theme.Piece("animal", "sea-star", [] { return SeaStar(50); }, 110, 110, true);
    // The lid reaches right from its hinge, so a turn of -35 lifts its free end and shows the clam
    // open. The shift of -100 centres the pair.
    theme.Piece("water", "giant-clam", [] { return At(-100, 0, 1, GiantClam(200) + At(0, 0, 1, GiantClamLid(200), -35)); }, 220, 170);
    // At scale 0.6 the padlock runs from about y = -96 to -34, so its shackle sits over the hasp,
    // which spans -112 to -88. It is drawn last to lie in front.
    theme.Piece("building", "treasure-chest", [] { return TreasureChest(200) + At(-100, -110, 1, TreasureLid(200)) + At(0, -92, 0.6, ChestPadlock(100)); },
                220, 200);
    theme.Piece("water", "dive-helmet", [] { return DiveHelmet(200); }, 210, 230, true);
    theme.Piece("water", "snorkel", [] { return Snorkel(200); }, 220, 200, true);
    theme.Piece("water", "ink-cloud", [] { return InkCloud(300); }, 320, 280, true);
    theme.Piece("water", "island-map", [] { return IslandMap(400); }, 440, 280, true);
    theme.Piece("water", "map-roll", [] { return MapRoll(200); }, 240, 110, true);
    theme.Piece("building", "anchor", [] { return ReefAnchor(200); }, 200, 210);
    theme.Piece("animal", "octopus", [] { return ReefOctopus(250); }, 220, 260);
    theme.Piece("animal", "octopus-hug", [] { return TreasureChest(200) + At(-100, -110, 1, TreasureLid(200)) + OctopusHug(200); }, 220, 200);
}
