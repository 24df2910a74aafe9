#pragma once
// The ad mediation stand-in: interstitial, rewarded and banner units that fill,
// fail and pay as the settings say, with every callback brought to the main
// thread by the courier. Fullscreen ads take the shared ad stage for their time
// on screen; the front end sees them through the overlay.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ad_mediation.h"
#include "services/local/Common.h"
#include "services/local/LocalSettings.h"

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Services {

class AdStage;
class Courier;
class EventStore;

class LocalAdMediation final : public Platform::IAdMediation, public std::enable_shared_from_this<LocalAdMediation> {
public:
    LocalAdMediation(Engine::Engine& engine, std::shared_ptr<Courier> courier, std::shared_ptr<AdStage> stage,
                     const LocalServiceSettings& settings);
    ~LocalAdMediation() override;

    void SetListener(std::weak_ptr<Platform::IAdMediationListener> listener) override { listener_ = std::move(listener); }
    void SetSdkKey(const std::string& sdkKey) override;
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    bool HasUserConsent() const override { return settings_.hasUserConsent; }

    void LoadInterstitial(const std::string& unitId) override { Load(Platform::AdFormat::Interstitial, unitId); }
    bool IsInterstitialReady(const std::string& unitId) const override;
    void ShowInterstitial(const std::string& unitId) override { Show(Platform::AdFormat::Interstitial, unitId); }

    void LoadRewarded(const std::string& unitId) override { Load(Platform::AdFormat::Rewarded, unitId); }
    bool IsRewardedReady(const std::string& unitId) const override;
    void ShowRewarded(const std::string& unitId) override { Show(Platform::AdFormat::Rewarded, unitId); }

    void CreateBanner(const std::string& unitId, Platform::BannerPosition position) override;
    void SetBannerExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) override;
    void SetBannerBackgroundColor(const std::string& unitId, Engine::Color color) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    Engine::Rect GetBannerLayout(const std::string& unitId) const override;

    // What the banner was given, for tools and tests.
    std::optional<std::string> BannerExtraParameter(const std::string& key) const;

    struct LoadOutcome {
        bool filled = false;
        int code = 0;
        std::string message;
    };

private:
    struct Unit {
        Platform::AdFormat format = Platform::AdFormat::Interstitial;
        std::string id;
        FullscreenUnitSettings settings;
        bool loading = false;
        bool ready = false;
        Platform::AdInfo info;     // of the ad that is ready
        Platform::AdInfo showing;  // of the ad on screen
        std::uint64_t showToken = 0;  // the stage's token while this unit's ad is up
    };
    struct Banner {
        std::string id;
        bool created = false;
        bool loading = false;
        bool hasCreative = false;  // loaded at least once: a refresh that fails keeps the old one up
        bool visible = false;
        Platform::BannerPosition position = Platform::BannerPosition::BottomCenter;
        Engine::Color background{0, 0, 0, 0};
        std::map<std::string, std::string> extras;
        Platform::AdInfo info;
    };

    Unit* FindUnit(Platform::AdFormat format, const std::string& unitId);
    const Unit* FindUnit(Platform::AdFormat format, const std::string& unitId) const;
    void WhenInitialized(std::function<void()> action);
    void Load(Platform::AdFormat format, const std::string& unitId);
    void RequestFill(double latency, double fillRate, std::function<void(const LoadOutcome&)> finish);
    void FinishLoad(Platform::AdFormat format, const std::string& unitId, const LoadOutcome& outcome);
    void Show(Platform::AdFormat format, const std::string& unitId);
    void RequestClose(Platform::AdFormat format);
    void FinishDisplay(Platform::AdFormat format, std::uint64_t token, bool failed);
    void CloseFullscreen(Platform::AdFormat format, std::uint64_t token, bool fullTime);
    void StartBannerLoad();
    void FinishBannerLoad(const LoadOutcome& outcome);
    void PayBanner();
    Engine::Rect BannerLayout() const;
    bool IsBanner(const std::string& unitId) const { return banner_.created && unitId == banner_.id; }
    Platform::AdInfo Info(Platform::AdFormat format, const std::string& unitId, double revenue) const;
    void Fail(Platform::AdFormat format, const std::string& unitId, int code, std::string message);
    template <class F>
    void Tell(F f) const {
        if (auto l = listener_.lock()) f(*l);
    }

    Engine::Engine& engine_;
    std::shared_ptr<Courier> courier_;
    std::shared_ptr<AdStage> stage_;
    AdMediationSettings settings_;
    std::string sdkKey_;           // the configured key, to check what the game sets
    std::string bannerUnitId_;
    std::shared_ptr<RandomStream> random_;  // drawn on the courier's worker only
    std::weak_ptr<Platform::IAdMediationListener> listener_;
    std::map<Platform::AdFormat, Unit> units_;
    Banner banner_;
    bool keyAccepted_ = false;
    bool initializing_ = false;
    bool initialized_ = false;
    std::vector<std::function<void()>> afterInit_;
    std::uint64_t refreshGeneration_ = 0;
};

// The social platform's ad network: initialised, and told its data-processing options.
class LocalSecondAdNetwork final : public Platform::ISecondAdNetwork {
public:
    LocalSecondAdNetwork(Engine::Engine& engine, std::shared_ptr<EventStore> store)
        : engine_(engine), store_(std::move(store)) {}
    void Initialize() override;
    void SetDataProcessingOptions(const std::vector<std::string>& options) override;

    bool IsInitialized() const { return initialized_; }
    const std::optional<std::vector<std::string>>& DataProcessingOptions() const { return options_; }

private:
    Engine::Engine& engine_;
    std::shared_ptr<EventStore> store_;
    bool initialized_ = false;
    std::optional<std::vector<std::string>> options_;
};

}  // namespace Brindlo::Services
