// The museum at night: a hall of moonlit walls and marble, its exhibits (a T-rex
// skeleton in parts that can fall apart, a suit of armour, vases, paintings), a
// glass case and a shiny hoard, and the security things: a laser eye and its beam,
// an alarm lamp, a guard's torch beam and key ring. Same conventions as Kit.h;
// docs/kit.md "Museum" lists them.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- backdrop layers (world coordinates) ------------------------------------------
// A hall at night: indigo walls with a cornice, wood panelling to the height of a
// child, and a marble floor from world y `floor` down past the bottom edge.
Backdrop MuseumHall(double floor, unsigned seed = 1);
// The slanting pale light a window lets in, from the window at world (x, top) down
// to the floor at world y `floor`, `width` units wide at the window.
std::string Moonbeam(double x, double top, double floor, double width);
// The ceiling from world y `bottom` up past the top edge, beams and a cornice; with
// `skylight` the glass roof window over world x span `skylight`, the night sky
// (and what `view` draws, in the backdrop's pixels) seen through it.
std::string MuseumCeiling(double bottom, Span skylight = {0, 0}, const std::string& view = "");

// ---- props (px, standing on their base centre unless said) ---------------------------
// A tall arched window `width` x `height` px with the night sky, the moon and stars.
std::string ArchWindow(double width, double height, unsigned seed = 1);
// A stone column with its base and capital.
std::string Column(double height);
// A painting in a gold frame, drawn about its centre; subjects 0 a landscape, 1 a
// lady's portrait, 2 flowers in a vase, 3 a ship at sea.
std::string Painting(double width, double height, int subject);
std::string Plinth(double width, double height);
std::string Vase(double height, const std::string& fill = "#E28A5A");
// The suit of armour on its stand (without its helmet, to knock that off), and the
// helmet alone (visor down) about its centre; on the armour it sits 300/360 of the way up.
std::string Armour(double height, bool helmet = true);
std::string ArmourHelmet(double width);
// A display case: the wooden base (its top is at y = -`height` * 0.28) and the glass
// hood that sits on it (drawn standing on the base's top), the crack a blow leaves
// in the glass (about its centre), and a heap of shiny things for inside.
std::string CaseBase(double width);
std::string CaseGlass(double width, double height);
std::string GlassCrack(double width);
std::string Hoard(double width);
// Security: the eye on its wall bracket (the bracket's foot on the origin, the lens
// below it), `on` with a red lens; its beam hanging straight down from the origin
// `length` px; the alarm lamp, lit or dark; the guard's torch light, a cone from the
// origin to the right, `length` px long.
std::string LaserEye(double width, bool on = true);
std::string LaserBeam(double length);
std::string AlarmLamp(double width, bool on);
std::string TorchBeam(double length);
// The guard's armchair (his hip sits at the origin) and the ring of keys he wears.
std::string Armchair(double width);
std::string KeyRing(double width);
// The museum ticket the Crow dropped, about its centre.
std::string MuseumTicket(double width);
// Brass posts with a red velvet rope between them, `width` px apart.
std::string VelvetRope(double width);

// ---- the T-rex skeleton, facing left, in parts that fit together -----------------------
// All parts are drawn in the frame of the whole skeleton standing on its feet
// (`TRex(height)`), the origin under the hips, so each prop placed at the same
// point lines up; a level moves or drops them one by one. The belly's ribs hang
// low: at 600 px tall their lowest point is 190 px above the floor.
std::string TRex(double height);
std::string TRexSkull(double height);     // the head, jaws open, at the neck's end
std::string TRexSpine(double height);     // the backbone and the tail, the little arms, the far leg
std::string TRexRibs(double height);      // the ribcage under the spine
std::string TRexLeg(double height);       // the near leg, drawn in front of whoever walks past
// A heap of bones where the skeleton collapsed, `width` px across.
std::string BonePile(double width);

// ---- objects (the 200 x 200 box of everyday objects; the theme adds them to Items()
// as "roundmirror", "cardbox", "socks", "squeakyshoes",
// "flashlight") --------------------------------------------------------------------------
std::string HandMirrorRound();
std::string Flashlight();
std::string CardBox();
std::string Socks();
std::string SqueakyShoes();

}  // namespace Art::Kit
