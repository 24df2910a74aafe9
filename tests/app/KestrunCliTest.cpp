// Runs the real executable, as a player or a script would.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <string>

#include "tests/support/RunCommand.h"
#include "tests/support/TestEngine.h"

namespace {

using Outcome = Brindlo::Testing::CommandOutcome;

Outcome Kestrun(const std::string& arguments) {
    return Brindlo::Testing::RunCommand(std::string(KESTRUN_EXECUTABLE) + " " + arguments);
}

std::string StoredString(const std::filesystem::path& db, const std::string& key) {
    sqlite3* handle = nullptr;
    std::string value = "<absent>";
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(handle, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    sqlite3_close(handle);
    return value;
}

TEST(KestrunCli, HeadlessRunKeepsTheRecordsInTheirStoredForm) {
    // The launch counts one opening at once, though the run never leaves the
    // foreground. Before the loading screen ends (2.8 s) the rest is the defaults;
    // after it, the first open is over and only that flag has changed.
    struct Case {
        const char* seconds;
        const char* user;
    };
    for (const Case& c : {Case{"2", R"({"appOpenCount":1,"firstOpen":true})"},
                          Case{"5", R"({"appOpenCount":1,"firstOpen":false})"}}) {
        Brindlo::Testing::TempDir data;
        Outcome run = Kestrun(std::string("--headless --seconds ") + c.seconds + " --data-dir " + data.Path().string() +
                              " --resources " KESTRUN_RESOURCES);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
        auto db = data.Path() / "preferences.sqlite";
        EXPECT_EQ(StoredString(db, "Data"), c.user) << c.seconds;
        // The level record counts the forty levels of the whole journey.
        EXPECT_EQ(StoredString(db, "DataLevelNormal"),
                  R"({"lastProcessing":0,"current":0,"lastWin":-1,"count":40,"maxStageIndex":0,"playedStageIndex":0})");
    }
}

TEST(KestrunCli, BadFlagsExitTwoWithAMessage) {
    for (const char* flags : {"--no-such-flag", "--seconds soon", "--seconds -3", "--resources /no/such/dir"}) {
        Outcome run = Kestrun(flags);
        EXPECT_EQ(run.exitCode, 2) << flags;
        EXPECT_NE(run.output.find("kestrun:"), std::string::npos) << run.output;
    }
}

// Each refusal names the flag and what was wrong, on one short line, and never plays.
TEST(KestrunCli, RefusedValuesAreNamedShortlyAndNothingPlays) {
    Brindlo::Testing::TempDir dir;
    const std::string file = (dir.Path() / "progress").string();
    std::fclose(std::fopen(file.c_str(), "w"));
    struct Case {
        std::string flags;
        std::string says;
    };
    const Case cases[] = {
        {"--headless --seconds 1 --seed -1", "--seed: expected a whole number from 0 to 18446744073709551615, got \"-1\""},
        {"--headless --seconds 1 --seed 99999999999999999999999", "--seed: expected a whole number"},
        {"--headless --seconds 1 --seed 12abc", "--seed: expected a whole number"},
        {"--screenshot shot.png --at -1", "--at: expected a number of seconds from 0, got \"-1\""},
        {"--headless --seconds " + std::string(500, '9'), "got \"9999999999999999999999999999999999999999...\""},
        {"--headless --seconds 1 --data-dir " + file, "--data-dir: " + file + " is not a folder"},
    };
    for (const Case& c : cases) {
        Outcome run = Kestrun(c.flags + " --resources " KESTRUN_RESOURCES);
        EXPECT_EQ(run.exitCode, 2) << c.flags;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        EXPECT_LT(run.output.size(), 300u) << run.output;
    }
}

TEST(KestrunCli, HelpListsTheFlags) {
    Outcome run = Kestrun("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* flag : {"--headless", "--seconds", "--data-dir", "--resources", "--seed", "--offline"})
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
}

}  // namespace
