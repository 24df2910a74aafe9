#pragma once
// Internal: the small sums the emitter shares between stepping and drawing.
#include <cmath>
#include <cstdint>

#include "platform/engine/core/Math.h"

namespace Brindlo::Engine::Particles {

// A cycle or a life shorter than this is taken as this: a zero would loop forever
// within one step or divide by zero when drawing.
inline constexpr float ShortestCycle = 0.01f;
inline constexpr float ShortestLife = 0.001f;

constexpr Affine2 Scaled(float s) { return {s, 0, 0, s, 0, 0}; }
// The transform without its translation: for velocities and offsets.
constexpr Vec2 Linear(const Affine2& m, Vec2 v) { return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y}; }
// How much the transform scales lengths, on average over its two axes.
inline float ScaleOf(const Affine2& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// splitmix64: a tiny, fast stream whose whole state is one number.
inline std::uint64_t NextBits(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
// Uniform in [0, 1), from the top 24 bits (a float holds exactly that many).
inline float NextUnit(std::uint64_t& state) {
    return static_cast<float>(NextBits(state) >> 40) * (1.0f / 16777216.0f);
}

}  // namespace Brindlo::Engine::Particles
