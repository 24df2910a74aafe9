// The stand-ins work their answers out on worker threads; the game's callbacks
// must still only ever run on the main thread. This drives every service at once,
// with short latencies, while frames run, and keeps what the callbacks touch in
// plain unguarded state: built with -fsanitize=thread (the tsan preset, and the
// second step of ./run-tests) any callback that strays off the main thread, or
// any unguarded sharing inside the stand-ins, is a reported race.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ad_mediation.h"
#include "platform/services/analytics.h"
#include "platform/services/app_open_ads.h"
#include "platform/services/attribution.h"
#include "platform/services/notifications.h"
#include "platform/services/review.h"
#include "platform/services/social.h"
#include "services/Overlays.h"
#include "tests/services/ServiceHarness.h"

namespace Brindlo::Testing {
namespace {

using Platform::AdFormat;

// Stands in for the game: state that only the main thread may touch.
struct GameSide {
    // Taken when the object is built, so GameSide has to be constructed on the thread that runs
    // the frames.
    std::thread::id mainThread = std::this_thread::get_id();
    std::set<std::string> heard;
    std::vector<std::string> offMainThread;
    // Notes a stray callback instead of asserting, so the run continues and the test can name the
    // first one at the end.
    void Hear(const std::string& what) {
        heard.insert(what);
        if (std::this_thread::get_id() != mainThread) offMainThread.push_back(what);
    }
};

std::string Name(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::Banner: return "banner";
        case AdFormat::AppOpen: return "app-open";
    }
    return "?";
}

// Loads the mediated ads, shows them now and then, and reloads them for as long as frames run.
class MediatedAds : public Platform::IAdMediationListener {
public:
    MediatedAds(GameSide& game, Platform::IAdMediation& ads) : game_(game), ads_(ads) {}
    // Loading begins here and keeps going through the other callbacks. The banner is created and
    // shown once; after that it relies on the service's own refresh, set to 0.05 s in
    // QuickServices.
    void OnSdkInitialized() override {
        game_.Hear("sdk initialized");
        ads_.LoadInterstitial(Keys::Interstitial);
        ads_.LoadRewarded(Keys::Rewarded);
        ads_.CreateBanner(Keys::Banner, Platform::BannerPosition::BottomCenter);
        ads_.ShowBanner(Keys::Banner);
    }
    void OnAdLoaded(AdFormat format, const std::string&, const Platform::AdInfo&) override {
        game_.Hear(Name(format) + " loaded");
    }
    // The game's moments for a fullscreen ad, taking turns.
    void Frame(int frame) {
        // Remainders 0 and 3 keep the two formats on different frames: interstitials are tried on
        // frames 7 and 14, rewarded ads on 3 and 10. A turn whose ad is not ready is skipped.
        if (frame % 7 == 0 && ads_.IsInterstitialReady(Keys::Interstitial)) ads_.ShowInterstitial(Keys::Interstitial);
        if (frame % 7 == 3 && ads_.IsRewardedReady(Keys::Rewarded)) ads_.ShowRewarded(Keys::Rewarded);
    }
    // Tries again at once, with no delay of its own, so a failure does not end the chain of loads.
    void OnAdLoadFailed(AdFormat format, const std::string& unit, const Platform::AdError&) override {
        game_.Hear(Name(format) + " load failed");
        Reload(format, unit);
    }
    void OnAdDisplayed(AdFormat format, const std::string&, const Platform::AdInfo&) override {
        game_.Hear(Name(format) + " displayed");
    }
    void OnAdDisplayFailed(AdFormat format, const std::string& unit, const Platform::AdError&,
                           const Platform::AdInfo&) override {
        game_.Hear(Name(format) + " display failed");
        Reload(format, unit);
    }
    void OnAdHidden(AdFormat format, const std::string& unit, const Platform::AdInfo&) override {
        game_.Hear(Name(format) + " hidden");
        Reload(format, unit);
    }
    void OnAdRevenuePaid(AdFormat format, const std::string&, const Platform::AdInfo&) override {
        game_.Hear(Name(format) + " paid");
    }
    void OnRewardReceived(const std::string&, const Platform::AdReward&, const Platform::AdInfo&) override {
        game_.Hear("reward");
    }

private:
    // Banners pass through without effect: nothing here loads them again, even when OnAdLoadFailed
    // reports one.
    void Reload(AdFormat format, const std::string& unit) {
        if (format == AdFormat::Interstitial) ads_.LoadInterstitial(unit);
        if (format == AdFormat::Rewarded) ads_.LoadRewarded(unit);
    }
    GameSide& game_;
    Platform::IAdMediation& ads_;
};

// Keeps an app-open ad loaded and shows it when the app comes back, as the game does.
class AppOpenAds : public Platform::IAppOpenAdListener, public std::enable_shared_from_this<AppOpenAds> {
public:
    AppOpenAds(GameSide& game, Platform::IAppOpenAds& service) : game_(game), service_(service) {}
    // The object must already be held by a shared_ptr: Load relies on weak_from_this, and with an
    // empty weak_ptr its callback would return without doing anything. This callback keeps a plain
    // this, so the object has to outlive the initialisation.
    void Start() {
        service_.Initialize([this] {
            game_.Hear("app-open initialized");
            Load();
        });
    }
    void OnForeground() {
        if (!ad_) return;
        ad_->SetListener(weak_from_this());
        ad_->Show();
    }
    void OnAdOpened() override { game_.Hear("app-open opened"); }
    void OnAdPaid(const Platform::AdValue&) override { game_.Hear("app-open paid"); }
    void OnAdClosed() override {
        game_.Hear("app-open closed");
        Load();
    }
    void OnAdFailedToOpen(const Platform::AppOpenAdError&) override {
        game_.Hear("app-open failed to open");
        Load();
    }

private:
    void Load() {
        // A pending load must not keep this object alive, nor use it after it has gone, so the
        // callback holds a weak_ptr and locks it first.
        std::weak_ptr<AppOpenAds> weak = weak_from_this();
        service_.Load(Keys::AppOpen, {}, [weak](std::shared_ptr<Platform::IAppOpenAd> ad, auto error) {
            auto self = weak.lock();
            if (!self) return;
            self->game_.Hear(ad ? "app-open loaded" : "app-open load failed");
            // A failed load asks again and leaves the current ad_ as it is; only a successful one
            // replaces it, after destroying the old ad.
            if (error || !ad) return self->Load();
            if (self->ad_) self->ad_->Destroy();
            self->ad_ = ad;
        });
    }
    GameSide& game_;
    Platform::IAppOpenAds& service_;
    std::shared_ptr<Platform::IAppOpenAd> ad_;
};

// Latencies of 0.01 s are shorter than one frame of 1/60 s, about 0.0167, and the 0.05 s displays
// last about three frames, so the chains can go round many times within the test.
HarnessOptions QuickServices() {
    nlohmann::json fullscreen = {{"loadLatency", 0.01}, {"displaySeconds", 0.05}};
    HarnessOptions o;
    o.local = {
        {"adMediation",
         {{"initLatency", 0.02},
          {"interstitial", fullscreen},
          {"rewarded", fullscreen},
          {"banner", {{"loadLatency", 0.01}, {"refreshSeconds", 0.05}}}}},
        {"appOpen", {{"initLatency", 0.01}, {"loadLatency", 0.01}, {"displaySeconds", 0.05}}},
        {"analytics", {{"dependencyLatency", 0.01}}},
        {"remoteConfig", {{"fetchLatency", 0.01}}},
        {"attribution", {{"responseLatency", 0.01}}},
        {"social", {{"initLatency", 0.01}}},
        {"review", {{"requestLatency", 0.01}, {"overlaySeconds", 0.05}}},
    };
    return o;
}

TEST(Threading, EveryCallbackOfEveryServiceRunsOnTheMainThread) {
    // The game and its chains of requests outlive the services, which may still hold callbacks into them.
    GameSide game;
    // Declared before being assigned, because each lambda calls itself through its variable,
    // captured by reference.
    std::function<void()> fetchForever, reviewForever;
    ServiceHarness h(QuickServices());
    auto& engine = h.engine();

    auto& mediation = h.Get<Platform::IAdMediation>();
    // SetListener takes a weak_ptr, so this shared_ptr is what keeps the listener alive through
    // the test. The listener goes in before Initialize so that OnSdkInitialized, which starts the
    // loads, reaches it.
    auto mediated = std::make_shared<MediatedAds>(game, mediation);
    mediation.SetListener(mediated);
    mediation.SetSdkKey(Keys::SdkKey);
    mediation.Initialize();
    auto appOpen = std::make_shared<AppOpenAds>(game, h.Get<Platform::IAppOpenAds>());
    appOpen->Start();

    auto& remote = h.Get<Platform::IRemoteConfig>();
    remote.SetDefaults({{"inter_interval", 30}});
    // Each activation starts the next fetch, so the chain goes on for as long as frames run. The
    // results are ignored; only the thread of the callback matters here.
    fetchForever = [&] {
        remote.Fetch([&](bool) {
            game.Hear("fetched");
            remote.Activate([&](bool) {
                game.Hear("activated");
                fetchForever();
            });
        });
    };
    fetchForever();
    auto& analytics = h.Get<Platform::IAnalytics>();
    analytics.CheckDependencies([&](bool) { game.Hear("analytics checked"); });
    auto& attribution = h.Get<Platform::IAttribution>();
    attribution.SetRequestResponseHandler([&](int, const std::string&) { game.Hear("attribution answered"); });
    attribution.Initialize(Keys::DevKey, Keys::AppleAppId);
    attribution.Start();
    h.Get<Platform::ISocialPlatform>().Initialize([&] { game.Hear("social initialized"); });

    auto& review = h.Get<Platform::IReviewService>();
    // No info means the request was not granted, so it asks again; otherwise the sheet is launched
    // and the next request waits until it is done.
    reviewForever = [&] {
        review.RequestReviewFlow([&](const std::string&, std::shared_ptr<Platform::ReviewInfo> info) {
            game.Hear("review answered");
            if (!info) return reviewForever();
            review.LaunchReviewFlow(info, [&] {
                game.Hear("review done");
                reviewForever();
            });
        });
    };
    reviewForever();

    auto& notifications = h.Get<Platform::INotificationService>();
    Platform::NotificationChannel channel;
    channel.id = "threading";
    channel.name = "Threading";
    notifications.RegisterChannel(channel);
    notifications.SubscribeReceived([&](const Platform::NotificationIntent&) { game.Hear("notification received"); });
    auto& appState = h.Get<Platform::IAppStateNotifier>();
    // The focus changes in the loop below drive this; coming back to the foreground shows the
    // app-open ad, if one is loaded.
    appState.Subscribe([&](Platform::AppState state) {
        game.Hear("app state");
        if (state == Platform::AppState::Foreground) appOpen->OnForeground();
    });

    auto& adOverlay = h.Get<Services::IAdOverlay>();
    auto& reviewOverlay = h.Get<Services::IReviewOverlay>();
    // 900 frames of 1/60 s are 15 s of engine time. The actions come at different intervals so
    // that they overlap in changing combinations: an early close every 11th frame, say, meets the
    // 7-frame cycle of fullscreen ads at different points.
    for (int frame = 1; frame <= 900; ++frame) {
        mediated->Frame(frame);
        analytics.LogEvent("threading_tick", {{"frame", static_cast<double>(frame)}});
        if (frame % 5 == 0) attribution.LogEvent("threading_tick", {{"frame", std::to_string(frame)}});
        if (frame % 11 == 0 && adOverlay.Fullscreen()) adOverlay.RequestClose();  // some close early
        if (frame % 13 == 0 && reviewOverlay.Requested()) reviewOverlay.Dismiss();
        if (frame % 30 == 0) {
            Platform::LocalNotification due;
            due.title = "Title";
            // The manual clock is not moved in this test, so it would not reach a future fire
            // time; one second in its past makes the notification due at once.
            due.fireTime = h.clock().Now() - std::chrono::seconds(1);
            notifications.SendNotification(due, "threading");
        }
        // Flips the focus 22 times in all, at frames 40 to 880, so every second flip restores the
        // state the test began with.
        if (frame % 40 == 0) engine.SetFocus(!engine.HasFocus());
        h.Frame();
    }

    EXPECT_TRUE(game.offMainThread.empty()) << "first off the main thread: " << game.offMainThread.front();
    // Guards against an empty pass: with no callbacks at all the check above would hold too.
    // Failure events are left out of the list, as a run need not produce them.
    for (const char* expected :
         {"sdk initialized", "interstitial displayed", "interstitial hidden", "rewarded displayed", "reward",
          "banner loaded", "banner paid", "app-open opened", "app-open closed", "fetched", "activated",
          "analytics checked", "attribution answered", "social initialized", "review done", "notification received",
          "app state"})
        EXPECT_TRUE(game.heard.count(expected)) << expected << " was never heard";
}

}  // namespace
}  // namespace Brindlo::Testing
