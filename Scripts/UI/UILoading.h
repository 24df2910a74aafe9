#pragma once
// The loading screen: a pulsing title and a bar that fills in Utils::LOADING_TIME,
// after which it tells the menu that loading is over.
#include "Scripts/Events/GameEvents.h"
#include "platform/engine.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Engine::Ui {
class Slider;
}

namespace Brindlo::Kestrun {

class UILoading : public Engine::Component {
public:
    Engine::Ref<Engine::Ui::Slider> loadingBar;
    Engine::Ref<Engine::SceneObject> gameTitle;
    FinishLoadingEvent* finishLoadingEvent = nullptr;
    Engine::Tween tweenerGameTitle, tweenerLoadingBar;

    float GetLoadingTime() const;
    void SetShouldSendFinishSignal(bool value) { shouldSendFinishSignal = value; }
    bool ShouldSendFinishSignal() const { return shouldSendFinishSignal; }
    void StartUIAnims();

    static void Describe(Engine::TypeBuilder<UILoading>& t);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    // True from the start: a menu that ended loading before the bar even began
    // (an app-open ad dismissed at once) must stay heard.
    bool shouldSendFinishSignal = true;
};

}  // namespace Brindlo::Kestrun
