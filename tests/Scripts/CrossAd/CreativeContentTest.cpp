// The shipped creative levels, in the shipped main scene: each plays itself to its
// closing card without a content error, and its store button opens the game it
// promotes and moves on to the next normal level.
#include <gtest/gtest.h>

#include <functional>

#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameControl/LevelCreativeController.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/ui/Button.h"
#include "tests/Scripts/CrossAd/CrossAdTestSupport.h"

namespace Brindlo::Kestrun {
namespace {

// One test parameter: the resource path of a creative level's template and the store id that its
// button must open.
struct ShippedCreative {
    const char* path;
    const char* storeId;
};

class ShippedCreativeLevel : public testing::TestWithParam<ShippedCreative> {};

// Climbs two directories from the fixtures to the game's own Resources, so the tests load the real
// scene and levels instead of fixture copies.
Testing::TestEngineOptions ShippedGame() {
    Testing::TestEngineOptions options;
    options.resources = Testing::FixturesDir() / ".." / ".." / "Resources";
    return options;
}

TEST_P(ShippedCreativeLevel, PlaysItselfToItsCardAndItsStoreButtonMovesOn) {
    Testing::TestEngine t(ShippedGame());
    // Takes the place of the service that opens web pages. It notes each address and by default
    // reports success, so pressing the store button leaves the test process alone.
    auto opener = std::make_shared<Testing::RecordingUrlOpener>(t.engine());
    t.engine().ProvideService<Engine::IUrlOpener>(opener);
    auto scene = t.engine().GetResources().LoadTemplate("Scenes/Main");
    ASSERT_TRUE(scene && t.engine().GetResources().Instantiate(*scene));
    t.Run(5);  // the loading screen, then the first level
    ASSERT_TRUE(GamePlayController::instance && GamePlayController::instance->currentLevel);
    auto creativeTemplate = t.engine().GetResources().LoadTemplate(GetParam().path);
    ASSERT_TRUE(creativeTemplate);

    // Capturing starts after the main scene is up, so the error count below covers the creative
    // level and not the loading before it.
    Engine::LogCapture log;
    // The creative level is started directly here, not after a win, so the level to return to is
    // set by hand. The checks at the end expect this same 1.
    LevelCreativeData::SetNextLevelId(1);
    GamePlayController::instance->StartLevelWithTemplate(*creativeTemplate, GamePlayController::CreativeLevelId);
    LevelController* level = GamePlayController::instance->currentLevel.Get();
    ASSERT_TRUE(level && level->isCreativeLevel);
    Engine::SceneObject* promo = level->Owner().Find("Promo");
    ASSERT_TRUE(promo);
    // Up to 2400 frames, 40 seconds at 60 frames a second. No option is chosen by the test, so
    // reaching the card proves that the level plays each stage by itself.
    for (int frame = 0; frame < 60 * 40 && !promo->ActiveSelf(); ++frame) t.Frame();
    ASSERT_TRUE(promo->ActiveSelf()) << "the closing card never came; stage " << level->currentStageId;
    EXPECT_TRUE(Ads::CrossAdManager::instance->IsIntersUIShown());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Text();
    // Nothing of the in-level view (its restart button) is drawn over the card.
    std::vector<Engine::Ui::Button*> shown;
    // Without a menu or a game view there is nothing to collect, and the list stays empty.
    if (auto* view = Menu::instance ? Menu::instance->UIGamePlay.Get() : nullptr)
        view->GetComponentsInChildren<Engine::Ui::Button>(shown);
    EXPECT_TRUE(shown.empty()) << shown.size() << " game-view button(s) over the closing card";

    level->GetComponent<LevelCreativeController>()->OnOpenPellorInStore();
    t.Frame();
    // Comparing the whole list also proves that the page was opened exactly once. For
    // LevelCreative1 the address must end in com.kestrun.pipepals.
    EXPECT_EQ(opener->opened, std::vector<std::string>{std::string("https://play.google.com/store/apps/details?id=") +
                                                       GetParam().storeId});
    // Read again from the controller, because `level` above points to the creative level that has
    // just been replaced.
    ASSERT_TRUE(GamePlayController::instance->currentLevel);
    EXPECT_FALSE(GamePlayController::instance->currentLevel->isCreativeLevel);
    EXPECT_EQ(GamePlayController::instance->currentLevel->levelId, 1);
    // Creative levels change the engine's time scale while they play. A value left over would make
    // the normal level run at the wrong speed.
    EXPECT_FLOAT_EQ(t.engine().Time().timeScale, 1.0f);
}

TEST_P(ShippedCreativeLevel, ClosedAsSoonAsItsOverlayIsUpTheNextLevelPlaysOn) {
    // The creative level's intro is still running when the player closes it; what is
    // left of it must not drive the level that replaces it.
    Testing::TestEngine t(ShippedGame());
    auto scene = t.engine().GetResources().LoadTemplate("Scenes/Main");
    ASSERT_TRUE(scene && t.engine().GetResources().Instantiate(*scene));
    t.Run(5);
    auto creativeTemplate = t.engine().GetResources().LoadTemplate(GetParam().path);
    ASSERT_TRUE(creativeTemplate && GamePlayController::instance);
    LevelCreativeData::SetNextLevelId(1);
    GamePlayController::instance->StartLevelWithTemplate(*creativeTemplate, GamePlayController::CreativeLevelId);
    auto& cross = *Ads::CrossAdManager::instance;
    // Stops at the first frame that shows the overlay, which is the earliest moment a player could
    // close it.
    for (int frame = 0; frame < 60 * 10 && !cross.IsIntersUIShown(); ++frame) t.Frame();
    ASSERT_TRUE(cross.IsIntersUIShown());

    Menu::instance->OnClickCloseIntersCrossAds();
    Menu& menu = *Menu::instance;
    // Tests the condition before each of up to 1800 frames and once more at the end, so a change
    // in the last frame is not missed.
    auto waitFor = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 60 * 30 && !done(); ++frame) t.Frame();
        return done();
    };
    // The menu must be active and its opening animation finished before the tap, as a player would
    // find it.
    ASSERT_TRUE(waitFor([&] { return menu.UIMenu->ActiveSelf() && !menu.isPlayingAnimShow; }));
    EXPECT_NE(GameManager::instance->currentState, GameState::GamePlay) << "the menu's tap would do nothing";
    menu.HandleTapToStartLevel();
    // An open popup alone is not enough: it must also hold options, which shows that the new
    // level's intro ran through to its first choice.
    EXPECT_TRUE(waitFor([&] {
        const auto* options = menu.selectStagePopup.Get();
        return options && options->IsOpening() && !options->lstItemChoose.empty();
    })) << "the next level never reached its options";
}

// Each level runs through both tests above, which makes four in all. A new creative level needs
// one more entry here with its store id.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedCreativeLevel,
                         testing::Values(ShippedCreative{"LevelCreative/LevelCreative1", "com.kestrun.pipepals"},
                                         ShippedCreative{"LevelCreative/LevelCreative2", "com.kestrun.rooftopdash"}));

}  // namespace
}  // namespace Brindlo::Kestrun
