#pragma once
// The common part of widgets a person operates (buttons, sliders): whether they
// respond, and how they show it by tinting their target graphic.
#include <array>
#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Graphic.h"

namespace Brindlo::Engine::Ui {

enum class Transition : std::uint8_t { None, ColorTint };
enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Disabled };

}  // namespace Brindlo::Engine::Ui

namespace Brindlo::Engine {
template <>
struct EnumTraits<Ui::Transition> {
    static constexpr std::array<EnumEntry, 2> entries{{{"None", 0}, {"ColorTint", 1}}};
};
}  // namespace Brindlo::Engine

namespace Brindlo::Engine::Ui {

class Selectable : public Component, public PointerPressHandler, public PointerHoverHandler {
public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // null: the graphic on this object
    Color normalColor = Color::White();
    Color highlightedColor{245.0f / 255, 245.0f / 255, 245.0f / 255, 1};
    Color pressedColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 1};
    Color disabledColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 128.0f / 255};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // seconds of real time

    static void Describe(TypeBuilder<Selectable>& t);

    // Its own flag and every CanvasGroup above it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    SelectionState CurrentState() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

    bool PointerDown() const { return pointerDown_; }

private:
    Color ColorFor(SelectionState state) const;
    void ApplyState(bool instant);

    bool pointerDown_ = false;
    bool pointerInside_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
};

}  // namespace Brindlo::Engine::Ui
