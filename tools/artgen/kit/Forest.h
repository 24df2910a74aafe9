// The forest: big old trees, a fallen log, a creek, a cave mouth in the rocks,
// light in the dark woods. Props stand on their origin (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/Svg.h"

namespace Art::Kit {

// A broad old tree: a thick trunk flaring into roots, a lumpy crown; `height` px.
std::string TreeOak(double height, const std::string& leaves = "#5FA347", unsigned seed = 1);
// Just the trunk of a big tree rising out of the picture (its crown above the view), `width` px.
std::string Trunk(double width, double height);
// A fallen trunk lying on the path, `width` px long; the cut end with its rings on the right.
std::string FallenLog(double width);
// A big fallen trunk lying across the path, seen end on: the round cut with its
// rings, `diameter` px, the bark going back on the right.
std::string LogEnd(double diameter);
// Its left or right half once it is sawn down the middle; the origin is the foot
// of the cut, so a half tips over outwards about it.
std::string LogEndHalf(double diameter, bool right);
std::string Stump(double width);
// A branch growing out of a trunk on the right, `length` px to the left; the
// origin is where it leaves the trunk. Its top runs from y -18 there to y -40 at
// the tip, so a bird perched a fraction f along it stands at y -18 - 22 f.
std::string Branch(double length, const std::string& leaves = "#5FA347");
std::string Fern(double height, const std::string& fronds = "#4E9A5B");
// The mouth of a cave in a mossy rock, `width` px; the dark opening faces us.
std::string CaveMouth(double width);
// A creek cut into the ground, `width` px at the banks, `depth` px deep; its banks' top at y = 0.
std::string Creek(double width, double depth);
// A soft warm light about its centre, `radius` px (a lantern's, a candle's).
std::string Glow(double radius, const std::string& colour = "#FFE9A8");
// Two round eyes shining in the dark, about their centre, `width` px apart.
std::string EyesInTheDark(double width);

}  // namespace Art::Kit
