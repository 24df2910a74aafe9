/*
 * Lends the screen to one fullscreen ad at a time: Claim hands out a token, zero meaning that the
 * screen is free or the claim refused, and the stage stays taken until Release gets that same
 * token.
 */
#include "services/local/AdStage.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"

namespace Brindlo::Services {

std::uint64_t AdStage::Claim(Occupant occupant) {
    if (token_ != 0) return 0;
    occupant_ = std::move(occupant);
    token_ = nextToken_++;
    return token_;
}

void AdStage::Release(std::uint64_t token) {
    // A late Release(1) cannot remove the ad that now holds token 2.
    if (token == 0 || token != token_) return;
    token_ = 0;
    occupant_ = {};
}

std::optional<Services::FullscreenAdView> AdStage::Fullscreen() const {
    if (token_ == 0) return std::nullopt;
    Services::FullscreenAdView view;
    view.format = occupant_.format;
    view.adUnitId = occupant_.adUnitId;
    view.networkName = occupant_.networkName;
    // Past closesAt this stays at 0 until Release.
    view.remainingSeconds = std::max(0.0, occupant_.closesAt - engine_.Time().unscaledTime);
    return view;
}

void AdStage::RequestClose() {
    if (token_ != 0 && occupant_.onClose) occupant_.onClose();
}

std::optional<Services::BannerView> AdStage::Banner() const {
    return bannerSource_ ? bannerSource_() : std::nullopt;
}

}  // namespace Brindlo::Services
