/*
 * Draws each animal part by part and binds the drawings to a skeleton with keyframed animations. A
 * builder fills one RigOut with pictures, bone and slot JSON, slot-to-picture pairs and
 * animations, and WriteAnimalRigs sends each finished rig to the output folder. The pieces refer
 * to each other by plain strings: animation tracks name bones, slots name bones and pictures, so a
 * rename has to be made in every list. The drawings use SVG coordinates with y down, while bones
 * and keyframes have y up.
 */
#include "tools/artgen/kit/AnimalRigs.h"

#include <string>

#include "tools/artgen/kit/Animals.h"
#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/RigOut.h"

namespace Art {

namespace fs = std::filesystem;
using namespace Kit;

namespace {

// Closed eyes over the head's open ones (drawn in the head's frame), for sleeping.
std::string QuadLids(Species kind, const std::string& coat) {
    auto lid = [&](double x, double y, double r) {
        // The coat disc is 2.5 px larger than the eye, so no ink shows round it. The stroke then
        // sags below the eye's centre: for the dog's eye at (12, -10) with radius 7 it runs from
        // (5, -11) to (19, -11) and dips to y -7.
        return Circle(x, y, r + 2.5, coat, 0) + Path("M" + Num(x - r) + " " + Num(y - 1) + " Q" + Num(x) + " " + Num(y + r) + " " +
                                                         Num(x + r) + " " + Num(y - 1), "none", 4);
    };
    // Centres and radii repeat the Eye calls in QuadHead. Move an eye there and its lid has to
    // move here, or the open eye shows beside it.
    switch (kind) {
    case Species::Dog: return lid(12, -10, 7);
    case Species::Cat: return lid(12, -8, 7) + lid(-12, -8, 6);
    case Species::Bear: return lid(12, -12, 7);
    }
    // The switch covers every Species, so a new one without a case here would sleep with open
    // eyes.
    return "";
}

// Shares its name with the prop function in Kit, which is visible here too; the five arguments
// select this one.
RigOut Quadruped(Species kind, const std::string& name, const std::string& folder, const std::string& coat,
                 const std::string& belly) {
    RigOut r;
    r.folder = folder;
    r.file = name + ".json";
    const std::string back = Darker(coat, 0.18);
    // The lids repeat the head's four numbers and sit on the head's bone, so both pictures line up
    // exactly. The far legs are the same drawing in a darker coat, and each leg picture serves two
    // slots.
    r.parts = {{"body", 180, 110, 90, 55, QuadBody(coat, belly)},
               {"head", 150, 150, 70, 82, QuadHead(kind, coat, belly)},
               {"tail", 90, 110, 76, 100, QuadTail(kind, coat)},
               {"leg", 44, 76, 22, 6, QuadLeg(coat)},
               {"leg_back", 44, 76, 22, 6, QuadLeg(back)},
               {"lids", 150, 150, 70, 82, QuadLids(kind, coat)},
               {"zzz", 90, 90, 0, 0, Path("M-35 -31 L-5 -31 L-35 -1 L-5 -1 M5 7 L31 7 L5 33 L31 33", "none", 7)}};
    // The prop's layout with y up: body centre 100 px above the feet.
    r.bones = R"(    { "name": "root" },
    { "name": "body", "parent": "root", "y": 100 },
    { "name": "head", "parent": "body", "x": 76, "y": 50 },
    { "name": "tail", "parent": "body", "x": -74, "y": 0 },
    { "name": "legBL", "parent": "body", "x": -50, "y": -30 },
    { "name": "legFL", "parent": "body", "x": 46, "y": -30 },
    { "name": "legBR", "parent": "body", "x": -34, "y": -34 },
    { "name": "legFR", "parent": "body", "x": 62, "y": -34 },
    { "name": "zzz", "parent": "head", "x": 30, "y": 74 })";
    // The slots run from back to front in the order the prop is painted: far legs, tail, body,
    // near legs, head. The lids come after the head to cover its eyes. Lids and zzz name no
    // attachment, so they stay hidden until the sleep animation sets one.
    r.slots = R"(    { "name": "legBL", "bone": "legBL", "attachment": "leg_back" },
    { "name": "legFL", "bone": "legFL", "attachment": "leg_back" },
    { "name": "tail", "bone": "tail", "attachment": "tail" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "legBR", "bone": "legBR", "attachment": "leg" },
    { "name": "legFR", "bone": "legFR", "attachment": "leg" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "lids", "bone": "head" },
    { "name": "zzz", "bone": "zzz" })";
    // Lids and zzz are listed although their slots start empty, because the sleep timeline looks
    // them up by these names.
    r.attachments = {{"legBL", "leg_back"}, {"legFL", "leg_back"}, {"tail", "tail"}, {"body", "body"},
                     {"legBR", "leg"},      {"legFR", "leg"},      {"head", "head"},  {"lids", "lids"},
                     {"zzz", "zzz"}};
    // The dog and cat swing from -22 to 22, the bear from -8 to 8.
    const double wag = kind == Species::Bear ? 8 : 22;
    // Tracks that loop end on the values they began with, or the loop would jump. In the walk,
    // diagonal legs move together and the body rises twice, at 0.15 and 0.45, when the legs pass
    // upright. For sleep the body sinks 44, leaving the near back hip 100 - 44 - 34 = 22 above the
    // ground; a leg reaches 63 below its hip, and 63 x 0.35 is about 22, so the squashed leg just
    // fits.
    r.animations = {
        Anim("idle", 1.6,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(0.8, 1.02, 1.04), Sc(1.6, 1, 1)}},
              {"head", {Rot(0, 0), Rot(0.8, 5), Rot(1.6, 0)}, {}, {}},
              {"tail", {Rot(0, -wag), Rot(0.4, wag), Rot(0.8, -wag), Rot(1.2, wag), Rot(1.6, -wag)}, {}, {}}}),
        Anim("walk", 0.6,
             {{"body", {}, {Tr(0, 0, 0), Tr(0.15, 0, 6), Tr(0.3, 0, 0), Tr(0.45, 0, 6), Tr(0.6, 0, 0)}, {}},
              {"legFR", {Rot(0, 24), Rot(0.3, -24), Rot(0.6, 24)}, {}, {}},
              {"legBL", {Rot(0, 24), Rot(0.3, -24), Rot(0.6, 24)}, {}, {}},
              {"legFL", {Rot(0, -24), Rot(0.3, 24), Rot(0.6, -24)}, {}, {}},
              {"legBR", {Rot(0, -24), Rot(0.3, 24), Rot(0.6, -24)}, {}, {}},
              {"tail", {Rot(0, -wag), Rot(0.3, wag), Rot(0.6, -wag)}, {}, {}}}),
        // The reaction: a start, a little hop with the head up, and back.
        Anim("react", 0.8,
             {{"body", {Rot(0, 0), Rot(0.2, 10), Rot(0.5, 6), Rot(0.8, 0)}, {Tr(0, 0, 0), Tr(0.2, 0, 36), Tr(0.4, 0, 0), Tr(0.8, 0, 0)}, {}},
              {"head", {Rot(0, 0), Rot(0.2, 16), Rot(0.5, -6), Rot(0.8, 0)}, {}, {}},
              {"legFR", {Rot(0, 0), Rot(0.2, 40), Rot(0.4, 0)}, {}, {}},
              {"legFL", {Rot(0, 0), Rot(0.2, 40), Rot(0.4, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.2, 40), Rot(0.8, 0)}, {}, {}}}),
        // Lying down asleep: legs tucked, the front paws out, the head on them, "z z".
        Anim("sleep", 2.4,
             {{"body", {}, {Tr(0, 0, -44), Tr(2.4, 0, -44)}, {Sc(0, 1, 1), Sc(1.2, 1.03, 1.06), Sc(2.4, 1, 1)}},
              {"head", {Rot(0, -14), Rot(1.2, -10), Rot(2.4, -14)}, {Tr(0, 6, -18), Tr(2.4, 6, -18)}, {}},
              {"legFL", {Rot(0, 70), Rot(2.4, 70)}, {}, {Sc(0, 1, 0.8), Sc(2.4, 1, 0.8)}},
              {"legFR", {Rot(0, 74), Rot(2.4, 74)}, {}, {Sc(0, 1, 0.8), Sc(2.4, 1, 0.8)}},
              {"legBL", {}, {}, {Sc(0, 1, 0.35), Sc(2.4, 1, 0.35)}},
              {"legBR", {}, {}, {Sc(0, 1, 0.35), Sc(2.4, 1, 0.35)}},
              {"tail", {Rot(0, -20), Rot(2.4, -20)}, {}, {}},
              {"zzz", {}, {Tr(0, 0, 0), Tr(1.2, 16, 26), Tr(2.4, 0, 0)}, {Sc(0, 0.6, 0.6), Sc(1.2, 1.1, 1.1), Sc(2.4, 0.6, 0.6)}}},
             "[ { \"slot\": \"lids\", \"attachment\": [ { \"time\": 0, \"name\": \"lids\" } ] }, "
             "{ \"slot\": \"zzz\", \"attachment\": [ { \"time\": 0, \"name\": \"zzz\" } ] } ]"),
    };
    return r;
}

