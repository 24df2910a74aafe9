// The app-open ad stand-in and the app-state notifier.
#include <gtest/gtest.h>

#include "platform/services/ad_mediation.h"
#include "platform/services/app_open_ads.h"
#include "services/Overlays.h"
#include "services/local/LocalAppOpenAds.h"
#include "tests/services/ServiceHarness.h"

namespace Brindlo::Testing {
namespace {

using Platform::AppOpenAdError;
using Platform::AppState;
using Platform::IAppOpenAd;

// Keeps the callbacks of one app-open ad as Heard entries. With a single format there is no
// prefix, so the names are plain "opened" or "closed".
class AdRecorder : public Platform::IAppOpenAdListener {
public:
    explicit AdRecorder(Engine::Engine& engine) : engine_(engine) {}
    // The amount is narrowed to int to fit the number field, so test values must stay below about
    // 2147 million micros; the currency goes into the text.
    void OnAdPaid(const Platform::AdValue& v) override { Add("paid", static_cast<int>(v.valueMicros), v.currencyCode); }
    void OnAdOpened() override { Add("opened"); }
    void OnAdClosed() override { Add("closed"); }
    void OnAdFailedToOpen(const AppOpenAdError& e) override { Add("failed to open", e.code); }
    void OnAdImpressionRecorded() override { Add("impression"); }
    std::vector<Heard> heard;
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& h : heard) out.push_back(h.what);
        return out;
    }

private:
    void Add(std::string what, int code = 0, std::string detail = {}) {
        heard.push_back({std::move(what), engine_.Time().frameCount, std::this_thread::get_id(), code, std::move(detail)});
    }
    Engine::Engine& engine_;
};

struct Loaded {
    std::shared_ptr<IAppOpenAd> ad;
    std::optional<AppOpenAdError> error;
    // Set when the callback has run, whatever it brought. Without it, a load that has not answered
    // could not be told from one that answered with neither an ad nor an error.
    bool done = false;
};

Loaded Load(ServiceHarness& h, const std::string& unit = Keys::AppOpen) {
    // Shared with the callback and not a local captured by reference: if the wait below gives up,
    // a late answer still writes to memory that exists.
    auto result = std::make_shared<Loaded>();
    h.Get<Platform::IAppOpenAds>().Load(unit, {}, [result](std::shared_ptr<IAppOpenAd> ad, std::optional<AppOpenAdError> e) {
        result->ad = std::move(ad);
        result->error = e;
        result->done = true;
    });
    // A timeout is recorded but does not stop here; the caller then gets a result with no ad,
    // which is why tests check the ad before using it.
    EXPECT_TRUE(h.RunUntil([&] { return result->done; }));
    return *result;
}

TEST(AppOpenAds, LoadOutcomes) {
    struct Case {
        const char* name;
        double fillRate;
        bool offline;
        bool fail;
        std::string unit;
        // The error expected, or empty when an ad should come. Exactly one of ad and error must
        // arrive, and the checks below derive both from this field.
        std::optional<int> code;
    };
    const Case cases[] = {
        {"fills", 1.0, false, false, Keys::AppOpen, std::nullopt},
        {"no fill", 0.0, false, false, Keys::AppOpen, AppOpenAdError::Load::NoFill},
        {"offline", 1.0, true, false, Keys::AppOpen, AppOpenAdError::Load::NetworkError},
        {"switched to fail", 1.0, false, true, Keys::AppOpen, AppOpenAdError::Load::InternalError},
        {"unknown unit", 1.0, false, false, "ca-app-pub-0000000000000042/0000000043", AppOpenAdError::Load::InvalidRequest},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.offline = c.offline;
        o.local = {{"appOpen", {{"fillRate", c.fillRate}, {"fail", c.fail}}}};
        ServiceHarness h(o);
        Loaded got = Load(h, c.unit);
        EXPECT_EQ(got.ad != nullptr, !c.code) << c.name;
        EXPECT_EQ(got.error.has_value(), c.code.has_value()) << c.name;
        // The EXPECTs above do not stop the loop, so both optionals are tested again before they
        // are read.
        if (c.code && got.error) {
            EXPECT_EQ(got.error->code, *c.code) << c.name;
        }
    }
}

