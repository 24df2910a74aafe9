/*
 * Turns text commands into cached SDL textures and copies them to the renderer. Draw converts the
 * command to pixels, finds its font, takes the lines from the layout cache and the texture from
 * the texture cache, and fills either cache on a miss. The fonts are shared and resized in place,
 * so code that measures or renders must set the size first and leave no outline behind. Both
 * caches stamp their entries with the frame number: Evict bounds the textures as they are added,
 * while EndFrame clears out stale entries of both kinds. Font lookups are remembered too, failures
 * included, so a missing font is reported once and not every frame.
 */
#include "frontend/sdl/TextPainter.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Frontend {
namespace {

using Engine::DrawCommand;
using Engine::DrawSpace;
using Engine::FontRole;
using Engine::TextAlignment;
using Engine::Vec2;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Clamps before scaling, so values out of range saturate; 0.5 gives 127.5, rounded to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Engine::Clamp01(v) * 255.0f)); }
SDL_Color ToSdl(Engine::Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// 0 left, 1 centre, 2 right; and 0 top, 1 middle, 2 bottom.
int HorizontalAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft: case TextAlignment::Left: case TextAlignment::BottomLeft: return 0;
        case TextAlignment::TopRight: case TextAlignment::Right: case TextAlignment::BottomRight: return 2;
        default: return 1;
    }
}
int VerticalAlign(TextAlignment a) {
    switch (a) {
        case TextAlignment::TopLeft: case TextAlignment::Top: case TextAlignment::TopRight: return 0;
        case TextAlignment::BottomLeft: case TextAlignment::Bottom: case TextAlignment::BottomRight: return 2;
        default: return 1;
    }
}
// The room may be negative when the text is larger than its rect: with -20, centred text starts at
// -10 and sticks out equally on both sides.
float Aligned(int align, float room) { return align == 0 ? 0 : align == 2 ? room : room * 0.5f; }

// ---- faces -------------------------------------------------------------------

const FaceWish DisplayWishes[] = {{"Comfortaa:bold", "Comfortaa", true, "Comfortaa Bold"},
                                  {"DejaVu Sans:bold", "DejaVu Sans", true, "DejaVu Sans Bold"}};
// A wish that is not bold accepts a bold answer as well, since ChooseFace checks the weight only
// for bold wishes.
const FaceWish BodyWishes[] = {{"DejaVu Sans", "DejaVu Sans", false, "DejaVu Sans"}};
// Where Debian puts DejaVu Sans, for a fontconfig that answers nothing.
constexpr const char* LastResortFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Gives nothing when fontconfig does not start, cannot parse the pattern or offers no file. A
// missing family or weight still counts as an answer, with an empty family or not bold.
std::optional<FoundFace> AskFontconfig(std::string_view patternText) {
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(std::string(patternText).c_str()));
    if (!pattern) return std::nullopt;
    // FcFontMatch expects both substitutions to have been applied to the pattern beforehand.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    std::optional<FoundFace> found;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int weight = FC_WEIGHT_REGULAR;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
            // The strings belong to the match, so they are copied into found before the match is
            // destroyed.
            found = FoundFace{reinterpret_cast<const char*>(file), {}, false};
            if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch && family)
                found->family = reinterpret_cast<const char*>(family);
            if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch)
                found->bold = weight >= FC_WEIGHT_BOLD;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
}

// ---- measuring and compositing ---------------------------------------------------

// SDL_ttf at whatever size the layout asks; the font is resized in place.
class TtfMeasure : public TextMeasure {
public:
    explicit TtfMeasure(TTF_Font* font) : font_(font) {}
    // Skips the call when the size is already set through this object. After a failure size_ keeps
    // its old value, so the next call tries again.
    void Size(int size) {
        if (size != size_ && TTF_SetFontSize(font_, size) == 0) size_ = size;
    }
    int Width(std::string_view line, int size) override {
        Size(size);
        // SDL_ttf wants a terminated string, which a string_view does not promise; the buffer is a
        // member so its storage is reused.
        buffer_.assign(line);
        int w = 0, h = 0;
        return TTF_SizeUTF8(font_, buffer_.c_str(), &w, &h) == 0 ? w : 0;
    }
    int Height(int size) override {
        Size(size);
        return TTF_FontHeight(font_);
    }
    int LineSkip(int size) override {
        Size(size);
        return TTF_FontLineSkip(font_);
    }

private:
    TTF_Font* font_;
    // No real size, so the first Size call always sets the font, whatever size an earlier user of
    // the shared font left it at.
    int size_ = -1;
    std::string buffer_;
};

