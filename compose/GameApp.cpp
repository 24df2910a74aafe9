/*
 * Turns a set of options into a running game and drives its frames. The constructor creates the
 * engine, attaches replay, recording and trace, then composes the modules and hooks in the
 * services; Start loads the main scene, and one of the run methods advances time. Recording and
 * replay share a pinned wall clock and the settings kept in the recording's header, which is why
 * much of the work lies in the order of the constructor's steps.
 */
#include "compose/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameTypes.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/Utils.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Random.h"
#include "platform/host/XdgUrlOpener.h"
#include "platform/engine.h"
#include "platform/engine/net/Net.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/tween/Tween.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/particles/Particles.h"
#include "compose/ReplayActions.h"
#include "platform/host/TraceWriter.h"
#include "services/LocalServices.h"

namespace Brindlo::App {
namespace {

// A recorded or replayed run reads the wall clock as its start plus the engine's real
// (virtual) time, so what the services decide by date repeats in the replay. Main thread.
Services::WallClock PinnedWallClock(const Engine::Engine& engine, double wallStart) {
    // The engine is captured by reference and must outlive the clock; the start is copied. With a
    // start of 1000 and 2.5 s of unscaled time, the clock reads 1002.5.
    return [&engine, wallStart] { return Services::FromUnixSeconds(wallStart + engine.Time().unscaledTime); };
}

// Picture downloads into the data folder's image cache, for live windowed play only:
// headless, recorded and replayed runs stay repeatable, offline runs have no network.
// Store pages open through xdg-open; a headless run only logs them, so a test or a bot
// never starts a browser.
void ProvideNetServices(Engine::Engine& engine, const AppOptions& options, bool repeatable) {
    auto cacheFolder = engine.GetResources().ImageCacheFolder();
    if (!repeatable && !options.offline && cacheFolder && options.imageDownloads)
        engine.ProvideService<Engine::IImageDownloader>(options.imageDownloads(engine, *cacheFolder));
    Engine::XdgUrlOpener::Launcher launcher = Engine::XdgUrlOpener::SpawnDetached;
    // The replacement launcher returns true, so the caller sees a launch that worked. It reads the
    // last argument and needs a list that is not empty.
    if (options.headless)
        launcher = [](const std::vector<std::string>& arguments) {
            Engine::Log::Info("headless: would open " + arguments.back());
            return true;
        };
    // The service and the engine's callback share this one opener, and the callback's copy of the
    // pointer keeps it alive.
    auto opener = std::make_shared<Engine::XdgUrlOpener>(std::move(launcher));
    engine.ProvideService<Engine::IUrlOpener>(opener);
    engine.SetUrlOpener([opener](const std::string& url) { return opener->Open(url); });
}

}  // namespace

// A variable that is set but empty counts as unset. With neither variable usable, the folder is
// ./.local/share/kestrun, relative to the working directory.
std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kestrun";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "kestrun";
}

// A folder counts only if it holds a Scenes directory; an error while looking counts as no. From
// /app/build/bin/game the search tries /app/build/bin, /app/build, /app and /, and it gives up
// after five levels at most.
std::optional<std::filesystem::path> FindResources(const std::filesystem::path& executable) {
    auto looksRight = [](const std::filesystem::path& dir) {
        std::error_code ec;
        return std::filesystem::is_directory(dir / "Scenes", ec);
    };
    if (looksRight("Resources")) return std::filesystem::absolute("Resources");
    std::error_code ec;
    // Symbolic links are resolved first, so the search starts where the executable really lies. On
    // an error the path comes back empty and the loop is skipped.
    auto dir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    for (int up = 0; up < 5 && !dir.empty(); ++up, dir = dir.parent_path()) {
        if (looksRight(dir / "Resources")) return dir / "Resources";
        // The root is its own parent, so without this check the same folder would be tried again.
        if (dir == dir.parent_path()) break;
    }
    return std::nullopt;
}

