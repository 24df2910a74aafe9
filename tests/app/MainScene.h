#pragma once
// The shipped main scene with the shipped levels, started headless on a scratch data
// folder and played through real taps, as a player would. The fixture of the tests that
// play the game from its menus; the progress a player brings can be stored first.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/UI/Popup/ItemChooseButton.h"
#include "compose/GameApp.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/PreferenceStore.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/services/ad_mediation.h"
#include "services/Overlays.h"
#include "tests/support/TempDir.h"

namespace Brindlo::Testing {

// The number of levels the shipped game has.
inline int ShippedLevelCount() {
    return nlohmann::json::parse(
        std::ifstream(std::string(KESTRUN_RESOURCES) + "/0GameConfig/GameConfig.json"))["levelCount"];
}

// A saved level record, in the form the game stores it.
inline std::string LevelRecord(int lastProcessing, int current, int lastWin, int count) {
    return R"({"lastProcessing":)" + std::to_string(lastProcessing) + R"(,"current":)" + std::to_string(current) +
           R"(,"lastWin":)" + std::to_string(lastWin) + R"(,"count":)" + std::to_string(count) +
           R"(,"maxStageIndex":0,"playedStageIndex":0})";
}

class MainScene : public ::testing::Test {
protected:
    void TearDown() override { app.reset(); }

    // Starts the game; `levelRecord`, when given, is the progress an earlier run saved.
    void StartGame(const std::optional<std::string>& levelRecord = std::nullopt) {
        if (levelRecord) {
            auto prefs = Engine::OpenPreferenceStore(data.Path() / "preferences.sqlite");
            prefs->SetString("DataLevelNormal", *levelRecord);
            ASSERT_TRUE(prefs->Commit());
        }
        App::AppOptions options;
        options.dataDir = data.Path();
        options.resourcesDir = KESTRUN_RESOURCES;
        options.seed = 1;
        options.headless = true;
        app = std::make_unique<App::GameApp>(options);
        ASSERT_TRUE(app->Start()) << "the main scene did not start";
    }

    Engine::Engine& E() { return app->GetEngine(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) E().Frame(App::GameApp::FrameDelta);
    }
    // Runs frames until `done` holds, at most `seconds` of game time.
    bool WaitFor(const std::function<bool()>& done, double seconds) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    static Kestrun::GameManager* Game() { return Kestrun::GameManager::instance.Get(); }
    static Kestrun::LevelController* Level() {
        auto* play = Kestrun::GamePlayController::instance.Get();
        return play ? play->currentLevel.Get() : nullptr;
    }
    // The main scene is one root object, "Main"; paths below are from it.
    Engine::SceneObject* Find(const std::string& path) { return E().GetScene().Find("Main/" + path); }
    bool Active(const std::string& path) {
        auto* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    std::vector<Kestrun::ItemChooseButton*> Options() {
        std::vector<Kestrun::ItemChooseButton*> out;
        auto* popup = Find("UI/ChoosePopup");
        if (!popup || !popup->ActiveInHierarchy()) return out;
        for (std::size_t i = 0; i < popup->ChildCount(); ++i) {
            auto& child = popup->Child(i);
            if (!child.ActiveInHierarchy()) continue;
            if (auto* b = child.GetComponent<Kestrun::ItemChooseButton>()) out.push_back(b);
        }
        return out;
    }
    Kestrun::ItemChooseButton* OptionOf(Kestrun::ClipType type) {
        for (auto* option : Options()) {
            auto* clip = option->chooseItem.clipControl.Get();
            if (clip && clip->clipType == type) return option;
        }
        return nullptr;
    }

    // The main menu of the level being played, its entrance over.
    void WaitForTheMenu() {
        ASSERT_TRUE(WaitFor([&] { return Active("UI/MainMenu") && Active("UI/MainMenu/StartText"); }, 40))
            << "the main menu never appeared";
        Step(90);
    }
    // From the loading screen to stage 1's options, tapping the menu on the way.
    void PlayToFirstOptions(Engine::Ui::UiDriver& driver) {
        WaitForTheMenu();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(driver.ClickButton("Main/UI/MainMenu/TapArea")) << "the tap area could not be clicked";
        ASSERT_TRUE(WaitFor([&] { return Options().size() >= 2; }, 60)) << "stage 1's option buttons never appeared";
        Step(30);
    }
    // Closes a fullscreen ad with its close button, as a player does between levels.
    void CloseAnyFullscreenAd() {
        auto* overlay = E().Service<Services::IAdOverlay>();
        auto view = overlay ? overlay->Fullscreen() : std::nullopt;
        if (view && view->format != Platform::AdFormat::Rewarded) overlay->RequestClose();
    }
    // From a level's main menu to its win popup, tapping the start and every right option.
    void PlayTheLevelToItsWin(Engine::Ui::UiDriver& driver, int level) {
        ASSERT_TRUE(WaitFor([&] {
            CloseAnyFullscreenAd();
            return Level() && Level()->LevelId() == level && Active("UI/MainMenu") && Active("UI/MainMenu/StartText");
        }, 90)) << "level " << level + 1 << "'s main menu never appeared";
        Step(90);
        ASSERT_TRUE(driver.ClickButton("Main/UI/MainMenu/TapArea")) << "the tap area could not be clicked";
        PassEveryStage(driver, static_cast<int>(Level()->lstStageController.size()), 90);
    }
    // Taps the right option of each of `stages` stages as it comes, then waits for the win popup;
    // every wait gives up after `seconds` of game time.
    void PassEveryStage(Engine::Ui::UiDriver& driver, int stages, double seconds) {
        for (int stage = 0; stage < stages; ++stage) {
            ASSERT_TRUE(
                WaitFor([&] { return Options().size() >= 2 && Level() && Level()->currentStageId == stage; }, seconds))
                << "stage " << stage + 1 << "'s options never appeared";
            Step(30);
            auto* right = OptionOf(Kestrun::ClipType::Pass);
            ASSERT_NE(right, nullptr) << "stage " << stage + 1 << " has no right option";
            ASSERT_TRUE(driver.Click(right->Owner())) << "stage " << stage + 1 << "'s right option could not be clicked";
            Step(10);
        }
        ASSERT_TRUE(WaitFor([&] { return Active("UI/WinPopup"); }, seconds)) << "the win popup never appeared";
    }

    // The record as the preference store holds it now.
    std::string StoredLevelRecord() { return E().Prefs().GetString("DataLevelNormal", "<absent>"); }

    TempDir data;
    std::unique_ptr<App::GameApp> app;
};

}  // namespace Brindlo::Testing
