#pragma once
// The rect every UI object has: where it sits in its parent's rect, in UI units.
//
//   size          = (anchorMax - anchorMin) * parentSize + sizeDelta
//   pivot point   = lerp(anchorMin, anchorMax, pivot) in the parent rect + anchoredPosition
//   own rect      = pivot point - pivot * size, of that size
//
// The object's transform still applies on top, around the pivot: localPosition xy
// adds to anchoredPosition, localScale scales the rect (the game tweens button
// scale), localRotation z turns it. Canvas units have their origin at the bottom
// left of the screen; the root canvas's CanvasScaler turns them into pixels.
#include <array>
#include <optional>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Reflection.h"

namespace Brindlo::Engine::Ui {

class Canvas;
class RectTransform;

// The values that place a rect in its parent, once any layout driving it has had its say.
struct Placement {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 anchoredPosition;
    Vec2 sizeDelta;
};

// Something that takes over part of a rect's placement: a grid placing its
// children, a slider sizing its fill, a scroll view moving its content. The rect
// asks its drivers every time it is resolved, so driven rects never lag a frame.
class RectDriver {
public:
    virtual ~RectDriver() = default;
    // `parentRect` is the target's parent rect in that parent's own space.
    virtual void DriveRect(const RectTransform& target, const Rect& parentRect, Placement& placement) const = 0;
};
// A driver on an object that places every active child of that object (layout groups).
class ChildLayout : public RectDriver {};
// A driver on an object that sizes that object's own rect (content size fitters).
class SelfLayout : public RectDriver {};

// Everything drawing and hit testing need about one rect, resolved in one walk
// from its root canvas down.
struct ResolvedRect {
    bool valid = false;  // false: not under an active, enabled root canvas
    Rect local{};        // in its own space, origin at the pivot
    Affine2 toCanvas{};  // own space -> canvas units
    Affine2 toScreen{};  // own space -> screen pixels
    const Canvas* rootCanvas = nullptr;
    const Canvas* sortingCanvas = nullptr;  // the root, or a nested canvas that overrides sorting
    float scaleFactor = 1;
    float alpha = 1;  // product of the CanvasGroup alphas that reach it
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip{};  // screen pixels, from RectMask2D ancestors, when `clipped`

    // Bottom-left, bottom-right, top-right, top-left, in screen pixels.
    std::array<Vec2, 4> ScreenCorners() const;
    Rect ScreenBounds() const;
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    // Inside the rect (rotation and scale included) and inside every clipping ancestor.
    bool Contains(Vec2 screen) const;
    int SortingOrder() const;
};

class RectTransform final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    static void Describe(TypeBuilder<RectTransform>& t);

    ResolvedRect Resolve() const;
    Rect LocalRect() const { return Resolve().local; }
    Vec2 Size() const;                    // UI units, before the transform's scale
    Rect ScreenRect() const;              // axis-aligned bounds in pixels
    Vec2 ScreenCenter() const;            // the rect's centre in pixels (not the pivot)
    std::array<Vec2, 4> ScreenCorners() const;
    Vec2 LocalToScreen(Vec2 local) const;
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const { return Resolve().Contains(screen); }

    // The rect of the parent object, or null at the top of a UI tree.
    RectTransform* ParentRect() const;
    // The canvas at the top of this UI tree, if there is one.
    Canvas* RootCanvas() const;

    // Placement after the drivers (the parent's layout, this object's fitter,
    // then the explicit driver set below) in a parent rect.
    Placement EffectivePlacement(const Rect& parentRect) const;
    // The layout rule alone: the pivot point in the parent's space and the size.
    static void Place(const Rect& parentRect, const Placement& placement, Vec2& pivotPoint, Vec2& size);

    // A slider's fill, a scroll view's content: one component drives the rect.
    // `driver` must also be a RectDriver; it stops driving once disabled or destroyed.
    void SetDriver(Component& driver);
    void ReleaseDriver(const Component& driver);
    const Component* Driver() const { return driver_.Get(); }

private:
    Ref<Component> driver_;
};

// UI components need a rect; they add a default one when their object has none.
RectTransform& RequireRect(SceneObject& object);

}  // namespace Brindlo::Engine::Ui