// At least 1 by 1 and transparent to begin with, as SDL clears the pixels. The result is null when
// SDL cannot create it.
Surface NewSurface(int w, int h) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888),
                   SDL_FreeSurface);
}

Surface RenderLine(TTF_Font* font, const std::string& line, SDL_Color color) {
    // Rendered opaque: the colour's own alpha is left to BlendOver or to the texture's alpha when
    // drawn.
    Surface s(TTF_RenderUTF8_Blended(font, line.c_str(), {color.r, color.g, color.b, 255}), SDL_FreeSurface);
    // BlendOver reads the pixels as 32-bit ARGB, so other formats are converted. A failed
    // conversion leaves a null surface, like a failed rendering.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return s;
}

// The pitch counts bytes and may exceed the width in pixels, hence the step on a byte pointer
// before the cast.
Uint32* Row(SDL_Surface* s, int y) { return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch); }

// Lays `src` over `dst` at (x, y), straight alpha both, scaling src's alpha by
// `alpha`; with `tint` it lays only its silhouette, in that colour.
void BlendOver(SDL_Surface* dst, SDL_Surface* src, int x, int y, Uint8 alpha, const SDL_Color* tint = nullptr) {
    for (int sy = 0; sy < src->h; ++sy) {
        int dy = y + sy;
        if (dy < 0 || dy >= dst->h) continue;
        const Uint32* from = Row(src, sy);
        Uint32* to = Row(dst, dy);
        for (int sx = 0; sx < src->w; ++sx) {
            int dx = x + sx;
            if (dx < 0 || dx >= dst->w) continue;
            Uint32 s = from[sx];
            int sa = static_cast<int>(s >> 24) * alpha / 255;
            if (sa == 0) continue;
            int sr = tint ? tint->r : (s >> 16) & 0xff, sg = tint ? tint->g : (s >> 8) & 0xff,
                sb = tint ? tint->b : s & 0xff;
            Uint32 d = to[dx];
            // What still shows of the pixel below. For a source alpha of 128 over an opaque pixel
            // it is 127, so the result stays at 255, and a red of 200 over 100 becomes (200 * 128
            // + 100 * 127) / 255 = 150.
            int under = static_cast<int>(d >> 24) * (255 - sa) / 255;
            int a = sa + under;
            // Dividing by a is possible because pixels with a source alpha of 0 were skipped
            // above.
            auto mix = [&](int over, int below) { return (over * sa + below * under) / a; };
            to[dx] = static_cast<Uint32>(a) << 24 | static_cast<Uint32>(mix(sr, (d >> 16) & 0xff)) << 16 |
                     static_cast<Uint32>(mix(sg, (d >> 8) & 0xff)) << 8 | static_cast<Uint32>(mix(sb, d & 0xff));
        }
    }
}

// Counts 4 bytes a pixel, so 512 by 64 is 131072. The parameter is auto because Entry is private
// to TextPainter and cannot be named here.
std::size_t Bytes(const auto& entry) {
    return static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height) * 4;
}

// Shortens for the log: 60 bytes become the first 45 and three dots. Newlines turn into spaces to
// keep the message on one line.
std::string Quoted(const std::string& text) {
    std::string shown = text.size() > 48 ? text.substr(0, 45) + "..." : text;
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    return "\"" + shown + "\"";
}

}  // namespace

// Must run while the renderer and SDL_ttf are still up, since it gives textures and fonts back to
// them. A null font is the record of a failed opening.
TextPainter::~TextPainter() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [file, font] : faces_)
        if (font) TTF_CloseFont(font);
}

