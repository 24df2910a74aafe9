// One level of the shipped game played through its screens, with a wrong option
// in the second stage continued by a rewarded ad, then read back from the event store: every report
// the level makes is there with its parameters.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/UI/Popup/ItemChooseButton.h"
#include "compose/GameApp.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/UiDriver.h"
#include "services/Reports.h"
#include "tests/support/TempDir.h"

namespace Brindlo::Testing {
namespace {

using nlohmann::json;

// Owns one running game and the helpers that drive it frame by frame. Destroying it shuts the game
// down while the data directory, which belongs to the test, stays behind to be read or launched
// again.
class PlayedLevel {
public:
    // The members are initialised in declaration order: the app is built, then started, then the
    // driver is attached to its engine. The result of Start is stored because a gtest ASSERT
    // returns from its function and cannot be used in a constructor, so each test asserts
    // `started` itself.
    explicit PlayedLevel(const std::filesystem::path& dataDir)
        : app(MakeApp(dataDir)), started(app->Start()), driver(app->GetEngine()) {}

    // The fixed seed keeps random choices the same from run to run, and headless mode needs no
    // window. The caller picks the data directory, so two launches can share one event store.
    static std::unique_ptr<App::GameApp> MakeApp(const std::filesystem::path& dataDir) {
        App::AppOptions options;
        options.dataDir = dataDir;
        options.resourcesDir = KESTRUN_RESOURCES;
        options.seed = 1;
        options.headless = true;
        return std::make_unique<App::GameApp>(options);
    }

    Engine::Engine& E() { return app->GetEngine(); }
    // Time is counted in frames, 60 to the second, so a limit of 40 allows 2400 frames however
    // long they really take. The condition is tested before each frame.
    bool WaitFor(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) {
            if (done()) return true;
            E().Frame(App::GameApp::FrameDelta);
        }
        // One more test after the last frame, so a condition that this frame made true still
        // counts.
        return done();
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) E().Frame(App::GameApp::FrameDelta);
    }
    // The path is relative to the scene's Main object. A missing object counts as inactive, so
    // this can be polled before the object exists, and `!Active(...)` is also true once it is
    // gone.
    bool Active(const std::string& path) {
        auto* o = E().GetScene().Find("Main/" + path);
        return o && o->ActiveInHierarchy();
    }
    // Gives null while there is no play controller or no level yet, which lets waiting code call
    // it from the first frame.
    static Kestrun::LevelController* Level() {
        auto* play = Kestrun::GamePlayController::instance.Get();
        return play ? play->currentLevel.Get() : nullptr;
    }
    // Looks through the popup's active children for a button whose clip has the wanted type, and
    // gives null while the popup is hidden. The search is made afresh on each call, so no button
    // from an earlier stage is held on to.
    Kestrun::ItemChooseButton* Option(Kestrun::ClipType type) {
        auto* popup = E().GetScene().Find("Main/UI/ChoosePopup");
        if (!popup || !popup->ActiveInHierarchy()) return nullptr;
        for (std::size_t i = 0; i < popup->ChildCount(); ++i) {
            auto& child = popup->Child(i);
            auto* button = child.ActiveInHierarchy() ? child.GetComponent<Kestrun::ItemChooseButton>() : nullptr;
            auto* clip = button ? button->chooseItem.clipControl.Get() : nullptr;
            if (clip && clip->clipType == type) return button;
        }
        return nullptr;
    }
    // Waits for the stage's options and taps the one that plays a clip of `type`.
    void Choose(int stage, Kestrun::ClipType type) {
        // Both conditions are needed: an option of the right type could still belong to the
        // previous stage's popup. Stages count from 0 here and from 1 in the message.
        ASSERT_TRUE(WaitFor([&] { return Option(type) && Level() && Level()->currentStageId == stage; }, 60))
            << "stage " << stage + 1 << "'s options never appeared";
        Step(30);
        ASSERT_TRUE(driver.Click(Option(type)->Owner()));
        Step(10);
    }

