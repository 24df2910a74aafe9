#include <gtest/gtest.h>

#include "Scripts/Misc/LevelData.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/Misc/UserData.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {
namespace {

TEST(SavedRecords, DefaultsSerialiseToTheStoredCompactForm) {
    EXPECT_EQ(UserData{}.ToJson(), R"({"appOpenCount":0,"firstOpen":true})");
    EXPECT_EQ(LevelData(40).ToJson(),
              R"({"lastProcessing":0,"current":0,"lastWin":-1,"count":40,"maxStageIndex":0,"playedStageIndex":0})");
}

TEST(SavedRecords, RoundTrip) {
    LevelData d(40);
    d.lastProcessing = 7;
    d.current = 5;
    d.lastWin = 6;
    d.maxStageIndex = 73;
    d.playedStageIndex = 74;
    std::vector<std::string> problems;
    LevelData back = LevelData::FromJson(d.ToJson(), 40, &problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(back.ToJson(), d.ToJson());

    UserData u{12, false};
    EXPECT_EQ(UserData::FromJson(u.ToJson()).ToJson(), u.ToJson());
}

struct DamagedCase {
    const char* stored;
    const char* repaired;
    std::size_t problems;
};

class DamagedLevelRecord : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLevelRecord, BadMembersTakeDefaultsAndTheRestIsKept) {
    const auto& c = GetParam();
    std::vector<std::string> problems;
    LevelData d = LevelData::FromJson(c.stored, 40, &problems);
    EXPECT_EQ(d.ToJson(), c.repaired);
    EXPECT_EQ(problems.size(), c.problems);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DamagedLevelRecord,
    testing::Values(
        DamagedCase{"not json at all",
                    R"({"lastProcessing":0,"current":0,"lastWin":-1,"count":40,"maxStageIndex":0,"playedStageIndex":0})", 1},
        DamagedCase{"[1,2,3]",
                    R"({"lastProcessing":0,"current":0,"lastWin":-1,"count":40,"maxStageIndex":0,"playedStageIndex":0})", 1},
        DamagedCase{R"({"lastProcessing":4,"current":3})",
                    R"({"lastProcessing":4,"current":3,"lastWin":-1,"count":40,"maxStageIndex":0,"playedStageIndex":0})", 4},
        DamagedCase{R"({"lastProcessing":"4","current":2.5,"lastWin":true,"count":12,"maxStageIndex":99999999999,"playedStageIndex":21})",
                    R"({"lastProcessing":0,"current":0,"lastWin":-1,"count":12,"maxStageIndex":0,"playedStageIndex":21})", 4},
        DamagedCase{R"({"lastProcessing":1,"current":1,"lastWin":0,"count":40,"maxStageIndex":12,"playedStageIndex":13,"extra":1})",
                    R"({"lastProcessing":1,"current":1,"lastWin":0,"count":40,"maxStageIndex":12,"playedStageIndex":13})", 0}));

TEST(SavedRecords, DamagedUserRecordKeepsWhatIsGood) {
    std::vector<std::string> problems;
    UserData u = UserData::FromJson(R"({"appOpenCount":9,"firstOpen":"no"})", &problems);
    EXPECT_EQ(u.appOpenCount, 9);
    EXPECT_TRUE(u.firstOpen);
    EXPECT_EQ(problems.size(), 1u);
}

TEST(SectionSettings, FreshInstallReadsDefaults) {
    Testing::TestEngine t;
    EXPECT_TRUE(SectionSettings::SoundEnable());
    EXPECT_TRUE(SectionSettings::MusicEnable());
    EXPECT_FALSE(SectionSettings::HasRate());
    EXPECT_FLOAT_EQ(SectionSettings::OptionPosY(), 250.0f);
    EXPECT_FALSE(SectionSettings::HasWatchedStory(0));
    EXPECT_FALSE(SectionSettings::HasUserData());
    EXPECT_FALSE(SectionSettings::HasLevelData());
}

TEST(SectionSettings, OnlyTheIntOneReadsAsTrue) {
    Testing::TestEngine t;
    auto& prefs = t.engine().Prefs();
    for (int stored : {2, -1, 0}) {
        prefs.SetInt("SoundEnable", stored);
        EXPECT_FALSE(SectionSettings::SoundEnable()) << stored;
    }
    prefs.SetInt("RateKey", 1);
    EXPECT_TRUE(SectionSettings::HasRate());
}

TEST(SectionSettings, WatchedStoryIsPerLevel) {
    Testing::TestEngine t;
    SectionSettings::SetWatchedStory(3);
    EXPECT_EQ(t.engine().Prefs().GetInt("StoryIntro_3", -5), 1);
    EXPECT_TRUE(SectionSettings::HasWatchedStory(3));
    EXPECT_FALSE(SectionSettings::HasWatchedStory(4));
}

}  // namespace
}  // namespace Brindlo::Kestrun
