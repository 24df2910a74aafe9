#pragma once
// A vertical scroll view: `content` (a direct child of `viewport`, or of the
// scroll rect's own object when no viewport is set) is moved so that
// verticalNormalizedPosition 1 shows its top and 0 its bottom. Dragging moves it
// with the finger, clamped at both ends. The scroll rect drives the content's
// vertical position; its width, height and horizontal position stay as authored.
#include "platform/engine/core/BoundEvent.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/RectTransform.h"

namespace Brindlo::Engine::Ui {

class ScrollRect : public Component, public RectDriver, public DragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: this object's rect
    bool vertical = true;
    float verticalNormalizedPosition = 1;  // clamped to 0..1 where it is used
    BoundEvent onValueChanged;            // after a drag or SetVerticalNormalizedPosition moves it

    static void Describe(TypeBuilder<ScrollRect>& t);

    float VerticalNormalizedPosition() const { return Clamp01(verticalNormalizedPosition); }
    void SetVerticalNormalizedPosition(float position);
    // How far the content can move, in UI units: its height beyond the viewport's, or 0.
    float ScrollableHeight() const;
    bool IsDragging() const { return dragging_; }

    void DriveRect(const RectTransform& target, const Rect& parentRect, Placement& placement) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    RectTransform* Viewport() const;
    void TakeContent();

    Ref<RectTransform> driven_;
    bool dragging_ = false;
    float dragStartPosition_ = 1;
};

}  // namespace Brindlo::Engine::Ui
