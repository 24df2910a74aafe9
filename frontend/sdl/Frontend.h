#pragma once
// The desktop front end: a window that shows the engine's draw list and feeds
// it input. SDL stays behind this header; nothing outside frontend/sdl sees it.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Math.h"
#include "platform/engine/render/Render.h"

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Frontend {

struct WindowOptions {
    int width = 540;  // window size in logical (desktop) units; portrait like the phone
    int height = 960;
    bool fullscreen = false;
    bool hidden = false;  // captures, profiling and tests: nothing on screen
    bool vsync = true;
    std::filesystem::path screenshotDir;  // where F12 saves; empty: the working folder
    // Set when the process is asked to stop (its signals taken elsewhere): the window then
    // closes as with its close button. None: SDL turns Ctrl-C into a close itself.
    const std::atomic<bool>* stopRequested = nullptr;
};

// Why no window can be opened here (no display to open it on), or none when one
// can be tried. An explicit SDL_VIDEODRIVER is trusted and tried.
std::optional<std::string> MissingDisplay();
// For runs that show nothing (captures, profiling): without a display, render
// through SDL's offscreen driver instead of failing.
void UseOffscreenWithoutDisplay();

// An RGBA8 picture, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // Pixel at (x, y) counted from the top-left, as stored.
    Engine::Color At(int x, int y) const;
};
std::optional<Image> LoadImage(const std::filesystem::path& file);
bool SaveImage(const Image& image, const std::filesystem::path& file);  // as PNG

// Mouse coordinates are logical window units, y down; the engine wants drawable
// pixels, y up.
Engine::Vec2 WindowToScreen(Engine::Vec2 window, int windowWidth, int windowHeight, int drawableWidth,
                            int drawableHeight);

// Rendered texts are kept while they are drawn. One unused for KeepFrames goes;
// past the budget or the count, the least recently drawn go first, but never
// one the current frame draws.
inline constexpr std::uint64_t TextCacheKeepFrames = 120;
inline constexpr std::size_t TextCacheBudgetBytes = 24u << 20;
inline constexpr std::size_t TextCacheMaxEntries = 512;

struct FrameStats {
    int drawCalls = 0;  // geometry batches plus text blits
    int commands = 0;
    int textLayouts = 0;  // texts measured and fitted this frame (the others were laid out before)
    int textRenders = 0;  // texts rendered into textures this frame (the others came from the cache)
    int cachedTexts = 0;  // text textures kept after this frame
    std::size_t cachedTextBytes = 0;
};

class Window {
public:
    // Starts SDL and opens the window; sets the engine's screen size to the
    // drawable size. Null with the reason in `error` when it cannot.
    static std::unique_ptr<Window> Open(Engine::Engine& engine, const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Moves pending window events into the engine (input, focus, size) and
    // handles F11/F12. False once the window was closed.
    bool PumpEvents();
    // Appends the services' overlays (ads, the rating dialog) to a built list, so
    // they are drawn over the game.
    void AddOverlays(Engine::DrawList& list);
    // Renders the list into the back buffer (not yet shown).
    void Draw(const Engine::DrawList& list);
    // Waits until the renderer has done the pixel work of what was drawn: a renderer
    // may defer it (llvmpipe and most GPU drivers do), so a clock read after Draw or
    // Present alone misses it. Reads one pixel back, which waits for everything before.
    void Finish() const;
    // The frame last drawn; valid between Draw and Present.
    std::optional<Image> ReadPixels() const;
    bool SavePng(const std::filesystem::path& file) const;
    void Present();

    int DrawableWidth() const;
    int DrawableHeight() const;
    const FrameStats& LastFrame() const;
    std::string RendererName() const;

    struct Impl;

private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// One frame of the game: step the engine, build its list, draw it.
void StepAndDraw(Engine::Engine& engine, Window& window, Engine::DrawList& list, double delta);

// Real-time play until the window closes (or `seconds` of play have passed),
// paced by vsync and capped at 60 frames a second.
void RunWindowed(Engine::Engine& engine, Window& window, std::optional<double> seconds);

// Plays on the virtual clock (1/60 s a frame) until
// `atSeconds`, drawing only that frame, and saves it. False (with the reason) when it cannot.
bool RunToScreenshot(Engine::Engine& engine, Window& window, double atSeconds, const std::filesystem::path& file,
                     std::string* error);

struct ProfileReport {
    int frames = 0;
    // Each frame is timed to the end of its pixel work (Window::Finish).
    double cpuMeanMs = 0, cpuMedianMs = 0, cpuP99Ms = 0;     // process CPU time per frame
    double wallMeanMs = 0, wallMedianMs = 0, wallP99Ms = 0;  // elapsed time per frame
    // Where a frame's time goes (medians, elapsed): the renderer may do its
    // pixel work in draw (immediate) or in present (batched).
    double engineMedianMs = 0, listMedianMs = 0, drawMedianMs = 0, presentMedianMs = 0;
    double firstFrameMs = 0;                 // from `started` to the first frame shown
    FrameStats lastFrame;
    int textLayouts = 0;       // texts measured and fitted over the whole run
    int textRenders = 0;       // texts rendered into textures over the whole run
    int framesRendering = 0;   // frames that rendered any text
    double peakRssMb = 0;
    std::string renderer;
    int width = 0, height = 0;
    std::string Format() const;
};
ProfileReport RunProfile(Engine::Engine& engine, Window& window, int frames,
                         std::chrono::steady_clock::time_point started);

}  // namespace Brindlo::Frontend
