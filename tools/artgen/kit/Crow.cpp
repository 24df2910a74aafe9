// The Crow: rig and props from one set of parts. Every part is drawn about its
// bone's pivot (SVG y down); the bones' layout below is the same with y up.
#include "tools/artgen/kit/Crow.h"

#include <string>
#include <vector>

#include "tools/artgen/Items.h"
#include "tools/artgen/kit/RigOut.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr const char* Feather = "#413B5A";
constexpr const char* FeatherDark = "#312C45";
constexpr const char* FeatherLight = "#6C6692";
constexpr const char* Belly = "#514A70";
constexpr const char* Beak = "#F2A93B";
constexpr const char* BeakDark = "#D4862C";

// A stroke in a colour of its own (a sheen, a feather's line), no fill.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

std::string Body() {
    return Path("M-60 8 Q-68 -40 -12 -54 Q48 -62 64 -8 Q72 40 22 52 Q-40 60 -60 8 Z", Feather) +
           Ellipse(24, 14, 32, 28, Belly, 0) +
           Stroked("M10 6 q7 7 14 0 M26 18 q7 7 14 0 M8 24 q7 7 14 0 M32 0 q6 6 12 0", FeatherLight, 4) +
           Stroked("M-42 -30 Q-12 -48 26 -42", FeatherLight, 6);
}

// The tiny crown, standing on its base centre.
std::string Crown() {
    return Path("M-18 0 L-21 -22 L-9 -12 L0 -28 L9 -12 L21 -22 L18 0 Z", Pal::Yellow, 5) +
           Circle(-21, -22, 4.5, Pal::Yellow, 4) + Circle(0, -28, 4.5, Pal::Yellow, 4) + Circle(21, -22, 4.5, Pal::Yellow, 4) +
           Circle(0, -7, 4.5, Pal::Red, 3) + Line(-14, -3, 14, -3, 3, "#E0AE2E");
}

// The head about the neck: the round head, the upper beak, the crown tipped back.
std::string Head() {
    std::string s = Path("M-30 -56 L-50 -66 L-40 -46 Z", Feather, 5);  // a tuft at the back
    s += Circle(6, -34, 38, Feather);
    s += Stroked("M-20 -52 Q-4 -66 16 -66", FeatherLight, 5);
    s += Path("M34 -45 Q62 -48 88 -30 Q64 -27 36 -23 Z", Beak) + Circle(48, -38, 2.5, Pal::Ink, 0);
    s += At(0, -66, 1, Crown(), -12);
    return s;
}

std::string Jaw() { return Path("M-2 -3 Q24 -3 44 1 Q26 10 0 9 Z", BeakDark, 5); }

// The eyes: smug (half-lidded), wide, closed, and starry (it has seen something shiny).
std::string EyeSmug() {
    return Circle(0, 0, 12, Pal::White, 5) + Circle(4, 2, 6, Pal::Ink, 0) + Circle(6, 0, 2, Pal::White, 0) +
           Path("M-14 0 Q0 -5 14 0 A14 14 0 0 0 -14 0 Z", Feather, 0) + Stroked("M-13 0 Q0 -5 13 0", Pal::Ink, 5);
}
std::string EyeWide() {
    return Circle(0, 0, 13, Pal::White, 5) + Circle(3, 0, 6.5, Pal::Ink, 0) + Circle(5.5, -2.5, 2.2, Pal::White, 0);
}
std::string EyeClosed() { return Stroked("M-12 3 Q0 -9 12 3", Pal::Ink, 5); }
std::string EyeStar() {
    return Circle(0, 0, 13, Pal::White, 5) +
           Path("M2 -11 L5 -3 L12 0 L5 3 L2 11 L-1 3 L-8 0 L-1 -3 Z", Pal::Yellow, 3);
}

