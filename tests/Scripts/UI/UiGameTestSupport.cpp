/*
 * Builds the engine that the game's UI tests run on, with fixture resources, the game's component
 * types, a 1080 by 1920 screen, the UI and the tweens, and loads a scene by instantiating its
 * template, with both results passed through Need.
 */
#include "tests/Scripts/UI/UiGameTestSupport.h"

#include "Scripts/UI/UiGameTypes.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Kestrun::Testing {

namespace {
Brindlo::Testing::TestEngineOptions Options() {
    Brindlo::Testing::TestEngineOptions options;
    options.resources = Brindlo::Testing::FixturesDir() / "ui_game";
    return options;
}
}  // namespace

// The comma expression registers the game's types before the UI driver is made. Both use the
// engine inside t, so t has to be built first.
UiGame::UiGame() : t(Options()), ui((RegisterUiGameTypes(t.engine().Types()), t.engine())) {
    t.engine().SetScreenSize(1080, 1920);
    Engine::Ui::InstallUi(t.engine());
    Engine::TweenSystem::Install(t.engine());
}

Engine::SceneObject* UiGame::Load(const std::string& path) {
    auto scene = engine().GetResources().LoadTemplate(path);
    auto& resources = engine().GetResources();
    return &Brindlo::Testing::Need(resources.Instantiate(Brindlo::Testing::Need(scene.get(), "template " + path)),
                                   "the built template " + path);
}

}  // namespace Brindlo::Kestrun::Testing
