// Home again: the meadow tower of the first level with the Crow's nest of shiny
// things on its roof, the junk it piled against the door, the marbles on the stairs
// inside, the golden egg in halves, the golden chick that hatches from it, and the
// garden, flag and photo frame of the happy end. Props stand on their origin unless
// said (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The meadow of the tower where the journey starts and ends: a day sky over hills,
// a round tree and a pine, grass from world y -3 with the moat cut into it over
// x -2.6..-0.6, a bush and a flower (levels 1 and 40).
Backdrop HomeMeadow();

// A nest of twigs heaped with stolen shiny things (spoons, coins, a mirror, a bell),
// `width` px wide, about 0.45 width high, sitting on y = 0.
std::string HomecomingNest(double width);
// One piece of the junk barricading the door, about `size` px: 0 a cooking pot,
// 1 a cartwheel, 2 a kettle, 3 a gilded picture frame, 4 a golden cup.
std::string HomecomingJunk(int kind, double size);
// A spoon lying to the right about its centre, `length` px; golden or plain silver.
std::string HomecomingSpoon(double length, bool golden);
// A glass marble with a swirl and a shine, about its centre, `radius` px.
std::string HomecomingMarble(double radius, const std::string& colour);
// Inside the tower, 1600 x 2600 px like a backdrop (docs/kit.md): the round stone wall,
// a slit of sky, and a stair of stone treads rising from world (-2.5, -3) to (3.5, 4)
// onto a landing with the door of the top room.
std::string HomecomingStairs();
// The golden egg's two halves, broken along its zigzag, in the egg's own 200 x 200 box.
std::string HomecomingEggHalf(bool top);
// The golden chick, `height` px, facing us, cheeping with its wings up.
std::string HomecomingChick(double height);
// A bed of flowers and round bushes, `width` px wide, on y = 0.
std::string HomecomingGarden(double width, unsigned seed = 1);
// A flag on a pole, `height` px, flying to the right.
std::string HomecomingFlag(double height, const std::string& cloth = "#E8615A");
// A photo's white border around a `width` x `height` px window, about its centre,
// with a little tape at the top corners: the family photo.
std::string HomecomingPhotoFrame(double width, double height);

}  // namespace Art::Kit
