/*
 * Reads keyframed timelines: KeyAt finds the key in force at a time, CurveValue eases the fraction
 * towards the next key, and Sample joins both into interpolated values.
 */
#include "platform/engine/skeleton/Animation.h"

#include <algorithm>

namespace Brindlo::Engine::Skeletal {

const Animation& Animation::Empty() {
    static const Animation empty = [] {
        Animation a;
        a.name_ = "<empty>";
        return a;
    }();
    return empty;
}

// Needs ascending times. For keys at 0, 1 and 2, time 1 and time 1.9 both give key 1; a time
// before the first key gives 0.
std::size_t Animation::KeyAt(std::span<const float> times, float time) {
    auto it = std::upper_bound(times.begin(), times.end(), time);
    return it == times.begin() ? 0 : static_cast<std::size_t>(it - times.begin()) - 1;
}

float Animation::CurveValue(const Curve& curve, float percent) const {
    switch (curve.type) {
        case CurveType::Linear: return percent;
        case CurveType::Stepped: return 0;
        case CurveType::Bezier: break;
    }
    // Interior points are sampled at even steps of the curve parameter, so x is
    // non-decreasing (control x values lie in [0, 1]); find the segment around percent.
    const float* pts = bezier_.data() + curve.samples;
    float px = 0, py = 0;
    for (int i = 0; i < BezierSegments - 1; ++i) {
        float x = pts[2 * i], y = pts[2 * i + 1];
        if (percent <= x) {
            float span = x - px;
            return span > 0 ? py + (y - py) * (percent - px) / span : y;
        }
        px = x;
        py = y;
    }
    float span = 1 - px;
    return span > 0 ? py + (1 - py) * (percent - px) / span : 1;
}

void Animation::Sample(const CurveTimeline& timeline, float time, float* out) const {
    const std::size_t stride = timeline.stride;
    const std::size_t keys = timeline.times.size();
    const float* v = timeline.values.data();
    std::size_t i = KeyAt(timeline.times, time);
    // Holds the end keys outside the keyed range.
    if (i + 1 >= keys || time <= timeline.times[i]) {
        std::copy_n(v + i * stride, stride, out);
        return;
    }
    float t0 = timeline.times[i], t1 = timeline.times[i + 1];
    // With 10 at time 1 and 20 at time 3 on a linear curve, time 1.5 gives 0.25 and so 12.5.
    float percent = t1 > t0 ? (time - t0) / (t1 - t0) : 1;
    float f = CurveValue(timeline.curves[i], percent);
    const float* a = v + i * stride;
    const float* b = a + stride;
    for (std::size_t k = 0; k < stride; ++k) out[k] = a[k] + (b[k] - a[k]) * f;
}

}  // namespace Brindlo::Engine::Skeletal
