/*
 * Implements the service interfaces with objects that contact nothing outside the process. Setters
 * and event logging discard their input, while requests that need an answer post it to the
 * main-thread queue, so callers take the same callback path as with a working service.
 * ProvideNullServices registers one of each with the engine, and the Make functions hand out
 * single ones. The classes that answer hold the queue by reference, so it must outlive them.
 */
#include "services/null/NullServices.h"

#include <memory>

#include "platform/engine/core/MainThreadQueue.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/analytics.h"
#include "platform/services/app_open_ads.h"
#include "platform/services/attribution.h"
#include "platform/engine.h"
#include "platform/services/notifications.h"
#include "platform/services/review.h"
#include "platform/services/social.h"

namespace Brindlo::Services {
namespace {

using namespace Platform;

// Initialisation succeeds but no ad is ever available: a load or banner request ends in
// OnAdLoadFailed with NoFill, and the ready checks stay false. Callers thus go through their no-ad
// handling rather than an SDK failure.
class NullAdMediation final : public IAdMediation {
public:
    explicit NullAdMediation(Engine::MainThreadQueue& mainThread) : mainThread_(mainThread) {}

    void SetListener(std::weak_ptr<IAdMediationListener> listener) override { listener_ = std::move(listener); }
    void SetSdkKey(const std::string&) override {}
    void Initialize() override {
        // The flag changes inside the posted step, just before the listener hears of it, so
        // IsInitialized is still false when Initialize returns. Without a living listener the step
        // does not run and the flag stays false. The step uses this, so the object has to exist
        // until then.
        Post([this](IAdMediationListener& l) {
            initialized_ = true;
            l.OnSdkInitialized();
        });
    }
    bool IsInitialized() const override { return initialized_; }
    bool HasUserConsent() const override { return false; }

    void LoadInterstitial(const std::string& unit) override { NoFill(AdFormat::Interstitial, unit); }
    bool IsInterstitialReady(const std::string&) const override { return false; }
    void ShowInterstitial(const std::string&) override {}
    void LoadRewarded(const std::string& unit) override { NoFill(AdFormat::Rewarded, unit); }
    bool IsRewardedReady(const std::string&) const override { return false; }
    void ShowRewarded(const std::string&) override {}
    // Creating a banner counts as its load request, so the failure is reported here and not at
    // ShowBanner.
    void CreateBanner(const std::string& unit, BannerPosition) override { NoFill(AdFormat::Banner, unit); }
    void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
    void SetBannerBackgroundColor(const std::string&, Engine::Color) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    Engine::Rect GetBannerLayout(const std::string&) const override { return {0, 0, 0, 0}; }

private:
    template <class F>
    void Post(F f) {
        // The listener is taken as it is at posting time: one set later does not receive earlier
        // answers. Being held weakly, it may be destroyed first, and the answer is then dropped.
        mainThread_.Post([weak = listener_, f] {
            if (auto l = weak.lock()) f(*l);
        });
    }
    void NoFill(AdFormat format, const std::string& unit) {
        // Format and unit are captured by value, as the caller's string may be gone when the queue
        // runs this.
        Post([format, unit](IAdMediationListener& l) { l.OnAdLoadFailed(format, unit, {AdError::NoFill, "no fill"}); });
    }

