#pragma once
// Skeletons in the scene: a character in the world (SkeletonAnimation) or on a
// UI canvas (SkeletonGraphic, the fail and win popups' characters).
//
//   { "type": "SkeletonAnimation", "skeletonData": "Characters/hero.json",
//     "initialSkinName": "Zeraz", "animationName": "idle", "loop": true }
//
// Each loads its skeleton file by resource path (shared between components that
// name the same file), builds its skeleton when first active, plays
// `animationName` on track 0, advances every frame by game time x `timeScale`
// and draws the posed quads. A missing or bad file is a content error; the
// component then stays empty and AnimationState()/Skeleton() stay null, which is
// also what they are before the component has been initialised.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/skeleton/AnimationState.h"
#include "platform/engine/skeleton/QuadBuilder.h"
#include "platform/engine/skeleton/Skeleton.h"
#include "platform/engine/skeleton/SkeletonData.h"

namespace Brindlo::Engine {

namespace Skeletal {
class SkeletonPlayer;
}

// What both skeleton components share: the design fields and the runtime parts.
// Not a component itself; SkeletonAnimation and SkeletonGraphic mix it in.
class SkeletonInstance {
public:
    SkeletonInstance();
    virtual ~SkeletonInstance();
    SkeletonInstance(const SkeletonInstance&) = delete;
    SkeletonInstance& operator=(const SkeletonInstance&) = delete;

    std::string skeletonData;     // resource path of the skeleton JSON (".json" may be left out)
    std::string initialSkinName;  // skin put on when the skeleton is built; "" is "default"
    std::string animationName;    // played on track 0 once built; "" plays nothing
    bool loop = true;
    // Scales the game time the skeleton advances by: 0 freezes it, 1 is normal speed.
    float timeScale = 1;

    // Null until the skeleton is built (before the first activation, or for ever
    // when the file is missing or bad).
    Skeletal::AnimationState* AnimationState();
    Skeletal::Skeleton* Skeleton();
    const Skeletal::SkeletonData* Data() const;
    bool IsValid() const { return player_ != nullptr; }

    // The tint alpha of the whole skeleton; 1 while nothing is built.
    float Alpha() const;
    void SetAlpha(float alpha);

    // Builds the skeleton from the fields. Without `overwrite` a built skeleton
    // is kept; with it the file and fields are read again.
    void Initialize(bool overwrite = false);

protected:
    // The scene object the skeleton belongs to, for error messages and placement.
    virtual const Component& Self() const = 0;
    void Advance(float gameDelta, const Affine2& root);
    // Quads posed for `root` (the skeleton is re-placed if its object moved since the update).
    void PoseQuads(const Affine2& root, std::vector<Skeletal::Quad>& out) const;
    // Resource path of image `index` of the data, for draw commands.
    const std::string& ImagePath(std::uint32_t index) const;

private:
    std::unique_ptr<Skeletal::SkeletonPlayer> player_;
};

// A skeleton in the world: drawn through the main camera like a sprite, sorted
// by layer and order. Skeleton units are pixels of the art, pixelsPerUnit to a
// world unit (100, as for sprites), placed by the object's transform.
class SkeletonAnimation : public Component, public Renderable, public SkeletonInstance {
public:
    std::string sortingLayerName;  // looked up in the scene's SortingLayers; "" is Default
    int sortingOrder = 0;
    float pixelsPerUnit = 100;

    void CollectDraws(DrawList& out) const override;
    static void Describe(TypeBuilder<SkeletonAnimation>& t);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    const Component& Self() const override { return *this; }

private:
    Affine2 Root() const;
};

// A skeleton on a UI canvas: placed at its rect's pivot, one skeleton unit to
// one UI unit, drawn in screen space in its canvas's order and tinted by the
// graphic's colour and the canvas groups above it. It does not take pointer
// hits unless raycastTarget is switched on.
class SkeletonGraphic : public Ui::Graphic, public SkeletonInstance {
public:
    SkeletonGraphic() { raycastTarget = false; }

    static void Describe(TypeBuilder<SkeletonGraphic>& t);

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void Draw(const Ui::ResolvedRect& resolved, Color finalColor, DrawList& out) const override;
    const Component& Self() const override { return *this; }
};

// Makes "SkeletonAnimation" and "SkeletonGraphic" known to content (and the UI
// types they build on), and routes the skeleton runtime's content reports to
// the engine log. Calling it again changes nothing.
void RegisterSkeletonTypes(TypeRegistry& types);

}  // namespace Brindlo::Engine
