#pragma once
// The kinds content stores by number (an action's actionType, a clip's clipType).
// A number the enumeration does not hold makes a component that does nothing,
// not a level that fails to load: the value is kept as authored, the load reports
// it as a content error and goes on. Names must still be names of the enumeration.
#include <span>
#include <string>
#include <string_view>

#include "platform/engine/core/Enums.h"
#include "platform/engine/core/LoadContext.h"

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

// Reads `j` into `value`: a number outside `entries` is kept and reported as
// "file:path: no <what> <number>: <outcome>". False when `j` holds no value.
bool ReadContentKindValue(const Engine::Json& j, std::span<const Engine::EnumEntry> entries, int& value,
                          Engine::LoadContext& ctx, const std::string& path, std::string_view what,
                          std::string_view outcome);

template <Engine::ReflectedEnum E>
void ReadContentKind(const Engine::Json& j, E& out, Engine::LoadContext& ctx, const std::string& path,
                     std::string_view what, std::string_view outcome) {
    int value = 0;
    if (ReadContentKindValue(j, Engine::EnumTraits<E>::entries, value, ctx, path, what, outcome))
        out = static_cast<E>(value);
}

}  // namespace Brindlo::Kestrun
