#include "Rigs.h"

#include <string>
#include <tuple>
#include <vector>

#include "Svg.h"

namespace Art {

namespace {

std::string Key(double t, const std::string& values, const char* curve = nullptr) {
    std::string s = "{ \"time\": " + Num(t) + (values.empty() ? "" : ", " + values);
    if (curve) s += ", \"curve\": \"" + std::string(curve) + "\"";
    return s + " }";
}
std::string Rot(double t, double a) { return Key(t, "\"angle\": " + Num(a)); }
std::string Tr(double t, double x, double y) { return Key(t, "\"x\": " + Num(x) + ", \"y\": " + Num(y)); }
std::string Sc(double t, double x, double y) { return Key(t, "\"x\": " + Num(x) + ", \"y\": " + Num(y)); }
std::string List(const std::vector<std::string>& items) {
    std::string s = "[";
    for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + items[i];
    return s + "]";
}
struct BoneAnim {
    std::string bone;
    std::vector<std::string> rotate, translate, scale;
};
std::string BoneJson(const BoneAnim& b) {
    std::string s = "{ \"bone\": \"" + b.bone + "\"";
    if (!b.rotate.empty()) s += ", \"rotate\": " + List(b.rotate);
    if (!b.translate.empty()) s += ", \"translate\": " + List(b.translate);
    if (!b.scale.empty()) s += ", \"scale\": " + List(b.scale);
    return s + " }";
}
std::string Anim(const std::string& name, double duration, const std::vector<BoneAnim>& bones,
                 const std::string& slots = "") {
    std::vector<std::string> bj;
    for (auto& b : bones) bj.push_back(BoneJson(b));
    std::string s = "    { \"name\": \"" + name + "\", \"duration\": " + Num(duration) + ",\n      \"bones\": " + List(bj);
    if (!slots.empty()) s += ",\n      \"slots\": " + slots;
    return s + " }";
}
std::string Att(const std::string& slot, const std::string& key, const std::string& image, double w, double h, double x,
                double y, double rotation = 0) {
    return "      { \"slot\": \"" + slot + "\", \"key\": \"" + key + "\", \"image\": \"" + image + "\", \"x\": " + Num(x) +
           ", \"y\": " + Num(y) + (rotation != 0 ? ", \"rotation\": " + Num(rotation) : "") + ", \"width\": " + Num(w) +
           ", \"height\": " + Num(h) + " }";
}
std::string Join(const std::vector<std::string>& lines, const char* sep = ",\n") {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? sep : "") + lines[i];
    return s;
}


}  // namespace

