// Level 22: the mountain village. Zeraz climbs the terraces with the goats: up a
// terrace wall on a goat's back, past the goats on the path, a yak's cart out of
// the mud, and over the footbridge once the wind drops.
#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Mountain.h"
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

// The wheel's rut: a pool of mud.
std::string Rut(double width) { return Ellipse(0, 0, width / 2, 16, "#7A5C3A", 5) + Ellipse(-width * 0.1, -3, width * 0.3, 6, "#9A7A52", 0); }

// A lake frozen white-blue far away on the plain below, about its centre.
std::string FrozenLake(double width, double height) {
    return Ellipse(0, 0, width / 2, height / 2, "#D6EEF7", 5) + Line(-width * 0.2, -4, width * 0.05, 8, 3, "#9CC7DA") +
           Line(width * 0.1, -10, width * 0.3, 2, 3, "#9CC7DA") + Ellipse(-width * 0.15, -height * 0.15, width * 0.12, height * 0.1, Pal::White, 0);
}

}  // namespace

KESTRUN_LEVEL_ART(Level22) {
    art.Backdrop(MountainVillage(-3.0, 22));
    art.Options({"goat", "ladder", "rope", "bell", "broom", "grassbundle", "yak", "pushhand", "carrotstick", "clock", "runningshoes",
                 "kneepads"});
    art.Pictures({Standing("wall", 520, 420, TerraceWall(500, 380)), {"paddy", 260, 70, At(130, 6, 1, Paddy(240))},
                  Standing("cart", 460, 180, Cart(300)), Centred("wheel", 100, 100, CartWheel(92)), Centred("rut", 220, 44, Rut(200)),
                  {"gorge", 440, 760, At(220, 4, 1, Gorge(400, 756))}, {"footbridge", 460, 140, At(230, 110, 1, Footbridge(420))},
                  Centred("lake", 380, 110, FrozenLake(360, 90)),
                  Object("ladder", 100, 320, Art::Items().at("ladder")()), Object("rope", 140, 140, Art::Items().at("rope")()),
                  Object("bell", 80, 80, Art::Items().at("bell")()), Object("broom", 130, 130, Art::Items().at("broom")()),
                  Object("grass", 90, 90, GrassBundle()), Object("carrot", 130, 130, CarrotStick()),
                  Object("clock", 80, 80, Art::Items().at("clock")()), Object("shoes", 90, 90, Art::Items().at("runningshoes")()),
                  Object("pads", 80, 80, KneePads())});
}
