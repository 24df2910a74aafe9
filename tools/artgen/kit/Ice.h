// The frozen lake: a winter sky, a lake frozen over, cracks and holes in the ice,
// a snowbank with an icy ramp, the seal, the yeti's footprints; skates, a sled and
// snowshoes. Same conventions as Kit.h; docs/kit.md "The frozen lake" lists them.
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- backdrop layers (world coordinates) ---------------------------------------------
// A pale winter blue, never as pale as the cream of the top bar's numbers, a low
// white sun on the right and soft clouds, all below the top bar; a `Backdrop`.
Backdrop WinterSky(unsigned seed = 1);
// A lake frozen over from its far shore at world y `horizon` down past the bottom
// edge: pale ice with long shines and a few snow drifts.
std::string FrozenLake(double horizon, unsigned seed = 1);

// ---- props (px) ------------------------------------------------------------------------
// A crack in the ice running towards the viewer, `length` px, about its centre.
std::string IceCrack(double length, unsigned seed = 1);
// A hole in the ice `width` px across, about its centre: dark water in a snowy rim.
// `front`: only the near half of the rim over a patch of ice 90 px deep, to draw
// over whoever stands in the hole up to the knees.
std::string IceHole(double width, bool front = false);
// A soft snowbank `width` x `height` px standing on its base centre, its top at
// y = -height; `ramp`: an icy ramp runs up its left side from the foot.
std::string SnowBank(double width, double height, bool ramp = true);
// A grey seal lying on its belly, facing left, `height` px to the top of its head.
std::string Seal(double height, bool happy = false);
// A trail of big round footprints in the snow, `width` px long, about its centre.
std::string Footprints(double width);

// ---- objects (the 200 x 200 box; the theme adds them to Items() as "skates",
// "sled" and "snowshoes") -----------------------------------------------------------------
std::string Skates();
std::string Sled();
std::string Snowshoes();

}  // namespace Art::Kit
