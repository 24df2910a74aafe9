#pragma once
// Names of an enumeration's values, for content that gives a name or a number:
//
//   template <> struct EnumTraits<ClipType> {
//       static constexpr std::array<EnumEntry, 2> entries{{{"Normal", 0}, {"Story", 1}}};
//   };
#include <array>
#include <string_view>
#include <type_traits>

namespace Brindlo::Engine {

struct EnumEntry {
    std::string_view name;
    int value;
};
template <class E>
struct EnumTraits;  // specialise: static constexpr std::array<EnumEntry, N> entries{...};

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::entries; };

template <ReflectedEnum E>
std::string_view EnumName(E value) {
    for (auto& e : EnumTraits<E>::entries)
        if (e.value == static_cast<int>(value)) return e.name;
    return {};
}

}  // namespace Brindlo::Engine
