/*
 * Shapes tween progress, either by a named ease with two parameters or by a custom curve made from
 * keys or a function. Named eases get their parameters completed and their time clamped to 0..1
 * first, while a curve takes time as given.
 */
#include <algorithm>

#include "engine/tween/EaseMath.h"
#include "engine/tween/Store.h"

namespace Brindlo::Engine {

EaseParams DefaultEaseParams(Ease ease) {
    switch (ease) {
        case Ease::InBack:
        case Ease::OutBack:
        case Ease::InOutBack: return {1.70158f, 0};
        case Ease::InElastic:
        case Ease::OutElastic: return {1, 0.3f};
        case Ease::InOutElastic: return {1, 0.45f};
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return {3, 0};
        default: return {};
    }
}

// Only b of the elastic eases is replaced: InOutElastic with {2, 0} becomes {2, 0.45}.
EaseParams TweenDetail::ResolveParams(Ease ease, EaseParams params) {
    // A zero period would divide by zero; it means "the usual one".
    if ((ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic) && params.b <= 0)
        params.b = DefaultEaseParams(ease).b;
    return params;
}

float EaseValue(Ease ease, float t) { return EaseValue(ease, t, DefaultEaseParams(ease)); }

float EaseValue(Ease ease, float t, EaseParams params) {
    return TweenDetail::Evaluate(ease, TweenDetail::ResolveParams(ease, params), Clamp01(t));
}

std::shared_ptr<const EaseCurve> EaseCurve::FromKeys(std::vector<Key> keys, bool smooth) {
    auto curve = std::make_shared<EaseCurve>();
    // Stable, so keys with equal times keep their given order; the later one wins at that exact
    // time, which allows a sudden jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    curve->keys_ = std::move(keys);
    curve->smooth_ = smooth;
    return curve;
}

std::shared_ptr<const EaseCurve> EaseCurve::FromFunction(std::function<float(float)> function) {
    auto curve = std::make_shared<EaseCurve>();
    curve->function_ = std::move(function);
    return curve;
}

float EaseCurve::Evaluate(float t) const {
    if (function_) return function_(t);
    // Also reached when the curve was made from an empty function; time then passes through
    // unchanged.
    if (keys_.empty()) return t;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // Finds the first key after t. With keys at 0, 0.5 and 1, t = 0.6 gives i = 1 and u = 0.2.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.time; });
    std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
    const Key& a = keys_[i];
    const Key& b = keys_[i + 1];
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1;
    if (!smooth_) return Lerp(a.value, b.value, u);
    // Catmull-Rom tangents (slopes per unit time), clamped at the ends.
    auto slope = [this](std::size_t k) {
        std::size_t lo = k == 0 ? 0 : k - 1;
        std::size_t hi = k + 1 < keys_.size() ? k + 1 : k;
        float dt = keys_[hi].time - keys_[lo].time;
        return dt > 0 ? (keys_[hi].value - keys_[lo].value) / dt : 0.0f;
    };
    // The blend below runs over u, so slopes per unit time are scaled by the segment's length:
    // slope 2 over 0.5 gives 1.
    float m0 = slope(i) * span;
    float m1 = slope(i + 1) * span;
    float u2 = u * u;
    float u3 = u2 * u;
    return (2 * u3 - 3 * u2 + 1) * a.value + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.value +
           (u3 - u2) * m1;
}

}  // namespace Brindlo::Engine
