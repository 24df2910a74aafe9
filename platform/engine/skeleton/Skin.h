#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Brindlo::Engine::Skeletal {

namespace Detail { struct DataBuilder; }

// A textured rectangle placed in its bone's space.
struct RegionAttachment {
    std::string name;         // the key it is stored under in its skin
    std::uint32_t image = 0;  // index into SkeletonData::Images()
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // region of the image, 0..1, v down
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    Color color;
    // Corners in bone space, worked out at load: bottom-left, bottom-right, top-right,
    // top-left.
    std::array<Vec2, 4> corners{};
};

class Skin {
public:
    struct Entry {
        std::uint32_t slot = 0;
        RegionAttachment attachment;
    };

    const std::string& Name() const { return name_; }
    const RegionAttachment* Find(std::uint32_t slot, std::string_view key) const;
    std::span<const Entry> Entries() const { return entries_; }  // sorted by slot, then key

private:
    friend struct Detail::DataBuilder;
    std::string name_;
    std::vector<Entry> entries_;
};

}  // namespace Brindlo::Engine::Skeletal
