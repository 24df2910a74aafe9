/*
 * Checks how a session comes up, what it stores and which outside services it starts, using fakes
 * that write their calls into one shared log. The fixture hands the fakes to the engine first and
 * then instantiates a small scene, after which tests call the GameManager or dispatch a signal and
 * compare stored records, fields or the log. Creation alone already writes the records, while the
 * services start only once a frame has delivered the ad initialisation. Tests that need several
 * engines, or one without the fakes, build their own.
 */
#include <gtest/gtest.h>

#include <optional>

#include <nlohmann/json.hpp>

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/Review/ReviewClient.h"
#include "Scripts/Utils.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/core/PreferenceStore.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "platform/services/review.h"
#include "platform/services/social.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {
namespace {

// There is no menu in this scene, which the camera test relies on for its first case. ReviewClient
// shares the object with GameManager, and the review test reaches it through the manager.
constexpr const char* SessionScene = R"({
  "name": "Session",
  "children": [
    { "name": "GameConfig", "components": [ { "type": "GameConfigManager" } ] },
    { "name": "GameManager", "components": [ { "type": "GameManager" }, { "type": "ReviewClient" } ] }
  ]
})";

// Records which services the session started, and when.
struct ServiceLog {
    // One list for all fakes, so the order between different services can be compared and not just
    // the order within one.
    std::vector<std::string> calls;
};

class FakeSocial : public Platform::ISocialPlatform {
public:
    explicit FakeSocial(ServiceLog& log) : log_(log) {}
    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done) override {
        log_.calls.push_back("social.init");
        // Set before the callback runs, so code called from `done` already sees the platform as
        // initialised.
        initialized_ = true;
        done();
    }
    void ActivateApp() override { log_.calls.push_back("social.activate"); }

private:
    ServiceLog& log_;
    bool initialized_ = false;
};

class FakeAttribution : public Platform::IAttribution {
public:
    explicit FakeAttribution(ServiceLog& log) : log_(log) {}
    // Logs the length and not the id itself, so the expected list need not know the id.
    void SetCustomerUserId(const std::string& id) override { log_.calls.push_back("attribution.user:" + std::to_string(id.size())); }
    // The handler is dropped, so no response ever arrives. The empty methods below leave no trace
    // in the log either, which keeps the exact comparisons limited to start-up calls.
    void SetRequestResponseHandler(std::function<void(int, const std::string&)>) override {}
    void Initialize(const std::string& key, const std::string& app) override {
        log_.calls.push_back("attribution.init:" + key + ":" + app);
    }
    void Start() override { log_.calls.push_back("attribution.start"); }
    void LogEvent(const std::string&, const Parameters&) override {}
    void LogAdRevenue(const std::string&, const std::string&, double, const std::string&, const Parameters&) override {}

private:
    ServiceLog& log_;
};

class FakeAnalytics : public Platform::IAnalytics {
public:
    explicit FakeAnalytics(ServiceLog& log) : log_(log) {}
    void CheckDependencies(std::function<void(bool)> done) override {
        log_.calls.push_back("analytics.check");
        // Answers before returning, so whatever the session does on success follows directly after
        // "analytics.check" in the log.
        done(true);
    }
    void SetUserId(const std::string&) override { log_.calls.push_back("analytics.user"); }
    void SetCollectionEnabled(bool) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(const std::string&, const Platform::AnalyticsParameters&) override {}

private:
    ServiceLog& log_;
};

class FakeSecondNetwork : public Platform::ISecondAdNetwork {
public:
    explicit FakeSecondNetwork(ServiceLog& log) : log_(log) {}
    void Initialize() override { log_.calls.push_back("second.init"); }
    void SetDataProcessingOptions(const std::vector<std::string>& o) override {
        // Only the number of options is kept; an empty list gives "second.options:0".
        log_.calls.push_back("second.options:" + std::to_string(o.size()));
    }

private:
    ServiceLog& log_;
};

class Session : public testing::Test {
protected:
    // The services are provided before the scene is instantiated, so that the session finds the
    // fakes and not the engine's defaults. No frame is run here: tests that need the ad
    // initialisation run one themselves.
    void Start() {
        auto& e = t.engine();
        e.ProvideService<Platform::ISocialPlatform>(std::make_shared<FakeSocial>(services));
        e.ProvideService<Platform::IAttribution>(std::make_shared<FakeAttribution>(services));
        e.ProvideService<Platform::IAnalytics>(std::make_shared<FakeAnalytics>(services));
        e.ProvideService<Platform::ISecondAdNetwork>(std::make_shared<FakeSecondNetwork>(services));
        ASSERT_TRUE(t.Instantiate(SessionScene));
        game = GameManager::instance.Get();
        ASSERT_TRUE(game);
    }
    Testing::TestEngine t;
    ServiceLog services;
    // Null until Start has run; the review test uses this to start the session only once.
    GameManager* game = nullptr;
};

