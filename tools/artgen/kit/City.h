// The big city: office towers, a pedestrian light, a wheelie bin, a hoarding
// fence, a trampoline, a window cleaner's cradle, the broken lift's doors and a
// rooftop sign with bulbs. Props stand on their origin (docs/kit.md).
#pragma once

#include <string>

namespace Art::Kit {

// A glass office tower `width` x `height` px, rows of windows, a flat roof.
std::string OfficeTower(double width, double height, const std::string& wall = "#8FA6C9");
// A pedestrian light on its pole, `height` px: the red man or the green man lit.
std::string PedestrianLight(double height, bool green);
std::string WheelieBin(double height, const std::string& body = "#4DBF7A");
// A tall fence of boards, `width` x `height` px.
std::string Hoarding(double width, double height);
// A trampoline, `width` px across, its bed 0.32 w up.
std::string Trampoline(double width);
// A window cleaner's cradle, `width` px, hanging from two ropes `ropes` px long
// (the ropes rise from its rails, the origin under its floor).
std::string Cradle(double width, double ropes);
// A lift's closed doors in a wall, `width` px, the call button crossed out.
std::string BrokenLift(double width);
// A rooftop sign `width` px on its legs, a row of bulbs round its edge, lit or dark.
std::string RooftopSign(double width, bool lit);
// The box with the sign's switch, `height` px, its lever up (off) or down (on).
std::string SwitchBox(double height, bool on);

}  // namespace Art::Kit
