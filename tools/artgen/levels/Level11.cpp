// Level 11: the desert. The girl crosses the dunes to the pyramid: over the steep
// dune on a camel, to the oasis after the birds, through the sandstorm in goggles
// and a scarf, past the scorpion at the door with a flash of the sun.
#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Desert.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A piece that stands on its base centre, in a picture whose bottom edge is that
// base: a prop at (x, y + h / 200 * scale) stands on world y.
LevelArt::Picture Standing(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h, 1, piece)};
}

// A piece drawn about its centre, in a picture of its own.
LevelArt::Picture Centred(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h / 2.0, 1, piece)};
}

// An object of the 200 box drawn at w x h pixels.
LevelArt::Picture Object(const std::string& name, int w, int h, const std::string& object) {
    return {name, w, h, Group("scale(" + Num(w / 200.0) + " " + Num(h / 200.0) + ")", object)};
}

// The sun's flash from a mirror: a pale wedge `length` px long, from its narrow end
// on the left, drawn about its middle.
std::string Beam(double length) {
    const double h = length / 2;
    return Faded(0.75, Path("M" + Num(-h) + " -8 L" + Num(h) + " -46 L" + Num(h) + " 46 L" + Num(-h) + " 8 Z", "#FFF4B8", 0)) +
           Faded(0.9, Path("M" + Num(-h) + " -3 L" + Num(h) + " -18 L" + Num(h) + " 18 L" + Num(-h) + " 3 Z", Pal::White, 0));
}

}  // namespace

KESTRUN_LEVEL_ART(Level11) {
    Kit::Backdrop b = DuneSky(1.6, 11);
    b.Add(DuneRows(-1.2, 11));
    b.Add(At(BX(-5.2), BY(-0.55), 1, Cactus(70)) + At(BX(5.6), BY(0.35), 1, Cactus(50)));
    b.Add(Ground(GroundKind::Sand, -3.0, 11));
    art.Backdrop(b);

    art.Options({"camel", "bike", "ladder", "birds", "mirage", "cactus", "goggles", "handfan", "camptent", "handmirror",
                 "sandal", "stick"});
    art.Pictures({Standing("pyramid", 910, 570, Pyramid(900, true)), Standing("door", 220, 272, PyramidDoor(216)),
                  Standing("dune", 1110, 400, Dune(1100, 380, 11)), Standing("oasis", 420, 320, Oasis(400)),
                  Standing("mirage", 320, 110, Mirage(300)), Standing("cactus", 190, 220, Cactus(200)),
                  Standing("storm", 640, 720, Sandstorm(620, 700, 11)), Standing("drift", 220, 70, Dune(210, 60, 12)),
                  Standing("tent", 260, 210, Tent(250, Pal::Orange)), Centred("goggles", 150, 56, GogglesOn(140)),
                  Centred("scarf", 130, 100, ScarfOn(120)), Centred("beam", 420, 100, Beam(420)),
                  Centred("feather", 110, 60, CrowFeather(100)), Object("bike", 170, 170, Art::Items().at("bike")()),
                  Object("ladder", 150, 300, Art::Items().at("ladder")()), Object("fan", 90, 90, HandFan()),
                  Object("mirror", 80, 80, HandMirror()), Object("sandal", 70, 70, Sandal()),
                  Object("stick", 140, 140, Art::Items().at("stick")())});
}
