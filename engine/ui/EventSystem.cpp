/*
 * Turns the frame's pointer events into hover, press, click and drag calls on scene objects. Each
 * event raycasts the scene for the topmost graphic, brings the hover chain up to date, and then
 * runs the down, move or up step. Press and drag go to the nearest object at or above the hit that
 * handles them, while hover reaches the hit and its ancestors. What a pointer was doing lasts
 * between events in a PointerState per pointer id, and Deliver is the one route by which handlers
 * are called.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/core/Input.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

namespace Brindlo::Engine::Ui {
namespace {

// Walks parent first, then children in order, so the list follows the hierarchy and RaycastAll can
// rely on that order for ties. An inactive or destroyed object cuts off its whole subtree.
void CollectTargets(const SceneObject& object, std::vector<Graphic*>& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i)
        if (auto* g = object.ComponentAt(i).As<Graphic>(); g && g->raycastTarget && g->IsActiveAndEnabled())
            out.push_back(g);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectTargets(object.Child(i), out);
}

// A disabled handler does not count, so FindUp passes over its object and goes on to the parents.
template <class H>
bool HasHandler(const SceneObject& object) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& c = object.ComponentAt(i);
        if (c.As<const H>() && c.IsActiveAndEnabled()) return true;
    }
    return false;
}

// The nearest object at or above `from` that handles H.
template <class H>
SceneObject* FindUp(SceneObject* from) {
    for (SceneObject* o = from; o; o = o->Parent())
        if (HasHandler<H>(*o)) return o;
    return nullptr;
}

// Every enabled H on the object; one that throws is logged and the rest still hear it.
template <class H, class F>
void Deliver(SceneObject* object, const char* what, F&& call) {
    if (!object || !object->ActiveInHierarchy()) return;
    // Handlers may add, remove or destroy components while being called, so the list is taken
    // first and held as Refs instead of walking the live component list.
    std::vector<Ref<Component>> handlers;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& c = object->ComponentAt(i);
        if (c.As<H>() && c.IsActiveAndEnabled()) handlers.emplace_back(&c);
    }
    for (auto& ref : handlers) {
        Component* c = ref.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;  // an earlier handler turned it off
        H* handler = c->As<H>();
        if (!handler) continue;
        try {
            // Exceptions stop here, so a failing handler cannot break off the event halfway and
            // lose the pointer's state changes.
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error(std::string(what) + " on '" + object->Name() + "' failed: " + e.what());
        } catch (...) {
            Log::Error(std::string(what) + " on '" + object->Name() + "' failed: unknown exception");
        }
    }
}

}  // namespace

std::vector<RaycastResult> RaycastAll(const Scene& scene, Vec2 screen) {
    std::vector<Graphic*> targets;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) CollectTargets(scene.Root(i), targets);
    // Hits in hierarchy order, then sorted like the draw list: the last drawn is on top.
    std::vector<RaycastResult> hits;
    for (Graphic* g : targets) {
        // Resolving gives the rect, mask and group state in one go. A graphic without an active
        // root canvas is not valid and cannot be hit.
        ResolvedRect r = g->Resolve();
        if (!r.valid || !r.blocksRaycasts || !r.Contains(screen)) continue;
        hits.push_back({g, &g->Owner(), r.SortingOrder()});
    }
    // The stable sort keeps hierarchy order among equal sorting orders, and the reverse then puts
    // the later one first. Hits A(0), C(1), B(0) sort to A, B, C and come out as C, B, A.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.sortingOrder < b.sortingOrder; });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* RaycastTop(const Scene& scene, Vec2 screen) {
    auto hits = RaycastAll(scene, screen);
    return hits.empty() ? nullptr : hits.front().graphic;
}

UiEventSystem& UiEventSystem::Install(Engine& engine) {
    // Asking twice returns the system already there, so events are not handled by two of them.
    if (auto* existing = engine.GetSystem<UiEventSystem>()) return *existing;
    return engine.AddSystem<UiEventSystem>(FramePhase::Input);
}

SceneObject* UiEventSystem::ObjectUnder(const Scene& scene, Vec2 screen) {
    Graphic* g = RaycastTop(scene, screen);
    return g ? &g->Owner() : nullptr;
}

void UiEventSystem::Tick(Engine& engine) {
    // Events run in the order the input lists them. Down and up within one frame are therefore
    // both seen, and the scene is raycast afresh for each event.
    for (const PointerEvent& e : engine.Input().Pointers()) Process(engine.GetScene(), e);
}

// Adds a blank entry for an id not seen before, so it cannot fail. Find is the lookup that leaves
// the list alone.
UiEventSystem::PointerState& UiEventSystem::StateFor(int pointerId) {
    for (auto& p : pointers_)
        if (p.id == pointerId) return p;
    pointers_.push_back({});
    pointers_.back().id = pointerId;
    return pointers_.back();
}

const UiEventSystem::PointerState* UiEventSystem::Find(int pointerId) const {
    for (auto& p : pointers_)
        if (p.id == pointerId) return &p;
    return nullptr;
}

// The topmost object under the pointer at its last processed event, whether or not it handles
// hover. It is null for an unknown pointer or when nothing was hit.
SceneObject* UiEventSystem::Hovered(int pointerId) const {
    const PointerState* s = Find(pointerId);
    return s ? s->hovered.Get() : nullptr;
}

// The object holding the press, which is the one with the press handler and not necessarily the
// one hit. It turns null once a drag on another object takes the pointer.
SceneObject* UiEventSystem::Pressed(int pointerId) const {
    const PointerState* s = Find(pointerId);
    return s ? s->press.Get() : nullptr;
}

// Compares the ancestors of the new hit with those of the last one and tells only the difference.
// Moving from one child to its sibling sends an exit to the first and an enter to the second,
// while their shared parent hears nothing. A null hit gives an empty chain, so everything still
// hovered gets its exit.
void UiEventSystem::UpdateHover(PointerState& s, SceneObject* hit, const PointerEventData& data) {
    std::vector<SceneObject*> chain;
    for (SceneObject* o = hit; o; o = o->Parent()) chain.push_back(o);
    auto inChain = [&](const SceneObject* o) { return std::find(chain.begin(), chain.end(), o) != chain.end(); };
    // Exits first, deepest first, then enters, deepest first: what the pointer
    // left hears about it before what it reached.
    std::vector<Ref<SceneObject>> left;
    for (auto& ref : s.hoverChain)
        if (SceneObject* o = ref.Get(); o && !inChain(o)) left.push_back(ref);
    std::vector<SceneObject*> reached;
    for (SceneObject* o : chain)
        if (std::none_of(s.hoverChain.begin(), s.hoverChain.end(), [o](auto& r) { return r.Get() == o; }))
            reached.push_back(o);
    // The new chain is stored before any handler runs. The objects being left are kept in their
    // own list, since hoverChain no longer holds them.
    s.hovered = Ref<SceneObject>(hit);
    s.hoverChain.clear();
    for (SceneObject* o : chain) s.hoverChain.emplace_back(o);
    for (auto& ref : left)
        Deliver<PointerHoverHandler>(ref.Get(), "OnPointerExit",
                                     [&](PointerHoverHandler& h) { h.OnPointerExit(data); });
    for (SceneObject* o : reached)
        Deliver<PointerHoverHandler>(o, "OnPointerEnter", [&](PointerHoverHandler& h) { h.OnPointerEnter(data); });
}

void UiEventSystem::Process(Scene& scene, const PointerEvent& e) {
    // Handlers may Reset() the system (a scene load from a click); work on a copy
    // and keep it only if nobody did.
    PointerState s = StateFor(e.pointerId);
    // Compared again at the end: if the number has changed, the copy belongs to a state that was
    // thrown away and must not be written back.
    const std::uint64_t generation = generation_;

    Graphic* top = RaycastTop(scene, e.position);
    // The hit is found once, before any handler runs, and serves the whole event even if a handler
    // changes the scene.
    SceneObject* hit = top ? &top->Owner() : nullptr;
    PointerEventData data;
    data.pointerId = e.pointerId;
    data.position = e.position;
    // A pointer's first event has no earlier position to measure from, so its delta is zero.
    data.delta = s.seen ? e.position - s.last : Vec2{};
    data.pressPosition = s.down ? s.pressPosition : e.position;
    data.hit = hit;
    data.dragging = s.dragging;
    s.seen = true;
    s.last = e.position;

    // Hover comes before the phase step, so an object has heard OnPointerEnter by the time it gets
    // OnPointerDown.
    UpdateHover(s, hit, data);

    // Ends a press in a fixed order: up, then click, then end of drag. A click needs the release
    // to find the same handler object that took the press, so two different children of one button
    // still click it. A null clickTarget never clicks. The state is cleared only after the
    // handlers have run, as the calls need it.
    auto release = [&](SceneObject* clickTarget) {
        SceneObject* pressed = s.press.Get();
        if (pressed) {
            Deliver<PointerPressHandler>(pressed, "OnPointerUp", [&](PointerPressHandler& h) { h.OnPointerUp(data); });
            if (clickTarget == pressed)
                Deliver<PointerPressHandler>(pressed, "OnPointerClick",
                                             [&](PointerPressHandler& h) { h.OnPointerClick(data); });
        }
        if (s.dragging)
            Deliver<DragHandler>(s.drag.Get(), "OnEndDrag", [&](DragHandler& h) { h.OnEndDrag(data); });
        s.down = false;
        s.dragging = false;
        s.press.Reset();
        s.drag.Reset();
    };

    switch (e.phase) {
        case PointerPhase::Down:
            if (s.down) release(nullptr);  // the release was lost: end that press without a click
            s.down = true;
            s.dragging = false;
            s.pressPosition = e.position;
            // Set after the lost release above, so that the handlers of the old press still
            // receive its own start position and drag flag.
            data.pressPosition = e.position;
            data.dragging = false;
            // Press and drag are looked up apart and may land on different objects, such as a
            // button inside a draggable list.
            s.press = Ref<SceneObject>(FindUp<PointerPressHandler>(hit));
            s.drag = Ref<SceneObject>(FindUp<DragHandler>(hit));
            Deliver<PointerPressHandler>(s.press.Get(), "OnPointerDown",
                                         [&](PointerPressHandler& h) { h.OnPointerDown(data); });
            break;
        case PointerPhase::Move:
            if (!s.down) break;
            // A drag starts only after the pointer has moved dragThreshold from where it went
            // down, measured in a straight line and not along the path. With a threshold of 10, an
            // offset of (6, 8) is just enough.
            if (!s.dragging && s.drag && (e.position - s.pressPosition).Length() >= dragThreshold) {
                s.dragging = true;
                data.dragging = true;
                // The drag takes the pointer: a press held by something else ends, unclicked.
                if (SceneObject* pressed = s.press.Get(); pressed && pressed != s.drag.Get()) {
                    Deliver<PointerPressHandler>(pressed, "OnPointerUp",
                                                 [&](PointerPressHandler& h) { h.OnPointerUp(data); });
                    s.press.Reset();
                }
                Deliver<DragHandler>(s.drag.Get(), "OnBeginDrag", [&](DragHandler& h) { h.OnBeginDrag(data); });
            }
            // The move that starts the drag also sends OnDrag, right after OnBeginDrag.
            if (s.dragging) Deliver<DragHandler>(s.drag.Get(), "OnDrag", [&](DragHandler& h) { h.OnDrag(data); });
            break;
        case PointerPhase::Up:
            if (s.down) release(FindUp<PointerPressHandler>(hit));
            break;
    }
    // The entry is looked up again instead of holding a reference across the handler calls. Until
    // this line, Hovered and Pressed still answer with the state from before the event.
    if (generation == generation_) StateFor(e.pointerId) = std::move(s);
}

}  // namespace Brindlo::Engine::Ui