// The result is stored per role, so fontconfig is asked and a fallback logged only on first use.
const std::string& TextPainter::RoleFace(FontRole role) {
    auto& face = roleFaces_[role == FontRole::Display ? 1 : 0];
    if (face) return *face;
    bool display = role == FontRole::Display;
    ChosenFace chosen = display ? ChooseFace("display", DisplayWishes, AskFontconfig)
                                : ChooseFace("body", BodyWishes, AskFontconfig);
    if (chosen.fellBack) Engine::Log::Warning(chosen.description);
    // Display text with no face of its own borrows the body face, and the body role ends at the
    // fixed path, so the recursion goes one level deep at most. Whether that path opens shows only
    // in OpenFace.
    if (chosen.file.empty()) chosen.file = display ? RoleFace(FontRole::Body) : LastResortFace;
    face = chosen.file;
    return *face;
}

// A font named by file wins over the role. A missing file is remembered as an empty string, so the
// warning comes once and later calls go straight to the role's face.
const std::string& TextPainter::FaceFile(const Engine::TextFont& font) {
    if (font.file.empty()) return RoleFace(font.role);
    auto it = fontFiles_.find(font.file);
    if (it == fontFiles_.end()) {
        std::string file;
        if (auto resolved = resources_.Resolve(font.file); resolved && std::filesystem::exists(*resolved))
            file = resolved->string();
        else
            Engine::Log::Warning("cannot draw with the font " + font.file + ": no such font file; using the " +
                                 (font.role == FontRole::Display ? "display" : "body") + " face");
        it = fontFiles_.emplace(font.file, std::move(file)).first;
    }
    return it->second.empty() ? RoleFace(font.role) : it->second;
}

TTF_Font* TextPainter::OpenFace(const std::string& file) {
    if (auto it = faces_.find(file); it != faces_.end()) return it->second;
    // The 16 is only a starting size; TtfMeasure sets the one needed before each use.
    TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
    if (!font) Engine::Log::Warning("cannot open the font " + file + ": " + SDL_GetError());
    // Null is stored too, so a broken file is neither opened nor logged again, and Draw leaves out
    // its texts.
    faces_[file] = font;
    return font;
}

std::optional<TextPainter::PixelText> TextPainter::ToPixels(const DrawCommand& cmd,
                                                           const Engine::ScreenProjection& view,
                                                           int screenHeight) const {
    // Opposite corners with y up. World rects go through the view and their lengths are scaled by
    // its pixels per unit; other rects are taken as pixels already.
    Vec2 low{cmd.rect.x, cmd.rect.y};
    Vec2 high{cmd.rect.x + cmd.rect.width, cmd.rect.y + cmd.rect.height};
    float scale = 1;
    if (cmd.space == DrawSpace::World) {
        low = view.WorldToScreen(low);
        high = view.WorldToScreen(high);
        scale = view.pixelsPerUnit;
    }
    PixelText p;
    p.fit.fontSize = static_cast<int>(std::lround(cmd.fontSize * scale));
    // A text with a transparent fill is dropped whole, even if its outline or shadow would show.
    if (p.fit.fontSize < 1 || cmd.textColor.a <= 0) return std::nullopt;
    p.left = low.x;
    // Turns y round, so the high edge becomes the top: on a screen 720 high, an edge at 700 gives
    // a top of 20.
    p.top = static_cast<float>(screenHeight) - high.y;
    p.width = high.x - low.x;
    p.height = high.y - low.y;
    // A rect laid out as 299.9999 pixels still holds 300.
    p.fit.boxWidth = std::max(0, static_cast<int>(std::floor(p.width + 1e-3f)));
    p.fit.boxHeight = std::max(0, static_cast<int>(std::floor(p.height + 1e-3f)));
    // Only a view of the command's text, so the PixelText must not outlive it.
    p.fit.text = cmd.text;
    p.fit.minFontSize = static_cast<int>(std::lround(cmd.minFontSize * scale));
    p.fit.wrap = cmd.wrap;
    p.fit.bestFit = cmd.bestFit;
    p.fill = ToSdl(cmd.textColor);
    p.outline = ToSdl(cmd.outlineColor);
    p.shadow = ToSdl(cmd.shadowColor);
    // An outline or shadow whose alpha rounds to 0 keeps size 0 and takes no room from the text in
    // the layout.
    if (p.outline.a > 0) p.fit.outline = std::max(0.0f, cmd.outlineWidth * scale);
    if (p.shadow.a > 0) {
        p.fit.shadowX = cmd.shadowOffset.x * scale;
        p.fit.shadowY = -cmd.shadowOffset.y * scale;  // y down from here on
    }
    return p;
}

