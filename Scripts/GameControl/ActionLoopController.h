#pragma once
// Starts a looping chain of actions (idle movements, scrolling backgrounds)
// when enabled and again each time the story resumes after a pause: armed by
// enable and StopAnimationEvent, fired by enable and StartAnimationEvent, so
// never twice in a row without a stop in between. It does not stop the chain.
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Subscriptions.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class ActionLoopController : public Engine::Component {
public:
    bool PlayOnAwake = true;           // false: the chain is never started from here
    Engine::BoundEvent CallBackEvent;  // the first actions of the chain
    StartAnimationEvent* startAnimationEvent = nullptr;
    StopAnimationEvent* stopAnimationEvent = nullptr;
    bool hasStarted = false;

    void RunCallback();
    void OnAnimationStarted();
    void OnAnimationStopped();

    static void Describe(Engine::TypeBuilder<ActionLoopController>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun
