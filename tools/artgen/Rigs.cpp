/*
 * Builds three skeletons, a hero, a dragon and a fail sign, and returns each as one JSON text. A
 * rig function writes its images, bones, slots, skins and animations as separate fragments and
 * joins them at the end. The sections refer to each other by plain strings: slots name bones,
 * skins tie a slot and a key to an image path, and animations name bones and attachment keys. A
 * renamed bone, key or picture must therefore be changed in all the sections that use it.
 */
#include "Rigs.h"

#include <string>
#include <tuple>
#include <vector>

#include "RigJson.h"
#include "Svg.h"

namespace Art {


namespace {

// A face: the eyes and the mouth held from the start of an animation.
std::string Face(const std::string& eyes, const std::string& mouth) {
    // There is a single key at time 0 on each slot, so the expression holds for the whole
    // animation. The arguments are attachment keys from the hero's default skin, spelt with a
    // hyphen ("eyes-sad"), not picture names, which have an underscore ("eyes_sad").
    return "[ { \"slot\": \"eyes\", \"attachment\": [ { \"time\": 0, \"name\": \"" + eyes +
           "\" } ] }, { \"slot\": \"mouth\", \"attachment\": [ { \"time\": 0, \"name\": \"" + mouth + "\" } ] } ]";
}

// What the stories ask of their characters beyond walking and waving, and the
// expressions alone ("face/..."), to lay over any body animation on track 1.
std::vector<std::string> StoryAnimations() {
    // Animation name, then eyes key and mouth key. The keys must exist in the default skin that
    // HeroRig builds.
    const std::pair<const char*, std::pair<const char*, const char*>> faces[] = {
        {"neutral", {"eyes-open", "mouth-smile"}},     {"happy", {"eyes-happy", "mouth-grin"}},
        {"sad", {"eyes-sad", "mouth-sad"}},            {"surprised", {"eyes-surprised", "mouth-o"}},
        {"scared", {"eyes-scared", "mouth-scared"}},   {"angry", {"eyes-angry", "mouth-angry"}},
        {"thinking", {"eyes-thinking", "mouth-flat"}}};
    std::vector<std::string> a;
    // The bone list is empty, so these animations touch the eyes and mouth slots and leave the
    // pose alone. That is what lets them lie over a moving body.
    for (auto& [name, face] : faces) a.push_back(Anim(std::string("face/") + name, 0.1, {}, Face(face.first, face.second)));
    // Angles count anticlockwise with y upwards, and a limb hangs straight down at 0. So 160 lifts
    // armR, on the right, outward and almost upright, and -160 does the same for armL on the left.
    // The hip makes two hops of 30, and the first and last keys agree, so the cheer can repeat
    // without a jerk.
    a.push_back(Anim("cheer", 1.0,
                     {{"hip", {}, {Tr(0, 0, 0), Tr(0.25, 0, 30), Tr(0.5, 0, 0), Tr(0.75, 0, 30), Tr(1.0, 0, 0)}, {}},
                      {"armL", {Rot(0, -160), Rot(0.25, -130), Rot(0.5, -160), Rot(0.75, -130), Rot(1.0, -160)}, {}, {}},
                      {"armR", {Rot(0, 160), Rot(0.25, 130), Rot(0.5, 160), Rot(0.75, 130), Rot(1.0, 160)}, {}, {}},
                      {"head", {Rot(0, 0), Rot(0.25, 6), Rot(0.75, -6), Rot(1.0, 0)}, {}, {}}},
                     Face("eyes-happy", "mouth-grin")));
    // With the signs swapped against "cheer" the arms swing inward, bringing the hands up to the
    // face. At 140 armL, whose image reaches about 74 below its shoulder at (-40, 92), ends near
    // (8, 149) on the body, and the eyes sit around 160. The body dips every 0.3 s, four sobs in a
    // loop, while the head nods at half that pace.
    a.push_back(Anim("cry", 1.2,
                     {{"head", {Rot(0, -10), Rot(0.3, -14), Rot(0.6, -10), Rot(0.9, -14), Rot(1.2, -10)}, {Tr(0, 0, -6), Tr(1.2, 0, -6)}, {}},
                      {"armL", {Rot(0, 140), Rot(0.3, 150), Rot(0.6, 140), Rot(0.9, 150), Rot(1.2, 140)}, {}, {}},
                      {"armR", {Rot(0, -140), Rot(0.3, -150), Rot(0.6, -140), Rot(0.9, -150), Rot(1.2, -140)}, {}, {}},
                      {"body", {}, {Tr(0, 0, 0), Tr(0.15, 0, -3), Tr(0.3, 0, 0), Tr(0.45, 0, -3), Tr(0.6, 0, 0), Tr(0.75, 0, -3),
                                    Tr(0.9, 0, 0), Tr(1.05, 0, -3), Tr(1.2, 0, 0)}, {}}},
                     Face("eyes-sad", "mouth-sad")));
    // The body swings 3 px either way, twice in 0.4 s, and ends where it began, so the shiver runs
    // on when looped. The hip has two equal keys, which hold the crouch 8 px down; the legs splay
    // by 8 degrees in the same way.
    a.push_back(Anim("scared", 0.4,  // a shiver, hands up before the face
                     {{"body", {}, {Tr(0, -3, 0), Tr(0.1, 3, 0), Tr(0.2, -3, 0), Tr(0.3, 3, 0), Tr(0.4, -3, 0)}, {}},
                      {"hip", {}, {Tr(0, 0, -8), Tr(0.4, 0, -8)}, {}},
                      {"armL", {Rot(0, 120), Rot(0.2, 126), Rot(0.4, 120)}, {}, {}},
                      {"armR", {Rot(0, -120), Rot(0.2, -126), Rot(0.4, -120)}, {}, {}},
                      {"legL", {Rot(0, -8), Rot(0.4, -8)}, {}, {}},
                      {"legR", {Rot(0, 8), Rot(0.4, 8)}, {}, {}}},
                     Face("eyes-scared", "mouth-scared")));
    // This one plays once: it ends in a new pose, 10 px to the left with the arms still out at
    // 100. The hip peaks at 0.15 and lands at 0.35, and the legs close at the same moment, so
    // those times belong together.
    a.push_back(Anim("surprised", 0.8,  // a jump back, arms flung out
                     {{"hip", {}, {Tr(0, 0, 0), Tr(0.15, -6, 44), Tr(0.35, -10, 0), Tr(0.8, -10, 0)}, {}},
                      {"armL", {Rot(0, 0), Rot(0.15, -120), Rot(0.5, -100), Rot(0.8, -100)}, {}, {}},
                      {"armR", {Rot(0, 0), Rot(0.15, 120), Rot(0.5, 100), Rot(0.8, 100)}, {}, {}},
                      {"legL", {Rot(0, 0), Rot(0.15, -20), Rot(0.35, 0)}, {}, {}},
                      {"legR", {Rot(0, 0), Rot(0.15, 20), Rot(0.35, 0)}, {}, {}},
                      {"head", {Rot(0, 0), Rot(0.15, 8), Rot(0.8, 4)}, {}, {}}},
                     Face("eyes-surprised", "mouth-o")));
    // The arms are held by equal first and last keys, and the movement is in the head and the
    // body. Widening to 1.02 while shrinking to 0.98 gives a breath that keeps the body's area
    // nearly the same.
    a.push_back(Anim("think", 1.6,  // a hand at the chin, the head tilting
                     {{"armR", {Rot(0, -140), Rot(1.6, -140)}, {}, {}},
                      {"armL", {Rot(0, 30), Rot(1.6, 30)}, {}, {}},
                      {"head", {Rot(0, 6), Rot(0.8, 12), Rot(1.6, 6)}, {}, {}},
                      {"body", {}, {}, {Sc(0, 1, 1), Sc(0.8, 1.02, 0.98), Sc(1.6, 1, 1)}}},
                     Face("eyes-thinking", "mouth-flat")));
    // An arm at 90 points straight out to the right. It shoots up to 95, bobs to 88 and back, then
    // rests at 92. The head hangs on the body, so its lean adds up: -4 and -6 make -10 towards the
    // thing pointed at.
    a.push_back(Anim("point", 1.0,
                     {{"armR", {Rot(0, 0), Rot(0.2, 95), Rot(0.5, 88), Rot(0.8, 95), Rot(1.0, 92)}, {}, {}},
                      {"body", {Rot(0, 0), Rot(0.2, -4), Rot(1.0, -4)}, {}, {}},
                      {"head", {Rot(0, 0), Rot(0.2, -6), Rot(1.0, -6)}, {}, {}}},
                     Face("eyes-open", "mouth-o")));
    // A negative body angle leans to the right. The arms hang on the body and lean with it, so
    // armL at 100 points at 100 - 14 = 86, nearly level. The legs hang on the hip instead and keep
    // their own angles, one braced behind and one in front.
    a.push_back(Anim("push", 0.8,  // leaning into something on the right
                     {{"body", {Rot(0, -14), Rot(0.4, -18), Rot(0.8, -14)}, {}, {}},
                      {"hip", {}, {Tr(0, 0, -4), Tr(0.4, 6, -6), Tr(0.8, 0, -4)}, {}},
                      {"armL", {Rot(0, 100), Rot(0.4, 96), Rot(0.8, 100)}, {}, {}},
                      {"armR", {Rot(0, 96), Rot(0.4, 92), Rot(0.8, 96)}, {}, {}},
                      {"legL", {Rot(0, -26), Rot(0.4, -30), Rot(0.8, -26)}, {}, {}},
                      {"legR", {Rot(0, 14), Rot(0.4, 18), Rot(0.8, 14)}, {}, {}}},
                     Face("eyes-angry", "mouth-angry")));
    // The arms turn back just as much as the body leans, so they keep pointing along the rope. For
    // armL that is 14 + 70 = 84 at the start and 20 + 64 = 84 at 0.4; armR stays at 78 likewise.
    // Change the lean and the arm keys must change with it. The hip slides 8 px back with the
    // heave.
    a.push_back(Anim("pull", 0.8,  // leaning back on a rope held out to the right
                     {{"body", {Rot(0, 14), Rot(0.4, 20), Rot(0.8, 14)}, {}, {}},
                      {"hip", {}, {Tr(0, -4, -6), Tr(0.4, -12, -8), Tr(0.8, -4, -6)}, {}},
                      {"armL", {Rot(0, 70), Rot(0.4, 64), Rot(0.8, 70)}, {}, {}},
                      {"armR", {Rot(0, 64), Rot(0.4, 58), Rot(0.8, 64)}, {}, {}},
                      {"legL", {Rot(0, -12), Rot(0.8, -12)}, {}, {}},
                      {"legR", {Rot(0, 24), Rot(0.4, 28), Rot(0.8, 24)}, {}, {}}},
                     Face("eyes-angry", "mouth-angry")));
    // The arm goes from -150 to 120 between 0.3 and 0.45, 270 degrees in 0.15 s, and that snap is
    // what makes the throw. The body leans back by 10 and then forward by 10 on the same two keys,
    // with armL swinging against it. The last pose is not the first, so it is meant to play once.
    a.push_back(Anim("throw", 0.8,  // wind up behind, then let go forward
                     {{"armR", {Rot(0, 0), Rot(0.3, -150), Rot(0.45, 120), Rot(0.8, 60)}, {}, {}},
                      {"armL", {Rot(0, 0), Rot(0.3, 40), Rot(0.45, -30), Rot(0.8, -10)}, {}, {}},
                      {"body", {Rot(0, 0), Rot(0.3, 10), Rot(0.45, -10), Rot(0.8, -4)}, {}, {}},
                      {"legR", {Rot(0, 0), Rot(0.45, 16), Rot(0.8, 10)}, {}, {}}},
                     Face("eyes-open", "mouth-grin")));
    // The hip drops from 66 to 32 above the ground, and both legs turn almost level to the right,
    // a little apart so that both can be seen. The pose is held by pairs of equal keys; just the
    // body breathes.
    a.push_back(Anim("sit", 1.6,
                     {{"hip", {}, {Tr(0, 0, -34), Tr(1.6, 0, -34)}, {}},
                      {"legL", {Rot(0, 86), Rot(1.6, 86)}, {}, {}},
                      {"legR", {Rot(0, 80), Rot(1.6, 80)}, {}, {}},
                      {"armL", {Rot(0, 20), Rot(1.6, 20)}, {}, {}},
                      {"armR", {Rot(0, -20), Rot(1.6, -20)}, {}, {}},
                      {"body", {}, {}, {Sc(0, 1, 1), Sc(0.8, 1.02, 0.98), Sc(1.6, 1, 1)}}},
                     Face("eyes-open", "mouth-smile")));
    // The body and the legs are children of the hip, so turning the hip by 90 lays the whole
    // figure down. The hip must sink as it turns: 66 - 50 leaves it 16 above the ground, where
    // otherwise the figure would lie in the air. The pose then stays put from 0.65 to the end.
    a.push_back(Anim("fall", 1.0,  // tipping over backwards, ending flat on the ground
                     {{"hip", {Rot(0, 0), Rot(0.5, 84), Rot(0.65, 90), Rot(1.0, 90)},
                       {Tr(0, 0, 0), Tr(0.5, -20, -40), Tr(0.65, -26, -50), Tr(1.0, -26, -50)}, {}},
                      {"armL", {Rot(0, 0), Rot(0.3, -120), Rot(0.65, -60), Rot(1.0, -60)}, {}, {}},
                      {"armR", {Rot(0, 0), Rot(0.3, 120), Rot(0.65, 60), Rot(1.0, 60)}, {}, {}},
                      {"legL", {Rot(0, 0), Rot(0.3, 30), Rot(0.65, 10), Rot(1.0, 10)}, {}, {}},
                      {"legR", {Rot(0, 0), Rot(0.3, 40), Rot(0.65, 20), Rot(1.0, 20)}, {}, {}}},
                     Face("eyes-closed", "mouth-o")));
    // The arms run half a turn apart and make one full turn in a loop. Their angles go on rising
    // to 360 and 540 and do not fall back to 0 and 180: the pose is the same, but the arm keeps
    // turning one way. The head is turned back by 50, so with the hip at -70 it tips by just 20.
    a.push_back(Anim("swim", 0.8,  // lying on the water, arms turning, legs kicking
                     {{"hip", {Rot(0, -70), Rot(0.8, -70)}, {Tr(0, 0, 20), Tr(0.4, 0, 26), Tr(0.8, 0, 20)}, {}},
                      {"armL", {Rot(0, 0), Rot(0.4, 180), Rot(0.8, 360)}, {}, {}},
                      {"armR", {Rot(0, 180), Rot(0.4, 360), Rot(0.8, 540)}, {}, {}},
                      {"legL", {Rot(0, -16), Rot(0.2, 16), Rot(0.4, -16), Rot(0.6, 16), Rot(0.8, -16)}, {}, {}},
                      {"legR", {Rot(0, 16), Rot(0.2, -16), Rot(0.4, 16), Rot(0.6, -16), Rot(0.8, 16)}, {}, {}},
                      {"head", {Rot(0, 50), Rot(0.8, 50)}, {}, {}}},
                     Face("eyes-closed", "mouth-o")));
    // Two strides in 0.4 s: the legs swap ends at 0.2, and the hip is highest at 0.1 and 0.3, as
    // they pass each other. An arm swings against the leg on its own side, -60 with 46.
    a.push_back(Anim("run", 0.4,
                     {{"hip", {}, {Tr(0, 0, 0), Tr(0.1, 0, 14), Tr(0.2, 0, 0), Tr(0.3, 0, 14), Tr(0.4, 0, 0)}, {}},
                      {"body", {Rot(0, -10), Rot(0.4, -10)}, {}, {}},
                      {"legL", {Rot(0, 46), Rot(0.2, -46), Rot(0.4, 46)}, {}, {}},
                      {"legR", {Rot(0, -46), Rot(0.2, 46), Rot(0.4, -46)}, {}, {}},
                      {"armL", {Rot(0, -60), Rot(0.2, 60), Rot(0.4, -60)}, {}, {}},
                      {"armR", {Rot(0, 60), Rot(0.2, -60), Rot(0.4, 60)}, {}, {}}},
                     Face("eyes-open", "mouth-grin")));
    // The legs trade places every 0.6 s, while the hip rises 6 px midway through a step and sinks
    // again. Both arms stay on the right-hand side, between 40 and 60, held out in front.
    a.push_back(Anim("sneak", 1.2,  // crouched, slow high steps on tiptoe
                     {{"hip", {}, {Tr(0, 0, -14), Tr(0.3, 0, -8), Tr(0.6, 0, -14), Tr(0.9, 0, -8), Tr(1.2, 0, -14)}, {}},
                      {"body", {Rot(0, -12), Rot(1.2, -12)}, {}, {}},
                      {"legL", {Rot(0, 30), Rot(0.6, -10), Rot(1.2, 30)}, {}, {}},
                      {"legR", {Rot(0, -10), Rot(0.6, 30), Rot(1.2, -10)}, {}, {}},
                      {"armL", {Rot(0, 60), Rot(0.6, 40), Rot(1.2, 60)}, {}, {}},
                      {"armR", {Rot(0, 40), Rot(0.6, 60), Rot(1.2, 40)}, {}, {}},
                      {"head", {Rot(0, -6), Rot(0.6, 4), Rot(1.2, -6)}, {}, {}}},
                     Face("eyes-thinking", "mouth-flat")));
    // The hip and leg values are the same as in "sit", so the two poses match; keep them in step.
    // The breath takes the full 2.4 s, and the head sinks to 22 when the body is widest.
    a.push_back(Anim("sleep", 2.4,  // sitting slumped, the head nodding with each breath
                     {{"hip", {}, {Tr(0, 0, -34), Tr(2.4, 0, -34)}, {}},
                      {"legL", {Rot(0, 86), Rot(2.4, 86)}, {}, {}},
                      {"legR", {Rot(0, 80), Rot(2.4, 80)}, {}, {}},
                      {"body", {Rot(0, 6), Rot(2.4, 6)}, {}, {Sc(0, 1, 1), Sc(1.2, 1.03, 0.97), Sc(2.4, 1, 1)}},
                      {"head", {Rot(0, 14), Rot(1.2, 22), Rot(2.4, 14)}, {}, {}},
                      {"armL", {Rot(0, 10), Rot(2.4, 10)}, {}, {}},
                      {"armR", {Rot(0, -6), Rot(2.4, -6)}, {}, {}}},
                     Face("eyes-closed", "mouth-flat")));
    return a;
}

}  // namespace

// The hero: feet at the origin, about 270 px tall. Skins "Zeraz" (boy) and "Girl".
std::string HeroRig() {
    const std::string P = "Skeletons/Hero/";
    std::vector<std::string> images;
    // Picture name, width and height. The sizes are the same as those given to Att below, and the
    // path is built the same way, so a picture that is added or resized has to be changed in both
    // places.
    for (auto [n, w, h] : std::vector<std::tuple<std::string, int, int>>{
             {"head_zeraz", 140, 150}, {"head_girl", 140, 150}, {"eyes_open", 80, 30}, {"eyes_closed", 80, 30},
             {"eyes_sad", 80, 30}, {"body_zeraz", 100, 110}, {"body_girl", 100, 110}, {"arm_zeraz", 30, 80},
             {"arm_girl", 30, 80}, {"leg_zeraz", 36, 70}, {"leg_girl", 36, 70}, {"eyes_happy", 90, 44},
             {"eyes_surprised", 90, 44}, {"eyes_scared", 90, 44}, {"eyes_angry", 90, 44}, {"eyes_thinking", 90, 44},
             {"mouth_smile", 40, 24}, {"mouth_grin", 40, 24}, {"mouth_sad", 40, 24}, {"mouth_o", 40, 24},
             {"mouth_scared", 40, 24}, {"mouth_angry", 40, 24}, {"mouth_flat", 40, 24}})
        images.push_back("    { \"path\": \"" + P + n + ".svg\", \"width\": " + std::to_string(w) + ", \"height\": " +
                         std::to_string(h) + " }");
    // Positions are relative to the parent, y upwards, and parents stand before their children.
    // The head is at 66 + 0 + 100 = 166 above the feet. The legs hang on the hip and not on the
    // body, so the body can lean or breathe without moving them. No comma follows the last entry,
    // since the text is set inside brackets at the end.
    std::string bones = R"(    { "name": "root" },
    { "name": "hip", "parent": "root", "y": 66 },
    { "name": "body", "parent": "hip", "y": 0 },
    { "name": "head", "parent": "body", "y": 100 },
    { "name": "armL", "parent": "body", "x": -40, "y": 92 },
    { "name": "armR", "parent": "body", "x": 40, "y": 92 },
    { "name": "legL", "parent": "hip", "x": -20, "y": 4 },
    { "name": "legR", "parent": "hip", "x": 20, "y": 4 })";
    // The order settles what covers what: armL lies behind the body, armR in front of everything,
    // and the eyes and mouth come after the head so that they lie on top of it. The attachment is
    // a key to look up in the skin, which is why both arms can say "arm".
    std::string slots = R"(    { "name": "armL", "bone": "armL", "attachment": "arm" },
    { "name": "legL", "bone": "legL", "attachment": "leg" },
    { "name": "legR", "bone": "legR", "attachment": "leg" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "eyes", "bone": "head", "attachment": "eyes-open" },
    { "name": "mouth", "bone": "head", "attachment": "mouth-smile" },
    { "name": "armR", "bone": "armR", "attachment": "arm" })";
    // Both skins fill the same slots under the same keys and differ just in the pictures, so
    // bones, slots and animations serve either one. `who` becomes part of the file name and must
    // match the image list.
    auto skin = [&](const std::string& name, const std::string& who) {
        // The offsets put the bone at the joint. An arm picture 80 tall with its centre at -34
        // reaches from 6 above the bone to 74 below it, so it turns about the shoulder. Legs, body
        // and head are placed in the same manner.
        std::vector<std::string> a = {
            Att("head", "head", P + "head_" + who + ".svg", 140, 150, 0, 64),
            Att("body", "body", P + "body_" + who + ".svg", 100, 110, 0, 50),
            Att("armL", "arm", P + "arm_" + who + ".svg", 30, 80, 0, -34),
            Att("armR", "arm", P + "arm_" + who + ".svg", 30, 80, 0, -34),
            Att("legL", "leg", P + "leg_" + who + ".svg", 36, 70, 0, -32),
            Att("legR", "leg", P + "leg_" + who + ".svg", 36, 70, 0, -32),
        };
        return "    { \"name\": \"" + name + "\", \"attachments\": [\n" + Join(a) + "\n    ]}";
    };
    // The faces stand here once and are shared by both characters. The larger eye pictures, 44
    // tall against 30, sit at 64 instead of 60. Keys used by Face and blink come from this list.
    std::string defaultSkin = "    { \"name\": \"default\", \"attachments\": [\n" +
                              Join({Att("eyes", "eyes-open", P + "eyes_open.svg", 80, 30, 0, 60),
                                    Att("eyes", "eyes-closed", P + "eyes_closed.svg", 80, 30, 0, 60),
                                    Att("eyes", "eyes-sad", P + "eyes_sad.svg", 80, 30, 0, 60),
                                    Att("eyes", "eyes-happy", P + "eyes_happy.svg", 90, 44, 0, 64),
                                    Att("eyes", "eyes-surprised", P + "eyes_surprised.svg", 90, 44, 0, 64),
                                    Att("eyes", "eyes-scared", P + "eyes_scared.svg", 90, 44, 0, 64),
                                    Att("eyes", "eyes-angry", P + "eyes_angry.svg", 90, 44, 0, 64),
                                    Att("eyes", "eyes-thinking", P + "eyes_thinking.svg", 90, 44, 0, 64),
                                    Att("mouth", "mouth-smile", P + "mouth_smile.svg", 40, 24, 0, 15),
                                    Att("mouth", "mouth-grin", P + "mouth_grin.svg", 40, 24, 0, 15),
                                    Att("mouth", "mouth-sad", P + "mouth_sad.svg", 40, 24, 0, 15),
                                    Att("mouth", "mouth-o", P + "mouth_o.svg", 40, 24, 0, 15),
                                    Att("mouth", "mouth-scared", P + "mouth_scared.svg", 40, 24, 0, 15),
                                    Att("mouth", "mouth-angry", P + "mouth_angry.svg", 40, 24, 0, 15),
                                    Att("mouth", "mouth-flat", P + "mouth_flat.svg", 40, 24, 0, 15)}) +
                              "\n    ]}";
    // Shuts the eyes at `at` and opens them 0.12 s later, with a smile throughout. The call below
    // uses 1.2, so they open again at 1.32, inside the 1.6 s of "idle"; a later time must leave
    // room for that.
    auto blink = [](double at) {
        return "[ { \"slot\": \"eyes\", \"attachment\": [ { \"time\": 0, \"name\": \"eyes-open\" }, { \"time\": " + Num(at) +
               ", \"name\": \"eyes-closed\" }, { \"time\": " + Num(at + 0.12) + ", \"name\": \"eyes-open\" } ] }, " +
               "{ \"slot\": \"mouth\", \"attachment\": [ { \"time\": 0, \"name\": \"mouth-smile\" } ] } ]";
    };
    // Despite its name, `eyes` is a whole face, shut eyes with a grin, used for two of the winning
    // moves. `neutral` is the plain face for walking and climbing.
    const std::string eyes = Face("eyes-closed", "mouth-grin"), neutral = Face("eyes-open", "mouth-smile");
    // These animations end on the pose they start from and so can loop, except "fail", which
    // slumps and stays down. Walking follows the same pattern as "run", slower and smaller: 28
    // degrees in 0.6 s. In "climb" the hands take turns, armL high at 160 while armR is low at
    // -120, and the reverse at 0.4. In the spin a negative x scale mirrors the figure, so the hip
    // goes from 1 through nearly 0 to -1 and back, and the turned half shows the mirrored front.
    std::vector<std::string> anims = {
        Anim("idle", 1.6,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(0.8, 1.03, 0.97), Sc(1.6, 1, 1)}},
              {"head", {Rot(0, 0), Rot(0.8, 3), Rot(1.6, 0)}, {}, {}},
              {"armL", {Rot(0, -4), Rot(0.8, -8), Rot(1.6, -4)}, {}, {}},
              {"armR", {Rot(0, 4), Rot(0.8, 8), Rot(1.6, 4)}, {}, {}}},
             blink(1.2)),
        Anim("walk", 0.6,
             {{"hip", {}, {Tr(0, 0, 0), Tr(0.15, 0, 8), Tr(0.3, 0, 0), Tr(0.45, 0, 8), Tr(0.6, 0, 0)}, {}},
              {"legL", {Rot(0, 28), Rot(0.3, -28), Rot(0.6, 28)}, {}, {}},
              {"legR", {Rot(0, -28), Rot(0.3, 28), Rot(0.6, -28)}, {}, {}},
              {"armL", {Rot(0, -30), Rot(0.3, 30), Rot(0.6, -30)}, {}, {}},
              {"armR", {Rot(0, 30), Rot(0.3, -30), Rot(0.6, 30)}, {}, {}},
              {"head", {Rot(0, 2), Rot(0.3, -2), Rot(0.6, 2)}, {}, {}}},
             neutral),
        Anim("wave", 1.2,
             {{"armR", {Rot(0, 0), Rot(0.2, 150), Rot(0.4, 120), Rot(0.6, 160), Rot(0.8, 120), Rot(1.0, 150), Rot(1.2, 0)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.3, -6), Rot(0.9, -6), Rot(1.2, 0)}, {}, {}}},
             Face("eyes-open", "mouth-grin")),
        Anim("climb", 0.8,
             {{"armL", {Rot(0, 160), Rot(0.4, 120), Rot(0.8, 160)}, {}, {}},
              {"armR", {Rot(0, -120), Rot(0.4, -160), Rot(0.8, -120)}, {}, {}},
              {"legL", {Rot(0, 30), Rot(0.4, 0), Rot(0.8, 30)}, {}, {}},
              {"legR", {Rot(0, 0), Rot(0.4, -30), Rot(0.8, 0)}, {}, {}}},
             neutral),
        Anim("fail", 1.2,
             {{"body", {Rot(0, 0), Rot(0.3, -8), Rot(1.2, -10)}, {}, {Sc(0, 1, 1), Sc(0.3, 1.05, 0.9), Sc(1.2, 1.05, 0.9)}},
              {"head", {Rot(0, 0), Rot(0.3, 12), Rot(0.6, -10), Rot(1.2, -14)}, {Tr(0, 0, 0), Tr(0.3, 0, -8), Tr(1.2, 0, -8)}, {}},
              {"armL", {Rot(0, 0), Rot(0.3, 40), Rot(1.2, 10)}, {}, {}},
              {"armR", {Rot(0, 0), Rot(0.3, -40), Rot(1.2, -10)}, {}, {}}},
             Face("eyes-sad", "mouth-sad")),
        Anim("general/win3", 1.0,  // the jump for joy
             {{"hip", {}, {Tr(0, 0, 0), Tr(0.25, 0, 60), Tr(0.5, 0, 0), Tr(0.75, 0, 60), Tr(1.0, 0, 0)}, {}},
              {"armL", {Rot(0, -150), Rot(0.25, -170), Rot(0.5, -150), Rot(0.75, -170), Rot(1.0, -150)}, {}, {}},
              {"armR", {Rot(0, 150), Rot(0.25, 170), Rot(0.5, 150), Rot(0.75, 170), Rot(1.0, 150)}, {}, {}},
              {"legL", {Rot(0, 0), Rot(0.25, 20), Rot(0.5, 0), Rot(0.75, 20), Rot(1.0, 0)}, {}, {}},
              {"legR", {Rot(0, 0), Rot(0.25, -20), Rot(0.5, 0), Rot(0.75, -20), Rot(1.0, 0)}, {}, {}}},
             eyes),
        Anim("general/win5", 1.2,  // the side-to-side sway
             {{"body", {Rot(0, 10), Rot(0.3, -10), Rot(0.6, 10), Rot(0.9, -10), Rot(1.2, 10)}, {}, {}},
              {"hip", {}, {Tr(0, -10, 0), Tr(0.3, 10, 6), Tr(0.6, -10, 0), Tr(0.9, 10, 6), Tr(1.2, -10, 0)}, {}},
              {"armL", {Rot(0, -120), Rot(0.3, -60), Rot(0.6, -120), Rot(0.9, -60), Rot(1.2, -120)}, {}, {}},
              {"armR", {Rot(0, 60), Rot(0.3, 120), Rot(0.6, 60), Rot(0.9, 120), Rot(1.2, 60)}, {}, {}}},
             Face("eyes-happy", "mouth-grin")),
        Anim("general/win6", 1.0,  // the spin
             // The hip carries the body and the legs, so the whole figure turns
             // edge-on and round together, as a spin seen from the front does.
             {{"hip", {}, {Tr(0, 0, 0), Tr(0.5, 0, 30), Tr(1.0, 0, 0)},
               {Sc(0, 1, 1), Sc(0.125, 0.72, 1), Sc(0.25, 0.12, 1), Sc(0.375, -0.72, 1), Sc(0.5, -1, 1), Sc(0.625, -0.72, 1),
                Sc(0.75, -0.12, 1), Sc(0.875, 0.72, 1), Sc(1.0, 1, 1)}},
              {"armL", {Rot(0, -100), Rot(1.0, -100)}, {}, {}},
              {"armR", {Rot(0, 100), Rot(1.0, 100)}, {}, {}}},
             Face("eyes-happy", "mouth-grin")),
        Anim("general/win7", 0.8,  // the fist pump
             {{"armR", {Rot(0, 100), Rot(0.2, 170), Rot(0.4, 100), Rot(0.6, 170), Rot(0.8, 100)}, {}, {}},
              {"armL", {Rot(0, -20), Rot(0.8, -20)}, {}, {}},
              {"hip", {}, {Tr(0, 0, 0), Tr(0.2, 0, -10), Tr(0.4, 0, 0), Tr(0.6, 0, -10), Tr(0.8, 0, 0)}, {}},
              {"head", {Rot(0, 0), Rot(0.2, 8), Rot(0.4, 0), Rot(0.6, 8), Rot(0.8, 0)}, {}, {}}},
             eyes),
    };
    // The two lists share no names, and new ones should keep it so, since animations are known by
    // name.
    for (auto& a : StoryAnimations()) anims.push_back(a);
    // The fragments carry neither outer brackets nor a trailing comma; both are added here, so the
    // order and the commas of this expression decide whether the JSON is valid. The longer blend
    // of 0.2 is listed for idle to walk alone, not for the way back.
    return "{\n  \"version\": 1,\n  \"images\": [\n" + Join(images) + "\n  ],\n  \"bones\": [\n" + bones +
           "\n  ],\n  \"slots\": [\n" + slots + "\n  ],\n  \"skins\": [\n" + defaultSkin + ",\n" + skin("Zeraz", "zeraz") +
           ",\n" + skin("Girl", "girl") + "\n  ],\n" +
           "  \"mix\": { \"default\": 0.15, \"pairs\": [ { \"from\": \"idle\", \"to\": \"walk\", \"duration\": 0.2 } ] },\n" +
           "  \"animations\": [\n" + Join(anims) + "\n  ]\n}\n";
}