    // Declared first so that it is built before the driver that uses its engine and destroyed
    // after it.
    std::unique_ptr<App::GameApp> app;
    bool started = false;
    Engine::Ui::UiDriver driver;
};

// Reads the store back through PrintEvents, which writes one JSON object per line. A non-zero
// result is recorded as a failure along with the error text, and a line that is not valid JSON
// makes the parser throw, which also fails the test.
std::vector<json> Recorded(const std::filesystem::path& dataDir) {
    std::ostringstream out, err;
    EXPECT_EQ(Services::PrintEvents(dataDir, std::nullopt, out, err), 0) << err.str();
    std::vector<json> events;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
    return events;
}

// Whether an event of `service` and `name` carries at least `parameters`.
bool Has(const std::vector<json>& events, const std::string& service, const std::string& name, const json& parameters) {
    // The search covers the whole list and stops at the first match, so neither the order of the
    // reports nor how often one was made is checked.
    for (const auto& e : events) {
        if (e["service"] != service || e["name"] != name) continue;
        bool all = true;
        // A missing key reads as JSON null and so differs from the expected value. Types count
        // too: the string "1" does not match the number 1. Only the top level is a partial match;
        // a nested object such as `additional` must be equal as a whole.
        for (const auto& [key, value] : parameters.items()) all = all && e["parameters"].value(key, json()) == value;
        if (all) return true;
    }
    return false;
}

// One line per event, added to the failure message so that a missing report can be compared with
// what was stored.
std::string Dump(const std::vector<json>& events) {
    std::string text;
    for (const auto& e : events) text += e["service"].get<std::string>() + " " + e["name"].get<std::string>() + " " +
                                         e["parameters"].dump() + "\n";
    return text;
}

