#pragma once
// The kinds content stores by number (an action's actionType, a clip's clipType).
// A number the enumeration does not hold makes a component that does nothing,
// not a level that fails to load: the value is kept as authored, the load reports
// it as a content error and goes on. Names must still be names of the enumeration.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/Reflection.h"

namespace Brindlo::Kestrun {

template <Engine::ReflectedEnum E>
bool IsKnownKind(E value) {
    for (const auto& entry : Engine::EnumTraits<E>::entries)
        if (entry.value == static_cast<int>(value)) return true;
    return false;
}

// The value's name, or "<field> <number>" for a number outside the table.
template <Engine::ReflectedEnum E>
std::string KindName(E value, std::string_view field) {
    if (IsKnownKind(value)) return std::string(Engine::EnumName(value));
    return std::string(field) + " " + std::to_string(static_cast<int>(value));
}

// Reads `j` into `out`; an unknown number is kept and reported as
// "file:path: no <what> <number>: <outcome>".
template <Engine::ReflectedEnum E>
void ReadContentKind(const Engine::Json& j, E& out, Engine::LoadContext& ctx, const std::string& path,
                     std::string_view what, std::string_view outcome) {
    constexpr auto Least = std::numeric_limits<int>::min(), Most = std::numeric_limits<int>::max();
    const bool fits = j.is_number_unsigned() ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(Most)
                                             : j.is_number_integer() && j.get<std::int64_t>() >= Least &&
                                                   j.get<std::int64_t>() <= Most;
    if (fits && !IsKnownKind(static_cast<E>(j.get<int>()))) {
        out = static_cast<E>(j.get<int>());
        Engine::Log::ContentError(ctx.File(), path,
                                  "no " + std::string(what) + " " + j.dump() + ": " + std::string(outcome));
        return;
    }
    int value = 0;
    if (Engine::Detail::ReadEnum(j, Engine::EnumTraits<E>::entries, value, ctx, path)) out = static_cast<E>(value);
}

}  // namespace Brindlo::Kestrun
