/*
 * Holds what images and texts share, and how each becomes draw commands. CollectDraws resolves the
 * rect, works out the final colour and drops what cannot be seen before it hands over to Draw.
 * Image builds its shape in local space, moves it to screen pixels and cuts it to the mask, while
 * Text passes its settings on, scaled to pixels. Colour fades run in OnUpdate and change only the
 * tint, never the graphic's own colour.
 */
#include "platform/engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/ui/ComponentLookup.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/UiMath.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Brindlo::Engine {

// A null value gives the default font. A value that names no font is reported against its path and
// leaves `out` as it was.
void FieldCodec<TextFont>::Read(const Json& j, TextFont& out, LoadContext& ctx, const std::string& path) {
    if (j.is_null()) {
        out = {};
        return;
    }
    std::optional<TextFont> named = j.is_string() ? TextFont::Named(j.get_ref<const std::string&>()) : std::nullopt;
    if (named)
        out = std::move(*named);
    else
        ctx.Error(path, "expected \"display\", \"body\" or the resource path of a .ttf, .otf or .ttc file");
}

}  // namespace Brindlo::Engine

namespace Brindlo::Engine::Ui {

// ---- Graphic ----------------------------------------------------------------

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

// Position and drawing both come from a RectTransform, so one is added if the object has none.
void Graphic::OnCreate() { RequireRect(Owner()); }

RectTransform* Graphic::GetRectTransform() const { return Detail::FindComponent<RectTransform>(Owner()); }

ResolvedRect Graphic::Resolve() const {
    const RectTransform* rect = GetRectTransform();
    // Without a rect the default result is returned, and callers tell by its `valid` flag.
    return rect ? rect->Resolve() : ResolvedRect{};
}

void Graphic::CrossFadeColor(Color target, float duration) {
    // No duration means the tint applies at once. Setting tintDuration_ to 0 also ends a fade that
    // was still running.
    if (duration <= 0) {
        tint_ = target;
        tintDuration_ = 0;
        return;
    }
    // Starts from the tint shown right now, so a fade that interrupts another carries on without a
    // jump.
    tintFrom_ = tint_;
    tintTo_ = target;
    tintElapsed_ = 0;
    tintDuration_ = duration;
    WakeUpdates();
}

// The update that completes a fade sets tintDuration_ to 0 after this check, so the graphic goes
// to sleep on the update that follows.
void Graphic::OnUpdate() {
    // Idle graphics, nearly all of them, leave the update loop until a transition starts.
    if (tintDuration_ <= 0) SleepUpdates();
    StepTint();
}

void Graphic::StepTint() {
    if (tintDuration_ <= 0) return;
    // Transitions follow real time so a paused game still shows its buttons react.
    tintElapsed_ += GetEngine().Time().unscaledDeltaTime;
    // The clamp makes a long frame end exactly on the target colour instead of overshooting it.
    float t = Clamp01(tintElapsed_ / tintDuration_);
    tint_ = Lerp(tintFrom_, tintTo_, t);
    if (t >= 1) tintDuration_ = 0;
}

Color Graphic::FinalColor(const ResolvedRect& resolved) const {
    Color c = color * tint_;
    // The group alpha from the canvas hierarchy scales only the opacity and leaves the colour
    // channels as they are.
    c.a *= resolved.alpha;
    return c;
}

void Graphic::CollectDraws(DrawList& out) const {
    if (!IsActiveAndEnabled()) return;
    ResolvedRect resolved = Resolve();
    if (!resolved.valid) return;
    Color shown = FinalColor(resolved);
    // A fully transparent graphic emits no command, yet it can still be hit by the pointer, since
    // raycasts do not look at the colour.
    if (shown.a <= 0) return;
    Draw(resolved, shown, out);
}

namespace {
DrawCommand ScreenCommand(const ResolvedRect& resolved) {
    DrawCommand cmd;
    cmd.space = DrawSpace::Screen;
    cmd.sortingOrder = resolved.SortingOrder();
    return cmd;
}
}  // namespace

// ---- Image ------------------------------------------------------------------

void Image::Describe(TypeBuilder<Image>& t) {
    t.Inherits<Graphic>();
    t.Field("sprite", &Image::sprite)
        .Field("imageType", &Image::type)  // "type" names the component itself
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect);
    t.Method("SetFillAmount", &Image::SetFillAmount).Method("SetNativeSize", &Image::SetNativeSize);
}

// Empty when no sprite is set or when the resources give no size for it; callers have to handle
// both.
std::optional<Vec2> Image::SpriteSize() const {
    if (sprite.empty()) return std::nullopt;
    return GetEngine().GetResources().ImageSize(sprite);
}

void Image::SetNativeSize() {
    auto size = SpriteSize();
    RectTransform* rect = GetRectTransform();
    if (!rect) return;
    if (!size) {
        Log::Warning("SetNativeSize on '" + Owner().Name() + "': no pixel size for sprite \"" + sprite + "\"");
        return;
    }
    // Used when there is no root canvas or it has no scaler; the factor below is then 1 and one
    // pixel becomes one unit.
    float perUnit = 100;
    if (Canvas* canvas = rect->RootCanvas())
        if (auto* scaler = canvas->GetComponent<CanvasScaler>()) perUnit = scaler->referencePixelsPerUnit;
    // With both anchors at the same point sizeDelta is the size itself. A 200 x 100 sprite at 50
    // reference pixels per unit becomes 100 x 50.
    rect->anchorMax = rect->anchorMin;
    rect->sizeDelta = *size * (perUnit / 100);
}

