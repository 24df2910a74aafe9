#pragma once
// The few shapes of waiting the game uses, all as routines owned by a component:
// they end, without running their action, when that component's object is
// deactivated or destroyed.
#include <chrono>
#include <functional>
#include <string>

#include "platform/engine.h"

namespace Brindlo::Kestrun {

using Callback = std::function<void()>;

class TaskUtil {
public:
    // Runs `action` once, `delay` seconds of game time later (never inside this call).
    static Engine::RoutineHandle Schedule(Engine::Component& component, Callback action, float delay);
    static Engine::RoutineHandle RunInNextFrame(Engine::Component& component, Callback action);

    // Alpha rises linearly from 0 to `target` over `time`, keeping the colour's
    // red, green and blue; the caller starts the routine on a component it picks.
    // Works for any widget with a `color` member.
    template <class Image>
    static Engine::Routine FadeIn(Engine::Ref<Image> image, float target, float time, Callback callback);
    // Alpha falls from its current value towards 0; the last frame with t < 1 is the
    // last one written, and the caller hides the widget in `onComplete`.
    template <class Image>
    static Engine::Routine FadeOut(Engine::Ref<Image> image, float time, Callback onComplete);

    // Days:hh:mm:ss without leading zero groups: 05:30, 10:00:00, 07, 1:02:00:00, 00.
    static std::string SecondsToString(std::chrono::duration<double> t);

private:
    static Engine::Routine Delay(Callback action, float delay);
    static Engine::Routine NextFrame(Callback action);
    static float FrameDelta() { return Engine::Engine::Instance().Time().deltaTime; }
};

template <class Image>
Engine::Routine TaskUtil::FadeIn(Engine::Ref<Image> image, float target, float time, Callback callback) {
    if (!image) co_return;
    const Engine::Color taken = image->color;
    for (float elapsed = 0; elapsed < time;) {
        image->color = taken.WithAlpha(target * Engine::Clamp01(elapsed / time));
        elapsed += FrameDelta();
        co_await Engine::NextFrame{};
        if (!image) co_return;
    }
    image->color = taken.WithAlpha(target);
    if (callback) callback();
}

template <class Image>
Engine::Routine TaskUtil::FadeOut(Engine::Ref<Image> image, float time, Callback onComplete) {
    if (!image) co_return;
    const float startAlpha = image->color.a;
    for (float t = 0;;) {
        if (!image) co_return;
        image->color = image->color.WithAlpha(startAlpha * (1 - Engine::Clamp01(t)));
        co_await Engine::NextFrame{};
        t += time > 0 ? FrameDelta() / time : 1;
        if (t >= 1) break;
    }
    if (onComplete) onComplete();
}

}  // namespace Brindlo::Kestrun
