// Animation, sound and control actions: play, fade, reskin and slow a
// character's skeleton, play effects and music, stop and re-arm other actions.
#include "Scripts/Framework/SoundController.h"
#include "Scripts/GameControl/ActionController.h"

namespace Brindlo::Kestrun {

using Engine::SkeletonAnimation;
using Engine::Tweens;

namespace {
constexpr float TrackOneFadeOut = 0.1f;
constexpr float MainThemeVolume = 0.7f;
}  // namespace

// ---- animation --------------------------------------------------------------------------

void ActionController::SetupAnim(bool isLoop) {
    SkeletonAnimation* character = animationGO.Get();
    Engine::Skeletal::AnimationState* state = character ? character->AnimationState() : nullptr;
    if (!state) return;
    if (!HasAnimation(nameAnim, "nameAnim")) return;
    character->timeScale = timeScaleAnim;
    Engine::Skeletal::TrackEntry entry = state->SetAnimation(0, nameAnim, isLoop);
    if (isSetMixForAnim) entry.SetMixDuration(valueAnimMix);
    state->SetEmptyAnimation(1, TrackOneFadeOut);  // fades out what track 1 played before
    if (HaveAnimTrack1 && HasAnimation(nameAnimTrack1, "nameAnimTrack1")) state->SetAnimation(1, nameAnimTrack1, isLoop);
}

void ActionController::SetupTimeScaleForAnim() {
    if (SkeletonAnimation* character = animationGO.Get()) character->timeScale = timeScaleAnim;
}

void ActionController::OnActionAnim() {
    SkeletonAnimation* character = animationGO.Get();
    if (!character || !character->AnimationState() || !HasAnimation(nameAnim, "nameAnim")) {
        ScheduleCallBack(timeAction);
        return;
    }
    if (animType == AnimType::End) {
        SetupAnim(false);
        ScheduleCallBack(character->Data()->FindAnimation(nameAnim)->Duration() / timeScaleAnim);
    } else {
        SetupAnim(true);  // keeps looping after the callback until something else is set
        ScheduleCallBack(timeAction);
    }
}

void ActionController::OnActionFadeSkeleton() {
    SkeletonAnimation* character = animationGO.Get();
    if (!character || !character->Skeleton()) return;
    Engine::Ref<SkeletonAnimation> skeleton(character);
    Engine::Ref<ActionController> self(this);
    // Not kept in `sequence`: a stop leaves a fade that has begun to run out.
    Tweens::To<float>(
        Engine::Ref<Engine::Object>(skeleton), [skeleton] { return skeleton ? skeleton->Alpha() : 1.0f; },
        [skeleton](float alpha) {
            if (skeleton) skeleton->SetAlpha(alpha);
        },
        valueFloatTo, timeAction)
        .SetEase(easeType)
        .OnComplete([self] {
            if (ActionController* action = self.Get()) action->InvokeCallBack();
        });
}

void ActionController::OnChangeAnimSkin() {
    if (!animationGO) return;
    RunStepSequence([this] {
        SkeletonAnimation* character = animationGO.Get();
        Engine::Skeletal::Skeleton* skeleton = character ? character->Skeleton() : nullptr;
        if (!skeleton) {
            ContentError("animationGO", "the skeleton is not built; the skin is not changed");
            return;
        }
        if (!character->Data()->FindSkin(nameSkin)) {
            ContentError("nameSkin", "no skin \"" + nameSkin + "\" in the skeleton \"" + character->skeletonData +
                                         "\"; the skin is not changed");
            return;
        }
        skeleton->SetSkin(nameSkin);
        skeleton->SetSlotsToSetupPose();
        // Shows the new skin in the current pose at once, not at the next update.
        character->AnimationState()->Apply(*skeleton);
    });
}

void ActionController::OnChangeTimeScaleAnim() {
    if (!animationGO || !animationGO->AnimationState()) {
        ScheduleCallBack(timeAction);
        return;
    }
    RunStepSequence([this] { SetupTimeScaleForAnim(); });
}

// ---- sound ------------------------------------------------------------------------------

void ActionController::OnActionSoundIfExist() {
    if (!audioClip) return;
    RunStepSequence(
        [this] {
            if (SoundController* sound = Sound("audioClip")) sound->PlaySfxFromList(audioClip, valueFloatTo);
        },
        [this] {
            // The effect is cut when the action ends.
            if (SoundController* sound = SoundController::instance.Get()) sound->StopSFX(audioClip);
        });
}

void ActionController::OnActionSoundRepeat() {
    if (!audioClip) return;
    RunStepSequence(
        [this] {
            if (countLoop != -1 && countLoop <= 0) return;
            if (!Sound("audioClip")) return;
            if (countLoop == -1) {
                // Asked every frame, and restarted only once it has stopped
                // sounding, so the clip follows itself without a gap. Asking
                // once per clip length would land a hair before each end (the
                // first play starts a frame after the asking begins) and skip
                // every other play.
                InvokeRepeating("PlaySoundLoop", [this] { PlaySoundLoop(); }, 0, 0);
            } else {
                countedPlays_ = 0;
                InvokeRepeating("PlaySoundCount", [this] { PlaySoundCount(); }, 0,
                                timeAction / static_cast<float>(countLoop));
            }
        },
        [this] {
            if (countLoop <= 0) return;
            if (SoundController* sound = SoundController::instance.Get()) sound->StopSFX(audioClip);
            // Stays stopped until reset, so a counted repeat plays once per reset.
            StopAction();
        });
}

void ActionController::PlaySoundLoop() {
    if (SoundController* sound = SoundController::instance.Get()) sound->PlaySfxIfExist(audioClip, valueFloatTo);
}

void ActionController::PlaySoundCount() {
    // The count is the promise: a play falling due in the very frame the action
    // ends must not become one too many.
    if (countedPlays_ >= countLoop) {
        CancelInvoke("PlaySoundCount");
        return;
    }
    ++countedPlays_;
    if (SoundController* sound = SoundController::instance.Get()) sound->PlayRandomSfx(audioClip, valueFloatTo);
    if (countedPlays_ >= countLoop) CancelInvoke("PlaySoundCount");
}

void ActionController::StopSound() {
    if (SoundController* sound = SoundController::instance.Get()) sound->StopSFX(audioClip);
}

void ActionController::OnActionPlaySoundBg() {
    if (!audioClip) return;
    RunStepSequence([this] {
        if (SoundController* sound = Sound("audioClip")) sound->PlayMusicBg(audioClip, valueFloatTo);
    });
}

void ActionController::OnActionReturnSoundBg() {
    RunStepSequence([this] {
        SoundController* sound = Sound("actionType");
        if (!sound) return;
        if (sound->Listbg.empty()) {
            Engine::Log::ContentError(sound->Owner().PathFrom(nullptr), "Listbg",
                                      "no background track to return to (asked by " + Owner().PathFrom(nullptr) + ")");
            return;
        }
        sound->PlayMusicBg(sound->Listbg.front(), MainThemeVolume);
    });
}

// ---- control ----------------------------------------------------------------------------

void ActionController::OnActionStopAction() {
    if (!targetAction) return;
    RunStepSequence([this] {
        if (ActionController* target = targetAction.Get()) target->StopAction();
    });
}

void ActionController::OnActionResetAction() {
    if (!targetAction) return;
    RunStepSequence([this] {
        if (ActionController* target = targetAction.Get()) target->ResetAction();
    });
}

}  // namespace Brindlo::Kestrun
