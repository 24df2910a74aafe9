// The fail popup from the game-over animation to a restart or a continued stage.
#include <gtest/gtest.h>

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "tests/Scripts/Popups/PopupTestSupport.h"

namespace Brindlo::Kestrun {
namespace {

class FailPopupTest : public PopupScene {
protected:
    void SetUp() override {
        skeletonAnimations["GameOver"] = {"animation"};
        Start();
        popup = Load<FailPopup>("FailPopup");
        // A failure here skips the body of the test, so the tests may use popup without a check.
        ASSERT_TRUE(popup);
    }
    GameManager& Game() { return *GameManager::instance; }
    // Accepts null, so a missing object counts as inactive.
    bool Active(const Engine::SceneObject* o) const { return o && o->ActiveSelf(); }
    Engine::SceneObject& ContinueButton() { return popup->continueButton->Owner(); }
    Engine::SceneObject& NoButton() { return popup->noButton->Owner(); }
    std::string Count() { return popup->ContinueText->text; }

    // Opens with the offer and lets the game-over animation end: the offer starts
    // when this returns.
    void OpenOffer(bool saveHim = true) {
        popup->OnOpenContinue(saveHim);
        // The animation object appears a moment after opening, so its skeleton can be used only
        // after this short wait.
        Run(0.2);
        ASSERT_TRUE(Skeleton("GameOver"));
        // The end of the animation is signalled by hand; the wait of 2 s for the offer starts from
        // here.
        Skeleton("GameOver")->Complete();
        Run(1.95);
        ASSERT_FALSE(Active(popup->ParentContinue.Get()));  // 2 s after the animation's end
        // Stops at the first frame that shows the offer, about 2 s after the animation's end, so
        // callers can measure the countdown from here. A failed ASSERT in this helper leaves only
        // the helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return Active(popup->ParentContinue.Get()); }, 0.1));
    }
    // A restart shows up as the flow's animation restart without a stage restart.
    int Restarts() const { return probe.animationStarts - probe.stageStarts; }

