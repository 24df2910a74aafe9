// A bamboo forest: the grove itself, a thicket that closes the path, the pandas
// who live there, a waterfall over a cave, and what the bamboo makes (a raft, a
// split pipe). Same conventions as Kit.h; docs/kit.md "Bamboo".
#pragma once

#include <filesystem>
#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- backdrop (world coordinates) ---------------------------------------------------
// A misty day sky behind rows of bamboo, the farther rows paler, and grass from
// world y `ground` down past the bottom edge.
Backdrop BambooGrove(double ground, unsigned seed = 1);

// ---- props (px, standing on their base centre) -----------------------------------------
// One stalk `height` px tall and `width` px thick, with its nodes and a few leaves.
std::string BambooStalk(double height, double width, const std::string& fill = "#7DBE5A", unsigned seed = 1);
// Stalks packed so close nobody gets through, `width` x `height` px.
std::string Thicket(double width, double height, unsigned seed = 1);
// What is left once a panda has eaten its way through: short chewed stumps.
std::string Stumps(double width, unsigned seed = 1);
// Lashed stalks floating, `width` px long; the deck's top 20 px above the origin
// (its waterline).
std::string BambooRaft(double width);
// A stalk split lengthwise into a gutter, `length` px along x from the origin,
// the open side up, drawn about its left end's centre.
std::string BambooPipe(double length);
// A sheet of falling water `width` x `height` px, its top at y = -height.
std::string FallingWater(double width, double height);
// The water running off the end of the pipe to the ground, `height` px.
std::string Spout(double height);
// A rolled paper map, unrolled: snowy mountains, a path and a village; about its centre.
std::string MapScroll(double width, double height);

// The panda, facing right, in the bear's layout (body 100 px above the feet).
std::string Panda(double height);
// Skeletons/panda.json (parts in Skeletons/Panda/): idle, walk, eat (a stalk in
// its mouth, chewing), roar, react, happy (a hop with the arms up).
void WritePandaRig(const std::filesystem::path& res);

// ---- objects (the 200 x 200 box; the theme adds them to Items() as "panda",
// "bambooraft", "bamboopipe", "bambooshoot" and "pushhand") ------------------------------
std::string PandaCard();
std::string RaftCard();
std::string PipeCard();
std::string BambooShoot();
std::string PushHand();

}  // namespace Art::Kit
