#pragma once
// A headless engine on the virtual clock for tests: its own temporary data
// folder (a real SQLite store), the game composed as the app composes it, and
// the null services.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Lookup.h"
#include "tests/support/TempDir.h"

namespace Brindlo::Testing {

struct TestEngineOptions {
    std::filesystem::path resources;  // default: fixtures/game
    std::filesystem::path dataDir;    // default: a fresh temp folder
    bool gameTypes = true;  // compose the game: engine modules and component types
    bool nullServices = true;
    std::uint64_t seed = 1;
};

class TestEngine {
public:
    explicit TestEngine(TestEngineOptions options = {});
    ~TestEngine();

    Engine::Engine& engine() { return *engine_; }
    Engine::Scene& scene() { return engine_->GetScene(); }
    const std::filesystem::path& DataDir() const { return dataDir_; }

    void Frame() { engine_->Frame(Delta); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Frames until `seconds` of game time have passed (at time scale 1).
    void Run(double seconds) { engine_->RunFor(seconds, Delta); }
    double Now() const { return engine_->Time().time; }

    // Instantiates template JSON text; a content error fails the test (LookupFailure),
    // so the object returned is never null.
    Engine::SceneObject* Instantiate(const std::string& json, Engine::SceneObject* parent = nullptr);

    // The object at `path` from the scene's roots, and a component of it; a missing
    // one fails the test with the path (tests/support/Lookup.h).
    Engine::SceneObject& At(std::string_view path) { return Testing::Find(scene(), path); }
    template <class C>
    C& Get(std::string_view path) {
        return Testing::Get<C>(scene(), path);
    }

    static constexpr double Delta = 1.0 / 60.0;

private:
    std::unique_ptr<TempDir> ownDir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine::Engine> engine_;
};

}  // namespace Brindlo::Testing
