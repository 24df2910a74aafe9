/*
 * Gives the loader direct references to the containers and scalars inside SkeletonData, Skin and
 * Animation, so it fills them in place and nothing is copied back. No accessor checks anything:
 * names, limits and cross-references are left to the caller. SkeletonData's own constructor also
 * uses it, to name its first skin.
 */
#pragma once
// Internal: write access to the immutable data classes, for the loader only.
#include "platform/engine/skeleton/Animation.h"
#include "platform/engine/skeleton/SkeletonData.h"
#include "platform/engine/skeleton/Skin.h"

namespace Brindlo::Engine::Skeletal::Detail {

struct DataBuilder {
    static std::vector<BoneData>& Bones(SkeletonData& d) { return d.bones_; }
    static std::vector<SlotData>& Slots(SkeletonData& d) { return d.slots_; }
    static std::vector<Skin>& Skins(SkeletonData& d) { return d.skins_; }
    static std::vector<Animation>& Animations(SkeletonData& d) { return d.animations_; }
    static std::vector<EventData>& Events(SkeletonData& d) { return d.events_; }
    static std::vector<ImageData>& Images(SkeletonData& d) { return d.images_; }
    // An index maps a name to a position in the matching vector. The two are separate members, so
    // whoever appends to one must add to the other.
    static SkeletonData::Index& BoneIndex(SkeletonData& d) { return d.boneIndex_; }
    static SkeletonData::Index& SlotIndex(SkeletonData& d) { return d.slotIndex_; }
    static SkeletonData::Index& SkinIndex(SkeletonData& d) { return d.skinIndex_; }
    static SkeletonData::Index& AnimationIndex(SkeletonData& d) { return d.animationIndex_; }
    static SkeletonData::Index& EventIndex(SkeletonData& d) { return d.eventIndex_; }
    // Keyed by a from/to pair of Animation addresses, so the animations vector must be final
    // before entries go in.
    static auto& Mixes(SkeletonData& d) { return d.mixes_; }
    static float& DefaultMix(SkeletonData& d) { return d.defaultMix_; }

    static std::string& Name(Skin& s) { return s.name_; }
    static std::vector<Skin::Entry>& Entries(Skin& s) { return s.entries_; }

    static std::string& Name(Animation& a) { return a.name_; }
    static float& Duration(Animation& a) { return a.duration_; }
    static std::vector<CurveTimeline>& Curves(Animation& a) { return a.curves_; }
    static std::vector<AttachmentTimeline>& Attachments(Animation& a) { return a.attachments_; }
    static std::vector<EventKey>& Events(Animation& a) { return a.events_; }
    static std::vector<float>& Bezier(Animation& a) { return a.bezier_; }
};

}  // namespace Brindlo::Engine::Skeletal::Detail
