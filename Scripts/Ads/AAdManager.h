/*
 * Defines the abstract ad manager the game talks to, so callers need no knowledge of the mediation
 * service behind it. Control goes in through the pure virtual load, show and query calls, and news
 * comes back through the notification members. An implementation reports by calling an On method,
 * which dispatches the matching notification with the manager itself as sender. Handlers therefore
 * depend on this type alone.
 */
#pragma once
// The contract every part of the game uses for mediated ads.
#include "Scripts/Ads/AdPlacement.h"
#include "Scripts/Ads/AppOpenAdsMode.h"
#include "Scripts/Events/ANuboEvent.h"
#include "platform/engine/core/Math.h"

namespace Brindlo::Ads {

class AAdManager;
// Handlers receive the manager and the argument; added and removed by identity.
using AdNotification = Kestrun::ANuboEvent<AAdManager*, const AdEventArgs&>;

class AAdManager {
public:
    // Placement name for a rewarded ad watched to go on playing. MaxAdManager stores it when the
    // ad is shown and compares it again when the reward arrives, to decide whether to raise
    // OnRewardedAdsContinue.
    static constexpr const char* ViewAdsToContinue = "ViewAdsToContinue";
    virtual ~AAdManager() = default;

    // Named after themselves, so a trace tells the twelve apart.
    AdNotification InterstitialAdReady{"InterstitialAdReady"}, InterstitialAdNotAvailable{"InterstitialAdNotAvailable"},
        InterstitialAdOpening{"InterstitialAdOpening"}, InterstitialAdShowFailed{"InterstitialAdShowFailed"},
        InterstitialAdShowSucceeded{"InterstitialAdShowSucceeded"}, InterstitialAdClosed{"InterstitialAdClosed"},
        RewardedAdReady{"RewardedAdReady"}, RewardedAdShowFailed{"RewardedAdShowFailed"},
        RewardedAdOpened{"RewardedAdOpened"}, RewardedAdDismissed{"RewardedAdDismissed"},
        RewardedForCount{"RewardedForCount"}, RewardedAdsContinue{"RewardedAdsContinue"};

    // An override of this or the other On methods must call the base or dispatch itself, otherwise
    // subscribers hear nothing.
    virtual void OnInterstitialAdReady(const AdEventArgs& a) { InterstitialAdReady.Dispatch(this, a); }
    virtual void OnInterstitialAdNotAvailable(const AdEventArgs& a) { InterstitialAdNotAvailable.Dispatch(this, a); }
    virtual void OnInterstitialAdOpening(const AdEventArgs& a) { InterstitialAdOpening.Dispatch(this, a); }
    virtual void OnInterstitialAdShowFailed(const AdEventArgs& a) { InterstitialAdShowFailed.Dispatch(this, a); }
    virtual void OnInterstitialAdShowSucceeded(const AdEventArgs& a) { InterstitialAdShowSucceeded.Dispatch(this, a); }
    virtual void OnInterstitialAdClosed(const AdEventArgs& a) { InterstitialAdClosed.Dispatch(this, a); }
    virtual void OnRewardedAdReady(const AdEventArgs& a) { RewardedAdReady.Dispatch(this, a); }
    virtual void OnRewardedAdShowFailed(const AdEventArgs& a) { RewardedAdShowFailed.Dispatch(this, a); }
    virtual void OnRewardedAdOpened(const AdEventArgs& a) { RewardedAdOpened.Dispatch(this, a); }
    virtual void OnRewardedAdDismissed(const AdEventArgs& a) { RewardedAdDismissed.Dispatch(this, a); }
    virtual void OnRewardedForCount(const AdEventArgs& a) { RewardedForCount.Dispatch(this, a); }
    virtual void OnRewardedAdsContinue(const AdEventArgs& a) { RewardedAdsContinue.Dispatch(this, a); }

    virtual void Init(bool isProductionMode) = 0;
    // The availability queries tell whether an ad can be shown now. They start no load in
    // MaxAdManager.
    virtual bool IsInterstitialAdAvailable() = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    virtual bool IsBannerAvailable() = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual void LoadRewardedVideoAd() = 0;
    virtual void LoadBannerAd() = 0;
    virtual void DisplayBannerAd() = 0;
    virtual void HideBannerAd() = 0;
    virtual Engine::Rect GetBannerLayout() = 0;
    // True means a show was requested, not that the ad was watched; the outcome arrives later
    // through callbacks.
    virtual bool ShowInterstitialAd() = 0;
    virtual bool ShowAdsToContinue() = 0;
    virtual bool HasUserConsent() = 0;
    virtual bool IsInitialized() = 0;
    virtual void LoadAppOpenAd() = 0;
    virtual void ShowAOAIfAvailable(AppOpenAdsMode mode) = 0;
};

}  // namespace Brindlo::Ads
