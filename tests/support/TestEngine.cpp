#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "Scripts/GameTypes.h"
#include "services/null/NullServices.h"

namespace Brindlo::Testing {

TempDir::TempDir() {
    std::random_device entropy;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() / ("kestrun-test-" + std::to_string(entropy()));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path FixturesDir() {
    const char* dir = std::getenv("KESTRUN_TEST_RESOURCES");
    return dir ? std::filesystem::path(dir) : std::filesystem::path("tests/fixtures");
}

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
    if (options.gameTypes) Kestrun::RegisterGameTypes(engine_->Types());
    if (options.nullServices) Services::ProvideNullServices(*engine_);
}

TestEngine::~TestEngine() = default;

Engine::SceneObject* TestEngine::Instantiate(const std::string& json, Engine::SceneObject* parent) {
    std::string error;
    auto parsed = Engine::Resources::Parse("test.json", json, &error);
    EXPECT_TRUE(parsed) << error;
    if (!parsed) return nullptr;
    Engine::LogCapture log;
    Engine::SceneObject* object = engine_->GetResources().Instantiate(*parsed, parent);
    EXPECT_TRUE(object) << log.Text();
    return object;
}

}  // namespace Brindlo::Testing
