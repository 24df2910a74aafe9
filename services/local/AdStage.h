#pragma once
// The one screen that fullscreen ads take turns on, plus the banner strip: the
// mediated ads and the app-open ads share it, so two fullscreen ads are never up
// at once. It answers the front end's overlay queries. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/services/ad_mediation.h"
#include "services/Overlays.h"

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Services {

class AdStage final : public Services::IAdOverlay {
public:
    explicit AdStage(Engine::Engine& engine) : engine_(engine) {}

    struct Occupant {
        Platform::AdFormat format = Platform::AdFormat::Interstitial;
        std::string adUnitId;
        std::string networkName;
        double closesAt = 0;             // unscaled time
        std::function<void()> onClose;   // the player pressed close
    };
    // A token for Release, or 0 when another ad is on screen.
    std::uint64_t Claim(Occupant occupant);
    void Release(std::uint64_t token);
    bool Busy() const { return token_ != 0; }

    using BannerSource = std::function<std::optional<Services::BannerView>()>;
    void SetBannerSource(BannerSource source) { bannerSource_ = std::move(source); }

    std::optional<Services::FullscreenAdView> Fullscreen() const override;
    void RequestClose() override;
    std::optional<Services::BannerView> Banner() const override;

private:
    Engine::Engine& engine_;
    Occupant occupant_;
    std::uint64_t token_ = 0;
    std::uint64_t nextToken_ = 1;
    BannerSource bannerSource_;
};

}  // namespace Brindlo::Services
