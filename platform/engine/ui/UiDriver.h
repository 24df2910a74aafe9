#pragma once
// Operates the UI as a person would, for tests and the autoplay bot: it queues
// real pointer events into the engine's input, so every press goes through hit
// testing. Events queued now are handled at the next frame's input step (a
// click's down and up both land in that one frame).
//
//   UiDriver ui(engine);
//   ui.ClickButton("Play");           // or FindButton(...) and Click(button->Owner())
//   engine.Frame(1.0 / 60);
#include <optional>
#include <string_view>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Math.h"

namespace Brindlo::Engine::Ui {

class Button;
class RectTransform;

class UiDriver {
public:
    // Installs the event system when the engine has none yet.
    explicit UiDriver(Engine& engine);

    static Vec2 ScreenCenterOf(const RectTransform& rect);

    void PressAt(Vec2 screen, int pointerId = 0);
    void MoveTo(Vec2 screen, int pointerId = 0);
    void ReleaseAt(Vec2 screen, int pointerId = 0);
    void ClickAt(Vec2 screen, int pointerId = 0);
    // Down at `from`, `steps` moves to `to`, up at `to`.
    void DragFromTo(Vec2 from, Vec2 to, int steps = 8, int pointerId = 0);

    // Clicks the object where a person could: its centre, or another point of
    // its rect when something covers the centre. False, with nothing queued,
    // when no point of it is reachable (covered, off-screen, inactive, no rect).
    bool Click(const SceneObject& object);
    // A point of the object's rect where the top-most hit is the object or one
    // of its children, if there is one.
    std::optional<Vec2> ReachablePoint(const SceneObject& object) const;

    // FindButton then Click: false when there is no such button or it cannot be reached.
    bool ClickButton(std::string_view pathOrName);

    // By path from the scene's roots ("Menu/Panel/Play"), or by object name
    // anywhere (active objects first). Null when nothing matches or it has no Button.
    static Button* FindButton(const Scene& scene, std::string_view pathOrName);

private:
    Engine* engine_;
};

}  // namespace Brindlo::Engine::Ui
