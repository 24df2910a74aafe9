// Volcano country: an ashen sky, the cone with its crater and lava runs, hot
// ground, rock terraces, a geyser, and the things a climber gets past them with.
// Same conventions as Kit.h; docs/kit.md "Volcano" lists them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- backdrop layers (world coordinates) ------------------------------------------
// A dusk sky thick with ash: deep plum above, a warm glow low down, ash clouds.
Backdrop AshSky(unsigned seed = 1);
// A volcano filling the view: its crater rim runs flat at world y `rim` over
// `crater` (the glowing mouth), the flanks fall from `rim` to world y `foot` at
// the backdrop's edges. A lava run spills from the mouth to each of `runs` (world
// points; end one under a terrace or the ground drawn after it).
std::string VolcanoFace(Span crater, double rim, double foot, const std::vector<std::pair<double, double>>& runs, unsigned seed = 1);
// Volcanic ground from world y `top` down past the bottom edge, `gaps` left open.
std::string AshGround(double top, unsigned seed = 1, const std::vector<Span>& gaps = {});
// A rock terrace on the flank: a flat top at world y `top` over `span`, its face
// down to world y `foot`; `gaps` cut trenches into its top (lava fills them).
std::string Terrace(Span span, double top, double foot, const std::vector<Span>& gaps = {}, unsigned seed = 1);
// Lava in a trench of a terrace: `span` wide, its surface `below` units under
// the terrace top at world y `top`.
std::string LavaTrench(Span span, double top, double below = 0.25, unsigned seed = 1);
// Hot ground: a crust of dark plates with glowing seams over `span` at world y `top`.
std::string HotCrust(Span span, double top, unsigned seed = 1);
// A rough trail of steps up a flank, from world point (x0, y0) to (x1, y1).
std::string Trail(double x0, double y0, double x1, double y1);

// ---- props (px, standing on their base centre) ---------------------------------------
// A whole small volcano for a far view or a map: `height` px, smoking.
std::string Volcano(double height, unsigned seed = 1);
// Billows of smoke rising from their base, `height` px.
std::string SmokePlume(double height, unsigned seed = 1);
// The geyser's mouth in the ground: a stony ring around a dark hole, top at y = 0.
std::string GeyserVent(double width);
// A column of steam from its base up `height` px.
std::string SteamJet(double width, double height);
// Cooled lava: a dark crust slab, top at y = 0, a quarter of its width deep.
std::string LavaCrust(double width, unsigned seed = 1);
// One flat grey stone to step on.
std::string SteppingStone(double width, unsigned seed = 1);
// Rocks heaped up to `height` px.
std::string RockPile(double width, double height, unsigned seed = 1);
// A round lump of dark rock drawn about its centre, so it can roll.
std::string Boulder(double width, unsigned seed = 1);

// ---- objects (the 200 x 200 box of everyday objects; the theme adds them to Items()
// as "stoneslab", "shield", "hardhat" and "waterbarrel") ---------------------------------
std::string StoneSlab();    // a flat round stone lid
std::string Shield();       // a big round wooden shield
std::string HardHat();      // a miner's helmet with its lamp
std::string WaterBarrel();  // a barrel brimming with water

}  // namespace Art::Kit