void TextPainter::MakeLayoutKey(const PixelText& p, const std::string& face) {
    const FitRequest& f = p.fit;
    key_.assign(f.text);
    key_ += '\x1f';
    key_ += face;
    // Only what changes the layout: a box that does not wrap or fit is not part of it.
    char numbers[96];
    // Outline and shadow count in eighths of a pixel: 1.5 is written as 12, and 1.0 and 1.05 both
    // as 8, so tiny changes of scale reuse the layout.
    std::snprintf(numbers, sizeof numbers, "\x1f%d/%d/%d%d/%dx%d/%ld/%ld,%ld", f.fontSize,
                  f.bestFit ? f.minFontSize : 0, f.wrap, f.bestFit, f.wrap || f.bestFit ? f.boxWidth : 0,
                  f.bestFit ? f.boxHeight : 0, std::lround(f.outline * 8), std::lround(f.shadowX * 8),
                  std::lround(f.shadowY * 8));
    key_ += numbers;
}

void TextPainter::MakeTextureKey(const FittedText& fitted, const PixelText& p, const std::string& face,
                                 TextAlignment alignment) {
    // Alpha is applied when drawing, so a fading text keeps its one texture.
    key_.clear();
    for (const std::string& line : fitted.lines) key_.append(line).append(1, '\n');
    key_ += '\x1f';
    key_ += face;
    char numbers[96];
    // The alignment only shifts lines against each other, so a single line writes 0 and shares its
    // texture between alignments. Outline and shadow alpha are baked into the pixels and therefore
    // belong to the key.
    std::snprintf(numbers, sizeof numbers, "\x1f%d/%d/%02x%02x%02x/%d:%02x%02x%02x%02x/%d,%d:%02x%02x%02x%02x",
                  fitted.fontSize, fitted.lines.size() > 1 ? HorizontalAlign(alignment) : 0, p.fill.r, p.fill.g,
                  p.fill.b, fitted.outline, p.outline.r, p.outline.g, p.outline.b, p.outline.a, fitted.shadowX,
                  fitted.shadowY, p.shadow.r, p.shadow.g, p.shadow.b, p.shadow.a);
    key_ += numbers;
}

// The pointer stays good while other layouts are added, because the map does not move its
// elements; it ends when EndFrame drops the entry. On a hit the font is left untouched, at
// whatever size it last had.
const FittedText* TextPainter::LayOut(const PixelText& p, const std::string& face, TTF_Font* font,
                                      std::uint64_t frame, FrameStats& stats) {
    MakeLayoutKey(p, face);
    auto [it, added] = layouts_.try_emplace(key_);
    LayoutEntry& layout = it->second;
    layout.lastUsed = frame;
    if (!added) return &layout.fitted;
    TtfMeasure measure(font);
    layout.fitted = FitText(p.fit, measure);
    ++stats.textLayouts;
    const FittedText& fitted = layout.fitted;
    // Reached only when a layout is made, so a cached text does not repeat its warning every
    // frame.
    if (fitted.underMinimum) {
        std::string text = Quoted(std::string(p.fit.text));
        Engine::Log::Warning(fitted.fits ? "the text " + text + " fits its rect only at " +
                                               std::to_string(fitted.fontSize) + " px, under its minimum of " +
                                               std::to_string(p.fit.minFontSize) + " px"
                                         : "the text " + text + " does not fit its rect at any size");
    }
    return &fitted;
}

