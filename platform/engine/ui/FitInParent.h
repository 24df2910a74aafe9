#pragma once
// Keeps a rect inside its parent's: a picture shown at its own size that would be
// larger than `fraction` of the parent rect is scaled down, keeping its proportions.
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/ui/RectTransform.h"

namespace Brindlo::Engine::Ui {

// Drives only rects with point anchors (anchorMin == anchorMax), whose size is their
// sizeDelta; a rect that already fits is left exactly as it is.
class FitInParent : public Component, public SelfLayout {
public:
    float fraction = 1;

    static void Describe(TypeBuilder<FitInParent>& t);
    void DriveRect(const RectTransform& target, const Rect& parentRect, Placement& placement) const override;
};

}  // namespace Brindlo::Engine::Ui
