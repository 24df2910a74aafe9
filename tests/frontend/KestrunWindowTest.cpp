// The windowed kestrun as a player or a script starts it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/support/Fixtures.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"
#include "frontend/sdl/Frontend.h"

namespace {

using Outcome = Brindlo::Testing::CommandOutcome;

// `environment` goes before the command, as `env` arguments.
Outcome Kestrun(const std::string& environment, const std::string& arguments) {
    // Going through `env` lets a caller unset variables with -u as well as set them; an empty
    // environment leaves the inherited one as it is. The pieces are joined by spaces without
    // quoting.
    return Brindlo::Testing::RunCommand("env " + environment + " " + KESTRUN_EXECUTABLE + " " + arguments);
}

using Folder = Brindlo::Testing::TempDir;

// A small scene with known colours and two sprites, which the pixel and draw call checks rely on.
std::string Fixtures() {
    return (Brindlo::Testing::FixturesDir() / "render").string();
}

const std::string Offscreen = "SDL_VIDEODRIVER=offscreen";
// All three are removed, so neither a desktop session nor a driver chosen by the caller's
// environment can provide a display.
const std::string NoDisplay = "-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";

TEST(KestrunWindow, ScreenshotSavesTheRenderedFrame) {
    Folder data;
    auto shot = data.Path() / "frame.png";
    // The sides differ, so swapped width and height would fail the size checks below.
    Outcome run = Kestrun(Offscreen, "--screenshot " + shot.string() + " --at 0.5 --window 100x200 --data-dir " +
                                         data.Path().string() + " --resources " + Fixtures());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto image = Brindlo::Frontend::LoadImage(shot);
    // The image is dereferenced from here on, so a failed load must end the test.
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 100);
    EXPECT_EQ(image->height, 200);
    // Scenes/Main: a red square in front of a wider green one, on #203040, above the middle.
    auto near = [](Brindlo::Engine::Color c, float r, float g, float b) {
        // Channels run from 0 to 1, so 0.02 allows about five steps of an 8-bit channel for
        // rounding.
        return std::abs(c.r - r) < 0.02f && std::abs(c.g - g) < 0.02f && std::abs(c.b - b) < 0.02f;
    };
    EXPECT_TRUE(near(image->At(50, 50), 1, 0, 0)) << "the red sprite, drawn over the green one";
    // At the same height as the red sample but further left, where only the wider sprite reaches.
    EXPECT_TRUE(near(image->At(27, 50), 0, 1, 0)) << "the green sprite's edge beside the red";
    // Row 150 of 200 lies below the middle, clear of both sprites. The expected channels are about
    // 0.125, 0.188 and 0.251.
    EXPECT_TRUE(near(image->At(50, 150), 0x20 / 255.0f, 0x30 / 255.0f, 0x40 / 255.0f)) << "background";
}

TEST(KestrunWindow, ProfilePrintsItsFiguresAndExitsZero) {
    Folder data;
    Outcome run = Kestrun(Offscreen, "--profile 5 --data-dir " + data.Path().string() + " --resources " + Fixtures());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Timings and memory vary between runs, so only their labels are matched. The fixed figures
    // are matched in full: five frames as asked, 540x960 because no --window is given, and two
    // draw calls for the scene's two sprites.
    for (const char* line : {"frames: 5 at 540x960", "cpu ms/frame: mean", "wall ms/frame: mean", "median", "p99", "draw calls: 2", "peak rss:", "text renders:",
                             "first frame:"})
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
}

TEST(KestrunWindow, WithoutADisplayItSaysSoAndSuggestsHeadless) {
    Folder data;
    Outcome run = Kestrun(NoDisplay, "--data-dir " + data.Path().string() + " --resources " + Fixtures());
    // Exit code 1 marks a run that could not start, apart from the 2 used for bad flags.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("no display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;

    // Captures need no display: they fall back to offscreen rendering.
    auto shot = data.Path() / "shot.png";
    // The environment is the same as above; only the capture flags differ, so they alone account
    // for the success.
    run = Kestrun(NoDisplay, "--screenshot " + shot.string() + " --window 64x64 --data-dir " + data.Path().string() +
                                 " --resources " + Fixtures());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST(KestrunWindow, WindowFlagsThatCannotGoTogetherExitTwo) {
    // The rows mix headless with window options, give --at without a screenshot, pass sizes or
    // counts that are malformed or too small, or ask for two kinds of run at once.
    for (const char* flags : {"--headless --screenshot x.png", "--headless --profile 3", "--headless --window 540x960",
                              "--at 2", "--window 540", "--window 10x10", "--profile 0",
                              "--profile 3 --screenshot x.png", "--seconds 2 --profile 3"}) {
        Outcome run = Kestrun(Offscreen, flags);
        EXPECT_EQ(run.exitCode, 2) << flags << "\n" << run.output;
        EXPECT_NE(run.output.find("kestrun:"), std::string::npos) << run.output;
    }
}

// The game's own content, for runs that need the real services' traffic.
std::string GameResources() { return std::string(KESTRUN_FIXTURES_DIR) + "/../../Resources"; }

TEST(KestrunCommand, FailServicesLeavesTheGamePlayingWithNothingRecorded) {
    // The pass without failures is the control: the same seed and length must record something, or
    // finding nothing in the failing pass would prove little.
    for (bool fail : {false, true}) {
        // A new folder for each pass keeps the first run's records out of the second.
        Folder data;
        // The game and both listing commands share this folder, which is how the later commands
        // see what the run left behind.
        const std::string folder = " --data-dir " + data.Path().string();
        Outcome run = Kestrun("", "--headless --seconds 20 --seed 3 --resources " + GameResources() + folder +
                                      (fail ? " --fail-services" : ""));
        // Required in both passes: failing services must not end the game or change its exit code.
        ASSERT_EQ(run.exitCode, 0) << run.output;
        std::string events = Kestrun("", "events" + folder).output;
        // The check below compares "not found" with the fail flag, so each service must be present
        // in the normal pass and absent in the failing one.
        for (const char* service : {"analytics", "attribution", "social"})
            EXPECT_EQ(events.find(std::string("\"service\":\"") + service + "\"") == std::string::npos, fail)
                << service << (fail ? " recorded while failing" : " never recorded") << "\n" << events;
        std::string reminders = Kestrun("", "notifications" + folder).output;
        // The same comparison for reminders, where any "id" key in the listing counts as a
        // recorded one.
        EXPECT_EQ(reminders.find("\"id\"") == std::string::npos, fail) << reminders;
    }
}

TEST(KestrunWindow, HelpListsTheWindowFlags) {
    Outcome run = Kestrun(Offscreen, "--help");
    EXPECT_EQ(run.exitCode, 0);
    // Each flag is checked on its own, so one run names all that the help text lacks.
    for (const char* flag : {"--window", "--fullscreen", "--screenshot", "--at", "--profile", "--headless"})
        EXPECT_NE(run.output.find(flag), std::string::npos) << flag;
}

}  // namespace