// The wing folded along the body, from the shoulder back; and spread upwards.
std::string WingFolded(const std::string& fill) {
    return Path("M12 -8 Q-30 -24 -76 2 Q-98 16 -106 40 Q-84 32 -72 42 Q-60 30 -48 38 Q-36 24 -20 28 Q10 22 16 4 Z", fill) +
           Stroked("M-4 6 Q-30 4 -58 22 M-24 -8 Q-50 -4 -78 16", FeatherLight, 4);
}
std::string WingSpread(const std::string& fill) {
    return Path("M16 4 Q22 -50 -4 -108 Q-18 -140 -40 -158 L-44 -134 L-60 -148 L-60 -122 L-78 -132 L-72 -104 L-88 -108 "
                "L-76 -80 Q-60 -38 -30 -10 Q-8 8 16 4 Z",
                fill) +
           Stroked("M0 -10 Q-10 -60 -34 -118 M-20 -12 Q-40 -50 -56 -96", FeatherLight, 4);
}

std::string Tail() {
    return Path("M6 -8 L-62 -6 Q-78 0 -64 9 L-68 13 Q-84 22 -66 28 L-60 30 Q-74 44 -54 42 L6 10 Z", FeatherDark) +
           Stroked("M-4 0 L-58 2 M-4 6 L-56 22", FeatherLight, 3);
}

std::string Leg() {
    return Line(0, 0, 0, 50, 11) + Line(0, 0, 0, 50, 5, Beak) + Stroked("M0 52 L18 55 M0 52 L13 60 M0 52 L-11 55", Pal::Ink, 9) +
           Stroked("M0 52 L18 55 M0 52 L13 60 M0 52 L-11 55", Beak, 4);
}

// The village's golden egg, about its centre, as the Crow holds it.
std::string HeldEgg() { return At(-53, -60, 0.53, Art::Items().at("egg")()); }

// The bones' layout, y up: the hip carries legs and body, so the body can breathe
// and the feet stay put; the held thing hangs from the hip, under the belly.
struct Joint {
    const char* bone;
    double x, y;  // from the parent, px, y up
};
constexpr Joint HipJ{"hip", 0, 58}, BodyJ{"body", 0, 42}, HeadJ{"head", 40, 38}, JawJ{"jaw", 38, 27}, EyeJ{"eye", 20, 40},
    TailJ{"tail", -52, -8}, WingBackJ{"wingBack", 8, 26}, WingFrontJ{"wingFront", 14, 22}, LegLJ{"legL", -10, 0},
    LegRJ{"legR", 12, 0}, HeldJ{"held", 4, -16};

// One slot's attachment keys from the start of an animation, so no look lingers.
std::string Keys(const std::string& slot, const std::vector<std::pair<double, std::string>>& keys) {
    std::string s = "{ \"slot\": \"" + slot + "\", \"attachment\": [ ";
    for (std::size_t i = 0; i < keys.size(); ++i)
        s += (i ? ", " : "") + std::string("{ \"time\": ") + Num(keys[i].first) + ", \"name\": \"" + keys[i].second + "\" }";
    return s + " ] }";
}
std::string Looks(const std::string& wings, const std::vector<std::pair<double, std::string>>& eye) {
    const bool up = wings == "up";
    return "[ " + Keys("wingFront", {{0, up ? "wing-up" : "wing"}}) + ", " +
           Keys("wingBack", {{0, up ? "wingback-up" : "wingback"}}) + ", " + Keys("eye", eye) + " ]";
}

