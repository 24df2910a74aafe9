/*
 * Builds an engine for a test from its options and turns template text into scene objects. The
 * constructor settles the folders first, because the engine is created from them, then adds the
 * game's types and the null services where asked. Without a dataDir it owns a temporary folder; a
 * folder passed in is left in place afterwards.
 */
#include "tests/support/TestEngine.h"

#include <cstdlib>
#include <random>

#include "compose/GameApp.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Resources.h"
#include "services/null/NullServices.h"

namespace Brindlo::Testing {

TestEngine::TestEngine(TestEngineOptions options) {
    if (options.dataDir.empty()) {
        ownDir_ = std::make_unique<TempDir>();
        dataDir_ = ownDir_->Path();
    } else {
        dataDir_ = options.dataDir;
    }
    Engine::EngineOptions engineOptions;
    engineOptions.dataDir = dataDir_;
    engineOptions.resourcesDir = options.resources.empty() ? FixturesDir() / "game" : options.resources;
    engineOptions.seed = options.seed;
    engine_ = std::make_unique<Engine::Engine>(engineOptions);
    if (options.gameTypes) App::ComposeGame(*engine_);
    if (options.nullServices) Services::ProvideNullServices(*engine_);
}

// Members are destroyed in reverse order, so the engine is gone before its own folder is removed.
TestEngine::~TestEngine() = default;

Engine::SceneObject* TestEngine::Instantiate(const std::string& json, Engine::SceneObject* parent) {
    std::string error;
    auto parsed = Engine::Resources::Parse("test.json", json, &error);
    if (!parsed) throw LookupFailure("the test's template does not parse: " + error);
    // Opened before the build, so that what Instantiate logs can go into the exception.
    Engine::LogCapture log;
    Engine::SceneObject* object = engine_->GetResources().Instantiate(*parsed, parent);
    if (!object) throw LookupFailure("the test's template did not build: " + log.Text());
    return object;
}

}  // namespace Brindlo::Testing