// The dragon of the cave: sleeps, wakes, roars (with fire).
std::string DragonRig() {
    const std::string P = "Skeletons/Dragon/";
    std::vector<std::string> images;
    // As with the hero, the names here must match the paths in the skin. One foot picture serves
    // both feet.
    for (auto [n, w, h] : std::vector<std::tuple<std::string, int, int>>{
             {"body", 360, 240}, {"head", 220, 170}, {"eye_open", 50, 40}, {"eye_closed", 50, 40}, {"jaw", 160, 60},
             {"tail", 220, 120}, {"wing", 220, 180}, {"foot", 90, 50}, {"zzz", 90, 90}, {"fire", 200, 100}})
        images.push_back("    { \"path\": \"" + P + n + ".svg\", \"width\": " + std::to_string(w) + ", \"height\": " +
                         std::to_string(h) + " }");
    // The chain runs body, neck, head, and the jaw, the fire and the zzz hang on the head, so one
    // turn of the neck moves them all. The feet are at 120 - 100 = 20, which puts the bottom of
    // their 50 px picture about on the ground.
    std::string bones = R"(    { "name": "root" },
    { "name": "body", "parent": "root", "y": 120 },
    { "name": "tail", "parent": "body", "x": -150, "y": -10 },
    { "name": "wing", "parent": "body", "x": -20, "y": 60 },
    { "name": "neck", "parent": "body", "x": 120, "y": 30 },
    { "name": "head", "parent": "neck", "x": 30, "y": 10 },
    { "name": "footL", "parent": "body", "x": -95, "y": -100 },
    { "name": "footR", "parent": "body", "x": 85, "y": -100 },
    { "name": "jaw", "parent": "head", "x": 10, "y": -40 },
    { "name": "fire", "parent": "head", "x": 200, "y": -20 },
    { "name": "zzz", "parent": "head", "x": 60, "y": 110 })";
    // The starting state is asleep: the eye is shut and the zzz shows. The fire slot has no
    // attachment, so nothing is drawn there until "roar" gives it one. The jaw comes before the
    // head, which covers its hinge.
    std::string slots = R"(    { "name": "tail", "bone": "tail", "attachment": "tail" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "footL", "bone": "footL", "attachment": "foot" },
    { "name": "footR", "bone": "footR", "attachment": "foot" },
    { "name": "wing", "bone": "wing", "attachment": "wing" },
    { "name": "jaw", "bone": "jaw", "attachment": "jaw" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "eye", "bone": "head", "attachment": "eye-closed" },
    { "name": "zzz", "bone": "zzz", "attachment": "zzz" },
    { "name": "fire", "bone": "fire" })";
    // The tail is centred 100 px left of its bone, so its 220 px reach from -210 to 10 and it
    // swings from the end at the body. The jaw is shifted right for the same reason. The two eye
    // pictures share one place, so swapping them does not move the eye.
    std::string skin = "    { \"name\": \"default\", \"attachments\": [\n" +
                       Join({Att("tail", "tail", P + "tail.svg", 220, 120, -100, 0),
                             Att("body", "body", P + "body.svg", 360, 240, 0, 0),
                             Att("footL", "foot", P + "foot.svg", 90, 50, 0, 0),
                             Att("footR", "foot", P + "foot.svg", 90, 50, 0, 0),
                             Att("wing", "wing", P + "wing.svg", 200, 160, -10, 70),
                             Att("jaw", "jaw", P + "jaw.svg", 160, 60, 60, 0),
                             Att("head", "head", P + "head.svg", 220, 170, 60, 20),
                             Att("eye", "eye-open", P + "eye_open.svg", 50, 40, 110, 40),
                             Att("eye", "eye-closed", P + "eye_closed.svg", 50, 40, 110, 40),
                             Att("zzz", "zzz", P + "zzz.svg", 90, 90, 0, 0),
                             Att("fire", "fire", P + "fire.svg", 200, 100, 0, 0)}) +
                       "\n    ]}";
    // `keys` is one or more finished key objects, separated by commas. A null name in a key clears
    // the slot.
    auto slot = [](const std::string& name, const std::string& keys) {
        return "{ \"slot\": \"" + name + "\", \"attachment\": [ " + keys + " ] }";
    };
    // "sleep" relies on the starting state for its zzz, and the other three clear it at time 0.
    // "wake" begins with the neck at -30 and 40 px down, just as "sleep" holds it, and ends at 0,
    // where "idle" starts, so the three follow on without a jump. In "roar" the jaw is fully open
    // from 0.3 to 1.1; the fire appears at 0.25 and goes at 1.3, before the end, so none is left
    // burning afterwards.
    std::vector<std::string> anims = {
        Anim("sleep", 2.4,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(1.2, 1.02, 1.06), Sc(2.4, 1, 1)}},
              {"neck", {Rot(0, -30), Rot(2.4, -30)}, {Tr(0, 0, -40), Tr(2.4, 0, -40)}, {}},
              {"zzz", {}, {Tr(0, 0, 0), Tr(1.2, 20, 30), Tr(2.4, 0, 0)}, {Sc(0, 0.6, 0.6), Sc(1.2, 1.1, 1.1), Sc(2.4, 0.6, 0.6)}},
              {"tail", {Rot(0, 0), Rot(1.2, 6), Rot(2.4, 0)}, {}, {}}},
             "[ " + slot("eye", "{ \"time\": 0, \"name\": \"eye-closed\" }") + " ]"),
        Anim("idle", 1.6,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(0.8, 1.02, 1.03), Sc(1.6, 1, 1)}},
              {"neck", {Rot(0, 0), Rot(0.8, 5), Rot(1.6, 0)}, {}, {}},
              {"wing", {Rot(0, 0), Rot(0.8, 10), Rot(1.6, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.8, -10), Rot(1.6, 0)}, {}, {}}},
             "[ " + slot("eye", "{ \"time\": 0, \"name\": \"eye-open\" }") + ", " +
                 slot("zzz", "{ \"time\": 0, \"name\": null }") + " ]"),
        Anim("wake", 1.0,
             {{"neck", {Rot(0, -30), Rot(0.6, 10), Rot(1.0, 0)}, {Tr(0, 0, -40), Tr(0.6, 0, 10), Tr(1.0, 0, 0)}, {}},
              {"wing", {Rot(0, 0), Rot(0.5, 30), Rot(1.0, 0)}, {}, {}}},
             "[ " + slot("eye", "{ \"time\": 0, \"name\": \"eye-closed\" }, { \"time\": 0.4, \"name\": \"eye-open\" }") + ", " +
                 slot("zzz", "{ \"time\": 0, \"name\": null }") + " ]"),
        Anim("roar", 1.4,
             {{"neck", {Rot(0, 0), Rot(0.3, 12), Rot(1.1, 12), Rot(1.4, 0)}, {}, {}},
              {"jaw", {Rot(0, 0), Rot(0.3, -30), Rot(1.1, -30), Rot(1.4, 0)}, {}, {}},
              {"wing", {Rot(0, 0), Rot(0.2, 40), Rot(0.4, 0), Rot(0.6, 40), Rot(0.8, 0), Rot(1.4, 0)}, {}, {}},
              {"fire", {}, {}, {Sc(0, 0.2, 0.2), Sc(0.3, 0.4, 0.6), Sc(0.7, 1.4, 1.2), Sc(1.1, 1.5, 1.3), Sc(1.4, 0.2, 0.2)}}},
             "[ " + slot("eye", "{ \"time\": 0, \"name\": \"eye-open\" }") + ", " +
                 slot("zzz", "{ \"time\": 0, \"name\": null }") + ", " +
                 slot("fire", "{ \"time\": 0.25, \"name\": \"fire\" }, { \"time\": 1.3, \"name\": null }") + " ]"),
    };
    return "{\n  \"version\": 1,\n  \"images\": [\n" + Join(images) + "\n  ],\n  \"bones\": [\n" + bones +
           "\n  ],\n  \"slots\": [\n" + slots + "\n  ],\n  \"skins\": [\n" + skin + "\n  ],\n" +
           "  \"mix\": { \"default\": 0.2 },\n  \"animations\": [\n" + Join(anims) + "\n  ]\n}\n";
}