TEST(PlayedLevelEvents, EveryReportOfOneLevelIsInTheEventStore) {
    TempDir data;
    std::string deviceId;
    {
        // The game lives only in this inner block. It is destroyed before the store is read below,
        // so reports written during shutdown are included.
        PlayedLevel game(data.Path());
        ASSERT_TRUE(game.started);
        // Copied out now because the check of `set_user_id` comes after the game is gone.
        deviceId = game.E().DeviceId();
        ASSERT_TRUE(game.WaitFor([&] { return game.Active("UI/MainMenu/StartText"); }, 40)) << "no main menu";
        game.Step(90);
        ASSERT_TRUE(game.driver.ClickButton("Main/UI/MainMenu/TapArea"));

        // A right answer in the first stage gives the `af_option_choosing` report with stage_index
        // 11 and success 1; the wrong one in the next stage gives 12 with failure 1.
        game.Choose(0, Kestrun::ClipType::Pass);
        game.Choose(1, Kestrun::ClipType::Fail);  // the first stage offers no continue
        // An ASSERT inside Choose returns from Choose only, so the test has to stop itself here or
        // it would go on playing from the wrong screen.
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(game.WaitFor([&] { return game.Active("UI/FailPopup/Continue/Watch"); }, 60));
        game.Step(60);
        ASSERT_TRUE(game.driver.ClickButton("Main/UI/FailPopup/Continue/Watch"));
        // The popup leaving the screen is the sign that the rewarded ad ended and the level goes
        // on.
        ASSERT_TRUE(game.WaitFor([&] { return !game.Active("UI/FailPopup"); }, 30)) << "the continue never came";

        // Long enough after the rewarded ad for the interstitial rules to allow one
        // between the second and the third stage.
        game.Step(35 * 60);
        // Starts at 1 again, not 2, because the continue brings back the stage that was failed.
        // The two passes then finish stages 1 and 2, the last of three.
        for (int stage = 1; stage < 3; ++stage) {
            game.Choose(stage, Kestrun::ClipType::Pass);
            if (testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(game.WaitFor([&] { return game.Active("UI/WinPopup"); }, 90)) << "the level was not won";
        // Two more seconds of frames, so that reports made shortly after the popup appears still
        // happen while the game is running.
        game.Step(120);
    }

    const auto events = Recorded(data.Path());
    // Taken from the analytics code itself, so the expected events follow the name it really
    // sends.
    const std::string mediation = Analytics::GameAnalytics::MediationPlatformName;
    // Each entry gives the service, the event name and the parameters that must be present.
    // Parameters left out are not checked: the banner impression, for example, asks for no value,
    // while the rewarded one must carry 0.01.
    const std::vector<std::tuple<const char*, const char*, json>> expected = {
        {"analytics", "set_collection_enabled", {{"enabled", true}}},
        {"analytics", "set_user_id", {{"user_id", deviceId}}},
        {"attribution", "af_level_achieved", {{"level_id", "0"}}},
        {"attribution", "af_option_choosing", {{"stage_index", "11"}, {"success", "1"}, {"failure", "0"}}},
        {"attribution", "af_option_choosing", {{"stage_index", "12"}, {"success", "0"}, {"failure", "1"}}},
        {"attribution", "af_rewarded_successfullyloaded", {{"level_id", "1"}}},
        {"attribution", "af_rewarded_logicgame", {{"level_id", "1"}}},
        {"analytics", "ad_impression",
         {{"ad_platform", mediation}, {"ad_source", "Local Demand"}, {"ad_format", "REWARDED"}, {"value", 0.01},
          {"currency", "USD"}}},
        {"attribution", "af_rewarded_displayed", {{"level_id", "1"}}},
        {"analytics", "ad_impression", {{"ad_platform", mediation}, {"ad_format", "BANNER"}, {"currency", "USD"}}},
        {"attribution", "af_banner_displayed", {{"level_id", "1"}}},
        {"attribution", "ad_revenue",
         {{"monetization_network", "Local Demand"},
          {"mediation_network", Analytics::GameAnalytics::MediationConnectorKind},
          {"revenue", 0.01},
          {"currency", "USD"},
          {"additional", {{"ad_type", "REWARDED"}, {"ad_unit", "1a2b3c4d5e6f7002"}}}}},
        {"attribution", "af_option_choosing", {{"stage_index", "13"}, {"success", "1"}, {"failure", "0"}}},
        {"attribution", "af_inters_successfullyloaded", {{"level_id", "1"}}},
        {"attribution", "af_inters_logicgame", {{"level_id", "1"}}},
        {"attribution", "af_inters_good_network", {{"level_id", "1"}}},
        {"attribution", "af_inters_api_called", {{"level_id", "1"}}},
        {"analytics", "ad_impression",
         {{"ad_platform", mediation}, {"ad_format", "INTER"}, {"ad_unit_name", "1a2b3c4d5e6f7001"}, {"value", 0.0025}}},
        {"attribution", "af_inters_displayed", {{"level_id", "1"}}},
        {"attribution", "af_level_achieved", {{"level_id", "1"}}},
    };
    // EXPECT rather than ASSERT, so one run lists each missing report instead of stopping at the
    // first.
    for (const auto& [service, name, parameters] : expected)
        EXPECT_TRUE(Has(events, service, name, parameters)) << service << " " << name << " " << parameters.dump()
                                                            << "\nrecorded:\n" << Dump(events);
}

// Both launches use the same data directory, so the second finds what the first one saved. With a
// fresh directory each time, both would count as a first launch.
TEST(PlayedLevelEvents, OnlyTheFirstLaunchReportsTheFirstOpen) {
    TempDir data;
    for (int launch = 0; launch < 2; ++launch) {
        // Destroyed at the end of each pass, so the first game has shut down before the second
        // opens the same directory.
        PlayedLevel game(data.Path());
        ASSERT_TRUE(game.started);
        ASSERT_TRUE(game.WaitFor([&] { return game.Active("UI/MainMenu/StartText"); }, 40)) << "no main menu";
    }
    // The store holds the events of both launches, so a report repeated by the second launch would
    // make this 2.
    int firstOpens = 0;
    for (const auto& e : Recorded(data.Path()))
        if (e["name"] == "af_level_achieved" && e["parameters"].value("level_id", json()) == "0") ++firstOpens;
    EXPECT_EQ(firstOpens, 1) << "level 0 is achieved by opening the game the first time only";
}

}  // namespace
}  // namespace Brindlo::Testing
