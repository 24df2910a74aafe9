/*
 * Finds the data and content folders, builds an engine with the game's types and services on it,
 * and drives its frames. The constructor does the composing, Start then puts the main scene in,
 * and a run loop advances it. RunHeadless covers a span of game time in fixed steps, while
 * RunRealTime passes on the time measured between frames.
 */
#include "app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

#include "Scripts/GameTypes.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "platform/engine.h"
#include "platform/engine/ui/Ui.h"
#include "platform/tween.h"
#include "platform/engine/SpriteRenderer.h"
#include "services/LocalServices.h"

namespace Brindlo::App {

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "kestrun";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "kestrun";
}

std::optional<std::filesystem::path> FindResources(const std::filesystem::path& executable) {
    auto looksRight = [](const std::filesystem::path& dir) {
        std::error_code ec;
        return std::filesystem::is_directory(dir / "Scenes", ec);
    };
    if (looksRight("Resources")) return std::filesystem::absolute("Resources");
    std::error_code ec;
    auto dir = std::filesystem::weakly_canonical(executable, ec).parent_path();
    // Tries the executable's folder and at most four above it. For /a/b/c/game that is /a/b/c,
    // /a/b, /a and /, where the walk ends because the root is its own parent.
    for (int up = 0; up < 5 && !dir.empty(); ++up, dir = dir.parent_path()) {
        if (looksRight(dir / "Resources")) return dir / "Resources";
        if (dir == dir.parent_path()) break;
    }
    return std::nullopt;
}

GameApp::GameApp(AppOptions options) : options_(std::move(options)) {
    Engine::EngineOptions engineOptions;
    engineOptions.dataDir = options_.dataDir;
    engineOptions.resourcesDir = options_.resourcesDir;
    // Tests whether a seed was given, not its value, so a seed of 0 is kept.
    engineOptions.seed = options_.seed ? *options_.seed : std::random_device{}();
    engineOptions.offline = options_.offline;
    engine_ = std::make_unique<Engine::Engine>(engineOptions);
    ComposeGame(*engine_);
    Kestrun::UseSkeletonGraphicsInPopups();
    Services::ProvideLocalServices(*engine_);
}

void ComposeGame(Engine::Engine& engine) {
    Engine::RegisterRenderTypes(engine.Types());
    Engine::Ui::InstallUi(engine);
    Engine::TweenSystem::Install(engine);
    Kestrun::RegisterGameTypes(engine.Types());
}

GameApp::~GameApp() = default;

bool GameApp::Start() {
    auto scene = engine_->GetResources().LoadTemplate(MainScenePath);
    if (!scene || !engine_->GetResources().Instantiate(*scene)) {
        Engine::Log::Error(std::string("cannot start: the main scene ") + MainScenePath + " did not load");
        return false;
    }
    return true;
}

void GameApp::RunHeadless(double seconds) { engine_->RunFor(seconds, FrameDelta); }

void GameApp::RunRealTime(const bool& keepRunning) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (keepRunning && !engine_->QuitRequested()) {
        auto now = Clock::now();
        engine_->Frame(std::chrono::duration<double>(now - last).count());
        last = now;
        // Counted from the start of the frame, so the frame's own work is part of the interval;
        // after a frame that took longer, the next one starts at once.
        std::this_thread::sleep_until(now + std::chrono::duration<double>(FrameDelta));
    }
}

}  // namespace Brindlo::App
