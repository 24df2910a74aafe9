// The canyon: red rock mesas and walls, a deep gorge, the broken rope bridge,
// the vulture and the scarecrow, a rock slide, the zip line over the last gap.
// Same conventions as Kit.h; docs/kit.md "Canyon" lists them.
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- backdrop layers (world coordinates) ---------------------------------------------
// A deep clear blue over the canyon, the sun high on the right, a few clouds, all
// below the top bar; a `Backdrop` to add to.
Backdrop CanyonSky(unsigned seed = 1);
// Far flat-topped mesas standing on world y `base`, across the whole backdrop,
// `tall` scaling their heights (160-320 px); pale with distance.
std::string Mesas(double base, unsigned seed = 1, double tall = 1.0);
// Open desert from world y `horizon` down past the bottom edge, pale near the
// horizon, with a road winding from (x0, y0) to the horizon at x1.
std::string DesertPlain(double horizon, double roadX0, double roadY0, double roadX1, unsigned seed = 1);

// Red rock from world y `top` down past the bottom edge between world x `x0` and
// `x1`: the flat top of a cliff with a banded face on the side of the gap (`faceRight`:
// the face looks right, a cliff whose gap is on its right).
std::string CanyonCliff(double x0, double x1, double top, bool faceRight, unsigned seed = 1);
// The far walls of the gorge between world x `x0` and `x1`, from `top` down past the
// bottom edge, darker with depth, a thin river far below at world y `river`.
std::string Gorge(double x0, double x1, double top, double river, unsigned seed = 1);
// A high canyon wall behind a path: red rock from a ragged top near world y `top`
// down past the bottom edge (draw the path's ground over its foot).
std::string CanyonWallBehind(double top, unsigned seed = 1);

// ---- props (px, standing on their base centre) -------------------------------------------
// One flat-topped red mesa `width` x `height` px, banded, its top at y = -height.
std::string Mesa(double width, double height, unsigned seed = 1);
// A rope bridge whose deck spans `span` px centred on the origin, deck top at y = 0,
// on two posts at its ends; planks missing from `gapFrom` to `gapTo` (px from the
// centre), the broken ropes and planks hanging down there. No gap when they are equal.
std::string RopeBridge(double span, double gapFrom = 0, double gapTo = 0);
// A rock shelf jutting out of a wall to the left, `width` px long: its top at y = -h,
// its underside at y = 0 (something stands under it on the path below).
std::string Overhang(double width);
// A rounded red boulder `width` px across, about its centre.
std::string CanyonBoulder(double width, unsigned seed = 1);
// A rock ledge `width` px, its top at y = 0: somewhere to land halfway down a cliff.
std::string Ledge(double width);
// A bald vulture, facing left, `height` px: hunched on its perch, or with its wings
// spread in flight (drawn about its centre then).
std::string Vulture(double height, bool flying = false);
// A tall dead tree with thorny branches reaching right, `height` px.
std::string ThornTree(double height);
// A zip line post: a pole `height` px with the rope's anchor at its top.
std::string ZipPost(double height);

// ---- objects (the 200 x 200 box; the theme adds them to Items() as "scarecrowhat", "sneaker", "overhang", "ziphandle" and "grapplinghook") -----------------------
std::string ScarecrowHat();  // a floppy straw hat with a patch and straw sticking out
std::string Sneaker();       // a running shoe with speed lines
std::string ShelterSign();   // a rock shelf with a little arrow pointing under it
std::string ZipHandle();     // a pulley on a short bit of rope with a handle bar
std::string GrapplingHook(); // a three-pronged hook on a coil of rope

}  // namespace Art::Kit
