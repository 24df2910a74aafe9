#pragma once
// A headless game with the local ad stand-ins on a wall clock the test moves by
// hand, and an app-open service that notes every load it is asked for.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Ads/AppOpenAdsManager.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/app_open_ads.h"
#include "platform/engine.h"
#include "services/LocalServices.h"
#include "services/Overlays.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Ads::Testing {

// Well-formed ids of no real service; the local app-open stand-in serves the first.
inline const std::string AppOpenUnit = "ca-app-pub-0000000000000042/0000000042";
inline const std::string OtherAppOpenUnit = "ca-app-pub-0000000000000042/0000000043";
inline const std::string ThirdAppOpenUnit = "ca-app-pub-0000000000000042/0000000044";
inline const std::string TestDevice = "0123456789ABCDEF0123456789ABCDEF";

// The session objects of the game: its configuration and the game manager.
inline constexpr const char* SessionScene = R"({
  "name": "Session",
  "children": [
    { "name": "GameConfig", "components": [ { "type": "GameConfigManager" } ] },
    { "name": "GameManager", "components": [ { "type": "GameManager" }, { "type": "ReviewClient" } ] }
  ]
})";

// Forwards to the real service and notes each load: which unit, when it was
// asked for and when it was answered (game time), and whether it filled.
class RecordingAppOpenAds : public Platform::IAppOpenAds {
public:
    struct LoadRecord {
        std::string unitId;
        double askedAt = 0;
        std::optional<double> answeredAt;
        bool filled = false;
    };

    RecordingAppOpenAds(Engine::Engine& engine, Platform::IAppOpenAds& inner) : engine_(engine), inner_(inner) {}

    void SetIosAppPauseOnBackground(bool pause) override { inner_.SetIosAppPauseOnBackground(pause); }
    void SetRaiseEventsOnMainThread(bool onMainThread) override { inner_.SetRaiseEventsOnMainThread(onMainThread); }
    void SetRequestConfiguration(const Platform::RequestConfiguration& configuration) override {
        inner_.SetRequestConfiguration(configuration);
    }
    void Initialize(std::function<void()> done) override { inner_.Initialize(std::move(done)); }
    void Load(const std::string& unitId, const Platform::AdRequest& request, LoadDone done) override {
        auto loads = loads_;
        const std::size_t index = loads->size();
        loads->push_back({unitId, engine_.Time().time, std::nullopt, false});
        inner_.Load(unitId, request,
                    [loads, index, &engine = engine_, done = std::move(done)](auto ad, auto error) {
                        (*loads)[index].answeredAt = engine.Time().time;
                        (*loads)[index].filled = ad != nullptr;
                        if (done) done(std::move(ad), std::move(error));
                    });
    }

    const std::vector<LoadRecord>& Loads() const { return *loads_; }

private:
    Engine::Engine& engine_;
    Platform::IAppOpenAds& inner_;
    std::shared_ptr<std::vector<LoadRecord>> loads_ = std::make_shared<std::vector<LoadRecord>>();
};

// A wall clock that moves only when told.
class ManualClock {
public:
    Services::WallClock Clock() const {
        return [now = now_] { return *now; };
    }
    template <class D>
    void Advance(D d) {
        *now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
    }

private:
    using TimePoint = std::chrono::system_clock::time_point;
    std::shared_ptr<TimePoint> now_ =
        std::make_shared<TimePoint>(std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours(9));
};

struct AdsGameOptions {
    // Fixture folder: "game" has the mediation keys, "ui_game" the menu with its loading screen.
    std::string resources = "game";
    Engine::Json local = Engine::Json::object();  // the stand-ins' behaviour ("local" settings)
    bool offline = false;
    bool focused = true;  // false: the game starts behind another app
    std::vector<std::string> appOpenUnits{AppOpenUnit};
};

class AdsGame {
public:
    explicit AdsGame(AdsGameOptions options = {});

    Engine::Engine& engine() { return t.engine(); }
    // Builds a scene template of the fixtures, or template JSON text.
    Engine::SceneObject* Load(const std::string& path);
    Engine::SceneObject* Instantiate(const std::string& json) { return t.Instantiate(json); }

    // The app leaves the screen or comes back (delivered at the next frame).
    void Report(Platform::AppState state) { engine().Service<Platform::IAppStateNotifier>()->Report(state); }
    std::optional<Services::FullscreenAdView> OnScreen() {
        return engine().Service<Services::IAdOverlay>()->Fullscreen();
    }
    bool AppOpenAdOnScreen() {
        auto view = OnScreen();
        return view && view->format == Platform::AdFormat::AppOpen;
    }
    // Frames until `done` holds, for at most `seconds` of game time.
    bool RunUntil(const std::function<bool()>& done, double seconds);

    Brindlo::Testing::TestEngine t;
    ManualClock clock;
    Services::LocalServices services;
    std::shared_ptr<RecordingAppOpenAds> appOpen;
};

}  // namespace Brindlo::Ads::Testing
