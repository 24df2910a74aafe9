/*
 * Turns a sprite and its owner's transform into one textured world-space quad in a draw list.
 * CollectDraws takes the extent in world units from Size and emits nothing when there is none. The
 * pixel size behind it is cached and looked up again when the sprite name changes.
 */
#include "platform/engine/render/SpriteRenderer.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SortingGroup.h"

namespace Brindlo::Engine {

std::optional<Vec2> SpriteRenderer::Size() const {
    if (sprite.empty()) return std::nullopt;
    // A failed lookup is cached too, so it is not retried until the name changes; the new name may
    // then warn once again.
    if (sizedSprite_ != sprite) {
        sizedSprite_ = sprite;
        pixelSize_ = GetEngine().GetResources().ImageSize(sprite);
        warned_ = false;
    }
    if (!pixelSize_ || pixelsPerUnit <= 0) return std::nullopt;
    return *pixelSize_ / pixelsPerUnit;
}

void SpriteRenderer::CollectDraws(DrawList& out) const {
    auto size = Size();
    if (!size) {
        if (!sprite.empty() && !warned_) {
            warned_ = true;
            Log::Warning("SpriteRenderer on " + Owner().Name() + ": cannot read the size of " + sprite);
        }
        return;
    }
    Affine2 world = Owner().WorldMatrix();
    // An image of 64 by 32 pixels at 32 pixels per unit is 2 by 1 units, so its corners lie 1 and
    // 0.5 from the owner's origin.
    Vec2 half = *size * 0.5f;
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float vTop = flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;

    DrawCommand& cmd = out.commands.emplace_back();
    cmd.space = DrawSpace::World;
    cmd.texture = sprite;
    cmd.sortingLayer = out.SortingLayerValue(sortingLayerName);
    cmd.sortingOrder = sortingOrder;
    // Bottom-left, bottom-right, top-right, top-left: one quad.
    cmd.vertices = {
        {world.Apply({-half.x, -half.y}), {u0, vBottom}, color},
        {world.Apply({half.x, -half.y}), {u1, vBottom}, color},
        {world.Apply({half.x, half.y}), {u1, vTop}, color},
        {world.Apply({-half.x, half.y}), {u0, vTop}, color},
    };
}

void RegisterRenderTypes(TypeRegistry& types) {
    types.Register<SpriteRenderer>("SpriteRenderer");
    types.Register<SortingLayers>("SortingLayers");
    types.Register<SortingGroup>("SortingGroup");
}

}  // namespace Brindlo::Engine