// The wall start stays unset in ordinary play, and the services then get no pinned clock. A replay
// takes it from the recording, a new recording from the system clock.
GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
    Engine::EngineOptions engineOptions;
    engineOptions.dataDir = options_.dataDir;
    engineOptions.resourcesDir = options_.resourcesDir;
    engineOptions.seed = options_.seed ? *options_.seed : std::random_device{}();
    engineOptions.offline = options_.offline;
    std::optional<double> wallStart;
    if (options_.replay) {
        engineOptions = Engine::ReplayOptions(*options_.replay, engineOptions);
        wallStart = options_.replay->header.wallStart;
        options_.localInterstitial = options_.replay->header.settings.value("localInterstitial", false);
        options_.failServices = options_.replay->header.settings.value("failServices", false);
        // The recording is moved out here, so whatever is needed from its header has to be read
        // above this line.
        replayer_ = std::make_unique<Engine::Replayer>(std::move(*options_.replay));
        options_.replay.reset();
    } else if (!options_.recordFile.empty()) {
        wallStart = Services::UnixSeconds(std::chrono::system_clock::now());
    }
    engine_ = std::make_unique<Engine::Engine>(engineOptions);
    if (replayer_) replayer_->Prepare(*engine_);
    StartRecordingAndTrace(wallStart.value_or(0));
    ComposeGame(*engine_);
    Kestrun::UseSkeletonGraphicsInPopups();
    auto settings = Services::LocalServiceSettings::Load(*engine_);
    // Applied after loading, so that the option overrides what the settings say.
    if (options_.failServices) settings.FailEveryService();
    auto services =
        Services::ProvideLocalServices(*engine_, settings, wallStart ? PinnedWallClock(*engine_, *wallStart) : nullptr);
    if (recorder_) RecordOverlayActions(*engine_, services, recorder_);
    if (replayer_) ReplayOverlayActions(*replayer_, services);
    ProvideNetServices(*engine_, options_, options_.headless || replayer_ || !options_.recordFile.empty());
}

// Both start before the game is composed: the first preference read and the first
// dispatch are already seen.
void GameApp::StartRecordingAndTrace(double wallStart) {
    // The seed is read back from the engine, so one drawn at random is stored too. The two
    // settings keys must match those the constructor reads on replay.
    if (!options_.recordFile.empty()) {
        Engine::RecordingHeader header;
        header.seed = engine_->Rng().Seed();
        header.content = Engine::ContentChecksum(options_.resourcesDir);
        header.wallStart = wallStart;
        header.offline = engine_->Reachability() == Engine::NetworkReachability::NotReachable;
        header.settings = {{"localInterstitial", options_.localInterstitial}, {"failServices", options_.failServices}};
        recorder_ = Engine::Recorder::Start(*engine_, options_.recordFile, header, &setupError_);
    }
    // A recording that failed to start leaves its reason in the error text; the trace is then
    // skipped and cannot overwrite it.
    if (setupError_.empty() && !options_.traceFile.empty())
        Engine::StartTrace(*engine_, options_.traceFile, &setupError_);
}

void ComposeGame(Engine::Engine& engine) {
    Engine::RegisterRenderTypes(engine.Types());
    Engine::Ui::InstallUi(engine);
    Engine::TweenSystem::Install(engine);
    Engine::InstallParticles(engine);  // after the tweens: emitters are born where tweens put them
    Kestrun::RegisterGameTypes(engine.Types());
}

GameApp::~GameApp() {
    // The engine still exists here, since members are destroyed after this body, and the recorder
    // and replayer go before the engine.
    if (recorder_) recorder_->Finish(engine_->Time().frameCount);
}

bool GameApp::Start() {
    auto scene = engine_->GetResources().LoadTemplate(MainScenePath);
    if (!scene || !engine_->GetResources().Instantiate(*scene)) {
        Engine::Log::Error(std::string("cannot start: the main scene ") + MainScenePath + " did not load");
        return false;
    }
    // Off in the shipped game; the flag or the settings' developer switch turns it on for play-testing.
    auto* config = Kestrun::GameConfigManager::Instance();
    // Either source can turn it on. A null config leaves the decision to the option alone.
    Kestrun::Utils::SHOW_LOCAL_INTERSTITIAL() = options_.localInterstitial || (config && config->Services().localInterstitial);
    return true;
}

void GameApp::RunHeadless(double seconds) { engine_->RunFor(seconds, FrameDelta); }

void GameApp::RunReplay() {
    if (replayer_) replayer_->Run(*engine_);
}

// The first frame gets a delta close to zero; later ones get the time measured between frame
// starts. The sleep counts from the frame's start, so 5 ms of work leaves about 11.7 ms of
// waiting, and a 20 ms frame does not wait. The stop flag is looked at once a frame.
void GameApp::RunRealTime(const std::atomic<bool>& stop) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!stop && !engine_->QuitRequested()) {
        auto now = Clock::now();
        engine_->Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        std::this_thread::sleep_until(now + std::chrono::duration<double>(FrameDelta));
    }
}

}  // namespace Brindlo::App
