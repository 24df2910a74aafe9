#pragma once
// Everything a skeleton file describes. Built by LoadSkeletonData and shared, immutable,
// between every Skeleton and AnimationState made from it.
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/skeleton/Animation.h"
#include "platform/engine/skeleton/Skin.h"

namespace Brindlo::Engine::Skeletal {

struct BoneData {
    std::string name;
    int parent = -1;  // always lower than this bone's own index
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    std::uint32_t bone = 0;
    Color color;
    std::string attachment;  // setup attachment key; empty = none
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct ImageData {
    std::string path;
    float width = 0, height = 0;  // pixels; used to turn attachment rects into UVs
};

class SkeletonData {
public:
    SkeletonData();  // empty: no bones, only the default skin
    SkeletonData(const SkeletonData&) = delete;
    SkeletonData& operator=(const SkeletonData&) = delete;

    std::span<const BoneData> Bones() const { return bones_; }
    std::span<const SlotData> Slots() const { return slots_; }
    std::span<const Skin> Skins() const { return skins_; }  // [0] is "default"
    std::span<const Animation> Animations() const { return animations_; }
    std::span<const EventData> Events() const { return events_; }
    std::span<const ImageData> Images() const { return images_; }

    int FindBoneIndex(std::string_view name) const;
    int FindSlotIndex(std::string_view name) const;
    const BoneData* FindBone(std::string_view name) const;
    const SlotData* FindSlot(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    const Animation* FindAnimation(std::string_view name) const;
    const EventData* FindEvent(std::string_view name) const;
    const Skin& DefaultSkin() const { return skins_.front(); }

    // Crossfade used when `to` replaces `from`: the pair's own value, else the default.
    float MixDuration(const Animation* from, const Animation* to) const;
    float DefaultMix() const { return defaultMix_; }

    // Shared empty data, for callers that were handed none.
    static const std::shared_ptr<const SkeletonData>& Empty();

private:
    friend struct Detail::DataBuilder;
    using Index = std::map<std::string, std::uint32_t, std::less<>>;
    static int Lookup(const Index& index, std::string_view name);

    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    std::vector<Animation> animations_;
    std::vector<EventData> events_;
    std::vector<ImageData> images_;
    Index boneIndex_, slotIndex_, skinIndex_, animationIndex_, eventIndex_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
    float defaultMix_ = 0;
};

}  // namespace Brindlo::Engine::Skeletal
