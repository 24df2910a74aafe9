#pragma once
// App-open ads: keeps one ad loaded (stepping through the unit ids when a load
// fails, retrying for ever, reloading an ad older than four hours), decides
// whether it may be shown now and reports what it earned. AoaLauncher says when
// to ask.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Ads/AppOpenAdsMode.h"
#include "platform/services/app_open_ads.h"

namespace Brindlo::Ads {

class AppOpenAdLoadedEvent;
class AppOpenAdDismissedEvent;

class AppOpenAdsManager {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr int AoaExpirationHours = 4;
    static constexpr float RetryTimeInSeconds = 16.0f;  // after the last unit id failed
    static constexpr float ShortTimeInSeconds = 0.5f;   // before the next unit id
    static constexpr const char* SimulatorDeviceId = "SIMULATOR";

    // The running engine's manager, made on first use.
    static AppOpenAdsManager& Instance();

    AppOpenAdsManager();
    ~AppOpenAdsManager();
    AppOpenAdsManager(const AppOpenAdsManager&) = delete;
    AppOpenAdsManager& operator=(const AppOpenAdsManager&) = delete;

    // Starts the service, then loads the first ad. Begins from a clean state:
    // no ad, nothing on screen.
    void Initialize();
    void LoadAppOpenAd();
    void ShowAoaIfAvailable(AppOpenAdsMode mode);
    bool ShouldShowAoa(AppOpenAdsMode mode);
    bool IsSupportMode(AppOpenAdsMode mode) const;
    void DestroyAd();
    // The unit to load next; empty when no unit id is configured.
    std::string GetAoaUnitID();
    // A ready ad that is not too old; finding an old one starts its reload.
    bool IsAoaAvailable();

    // A mediated interstitial or rewarded ad is on screen, or closed during this
    // frame or the one before: the return to the app that its closing may bring
    // must not open another ad over it.
    bool OtherFullscreenAdShowing() const;
    void SetOtherFullscreenAdShowing(bool showing);

    // The service's answers, on the main thread.
    void HandleInitCompleteAction();
    void HandleAoaLoaded(std::shared_ptr<Platform::IAppOpenAd> ad, std::optional<Platform::AppOpenAdError> error);
    void HandleAoaLoadFailed(const Platform::AppOpenAdError& error);
    void HandleAoaDidPresentFullScreenContent();
    void HandleAoaDidDismissFullscreenContent();
    void HandleAoaFailedToPresentFullScreenContent(const Platform::AppOpenAdError& error);
    void HandleAoaDidRecordImpression() {}
    void HandleAoaPaidEvent(const Platform::AdValue& value);

    // Where "now" comes from for the age of an ad (tests move it by hand).
    void SetWallClock(WallClock clock) { wallClock = std::move(clock); }

    // Tried in turn; empty until Initialize takes the build's one from the settings.
    std::vector<std::string> AoaUnitIds;
    AppOpenAdsMode ConfigMode = AppOpenAdsMode::None;
    std::shared_ptr<Platform::IAppOpenAd> appOpenAd;
    // From the show request until the ad closes or fails to open.
    bool isShowingAppOpenAd = false;
    std::chrono::system_clock::time_point aoaLoadedTime;
    int unitIdIndex = 0;

private:
    class AdListener;

    std::chrono::system_clock::time_point Now() const;
    void ScheduleLoad(float delay);

    std::shared_ptr<AdListener> listener;
    AppOpenAdLoadedEvent* aoaLoadedEvent = nullptr;
    AppOpenAdDismissedEvent* aoaDismissedEvent = nullptr;
    WallClock wallClock;
    // Each load gets the next number; an answer to an older one is stale.
    std::uint64_t loadSerial = 0;
    bool otherFullscreenAdShowing = false;
    std::optional<std::uint64_t> otherAdClosedFrame;
};

}  // namespace Brindlo::Ads
