// A whole level, played headless on the virtual clock through the singletons'
// interfaces (the tap, the option buttons, the popups' buttons).
#include <gtest/gtest.h>

#include "Scripts/Events/Signals.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "Scripts/GameControl/ClipController.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/core/PreferenceStore.h"
#include "platform/engine/core/Resources.h"
#include "platform/services/ad_mediation.h"
#include "platform/engine/tween/Tween.h"
#include "tests/support/IdleMediation.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {
namespace {

// Stands in for a clip's chain of actions: after `seconds`, fires `then`.
class SceneDelay : public Engine::Component {
public:
    // Both fields are plain data that the type description exposes by name; Run reads `seconds`
    // when it is called, and `then` only when the delay has passed.
    float seconds = 0;
    Engine::BoundEvent then;
    void Run() { Invoke("then", [this] { then.Invoke(); }, seconds); }
    // Start registers this type under the name "SceneDelay" before it loads the scene.
    static void Describe(Engine::TypeBuilder<SceneDelay>& t) {
        t.Field("seconds", &SceneDelay::seconds).Field("then", &SceneDelay::then).Method("Run", &SceneDelay::Run);
    }
};

// Interstitials always ready; a shown one closes `closeAfter` frames later.
class ReadyAds : public Testing::IdleMediation {
public:
    using IdleMediation::IdleMediation;
    bool IsInterstitialReady(const std::string&) const override { return true; }
    void ShowInterstitial(const std::string& unit) override {
        ++shown;
        // The close is posted rather than reported inside the call, so a test can look at the
        // state while the ad is still up. `unit` is captured by value because the reference may be
        // dead by the time the queue runs, and the listener is locked because it may be gone by
        // then.
        engine_.MainThread().Post([this, unit] {
            if (auto l = listener_.lock()) l->OnAdHidden(Platform::AdFormat::Interstitial, unit, {});
        });
    }
    int shown = 0;
};

// Drives one engine through the game's singletons. Start must run before the accessors below are
// used, since they dereference instances that exist only once the scene is up.
class LevelFlow : public testing::Test {
protected:
    explicit LevelFlow() {}

    // The order matters: the component type and the ad service have to be known to the engine
    // before the scene is instantiated, because its objects may look for them as they come up.
    void Start(bool readyAds = false) {
        engine().Types().Register<SceneDelay>("SceneDelay");
        if (readyAds) {
            ads = std::make_shared<ReadyAds>(engine());
            engine().ProvideService<Platform::IAdMediation>(ads);
        }
        auto scene = engine().GetResources().LoadTemplate("Scenes/Flow");
        ASSERT_TRUE(scene);
        ASSERT_TRUE(engine().GetResources().Instantiate(*scene));
        t.Frames(3);  // first frames, then the menu's start-up step
        ASSERT_TRUE(Level());
    }

    Engine::Engine& engine() { return t.engine(); }
    GameManager& Game() { return *GameManager::instance; }
    Menu& TheMenu() { return *Menu::instance; }
    GamePlayController& Play() { return *GamePlayController::instance; }
    // Looked up afresh on each call, so after a restart or a move to the next level it gives the
    // level now in play. Don't keep the pointer across such a step.
    LevelController* Level() { return Play().currentLevel.Get(); }
    ChooseStagePopup& Choice() { return *TheMenu().selectStagePopup; }

