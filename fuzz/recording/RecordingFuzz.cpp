// Recordings given to --replay: read, and what is accepted is put into a fresh engine
// (its start values into the preference store, its first screen size) as a replay does.
#include <sstream>
#include <string>

#include "platform/engine/core/EngineOptions.h"
#include "platform/host/Replay.h"
#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Brindlo;
    Fuzz::QuietLogs();
    std::istringstream in{std::string(Fuzz::Text(bytes, size))};
    std::string error;
    auto recording = Engine::ReadRecording(in, "fuzz.jsonl", &error);
    if (!recording) {
        Fuzz::Require(error.starts_with("fuzz.jsonl:"));
        return 0;
    }
    Engine::Engine engine(Engine::ReplayOptions(*recording, {}));
    Engine::Replayer replayer(std::move(*recording));
    replayer.Prepare(engine);
    return 0;
}
