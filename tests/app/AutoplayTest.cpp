// Runs the real executable with the autoplay bot, as a script or a benchmark would.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace {

using Brindlo::Testing::CommandOutcome;
using Brindlo::Testing::TempDir;
using Json = nlohmann::json;

CommandOutcome Autoplay(const std::string& arguments, const std::filesystem::path& dataDir,
                        const std::string& resources = KESTRUN_RESOURCES) {
    return Brindlo::Testing::RunCommand(std::string(KESTRUN_EXECUTABLE) + " --headless --seed 1 --data-dir " +
                                        dataDir.string() + " --resources " + resources + " " + arguments);
}

// "fails recovered: 3 of 3" -> {3, 3}; {-1, -1} when the line is missing.
std::pair<int, int> Tally(const std::string& output, const std::string& label) {
    std::smatch match;
    if (!std::regex_search(output, match, std::regex(label + ": (\\d+) of (\\d+)"))) return {-1, -1};
    return {std::stoi(match[1]), std::stoi(match[2])};
}

// A copy of the shipped content with level 1 changed by `edit`.
void CopyResourcesWithLevelOne(const std::filesystem::path& to, const std::function<void(Json&)>& edit) {
    std::filesystem::copy(KESTRUN_RESOURCES, to, std::filesystem::copy_options::recursive);
    const auto file = to / "LevelNormal" / "Level1.json";
    Json level = Json::parse(std::ifstream(file));
    edit(level);
    std::ofstream(file) << level.dump(1);
}

Json& Child(Json& node, const std::string& name) {
    for (auto& child : node["children"])
        if (child["name"] == name) return child;
    throw std::runtime_error("no child " + name);
}

Json& FirstComponent(Json& node) { return node["components"][0]; }

TEST(Autoplay, RightWinsTheFirstThreeLevelsWithoutAFail) {
    TempDir data;
    CommandOutcome run = Autoplay("--autoplay right --levels 1-3", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Tally(run.output, "levels won"), std::make_pair(3, 3)) << run.output;
    EXPECT_EQ(Tally(run.output, "fails recovered"), std::make_pair(0, 0)) << run.output;
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("game seconds per wall second: "), std::string::npos) << run.output;
}

TEST(Autoplay, WithEveryServiceFailingTheShippedLevelsAreStillWon) {
    TempDir data;
    CommandOutcome run = Autoplay("--autoplay wrong --fail-services", data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto [won, wanted] = Tally(run.output, "levels won");
    EXPECT_EQ(won, wanted) << run.output;
    EXPECT_GT(won, 0) << run.output;
    const auto [recovered, made] = Tally(run.output, "fails recovered");
    EXPECT_EQ(recovered, made) << run.output;
}

TEST(Autoplay, FailingModesRecoverEveryFailAndWin) {
    struct Case {
        const char* mode;
        int expectedFails;  // -1: whatever the draws gave
    };
    // Wrong fails each of the nine stages once: by restart on the first stages, by
    // continue or restart (in turn) on the others.
    for (const Case& c : {Case{"wrong", 9}, Case{"random", -1}}) {
        TempDir data;
        CommandOutcome run = Autoplay(std::string("--autoplay ") + c.mode + " --levels 1-3", data.Path());
        ASSERT_EQ(run.exitCode, 0) << c.mode << "\n" << run.output;
        EXPECT_EQ(Tally(run.output, "levels won"), std::make_pair(3, 3)) << c.mode << "\n" << run.output;
        auto [recovered, made] = Tally(run.output, "fails recovered");
        EXPECT_EQ(recovered, made) << c.mode << "\n" << run.output;
        if (c.expectedFails >= 0) {
            EXPECT_EQ(made, c.expectedFails) << c.mode << "\n" << run.output;
        }
    }
}

// The whole shipped game, from a fresh install to the win of its last level, in one run
// of each mode that always ends in a win: every level the configuration counts.
class TheWholeGame : public ::testing::TestWithParam<const char*> {};

TEST_P(TheWholeGame, IsWonInOneRun) {
    const int levels =
        Json::parse(std::ifstream(std::string(KESTRUN_RESOURCES) + "/0GameConfig/GameConfig.json"))["levelCount"];
    TempDir data;
    CommandOutcome run =
        Autoplay(std::string("--autoplay ") + GetParam() + " --levels 1-" + std::to_string(levels), data.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Tally(run.output, "levels won"), std::make_pair(levels, levels)) << run.output;
    const auto [recovered, made] = Tally(run.output, "fails recovered");
    EXPECT_EQ(recovered, made) << run.output;
    // Wrong loses every stage once, and every level has three stages or more.
    if (std::string(GetParam()) == "wrong") {
        EXPECT_GE(made, 3 * levels) << run.output;
    }
    EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(Autoplay, TheWholeGame, ::testing::Values("right", "wrong"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST(Autoplay, ReachesALaterLevelByPlayingOnThenBackThroughTheLevelList) {
    TempDir data;
    // Fresh progress: level 1 is played (not counted) to unlock levels 2 and 3.
    CommandOutcome later = Autoplay("--autoplay right --levels 2-3", data.Path());
    ASSERT_EQ(later.exitCode, 0) << later.output;
    EXPECT_EQ(Tally(later.output, "levels won"), std::make_pair(2, 2)) << later.output;
    // Level 1 is unlocked by now: the bot picks it from the level list.
    CommandOutcome back = Autoplay("--autoplay right --levels 1", data.Path());
    ASSERT_EQ(back.exitCode, 0) << back.output;
    EXPECT_EQ(Tally(back.output, "levels won"), std::make_pair(1, 1)) << back.output;
}

TEST(Autoplay, ALevelThatCannotGoOnIsReportedWithLevelStageAndTime) {
    struct Case {
        const char* what;
        std::function<void(Json&)> edit;
        const char* reason;
    };
    const Case cases[] = {
        {"stage 2 never starts its intro",
         [](Json& level) { FirstComponent(Child(level, "Stage2")).erase("eventStartClip"); }, "stalled"},
        {"stage 2 has no passing option",
         [](Json& level) { FirstComponent(Child(Child(level, "Stage2"), "Ladder"))["clipType"] = "Fail"; },
         "cannot be won"},
    };
    for (const Case& c : cases) {
        TempDir data, content;
        const auto resources = content.Path() / "Resources";
        CopyResourcesWithLevelOne(resources, c.edit);
        CommandOutcome run =
            Autoplay("--autoplay right --levels 1 --stall-seconds 20", data.Path(), resources.string());
        EXPECT_EQ(run.exitCode, 1) << c.what << "\n" << run.output;
        EXPECT_TRUE(std::regex_search(run.output, std::regex("level 1, stage 2, at [0-9.]+ s of game time: ")))
            << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.what << "\n" << run.output;
        EXPECT_EQ(Tally(run.output, "levels won"), std::make_pair(0, 1)) << c.what << "\n" << run.output;
    }
}

TEST(Autoplay, BadValuesExitTwoWithAMessage) {
    TempDir data;
    for (const char* flags : {"--autoplay sideways", "--autoplay right --levels 3-1", "--autoplay right --levels 0-2",
                              "--autoplay right --levels two", "--autoplay right --levels 1-999",
                              "--autoplay right --speed fast", "--autoplay right --speed 0",
                              "--autoplay right --stall-seconds -5", "--levels 1-2", "--autoplay right --seconds 5"}) {
        CommandOutcome run = Autoplay(flags, data.Path());
        EXPECT_EQ(run.exitCode, 2) << flags << "\n" << run.output;
        EXPECT_NE(run.output.find("kestrun: "), std::string::npos) << flags << "\n" << run.output;
    }
    // The bot plays headless or for a capture, never in a window of its own.
    CommandOutcome windowed = Brindlo::Testing::RunCommand(std::string(KESTRUN_EXECUTABLE) + " --autoplay right");
    EXPECT_EQ(windowed.exitCode, 2) << windowed.output;
}

}  // namespace
