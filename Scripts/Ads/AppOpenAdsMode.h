#pragma once
#include <array>

#include "platform/engine/core/Reflection.h"

namespace Brindlo::Ads {

// When an app-open ad may show.
enum class AppOpenAdsMode { None = 0, CoolStarts = 1, AppSwitch = 2, Both = 3 };

}  // namespace Brindlo::Ads

template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Ads::AppOpenAdsMode> {
    static constexpr std::array<EnumEntry, 4> entries{{{"None", 0}, {"CoolStarts", 1}, {"AppSwitch", 2}, {"Both", 3}}};
};
