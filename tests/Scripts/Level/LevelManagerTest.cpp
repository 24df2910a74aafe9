/*
 * Checks the list of levels built from the stored record: which entries are unlocked, which one is
 * current and when the record is written back. Each test starts a small scene, with a stored
 * record or the test switch if it needs one, and then works on the LevelManager directly.
 */
#include <gtest/gtest.h>

#include "Scripts/GameManager.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "platform/engine/core/PreferenceStore.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {
namespace {

// Used as a format string: the one %s takes true or false, and a literal percent sign would have
// to be doubled.
constexpr const char* Scene = R"({
  "name": "Session",
  "children": [
    { "name": "GameConfig", "components": [ { "type": "GameConfigManager" } ] },
    { "name": "GameManager", "components": [ { "type": "GameManager" } ] },
    { "name": "Levels", "components": [ { "type": "LevelManager", "unlockAllLevelForTest": %s } ] }
  ]
})";

class LevelList : public testing::Test {
protected:
    LevelManager& Start(const char* storedRecord = nullptr, bool unlockAll = false) {
        // Stored before the scene exists, because the record is read while it comes up.
        if (storedRecord) t.engine().Prefs().SetString("DataLevelNormal", storedRecord);
        char json[1024];
        std::snprintf(json, sizeof json, Scene, unlockAll ? "true" : "false");
        t.Instantiate(json);
        t.Frame();
        return *LevelManager::instance;
    }
    static int Unlocked(const LevelManager& m) {
        int n = 0;
        for (auto& l : m.Levels()) n += l.unlocked;
        return n;
    }
    Testing::TestEngine t;
};

TEST_F(LevelList, FreshInstallUnlocksOnlyTheFirstLevel) {
    auto& m = Start();
    ASSERT_EQ(m.Levels().size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(m.Levels()[static_cast<std::size_t>(i)].id, i);
    EXPECT_EQ(Unlocked(m), 1);
    EXPECT_EQ(m.CurrentLevel(), nullptr);
}

TEST_F(LevelList, TestSwitchUnlocksEveryLevel) {
    auto& m = Start(nullptr, true);
    EXPECT_EQ(Unlocked(m), 40);
    // The switch leaves the last level open but not won: 38 is the last win, 39 the one to play.
    EXPECT_EQ(GameManager::instance->levelData.lastWin, 38);
    EXPECT_EQ(GameManager::instance->levelData.lastProcessing, 39);
}

TEST_F(LevelList, RecordOfALongerGameIsBroughtIntoLine) {
    // With 40 levels the highest id is 39, so current 44 and lastWin 43 both become 39 and count
    // becomes 40, while lastProcessing stays at 44.
    auto& m = Start(R"({"lastProcessing":44,"current":44,"lastWin":43,"count":45,"maxStageIndex":0,"playedStageIndex":0})");
    EXPECT_EQ(SectionSettings::GetLevelData(),
              R"({"lastProcessing":44,"current":39,"lastWin":39,"count":40,"maxStageIndex":0,"playedStageIndex":0})");
    EXPECT_EQ(Unlocked(m), 40);
}

TEST_F(LevelList, CurrentLevelMovesAndIsStored) {
    auto& m = Start();
    m.UpdateCurrentLevel(3);
    m.UpdateCurrentLevel(5);
    EXPECT_FALSE(m.Levels()[3].inProgress);
    EXPECT_TRUE(m.Levels()[5].inProgress);
    EXPECT_EQ(m.CurrentLevel()->id, 5);
    EXPECT_EQ(GameManager::instance->levelData.current, 5);

    // A text that no real save would produce, so any write to the record shows up.
    t.engine().Prefs().SetString("DataLevelNormal", "marker");
    m.UpdateCurrentLevel(5);  // already current: nothing is stored
    EXPECT_EQ(SectionSettings::GetLevelData(), "marker");

    m.UpdateCurrentLevel(99);  // no such level: only the old entry loses its mark
    EXPECT_FALSE(m.Levels()[5].inProgress);
    EXPECT_EQ(SectionSettings::GetLevelData(), "marker");
}

TEST_F(LevelList, UnlockLevelTouchesOnlyThatEntry) {
    auto& m = Start();
    m.UnlockLevel(2);
    // An id beyond the list is ignored, so the total below is two: level 0, open from the start,
    // and level 2.
    m.UnlockLevel(400);
    EXPECT_TRUE(m.Levels()[2].unlocked);
    EXPECT_FALSE(m.Levels()[1].unlocked);
    EXPECT_EQ(Unlocked(m), 2);
}

}  // namespace
}  // namespace Brindlo::Kestrun
