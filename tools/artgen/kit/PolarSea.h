// The polar sea: a twilight sky over icy water, ice shelves and floes, an iceberg
// with a slide down its side, penguins, a walrus asleep and awake, the northern
// lights and a hot-air balloon's basket. Props stand on their origin (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The backdrop: a twilight sky in bands, far icebergs on the horizon at world y
// `horizon`, the sea below it to the bottom edge.
Backdrop PolarSky(double horizon, unsigned seed = 1);

// A shelf of ice, `width` x `height` px: its flat top at y = 0 with a snowy lip,
// the ice going down into the water; `leftEdge` puts its broken edge on the left.
std::string IceShelf(double width, double height, bool leftEdge = false);
// A flat floe floating on y = 0 (its top 0.16 width above the water), `width` px.
std::string IceFloe(double width);
// An iceberg with a slope down its right side: the top flat from x 0 to 0.25 width
// at y = -height, the slope running down to (width, 0); origin at its left foot.
std::string IceSlope(double width, double height);
// An arch of ice from (0, 0) to (span, 0), its walking surface rising `rise` px at
// the middle (a quadratic curve through (span / 2, -2 rise)), 40 px thick.
std::string IceArch(double span, double rise);
// A far iceberg on the horizon, standing on y = 0.
std::string FarBerg(double width, unsigned seed = 1);

// A penguin standing, facing right, `height` px; and lying on its belly, sliding
// (facing right, origin under its belly).
std::string Penguin(double height);
std::string PenguinSliding(double length);
// A walrus lying on y = 0, facing right, `width` px: asleep (eyes shut, "z") and
// awake, bellowing.
std::string WalrusAsleep(double width);
std::string WalrusAwake(double width);
// A polar bear (`Bear` with white fur), and a snowflake-shaped heart for the moment
// the cub is home, about its centre.
std::string PolarBear(double height);
std::string Heart(double width);
// The northern lights: curtains of green and violet light over `width` x `height`
// px, from the top left.
std::string Aurora(double width, double height);
// A hot-air balloon's basket standing on y = 0, `width` px, its folded envelope in it.
std::string BalloonBasket(double width);

}  // namespace Art::Kit