// Fills in the entry and returns false when there is nothing to show or SDL fails; Draw then
// removes the entry.
bool TextPainter::Render(const FittedText& fitted, const PixelText& p, TTF_Font* font, Entry& entry,
                         TextAlignment alignment) {
    TtfMeasure measure(font);
    measure.Size(fitted.fontSize);
    std::vector<Surface> fills, outlines;
    std::vector<int> xs;
    int align = HorizontalAlign(alignment);
    for (const std::string& line : fitted.lines) {
        // Empty lines and lines that fail to render keep a null place, so the index still gives
        // each line its row.
        fills.push_back(line.empty() ? Surface(nullptr, SDL_FreeSurface) : RenderLine(font, line, p.fill));
        int w = fills.back() ? fills.back()->w : 0;
        xs.push_back(static_cast<int>(Aligned(align, static_cast<float>(fitted.width - w))));
    }
    if (fitted.outline > 0) {
        // Setting an outline empties the font's glyph cache: once for all the lines.
        TTF_SetFontOutline(font, fitted.outline);
        for (std::size_t i = 0; i < fitted.lines.size(); ++i)
            outlines.push_back(fills[i] ? RenderLine(font, fitted.lines[i], p.outline)
                                        : Surface(nullptr, SDL_FreeSurface));
        // The font is shared, and an outline left on would widen later measurements and fills.
        TTF_SetFontOutline(font, 0);
    }
    if (std::none_of(fills.begin(), fills.end(), [](const Surface& s) { return s != nullptr; })) return false;

    int o = fitted.outline, skip = TTF_FontLineSkip(font);
    Surface glyphs = NewSurface(fitted.OutlinedWidth(), fitted.OutlinedHeight());
    if (!glyphs) return false;
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        if (!outlines[i]) continue;
        // The outlined line is the plain one grown on every side.
        int x = o + xs[i] - (outlines[i]->w - fills[i]->w) / 2;
        int y = o + static_cast<int>(i) * skip - (outlines[i]->h - fills[i]->h) / 2;
        BlendOver(glyphs.get(), outlines[i].get(), x, y, p.outline.a);
    }
    // All fills come after all outlines, so the outline of one line cannot cover the letters of
    // its neighbour.
    for (std::size_t i = 0; i < fills.size(); ++i)
        if (fills[i]) BlendOver(glyphs.get(), fills[i].get(), o + xs[i], o + static_cast<int>(i) * skip, 255);

    Surface whole(nullptr, SDL_FreeSurface);
    entry.glyphW = glyphs->w;
    entry.glyphH = glyphs->h;
    if (fitted.shadowX != 0 || fitted.shadowY != 0) {
        // The surface grows by the shadow's offset, and the glyphs move away from the side the
        // shadow falls on. For glyphs of 100 by 30 and a shadow of (3, -2) it is 103 by 32, with
        // the glyphs at (0, 2) and the shadow at (3, 0).
        whole = NewSurface(glyphs->w + std::abs(fitted.shadowX), glyphs->h + std::abs(fitted.shadowY));
        if (!whole) return false;
        entry.glyphX = std::max(0, -fitted.shadowX);
        entry.glyphY = std::max(0, -fitted.shadowY);
        // The shadow goes first so that the glyphs lie on top of it. It is the silhouette of fill
        // and outline together.
        BlendOver(whole.get(), glyphs.get(), entry.glyphX + fitted.shadowX, entry.glyphY + fitted.shadowY,
                  p.shadow.a, &p.shadow);
        BlendOver(whole.get(), glyphs.get(), entry.glyphX, entry.glyphY, 255);
    } else {
        whole = std::move(glyphs);
    }
    entry.width = whole->w;
    entry.height = whole->h;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, whole.get());
    if (!entry.texture) return false;
    // This mode expects straight alpha, which is what BlendOver writes.
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return true;
}

