#pragma once
// Sprites: an image drawn as a world quad through the owner's transform.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/render/Render.h"

namespace Brindlo::Engine {

class TypeRegistry;

// An image centred on its object, sized by its pixels (pixelsPerUnit pixels to
// one world unit), tinted by `color`, drawn in world space.
class SpriteRenderer : public Component, public Renderable {
public:
    std::string sprite;  // resource path, "Art/Level1/door.png"
    Color color = Color::White();
    std::string sortingLayerName;  // looked up in the scene's SortingLayers; "" is Default
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    float pixelsPerUnit = 100;

    // World units, before the transform; none while the image's size is unknown.
    std::optional<Vec2> Size() const;
    void CollectDraws(DrawList& out) const override;

    static void Describe(TypeBuilder<SpriteRenderer>& t) {
        t.Field("sprite", &SpriteRenderer::sprite)
            .Field("color", &SpriteRenderer::color)
            .Field("sortingLayerName", &SpriteRenderer::sortingLayerName)
            .Field("sortingOrder", &SpriteRenderer::sortingOrder)
            .Field("flipX", &SpriteRenderer::flipX)
            .Field("flipY", &SpriteRenderer::flipY)
            .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    }

private:
    // The image size is read once per sprite path, not every frame.
    mutable std::string sizedSprite_;
    mutable std::optional<Vec2> pixelSize_;
    mutable bool warned_ = false;
};

// The scene's sorting layers, back to front. Put one in a scene to give sprites
// (and anything else that sorts by layer name) their layer values.
class SortingLayers : public Component {
public:
    std::vector<std::string> layers{"Default"};

    static void Describe(TypeBuilder<SortingLayers>& t) { t.Field("layers", &SortingLayers::layers); }
};

// Makes the render components known to templates ("SpriteRenderer", "SortingLayers",
// "SortingGroup").
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace Brindlo::Engine
