#pragma once
// Turns a posed skeleton into textured quads for the front end to draw.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/skeleton/Skeleton.h"

namespace Brindlo::Engine::Skeletal {

struct Quad {
    // World positions, in the order bottom-left, bottom-right, top-right, top-left
    // (y up); uvs match them with v growing downwards in the image.
    std::array<Vec2, 4> positions{};
    std::array<Vec2, 4> uvs{};
    Color color;              // skeleton × slot × attachment, not premultiplied
    std::uint32_t image = 0;  // index into SkeletonData::Images()
    std::uint32_t slot = 0;
};

// Replaces `out` with one quad per slot that shows an attachment and is not fully
// transparent, in draw order. Reads world transforms: call UpdateWorldTransform first.
void BuildQuads(const Skeleton& skeleton, std::vector<Quad>& out);
// Same, appending (batching several skeletons into one list).
void AppendQuads(const Skeleton& skeleton, std::vector<Quad>& out);

}  // namespace Brindlo::Engine::Skeletal
