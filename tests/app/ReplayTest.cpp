// Recording a run and playing it back: the replay plays the same game, so its
// trace has the same bytes, and a recording that cannot be played is refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/UI/Popup/ItemChooseButton.h"
#include "compose/GameApp.h"
#include "platform/host/Replay.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/UiDriver.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

namespace {

using namespace Brindlo;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Reads in binary so comparisons see the exact bytes. A file that cannot be opened yields an empty
// string rather than an error, so two missing traces would compare equal; the substring checks
// beside the trace comparisons rule that out.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is fully on disk before the
// next command reads it. An existing file is replaced, which lets one name serve several cases.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// Recorder and replay share these resources because a recording is refused when the content
// differs. The fixed seed makes the recorded run repeatable.
App::AppOptions GameOptions(const fs::path& dataDir) {
    App::AppOptions options;
    options.dataDir = dataDir;
    options.resourcesDir = KESTRUN_RESOURCES;
    options.seed = 3;
    options.headless = true;
    return options;
}

// Null before the controller exists and while it has no level, so conditions that poll it from the
// first frame must test the pointer first.
Kestrun::LevelController* Level() {
    auto* play = Kestrun::GamePlayController::instance.Get();
    return play ? play->currentLevel.Get() : nullptr;
}

// Frames until `done` holds, at most `seconds` of game time.
bool WaitFor(Engine::Engine& engine, const std::function<bool()>& done, double seconds) {
    // The condition is tested before each frame, so one that already holds costs no frame, and it
    // is asked once more at the end, so it must not change anything. A limit of 1.5 allows 90
    // frames.
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) engine.Frame(App::GameApp::FrameDelta);
    return done();
}

// Looks only at direct children of the popup that are active and whose clip is a Pass clip. Null
// means the choice is not up yet, which lets the caller poll it.
Kestrun::ItemChooseButton* RightOption(Engine::Engine& engine) {
    auto* popup = engine.GetScene().Find("Main/UI/ChoosePopup");
    if (!popup || !popup->ActiveInHierarchy()) return nullptr;
    for (std::size_t i = 0; i < popup->ChildCount(); ++i) {
        auto* option = popup->Child(i).GetComponent<Kestrun::ItemChooseButton>();
        auto* clip = option ? option->chooseItem.clipControl.Get() : nullptr;
        if (popup->Child(i).ActiveInHierarchy() && clip && clip->clipType == Kestrun::ClipType::Pass) return option;
    }
    return nullptr;
}

// Taps through the main menu and the right option of stage 1, as a player would.
void PlayToStageTwo(Engine::Engine& engine) {
    Engine::Ui::UiDriver driver(engine);
    auto menuUp = [&] {
        auto* start = engine.GetScene().Find("Main/UI/MainMenu/StartText");
        return start && start->ActiveInHierarchy();
    };
    ASSERT_TRUE(WaitFor(engine, menuUp, 40)) << "the main menu never appeared";
    // A condition that never holds turns the wait into a fixed pause, here 90 frames for the menu
    // to settle before the tap. The result is ignored because it is always false.
    WaitFor(engine, [] { return false; }, 1.5);
    ASSERT_TRUE(driver.ClickButton("Main/UI/MainMenu/TapArea"));
    ASSERT_TRUE(WaitFor(engine, [&] { return RightOption(engine) != nullptr; }, 60)) << "no options appeared";
    WaitFor(engine, [] { return false; }, 0.5);
    // The option is looked up again after the pause instead of keeping a pointer from before those
    // 30 frames.
    ASSERT_TRUE(driver.Click(RightOption(engine)->Owner()));
    // Stage ids count from 0, so 1 is stage 2.
    ASSERT_TRUE(WaitFor(engine, [] { return Level() && Level()->currentStageId == 1; }, 60));
    WaitFor(engine, [] { return false; }, 1);
}

