#pragma once
// Easing: the shape of a tween's progress over its duration.
//
//   float k = EaseValue(Ease::OutBack, 0.5f);   // 0..1 in, eased value out
//
// Every built-in ease maps 0 to 0 and 1 to 1; Back and Elastic overshoot in
// between. Content names eases by their enum name ("OutQuad"), see EnumTraits.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/core/Reflection.h"

namespace Brindlo::Engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // Blinks between start and end `count` times, landing on the end.
    Flash, InFlash, OutFlash, InOutFlash,
    // A curve given by the game (EaseCurve); set through SetEase(curve).
    Custom,
};

// The two numbers some eases take:
//   Back:    a = overshoot (1.70158)
//   Elastic: a = amplitude (1), b = period (0.3; 0.45 for InOutElastic)
//   Flash:   a = number of flashes (3)
// Others ignore them.
struct EaseParams {
    float a = 0;
    float b = 0;
};
EaseParams DefaultEaseParams(Ease ease);

// Eased value of `t` in [0, 1] (clamped). Custom evaluates as Linear here.
float EaseValue(Ease ease, float t);
float EaseValue(Ease ease, float t, EaseParams params);

// A custom progress curve: keyframes (time in [0, 1], value) or a function.
// Shared between tweens; immutable once built.
class EaseCurve {
public:
    struct Key {
        float time;
        float value;
    };
    // Keys are sorted by time; `smooth` passes through them with Catmull-Rom
    // tangents instead of straight segments. Empty keys give the identity.
    static std::shared_ptr<const EaseCurve> FromKeys(std::vector<Key> keys, bool smooth = true);
    static std::shared_ptr<const EaseCurve> FromFunction(std::function<float(float)> function);

    float Evaluate(float t) const;

private:
    std::vector<Key> keys_;
    std::function<float(float)> function_;
    bool smooth_ = true;
};

template <>
struct EnumTraits<Ease> {
    static constexpr std::array<EnumEntry, 35> entries{{
        {"Linear", 0},
        {"InSine", 1}, {"OutSine", 2}, {"InOutSine", 3},
        {"InQuad", 4}, {"OutQuad", 5}, {"InOutQuad", 6},
        {"InCubic", 7}, {"OutCubic", 8}, {"InOutCubic", 9},
        {"InQuart", 10}, {"OutQuart", 11}, {"InOutQuart", 12},
        {"InQuint", 13}, {"OutQuint", 14}, {"InOutQuint", 15},
        {"InExpo", 16}, {"OutExpo", 17}, {"InOutExpo", 18},
        {"InCirc", 19}, {"OutCirc", 20}, {"InOutCirc", 21},
        {"InBack", 22}, {"OutBack", 23}, {"InOutBack", 24},
        {"InElastic", 25}, {"OutElastic", 26}, {"InOutElastic", 27},
        {"InBounce", 28}, {"OutBounce", 29}, {"InOutBounce", 30},
        {"Flash", 31}, {"InFlash", 32}, {"OutFlash", 33}, {"InOutFlash", 34},
    }};
};

}  // namespace Brindlo::Engine
