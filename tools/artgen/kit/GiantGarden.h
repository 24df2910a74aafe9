// The giant's garden, where everything is huge: flowers as tall as trees, blades
// of grass taller than a child, a ladybird to ride, a mushroom to shelter under,
// the giant's boot with its shoelace, his door and key. Props stand on their
// origin unless said (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// A clear day in flat bands, for a garden seen from a child's height.
Backdrop GiantGardenSky(unsigned seed = 1);
// A flower `height` px tall on a thick stem with two leaves; its head about 0.3
// height across.
std::string GiantGardenFlower(double height, const std::string& petals = Pal::Pink, unsigned seed = 1);
// One huge blade of grass, leaning a little with the seed.
std::string GiantGardenBlade(double height, unsigned seed = 1);
// A wall of giant grass `width` px wide and `height` px tall.
std::string GiantGardenGrass(double width, double height, unsigned seed = 1);

// The brick edging of a flower bed, `width` px long, its top at y = -height.
std::string GiantGardenBricks(double width, double height);
// A ladybird `width` px long facing right, standing on y = 0; `flying` opens its
// wing cases and spreads its wings.
std::string GiantGardenLadybird(double width, bool flying = false);
// A mushroom `height` px tall whose cap spreads 1.2 height wide: room to stand under.
std::string GiantGardenMushroom(double height);
// A big leaf held up by its stalk, the hand at the origin; `torn` rips it to tatters.
std::string GiantGardenLeaf(double width, bool torn = false);
// The end of a garden hose coming down from the top right, its nozzle at the origin
// pointing down to the left.
std::string GiantGardenHose(double width);
// A jet of water from the origin, `length` px to the left, with a spray at its end.
std::string GiantGardenSpray(double length);
// A ball of wool about its centre, its loose end trailing to the left.
std::string GiantGardenWool(double diameter);
// A giant's boot standing on y = 0, toe to the right, its top at y = -height, the
// lace hanging from the top eyelet down to the ground on the left.
std::string GiantGardenBoot(double height);
// The giant's door: planks from the origin (its bottom left) `width` x `height` px
// up and to the right, a knob high above the keyhole, and the keyhole cut through it, `keyhole` px tall and
// half as wide, its bottom centre at (`kx`, `ky`) from the origin.
std::string GiantGardenDoor(double width, double height, double kx, double ky, double keyhole);
// What shows through the keyhole: a toymaker's workshop with gears, `width` px square
// about its centre; and the giant's eye looking through it.
std::string GiantGardenWorkshop(double width);
std::string GiantGardenEye(double width);

}  // namespace Art::Kit
