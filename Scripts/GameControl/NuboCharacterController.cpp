/*
 * Switches a level's characters between still and moving by writing their time scale when the stop
 * and start events arrive, and sets a fixed skin on a second list of skeletons. The two lists are
 * independent: a skeleton that is only in lupins is not frozen. Events are heard only between
 * OnEnable and OnDisable.
 */
#include "Scripts/GameControl/NuboCharacterController.h"

#include "Scripts/Events/Signals.h"
#include "Scripts/Utils.h"

namespace Brindlo::Kestrun {

void NuboCharacterController::Describe(Engine::TypeBuilder<NuboCharacterController>& t) {
    t.Field("lstAnimation", &NuboCharacterController::lstAnimation)
        .Field("lupins", &NuboCharacterController::lupins);
    t.Method("SetInitialSkinForLupins", &NuboCharacterController::SetInitialSkinForLupins)
        .Method("SetRuntimeSkinForLupins", &NuboCharacterController::SetRuntimeSkinForLupins)
        .Method("OnStartAnimation", &NuboCharacterController::OnStartAnimation)
        .Method("OnStopAnimation", &NuboCharacterController::OnStopAnimation);
}

void NuboCharacterController::OnCreate() { SetInitialSkinForLupins(); }

void NuboCharacterController::OnEnable() {
    startAnimationEvent = &Signals::Get<StartAnimationEvent>();
    stopAnimationEvent = &Signals::Get<StopAnimationEvent>();
    subscriptions.Add<&NuboCharacterController::OnStartAnimation>(*startAnimationEvent, this);
    subscriptions.Add<&NuboCharacterController::OnStopAnimation>(*stopAnimationEvent, this);
}

void NuboCharacterController::OnDisable() {
    subscriptions.End();
}

void NuboCharacterController::SetInitialSkinForLupins() {
    for (auto& lupin : lupins)
        if (lupin) lupin->initialSkinName = Utils::ZERAZ_SKIN_NAME;
}

void NuboCharacterController::SetRuntimeSkinForLupins() {
    for (auto& entry : lupins) {
        Engine::SkeletonAnimation* lupin = entry.Get();
        if (!lupin) continue;
        const Engine::Skeletal::SkeletonData* data = lupin->Data();
        Engine::Skeletal::Skeleton* skeleton = lupin->Skeleton();
        // Checked before anything is written, so a skeleton that is not built or lacks the skin
        // keeps both its field and its look.
        if (!data || !skeleton || !data->FindSkin(Utils::ZERAZ_SKIN_NAME)) continue;
        // The field follows the live skin because a rebuild starts from it.
        lupin->initialSkinName = Utils::ZERAZ_SKIN_NAME;
        skeleton->SetSkin(Utils::ZERAZ_SKIN_NAME);
        // Comes after SetSkin, so the slots go back to their setup state with the new skin already
        // in place.
        skeleton->SetSlotsToSetupPose();
    }
}

// Writes an absolute value and remembers no earlier one, so repeated stop or start events do no
// harm.
void NuboCharacterController::SetTimeScale(float scale) {
    for (auto& character : lstAnimation)
        if (character) character->timeScale = scale;
}

void NuboCharacterController::OnStopAnimation() { SetTimeScale(0); }

void NuboCharacterController::OnStartAnimation() { SetTimeScale(1); }

}  // namespace Brindlo::Kestrun
