#include "tests/Scripts/Ads/AdsTestSupport.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Resources.h"
#include "services/local/LocalAppOpenAds.h"

namespace Brindlo::Ads::Testing {
namespace {

Brindlo::Testing::TestEngineOptions EngineOptions(const std::string& resources) {
    Brindlo::Testing::TestEngineOptions options;
    options.resources = Brindlo::Testing::FixturesDir() / resources;
    return options;
}

// The keys the game fixture's settings name, so the game and the stand-ins agree,
// plus an app-open unit and a test device.
Services::LocalServiceSettings StandInSettings(const Engine::Json& local) {
    std::ifstream in(Brindlo::Testing::FixturesDir() / "game" / "Settings" / "services.json");
    Engine::Json text = Engine::Json::parse(in, nullptr, false);
    EXPECT_TRUE(text.is_object()) << "the game fixture's services.json did not parse";
    // A failed parse gives a discarded value instead of throwing, and indexing that by key would
    // throw; an empty object lets the test go on and report its failures.
    if (!text.is_object()) text = Engine::Json::object();
    text["appOpenUnitId"] = AppOpenUnit;
    text["testDeviceId"] = TestDevice;
    text["local"] = local;
    std::vector<std::string> problems;
    auto settings = Services::LocalServiceSettings::Parse(text.dump(), &problems);
    for (auto& p : problems) ADD_FAILURE() << "stand-in settings: " << p;
    return settings;
}

}  // namespace

AdsGame::AdsGame(AdsGameOptions options) : t(EngineOptions(options.resources)) {
    if (options.offline) engine().SetReachability(Engine::NetworkReachability::NotReachable);
    engine().SetFocus(options.focused);
    services = Services::ProvideLocalServices(engine(), StandInSettings(options.local), clock.Clock());
    appOpen = std::make_shared<RecordingAppOpenAds>(engine(), *services.appOpenAds);
    engine().ProvideService<Platform::IAppOpenAds>(appOpen);
    // The manager is a singleton, so each new game overwrites the units and the clock an earlier
    // one left in it.
    AppOpenAdsManager::Instance().AoaUnitIds = options.appOpenUnits;
    AppOpenAdsManager::Instance().SetWallClock(clock.Clock());
}

Engine::SceneObject* AdsGame::Load(const std::string& path) {
    auto scene = engine().GetResources().LoadTemplate(path);
    auto& resources = engine().GetResources();
    return &Brindlo::Testing::Need(resources.Instantiate(Brindlo::Testing::Need(scene.get(), "template " + path)),
                                   "the built template " + path);
}

bool AdsGame::RunUntil(const std::function<bool()>& done, double seconds) {
    // The cast drops a part frame and the extra frame makes up for it.
    const int frames = static_cast<int>(seconds / Brindlo::Testing::TestEngine::Delta) + 1;
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        t.Frame();
    }
    return done();
}

}  // namespace Brindlo::Ads::Testing
