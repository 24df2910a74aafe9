#pragma once
#include <array>

#include "platform/engine/core/Reflection.h"

namespace Brindlo::Kestrun {

enum class RunningMode { Production = 0, StageBuilding = 1, Development = 2 };

// The design-time configuration, loaded from "0GameConfig/GameConfig".
struct GameConfig {
    static constexpr const char* PATH = "0GameConfig/GameConfig";

    RunningMode runningMode = RunningMode::Production;
    int levelCount = 40;
    int timeStepShowInter = 30;   // seconds between interstitials
    int timeStartShowInter = 30;  // seconds after start before the first

    // A missing or bad asset gives the defaults above, with the fault logged.
    static GameConfig Load();
};

}  // namespace Brindlo::Kestrun

template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Kestrun::RunningMode> {
    static constexpr std::array<EnumEntry, 3> entries{{{"Production", 0}, {"StageBuilding", 1}, {"Development", 2}}};
};
