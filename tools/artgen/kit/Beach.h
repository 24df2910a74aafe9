// The beach: a wooden pier over the sea, a parasol and a towel, sandcastles,
// shells and starfish, hot sand's shimmer, and a crab that snaps (a rig,
// Skeletons/crab.json). Props stand on their origin (docs/kit.md).
#pragma once

#include <filesystem>
#include <string>

namespace Art::Kit {

// A stretch of pier `width` px long: the deck's top at y = 0 (centred on x = 0),
// posts going `depth` px down into the water.
std::string Pier(double width, double depth);
// Planks broken off at the end of a stretch of pier (a gap), `width` px, deck top at y = 0.
std::string PierBrokenEnd(double width, bool facingRight);
// A lamp post for the pier (a perch), `height` px.
std::string PierLamp(double height);
std::string Parasol(double height, const std::string& stripe = "#E8615A");
// A striped towel lying on the sand, `width` px, seen from the side (a flat band).
std::string BeachTowel(double width, const std::string& stripe = "#4C8BE0");
std::string Sandcastle(double width);
std::string Starfish(double width);
std::string Shell(double width);
// Hot air shimmering over sand: wavy lines rising `height` px, about the origin's column.
std::string HeatShimmer(double height);
// The crab, facing us, standing on its legs, `width` px across its claws.
std::string Crab(double width);
// Skeletons/crab.json and its parts in Skeletons/Crab/.
void WriteCrabRig(const std::filesystem::path& res);

}  // namespace Art::Kit