void Image::Draw(const ResolvedRect& resolved, Color finalColor, DrawList& out) const {
    Rect r = resolved.local;
    if (preserveAspect)
        if (auto size = SpriteSize(); size && size->y > 0 && r.height > 0) {
            const RectTransform* rect = GetRectTransform();
            Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
            // Shrinks the longer side so the sprite fits inside the rect, and shares out the spare
            // room by the pivot. A square sprite in a 200 x 100 rect with a centred pivot becomes
            // 100 wide with 50 free on each side.
            float spriteAspect = size->x / size->y, rectAspect = r.width / r.height;
            if (spriteAspect > rectAspect) {
                float h = r.width / spriteAspect;
                r.y += (r.height - h) * pivot.y;
                r.height = h;
            } else {
                float w = r.height * spriteAspect;
                r.x += (r.width - w) * pivot.x;
                r.width = w;
            }
        }
    Detail::FillSettings fill{type == ImageType::Filled, static_cast<int>(fillMethod), fillOrigin, fillAmount,
                          fillClockwise};
    std::vector<Detail::Fan> fans = Detail::ImageShape(r, fill);
    // This has to follow ImageShape, which computes UVs in local space, and come before the
    // clipping, because the mask rect is in screen pixels.
    for (auto& fan : fans)
        for (DrawVertex& v : fan.vertices) {
            v.position = resolved.toScreen.Apply(v.position);
            v.color = finalColor;
        }
    if (resolved.clipped) {
        std::vector<Detail::Fan> cut;
        for (const auto& fan : fans) {
            if (fan.convex) {
                if (auto piece = Detail::ClipConvex(fan.vertices, resolved.clip); !piece.empty())
                    cut.push_back({std::move(piece), true});
                continue;
            }
            // ClipConvex needs convex input, so the wedge is cut triangle by triangle, each piece
            // becoming its own fan.
            for (std::size_t i = 1; i + 1 < fan.vertices.size(); ++i) {
                auto piece = Detail::ClipConvex({fan.vertices[0], fan.vertices[i], fan.vertices[i + 1]}, resolved.clip);
                if (!piece.empty()) cut.push_back({std::move(piece), true});
            }
        }
        fans.swap(cut);
    }
    // Nothing is left when the fill is empty or the mask hides the whole image.
    if (fans.empty()) return;
    DrawCommand cmd = ScreenCommand(resolved);
    cmd.texture = sprite;
    Detail::EmitFans(fans, cmd);
    if (cmd.vertices.empty()) return;
    out.commands.push_back(std::move(cmd));
}

// ---- Text -------------------------------------------------------------------

void Text::Describe(TypeBuilder<Text>& t) {
    // "alignment" is added where the types are registered: its names belong with Render.h.
    t.Inherits<Graphic>();
    t.Field("text", &Text::text).Field("font", &Text::font).Field("fontSize", &Text::fontSize);
    t.Field("wrap", &Text::wrap).Field("bestFit", &Text::bestFit).Field("minFontSize", &Text::minFontSize);
    t.Field("outlineWidth", &Text::outlineWidth).Field("outlineColor", &Text::outlineColor);
    t.Field("shadowOffset", &Text::shadowOffset).Field("shadowColor", &Text::shadowColor);
    t.Method("SetText", &Text::SetText);
}

// Sends one command with the string and its style; no glyphs are laid out here. The text box is
// the axis-aligned screen bounds, so a rotated rect gives the box around it and not a turned text.
void Text::Draw(const ResolvedRect& resolved, Color finalColor, DrawList& out) const {
    if (text.empty()) return;
    Rect bounds = resolved.ScreenBounds();
    // Text cannot be cut mid-glyph here; text wholly outside its mask is dropped.
    if (resolved.clipped && !Detail::Overlaps(bounds, resolved.clip)) return;
    const Affine2& m = resolved.toScreen;
    // The length of (c, d) is how many pixels one local unit upwards covers, and rotation does not
    // change it. At a scale of 2 a font size of 20 becomes 40, with outline, shadow and minimum
    // size growing alike.
    float verticalScale = std::sqrt(m.c * m.c + m.d * m.d);
    DrawCommand cmd = ScreenCommand(resolved);
    cmd.text = text;
    cmd.font = font;
    cmd.fontSize = fontSize * verticalScale;
    cmd.alignment = alignment;
    cmd.rect = bounds;
    cmd.textColor = finalColor;
    cmd.wrap = wrap;
    cmd.bestFit = bestFit;
    cmd.minFontSize = minFontSize * verticalScale;
    cmd.outlineWidth = std::max(0.0f, outlineWidth) * verticalScale;
    cmd.outlineColor = outlineColor;
    cmd.shadowOffset = shadowOffset * verticalScale;
    cmd.shadowColor = shadowColor;
    out.commands.push_back(std::move(cmd));
}

}  // namespace Brindlo::Engine::Ui
