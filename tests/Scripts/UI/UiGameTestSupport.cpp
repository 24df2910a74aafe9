#include "tests/Scripts/UI/UiGameTestSupport.h"

#include <gtest/gtest.h>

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

UiGame::UiGame() : t(Options()), ui((RegisterUiGameTypes(t.engine().Types()), t.engine())) {
    t.engine().SetScreenSize(1080, 1920);
    Engine::Ui::InstallUi(t.engine());
    Engine::TweenSystem::Install(t.engine());
}

Engine::SceneObject* UiGame::Load(const std::string& path) {
    auto scene = engine().GetResources().LoadTemplate(path);
    if (!scene) {
        ADD_FAILURE() << "cannot load " << path;
        return nullptr;
    }
    return engine().GetResources().Instantiate(*scene);
}

Engine::SceneObject* UiGame::Find(const std::string& path) {
    for (std::size_t i = 0; i < scene().RootCount(); ++i)
        if (auto* found = scene().Root(i).Find(path)) return found;
    ADD_FAILURE() << "no object " << path;
    return nullptr;
}

}  // namespace Brindlo::Kestrun::Testing
