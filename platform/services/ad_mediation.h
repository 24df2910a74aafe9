#pragma once
// The ad mediation service (interstitial, rewarded and banner ads of many
// networks under one SDK) and the second ad network that is only initialised.
// Implementations deliver every callback on the main thread.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Math.h"

namespace Brindlo::Platform {

enum class AdFormat { Interstitial, Rewarded, Banner, AppOpen };

struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Interstitial;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars
};

struct AdError {
    static constexpr int Unspecified = -1;
    static constexpr int NetworkError = -1000;
    static constexpr int NoNetwork = -1009;
    static constexpr int NoFill = 204;
    static constexpr int AlreadyShowing = -23;  // another fullscreen ad is on screen
    static constexpr int NotReady = -24;        // show asked for an ad that is not loaded
    static constexpr int DisplayFailed = -4205;
    int code = 0;
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { BottomCenter, TopCenter };

class IAdMediationListener {
public:
    virtual ~IAdMediationListener() = default;
    virtual void OnSdkInitialized() {}
    virtual void OnAdLoaded(AdFormat, const std::string& /*unitId*/, const AdInfo&) {}
    virtual void OnAdLoadFailed(AdFormat, const std::string& /*unitId*/, const AdError&) {}
    virtual void OnAdDisplayed(AdFormat, const std::string& /*unitId*/, const AdInfo&) {}
    virtual void OnAdDisplayFailed(AdFormat, const std::string& /*unitId*/, const AdError&, const AdInfo&) {}
    virtual void OnAdHidden(AdFormat, const std::string& /*unitId*/, const AdInfo&) {}
    virtual void OnAdClicked(AdFormat, const std::string& /*unitId*/, const AdInfo&) {}
    virtual void OnAdRevenuePaid(AdFormat, const std::string& /*unitId*/, const AdInfo&) {}
    virtual void OnRewardReceived(const std::string& /*unitId*/, const AdReward&, const AdInfo&) {}
};

class IAdMediation {
public:
    virtual ~IAdMediation() = default;
    // Held weakly: a listener that is gone hears nothing.
    virtual void SetListener(std::weak_ptr<IAdMediationListener> listener) = 0;
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool HasUserConsent() const = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;

    virtual void LoadRewarded(const std::string& unitId) = 0;
    virtual bool IsRewardedReady(const std::string& unitId) const = 0;
    virtual void ShowRewarded(const std::string& unitId) = 0;

    virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& unitId, const std::string& key, const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& unitId, Engine::Color color) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;
    // Screen pixels; width 0 or less while there is no banner.
    virtual Engine::Rect GetBannerLayout(const std::string& unitId) const = 0;
};

// The social platform's ad network: initialised and told its data-processing options.
class ISecondAdNetwork {
public:
    virtual ~ISecondAdNetwork() = default;
    virtual void Initialize() = 0;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
};

}  // namespace Brindlo::Platform