TEST(ReplayTest, AReplayOfARunWithTapsTracesTheSameBytes) {
    Testing::TempDir dir;
    const fs::path data = dir.Path() / "data";
    {
        // An earlier session, so the recorded run starts from saved progress.
        App::GameApp earlier(GameOptions(data));
        ASSERT_TRUE(earlier.Start());
        earlier.RunHeadless(4);
    }
    {
        // The recorded run uses the same data directory as the earlier session, and the scope ends
        // the app before its recording, trace and preferences are read.
        auto options = GameOptions(data);
        options.recordFile = dir.Path() / "run.jsonl";
        options.traceFile = dir.Path() / "recorded.trace";
        App::GameApp recorded(options);
        ASSERT_EQ(recorded.SetupError(), "");
        ASSERT_TRUE(recorded.Start());
        PlayToStageTwo(recorded.GetEngine());
    }
    // Taken after the recorded app is gone and before the replay starts, so any later difference
    // would come from the replay.
    const std::string savedBefore = ReadAll(data / "preferences.sqlite");

    std::string error;
    auto recording = Engine::LoadRecording(dir.Path() / "run.jsonl", &error);
    ASSERT_TRUE(recording) << error;
    EXPECT_FALSE(recording->startValues.empty()) << "the run read saved progress";
    // With no data directory and no seed of its own, the replay has only the recording to take its
    // starting state from.
    auto options = GameOptions({});
    options.seed.reset();
    // This moves the recording out, so checks on its contents have to come before it.
    options.replay = std::move(*recording);
    options.traceFile = dir.Path() / "replayed.trace";
    {
        App::GameApp replayed(options);
        ASSERT_TRUE(replayed.Start());
        replayed.RunReplay();
        // Checked inside the scope, while the replayed app and its level still exist.
        ASSERT_NE(Level(), nullptr);
        EXPECT_EQ(Level()->currentStageId, 1) << "the recorded taps led the replay to stage 2";
    }

    const std::string trace = ReadAll(dir.Path() / "recorded.trace");
    EXPECT_THAT(trace, HasSubstr(R"("event":"StartNextStageEvent","payload":[1])"));
    EXPECT_THAT(trace, HasSubstr(R"("pref":"DataLevelNormal")"));
    // Comparing inside EXPECT_TRUE keeps a failure to one short message instead of printing both
    // traces.
    EXPECT_TRUE(trace == ReadAll(dir.Path() / "replayed.trace")) << "the traces differ";
    EXPECT_EQ(ReadAll(data / "preferences.sqlite"), savedBefore) << "a replay leaves saved progress alone";
}

// ---- from the command line -----------------------------------------------------------------

Testing::CommandOutcome RunKestrun(const std::string& arguments) {
    return Testing::RunCommand(std::string(KESTRUN_EXECUTABLE) + " --resources " KESTRUN_RESOURCES " " + arguments);
}

// Each test gets its own directory and a new three-second recording made by the real executable.
// If that run fails, the assertion in SetUp keeps the test body from running.
class ReplayCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto run = RunKestrun("--headless --seconds 3 --seed 9 --data-dir " + Path("data") + " --record " +
                           Path("run.jsonl") + " --trace " + Path("recorded.trace"));
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    std::string Path(const char* name) const { return (dir.Path() / name).string(); }
    // The recording with its first occurrence of `from` replaced by `to`.
    std::string Altered(const std::string& from, const std::string& to) const {
        std::string text = ReadAll(dir.Path() / "run.jsonl");
        auto at = text.find(from);
        // A missing pattern fails the test but still returns the unaltered text, so the remaining
        // cases can run.
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    }

    Testing::TempDir dir;
};

TEST_F(ReplayCliTest, TheReplayTracesWhatTheRecordedRunTraced) {
    // Neither seed nor data directory is passed; the recording alone has to reproduce the run.
    auto replay = RunKestrun("--replay " + Path("run.jsonl") + " --trace " + Path("replayed.trace"));
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    const std::string trace = ReadAll(dir.Path() / "recorded.trace");
    EXPECT_THAT(trace, HasSubstr(R"("pref":)"));
    EXPECT_TRUE(trace == ReadAll(dir.Path() / "replayed.trace")) << "the traces differ";
}

