#pragma once
// Pointer input for the UI. Each frame, at the input phase, the event system
// takes the frame's pointer events in order, finds the top-most raycast target
// under each (reverse draw order: higher sorting first, then later in the
// hierarchy first) and delivers, to the nearest object at or above the hit that
// handles them:
//   enter / exit   as the set of objects under the pointer changes
//   down           on press
//   up             on release, to whatever got the down
//   click          on release, when the release lands on the object that got the down
//   begin drag / drag / end drag   once the pointer moves dragThreshold pixels while down;
//                  a drag taken by another object ends the press (up, no click)
#include <cstdint>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Fwd.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"

namespace Brindlo::Engine::Ui {

class Graphic;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;       // screen pixels
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // since this pointer's previous event
    SceneObject* hit = nullptr;  // the object of the top-most graphic under the pointer
    bool dragging = false;
};

// Handlers are found up the hierarchy from the hit, so a label inside a button
// passes its presses to the button. Every enabled handler component on the
// object that is found receives the event.
class PointerPressHandler {
public:
    virtual ~PointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

class PointerHoverHandler {
public:
    virtual ~PointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

struct RaycastResult {
    Graphic* graphic = nullptr;
    SceneObject* object = nullptr;
    int sortingOrder = 0;
};

// Every raycast target under a screen point, top-most first. Targets are the
// active, enabled graphics with raycastTarget on, under an enabled root canvas,
// not under a CanvasGroup that stops blocking raycasts, inside their clipping masks.
std::vector<RaycastResult> RaycastAll(const Scene& scene, Vec2 screen);
// The top-most one, or null.
Graphic* RaycastTop(const Scene& scene, Vec2 screen);

class UiEventSystem : public FrameSystem {
public:
    // Adds the system at the input phase unless the engine already has one.
    static UiEventSystem& Install(Engine& engine);

    float dragThreshold = 10;  // pixels

    void Tick(Engine& engine) override;
    // Handles one event now, as Tick does for each of the frame's events.
    void Process(Scene& scene, const PointerEvent& event);

    // What a tool or the autoplay bot would hit there.
    static SceneObject* ObjectUnder(const Scene& scene, Vec2 screen);
    // The object under the pointer at its last event, null when it was over no UI.
    SceneObject* Hovered(int pointerId = 0) const;
    // Whatever took the pointer's press (null once released or taken by a drag).
    SceneObject* Pressed(int pointerId = 0) const;
    bool IsPointerOverUi(int pointerId = 0) const { return Hovered(pointerId) != nullptr; }
    // Forgets every pointer without sending anything (a scene load).
    void Reset() {
        pointers_.clear();
        ++generation_;
    }

private:
    struct PointerState {
        int id = 0;
        bool down = false;
        bool dragging = false;
        bool seen = false;
        Vec2 last;
        Vec2 pressPosition;
        Ref<SceneObject> hovered;                 // the raw hit
        std::vector<Ref<SceneObject>> hoverChain;  // the hit and its ancestors, that got an enter
        Ref<SceneObject> press;
        Ref<SceneObject> drag;
    };
    PointerState& StateFor(int pointerId);
    const PointerState* Find(int pointerId) const;
    void UpdateHover(PointerState& state, SceneObject* hit, const PointerEventData& data);

    std::vector<PointerState> pointers_;
    std::uint64_t generation_ = 0;
};

}  // namespace Brindlo::Engine::Ui
