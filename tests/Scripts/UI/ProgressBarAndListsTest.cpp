// The stage progress bar, the level list and the loading screen.
#include <gtest/gtest.h>

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/ProgressBarItem.h"
#include "Scripts/UI/UILevelItem.h"
#include "Scripts/UI/UILevelsPopup.h"
#include "Scripts/UI/UILoading.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "tests/Scripts/UI/UiGameTestSupport.h"

namespace Brindlo::Kestrun {
namespace {

// Runs the menu for 3.2 s, through loading and into the first level, so the bar and list tests
// work on a level that has started.
class InGame : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Load("Scenes/Menu"));
        game.t.Run(3.2);
        ASSERT_TRUE(Level());
    }
    Menu& TheMenu() { return *Menu::instance; }
    LevelController* Level() { return GamePlayController::instance->currentLevel.Get(); }
    std::string Sprite(int mark) { return TheMenu().progressBarItems[static_cast<std::size_t>(mark)]->image->sprite; }
    std::string Text(const std::string& path) { return game.Get<Engine::Ui::Text>(path).text; }

    Testing::UiGame game;
};

TEST_F(InGame, LevelStartBuildsOneNormalMarkPerShownStage) {
    ASSERT_EQ(TheMenu().progressBarItems.size(), 2u);  // the level shows two stages
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(TheMenu().progressBarItems[static_cast<std::size_t>(i)]->id, i);
        EXPECT_EQ(Sprite(i), "Art/mark_normal.png");
    }
    EXPECT_EQ(Text("UI/GameView/ProgressBar/Last"), "1");
    EXPECT_EQ(Text("UI/GameView/ProgressBar/Next"), "2");
}

// The end labels stand 180, 250 and 320 from the middle for 1, 2 and 3 marks, and 340 for the
// other counts tested, 5 and 0. Labels count from one: id 4 gives 5 and 6, while id 39, the last
// of 40, has no next level and gives E.
struct BarCase {
    int count, levelId;
    float x;
    const char* last;
    const char* next;
};

class ProgressBarLayout : public InGame, public testing::WithParamInterface<BarCase> {};

