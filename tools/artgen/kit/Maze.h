// The royal hedge maze: clipped hedges, topiary and the fountain at its centre.
// Same conventions as Kit.h (props stand on their origin, px); docs/kit.md "The
// hedge maze" lists them.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// A clipped hedge wall, `width` x `height` px, standing on y = 0.
std::string MazeHedge(double width, double height, unsigned seed = 1);
// Rows of hedge walls going back into the distance over a lawn, for a backdrop: the
// nearest row's foot at world y `near` + 2.4, the farthest at `near` + 6.2.
std::string MazeRows(double near, unsigned seed = 1);
// The garden's backdrop: a clear sky in bands (no sun or cloud under the top bar), far hedge
// rows on the lawn, a gravel path along world y `path`.
Backdrop MazeGarden(double path, unsigned seed = 1);
// A tall hedge wall `width` x `height` px from x = -width / 2, standing on y = 0, with
// dark arched openings `archW` px wide centred at the px offsets `arches`.
std::string MazeArchWall(double width, double height, double archW, const std::vector<double>& arches);
// A butterfly about its centre, `width` px, wings open.
std::string MazeButterfly(double width, const std::string& wings = "#F4A6C0");
// A small swarm of bees about its centre, `width` px across.
std::string MazeBees(double width);
// A topiary rabbit on its tub, `height` px to the tips of its ears; `trimmed` ears
// are clipped neat, otherwise they are shaggy.
std::string MazeTopiaryRabbit(double height, bool trimmed);
// The gardener's big shears about their pivot, blades to the right, open or shut.
std::string MazeShears(double length, bool open);
// The girl's hair bow about its centre.
std::string MazeBow(double width);
// A topiary dragon facing left, standing on y = 0, `width` px long; its open mouth
// is 0.42 width left and 0.62 width up from the origin.
std::string MazeTopiaryDragon(double width);
// A jet of water from the origin curving down to (-length, length) px.
std::string MazeSpray(double length);
// The round fountain, `width` px: a stone pool on y = 0, a pedestal with a statue
// pointing to the right, water from a fish's mouth.
std::string MazeFountain(double width);
// The hidden gate in the hedge: a leaf of hedge on a frame hinged at its left
// foot at the origin (scale it in x about there to open it), `width` x `height` px.
std::string MazeGate(double width, double height);
// What lies beyond the maze at dusk: the sea, and a dark lighthouse on its rocks,
// a picture `width` x `height` px from the top left.
std::string MazeExitView(double width, double height);

}  // namespace Art::Kit
