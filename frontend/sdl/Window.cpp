/*
 * Opens an SDL window with a renderer, turns its events into engine input and draws finished frame
 * lists. Open builds the shared Impl step by step, and Impl's destructor undoes whatever was
 * reached. In a frame, PumpEvents feeds pointers and keys to the overlays first and to the engine
 * only if they pass, then AddOverlays, Draw and Present run in that order. Pointer positions
 * depend on the drawable size that UpdateSize keeps. Image helpers at the end read, save and load
 * tightly packed RGBA pixels.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/host/PrivateFiles.h"
#include "frontend/sdl/SdlWindow.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace Brindlo::Frontend {
namespace {

// A variable that is set but empty counts as unset, so DISPLAY="" does not pass for a display.
bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Call it straight after the SDL call that failed: SDL keeps one current error text, and a later
// call can replace it.
std::string SdlError(std::string_view what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

// The result is the reason there is no display, so an empty optional means a window can be opened.
// An explicit SDL_VIDEODRIVER counts as a display, since the user has then picked the driver.
std::optional<std::string> MissingDisplay() {
    if (EnvSet("SDL_VIDEODRIVER") || EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY")) return std::nullopt;
    return std::string("no display to open a window on (DISPLAY and WAYLAND_DISPLAY are unset)");
}

// Has to run before Window::Open, because SDL reads the driver hint while it starts video. With a
// display or a chosen driver present it changes nothing.
void UseOffscreenWithoutDisplay() {
    if (MissingDisplay()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

// Scales window units to drawable pixels and flips y, since SDL counts down from the top and the
// engine up from the bottom. In an 800x600 window with a 1600x1200 drawable, (100, 50) becomes
// (200, 1200 - 100) = (200, 1100). A zero window size falls back to a scale of 1 instead of
// dividing by zero.
Engine::Vec2 WindowToScreen(Engine::Vec2 window, int windowWidth, int windowHeight, int drawableWidth,
                            int drawableHeight) {
    float sx = windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    float sy = windowHeight > 0 ? static_cast<float>(drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    return {window.x * sx, static_cast<float>(drawableHeight) - window.y * sy};
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here rather than in the class, because destroying the unique_ptr needs the complete
// Impl.
Window::~Window() = default;

// Also cleans up after an Open that stopped halfway, so each step is undone only if it was
// reached. The order is the reverse of creation: the renderer goes before its window, and SDL
// itself last.
Window::Impl::~Impl() {
    painter.reset();  // textures go before their renderer
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    if (ttfStarted) TTF_Quit();
    if (sdlStarted) {
        IMG_Quit();
        SDL_Quit();
    }
}

std::unique_ptr<Window> Window::Open(Engine::Engine& engine, const WindowOptions& options, std::string* error) {
    // The reason is already built as a string when this runs, so tearing down impl on return
    // cannot change the SDL error text in it.
    auto fail = [&](std::string reason) -> std::unique_ptr<Window> {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    auto impl = std::make_unique<Impl>();
    impl->engine = &engine;
    impl->options = options;

    // Images are drawn scaled; nearest-pixel sampling would look broken.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Taps arrive as finger events; the mouse copies SDL makes of them would double every tap.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Ctrl-C on the terminal closes the game like the window's close button: through
    // SDL's own handlers unless the caller takes the signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.stopRequested ? "1" : "0");
    // sdlStarted is set only after success, so a failed start does not lead to SDL_Quit in the
    // destructor. The hints above come first because SDL reads some of them during this call.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail(SdlError("cannot start video"));
    impl->sdlStarted = true;
    IMG_Init(IMG_INIT_PNG);
    if (TTF_Init() != 0) return fail(SdlError("cannot start fonts"));
    impl->ttfStarted = true;

    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    impl->window = SDL_CreateWindow("Kestrun", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                    options.height, flags);
    if (!impl->window) return fail(SdlError("cannot open the window"));

    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED;
    if (options.vsync) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    impl->renderer = SDL_CreateRenderer(impl->window, -1, rendererFlags);
    // Without a usable accelerated renderer, drawing falls back to software, and the vsync flag is
    // dropped with it.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) return fail(SdlError("cannot draw into the window"));
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    impl->painter.emplace(impl->renderer, engine.GetResources());
    impl->overlays.emplace(engine);

    // Gives the engine its screen size before the first frame, and sets the drawable size that
    // pointer conversion and Draw use.
    impl->UpdateSize();
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

// The renderer's output size is in real pixels and can exceed the window size on a high-density
// screen. If it fails or is empty, the window size stands in, which makes the pointer scale 1.
void Window::Impl::UpdateSize() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) SDL_GetWindowSize(window, &w, &h);
    drawableWidth = w;
    drawableHeight = h;
    engine->SetScreenSize(w, h);
}

// The window size is asked for on each call, while the drawable size is the one UpdateSize stored,
// so size events must reach UpdateSize for the two to match.
Engine::Vec2 Window::Impl::FromWindow(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return WindowToScreen({x, y}, w, h, drawableWidth, drawableHeight);
}

void Window::Impl::Pointer(Engine::PointerPhase phase, Engine::Vec2 screen) {
    // An ad or a dialog on top takes the pointer; the game underneath never sees it.
    if (auto toGame = overlays->Route({phase, screen, 0})) engine->Input().QueuePointer(*toGame);
}

// Auto-repeat is dropped, so a held key gives one press and one release. F11 and F12 act on the
// press and leave mapped empty, so neither the overlays nor the engine hears of them.
void Window::Impl::HandleKey(const SDL_KeyboardEvent& key) {
    if (key.repeat) return;
    bool down = key.state == SDL_PRESSED;
    using Engine::Key;
    std::optional<Key> mapped;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE: mapped = Key::Escape; break;
        case SDLK_AC_BACK: mapped = Key::Back; break;
        case SDLK_1: case SDLK_KP_1: mapped = Key::Digit1; break;
        case SDLK_2: case SDLK_KP_2: mapped = Key::Digit2; break;
        case SDLK_3: case SDLK_KP_3: mapped = Key::Digit3; break;
        case SDLK_4: case SDLK_KP_4: mapped = Key::Digit4; break;
        case SDLK_RETURN: case SDLK_KP_ENTER: mapped = Key::Enter; break;
        case SDLK_SPACE: mapped = Key::Space; break;
        case SDLK_F11:
            if (down) {
                bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            break;
        case SDLK_F12:
            if (down) screenshotRequested = true;
            break;
        default: break;
    }
    // The overlays are asked first; a key they take is not queued for the game.
    if (mapped && !overlays->TakeKey({*mapped, down})) engine->Input().QueueKey({*mapped, down});
}

// Drains the whole SDL queue, then returns false once the window should close. Nothing here clears
// closed, so later calls keep returning false.
bool Window::PumpEvents() {
    Impl& s = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: s.closed = true; break;
            case SDL_APP_DIDENTERBACKGROUND: s.engine->SetFocus(false); break;
            case SDL_APP_DIDENTERFOREGROUND: s.engine->SetFocus(true); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED: s.engine->SetFocus(true); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: s.engine->SetFocus(false); break;
                    // Minimised is away even where the window manager keeps the focus; focus
                    // drives the app state (background / foreground) the services hear.
                    case SDL_WINDOWEVENT_MINIMIZED: s.engine->SetFocus(false); break;
                    case SDL_WINDOWEVENT_RESTORED: s.engine->SetFocus(true); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_DISPLAY_CHANGED:  // a move to a screen of another pixel density
                        s.UpdateSize();
                        break;
                    case SDL_WINDOWEVENT_CLOSE: s.closed = true; break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                // Mouse events SDL derives from touch are skipped here too, as the finger cases
                // below already handle the touch.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                s.mouseDown = true;
                s.Pointer(Engine::PointerPhase::Down, s.FromWindow(static_cast<float>(e.button.x),
                                                                   static_cast<float>(e.button.y)));
                break;
            case SDL_MOUSEMOTION:
                // A phone only reports a finger that touches; moves with no button are not played.
                if (e.motion.which == SDL_TOUCH_MOUSEID || !s.mouseDown) break;
                s.Pointer(Engine::PointerPhase::Move, s.FromWindow(static_cast<float>(e.motion.x),
                                                                   static_cast<float>(e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release without a press seen here is ignored, so the game gets no Up without a
                // Down from the mouse.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !s.mouseDown) break;
                s.mouseDown = false;
                s.Pointer(Engine::PointerPhase::Up, s.FromWindow(static_cast<float>(e.button.x),
                                                                 static_cast<float>(e.button.y)));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // Only one finger plays at a time. If finger 7 is down, finger 9 is ignored until
                // 7 lifts, and even then 9 must touch again, because only a new touch is adopted.
                if (e.type == SDL_FINGERDOWN && !s.finger) s.finger = e.tfinger.fingerId;
                if (!s.finger || *s.finger != e.tfinger.fingerId) break;
                // Finger positions are 0..1 over the window, y down.
                Engine::Vec2 at{e.tfinger.x * static_cast<float>(s.drawableWidth),
                                (1.0f - e.tfinger.y) * static_cast<float>(s.drawableHeight)};
                auto phase = e.type == SDL_FINGERDOWN ? Engine::PointerPhase::Down
                             : e.type == SDL_FINGERUP ? Engine::PointerPhase::Up
                                                      : Engine::PointerPhase::Move;
                s.Pointer(phase, at);
                // Released after Pointer has sent the Up, so the next touch can become the tracked
                // finger.
                if (e.type == SDL_FINGERUP) s.finger.reset();
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: s.HandleKey(e.key); break;
            default: break;
        }
    }
    // Checked after the events on each call, so a stop request closes the window even when no
    // event arrives.
    if (s.options.stopRequested && s.options.stopRequested->load()) s.closed = true;
    return !s.closed;
}

// Call before passing the same list to Draw, or the overlays are missing from that frame.
void Window::AddOverlays(Engine::DrawList& list) { impl_->overlays->AddTo(list); }

void Window::Draw(const Engine::DrawList& list) {
    Impl& s = *impl_;
    s.lastFrame = s.painter->Draw(list, s.drawableWidth, s.drawableHeight);
    // The screenshot is taken here, before Present, because SDL does not keep the back buffer's
    // contents valid after presenting.
    if (s.screenshotRequested) {
        // Cleared before the attempt, so a failed save is reported once and not retried on every
        // frame.
        s.screenshotRequested = false;
        char stamp[32];
        std::time_t now = std::time(nullptr);
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&now));
        auto dir = s.options.screenshotDir.empty() ? std::filesystem::current_path() : s.options.screenshotDir;
        // In the data folder by default: owner-only, as everything else there.
        Engine::PrivateFiles::MakeFolders(dir);
        auto file = dir / (std::string("screenshot-") + stamp + ".png");
        // Comes before SavePng, which only hands the path to SDL_image and sets no permissions
        // itself.
        Engine::PrivateFiles::MakeFile(file);
        if (SavePng(file))
            Engine::Log::Info("screenshot saved to " + file.string());
        else
            Engine::Log::Warning("cannot save a screenshot to " + file.string());
    }
}

// Reads the current render target, so call it between Draw and Present. Rows come top first with
// no padding, the layout Image::At and SaveImage count on.
std::optional<Image> Window::ReadPixels() const {
    const Impl& s = *impl_;
    Image image;
    image.width = s.drawableWidth;
    image.height = s.drawableHeight;
    // Widened before multiplying, so the byte count is not computed in int. A 1600x1200 frame
    // takes 7,680,000 bytes.
    image.rgba.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4);
    // ABGR8888 as a packed word is R, G, B, A in memory on little-endian machines; RGBA32 is that everywhere.
    if (SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0)
        return std::nullopt;
    return image;
}

bool Window::SavePng(const std::filesystem::path& file) const {
    auto image = ReadPixels();
    return image && SaveImage(*image, file);
}

bool SaveImage(const Image& image, const std::filesystem::path& file) {
    auto pixels = image.rgba;  // SDL wants a mutable buffer
    // The surface borrows the buffer rather than copying it, so pixels must outlive it; freeing
    // the surface leaves the buffer alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

void Window::Present() { SDL_RenderPresent(impl_->renderer); }

// Waits for the queued drawing to complete: reading a pixel back cannot return before the renderer
// has produced it. The pixel itself is thrown away.
void Window::Finish() const {
    SDL_RenderFlush(impl_->renderer);
    std::uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(impl_->renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

int Window::DrawableWidth() const { return impl_->drawableWidth; }
int Window::DrawableHeight() const { return impl_->drawableHeight; }
// The reference points at stored state that the next Draw overwrites; copy it to keep a frame's
// numbers.
const FrameStats& Window::LastFrame() const { return impl_->lastFrame; }

std::string Window::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) return "unknown";
    return info.name;
}

// Coordinates outside the image give the clear colour, so an empty image is fine to ask. Row 0 is
// the top row, unlike the engine's screen coordinates.
Engine::Color Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Engine::Color::Clear();
    // Four bytes per pixel, row by row: in an image 4 wide, (1, 2) starts at byte (2 * 4 + 1) * 4
    // = 36.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// Whatever format SDL_image reads is converted to RGBA32, so the result compares byte for byte
// with ReadPixels. Returns nothing if loading or converting fails.
std::optional<Image> LoadImage(const std::filesystem::path& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the loaded one is freed before the check and does
    // not leak when converting fails.
    SDL_FreeSurface(loaded);
    if (!rgba) return std::nullopt;
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may include padding. With a width of 3 and a
    // pitch of 16, each row gives 12 bytes and the last 4 are left out.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy(row, row + rgba->w * 4, image.rgba.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace Brindlo::Frontend
