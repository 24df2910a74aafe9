#pragma once
// What the local stand-ins have on screen, for a front end or a bot to show in its
// place and press: the fullscreen ad, the banner and the rating sheet. A device draws
// these itself, so the game never sees them; the stand-ins provide them as services
// (engine.Service<Services::IAdOverlay>()).
#include <optional>
#include <string>

#include "platform/engine/core/Math.h"
#include "platform/services/ad_mediation.h"

namespace Brindlo::Services {

// What a front end draws where an ad would be. Devices draw real ads themselves;
// the local stand-ins only say what is on screen, so a window or a bot can show a
// placeholder and press its close button.
struct FullscreenAdView {
    Platform::AdFormat format = Platform::AdFormat::Interstitial;
    std::string adUnitId;
    std::string networkName;
    double remainingSeconds = 0;  // until it closes by itself, in real (unscaled) seconds
};

struct BannerView {
    std::string adUnitId;
    std::string networkName;
    Engine::Rect layout;  // screen pixels, origin top left
    Engine::Color background;
};

class IAdOverlay {
public:
    virtual ~IAdOverlay() = default;
    // The fullscreen ad on screen (interstitial, rewarded or app-open), if any.
    virtual std::optional<FullscreenAdView> Fullscreen() const = 0;
    // The player's close button: the ad closes at the next frame. A rewarded ad
    // closed before its full time grants nothing.
    virtual void RequestClose() = 0;
    // The banner while it is loaded and shown.
    virtual std::optional<BannerView> Banner() const = 0;
};

// The store's rating sheet while it is up, for a front end to draw in its place.
struct ReviewOverlayView {
    double remainingSeconds = 0;  // until it goes by itself, in real (unscaled) seconds
};

class IReviewOverlay {
public:
    virtual ~IReviewOverlay() = default;
    virtual std::optional<ReviewOverlayView> Requested() const = 0;
    // The player closed the sheet: the launch completes at the next frame.
    virtual void Dismiss() = 0;
};

}  // namespace Brindlo::Services
