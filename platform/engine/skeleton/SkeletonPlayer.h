#pragma once
// Data, skeleton and animation state bundled the way a scene component wants them.
// Engine-agnostic: no scene types.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/skeleton/AnimationState.h"
#include "platform/engine/skeleton/QuadBuilder.h"
#include "platform/engine/skeleton/Skeleton.h"

namespace Brindlo::Engine::Skeletal {

class SkeletonPlayer {
public:
    explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data,
                            std::string initialSkinName = "default");
    // Safe from inside one of its own listeners: the rest of that Update is skipped.
    ~SkeletonPlayer();
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    const SkeletonData& Data() const;
    const std::shared_ptr<const SkeletonData>& DataPtr() const;
    Skeleton& GetSkeleton();
    const Skeleton& GetSkeleton() const;
    AnimationState& State();

    // State update, apply to the skeleton, world transforms.
    void Update(float dt);

    float TimeScale() const;
    void SetTimeScale(float scale);
    // The skin used when the player is built or Reset; changing it alone shows nothing.
    const std::string& InitialSkinName() const;
    void SetInitialSkinName(std::string name);
    float Alpha() const;
    void SetAlpha(float alpha);
    const Affine2& RootTransform() const;
    void SetRootTransform(const Affine2& root);

    // Clears every track, puts on the initial skin and the setup pose. Keeps listeners,
    // time scale, alpha and root transform.
    void Reset();

    void BuildQuads(std::vector<Quad>& out) const;

private:
    struct Parts;
    std::shared_ptr<Parts> parts_;
};

}  // namespace Brindlo::Engine::Skeletal
