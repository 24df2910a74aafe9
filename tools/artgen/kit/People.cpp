// People: the hero's rig dressed as the grown-ups of the journey. The bones, the
// face (the default skin's eyes and mouth) and every animation are the hero's, so
// a guard can doze, wake with a start and point as the heroes do; each skin only
// draws its own head, body, arm and leg on the hero's frames.
#include "tools/artgen/kit/People.h"

#include <fstream>
#include <string>
#include <vector>

#include "tools/artgen/RigJson.h"
#include "tools/artgen/Rigs.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

namespace fs = std::filesystem;

std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// The round face every head starts from (the eyes and mouth are the rig's own slots).
std::string Face(const std::string& skin = Pal::Skin) {
    return Circle(70, 84, 58, skin) + Ellipse(40, 110, 10, 6, "#F4A0A0", 0) + Ellipse(100, 110, 10, 6, "#F4A0A0", 0);
}

constexpr const char* Navy = "#34467A";
constexpr const char* NavyDark = "#26335C";

Outfit Guard() {
    Outfit o{"Guard", "guard", "", "", "", ""};
    // Grey hair at the sides, the peaked cap with its badge, a bushy moustache.
    o.head = Path("M12 96 Q8 60 26 50 L34 92 Z", "#A9A2B4", 5) + Path("M128 96 Q132 60 114 50 L106 92 Z", "#A9A2B4", 5) +
             Face() + Path("M16 50 L22 14 Q70 -2 118 14 L124 50 Z", Navy) + Rect(16, 38, 108, 12, 4, NavyDark, 0) +
             Circle(70, 28, 11, Pal::Yellow, 4) + Path("M70 21 L73 27 L79 28 L74 32 L76 38 L70 34 L64 38 L66 32 L61 28 L67 27 Z", "#E0AE2E", 0) +
             Path("M6 50 Q70 64 134 50 L134 58 Q70 76 6 58 Z", NavyDark, 5) +
             Path("M34 110 Q44 96 60 100 Q68 102 70 106 Q72 102 80 100 Q96 96 106 110 Q94 116 82 112 Q74 110 70 112 Q66 110 58 112 "
                  "Q46 116 34 110 Z",
                  "#8F8799", 4);
    // The navy uniform: a white collar, gold buttons, a brown belt.
    o.body = Rect(10, 6, 80, 96, 26, Navy) + Path("M34 6 L50 28 L66 6 Z", Pal::White, 4) + Line(50, 30, 50, 70, 4, NavyDark) +
             Circle(50, 42, 4.5, Pal::Yellow, 3) + Circle(50, 58, 4.5, Pal::Yellow, 3) + Rect(10, 72, 80, 12, 4, Pal::WoodDark, 4) +
             Rect(42, 70, 16, 16, 4, Pal::Yellow, 4) + Rect(62, 28, 18, 14, 3, NavyDark, 3) + Rect(10, 86, 80, 16, 10, NavyDark, 0);
    o.arm = Rect(4, 4, 22, 56, 10, Navy) + Rect(4, 46, 22, 8, 3, Pal::Yellow, 0) + Circle(15, 64, 12, Pal::Skin);
    o.leg = Rect(6, 4, 24, 50, 10, NavyDark) + Rect(2, 48, 34, 18, 8, Pal::Ink, 0);
    return o;
}

