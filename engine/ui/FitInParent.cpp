/*
 * Scales its own rect down, both axes alike, until it fits within a fraction of the parent rect;
 * it never enlarges it.
 */
#include "platform/engine/ui/FitInParent.h"

#include <algorithm>

namespace Brindlo::Engine::Ui {

void FitInParent::Describe(TypeBuilder<FitInParent>& t) { t.Field("fraction", &FitInParent::fraction); }

void FitInParent::DriveRect(const RectTransform& target, const Rect& parentRect, Placement& p) const {
    if (&target.Owner() != &Owner()) return;
    // With split anchors sizeDelta is an offset from the anchor span and not a size, so stretched
    // rects are left alone.
    if (p.anchorMin.x != p.anchorMax.x || p.anchorMin.y != p.anchorMax.y) return;
    if (p.sizeDelta.x <= 0 || p.sizeDelta.y <= 0) return;
    const float roomX = parentRect.width * fraction, roomY = parentRect.height * fraction;
    // The tighter axis decides: 400 x 100 in a room of 300 x 300 gives 0.75, so 300 x 75.
    const float scale = std::min({1.0f, roomX / p.sizeDelta.x, roomY / p.sizeDelta.y});
    if (scale >= 1 || scale <= 0) return;
    p.sizeDelta = p.sizeDelta * scale;
}

}  // namespace Brindlo::Engine::Ui
