#pragma once
// Puts the game together: engine, component types, services, main scene.
// The command line (main.cpp) and the tests both start the game through it.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/host/Replay.h"

namespace Brindlo::Engine {
class Engine;
class IImageDownloader;
}

namespace Brindlo::App {

struct AppOptions {
    std::filesystem::path dataDir;
    std::filesystem::path resourcesDir;
    std::optional<std::uint64_t> seed;
    bool offline = false;
    bool localInterstitial = false;
    bool failServices = false;  // every local stand-in fails, to check the game still plays  // play-testing: creative levels stand in for interstitials
    bool headless = false;  // true: no window, frames on the virtual clock
    std::optional<double> seconds;  // virtual game seconds to run; none: until interrupted
    std::filesystem::path recordFile;  // not empty: record the run's seed and input here
    std::filesystem::path traceFile;   // not empty: trace dispatches and preference writes here
    std::optional<Engine::Recording> replay;  // play this recording back (headless, saved data untouched)
    // Picture downloads into `cacheFolder`, used in live windowed play only. The windowed
    // build provides them, so the headless one links no network library; none: no downloads.
    using ImageDownloads =
        std::function<std::shared_ptr<Engine::IImageDownloader>(Engine::Engine&, const std::filesystem::path& cacheFolder)>;
    ImageDownloads imageDownloads;
};

// The user's data folder: $XDG_DATA_HOME/kestrun, else ~/.local/share/kestrun.
std::filesystem::path DefaultDataDir();
// The content folder: ./Resources, else a Resources folder beside or above the executable.
std::optional<std::filesystem::path> FindResources(const std::filesystem::path& executable);

// The engine modules and component types the game runs on: render types, the UI
// toolkit and its event system, the tween system, the game's own components.
void ComposeGame(Engine::Engine& engine);

class GameApp {
public:
    explicit GameApp(AppOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Loads the main scene; false (with the reason logged) when it cannot start.
    bool Start();
    // Headless run: virtual frames of 1/60 s for `seconds`, as fast as the machine goes.
    void RunHeadless(double seconds);
    // Headless run paced in real time until `stop` turns true.
    // (Windowed play is the front end's: frontend/sdl runs the frames and draws them.)
    void RunRealTime(const std::atomic<bool>& stop);
    // Plays the replay of the options back to its recorded end.
    void RunReplay();
    // Why a recording or trace asked for could not be started; empty when all is well.
    const std::string& SetupError() const { return setupError_; }

    Engine::Engine& GetEngine() { return *engine_; }
    static constexpr const char* MainScenePath = "Scenes/Main";
    static constexpr double FrameDelta = 1.0 / 60.0;

private:
    void StartRecordingAndTrace(double wallStart);

    AppOptions options_;
    std::unique_ptr<Engine::Engine> engine_;
    std::unique_ptr<Engine::Replayer> replayer_;
    std::shared_ptr<Engine::Recorder> recorder_;
    std::string setupError_;
};

}  // namespace Brindlo::App
