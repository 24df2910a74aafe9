// Level and scene templates as the game loads them: read within the template limits,
// built through the type registry, instantiated under an inactive holder (references
// resolved, nothing run) and torn down.
#include <memory>

#include "compose/GameApp.h"
#include "fuzz/FuzzTarget.h"
#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Resources.h"
#include "services/null/NullServices.h"

namespace {

Brindlo::Engine::Engine& GameEngine() {
    static std::unique_ptr<Brindlo::Engine::Engine> engine = [] {
        Brindlo::Engine::EngineOptions options;
        options.resourcesDir = KESTRUN_RESOURCES;
        options.seed = 1;
        options.offline = true;
        auto made = std::make_unique<Brindlo::Engine::Engine>(options);
        Brindlo::App::ComposeGame(*made);
        Brindlo::Services::ProvideNullServices(*made);
        return made;
    }();
    return *engine;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Brindlo;
    Fuzz::QuietLogs();
    Engine::Engine& engine = GameEngine();
    std::string error;
    auto objectTemplate = Engine::Resources::Parse("LevelNormal/Level1", Fuzz::Text(bytes, size), &error);
    if (!objectTemplate) {
        Fuzz::Require(!error.empty());
        return 0;
    }
    if (!engine.GetResources().Check(*objectTemplate).empty()) return 0;
    Engine::SceneObject& holder = engine.GetScene().CreateObject("fuzz");
    holder.SetActive(false);
    engine.GetResources().Instantiate(*objectTemplate, &holder);
    engine.GetScene().Destroy(holder);
    engine.GetScene().FlushDestroys();
    return 0;
}
