#pragma once
// The values particle settings are made of: a range drawn once per particle, and
// a curve or a gradient read over its life (0 when it is born, 1 when it dies).
// They are fixed in size, so a running emitter never reaches the heap for them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/engine/core/Math.h"
#include "platform/engine/core/Reflection.h"

namespace Brindlo::Engine {

// A number drawn per particle, uniform in [min, max].
// Content: a number (every particle gets it) or [min, max] with min <= max.
struct ParticleRange {
    float min = 0;
    float max = 0;

    constexpr ParticleRange() = default;
    constexpr ParticleRange(float value) : min(value), max(value) {}  // a number is a range
    constexpr ParticleRange(float lo, float hi) : min(lo), max(hi) {}
    constexpr bool IsConstant() const { return min == max; }
};

// Keys of a curve or a gradient, in rising time; linear between two keys and flat
// before the first and after the last. A handful is all an effect needs.
inline constexpr std::size_t MaxParticleKeys = 8;

template <class V>
struct ParticleKeys {
    struct Key {
        float t = 0;
        V value{};
    };
    std::array<Key, MaxParticleKeys> keys{};
    std::uint8_t count = 1;

    constexpr ParticleKeys() = default;
    constexpr ParticleKeys(V value) { keys[0] = {0, value}; }  // one value: flat

    constexpr V Evaluate(float t) const {
        if (t <= keys[0].t || count == 1) return keys[0].value;
        for (std::size_t i = 1; i < count; ++i) {
            const Key& hi = keys[i];
            if (t > hi.t) continue;
            const Key& lo = keys[i - 1];
            float span = hi.t - lo.t;
            return span > 0 ? Lerp(lo.value, hi.value, (t - lo.t) / span) : hi.value;
        }
        return keys[count - 1].value;
    }
};

// A number over life (a size factor, say). Content: a number, or [[t, value], ...]
// with t in 0..1, rising (two keys may share a t for a jump), at most 8 keys.
using ParticleCurve = ParticleKeys<float>;
// A colour over life (tint and fade). Content: a colour, or [[t, colour], ...] with
// the rules of a curve; colours as everywhere: [r, g, b, a] or "#RRGGBBAA".
using ParticleGradient = ParticleKeys<Color>;

template <>
struct FieldCodec<ParticleRange> {
    static constexpr std::string_view kind = "range";
    static void Read(const Json& j, ParticleRange& out, LoadContext& ctx, const std::string& path);
};
template <>
struct FieldCodec<ParticleCurve> {
    static constexpr std::string_view kind = "curve";
    static void Read(const Json& j, ParticleCurve& out, LoadContext& ctx, const std::string& path);
};
template <>
struct FieldCodec<ParticleGradient> {
    static constexpr std::string_view kind = "gradient";
    static void Read(const Json& j, ParticleGradient& out, LoadContext& ctx, const std::string& path);
};

}  // namespace Brindlo::Engine
