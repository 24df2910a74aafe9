/*
 * Turns one frame's draw list into SDL calls. Draw projects each mesh command to pixels and
 * appends it to a shared batch, which Flush sends out whenever the texture changes or text has to
 * be drawn, so commands appear in list order. Textures come from TextureFor, which relies on
 * LoadEntry to check, decode and cache each path once, and which keeps several rasters of an SVG,
 * one for each size bucket. A picture that fails is remembered as failed, and its commands are
 * skipped from then on.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "frontend/sdl/SdlWindow.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Frontend {
namespace {

using Engine::DrawCommand;
using Engine::DrawSpace;
using Engine::Vec2;

// Clamps before scaling so the cast cannot wrap, and rounds to nearest: 0.5 becomes 127.5 and then
// 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Engine::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// SVGs are rasterised at the size they are drawn, rounded up to a quarter octave
// so a tweened scale does not rasterise every frame.
int SizeBucket(float pixels) {
    // The result is the length in pixels of the longer side. For 100, log2 is about 6.64, or 26.6
    // quarter steps, which rounds up to 27, and 2^6.75 gives 108.
    float clamped = std::clamp(pixels, 8.0f, 4096.0f);
    // The small subtraction keeps an exact step from being pushed up by float error: 64 is 24
    // steps and stays 64.
    float steps = std::ceil(std::log2(clamped) * 4.0f - 1e-4f);
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(steps / 4.0f))));
}

// Takes ownership of the surface and frees it whether or not the upload works. A null surface
// passes through as a null texture, so callers test only the result.
SDL_Texture* UploadSurface(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// A picture whose size passed the check (Resources::PictureFault); the typed load keeps
// SDL_image from guessing at formats without a signature.
SDL_Surface* LoadPicture(const std::filesystem::path& file) {
    SDL_RWops* data = SDL_RWFromFile(file.c_str(), "rb");
    if (!data) return nullptr;
    unsigned char head[3] = {};
    const bool jpeg = SDL_RWread(data, head, 1, 3) == 3 && head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
    // The signature test consumed three bytes, and the decoder has to start at the beginning. The
    // 1 in the load call makes SDL_image close the stream, on failure too.
    SDL_RWseek(data, 0, RW_SEEK_SET);
    return IMG_LoadTyped_RW(data, 1, jpeg ? "JPG" : "PNG");
}

// A batch of particles is rasterised for its largest sprite, not for the spread of
// the whole batch across the screen.
Vec2 SpriteBatchSize(Engine::Resources& resources, const DrawCommand& cmd, float pixelsPerUnit) {
    // The extent is the sprite's longer side. An extent of 2 world units at 50 pixels per unit,
    // with a 200x100 image, gives 100x50. If the image size is unknown, a square is assumed.
    float side = cmd.spriteExtent * (cmd.space == DrawSpace::World ? pixelsPerUnit : 1.0f);
    auto image = resources.ImageSize(cmd.texture);
    if (!image || image->x <= 0 || image->y <= 0) return {side, side};
    float longest = std::max(image->x, image->y);
    return {side * image->x / longest, side * image->y / longest};
}

}  // namespace

// Textures belong to the renderer, so it must still exist when this runs.
Painter::~Painter() {
    for (auto& [path, image] : images_) {
        if (image.texture) SDL_DestroyTexture(image.texture);
        for (auto& [size, texture] : image.svgBySize) SDL_DestroyTexture(texture);
    }
}

Painter::ImageEntry& Painter::LoadEntry(const std::string& path) {
    if (auto it = images_.find(path); it != images_.end()) return it->second;
    // The entry is stored before loading starts, so a failure is cached as well: a bad path is
    // tried and logged once, not every frame.
    ImageEntry& entry = images_[path];
    auto file = resources_.Resolve(path);
    if (!file) {
        entry.failed = true;
        Engine::Log::Warning("cannot draw " + path + ": not a resource path");
        return entry;
    }
    // Sizes are checked before any decoder sees the file, in content and cache alike.
    if (auto fault = resources_.PictureFault(path); !fault.empty()) {
        entry.failed = true;
        Engine::Log::Warning("cannot draw " + path + ": " + fault);
        return entry;
    }
    // An SVG keeps its source bytes instead of a texture, because TextureFor rasterises it again
    // for each new size.
    if (path.ends_with(".svg")) {
        entry.svg = true;
        std::size_t length = 0;
        if (void* bytes = SDL_LoadFile(file->c_str(), &length)) {
            entry.svgData.assign(static_cast<const char*>(bytes), static_cast<const char*>(bytes) + length);
            SDL_free(bytes);
        }
        if (auto size = resources_.ImageSize(path)) {
            entry.width = static_cast<int>(size->x);
            entry.height = static_cast<int>(size->y);
        }
        entry.failed = entry.svgData.empty() || entry.width <= 0 || entry.height <= 0;
    } else {
        SDL_Surface* surface = LoadPicture(*file);
        // The dimensions are read here because UploadSurface frees the surface.
        if (surface) {
            entry.width = surface->w;
            entry.height = surface->h;
        }
        entry.texture = UploadSurface(renderer_, surface);
        entry.failed = !entry.texture;
    }
    if (entry.failed) Engine::Log::Warning("cannot draw " + path + ": " + SDL_GetError());
    return entry;
}

SDL_Texture* Painter::TextureFor(const DrawCommand& cmd, float drawnWidth, float drawnHeight) {
    ImageEntry& entry = LoadEntry(cmd.texture);
    if (entry.failed) return nullptr;
    if (!entry.svg) return entry.texture;
    // The larger ratio is used so that the raster covers the drawn area both ways. A 100x50 SVG
    // drawn at 150x150 needs scale 3, so its longer side is 300 pixels, which falls in bucket 305.
    float scale = std::max(drawnWidth / static_cast<float>(entry.width), drawnHeight / static_cast<float>(entry.height));
    int bucket = SizeBucket(scale * static_cast<float>(std::max(entry.width, entry.height)));
    auto& texture = entry.svgBySize[bucket];
    if (!texture) {
        SDL_RWops* data = SDL_RWFromConstMem(entry.svgData.data(), static_cast<int>(entry.svgData.size()));
        bool wide = entry.width >= entry.height;
        // Only the longer side is given; the 0 lets SDL_image derive the other from the aspect
        // ratio.
        SDL_Surface* surface = data ? IMG_LoadSizedSVG_RW(data, wide ? bucket : 0, wide ? 0 : bucket) : nullptr;
        if (data) SDL_RWclose(data);
        texture = UploadSurface(renderer_, surface);
        if (!texture) {
            Engine::Log::Warning("cannot rasterise " + cmd.texture + ": " + SDL_GetError());
            // Removes the null slot that the lookup created. The reference to it is dead after
            // this, hence the direct return.
            entry.svgBySize.erase(bucket);
            entry.failed = true;
            return nullptr;
        }
    }
    return texture;
}

// Draws what has been gathered and resets the batch. With nothing gathered it makes no draw call,
// so calling it freely costs nothing in the statistics.
void Painter::Flush() {
    if (!indices_.empty()) {
        SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
        ++stats_.drawCalls;
    }
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
}

FrameStats Painter::Draw(const Engine::DrawList& list, int drawableWidth, int drawableHeight) {
    ++frame_;
    stats_ = {};
    stats_.commands = static_cast<int>(list.commands.size());
    // The list is laid out for the engine's screen size, which follows the drawable size.
    int width = list.screenWidth > 0 ? list.screenWidth : drawableWidth;
    int height = list.screenHeight > 0 ? list.screenHeight : drawableHeight;
    auto view = Engine::ScreenProjection::Of(list.camera, width, height);
    // Engine y runs up and SDL's runs down: on a screen 600 high, y 100 becomes 500.
    float flip = static_cast<float>(height);

    SDL_Color bg = ToSdl(list.camera.background);
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(renderer_);

    for (const DrawCommand& cmd : list.commands) {
        if (cmd.IsText()) {
            // Text is drawn at once, so the meshes gathered before it must go out first or they
            // would cover it.
            Flush();
            texts_.Draw(cmd, view, height, frame_, stats_);
            continue;
        }
        if (cmd.vertices.empty()) continue;
        // A bad index would read past this command's vertices into the next one's.
        if (std::any_of(cmd.indices.begin(), cmd.indices.end(), [&](auto i) { return i >= cmd.vertices.size(); }))
            continue;
        bool world = cmd.space == DrawSpace::World;
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        projected_.clear();
        for (const auto& v : cmd.vertices) {
            Vec2 p = world ? view.WorldToScreen(v.position) : v.position;
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
            // Vertices wait in a scratch list until the texture is known, so a command dropped
            // below leaves nothing in the batch.
            projected_.push_back({{p.x, flip - p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
        }
        SDL_Texture* texture = nullptr;
        if (!cmd.texture.empty()) {
            Vec2 drawn = cmd.spriteExtent > 0 ? SpriteBatchSize(resources_, cmd, view.pixelsPerUnit)
                                              : Vec2{maxX - minX, maxY - minY};
            texture = TextureFor(cmd, drawn.x, drawn.y);
            if (!texture) continue;
        }
        // Must come before the new texture is assigned, because the gathered vertices belong to
        // the old one.
        if (texture != batchTexture_) Flush();
        batchTexture_ = texture;
        int base = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), projected_.begin(), projected_.end());
        if (!cmd.indices.empty()) {
            // Indices count from the command's own first vertex. With 8 vertices already in the
            // batch, index 2 becomes 10.
            for (auto i : cmd.indices) indices_.push_back(base + i);
        } else {
            // Without indices, each four vertices form a quad of two triangles sharing the 0-2
            // diagonal. Leftover vertices are not drawn: six give one quad.
            for (int q = 0; q + 3 < static_cast<int>(cmd.vertices.size()); q += 4)
                for (int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + q + corner);
        }
    }
    // The last batch has no later command to push it out.
    Flush();
    texts_.EndFrame(frame_, stats_);
    return stats_;
}

}  // namespace Brindlo::Frontend
