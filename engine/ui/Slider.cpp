/*
 * Turns pointer positions into a value between two limits and shows that value by driving the
 * anchors of a fill and a handle rect. Input goes from SetFromPointer through SetNormalizedValue
 * to SetValue, which cleans the number, stores it and raises the event. In the other direction
 * DriveRect reads NormalizedValue when a driven rect is placed. The overrides call Selectable
 * first, so tinting works as on other controls.
 */
#include "platform/engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/core/SceneObject.h"

namespace Brindlo::Engine::Ui {
namespace {
bool Horizontal(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }
float& Axis(Vec2& v, bool horizontal) { return horizontal ? v.x : v.y; }
}  // namespace

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Inherits<Selectable>();
    t.Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("onValueChanged", &Slider::onValueChanged);
    t.Method("SetValue", &Slider::SetValue).Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}

float Slider::Sanitize(float v) const {
    // minValue may be the larger one, and std::clamp requires its lower bound not to exceed the
    // upper.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::Value() const { return Sanitize(value); }

// The range keeps its sign, so swapped limits work: min 10, max 0 and value 2.5 give -7.5 / -10 =
// 0.75. Limits that are almost equal give 0 instead of a division by zero.
float Slider::NormalizedValue() const {
    float range = maxValue - minValue;
    if (std::abs(range) < 1e-6f) return 0;
    return Clamp01((Value() - minValue) / range);
}

void Slider::SetValue(float v) {
    v = Sanitize(v);
    // Compares with the raw field, not with Value(): if 12 was stored and the maximum is 10,
    // SetValue(12) writes 10 and raises the event.
    if (v == value) return;
    value = v;
    onValueChanged.Invoke();
}

void Slider::SetNormalizedValue(float n) { SetValue(Lerp(minValue, maxValue, Clamp01(n))); }

// Sets anchors and nothing else, so size and offset stay as authored. At n = 0.3 with RightToLeft
// the fill spans x 0.7 to 1 and both handle anchors sit at 0.7; across the slider the anchors
// stretch from 0 to 1.
void Slider::DriveRect(const RectTransform& target, const Rect&, Placement& p) const {
    const bool horizontal = Horizontal(direction);
    const float n = NormalizedValue();
    if (&target == drivenFill_.Get()) {
        p.anchorMin = {0, 0};
        p.anchorMax = {1, 1};
        if (Reversed(direction))
            Axis(p.anchorMin, horizontal) = 1 - n;
        else
            Axis(p.anchorMax, horizontal) = n;
    } else if (&target == drivenHandle_.Get()) {
        p.anchorMin = {0, 0};
        p.anchorMax = {1, 1};
        float at = Reversed(direction) ? 1 - n : n;
        Axis(p.anchorMin, horizontal) = at;
        Axis(p.anchorMax, horizontal) = at;
    }
}

void Slider::TakeRects() {
    auto take = [this](Ref<RectTransform>& driven, const Ref<RectTransform>& wanted) {
        // Nothing to do while the reference is unchanged and this slider is still the rect's
        // driver; a lost driver role is taken back on the next update.
        if (driven == wanted && (!wanted || wanted->Driver() == this)) return;
        if (RectTransform* old = driven.Get()) old->ReleaseDriver(*this);
        driven = wanted;
        if (RectTransform* now = driven.Get()) now->SetDriver(*this);
    };
    take(drivenFill_, fillRect);
    take(drivenHandle_, handleRect);
}

void Slider::ReleaseRects() {
    if (RectTransform* fill = drivenFill_.Get()) fill->ReleaseDriver(*this);
    if (RectTransform* handle = drivenHandle_.Get()) handle->ReleaseDriver(*this);
    drivenFill_.Reset();
    drivenHandle_.Reset();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    TakeRects();
}

void Slider::OnDisable() {
    Selectable::OnDisable();
    ReleaseRects();
}

void Slider::OnUpdate() {
    Selectable::OnUpdate();
    TakeRects();  // code may point the slider at new rects at any time
}

// The handle's parent is tried first, then the fill's, then the slider's own rect. The driven
// rects themselves would not do, since they move with the value.
void Slider::SetFromPointer(Vec2 screen) {
    // The track is the rect the handle (or the fill) moves in.
    const RectTransform* track = nullptr;
    if (RectTransform* handle = handleRect.Get()) track = handle->ParentRect();
    if (!track)
        if (RectTransform* fill = fillRect.Get()) track = fill->ParentRect();
    if (!track) track = GetComponent<RectTransform>();
    if (!track) return;
    ResolvedRect r = track->Resolve();
    auto local = r.ScreenToLocal(screen);
    if (!local) return;
    const bool horizontal = Horizontal(direction);
    float start = horizontal ? r.local.x : r.local.y, length = horizontal ? r.local.width : r.local.height;
    if (length <= 0) return;
    // A track starting at -50 with length 200 and a pointer at 0 gives t = 0.25, or 0.75 when
    // reversed. Clamping lets a drag go past the ends and hold the limit.
    float t = Clamp01(((horizontal ? local->x : local->y) - start) / length);
    SetNormalizedValue(Reversed(direction) ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

}  // namespace Brindlo::Engine::Ui