TEST_F(Session, FirstRunStoresBothDefaultRecordsAtCreation) {
    Start();
    // No frame has run yet, so both records must have been written while the scene was being
    // created.
    EXPECT_EQ(SectionSettings::GetUserData(), R"({"appOpenCount":0,"firstOpen":true})");
    EXPECT_EQ(SectionSettings::GetLevelData(),
              R"({"lastProcessing":0,"current":0,"lastWin":-1,"count":40,"maxStageIndex":0,"playedStageIndex":0})");
    // The id given out counts from one while the stored `current` counts from zero, so 0 reads as
    // 1. A lastWin of -1 means no level has been won.
    EXPECT_EQ(game->GetCurrentLevelId(), 1);
    EXPECT_EQ(game->currentState, GameState::SessionStart);
}

TEST_F(Session, DamagedStoredRecordIsRepairedWrittenBackAndLogged) {
    // Two kinds of damage: this record parses but has a wrong type and missing fields, the other
    // does not parse at all. The first keeps its good field, 3, and gets defaults for the rest;
    // the second is replaced as a whole.
    t.engine().Prefs().SetString("DataLevelNormal", R"({"lastProcessing":3,"current":"x"})");
    t.engine().Prefs().SetString("Data", "{{{");
    // Has to exist before Start, because the damage is logged while the scene comes up.
    Engine::LogCapture log;
    Start();
    EXPECT_EQ(game->levelData.lastProcessing, 3);
    EXPECT_EQ(game->levelData.current, 0);
    EXPECT_EQ(SectionSettings::GetLevelData(),
              R"({"lastProcessing":3,"current":0,"lastWin":-1,"count":40,"maxStageIndex":0,"playedStageIndex":0})");
    EXPECT_EQ(SectionSettings::GetUserData(), R"({"appOpenCount":0,"firstOpen":true})");
    EXPECT_TRUE(log.Contains("level record was damaged"));
    EXPECT_TRUE(log.Contains("user record was damaged"));
}

