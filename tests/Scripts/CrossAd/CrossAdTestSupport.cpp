/*
 * Builds the fixture game for the cross-promotion tests on an engine whose store links go to a
 * recorder. The constructor loads no scene, so a test can set its configuration and services
 * before calling Start. RunUntil then advances frames until a condition holds or time runs out.
 */
#include "tests/Scripts/CrossAd/CrossAdTestSupport.h"

#include <gtest/gtest.h>

#include "platform/engine/core/Resources.h"

namespace Brindlo::Testing {

namespace {
TestEngineOptions FixtureGame() {
    TestEngineOptions options;
    options.resources = FixturesDir() / "crossad";
    return options;
}
}  // namespace

CrossAdGame::CrossAdGame() : t(FixtureGame()), opener(std::make_shared<RecordingUrlOpener>(t.engine())) {
    engine().ProvideService<Engine::IUrlOpener>(opener);
}

CrossAdGame::~CrossAdGame() = default;

void CrossAdGame::Start() {
    auto scene = engine().GetResources().LoadTemplate("Scenes/Main");
    Need(engine().GetResources().Instantiate(Need(scene.get(), "the fixture scene Scenes/Main")),
         "the built scene Scenes/Main");
    t.Frames(3);
}

bool CrossAdGame::RunUntil(const std::function<bool()>& done, double seconds) {
    // The deadline is measured on the engine's clock, and the condition is tested before each
    // frame.
    for (double until = t.Now() + seconds; t.Now() < until; t.Frame())
        if (done()) return true;
    return done();
}

}  // namespace Brindlo::Testing
