// The win popup: the celebration, the next level, the last level, the rating offer.
#include <gtest/gtest.h>

#include "Scripts/GameConfig/RemoteConfigsManager.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/Popup/RatingPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "tests/Scripts/Popups/PopupTestSupport.h"

namespace Brindlo::Kestrun {
namespace {

class WinPopupTest : public PopupScene {
protected:
    void SetUp() override {
        // Set before the popup is loaded, as the fake gets its animation names when it is bound.
        // "idle" is there to be passed over when the dances are gathered.
        skeletonAnimations["Character"] = {"general/win5", "general/win7", "idle"};
        Start();
        popup = Load<WinPopup>("WinPopup");
        ASSERT_TRUE(popup);
        GameManager::instance->currentState = GameState::GamePlay;
        Config::RemoteConfigsManager::Instance().rateLevel = -5;  // no rating offer unless a test asks
    }

    // `wonLevel` is the level just finished, so the popup leads on to `wonLevel` + 1. The data
    // must be set before the opening that uses it.
    void Open(int wonLevel, bool him = true) {
        popup->SetLevelData(wonLevel, him);
        popup->OnOpen();
    }
    LevelController* Level() { return GamePlayController::instance->currentLevel.Get(); }
    bool Shown(const Engine::Ref<Engine::SceneObject>& o) const { return o && o->ActiveSelf(); }

