// The lighthouse coast: a lighthouse cut open to show its stairs and lamp room,
// its front wall and door, the lamp with its lens, flame and beam, the oil tank,
// a pulley to haul a barrel up, grime and scratches on the lens, and a night
// coast's ship. Props stand on their origin unless said (docs/kit.md).
#pragma once

#include <string>

namespace Art::Kit {

// The tower's inside, cut open: `width` px wide, from its foot on y = 0 up to the
// lamp room's floor at y = -height. Two stone flights: the first from the foot at
// x = width/2 - 70 up to the left to a landing at y = -height/2, x = -width/2 + 70,
// the second from there up to the right to the hatch at y = -height, x = width/2 - 70.
std::string LighthouseInside(double width, double height);
// The same tower seen from outside, red and white, with the doorway (0.26 width
// wide, 0.28 height high, its left jamb at x = -0.37 width) left dark.
std::string LighthouseFront(double width, double height);
// The door in that doorway, hinged on the left at the origin and standing on y = 0,
// `width` px wide; `salty` crusts its edges with sea salt.
std::string LighthouseDoor(double width, double height, bool salty);
// The lamp room standing on its gallery's floor at y = 0: the gallery and its rail
// `width` px wide, the glass room 0.62 width wide and 0.42 width high (its right
// quarter an open door onto the gallery), the roof 0.22 width above it.
std::string LighthouseLampRoom(double width);
// The lamp: a brass stand and a round lens (its centre 0.62 height up, its radius
// 0.36 height), `height` px; the stand's oil gauge is empty, from 0.04 to 0.26 height up.
std::string LighthouseLamp(double height);
// The lamp's flame standing on y = 0; grime and scratches to lay over the lens,
// about their centre, `width` px.
std::string LighthouseFlame(double height);
std::string LighthouseGrime(double width);
std::string LighthouseScratches(double width);
// The beam: a pale fan of light from the origin out to the right, `length` px.
std::string LighthouseBeam(double length, double spread);
// The oil to fill a gauge, from its bottom at the origin up by `height`; an oil tank
// with the same empty gauge, `height` px.
std::string LighthouseOil(double height);
std::string LighthouseOilTank(double height);
// A pulley's arm out of the gallery rail to the right, its wheel's bottom at the
// origin; an oil barrel hanging from its hook at the origin, `height` px.
std::string LighthousePulley(double reach);
std::string LighthouseBarrel(double height);
// A ship of two masts, waterline at y = 0, bow to the left, `width` px.
std::string LighthouseShip(double width);

}  // namespace Art::Kit
