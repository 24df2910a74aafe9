#pragma once
// Shared set-up of the particle tests: a headless engine on the particle fixtures
// with the render, UI and particle types, templates built from JSON text, and the
// renderer's own draw-list walk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/particles/Particles.h"
#include "platform/engine/ui/Ui.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Lookup.h"

namespace Brindlo::Engine::Testing {

inline constexpr double FrameDelta = 1.0 / 60.0;

using Brindlo::Testing::Find;
using Brindlo::Testing::Get;

// Names the rows of a case table (each has a `name`) for gtest's listing.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& row) const {
        return row.param.name;
    }
};

inline std::filesystem::path ParticleFixtures() {
    return Brindlo::Testing::FixturesDir() / "particles";
}

inline std::unique_ptr<Engine> ParticleEngine(std::uint64_t seed = 5, int width = 1000, int height = 1000) {
    EngineOptions options;
    options.resourcesDir = ParticleFixtures();
    options.seed = seed;
    options.screenWidth = width;
    options.screenHeight = height;
    auto engine = std::make_unique<Engine>(options);
    RegisterRenderTypes(engine->Types());
    Ui::RegisterUiTypes(engine->Types());
    InstallParticles(*engine);
    return engine;
}

// The content errors of a template given as JSON text.
inline std::vector<std::string> ErrorsOf(Engine& engine, const std::string& json) {
    std::string error;
    auto parsed = Resources::Parse("test", json, &error);
    if (!parsed) return {error};
    return engine.GetResources().Check(*parsed);
}

// Builds a template given as JSON text into the scene; a content error fails the test.
inline SceneObject& Build(Engine& engine, const std::string& json, SceneObject* parent = nullptr) {
    using Brindlo::Testing::LookupFailure;
    std::string error;
    auto parsed = Resources::Parse("test", json, &error);
    if (!parsed) throw LookupFailure("test template: " + error);
    auto errors = engine.GetResources().Check(*parsed);
    if (!errors.empty()) throw LookupFailure("test template: " + errors.front());
    return Brindlo::Testing::Need(engine.GetResources().Instantiate(*parsed, parent), "the built test template");
}

// An emitter on an object of its own, with `fields` (JSON members) on top of the defaults.
inline ParticleEmitter& BuildEmitter(Engine& engine, const std::string& fields, SceneObject* parent = nullptr) {
    SceneObject& o = Build(engine, R"({"name": "Emitter", "components": [{"type": "ParticleEmitter")" +
                                       (fields.empty() ? "" : ", " + fields) + "}]}",
                           parent);
    return Brindlo::Testing::Get<ParticleEmitter>(o);
}

// An object or component the test set up itself; a missing one fails the test.
template <class T>
T& Need(T* p) {
    return Brindlo::Testing::Need(p, "what the test set up");
}

inline void Frames(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.Frame(FrameDelta);
}

inline DrawList Draw(Engine& engine) {
    DrawList list;
    BuildDrawList(engine.GetScene(), engine.ScreenWidth(), engine.ScreenHeight(), list);
    return list;
}

}  // namespace Brindlo::Engine::Testing
