/*
 * Tracks whether a pointer is down on or inside a UI control, derives a selection state from that
 * and from interactability, and tints a target graphic to match. The pointer handlers just set
 * flags; OnUpdate polls them through ApplyState, which starts a fade when the state differs from
 * the one last shown. Button adds events on top: its handlers update the base flags first, then
 * invoke the event if the control is interactable.
 */
#include "platform/engine/ui/Selectable.h"

#include "engine/ui/ComponentLookup.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"

namespace Brindlo::Engine::Ui {

// ---- Selectable -------------------------------------------------------------

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("colorMultiplier", &Selectable::colorMultiplier)
        .Field("fadeDuration", &Selectable::fadeDuration);
    t.Method("SetInteractable", &Selectable::SetInteractable);
}

// Walks from the owner to the root, and one active group that is not interactable is enough to
// answer false. A group with ignoreParentGroups ends the walk after its own flag was checked: if
// it is interactable, a blocked group further up has no effect.
bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
        if (auto* group = Detail::FindComponent<CanvasGroup>(*o); group && group->IsActiveAndEnabled()) {
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) break;
        }
    return true;
}

// The order of the tests is the priority. A pointer held down but moved outside gives Normal, and
// Pressed again if it comes back before the release, since leaving does not clear pointerDown_.
SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::ColorFor(SelectionState state) const {
    Color c = normalColor;
    switch (state) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: c = highlightedColor; break;
        case SelectionState::Pressed: c = pressedColor; break;
        case SelectionState::Disabled: c = disabledColor; break;
    }
    // The multiplier scales alpha too: at 0.5 an opaque colour becomes half transparent.
    return {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier};
}

void Selectable::ApplyState(bool instant) {
    SelectionState state = CurrentState();
    // Without this test the fade would be started again on each update and not run its course.
    // shownOnce_ is needed because shown_ means nothing until a first state was applied.
    if (!instant && shownOnce_ && state == shown_) return;
    shown_ = state;
    shownOnce_ = true;
    if (transition != Transition::ColorTint) return;
    if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(ColorFor(state), instant ? 0 : fadeDuration);
}

void Selectable::OnCreate() {
    RequireRect(Owner());
    // A graphic assigned earlier is kept; otherwise the one on the same object is used, if there
    // is one.
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() { ApplyState(true); }

// Clears the pointer flags so that a control disabled while held does not come back pressed, and
// sets the graphic to white at once so the last state's tint does not stay on it.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    shownOnce_ = false;
    if (transition == Transition::ColorTint)
        if (Graphic* g = targetGraphic.Get()) g->CrossFadeColor(Color::White(), 0);
}

void Selectable::OnUpdate() { ApplyState(false); }

void Selectable::OnPointerDown(const PointerEventData&) { pointerDown_ = true; }
void Selectable::OnPointerUp(const PointerEventData&) { pointerDown_ = false; }
void Selectable::OnPointerEnter(const PointerEventData&) { pointerInside_ = true; }
void Selectable::OnPointerExit(const PointerEventData&) { pointerInside_ = false; }

// ---- Button -----------------------------------------------------------------

void Button::Describe(TypeBuilder<Button>& t) {
    t.Inherits<Selectable>();
    t.Field("onClick", &Button::onClick)
        .Field("onPointerDown", &Button::onPointerDown)
        .Field("onPointerUp", &Button::onPointerUp)
        .Field("onPointerEnter", &Button::onPointerEnter)
        .Field("onPointerExit", &Button::onPointerExit);
}

void Button::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) onPointerDown.Invoke();
}

// The flag is cleared even when the control became non-interactable during the press; just the
// event is held back, so an onPointerDown may have no matching onPointerUp.
void Button::OnPointerUp(const PointerEventData& data) {
    Selectable::OnPointerUp(data);
    if (IsInteractable()) onPointerUp.Invoke();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEventData& data) {
    Selectable::OnPointerEnter(data);
    if (IsInteractable()) onPointerEnter.Invoke();
}

void Button::OnPointerExit(const PointerEventData& data) {
    Selectable::OnPointerExit(data);
    if (IsInteractable()) onPointerExit.Invoke();
}

}  // namespace Brindlo::Engine::Ui
