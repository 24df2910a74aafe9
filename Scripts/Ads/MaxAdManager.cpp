/*
 * Implements the ad manager on top of the mediation service. Init hands the service a Listener,
 * whose callbacks are sorted by ad format and passed to the private On methods. Interstitial and
 * rewarded ads follow the same cycle: load, show, then load the next one when the ad is hidden or
 * fails to display, with growing delays after failed loads. Showing one sends the fullscreen shown
 * signal, and its end sends the hidden signal, which AoaLauncher uses to hold back app-open ads.
 * An absent service or empty unit id turns the format concerned off.
 */
#include "Scripts/Ads/MaxAdManager.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/TaskUtil.h"
#include "platform/engine.h"

namespace Brindlo::Ads {

using Platform::AdError;
using Platform::AdFormat;
using Platform::AdInfo;

// Routes the service's callbacks (already on the main thread) to the manager.
class MaxAdManager::Listener : public Platform::IAdMediationListener {
public:
    explicit Listener(MaxAdManager& manager) : manager_(manager) {}
    void OnSdkInitialized() override { manager_.OnSdkInitialized(); }
    // App-open ads match no branch here or in the failure callback; AppOpenAdsManager handles
    // those itself.
    void OnAdLoaded(AdFormat f, const std::string&, const AdInfo&) override {
        if (f == AdFormat::Interstitial) manager_.OnInterstitialLoaded();
        else if (f == AdFormat::Rewarded) manager_.OnRewardedLoaded();
        else if (f == AdFormat::Banner) manager_.OnBannerLoaded();
    }
    void OnAdLoadFailed(AdFormat f, const std::string&, const AdError& e) override {
        if (f == AdFormat::Interstitial) manager_.OnInterstitialLoadFailed(e);
        else if (f == AdFormat::Rewarded) manager_.OnRewardedLoadFailed();
        else if (f == AdFormat::Banner) manager_.OnBannerLoadFailed();
    }
    // Only the two fullscreen formats are handled, since they alone announced themselves with a
    // shown signal that must be balanced.
    void OnAdDisplayFailed(AdFormat f, const std::string&, const AdError&, const AdInfo&) override {
        if (f == AdFormat::Interstitial) manager_.OnInterstitialDisplayFailed();
        else if (f == AdFormat::Rewarded) manager_.OnRewardedDisplayFailed();
    }
    void OnAdHidden(AdFormat f, const std::string&, const AdInfo&) override {
        if (f == AdFormat::Interstitial) manager_.OnInterstitialHidden();
        else if (f == AdFormat::Rewarded) manager_.OnRewardedHidden();
    }
    void OnAdRevenuePaid(AdFormat f, const std::string&, const AdInfo& info) override { manager_.OnRevenuePaid(f, info); }
    void OnRewardReceived(const std::string&, const Platform::AdReward& r, const AdInfo&) override {
        manager_.OnRewardReceived(r);
    }

private:
    MaxAdManager& manager_;
};

namespace {
const Kestrun::ServiceSettings& Settings() {
    // Static, so the reference outlives the call; its empty ids make the availability checks fail.
    static const Kestrun::ServiceSettings none;
    auto* config = Kestrun::GameConfigManager::Instance();
    return config ? config->Services() : none;
}
}  // namespace

MaxAdManager::MaxAdManager()
    : listener(std::make_shared<Listener>(*this)),
      adsShownEvent(&Kestrun::Signals::Get<Kestrun::FullscreenAdsShownEvent>()),
      adsHiddenEvent(&Kestrun::Signals::Get<Kestrun::FullscreenAdsHiddenEvent>()),
      bannerLoadedEvent(&Kestrun::Signals::Get<Kestrun::BannerLoadedEvent>()),
      intersCompletedEvent(&Kestrun::Signals::Get<Kestrun::IntersShowCompletedEvent>()) {}
MaxAdManager::~MaxAdManager() = default;

Platform::IAdMediation* MaxAdManager::Service() const {
    Engine::Engine* engine = Engine::Engine::TryInstance();
    return engine ? engine->Service<Platform::IAdMediation>() : nullptr;
}

// Doubles with each failure in a row and stops at the sixth: 1 gives 2 seconds, 3 gives 8, 6 or
// more give 64.
float MaxAdManager::RetryDelay(int consecutiveFailures) {
    return std::pow(2.0f, static_cast<float>(std::min(6, consecutiveFailures)));
}

void MaxAdManager::Init(bool) {
    hasLoadedBanner = false;
    intersRetryAttempt = 0;
    rewardedRetryAttempt = 0;
    Platform::IAdMediation* service = Service();
    const auto& settings = Settings();
    if (!service || settings.mediationSdkKey.empty()) {
        Engine::Log::Warning("ad mediation is off: no service or no valid SDK key");
        return;
    }
    // The listener goes in before Initialize, so the initialised callback cannot be missed.
    service->SetListener(listener);
    service->SetSdkKey(settings.mediationSdkKey);
    service->Initialize();
    // The banner is the one format set up here; the others wait for their load calls.
    if (!settings.bannerUnitId.empty()) {
        service->CreateBanner(settings.bannerUnitId, Platform::BannerPosition::BottomCenter);
        service->SetBannerExtraParameter(settings.bannerUnitId, "adaptive_banner", "false");
        service->SetBannerBackgroundColor(settings.bannerUnitId, {0.5f, 0.5f, 0.5f, 1});
    }
}

void MaxAdManager::OnSdkInitialized() {
    Kestrun::Signals::Get<Kestrun::AdManagerInitializedEvent>().Dispatch();
    // The second network is optional. Its options are set once mediation reports that it is
    // initialised.
    if (auto* network = Engine::Engine::Instance().Service<Platform::ISecondAdNetwork>())
        network->SetDataProcessingOptions({});
}

bool MaxAdManager::IsInitialized() {
    auto* service = Service();
    return service && service->IsInitialized();
}

bool MaxAdManager::HasUserConsent() {
    auto* service = Service();
    return service && service->HasUserConsent();
}

// ---- interstitial ----------------------------------------------------------------

bool MaxAdManager::IsInterstitialAdAvailable() {
    auto* service = Service();
    return service && !Settings().interstitialUnitId.empty() && service->IsInterstitialReady(Settings().interstitialUnitId);
}

// Does nothing when an ad is already ready, so delayed retries and reloads after showing can all
// call it freely.
void MaxAdManager::LoadInterstitialAd() {
    auto* service = Service();
    if (!service || Settings().interstitialUnitId.empty() || IsInterstitialAdAvailable()) return;
    service->LoadInterstitial(Settings().interstitialUnitId);
}

bool MaxAdManager::ShowInterstitialAd() {
    if (!IsInterstitialAdAvailable()) return false;
    // Service() needs no null check here: the availability test above has just found it.
    Service()->ShowInterstitial(Settings().interstitialUnitId);
    adsShownEvent->Dispatch();
    return true;
}

void MaxAdManager::OnInterstitialLoaded() {
    Analytics::GameAnalytics::SendIntersMaxLoadedToAttribution();
    // A success ends the run of failures, so the next failure starts again at 2 seconds.
    intersRetryAttempt = 0;
    if (auto* game = Kestrun::GameManager::instance.Get()) game->SetNetStatus(Kestrun::NetworkStatus::Good);
}

void MaxAdManager::OnInterstitialLoadFailed(const AdError& error) {
    // Only connection errors mark the network as bad; other load errors leave the status as it
    // was. OnInterstitialLoaded sets it back to good.
    if (error.code == AdError::NetworkError || error.code == AdError::NoNetwork)
        if (auto* game = Kestrun::GameManager::instance.Get()) game->SetNetStatus(Kestrun::NetworkStatus::Bad);
    // Incremented before use, so the first failure passes 1.
    ScheduleRetry(&MaxAdManager::LoadInterstitialAd, ++intersRetryAttempt);
}

// ShowInterstitialAd has already sent the shown signal, so the hidden one must follow even though
// nothing appeared; without it app-open ads would stay blocked. The completed signal is left to
// OnInterstitialHidden.
void MaxAdManager::OnInterstitialDisplayFailed() {
    LoadInterstitialAd();
    adsHiddenEvent->Dispatch();
}

void MaxAdManager::OnInterstitialHidden() {
    LoadInterstitialAd();
    // Hidden goes out before completed, so the fullscreen state is already cleared when the
    // completion is announced.
    adsHiddenEvent->Dispatch();
    intersCompletedEvent->Dispatch();
}

// ---- rewarded ----------------------------------------------------------------------

bool MaxAdManager::IsRewardedVideoAvailable() {
    auto* service = Service();
    return service && !Settings().rewardedUnitId.empty() && service->IsRewardedReady(Settings().rewardedUnitId);
}

void MaxAdManager::LoadRewardedVideoAd() {
    auto* service = Service();
    if (!service || Settings().rewardedUnitId.empty() || IsRewardedVideoAvailable()) return;
    service->LoadRewarded(Settings().rewardedUnitId);
}

bool MaxAdManager::ShowAdsToContinue() {
    if (!IsRewardedVideoAvailable()) return false;
    // Stored before the show call because the reward callback carries no placement of the game's
    // own; OnRewardReceived reads it from here.
    currentRewardedPlacement = ViewAdsToContinue;
    Service()->ShowRewarded(Settings().rewardedUnitId);
    adsShownEvent->Dispatch();
    return true;
}

void MaxAdManager::OnRewardedLoaded() {
    Analytics::GameAnalytics::SendRewardedMaxLoadedToAttribution();
    rewardedRetryAttempt = 0;
}

// Each paid impression is logged, whatever its format; the attribution call then depends on the
// format. App-open has none here because AppOpenAdsManager reports its own revenue.
void MaxAdManager::OnRevenuePaid(AdFormat format, const AdInfo& info) {
    Analytics::GameAnalytics::LogAdImpressionEvent(info);
    switch (format) {
        case AdFormat::Interstitial: Analytics::GameAnalytics::SendIntersAdDisplayedToAttribution(); break;
        case AdFormat::Rewarded: Analytics::GameAnalytics::SendRewardedAdDisplayedToAttribution(); break;
        case AdFormat::Banner: Analytics::GameAnalytics::SendBannerDisplayedToAttribution(); break;
        case AdFormat::AppOpen: break;
    }
}

void MaxAdManager::OnRewardedLoadFailed() { ScheduleRetry(&MaxAdManager::LoadRewardedVideoAd, ++rewardedRetryAttempt); }

// Balances the shown signal like the interstitial case, then tells subscribers of the manager that
// the ad failed. The hidden signal goes first, so the fullscreen state is cleared by then.
void MaxAdManager::OnRewardedDisplayFailed() {
    LoadRewardedVideoAd();
    adsHiddenEvent->Dispatch();
    OnRewardedAdShowFailed(AdEventArgs{});
}

// Dismissal says nothing about a reward. The placement is kept, so a reward callback arriving
// after this one still finds it.
void MaxAdManager::OnRewardedHidden() {
    LoadRewardedVideoAd();
    adsHiddenEvent->Dispatch();
    OnRewardedAdDismissed(AdEventArgs{});
}

void MaxAdManager::OnRewardReceived(const Platform::AdReward& reward) {
    // A local object: handlers that want the reward later must copy it, not keep the reference.
    AdPlacement placement(currentRewardedPlacement, reward.label, reward.amount);
    // A reward for continuing raises both notifications, this one first; another placement would
    // raise only the count.
    if (currentRewardedPlacement == ViewAdsToContinue) OnRewardedAdsContinue(placement);
    OnRewardedForCount(placement);
}

// Both fullscreen formats share this through a member pointer, each with its own failure count. If
// an ad has become ready by the time the delay ends, the load method returns without asking again.
void MaxAdManager::ScheduleRetry(void (MaxAdManager::*load)(), int attempt) {
    // Retries live on the game manager, which lasts the whole session.
    auto* game = Kestrun::GameManager::instance.Get();
    // Without a game manager the retry is dropped, and the next load has to be asked for
    // elsewhere.
    if (!game) return;
    Kestrun::TaskUtil::Schedule(*game, [this, load] { (this->*load)(); }, RetryDelay(attempt));
}

// ---- banner --------------------------------------------------------------------------

void MaxAdManager::OnBannerLoaded() {
    // Set before the signal, so its handlers already see the banner as loaded.
    hasLoadedBanner = true;
    bannerLoadedEvent->Dispatch();
}

// Unlike the fullscreen formats, a failed banner schedules no retry here.
void MaxAdManager::OnBannerLoadFailed() { hasLoadedBanner = false; }

void MaxAdManager::DisplayBannerAd() {
    if (auto* service = Service(); service && !Settings().bannerUnitId.empty()) service->ShowBanner(Settings().bannerUnitId);
}

void MaxAdManager::HideBannerAd() {
    if (auto* service = Service(); service && !Settings().bannerUnitId.empty()) service->HideBanner(Settings().bannerUnitId);
}

Engine::Rect MaxAdManager::GetBannerLayout() {
    auto* service = Service();
    // An empty rectangle stands for no banner, so layout code can reserve zero height.
    if (!service || Settings().bannerUnitId.empty()) return {0, 0, 0, 0};
    return service->GetBannerLayout(Settings().bannerUnitId);
}

}  // namespace Brindlo::Ads
