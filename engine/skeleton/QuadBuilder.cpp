/*
 * Turns the posed skeleton into one textured quad per visible slot, in slot order; world
 * transforms must be up to date, since they are only read here.
 */
#include "platform/engine/skeleton/QuadBuilder.h"

namespace Brindlo::Engine::Skeletal {

void BuildQuads(const Skeleton& skeleton, std::vector<Quad>& out) {
    out.clear();
    AppendQuads(skeleton, out);
}

void AppendQuads(const Skeleton& skeleton, std::vector<Quad>& out) {
    const auto slots = skeleton.Slots();
    const auto bones = skeleton.Bones();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const RegionAttachment* a = slots[i].attachment;
        if (!a) continue;
        Color color = skeleton.FinalColor(static_cast<std::uint32_t>(i));
        if (color.a <= 0) continue;
        const Affine2& world = bones[slots[i].bone].world;
        Quad& q = out.emplace_back();
        for (std::size_t k = 0; k < 4; ++k) q.positions[k] = world.Apply(a->corners[k]);
        // Corners run from (-hw, -hh) round to (-hw, hh). The -hh pair takes v1, the rect's far
        // edge in pixel y, so image rows run against the attachment's y.
        q.uvs = {Vec2{a->u0, a->v1}, Vec2{a->u1, a->v1}, Vec2{a->u1, a->v0}, Vec2{a->u0, a->v0}};
        q.color = color;
        q.image = a->image;
        q.slot = static_cast<std::uint32_t>(i);
    }
}

}  // namespace Brindlo::Engine::Skeletal
