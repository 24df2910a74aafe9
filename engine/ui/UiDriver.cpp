/*
 * Operates the UI from code by queuing pointer events on the engine's input, as a real pointer
 * would. ClickButton finds a button by path or name, ReachablePoint looks for a spot on it that a
 * hit test gives back, and ClickAt queues a press and a release there. No button handler is called
 * directly, so covered or inactive controls are refused.
 */
#include "platform/engine/ui/UiDriver.h"

#include <algorithm>

#include "platform/engine/core/Input.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"

namespace Brindlo::Engine::Ui {
namespace {
bool IsWithin(const SceneObject* o, const SceneObject& ancestor) {
    for (; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// Depth first, parent before children. With activeOnly an inactive object cuts off its whole
// subtree. An object that has the name but no Button is passed over and its children are still
// searched.
const SceneObject* FindNamed(const SceneObject& o, std::string_view name, bool activeOnly) {
    if (activeOnly && !o.ActiveInHierarchy()) return nullptr;
    if (!o.IsDestroyed() && o.Name() == name && o.GetComponent<Button>()) return &o;
    for (std::size_t i = 0; i < o.ChildCount(); ++i)
        if (auto* found = FindNamed(o.Child(i), name, activeOnly)) return found;
    return nullptr;
}
}  // namespace

// The queued events need the UI event system to reach a control, so it is installed here.
UiDriver::UiDriver(Engine& engine) : engine_(&engine) { UiEventSystem::Install(engine); }

Vec2 UiDriver::ScreenCenterOf(const RectTransform& rect) { return rect.ScreenCenter(); }

void UiDriver::PressAt(Vec2 screen, int pointerId) {
    engine_->Input().QueuePointer({PointerPhase::Down, screen, pointerId});
}

void UiDriver::MoveTo(Vec2 screen, int pointerId) {
    engine_->Input().QueuePointer({PointerPhase::Move, screen, pointerId});
}

void UiDriver::ReleaseAt(Vec2 screen, int pointerId) {
    engine_->Input().QueuePointer({PointerPhase::Up, screen, pointerId});
}

void UiDriver::ClickAt(Vec2 screen, int pointerId) {
    PressAt(screen, pointerId);
    ReleaseAt(screen, pointerId);
}

void UiDriver::DragFromTo(Vec2 from, Vec2 to, int steps, int pointerId) {
    PressAt(from, pointerId);
    // Zero or negative counts become one move. From x = 0 to 100 in 4 steps the moves go to 25,
    // 50, 75 and 100, so the pointer is at the target before it is released.
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i)
        MoveTo(Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
    ReleaseAt(to, pointerId);
}

std::optional<Vec2> UiDriver::ReachablePoint(const SceneObject& object) const {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect || !object.ActiveInHierarchy()) return std::nullopt;
    ResolvedRect r = rect->Resolve();
    if (!r.valid) return std::nullopt;
    // The centre first, as a thumb would; then points around it, for a button
    // whose centre carries a badge or a label that does not take the pointer.
    static constexpr Vec2 Spots[] = {{0.5f, 0.5f},   {0.25f, 0.5f}, {0.75f, 0.5f}, {0.5f, 0.25f}, {0.5f, 0.75f},
                                     {0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    const Rect screen{0, 0, static_cast<float>(engine_->ScreenWidth()), static_cast<float>(engine_->ScreenHeight())};
    for (Vec2 spot : Spots) {
        Vec2 p = r.toScreen.Apply({r.local.x + spot.x * r.local.width, r.local.y + spot.y * r.local.height});
        // A spot outside the screen is skipped, so a button partly off screen can still be hit at
        // a visible spot.
        if (!screen.Contains(p)) continue;
        // A child of the object counts as a hit, such as a label on the button; something else
        // lying on top does not, and neither does an empty spot, for which IsWithin gets null.
        if (SceneObject* hit = UiEventSystem::ObjectUnder(engine_->GetScene(), p); IsWithin(hit, object)) return p;
    }
    return std::nullopt;
}

// True means that press and release were queued, not that a handler has run.
bool UiDriver::Click(const SceneObject& object) {
    auto point = ReachablePoint(object);
    if (!point) return false;
    ClickAt(*point);
    return true;
}

bool UiDriver::ClickButton(std::string_view pathOrName) {
    Button* button = FindButton(engine_->GetScene(), pathOrName);
    return button && Click(button->Owner());
}

// A slash makes the text a path for Scene::Find; without one it is a plain name looked up from the
// roots.
Button* UiDriver::FindButton(const Scene& scene, std::string_view pathOrName) {
    if (pathOrName.find('/') != std::string_view::npos) {
        SceneObject* o = scene.Find(pathOrName);
        return o && !o->IsDestroyed() ? o->GetComponent<Button>() : nullptr;
    }
    // Active buttons in the whole scene come first, so a hidden one with the same name does not
    // win by order. The second pass also returns inactive ones, which Click then refuses.
    for (bool activeOnly : {true, false})
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            if (auto* found = FindNamed(scene.Root(i), pathOrName, activeOnly)) return found->GetComponent<Button>();
    return nullptr;
}

}  // namespace Brindlo::Engine::Ui
