/*
 * Reads a kind stored by number or name, letting unknown numbers through with a content error and
 * leaving the rest to the engine's enum reader.
 */
#include "Scripts/GameControl/ContentKind.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/core/FieldCodec.h"
#include "platform/engine/core/Log.h"

namespace Brindlo::Kestrun {

bool ReadContentKindValue(const Engine::Json& j, std::span<const Engine::EnumEntry> entries, int& value,
                          Engine::LoadContext& ctx, const std::string& path, std::string_view what,
                          std::string_view outcome) {
    constexpr auto Least = std::numeric_limits<int>::min(), Most = std::numeric_limits<int>::max();
    // Unsigned values are tested first and as unsigned: read as int64, 18446744073709551615 would
    // turn into -1 and seem to fit.
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Most)
                                             : j.is_number_integer() && j.get<std::int64_t>() >= Least &&
                                                   j.get<std::int64_t>() <= Most;
    if (fits) {
        const int number = j.get<int>();
        bool known = false;
        for (const auto& entry : entries) known = known || entry.value == number;
        if (!known) {
            value = number;
            Engine::Log::ContentError(ctx.File(), path,
                                      "no " + std::string(what) + " " + j.dump() + ": " + std::string(outcome));
            // True makes the caller store the unknown number.
            return true;
        }
    }
    // Known numbers, names, fractions and numbers too large for int end up here.
    return Engine::Detail::ReadEnum(j, entries, value, ctx, path);
}

}  // namespace Brindlo::Kestrun
