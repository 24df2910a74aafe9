// The snow peak: deep drifts, an avalanche, a big rock to hide behind, an ice
// cave, an icy cliff up to the summit flag, and the yeti who lives there (as
// pictures: cold, warm in a scarf, roaring, frightened). Same conventions as
// Kit.h; docs/kit.md "The snow peak" lists them.
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// ---- props (px, standing on their origin unless said) ------------------------------
// The front of a deep drift, `width` px, its top at y = -`depth`: drawn over whoever
// wades in it, so they show from the waist.
std::string SnowDrift(double width, double depth);
// The avalanche: a rolling wall of snow, `width` px, its front on the left; `tail`
// more px of it behind, flat on top, so it can cover a whole view.
std::string Avalanche(double width, double tail = 0);
// A big grey rock with snow on its top.
std::string SnowRock(double width);
// A cave in an icy rock face, the dark opening facing us (0.55 width high).
std::string IceCave(double width);
// A cliff of blue ice, `width` x `height`, its face on the left, snow on top.
std::string IceCliff(double width, double height);
// The summit's flag on its pole.
std::string SummitFlag(double height);
// A snowman with Zeraz's brown hair and startled eyes: what an avalanche makes of him.
std::string SnowmanHero(double height);
// A heap of fallen snow that buries whatever is under it.
std::string SnowHeap(double width);
// The yeti, about `height` px tall, facing left: "cold" (hugging itself, a blue nose),
// "warm" (a red scarf, smiling), "roar" (arms up, jaws wide), "scared" (shrinking, eyes wide).
std::string Yeti(double height, const std::string& mood);

// ---- objects (the 200 x 200 box; the theme adds them to Items() as
// "skis", "snowboots", "scarf", "snowball", "iceaxe", "bigrock" (the snowy rock) and
// "stopwatch") -----------------------------------------------------------------------------
std::string Skis();
std::string SnowBoots();
std::string Scarf();
std::string Snowball();
std::string IceAxe();
std::string BigRockItem();
std::string Stopwatch();

}  // namespace Art::Kit
