#pragma once
// The press animation of ordinary buttons: a short grow and shrink with a click
// sound, after which the button's action runs.
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class BaseButton : public Engine::Component {
public:
    Engine::BoundEvent completedAnimCallback;
    float percentScale = 110;
    bool isbtnSound = false;  // true: silent
    bool isAnimRun = false;

    void ButtonClick();

    static void Describe(Engine::TypeBuilder<BaseButton>& t);

protected:
    void OnDisable() override;

private:
    Engine::Vec3 restScale{1, 1, 1};
};

}  // namespace Brindlo::Kestrun
