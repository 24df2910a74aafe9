#include <algorithm>
#include <compare>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <vector>

#include "platform/engine/core/Camera.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/core/Scene.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/render/SortingGroup.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace Brindlo::Engine {
namespace {

const SortingLayers* FindSortingLayers(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (auto* table = object.GetComponent<SortingLayers>(); table && table->IsActiveAndEnabled()) return table;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* table = FindSortingLayers(object.Child(i))) return table;
    return nullptr;
}

// What a world command sorts by at one level: a sorting group around it, or itself.
struct SortKey {
    int layer = 0;
    int order = 0;
    std::uint32_t sequence = 0;
    auto operator<=>(const SortKey&) const = default;
};

// The sorting groups met by the walk: those around the object being walked, and
// for each command collected the keys of the groups around it, outermost first.
struct Groups {
    std::vector<SortKey> open;
    std::vector<std::uint32_t> first, count;  // per command, into `keys`
    std::vector<SortKey> keys;
    bool any = false;
};

void Collect(const SceneObject& object, DrawList& out, std::uint32_t& sequence, Groups& groups) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    const auto* group = object.GetComponent<SortingGroup>();
    const bool grouping = group && !group->IsDestroyed() && group->IsActiveAndEnabled();
    if (grouping) {
        groups.open.push_back({out.SortingLayerValue(group->sortingLayerName), group->sortingOrder, sequence});
        groups.any = true;
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsDestroyed() || !component.IsActiveAndEnabled()) continue;
        auto* renderable = component.As<const Renderable>();
        if (!renderable) continue;
        std::size_t first = out.commands.size();
        renderable->CollectDraws(out);
        for (std::size_t c = first; c < out.commands.size(); ++c) {
            out.commands[c].sequence = sequence++;
            const bool world = out.commands[c].space == DrawSpace::World;
            groups.first.push_back(static_cast<std::uint32_t>(groups.keys.size()));
            groups.count.push_back(world ? static_cast<std::uint32_t>(groups.open.size()) : 0);
            if (world) groups.keys.insert(groups.keys.end(), groups.open.begin(), groups.open.end());
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), out, sequence, groups);
    if (grouping) groups.open.pop_back();
}

// Sorts as the plain key does, except that a world command under sorting groups
// is placed by its groups' keys first, outermost first, then by its own.
void SortWithGroups(std::vector<DrawCommand>& commands, const Groups& groups) {
    auto keyAt = [&](std::size_t i, std::uint32_t level) {
        if (level < groups.count[i]) return groups.keys[groups.first[i] + level];
        const DrawCommand& c = commands[i];
        return SortKey{c.sortingLayer, c.sortingOrder, c.sequence};
    };
    std::vector<std::size_t> order(commands.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (commands[a].space != commands[b].space) return commands[a].space < commands[b].space;
        for (std::uint32_t level = 0;; ++level) {
            const SortKey ka = keyAt(a, level), kb = keyAt(b, level);
            if (ka != kb) return ka < kb;
            // Equal keys at one level are the same group, with more levels to come on both sides.
            if (level >= groups.count[a] || level >= groups.count[b]) return false;
        }
    });
    std::vector<DrawCommand> sorted;
    sorted.reserve(commands.size());
    for (std::size_t i : order) sorted.push_back(std::move(commands[i]));
    commands.swap(sorted);
}

}  // namespace

void BuildDrawList(const Scene& scene, int screenWidth, int screenHeight, DrawList& out) {
    out.Clear();
    out.screenWidth = screenWidth;
    out.screenHeight = screenHeight;
    out.camera = CameraView{};
    if (const Camera* camera = Camera::Main(scene)) {
        out.camera.position = camera->Owner().WorldPosition().XY();
        out.camera.orthographicSize = camera->orthographicSize;
        out.camera.background = camera->backgroundColor;
    }

    const SortingLayers* layers = nullptr;
    for (std::size_t i = 0; i < scene.RootCount() && !layers; ++i) layers = FindSortingLayers(scene.Root(i));
    out.sortingLayerNames = layers ? &layers->layers : nullptr;

    std::uint32_t sequence = 0;
    Groups groups;
    for (std::size_t i = 0; i < scene.RootCount(); ++i) Collect(scene.Root(i), out, sequence, groups);
    out.sortingLayerNames = nullptr;  // the table belongs to the scene, not to this frame's list

    if (groups.any) {
        SortWithGroups(out.commands, groups);
        return;
    }
    // Sequence numbers are unique, so a plain sort on the full key is already stable.
    std::sort(out.commands.begin(), out.commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
        return std::tuple(a.space, a.sortingLayer, a.sortingOrder, a.sequence) <
               std::tuple(b.space, b.sortingLayer, b.sortingOrder, b.sequence);
    });
}

}  // namespace Brindlo::Engine
