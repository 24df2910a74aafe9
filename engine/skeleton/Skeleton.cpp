/*
 * Holds the mutable pose of one skeleton over shared, read-only SkeletonData. Bones and slots
 * mirror the data's arrays index for index and point into them, so data_ must live as long as they
 * do. Callers change local bone values, slot colours and attachments, then run
 * UpdateWorldTransform before world matrices are read. Attachment pointers are looked up through
 * the current skin and stay in the slot until it is set again.
 */
#include "platform/engine/skeleton/Skeleton.h"

#include <string>

#include "platform/engine/skeleton/Log.h"

namespace Brindlo::Engine::Skeletal {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) {
        LogContentError("skeleton made without data; using an empty one");
        data_ = SkeletonData::Empty();
    }
    const auto boneData = data_->Bones();
    bones_.resize(boneData.size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data = &boneData[i];
        bones_[i].parent = boneData[i].parent;
    }
    const auto slotData = data_->Slots();
    slots_.resize(slotData.size());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].data = &slotData[i];
        slots_[i].bone = slotData[i].bone;
    }
    // The setup pose resolves attachments through skin_, so the skin has to be chosen first.
    skin_ = &data_->DefaultSkin();
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int i = data_->FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int i = data_->FindSlotIndex(name);
    return i < 0 ? nullptr : &slots_[static_cast<std::size_t>(i)];
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = data_->FindSkin(name);
    if (!skin) {
        LogContentError("unknown skin \"" + std::string(name) + "\"; keeping \"" + skin_->Name() + "\"");
        return false;
    }
    // Slots keep the attachments they already hold; SetSlotsToSetupPose or SetAttachment looks
    // them up in the new skin.
    skin_ = skin;
    return true;
}

const RegionAttachment* Skeleton::GetAttachment(std::uint32_t slot, std::string_view key) const {
    if (key.empty()) return nullptr;
    // The current skin wins; the default skin fills in what it leaves out.
    if (const RegionAttachment* a = skin_->Find(slot, key)) return a;
    if (skin_ != &data_->DefaultSkin()) return data_->DefaultSkin().Find(slot, key);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view key) {
    int i = data_->FindSlotIndex(slotName);
    if (i < 0) return false;
    Slot& slot = slots_[static_cast<std::size_t>(i)];
    // The result is stored even when null: an unfound key clears the slot and returns false, an
    // empty key clears it and returns true.
    slot.attachment = GetAttachment(static_cast<std::uint32_t>(i), key);
    return key.empty() || slot.attachment;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.color = s.data->color;
        s.attachment = GetAttachment(static_cast<std::uint32_t>(i), s.data->attachment);
    }
}

void Skeleton::UpdateWorldTransform(const Affine2& root) {
    // One forward pass is enough because the loader gives a parent a lower index than its
    // children, so its world matrix is already new when a child reads it.
    for (Bone& b : bones_) {
        Affine2 local = Affine2::FromTRS({b.x, b.y}, b.rotation, {b.scaleX, b.scaleY});
        const Affine2& parent = b.parent < 0 ? root : bones_[static_cast<std::size_t>(b.parent)].world;
        b.world = parent * local;
    }
}

Color Skeleton::FinalColor(std::uint32_t slot) const {
    const Slot& s = slots_[slot];
    Color c = color_ * s.color;
    return s.attachment ? c * s.attachment->color : c;
}

}  // namespace Brindlo::Engine::Skeletal
