#include <algorithm>
#include <tuple>

#include "platform/engine/Camera.h"
#include "platform/engine/Render.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace Brindlo::Engine {
namespace {

const SortingLayers* FindSortingLayers(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return nullptr;
    if (auto* table = object.GetComponent<SortingLayers>(); table && table->IsActiveAndEnabled()) return table;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        if (auto* table = FindSortingLayers(object.Child(i))) return table;
    return nullptr;
}

void Collect(const SceneObject& object, DrawList& out, std::uint32_t& sequence) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (component.IsDestroyed() || !component.IsActiveAndEnabled()) continue;
        auto* renderable = dynamic_cast<const Renderable*>(&component);
        if (!renderable) continue;
        std::size_t first = out.commands.size();
        renderable->CollectDraws(out);
        for (std::size_t c = first; c < out.commands.size(); ++c) out.commands[c].sequence = sequence++;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(object.Child(i), out, sequence);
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
    for (std::size_t i = 0; i < scene.RootCount(); ++i) Collect(scene.Root(i), out, sequence);
    out.sortingLayerNames = nullptr;  // the table belongs to the scene, not to this frame's list

    // Sequence numbers are unique, so a plain sort on the full key is already stable.
    std::sort(out.commands.begin(), out.commands.end(), [](const DrawCommand& a, const DrawCommand& b) {
        return std::tuple(a.space, a.sortingLayer, a.sortingOrder, a.sequence) <
               std::tuple(b.space, b.sortingLayer, b.sortingOrder, b.sequence);
    });
}

}  // namespace Brindlo::Engine
