// The dark mountain pass, the Crow's stormy country: a night sky under storm clouds
// over black peaks, crags, an overhang hung with icicles, the Crow's scarecrow guard,
// wolves and the Crow's fortress on its cliff. Props stand on their origin unless
// said (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The backdrop: a stormy night in bands, heavy clouds with lightning, black peaks.
Backdrop DarkPassSky(unsigned seed = 1);
// Dark rock from world y `top` down past the backdrop's bottom edge, over world x
// x0..x1 (leave a span out for a chasm), its lip lit.
std::string DarkPassGround(double top, double x0, double x1, unsigned seed = 1);
// A jagged crag standing on y = 0, `width` x `height` px.
std::string DarkPassCrag(double width, double height, unsigned seed = 1);
// A rock overhang whose underside is y = 0, `width` px, icicles hanging from it.
std::string DarkPassOverhang(double width, unsigned seed = 1);
// One big icicle hanging from its top at the origin, `height` px.
std::string DarkPassIcicle(double height);
// The Crow's scarecrow guard standing on its pole's foot, `height` px: a sack head with
// a scowl and button eyes, a black cloak of feathers, its stick arms out.
std::string DarkPassScarecrow(double height);
// A wolf facing left, standing or sitting on y = 0, `height` px to its ears:
// mood 0 howling, 1 snarling, 2 running, 3 sitting happy with its tongue out.
std::string DarkPassWolf(double height, int mood);
// The Crow's fortress on its crag, standing on y = 0, `width` px: dark towers, lit
// windows, the Crow's banner.
std::string DarkPassFortress(double width);

}  // namespace Art::Kit
