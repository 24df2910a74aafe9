/*
 * Scrolls a content rect vertically inside a viewport by driving the content's placement. Drags
 * and direct calls change one normalized position through SetVerticalNormalizedPosition, and
 * DriveRect turns it into an anchored offset. TakeContent brings driven_ in step with the content
 * field on enable and on update, because DriveRect ignores a rect that is not held there.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/UiMath.h"
#include "platform/engine/core/SceneObject.h"

namespace Brindlo::Engine::Ui {

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("vertical", &ScrollRect::vertical)
        .Field("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
    t.Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::OnCreate() { RequireRect(Owner()); }

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    position = Clamp01(position);
    // No event when the clamped value is already stored, so a handler that sets the same position
    // again does not loop.
    if (position == verticalNormalizedPosition) return;
    verticalNormalizedPosition = position;
    onValueChanged.Invoke();
}

float ScrollRect::ScrollableHeight() const {
    RectTransform* c = content.Get();
    RectTransform* v = Viewport();
    if (!c || !v) return 0;
    return std::max(0.0f, c->Size().y - v->Size().y);
}

void ScrollRect::DriveRect(const RectTransform& target, const Rect& parentRect, Placement& p) const {
    if (&target != driven_.Get() || !vertical) return;
    // The content's top sits on the viewport's top at 1 and its bottom on the
    // viewport's bottom at 0; in between, linearly.
    float lo = parentRect.y + parentRect.height * p.anchorMin.y;
    float hi = parentRect.y + parentRect.height * p.anchorMax.y;
    // Example: viewport at y 0 and 100 high, content 300 high with anchors and pivot at the top.
    // overflow is 200; position 1 gives anchoredPosition.y = 0, position 0 gives 200, with the
    // content's bottom at 0. Shorter content has overflow 0 and stays at the top.
    float height = std::max(0.0f, hi - lo + p.sizeDelta.y);
    float overflow = std::max(0.0f, height - parentRect.height);
    float top = parentRect.y + parentRect.height + (1 - VerticalNormalizedPosition()) * overflow;
    float reference = lo + (hi - lo) * p.pivot.y;
    p.anchoredPosition.y = top - (1 - p.pivot.y) * height - reference;
}

// Compares the rect's driver as well as the reference, so content that has lost this driver is
// claimed again. The old rect is released before driven_ is overwritten, while it can still be
// reached.
void ScrollRect::TakeContent() {
    RectTransform* wanted = content.Get();
    if (driven_.Get() == wanted && (!wanted || wanted->Driver() == this)) return;
    if (RectTransform* old = driven_.Get()) old->ReleaseDriver(*this);
    driven_ = content;
    if (wanted) wanted->SetDriver(*this);
}

void ScrollRect::OnEnable() { TakeContent(); }

void ScrollRect::OnDisable() {
    if (RectTransform* old = driven_.Get()) old->ReleaseDriver(*this);
    driven_.Reset();
    dragging_ = false;
}

void ScrollRect::OnUpdate() { TakeContent(); }

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    if (!vertical) return;
    dragging_ = true;
    dragStartPosition_ = VerticalNormalizedPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!dragging_) return;
    float range = ScrollableHeight();
    RectTransform* v = Viewport();
    if (range <= 0 || !v) return;
    ResolvedRect r = v->Resolve();
    auto inverse = Detail::Invert(r.toScreen);
    if (!inverse) return;
    // From where the finger went down, so the content stays under it.
    Vec2 moved = Detail::ApplyLinear(*inverse, data.position - data.pressPosition);
    // With a range of 200, a drag of 50 units up lowers the position by 0.25, which raises the
    // content by 0.25 * 200 = 50.
    SetVerticalNormalizedPosition(dragStartPosition_ - moved.y / range);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

}  // namespace Brindlo::Engine::Ui
