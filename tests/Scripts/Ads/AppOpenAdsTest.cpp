// App-open ads over the local stand-in: the cold start and the return to the
// app, the unit-id rotation and its retries, the four-hour expiry, and never
// over another fullscreen ad.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/Ads/AppOpenAdsManager.h"
#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/GameConfig/ServiceSettings.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/UI/Menu.h"
#include "platform/engine/core/PreferenceStore.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "services/Overlays.h"
#include "services/local/LocalAppOpenAds.h"
#include "tests/Scripts/Ads/AdsTestSupport.h"

namespace Brindlo::Ads {
namespace {

using namespace std::chrono_literals;
using Platform::AppState;
using Testing::AdsGame;
using Testing::AdsGameOptions;
using Testing::AppOpenUnit;

// One frame of game time, the unit for timing tolerances: timers and answers are only seen at
// frame steps, so measured waits can be off by a few of these.
constexpr double Frame = Brindlo::Testing::TestEngine::Delta;

AppOpenAdsManager& Aoa() { return AppOpenAdsManager::Instance(); }

// The mode is spliced into the JSON unescaped, so it must be a plain mode name without quotes or
// backslashes.
std::string Launcher(const std::string& mode) {
    return R"({"name": "AppOpenAds", "components": [{"type": "AoaLauncher", "aoaMode": ")" + mode + R"("}]})";
}

// The app was opened this many times in earlier runs.
void StoreOpenings(Engine::Engine& engine, int count) {
    // Writes the same JSON shape that the game's user data is later compared with. The tests call
    // this before building a scene, so the launch counts on from this number.
    engine.Prefs().SetString("Data", R"({"appOpenCount":)" + std::to_string(count) + R"(,"firstOpen":false})");
}

// This game's service filled the manager's last load (the manager outlives each test's game).
bool AdReady(AdsGame& ads) {
    // A non-null ad alone proves nothing, as it may be left from an earlier test. The recorder
    // belongs to this game, so its last load having filled ties the ad to it. The empty check must
    // come before back().
    const auto& loads = ads.appOpen->Loads();
    return Aoa().appOpenAd && !loads.empty() && loads.back().filled;
}

// The app goes away for a moment and comes back.
void LeaveAndReturn(AdsGame& ads) {
    // A report is delivered at the next frame, so frames have to run between the two reports for
    // the game to live through a real absence. The frames after the return let the manager react
    // and the ad reach the screen.
    ads.Report(AppState::Background);
    ads.t.Frames(2);
    ads.Report(AppState::Foreground);
    ads.t.Frames(3);
}

// A session of the game fixture (mediated ads on) with a launcher; the mediated
// ads initialise after 0.5 s and start the app-open ads.
void StartSession(AdsGame& ads, const std::string& mode, int earlierOpenings) {
    // The count goes in first, then the session objects, then the launcher that carries the mode.
    // A failed ASSERT here leaves only this helper: the calling test carries on, so its later
    // checks may fail as a consequence.
    StoreOpenings(ads.engine(), earlierOpenings);
    ASSERT_TRUE(ads.Instantiate(Testing::SessionScene));
    ASSERT_TRUE(ads.Instantiate(Launcher(mode)));
    ASSERT_TRUE(ads.RunUntil([&] { return AdReady(ads); }, 5)) << "no app-open ad loaded";
}

TEST(AppOpenAds, StartAfterTheMediatedAdsAndLoadTheConfiguredUnit) {
    AdsGame ads;
    ASSERT_TRUE(ads.Instantiate(Testing::SessionScene));
    auto& service = *ads.services.appOpenAds;
    // Stops just short of the 0.5 s start of the mediated ads, so an app-open service initialised
    // on its own, too early, would be caught.
    ads.t.Run(0.4);
    EXPECT_FALSE(service.IsInitialized()) << "the mediated ads take 0.5 s to start";
    ASSERT_TRUE(ads.RunUntil([&] { return AdReady(ads); }, 3));
    EXPECT_TRUE(service.IsInitialized());
    EXPECT_TRUE(service.PausesOnBackground());
    EXPECT_TRUE(service.RaisesOnMainThread());
    const auto& configuration = service.RequestConfiguration();
    EXPECT_EQ(configuration.childDirected, Platform::ChildDirectedTreatment::Unspecified);
    EXPECT_TRUE(configuration.sameAppKeyEnabled);
    EXPECT_TRUE(configuration.testDeviceIds.empty()) << "a production build names no test device";
    // Exactly one load: the start must not ask twice for the same ad.
    ASSERT_EQ(ads.appOpen->Loads().size(), 1u);
    EXPECT_EQ(ads.appOpen->Loads()[0].unitId, AppOpenUnit);
}

TEST(AppOpenAds, ModeAndOpeningCountDecideTheColdStartAndTheReturn) {
    struct Case {
        const char* name;
        const char* mode;
        int earlierOpenings;  // this launch makes one more; ads need two (aoa_start)
        bool atColdStart, onReturn;
    };
    // The launch adds one to earlierOpenings and the return adds another. With 0 earlier, the
    // launch makes 1, below the two needed, and the return makes 2, so only the return shows an
    // ad. With 1 earlier, the launch already makes 2, and from there the mode alone decides.
    const Case cases[] = {
        {"first open: too early, the return is the second opening", "Both", 0, false, true},
        {"a later open", "Both", 1, true, true},
        {"cold starts only", "CoolStarts", 1, true, false},
        {"returns only: the early ad waits", "AppSwitch", 1, false, true},
        {"never, though an ad is loaded", "None", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsGameOptions options;
        options.resources = "ui_game";  // the menu with its 2.8 s loading screen
        options.local = {{"appOpen", {{"foregroundAtColdStart", true}}}};
        AdsGame ads(options);
        StoreOpenings(ads.engine(), c.earlierOpenings);
        ASSERT_TRUE(ads.Load("Scenes/Menu"));
        ASSERT_TRUE(ads.Instantiate(Launcher(c.mode)));
        Aoa().Initialize();  // this scene has no mediated ads to wait for
        auto& menu = *Kestrun::Menu::instance;

        // Where a cold start ad is due, it may already be on screen when this looks, so either
        // state ends the wait. The limit of 2.5 s stays under the 2.8 s loading screen.
        ASSERT_TRUE(ads.RunUntil([&] { return AdReady(ads) || ads.AppOpenAdOnScreen(); }, 2.5));
        ads.t.Frames(3);
        // The cold start check only means something while the loading screen is still up, so the
        // test stops here if it has already ended.
        ASSERT_FALSE(menu.IsLoadingFinished());
        EXPECT_EQ(ads.AppOpenAdOnScreen(), c.atColdStart);
        if (ads.AppOpenAdOnScreen()) {
            // Closing the ad has to finish the loading screen within three frames, well before its
            // own time would be up. The other branch, without an ad, lets the loading screen run
            // out by itself.
            ads.engine().Service<Services::IAdOverlay>()->RequestClose();
            ads.t.Frames(3);
            EXPECT_TRUE(menu.IsLoadingFinished()) << "closing the ad ends the loading screen at once";
        } else {
            ads.t.Run(2);
            EXPECT_TRUE(menu.IsLoadingFinished());
        }
        // The return needs a loaded ad in each case. After a cold start ad this waits for its
        // replacement; in the other cases the first ad is still there, so a missing ad on return
        // is down to the mode and not to an empty slot.
        ASSERT_TRUE(ads.RunUntil([&] { return AdReady(ads); }, 3));
        LeaveAndReturn(ads);
        EXPECT_EQ(ads.AppOpenAdOnScreen(), c.onReturn);
    }
}

TEST(AppOpenAds, ALaunchCountsOneOpeningOnceAndEachReturnOneMore) {
    struct Case {
        const char* name;
        bool platformReportsTheLaunch, launchedInFront;
        int countedByTheLaunch;
    };
    // Three openings are stored beforehand. Launched in front, the count goes to 4 and the return
    // makes 5, whether or not the platform also reports the launch. Launched behind another app,
    // it stays at 3 until the return makes it 4.
    const Case cases[] = {
        {"launched in front, the platform says nothing of it", false, true, 1},
        {"launched in front and reported as a change as well", true, true, 1},
        {"launched behind another app: the first return counts", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsGameOptions options;
        options.local = {{"appOpen", {{"foregroundAtColdStart", c.platformReportsTheLaunch}}}};
        options.focused = c.launchedInFront;
        AdsGame ads(options);
        StoreOpenings(ads.engine(), 3);
        ASSERT_TRUE(ads.Instantiate(Testing::SessionScene));
        // Mode None keeps ads off the screen, so the count is tested apart from any showing.
        ASSERT_TRUE(ads.Instantiate(Launcher("None")));
        ads.t.Run(1);
        auto& game = *Kestrun::GameManager::instance;
        EXPECT_EQ(game.GetAppOpenCount(), 3 + c.countedByTheLaunch);
        LeaveAndReturn(ads);
        EXPECT_EQ(game.GetAppOpenCount(), 4 + c.countedByTheLaunch);
        // The stored text is compared as a whole, so key order and spacing count too. For a launch
        // in front it must read {"appOpenCount":5,"firstOpen":false}. This shows that the new
        // count was saved and not just held in memory.
        EXPECT_EQ(Kestrun::SectionSettings::GetUserData(),
                  R"({"appOpenCount":)" + std::to_string(4 + c.countedByTheLaunch) + R"(,"firstOpen":false})");
    }
}

TEST(AppOpenAds, AnAdThatFailsToOpenIsReplacedWithoutShorteningTheLoadingScreen) {
    AdsGameOptions options;
    options.resources = "ui_game";
    // A display fail rate of 1.0 makes each attempt to show an ad fail, while loading still works.
    options.local = {{"appOpen", {{"foregroundAtColdStart", true}, {"displayFailRate", 1.0}}}};
    AdsGame ads(options);
    StoreOpenings(ads.engine(), 1);
    ASSERT_TRUE(ads.Load("Scenes/Menu"));
    ASSERT_TRUE(ads.Instantiate(Launcher("Both")));
    Aoa().Initialize();
    // At 2.5 s the 2.8 s loading screen must still be up. A failed showing treated like a closed
    // ad would have ended it early.
    ads.t.Run(2.5);
    EXPECT_FALSE(Kestrun::Menu::instance->IsLoadingFinished());
    EXPECT_FALSE(ads.AppOpenAdOnScreen());
    // At least two, not exactly two, because a replacement may itself be tried and fail. The
    // ASSERT also guards the index below, where entry 1 is the first replacement.
    ASSERT_GE(ads.appOpen->Loads().size(), 2u) << "the failed ad was replaced";
    EXPECT_TRUE(ads.appOpen->Loads()[1].filled);
}

TEST(AppOpenAds, FailedLoadsStepThroughTheUnitIdsAndRetry) {
    using Testing::OtherAppOpenUnit;
    using Testing::ThirdAppOpenUnit;
    struct Expected {
        std::string unit;
        // The first entry has no load before it, so its 0 is never checked.
        double waitBefore;  // seconds from the answer to the load before
    };
    struct Case {
        const char* name;
        std::vector<std::string> units;
        bool offline;
        std::vector<Expected> loads;
    };
    const Case cases[] = {
        {"a unit that fails hands over to the next 0.5 s later",
         {OtherAppOpenUnit, ThirdAppOpenUnit, AppOpenUnit},
         false,
         {{OtherAppOpenUnit, 0}, {ThirdAppOpenUnit, 0.5}, {AppOpenUnit, 0.5}}},
        {"with one unit every failure waits 16 s",
         {AppOpenUnit},
         true,
         {{AppOpenUnit, 0}, {AppOpenUnit, 16}, {AppOpenUnit, 16}}},
        {"after the last unit the list starts again 16 s later",
         {OtherAppOpenUnit, AppOpenUnit},
         true,
         {{OtherAppOpenUnit, 0}, {AppOpenUnit, 0.5}, {OtherAppOpenUnit, 16}, {AppOpenUnit, 0.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsGameOptions options;
        options.offline = c.offline;
        options.appOpenUnits = c.units;
        AdsGame ads(options);
        ASSERT_TRUE(ads.Instantiate(Testing::SessionScene));
        // The reference stays good while loads are added, since it names the recorder's vector and
        // not an entry in it.
        const auto& loads = ads.appOpen->Loads();
        // The size is tested before back() is read, and the last load must have its answer,
        // because its filled flag is checked below. The longest case waits 16 s twice, 32 s in
        // all, which leaves room within the 60 s for the answers themselves.
        ASSERT_TRUE(ads.RunUntil([&] { return loads.size() >= c.loads.size() && loads.back().answeredAt; }, 60));
        for (std::size_t i = 0; i < c.loads.size(); ++i) {
            EXPECT_EQ(loads[i].unitId, c.loads[i].unit) << "load " << i;
        }
        for (std::size_t i = 1; i < c.loads.size(); ++i) {
            // The wait runs from the answer of one load to the asking of the next, so the time a
            // load takes does not count. Three frames of slack cover rounding to frame steps.
            EXPECT_NEAR(loads[i].askedAt - *loads[i - 1].answeredAt, c.loads[i].waitBefore, 3 * Frame) << "load " << i;
        }
        EXPECT_EQ(loads.back().filled, !c.offline);
    }
}

TEST(AppOpenAds, AnAdFourHoursOldIsNotShownButReloaded) {
    struct Case {
        const char* name;
        std::chrono::seconds age;
        bool shown;
    };
    // The two ages lie one second either side of the limit, 14399 s and 14401 s, so a limit wrong
    // by more than that fails one of them.
    const Case cases[] = {
        {"a second short of four hours", 4h - 1s, true},
        {"four hours and a second", 4h + 1s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsGameOptions options;
        // The service would show an old ad: the game's own rule must keep it off.
        options.local = {{"appOpen", {{"expiryHours", 48}}}};
        AdsGame ads(options);
        StartSession(ads, "AppSwitch", 1);
        // Taken once the session's ad is loaded, so a higher count later can only come from the
        // return.
        const std::size_t loadsBefore = ads.appOpen->Loads().size();
        ads.clock.Advance(c.age);  // the app was away; the game clock hardly moved
        LeaveAndReturn(ads);
        EXPECT_EQ(ads.AppOpenAdOnScreen(), c.shown);
        // Both directions are checked: the old ad must be reloaded, and the one still fresh must
        // be shown without another load.
        EXPECT_EQ(ads.appOpen->Loads().size() > loadsBefore, !c.shown) << "only the old ad is reloaded";
    }
}

TEST(AppOpenAds, NeverOverAnotherFullscreenAdNorRightAfterIt) {
    AdsGame ads;
    // One earlier opening plus the launch makes two, so the opening count does not hold back the
    // app-open ad. What keeps it away below is the interstitial.
    StartSession(ads, "AppSwitch", 1);
    AAdManager& mediated = AdManagerFactory::GetAdManager();
    mediated.LoadInterstitialAd();
    ASSERT_TRUE(ads.RunUntil([&] { return mediated.IsInterstitialAdAvailable(); }, 5));
    ASSERT_TRUE(mediated.ShowInterstitialAd());
    // Gives the interstitial a frame to reach the screen before the app leaves.
    ads.t.Frame();

    LeaveAndReturn(ads);  // back from the store page the interstitial opened
    ASSERT_TRUE(ads.OnScreen());
    EXPECT_EQ(ads.OnScreen()->format, Platform::AdFormat::Interstitial);

    ads.Report(AppState::Background);
    ads.t.Frames(2);
    // No frame runs between the close request and the report of the return, so the return comes as
    // close behind the closing as it can. The screen is then already free, and only a rule about
    // the ad just closed can keep the app-open ad away.
    ads.engine().Service<Services::IAdOverlay>()->RequestClose();
    ads.Report(AppState::Foreground);  // the interstitial's closing brings the app back
    ads.t.Frames(3);
    EXPECT_FALSE(ads.OnScreen()) << "no app-open ad right after the interstitial";

    // Proves that the app-open ad was held back for that one return and not for good, and that a
    // loaded ad is still there to show.
    LeaveAndReturn(ads);
    EXPECT_TRUE(ads.AppOpenAdOnScreen()) << "a later return shows one";
}

TEST(AppOpenAds, TwoRequestsInOneFrameShowTheAdOnce) {
    AdsGame ads;
    StartSession(ads, "AppSwitch", 2);
    const std::size_t loadsBefore = ads.appOpen->Loads().size();
    // Both calls come before a frame runs, so the second arrives while the first showing is still
    // under way. It must neither show the ad again nor take it for a used one and load another.
    Aoa().ShowAoaIfAvailable(AppOpenAdsMode::AppSwitch);
    Aoa().ShowAoaIfAvailable(AppOpenAdsMode::AppSwitch);
    // A whole second leaves time for a wrongly started reload to appear in the count.
    ads.t.Run(1);
    EXPECT_TRUE(ads.AppOpenAdOnScreen());
    EXPECT_EQ(ads.appOpen->Loads().size(), loadsBefore) << "the ad on screen was not dropped and reloaded";
}

// Notes ad revenue as the analytics and attribution services receive it.
struct RevenueLog {
    std::vector<Platform::AnalyticsParameters> impressions;
    std::vector<std::string> attributed;
};

class RecordingAnalytics : public Platform::IAnalytics {
public:
    explicit RecordingAnalytics(RevenueLog& log) : log_(log) {}
    // Answers at once and positively, so that whatever waits on this check can go ahead within the
    // same call.
    void CheckDependencies(std::function<void(bool)> done) override { done(true); }
    void SetUserId(const std::string&) override {}
    void SetCollectionEnabled(bool) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string& name, const Platform::AnalyticsParameters& parameters) override {
        // Other events, such as those a session sends at its start, are dropped, so the log can be
        // compared as a whole.
        if (name == "ad_impression") log_.impressions.push_back(parameters);
    }

private:
    RevenueLog& log_;
};

class RecordingAttribution : public Platform::IAttribution {
public:
    explicit RecordingAttribution(RevenueLog& log) : log_(log) {}
    void SetCustomerUserId(const std::string&) override {}
    void SetRequestResponseHandler(std::function<void(int, const std::string&)>) override {}
    void Initialize(const std::string&, const std::string&) override {}
    void Start() override {}
    void LogEvent(const std::string&, const Parameters&) override {}
    void LogAdRevenue(const std::string& network, const std::string&, double revenue, const std::string& currency,
                      const Parameters&) override {
        // Folds the call into one string for easy comparison. std::to_string writes six decimals,
        // so 0.0015 becomes 0.001500, which is one digit per micro of the currency.
        log_.attributed.push_back(network + " " + std::to_string(revenue) + " " + currency);
    }

private:
    RevenueLog& log_;
};

TEST(AppOpenAds, AShownAdReportsItsRevenue) {
    AdsGameOptions options;
    options.local = {{"appOpen", {{"revenueMicros", 1500}, {"currencyCode", "EUR"}}}};
    AdsGame ads(options);
    RevenueLog log;
    // Both recorders are in place before the session is built, so code that looks the services up
    // during start-up finds them.
    ads.engine().ProvideService<Platform::IAnalytics>(std::make_shared<RecordingAnalytics>(log));
    ads.engine().ProvideService<Platform::IAttribution>(std::make_shared<RecordingAttribution>(log));
    StartSession(ads, "AppSwitch", 1);
    LeaveAndReturn(ads);
    ASSERT_TRUE(ads.AppOpenAdOnScreen());
    // Revenue is reported after the ad has come up, so some time has to pass before the log is
    // read.
    ads.t.Run(0.5);
    const std::string network = Analytics::GameAnalytics::AppOpenNetworkName;
    // 1500 micros are 0.0015 EUR. The division is done in float and then widened, because the
    // comparison is exact and 0.0015 written as a double differs in its last digits.
    const Platform::AnalyticsParameters expected{{"ad_platform", network},
                                                 {"ad_format", std::string("AOA")},
                                                 {"value", static_cast<double>(1500.0f / 1000000.0f)},
                                                 {"currency", std::string("EUR")}};
    // Whole vectors are compared, so a second report of the same ad fails as surely as a missing
    // one.
    EXPECT_EQ(log.impressions, std::vector<Platform::AnalyticsParameters>{expected});
    EXPECT_EQ(log.attributed, std::vector<std::string>{network + " 0.001500 EUR"});
}

TEST(AppOpenAdsSettings, OnlyWellFormedIdsAreKeptAndNoneIsEchoed) {
    struct Case {
        const char* name;
        std::string unit, device;
        bool unitKept, deviceKept;
    };
    // Each bad case breaks one rule and leaves the other id good, which shows that the two are
    // judged apart. A unit needs the prefix, 16 digits, a slash and 10 digits; the short one has
    // 9. A device id is 32 characters long with its hex letters in upper case; the short one has
    // 31.
    const Case cases[] = {
        {"well formed", AppOpenUnit, Testing::TestDevice, true, true},
        {"another prefix", "ca-app-pux-0000000000000042/0000000042", Testing::TestDevice, false, true},
        {"a letter in the publisher", "ca-app-pub-00000000000000x2/0000000042", Testing::TestDevice, false, true},
        {"no slash", "ca-app-pub-0000000000000042-0000000042", Testing::TestDevice, false, true},
        {"short unit", "ca-app-pub-0000000000000042/000000004", Testing::TestDevice, false, true},
        {"lowercase device", AppOpenUnit, "0123456789abcdef0123456789abcdef", true, false},
        {"short device", AppOpenUnit, "0123456789ABCDEF0123456789ABCDE", true, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> errors;
        auto settings = Kestrun::ServiceSettings::Parse(
            Engine::Json{{"appOpenUnitId", c.unit}, {"testDeviceId", c.device}}.dump(), &errors);
        // A rejected id comes back empty, and the good one beside it is kept unchanged.
        EXPECT_EQ(settings.appOpenUnitId, c.unitKept ? c.unit : "") << c.name;
        EXPECT_EQ(settings.testDeviceId, c.deviceKept ? c.device : "") << c.name;
        // Adding the two negated flags gives the number of rejected ids, so each must bring
        // exactly one error and a good pair none.
        EXPECT_EQ(errors.size(), static_cast<std::size_t>(!c.unitKept + !c.deviceKept)) << c.name;
        for (const auto& e : errors) {
            // Each message is searched for both ids, the good one too, so an error may say what is
            // wrong but never repeat a configured value.
            EXPECT_EQ(e.find(c.unit), std::string::npos) << c.name;
            EXPECT_EQ(e.find(c.device), std::string::npos) << c.name;
        }
    }
}

}  // namespace
}  // namespace Brindlo::Ads
