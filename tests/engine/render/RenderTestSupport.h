#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "tests/support/Fixtures.h"

namespace Brindlo::Testing {

inline std::filesystem::path RenderFixtures() {
    return FixturesDir() / "render";
}

// An engine on the render fixtures, preferences in memory, render types known.
inline std::unique_ptr<Engine::Engine> RenderEngine() {
    Engine::EngineOptions options;
    options.resourcesDir = RenderFixtures();
    auto engine = std::make_unique<Engine::Engine>(options);
    Engine::RegisterRenderTypes(engine->Types());
    return engine;
}

}  // namespace Brindlo::Testing