TEST_P(ProgressBarLayout, MarksAndLabels) {
    const auto& c = GetParam();
    Signals::Get<ShowProgressBarEvent>().Dispatch(c.count, c.levelId);
    // A frame gives the replaced marks time to leave the parent, whose children are counted below.
    game.t.Frame();
    EXPECT_EQ(TheMenu().progressBarItems.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(TheMenu().progressBarParentTransform->ChildCount(), static_cast<std::size_t>(c.count));
    EXPECT_FLOAT_EQ(TheMenu().goLastLevel->LocalPosition().x, -c.x);
    EXPECT_FLOAT_EQ(TheMenu().goCurrentLevel->LocalPosition().x, c.x);
    EXPECT_FLOAT_EQ(TheMenu().goCurrentLevel->LocalPosition().y, -165);
    EXPECT_TRUE(TheMenu().goLastLevel->ActiveSelf());
    EXPECT_EQ(Text("UI/GameView/ProgressBar/Last"), c.last);
    EXPECT_EQ(Text("UI/GameView/ProgressBar/Next"), c.next);
}

// 40 levels in the configuration.
INSTANTIATE_TEST_SUITE_P(Counts, ProgressBarLayout,
                         testing::Values(BarCase{1, 0, 180, "1", "2"}, BarCase{2, 4, 250, "5", "6"},
                                         BarCase{3, 0, 320, "1", "2"}, BarCase{5, 0, 340, "1", "2"},
                                         BarCase{0, 0, 340, "1", "2"}, BarCase{2, 38, 250, "39", "40"},
                                         BarCase{2, 39, 250, "40", "E"}));

// The steps build on each other: mark 0 keeps its pass from the first step while stage 1 changes
// mark 1.
TEST_F(InGame, MarksFollowTheStages) {
    struct Step {
        int stage;
        ProgressBarItemType type;
        const char* mark0;
        const char* mark1;
    };
    const Step steps[] = {
        {0, ProgressBarItemType::Pass, "Art/mark_pass.png", "Art/mark_normal.png"},
        {1, ProgressBarItemType::Fail, "Art/mark_pass.png", "Art/mark_fail.png"},
        {1, ProgressBarItemType::Normal, "Art/mark_pass.png", "Art/mark_normal.png"},  // the stage again
        {99, ProgressBarItemType::Fail, "Art/mark_pass.png", "Art/mark_normal.png"},   // the story has no mark
    };
    for (const auto& s : steps) {
        // The signal carries only the mark's type, so the stage has to be set on the level first.
        // Stage 99 lies past the end of the list, and both marks must stay as they were.
        Level()->currentStageId = s.stage;
        Signals::Get<ChangeProgressBarEvent>().Dispatch(s.type);
        EXPECT_EQ(Sprite(0), s.mark0) << s.stage;
        EXPECT_EQ(Sprite(1), s.mark1) << s.stage;
    }
    Signals::Get<ShowProgressBarEvent>().Dispatch(2, 0);  // a restart
    // Read with no frame in between, so the list has to hold the new marks as soon as the signal
    // returns.
    EXPECT_EQ(Sprite(0), "Art/mark_normal.png");
}

TEST_F(InGame, ProgressBarIsHiddenForCreativeLevels) {
    auto& bar = *game.Find("UI/GameView/ProgressBar");
    // Creative first, then not, so the second pass shows that OnShowGame also brings a hidden bar
    // back.
    for (bool creative : {true, false}) {
        Level()->isCreativeLevel = creative;
        TheMenu().OnShowGame();
        EXPECT_EQ(bar.ActiveSelf(), !creative);
    }
}

// ---- level list ----------------------------------------------------------------------

class LevelList : public InGame {
protected:
    UILevelsPopup& List() { return *TheMenu().levelPopup; }
    // Entries are looked up as children of the container, which hold the order of the data given
    // to InitData.
    UILevelItem& Entry(std::size_t i) {
        return *List().contentContainer->Child(i).GetComponent<UILevelItem>();
    }
};

TEST_F(LevelList, EntriesShowTheirState) {
    // The second field marks the level in progress, the third an open one: with neither the entry
    // is locked, with only the third it is done. Titles count from one in two digits, so ids 0 and
    // 11 become 01 and 12.
    List().InitData({Kestrun::Level{0, false, true}, Kestrun::Level{1, true, true}, Kestrun::Level{2, false, false}, Kestrun::Level{11, false, true}});
    EXPECT_TRUE(List().IsInitiated());
    EXPECT_EQ(List().totalLevelNum, 4);
    struct Look {
        bool locked, inProgress, done;
        const char* title;
    };
    const Look looks[] = {{false, false, true, "01"}, {false, true, false, "02"}, {true, false, false, ""},
                          {false, false, true, "12"}};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto& e = Entry(i);
        EXPECT_EQ(e.lockedComponent->ActiveSelf(), looks[i].locked);
        EXPECT_EQ(e.inProgressComponent->ActiveSelf(), looks[i].inProgress);
        EXPECT_EQ(e.doneComponent->ActiveSelf(), looks[i].done);
        if (looks[i].inProgress) {
            EXPECT_EQ(e.inProgressTitle->text, looks[i].title);
        }
        if (looks[i].done) {
            EXPECT_EQ(e.doneTitle->text, looks[i].title);
        }
        EXPECT_EQ(e.levelsPopup.Get(), &List());
    }
    List().ResetData();
    EXPECT_FALSE(List().IsInitiated());
    // The flag drops at once, while the entries are given a frame to leave the container.
    game.t.Frame();
    EXPECT_EQ(List().contentContainer->ChildCount(), 0u);
}

TEST_F(LevelList, TapsOnEntries) {
    List().InitData({Kestrun::Level{0, true, true}, Kestrun::Level{1, false, true}, Kestrun::Level{2, false, false}});
    List().OnOpen();
    game.t.Run(1);

    Entry(2).OnLevelSelected();  // locked
    game.t.Run(0.5);
    EXPECT_TRUE(List().IsOpening());
    EXPECT_EQ(Level()->levelId, 0);

    // Tapping the current level closes the list and leaves the level id as it was; the locked
    // entry above does not even close it.
    Entry(0).OnLevelSelected();  // the current level
    game.t.Run(0.5);
    EXPECT_FALSE(List().IsOpening());
    EXPECT_EQ(Level()->levelId, 0);

    List().OnOpen();
    game.t.Run(1);
    Entry(1).OnLevelSelected();
    game.t.Run(0.5);
    EXPECT_FALSE(List().IsOpening());
    EXPECT_EQ(Level()->levelId, 1);
    // The choice also reaches levelData, whose current level decides where the list scrolls on
    // opening.
    EXPECT_EQ(GameManager::instance->levelData.current, 1);
}

