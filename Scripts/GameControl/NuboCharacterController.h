#pragma once
// Freezes the level's characters between two scenes and lets them move again
// (StopAnimationEvent, StartAnimationEvent), and dresses the listed skeletons in
// the "Zeraz" skin.
#include <vector>

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Subscriptions.h"
#include "platform/engine.h"
#include "platform/engine/skeleton/SkeletonAnimation.h"

namespace Brindlo::Kestrun {

class NuboCharacterController : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> lstAnimation;  // frozen and resumed
    std::vector<Engine::Ref<Engine::SkeletonAnimation>> lupins;        // wear the "Zeraz" skin
    StartAnimationEvent* startAnimationEvent = nullptr;
    StopAnimationEvent* stopAnimationEvent = nullptr;

    // Before the skeletons are built: they are built in the skin.
    void SetInitialSkinForLupins();
    // On skeletons already built; those whose data has no "Zeraz" skin are left alone.
    void SetRuntimeSkinForLupins();
    // Every listed skeleton resumes at normal speed, whatever an action had set before the pause.
    void OnStartAnimation();
    void OnStopAnimation();

    static void Describe(Engine::TypeBuilder<NuboCharacterController>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetTimeScale(float scale);

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun
