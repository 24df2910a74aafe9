/*
 * Checks how two stored JSON records and a set of stored preferences survive missing, mistyped and
 * out-of-range values. The record tests need no engine: FromJson turns text into a record and adds
 * to an optional list of problems, and ToJson gives the text that is compared. The preference
 * tests write a raw value through the Prefs of a TestEngine and read it back through the static
 * functions of SectionSettings. Those functions take no engine argument, so a TestEngine has to be
 * alive before they are called.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Scripts/Misc/LevelData.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/Misc/UserData.h"
#include "platform/engine/core/PreferenceStore.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {
namespace {

// The comparison is of exact text, so key order and the lack of spaces are fixed along with the
// default values. lastWin starts at -1 because 0 is already a valid level index.
TEST(SavedRecords, DefaultsSerialiseToTheStoredCompactForm) {
    EXPECT_EQ(UserData{}.ToJson(), R"({"appOpenCount":0,"firstOpen":true})");
    EXPECT_EQ(LevelData(40).ToJson(),
              R"({"lastProcessing":0,"current":0,"lastWin":-1,"count":40,"maxStageIndex":0,"playedStageIndex":0})");
}

TEST(SavedRecords, RoundTrip) {
    LevelData d(40);
    // Each member gets a different value, so two members swapped on the way out or in would show.
    // All of them are within range for 40 levels; otherwise FromJson would replace them.
    d.lastProcessing = 7;
    d.current = 5;
    d.lastWin = 6;
    d.maxStageIndex = 73;
    d.playedStageIndex = 74;
    std::vector<std::string> problems;
    LevelData back = LevelData::FromJson(d.ToJson(), 40, &problems);
    EXPECT_TRUE(problems.empty());
    // Comparing the two texts covers each stored member without an equality operator on the
    // record.
    EXPECT_EQ(back.ToJson(), d.ToJson());

    UserData u{12, false};
    EXPECT_EQ(UserData::FromJson(u.ToJson()).ToJson(), u.ToJson());
}

// One damaged text with the full record expected from it. The problem count is one for each member
// that had to be replaced, or one for a text that yields no record at all.
struct DamagedCase {
    const char* stored;
    const char* repaired;
    std::size_t problems;
};

class DamagedLevelRecord : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedLevelRecord, BadMembersTakeDefaultsAndTheRestIsKept) {
    const auto& c = GetParam();
    std::vector<std::string> problems;
    // The 40 passed here is the level count used when the text has no usable one. A good stored
    // count wins over it, as in the case that keeps 12.
    LevelData d = LevelData::FromJson(c.stored, 40, &problems);
    EXPECT_EQ(d.ToJson(), c.repaired);
    EXPECT_EQ(problems.size(), c.problems);
}

// The third case has two of six members, so the four missing ones count as four problems. In the
// fourth, a string, a fraction, a boolean and a number too large for an int are replaced, while 12
// and 21 are kept. Unknown keys such as "extra" are no problem. With 40 levels, lastProcessing may
// be 40 but not 41, whereas current and lastWin stop at 39: the first may stand one past the last
// level, the other two must name a level.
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
                    R"({"lastProcessing":1,"current":1,"lastWin":0,"count":40,"maxStageIndex":12,"playedStageIndex":13})", 0},
        // A lone surrogate makes the whole text invalid JSON; the members around it are kept.
        DamagedCase{R"({"lastProcessing":5,"current":4,"note":"\ud800","lastWin":3,"count":40,"maxStageIndex":52,"playedStageIndex":53})",
                    R"({"lastProcessing":5,"current":4,"lastWin":3,"count":40,"maxStageIndex":52,"playedStageIndex":53})", 1},
        DamagedCase{R"({"lastProcessing":5,"current":"\ud800","lastWin":3,"count":40,"maxStageIndex":52,"playedStageIndex":53)",
                    R"({"lastProcessing":5,"current":0,"lastWin":3,"count":40,"maxStageIndex":52,"playedStageIndex":53})", 2},
        // Level ids outside the record's level count: 2147483647 + 1 overflows, -7 names "Level-7".
        DamagedCase{R"({"lastProcessing":2147483647,"current":-7,"lastWin":-2,"count":40,"maxStageIndex":-1,"playedStageIndex":1000000})",
                    R"({"lastProcessing":0,"current":0,"lastWin":-1,"count":40,"maxStageIndex":0,"playedStageIndex":0})", 5},
        DamagedCase{R"({"lastProcessing":41,"current":40,"lastWin":40,"count":40,"maxStageIndex":0,"playedStageIndex":0})",
                    R"({"lastProcessing":0,"current":0,"lastWin":-1,"count":40,"maxStageIndex":0,"playedStageIndex":0})", 3},
        DamagedCase{R"({"lastProcessing":40,"current":39,"lastWin":39,"count":18446744073709551615,"maxStageIndex":0,"playedStageIndex":0})",
                    R"({"lastProcessing":40,"current":39,"lastWin":39,"count":40,"maxStageIndex":0,"playedStageIndex":0})", 1},
        // Brought into line with more levels than this build has: the level manager lowers it later.
        DamagedCase{R"({"lastProcessing":44,"current":44,"lastWin":43,"count":45,"maxStageIndex":450,"playedStageIndex":451})",
                    R"({"lastProcessing":44,"current":44,"lastWin":43,"count":45,"maxStageIndex":450,"playedStageIndex":451})", 0}));

TEST(SavedRecords, DamagedUserRecordKeepsWhatIsGood) {
    std::vector<std::string> problems;
    // The string "no" is not converted to a boolean: firstOpen falls back to true, while the good
    // count beside it survives.
    UserData u = UserData::FromJson(R"({"appOpenCount":9,"firstOpen":"no"})", &problems);
    EXPECT_EQ(u.appOpenCount, 9);
    EXPECT_TRUE(u.firstOpen);
    EXPECT_EQ(problems.size(), 1u);
}

TEST(SavedRecords, AnOpenCountOutsideItsRangeStartsAgain) {
    std::vector<std::string> problems;
    EXPECT_EQ(UserData::FromJson(R"({"appOpenCount":-3,"firstOpen":false})", &problems).appOpenCount, 0);
    EXPECT_EQ(problems.size(), 1u);
    // The largest int is still inside the range and comes back unchanged. The list of problems may
    // be left out.
    EXPECT_EQ(UserData::FromJson(R"({"appOpenCount":2147483647,"firstOpen":false})").appOpenCount, 2147483647);
}

// Stored off the screen, the options were out of reach at every launch.
TEST(SectionSettings, AnOptionPositionOffTheScreenIsResetAndRewritten) {
    // The values cover far too large, far too small, infinite, and just below zero, the last
    // showing that even -0.5 is refused.
    for (float stored : {5000.0f, -1e9f, std::numeric_limits<float>::infinity(), -0.5f}) {
        // A new engine for each value keeps the stored position and the error count of one turn
        // out of the next.
        Testing::TestEngine t;
        Engine::LogCapture log;
        t.engine().Prefs().SetFloat("OptionPosY", stored);
        EXPECT_FLOAT_EQ(SectionSettings::OptionPosY(), 250.0f) << stored;
        // The fallback of -1 would appear if the key were missing, so 250 here proves that the
        // read also wrote the repaired value back.
        EXPECT_FLOAT_EQ(t.engine().Prefs().GetFloat("OptionPosY", -1), 250.0f) << stored;
        EXPECT_FLOAT_EQ(SectionSettings::OptionPosY(), 250.0f) << stored;
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1) << stored;  // once: the rewrite holds
    }
    Testing::TestEngine t;
    t.engine().Prefs().SetFloat("OptionPosY", 310.5f);
    EXPECT_FLOAT_EQ(SectionSettings::OptionPosY(), 310.5f);
    // A refused write leaves the earlier 310.5 in place; it does not put the default of 250 there.
    SectionSettings::SetOptionPosY(1e6f);  // a banner layout no screen has
    EXPECT_FLOAT_EQ(SectionSettings::OptionPosY(), 310.5f);
}

TEST(SectionSettings, ASwitchStoredAsAnotherNumberIsRewrittenAsItReads) {
    Testing::TestEngine t;
    Engine::LogCapture log;
    t.engine().Prefs().SetInt("StoryIntro_2", 7);
    // Only 1 reads as true, so 7 reads as false and is replaced by 0. The second read then finds a
    // proper value, which is why one error is logged for two reads.
    EXPECT_FALSE(SectionSettings::HasWatchedStory(2));
    EXPECT_EQ(t.engine().Prefs().GetInt("StoryIntro_2", -5), 0);
    EXPECT_FALSE(SectionSettings::HasWatchedStory(2));
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

// With no key stored, sound and music are on while the other switches are off, so the default
// differs from switch to switch.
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
    // Sound is on when nothing is stored, so a false result here must come from the stored number
    // and not from the default. HasRate below is the reverse: its default is false, so true must
    // come from the stored 1.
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
    // The number is appended to the key, so 3 is stored under "StoryIntro_3" and 4 stays
    // unwatched.
    EXPECT_EQ(t.engine().Prefs().GetInt("StoryIntro_3", -5), 1);
    EXPECT_TRUE(SectionSettings::HasWatchedStory(3));
    EXPECT_FALSE(SectionSettings::HasWatchedStory(4));
}

}  // namespace
}  // namespace Brindlo::Kestrun
