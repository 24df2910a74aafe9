/*
 * Answers name lookups on skeleton data through maps from name to position, giving an index or a
 * pointer into the matching vector. A name that is not there gives -1 or null, and pointers last
 * only as long as the data. A freshly built object already has one skin named "default", so empty
 * data can still be searched for attachments.
 */
#include "platform/engine/skeleton/SkeletonData.h"

#include "engine/skeleton/DataBuilder.h"

namespace Brindlo::Engine::Skeletal {

SkeletonData::SkeletonData() : skins_(1) {
    Detail::DataBuilder::Name(skins_[0]) = "default";
    skinIndex_.emplace("default", 0);
}

const std::shared_ptr<const SkeletonData>& SkeletonData::Empty() {
    static const std::shared_ptr<const SkeletonData> empty = std::make_shared<const SkeletonData>();
    return empty;
}

int SkeletonData::Lookup(const Index& index, std::string_view name) {
    auto it = index.find(name);
    return it == index.end() ? -1 : static_cast<int>(it->second);
}

int SkeletonData::FindBoneIndex(std::string_view name) const { return Lookup(boneIndex_, name); }
int SkeletonData::FindSlotIndex(std::string_view name) const { return Lookup(slotIndex_, name); }

const BoneData* SkeletonData::FindBone(std::string_view name) const {
    int i = FindBoneIndex(name);
    return i < 0 ? nullptr : &bones_[static_cast<std::size_t>(i)];
}

const SlotData* SkeletonData::FindSlot(std::string_view name) const {
    int i = FindSlotIndex(name);
    return i < 0 ? nullptr : &slots_[static_cast<std::size_t>(i)];
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    int i = Lookup(skinIndex_, name);
    return i < 0 ? nullptr : &skins_[static_cast<std::size_t>(i)];
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    int i = Lookup(animationIndex_, name);
    return i < 0 ? nullptr : &animations_[static_cast<std::size_t>(i)];
}

const EventData* SkeletonData::FindEvent(std::string_view name) const {
    int i = Lookup(eventIndex_, name);
    return i < 0 ? nullptr : &events_[static_cast<std::size_t>(i)];
}

float SkeletonData::MixDuration(const Animation* from, const Animation* to) const {
    // The pair is ordered and compares addresses: a mix listed from walk to run does not apply
    // from run to walk, which gets the default. Both pointers must come from this data to match.
    auto it = mixes_.find({from, to});
    return it == mixes_.end() ? defaultMix_ : it->second;
}

}  // namespace Brindlo::Engine::Skeletal
