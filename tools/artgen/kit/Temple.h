// Inside a pyramid: the hall of sandstone blocks with its frieze and torches, and
// its traps and keepers: the rolling stone ball, the spike pit, the mummy in its
// coffin, the door with the sun's slot, the sand that pours, the view out of the
// door to a town beyond the dunes. Same conventions as Kit.h; docs/kit.md "Temple".
#pragma once

#include <filesystem>
#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- backdrop layers (world coordinates) ------------------------------------------
// The hall: walls of sandstone blocks from the floor up to a beamed ceiling at world
// y `ceiling`, a frieze of carved signs at world y `frieze`, flagstones from world y
// `floor` down past the bottom edge.
Backdrop TempleHall(double floor, double frieze, double ceiling, unsigned seed = 1);

// ---- props (px, standing on their base centre) ---------------------------------------
std::string WallTorch(double height);           // a torch in its bracket, the flame on top
std::string Niche(double width, double height);  // an arched alcove in the wall, deep in shadow
std::string StoneBall(double diameter);         // drawn about its centre, with carved grooves to show it roll
std::string SpikePit(double width);             // a pit in the floor bristling with spikes; the floor at y = 0
std::string Coffin(double height);              // an upright open coffin, its dark inside a mummy stands in
std::string SunDoor(double width);              // a stone door carved with the sun, an empty round slot at its heart
std::string DoorFrame(double width, double height);  // the door's jambs and lintel, the opening left empty
std::string SandFall(double width, double height);   // sand pouring from above, its top at y = -height
std::string SandHeap(double width, double height);
std::string Trapdoor(double width);             // a dark square hole in the floor, top at y = 0
std::string Outside(double width, double height);    // daylight: sky, dunes and a town with domes, top left at 0, 0
std::string Town(double width);                 // domes and towers far away
std::string Zzz(double size);                   // the "z z" of a sleeper, about its centre
// The mummy's parts for its rig, each about its pivot (a 290 px figure).
std::string MummyHead();
std::string MummyEyes(bool open);
std::string MummyBody();
std::string MummyArm();
std::string MummyLeg();
// The mummy standing, arms crossed, feet at the origin: for a far view or a carving.
std::string Mummy(double height);
// Skeletons/mummy.json: sleep (standing, "z z"), wake, idle, walk (arms out).
void WriteMummyRig(const std::filesystem::path& res);

// ---- objects (the 200 x 200 box of everyday objects; the theme adds them to Items()
// as "niche", "runningshoes", "slippers", "rollerskates", "stilts", "suntile",
// "moontile" and "startile") ------------------------------------------------------------
std::string NicheCard();
std::string RunningShoes();
std::string Slippers();
std::string RollerSkates();
std::string Stilts();
std::string SignTile(const std::string& sign);  // "sun", "moon" or "star" carved on a square tile

}  // namespace Art::Kit
