// The wizard's library: its hall of bookcases, books that fly, a rolling ladder, the
// lectern with the locked spell book, potions and the map that shows the way.
// Props stand on their origin unless said (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// The backdrop: a night-blue hall lined with bookcases, a tall arched window with the
// moon, floating candles, and a red carpet over the boards from world y `floor` down.
Backdrop LibraryHall(double floor, unsigned seed = 1);

// A bookcase full of books, `width` px, its top at y = -height; a brass rail runs
// along its face `rail` px below the top (0: none).
std::string LibraryBookcase(double width, double height, double rail, unsigned seed = 1);
// A book flapping its covers like wings, about its centre, `width` px across.
std::string LibraryFlyingBook(double width, const std::string& cover);
// The brass rolling ladder, `height` px: its hooks at the top (y = -height) ride
// the rail, its wheels stand on y = 0.
std::string LibraryLadder(double height);
// A lectern, its flat book rest at y = -height.
std::string LibraryLectern(double height);
// The spell book lying shut on y = 0, bound by a chain with a padlock whose keyhole
// is a feather (`locked`), or open on blank pages, or open on the glowing map.
enum class SpellBook { Locked, Blank, Map };
std::string LibrarySpellBook(double width, SpellBook state);
// A round potion flask standing on y = 0, `height` px, its liquid `fill`.
std::string LibraryPotion(double height, const std::string& fill);
// A wind-up toy mouse facing right, standing on y = 0, `width` px long.
std::string LibraryToyMouse(double width);
// A saucer of milk on y = 0.
std::string LibrarySaucer(double width);
// A candle floating in the air about its centre, `height` px, with its flame.
std::string LibraryCandle(double height);

}  // namespace Art::Kit
