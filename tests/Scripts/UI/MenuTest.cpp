// The menu with all its widgets: leaving the loading screen, the main menu's
// entrance, the option panel above the banner, the fade panel, and a scene put
// together without its notice.
#include <gtest/gtest.h>

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/UIInfoNotice.h"
#include "Scripts/UI/UILevelsPopup.h"
#include "Scripts/UI/UILoading.h"
#include "Scripts/Utils.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "tests/Scripts/UI/UiGameTestSupport.h"

namespace Brindlo::Kestrun {
namespace {

using Engine::Ui::CanvasGroup;
using Engine::Ui::RectTransform;

// Counts FinishLoadingEvent through a member function bound to the probe's address, so the same
// probe must be passed to add and to remove the listener.
struct FinishProbe {
    int count = 0;
    void OnFinish() { ++count; }
};

class MenuScene : public testing::Test {
protected:
    // Called by the tests and not by SetUp, since some need another scene, a log capture or a
    // saved setting in place before the menu starts.
    void Load(const char* scene = "Scenes/Menu") {
        ASSERT_TRUE(game.Load(scene));
        Signals::Get<FinishLoadingEvent>().AddListener<&FinishProbe::OnFinish>(&finished);
    }
    // Runs before the members are destroyed, so the signal does not keep the address of a dead
    // probe. It also runs after the canvas test, which adds no listener.
    void TearDown() override { Signals::Get<FinishLoadingEvent>().RemoveListener<&FinishProbe::OnFinish>(&finished); }

    Menu& TheMenu() { return *Menu::instance; }
    // Null while there is no controller or no level yet, so the tests can ask it whether the level
    // has started.
    LevelController* Level() {
        auto* play = GamePlayController::instance.Get();
        return play ? play->currentLevel.Get() : nullptr;
    }
    bool LoadingScreenThere() { return game.scene().Find("Main/UI/Loading") != nullptr; }
    float Alpha(const std::string& path) { return game.Get<CanvasGroup>(path).alpha; }
    float Scale(const std::string& path) { return game.Find(path)->LocalScale().x; }
    Engine::Vec2 Anchored(Engine::SceneObject& object) { return object.GetComponent<RectTransform>()->anchoredPosition; }

