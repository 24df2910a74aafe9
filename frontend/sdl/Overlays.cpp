/*
 * Draws the service overlays (banner, rating dialog, fullscreen ad) over the game and decides
 * whether input goes to them or to the game. The layout functions turn a screen size into
 * rectangles in top-left pixels, and both drawing and hit testing call them, so what is seen and
 * what can be pressed agree. Canvas turns shapes into y-up screen commands appended to the draw
 * list. Overlays asks the engine's services for their state on every call and keeps just the
 * chosen stars and the owner of the current press. A press is assigned on Down, and that
 * assignment steers the Move and Up events after it.
 */
#include "frontend/sdl/Overlays.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Engine.h"

namespace Brindlo::Frontend {
namespace {

using Engine::Color;
using Engine::DrawCommand;
using Engine::DrawList;
using Engine::Rect;
using Engine::TextAlignment;
using Engine::Vec2;
using Platform::AdFormat;

// The screen the sizes below are written for. OverlayScale gives the factor from these units to
// real pixels.
constexpr float DesignWidth = 540, DesignHeight = 960;
constexpr float Pi = 3.14159265358979f;

// Takes 0xRRGGBB: 0xF39A4A becomes 243/255, 154/255 and 74/255, about 0.95, 0.60 and 0.29.
constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
            static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

// The game's own colours (Art/UI): ink outlines on cream panels.
namespace Palette {
constexpr Color Ink = Hex(0x3B2F4A);
constexpr Color Cream = Hex(0xFFF4DC);
constexpr Color Sand = Hex(0xFBE6BE);
constexpr Color Orange = Hex(0xF39A4A);
constexpr Color Red = Hex(0xE8615A);
constexpr Color Green = Hex(0x4DBF7A);
constexpr Color Yellow = Hex(0xF7C948);
constexpr Color Grey = Hex(0xB7B2C4);
constexpr Color White = Hex(0xFFFFFF);
constexpr Color Shadow = Hex(0x000000, 0.35f);
}  // namespace Palette

float Right(const Rect& r) { return r.x + r.width; }
// The lower edge when y runs down, as it does in the layouts here.
float Bottom(const Rect& r) { return r.y + r.height; }
Vec2 Centre(const Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }
// Adds `by` on all four sides, so width and height grow by twice that and the centre stays put.
Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }
Rect Moved(const Rect& r, Vec2 by) { return {r.x + by.x, r.y + by.y, r.width, r.height}; }
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
// Weighs green most, as the eye does. Yellow comes to about 0.79 and gets ink; Ink itself comes to
// about 0.21 and gets white. Alpha is ignored.
Color ReadableOn(Color background) {
    float luminance = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return luminance > 0.6f ? Palette::Ink : Palette::White;
}

// Shapes in top-left pixels, written to the list as y-up screen commands.
class Canvas {
public:
    // Keeps a reference, so the list must outlive the canvas. No sorting order is set on the
    // commands: what is drawn later is meant to lie on top.
    Canvas(DrawList& list, int screenHeight) : list_(list), height_(static_cast<float>(screenHeight)) {}

    void Fill(const Rect& r, Color c) { RoundedRect(r, 0, c); }