Outfit Ticket() {
    Outfit o{"Ticket", "ticket", "", "", "", ""};
    // Brown hair, a straw boater with a red band, a smile of a moustache.
    o.head = Face() + Path("M14 80 Q14 40 40 36 L100 36 Q126 40 126 80 Q112 56 70 58 Q28 56 14 80 Z", Pal::HairBoy) +
             Ellipse(70, 40, 66, 12, Pal::Yellow) + Rect(30, 6, 80, 34, 8, Pal::Yellow) + Rect(30, 24, 80, 12, 0, Pal::Red, 0) +
             Line(30, 24, 110, 24, 4) + Line(30, 36, 110, 36, 4) + Stroked("M40 14 L100 14", "#E0AE2E", 4) +
             Path("M46 108 Q58 100 70 106 Q82 100 94 108 Q82 112 70 110 Q58 112 46 108 Z", Pal::HairBoy, 4);
    // A white shirt, the red-and-white striped waistcoat, a bow tie.
    std::string stripes;
    for (double x = 22; x < 80; x += 16) stripes += Rect(x, 14, 8, 84, 0, Pal::Red, 0);
    o.body = Rect(10, 6, 80, 96, 26, Pal::White) + stripes + Rect(10, 6, 80, 96, 26, "none") + Path("M38 6 L50 30 L62 6 Z", Pal::White, 4) +
             Path("M38 8 L50 16 L38 24 Z M62 8 L50 16 L62 24 Z", Pal::Blue, 4) + Circle(50, 16, 4, Pal::Blue, 3) +
             Circle(50, 50, 4, Pal::Yellow, 3) + Circle(50, 68, 4, Pal::Yellow, 3) + Rect(10, 86, 80, 16, 10, "#3F3A52", 0);
    o.arm = Rect(4, 4, 22, 56, 10, Pal::White) + Rect(4, 40, 22, 6, 2, Pal::Red, 0) + Circle(15, 64, 12, Pal::Skin);
    o.leg = Rect(6, 4, 24, 50, 10, "#3F3A52") + Rect(2, 48, 34, 18, 8, Pal::WoodDark, 4);
    return o;
}

Outfit Clown() {
    Outfit o{"Clown", "clown", "", "", "", "", 56};
    // Blue curls puffing out at the sides, a tiny hat, a round red nose.
    std::string curls;
    for (auto [x, y] : std::vector<std::pair<double, double>>{{14, 60}, {8, 84}, {16, 106}, {126, 60}, {132, 84}, {124, 106}})
        curls += Circle(x, y, 17, Pal::Blue, 5);
    o.head = curls + Face("#FCE6D2") + Path("M52 36 L70 2 L88 36 Z", Pal::Green, 5) + Circle(70, 4, 7, Pal::Yellow, 4) +
             Ellipse(70, 36, 26, 6, Pal::Green, 5) + Circle(70, 102, 12, Pal::Red, 5) + Circle(66, 98, 4, "#F59A94", 0);
    // The baggy polka-dot suit with a frilly collar and pompom buttons.
    std::string dots;
    for (auto [x, y] : std::vector<std::pair<double, double>>{{26, 40}, {72, 36}, {30, 76}, {76, 72}, {52, 92}})
        dots += Circle(x, y, 7, Pal::Red, 0);
    o.body = Path("M18 6 L82 6 Q96 50 94 102 L6 102 Q4 50 18 6 Z", Pal::Yellow) + dots + Circle(50, 44, 7, Pal::Blue, 4) +
             Circle(50, 66, 7, Pal::Green, 4) + Path("M14 8 Q22 20 32 8 Q41 20 50 8 Q59 20 68 8 Q78 20 86 8 L86 4 L14 4 Z", Pal::White, 4);
    o.arm = Rect(3, 4, 24, 54, 11, Pal::Yellow) + Circle(15, 30, 5, Pal::Red, 0) + Circle(15, 64, 13, Pal::White);
    // Striped trousers, and shoes that stick out far in front.
    o.leg = Rect(16, 4, 24, 46, 10, Pal::Green) + Rect(16, 20, 24, 8, 0, Pal::Blue, 0) + Rect(16, 4, 24, 46, 10, "none") +
            Path("M10 66 Q8 48 28 48 L42 48 Q58 48 54 66 Z", Pal::Red) + Ellipse(44, 54, 5, 3, "#F59A94", 0);
    return o;
}

std::vector<Outfit> Outfits() { return {Guard(), Ticket(), Clown()}; }

std::string Svg(int w, int h, const std::string& body) { return Document(w, h, body); }

