// The remotely tuned values: defaults until the launch's fetch is in, the
// service's active values after it, and what an earlier launch activated when a
// fetch fails. Each launch is an engine with the local stand-ins on a data folder.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Analytics/AnalyticsGateway.h"
#include "Scripts/GameConfig/RemoteConfigsManager.h"
#include "services/LocalServices.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Testing {
namespace {

using Config::RemoteConfigsManager;

// The defaults describe an online launch where everything works and the server holds no
// parameters; a test names only what differs.
struct LaunchOptions {
    nlohmann::json server = nlohmann::json::object();  // the remote parameters
    bool offline = false;
    bool fetchFails = false;
    bool analyticsUnavailable = false;
};

// One launch of the game's start-up path: the analytics gateway starts the
// service, which leads to the remote fetch.
class Launch {
public:
    Launch(const std::filesystem::path& dataDir, const LaunchOptions& o) {
        const auto serverFile = dataDir / "server.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the services are given its path.
        std::ofstream(serverFile) << nlohmann::json{{"parameters", o.server}}.dump();
        TestEngineOptions options;
        options.dataDir = dataDir;
        options.gameTypes = false;
        options.nullServices = false;
        engine = std::make_unique<TestEngine>(options);
        // Has to come before the analytics start below, since that leads to the fetch this setting
        // is meant to affect.
        if (o.offline) engine->engine().SetReachability(Engine::NetworkReachability::NotReachable);
        nlohmann::json settings = {
            {"local",
             {{"remoteConfig", {{"server", serverFile.string()}, {"fail", o.fetchFails}}},
              {"analytics", {{"fail", o.analyticsUnavailable}}}}}};
        std::vector<std::string> problems;  // the keyed services are off: no keys are given
        services = Services::ProvideLocalServices(engine->engine(),
                                                  Services::LocalServiceSettings::Parse(settings.dump(), &problems));
        // Only sets the start-up going: the values stay at their defaults until RunStartUp() has
        // advanced the engine.
        Analytics::AnalyticsGateway::InitializeAnalytics(false);
    }
    // The services were provided on the engine, so they are flushed and released before it goes.
    // The next launch may open the same data folder.
    ~Launch() {
        services.Flush();
        services = {};
        engine.reset();
    }
    // Past the dependency check, the fetch and the activation.
    void RunStartUp() { engine->Run(3); }

