/*
 * Checks that a recorded run can be played back frame by frame. One engine goes through Play while
 * a Recorder writes to a file; the loaded Recording then supplies the options, starting
 * preferences and input of a second engine. An InputLog in both writes a line per frame, and the
 * two journals must match. Further tests hand damaged files to the loader and check the content
 * checksum and the seeded random source.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "CoreTestSupport.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/PreferenceStore.h"
#include "platform/engine/core/Random.h"
#include "platform/host/Replay.h"

namespace Brindlo::Engine {
namespace {
using ::testing::HasSubstr;
using Testing::Journal;
using Testing::TempDir;

// Writes what every frame took in: its input, the focus and the screen size.
class InputLog : public FrameSystem {
public:
    explicit InputLog(Journal& journal) : journal_(journal) {}
    // Turns a frame into one line of text, so a mismatch between two runs can be read directly.
    // Positions are printed with six decimals: 10.5 becomes 10.500000.
    void Tick(Engine& engine) override {
        std::string line = std::to_string(engine.Time().frameCount) + (engine.HasFocus() ? " focused " : " away ") +
                           std::to_string(engine.ScreenWidth()) + "x" + std::to_string(engine.ScreenHeight());
        for (const auto& p : engine.Input().Pointers())
            line += " p" + std::to_string(static_cast<int>(p.phase)) + "@" + std::to_string(p.position.x) + "," +
                    std::to_string(p.position.y) + "#" + std::to_string(p.pointerId);
        // "v" marks a key going down and "^" a key coming up.
        for (const auto& k : engine.Input().Keys())
            line += " k" + std::to_string(static_cast<int>(k.key)) + (k.down ? "v" : "^");
        journal_.push_back(line);
    }

private:
    // Held by reference, so the journal must outlive the engine that owns this system; the test
    // declares its journals before its engines.
    Journal& journal_;
};

// The recorded run: input between frames, a window that opens, resizes and loses
// focus, and a player action that bypasses the input (`act`).
void Play(Engine& engine, const std::function<void()>& act) {
    // Play calls this five times, which is where the expected end frame of 5 comes from.
    auto frame = [&] { engine.Frame(Testing::FrameDelta); };
    engine.SetScreenSize(540, 960);
    frame();
    engine.Input().QueuePointer({PointerPhase::Down, {10.5f, 20.25f}, 0});
    engine.Input().QueuePointer({PointerPhase::Move, {11, 21}, 0});
    engine.Input().QueueKey({Key::Enter, true});
    frame();
    engine.Input().QueuePointer({PointerPhase::Up, {12, 22}, 0});
    // Queued before the same frame as the pointer's release, so one frame has to carry both input
    // and a change of focus.
    engine.SetFocus(false);
    frame();
    // Runs between the third and the fourth frame, so a replay must place the action by frame
    // number and not by input.
    act();
    engine.SetScreenSize(960, 540);
    engine.SetFocus(true);
    engine.Input().QueueKey({Key::Digit3, false});
    frame();
    // Nothing happens in this frame, so no event marks it; a replay reaches it through the
    // recorded end frame.
    frame();
}

// Records one pass of Play and reads the file back. Preferences that should count as starting
// values must be stored by the caller beforehand. Failures are reported here with the error text.
Recording RecordAndLoad(Engine& engine, const std::filesystem::path& file, Journal& journal) {
    std::string error;
    RecordingHeader header{42, "c0ffee", 1.8e9, true, {{"mode", 1}}};
    auto recorder = Recorder::Start(engine, file, header, &error);
    EXPECT_NE(recorder, nullptr) << error;
    // The calls up to Play try different first contacts with a preference: a stored key, an absent
    // one, one written first, one read as another type, and a float.
    engine.Prefs().GetString("Data");
    engine.Prefs().HasKey("Missing");
    engine.Prefs().SetInt("Fresh", 1);  // written before it is read: the replay writes it too
    engine.Prefs().GetInt("Fresh");
    engine.Prefs().GetString("Count");  // read as another type: the stored int is kept
    engine.Prefs().GetFloat("PosY");
    Play(engine, [&] {
        recorder->OnAction(engine.Time().frameCount, "closeAd");
        journal.push_back("closeAd after " + std::to_string(engine.Time().frameCount));
    });
    recorder->Finish(engine.Time().frameCount);
    auto recording = LoadRecording(file, &error);
    EXPECT_TRUE(recording) << error;
    // After a failed load an empty Recording is returned, so the caller's checks fail one by one
    // instead of reading an optional without a value.
    return recording.value_or(Recording{});
}

TEST(ReplayTest, AReplayFeedsEveryFrameWhatTheRecordedFrameTookIn) {
    TempDir dir;
    Journal recorded, replayed;
    Engine live(Testing::HeadlessOptions());
    live.AddSystem<InputLog>(FramePhase::Input, recorded);
    // Stored before the recorder starts, so these are the values the recorded run began with.
    live.Prefs().SetString("Data", "saved");
    live.Prefs().SetInt("Count", 3);
    live.Prefs().SetFloat("PosY", 0.25f);
    Recording recording = RecordAndLoad(live, dir.Path() / "run.jsonl", recorded);

    EXPECT_EQ(recording.header.seed, 42u);
    EXPECT_EQ(recording.header.content, "c0ffee");
    EXPECT_EQ(recording.header.wallStart, 1.8e9);
    EXPECT_TRUE(recording.header.offline);
    EXPECT_EQ(recording.header.settings, nlohmann::json({{"mode", 1}}));
    EXPECT_EQ(recording.endFrame, 5u);

    EngineOptions options = Testing::HeadlessOptions();
    // A folder is set on purpose, to show that ReplayOptions clears it; the last check confirms
    // that nothing was created there.
    options.dataDir = dir.Path() / "never";
    options = ReplayOptions(recording, options);
    EXPECT_TRUE(options.dataDir.empty()) << "a replay keeps its preferences in memory";
    EXPECT_EQ(options.seed, 42u);
    EXPECT_TRUE(options.offline);
    Engine replay(options);
    replay.AddSystem<InputLog>(FramePhase::Input, replayed);
    Replayer replayer(recording);
    // The recording holds just the action's name and frame, so what it does has to be registered
    // before Run. The handler writes the same text as the recorded run, which puts the action into
    // the comparison.
    replayer.SetAction("closeAd",
                       [&] { replayed.push_back("closeAd after " + std::to_string(replay.Time().frameCount)); });
    // Prepare fills in the starting preferences and has to come before Run; the checks that follow
    // see them before a frame has passed.
    replayer.Prepare(replay);
    EXPECT_EQ(replay.Prefs().GetString("Data"), "saved");
    EXPECT_EQ(replay.Prefs().GetInt("Count"), 3);
    EXPECT_EQ(replay.Prefs().GetFloat("PosY"), 0.25f);
    EXPECT_FALSE(replay.Prefs().HasKey("Missing"));
    // "Fresh" was first written during the recorded run, so it must not appear among the starting
    // values.
    EXPECT_FALSE(replay.Prefs().HasKey("Fresh"));
    replayer.Run(replay);

    EXPECT_EQ(replayed, recorded);
    EXPECT_EQ(replay.Time().frameCount, 5u);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "never"));
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

TEST(ReplayTest, DamagedOrForeignRecordingsAreRefusedWithTheLine) {
    const std::string header =
        R"({"kestrun":"recording","version":1,"seed":1,"content":"ab","wallStart":0,"offline":false,"settings":{}})"
        "\n";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"empty", "", "run.jsonl:1: not a Kestrun recording"},
        {"other kind", R"({"kestrun":"trace","version":1})", ":1: not a Kestrun recording"},
        {"newer format", R"({"kestrun":"recording","version":2})",
         ":1: recorded in format version 2; this build plays version 1"},
        {"no seed", R"({"kestrun":"recording","version":1})", ":1: missing \"seed\""},
        {"cut short", header + R"({"frame":1,"key":"Enter","down":true})" "\n", "has no end marker"},
        {"half a line", header + R"({"frame":1,"key":"Ent)" "\n" R"({"end":2})" "\n", ":2: not a JSON object"},
        {"unknown key", header + R"({"frame":1,"key":"F13","down":true})" "\n" R"({"end":2})" "\n",
         ":2: \"key\" names no key"},
        {"frames back", header + R"({"frame":3,"focus":false})" "\n" R"({"frame":2,"focus":true})" "\n",
         ":3: frame 2 is out of order"},
        {"input before any frame", header + R"({"frame":0,"pointer":"down","x":1,"y":1,"id":0})" "\n",
         ":2: input in frame 0"},
        {"bad position", header + R"({"frame":1,"pointer":"down","x":"left","y":1,"id":0})" "\n",
         ":2: \"x\" is not a number"},
        {"bad start value", header + R"({"start":"Count","type":"int","value":1.5})" "\n",
         ":2: \"value\" is not a whole number"},
        {"start value past a float", header + R"({"start":"PosY","type":"float","value":1e300})" "\n",
         ":2: \"value\" is not a float"},
        {"after the end", header + R"({"end":2})" "\n" R"({"frame":3,"focus":true})" "\n",
         ":3: a line after the end marker"},
        {"end too early", header + R"({"frame":9,"focus":true})" "\n" R"({"end":2})" "\n",
         ":3: the end comes before the last recorded frame"},
        {"no end in sight", header + R"({"end":18446744073709551615})" "\n", ":2: \"end\" is frame 18446744073709551615, past"},
        {"a step past a day", header + R"({"frame":5184001,"focus":true})" "\n", ":2: \"frame\" is frame 5184001, past"},
        {"deep line", header + R"({"frame":1,"focus":)" + std::string(100000, '[') + std::string(100000, ']') + "}\n",
         ":2: not a JSON object: nested too deep"},
        {"deep settings", R"({"kestrun":"recording","version":1,"seed":1,"content":"ab","wallStart":0,"offline":false,)"
                          R"("settings":{"a":)" + std::string(5000, '[') + std::string(5000, ']') + "}}\n",
         ":1: not a Kestrun recording"},
    };
    TempDir dir;
    const auto file = dir.Path() / "run.jsonl";
    for (const Case& c : cases) {
        // The same path is rewritten for each case, so the file name in the messages stays
        // run.jsonl.
        WriteFile(file, c.text);
        std::string error;
        EXPECT_FALSE(LoadRecording(file, &error)) << c.name;
        EXPECT_THAT(error, HasSubstr(c.message)) << c.name;
    }
    std::string error;
    EXPECT_FALSE(LoadRecording(dir.Path() / "absent.jsonl", &error));
    EXPECT_THAT(error, HasSubstr("cannot read the recording"));
    // Grows the file left by the last case to 314572800 bytes, above the limit of 268435456, so
    // the size alone must cause the refusal.
    std::filesystem::resize_file(file, 300u << 20);  // sparse: nothing is written
    EXPECT_FALSE(LoadRecording(file, &error));
    EXPECT_THAT(error, HasSubstr("run.jsonl: larger than 268435456 bytes"));
}

TEST(ReplayTest, ContentChecksumFollowsEveryFileNameAndByte) {
    TempDir dir;
    const auto root = dir.Path() / "Resources";
    std::filesystem::create_directories(root / "Scenes");
    WriteFile(root / "Scenes" / "Main.json", "{}");
    WriteFile(root / "notes.txt", "a");
    const std::string original = ContentChecksum(root);
    // Sixteen lower-case hex digits, which is 64 bits with leading zeros kept.
    EXPECT_THAT(original, ::testing::MatchesRegex("[0-9a-f]{16}"));
    EXPECT_EQ(ContentChecksum(root), original);

    WriteFile(root / "notes.txt", "b");
    EXPECT_NE(ContentChecksum(root), original) << "a changed byte";
    // The old byte is put back before the rename, so the next difference can come from the name
    // alone.
    WriteFile(root / "notes.txt", "a");
    std::filesystem::rename(root / "notes.txt", root / "notes2.txt");
    EXPECT_NE(ContentChecksum(root), original) << "a renamed file";
    std::filesystem::rename(root / "notes2.txt", root / "notes.txt");
    // With name and content restored the sum returns to its first value, although the file was
    // rewritten in between, so it does not depend on modification times.
    EXPECT_EQ(ContentChecksum(root), original);
}

TEST(ReplayTest, AFirstRunDrawsTheSameRandomNumbersAsALaterOne) {
    // Making the device id of a fresh install must not take from the seeded source.
    TempDir dir;
    EngineOptions options = Testing::HeadlessOptions();
    options.dataDir = dir.Path();
    Engine fresh(options);
    // The data folder is empty, so this call has to make a new id. The second engine does not ask
    // for one, and both start from the same seed.
    fresh.DeviceId();
    Engine seeded(Testing::HeadlessOptions());
    // If making the id had drawn from the seeded source, the first engine would be a step ahead
    // and the two numbers would differ.
    EXPECT_EQ(fresh.Rng().Next(), seeded.Rng().Next());
}

}  // namespace
}  // namespace Brindlo::Engine