std::vector<std::string> Animations() {
    const auto smug = std::vector<std::pair<double, std::string>>{{0, "eye-smug"}};
    return {
        // Chin up, a slow breath, a blink: pleased with itself.
        Anim("idle", 2.0,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(1.0, 1.03, 0.97), Sc(2.0, 1, 1)}},
              {"head", {Rot(0, 0), Rot(0.6, 9), Rot(1.3, 9), Rot(2.0, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(1.0, 7), Rot(2.0, 0)}, {}, {}},
              {"wingFront", {Rot(0, 0), Rot(1.4, -4), Rot(2.0, 0)}, {}, {}}},
             Looks("folded", {{0, "eye-smug"}, {1.5, "eye-closed"}, {1.62, "eye-smug"}})),
        // Wings beating where it stands: showing off, or hovering before a grab.
        Anim("flap", 0.6,
             {{"wingFront", {Rot(0, 0), Rot(0.3, 10), Rot(0.6, 0)}, {}, {Sc(0, 1, 1), Sc(0.3, 1, -0.55), Sc(0.6, 1, 1)}},
              {"wingBack", {Rot(0, 0), Rot(0.3, 10), Rot(0.6, 0)}, {}, {Sc(0, 1, 0.9), Sc(0.3, 1, -0.5), Sc(0.6, 1, 0.9)}},
              {"hip", {}, {Tr(0, 0, 0), Tr(0.3, 0, 10), Tr(0.6, 0, 0)}, {}},
              {"tail", {Rot(0, 0), Rot(0.3, 10), Rot(0.6, 0)}, {}, {}}},
             Looks("up", {{0, "eye-wide"}})),
        // Head back, beak wide, twice: "caw! caw!" (it laughs at the heroes, too).
        Anim("caw", 1.2,
             {{"head", {Rot(0, 0), Rot(0.15, 24), Rot(0.45, 24), Rot(0.55, 12), Rot(0.7, 24), Rot(0.95, 24), Rot(1.2, 0)}, {}, {}},
              {"jaw", {Rot(0, 0), Rot(0.15, -30), Rot(0.4, -30), Rot(0.5, 0), Rot(0.7, -30), Rot(0.9, -30), Rot(1.0, 0)}, {}, {}},
              {"body", {Rot(0, 0), Rot(0.15, 6), Rot(0.95, 6), Rot(1.2, 0)}, {},
               {Sc(0, 1, 1), Sc(0.15, 0.96, 1.05), Sc(0.5, 1, 1), Sc(0.7, 0.96, 1.05), Sc(1.2, 1, 1)}},
              {"wingFront", {Rot(0, 0), Rot(0.15, -12), Rot(0.5, 0), Rot(0.7, -12), Rot(1.2, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.15, -10), Rot(1.2, 0)}, {}, {}}},
             Looks("folded", {{0, "eye-smug"}, {0.12, "eye-closed"}, {1.05, "eye-smug"}})),
        // A hop and a lunge, claws forward, eyes shining: it snatches what is in front of it.
        Anim("grab", 1.0,
             {{"hip", {}, {Tr(0, 0, 0), Tr(0.25, 6, 30), Tr(0.45, 18, 6), Tr(0.7, 8, 0), Tr(1.0, 0, 0)}, {}},
              {"body", {Rot(0, 0), Rot(0.25, -8), Rot(0.45, -24), Rot(0.7, -10), Rot(1.0, 0)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.45, -10), Rot(0.8, 10), Rot(1.0, 0)}, {}, {}},
              {"legL", {Rot(0, 0), Rot(0.3, 46), Rot(0.5, 30), Rot(0.8, 0)}, {}, {}},
              {"legR", {Rot(0, 0), Rot(0.3, 52), Rot(0.5, 36), Rot(0.8, 0)}, {}, {}},
              {"wingFront", {}, {}, {Sc(0, 1, 1), Sc(0.25, 1, -0.5), Sc(0.5, 1, 1), Sc(0.75, 1, 0.6), Sc(1.0, 1, 0.2)}},
              {"wingBack", {}, {}, {Sc(0, 1, 0.9), Sc(0.25, 1, -0.45), Sc(0.5, 1, 0.9), Sc(0.75, 1, 0.5), Sc(1.0, 1, 0.2)}}},
             Looks("up", {{0, "eye-star"}, {0.85, "eye-smug"}})),
        // The take-off: a crouch, a spring and two beats; it ends as "fly" begins.
        Anim("fly-off", 0.8,
             {{"hip", {}, {Tr(0, 0, 0), Tr(0.2, 0, -10), Tr(0.45, 0, 40), Tr(0.8, 0, 30)}, {}},
              {"body", {Rot(0, 0), Rot(0.2, -8), Rot(0.5, -18), Rot(0.8, -18)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.5, 14), Rot(0.8, 14)}, {}, {}},
              {"legL", {Rot(0, 0), Rot(0.2, 10), Rot(0.45, -50), Rot(0.8, -50)}, {}, {Sc(0, 1, 1), Sc(0.45, 1, 0.6), Sc(0.8, 1, 0.6)}},
              {"legR", {Rot(0, 0), Rot(0.2, 10), Rot(0.45, -56), Rot(0.8, -56)}, {}, {Sc(0, 1, 1), Sc(0.45, 1, 0.6), Sc(0.8, 1, 0.6)}},
              {"tail", {Rot(0, 0), Rot(0.5, 10), Rot(0.8, 10)}, {}, {}},
              {"wingFront", {}, {}, {Sc(0, 1, 0.6), Sc(0.2, 1, 1.1), Sc(0.4, 1, -0.6), Sc(0.6, 1, 1), Sc(0.8, 1, 1)}},
              {"wingBack", {}, {}, {Sc(0, 1, 0.5), Sc(0.2, 1, 1), Sc(0.4, 1, -0.5), Sc(0.6, 1, 0.9), Sc(0.8, 1, 0.9)}}},
             Looks("up", {{0, "eye-wide"}, {0.5, "eye-smug"}})),
        // In the air: wings beating, body tipped forward, legs tucked (a loop).
        Anim("fly", 0.5,
             {{"hip", {}, {Tr(0, 0, 30), Tr(0.25, 0, 38), Tr(0.5, 0, 30)}, {}},
              {"body", {Rot(0, -18), Rot(0.5, -18)}, {}, {}},
              {"head", {Rot(0, 14), Rot(0.5, 14)}, {}, {}},
              {"legL", {Rot(0, -50), Rot(0.5, -50)}, {}, {Sc(0, 1, 0.6), Sc(0.5, 1, 0.6)}},
              {"legR", {Rot(0, -56), Rot(0.5, -56)}, {}, {Sc(0, 1, 0.6), Sc(0.5, 1, 0.6)}},
              {"tail", {Rot(0, 10), Rot(0.25, 4), Rot(0.5, 10)}, {}, {}},
              {"wingFront", {Rot(0, 0), Rot(0.25, 12), Rot(0.5, 0)}, {}, {Sc(0, 1, 1), Sc(0.25, 1, -0.6), Sc(0.5, 1, 1)}},
              {"wingBack", {Rot(0, 0), Rot(0.25, 12), Rot(0.5, 0)}, {}, {Sc(0, 1, 0.9), Sc(0.25, 1, -0.5), Sc(0.5, 1, 0.9)}}},
             Looks("up", smug)),
        // Startled: a jump, wings flung up, eyes wide.
        Anim("react", 0.8,
             {{"hip", {}, {Tr(0, 0, 0), Tr(0.15, 0, 34), Tr(0.35, 0, 0), Tr(0.8, 0, 0)}, {}},
              {"head", {Rot(0, 0), Rot(0.15, 16), Rot(0.8, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.15, 20), Rot(0.8, 0)}, {}, {}},
              {"wingFront", {}, {}, {Sc(0, 1, 0.4), Sc(0.15, 1, 1.1), Sc(0.4, 1, 0.7), Sc(0.8, 1, 0.3)}},
              {"wingBack", {}, {}, {Sc(0, 1, 0.4), Sc(0.15, 1, 1), Sc(0.4, 1, 0.6), Sc(0.8, 1, 0.3)}}},
             Looks("up", {{0, "eye-wide"}})),
    };
}