RigOut Bird(const std::string& feathers) {
    RigOut r;
    r.folder = "Bird";
    r.file = "bird.json";
    r.parts = {{"body", 140, 110, 76, 55, BirdBody(feathers)},
               {"head", 70, 50, 20, 25, BirdHead()},
               {"wing", 70, 56, 56, 14, BirdWing(feathers)},
               {"legs", 40, 30, 20, 4, Line(-8, 0, -10, 20, 4, Pal::Orange) + Line(8, 0, 8, 20, 4, Pal::Orange)}};
    // The legs hang from the root and not from the body, so the feet stay planted when the body
    // tips in the idle peck.
    r.bones = R"(    { "name": "root" },
    { "name": "legs", "parent": "root", "y": 22 },
    { "name": "body", "parent": "root", "y": 58 },
    { "name": "head", "parent": "body", "x": 14, "y": 12 },
    { "name": "wing", "parent": "body", "x": -4, "y": 2 })";
    r.slots = R"(    { "name": "legs", "bone": "legs", "attachment": "legs" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "wing", "bone": "wing", "attachment": "wing" })";
    r.attachments = {{"legs", "legs"}, {"body", "body"}, {"head", "head"}, {"wing", "wing"}};
    // Head and wing are children of the body, so angles add up: at 0.6 in the idle peck the body's
    // -14 and the head's -20 tilt the beak by -34. The wing points backwards from its shoulder, so
    // a negative angle lifts it, and in flight the body is highest when the wing is down, at 0.2.
    r.animations = {
        Anim("idle", 1.2,
             {{"body", {Rot(0, 0), Rot(0.5, 0), Rot(0.6, -14), Rot(0.8, 0)}, {Tr(0, 0, 0), Tr(0.3, 0, 4), Tr(0.6, 0, 0)}, {}},
              {"head", {Rot(0, 0), Rot(0.3, 8), Rot(0.6, -20), Rot(0.8, 0)}, {}, {}},
              {"wing", {Rot(0, 0), Rot(1.0, 0), Rot(1.1, -12), Rot(1.2, 0)}, {}, {}}}),
        Anim("fly", 0.4,
             {{"wing", {Rot(0, -50), Rot(0.2, 40), Rot(0.4, -50)}, {}, {}},
              {"body", {}, {Tr(0, 0, 30), Tr(0.2, 0, 40), Tr(0.4, 0, 30)}, {}},
              {"legs", {}, {}, {Sc(0, 1, 0.4), Sc(0.4, 1, 0.4)}}}),
        Anim("react", 0.8,
             {{"body", {}, {Tr(0, 0, 0), Tr(0.15, 0, 30), Tr(0.3, 0, 0), Tr(0.8, 0, 0)}, {Sc(0, 1, 1), Sc(0.15, 0.94, 1.1), Sc(0.3, 1.08, 0.92), Sc(0.5, 1, 1)}},
              {"wing", {Rot(0, 0), Rot(0.1, -60), Rot(0.2, 30), Rot(0.3, -60), Rot(0.5, 0)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.15, 20), Rot(0.8, 0)}, {}, {}}}),
    };
    return r;
}

}  // namespace

void WriteAnimalRigs(const fs::path& res) {
    // The coats are chosen here, but the belly colours repeat those of the Dog, Cat and Bear props
    // and must change together with them.
    Quadruped(Species::Dog, "dog", "Dog", "#D39A5E", Pal::Cream).Write(res);
    Quadruped(Species::Cat, "cat", "Cat", Pal::Orange, Pal::Cream).Write(res);
    Quadruped(Species::Bear, "bear", "Bear", "#9A6234", "#E2B98A").Write(res);
    Bird(Pal::Blue).Write(res);
}

}  // namespace Art