TEST(ReplayCli, BotRunsThatCloseAnAdReplayToTheSameTrace) {
    // The bot taps through the UI and closes the interstitial after level 1 through the
    // ad overlay, which the recording keeps as an action. Its random choices are its own,
    // so a replay (which has no bot) draws the same numbers as the recorded game did.
    for (const char* mode : {"right", "random"}) {
        SCOPED_TRACE(mode);
        Testing::TempDir dir;
        auto path = [&](const char* name) { return (dir.Path() / name).string(); };
        auto bot = RunKestrun(std::string("--headless --autoplay ") + mode + " --levels 1-2 --seed 4 --record " +
                           path("run.jsonl") + " --trace " + path("recorded.trace"));
        ASSERT_EQ(bot.exitCode, 0) << bot.output;
        // Without this check the traces could match in a run where no ad was closed, and the
        // action would go untested.
        EXPECT_THAT(ReadAll(dir.Path() / "run.jsonl"), HasSubstr(R"("action":"closeAd")"));
        auto replay = RunKestrun("--replay " + path("run.jsonl") + " --trace " + path("replayed.trace"));
        ASSERT_EQ(replay.exitCode, 0) << replay.output;
        const std::string trace = ReadAll(dir.Path() / "recorded.trace");
        EXPECT_THAT(trace, HasSubstr(R"("event":"WinEvent")"));
        EXPECT_TRUE(trace == ReadAll(dir.Path() / "replayed.trace")) << "the traces differ";
    }
}

TEST_F(ReplayCliTest, ARecordingThatCannotBePlayedIsRefused) {
    std::string text = ReadAll(dir.Path() / "run.jsonl");
    struct Case {
        const char* name;
        std::string text;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {"cut short", text.substr(0, text.rfind("{\"end\"")), 2, "has no end marker"},
        {"damaged", text.substr(0, 40) + "\n" + text.substr(40), 2, "bad.jsonl:1:"},
        {"another format", Altered(R"("version":1)", R"("version":7)"), 2, "recorded in format version 7"},
        {"other content", Altered(R"("content":")", R"("content":"0)"), 1, "was recorded with other content"},
        {"unknown action", Altered(R"({"end")", R"({"frame":1,"action":"shake"})" "\n" R"({"end")"), 2,
         "asks for the action \"shake\""},
    };
    for (const Case& c : cases) {
        WriteFile(dir.Path() / "bad.jsonl", c.text);
        auto replay = RunKestrun("--replay " + Path("bad.jsonl") + " --trace " + Path("bad.trace"));
        EXPECT_EQ(replay.exitCode, c.exitCode) << c.name << "\n" << replay.output;
        EXPECT_THAT(replay.output, HasSubstr(c.message)) << c.name;
        // All cases share this trace name, so a refusal must come before the trace file is
        // created.
        EXPECT_FALSE(fs::exists(dir.Path() / "bad.trace")) << c.name << ": nothing was played";
    }
    auto missing = RunKestrun("--replay " + Path("absent.jsonl"));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_THAT(missing.output, HasSubstr("cannot read the recording"));
}

TEST(ReplayCli, WithoutTraceNoTraceIsWritten) {
    Testing::TempDir quiet;
    auto run = RunKestrun("--headless --seconds 1 --data-dir " + (quiet.Path() / "data").string() + " --record " +
                       (quiet.Path() / "run.jsonl").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The listing is not recursive: it sees the data directory as one entry, and a trace written
    // here unasked would show up as a third name.
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(quiet.Path())) names.push_back(entry.path().filename().string());
    EXPECT_THAT(names, ::testing::UnorderedElementsAre("data", "run.jsonl"));
}

}  // namespace
