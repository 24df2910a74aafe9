#pragma once
// The ease formulas, inline so the tween step evaluates them without a call.
// Each is written so that 0 maps to exactly 0 and 1 to exactly 1: a tween that
// rewinds or lands writes its exact start or end value.
#include <cmath>

#include "platform/engine/core/Math.h"
#include "platform/engine/tween/Ease.h"

namespace Brindlo::Engine::TweenDetail {

inline constexpr float HalfPi = Pi * 0.5f;
inline constexpr float TwoPi = Pi * 2.0f;

// Forced inline: the step over a lane evaluates this once per tween, and a call
// there costs as much as the whole update of a simple tween.
#if defined(__GNUC__)
#define KESTRUN_TWEEN_INLINE [[gnu::always_inline]] inline
#else
#define KESTRUN_TWEEN_INLINE inline
#endif

inline float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t >= 1) return 1;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic: amplitude below 1 cannot reach the end, so it is raised to 1 and the
// phase shift chosen so the wave passes through the end value.
inline float ElasticWave(float x, float amplitude, float period) {
    float a = amplitude < 1 ? 1 : amplitude;
    float s = amplitude < 1 ? period / 4 : period / TwoPi * std::asin(1 / a);
    return a * std::sin((x - s) * TwoPi / period);
}

// Flashes: an odd number of straight segments 0→1→0→…→1, one rise per flash,
// each shaped by `shape` (0 linear, 1 in, 2 out, 3 in-out).
inline float FlashValue(float t, float count, int shape) {
    int flashes = count < 1 ? 1 : static_cast<int>(count + 0.5f);
    int segments = 2 * flashes - 1;
    float u = t * static_cast<float>(segments);
    int segment = static_cast<int>(u);
    if (segment >= segments) segment = segments - 1;
    if (segment < 0) segment = 0;
    float f = u - static_cast<float>(segment);
    switch (shape) {
        case 1: f = f * f; break;
        case 2: f = f * (2 - f); break;
        case 3: f = f < 0.5f ? 2 * f * f : 1 - (2 - 2 * f) * (2 - 2 * f) / 2; break;
        default: break;
    }
    return segment % 2 == 0 ? f : 1 - f;
}

KESTRUN_TWEEN_INLINE float Evaluate(Ease ease, const EaseParams& p, float t) {
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * HalfPi);
        case Ease::OutSine: return std::sin(t * HalfPi);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: {
            if (t < 0.5f) return 2 * t * t;
            float u = 2 - 2 * t;
            return 1 - u * u / 2;
        }
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4 * t * t * t;
            float u = 2 - 2 * t;
            return 1 - u * u * u / 2;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: {
            float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8 * t * t * t * t;
            float u = 2 - 2 * t;
            return 1 - u * u * u * u / 2;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = 1 - t;
            return 1 - u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16 * t * t * t * t * t;
            float u = 2 - 2 * t;
            return 1 - u * u * u * u * u / 2;
        }
        case Ease::InExpo: return t <= 0 ? 0 : std::exp2(10 * t - 10);
        case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
        case Ease::InOutExpo:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5f) return (1 - std::sqrt(1 - 4 * t * t)) / 2;
            float u = 2 - 2 * t;
            return (1 + std::sqrt(1 - u * u)) / 2;
        }
        // Back: t²((s+1)t − s) rearranged so the endpoints carry no rounding.
        case Ease::InBack: return t * t * (t + p.a * (t - 1));
        case Ease::OutBack: {
            float u = t - 1;
            return 1 + u * u * (u + p.a * (u + 1));
        }
        case Ease::InOutBack: {
            float s = p.a * 1.525f;
            if (t < 0.5f) {
                float x = 2 * t;
                return x * x * (x + s * (x - 1)) / 2;
            }
            float y = 2 * t - 2;
            return (y * y * (y + s * (y + 1)) + 2) / 2;
        }
        case Ease::InElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return -std::exp2(10 * (t - 1)) * ElasticWave(t - 1, p.a, p.b);
        case Ease::OutElastic:
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            return std::exp2(-10 * t) * ElasticWave(t, p.a, p.b) + 1;
        case Ease::InOutElastic: {
            if (t <= 0) return 0;
            if (t >= 1) return 1;
            float x = 2 * t - 1;
            if (x < 0) return -0.5f * std::exp2(10 * x) * ElasticWave(x, p.a, p.b);
            return 0.5f * std::exp2(-10 * x) * ElasticWave(x, p.a, p.b) + 1;
        }
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::Flash: return FlashValue(t, p.a, 0);
        case Ease::InFlash: return FlashValue(t, p.a, 1);
        case Ease::OutFlash: return FlashValue(t, p.a, 2);
        case Ease::InOutFlash: return FlashValue(t, p.a, 3);
        case Ease::Custom: return t;
    }
    return t;
}

}  // namespace Brindlo::Engine::TweenDetail
