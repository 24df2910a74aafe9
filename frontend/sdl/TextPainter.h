#pragma once
// Inside the front end: text commands into textures. Each text is fitted (its
// layout kept by command), rendered with its outline and shadow into one
// texture (kept by its lines and style) and drawn from there, so steady frames
// measure and render no glyphs.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "frontend/sdl/Frontend.h"
#include "frontend/sdl/TextLayout.h"
#include "platform/engine/render/Render.h"

namespace Brindlo::Engine {
class Resources;
}

namespace Brindlo::Frontend {

class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, Engine::Resources& resources) : renderer_(renderer), resources_(resources) {}
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void Draw(const Engine::DrawCommand& cmd, const Engine::ScreenProjection& view, int screenHeight,
              std::uint64_t frame, FrameStats& stats);
    // Drops the texts that went unused; call once a frame, after drawing.
    void EndFrame(std::uint64_t frame, FrameStats& stats);

private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;    // the whole texture, shadow included
        int glyphX = 0, glyphY = 0;   // where the outlined lines start in it
        int glyphW = 0, glyphH = 0;   // the outlined lines alone, which alignment places
        std::uint64_t lastUsed = 0;
    };
    struct LayoutEntry {
        FittedText fitted;
        std::uint64_t lastUsed = 0;
    };
    // A command in pixels, as the cache and the layout see it.
    struct PixelText {
        float left = 0, top = 0, width = 0, height = 0;  // the rect, y down
        FitRequest fit;
        SDL_Color fill{}, outline{}, shadow{};
    };

    std::optional<PixelText> ToPixels(const Engine::DrawCommand& cmd, const Engine::ScreenProjection& view,
                                      int screenHeight) const;
    void MakeLayoutKey(const PixelText& p, const std::string& face);
    void MakeTextureKey(const FittedText& fitted, const PixelText& p, const std::string& face,
                        Engine::TextAlignment alignment);
    const FittedText* LayOut(const PixelText& p, const std::string& face, TTF_Font* font, std::uint64_t frame,
                             FrameStats& stats);
    bool Render(const FittedText& fitted, const PixelText& p, TTF_Font* font, Entry& entry,
                Engine::TextAlignment alignment);
    const std::string& FaceFile(const Engine::TextFont& font);
    const std::string& RoleFace(Engine::FontRole role);
    TTF_Font* OpenFace(const std::string& file);
    void Evict(std::uint64_t frame);

    SDL_Renderer* renderer_;
    Engine::Resources& resources_;
    std::unordered_map<std::string, LayoutEntry> layouts_;  // fitted lines by command
    std::unordered_map<std::string, Entry> entries_;   // textures by fitted lines and style
    std::size_t bytes_ = 0;
    std::string key_;  // reused between lookups
    std::array<std::optional<std::string>, 2> roleFaces_;  // by FontRole, looked up on first use
    std::unordered_map<std::string, TTF_Font*> faces_;     // by file; resized for each use
    std::unordered_map<std::string, std::string> fontFiles_;  // resource path -> file ("" when missing)
};

}  // namespace Brindlo::Frontend
