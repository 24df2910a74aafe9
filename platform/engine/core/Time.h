#pragma once
#include <cstdint>

namespace Brindlo::Engine {

// The frame clock. Game time is scaled by timeScale; real time is not.
// Headless runs feed it a fixed delta, so every run is reproducible.
struct Clock {
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start (virtual when headless)
    float deltaTime = 0;          // scaled duration of this frame
    float unscaledDeltaTime = 0;  // real duration of this frame
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall advances at most this much
    std::uint64_t frameCount = 0;
    int targetFrameRate = -1;
};

}  // namespace Brindlo::Engine
