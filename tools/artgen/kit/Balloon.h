// The hot-air balloon: its envelope (flat on the ground or filled), the basket's
// front to stand heroes in, sandbags, the burner's flame. Props stand on their
// origin (docs/kit.md).
#pragma once

#include <string>

namespace Art::Kit {

// The filled envelope, `width` px, with its ropes: they end at the origin, on the
// rim of a basket 0.5 width wide; the mouth is 0.77 width up, the top 1.88 width.
std::string BalloonEnvelope(double width);
// The envelope lying empty in a heap on y = 0, `width` px.
std::string BalloonCloth(double width);
// The basket's front, standing on y = 0, `width` px wide, 0.5 width tall: whoever
// stands in it shows from the waist.
std::string BasketFront(double width);
// A sandbag hanging from its rope's top at the origin, `height` px.
std::string Sandbag(double height);
// The burner's flame, standing on y = 0, `height` px.
std::string BurnerFlame(double height);

}  // namespace Art::Kit