    std::unique_ptr<TestEngine> engine;
    Services::LocalServices services;
};

// Looked up at each use, so no test holds a reference from one launch to the next.
RemoteConfigsManager& Values() { return RemoteConfigsManager::Instance(); }

// Each Android or shared value differs from its default, so the two Expect functions cannot both
// pass. The iOS keys carry 99, a number expected nowhere, which would expose a mix-up of
// platforms.
const nlohmann::json Tuned = {{"android_rate_lv", 9},        {"and_time_start_inters", 50},
                              {"and_time_step_inters", 20},  {"aoa_start", 0},
                              {"aoa_capping_time", 30},      {"show_cross_ads_button", 0},
                              {"ios_rate_lv", 99},           {"ios_time_start_inters", 99},
                              {"ios_time_step_inters", 99},  {"cross_ads_list", "A||a||https://x/a.png||com.a||1"}};

void ExpectDefaults() {
    EXPECT_EQ(Values().GetRateLevel(), 6);
    EXPECT_EQ(Values().GetStartIntersTime(), 25);
    EXPECT_EQ(Values().GetStepIntersTime(), 15);
    EXPECT_EQ(Values().GetAppOpenAdStart(), 2);
    EXPECT_EQ(Values().GetAoaCappingTime(), 10);
    EXPECT_EQ(Values().GetShowCrossAdsButtonValue(), 1);
    EXPECT_EQ(Values().GetCrossAdsList(), "");
}

void ExpectTuned() {
    EXPECT_EQ(Values().GetRateLevel(), 9);  // the iOS keys' 99 change nothing
    EXPECT_EQ(Values().GetStartIntersTime(), 50);
    EXPECT_EQ(Values().GetStepIntersTime(), 20);
    EXPECT_EQ(Values().GetAppOpenAdStart(), 0);
    EXPECT_EQ(Values().GetAoaCappingTime(), 30);
    EXPECT_EQ(Values().GetShowCrossAdsButtonValue(), 0);
    EXPECT_EQ(Values().GetCrossAdsList(), "A||a||https://x/a.png||com.a||1");
}

TEST(RemoteConfigsManager, LaunchesTakeTheirFetchOrWhatAnEarlierLaunchActivated) {
    // One folder for all three launches: it is what carries the activated values from the second
    // to the third.
    TempDir data;
    {
        SCOPED_TRACE("first launch, offline: nothing was ever activated");
        Launch launch(data.Path(), {.server = Tuned, .offline = true});
        launch.RunStartUp();
        ExpectDefaults();
    }
    {
        SCOPED_TRACE("second launch, online: defaults until the fetch is in");
        Launch launch(data.Path(), {.server = Tuned});
        // No frame has run since the launch was built, so the fetch cannot be in yet.
        ExpectDefaults();
        launch.RunStartUp();
        ExpectTuned();
    }
    {
        SCOPED_TRACE("third launch, offline, the server changed: the second launch's values");
        // The server now says 3 while 9 is expected, so the rate level can only come from what the
        // second launch stored.
        Launch launch(data.Path(), {.server = {{"android_rate_lv", 3}}, .offline = true});
        ExpectDefaults();
        launch.RunStartUp();
        ExpectTuned();
    }
}

TEST(RemoteConfigsManager, WithoutAFetchOrAnAnalyticsServiceTheDefaultsStay) {
    const std::vector<std::pair<const char*, LaunchOptions>> cases = {
        {"the server refuses the fetch", {.server = Tuned, .fetchFails = true}},
        {"the analytics service is unavailable", {.server = Tuned, .analyticsUnavailable = true}},
    };
    for (const auto& [name, options] : cases) {
        SCOPED_TRACE(name);
        // A new folder for each case, so there are no earlier activated values to fall back on and
        // the defaults must show.
        TempDir data;
        Launch launch(data.Path(), options);
        launch.RunStartUp();
        ExpectDefaults();
    }
}

TEST(RemoteConfigsManager, EachRemoteValueIsTakenOrRefused) {
    // One remote value, the field it should reach through a pointer to member, the result, and
    // whether the log must name the key.
    struct Case {
        const char* key;
        nlohmann::json remote;
        int RemoteConfigsManager::*field;
        int expected;
        bool warned;
    };
    // Numbers in strings are read and fractions cut off, 3.9 giving 3. The range is exactly that
    // of int: 2147483648 is one too many and is refused, while -2147483648 is accepted. That last
    // expectation is written as -2147483647 - 1 because 2147483648 does not fit an int literal.
    const std::vector<Case> cases = {
        {"android_rate_lv", 12, &RemoteConfigsManager::rateLevel, 12, false},
        {"aoa_capping_time", "12", &RemoteConfigsManager::aoaCappingTime, 12, false},
        {"and_time_start_inters", 3.9, &RemoteConfigsManager::startIntersTime, 3, false},
        {"aoa_start", 4294967301LL, &RemoteConfigsManager::aoaStart, 2, true},  // 2^32 + 5 keeps the default, not 5
        {"and_time_step_inters", 2147483648LL, &RemoteConfigsManager::stepIntersTime, 15, true},
        {"aoa_capping_time", -2147483648LL, &RemoteConfigsManager::aoaCappingTime, -2147483647 - 1, false},
        {"android_rate_lv", "seven", &RemoteConfigsManager::rateLevel, 6, true},
        {"show_cross_ads_button", true, &RemoteConfigsManager::showCrossAdsButton, 1, true},
        {"aoa_capping_time", nlohmann::json::object(), &RemoteConfigsManager::aoaCappingTime, 10, true},
        {"and_time_step_inters", 1e30, &RemoteConfigsManager::stepIntersTime, 15, true},  // past 64 bits
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.remote.dump());
        TempDir data;
        // The server holds only the key under test, in a fresh folder, so nothing from another
        // case can supply the value.
        Launch launch(data.Path(), {.server = {{c.key, c.remote}}});
        Engine::LogCapture log;
        launch.RunStartUp();
        EXPECT_EQ(Values().*c.field, c.expected);
        // The value alone cannot always tell: true for show_cross_ads_button must be refused, but
        // the default is 1 as well, so only the warning separates refusal from conversion.
        // Accepted values must leave the quoted key out of the log.
        EXPECT_EQ(log.Contains(std::string("\"") + c.key + "\""), c.warned) << log.Text();
    }
}

}  // namespace
}  // namespace Brindlo::Testing
