// The royal court: the castle's throne room and the people of the court. Same
// conventions as Kit.h (props stand on their origin, px); docs/kit.md "The royal
// court" lists them.
#pragma once

#include <filesystem>
#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The throne room's backdrop: violet walls with gold pilasters, tall windows on a
// blue sky, crown banners, a chandelier (its ring at world y 6.3 over x 0.4, the
// middle free for a perch), a chequered marble floor from world y `floor`.
Backdrop CourtHall(double floor, unsigned seed = 1);
// A stone archway with red drapes tied back, the corridor beyond lit; `width` px.
std::string CourtArch(double width, double height);
// A guard's spear standing on its butt at the origin, `height` px, with a pennant.
std::string CourtSpear(double height);
// The throne on a low dais, `height` px to the top of its back; the seat's front
// edge is 0.2 height up, 0.2 height left of the origin.
std::string CourtThrone(double height);
// The red runner lying on the floor, seen a little from above, from its left end
// at the origin `width` px to the right, 60 px deep about y = 0.
std::string CourtCarpet(double width);
// The runner rolled up, lying on y = 0, `diameter` px across (lay it at the
// right end of a short CourtCarpet: the part already unrolled).
std::string CourtCarpetRoll(double diameter);
// A little round table with a cloth, `height` px; its top is 0.75 height up.
std::string CourtSideTable(double height);
// A gold plate about its centre, `width` px: a cake on it, or only crumbs.
std::string CourtPlate(double width, bool cake = false);
// The king's sceptre about its centre, `length` px, lying along x.
std::string CourtSceptre(double length);
// The king's map of the castle: the towers, the dungeon under them, a key marked
// in it; about its centre.
std::string CourtMap(double width);

// Skeletons/court.json: the hero's bones, face and animations dressed as the people
// of the castle, one skin each: "CourtKing" (crown, white beard, red robe with an
// ermine collar), "CourtGuard" (a silver helmet with a red plume, a red tunic),
// "CourtJailer" (a leather cap, a stubbly grey beard, a brown jerkin), "CourtGardener"
// (a straw hat, a ginger moustache, a green apron).
void WriteCourtRig(const std::filesystem::path& res);
// One of them standing, as a picture: `height` px to the top of the head.
std::string CourtPerson(const std::string& skin, double height);

}  // namespace Art::Kit