    void RoundedRect(const Rect& r, float radius, Color c) {
        // A radius above half the shorter side would make the corners cross; held there, the ends
        // become half circles. Width and height must not be negative, since std::clamp needs its
        // lower bound to be no greater than its upper.
        radius = std::clamp(radius, 0.0f, std::min(r.width, r.height) * 0.5f);
        ring_.clear();
        constexpr int arcSteps = 6;
        const Vec2 corners[] = {{r.x + radius, r.y + radius},
                                {Right(r) - radius, r.y + radius},
                                {Right(r) - radius, Bottom(r) - radius},
                                {r.x + radius, Bottom(r) - radius}};
        for (int corner = 0; corner < 4; ++corner) {
            // With y down, angle Pi points left and 1.5 Pi points up. The first corner therefore
            // turns from the left edge to the top edge, and the others follow clockwise.
            float start = Pi * (1.0f + 0.5f * static_cast<float>(corner));
            // Both ends of the arc are included, giving 7 points a corner and 28 in all. Straight
            // edges come from joining the last point of one corner to the first of the next.
            for (int step = 0; step <= arcSteps; ++step) {
                float angle = start + 0.5f * Pi * static_cast<float>(step) / arcSteps;
                ring_.push_back(corners[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
            }
        }
        Fan(Centre(r), c);
    }

    // The game's popup look: a drop shadow, an ink outline, the fill.
    void Panel(const Rect& r, float radius, float outline, Color fill) {
        // Painted from back to front. With an outline of 5, the shadow lies 8 pixels lower than
        // the ink shape and shows beneath it.
        RoundedRect(Moved(Grown(r, outline), {0, outline * 1.6f}), radius + outline, Palette::Shadow);
        RoundedRect(Grown(r, outline), radius + outline, Palette::Ink);
        RoundedRect(r, radius, fill);
    }

    void Circle(Vec2 centre, float radius, Color c) {
        ring_.clear();
        constexpr int steps = 32;
        for (int i = 0; i < steps; ++i) {
            float angle = 2 * Pi * static_cast<float>(i) / steps;
            ring_.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
        Fan(centre, c);
    }

    // Ten points 36 degrees apart, alternating between the full radius and 0.45 of it. It starts
    // at -Pi/2, which is straight up with y down. The outline is not convex, but the centre sees
    // all of it, so a fan still fills it properly.
    void Star(Vec2 centre, float radius, Color c) {
        ring_.clear();
        for (int i = 0; i < 10; ++i) {
            float angle = -0.5f * Pi + Pi * static_cast<float>(i) / 5;
            float reach = i % 2 == 0 ? radius : radius * 0.45f;
            ring_.push_back(centre + Vec2{std::cos(angle), std::sin(angle)} * reach);
        }
        Fan(centre, c);
    }

    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color colour) {
        ring_.assign({a, b, c});
        // Fanned from the centroid, which lies inside whichever way the corners are listed.
        Fan((a + b + c) / 3.0f, colour);
    }

    void Bar(Vec2 from, Vec2 to, float thickness, Color c) {
        Vec2 along = to - from;
        float length = std::sqrt(along.x * along.x + along.y * along.y);
        // Two equal points have no direction, and the next line would divide by zero.
        if (length <= 0) return;
        // A vector across the bar, half the thickness long. From (0, 0) to (10, 0) with thickness
        // 7 it is (0, 3.5), so the bar covers 3.5 pixels to either side of the line.
        Vec2 side = Vec2{-along.y, along.x} * (thickness * 0.5f / length);
        DrawCommand& cmd = Begin();
        for (Vec2 p : {from - side, to - side, to + side, from + side}) cmd.vertices.push_back({Flip(p), {}, c});
    }

    void Text(const Rect& r, const std::string& text, float size, Color c,
              TextAlignment alignment = TextAlignment::Center) {
        // Adds no command at all when there is nothing readable to draw.
        if (text.empty() || size < 1) return;
        DrawCommand& cmd = Begin();
        cmd.text = text;
        cmd.fontSize = size;
        cmd.alignment = alignment;
        // The rect is named by its lower edge once y runs up. On a screen 960 high, y = 100 with
        // height 56 becomes 960 - 156 = 804.
        cmd.rect = {r.x, height_ - Bottom(r), r.width, r.height};
        cmd.textColor = c;
    }

private:
    Vec2 Flip(Vec2 p) const { return {p.x, height_ - p.y}; }

    // The reference points into the list's vector, so it must not be used after another command is
    // added. Each shape finishes its command before the next begins.
    DrawCommand& Begin() {
        DrawCommand& cmd = list_.commands.emplace_back();
        cmd.space = Engine::DrawSpace::Screen;
        return cmd;
    }

    // Vertex 0 is the centre and the ring follows from 1. The modulo closes the ring: with three
    // points the triangles are (0, 1, 2), (0, 2, 3) and (0, 3, 1).
    void Fan(Vec2 centre, Color c) {
        DrawCommand& cmd = Begin();
        cmd.vertices.reserve(ring_.size() + 1);
        cmd.vertices.push_back({Flip(centre), {}, c});
        for (Vec2 p : ring_) cmd.vertices.push_back({Flip(p), {}, c});
        const auto count = static_cast<std::uint16_t>(ring_.size());
        for (std::uint16_t i = 0; i < count; ++i) {
            cmd.indices.push_back(0);
            cmd.indices.push_back(static_cast<std::uint16_t>(1 + i));
            cmd.indices.push_back(static_cast<std::uint16_t>(1 + (i + 1) % count));
        }
    }

    DrawList& list_;
    float height_;
    // The outline of the shape being built. Each shape replaces its contents before calling Fan,
    // and keeping the vector saves an allocation per shape.
    std::vector<Vec2> ring_;
};

int WholeSecondsLeft(double remaining) {
    if (!(remaining > 0)) return 0;  // also catches NaN
    // Rounds up, so 4.2 seconds show as 5 and 0 appears only at the end. The small subtraction
    // keeps 3.0000001, a rounding leftover, at 3 instead of 4.
    return static_cast<int>(std::ceil(remaining - 1e-6));
}

void DrawCloseButton(Canvas& canvas, const Rect& r, bool enabled, float s) {
    Vec2 c = Centre(r);
    float radius = r.width * 0.5f;
    // The same ink disc a little lower gives the button a thicker bottom edge.
    canvas.Circle(c + Vec2{0, 3 * s}, radius, Palette::Ink);
    canvas.Circle(c, radius, Palette::Ink);
    canvas.Circle(c, radius - 4 * s, enabled ? Palette::Red : Palette::Grey);
    float arm = radius * 0.38f;
    canvas.Bar(c - Vec2{arm, arm}, c + Vec2{arm, arm}, 7 * s, Palette::White);
    canvas.Bar(c + Vec2{arm, -arm}, c + Vec2{-arm, arm}, 7 * s, Palette::White);
}

// Covers the whole screen with opaque ink first, so neither the game nor a rating dialog drawn
// before it shows through.
void DrawAdCard(Canvas& canvas, const Services::FullscreenAdView& view, int width, int height) {
    float s = OverlayScale(width, height);
    AdCardLayout card = LayoutAdCard(width, height);
    const bool rewarded = view.format == AdFormat::Rewarded;
    canvas.Fill({0, 0, static_cast<float>(width), static_cast<float>(height)}, Palette::Ink);
    canvas.Panel(card.panel, 36 * s, 5 * s, Palette::Cream);

    canvas.RoundedRect(Grown(card.badge, 3 * s), 12 * s, Palette::Ink);
    canvas.RoundedRect(card.badge, 10 * s, Palette::Yellow);
    canvas.Text(card.badge, "Ad", 20 * s, Palette::Ink);
    DrawCloseButton(canvas, card.close, CloseEnabled(view), s);

    canvas.Text(card.title, view.networkName, 34 * s, Palette::Ink);
    canvas.Text(card.subtitle, AdKindText(view.format), 22 * s, WithAlpha(Palette::Ink, 0.7f));

    // The picture gets whatever height the other rows leave, and that can be zero.
    if (card.picture.height > 0) {
        canvas.RoundedRect(card.picture, 24 * s, Palette::Sand);
        Vec2 c = Centre(card.picture);
        float radius = std::min(card.picture.width, card.picture.height) * 0.3f;
        canvas.Circle(c, radius + 4 * s, Palette::Ink);
        canvas.Circle(c, radius, Palette::Orange);
        float t = radius * 0.45f;
        canvas.Triangle(c + Vec2{-t * 0.7f, -t}, c + Vec2{t * 1.1f, 0}, c + Vec2{-t * 0.7f, t}, Palette::White);
    }
    // Uses the same rounding as the countdown, so the warning goes in the same frame as the text
    // changes to "Reward earned".
    if (rewarded && WholeSecondsLeft(view.remainingSeconds) > 0)
        canvas.Text(card.hint, "Close now and the reward is lost", 18 * s, WithAlpha(Palette::Ink, 0.75f));

    canvas.RoundedRect(Grown(card.countdown, 4 * s), 30 * s, Palette::Ink);
    canvas.RoundedRect(card.countdown, 26 * s, rewarded ? Palette::Green : Palette::Orange);
    canvas.Text(card.countdown, CountdownText(view), 26 * s, Palette::White);
}

// Sizes follow the banner's height, not OverlayScale, so the contents fit whatever strip the
// service lays out.
void DrawBanner(Canvas& canvas, const Services::BannerView& view) {
    const Rect& r = view.layout;
    if (r.width <= 0 || r.height <= 0) return;
    // Alpha 0 counts as no colour given and falls back to ink. Any other colour is made opaque, so
    // the game does not show through.
    Color background = view.background.a > 0 ? WithAlpha(view.background, 1) : Palette::Ink;
    canvas.Fill(r, background);
    float h = r.height;
    Rect badge{r.x + 0.25f * h, r.y + 0.25f * h, 0.8f * h, 0.5f * h};
    canvas.RoundedRect(badge, 0.12f * h, Palette::Yellow);
    canvas.Text(badge, "Ad", 0.3f * h, Palette::Ink);
    // For a banner 540 wide and 100 high at x = 0, the badge ends at 105, and the name runs from
    // 130 to 515, leaving 25 free at the right. The width is held at 0 when the banner is too
    // narrow.
    Rect name{Right(badge) + 0.25f * h, r.y, std::max(0.0f, Right(r) - Right(badge) - 0.5f * h), h};
    canvas.Text(name, view.networkName, 0.36f * h, ReadableOn(background), TextAlignment::Left);
}

void DrawButton(Canvas& canvas, const Rect& r, const std::string& label, Color fill, Color text, float s) {
    canvas.RoundedRect(Moved(Grown(r, 4 * s), {0, 4 * s}), 22 * s, Palette::Ink);
    canvas.RoundedRect(Grown(r, 4 * s), 22 * s, Palette::Ink);
    canvas.RoundedRect(r, 18 * s, fill);
    canvas.Text(r, label, 24 * s, text);
}

void DrawReviewDialog(Canvas& canvas, int stars, int width, int height) {
    float s = OverlayScale(width, height);
    ReviewDialogLayout dialog = LayoutReviewDialog(width, height);
    // Translucent, unlike the ad card's backdrop: the game stays visible behind the dialog.
    canvas.Fill({0, 0, static_cast<float>(width), static_cast<float>(height)}, WithAlpha(Palette::Ink, 0.6f));
    canvas.Panel(dialog.panel, 32 * s, 5 * s, Palette::Cream);
    canvas.Text(dialog.title, "Enjoying Kestrun?", 30 * s, Palette::Ink);
    canvas.Text(dialog.message, "Tap a star to rate the game", 19 * s, WithAlpha(Palette::Ink, 0.75f));
    for (int i = 0; i < ReviewDialogLayout::Stars; ++i) {
        const Rect& r = dialog.stars[static_cast<std::size_t>(i)];
        float radius = r.width * 0.5f;
        canvas.Star(Centre(r), radius, Palette::Ink);
        // `stars` is the number chosen, so 3 fills indices 0 to 2. The smaller star over the ink
        // one leaves an outline.
        canvas.Star(Centre(r), radius - 4 * s, i < stars ? Palette::Yellow : Palette::Grey);
    }
    DrawButton(canvas, dialog.notNow, "Not now", Palette::Sand, Palette::Ink, s);
    // Grey until a star is chosen, matching Press, which ignores Submit until then.
    DrawButton(canvas, dialog.submit, "Submit", stars > 0 ? Palette::Green : Palette::Grey, Palette::White, s);
}

// Ends a press the game has already seen begin. The position is far outside the screen, so the
// release should not land on one of the game's buttons; the pointer id is kept so the game can
// match it to its Down.
Engine::PointerEvent OffScreenUp(const Engine::PointerEvent& event) {
    return {Engine::PointerPhase::Up, {-10000.0f, -10000.0f}, event.pointerId};
}

}  // namespace

float OverlayScale(int screenWidth, int screenHeight) {
    // The tighter direction decides, so the design always fits: 1080x1920 gives 2, but 1080x960
    // gives 1.
    float s = std::min(static_cast<float>(screenWidth) / DesignWidth, static_cast<float>(screenHeight) / DesignHeight);
    // Keeps the factor above zero for an empty or tiny screen.
    return std::max(s, 0.05f);
}

namespace {
// A panel of at most `width` x `height` design pixels (scaled by `s`), centred,
// keeping a margin from the screen's edges.
Rect CenteredPanel(int screenWidth, int screenHeight, float s, float width, float height) {
    const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
    const float margin = 24 * s;
    // For the panels used here the design width already leaves room for the margins. The screen
    // limit takes over when the 0.05 floor makes the scale larger than the screen allows, and the
    // outer max stops it going negative.
    const float pw = std::max(0.0f, std::min(w - 2 * margin, width * s));
    const float ph = std::max(0.0f, std::min(h - 2 * margin, height * s));
    return {(w - pw) * 0.5f, (h - ph) * 0.5f, pw, ph};
}
}  // namespace

// Title and subtitle are placed down from the panel's top, countdown and hint up from its bottom,
// and the picture takes the space between. At 540x960 the panel is 460x640 at (40, 160), the
// subtitle ends at 352, the hint starts at 672, and the picture gets 372 to 660.
AdCardLayout LayoutAdCard(int screenWidth, int screenHeight) {
    const float s = OverlayScale(screenWidth, screenHeight);
    AdCardLayout card;
    card.panel = CenteredPanel(screenWidth, screenHeight, s, 460, 640);
    const float pw = card.panel.width;
    const float closeSize = 64 * s;
    card.close = {Right(card.panel) - closeSize - 14 * s, card.panel.y + 14 * s, closeSize, closeSize};
    card.badge = {card.panel.x + 22 * s, card.panel.y + 26 * s, 64 * s, 36 * s};
    const float x = card.panel.x + 28 * s, iw = std::max(0.0f, pw - 56 * s);
    card.title = {x, card.panel.y + 100 * s, iw, 56 * s};
    card.subtitle = {x, Bottom(card.title) + 4 * s, iw, 32 * s};
    card.countdown = {x, Bottom(card.panel) - 28 * s - 60 * s, iw, 60 * s};
    card.hint = {x, card.countdown.y - 10 * s - 30 * s, iw, 30 * s};
    float pictureTop = Bottom(card.subtitle) + 20 * s;
    card.picture = {x, pictureTop, iw, std::max(0.0f, card.hint.y - 12 * s - pictureTop)};
    return card;
}

std::string CountdownText(const Services::FullscreenAdView& view) {
    int seconds = WholeSecondsLeft(view.remainingSeconds);
    if (view.format == AdFormat::Rewarded)
        return seconds > 0 ? "Reward in " + std::to_string(seconds) + " s" : "Reward earned";
    return seconds > 0 ? "Closes in " + std::to_string(seconds) + " s" : "Closing";
}

// There is no default case, so compilers that check enum switches can point out a format added
// later. A value outside the enum gets the plain "Ad".
std::string AdKindText(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "Interstitial ad";
        case AdFormat::Rewarded: return "Rewarded ad";
        case AdFormat::Banner: return "Banner ad";
        case AdFormat::AppOpen: return "App-open ad";
    }
    return "Ad";
}

// The button works while the countdown runs and turns grey once it reaches zero. A NaN also counts
// as disabled.
bool CloseEnabled(const Services::FullscreenAdView& view) { return view.remainingSeconds > 0; }

// Converts a y-down rect to a y-up one, still named by its lowest y: on a screen 960 high, a
// banner at y = 860 with height 100 comes out at y = 0.
Rect BannerToScreen(const Rect& layout, int screenHeight) {
    return {layout.x, static_cast<float>(screenHeight) - Bottom(layout), layout.width, layout.height};
}

ReviewDialogLayout LayoutReviewDialog(int screenWidth, int screenHeight) {
    const float s = OverlayScale(screenWidth, screenHeight);
    ReviewDialogLayout dialog;
    dialog.panel = CenteredPanel(screenWidth, screenHeight, s, 440, 300);
    const float pw = dialog.panel.width;
    const float x = dialog.panel.x + 28 * s, iw = std::max(0.0f, pw - 56 * s);
    dialog.title = {x, dialog.panel.y + 28 * s, iw, 44 * s};
    dialog.message = {x, Bottom(dialog.title) + 4 * s, iw, 30 * s};
    const float gap = 12 * s;
    // At 540x960 the inner width is 384, so up to 67.2 would fit and the wanted 52 is used. A
    // narrower panel shrinks the stars but keeps the gaps.
    const float star = std::max(0.0f, std::min(52 * s, (iw - 4 * gap) / ReviewDialogLayout::Stars));
    const float row = star * ReviewDialogLayout::Stars + gap * (ReviewDialogLayout::Stars - 1);
    // Centres the row: at 540x960 it is 5 * 52 + 4 * 12 = 308 wide, leaving 38 on either side.
    float starX = x + (iw - row) * 0.5f;
    const float starY = Bottom(dialog.message) + 20 * s;
    for (auto& r : dialog.stars) {
        r = {starX, starY, star, star};
        starX += star + gap;
    }
    const float bh = 60 * s, bw = std::max(0.0f, (iw - 20 * s) * 0.5f);
    const float by = Bottom(dialog.panel) - 28 * s - bh;
    dialog.notNow = {x, by, bw, bh};
    dialog.submit = {x + bw + 20 * s, by, bw, bh};
    return dialog;
}

// The rest of the card gives None, which Route still keeps from the game while the ad is up.
OverlayTarget AdCardTargetAt(const AdCardLayout& card, Vec2 point) {
    return card.close.Contains(point) ? OverlayTarget::Close : OverlayTarget::None;
}

// Star1 to Star5 must stay consecutive in the enum, as the index is added to Star1: i = 2 gives
// Star3.
OverlayTarget ReviewTargetAt(const ReviewDialogLayout& dialog, Vec2 point) {
    for (int i = 0; i < ReviewDialogLayout::Stars; ++i)
        if (dialog.stars[static_cast<std::size_t>(i)].Contains(point))
            return static_cast<OverlayTarget>(static_cast<int>(OverlayTarget::Star1) + i);
    if (dialog.notNow.Contains(point)) return OverlayTarget::NotNow;
    if (dialog.submit.Contains(point)) return OverlayTarget::Submit;
    return OverlayTarget::None;
}

// Applying it twice gives the starting point back, so it serves for both directions.
Vec2 ToTopLeft(Vec2 screen, int screenHeight) { return {screen.x, static_cast<float>(screenHeight) - screen.y}; }

// True when something takes over the whole screen; a banner does not. A service may be absent,
// which counts as showing nothing.
bool Overlays::Covering() const {
    auto* ads = engine_.Service<Services::IAdOverlay>();
    if (ads && ads->Fullscreen()) return true;
    auto* review = engine_.Service<Services::IReviewOverlay>();
    return review && review->Requested();
}

// The choice is kept here and not in the service, so it must be dropped once the dialog is gone.
// Otherwise the next dialog would open with the old stars filled.
void Overlays::ForgetClosedDialog() {
    auto* review = engine_.Service<Services::IReviewOverlay>();
    if (!review || !review->Requested()) stars_ = 0;
}

// Adds from bottom to top: banner, rating dialog, ad card. TargetAt asks in the opposite order, so
// a press goes to what is seen on top; change the two together.
void Overlays::AddTo(DrawList& list) {
    ForgetClosedDialog();
    const int width = engine_.ScreenWidth(), height = engine_.ScreenHeight();
    Canvas canvas(list, height);
    auto* ads = engine_.Service<Services::IAdOverlay>();
    if (ads)
        if (auto banner = ads->Banner()) DrawBanner(canvas, *banner);
    if (auto* review = engine_.Service<Services::IReviewOverlay>(); review && review->Requested())
        DrawReviewDialog(canvas, stars_, width, height);
    if (ads)
        if (auto view = ads->Fullscreen()) DrawAdCard(canvas, *view, width, height);
}

OverlayTarget Overlays::TargetAt(Vec2 topLeft) const {
    const int width = engine_.ScreenWidth(), height = engine_.ScreenHeight();
    auto* ads = engine_.Service<Services::IAdOverlay>();
    // Returns even when nothing is hit, so a dialog or banner hidden under the card cannot be
    // pressed.
    if (ads && ads->Fullscreen()) return AdCardTargetAt(LayoutAdCard(width, height), topLeft);
    if (auto* review = engine_.Service<Services::IReviewOverlay>(); review && review->Requested())
        return ReviewTargetAt(LayoutReviewDialog(width, height), topLeft);
    if (ads)
        if (auto banner = ads->Banner(); banner && banner->layout.width > 0 && banner->layout.Contains(topLeft))
            return OverlayTarget::Banner;
    return OverlayTarget::None;
}

// Checks the services' state again before acting, because TakeKey comes here without a hit test
// and an overlay may have closed since the press began.
void Overlays::Press(OverlayTarget target) {
    auto* ads = engine_.Service<Services::IAdOverlay>();
    auto* review = engine_.Service<Services::IReviewOverlay>();
    switch (target) {
        case OverlayTarget::Close:
            if (ads)
                if (auto view = ads->Fullscreen(); view && CloseEnabled(*view)) ads->RequestClose();
            break;
        case OverlayTarget::Star1: case OverlayTarget::Star2: case OverlayTarget::Star3:
        case OverlayTarget::Star4: case OverlayTarget::Star5:
            // Turns the target back into a count from 1 to 5: Star4 gives 4. Pressing another star
            // replaces the choice.
            stars_ = 1 + static_cast<int>(target) - static_cast<int>(OverlayTarget::Star1);
            break;
        case OverlayTarget::NotNow:
            if (review && review->Requested()) review->Dismiss();
            break;
        case OverlayTarget::Submit:
            if (review && review->Requested() && stars_ > 0) review->Dismiss();
            break;
        case OverlayTarget::Banner:
        case OverlayTarget::None: break;
    }
}

// Returns the event the game should see, possibly altered, or nothing when an overlay keeps it.
// The owner set on Down holds until Up, so a drag begun on an overlay does not reach the game when
// it leaves that overlay.
std::optional<Engine::PointerEvent> Overlays::Route(const Engine::PointerEvent& event) {
    ForgetClosedDialog();
    const Vec2 at = ToTopLeft(event.position, engine_.ScreenHeight());
    const bool covering = Covering();
    switch (event.phase) {
        case Engine::PointerPhase::Down: {
            OverlayTarget target = TargetAt(at);
            // A covering overlay claims the press even where it hits nothing, so taps on the
            // backdrop do not reach the game. A banner claims just its own area.
            if (covering || target == OverlayTarget::Banner) {
                owner_ = Owner::Overlay;
                pressed_ = target;
                return std::nullopt;
            }
            owner_ = Owner::Game;
            return event;
        }
        case Engine::PointerPhase::Move:
            if (owner_ == Owner::Overlay) return std::nullopt;
            if (covering) {
                // An overlay appeared in the middle of the game's drag. The game gets one
                // off-screen release, and with the owner cleared, further moves under the overlay
                // are dropped.
                bool gameHad = owner_ == Owner::Game;
                owner_ = Owner::Nobody;
                return gameHad ? std::optional(OffScreenUp(event)) : std::nullopt;
            }
            return event;
        case Engine::PointerPhase::Up: {
            Owner had = owner_;
            owner_ = Owner::Nobody;
            if (had == Owner::Overlay) {
                // Acts only if the finger lifts on the target it went down on, so sliding off a
                // button cancels it.
                if (TargetAt(at) == pressed_) Press(pressed_);
                pressed_ = OverlayTarget::None;
                return std::nullopt;
            }
            // An overlay opened with no Move in between. The game still needs its release, but not
            // at a place the overlay now covers.
            if (covering) return had == Owner::Game ? std::optional(OffScreenUp(event)) : std::nullopt;
            return event;
        }
    }
    return event;
}

// True means the game must not see the key. While an overlay covers the screen that holds for
// every key, pressed or released.
bool Overlays::TakeKey(const Engine::KeyEvent& key) {
    if (!Covering()) return false;
    if (key.down && (key.key == Engine::Key::Escape || key.key == Engine::Key::Back)) {
        auto* ads = engine_.Service<Services::IAdOverlay>();
        // The ad lies on top, so it is answered first. Closing still goes through Press and does
        // nothing once the countdown is over.
        if (ads && ads->Fullscreen())
            Press(OverlayTarget::Close);
        else
            Press(OverlayTarget::NotNow);
    }
    return true;
}

}  // namespace Brindlo::Frontend
