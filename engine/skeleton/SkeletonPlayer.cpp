#include "platform/engine/skeleton/SkeletonPlayer.h"

#include "platform/engine/skeleton/Log.h"

namespace Brindlo::Engine::Skeletal {

// Shared so that Update can keep the parts alive while listeners run: a listener may
// destroy the player, and the state and skeleton must outlive the loop that called it.
struct SkeletonPlayer::Parts {
    explicit Parts(std::shared_ptr<const SkeletonData> d)
        : data(OrEmpty(std::move(d))), skeleton(data), state(AnimationState::Create(data)) {}

    static std::shared_ptr<const SkeletonData> OrEmpty(std::shared_ptr<const SkeletonData> d) {
        if (d) return d;
        LogContentError("skeleton player made without data; using an empty one");
        return SkeletonData::Empty();
    }

    std::shared_ptr<const SkeletonData> data;
    Skeleton skeleton;
    AnimationState::Ptr state;
    std::string initialSkin;
    Affine2 root;
    bool released = false;
};

SkeletonPlayer::SkeletonPlayer(std::shared_ptr<const SkeletonData> data, std::string initialSkinName)
    : parts_(std::make_shared<Parts>(std::move(data))) {
    parts_->initialSkin = std::move(initialSkinName);
    Reset();
}

SkeletonPlayer::~SkeletonPlayer() {
    parts_->released = true;
    parts_->state.reset();  // deferred by the state's deleter if it is delivering events
}

const SkeletonData& SkeletonPlayer::Data() const { return *parts_->data; }
const std::shared_ptr<const SkeletonData>& SkeletonPlayer::DataPtr() const { return parts_->data; }
Skeleton& SkeletonPlayer::GetSkeleton() { return parts_->skeleton; }
const Skeleton& SkeletonPlayer::GetSkeleton() const { return parts_->skeleton; }
AnimationState& SkeletonPlayer::State() { return *parts_->state; }

void SkeletonPlayer::Update(float dt) {
    std::shared_ptr<Parts> parts = parts_;  // keeps everything alive if a listener destroys us
    parts->state->Update(dt);
    if (parts->released) return;
    parts->state->Apply(parts->skeleton);
    if (parts->released) return;
    parts->skeleton.UpdateWorldTransform(parts->root);
}

float SkeletonPlayer::TimeScale() const { return parts_->state->TimeScale(); }
void SkeletonPlayer::SetTimeScale(float scale) { parts_->state->SetTimeScale(scale); }
const std::string& SkeletonPlayer::InitialSkinName() const { return parts_->initialSkin; }
void SkeletonPlayer::SetInitialSkinName(std::string name) { parts_->initialSkin = std::move(name); }
float SkeletonPlayer::Alpha() const { return parts_->skeleton.Alpha(); }
void SkeletonPlayer::SetAlpha(float alpha) { parts_->skeleton.SetAlpha(alpha); }
const Affine2& SkeletonPlayer::RootTransform() const { return parts_->root; }
void SkeletonPlayer::SetRootTransform(const Affine2& root) { parts_->root = root; }

void SkeletonPlayer::Reset() {
    std::shared_ptr<Parts> parts = parts_;
    parts->state->ClearTracks();
    if (!parts->skeleton.SetSkin(parts->initialSkin)) parts->skeleton.SetSkin("default");
    parts->skeleton.SetToSetupPose();
    parts->skeleton.UpdateWorldTransform(parts->root);
    parts->state->DeliverEvents();  // end and dispose of what was cleared; last, it may destroy us
}

void SkeletonPlayer::BuildQuads(std::vector<Quad>& out) const { Skeletal::BuildQuads(parts_->skeleton, out); }

}  // namespace Brindlo::Engine::Skeletal