    // Runs until the choice popup shows options, for at most `seconds`.
    bool RunUntilOptions(double seconds = 10) {
        // Tests before each frame, so options that are already open cost no time. An open popup is
        // not enough: while it is locked the loop goes on.
        for (double until = t.Now() + seconds; t.Now() < until; t.Frame())
            if (Choice().IsOpening() && !Choice().IsLocked()) return true;
        return false;
    }
    // Finds the option by the type of its clip and not by its place, so the tests don't depend on
    // the order on screen. The index passed on counts within the shown items, and the first match
    // wins.
    void Pick(ClipType kind) {
        auto& shown = Choice().ShownItems();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].clipControl && shown[i].clipControl->clipType == kind) return Choice().ChooseOption(i);
        ADD_FAILURE() << "no option of that kind is shown";
    }
    // Time here is the virtual clock, so ten seconds is a limit on frames played and not on real
    // waiting. The condition is tested once more after the last frame, so one that comes true
    // exactly at the limit still counts.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        for (double until = t.Now() + seconds; t.Now() < until; t.Frame())
            if (done()) return true;
        return done();
    }
    // Plays the story (first visit) up to the first stage's options.
    void PlayThroughTheStory() {
        ASSERT_TRUE(RunUntil([&] { return TheMenu().UIMenu->ActiveSelf(); }));
        EXPECT_EQ(Game().currentState, GameState::StoryIntro);
        // This is the only tap: from the story state it leads through the story and straight on to
        // the first choice.
        TheMenu().HandleTapToStartLevel();
        ASSERT_TRUE(RunUntilOptions());
    }

    Testing::TestEngine t;
    std::shared_ptr<ReadyAds> ads;
};

TEST_F(LevelFlow, FirstPlayTellsTheStoryThenPlayStartsWithoutASecondTap) {
    Start();
    EXPECT_EQ(Level()->levelId, 0);
    EXPECT_EQ(LevelManager::instance->CurrentLevel()->id, 0);
    PlayThroughTheStory();
    EXPECT_TRUE(SectionSettings::HasWatchedStory(0));
    EXPECT_EQ(Game().currentState, GameState::GamePlay);
    EXPECT_EQ(Level()->currentStageId, 0);
    EXPECT_EQ(Choice().ShownItems().size(), 2u);
    EXPECT_FALSE(TheMenu().UIMenu->ActiveSelf());
    EXPECT_TRUE(TheMenu().UIGamePlay->ActiveSelf());
}

TEST_F(LevelFlow, LaterPlaysOpenWithTheLevelIntroAndWaitForTheTap) {
    // Set before Start, because the opening state is chosen as the level comes up.
    engine().Prefs().SetInt("StoryIntro_0", 1);
    Start();
    ASSERT_TRUE(RunUntil([&] { return TheMenu().UIMenu->ActiveSelf(); }));
    EXPECT_EQ(Game().currentState, GameState::LevelIntro);
    t.Run(2);
    EXPECT_FALSE(Choice().IsOpening());  // nothing starts until the tap
    TheMenu().HandleTapToStartLevel();
    ASSERT_TRUE(RunUntilOptions());
    EXPECT_EQ(Game().currentState, GameState::GamePlay);
}

TEST_F(LevelFlow, RightOptionsWinTheLevelAndStoreTheProgress) {
    Start();
    PlayThroughTheStory();
    Pick(ClipType::Pass);
    ASSERT_TRUE(RunUntilOptions());
    EXPECT_EQ(Level()->currentStageId, 1);
    // The two flags start opposite to what is expected, so both checks below can pass only if the
    // listener really wrote them.
    bool won = false, savedHim = true;
    struct WinProbe {
        bool* won;
        bool* savedHim;
        void OnWin(bool him) { *won = true, *savedHim = him; }
    } probe{&won, &savedHim};
    Signals::Get<WinEvent>().AddListener<&WinProbe::OnWin>(&probe);
    Pick(ClipType::Pass);
    ASSERT_TRUE(RunUntil([&] { return won; }));
    // The signal holds a pointer to the probe on this stack frame, so it has to be taken off
    // before the test ends.
    Signals::Get<WinEvent>().RemoveListener<&WinProbe::OnWin>(&probe);
    EXPECT_FALSE(savedHim);
    // The popup is checked one frame after the signal.
    t.Frame();
    EXPECT_TRUE(TheMenu().winPopup->IsOpening());
    EXPECT_EQ(TheMenu().winPopup->nextLevelId, 1);
    // Winning level 0 sets lastWin to 0 and opens level 1 as lastProcessing, but current stays 0
    // until the player moves on. The stage index is 12 after the second stage, against 11 for a
    // loss on the first.
    EXPECT_EQ(SectionSettings::GetLevelData(),
              R"({"lastProcessing":1,"current":0,"lastWin":0,"count":40,"maxStageIndex":12,"playedStageIndex":12})");
    EXPECT_TRUE(LevelManager::instance->Levels()[1].unlocked);

    TheMenu().winPopup->OnNextLevel();
    t.Frame();
    EXPECT_EQ(Level()->levelId, 1);
    EXPECT_EQ(Game().levelData.current, 1);
}