    WinPopup* popup = nullptr;
};

TEST_F(WinPopupTest, NextLevelStartsAndBecomesTheCurrentOne) {
    Open(0);
    Run(1.7);
    // Clicks are accepted only from a moment between 1.7 s and 1.8 s, so this one must neither
    // change the level nor close the popup.
    popup->OnNextLevelButtonClick();  // before the template is looked up: nothing
    t->Frame();
    EXPECT_EQ(Level()->levelId, 0);
    EXPECT_TRUE(popup->IsOpening());
    Run(0.1);
    EXPECT_TRUE(popup->isClickEnabled);
    Run(0.3);
    EXPECT_TRUE(Shown(popup->btnNextGO));
    EXPECT_FALSE(Shown(popup->btnRestartGO));
    EXPECT_FALSE(Shown(popup->txtThankyou));
    popup->OnNextLevelButtonClick();
    t->Frames(2);
    // The controller, the level manager and the game's level data each hold the current level, and
    // all three have to agree.
    EXPECT_EQ(Level()->levelId, 1);
    EXPECT_EQ(LevelManager::instance->CurrentLevel()->id, 1);
    EXPECT_EQ(GameManager::instance->levelData.current, 1);
    EXPECT_FALSE(popup->IsOpening());
}

TEST_F(WinPopupTest, CelebrationComesInItsOrder) {
    Open(0, false);
    const double start = Now();
    struct Moment {
        double at;
        bool fireworks, buttons, character, clickable, next;
    };
    // The times lie around the changes: fireworks start between 0.20 s and 0.30 s, clicks are
    // accepted between 1.70 s and 1.80 s, and the next button appears between 1.80 s and 2.05 s.
    for (Moment m : {Moment{0.20, false, false, false, false, false}, {0.30, true, false, false, false, false},
                     {0.80, true, true, true, false, false}, {1.70, true, true, true, false, false},
                     {1.80, true, true, true, true, false}, {2.05, true, true, true, true, true}}) {
        // Runs up to a time counted from the opening, not by a fixed step, so an overshoot at one
        // moment isn't carried on to the next.
        Run(start + m.at - Now());
        SCOPED_TRACE(m.at);
        EXPECT_EQ(Shown(popup->fireWork), m.fireworks);
        EXPECT_EQ(Shown(popup->ParentContinue), m.buttons);
        EXPECT_EQ(Shown(popup->characterSkeleton), m.character);
        EXPECT_EQ(popup->isClickEnabled, m.clickable);
        EXPECT_EQ(Shown(popup->btnNextGO), m.next);
    }
    Run(1.5);
    EXPECT_TRUE(popup->tweener.IsActive());  // the next-level button pulses
}

TEST_F(WinPopupTest, LastLevelOffersTheRestartWhichStartsTheFirstLevel) {
    GamePlayController::instance->SelectLevel(1);
    t->Frame();
    ASSERT_EQ(Level()->levelId, 1);
    Open(1);  // no level 2 exists
    Run(1.95);
    EXPECT_FALSE(Shown(popup->btnRestartGO));
    // The restart button appears between 1.95 s and 2.05 s, with the thank-you text; the next
    // button stays hidden because no level follows.
    Run(0.1);
    EXPECT_TRUE(Shown(popup->btnRestartGO));
    EXPECT_TRUE(Shown(popup->txtThankyou));
    EXPECT_FALSE(Shown(popup->btnNextGO));
    GameManager::instance->currentState = GameState::GamePlay;  // the first level starts only in play
    popup->OnRestartGameButtonClick();
    t->Frames(2);
    EXPECT_EQ(Level()->levelId, 0);
    EXPECT_FALSE(popup->IsOpening());

    // The next win does not show the old restart button before its time.
    Open(0);
    Run(1.9);
    EXPECT_FALSE(Shown(popup->btnRestartGO));
    EXPECT_FALSE(Shown(popup->txtThankyou));
}

TEST_F(WinPopupTest, NextLevelPathWithoutATemplateOpensComingSoon) {
    // No level 2 exists. The test calls the next-level handler all the same, and it must open the
    // coming-soon popup and close this one.
    Open(1);
    Run(2.1);
    popup->OnNextLevelButtonClick();
    EXPECT_TRUE(Menu::instance->comingSoonPopup->IsOpening());
    t->Frame();
    EXPECT_FALSE(popup->IsOpening());
}

TEST_F(WinPopupTest, ReopeningRightAfterAClosingStaysOpen) {
    Open(0);
    // No frame runs between these calls, so a closing left pending would hit the reopened popup.
    // The check at 0.5 s would catch that, and the one at 2.5 s shows that the opening still ran
    // to its end.
    popup->OnClose();
    Open(0);
    Run(0.5);
    EXPECT_TRUE(popup->IsOpening());
    Run(2);
    EXPECT_TRUE(Shown(popup->btnNextGO));
}

TEST_F(WinPopupTest, ClosingMidOpeningDropsTheRemainingSteps) {
    Open(0);
    Run(0.5);
    popup->OnClose();
    Run(0.1);
    EXPECT_FALSE(popup->IsOpening());
    // Hiding the popup isn't enough: its routines have to be gone too, or the later steps would
    // still enable clicks and show the button.
    EXPECT_EQ(t->scene().RoutineCountOf(*popup), 0u);
    Run(3);
    EXPECT_FALSE(Shown(popup->btnNextGO));
    EXPECT_FALSE(popup->isClickEnabled);
}

TEST_F(WinPopupTest, CharacterWearsTheRescuedSkinAndDancesAFoundVictory) {
    // The values alternate on one popup, so each further opening has to replace the skin of the
    // one before.
    for (bool him : {true, false, true, false}) {
        Open(0, him);
        Run(0.8);
        FakeSkeleton* character = Skeleton("Character");
        ASSERT_TRUE(character);
        EXPECT_EQ(character->skin, him ? "Zeraz" : "Girl");
        EXPECT_TRUE(Shown(popup->characterSkeleton));
        ASSERT_FALSE(character->played.empty());
        const auto& [name, loop] = character->played.back();
        EXPECT_TRUE(name == "general/win5" || name == "general/win7") << name;
        EXPECT_TRUE(loop);
        popup->OnClose();
        t->Frame();
    }
    // Four openings still leave two names, so gathering must not repeat entries, and "idle" is
    // left out.
    EXPECT_EQ(popup->winAnimations, (std::vector<std::string>{"general/win5", "general/win7"}));
}

// The offer is due when `rateLevel` equals the next level and no rating was marked before: 1
// matches 0 + 1, 2 does not.
struct RatingCase {
    const char* name;
    int rateLevel;  // against the won level 0, whose next level is 1
    bool ratedBefore;
    bool opens;
};

class WinPopupRating : public WinPopupTest, public testing::WithParamInterface<RatingCase> {};

TEST_P(WinPopupRating, RatingIsOfferedOnTheConfiguredLevelOnlyOnce) {
    const RatingCase& c = GetParam();
    auto* rating = Load<RatingPopup>("RatingPopup");
    ASSERT_TRUE(rating);
    // The win popup reaches the rating through the menu, so the menu's reference is pointed at the
    // popup loaded here.
    Menu::instance->ratingPopup = rating;
    SectionSettings::SetHasRate(c.ratedBefore);
    Config::RemoteConfigsManager::Instance().rateLevel = c.rateLevel;
    Open(0);
    Run(1.7);
    EXPECT_FALSE(rating->IsOpening());
    Run(0.1);
    EXPECT_EQ(rating->IsOpening(), c.opens);
    // Opening the rating is enough to set the mark; without an offer the mark keeps its earlier
    // value.
    EXPECT_EQ(SectionSettings::HasRate(), c.opens || c.ratedBefore);
    if (!c.opens) return;
    // Whatever the player does, the next win on that level does not offer it again.
    rating->Popup::OnClose();
    popup->OnClose();
    t->Frame();
    // `rateLevel` still matches the next level here, so only the stored mark can hold back a
    // second offer.
    Open(0);
    Run(2);
    EXPECT_FALSE(rating->IsOpening());
}

INSTANTIATE_TEST_SUITE_P(Cases, WinPopupRating,
                         testing::Values(RatingCase{"OnTheRatingLevel", 1, false, true},
                                         RatingCase{"AlreadyRated", 1, true, false},
                                         RatingCase{"OtherLevel", 2, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(WinPopupTest, NextLevelWaitsForTheInterstitialToClose) {
    Run(31);
    // Puts the last interstitial far into the past, so that no pause between ads keeps this one
    // back.
    GameManager::instance->lastTimeShowInters = -1000;
    ads->interstitialReady = true;
    Open(0);
    Run(2.1);
    popup->OnNextLevelButtonClick();
    // FakeAds counts the ad at once but posts its closing to the main thread, so right after the
    // click the old level is still current and the popup open.
    EXPECT_EQ(ads->interstitialShown, 1);
    EXPECT_EQ(Level()->levelId, 0);
    EXPECT_TRUE(popup->IsOpening());
    t->Frames(2);  // the ad closes
    EXPECT_EQ(Level()->levelId, 1);
    EXPECT_FALSE(popup->IsOpening());
}

// The bare popup of the flow scene has no widgets.
TEST_F(WinPopupTest, BarePopupStillLeadsOn) {
    // Missing widgets must not stop the opening: clicks are still enabled by 2.1 s and the next
    // level starts.
    WinPopup& bare = *Menu::instance->winPopup;
    bare.SetLevelData(0, true);
    bare.OnOpen();
    Run(2.1);
    EXPECT_TRUE(bare.isClickEnabled);
    bare.OnNextLevelButtonClick();
    t->Frames(2);
    EXPECT_EQ(Level()->levelId, 1);
    EXPECT_FALSE(bare.IsOpening());
}

}  // namespace
}  // namespace Brindlo::Kestrun
