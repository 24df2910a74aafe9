// The moon trip: a starry sky, a launch field with its gantry, a rocket in parts
// (its cockpit window is a real hole, so whoever sits behind it shows through),
// the moon's dusty ground with a deep crater, the earth seen from the moon.
// Props stand on their origin unless said (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The backdrop: a night sky in flat bands, deep overhead, thick with stars.
Backdrop MoonStarSky(unsigned seed = 1);
// A launch field, `width` px wide, its ground's top at y = 0 and `depth` px deep:
// far hills rising behind it and a concrete pad in the middle, 0.3 width wide.
std::string MoonLaunchField(double width, double depth, unsigned seed = 1);
// The moon's ground, `width` px wide, top at y = 0 and `depth` px deep, with small
// craters; a deep crater is cut between x `from` and `to` (px from the centre),
// its floor `pit` px down.
std::string MoonGround(double width, double depth, double from, double to, double pit, unsigned seed = 1);

// A rocket `height` px tall standing on its fins. The window is a hole of radius
// 0.09 h centred 0.59 h up; the fuel cap is on the left fin, 0.21 h left and
// 0.15 h up; the nozzle's mouth is 0.02 h up.
std::string MoonRocket(double height);
// The dark cabin behind the window, in the rocket's frame.
std::string MoonRocketCabin(double height);
// The window's glass in its rim, hinged at the origin on its left (turn it to open).
std::string MoonRocketHatch(double height);
// The fuel gauge on the rocket's body, about its centre, and its needle about the
// pivot, pointing up (turn it +60 for empty, -60 for full).
std::string MoonGauge(double width);
std::string MoonGaugeNeedle(double width);
// The engine's flame, hanging `length` px down from the origin (the nozzle).
std::string MoonRocketFlame(double length);
// The control panel inside the cabin: a red button, a green one and a lever.
std::string MoonPanel(double width);
// A launch gantry: a lattice tower with a ladder up its face, its platform at
// y = -height and an arm reaching `arm` px to the right.
std::string MoonGantry(double height, double arm);

// The earth as seen from the moon, about its centre.
std::string MoonEarth(double radius);
// A flag on its pole, planted at the origin.
std::string MoonFlag(double height);
// The golden piece of eggshell the Crow hid, about its centre.
std::string MoonShellPiece(double width);
// A pair of heavy iron boots standing on y = 0.
std::string MoonBoots(double width);
// A parachute's canopy, its lines meeting at the origin (the harness).
std::string MoonParachute(double width);

}  // namespace Art::Kit
