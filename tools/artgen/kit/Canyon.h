// The canyon: red rock mesas and walls, a deep gorge, the broken rope bridge,
// the vulture and the scarecrow, a rock slide, the zip line over the last gap.
// Same conventions as Kit.h; docs/kit.md "Canyon" lists them.
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- backdrop layers (world coordinates) ---------------------------------------------
// Far flat-topped mesas standing on world y `base`, across the whole backdrop,
// `tall` scaling their heights (160-320 px); pale with distance.
std::string Mesas(double base, unsigned seed = 1, double tall = 1.0);
// Open desert from world y `horizon` down past the bottom edge, pale near the
// horizon, with a road winding from (x0, y0) to the horizon at x1.
std::string DesertPlain(double horizon, double roadX0, double roadY0, double roadX1, unsigned seed = 1);

// ---- props (px, standing on their base centre) -------------------------------------------
// One flat-topped red mesa `width` x `height` px, banded, its top at y = -height.
std::string Mesa(double width, double height, unsigned seed = 1);

}  // namespace Art::Kit
