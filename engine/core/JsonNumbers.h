#pragma once
// Range checks shared by the codecs that read numbers from content.
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace Brindlo::Engine::Detail {

// Whole numbers an int holds; JSON's unsigned values above INT64_MAX would wrap if read as signed.
inline bool FitsInt(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX);
    auto v = j.get<std::int64_t>();
    return v >= INT32_MIN && v <= INT32_MAX;
}

// Converting a double beyond the float range is undefined, not infinity.
inline bool FitsFloat(double v) { return std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max()); }

}  // namespace Brindlo::Engine::Detail
