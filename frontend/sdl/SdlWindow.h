#pragma once
// Inside the front end: the SDL objects behind Window.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/sdl/Frontend.h"
#include "frontend/sdl/Overlays.h"
#include "frontend/sdl/TextPainter.h"
#include "platform/engine/core/Input.h"

namespace Brindlo::Engine {
class Resources;
}

namespace Brindlo::Frontend {

// Turns draw lists into SDL calls; owns every texture and font it loads.
class Painter {
public:
    Painter(SDL_Renderer* renderer, Engine::Resources& resources)
        : renderer_(renderer), resources_(resources), texts_(renderer, resources) {}
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    FrameStats Draw(const Engine::DrawList& list, int drawableWidth, int drawableHeight);

private:
    struct ImageEntry {
        bool svg = false;
        bool failed = false;
        SDL_Texture* texture = nullptr;             // bitmaps: loaded once
        std::vector<char> svgData;                  // vectors: kept to rasterise at new sizes
        int width = 0, height = 0;                  // natural size
        std::map<int, SDL_Texture*> svgBySize;      // longest side in pixels (a size bucket) -> raster
    };

    SDL_Texture* TextureFor(const Engine::DrawCommand& cmd, float drawnWidth, float drawnHeight);
    ImageEntry& LoadEntry(const std::string& path);
    void Flush();

    SDL_Renderer* renderer_;
    Engine::Resources& resources_;
    std::unordered_map<std::string, ImageEntry> images_;
    TextPainter texts_;
    std::uint64_t frame_ = 0;

    // The batch being gathered: consecutive commands that share a texture.
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Vertex> projected_;  // one command's vertices before they join the batch
    std::vector<int> indices_;
    FrameStats stats_;
};

struct Window::Impl {
    Engine::Engine* engine = nullptr;
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::optional<Painter> painter;
    std::optional<Overlays> overlays;  // the services' ads and dialogs; they take input while up
    bool sdlStarted = false;
    bool ttfStarted = false;
    int drawableWidth = 0, drawableHeight = 0;
    bool closed = false;
    bool screenshotRequested = false;
    bool mouseDown = false;
    std::optional<SDL_FingerID> finger;  // the one finger played as pointer 0
    FrameStats lastFrame;

    ~Impl();
    void UpdateSize();
    void HandleKey(const SDL_KeyboardEvent& key);
    void Pointer(Engine::PointerPhase phase, Engine::Vec2 screen);
    Engine::Vec2 FromWindow(float x, float y) const;
};

}  // namespace Brindlo::Frontend
