/*
 * Tests the checker that holds each part of a source tree to the includes its layer table allows.
 * The fixture reads one small table and lays out a matching tree of empty headers in a temporary
 * folder. Single files are then checked from text in memory, and the whole tree from files on
 * disk. A last test, without the fixture, feeds the table reader bad lines.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "tools/layercheck/LayerCheck.h"

namespace {
using namespace Brindlo::LayerCheck;

// A part sees only what its own line lists: game may use core and one header of ui, so
// ui/Private.h is closed to it. The line for <SDL*> works the other way round, naming the part
// that may include those headers.
constexpr const char* TableText = R"(# a small tree
core:
ui:          core
game:        core ui/Public.h
tools/bot:   game
tests:       *
<SDL*>:      front
front:       core
)";

class LayerCheck : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::string> faults;
        table_ = ReadTable(TableText, "Layers.txt", faults);
        // ASSERT, because no case below means anything if the table itself was misread.
        ASSERT_TRUE(faults.empty());
        // These are the headers the cases include. The including files, such as game/Menu.cpp, are
        // not written: Check hands over their text.
        for (const char* file : {"core/Scene.h", "ui/Public.h", "ui/Private.h", "game/Menu.h", "tools/bot/Bot.h",
                                 "tools/bot/kit/Piece.h"})
            Write(file, "");
    }
    void Write(const std::string& file, const std::string& text) {
        std::filesystem::create_directories((dir_.Path() / file).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // Write returns.
        std::ofstream(dir_.Path() / file) << text;
    }
    std::vector<std::string> Check(const std::string& file, const std::string& text) {
        return CheckFile(table_, dir_.Path(), file, text);
    }
    Brindlo::Testing::TempDir dir_;
    Table table_;
};

TEST_F(LayerCheck, AnIncludeIsAllowedOnlyWhereTheTableListsIt) {
    struct Case {
        const char* file;
        const char* text;
        const char* fault;  // empty: no fault
    } cases[] = {
        {"game/Menu.cpp", "#include \"core/Scene.h\"", ""},
        {"game/Menu.cpp", "#include \"game/Menu.h\"", ""},                 // its own part
        {"game/Menu.cpp", "#include \"ui/Public.h\"", ""},                 // a single header listed
        {"game/Menu.cpp", "#include \"ui/Private.h\"",
         "game/Menu.cpp:1: includes \"ui/Private.h\", which game may not see"},
        {"core/Scene.cpp", "#include <vector>\n\n  #  include \"game/Menu.h\"",
         "core/Scene.cpp:3: includes \"game/Menu.h\", which core may not see"},  // upward, spaced
        {"tools/bot/kit/Piece.cpp", "#include \"Bot.h\"", ""},          // found in a folder above
        {"tools/bot/Bot.cpp", "#include \"kit/Piece.h\"", ""},          // found beside it
        {"tools/bot/Bot.cpp", "#include \"ui/Private.h\"",
         "tools/bot/Bot.cpp:1: includes \"ui/Private.h\", which tools/bot may not see"},  // game's view is not its own
        {"tests/AnyTest.cpp", "#include \"ui/Private.h\"", ""},         // the whole tree
        {"front/Window.cpp", "#include <SDL.h>", ""},
        {"game/Menu.cpp", "#include <SDL_ttf.h>", "game/Menu.cpp:1: <SDL_ttf.h> is included only in front"},
        {"docs/Notes.cpp", "", "docs/Notes.cpp:1: belongs to no part of the layer table"},
    };
    for (const auto& c : cases) {
        auto faults = Check(c.file, c.text);
        // An empty string starts with its terminating zero, so this picks the cases that expect a
        // fault. They must give exactly that one; in the other branch, front() is reached only
        // when the check has failed and the list has an entry.
        if (*c.fault)
            EXPECT_EQ(faults, std::vector<std::string>{c.fault}) << c.file << ": " << c.text;
        else
            EXPECT_TRUE(faults.empty()) << c.file << ": " << c.text << " -> " << faults.front();
    }
}

TEST_F(LayerCheck, TheTreeIsWalkedWithoutBuildFolders) {
    Write("ui/Widget.cpp", "#include \"game/Menu.h\"\n");
    Write("build/dev/Generated.cpp", "#include \"game/Menu.h\"\n");
    Write(".git/Hook.cpp", "#include \"game/Menu.h\"\n");
    // The same include stands in all three files, so a single fault, the one in ui, shows that
    // build and .git were passed over.
    EXPECT_EQ(CheckTree(table_, dir_.Path()),
              std::vector<std::string>{"ui/Widget.cpp:1: includes \"game/Menu.h\", which ui may not see"});
}

TEST(LayerTable, LinesWithoutAPartAreReported) {
    std::vector<std::string> faults;
    auto table = ReadTable("core:\nno colon here\n<curl>: net\n", "Layers.txt", faults);
    // Lines are counted from 1, and a bad line does not end the reading: both are reported, and
    // core is still kept as the one part.
    EXPECT_EQ(faults, (std::vector<std::string>{"Layers.txt:2: expected \"part: what it may include\"",
                                                "Layers.txt:3: \"<curl>\" is no part of the tree"}));
    EXPECT_EQ(table.parts.size(), 1u);
}

}  // namespace