TEST_F(Session, ForegroundBeforeAdInitialisationOnlyCounts) {
    Start();
    // Called before any frame, so the ad initialisation has not been reported and the count is
    // stored without a call to any service.
    game->HandleAppOnForeground();
    EXPECT_EQ(game->GetAppOpenCount(), 1);
    EXPECT_EQ(SectionSettings::GetUserData(), R"({"appOpenCount":1,"firstOpen":true})");
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(Session, AdInitialisationStartsTheOtherServicesInOrder) {
    Start();
    t.Frame();  // the null mediation reports its initialisation through the main-thread queue
    // The sequence is compared exactly, so a service added, dropped or moved in the start-up has
    // to be changed here too.
    const std::vector<std::string> expected{
        "attribution.user:32", "attribution.init:KestrunLocalDevKey0001:1000000001", "attribution.start",
        "analytics.check", "analytics.user", "social.init", "social.activate", "second.init", "second.options:0"};
    EXPECT_EQ(services.calls, expected);
    EXPECT_TRUE(game->analyticsAppIsReady);
    EXPECT_TRUE(Utils::has_show_cross_ads_button());

    services.calls.clear();
    game->HandleAppOnForeground();  // now initialised: the social platform hears of it
    EXPECT_EQ(services.calls, (std::vector<std::string>{"social.activate"}));
}

TEST_F(Session, InterstitialClosingRestartsTheTimer) {
    Start();
    t.engine().Time().time = 125.5;
    // The dispatch reaches its listeners within the call, so the time set by hand is still the
    // current one and no frame is needed.
    Signals::Get<IntersShowCompletedEvent>().Dispatch();
    EXPECT_DOUBLE_EQ(game->lastTimeShowInters, 125.5);
}

TEST_F(Session, CrossPromotionButtonNeedsTheFortiethLevelWon) {
    Start();
    // The flag is set by hand because no frame has run to set it. With it on, only the win record
    // decides: level ids count from zero, so 38 is the thirty-ninth level and 39 the fortieth.
    Utils::has_show_cross_ads_button() = true;
    game->levelData.lastWin = 38;
    EXPECT_FALSE(Utils::HAS_SHOW_CROSS_ADS_BUTTON());
    game->levelData.lastWin = 39;
    EXPECT_TRUE(Utils::HAS_SHOW_CROSS_ADS_BUTTON());
}

TEST(SessionCamera, SizeIsFittedAtTheFirstFrameAtTheMenuCanvasPixelsPerUnit) {
    struct Case {
        const char* what;
        std::optional<float> menuPixelsPerUnit;  // none: no menu in the scene
        // The expected size is rounded to one decimal: 1080 / (2 * 100 * 0.56) is 9.643 and gives
        // 9.6, 50 px per unit gives 19.286 and so 19.3, and 200 gives 4.821 and so 4.8.
        float size;
    };
    // On 1080 x 1920 the background's width bounds the view: 1080 / (2 * ppu * 0.56).
    const Case cases[] = {{"no menu: 100 px per unit", std::nullopt, 9.6f},
                          {"the menu's canvas at 50 px per unit", 50.0f, 19.3f},
                          {"the menu's canvas at 200 px per unit", 200.0f, 4.8f}};
    for (const Case& c : cases) {
        // A new engine for each case, so neither a menu nor a size already fitted carries over.
        Testing::TestEngine t;
        ASSERT_TRUE(t.Instantiate(SessionScene));
        if (c.menuPixelsPerUnit) {
            // The menu has to be in the scene before the first frame, since the size is fitted
            // then. Scaler and menu sit on one object, which the menu's "." refers to.
            ASSERT_TRUE(t.Instantiate(Engine::Json{
                {"name", "UI"},
                {"components",
                 {{{"type", "CanvasScaler"}, {"referencePixelsPerUnit", *c.menuPixelsPerUnit}},
                  {{"type", "Menu"}, {"canvasScaler", "."}}}}}.dump()));
        }
        Engine::LogCapture quiet;  // a menu without its widgets says so
        t.Frame();
        EXPECT_FLOAT_EQ(GameManager::instance->mainCameraOrthographicSize, c.size) << c.what;
    }
}

TEST_F(Session, ASecondGameManagerRemovesItself) {
    Start();
    auto* second = t.Instantiate(R"({"name": "Again", "components": [ { "type": "GameManager" } ]})");
    ASSERT_TRUE(second);
    // After this frame the second object is gone, so `second` must not be used any more; the test
    // looks it up by name instead.
    t.Frame();
    EXPECT_EQ(GameManager::instance.Get(), game);
    EXPECT_EQ(t.scene().Find("Again"), nullptr);
}

// Answers on the main thread a frame later, as the store's review flow does.
class FakeReview : public Platform::IReviewService {
public:
    FakeReview(Engine::MainThreadQueue& queue, ServiceLog& log, bool grant) : queue_(queue), log_(log), grant_(grant) {}
    void RequestReviewFlow(std::function<void(const std::string&, std::shared_ptr<Platform::ReviewInfo>)> done) override {
        log_.calls.push_back("review.request");
        // Copied to a local so that the queued call holds its own value and does not depend on
        // this fake still being alive.
        bool grant = grant_;
        queue_.Post([done, grant] {
            // An empty error text together with an info object means granted; a refusal carries a
            // text and no info.
            if (grant) done("", std::make_shared<Platform::ReviewInfo>());
            else done("refused", nullptr);
        });
    }
    void LaunchReviewFlow(std::shared_ptr<Platform::ReviewInfo>, std::function<void()> done) override {
        log_.calls.push_back("review.launch");
        queue_.Post(done);
    }

private:
    Engine::MainThreadQueue& queue_;
    ServiceLog& log_;
    bool grant_;
};

TEST_F(Session, ReviewRequestLaunchesTheFlowOnlyWhenGranted) {
    for (bool grant : {true, false}) {
        services.calls.clear();
        t.engine().ProvideService<Platform::IReviewService>(std::make_shared<FakeReview>(t.engine().MainThread(), services, grant));
        // The first pass starts the session with the service already in place; the second keeps
        // the session and only swaps the service, so the client has to cope with a replaced one.
        if (!game) Start();
        t.Frame();
        // The frame before this lets the start-up calls of the first pass reach the log, and they
        // are cleared so that only the review remains.
        services.calls.clear();
        game->RequestInAppReview();
        // The request and the launch each need a turn of the queue; the other frames are room to
        // spare.
        t.Frames(5);
        std::vector<std::string> expected{"review.request"};
        if (grant) expected.push_back("review.launch");
        EXPECT_EQ(services.calls, expected) << grant;
        // The info is not kept after either outcome, so a later request begins with a new one.
        EXPECT_FALSE(game->reviewClient->playReviewInfo);
    }
}

TEST(AdManagerFactory, GivesOneManagerPerEngineForAsLongAsItLives) {
    Testing::TestEngine first;
    Ads::AAdManager& firsts = Ads::AdManagerFactory::GetAdManager();
    EXPECT_EQ(&Ads::AdManagerFactory::GetAdManager(), &firsts);
    {
        // While this engine lives it is the current one and gets its own manager. When the block
        // ends the factory must give the first engine's manager again, not a new one.
        Testing::TestEngine second;
        EXPECT_NE(&Ads::AdManagerFactory::GetAdManager(), &firsts);
    }
    EXPECT_EQ(&Ads::AdManagerFactory::GetAdManager(), &firsts);
}

}  // namespace
}  // namespace Brindlo::Kestrun
