// The funfair at night: the big wheel (its frame, the wheel that turns and the
// cars that hang from it), strings of lights, the big top, the ticket booth and
// its barrier, the ring toss, a bumper car, a clown's balloons and gate, and the
// things won and eaten there. Same conventions as Kit.h; docs/kit.md "Funfair"
// lists them.
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- the big wheel -------------------------------------------------------------------
// The whole wheel standing on its base, `diameter` px across the rim, lights lit;
// its hub is diameter * 0.62 above the base. Far off, as on a skyline, only its
// lights and dark shape show (`far`).
std::string BigWheel(double diameter, bool far = false);
// Its parts, to turn the wheel in a scene: the A-frame legs (standing on the base,
// the hub at diameter * 0.62 up), the rim with its spokes and bulbs (about the hub),
// and one car (hanging from its pin at the origin, `width` px wide).
std::string BigWheelFrame(double diameter);
std::string BigWheelRim(double diameter);
std::string BigWheelCar(double width, const std::string& paint = Pal::Red);

// ---- the fairground (props, px, standing on their origin unless said) ------------------
// A string of coloured bulbs hanging from (0, 0) to (`width`, 0), `sag` px at its middle.
std::string StringLights(double width, double sag);
// The big top: a round striped tent with a pointed roof and a pennant.
std::string BigTop(double width, const std::string& stripe = Pal::Red);
// The ticket booth: a striped roof, a window with its counter, a star on top.
std::string TicketBooth(double width);
// The barrier at the way in: its post (the pivot at `height` px up), and the arm,
// drawn from its pivot at the origin `length` px to the left: rotate it by -80 to lift it.
std::string BarrierPost(double height);
std::string BarrierArm(double length);
// The ring toss: a counter under an awning with bottles standing on it (their tops
// at y = -0.5 width), the prize ticket hanging from the awning; a bottle; one ring.
std::string RingTossStall(double width);
std::string TossRing(double width);
// A bumper car, facing right, `width` px long, with its pole and the spark at its top.
std::string BumperCar(double width, const std::string& paint = Pal::Red);
// A bunch of balloons on strings that meet at the hand holding them (the origin).
std::string Balloons(double height);
// An arch of lights over the way to the big wheel, `width` px between its posts.
std::string FairArch(double width);
// A heap of candy floss, pink clouds piled `height` px high.
std::string CandyFlossHeap(double height);

// ---- objects (the 200 x 200 box; the theme adds them to Items() as "posy", "pin",
// "rings", "moustache", "candyfloss", "gloves", "horn", "bumpercar", "wheelcar",
// "prizeticket") ----------------------------------------------------------------------------
std::string Posy();
std::string Pin();
std::string Rings();
std::string Moustache();
std::string CandyFloss();
std::string Gloves();
std::string Horn();
std::string BumperCarItem();
std::string WheelCarItem();
std::string PrizeTicket();

}  // namespace Art::Kit