TEST_F(LevelFlow, WrongOptionOnTheFirstStageOffersOnlyARestart) {
    Start();
    PlayThroughTheStory();
    Pick(ClipType::Fail);
    ASSERT_TRUE(RunUntil([&] { return TheMenu().failPopup->IsOpening(); }));
    // Nothing has been passed yet, so there is no progress to continue from; a loss on the second
    // stage does offer it.
    EXPECT_FALSE(TheMenu().failPopup->shouldShowContinue);
    EXPECT_EQ(Play().gameStatus, GameStatus::Lose);
    EXPECT_EQ(Game().levelData.playedStageIndex, 11);
    // A lost stage counts as played but does not raise the maximum: played is 11 here while the
    // maximum stays 0.
    EXPECT_EQ(Game().levelData.maxStageIndex, 0);

    TheMenu().failPopup->AttemptToRestartLevel();
    ASSERT_TRUE(RunUntil([&] { return Play().gameStatus == GameStatus::Playing; }));
    // The story was watched: the restart opens with the level intro and the menu.
    ASSERT_TRUE(RunUntil([&] { return TheMenu().UIMenu->ActiveSelf(); }));
    EXPECT_EQ(Game().currentState, GameState::LevelIntro);
}

TEST_F(LevelFlow, ContinueReplaysTheLostStage) {
    Start();
    PlayThroughTheStory();
    Pick(ClipType::Pass);
    ASSERT_TRUE(RunUntilOptions());
    Pick(ClipType::Fail);
    ASSERT_TRUE(RunUntil([&] { return TheMenu().failPopup->IsOpening(); }));
    EXPECT_TRUE(TheMenu().failPopup->shouldShowContinue);
    EXPECT_FALSE(TheMenu().failPopup->isSaveHim);  // "Save her"

    TheMenu().failPopup->PrepareToContinue();
    // The status changes within the call itself, while the options need some frames to come back.
    EXPECT_EQ(Play().gameStatus, GameStatus::Playing);
    ASSERT_TRUE(RunUntilOptions());
    // Still the second stage: continuing neither drops back to stage 0 nor skips the lost one.
    EXPECT_EQ(Level()->currentStageId, 1);
    Pick(ClipType::Pass);
    ASSERT_TRUE(RunUntil([&] { return TheMenu().winPopup->IsOpening(); }));
}

TEST_F(LevelFlow, InterstitialWaitsForTheTimeRules) {
    Start(true);
    PlayThroughTheStory();
    // Guards the premise of the next step. If the story ever took the clock past 30 s, the pick
    // below would fall under the other rule.
    ASSERT_LT(t.Now(), 30.0);
    Pick(ClipType::Pass);  // before 30 s: the next stage starts at once
    ASSERT_TRUE(RunUntilOptions());
    EXPECT_EQ(ads->shown, 0);

    // Replay the first stage after the start delay: an interstitial is shown first.
    t.Run(31 - t.Now());
    Signals::Get<StartCurrentStageEvent>().Dispatch();  // back to a fresh choice on stage 2
    ASSERT_TRUE(RunUntilOptions());
    // Set back by hand so that finishing leads on to stage 1 instead of winning the level, which
    // has two stages.
    Level()->currentStageId = 0;
    Play().HandleFinishStage(1);
    EXPECT_EQ(Play().gameStatus, GameStatus::StageWaiting);
    EXPECT_EQ(ads->shown, 1);
    t.Frame();  // the ad closes: the waiting stage starts
    EXPECT_EQ(Level()->currentStageId, 1);
    // The timer counts from the close and not from the show, which was one frame earlier.
    EXPECT_DOUBLE_EQ(Game().lastTimeShowInters, t.Now());
}

