#pragma once
// What the local services put over the game in a window: the fullscreen ad card
// (interstitial, rewarded, app-open), the banner strip and the store's rating
// dialog. They are drawn as screen commands after the game's own, and they take
// the pointer and keys while they cover the game. No SDL here: the layout and the
// routing are plain functions and a plain class, tested without a display.
//
// Layout rectangles are screen pixels with the origin at the top-left, y down, the
// way ads report their layout; the engine's screen commands and pointer events
// are y up, and the functions below convert at the edges.
#include <array>
#include <optional>
#include <string>

#include "platform/services/ad_mediation.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/render/Render.h"
#include "platform/services/review.h"
#include "services/Overlays.h"

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Frontend {

// Design units to pixels: the overlays are laid out for a 540x960 portrait screen
// and scaled to fit the one they are on.
float OverlayScale(int screenWidth, int screenHeight);

struct AdCardLayout {
    Engine::Rect panel;
    Engine::Rect close;
    Engine::Rect badge;      // "Ad"
    Engine::Rect title;      // the network's name
    Engine::Rect subtitle;   // which kind of ad
    Engine::Rect picture;
    Engine::Rect countdown;
    Engine::Rect hint;       // rewarded: what closing early costs
};
AdCardLayout LayoutAdCard(int screenWidth, int screenHeight);

// "Closes in 5 s", "Reward in 12 s"; whole seconds rounded up, so the number the
// player sees is never lower than what is left.
std::string CountdownText(const Services::FullscreenAdView& view);
std::string AdKindText(Platform::AdFormat format);
// The close button works while the ad has time left; at zero it closes by itself.
bool CloseEnabled(const Services::FullscreenAdView& view);

// The banner's layout (top-left origin) as a y-up screen rectangle.
Engine::Rect BannerToScreen(const Engine::Rect& layout, int screenHeight);

struct ReviewDialogLayout {
    static constexpr int Stars = 5;
    Engine::Rect panel;
    Engine::Rect title;
    Engine::Rect message;
    std::array<Engine::Rect, Stars> stars;
    Engine::Rect notNow;
    Engine::Rect submit;
};
ReviewDialogLayout LayoutReviewDialog(int screenWidth, int screenHeight);

// What a point on an overlay (top-left origin) would press.
enum class OverlayTarget { None, Close, Star1, Star2, Star3, Star4, Star5, NotNow, Submit, Banner };
OverlayTarget AdCardTargetAt(const AdCardLayout& card, Engine::Vec2 point);
OverlayTarget ReviewTargetAt(const ReviewDialogLayout& dialog, Engine::Vec2 point);

// A point in the engine's y-up screen pixels as a top-left-origin point.
Engine::Vec2 ToTopLeft(Engine::Vec2 screen, int screenHeight);

// The overlays of one engine's services. Main thread only; the services are
// looked up each time, so a missing one simply shows nothing.
class Overlays {
public:
    explicit Overlays(Engine::Engine& engine) : engine_(engine) {}

    // Appends what is up, as screen commands drawn after (over) the game's.
    void AddTo(Engine::DrawList& list);

    // A pointer event (engine screen pixels, y up) on its way to the game. Returns
    // what the game gets: the event, nothing (an overlay took it), or, for a press
    // the game had when an overlay came up, an Up off the screen so nothing under
    // the overlay is clicked.
    std::optional<Engine::PointerEvent> Route(const Engine::PointerEvent& event);
    // True when an overlay took the key; Escape and Back close what is up.
    bool TakeKey(const Engine::KeyEvent& key);

    // A fullscreen ad or the rating dialog covers the game.
    bool Covering() const;
    int ChosenStars() const { return stars_; }

private:
    enum class Owner { Nobody, Game, Overlay };

    OverlayTarget TargetAt(Engine::Vec2 topLeft) const;
    void Press(OverlayTarget target);
    void ForgetClosedDialog();

    Engine::Engine& engine_;
    Owner owner_ = Owner::Nobody;
    OverlayTarget pressed_ = OverlayTarget::None;
    int stars_ = 0;  // the rating picked in the dialog now up; 0 none
};

}  // namespace Brindlo::Frontend