std::string BonesJson() {
    auto bone = [](const Joint& j, const char* parent) {
        return "    { \"name\": \"" + std::string(j.bone) + "\", \"parent\": \"" + parent + "\", \"x\": " + Num(j.x) +
               ", \"y\": " + Num(j.y) + " }";
    };
    return Join({"    { \"name\": \"root\" }", bone(HipJ, "root"), bone(LegLJ, "hip"), bone(LegRJ, "hip"), bone(HeldJ, "hip"),
                 bone(BodyJ, "hip"), bone(TailJ, "body"), bone(WingBackJ, "body"), bone(WingFrontJ, "body"),
                 bone(HeadJ, "body"), bone(JawJ, "head"), bone(EyeJ, "head")});
}

}  // namespace

void WriteCrowRig(const std::filesystem::path& res) {
    RigOut r;
    r.folder = "Crow";
    r.file = "crow.json";
    r.parts = {{"body", 160, 136, 80, 68, Body()},
               {"head", 160, 130, 60, 114, Head()},
               {"jaw", 60, 30, 8, 12, Jaw()},
               {"eye-smug", 40, 40, 20, 20, EyeSmug()},
               {"eye-wide", 40, 40, 20, 20, EyeWide()},
               {"eye-closed", 40, 40, 20, 20, EyeClosed()},
               {"eye-star", 40, 40, 20, 20, EyeStar()},
               {"wing", 140, 90, 114, 30, WingFolded(Feather)},
               {"wing-up", 130, 190, 96, 170, WingSpread(Feather)},
               {"wingback", 140, 90, 114, 30, WingFolded(FeatherDark)},
               {"wingback-up", 130, 190, 96, 170, WingSpread(FeatherDark)},
               {"tail", 100, 70, 86, 22, Tail()},
               {"leg", 44, 72, 16, 6, Leg()},
               {"egg", 76, 96, 38, 48, HeldEgg()}};
    r.bones = BonesJson();
    r.slots = R"(    { "name": "wingBack", "bone": "wingBack", "attachment": "wingback" },
    { "name": "tail", "bone": "tail", "attachment": "tail" },
    { "name": "legL", "bone": "legL", "attachment": "leg" },
    { "name": "legR", "bone": "legR", "attachment": "leg" },
    { "name": "held", "bone": "held", "attachment": "egg" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "jaw", "bone": "jaw", "attachment": "jaw" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "eye", "bone": "eye", "attachment": "eye-smug" },
    { "name": "wingFront", "bone": "wingFront", "attachment": "wing" })";
    r.attachments = {{"wingBack", "wingback"}, {"wingBack", "wingback-up"}, {"tail", "tail"},       {"legL", "leg"},
                     {"legR", "leg"},          {"body", "body"},           {"jaw", "jaw"},         {"head", "head"},
                     {"eye", "eye-smug"},      {"eye", "eye-wide"},        {"eye", "eye-closed"},  {"eye", "eye-star"},
                     {"wingFront", "wing"},    {"wingFront", "wing-up"}};
    // "Egg": it holds the village's golden egg in its claws.
    r.skins = {{"Egg", {{"held", "egg"}}}};
    r.animations = Animations();
    r.Write(res);
}

