// The royal hedge maze: clipped hedges, topiary and the fountain at its centre.
// Same conventions as Kit.h (props stand on their origin, px); docs/kit.md "The
// hedge maze" lists them.
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// A clipped hedge wall, `width` x `height` px, standing on y = 0.
std::string MazeHedge(double width, double height, unsigned seed = 1);
// Rows of hedge walls going back into the distance over a lawn, seen from above a
// little, for a backdrop: from world y `near` (the nearest row's foot) up.
std::string MazeRows(double near, unsigned seed = 1);

}  // namespace Art::Kit
