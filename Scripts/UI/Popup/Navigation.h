#pragma once
#include <array>

#include "platform/engine/core/Reflection.h"

namespace Brindlo::Kestrun {

// What a popup is doing with an ad.
enum class Navigation { NoWhere = 0, RestartLevel = 1, ContinueStage = 2, NextLevel = 3, NextStage = 4 };

}  // namespace Brindlo::Kestrun

template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Kestrun::Navigation> {
    static constexpr std::array<EnumEntry, 5> entries{
        {{"NoWhere", 0}, {"RestartLevel", 1}, {"ContinueStage", 2}, {"NextLevel", 3}, {"NextStage", 4}}};
};
