// The bazaar town: flat-roofed houses and domes, market stalls under striped
// awnings, the crowd of a busy lane, the donkey and its cart, the snake
// charmer's basket and the rope that rises from it, brass lamps, the merchant.
// Same conventions as Kit.h; docs/kit.md "Town" lists them.
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- backdrop layers (world coordinates) ---------------------------------------------
// A warm, hazy day over the town: apricot high up to cream low down, the sun low
// on the right (clear of the score at the top of the screen), soft clouds, birds.
Backdrop TownSky(unsigned seed = 1);
// A row of far houses, domes and a minaret standing on world y `base`, across the
// whole backdrop, in soft sandy colours; `tall` scales their heights (220-420 px).
std::string TownSkyline(double base, unsigned seed = 1, double tall = 1.0);
// A paved lane from world y `top` down past the bottom edge: rows of flagstones
// that widen towards the front.
std::string Paving(double top, unsigned seed = 1);
// A flat plastered roof from world y `top` down past the bottom edge, its front
// edge a low parapet: the floor of a scene up on the roofs.
std::string RoofTop(double top, unsigned seed = 1);

// ---- buildings (px, standing on their base centre) ------------------------------------
// A flat-roofed house `width` x `height` px with a rounded parapet, arched windows,
// a wooden balcony and a door; its roof's top is at y = -height.
std::string TownHouse(double width, double height, const std::string& wall = "#F1CF95", unsigned seed = 1);
// An onion dome on its drum, `width` px across, with a golden tip.
std::string Dome(double width, const std::string& fill = "#4FB3B0");
std::string Minaret(double height, const std::string& wall = "#F4DDB0");
// The town's gate: an arch in a thick wall, `width` px wide.
std::string TownGate(double width);

enum class StallGoods { Fruit, Pots, Rugs, Brass, None };
// A market stall `width` px wide: a counter with its goods under a striped
// awning on two posts, about as tall as it is wide. With no goods the counter is
// higher (0.36 of the width rather than 0.3), for goods that are props of their own
// and for something to hide behind.
std::string MarketStall(double width, const std::string& awning = Pal::Red, StallGoods goods = StallGoods::Fruit);
// A string of lanterns sagging across `width` px, hanging from y = 0 down.
std::string Lanterns(double width, unsigned seed = 1);
// A string of little triangle flags sagging across `width` px, from y = 0 down.
std::string Bunting(double width, unsigned seed = 1);
std::string ClayPot(double height, const std::string& fill = "#D98A5F");

// ---- people and animals (px, standing on their base centre) -------------------------------
// A busy crowd filling a lane `width` px wide, seen from behind: two rows of
// robes, heads, turbans and baskets, about 250 px tall.
std::string Crowd(double width, unsigned seed = 1);
// The merchant in his long striped robe and turban, `height` px tall; arms
// crossed and frowning, or pleased: a grin, arms open.
std::string Merchant(double height, bool pleased = false);
// A grey donkey facing right, `height` px to its ear tips.
std::string Donkey(double height);
// A donkey pulling a two-wheeled cart, facing right, `width` px long; the cart's
// floor is at 0.2 of the width up, its box at the left. `covered`: a canvas top.
std::string DonkeyCart(double width, bool covered = false);
// A small moth, wings open, about its centre.
std::string Moth(double width);

// ---- the snake charmer's things ------------------------------------------------------------
// A wicker basket `width` px across (as tall as 0.8 of that), open at the top.
std::string SnakeBasket(double width);
// Its domed lid, standing on its rim.
std::string BasketLid(double width);
// A rope standing up out of the basket, `height` px, with a tassel at the top;
// `wavy` bends it like a charmed snake.
std::string RopeRising(double height, bool wavy = false);
// A heap of rope fallen in coils, `width` px across.
std::string RopeHeap(double width);
// A cobra rising from its coils, hood spread, facing right, `height` px.
std::string Cobra(double height);

// ---- brass and trade -------------------------------------------------------------------------
enum class LampShape { Classic, Tall, Round };
// A brass oil lamp `height` px, spout to the right.
std::string BrassLamp(double height, LampShape shape = LampShape::Classic);
// A rug: lying flat on the floor (seen a little from above) or rolled up, `width` px.
std::string Rug(double width, bool rolled = false);

// ---- objects (the 200 x 200 box of everyday objects; the theme adds them to Items()
// as "donkeycart", "hand", "rug", "pungi", "brasslamp", "tallamp", "roundlamp",
// "button" and "coin") -------------------------------------------------------------------------
std::string Hand();    // an open hand, palm out: push, stop, wave
std::string Pungi();   // the snake charmer's gourd pipe
std::string Button();  // a big shiny golden button
std::string Coin();    // one small coin on its own

}  // namespace Art::Kit