    FailPopup* popup = nullptr;
    FlowProbe probe;
};

TEST_F(FailPopupTest, GameOverAnimationPlaysOnceFromAboveThenTheOfferFollows) {
    popup->OnOpenContinue(true);
    auto& anim = *popup->gameOverAnim;
    // Until it plays, the animation object waits hidden at height 1000. It is shown at 100 and
    // goes back to 1000 afterwards, ready for the next opening.
    EXPECT_FALSE(anim.ActiveSelf());
    EXPECT_FLOAT_EQ(anim.LocalPosition().y, 1000);
    Run(0.12);
    EXPECT_TRUE(anim.ActiveSelf());
    EXPECT_FLOAT_EQ(anim.LocalPosition().y, 100);
    ASSERT_EQ(Skeleton("GameOver")->played.size(), 1u);
    // The pair holds the animation's name and false for a single play without looping.
    EXPECT_EQ(Skeleton("GameOver")->played[0], std::make_pair(std::string("animation"), false));
    Skeleton("GameOver")->Complete();
    Run(2.05);
    EXPECT_FALSE(anim.ActiveSelf());
    EXPECT_FLOAT_EQ(anim.LocalPosition().y, 1000);
    EXPECT_EQ(Skeleton("GameOver")->bonesReset, 1);
    EXPECT_TRUE(popup->ParentContinue->ActiveSelf());
}

TEST_F(FailPopupTest, CountdownShowsEachSecondThenFallsToARestart) {
    OpenOffer();
    const double start = Now();
    struct Step {
        double at;
        const char* shown;
    };
    // The first change comes between 1.05 and 1.15 s after the offer, and the others follow a
    // second apart, so each number is sampled shortly after it appears.
    for (Step step : {Step{0.05, "5"}, {1.05, "5"}, {1.15, "4"}, {2.15, "3"}, {3.15, "2"}, {4.15, "1"}}) {
        // Each wait is worked out from the common start, so the rounding of one wait to whole
        // frames does not add up over the steps.
        Run(start + step.at - Now());
        EXPECT_EQ(Count(), step.shown) << "at " << step.at;
        EXPECT_EQ(Restarts(), 0) << "at " << step.at;
        EXPECT_TRUE(popup->IsOpening());
    }
    Run(start + 5.15 - Now());
    EXPECT_EQ(Count(), "0");
    EXPECT_FALSE(popup->IsOpening());
    // At zero about a sixth of the ring (0.167) is still filled, not none of it.
    EXPECT_NEAR(popup->ContinueImage->fillAmount, 1.0f / 6, 0.02f);
    // The popup closes first and the restart follows within a second. The longer wait after it
    // would bring out a second restart.
    Run(1);
    EXPECT_EQ(Restarts(), 1);
    Run(3);
    EXPECT_EQ(Restarts(), 1);
}

TEST_F(FailPopupTest, CaptionNamesWhomThePlayerSaves) {
    for (bool him : {true, false, true}) {
        // The caption is set when the popup opens. The third turn shows that "Save her" does not
        // stick from the second.
        popup->OnOpenContinue(him);
        EXPECT_EQ(popup->videoText->text, him ? "Save him" : "Save her");
        popup->OnClose();
    }
}

TEST_F(FailPopupTest, NoButtonStaysHiddenForThreeSecondsEvenAfterAContinueTap) {
    // Outside the test app a tap needs an ad, so it cannot simply continue the stage and close the
    // popup.
    Game().isTestApp = false;
    OpenOffer();
    EXPECT_TRUE(ContinueButton().ActiveSelf());
    EXPECT_FALSE(NoButton().ActiveSelf());
    popup->OnWatchVideoContinueButtonClick();  // no ad ready: the notice path
    // The two waits close in on the limit from both sides: still hidden at 2.9 s, shown by 3.1 s.
    Run(2.9);
    EXPECT_FALSE(NoButton().ActiveSelf());
    Run(0.2);
    EXPECT_TRUE(NoButton().ActiveSelf());
}

// What the player's tap meets and what must come of it. The name becomes the suffix of the test's
// name.
struct ContinueCase {
    const char* name;
    bool testApp;
    bool rewardedReady;
    bool continues;     // the stage is played again and the popup closes
    bool timerReset;    // the interstitial timer restarts
    int rewardedShown;
};

class FailPopupContinue : public FailPopupTest, public testing::WithParamInterface<ContinueCase> {};

TEST_P(FailPopupContinue, ContinueTapFollowsTheAdOutcome) {
    const ContinueCase& c = GetParam();
    Game().isTestApp = c.testApp;
    ads->rewardedReady = c.rewardedReady;
    // A value the game clock never takes, so a restarted timer can be told from an untouched one.
    Game().lastTimeShowInters = -100;
    OpenOffer();
    // By now the count has dropped to 4, so neither a reset to 5 nor a further step can pass
    // unnoticed below.
    Run(1.5);
    const std::string countAtTap = Count();
    popup->OnWatchVideoContinueButtonClick();
    popup->OnWatchVideoContinueButtonClick();  // a second tap starts nothing more
    // Gives the ad the frames it needs to show and to report its reward.
    t->Frames(2);
    const double tapped = Now();
    EXPECT_EQ(ads->rewardedShown, c.rewardedShown);
    EXPECT_EQ(probe.stageStarts, c.continues ? 1 : 0);
    EXPECT_EQ(popup->IsOpening(), !c.continues);
    if (c.timerReset) EXPECT_NEAR(Game().lastTimeShowInters, tapped, 0.05);
    else EXPECT_EQ(Game().lastTimeShowInters, -100);
    if (!c.continues) {
        // No ad: the loading icon for a second, then the notice; the countdown stays stopped.
        EXPECT_TRUE(popup->iconLoading->ActiveSelf());
        EXPECT_FALSE(popup->iconWatchvideo->ActiveSelf());
        EXPECT_FALSE(popup->ParentFailLoadAds->ActiveSelf());
        Run(1.0);
        EXPECT_TRUE(popup->ParentFailLoadAds->ActiveSelf());
        EXPECT_FALSE(popup->ParentContinue->ActiveSelf()) << "the notice stands in place of the offer";
        // Eight seconds are longer than the whole countdown, so an unchanged number proves that it
        // has stopped.
        Run(8);
        EXPECT_EQ(Count(), countAtTap);
        EXPECT_TRUE(popup->IsOpening());
        EXPECT_EQ(Restarts(), 0);
        popup->OnNoButtonClicked();  // the way on
        Run(0.5);
        EXPECT_EQ(Restarts(), 1);
    } else {
        // Long enough for the old countdown to have run out: continuing must have ended it, or the
        // level would restart during play.
        Run(8);
        EXPECT_EQ(Restarts(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, FailPopupContinue,
                         testing::Values(ContinueCase{"RewardedAdGrantsTheContinue", false, true, true, true, 1},
                                         ContinueCase{"NoAdShowsTheNotice", false, false, false, false, 0},
                                         ContinueCase{"TestAppContinuesWithoutAnAd", true, false, true, false, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FailPopupTest, RewardedAdThatFailsToShowRestartsTheLevel) {
    ads->rewardedReady = true;
    OpenOffer();
    popup->OnWatchVideoContinueButtonClick();
    ads->rewardedShown = 0;
    // The failure is raised by hand right after the tap, with no frame between, and takes the same
    // way out as a refusal: the popup closes and the level restarts.
    Ads::AdManagerFactory::GetAdManager().OnRewardedAdShowFailed(Ads::AdEventArgs{});
    EXPECT_FALSE(popup->IsOpening());
    Run(0.5);
    EXPECT_EQ(Restarts(), 1);
}

TEST_F(FailPopupTest, RewardedAdClosedBeforeItsRewardLeavesTheOfferWorking) {
    ads->rewardedReady = true;
    // The ad will show but close without granting anything, which must count neither as a continue
    // nor as a failure.
    ads->rewardGranted = false;
    OpenOffer();
    Run(1.5);
    ASSERT_EQ(Count(), "4");
    popup->OnWatchVideoContinueButtonClick();
    t->Frames(2);  // the ad shows and is closed early
    ASSERT_EQ(ads->rewardedShown, 1);
    EXPECT_TRUE(popup->IsOpening());
    EXPECT_TRUE(popup->iconWatchvideo->ActiveSelf());
    EXPECT_FALSE(popup->iconLoading->ActiveSelf());
    // The countdown goes on from where it stood, the ring emptying with it.
    const float ringAtClose = popup->ContinueImage->fillAmount;
    // Just over a second moves the count from 4 to 3. Had the countdown begun again, it would show
    // 5 or 4.
    Run(1.1);
    EXPECT_EQ(Count(), "3");
    EXPECT_LT(popup->ContinueImage->fillAmount, ringAtClose);
    // The video button works again.
    ads->rewardGranted = true;
    // The first tap must not leave the button blocked, or no second ad would be shown.
    popup->OnWatchVideoContinueButtonClick();
    t->Frames(2);
    EXPECT_EQ(ads->rewardedShown, 2);
    EXPECT_EQ(probe.stageStarts, 1);
    EXPECT_FALSE(popup->IsOpening());
}

TEST_F(FailPopupTest, AResumedCountdownStillRestartsAtZero) {
    ads->rewardedReady = true;
    ads->rewardGranted = false;
    OpenOffer();
    popup->OnWatchVideoContinueButtonClick();
    t->Frames(2);
    // The tap came while 5 was showing, so this wait has to cover nearly the whole countdown and
    // the short delay before the restart.
    Run(6.5);
    EXPECT_EQ(Count(), "0");
    EXPECT_EQ(Restarts(), 1);
}

struct CloseCase {
    const char* name;
    double after;  // seconds after opening with the offer
};

class FailPopupClose : public FailPopupTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(FailPopupClose, ClosingLeavesNothingPendingAndHearsNothing) {
    popup->OnOpenContinue(false);
    Run(0.2);
    Skeleton("GameOver")->Complete();
    // Counted from the animation's end: 1.0 falls in the wait before the offer, 2.3 about 0.3 s
    // into the offer, and 4.5 about 2.5 s into it.
    Run(GetParam().after);
    ASSERT_TRUE(popup->IsOpening());
    popup->navigation = Navigation::RestartLevel;  // as if waiting for an interstitial
    popup->OnClose();
    // Closing ends the popup's routines and the button's pulse at once, without waiting for the
    // next frame.
    EXPECT_EQ(t->scene().RoutineCountOf(*popup), 0u);
    EXPECT_FALSE(popup->buttonTweener.IsActive());
    // An open popup would act on these three events. With a restart noted as pending, a listener
    // left behind would start the level here.
    Signals::Get<FullscreenAdsHiddenEvent>().Dispatch();
    Ads::AdManagerFactory::GetAdManager().OnRewardedAdsContinue(Ads::AdEventArgs{});
    Ads::AdManagerFactory::GetAdManager().OnRewardedAdShowFailed(Ads::AdEventArgs{});
    // Longer than all of the popup's waits together, so anything still scheduled would have run by
    // now.
    Run(12);
    EXPECT_EQ(probe.animationStarts, 0);
    EXPECT_EQ(probe.stageStarts, 0);
    EXPECT_FALSE(popup->buttonTweener.IsActive());  // the pulse did not start on the closed popup
}

INSTANTIATE_TEST_SUITE_P(Moments, FailPopupClose,
                         testing::Values(CloseCase{"DuringGameOver", 1.0}, CloseCase{"BeforeThePulse", 2.3},
                                         CloseCase{"MidCountdown", 4.5}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FailPopupTest, ReopeningResetsTheOfferAndTheCountdown) {
    OpenOffer();
    Run(3.5);
    // The tap and the wait change the icons, the notice and isClickReward, so the second opening
    // has something to put back.
    popup->OnWatchVideoContinueButtonClick();
    Run(1.5);
    popup->OnClose();
    OpenOffer(false);
    EXPECT_EQ(popup->navigation, Navigation::NoWhere);
    EXPECT_FALSE(popup->iconLoading->ActiveSelf());
    EXPECT_TRUE(popup->iconWatchvideo->ActiveSelf());
    EXPECT_FALSE(popup->ParentFailLoadAds->ActiveSelf());
    EXPECT_EQ(Count(), "5");
    EXPECT_FALSE(popup->isClickReward);
    Run(1.2);
    EXPECT_EQ(Count(), "4");
}

TEST_F(FailPopupTest, OpeningAgainWhileOpenStartsOverAndRestartsOnce) {
    OpenOffer();
    Run(3);
    // Opened again without a close in between. The second opening has to drop the first countdown
    // itself.
    OpenOffer(false);
    EXPECT_EQ(Count(), "5");
    // The first countdown would have run out by about the time the second offer appeared, so no
    // restart up to here shows that it was dropped. The new one ends a little over 5 s after its
    // own offer.
    Run(4.5);
    EXPECT_EQ(Restarts(), 0);
    EXPECT_TRUE(popup->IsOpening());
    Run(1.5);
    EXPECT_FALSE(popup->IsOpening());
    Run(3);
    EXPECT_EQ(Restarts(), 1);
}

TEST_F(FailPopupTest, LossWithoutOfferRestartsAfterTheAnimation) {
    popup->OnOpen();
    EXPECT_FALSE(popup->ParentContinue->ActiveSelf());
    Run(0.2);
    Skeleton("GameOver")->Complete();
    // The same wait of about 2 s after the animation applies here, but it ends in closing and
    // restarting, with no offer shown.
    Run(1.9);
    EXPECT_TRUE(popup->IsOpening());
    Run(0.2);
    EXPECT_FALSE(popup->IsOpening());
    EXPECT_FALSE(popup->ParentContinue->ActiveSelf());
    Run(0.5);
    EXPECT_EQ(Restarts(), 1);
}

TEST_F(FailPopupTest, InterstitialBeforeARestartIsAskedOnceAndTheLevelRestartsOnce) {
    for (bool synchronous : {false, true}) {
        SCOPED_TRACE(synchronous ? "ad closes at once" : "ad closes a frame later");
        // Waits only as long as needed: the second turn starts past 31 s already and adds nothing.
        Run(31 - Now() > 0 ? 31 - Now() : 0);  // past the interstitial start delay
        // So far in the past that the pause between two interstitials is surely over.
        Game().lastTimeShowInters = -1000;
        ads->interstitialReady = true;
        // A synchronous ad reports its closing from inside the call that shows it, before the
        // popup's own code has returned. Both orders must lead to a single restart.
        ads->synchronous = synchronous;
        ads->interstitialShown = 0;
        // The counters are cleared so that the second turn does not see the restart of the first.
        probe.animationStarts = probe.stageStarts = 0;
        popup->OnOpen();
        popup->OnNoButtonClicked();
        popup->AttemptToRestartLevel();  // a second attempt asks for no second ad
        EXPECT_EQ(ads->interstitialShown, 1);
        Run(3);
        EXPECT_FALSE(popup->IsOpening());
        EXPECT_EQ(Restarts(), 1);
    }
}

TEST_F(FailPopupTest, InterstitialThatNeverClosesStillRestartsAfterASecond) {
    Run(31);
    Game().lastTimeShowInters = -1000;
    ads->interstitialReady = true;
    // The ad opens but never reports that it was hidden, so the popup has to go on by itself.
    ads->reportsHidden = false;
    popup->OnOpen();
    popup->AttemptToRestartLevel();
    // navigation remembers what is to follow the ad while the popup waits for it.
    EXPECT_EQ(popup->navigation, Navigation::RestartLevel);
    EXPECT_EQ(ads->interstitialShown, 1);
    // The popup is still waiting at 0.9 s and closed by 1.1 s, so its own limit is about a second.
    Run(0.9);
    EXPECT_TRUE(popup->IsOpening());
    Run(0.2);
    EXPECT_FALSE(popup->IsOpening());
    Run(0.5);
    EXPECT_EQ(Restarts(), 1);
}

// The bare popup of the flow scene has no widgets at all.
TEST_F(FailPopupTest, BarePopupStillOffersAndRestarts) {
    // Taken from the menu, not loaded by the fixture, so popup and its widgets play no part in
    // this test.
    FailPopup& bare = *Menu::instance->failPopup;
    bare.OnOpenContinue(true);
    // There is no skeleton whose end could be signalled, so the popup has to move on by time
    // alone.
    Run(2.2);
    EXPECT_TRUE(bare.IsOpening());
    bare.OnWatchVideoContinueButtonClick();  // no ad: nothing on screen to change
    bare.OnNoButtonClicked();
    EXPECT_FALSE(bare.IsOpening());
    Run(0.5);
    EXPECT_EQ(Restarts(), 1);
    // The same popup opens a second time, now without an offer, and again has to close without an
    // animation to wait for.
    bare.OnOpen();
    Run(2.3);
    EXPECT_FALSE(bare.IsOpening());
}

}  // namespace
}  // namespace Brindlo::Kestrun
