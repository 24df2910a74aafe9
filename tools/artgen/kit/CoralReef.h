// The coral reef: the sea seen from the side, from the sky over its surface down
// to a sandy floor; corals, kelp, a giant clam and a treasure chest that open, a
// brass diving helmet, ink, the treasure map, and an octopus that moves (a rig,
// Skeletons/reefoctopus.json). Props stand on their origin (docs/kit.md).
#pragma once

#include <filesystem>
#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The backdrop: sky above world y `surface`, the sea below it in bands that
// darken with depth, rays of light, far rocks, and the sand from world y `floor`.
Backdrop ReefSea(double surface, double floor, unsigned seed = 1);

// A swaying strand of kelp, `height` px.
std::string Kelp(double height, unsigned seed = 1);
// Branching coral in `colour`, `height` px; a round brain coral, `width` px.
std::string CoralTree(double height, const std::string& colour = "#F4A6C0", unsigned seed = 1);
std::string CoralBrain(double width, const std::string& colour = "#F39A4A");
std::string SeaStar(double radius, const std::string& colour = "#F7C948");  // about its centre

// A giant clam, `width` px: its lower shell lying on y = 0, and its upper shell
// drawn closed, hinged at the origin (the back, left): turn it about there to open.
std::string GiantClam(double width);
std::string GiantClamLid(double width);
// A treasure chest's box standing on y = 0, `width` px; its lid hinged at the
// origin (the back edge, left), drawn closed; a padlock hanging from its shackle's top.
std::string TreasureChest(double width);
std::string TreasureLid(double width);
std::string ChestPadlock(double height);

// A brass diving helmet about its centre, `width` px; its round window is open glass,
// so the face inside shows. And a snorkel mask with its tube, about the mask's centre.
std::string DiveHelmet(double width);
std::string Snorkel(double width);
// A splat of ink to lay over the helmet's glass, and an ink cloud about its centre.
std::string InkSplat(double width);
std::string InkCloud(double width, unsigned seed = 1);
// The treasure map, unrolled about its centre, `width` px: an island with a smoking
// volcano and a red cross; and the same map rolled up and tied.
std::string IslandMap(double width);
std::string MapRoll(double width);
// An old anchor standing on its crown, `height` px.
std::string ReefAnchor(double height);

// The octopus as a prop (the rig's rest pose), `height` px, sitting on its arms.
std::string ReefOctopus(double height);
// Two of its arms clutching a treasure chest `chestWidth` px wide, over its lid and
// down its front (origin at the chest's foot): lay it over the chest, the octopus behind.
std::string OctopusHug(double chestWidth);
// Two of its arms clutching a treasure chest `chestWidth` px wide, over its lid and
// down its front (origin at the chest's foot): lay it over the chest, the octopus behind.
std::string OctopusHug(double chestWidth);
// Skeletons/reefoctopus.json and its parts in Skeletons/ReefOctopus/.
void WriteReefOctopusRig(const std::filesystem::path& res);

}  // namespace Art::Kit
