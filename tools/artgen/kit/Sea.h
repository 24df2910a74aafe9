// The open sea: a storm's sky and water, the sea in front of a boat, islands and
// rocks out at sea, a sailing boat in parts (so a sail can be lowered and a hull
// can take on water) and the sea's creatures. The theme also adds the everyday
// objects a sailor grabs (cork, sponge, oar, paddle, fish, anchor, lifebuoy), found
// by name in Items(). docs/kit.md lists them.
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- a storm (world coordinates) ----------------------------------------------------
// The whole picture's sky under a storm: a bruised gradient and heavy clouds.
Backdrop StormSky(unsigned seed = 1);
// A rough sea from the horizon past the bottom edge: rolling swells with foam.
std::string StormSea(double horizon, unsigned seed = 1);

// ---- the sea's props (px) ------------------------------------------------------------
// The water in front of whatever floats: crests along y = 0, `depth` px of water
// below them, `width` px wide about x = 0. Things that sink go behind it.
std::string SeaFront(double width, double depth, bool storm, unsigned seed = 1);
// A far island on the waterline y = 0: a sandy shore, a green hill and palms.
std::string Island(double width, unsigned seed = 1);
// A jagged rock standing out of the sea, its foot in foam at y = 0.
std::string SeaStack(double width, double height, unsigned seed = 1);

// ---- a sailing boat in parts (px) ------------------------------------------------------
// The hull, waterline at y = 0, bow to the right; its rail is `width` * 0.15 above the
// waterline amidships, so a sailor standing on y = 0 shows from the knees up.
std::string Hull(double width, const std::string& paint = Pal::Blue);
// A mast standing on y = 0 with a pennant at the top.
std::string Mast(double height, const std::string& pennant = Pal::Red);
// A sail hanging from the top of a mast at x = 0 down to its boom on y = 0, out to
// the right by `width`. Scaling its height about y = 0 lowers it onto the boom.
std::string Sail(double width, double height, const std::string& cloth = Pal::Cream);
// A jet of water spurting up from a leak at y = 0.
std::string WaterJet(double height);
// A shark's fin cutting the water at y = 0, pointing right.
std::string Fin(double height);
// ---- a sailor's things in trouble (in the everyday objects' 200 px box) ------------------
// An umbrella held up on a `shaft` px long handle, its grip at the origin, and the
// same umbrella blown inside out.
std::string UmbrellaUp(double shaft);
std::string UmbrellaInsideOut(double shaft);
// The sponge object soaked through: swollen, darker, dripping.
std::string SpongeSoaked();
// The two halves of the paddle object: what a bite leaves.
std::string PaddleHandle();
std::string PaddleBlade();

}  // namespace Art::Kit
