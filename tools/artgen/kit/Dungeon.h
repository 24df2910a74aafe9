// The castle dungeon: stone cells, a rat corridor, a dark tunnel, the portcullis
// and the moat outside. Same conventions as Kit.h (props stand on their origin,
// px); docs/kit.md "The castle dungeon" lists them.
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The backdrop: walls of big dark stone blocks with moss, chains and a small barred
// window of moonlight high up, flagstones from world y `floor`.
Backdrop DungeonWall(double floor, unsigned seed = 1);
// A cell's front of iron bars, `width` x `height` px, standing on y = 0.
std::string DungeonBars(double width, double height);
// The cell's door: a frame of bars with a lock, hinged at its left edge at the
// origin (scale it in x about there to swing it open).
std::string DungeonCellDoor(double width, double height);
// A stone pillar, `height` px.
std::string DungeonPillar(double width, double height);
// A three-legged stool, `height` px.
std::string DungeonStool(double height);
// A hook in the wall with a ring of keys hanging from it, hanging from the origin.
std::string DungeonKeyHook(double width);
// A spoon about its centre, along x, straight or bent in the middle.
std::string DungeonSpoon(double length, bool bent);
// A rat facing left, standing on y = 0, `width` px long.
std::string DungeonRat(double width);
// A rat hole at the foot of a wall, standing on y = 0.
std::string DungeonRatHole(double width);
// A spider hanging from its thread, the thread's top at the origin, `length` px.
std::string DungeonSpider(double length);
// A lit match about its foot, `height` px; unlit without the flame.
std::string DungeonMatch(double height, bool lit);
// The portcullis: an iron grid with spiked feet, `width` x `height` px, on y = 0.
std::string DungeonPortcullis(double width, double height);
// The winch's wheel about its hub, `diameter` px (turn it), and its post on y = 0.
std::string DungeonWheel(double diameter);
std::string DungeonWinchPost(double height);
// A lever in its base on y = 0, `height` px, the handle up (false) or pulled down.
std::string DungeonLever(double height, bool pulled);
// The drawbridge: planks from its hinge at the origin `length` px to the right.
std::string DungeonDrawbridge(double length);
// The gatehouse's stone wall around an open archway on the left of a picture
// `width` x `height` px (the scene outside shows through).
std::string DungeonGatehouse(double width, double height);
// The moat's water from y = 0 down by `depth` px across `width`, with ripples
// (draw it again in front of whatever is in the water).
std::string DungeonMoat(double width, double depth);
// The moat monster's head out of the water: big eyes and a wide toothy grin, `width` px.
std::string DungeonMoatMonster(double width);

}  // namespace Art::Kit
