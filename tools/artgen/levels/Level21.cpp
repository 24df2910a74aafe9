// Level 21: the bamboo forest. The girl gets through with the pandas' help: a
// thicket a panda eats away, a creek crossed on a raft, the mother panda on the
// bridge, and the waterfall over the cave where the Crow's map lies.
#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Bamboo.h"
#include "tools/artgen/kit/Forest.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

LevelArt::Picture Standing(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h, 1, piece)};
}
LevelArt::Picture Centred(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h / 2.0, 1, piece)};
}
LevelArt::Picture Object(const std::string& name, int w, int h, const std::string& object) {
    return {name, w, h, Group("scale(" + Num(w / 200.0) + " " + Num(h / 200.0) + ")", object)};
}

// The rock the waterfall comes over: its face on the left, the dark mouth of a cave
// at its foot 130 px in from the face (the mouth 220 px wide, 330 high).
std::string CliffWithCave(double width, double height) {
    std::string s = Cliff(width, height, true, Pal::Grass, "#A39485");
    s += Path("M30 0 L30 -230 Q30 -330 140 -330 Q250 -330 250 -230 L250 0 Z", "#2E2838", 6);
    s += Path("M50 0 L50 -200 Q54 -300 140 -306 Q110 -260 112 0 Z", "#443C55", 0);
    return s;
}

// A rope hanging from a branch at its top, `height` px.
std::string HangingRope(double height) {
    std::string d = "M0 0";
    for (int i = 1; i * 40 <= height; ++i) d += std::string(" q") + (i % 2 ? "6" : "-6") + " 20 0 40";
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"#3B2F4A\" stroke-width=\"16\" stroke-linecap=\"round\"/>" + "<path d=\"" + d +
           "\" fill=\"none\" stroke=\"#C98B52\" stroke-width=\"8\" stroke-linecap=\"round\"/>";
}

}  // namespace

KESTRUN_LEVEL_ART(Level21) {
    art.Backdrop(BambooGrove(-3.0, 21));
    art.Options({"panda", "saw", "ladder", "bambooraft", "stilts", "spring", "ball", "pushhand", "bambooshoot", "bamboopipe", "umbrella",
                 "rope"});
    art.Pictures({Standing("thicket", 340, 560, Thicket(320, 550, 21)), Standing("stumps", 340, 70, Stumps(320, 21)),
                  Standing("stalk", 60, 560, BambooStalk(550, 32, "#7DBE5A", 4)),
                  {"creek", 520, 170, At(260, 10, 1, Creek(440, 150))},
                  {"raft", 300, 60, At(150, 40, 1, BambooRaft(280))},
                  {"bridge", 620, 130, At(310, 80, 1, BridgePlank(560))},
                  {"cliff", 860, 920, At(20, 900, 1, CliffWithCave(800, 880))},
                  Standing("falltop", 240, 600, FallingWater(230, 600)), Standing("falllow", 240, 340, FallingWater(230, 340)),
                  {"pipe", 380, 40, At(10, 20, 1, BambooPipe(360))}, Standing("spout", 70, 300, Spout(290)),
                  {"rope", 40, 880, At(20, 0, 1, HangingRope(880))},
                  Centred("map", 440, 300, MapScroll(420, 260)),
                  Object("saw", 130, 90, Art::Items().at("saw")()), Object("ladder", 100, 320, Art::Items().at("ladder")()),
                  Object("stilts", 130, 200, Art::Items().at("stilts")()), Object("spring", 100, 100, Art::Items().at("spring")()),
                  Object("ball", 70, 70, Art::Items().at("ball")()), Object("shoot", 90, 90, BambooShoot()),
                  Object("umbrella", 150, 150, Art::Items().at("umbrella")())});
}
