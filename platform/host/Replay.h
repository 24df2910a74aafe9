#pragma once
// Recording a run and playing it back.
//
// A recording is a file of JSON lines: a header (format version, seed, content
// checksum, the wall-clock second the run started at, the network state, the app's
// switches that change play), the stored preference values the run found, every
// input event with the frame that handled it, focus and screen-size changes and
// named player actions that bypass the input queue (closing an ad's overlay) with
// the frame they followed, and an end marker with the final frame count:
//
//   {"kestrun":"recording","version":1,"seed":7,"content":"9f0c...","wallStart":1798000000.0,"offline":false,
//    "settings":{"localInterstitial":false}}
//   {"start":"Data","type":"string","value":"{\"appOpenCount\":2,\"firstOpen\":false}"}
//   {"frame":240,"pointer":"down","x":540.0,"y":300.0,"id":0}
//   {"frame":250,"key":"Enter","down":true}
//   {"frame":0,"screen":[540,960]}
//   {"frame":900,"focus":false}
//   {"frame":1210,"action":"closeAd"}
//   {"end":1800}
//
// A replay runs the same content with the same seed on the virtual clock (1/60 s
// frames), starts from the recorded preference values in memory (the saved data
// of the machine is never touched), queues each recorded event before the frame
// that handled it and stops at the recorded end.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/Trace.h"

namespace Brindlo::Engine {

constexpr int RecordingFormatVersion = 1;

// A digest of every file under the content folder (paths and bytes), as hex.
std::string ContentChecksum(const std::filesystem::path& resources);

struct RecordingHeader {
    std::uint64_t seed = 0;
    std::string content;   // ContentChecksum of the recorded run's content
    double wallStart = 0;  // unix seconds at the first frame
    bool offline = false;
    nlohmann::json settings = nlohmann::json::object();  // the app's own switches that change play
};

// One stored preference as the run first found it.
struct StartValue {
    enum class Type { Int, Float, String, Absent };
    std::string key;
    Type type = Type::Absent;
    nlohmann::json value;
};

// One recorded step: input handled in frame `frame`, or a change or action after frame `frame`.
struct RecordedStep {
    enum class Kind { Pointer, Key, Focus, Screen, Action };
    std::uint64_t frame = 0;
    Kind kind = Kind::Pointer;
    PointerEvent pointer{PointerPhase::Down, {}, 0};
    KeyEvent key{Key::Escape, false};
    bool focus = true;
    int width = 0, height = 0;
    std::string action;
};

struct Recording {
    RecordingHeader header;
    std::vector<StartValue> startValues;
    std::vector<RecordedStep> steps;  // in frame order
    std::uint64_t endFrame = 0;
};

// The recording in `file`, or none with the reason in `error` ("file:line: what is wrong")
// when it cannot be read, is damaged or cut short, or is of another format version.
std::optional<Recording> LoadRecording(const std::filesystem::path& file, std::string* error);
// The same from a stream; `name` stands for the file in the errors.
std::optional<Recording> ReadRecording(std::istream& in, const std::string& name, std::string* error);

// Writes what a run takes in. Start it before the game starts, finish it when the run ends.
class Recorder final : public IInputObserver {
public:
    // Null, with the reason in `error`, when the file cannot be written. Installs itself
    // into `engine`: it watches the input and the first read of every preference.
    static std::shared_ptr<Recorder> Start(Engine& engine, const std::filesystem::path& file,
                                           const RecordingHeader& header, std::string* error);
    // Writes the end marker (the engine's frame count); later calls do nothing.
    void Finish(std::uint64_t frameCount);

    void OnFrameInput(std::uint64_t frame, const InputQueue& input) override;
    void OnFocus(std::uint64_t frame, bool hasFocus) override;
    void OnScreenSize(std::uint64_t frame, int width, int height) override;
    // A player action that reaches a service without the engine's input, during or after frame `frame`.
    void OnAction(std::uint64_t frame, std::string_view name);
    // From the preference store: the value a key held when the run first touched it.
    void OnStartValue(const StartValue& value);

private:
    explicit Recorder(std::ofstream out) : out_(std::move(out)) {}
    void Write(const nlohmann::ordered_json& line);

    std::ofstream out_;
    bool finished_ = false;
};

// The engine options a replay of `recording` runs with: its seed and network
// state, preferences in memory.
EngineOptions ReplayOptions(const Recording& recording, EngineOptions options);
// Plays a recording back into an engine made with ReplayOptions.
class Replayer {
public:
    explicit Replayer(Recording recording) : recording_(std::move(recording)) {}
    // What the recorded action `name` does in the replay; an action with nothing set does nothing.
    void SetAction(std::string name, std::function<void()> perform) { actions_[std::move(name)] = std::move(perform); }
    // Before the game starts: the recorded start values into the preference store, and
    // the screen size the recorded window opened with.
    void Prepare(Engine& engine);
    // Frames of 1/60 s to the recorded end, each fed what its recorded frame was fed.
    void Run(Engine& engine);
    const Recording& GetRecording() const { return recording_; }

private:
    void Apply(Engine& engine, const RecordedStep& step);

    Recording recording_;
    std::map<std::string, std::function<void()>, std::less<>> actions_;
    std::size_t next_ = 0;
};

}  // namespace Brindlo::Engine
