/*
 * Turns the enable state and two signals into single firings of CallBackEvent. Enabling subscribes
 * both handlers and then tries to fire; RunCallback is the one gate, and hasStarted keeps it shut
 * after a firing until a stop signal or a disable clears the flag.
 */
#include "Scripts/GameControl/ActionLoopController.h"

#include "Scripts/Events/Signals.h"
#include "Scripts/GameControl/ChainGuard.h"

namespace Brindlo::Kestrun {

void ActionLoopController::Describe(Engine::TypeBuilder<ActionLoopController>& t) {
    t.Field("PlayOnAwake", &ActionLoopController::PlayOnAwake)
        .Field("CallBackEvent", &ActionLoopController::CallBackEvent);
    t.Method("RunCallback", &ActionLoopController::RunCallback)
        .Method("OnAnimationStarted", &ActionLoopController::OnAnimationStarted)
        .Method("OnAnimationStopped", &ActionLoopController::OnAnimationStopped);
}

void ActionLoopController::OnEnable() {
    startAnimationEvent = &Signals::Get<StartAnimationEvent>();
    stopAnimationEvent = &Signals::Get<StopAnimationEvent>();
    subscriptions.Add<&ActionLoopController::OnAnimationStarted>(*startAnimationEvent, this);
    subscriptions.Add<&ActionLoopController::OnAnimationStopped>(*stopAnimationEvent, this);
    RunCallback();
}

void ActionLoopController::OnDisable() {
    // Cleared so that the RunCallback in the next OnEnable fires again even when no stop signal
    // came before the disable.
    hasStarted = false;
    subscriptions.End();
}

void ActionLoopController::RunCallback() {
    if (!PlayOnAwake || hasStarted) return;
    ChainGuard::Fire(CallBackEvent, *this, "CallBackEvent");
    hasStarted = true;
}

void ActionLoopController::OnAnimationStarted() { RunCallback(); }

void ActionLoopController::OnAnimationStopped() { hasStarted = false; }

}  // namespace Brindlo::Kestrun
