// Putting a level into the running game: its template (cached by the resources
// after the first load, as the game keeps it) instantiated under the level parent
// of the started main scene; the first level of a run, loaded cold; and the two
// frames the game spreads the first level over once a worker has read it (the
// build, then the instantiation). Goal: at most 2 ms on a frame, aim 1 ms.
//
//   level_bench [--benchmark_filter=level:3]
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <system_error>
#include <thread>

#include "Scripts/Utils.h"
#include "compose/GameApp.h"
#include "platform/engine.h"
#include "platform/engine/core/Resources.h"

namespace {

using namespace Brindlo;

// A headless game of the shipped content on an emptied data folder, not started yet.
std::unique_ptr<App::GameApp> FreshGame(const std::filesystem::path& dataDir) {
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    App::AppOptions options;
    options.dataDir = dataDir;
    options.resourcesDir = KESTRUN_RESOURCES;
    options.seed = 1;
    options.headless = true;
    return std::make_unique<App::GameApp>(options);
}

// Starts the game; the object levels are put under, or null when it did not start.
Engine::SceneObject* StartAndFindLevelParent(App::GameApp& app) {
    return app.Start() ? app.GetEngine().GetScene().Find("Main/GamePlay/Levels") : nullptr;
}

// One started game for every run: the main scene up, its level parent in place.
struct StartedGame {
    StartedGame() : dataDir(std::filesystem::temp_directory_path() / "kestrun-level-bench") {
        app = FreshGame(dataDir);
        started = app->Start();
        app->RunHeadless(1.0);
    }
    ~StartedGame() {
        app.reset();
        std::filesystem::remove_all(dataDir);
    }
    std::filesystem::path dataDir;
    std::unique_ptr<App::GameApp> app;
    bool started = false;
};

StartedGame& Game() {
    static StartedGame game;
    return game;
}

void LevelInstantiate(benchmark::State& state) {
    StartedGame& game = Game();
    Engine::Engine& engine = game.app->GetEngine();
    Engine::SceneObject* parent = engine.GetScene().Find("Main/GamePlay/Levels");
    const int levelId = static_cast<int>(state.range(0)) - 1;
    if (!game.started || !parent || !Kestrun::Utils::LoadLevelTemplate(levelId)) {
        state.SkipWithError("the game or the level did not load");
        return;
    }
    // As the game starts a level: the new one is built while the one it replaces is
    // still there (its destruction waits for the end of the frame), so shared data
    // such as skeletons stays loaded.
    Engine::SceneObject* previous = nullptr;
    for (auto _ : state) {
        auto levelTemplate = Kestrun::Utils::LoadLevelTemplate(levelId);
        Engine::SceneObject* root = engine.GetResources().Instantiate(*levelTemplate, parent);
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        if (previous) engine.GetScene().Destroy(*previous);
        engine.GetScene().FlushDestroys();
        previous = root;
        state.ResumeTiming();
    }
    if (previous) engine.GetScene().Destroy(*previous);
    engine.GetScene().FlushDestroys();
}
BENCHMARK(LevelInstantiate)->DenseRange(1, 3)->ArgName("level")->Unit(benchmark::kMillisecond);

// The first level a run shows: nothing of it read yet (template, rigs, sounds,
// picture sizes), so the load and its check are timed with the instantiation.
// A fresh game for every iteration, started but not yet past its first frame.
void FirstLevelOfARun(benchmark::State& state) {
    const int levelId = static_cast<int>(state.range(0)) - 1;
    const auto dataDir = std::filesystem::temp_directory_path() / "kestrun-level-bench-first";
    std::error_code ec;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = FreshGame(dataDir);
        Engine::SceneObject* parent = StartAndFindLevelParent(*app);
        if (!parent) {
            state.SkipWithError("the game did not start");
            break;
        }
        state.ResumeTiming();
        auto levelTemplate = Kestrun::Utils::LoadLevelTemplate(levelId);
        Engine::SceneObject* root = levelTemplate ? app->GetEngine().GetResources().Instantiate(*levelTemplate, parent)
                                                  : nullptr;
        state.PauseTiming();
        if (!root) state.SkipWithError("the level did not load");
        app.reset();
        state.ResumeTiming();
        if (!root) break;
    }
    std::filesystem::remove_all(dataDir, ec);
}
BENCHMARK(FirstLevelOfARun)->DenseRange(1, 3)->ArgName("level")->Iterations(15)->Unit(benchmark::kMillisecond);

// The first level as the game puts it in: read and parsed on a worker while the
// loading screen shows (not timed), built in one frame, put into the scene in another.
// Each frame's share is timed apart; the slower of the two is what a player may feel.
enum class LevelFrame { Build, Instantiate };

void FirstLevelFrame(benchmark::State& state, LevelFrame timed) {
    const int levelId = static_cast<int>(state.range(0)) - 1;
    const auto dataDir = std::filesystem::temp_directory_path() / "kestrun-level-bench-frames";
    std::error_code ec;
    for (auto _ : state) {
        state.PauseTiming();
        auto app = FreshGame(dataDir);
        Engine::SceneObject* parent = StartAndFindLevelParent(*app);
        if (!parent) {
            state.SkipWithError("the game did not start");
            break;
        }
        Kestrun::Utils::PrefetchLevelTemplate(levelId);
        while (Kestrun::Utils::IsLevelTemplateBeingRead(levelId)) std::this_thread::yield();
        if (timed == LevelFrame::Build) state.ResumeTiming();
        auto levelTemplate = Kestrun::Utils::LoadLevelTemplate(levelId);
        if (timed == LevelFrame::Build) state.PauseTiming();
        if (timed == LevelFrame::Instantiate) state.ResumeTiming();
        Engine::SceneObject* root = levelTemplate ? app->GetEngine().GetResources().Instantiate(*levelTemplate, parent)
                                                  : nullptr;
        if (timed == LevelFrame::Instantiate) state.PauseTiming();
        if (!root) state.SkipWithError("the level did not load");
        app.reset();
        state.ResumeTiming();
        if (!root) break;
    }
    std::filesystem::remove_all(dataDir, ec);
}
BENCHMARK_CAPTURE(FirstLevelFrame, build, LevelFrame::Build)
    ->DenseRange(1, 3)->ArgName("level")->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstLevelFrame, instantiate, LevelFrame::Instantiate)
    ->DenseRange(1, 3)->ArgName("level")->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
