// The funfair at night: the big wheel (its frame, the wheel that turns and the
// cars that hang from it), strings of lights, the striped stalls and the ticket
// booth, a bumper car, and the things won and eaten there. Same conventions as
// Kit.h; docs/kit.md "Funfair" lists them.
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- the big wheel -------------------------------------------------------------------
// The whole wheel standing on its base, `diameter` px across the rim, lights lit;
// its hub is diameter * 0.62 above the base. Far off, as on a skyline, only its
// lights and dark shape show (`far`).
std::string BigWheel(double diameter, bool far = false);
// Its parts, to turn the wheel in a scene: the A-frame legs (standing on the base,
// the hub at diameter * 0.62 up), the rim with its spokes and bulbs (about the hub),
// and one car (hanging from its pin at the origin, `width` px wide).
std::string BigWheelFrame(double diameter);
std::string BigWheelRim(double diameter);
std::string BigWheelCar(double width, const std::string& paint = Pal::Red);

}  // namespace Art::Kit
