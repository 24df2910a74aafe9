// The jungle island: big trees and their canopy, vines, ferns, a tall palm with a
// lookout, a river's hippos, a snake, coconuts, and a monkey that moves (a rig).
// The theme also adds the everyday objects a jungle asks for (banana, mirror,
// flute, coconuts, climbing belt, log), found by name in Items(). docs/kit.md
// lists them.
#pragma once

#include <filesystem>
#include <string>

namespace Art::Kit {

// ---- plants (px, standing on their base centre) --------------------------------------
// A big jungle tree: a buttressed trunk, a heavy crown of leaves, vines hanging.
std::string JungleTree(double height, unsigned seed = 1);
// A band of leaves hanging from y = 0 down about `depth` px, `width` px wide about x = 0:
// the canopy across the top of a jungle view.
std::string Canopy(double width, double depth, unsigned seed = 1);
// A fern standing on y = 0.
std::string JungleFern(double width, unsigned seed = 1);
// A vine hanging from its top at y = 0 down `length` px, `thickness` px thick, with leaves.
std::string Vine(double length, double thickness = 8);
// A tall palm leaning right by `height` * 0.06, `height` px; with a lookout: a plank
// deck `height` * 0.1 under the crown, out to the right of the trunk (250 px from
// just left of its middle), and the Crow's hoard of shiny things at its far end.
std::string TallPalm(double height, bool lookout);

// ---- animals (px, facing right) --------------------------------------------------------
// A hippo lying in the water: its back, ears, eyes and nose out of it, waterline y = 0.
std::string HippoBack(double width);
// The same hippo lifting its head out of the water in a huge yawn.
std::string HippoYawn(double width);
// A snake coiled on the ground (y = 0), its head up and its tongue out, or asleep on its coil.
std::string SnakeCoiled(double height, bool asleep);
// The snake reared up to strike, hissing.
std::string SnakeRearing(double height);
// A monkey sitting, feet at the origin, `height` px: the rig's rest pose as one picture.
std::string Monkey(double height);

// ---- things ------------------------------------------------------------------------------
std::string Coconut(double radius);
// A floating log, waterline y = 0.
std::string FloatingLog(double width);
// A little golden casket with a glint: the shiny thing the Crow carries off.
std::string Casket(double width);

// Skeletons/monkey.json and its parts in Skeletons/Monkey/.
void WriteMonkeyRig(const std::filesystem::path& res);

}  // namespace Art::Kit