    Engine::MainThreadQueue& mainThread_;
    std::weak_ptr<IAdMediationListener> listener_;
    bool initialized_ = false;
};

class NullSecondAdNetwork final : public ISecondAdNetwork {
public:
    void Initialize() override {}
    void SetDataProcessingOptions(const std::vector<std::string>&) override {}
};

// Nothing is sent and the response handler is dropped without being called, so no caller should
// wait for a response.
class NullAttribution final : public IAttribution {
public:
    void SetCustomerUserId(const std::string&) override {}
    void SetRequestResponseHandler(std::function<void(int, const std::string&)>) override {}
    void Initialize(const std::string&, const std::string&) override {}
    void Start() override {}
    void LogEvent(const std::string&, const Parameters&) override {}
    void LogAdRevenue(const std::string&, const std::string&, double, const std::string&, const Parameters&) override {}
};

class NullAnalytics final : public IAnalytics {
public:
    explicit NullAnalytics(Engine::MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    // Answers false, so callers see analytics as unavailable. The callback is called without a
    // test and must hold a function.
    void CheckDependencies(std::function<void(bool)> done) override {
        mainThread_.Post([done] { done(false); });
    }
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string&, const AnalyticsParameters&) override {}

private:
    Engine::MainThreadQueue& mainThread_;
};

class NullSocialPlatform final : public ISocialPlatform {
public:
    explicit NullSocialPlatform(Engine::MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done) override {
        mainThread_.Post([this, done] {
            // Set before done is called, so the callback already sees IsInitialized as true; an
            // empty done still leaves the platform initialised.
            initialized_ = true;
            if (done) done();
        });
    }
    void ActivateApp() override {}

private:
    Engine::MainThreadQueue& mainThread_;
    bool initialized_ = false;
};

class NullReviewService final : public IReviewService {
public:
    explicit NullReviewService(Engine::MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    // A refusal carries both a non-empty error and a null info, so a caller may test either one.
    void RequestReviewFlow(std::function<void(const std::string&, std::shared_ptr<ReviewInfo>)> done) override {
        mainThread_.Post([done] { done("review is not available on this device", nullptr); });
    }
    // Completes without showing anything and ignores the info, even a null one, so a flow that
    // continues from done is not left hanging.
    void LaunchReviewFlow(std::shared_ptr<ReviewInfo>, std::function<void()> done) override {
        mainThread_.Post([done] { done(); });
    }

private:
    Engine::MainThreadQueue& mainThread_;
};

class NullAppOpenAds final : public IAppOpenAds {
public:
    explicit NullAppOpenAds(Engine::MainThreadQueue& mainThread) : mainThread_(mainThread) {}
    void SetIosAppPauseOnBackground(bool) override {}
    void SetRaiseEventsOnMainThread(bool) override {}
    void SetRequestConfiguration(const RequestConfiguration&) override {}
    // Reports success even though each later Load fails, so the caller reaches its no-fill
    // handling.
    void Initialize(std::function<void()> done) override {
        mainThread_.Post([done] {
            if (done) done();
        });
    }
    // The ad pointer is null and the error says NoFill, the same outcome as mediation gives.
    void Load(const std::string&, const AdRequest&, LoadDone done) override {
        mainThread_.Post([done] {
            if (done) done(nullptr, AppOpenAdError{AppOpenAdError::Load::NoFill, "no fill"});
        });
    }

private:
    Engine::MainThreadQueue& mainThread_;
};

// Remembers the last reported state but tells no one: Subscribe drops its handler and returns 0
// for each caller. Code that needs the state has to ask State, which is Foreground until the first
// Report.
class NullAppStateNotifier final : public IAppStateNotifier {
public:
    int Subscribe(Handler) override { return 0; }
    void Unsubscribe(int) override {}
    void Report(AppState state) override { state_ = state; }
    AppState State() const override { return state_; }

private:
    AppState state_ = AppState::Foreground;
};

class NullNotificationService final : public INotificationService {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    // Ids count up 1, 2, 3, so callers that store them for a later cancel get distinct values
    // although nothing is scheduled. Sending with an explicit id does not move the counter.
    int SendNotification(const LocalNotification&, const std::string&) override { return nextId_++; }
    void SendNotificationWithExplicitId(const LocalNotification&, const std::string&, int) override {}
    void CancelScheduledNotification(int) override {}
    void CancelDisplayedNotification(int) override {}
    void CancelAllScheduledNotifications() override {}
    void CancelAllDisplayedNotifications() override {}
    // No intent, as when the app was not opened from a notification.
    std::optional<NotificationIntent> GetLastNotificationIntent() override { return std::nullopt; }
    int SubscribeReceived(ReceivedHandler) override { return 0; }
    void UnsubscribeReceived(int) override {}

private:
    int nextId_ = 1;
};

// Holds no texts: each lookup returns nullopt, which differs from an empty translation and leaves
// the fallback to the caller. The language is fixed to "en".
class NullLocalization final : public ILocalization {
public:
    std::string CurrentLanguage() const override { return "en"; }
    std::optional<std::string> GetText(const std::string&) const override { return std::nullopt; }
};

}  // namespace

// Returns the interface type, since the class itself is visible only inside this source file.
std::shared_ptr<IAdMediation> MakeNullAdMediation(Engine::MainThreadQueue& mainThread) {
    return std::make_shared<NullAdMediation>(mainThread);
}
std::shared_ptr<IAppOpenAds> MakeNullAppOpenAds(Engine::MainThreadQueue& mainThread) {
    return std::make_shared<NullAppOpenAds>(mainThread);
}
std::shared_ptr<IAttribution> MakeNullAttribution() { return std::make_shared<NullAttribution>(); }

void ProvideNullServices(Engine::Engine& engine) {
    auto& queue = engine.MainThread();
    // The interface is named explicitly because make_shared yields a pointer to the concrete
    // class, while callers know only the interface.
    engine.ProvideService<IAdMediation>(std::make_shared<NullAdMediation>(queue));
    engine.ProvideService<ISecondAdNetwork>(std::make_shared<NullSecondAdNetwork>());
    engine.ProvideService<IAttribution>(std::make_shared<NullAttribution>());
    engine.ProvideService<IAnalytics>(std::make_shared<NullAnalytics>(queue));
    engine.ProvideService<ISocialPlatform>(std::make_shared<NullSocialPlatform>(queue));
    engine.ProvideService<IReviewService>(std::make_shared<NullReviewService>(queue));
    engine.ProvideService<IAppOpenAds>(MakeNullAppOpenAds(queue));
    engine.ProvideService<IAppStateNotifier>(std::make_shared<NullAppStateNotifier>());
    engine.ProvideService<INotificationService>(std::make_shared<NullNotificationService>());
    engine.ProvideService<ILocalization>(std::make_shared<NullLocalization>());
}

}  // namespace Brindlo::Services
