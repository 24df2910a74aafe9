#pragma once
// A headless game with the UI toolkit and the game's UI components, on the
// fixtures of tests/fixtures/ui_game, with a 1080x1920 screen.
#include <string>

#include "Scripts/UI/Menu.h"
#include "platform/engine.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/ui/UiDriver.h"
#include "platform/engine/tween/Tween.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun::Testing {

class UiGame {
public:
    UiGame();

    Engine::Engine& engine() { return t.engine(); }
    Engine::Scene& scene() { return t.scene(); }
    // Loads and builds a scene template of the fixtures ("Scenes/Menu").
    Engine::SceneObject* Load(const std::string& path);
    // The object at `path` below any root, and a component of it; a missing one
    // fails the test with the path.
    Engine::SceneObject* Find(const std::string& path) { return &Brindlo::Testing::FindBelowRoots(scene(), path); }
    template <class C>
    C& Get(const std::string& path) {
        return Brindlo::Testing::Get<C>(*Find(path));
    }

    Brindlo::Testing::TestEngine t;
    Engine::Ui::UiDriver ui;
};

}  // namespace Brindlo::Kestrun::Testing
