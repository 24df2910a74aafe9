// The thunder tower: a black stone tower in a storm over a sea of dark clouds,
// its buzzing iron door, a lift cage on rails, broken steps, the lightning rod on
// its roof and what a zap leaves of a hero. Props stand on their origin unless
// said (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The backdrop: a night storm in bands, heavy clouds, far bolts, and a sea of dark
// clouds from world y `sea` to the bottom edge.
Backdrop ThunderTowerSky(double sea, unsigned seed = 1);
// A band of storm cloud to stand on, flat on top at y = 0, `width` x `height` px.
std::string ThunderTowerCloud(double width, double height, unsigned seed = 1);
// The tower's body, `width` px wide and `height` px tall from its foot at the
// origin: dark stone courses, the arched doorway at its foot (0.22 width wide,
// 0.36 width high), a doorway on the walkway `walk` px up, the lift's two rails
// on the left from the walkway to the roof (0.5 width and 0.23 width left of the
// centre), a parapet of merlons round the roof behind whoever stands there.
std::string ThunderTowerBody(double width, double height, double walk);
// A flight of stone steps rising to the right from the origin (the first step's
// foot), `steps` of `run` x `rise` px, sticking out of the wall; the steps from
// `gapFrom` to `gapTo` (counted from 0) have fallen, leaving broken stubs.
std::string ThunderTowerSteps(int steps, double run, double rise, int gapFrom, int gapTo);
// A stone walkway or roof to stand on, its top at y = 0, `width` px, about x 0.
std::string ThunderTowerWalk(double width);
// The iron door, `width` x `height`, hinged at the origin on its foot and running
// to the right, with rivets and a big ring handle.
std::string ThunderTowerDoor(double width, double height);
// The lift cage standing on y = 0, `width` px: its back (with the crank's axle
// 0.55 width up, 0.28 width right of the centre) or its front bars.
std::string ThunderTowerCage(double width, bool front);
// The crank's wheel with its handle, about its centre, `d` px across.
std::string ThunderTowerCrank(double d);
// The lightning rod standing on y = 0, `height` px, its tip a brass ball.
std::string ThunderTowerRod(double height);
// A rubber mat lying on y = 0, `width` px.
std::string ThunderTowerMat(double width);
// What a zap leaves: hair standing on end in spikes, about the middle of the head,
// `width` px across; sooty it is black and smoking.
std::string ThunderTowerZapHair(double width, bool sooty);
// A yellow hooded raincoat worn over a hero standing on the origin, `height` px from
// the hem to the hood's top (0.84 of the hero), the face left open.
std::string ThunderTowerRaincoatOn(double height);
// A newspaper held open overhead, about its centre; soggy it droops and drips.
std::string ThunderTowerPaper(double width, bool soggy);
// The map the lightning shows in the clouds: a dotted way from a tower up to the
// moon, glowing, about its centre, `width` px.
std::string ThunderTowerSkyMap(double width);

}  // namespace Art::Kit
