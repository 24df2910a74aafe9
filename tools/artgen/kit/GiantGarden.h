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

}  // namespace Art::Kit