struct ScrollCase {
    int current, total, columns;
    float position;
};

class ScrollRule : public testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollRule, BringsTheCurrentLevelIntoView) {
    const auto& c = GetParam();
    EXPECT_FLOAT_EQ(UILevelsPopup::NormalizedPositionFor(c.current, c.total, c.columns), c.position);
}

// 30 levels in 3 columns make 10 rows. In the upper half the cases count the rows above: level 15,
// row 5, gives 1 - 4/10 = 0.6. In the lower half the level's own row counts too: level 16, row 6,
// gives 1 - 6/10 = 0.4. Zero levels or zero columns give the top, 1, instead of a division by
// zero.
INSTANTIATE_TEST_SUITE_P(Rows, ScrollRule,
                         testing::Values(ScrollCase{10, 30, 3, 0.7f}, ScrollCase{20, 30, 3, 0.3f},
                                         ScrollCase{1, 30, 3, 1.0f}, ScrollCase{15, 30, 3, 0.6f},
                                         ScrollCase{16, 30, 3, 0.4f}, ScrollCase{30, 30, 3, 0.0f},
                                         ScrollCase{5, 40, 4, 0.9f}, ScrollCase{1, 0, 3, 1.0f},
                                         ScrollCase{3, 5, 0, 1.0f}));

TEST_F(LevelList, OpeningScrollsOnceTheEntranceEnds) {
    std::vector<Kestrun::Level> levels(30);
    for (int i = 0; i < 30; ++i) levels[static_cast<std::size_t>(i)] = Kestrun::Level{i, false, i < 20};
    // This index starts at zero and the scroll rule counts from one: 19 is level 20, in row 7 of
    // 10, so the position is 1 - 7/10 = 0.3. No entry is flagged as in progress, so the position
    // has to come from here.
    GameManager::instance->levelData.current = 19;
    List().InitData(levels);
    List().OnOpen();
    game.t.Run(1);
    EXPECT_FLOAT_EQ(List().scrollRect->verticalNormalizedPosition, 0.3f);
    EXPECT_FLOAT_EQ(List().GetComponent<Engine::Ui::CanvasGroup>()->alpha, 1);
}

// ---- loading screen -------------------------------------------------------------------

struct FinishCount {
    int count = 0;
    void OnFinish() { ++count; }
};

// suppressAt only separates three cases: below zero, zero and above zero. A positive value
// switches the signal off after the first second, whatever the number is.
struct LoadingCase {
    const char* name;
    double suppressAt;  // < 0: never
    int dispatched;
};

class LoadingScreen : public testing::TestWithParam<LoadingCase> {};

TEST_P(LoadingScreen, FullBarReportsTheEndUnlessSuppressed) {
    const auto& c = GetParam();
    Testing::UiGame game;
    FinishCount probe;
    Signals::Get<FinishLoadingEvent>().AddListener<&FinishCount::OnFinish>(&probe);
    ASSERT_TRUE(game.Load("Scenes/Loading"));
    auto& loading = game.Get<UILoading>("UI/Loading");
    if (c.suppressAt == 0) loading.SetShouldSendFinishSignal(false);
    game.t.Run(1);
    if (c.suppressAt > 0) loading.SetShouldSendFinishSignal(false);
    EXPECT_GT(game.Get<Engine::Ui::Slider>("UI/Loading").value, 0);
    // 1 + 1.7 = 2.7 s, just short of the full bar; the 0.2 s below goes past it.
    game.t.Run(1.7);
    EXPECT_EQ(probe.count, 0) << "not before 2.8 s";
    game.t.Run(0.2);
    EXPECT_EQ(probe.count, c.dispatched);
    // The bar fills in the suppressed cases too: only the signal is held back.
    EXPECT_FLOAT_EQ(game.Get<Engine::Ui::Slider>("UI/Loading").value, 1);
    // probe is a local, so it has to be unhooked before it goes out of scope.
    Signals::Get<FinishLoadingEvent>().RemoveListener<&FinishCount::OnFinish>(&probe);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingScreen,
                         testing::Values(LoadingCase{"full", -1, 1}, LoadingCase{"suppressedBeforeTheBarStarts", 0, 0},
                                         LoadingCase{"suppressedWhileFilling", 1, 0}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
}  // namespace Brindlo::Kestrun