// The hero's rig with these outfits in place of the heroes' clothes.
std::string OutfitRigJson(const std::string& folder, const std::vector<Outfit>& outfits) {
    const std::string P = "Skeletons/" + folder + "/";
    std::string json = HeroRig();
    std::vector<std::string> images, skins;
    for (const Outfit& o : outfits) {
        for (auto [part, w, h] : std::vector<std::tuple<std::string, int, int>>{{"head", 140, 150}, {"body", 100, 110}, {"arm", 30, 80},
                                                                                {"leg", o.legW, 70}})
            images.push_back("    { \"path\": \"" + P + o.file + "_" + part + ".svg\", \"width\": " + std::to_string(w) +
                             ", \"height\": " + std::to_string(h) + " }");
        skins.push_back("    { \"name\": \"" + o.name + "\", \"attachments\": [\n" +
                        Join({Att("head", "head", P + o.file + "_head.svg", 140, 150, 0, 64),
                              Att("body", "body", P + o.file + "_body.svg", 100, 110, 0, 50),
                              Att("armL", "arm", P + o.file + "_arm.svg", 30, 80, 0, -34),
                              Att("armR", "arm", P + o.file + "_arm.svg", 30, 80, 0, -34),
                              Att("legL", "leg", P + o.file + "_leg.svg", o.legW, 70, 0, -32),
                              Att("legR", "leg", P + o.file + "_leg.svg", o.legW, 70, 0, -32)}) +
                        "\n    ]}");
    }
    // The heroes' own skins go; the default skin (the face) stays, and so do the
    // hero's pictures it names.
    const std::string imagesAt = "\"images\": [\n";
    json.insert(json.find(imagesAt) + imagesAt.size(), Join(images) + ",\n");
    const std::size_t from = json.find(",\n    { \"name\": \"Zeraz\""), to = json.find("\n  ],\n  \"mix\"");
    json.replace(from, to - from, ",\n" + Join(skins));
    return json;
}

}  // namespace

void WriteOutfitRig(const fs::path& res, const std::string& folder, const std::string& rigFile,
                    const std::vector<Outfit>& outfits) {
    const fs::path dir = res / "Skeletons" / folder;
    fs::create_directories(dir);
    for (const Outfit& o : outfits) {
        std::ofstream(dir / (o.file + "_head.svg")) << Svg(140, 150, o.head);
        std::ofstream(dir / (o.file + "_body.svg")) << Svg(100, 110, o.body);
        std::ofstream(dir / (o.file + "_arm.svg")) << Svg(30, 80, o.arm);
        std::ofstream(dir / (o.file + "_leg.svg")) << Svg(o.legW, 70, o.leg);
    }
    std::ofstream(res / "Skeletons" / rigFile) << OutfitRigJson(folder, outfits);
}

std::string OutfitPerson(const Outfit& o, double height) {
    // The rest pose, y down, feet at the origin: the bones of the hero's rig.
    const double legHalf = o.legW / 2.0;  // a leg's picture is centred on its hip joint
    std::string t = At(-40 - 15, -164, 1, o.arm) + At(-20 - legHalf, -73, 1, o.leg) + At(20 - legHalf, -73, 1, o.leg) +
                    At(-50, -171, 1, o.body) + At(-70, -305, 1, o.head);
    // The face: the rig's open eyes and smile.
    t += Ellipse(-24, -226, 9, 12, Pal::Ink, 0) + Ellipse(24, -226, 9, 12, Pal::Ink, 0) + Circle(-21, -231, 3, Pal::White, 0) +
         Circle(27, -231, 3, Pal::White, 0) + Path("M-14 -187 Q0 -175 14 -187", "none", 5);
    t += At(40 - 15, -164, 1, o.arm);
    return At(0, 0, height / 280, t);
}

void WritePeopleRig(const fs::path& res) { WriteOutfitRig(res, "People", "people.json", Outfits()); }

std::string Person(const std::string& skin, double height) {
    for (const Outfit& o : Outfits())
        if (o.name == skin) return OutfitPerson(o, height);
    return "";
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(People) {
    using namespace Art::Kit;
    theme.Rig(WritePeopleRig);
    theme.Piece("people", "guard", [] { return Person("Guard", 280); }, 200, 290);
    theme.Piece("people", "ticket-man", [] { return Person("Ticket", 280); }, 200, 290);
    theme.Piece("people", "clown", [] { return Person("Clown", 280); }, 220, 290);
}
