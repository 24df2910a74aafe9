// The toymaker's clockwork workshop: its wall and floor, a conveyor belt up to the
// bench, gears over a pit, wind-up tin soldiers, toy blocks and a cuckoo clock in
// parts. Props stand on their origin unless said (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The backdrop: a teal wall with brass gears turning high up, shelves of toys at the
// sides, wainscot, and a plank floor from world y `floor` down.
Backdrop ClockworkWorkshop(double floor, unsigned seed = 1);

// A brass gear about its centre, `radius` px to the root of its eight teeth (the tips
// 1.2 radius out). It looks the same every 45 degrees, so a turn of 45 and a jump
// back to 0 spins it without end.
std::string ClockworkGear(double radius, const std::string& fill = "#E0A93E");
// A conveyor belt `length` px long about its centre, 56 px thick: its top runs at
// y = -28, rollers at both ends. Turn it to make a ramp.
std::string ClockworkBelt(double length);
// A workbench, its top at y = -height, `width` px wide.
std::string ClockworkBench(double width, double height);
// An open wooden crate with a star on its side, `width` px wide, 0.62 width tall.
std::string ClockworkCrate(double width);
// A tub brimming with springs, cogs and bolts, `width` px wide, its rim 0.5 width up.
std::string ClockworkSparesBin(double width);
// A dark pit cut into the floor from y = 0, `width` x `depth` px, cogs far below.
std::string ClockworkPit(double width, double depth);
// The stop lever's box (standing on y = 0, `width` px) and its handle, drawn up from
// its pivot at the origin (turn it there to pull it).
std::string ClockworkLeverBox(double width);
std::string ClockworkLeverHandle(double length);
// A wind-up tin soldier facing left, `height` px, the key in his back.
std::string ClockworkSoldier(double height);
// One toy block about its centre, `width` px, with a letter-like mark in `fill`.
std::string ClockworkBlock(double width, const std::string& fill);
// The cuckoo clock's case, hanging with its bottom centre at the origin, `width` px
// wide and 1.5 width tall: the face's centre 0.62 width up, the little door 1.21 width up.
std::string ClockworkCuckooClock(double width);
// A clock hand drawn up from its pivot at the origin.
std::string ClockworkClockHand(double length, double thickness);
// The pendulum hanging from the origin, its bob `length` px down.
std::string ClockworkPendulum(double length);
// A pine-cone weight on its chain, hanging from the origin, `length` px long.
std::string ClockworkWeight(double length);
// The cuckoo, facing left, standing on its perch at the origin, `height` px.
std::string ClockworkCuckoo(double height);
// The little door standing open: a dark doorway `width` px wide about its centre.
std::string ClockworkDoorOpen(double width);
// A big book standing closed (`open` false) or lying open on y = 0, a wizard's
// library with the Crow's mark on its pages.
std::string ClockworkBook(double width, bool open);

}  // namespace Art::Kit