// The hero: feet at the origin, about 270 px tall. Skins "Zeraz" (boy) and "Girl".
std::string HeroRig() {
    const std::string P = "Skeletons/Hero/";
    std::vector<std::string> images;
    for (auto [n, w, h] : std::vector<std::tuple<std::string, int, int>>{
             {"head_zeraz", 140, 150}, {"head_girl", 140, 150}, {"eyes_open", 80, 30}, {"eyes_closed", 80, 30},
             {"eyes_sad", 80, 30}, {"body_zeraz", 100, 110}, {"body_girl", 100, 110}, {"arm_zeraz", 30, 80},
             {"arm_girl", 30, 80}, {"leg_zeraz", 36, 70}, {"leg_girl", 36, 70}})
        images.push_back("    { \"path\": \"" + P + n + ".svg\", \"width\": " + std::to_string(w) + ", \"height\": " +
                         std::to_string(h) + " }");
    std::string bones = R"(    { "name": "root" },
    { "name": "hip", "parent": "root", "y": 66 },
    { "name": "body", "parent": "hip", "y": 0 },
    { "name": "head", "parent": "body", "y": 100 },
    { "name": "armL", "parent": "body", "x": -40, "y": 92 },
    { "name": "armR", "parent": "body", "x": 40, "y": 92 },
    { "name": "legL", "parent": "hip", "x": -20, "y": 4 },
    { "name": "legR", "parent": "hip", "x": 20, "y": 4 })";
    std::string slots = R"(    { "name": "armL", "bone": "armL", "attachment": "arm" },
    { "name": "legL", "bone": "legL", "attachment": "leg" },
    { "name": "legR", "bone": "legR", "attachment": "leg" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "eyes", "bone": "head", "attachment": "eyes-open" },
    { "name": "armR", "bone": "armR", "attachment": "arm" })";
    auto skin = [&](const std::string& name, const std::string& who) {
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
    std::string defaultSkin = "    { \"name\": \"default\", \"attachments\": [\n" +
                              Join({Att("eyes", "eyes-open", P + "eyes_open.svg", 80, 30, 0, 60),
                                    Att("eyes", "eyes-closed", P + "eyes_closed.svg", 80, 30, 0, 60),
                                    Att("eyes", "eyes-sad", P + "eyes_sad.svg", 80, 30, 0, 60)}) +
                              "\n    ]}";
    auto blink = [](double at) {
        return "[ { \"slot\": \"eyes\", \"attachment\": [ { \"time\": 0, \"name\": \"eyes-open\" }, { \"time\": " + Num(at) +
               ", \"name\": \"eyes-closed\" }, { \"time\": " + Num(at + 0.12) + ", \"name\": \"eyes-open\" } ] } ]";
    };
    std::string eyes = [](const char* key) {
        return "[ { \"slot\": \"eyes\", \"attachment\": [ { \"time\": 0, \"name\": \"" + std::string(key) + "\" } ] } ]";
    }("eyes-closed");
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
              {"head", {Rot(0, 2), Rot(0.3, -2), Rot(0.6, 2)}, {}, {}}}),
        Anim("wave", 1.2,
             {{"armR", {Rot(0, 0), Rot(0.2, 150), Rot(0.4, 120), Rot(0.6, 160), Rot(0.8, 120), Rot(1.0, 150), Rot(1.2, 0)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.3, -6), Rot(0.9, -6), Rot(1.2, 0)}, {}, {}}}),
        Anim("climb", 0.8,
             {{"armL", {Rot(0, 160), Rot(0.4, 120), Rot(0.8, 160)}, {}, {}},
              {"armR", {Rot(0, -120), Rot(0.4, -160), Rot(0.8, -120)}, {}, {}},
              {"legL", {Rot(0, 30), Rot(0.4, 0), Rot(0.8, 30)}, {}, {}},
              {"legR", {Rot(0, 0), Rot(0.4, -30), Rot(0.8, 0)}, {}, {}}}),
        Anim("fail", 1.2,
             {{"body", {Rot(0, 0), Rot(0.3, -8), Rot(1.2, -10)}, {}, {Sc(0, 1, 1), Sc(0.3, 1.05, 0.9), Sc(1.2, 1.05, 0.9)}},
              {"head", {Rot(0, 0), Rot(0.3, 12), Rot(0.6, -10), Rot(1.2, -14)}, {Tr(0, 0, 0), Tr(0.3, 0, -8), Tr(1.2, 0, -8)}, {}},
              {"armL", {Rot(0, 0), Rot(0.3, 40), Rot(1.2, 10)}, {}, {}},
              {"armR", {Rot(0, 0), Rot(0.3, -40), Rot(1.2, -10)}, {}, {}}},
             "[ { \"slot\": \"eyes\", \"attachment\": [ { \"time\": 0, \"name\": \"eyes-sad\" } ] } ]"),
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
              {"armR", {Rot(0, 60), Rot(0.3, 120), Rot(0.6, 60), Rot(0.9, 120), Rot(1.2, 60)}, {}, {}}}),
        Anim("general/win6", 1.0,  // the spin
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(0.25, 0.2, 1), Sc(0.5, -1, 1), Sc(0.75, 0.2, 1), Sc(1.0, 1, 1)}},
              {"hip", {}, {Tr(0, 0, 0), Tr(0.5, 0, 30), Tr(1.0, 0, 0)}, {}},
              {"armL", {Rot(0, -100), Rot(1.0, -100)}, {}, {}},
              {"armR", {Rot(0, 100), Rot(1.0, 100)}, {}, {}}}),
        Anim("general/win7", 0.8,  // the fist pump
             {{"armR", {Rot(0, 100), Rot(0.2, 170), Rot(0.4, 100), Rot(0.6, 170), Rot(0.8, 100)}, {}, {}},
              {"armL", {Rot(0, -20), Rot(0.8, -20)}, {}, {}},
              {"hip", {}, {Tr(0, 0, 0), Tr(0.2, 0, -10), Tr(0.4, 0, 0), Tr(0.6, 0, -10), Tr(0.8, 0, 0)}, {}},
              {"head", {Rot(0, 0), Rot(0.2, 8), Rot(0.4, 0), Rot(0.6, 8), Rot(0.8, 0)}, {}, {}}},
             eyes),
    };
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
    for (auto [n, w, h] : std::vector<std::tuple<std::string, int, int>>{
             {"body", 360, 240}, {"head", 220, 170}, {"eye_open", 50, 40}, {"eye_closed", 50, 40}, {"jaw", 160, 60},
             {"tail", 220, 120}, {"wing", 220, 180}, {"foot", 90, 50}, {"zzz", 90, 90}, {"fire", 200, 100}})
        images.push_back("    { \"path\": \"" + P + n + ".svg\", \"width\": " + std::to_string(w) + ", \"height\": " +
                         std::to_string(h) + " }");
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
    auto slot = [](const std::string& name, const std::string& keys) {
        return "{ \"slot\": \"" + name + "\", \"attachment\": [ " + keys + " ] }";
    };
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
    std::string images = "    { \"path\": \"" + P + "sign.svg\", \"width\": 620, \"height\": 260 },\n    { \"path\": \"" + P +
                         "cloud.svg\", \"width\": 300, \"height\": 180 },\n    { \"path\": \"" + P +
                         "drop.svg\", \"width\": 30, \"height\": 44 }";
    std::string bones = R"(    { "name": "root" },
    { "name": "sign", "parent": "root", "y": 0 },
    { "name": "cloud", "parent": "root", "y": 260 },
    { "name": "drop1", "parent": "cloud", "x": -70, "y": -80 },
    { "name": "drop2", "parent": "cloud", "x": 0, "y": -80 },
    { "name": "drop3", "parent": "cloud", "x": 70, "y": -80 })";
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
    auto drop = [](const std::string& bone, double offset) {
        return BoneAnim{bone, {}, {Tr(0, 0, 0), Tr(offset, 0, 0), Tr(offset + 0.6, 0, -120), Tr(offset + 0.6001, 0, 0), Tr(1.6, 0, 0)},
                        {Sc(0, 1, 1), Sc(offset + 0.5, 1, 1), Sc(offset + 0.6, 0, 0), Sc(offset + 0.6001, 1, 1)}};
    };
    std::vector<std::string> anims = {
        Anim("animation", 1.6,
             {{"sign", {Rot(0, -4), Rot(0.8, 4), Rot(1.6, -4)}, {Tr(0, 0, 0), Tr(0.4, 0, -10), Tr(0.8, 0, 0), Tr(1.2, 0, -10), Tr(1.6, 0, 0)}, {}},
              {"cloud", {}, {Tr(0, -20, 0), Tr(0.8, 20, 6), Tr(1.6, -20, 0)}, {}},
              drop("drop1", 0.0), drop("drop2", 0.5), drop("drop3", 0.9)}),
    };
    return "{\n  \"version\": 1,\n  \"images\": [\n" + images + "\n  ],\n  \"bones\": [\n" + bones +
           "\n  ],\n  \"slots\": [\n" + slots + "\n  ],\n  \"skins\": [\n" + skin + "\n  ],\n" +
           "  \"animations\": [\n" + Join(anims) + "\n  ]\n}\n";
}

}  // namespace Art
