#pragma once
#include <cstdint>
#include <random>

namespace Brindlo::Engine {

// The engine's one random source. Seeded once per run (fixed by --seed), so a
// run can be replayed exactly.
class Random {
public:
    explicit Random(std::uint64_t seed) : seed_(seed), generator_(seed) {}
    std::uint64_t Seed() const { return seed_; }
    void Reseed(std::uint64_t seed) { seed_ = seed; generator_.seed(seed); }

    // Uniform in [minInclusive, maxExclusive); returns min when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
    }
    // Uniform in [min, max].
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // Uniform in [0, 1).
    float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_); }
    std::uint64_t Next() { return generator_(); }

private:
    std::uint64_t seed_;
    std::mt19937_64 generator_;
};

}  // namespace Brindlo::Engine
