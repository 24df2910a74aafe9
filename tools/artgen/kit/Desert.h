// The desert: rows of dunes, a steep dune, pyramids, an oasis and its mirage, a
// sandstorm, the camel and the scorpion, and the things a traveller carries.
// Same conventions as Kit.h; docs/kit.md "Desert" lists them.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- backdrop layers (world coordinates) ------------------------------------------
// A hot sky in flat bands, deep apricot high up to pale cream at the horizon
// (world y `horizon`), with a big sun.
Backdrop DuneSky(double horizon, unsigned seed = 1);
// Rows of dunes to the horizon, the nearest row's crests near world y `top`, each
// farther row higher and paler; they reach down past the bottom edge.
std::string DuneRows(double top, unsigned seed = 1);

// ---- props (px, standing on their base centre) ---------------------------------------
// One big dune `width` px across its foot, its crest `height` px up and a little
// right of centre: the sunny face on the left, the shaded one on the right.
std::string Dune(double width, double height, unsigned seed = 1);
// A pyramid of sandstone courses `width` px across its foot, 0.62 of that high; with
// `door`, a dark doorway 0.24 x 0.3 of its width at the foot of its face, under a lintel.
std::string Pyramid(double width, bool door = false);
// The stone slab that shuts a pyramid's doorway, `width` px wide and 1.25 of that
// high, carved with the sun.
std::string PyramidDoor(double width);
// A pool in the sand with palms and reeds, `width` px across.
std::string Oasis(double width);
// The mirage: a pale, wavering pool, `width` px across (fade it to make it shimmer).
std::string Mirage(double width);
// A wall of blowing sand, `width` x `height` px, standing on its base.
std::string Sandstorm(double width, double height, unsigned seed = 1);
// A dromedary facing right, `height` px to the top of its head; the saddle at 64%.
std::string Camel(double height);
// A scorpion facing right, `width` px long, its tail curled up over its back.
std::string Scorpion(double width);

// Goggles and a scarf as worn, drawn about their centre, `width` px across a face.
std::string GogglesOn(double width);
std::string ScarfOn(double width);
// The parts the camel and scorpion rigs hang on their bones, in a frame of the
// animal's own at 220 px (camel) and 200 px (scorpion): each drawn about its pivot.
std::string CamelBody();
std::string CamelNeck();  // neck and head, from the shoulder
std::string CamelLeg(bool back);
std::string CamelTail();
std::string ScorpionBody();
std::string ScorpionTail();  // from its root at the back of the body
std::string ScorpionClaw();  // arm and pincer, from the shoulder
std::string ScorpionLegs();

// The rigs, from the same parts: Skeletons/camel.json (idle, walk, kneel, rest,
// rise, react) and Skeletons/scorpion.json (idle, walk, snap, react).
void WriteDesertRigs(const std::filesystem::path& res);

// ---- objects (the 200 x 200 box of everyday objects; the theme adds them to Items()
// as "goggles", "handfan", "handmirror", "sandal", "camel", "birds", "mirage",
// "cactus" and "camptent") ------------------------------------------------------------
std::string Goggles();  // goggles and a scarf
std::string HandFan();
std::string HandMirror();
std::string Sandal();

}  // namespace Art::Kit
