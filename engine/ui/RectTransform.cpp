/*
 * Works out where a UI rect ends up on screen. Resolve climbs from the object to the topmost rect,
 * whose canvas sets the units, and then walks back down, placing each rect inside its parent. On
 * the way down it gathers the transform, group opacity, sorting canvas and mask clip. Layouts and
 * drivers change a copy of the placement, so the stored fields stay as set. The screen queries
 * each call Resolve anew, as nothing is cached.
 */
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/ui/ComponentLookup.h"
#include "engine/ui/UiMath.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"

namespace Brindlo::Engine::Ui {

using Detail::Bounds;
using Detail::Corners;

void RectTransform::Describe(TypeBuilder<RectTransform>& t) {
    t.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

// Anchors are fractions of the parent rect and sizeDelta is added to the span between them. In a
// parent 400 wide, anchors 0.25 and 0.75 span 200, and a sizeDelta of -20 makes the rect 180 wide.
void RectTransform::Place(const Rect& parentRect, const Placement& p, Vec2& pivotPoint, Vec2& size) {
    Vec2 lo{parentRect.x + parentRect.width * p.anchorMin.x, parentRect.y + parentRect.height * p.anchorMin.y};
    Vec2 hi{parentRect.x + parentRect.width * p.anchorMax.x, parentRect.y + parentRect.height * p.anchorMax.y};
    // Negative sizes would turn the rect inside out; nothing in the game wants that.
    size = {std::max(0.0f, hi.x - lo.x + p.sizeDelta.x), std::max(0.0f, hi.y - lo.y + p.sizeDelta.y)};
    pivotPoint = {lo.x + (hi.x - lo.x) * p.pivot.x + p.anchoredPosition.x,
                  lo.y + (hi.y - lo.y) * p.pivot.y + p.anchoredPosition.y};
}

// The order sets who has the last word: the parent's layouts, then the object's own fitters, then
// the driver. Each one sees what those before it changed. Disabled components are passed over.
Placement RectTransform::EffectivePlacement(const Rect& parentRect) const {
    Placement p{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
    if (const SceneObject* parent = Owner().Parent())
        for (std::size_t i = 0; i < parent->ComponentCount(); ++i) {
            const Component& c = parent->ComponentAt(i);
            if (auto* layout = c.As<const ChildLayout>(); layout && c.IsActiveAndEnabled())
                layout->DriveRect(*this, parentRect, p);
        }
    for (std::size_t i = 0; i < Owner().ComponentCount(); ++i) {
        const Component& c = Owner().ComponentAt(i);
        if (auto* fitter = c.As<const SelfLayout>(); fitter && c.IsActiveAndEnabled())
            fitter->DriveRect(*this, parentRect, p);
    }
    if (const Component* d = driver_.Get(); d && d->IsActiveAndEnabled())
        if (auto* driver = d->As<const RectDriver>()) driver->DriveRect(*this, parentRect, p);
    return p;
}

ResolvedRect RectTransform::Resolve() const {
    ResolvedRect r;
    // This rect, then each parent rect up to the top. It is resolved every frame (an
    // emitter under a canvas, every graphic drawn), so usual depths stay off the heap.
    constexpr std::size_t ShallowDepth = 32;
    std::array<const RectTransform*, ShallowDepth> shallow{};
    std::vector<const RectTransform*> deep;
    std::size_t depth = 0;
    for (const SceneObject* o = &Owner(); o; o = o->Parent()) {
        const RectTransform* rect = o == &Owner() ? this : Detail::FindComponent<RectTransform>(*o);
        if (!rect) break;
        // At the 33rd rect the first 32 are copied over, and from then on `deep` holds the whole
        // chain. That is why `chain` needs only to ask whether it is empty.
        if (depth == ShallowDepth) deep.assign(shallow.begin(), shallow.end());
        if (depth < ShallowDepth) shallow[depth] = rect;
        else deep.push_back(rect);
        ++depth;
    }
    auto chain = [&](std::size_t k) { return deep.empty() ? shallow[k] : deep[k]; };
    // The chain holds at least this rect, so depth - 1 is a valid index. The climb stops at the
    // first ancestor without a rect, so the canvas must sit on the last rect before that.
    const RectTransform* top = chain(depth - 1);
    const Canvas* canvas = Detail::FindComponent<Canvas>(top->Owner());
    // Returns with `valid` still unset; callers check it before using the rest.
    if (!canvas || !canvas->IsActiveAndEnabled()) return r;

    const float scale = canvas->ScaleFactor();
    const Vec2 units = canvas->ScreenSize() / scale;
    const Affine2 toPixels = Detail::Scale(scale);
    r.rootCanvas = canvas;
    r.sortingCanvas = canvas;
    r.scaleFactor = scale;

    // The top rect fills the screen whatever its own anchors say. A screen of 1920 x 1080 at scale
    // 2 is 960 x 540 units. Local space has its origin at the pivot, and the translation puts the
    // canvas origin at the bottom left corner.
    Rect local{-top->pivot.x * units.x, -top->pivot.y * units.y, units.x, units.y};
    Affine2 toCanvas = Detail::Translate({top->pivot.x * units.x, top->pivot.y * units.y});
    // From the top down to this rect, since each placement needs the parent's finished `local`,
    // which is overwritten only after Place has read it.
    for (std::size_t k = depth; k-- > 0;) {
        const RectTransform& rect = *chain(k);
        const SceneObject& object = rect.Owner();
        if (&rect != top) {
            Placement p = rect.EffectivePlacement(local);
            Vec2 pivotPoint, size;
            Place(local, p, pivotPoint, size);
            local = {-p.pivot.x * size.x, -p.pivot.y * size.y, size.x, size.y};
            const Transform& t = object.GetTransform();
            // The origin is the pivot, so rotation and scale turn about it. The transform's own
            // position is added on top of the anchored one.
            toCanvas = toCanvas * Affine2::FromTRS(pivotPoint + t.localPosition.XY(), t.localRotation.z,
                                                   {t.localScale.x, t.localScale.y});
            // A deeper canvas replaces the one found above it, so the nearest override decides the
            // sorting order. Units and scale still come from the root.
            if (auto* nested = Detail::FindComponent<Canvas>(object);
                nested && nested->overrideSorting && nested->IsActiveAndEnabled())
                r.sortingCanvas = nested;
        }
        if (auto* group = Detail::FindComponent<CanvasGroup>(object); group && group->IsActiveAndEnabled()) {
            // Drops what the groups above have set and starts again from this one. Otherwise
            // opacities multiply, 0.5 inside 0.5 giving 0.25, and one group that says no is enough
            // to switch off input.
            if (group->ignoreParentGroups) {
                r.alpha = group->alpha;
                r.interactable = group->interactable;
                r.blocksRaycasts = group->blocksRaycasts;
            } else {
                r.alpha *= group->alpha;
                r.interactable = r.interactable && group->interactable;
                r.blocksRaycasts = r.blocksRaycasts && group->blocksRaycasts;
            }
        }
        // A mask clips what is below it, not its own graphic.
        if (k != 0)
            if (auto* mask = Detail::FindComponent<RectMask2D>(object); mask && mask->IsActiveAndEnabled()) {
                // Must come after this object's placement, as it uses its `local` and `toCanvas`.
                // The clip is an axis-aligned box in pixels, so a rotated mask cuts to the box
                // around it. Nested masks keep only their overlap.
                const Affine2 m = toPixels * toCanvas;
                auto corners = Corners(local);
                for (Vec2& c : corners) c = m.Apply(c);
                Rect bounds = Bounds(corners);
                r.clip = r.clipped ? Detail::Intersect(r.clip, bounds) : bounds;
                r.clipped = true;
            }
    }
    r.local = local;
    r.toCanvas = toCanvas;
    r.toScreen = toPixels * toCanvas;
    r.alpha = Clamp01(r.alpha);
    r.valid = true;
    return r;
}

std::array<Vec2, 4> ResolvedRect::ScreenCorners() const {
    auto c = Corners(local);
    for (Vec2& p : c) p = toScreen.Apply(p);
    return c;
}

Rect ResolvedRect::ScreenBounds() const { return Bounds(ScreenCorners()); }

// Empty when there is no valid canvas or the transform cannot be inverted, for example when a
// scale of 0 flattens the rect.
std::optional<Vec2> ResolvedRect::ScreenToLocal(Vec2 screen) const {
    if (!valid) return std::nullopt;
    auto inverse = Detail::Invert(toScreen);
    if (!inverse) return std::nullopt;
    return inverse->Apply(screen);
}

// The mask is tested in screen pixels and the rect in local space, so a rotated rect is hit by its
// true shape and not its bounds.
bool ResolvedRect::Contains(Vec2 screen) const {
    if (clipped && !clip.Contains(screen)) return false;
    auto p = ScreenToLocal(screen);
    return p && local.Contains(*p);
}

int ResolvedRect::SortingOrder() const { return sortingCanvas ? sortingCanvas->sortingOrder : 0; }

Vec2 RectTransform::Size() const {
    Rect r = Resolve().local;
    return {r.width, r.height};
}

Rect RectTransform::ScreenRect() const {
    ResolvedRect r = Resolve();
    return r.valid ? r.ScreenBounds() : Rect{};
}

// The middle of the rect, which differs from the pivot point unless the pivot is centred. Without
// a valid canvas it is zero.
Vec2 RectTransform::ScreenCenter() const {
    ResolvedRect r = Resolve();
    return r.valid ? r.toScreen.Apply({r.local.x + r.local.width / 2, r.local.y + r.local.height / 2}) : Vec2{};
}

std::array<Vec2, 4> RectTransform::ScreenCorners() const { return Resolve().ScreenCorners(); }

Vec2 RectTransform::LocalToScreen(Vec2 local) const { return Resolve().toScreen.Apply(local); }

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const { return Resolve().ScreenToLocal(screen); }

// Looks only at the direct parent. A parent without a rect ends the chain here, just as it does in
// Resolve.
RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    return parent ? Detail::FindComponent<RectTransform>(*parent) : nullptr;
}

// Climbs as Resolve does but does not ask whether the canvas is enabled, so it may return one that
// Resolve turns down.
Canvas* RectTransform::RootCanvas() const {
    const RectTransform* top = this;
    while (RectTransform* up = top->ParentRect()) top = up;
    return Detail::FindComponent<Canvas>(top->Owner());
}

// There is room for one driver, and a new one replaces the last. It is held as a Ref and looked up
// at each resolve.
void RectTransform::SetDriver(Component& driver) { driver_ = Ref<Component>(&driver); }

void RectTransform::ReleaseDriver(const Component& driver) {
    // Only the current driver can release itself, so a late call from one already replaced does
    // not remove its successor.
    if (driver_.Get() == &driver) driver_.Reset();
}

// Can be called repeatedly: an existing rect is returned with its settings untouched, and one is
// added only if none is there.
RectTransform& RequireRect(SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

}  // namespace Brindlo::Engine::Ui
