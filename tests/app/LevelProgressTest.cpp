// The parts of the game that depend on how far the player has come, played through
// the shipped main scene with the shipped levels: the level list opened from the menu,
// and the end of the journey, where the last level's win leads back to the first.
// Written against the shipped level count, so they follow the game as it grows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Scripts/Level/LevelManager.h"
#include "Scripts/Misc/LevelData.h"
#include "Scripts/UI/UILevelItem.h"
#include "Scripts/UI/UILevelsPopup.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Text.h"
#include "tests/app/MainScene.h"

namespace {

using namespace Brindlo;

class LevelProgress : public Testing::MainScene {
protected:
    std::vector<Kestrun::UILevelItem*> ListEntries() {
        std::vector<Kestrun::UILevelItem*> out;
        auto* content = Find("UI/LevelList/Panel/View/Content");
        if (!content) return out;
        for (std::size_t i = 0; i < content->ChildCount(); ++i)
            if (auto* item = content->Child(i).GetComponent<Kestrun::UILevelItem>()) out.push_back(item);
        return out;
    }
    Kestrun::LevelData Record() { return Kestrun::LevelData::FromJson(StoredLevelRecord(), -1); }
};

// Where a player who comes back to the level list stands: the current level, counted
// from the start or from the end of the shipped list (the test names stay the same as
// the game grows, so ctest's list of them does too).
struct Standing {
    const char* name;
    int fromStart;  // 1: the first level; 0: counted from the end instead
    int fromEnd;    // 0: the last level, 1: the one before it
    int Level() const { return fromStart > 0 ? fromStart : Testing::ShippedLevelCount() - fromEnd; }
};
void PrintTo(const Standing& s, std::ostream* out) { *out << s.name << " (level " << s.Level() << ")"; }

class TheLevelList : public LevelProgress, public ::testing::WithParamInterface<Standing> {};

TEST_P(TheLevelList, OpensScrolledSoTheCurrentLevelsTileIsInView) {
    const int levels = Testing::ShippedLevelCount();
    const int current = GetParam().Level();
    StartGame(Testing::LevelRecord(current - 1, current - 1, current - 2, levels));
    if (HasFatalFailure()) return;
    WaitForTheMenu();
    if (HasFatalFailure()) return;
    ASSERT_EQ(Level()->LevelId(), current - 1) << "the game did not resume at the stored level";

    Engine::Ui::UiDriver driver(E());
    ASSERT_TRUE(driver.ClickButton("Main/UI/MainMenu/Levels")) << "the level list button could not be tapped";
    ASSERT_TRUE(WaitFor([&] { return Active("UI/LevelList"); }, 2)) << "the level list did not open";
    Step(90);  // its entrance, then the scroll

    const auto entries = ListEntries();
    ASSERT_EQ(static_cast<int>(entries.size()), levels);
    Kestrun::UILevelItem* tile = nullptr;
    for (auto* entry : entries)
        if (entry->levelData.inProgress) {
            EXPECT_EQ(tile, nullptr) << "two tiles are in progress";
            tile = entry;
        }
    ASSERT_NE(tile, nullptr) << "no tile shows the current level";
    EXPECT_EQ(tile->levelData.id, current - 1);
    EXPECT_EQ(std::stoi(tile->inProgressTitle->text), current);

    // The whole tile (without its pulse) lies inside the list's visible window, and a
    // finger can reach it there.
    const auto view = Find("UI/LevelList/Panel/View")->GetComponent<Engine::Ui::RectTransform>()->ScreenRect();
    const auto* rect = tile->Owner().GetComponent<Engine::Ui::RectTransform>();
    const auto centre = rect->ScreenCenter();
    const auto bounds = rect->ScreenRect();
    const float pulse = tile->Owner().LocalScale().y;
    const float halfW = bounds.width / pulse / 2, halfH = bounds.height / pulse / 2;
    EXPECT_GE(centre.x - halfW, view.x - 1);
    EXPECT_LE(centre.x + halfW, view.x + view.width + 1);
    EXPECT_GE(centre.y - halfH, view.y - 1) << "the tile is below the window";
    EXPECT_LE(centre.y + halfH, view.y + view.height + 1) << "the tile is above the window";
    EXPECT_TRUE(driver.ReachablePoint(tile->Owner()).has_value()) << "the tile cannot be tapped";
}

INSTANTIATE_TEST_SUITE_P(AtTheStartAndNearTheEnd, TheLevelList,
                         ::testing::Values(Standing{"First", 1, 0}, Standing{"Second", 2, 0},
                                           Standing{"NextToLast", 0, 1}, Standing{"Last", 0, 0}),
                         [](const ::testing::TestParamInfo<Standing>& p) { return std::string(p.param.name); });

TEST_F(LevelProgress, TheLastLevelsWinLeadsBackToTheFirstAndTheRecordStaysSound) {
    const int levels = Testing::ShippedLevelCount();
    const int last = levels - 1;
    Engine::LogCapture log;
    StartGame(Testing::LevelRecord(last, last, last - 1, levels));
    if (HasFatalFailure()) return;
    Engine::Ui::UiDriver driver(E());
    ASSERT_TRUE(WaitFor([&] { return Level() && Level()->LevelId() == last; }, 10)) << "the last level did not start";

    PlayTheLevelToItsWin(driver, last);
    if (HasFatalFailure()) return;
    // While it was played the progress bar had no level after it.
    EXPECT_EQ(Find("UI/GameView/ProgressBar/Next")->GetComponent<Engine::Ui::Text>()->text, "E");
    ASSERT_TRUE(WaitFor([&] { return Active("UI/WinPopup/Buttons/Restart"); }, 5)) << "no restart after the last level";
    EXPECT_TRUE(Active("UI/WinPopup/Buttons/Thanks"));
    EXPECT_FALSE(Active("UI/WinPopup/Buttons/Next")) << "a next level is offered after the last one";
    Step(60);  // it grows in
    Kestrun::LevelData won = Record();
    EXPECT_EQ(won.lastWin, last);
    EXPECT_EQ(won.current, last);
    EXPECT_EQ(won.count, levels);

    // The restart works at once and plays level 1 from its story.
    ASSERT_TRUE(driver.ClickButton("Main/UI/WinPopup/Buttons/Restart")) << "the restart button could not be tapped";
    ASSERT_TRUE(WaitFor([&] { return Level() && Level()->LevelId() == 0; }, 5)) << "level 1 did not start again";
    WaitForTheMenu();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Kestrun::LevelManager::instance->CurrentLevel()->id, 0);
    Kestrun::LevelData back = Record();
    EXPECT_EQ(back.current, 0);
    EXPECT_EQ(back.lastWin, last) << "going back forgot the win";
    EXPECT_EQ(back.count, levels);

    // The next launch reads that record without a fault, keeps every level open and
    // resumes at a level that exists: the last one, the highest unlocked.
    app.reset();
    StartGame();
    if (HasFatalFailure()) return;
    WaitForTheMenu();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Level()->LevelId(), last);
    for (const auto& level : Kestrun::LevelManager::instance->Levels())
        EXPECT_TRUE(level.unlocked) << "level " << level.id + 1 << " was locked again";
    EXPECT_EQ(Game()->levelData.count, levels);
    EXPECT_EQ(Game()->levelData.lastWin, last);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Text();
}

}  // namespace
