/*
 * Plays a press as two chained scale tweens and invokes the bound action only when the second one
 * ends. The isAnimRun flag spans the whole chain and blocks further presses, and OnDisable resets
 * it if the button goes away midway.
 */
#include "Scripts/BaseButton/BaseButton.h"

#include "Scripts/Framework/SoundController.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

void BaseButton::Describe(Engine::TypeBuilder<BaseButton>& t) {
    t.Field("completedAnimCallback", &BaseButton::completedAnimCallback)
        .Field("percentScale", &BaseButton::percentScale)
        .Field("isbtnSound", &BaseButton::isbtnSound)
        .Method("ButtonClick", &BaseButton::ButtonClick);
}

void BaseButton::ButtonClick() {
    if (isAnimRun) return;
    if (!isbtnSound)
        if (auto* sound = SoundController::instance.Get()) sound->PlayRandomSfx(sound->Button, 1.3f);
    isAnimRun = true;
    Engine::SceneObject& self = Owner();
    restScale = self.LocalScale();
    // The default of 110 percent gives a factor of 1.1, applied to the size the button had when
    // pressed.
    const float k = percentScale / 100.0f;
    Engine::Ref<BaseButton> me(this);
    Engine::Tweens::Scale(self, {restScale.x * k, restScale.y * k, 0}, 0.05f).OnComplete([me] {
        if (!me) return;
        Engine::Tweens::Scale(me->Owner(), me->restScale, 0.05f).OnComplete([me] {
            if (!me) return;
            // Cleared before the action runs, so an action that hides this button finds nothing
            // left for OnDisable to undo.
            me->isAnimRun = false;
            me->completedAnimCallback.Invoke();
        });
    });
}

// A button hidden mid-press would otherwise stay stuck at the pressed size and
// refuse every later press.
void BaseButton::OnDisable() {
    if (!isAnimRun) return;
    // The tweens go first; one still running could overwrite the restored scale.
    Engine::Tweens::KillAll(Owner());
    Owner().LocalScale() = restScale;
    isAnimRun = false;
}

}  // namespace Brindlo::Kestrun