// The fail popup's picture: a rain cloud over an "Oh no!" sign; one animation, "animation".
std::string GameOverRig() {
    const std::string P = "Skeletons/GameOver/";
    // Written out by hand, as there are just three pictures; the drops share one.
    std::string images = "    { \"path\": \"" + P + "sign.svg\", \"width\": 620, \"height\": 260 },\n    { \"path\": \"" + P +
                         "cloud.svg\", \"width\": 300, \"height\": 180 },\n    { \"path\": \"" + P +
                         "drop.svg\", \"width\": 30, \"height\": 44 }";
    // The drops hang on the cloud and drift along with it. They rest at 260 - 80 = 180, across the
    // lower edge of the cloud, which is at 170.
    std::string bones = R"(    { "name": "root" },
    { "name": "sign", "parent": "root", "y": 0 },
    { "name": "cloud", "parent": "root", "y": 260 },
    { "name": "drop1", "parent": "cloud", "x": -70, "y": -80 },
    { "name": "drop2", "parent": "cloud", "x": 0, "y": -80 },
    { "name": "drop3", "parent": "cloud", "x": 70, "y": -80 })";
    // The drops come first, so they start out behind the cloud and end behind the sign, whose top
    // edge is at 130.
    std::string slots = R"(    { "name": "drop1", "bone": "drop1", "attachment": "drop" },
    { "name": "drop2", "bone": "drop2", "attachment": "drop" },
    { "name": "drop3", "bone": "drop3", "attachment": "drop" },
    { "name": "cloud", "bone": "cloud", "attachment": "cloud" },
    { "name": "sign", "bone": "sign", "attachment": "sign" })";
    std::string skin = "    { \"name\": \"default\", \"attachments\": [\n" +
                       Join({Att("sign", "sign", P + "sign.svg", 620, 260, 0, 0),
                             Att("cloud", "cloud", P + "cloud.svg", 300, 180, 0, 0),
                             Att("drop1", "drop", P + "drop.svg", 30, 44, 0, 0),
                             Att("drop2", "drop", P + "drop.svg", 30, 44, 0, 0),
                             Att("drop3", "drop", P + "drop.svg", 30, 44, 0, 0)}) +
                       "\n    ]}";
    // One drop's loop: wait until `offset`, fall 120 px in 0.6 s, then start again from the cloud.
    // The last key is fixed at 1.6, the length of the animation below, so `offset` + 0.6001 must
    // stay under that.
    auto drop = [](const std::string& bone, double offset) {
        // For offset 0.5 the drop falls from 0.5 to 1.1 and shrinks away between 1.0 and 1.1. The
        // next keys, 0.0001 s later, put it back on top at full size, so it jumps there while
        // invisible and is not seen gliding upwards.
        return BoneAnim{bone, {}, {Tr(0, 0, 0), Tr(offset, 0, 0), Tr(offset + 0.6, 0, -120), Tr(offset + 0.6001, 0, 0), Tr(1.6, 0, 0)},
                        {Sc(0, 1, 1), Sc(offset + 0.5, 1, 1), Sc(offset + 0.6, 0, 0), Sc(offset + 0.6001, 1, 1)}};
    };
    // The starts 0, 0.5 and 0.9 stagger the drops, and the last lands at 1.5, just inside the
    // loop. No slot list is passed, so the pictures stay as the slots set them.
    std::vector<std::string> anims = {
        Anim("animation", 1.6,
             {{"sign", {Rot(0, -4), Rot(0.8, 4), Rot(1.6, -4)}, {Tr(0, 0, 0), Tr(0.4, 0, -10), Tr(0.8, 0, 0), Tr(1.2, 0, -10), Tr(1.6, 0, 0)}, {}},
              {"cloud", {}, {Tr(0, -20, 0), Tr(0.8, 20, 6), Tr(1.6, -20, 0)}, {}},
              drop("drop1", 0.0), drop("drop2", 0.5), drop("drop3", 0.9)}),
    };
    // There is no "mix" section here, because a single animation has nothing to blend with.
    return "{\n  \"version\": 1,\n  \"images\": [\n" + images + "\n  ],\n  \"bones\": [\n" + bones +
           "\n  ],\n  \"slots\": [\n" + slots + "\n  ],\n  \"skins\": [\n" + skin + "\n  ],\n" +
           "  \"animations\": [\n" + Join(anims) + "\n  ]\n}\n";
}

}  // namespace Art
