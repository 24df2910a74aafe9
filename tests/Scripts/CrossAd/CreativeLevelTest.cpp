// Creative levels played headless: with the local-interstitial switch on, one
// stands in for the interstitial after a win, plays itself fast and hands over to
// the next normal level; with the switch off none ever starts.
#include <gtest/gtest.h>

#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/GameConfig/ServiceSettings.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameControl/LevelCreativeController.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "Scripts/Utils.h"
#include "tests/Scripts/CrossAd/CrossAdTestSupport.h"

namespace Brindlo::Kestrun {
namespace {

using Ads::CrossAdManager;

class CreativeLevel : public testing::Test {
protected:
    GamePlayController& Play() { return *GamePlayController::instance; }
    LevelController* Level() { return Play().currentLevel.Get(); }
    ChooseStagePopup& Choice() { return *Menu::instance->selectStagePopup; }
    CrossAdManager& Cross() { return *CrossAdManager::instance; }
    float TimeScale() { return game.engine().Time().timeScale; }
    bool RunUntil(const std::function<bool()>& done, double seconds = 20) { return game.RunUntil(done, seconds); }
    bool OptionsShown() { return Choice().IsOpening() && !Choice().ShownItems().empty(); }

    void Pick(ClipType kind) {
        auto& shown = Choice().ShownItems();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].clipControl && shown[i].clipControl->clipType == kind) return Choice().ChooseOption(i);
        ADD_FAILURE() << "no option of that kind is shown";
    }
    // Plays the current normal level to its win and presses the win popup's next button.
    void WinAndGoOn() {
        ASSERT_TRUE(RunUntil([&] { return Menu::instance->UIMenu->ActiveSelf(); }));
        Menu::instance->HandleTapToStartLevel();
        ASSERT_TRUE(RunUntil([&] { return OptionsShown() && !Choice().IsLocked(); }));
        Pick(ClipType::Pass);
        WinPopup& win = *Menu::instance->winPopup;
        ASSERT_TRUE(RunUntil([&] { return win.IsOpening() && win.isClickEnabled; }));
        win.OnNextLevelButtonClick();
        game.t.Frame();
    }
    // Switch on, level 1 won: the creative level is playing and its overlay is up.
    LevelCreativeController* StartCreativeAfterTheFirstWin() {
        Utils::SHOW_LOCAL_INTERSTITIAL() = true;
        game.Start();
        WinAndGoOn();
        EXPECT_TRUE(Level() && Level()->isCreativeLevel);
        auto* creative = Level() ? Level()->GetComponent<LevelCreativeController>() : nullptr;
        EXPECT_TRUE(creative && RunUntil([&] { return Cross().IsIntersUIShown(); }, 2));
        return creative;
    }
    void ExpectTheNextNormalLevel() {
        ASSERT_TRUE(Level());
        EXPECT_FALSE(Level()->isCreativeLevel);
        EXPECT_EQ(Level()->levelId, 1);
        EXPECT_EQ(LevelManager::instance->CurrentLevel()->id, 1);
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
        EXPECT_FALSE(Cross().IsIntersUIShown());
        // And it plays on: the creative level's unfinished clips do not drive it, so its
        // intro leads to the menu's tap and the tap to its first options.
        ASSERT_TRUE(RunUntil([&] { return Menu::instance->UIMenu->ActiveSelf(); }));
        Menu::instance->HandleTapToStartLevel();
        EXPECT_TRUE(RunUntil([&] { return OptionsShown(); }));
    }

    Testing::CrossAdGame game;
};

