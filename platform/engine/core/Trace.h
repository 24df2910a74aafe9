#pragma once
// What the engine tells observers, for tracing and recording runs. Both are off
// by default: the engine holds null pointers and the hot paths test one of them.
//
//   ITraceSink      one report per event-bus dispatch and per preference write
//   IInputObserver  the input each frame handled, focus and screen-size changes
//
// The trace itself (a file of JSON lines) and the recorder live in engine/core;
// ActiveTraceSink() (Engine.h) is the running engine's sink.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <variant>

#include "platform/engine/core/JsonFwd.h"

#include "platform/engine/core/Fwd.h"
#include "platform/engine/core/Ref.h"

namespace Brindlo::Engine {

// One argument of a dispatch as the trace writes it: null, a bool, a whole number
// (signed or not, as the argument was), a floating-point number or a string.
using TraceArg = std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string>;

class ITraceSink {
public:
    virtual ~ITraceSink() = default;
    // `eventType` is the dynamic type of the event; `instanceName` names this event
    // when one class serves several (the ad manager's notifications), else it is
    // empty; `payload` holds its arguments in order.
    virtual void OnDispatch(const std::type_info& eventType, std::string_view instanceName,
                            std::span<const TraceArg> payload) = 0;
    // `value` is the number or string written, or null for a deleted key.
    virtual void OnPreferenceWrite(std::string_view key, const Json& value) = 0;
};

class IInputObserver {
public:
    virtual ~IInputObserver() = default;
    // After the input step of frame `frame` took the queued events.
    virtual void OnFrameInput(std::uint64_t frame, const InputQueue& input) = 0;
    // Between frames, after frame `frame` (0: before the first one).
    virtual void OnFocus(std::uint64_t frame, bool hasFocus) = 0;
    virtual void OnScreenSize(std::uint64_t frame, int width, int height) = 0;
};

// The path of a scene object from its scene root, of a component its object's
// path; null for anything else or a destroyed object.
TraceArg TraceObjectName(const Object* object);

// An argument as a trace shows it: numbers, bools and strings as themselves,
// enums as numbers, engine objects and Refs as their path, anything else null.
template <class T>
TraceArg TraceValue(const T& value) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<V>) {
        if constexpr (std::is_signed_v<V>) return static_cast<std::int64_t>(value);
        else return static_cast<std::uint64_t>(value);
    } else if constexpr (std::is_floating_point_v<V>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_enum_v<V>) {
        return TraceValue(static_cast<std::underlying_type_t<V>>(value));
    } else if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
        return value ? TraceArg(std::string(value)) : TraceArg(nullptr);
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (requires { value.Get(); value.IsStale(); }) {
        return TraceObjectName(value.Get());
    } else if constexpr (std::is_pointer_v<V> &&
                         std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<V>>>) {
        return TraceObjectName(value);
    } else if constexpr (std::is_base_of_v<Object, V>) {
        return TraceObjectName(&value);
    } else {
        return nullptr;
    }
}

template <class... Args>
std::array<TraceArg, sizeof...(Args)> TracePayload(const Args&... args) {
    return {TraceValue(args)...};
}

}  // namespace Brindlo::Engine