// The rest pose of the rig, drawn as one picture (y down).
std::string Crow(double height) {
    auto at = [](std::initializer_list<Joint> chain, const std::string& part) {
        double x = 0, y = 0;
        for (const Joint& j : chain) x += j.x, y -= j.y;
        return At(x, y, 1, part);
    };
    std::string t = at({HipJ, BodyJ, WingBackJ}, WingFolded(FeatherDark)) + at({HipJ, BodyJ, TailJ}, Tail()) +
                    at({HipJ, LegLJ}, Leg()) + at({HipJ, LegRJ}, Leg()) + at({HipJ, BodyJ}, Body()) +
                    at({HipJ, BodyJ, HeadJ, JawJ}, Jaw()) + at({HipJ, BodyJ, HeadJ}, Head()) +
                    at({HipJ, BodyJ, HeadJ, EyeJ}, EyeSmug()) + at({HipJ, BodyJ, WingFrontJ}, WingFolded(Feather));
    return At(0, 0, height / 236, t);
}

std::string CrowFeather(double length) {
    const double s = length / 200;
    std::string t = Line(-96, 4, 96, -4, 6, "#2A2538");
    t += Path("M-80 2 Q-40 -34 30 -31 L22 -19 L46 -28 Q84 -24 98 -4 Q76 16 44 21 L50 9 L24 24 Q-40 30 -80 2 Z", Feather);
    t += Stroked("M-84 3 L94 -4", FeatherDark, 5) + Stroked("M-30 -18 Q10 -30 50 -22", FeatherLight, 5);
    // the glint that catches the eye
    t += Path("M44 -44 L49 -34 L60 -30 L49 -26 L44 -16 L39 -26 L28 -30 L39 -34 Z", Pal::Cream, 3);
    return At(0, 0, s, t);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Crow) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Rig(WriteCrowRig);
    theme.Piece("animal", "crow", [] { return Crow(236); }, 230, 240);
    theme.Piece("animal", "crow-feather", [] { return CrowFeather(200); }, 220, 110, true);
}
