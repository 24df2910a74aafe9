#pragma once
// A button: content binds its events, code adds listeners to the same events.
//
//   button->onClick.AddListener([] { ... });
//
// Clicks come only from the event system (a press and a release on the button);
// a button that is not interactable still catches the pointer, so nothing behind
// it is clicked, but fires nothing.
#include "platform/engine/core/BoundEvent.h"
#include "platform/engine/ui/Selectable.h"

namespace Brindlo::Engine::Ui {

class Button : public Selectable {
public:
    BoundEvent onClick;
    BoundEvent onPointerDown;
    BoundEvent onPointerUp;
    BoundEvent onPointerEnter;
    BoundEvent onPointerExit;

    static void Describe(TypeBuilder<Button>& t);

private:
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;
};

}  // namespace Brindlo::Engine::Ui
