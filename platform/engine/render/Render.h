#pragma once
// What the engine hands the front end each frame: a flat, sorted list of draw
// commands. Nothing here knows about SDL or any graphics API; headless runs can
// build the list too (tests check what would be drawn, where).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Brindlo::Engine {

class Scene;

// World commands are in world units, seen through the main camera; screen
// commands are in screen pixels (origin bottom-left, y up), drawn over the world.
enum class DrawSpace : std::uint8_t { World, Screen };

enum class TextAlignment : std::uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Faces by what the text is for; the front end maps each to an installed face.
// Display: titles, buttons, the top bar. Body: small running text.
enum class FontRole : std::uint8_t { Body, Display };

// The face a text is drawn in: a role, or a font file among the resources,
// which wins when it is set.
struct TextFont {
    FontRole role = FontRole::Body;
    std::string file;  // resource path of a font file; empty: the role's face

    // Content names a face with one string: "body" or "display", or the resource
    // path of a font file (ending in .ttf, .otf or .ttc); "" is "body". Anything
    // else names no face.
    static std::optional<TextFont> Named(std::string_view name) {
        if (name.empty() || name == "body") return TextFont{};
        if (name == "display") return TextFont{FontRole::Display, {}};
        for (std::string_view ending : {".ttf", ".otf", ".ttc"})
            if (name.size() > ending.size() && name.ends_with(ending))
                return TextFont{FontRole::Body, std::string(name)};
        return std::nullopt;
    }
    bool operator==(const TextFont&) const = default;
};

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
    // Every length of a text (rect, sizes, outline, shadow) is in the command's
    // space: world units for World text, pixels for Screen text.
    std::string text;
    TextFont font;
    float fontSize = 0;
    TextAlignment alignment = TextAlignment::Center;
    Rect rect{};
    Color textColor{};  // its alpha fades the outline and the shadow too
    bool wrap = true;       // lines break between words at the rect's width
    bool bestFit = false;   // the size shrinks, no lower than minFontSize, until the text fits the rect
    float minFontSize = 0;
    float outlineWidth = 0;  // 0: no outline
    Color outlineColor{};
    Vec2 shadowOffset{};  // y up; (0, 0): no shadow
    Color shadowColor{};

    // A batch of separate small sprites (particles): the largest one's side, in the
    // command's space. The front end sizes vector images for it, not for the batch's
    // bounds. 0: the vertices draw one picture.
    float spriteExtent = 0;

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
