// A mountain village: terraced rice fields under snowy peaks, the goats and the yak
// who live there, a yak's cart, a gorge and the footbridge over it. Same
// conventions as Kit.h; docs/kit.md "Mountain".
#pragma once

#include <filesystem>
#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- backdrop (world coordinates) ---------------------------------------------------
// Snowy peaks over rows of green terraces with a few houses, grass from world y
// `ground` down past the bottom edge.
Backdrop MountainVillage(double ground, unsigned seed = 1);

// ---- props (px, standing on their base centre) -----------------------------------------
// A terrace's stone wall `width` x `height` px with the grass of the terrace on top.
std::string TerraceWall(double width, double height);
// A flooded rice field, its muddy water's surface at y = 0, `width` px, 60 px deep.
std::string Paddy(double width);
// A two-wheeled wooden cart seen from the side, without its wheel (`CartWheel`),
// its axle 46 px above the origin; `width` px long, the shafts to the right.
std::string Cart(double width);
std::string CartWheel(double diameter);  // about its centre
// A gorge cut into the ground, `width` px across at the top (y = 0), `depth` px deep.
std::string Gorge(double width, double depth);
// A footbridge of planks on ropes, `span` px between its posts, the deck at y = 0.
std::string Footbridge(double span);

// Skeletons/goat.json and Skeletons/yak.json (parts in Skeletons/Goat/, Skeletons/Yak/):
// idle, walk, climb (nose up, legs tucked: hopping up rocks), butt (head down, a lunge),
// eat (head to the ground, chewing), sit (folds down to lie, and stays), react.
std::string Goat(double height);
std::string Yak(double height);
void WriteMountainRigs(const std::filesystem::path& res);

// ---- objects (the 200 x 200 box; the theme adds them to Items() as "goat", "yak",
// "carrotstick", "grassbundle" and "kneepads") -------------------------------------------
std::string GoatCard();
std::string YakCard();
std::string CarrotStick();
std::string GrassBundle();
std::string KneePads();

}  // namespace Art::Kit
