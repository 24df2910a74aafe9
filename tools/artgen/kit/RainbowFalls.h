// Rainbow falls: a valley of waterfalls under a rainbow. A river seen from above
// its near bank, running to the lip of a fall; stepping stones; a waterfall's
// curtain; a mountain eagle and its nest; a rainbow to walk on, its red band hot
// and its yellow band wet. Props stand on their origin unless said (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The backdrop: a bright sky in bands, a far rainbow over far falls in a green
// valley, and far off on the right dark peaks under a storm cloud.
Backdrop RainbowFallsSky(unsigned seed = 1);
// A river seen from its near bank, `width` x `depth` px from the top left, flowing
// to the right: its far bank's edge on y = 0, its near bank's on y = depth.
std::string RainbowFallsRiver(double width, double depth, unsigned seed = 1);
// Water round whoever wades or swims, `width` px, its ripples' top on y = 0: laid
// over someone's legs.
std::string RainbowFallsWade(double width);
// A flat stepping stone with its top at y = 0, `width` px.
std::string RainbowFallsStone(double width, unsigned seed = 1);
// A waterfall's curtain, `width` px wide, falling from y = -height to 0, thin enough
// to see through.
std::string RainbowFallsCurtain(double width, double height);
// The eagle standing, facing left, `height` px: mood 0 watchful, 1 screeching with its
// wings spread, 2 pleased (eyes smiling, head bowed), 3 pleased with its wings spread
// (flying, a friend).
std::string RainbowFallsEagle(double height, int mood);
// Its nest of sticks with two eggs, standing on y = 0, `width` px.
std::string RainbowFallsNest(double width);
// One of its feathers lying on its side about its centre, `length` px.
std::string RainbowFallsFeather(double length);
// A big leaf held over the head as an umbrella, its stalk's end (the hand) at the origin.
std::string RainbowFallsLeaf(double width);
// The rainbow bridge about the centre of its circle: three bands (red outside, yellow,
// blue inside), each `band` px wide, the blue band's middle at radius `r`, the others
// one band out each; heat rises off the red band and drops fall from the yellow one.
std::string RainbowFallsBridge(double r, double band);

}  // namespace Art::Kit
