#pragma once
// A headless engine with the tween system installed, stepped in eighths of a
// second so elapsed times add up exactly, and a journal for callback order.
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Engine::Testing {

using Journal = std::vector<std::string>;

// Stand-in for the widgets to come: plain fields a tween animates in place.
class Widget : public Component {
public:
    float alpha = 1;
    Vec2 anchored{};
    Color tint = Color::White();
};

class TweenTest : public ::testing::Test {
protected:
    static constexpr double Step = 0.125;

    static EngineOptions Options() {
        EngineOptions options;
        options.seed = 11;
        return options;
    }

    // `seconds` of frames of `Step`.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += Step) engine.Frame(Step);
    }
    SceneObject& NewObject(const std::string& name = "Card") { return engine.GetScene().CreateObject(name); }
    Widget& NewWidget(const std::string& name = "Widget") { return NewObject(name).AddComponent<Widget>(); }
    void Destroy(SceneObject& object) { engine.GetScene().Destroy(object); }
    std::function<void()> Note(std::string what) {
        return [this, what = std::move(what)] { journal.push_back(what); };
    }

    Engine engine{Options()};
    TweenSystem& tweens = TweenSystem::Install(engine);
    Journal journal;
};

}  // namespace Brindlo::Engine::Testing
