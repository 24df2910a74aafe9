#pragma once
// Small pieces the local stand-ins share.
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <string_view>

#include "platform/engine/core/JsonText.h"

namespace Brindlo::Services {

// A remote configuration answer, and each value kept of it: no real template comes near.
inline constexpr Engine::JsonLimits RemoteAnswerLimits{1u << 20, 32};

// Wall-clock time (dates of events, notification fire times, ad expiry). Tests
// pass their own; empty means the system clock.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

inline std::chrono::system_clock::time_point Now(const WallClock& clock) {
    return clock ? clock() : std::chrono::system_clock::now();
}

inline double UnixSeconds(std::chrono::system_clock::time_point t) {
    return std::chrono::duration<double>(t.time_since_epoch()).count();
}

inline std::chrono::system_clock::time_point FromUnixSeconds(double seconds) {
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds)));
}

// One service's own random stream, derived from the engine's seed and the
// service's name, so one service's draws never shift another's. Used only on the
// courier's worker, in request order.
class RandomStream {
public:
    RandomStream(std::uint64_t seed, std::string_view name) : generator_(Mix(seed, name)) {}
    // Uniform in [0, 1).
    double Draw() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator_); }

private:
    static std::uint64_t Mix(std::uint64_t seed, std::string_view name) {
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a of the name, then splitmix
        for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        std::uint64_t z = seed ^ h;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    std::mt19937_64 generator_;
};

}  // namespace Brindlo::Services
