// The haunted house: spooky but friendly. The inside of an old house cut open (its
// walls, floors, a staircase with a missing step), bats, a ghost that is only a sheet,
// portraits whose eyes move, cobwebs, a hatch to the attic. The theme also adds the
// everyday objects such a house asks for (a handrail, a sneaker, a sheet to pull, the
// three portraits), found by name in Items(). docs/kit.md lists them.
#pragma once

#include <string>

namespace Art::Kit {

// ---- the house (px) ------------------------------------------------------------------
// A stretch of old wallpaper `w` x `h` px from the top left: dark stripes, faded
// curls, a skirting board along the bottom.
std::string SpookyWall(double w, double h, unsigned seed = 1);
// A floor between two storeys, `w` px wide from x = 0, its top on y = 0, `thick` px
// deep: boards on top, a beam below.
std::string StoreyFloor(double w, double thick);
// A staircase rising to the left: `steps` treads `run` x `rise` px, the foot of the
// lowest at x = 0, y = 0 (the floor), the top tread's top at y = -steps * rise. The
// tread `missing` (1 = the lowest, 0 for none) is left out, a dark hole under it. A
// banister runs above the nosings.
std::string Staircase(int steps, double run, double rise, int missing);
// One tread of that staircase about the middle of its top: the one that falls out.
std::string Tread(double run);
// An old door in the back wall, standing open on the night: `w` px wide, on y = 0.
std::string DoorOpen(double w);
// A window with a cracked pane and the night behind it, `w` px wide, about its centre.
std::string CrackedWindow(double w);
// A cobweb in a corner, from the corner at the origin out to the right and down.
std::string Cobweb(double size);
// A hatch in the ceiling seen from below, `w` px wide, hinged at its left end on y = 0,
// hanging down from there when open; `locked` adds the padlock.
std::string Hatch(double w, bool locked);

// ---- the house's folk (px) --------------------------------------------------------------
// A bat hanging upside down from its feet at the origin, wings wrapped; or flying,
// about its centre, wings spread.
std::string BatHanging(double h);
std::string BatFlying(double w);
// A ghost that is a sheet with eye holes, `h` px, its hem on y = 0.
std::string GhostSheet(double h);
// The sheet lying crumpled on the floor (y = 0), `w` px wide.
std::string SheetCrumpled(double w);
// A portrait in a gilt frame, `w` px wide, hanging from its nail at the origin: mood
// 0 a grand old lord (the frame hangs crooked in use), 1 a sad lady, 2 a grinning man.
// Their eyes are empty whites: PortraitPupils draws the pupils to lay over them.
std::string Portrait(double w, int mood);
std::string PortraitPupils(double w);

}  // namespace Art::Kit
