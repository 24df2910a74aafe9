// Drawing an emitter: one batch of quads per picture, through the draw list.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/particles/ParticleMath.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/ui/RectTransform.h"

namespace Brindlo::Engine {

using Particles::Scaled;
using Particles::ScaleOf;

// Works out once what all of the emitter's quads share: the transform to draw space, sorting and
// fade. A rect that does not resolve returns before valid is set, and CollectDraws then adds
// nothing.
ParticleEmitter::Frames ParticleEmitter::DrawFrames(const DrawList& out) const {
    Frames f;
    const bool local = simulationSpace == ParticleSpace::Local;
    if (!rect_) {
        f.valid = true;
        // Local particles follow the emitter's matrix at draw time. World particles already got it
        // from EmissionFrame at birth, so applying it again would move them twice.
        f.toDraw = local ? Owner().WorldMatrix() : Affine2{};
        f.sortingLayer = out.SortingLayerValue(sortingLayerName);
        f.sortingOrder = sortingOrder;
        return f;
    }
    // Under a canvas: screen pixels, in the canvas's order, faded by its groups.
    Ui::ResolvedRect resolved = rect_->Resolve();
    if (!resolved.valid) return f;
    f.valid = true;
    f.space = DrawSpace::Screen;
    // Canvas particles are stored in canvas units divided by uiUnit_, and this undoes it: with
    // uiUnit_ 100 and scaleFactor 2, x = 1.5 lands at 300 pixels.
    f.toDraw = local ? resolved.toScreen * Scaled(uiUnit_) : Scaled(resolved.scaleFactor * uiUnit_);
    f.sortingOrder = resolved.SortingOrder();
    f.alpha = resolved.alpha;
    return f;
}

void ParticleEmitter::CollectDraws(DrawList& out) const {
    const Pool& p = pool_;
    if (p.count == 0 || !prepared_) return;
    const Frames f = DrawFrames(out);
    if (!f.valid || f.alpha <= 0) return;

    // One command per picture in use, made before any quad so the indices hold.
    const std::size_t first = out.commands.size();
    // commandOf_ is used twice: first as a particle count per picture, then as that picture's
    // command slot. Counts {3, 0, 5} become slots {0, UINT32_MAX, 1}.
    for (std::uint32_t& c : commandOf_) c = 0;
    for (std::size_t i = 0; i < p.count; ++i) ++commandOf_[p.sprite[i]];
    for (std::size_t k = 0; k < textures_.size(); ++k) {
        const std::uint32_t used = commandOf_[k];
        commandOf_[k] = UINT32_MAX;
        if (used == 0 || aspects_[k] <= 0) continue;
        // Slots count from `first` because the list may already hold other renderables' commands.
        // An index is kept, not a pointer, since emplace_back may move the commands.
        commandOf_[k] = static_cast<std::uint32_t>(out.commands.size() - first);
        DrawCommand& cmd = out.commands.emplace_back();
        cmd.space = f.space;
        cmd.texture = textures_[k];
        cmd.sortingLayer = f.sortingLayer;
        cmd.sortingOrder = f.sortingOrder;
        cmd.vertices.reserve(used * 4);
    }

    const float drawScale = ScaleOf(f.toDraw);
    for (std::size_t i = 0; i < p.count; ++i) {
        const std::uint32_t slot = commandOf_[p.sprite[i]];
        if (slot == UINT32_MAX) continue;
        // Emit keeps lifetime above zero and Integrate removes a particle once age reaches it, so
        // t stays below 1.
        const float t = p.age[i] / p.lifetime[i];
        const float height = p.size[i] * sizeOverLife.Evaluate(t);
        Color color = colorOverLife.Evaluate(t);
        // The colour list may have shrunk since this particle was born; its tint is then left out.
        if (p.tint[i] < colors.size()) color = color * colors[p.tint[i]];
        color.a *= f.alpha;
        if (height <= 0 || color.a <= 0) continue;

        const float aspect = aspects_[p.sprite[i]];
        const float halfH = height * 0.5f;
        // Tumbling: the quad narrows to an edge and shows its back, mirrored.
        const float halfW = halfH * aspect * std::cos(2 * Pi * p.flipPhase[i]);
        float degrees = p.rotation[i];
        // A particle at rest has no heading and keeps its plain rotation. Otherwise the picture's
        // top points along the velocity: moving right gives 0 - 90, which turns `up` to the right.
        if (alignToVelocity && (p.vx[i] != 0 || p.vy[i] != 0))
            degrees += std::atan2(p.vy[i], p.vx[i]) * RadToDeg - 90;
        const float cs = std::cos(degrees * DegToRad), sn = std::sin(degrees * DegToRad);
        const Vec2 centre{p.x[i], p.y[i]};
        const Vec2 across{cs * halfW, sn * halfW}, up{-sn * halfH, cs * halfH};

        DrawCommand& cmd = out.commands[first + slot];
        // Measured from the unflipped width, so the extent does not shrink while a tumbling quad
        // is edge-on. Height 2, aspect 1.5 and drawScale 50 give 150.
        const float extent = 2 * std::max(halfH, halfH * aspect) * drawScale;
        if (extent > cmd.spriteExtent) cmd.spriteExtent = extent;
        // Bottom-left, bottom-right, top-right, top-left, as a sprite's quad.
        cmd.vertices.push_back({f.toDraw.Apply(centre - across - up), {0, 1}, color});
        cmd.vertices.push_back({f.toDraw.Apply(centre + across - up), {1, 1}, color});
        cmd.vertices.push_back({f.toDraw.Apply(centre + across + up), {1, 0}, color});
        cmd.vertices.push_back({f.toDraw.Apply(centre - across + up), {0, 0}, color});
    }
    // Pictures whose every particle was invisible this frame leave no empty command.
    auto mine = out.commands.begin() + static_cast<std::ptrdiff_t>(first);
    // Must wait until all quads are written, as erasing a command shifts the slots after it.
    out.commands.erase(std::remove_if(mine, out.commands.end(), [](const DrawCommand& c) { return c.vertices.empty(); }),
                       out.commands.end());
}

}  // namespace Brindlo::Engine
