// The swamp: murky pools, lily pads, dead trees and cattails, a gator that yawns,
// mosquitoes, and what a swamp walker needs (stilts, wellies, a net hat). The theme
// also adds the everyday objects a swamp asks for (stilts, wellies, net hat, rubber
// duck, hand fan, a slap, tiptoes, big and small lily pads), found by name in Items().
// docs/kit.md lists them.
#pragma once

#include <string>

namespace Art::Kit {

// ---- the swamp (px) --------------------------------------------------------------------
// A murky pool `w` px wide about x = 0, its surface on y = 0, `depth` px deep, with
// duckweed on top; draw it again in front of whatever sinks in.
std::string SwampPool(double w, double depth);
// A lily pad floating on y = 0, `w` px wide; `flower` adds a pink flower.
std::string LilyPad(double w, bool flower);
// A dead tree standing on y = 0, `h` px: bare crooked branches, moss hanging.
std::string DeadTree(double h, unsigned seed = 1);
// A clump of cattails standing on y = 0.
std::string Cattails(double h, unsigned seed = 1);

// ---- its folk (px, facing right) ---------------------------------------------------------
// The gator lying on y = 0 with its jaws wide open in a yawn (the kit's Crocodile shut).
std::string GatorYawn(double w);
// One mosquito about its centre, `w` px across its wings.
std::string Mosquito(double w);

// ---- things --------------------------------------------------------------------------------
// A pair of stilts `h` px tall standing on y = 0, their foot rests `h` * 0.4 up.
std::string Stilts(double h);
// A straw hat with a net veil hanging round the head, about the middle of the head.
std::string NetHat(double w);

}  // namespace Art::Kit