TEST(AppOpenAds, InitialisesAfterItsLatencyAndRecordsWhatTheGameSet) {
    ServiceHarness h;
    auto& aoa = h.Get<Platform::IAppOpenAds>();
    aoa.SetIosAppPauseOnBackground(true);
    aoa.SetRaiseEventsOnMainThread(true);
    aoa.SetRequestConfiguration({Platform::ChildDirectedTreatment::Unspecified, true, {"SIMULATOR", Keys::TestDevice}});
    bool done = false;
    aoa.Initialize([&] { done = true; });
    // Still waiting after 0.25 seconds and done by 0.35, which brackets the default latency
    // without fixing its exact value.
    h.Run(0.25);
    EXPECT_FALSE(done);
    h.Run(0.1);
    EXPECT_TRUE(done);
    auto& local = *h.services().appOpenAds;
    EXPECT_TRUE(local.IsInitialized());
    EXPECT_TRUE(local.PausesOnBackground());
    EXPECT_EQ(local.RequestConfiguration().testDeviceIds, (std::vector<std::string>{"SIMULATOR", Keys::TestDevice}));
}

TEST(AppOpenAds, ShownAdOpensPaysAndClosesAfterItsTime) {
    HarnessOptions o;
    o.local = {{"appOpen", {{"displaySeconds", 1.0}, {"revenueMicros", 1234}, {"currencyCode", "EUR"}}}};
    ServiceHarness h(o);
    auto ad = Load(h).ad;
    ASSERT_TRUE(ad);
    auto recorder = std::make_shared<AdRecorder>(h.engine());
    ad->SetListener(recorder);
    const auto shownAt = h.FrameCount();
    ad->Show();
    auto view = h.Get<Services::IAdOverlay>().Fullscreen();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->format, Platform::AdFormat::AppOpen);
    // 1.5 seconds are 90 frames, past the close that is due 60 frames after the show.
    h.Run(1.5);
    EXPECT_EQ(recorder->Names(), (std::vector<std::string>{"opened", "impression", "paid", "closed"}));
    // Entry 2 is "paid" in the order just checked: its number is the revenue in micros and its
    // text the currency, both taken from the options.
    EXPECT_EQ(recorder->heard[2].code, 1234);
    EXPECT_EQ(recorder->heard[2].detail, "EUR");
    EXPECT_EQ(recorder->heard[0].frame, shownAt + 1);
    EXPECT_EQ(recorder->heard[3].frame, shownAt + 60);
    for (auto& heard : recorder->heard) EXPECT_EQ(heard.thread, std::this_thread::get_id());
    EXPECT_FALSE(h.Get<Services::IAdOverlay>().Fullscreen());
    // Shown once, never again.
    ad->Show();
    // The refusal arrives as a callback at the next frame, not as a result of the second Show.
    h.Frame();
    EXPECT_EQ(recorder->heard.back().what, "failed to open");
    EXPECT_EQ(recorder->heard.back().code, AppOpenAdError::Show::AdReused);
}

TEST(AppOpenAds, AnAdExpiresAfterFourHoursOfWallTime) {
    using namespace std::chrono;
    struct Case {
        const char* name;
        system_clock::duration age;
        bool opens;
    };
    // The limit itself counts as expired: an ad aged 14399 seconds opens, one aged 14400 does not.
    const Case cases[] = {
        {"fresh", seconds(0), true},
        {"a second short of four hours", hours(4) - seconds(1), true},
        {"four hours", hours(4), false},
        {"four hours and a second", hours(4) + seconds(1), false},
    };
    for (const auto& c : cases) {
        ServiceHarness h;
        auto ad = Load(h).ad;
        ASSERT_TRUE(ad) << c.name;
        // Holds because running frames does not move the harness's wall clock; the age is
        // therefore exactly what is added below.
        EXPECT_EQ(ad->LoadedAt(), h.clock().Now());
        auto recorder = std::make_shared<AdRecorder>(h.engine());
        ad->SetListener(recorder);
        h.clock().Advance(c.age);  // the game was away; the engine's clock did not move
        ad->Show();
        h.Frame();
        ASSERT_FALSE(recorder->heard.empty()) << c.name;
        if (c.opens) {
            EXPECT_EQ(recorder->heard[0].what, "opened") << c.name;
        } else {
            EXPECT_EQ(recorder->heard[0].what, "failed to open") << c.name;
            EXPECT_EQ(recorder->heard[0].code, AppOpenAdError::Show::Expired) << c.name;
        }
    }
}

