/*
 * Pulses the title, fills the bar and reports when the bar is full. OnEnable fetches the event,
 * OnStart sets the camera size after a short delay, and StartUIAnims then starts both tweens,
 * whose handles are kept for OnDestroy to kill. The finish event goes out only if
 * `shouldSendFinishSignal` is true when the fill ends.
 */
#include "Scripts/UI/UILoading.h"

#include "Scripts/Events/Signals.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/TaskUtil.h"
#include "Scripts/Utils.h"
#include "platform/engine/ui/Slider.h"

namespace Brindlo::Kestrun {

void UILoading::Describe(Engine::TypeBuilder<UILoading>& t) {
    t.Field("loadingBar", &UILoading::loadingBar).Field("gameTitle", &UILoading::gameTitle);
}

float UILoading::GetLoadingTime() const { return Utils::LOADING_TIME; }

void UILoading::OnEnable() { finishLoadingEvent = &Signals::Get<FinishLoadingEvent>(); }

void UILoading::OnStart() {
    TaskUtil::Schedule(
        *this,
        [this] {
            // A missing camera or game manager skips only the camera size; the animations start
            // anyway.
            auto* game = GameManager::instance.Get();
            if (auto* camera = Engine::Camera::Main(GetScene()); camera && game)
                camera->orthographicSize = game->mainCameraOrthographicSize;
            StartUIAnims();
        },
        0.01f);
}

void UILoading::StartUIAnims() {
    if (auto* title = gameTitle.Get())
        tweenerGameTitle =
            Engine::Tweens::Scale(*title, 1.1f, 1.2f).SetEase(Engine::Ease::InOutQuad).SetLoops(-1, Engine::LoopType::Yoyo);
    Engine::Ref<UILoading> self(this);
    Engine::Ref<Engine::Ui::Slider> bar = loadingBar;
    // The InQuad ease fills the bar slowly at first: at 1.4, half of the 2.8 loading time, it
    // stands at 0.25.
    if (bar) bar->value = 0;
    // Tied to this screen, so destroying it ends the fill without a dispatch.
    tweenerLoadingBar = Engine::Tweens::Value<float>(Engine::Ref<Engine::Object>(this), 0.0f, 1.0f, GetLoadingTime(),
                                                     [bar](float v) {
                                                         if (bar) bar->value = v;
                                                     })
                            .SetEase(Engine::Ease::InQuad)
                            .OnComplete([self] {
                                // Read at the end of the fill, so SetShouldSendFinishSignal(false)
                                // can silence the event at any time before that.
                                if (!self || !self->shouldSendFinishSignal) return;
                                if (self->finishLoadingEvent) self->finishLoadingEvent->Dispatch();
                            });
}

void UILoading::OnDestroy() {
    // The title's pulse loops without end, so it has to be killed here.
    if (tweenerGameTitle.IsActive()) tweenerGameTitle.Kill();
    if (tweenerLoadingBar.IsActive()) tweenerLoadingBar.Kill();
    tweenerGameTitle = {};
    tweenerLoadingBar = {};
}

}  // namespace Brindlo::Kestrun
