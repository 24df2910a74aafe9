// A steady frame of running emitters allocates nothing: the particles live in
// pools sized once, and every allocation of this test binary is counted
// (tests/support/CountingNew).
#include <gtest/gtest.h>

#include "ParticleTestSupport.h"
#include "tests/support/CountingNew.h"

namespace Brindlo::Engine {
namespace {
using Testing::Build;
using Testing::BuildEmitter;
using Testing::Frames;
using Testing::ParticleEngine;

TEST(ParticleAllocation, SteadyFramesOfRunningEmittersAllocateNothing) {
    auto engine = ParticleEngine();
    std::vector<ParticleEmitter*> emitters;
    for (int i = 0; i < 20; ++i) {
        // Every kind of birth, force and look, in both spaces, births and deaths every frame.
        std::string space = i % 2 ? "World" : "Local";
        emitters.push_back(&BuildEmitter(*engine, R"("simulationSpace": ")" + space + R"(", "rate": 60,
            "bursts": [{"time": 0, "count": 10}, {"time": 0.5, "count": 5}], "duration": 0.75, "maxParticles": 80,
            "lifetime": [0.4, 1.2], "speed": [1, 3], "spread": 90, "size": [0.1, 0.3], "rotation": [0, 360],
            "spin": [-90, 90], "flip": [0.5, 2], "gravity": [0, -4], "drag": 1, "alignToVelocity": true,
            "shape": "Box", "sizeOverLife": [[0, 0], [0.5, 1], [1, 0]], "colorOverLife": [[0, "#FFFFFF"], [1, "#FFFFFF00"]],
            "colors": ["#E8615A", "#F7C948"], "sprites": ["Art/tall.svg", "Art/wide.svg"])"));
        emitters.back()->Owner().LocalPosition() = {static_cast<float>(i), 0, 0};
    }
    // Over a popup: the emitter's rect is resolved every frame to place its births.
    SceneObject& canvas = Build(*engine, R"({"name": "Canvas", "components": [{"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920]}],
      "children": [{"name": "Popup", "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"}],
        "children": [{"name": "Confetti", "components": [{"type": "RectTransform", "anchoredPosition": [0, 400]},
          {"type": "ParticleEmitter", "rate": 80, "maxParticles": 200, "lifetime": [1, 2], "shape": "Line",
           "shapeSize": [11, 0], "direction": 270, "spread": 40, "flip": 1, "gravity": [0, -9], "drag": 1.5}]}]}]})");
    emitters.push_back(canvas.Find("Popup/Confetti")->GetComponent<ParticleEmitter>());
    Frames(*engine, 120);  // warm up: every pool full, every cycle ended at least once

    const long before = Brindlo::Testing::AllocationCount();
    for (int i = 0; i < 300; ++i) engine->Frame(Testing::FrameDelta);
    const long during = Brindlo::Testing::AllocationCount() - before;

    EXPECT_EQ(during, 0);
    for (auto* e : emitters) EXPECT_GT(e->ParticleCount(), 0u);
}

}  // namespace
}  // namespace Brindlo::Engine