void TextPainter::Draw(const DrawCommand& cmd, const Engine::ScreenProjection& view, int screenHeight,
                       std::uint64_t frame, FrameStats& stats) {
    std::optional<PixelText> p = ToPixels(cmd, view, screenHeight);
    if (!p) return;
    const std::string& face = FaceFile(cmd.font);
    TTF_Font* font = OpenFace(face);
    if (!font) return;
    // Two steps, so that a text whose rect changes (a pulsing button) reuses its
    // texture as long as its lines and size stay the same.
    const FittedText* fitted = LayOut(*p, face, font, frame, stats);
    // Overwrites key_, which LayOut has finished with: the map holds its own copy of the layout
    // key.
    MakeTextureKey(*fitted, *p, face, cmd.alignment);
    auto [it, added] = entries_.try_emplace(key_);
    Entry& entry = it->second;
    if (added) {
        if (!Render(*fitted, *p, font, entry, cmd.alignment)) {
            if (entry.texture) SDL_DestroyTexture(entry.texture);
            // Without the entry, the next Draw of this text tries to render it again.
            entries_.erase(it);
            return;
        }
        ++stats.textRenders;
        bytes_ += Bytes(entry);
        // Must be set before Evict, which spares only entries stamped with this frame; the new one
        // could otherwise be evicted while entry still refers to it.
        entry.lastUsed = frame;
        Evict(frame);
    }
    entry.lastUsed = frame;

    // The outlined lines are aligned in the rect; the shadow hangs off them.
    float glyphW = static_cast<float>(entry.glyphW), glyphH = static_cast<float>(entry.glyphH);
    // Rounded to whole pixels, so the texture is not smeared between them.
    float x = std::round(p->left + Aligned(HorizontalAlign(cmd.alignment), p->width - glyphW));
    float y = std::round(p->top + Aligned(VerticalAlign(cmd.alignment), p->height - glyphH));
    // The position so far is that of the outlined lines; this steps back to the corner of the
    // whole texture.
    x -= static_cast<float>(entry.glyphX);
    y -= static_cast<float>(entry.glyphY);
    if (cmd.bestFit) {
        // A fitted text keeps its shadow inside the rect too.
        float w = static_cast<float>(entry.width), h = static_cast<float>(entry.height);
        if (w <= p->width) x = std::clamp(x, std::ceil(p->left), std::floor(p->left + p->width) - w);
        if (h <= p->height) y = std::clamp(y, std::ceil(p->top), std::floor(p->top + p->height) - h);
    }
    SDL_FRect dst{x, y, static_cast<float>(entry.width), static_cast<float>(entry.height)};
    // Set on every draw, because texts that differ only in fill alpha share the texture. It fades
    // the outline and shadow along with the fill.
    SDL_SetTextureAlphaMod(entry.texture, p->fill.a);
    SDL_RenderCopyF(renderer_, entry.texture, nullptr, &dst);
    ++stats.drawCalls;
}

void TextPainter::Evict(std::uint64_t frame) {
    // Least recently used first; what this frame draws stays.
    while (bytes_ > TextCacheBudgetBytes || entries_.size() > TextCacheMaxEntries) {
        auto oldest = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            bool older = oldest == entries_.end() || it->second.lastUsed < oldest->second.lastUsed;
            if (it->second.lastUsed < frame && older) oldest = it;
        }
        // Everything left was used in this frame, so the cache may stay over its budget for now.
        if (oldest == entries_.end()) return;
        bytes_ -= Bytes(oldest->second);
        SDL_DestroyTexture(oldest->second.texture);
        entries_.erase(oldest);
    }
}

void TextPainter::EndFrame(std::uint64_t frame, FrameStats& stats) {
    // Texts that change (a counter, a timer) would otherwise pile up.
    if (frame % 60 == 0) {
        std::erase_if(entries_, [&](auto& item) {
            // Written as a sum because the frame numbers are unsigned: frame minus the kept span
            // would wrap round during the first frames.
            if (item.second.lastUsed + TextCacheKeepFrames >= frame) return false;
            bytes_ -= Bytes(item.second);
            SDL_DestroyTexture(item.second.texture);
            return true;
        });
        std::erase_if(layouts_, [&](auto& item) { return item.second.lastUsed + TextCacheKeepFrames < frame; });
    }
    // Layouts are a few strings each; past the bound they go at once, oldest first.
    while (layouts_.size() > 2 * TextCacheMaxEntries) {
        auto oldest = std::min_element(layouts_.begin(), layouts_.end(),
                                       [](auto& a, auto& b) { return a.second.lastUsed < b.second.lastUsed; });
        // If the oldest was used in this frame, all were, and the bound gives way.
        if (oldest->second.lastUsed == frame) break;
        layouts_.erase(oldest);
    }
    // Taken after the clearing, so the figures show what remains cached.
    stats.cachedTexts = static_cast<int>(entries_.size());
    stats.cachedTextBytes = bytes_;
}

}  // namespace Brindlo::Frontend
