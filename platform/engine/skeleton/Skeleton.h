#pragma once
// One posed instance of a SkeletonData: bones, slots, skin and tint.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/skeleton/SkeletonData.h"

namespace Brindlo::Engine::Skeletal {

struct Bone {
    const BoneData* data = nullptr;
    int parent = -1;
    // Local pose, relative to the parent bone.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    // Written by Skeleton::UpdateWorldTransform.
    Affine2 world;

    Vec2 WorldPosition() const { return {world.tx, world.ty}; }
};

struct Slot {
    const SlotData* data = nullptr;
    std::uint32_t bone = 0;
    Color color;
    const RegionAttachment* attachment = nullptr;  // null = nothing drawn
};

class Skeleton {
public:
    // Starts in the setup pose with the default skin.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& DataPtr() const { return data_; }

    std::span<Bone> Bones() { return bones_; }
    std::span<const Bone> Bones() const { return bones_; }
    std::span<Slot> Slots() { return slots_; }
    std::span<const Slot> Slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    // Unknown name: logs a content error, keeps the current skin and returns false.
    // Nothing visible changes until SetSlotsToSetupPose or an attachment key.
    bool SetSkin(std::string_view name);
    const Skin& CurrentSkin() const { return *skin_; }

    // The current skin's attachment for (slot, key), else the default skin's, else null.
    const RegionAttachment* GetAttachment(std::uint32_t slot, std::string_view key) const;
    // Sets the slot's attachment by key; an empty key clears it. False if the slot is
    // unknown or no skin holds the key (the slot is then left empty).
    bool SetAttachment(std::string_view slotName, std::string_view key);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();

    // Bones are stored parents first, so one pass suffices. `root` places the skeleton.
    void UpdateWorldTransform(const Affine2& root = {});

    // Tint of the whole skeleton; multiplies every slot and attachment colour.
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // skeleton colour × slot colour × attachment colour
    Color FinalColor(std::uint32_t slot) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
    Color color_;
};

}  // namespace Brindlo::Engine::Skeletal
