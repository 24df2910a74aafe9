/*
 * Works out how many screen pixels one canvas unit covers and, from that, the canvas size in its
 * own units. A root canvas asks the CanvasScaler on its object, while a nested one defers to its
 * root.
 */
#include "platform/engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ComponentLookup.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"

namespace Brindlo::Engine::Ui {

void Canvas::Describe(TypeBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting);
}

void Canvas::OnCreate() { RequireRect(Owner()); }

// Looks at the direct parent only: a canvas below an object without a RectTransform counts as a
// root, whatever sits higher up.
bool Canvas::IsRootCanvas() const {
    const SceneObject* parent = Owner().Parent();
    return !parent || !Detail::FindComponent<RectTransform>(*parent);
}

float Canvas::ScaleFactor() const {
    // A nested canvas ignores its own scaler when a root is found. The test against this prevents
    // endless recursion, and without another root the code falls through to the local scaler.
    if (!IsRootCanvas())
        if (auto* rect = Detail::FindComponent<RectTransform>(Owner()))
            if (Canvas* root = rect->RootCanvas(); root && root != this) return root->ScaleFactor();
    const CanvasScaler* scaler = Detail::FindComponent<CanvasScaler>(Owner());
    return scaler && scaler->Enabled() ? scaler->ScaleFactorFor(ScreenSize()) : 1.0f;
}

Vec2 Canvas::ScreenSize() const {
    const Engine& engine = GetEngine();
    return {static_cast<float>(engine.ScreenWidth()), static_cast<float>(engine.ScreenHeight())};
}

// At 1920 x 1080 and factor 2 this gives 960 x 540.
Vec2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    // A zero or negative factor would put the whole UI at infinity; keep it usable.
    constexpr float Smallest = 1e-4f;
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return std::max(Smallest, scaleFactor);
    // Lower bounds of 1 keep the ratios finite and above zero, which the division and log2 below
    // need.
    float rw = std::max(1.0f, referenceResolution.x), rh = std::max(1.0f, referenceResolution.y);
    float sw = std::max(1.0f, screen.x), sh = std::max(1.0f, screen.y);
    float factor = 1;
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Blending logarithms treats doubling and halving as equal and opposite. Ratios 2 and
            // 0.5 at match 0.5 give logs 1 and -1, so the factor is 1, where a plain average would
            // give 1.25.
            float logWidth = std::log2(sw / rw), logHeight = std::log2(sh / rh);
            factor = std::exp2(Lerp(logWidth, logHeight, Clamp01(matchWidthOrHeight)));
            break;
        }
        // With ratios 2 and 1, Expand picks 1 and the canvas covers at least the reference size on
        // both axes. Shrink picks 2, so neither axis exceeds the reference.
        case ScreenMatchMode::Expand: factor = std::min(sw / rw, sh / rh); break;
        case ScreenMatchMode::Shrink: factor = std::max(sw / rw, sh / rh); break;
    }
    return std::max(Smallest, factor);
}

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    t.Method("SetAlpha", &CanvasGroup::SetAlpha);
}

void CanvasGroup::OnCreate() { RequireRect(Owner()); }

void RectMask2D::OnCreate() { RequireRect(Owner()); }

}  // namespace Brindlo::Engine::Ui
