#pragma once
// How near a due time counts as reached, for the engine and the stand-ins alike.
//
// Frame times are sums of float deltas and waits are floats, each off by up to one
// part in 2^24. The rounding grows with the span waited, so the tolerance does too:
// a wait of 0.5 s and one of 1000 s must both end in the frame they land on.
namespace Brindlo::Engine::Detail {

inline double DueTolerance(double span) {
    constexpr double Floor = 1e-5;
    return Floor + (span > 0 ? span : 0) * 0x1p-22;
}

inline bool IsDue(double now, double due, double span) { return now + DueTolerance(span) >= due; }

}  // namespace Brindlo::Engine::Detail
