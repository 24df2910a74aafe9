#pragma once
// A value between minValue and maxValue, shown by a fill rect (and a handle)
// that the slider drives: the fill spans from the start edge to the value, the
// handle sits on it. Writing `value` directly (a tweened progress bar) moves
// them too; values outside the range are clamped where they are used.
#include <array>
#include <cstdint>

#include "platform/engine/core/BoundEvent.h"
#include "platform/engine/ui/Selectable.h"

namespace Brindlo::Engine::Ui {

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

}  // namespace Brindlo::Engine::Ui

namespace Brindlo::Engine {
template <>
struct EnumTraits<Ui::SliderDirection> {
    static constexpr std::array<EnumEntry, 4> entries{
        {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}}};
};
}  // namespace Brindlo::Engine

namespace Brindlo::Engine::Ui {

class Slider : public Selectable, public RectDriver, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    BoundEvent onValueChanged;  // when the value changes through SetValue or the pointer

    static void Describe(TypeBuilder<Slider>& t);

    float Value() const;  // clamped (and rounded with wholeNumbers)
    float NormalizedValue() const;
    void SetValue(float v);
    void SetNormalizedValue(float n);

    void DriveRect(const RectTransform& target, const Rect& parentRect, Placement& placement) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnPointerDown(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void SetFromPointer(Vec2 screen);
    void TakeRects();
    void ReleaseRects();
    float Sanitize(float v) const;

    Ref<RectTransform> drivenFill_;
    Ref<RectTransform> drivenHandle_;
};

}  // namespace Brindlo::Engine::Ui