TEST_F(LevelFlow, SecondWinOfARunWaitsForTheConnection) {
    engine().SetReachability(Engine::NetworkReachability::NotReachable);
    Start();
    PlayThroughTheStory();
    Pick(ClipType::Pass);
    ASSERT_TRUE(RunUntilOptions());
    Pick(ClipType::Pass);
    ASSERT_TRUE(RunUntil([&] { return TheMenu().winPopup->IsOpening(); }));  // the free completion

    Play().RestartCurrentLevel();
    ASSERT_TRUE(RunUntil([&] { return TheMenu().UIMenu->ActiveSelf(); }));
    // The popup of the first win is still open after the restart; it is closed here so that the
    // later checks can only see the second win's popup.
    TheMenu().winPopup->OnClose();
    TheMenu().HandleTapToStartLevel();
    ASSERT_TRUE(RunUntilOptions());
    Pick(ClipType::Pass);
    ASSERT_TRUE(RunUntilOptions());
    Pick(ClipType::Pass);
    ASSERT_TRUE(RunUntil([&] { return Play().gameStatus == GameStatus::CheckInternet; }));
    EXPECT_TRUE(TheMenu().noInternetPopup->ActiveSelf());
    // Nine seconds is more than twice the 4 s allowed below for noticing a connection, so the win
    // is held back for longer than one wait.
    t.Run(9);
    EXPECT_FALSE(TheMenu().winPopup->IsOpening());

    engine().SetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    double back = t.Now();
    // The wait is longer than the 4 s limit, so a late popup is reported by the time check with
    // its value. The tiny slack there absorbs rounding in the summed frame times.
    ASSERT_TRUE(RunUntil([&] { return TheMenu().winPopup->IsOpening(); }, 5));
    EXPECT_LE(t.Now() - back, 4.0 + 1e-6);
    EXPECT_FALSE(TheMenu().noInternetPopup->ActiveSelf());
}

TEST_F(LevelFlow, TheNoticesRetryChecksTheConnectionAtOnce) {
    engine().SetReachability(Engine::NetworkReachability::NotReachable);
    Start();
    Play().freeStageCounter = -1;  // the free completion is used up
    Play().ActivateCheckInternetMode(true);
    ASSERT_TRUE(TheMenu().noInternetPopup->ActiveSelf());
    // Lets the timer of the regular checks reach about one second. If the manual check reset it,
    // the value read below would be near 0 instead of above 0.9.
    t.Run(1);
    Play().CheckInternetNow();  // still offline: the notice stays
    EXPECT_EQ(Play().gameStatus, GameStatus::CheckInternet);
    EXPECT_TRUE(TheMenu().noInternetPopup->ActiveSelf());
    const float paced = Play().timeCounter;
    EXPECT_GT(paced, 0.9f) << "the regular checks keep their own timer";

    engine().SetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Play().CheckInternetNow();
    EXPECT_EQ(Play().gameStatus, GameStatus::Playing);
    EXPECT_FALSE(TheMenu().noInternetPopup->ActiveSelf());
    Play().CheckInternetNow();  // outside the mode it does nothing
    EXPECT_EQ(Play().gameStatus, GameStatus::Playing);
}

TEST_F(LevelFlow, MissingNextLevelOpensComingSoon) {
    Start();
    // No frame runs between the call and the checks, so the popup has to open within OnNextLevel
    // itself.
    TheMenu().winPopup->nextLevelId = 7;
    TheMenu().winPopup->OnNextLevel();
    EXPECT_TRUE(TheMenu().comingSoonPopup->IsOpening());
    EXPECT_EQ(Level()->levelId, 0);  // the current level stays
}

}  // namespace
}  // namespace Brindlo::Kestrun