TEST(AppOpenAds, SharesTheScreenWithTheMediatedAds) {
    ServiceHarness h;
    auto ad = Load(h).ad;
    ASSERT_TRUE(ad);
    // A mediated interstitial is up.
    auto& ads = h.Get<Platform::IAdMediation>();
    ads.SetSdkKey(Keys::SdkKey);
    ads.Initialize();
    ads.LoadInterstitial(Keys::Interstitial);
    ASSERT_TRUE(h.RunUntil([&] { return ads.IsInterstitialReady(Keys::Interstitial); }));
    // Takes the fullscreen slot that both services share. The app-open ad was loaded before this,
    // so its refusal comes from the occupied screen and not from a missing ad.
    ads.ShowInterstitial(Keys::Interstitial);
    auto recorder = std::make_shared<AdRecorder>(h.engine());
    ad->SetListener(recorder);
    ad->Show();
    h.Frame();
    // One entry means that the failure is the whole story: no "opened" or "impression" came with
    // it.
    ASSERT_EQ(recorder->heard.size(), 1u);
    EXPECT_EQ(recorder->heard[0].code, AppOpenAdError::Show::AnotherAdShowing);
}

TEST(AppOpenAds, ClosedByThePlayerAtTheNextFrame) {
    ServiceHarness h;
    auto ad = Load(h).ad;
    ASSERT_TRUE(ad);
    auto recorder = std::make_shared<AdRecorder>(h.engine());
    ad->SetListener(recorder);
    ad->Show();
    // The ad must have opened before the close is asked for, so that the last entry is the close
    // of a running ad.
    h.Frame();
    h.Get<Services::IAdOverlay>().RequestClose();
    const auto closedAt = h.FrameCount();
    h.Frame();
    ASSERT_EQ(recorder->Names().back(), "closed");
    EXPECT_EQ(recorder->heard.back().frame, closedAt + 1);
}

TEST(AppStateNotifier, FollowsTheEngineFocusAndDirectReports) {
    ServiceHarness h;
    auto& notifier = h.Get<Platform::IAppStateNotifier>();
    std::vector<std::pair<AppState, std::uint64_t>> heard;
    std::vector<std::thread::id> threads;
    // Notes the frame and thread inside the handler, so the checks below can tell when a change
    // was delivered and that it came on the test's own thread.
    int token = notifier.Subscribe([&](AppState s) {
        heard.push_back({s, h.FrameCount()});
        threads.push_back(std::this_thread::get_id());
    });
    h.Frame();
    h.engine().SetFocus(false);  // the window lost focus
    h.Frames(3);
    h.engine().SetFocus(true);
    h.Frames(3);
    // The engine is already in front after regaining focus, so this repeats the current state and
    // adds no entry.
    notifier.Report(AppState::Foreground);  // no change: not reported again
    notifier.Report(AppState::Background);  // a bot sends the app away
    h.Frame();
    notifier.Unsubscribe(token);
    // Would be a real change, since the last state was background. With a frame to arrive in, its
    // absence below shows that unsubscribing took effect.
    notifier.Report(AppState::Foreground);
    h.Frame();
    // The focus changes were made three frames apart and are heard three frames apart, at 3 and 6.
    // The direct report follows at 8, and the repeated and the unsubscribed ones are missing.
    EXPECT_EQ(heard, (std::vector<std::pair<AppState, std::uint64_t>>{
                         {AppState::Background, 3}, {AppState::Foreground, 6}, {AppState::Background, 8}}));
    for (auto id : threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST(AppStateNotifier, CanReportForegroundAtColdStart) {
    HarnessOptions o;
    o.local = {{"appOpen", {{"foregroundAtColdStart", true}}}};
    ServiceHarness h(o);
    std::vector<AppState> heard;
    // Subscribes before the first frame runs, so the report made at startup still finds a
    // listener. It needs the option above: in the previous test, without it, the first state heard
    // is background.
    h.Get<Platform::IAppStateNotifier>().Subscribe([&](AppState s) { heard.push_back(s); });
    h.Frame();
    EXPECT_EQ(heard, std::vector<AppState>{AppState::Foreground});
}

}  // namespace
}  // namespace Brindlo::Testing
