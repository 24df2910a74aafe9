#pragma once
#include <array>

#include "platform/engine/core/Reflection.h"

namespace Brindlo::Kestrun {

// The look of one stage's mark on the progress bar.
enum class ProgressBarItemType { Normal = 0, Pass = 1, Fail = 2 };

}  // namespace Brindlo::Kestrun

template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Kestrun::ProgressBarItemType> {
    static constexpr std::array<EnumEntry, 3> entries{{{"Normal", 0}, {"Pass", 1}, {"Fail", 2}}};
};