    Testing::UiGame game;
    FinishProbe finished;
};

TEST_F(MenuScene, LoadingFillsForItsTimeThenTheLevelStartsAndTheScreenGoes) {
    Load();
    // The points in time: the bar is still filling at 2.7 s and full at about 2.8 s, the level has
    // started by 2.9 s, and the screen is destroyed at about 3.0 s and gone by 3.15 s.
    game.t.Run(2.7);
    EXPECT_EQ(Level(), nullptr);
    EXPECT_FALSE(TheMenu().IsLoadingFinished());
    EXPECT_TRUE(LoadingScreenThere());

    game.t.Run(0.2);  // the bar is full at 2.8 s after the 0.01 s start-up delay
    EXPECT_EQ(finished.count, 1);
    ASSERT_NE(Level(), nullptr);
    EXPECT_EQ(Level()->levelId, 0);
    EXPECT_TRUE(TheMenu().IsLoadingFinished());
    EXPECT_TRUE(LoadingScreenThere());  // destroyed 0.2 s after the level started

    game.t.Run(0.25);
    EXPECT_FALSE(LoadingScreenThere());
    EXPECT_FALSE(TheMenu().gameLoadingPopup);
}

TEST_F(MenuScene, LoadingEndedBeforeTheLevelIsPreparedStartsItOncePrepared) {
    Load();
    // The call comes before any frame, so the end of loading has to be remembered until the
    // start-up step has prepared the level.
    TheMenu().TerminateLoading();  // an app-open ad, dismissed before the start-up step
    EXPECT_EQ(Level(), nullptr);
    game.t.Frames(3);
    ASSERT_NE(Level(), nullptr);
    // Longer than the whole bar would take, so a late finish signal would be counted.
    game.t.Run(3.5);
    EXPECT_EQ(finished.count, 0) << "the suppressed bar dispatches nothing";
    EXPECT_FALSE(LoadingScreenThere());
}

TEST_F(MenuScene, StartUpMatchesTheCanvasToTheScreen) {
    struct Case {
        int width, height;
        float match;
    };
    // Width over height is 0.45, 0.5625 and 0.75; the match goes from 0 to 1 between the last two.
    for (Case c : {Case{720, 1600, 0}, Case{1080, 1920, 0}, Case{1536, 2048, 1}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Testing::UiGame fresh;
        // Set after the constructor's 1080 by 1920 and before the load, because the canvas is
        // matched during start-up.
        fresh.engine().SetScreenSize(c.width, c.height);
        ASSERT_TRUE(fresh.Load("Scenes/Menu"));
        fresh.t.Frames(3);
        EXPECT_FLOAT_EQ(fresh.Get<Engine::Ui::CanvasScaler>("UI").matchWidthOrHeight, c.match);
    }
}

TEST_F(MenuScene, MissingNoticeRaisesIsLoggedAndContained) {
    Engine::LogCapture log;
    Load("Scenes/MenuWithoutNotice");
    game.t.Frames(3);
    EXPECT_TRUE(log.Contains("Should assign Info Notice game object!"));
    EXPECT_TRUE(log.Contains("Menu.OnStart"));
    // The start-up step was scheduled before the error and still ran: with no
    // loading screen in this scene the level starts straight away.
    ASSERT_NE(Level(), nullptr);
    game.t.Run(1);  // and the frame loop goes on
    EXPECT_NE(Menu::instance.Get(), nullptr);
}

TEST_F(MenuScene, NoticeIsReadyAndHiddenAfterTheFirstFrame) {
    Load();
    game.t.Frame();
    auto& notice = game.Get<UIInfoNotice>("UI/Notice");
    EXPECT_FALSE(notice.Owner().ActiveSelf());
    ASSERT_TRUE(notice.notice);
    TheMenu().DisplayNotice("Saved!");
    EXPECT_TRUE(notice.Owner().ActiveSelf());
    EXPECT_EQ(notice.notice->text, "Saved!");
    game.t.Run(3.6);
    EXPECT_FALSE(notice.Owner().ActiveSelf());
    // 1920 * 0.5 * 1.1 = 1056: the hidden notice rests a tenth above half the screen's height.
    EXPECT_FLOAT_EQ(notice.Owner().WorldPosition().y, 1920 * 0.5f * 1.1f);
}

TEST_F(MenuScene, NewNoticeDuringAFlightReplacesIt) {
    Load();
    game.t.Frame();
    auto& notice = game.Get<UIInfoNotice>("UI/Notice");
    notice.ShowNotice(100, 1000, "first", NoticeFlyingDirection::Up, UIInfoNotice::SHORT_DURATION_TIME);
    game.t.Run(0.5);
    notice.ShowNotice(100, 1000, "second", NoticeFlyingDirection::Down, UIInfoNotice::SHORT_DURATION_TIME);
    game.t.Run(0.2);
    EXPECT_TRUE(notice.Owner().ActiveSelf()) << "the old flight's end must not hide the new notice";
    EXPECT_EQ(notice.notice->text, "second");
    game.t.Run(1.5);
    EXPECT_FALSE(notice.Owner().ActiveSelf());
    // 1000 less 100: the second flight goes down from its own start height, and nothing of the
    // first, upward one is left in the result.
    EXPECT_FLOAT_EQ(notice.Owner().WorldPosition().y, 900);
}

// Starts at 3.2 s, when the level runs and the loading screen, destroyed at about 3.0 s, is out of
// the way.
class MainMenu : public MenuScene {
protected:
    void SetUp() override {
        Load();
        game.t.Run(3.2);  // through loading into the level
        ASSERT_NE(Level(), nullptr);
    }
};

TEST_F(MainMenu, FirstMenuShowsThePulsingLogoLaterOnesTheLevelTitle) {
    TheMenu().OnShowMain();
    EXPECT_TRUE(TheMenu().UIMenu->ActiveSelf());
    EXPECT_EQ(game.Get<Engine::Ui::Canvas>("UI/MainMenu").sortingOrder, 1);
    EXPECT_TRUE(game.Find("UI/MainMenu/Logo")->ActiveSelf());
    EXPECT_FALSE(game.Find("UI/MainMenu/Title")->ActiveSelf());
    // Checked with no frame in between: OnShowMain itself must put the animated parts at zero, or
    // they would flash at full size before the entrance.
    for (auto* path : {"UI/MainMenu/Settings", "UI/MainMenu/Levels", "UI/MainMenu/StartText", "UI/MainMenu/Logo"}) {
        EXPECT_FLOAT_EQ(Alpha(path), 0) << path;
        EXPECT_FLOAT_EQ(Scale(path), 0) << path;
    }
    game.t.Run(1.6);
    for (auto* path : {"UI/MainMenu/Settings", "UI/MainMenu/Levels", "UI/MainMenu/StartText", "UI/MainMenu/Logo"})
        EXPECT_FLOAT_EQ(Alpha(path), 1) << path;
    EXPECT_TRUE(TheMenu().tweenerLogo.IsPlaying());
    EXPECT_TRUE(TheMenu().tweenerStartText.IsPlaying());

    TheMenu().OnShowGame();
    EXPECT_FALSE(TheMenu().tweenerLogo.IsActive());
    EXPECT_FALSE(TheMenu().tweenerStartText.IsActive());
    EXPECT_FALSE(TheMenu().UIMenu->ActiveSelf());
    EXPECT_TRUE(TheMenu().UIGamePlay->ActiveSelf());

    TheMenu().OnShowMain();
    EXPECT_FALSE(game.Find("UI/MainMenu/Logo")->ActiveSelf());
    EXPECT_TRUE(game.Find("UI/MainMenu/Title")->ActiveSelf());
    EXPECT_EQ(TheMenu().levelText->text, "Level 1");
    game.t.Run(1.6);
    EXPECT_FLOAT_EQ(Alpha("UI/MainMenu/Title"), 1);
    EXPECT_FLOAT_EQ(Scale("UI/MainMenu/Title"), 1);
}

TEST_F(MainMenu, SettingsAndLevelButtonsIgnoreTapsDuringTheEntrance) {
    TheMenu().OnShowMain();
    game.t.Run(0.5);
    // The handlers are called directly, so the guard tested is the one inside them and not a
    // blocked pointer.
    TheMenu().OnSettingButtonClick();
    TheMenu().OnLevelButtonClick();
    EXPECT_FALSE(game.Find("UI/Settings")->ActiveSelf());
    EXPECT_FALSE(TheMenu().levelPopup->IsOpening());

    game.t.Run(0.3);  // past 0.75 s
    EXPECT_FALSE(TheMenu().isPlayingAnimShow);
    TheMenu().OnSettingButtonClick();
    EXPECT_TRUE(game.Find("UI/Settings")->ActiveSelf());
    TheMenu().OnLevelButtonClick();
    EXPECT_TRUE(TheMenu().levelPopup->IsOpening());
    EXPECT_TRUE(TheMenu().levelPopup->IsInitiated());
}

TEST_F(MainMenu, ASecondMenuDuringTheEntranceKeepsItsOwnGuard) {
    TheMenu().OnShowMain();
    game.t.Run(0.5);
    TheMenu().OnShowMain();
    // The first guard would end at 0.75 s, the second ends at 0.5 + 0.75 = 1.25 s. At 1.0 s the
    // guard must still hold, so the first one's end may not clear it; at 1.3 s it is off.
    game.t.Run(0.5);  // 1 s after the first entrance, 0.5 s into the second
    EXPECT_TRUE(TheMenu().isPlayingAnimShow);
    game.t.Run(0.3);
    EXPECT_FALSE(TheMenu().isPlayingAnimShow);
}

TEST_F(MainMenu, WithoutASettingsButtonTheOtherButtonsStillComeFree) {
    // The end of the guard must not hang on the settings button's own animation: with the button
    // gone it still has to come between 0.5 s and 0.8 s.
    TheMenu().ButtonSettingGO = nullptr;
    TheMenu().OnShowMain();
    game.t.Run(0.5);
    EXPECT_TRUE(TheMenu().isPlayingAnimShow);
    game.t.Run(0.3);
    EXPECT_FALSE(TheMenu().isPlayingAnimShow);
    TheMenu().OnLevelButtonClick();
    EXPECT_TRUE(TheMenu().levelPopup->IsOpening());
}

struct BannerCase {
    float y;  // banner height scaled to the screen, plus the gap
    bool optionsMove;
    bool startTextMoves;
};

class BannerPosition : public MainMenu, public testing::WithParamInterface<BannerCase> {};

TEST_P(BannerPosition, PlacesTheOptionPanelAboveTheBanner) {
    const auto& c = GetParam();
    auto& popup = TheMenu().selectStagePopup->Owner();
    auto& startText = *game.Find("UI/MainMenu/StartText");
    const Engine::Vec2 popupBefore = Anchored(popup), textBefore = Anchored(startText);
    const float savedBefore = SectionSettings::OptionPosY();
    // A banner half the screen's width: its height counts double.
    const float height = (c.y - Utils::GetBannerOptionsGapY()) / 2;
    // On the 1080 wide screen the factor is 1080 / 540 = 2, so twice the height plus the gap comes
    // back to c.y.
    TheMenu().ApplyBannerLayout({0, 0, 540, height});
    if (c.optionsMove) {
        EXPECT_FLOAT_EQ(Anchored(popup).y, c.y);
        EXPECT_FLOAT_EQ(SectionSettings::OptionPosY(), c.y);
    } else {
        EXPECT_EQ(Anchored(popup), popupBefore);
        EXPECT_FLOAT_EQ(SectionSettings::OptionPosY(), savedBefore);
    }
    if (c.startTextMoves)
        EXPECT_FLOAT_EQ(Anchored(startText).y, c.y);
    else
        EXPECT_EQ(Anchored(startText), textBefore);
}

// The limits are strict: at 250 the panel stays and at 251 it moves, at 300 the start text stays
// and at 301 it moves too.
INSTANTIATE_TEST_SUITE_P(Heights, BannerPosition,
                         testing::Values(BannerCase{200, false, false}, BannerCase{250, false, false},
                                         BannerCase{251, true, false}, BannerCase{300, true, false},
                                         BannerCase{301, true, true}, BannerCase{420, true, true}));

TEST_F(MainMenu, BannerWithoutWidthMovesNothing) {
    auto& popup = TheMenu().selectStagePopup->Owner();
    const auto before = Anchored(popup);
    // A zero width gives no usable scale to the screen, so the panel has to stay where it was
    // whatever height is reported.
    TheMenu().ApplyBannerLayout({0, 0, 0, 500});
    EXPECT_EQ(Anchored(popup), before);
}

TEST_F(MenuScene, SavedOptionPositionIsAppliedAtStartUp) {
    // Saved before the load because start-up reads it. MainMenu would be too late for this, as its
    // SetUp has already loaded the scene.
    SectionSettings::SetOptionPosY(333);
    Load();
    game.t.Frames(3);
    EXPECT_FLOAT_EQ(Anchored(TheMenu().selectStagePopup->Owner()).y, 333);
}

TEST_F(MainMenu, FadePanelFadesItsImageInAndOut) {
    auto& panel = *TheMenu().panel;
    auto& image = *panel.GetComponent<Engine::Ui::Image>();
    TheMenu().FadeInPanel(0.8f);
    EXPECT_TRUE(panel.ActiveSelf());
    // 0.1 s is inside the fade and 0.3 s past its end. On the way out the panel stays active until
    // the image is done, or the fade would be cut off.
    game.t.Run(0.1);
    EXPECT_GT(image.color.a, 0);
    EXPECT_LT(image.color.a, 0.8f);
    game.t.Run(0.2);
    EXPECT_FLOAT_EQ(image.color.a, 0.8f);
    TheMenu().FadeOutPanel();
    game.t.Run(0.1);
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_LT(image.color.a, 0.8f);
    game.t.Run(0.25);
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST_F(MainMenu, RestartFadesOutEvenThoughTheFadeInWasStillRunning) {
    auto& panel = *TheMenu().panel;
    TheMenu().RestartCurrentLevel();
    game.t.Run(0.2);
    ASSERT_TRUE(panel.ActiveSelf());
    // The fade-in was still running when the fade-out began. Had it gone on writing the alpha, the
    // image would not end close to zero.
    game.t.Run(0.5);
    EXPECT_FALSE(panel.ActiveSelf());
    EXPECT_LT(panel.GetComponent<Engine::Ui::Image>()->color.a, 0.1f);
}

}  // namespace
}  // namespace Brindlo::Kestrun
