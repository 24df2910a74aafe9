#pragma once
// The top of a UI tree and the components that act on a whole subtree.
#include <array>
#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Reflection.h"

namespace Brindlo::Engine::Ui {

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay };
enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode : std::uint8_t { MatchWidthOrHeight, Expand, Shrink };

}  // namespace Brindlo::Engine::Ui

namespace Brindlo::Engine {
template <>
struct EnumTraits<Ui::RenderMode> {
    static constexpr std::array<EnumEntry, 1> entries{{{"ScreenSpaceOverlay", 0}}};
};
template <>
struct EnumTraits<Ui::ScaleMode> {
    static constexpr std::array<EnumEntry, 2> entries{{{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}}};
};
template <>
struct EnumTraits<Ui::ScreenMatchMode> {
    static constexpr std::array<EnumEntry, 3> entries{{{"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2}}};
};
}  // namespace Brindlo::Engine

namespace Brindlo::Engine::Ui {

// A UI tree drawn over the world, covering the screen. Its rect is the screen
// in UI units (screen pixels / scale factor); its own anchors and size are ignored.
// Canvases draw over one another by sortingOrder (overlays have no sorting layer).
// A canvas nested inside another UI tree is laid out like any rect; with
// overrideSorting it draws with its own sorting order.
class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases only

    static void Describe(TypeBuilder<Canvas>& t);

    // True when this canvas is the top of its UI tree (no rect above it).
    bool IsRootCanvas() const;
    // UI units -> screen pixels, from the CanvasScaler on this object (1 without one).
    float ScaleFactor() const;
    Vec2 ScreenSize() const;  // pixels
    Vec2 Size() const;        // UI units
    Vec2 UnitsToScreen(Vec2 canvasPoint) const { return canvasPoint * ScaleFactor(); }
    Vec2 ScreenToUnits(Vec2 screenPoint) const { return screenPoint / ScaleFactor(); }

protected:
    void OnCreate() override;
};

// How many pixels a UI unit is on this screen. With ScaleWithScreenSize and
// MatchWidthOrHeight the factor is the log-average of the width and height ratios:
//   2 ^ lerp(log2(screenW / refW), log2(screenH / refH), matchWidthOrHeight)
// so 0 keeps the reference width across the screen, 1 the reference height.
class CanvasScaler final : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1;  // ConstantPixelSize
    Vec2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    // A sprite's native size is its pixel size x this / 100 (sprites count 100 pixels per unit).
    float referencePixelsPerUnit = 100;

    static void Describe(TypeBuilder<CanvasScaler>& t);

    float ScaleFactorFor(Vec2 screenSize) const;
};

// Fades and locks a subtree: alpha multiplies every colour below it,
// interactable false makes its selectables inert (they still catch the pointer),
// blocksRaycasts false lets the pointer through its graphics to what is behind.
class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Describe(TypeBuilder<CanvasGroup>& t);
    void SetAlpha(float a) { alpha = Clamp01(a); }

protected:
    void OnCreate() override;
};

// Clips everything below it to its rect (its screen bounds when turned), both
// what is drawn and what the pointer can reach.
class RectMask2D final : public Component {
public:
    static void Describe(TypeBuilder<RectMask2D>&) {}

protected:
    void OnCreate() override;
};

}  // namespace Brindlo::Engine::Ui
