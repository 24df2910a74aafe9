#pragma once
// Mediated interstitial, rewarded and banner ads: keeps each fullscreen format
// loaded, retries failed loads with a doubling delay capped at 64 s, and
// announces fullscreen ads on the event bus.
#include <memory>
#include <string>

#include "Scripts/Ads/AAdManager.h"
#include "platform/services/ad_mediation.h"

namespace Brindlo::Kestrun {
class FullscreenAdsShownEvent;
class FullscreenAdsHiddenEvent;
class BannerLoadedEvent;
class IntersShowCompletedEvent;
}  // namespace Brindlo::Kestrun

namespace Brindlo::Ads {

class MaxAdManager : public AAdManager {
public:
    MaxAdManager();
    ~MaxAdManager() override;

    void Init(bool isProductionMode) override;
    bool IsInterstitialAdAvailable() override;
    bool IsRewardedVideoAvailable() override;
    bool IsBannerAvailable() override { return hasLoadedBanner; }
    void LoadInterstitialAd() override;
    void LoadRewardedVideoAd() override;
    void LoadBannerAd() override {}  // the banner loads from its creation on
    void DisplayBannerAd() override;
    void HideBannerAd() override;
    Engine::Rect GetBannerLayout() override;
    bool ShowInterstitialAd() override;
    bool ShowAdsToContinue() override;
    bool HasUserConsent() override;
    bool IsInitialized() override;
    void LoadAppOpenAd() override {}
    void ShowAOAIfAvailable(AppOpenAdsMode) override {}

    // 2^min(6, n) seconds after n consecutive failures.
    static float RetryDelay(int consecutiveFailures);

    int intersRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    std::string currentRewardedPlacement;
    bool hasLoadedBanner = false;

private:
    class Listener;
    friend class Listener;

    Platform::IAdMediation* Service() const;
    void OnSdkInitialized();
    void OnInterstitialLoaded();
    void OnInterstitialLoadFailed(const Platform::AdError& error);
    void OnInterstitialDisplayFailed();
    void OnInterstitialHidden();
    void OnRewardedLoaded();
    void OnRewardedLoadFailed();
    void OnRewardedDisplayFailed();
    void OnRewardedHidden();
    void OnRewardReceived(const Platform::AdReward& reward);
    void OnRevenuePaid(Platform::AdFormat format, const Platform::AdInfo& info);
    void OnBannerLoaded();
    void OnBannerLoadFailed();
    void ScheduleRetry(void (MaxAdManager::*load)(), int attempt);

    std::shared_ptr<Listener> listener;
    Kestrun::FullscreenAdsShownEvent* adsShownEvent = nullptr;
    Kestrun::FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    Kestrun::BannerLoadedEvent* bannerLoadedEvent = nullptr;
    Kestrun::IntersShowCompletedEvent* intersCompletedEvent = nullptr;
};

}  // namespace Brindlo::Ads
