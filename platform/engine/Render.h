#pragma once
// What the engine hands the front end each frame: a flat, sorted list of draw
// commands. Nothing here knows about SDL or any graphics API; headless runs can
// build the list too (tests check what would be drawn, where).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace Brindlo::Engine {

class Scene;

// World commands are in world units, seen through the main camera; screen
// commands are in screen pixels (origin bottom-left, y up), drawn over the world.
enum class DrawSpace : std::uint8_t { World, Screen };

enum class TextAlignment : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct DrawVertex {
    Vec2 position;
    Vec2 uv;  // 0..1 over the texture, (0,0) its top-left pixel as the image is stored
    Color color;
};

struct DrawCommand {
    DrawSpace space = DrawSpace::World;
    // Resource path of the image ("Art/Level1/door.png"); empty: untextured, vertex colours only.
    std::string texture;
    std::vector<DrawVertex> vertices;
    std::vector<std::uint16_t> indices;  // triangles; empty: vertices are quads of 4 (0,1,2 / 0,2,3)

    // Text commands carry no vertices: the front end lays the text out in `rect`.
    // rect and fontSize are in the command's space (world units for World text).
    std::string text;
    std::string font;  // resource path or empty for the default font
    float fontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    Rect rect{};
    Color textColor{};

    // Sort keys: world by layer then order; screen by canvas order then hierarchy order.
    int sortingLayer = 0;
    int sortingOrder = 0;
    std::uint32_t sequence = 0;  // position in the scene walk; keeps ties stable

    bool IsText() const { return !text.empty(); }
};

struct CameraView {
    Vec2 position;             // world centre of the view
    float orthographicSize = 5;  // half the visible height, world units
    Color background{0, 0, 0, 1};
};

struct DrawList {
    CameraView camera;
    int screenWidth = 0;
    int screenHeight = 0;
    std::vector<DrawCommand> commands;  // sorted: world first, then screen
    // Sorting layer names in draw order, from the scene's SortingLayers table
    // (null: none set). Set only while BuildDrawList runs, for CollectDraws.
    const std::vector<std::string>* sortingLayerNames = nullptr;
    void Clear() { commands.clear(); }

    // A layer's value is its place in the table counted from "Default" (which
    // is 0 whether listed or not); names not in the table are 0 as well.
    int SortingLayerValue(std::string_view name) const {
        if (!sortingLayerNames || name.empty()) return 0;
        const auto& names = *sortingLayerNames;
        int found = -1, defaultAt = -1;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) found = static_cast<int>(i);
            if (names[i] == "Default") defaultAt = static_cast<int>(i);
        }
        if (found < 0) return 0;
        return defaultAt < 0 ? found : found - defaultAt;
    }
};

// The orthographic camera's mapping between world units and screen pixels
// (both y up): pixels = (world - camera) * pixelsPerUnit + screen centre.
struct ScreenProjection {
    Vec2 cameraPosition;
    Vec2 screenCenter;
    float pixelsPerUnit = 1;

    static ScreenProjection Of(const CameraView& camera, int screenWidth, int screenHeight) {
        float size = camera.orthographicSize > 0 ? camera.orthographicSize : 1e-6f;
        return {camera.position,
                {static_cast<float>(screenWidth) * 0.5f, static_cast<float>(screenHeight) * 0.5f},
                static_cast<float>(screenHeight) / (2 * size)};
    }
    static ScreenProjection Of(const DrawList& list) {
        return Of(list.camera, list.screenWidth, list.screenHeight);
    }
    constexpr Vec2 WorldToScreen(Vec2 world) const {
        return (world - cameraPosition) * pixelsPerUnit + screenCenter;
    }
    constexpr Vec2 ScreenToWorld(Vec2 screen) const {
        return (screen - screenCenter) / pixelsPerUnit + cameraPosition;
    }
};

// A component that draws implements this; the scene walk calls it for every
// active, enabled one.
class Renderable {
public:
    virtual ~Renderable() = default;
    virtual void CollectDraws(DrawList& out) const = 0;
};

// Builds this frame's list from the scene: walks active objects in hierarchy
// order, asks each Renderable, then sorts stably.
void BuildDrawList(const Scene& scene, int screenWidth, int screenHeight, DrawList& out);

}  // namespace Brindlo::Engine
