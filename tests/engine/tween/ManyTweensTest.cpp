// Many tweens of mixed eases, clocks, loops and delays, some killed along the
// way: each one's value is checked every frame against its closed form, so a
// tween stepped twice, skipped, or written through another one's row shows up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "TweenTestSupport.h"

namespace Brindlo::Engine {
namespace {
using Testing::TweenTest;
using Testing::Widget;

struct Expected {
    Widget* widget;
    Tween tween;
    float from, to;
    double delay, duration;
    int loops;
    bool yoyo;
    Ease ease;
    bool unscaled;
    bool killed = false;
    float frozen = 0;

    float At(double scaledTime, double realTime) const {
        double p = (unscaled ? realTime : scaledTime) - delay;
        if (p < 0) return from;
        int k = static_cast<int>(std::floor(p / duration));
        if (k >= loops) return yoyo && loops % 2 == 0 ? from : to;
        double t = (p - k * duration) / duration;
        if (yoyo && k % 2 == 1) t = 1 - t;
        return Lerp(from, to, EaseValue(ease, static_cast<float>(t)));
    }
};

class ManyTweensTest : public TweenTest {};

TEST_F(ManyTweensTest, EveryTweenFollowsItsOwnCurve) {
    constexpr double Frame = 1.0 / 64;  // exact in binary, as are all times below
    std::mt19937 random(3);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const std::array<Ease, 8> eases{Ease::Linear,   Ease::OutQuad,    Ease::InOutCubic, Ease::OutBack,
                                    Ease::InElastic, Ease::OutBounce, Ease::InOutSine,  Ease::Flash};

    std::vector<Expected> all;
    for (int i = 0; i < 300; ++i) {
        Widget& w = NewWidget();
        Expected x{&w, {}, static_cast<float>(pick(10)), static_cast<float>(10 + pick(10)), 0.25 * pick(4),
                   0.25 * (1 + pick(6)), 1 + pick(3), pick(2) == 1, eases[static_cast<std::size_t>(pick(8))],
                   pick(3) == 0};
        w.alpha = x.from;
        x.tween = tweens.To(Field(w, w.alpha), x.to, static_cast<float>(x.duration))
                      .SetEase(x.ease)
                      .SetDelay(static_cast<float>(x.delay))
                      .SetLoops(x.loops, x.yoyo ? LoopType::Yoyo : LoopType::Restart)
                      .SetUpdate(x.unscaled ? TimeMode::Unscaled : TimeMode::Scaled);
        all.push_back(x);
    }
    engine.SetTimeScale(0.5f);

    double scaled = 0;
    double real = 0;
    for (int frame = 0; frame < 64 * 8; ++frame) {
        engine.Frame(Frame);
        real += Frame;
        scaled += Frame / 2;
        for (Expected& x : all) {
            const float value = x.killed ? x.frozen : x.At(scaled, real);
            ASSERT_NEAR(x.widget->alpha, value, 1e-4f) << "tween " << (&x - all.data()) << " at frame " << frame;
        }
        // Kill a few at random, some by handle and some by target, to move rows around.
        for (int k = 0; k < 2; ++k) {
            Expected& x = all[static_cast<std::size_t>(pick(static_cast<int>(all.size())))];
            if (x.killed) continue;
            if (k == 0)
                x.tween.Kill();
            else
                tweens.KillAll(*x.widget);
            x.killed = true;
            x.frozen = x.widget->alpha;
        }
    }
}

}  // namespace
}  // namespace Brindlo::Engine
