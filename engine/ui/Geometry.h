#pragma once
// Internal: the shapes images are cut into, and cutting them to a mask.
#include <cstdint>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/render/Render.h"

namespace Brindlo::Engine::Ui::Detail {

// A polygon that can be drawn as a fan from its first vertex: convex ones, and
// the radial wedge (every point of it is seen from its centre).
struct Fan {
    std::vector<DrawVertex> vertices;
    bool convex = true;
};

// The part of `rect` an image shows, with UVs (v grows downwards in the image),
// in the rect's own space. Radial fills come out as one fan around the centre.
struct FillSettings {
    bool filled = false;
    int method = 0;  // FillMethod
    int origin = 0;
    float amount = 1;
    bool clockwise = true;
};
std::vector<Fan> ImageShape(const Rect& rect, const FillSettings& fill);

// Cuts a convex polygon to an axis-aligned rect, interpolating UVs and colours.
std::vector<DrawVertex> ClipConvex(const std::vector<DrawVertex>& polygon, const Rect& clip);

// Fans into one command: a lone quad as four vertices (the quad convention),
// anything else with triangle indices.
void EmitFans(const std::vector<Fan>& fans, DrawCommand& out);

}  // namespace Brindlo::Engine::Ui::Detail
