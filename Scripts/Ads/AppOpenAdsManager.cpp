/*
 * Runs the life of one app-open ad: initialise the service, load, show, drop and load again.
 * Service answers pass through AdListener, which posts them to the main thread, where the ad, the
 * showing flag and the unit index are changed. A load serial ties each answer and each delayed
 * retry to the load it belongs to, so late ones cannot disturb a newer one. Loaded and dismissed
 * signals go out for AoaLauncher, which in turn calls ShowAoaIfAvailable. Initialize has to run
 * first, since its completion starts the first load.
 */
#include "Scripts/Ads/AppOpenAdsManager.h"

#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameConfig/RemoteConfigsManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/TaskUtil.h"
#include "platform/engine.h"
#include "platform/engine/core/MainThreadQueue.h"

namespace Brindlo::Ads {

using Platform::AppOpenAdError;

// The ad's callbacks, moved to the main thread (run during the next frame)
// before they touch the manager. Ads hold it weakly, so a manager that is gone
// hears nothing.
class AppOpenAdsManager::AdListener : public Platform::IAppOpenAdListener,
                                      public std::enable_shared_from_this<AdListener> {
public:
    explicit AdListener(AppOpenAdsManager& manager) : manager_(manager) {}

    using Work = std::function<void(AppOpenAdsManager&)>;
    // Runs `work` now, if the manager is still there.
    static void Run(const std::weak_ptr<AdListener>& weak, const Work& work) {
        // The manager owns the listener, so a failed lock means the manager is gone and its
        // reference must not be touched.
        if (auto self = weak.lock()) work(self->manager_);
    }
    // Runs `work` on the main thread during the next frame.
    static void Post(std::weak_ptr<AdListener> weak, Work work) {
        auto* engine = Engine::Engine::TryInstance();
        // With no engine there is no main thread queue, and the work is dropped.
        if (!engine) return;
        engine->MainThread().Post([weak = std::move(weak), work = std::move(work)] { Run(weak, work); });
    }

    // Called directly, unlike the other callbacks: HandleAoaPaidEvent copies what it needs and
    // does its own posting.
    void OnAdPaid(const Platform::AdValue& value) override { manager_.HandleAoaPaidEvent(value); }
    void OnAdOpened() override { Post(weak_from_this(), [](auto& m) { m.HandleAoaDidPresentFullScreenContent(); }); }
    void OnAdClosed() override { Post(weak_from_this(), [](auto& m) { m.HandleAoaDidDismissFullscreenContent(); }); }
    void OnAdFailedToOpen(const AppOpenAdError& error) override {
        Post(weak_from_this(), [error](auto& m) { m.HandleAoaFailedToPresentFullScreenContent(error); });
    }
    void OnAdImpressionRecorded() override {
        Post(weak_from_this(), [](auto& m) { m.HandleAoaDidRecordImpression(); });
    }

private:
    AppOpenAdsManager& manager_;
};

namespace {

// Null when there is no engine or no such service; callers then leave app-open ads off.
Platform::IAppOpenAds* Service() {
    auto* engine = Engine::Engine::TryInstance();
    return engine ? engine->Service<Platform::IAppOpenAds>() : nullptr;
}

const Kestrun::ServiceSettings& Settings() {
    // Static, so the returned reference stays valid when there is no configuration. Its empty unit
    // id keeps ads off.
    static const Kestrun::ServiceSettings none;
    auto* config = Kestrun::GameConfigManager::Instance();
    return config ? config->Services() : none;
}

bool IsProductionMode() {
    auto* config = Kestrun::GameConfigManager::Instance();
    // A missing configuration counts as production, so test devices are registered only when
    // another running mode is explicitly set.
    return !config || config->GameConfig().runningMode == Kestrun::RunningMode::Production;
}

Platform::RequestConfiguration RequestConfiguration() {
    Platform::RequestConfiguration configuration;
    configuration.childDirected = Platform::ChildDirectedTreatment::Unspecified;
    configuration.sameAppKeyEnabled = true;
    if (!IsProductionMode()) {
        configuration.testDeviceIds.push_back(AppOpenAdsManager::SimulatorDeviceId);
        if (!Settings().testDeviceId.empty()) configuration.testDeviceIds.push_back(Settings().testDeviceId);
    }
    return configuration;
}

}  // namespace

AppOpenAdsManager& AppOpenAdsManager::Instance() { return Engine::Engine::Instance().Session<AppOpenAdsManager>(); }

AppOpenAdsManager::AppOpenAdsManager()
    : listener(std::make_shared<AdListener>(*this)),
      aoaLoadedEvent(&Kestrun::Signals::Get<AppOpenAdLoadedEvent>()),
      aoaDismissedEvent(&Kestrun::Signals::Get<AppOpenAdDismissedEvent>()) {}

AppOpenAdsManager::~AppOpenAdsManager() = default;

std::chrono::system_clock::time_point AppOpenAdsManager::Now() const {
    return wallClock ? wallClock() : std::chrono::system_clock::now();
}

void AppOpenAdsManager::Initialize() {
    unitIdIndex = 0;
    // Also cancels retries still waiting in ScheduleLoad, since they compare the serial they were
    // given with this one.
    ++loadSerial;  // whatever an earlier session asked for is no longer awaited
    DestroyAd();
    isShowingAppOpenAd = false;
    otherFullscreenAdShowing = false;
    otherAdClosedFrame.reset();
    // Unit ids that are already set win over the one from the settings.
    if (AoaUnitIds.empty() && !Settings().appOpenUnitId.empty()) AoaUnitIds = {Settings().appOpenUnitId};

    auto* service = Service();
    if (!service) return;
    service->SetIosAppPauseOnBackground(true);
    service->SetRaiseEventsOnMainThread(true);
    // The options are handed over before the service starts, so they are in place for the first
    // load.
    service->SetRequestConfiguration(RequestConfiguration());
    service->Initialize([weak = std::weak_ptr<AdListener>(listener)] {
        AdListener::Post(weak, [](AppOpenAdsManager& m) { m.HandleInitCompleteAction(); });
    });
}

void AppOpenAdsManager::HandleInitCompleteAction() { LoadAppOpenAd(); }

std::string AppOpenAdsManager::GetAoaUnitID() {
    if (AoaUnitIds.empty()) return {};
    // Guards against an index left over from a longer list, or set from outside, as both members
    // are public.
    if (unitIdIndex < 0 || unitIdIndex >= static_cast<int>(AoaUnitIds.size())) unitIdIndex = 0;
    return AoaUnitIds[static_cast<std::size_t>(unitIdIndex)];
}

void AppOpenAdsManager::LoadAppOpenAd() {
    const std::string unitId = GetAoaUnitID();
    DestroyAd();
    auto* service = Service();
    if (!service || unitId.empty()) return;  // app-open ads are off
    // Taken only when a load really starts. If loads 4 and 5 overlap, the answer to 4 finds
    // loadSerial at 5 and its ad is destroyed instead of replacing the newer one.
    const std::uint64_t serial = ++loadSerial;
    service->Load(unitId, Platform::AdRequest{},
                  [weak = std::weak_ptr<AdListener>(listener), serial](std::shared_ptr<Platform::IAppOpenAd> ad,
                                                                       std::optional<AppOpenAdError> error) {
                      AdListener::Post(weak, [ad, error, serial](AppOpenAdsManager& m) {
                          if (serial == m.loadSerial) return m.HandleAoaLoaded(ad, error);
                          if (ad) ad->Destroy();  // a newer load has taken its place
                      });
                  });
}

void AppOpenAdsManager::HandleAoaLoaded(std::shared_ptr<Platform::IAppOpenAd> ad, std::optional<AppOpenAdError> error) {
    if (error || !ad) {
        // An answer with neither an ad nor an error counts as a failure.
        return HandleAoaLoadFailed(error.value_or(AppOpenAdError{AppOpenAdError::Load::InternalError, {}}));
    }
    // The ad and its time are stored before the signal, because AoaLauncher may answer it with a
    // show request. With the time still unset, IsAoaAvailable would find the ad expired and reload
    // it.
    appOpenAd = std::move(ad);
    aoaLoadedTime = Now();
    aoaLoadedEvent->Dispatch();
}

// With three unit ids, failures at index 0 and 1 move on after 0.5 seconds each; a failure at
// index 2 wraps to 0 and waits 16 seconds. With a single id each failure waits 16 seconds. A
// successful load leaves the index alone, so the next load starts with the id that worked.
void AppOpenAdsManager::HandleAoaLoadFailed(const AppOpenAdError&) {
    unitIdIndex += 1;
    if (unitIdIndex >= static_cast<int>(AoaUnitIds.size())) {
        unitIdIndex = 0;
        ScheduleLoad(RetryTimeInSeconds);
    } else {
        ScheduleLoad(ShortTimeInSeconds);
    }
}

void AppOpenAdsManager::ScheduleLoad(float delay) {
    // Retries live on the game manager, which lasts the whole session.
    auto* game = Kestrun::GameManager::instance.Get();
    // Without a game manager nothing is scheduled, and loading resumes only when something else
    // calls LoadAppOpenAd.
    if (!game) return;
    Kestrun::TaskUtil::Schedule(
        *game,
        [weak = std::weak_ptr<AdListener>(listener), serial = loadSerial] {
            AdListener::Run(weak, [serial](AppOpenAdsManager& m) {
                if (serial == m.loadSerial) m.LoadAppOpenAd();  // else another load already took over
            });
        },
        delay);
}

void AppOpenAdsManager::DestroyAd() {
    if (!appOpenAd) return;
    appOpenAd->Destroy();
    appOpenAd.reset();
}

bool AppOpenAdsManager::IsAoaAvailable() {
    if (!appOpenAd) return false;
    // Age in fractional hours: 3 h 30 min gives 3.5 and passes, exactly 4.0 does not. A clock set
    // back gives a negative age, which counts as fresh.
    const std::chrono::duration<double, std::ratio<3600>> age = Now() - aoaLoadedTime;
    if (age.count() >= AoaExpirationHours) {
        // Destroys the old ad as well, so this query must not run while that ad is on screen.
        LoadAppOpenAd();
        return false;
    }
    return true;
}

bool AppOpenAdsManager::IsSupportMode(AppOpenAdsMode mode) const {
    return mode == ConfigMode || ConfigMode == AppOpenAdsMode::Both;
}

bool AppOpenAdsManager::ShouldShowAoa(AppOpenAdsMode mode) {
    // The order matters: IsAoaAvailable comes last because it may destroy an expired ad and start
    // a load. Testing isShowingAppOpenAd first keeps it away from an ad being shown.
    if (!IsSupportMode(mode) || OtherFullscreenAdShowing() || isShowingAppOpenAd || !IsAoaAvailable()) return false;
    auto* game = Kestrun::GameManager::instance.Get();
    // With a configured start of 3, openings 1 and 2 show nothing and the third may. No game
    // manager means no ad.
    return game && game->GetAppOpenCount() >= Config::RemoteConfigsManager::Instance().GetAppOpenAdStart();
}

void AppOpenAdsManager::ShowAoaIfAvailable(AppOpenAdsMode mode) {
    if (!ShouldShowAoa(mode)) return;
    // Set before Show, so that the opening, closing and failure callbacks have somewhere to go.
    appOpenAd->SetListener(listener);
    isShowingAppOpenAd = true;  // until it closes or fails: a second request must not show it again
    appOpenAd->Show();
}

bool AppOpenAdsManager::OtherFullscreenAdShowing() const {
    if (otherFullscreenAdShowing) return true;
    auto* engine = Engine::Engine::TryInstance();
    // An ad closed in frame 100 still blocks in frames 100 and 101; frame 102 is free.
    return otherAdClosedFrame && engine && engine->Time().frameCount <= *otherAdClosedFrame + 1;
}

void AppOpenAdsManager::SetOtherFullscreenAdShowing(bool showing) {
    // Only a real change from showing to hidden records the frame. A repeated hidden signal does
    // not lengthen the block.
    if (otherFullscreenAdShowing && !showing) {
        if (auto* engine = Engine::Engine::TryInstance()) otherAdClosedFrame = engine->Time().frameCount;
    }
    if (showing) otherAdClosedFrame.reset();
    otherFullscreenAdShowing = showing;
}

void AppOpenAdsManager::HandleAoaDidPresentFullScreenContent() { isShowingAppOpenAd = true; }

// The ad is dropped first, so the DestroyAd inside LoadAppOpenAd finds nothing to destroy. The
// flag is cleared before the signal, so handlers see no ad on screen.
void AppOpenAdsManager::HandleAoaDidDismissFullscreenContent() {
    appOpenAd.reset();  // shown once: dropped, not destroyed
    isShowingAppOpenAd = false;
    aoaDismissedEvent->Dispatch();
    LoadAppOpenAd();
}

// Clearing the flag here matters because ShowAoaIfAvailable set it in advance; left set, it would
// block later requests.
void AppOpenAdsManager::HandleAoaFailedToPresentFullScreenContent(const AppOpenAdError&) {
    appOpenAd.reset();
    isShowingAppOpenAd = false;
    LoadAppOpenAd();
}

void AppOpenAdsManager::HandleAoaPaidEvent(const Platform::AdValue& value) {
    // Built at once from the callback's own values, on whichever thread it came.
    const double amount = static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.0f);
    Platform::AnalyticsParameters parameters{{"ad_platform", std::string(Analytics::GameAnalytics::AppOpenNetworkName)},
                                             {"ad_format", std::string("AOA")},
                                             {"value", amount},
                                             {"currency", value.currencyCode}};
    auto* engine = Engine::Engine::TryInstance();
    if (!engine) return;
    engine->MainThread().Post([parameters = std::move(parameters), value] {
        Analytics::GameAnalytics::LogAdImpressionEvent(parameters);
        Analytics::GameAnalytics::SendAoaRevenueToAttribution(value.valueMicros, value.currencyCode);
    });
}

}  // namespace Brindlo::Ads
