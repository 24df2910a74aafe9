// The cloud kingdom: islands of cloud in a high pastel sky over a sea of clouds, a
// spire that snags balloons, clouds to bounce on, a sleepy cloud giant, the sky
// palace and its gate. Props stand on their origin unless said (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The backdrop: a sky in pastel bands, the far sky palace under a rainbow on the
// horizon (world y), and a sea of clouds from `sea` (world y) to the bottom edge.
Backdrop CloudKingdomSky(double horizon, double sea, unsigned seed = 1);
// The near rows of the sea of clouds, from y = 0 (their tops) down `depth` px:
// drawn over whoever sinks into it, so only a head shows.
std::string CloudKingdomSeaFront(double width, double depth, unsigned seed = 1);
// A cloud island: a flat top to stand on at y = 0, puffs hanging `height` px below.
std::string CloudKingdomIsland(double width, double height, unsigned seed = 1);
// A tall pointed spire of lilac cloud-crystal, its tip at y = -height.
std::string CloudKingdomSpire(double height);
// The cloud giant lying on y = 0, `width` px long, his face at the left end:
// asleep and snoring, or awake mid-sneeze with a scrunched nose.
std::string CloudKingdomGiant(double width, bool awake);
// A gust of wind blowing to the left: curling white streaks about the centre.
std::string CloudKingdomGust(double width);
// The sky palace's gate: two pillars and an arch under a rainbow band, the
// opening 0.8 width wide and 1.05 width high, standing on y = 0.
std::string CloudKingdomGate(double width);
// One leaf of the gate, `width` x `height`, hinged at the origin on its foot: it
// runs to the right (or to the left when `right` is set, the leaf with the
// rainbow keyhole near its free edge, half its height up).
std::string CloudKingdomDoor(double width, double height, bool right);
// White towers with golden domes behind the gate, standing on y = 0.
std::string CloudKingdomPalace(double width);
// A dark tower on a storm cloud, under another, struck by lightning: the next
// place, far off in the sky; its foot on y = 0.
std::string CloudKingdomStormTower(double height);
// A key: the rainbow one that fits the gate, or one of cloud, about its centre,
// `length` px long, lying to the right.
std::string CloudKingdomKey(double length, bool rainbow);
// A music note about its centre, `height` px.
std::string CloudKingdomNote(double height);
// The wind spirit: a cloud with puffed cheeks blowing to the right, about its centre.
std::string CloudKingdomWindSpirit(double width);
// A pinwheel's four blades about their centre (to spin), and its stick hanging
// from the origin, `length` px.
std::string CloudKingdomPinwheel(double width);
std::string CloudKingdomPinwheelStick(double length);

}  // namespace Art::Kit