TEST_F(CreativeLevel, PlaysItselfFastThenClosingStartsTheNextLevel) {
    LevelCreativeController* creative = StartCreativeAfterTheFirstWin();
    ASSERT_TRUE(creative);
    EXPECT_EQ(Level()->levelId, GamePlayController::CreativeLevelId);
    EXPECT_EQ(LevelCreativeData::NextLevelId(), 1);
    EXPECT_FLOAT_EQ(TimeScale(), LevelCreativeController::PlaySpeed);
    EXPECT_TRUE(creative->nextLevelTemplate);  // loaded in the background

    // Stage 1 is listed: its options come locked and the level picks the right one.
    ASSERT_TRUE(RunUntil([&] { return OptionsShown(); }));
    EXPECT_TRUE(Choice().IsLocked());
    // Stage 2 is not listed: it waits for a tap.
    ASSERT_TRUE(RunUntil([&] { return Level()->currentStageId == 1 && OptionsShown() && !Choice().IsLocked(); }));
    game.t.Run(2);
    EXPECT_EQ(Level()->currentStageId, 1);
    Pick(ClipType::Pass);
    // Stage 3 picks by itself and the finale waits for the player to leave.
    ASSERT_TRUE(RunUntil([&] { return Level()->currentStageId == 3; }));
    EXPECT_EQ(creative->currentStageId, 2);
    creative->OnPlayPassClip();  // past the end of the list: nothing
    game.t.Run(2);
    EXPECT_EQ(Level()->currentStageId, 3);

    Menu::instance->OnClickCloseIntersCrossAds();
    game.t.Frame();
    ExpectTheNextNormalLevel();
    EXPECT_TRUE(game.opener->opened.empty());
}

TEST_F(CreativeLevel, TheStoreButtonRestoresTheSpeedBeforeTheStoreOpens) {
    LevelCreativeController* creative = StartCreativeAfterTheFirstWin();
    ASSERT_TRUE(creative);
    creative->OnOpenPellorInStore();
    game.t.Frame();
    ASSERT_EQ(game.opener->opened,
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.kestrun.fixturegame"});
    EXPECT_FLOAT_EQ(game.opener->timeScaleWhenOpened, 1.0f);
    ExpectTheNextNormalLevel();
}

TEST_F(CreativeLevel, LeavingItAnyOtherWayStillRestoresTheSpeedAndHidesTheOverlay) {
    ASSERT_TRUE(StartCreativeAfterTheFirstWin());
    Play().SelectLevel(0);  // the level list
    game.t.Frame();
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_FALSE(Cross().IsIntersUIShown());
    EXPECT_FALSE(Level()->isCreativeLevel);
}

TEST_F(CreativeLevel, WithTheSwitchOffNoneEverStarts) {
    Utils::SHOW_LOCAL_INTERSTITIAL() = false;
    game.Start();
    WinAndGoOn();
    ASSERT_TRUE(Level());
    EXPECT_FALSE(Level()->isCreativeLevel);
    EXPECT_EQ(Level()->levelId, 1);
    // Past the last level too: the coming-soon popup, never a creative level.
    WinAndGoOn();
    EXPECT_FALSE(Level()->isCreativeLevel);
    EXPECT_TRUE(Menu::instance->comingSoonPopup->IsOpening());
    EXPECT_FALSE(Cross().IsIntersUIShown());
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

// The developer switch in the services settings turns creative levels on for play-testing only.
TEST(LocalInterstitialSwitch, IsOnOnlyWhenTheSettingsSayTrue) {
    struct Case {
        const char* json;
        bool on;
        bool complaint;
    };
    for (const Case& c : {Case{R"({})", false, false}, Case{R"({"developer": {"localInterstitial": true}})", true, false},
                          Case{R"({"developer": {"localInterstitial": false}})", false, false},
                          Case{R"({"developer": {"localInterstitial": "yes"}})", false, true},
                          Case{R"({"developer": true})", false, true}}) {
        std::vector<std::string> errors;
        EXPECT_EQ(ServiceSettings::Parse(c.json, &errors).localInterstitial, c.on) << c.json;
        EXPECT_EQ(!errors.empty(), c.complaint) << c.json;
    }
}

}  // namespace
}  // namespace Brindlo::Kestrun
