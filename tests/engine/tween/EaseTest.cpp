/*
 * Checks the easing functions at their ends, between them and outside their range, then custom
 * curves and the names used in content. The parameterised tests take their eases from the
 * EnumTraits table, so an ease added there is covered by the end, clamping and continuity checks
 * without a change here. Exact formula values have to be added by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/tween/Tween.h"

namespace Brindlo::Engine {
namespace {

// Custom is not in the table, so the tests below never ask for an ease that needs a curve.
std::vector<Ease> NamedEases() {
    std::vector<Ease> all;
    for (const EnumEntry& e : EnumTraits<Ease>::entries) all.push_back(static_cast<Ease>(e.value));
    return all;
}

class EveryEase : public ::testing::TestWithParam<Ease> {};

TEST_P(EveryEase, StartsAtZeroAndEndsAtOne) {
    // Exact: a tween rewound or landed writes its start or end value through these.
    EXPECT_EQ(EaseValue(GetParam(), 0), 0.0f);
    EXPECT_EQ(EaseValue(GetParam(), 1), 1.0f);
}

// Progress before the start or past the end gives the end values exactly, also for eases that
// overshoot in between.
TEST_P(EveryEase, ClampsProgressOutsideTheUnitRange) {
    EXPECT_EQ(EaseValue(GetParam(), -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(GetParam(), 1.5f), 1.0f);
}

TEST_P(EveryEase, StaysContinuousBetweenItsEnds) {
    // No jumps larger than the steepest built-in (elastic, flash) could make over 1/1000.
    float previous = EaseValue(GetParam(), 0);
    for (int i = 1; i <= 1000; ++i) {
        float value = EaseValue(GetParam(), static_cast<float>(i) / 1000);
        // ASSERT stops at the first jump, so a broken ease does not report up to a thousand
        // failures.
        ASSERT_LT(std::abs(value - previous), 0.05f) << "at t=" << static_cast<float>(i) / 1000;
        previous = value;
    }
}

// The ease's name becomes part of the test's name, so names must be unique and use only characters
// gtest accepts.
INSTANTIATE_TEST_SUITE_P(Ease, EveryEase, ::testing::ValuesIn(NamedEases()),
                         [](const auto& c) { return std::string(EnumName(c.param)); });

// One point on a curve, not always the middle. OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, and
// InOutQuad at 0.75 is 1 - 2 * 0.25^2 = 0.875.
struct Midpoint {
    Ease ease;
    float t;
    float expected;
};

class EaseMidpoints : public ::testing::TestWithParam<Midpoint> {};

TEST_P(EaseMidpoints, MatchTheFormula) {
    EXPECT_NEAR(EaseValue(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Ease, EaseMidpoints,
                         ::testing::Values(Midpoint{Ease::Linear, 0.3f, 0.3f}, Midpoint{Ease::InQuad, 0.5f, 0.25f},
                                           Midpoint{Ease::OutQuad, 0.5f, 0.75f},
                                           Midpoint{Ease::InOutQuad, 0.25f, 0.125f},
                                           Midpoint{Ease::InOutQuad, 0.75f, 0.875f},
                                           Midpoint{Ease::InCubic, 0.5f, 0.125f},
                                           Midpoint{Ease::OutQuint, 0.5f, 0.96875f},
                                           Midpoint{Ease::InOutSine, 0.5f, 0.5f},
                                           Midpoint{Ease::OutSine, 1.0f / 3, 0.5f},
                                           Midpoint{Ease::InExpo, 0.5f, 0.03125f},
                                           Midpoint{Ease::InOutCirc, 0.5f, 0.5f},
                                           Midpoint{Ease::OutBounce, 0.5f, 0.765625f},
                                           Midpoint{Ease::InOutBounce, 0.5f, 0.5f}));

TEST(EaseTest, BackAndElasticOvershoot) {
    // Smallest of 201 evenly spaced samples. These may miss the true extreme, but a result below
    // zero proves that the curve dips there.
    auto lowest = [](Ease e) {
        float m = 1;
        for (int i = 0; i <= 200; ++i) m = std::min(m, EaseValue(e, static_cast<float>(i) / 200));
        return m;
    };
    auto highest = [](Ease e) {
        float m = 0;
        for (int i = 0; i <= 200; ++i) m = std::max(m, EaseValue(e, static_cast<float>(i) / 200));
        return m;
    };
    EXPECT_LT(lowest(Ease::InBack), -0.05f);
    EXPECT_GT(highest(Ease::OutBack), 1.05f);
    EXPECT_LT(lowest(Ease::InOutBack), -0.05f);
    EXPECT_GT(highest(Ease::InOutBack), 1.05f);
    EXPECT_LT(lowest(Ease::InElastic), -0.05f);
    EXPECT_GT(highest(Ease::OutElastic), 1.05f);
    // More overshoot asked, more given.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.6f, {3, 0}), EaseValue(Ease::OutBack, 0.6f, {1, 0}));
    // Back with no overshoot is a plain cubic.
    EXPECT_NEAR(EaseValue(Ease::InBack, 0.5f, {0, 0}), 0.125f, 1e-6f);
    // A zero period means the usual one rather than a division by zero.
    EXPECT_FLOAT_EQ(EaseValue(Ease::OutElastic, 0.3f, {1, 0}), EaseValue(Ease::OutElastic, 0.3f));
}

TEST(EaseTest, FlashBlinksTheAskedNumberOfTimes) {
    // Three flashes: 0→1→0→1→0→1 over five equal segments.
    EaseParams three{3, 0};
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.2f, three), 1, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.4f, three), 0, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.6f, three), 1, 1e-5f);
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.1f, three), 0.5f, 1e-5f);
    int reachedEnd = 0;
    bool atEnd = false;
    for (int i = 0; i <= 1000; ++i) {
        bool now = EaseValue(Ease::OutFlash, static_cast<float>(i) / 1000, three) > 0.999f;
        // Counts only the change from below to above the threshold, so neighbouring samples near
        // one peak count once. The last peak is at t = 1, which the loop includes.
        if (now && !atEnd) ++reachedEnd;
        atEnd = now;
    }
    EXPECT_EQ(reachedEnd, 3);
    // In and out shape each blink: slow then fast, fast then slow.
    EXPECT_LT(EaseValue(Ease::InFlash, 0.1f, three), 0.5f);
    EXPECT_GT(EaseValue(Ease::OutFlash, 0.1f, three), 0.5f);
}

TEST(EaseTest, CustomCurveFromKeysAndFromAFunction) {
    // Passing false joins the keys with straight lines. At 0.25 that is halfway from 0 to 0.8, so
    // 0.4; at 0.75 it is halfway from 0.8 to 1, so 0.9.
    auto straight = EaseCurve::FromKeys({{1, 1}, {0, 0}, {0.5f, 0.8f}}, false);  // unsorted on purpose
    EXPECT_FLOAT_EQ(straight->Evaluate(0.25f), 0.4f);
    EXPECT_FLOAT_EQ(straight->Evaluate(0.75f), 0.9f);
    // Outside the keys the curve holds the value of the nearest one.
    EXPECT_FLOAT_EQ(straight->Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(straight->Evaluate(2), 1);

    auto smooth = EaseCurve::FromKeys({{0, 0}, {0.5f, 0.8f}, {1, 1}});
    EXPECT_FLOAT_EQ(smooth->Evaluate(0.5f), 0.8f);  // passes through its keys
    // Without the flag the same keys give a different curve between them.
    EXPECT_NE(smooth->Evaluate(0.25f), straight->Evaluate(0.25f));

    auto squared = EaseCurve::FromFunction([](float t) { return t * t; });
    EXPECT_FLOAT_EQ(squared->Evaluate(0.5f), 0.25f);
    // With no keys the curve returns its input, like a linear ease.
    EXPECT_FLOAT_EQ(EaseCurve::FromKeys({})->Evaluate(0.3f), 0.3f);
}

// The sets drop duplicates, so a size equal to the table's shows that no name or value is
// repeated.
TEST(EaseTest, ContentNamesEveryEaseOnce) {
    std::set<std::string_view> names;
    std::set<int> values;
    for (const EnumEntry& e : EnumTraits<Ease>::entries) {
        names.insert(e.name);
        values.insert(e.value);
        EXPECT_EQ(EnumName(static_cast<Ease>(e.value)), e.name);
    }
    EXPECT_EQ(names.size(), EnumTraits<Ease>::entries.size());
    // Uses Custom's own number as the count of the others, so Custom has to stay behind them in
    // the enum.
    EXPECT_EQ(values.size(), static_cast<std::size_t>(Ease::Custom));  // all but Custom, which needs a curve

    LoadContext ctx("tween.json", nullptr);
    // Starts from another ease, so a read that left the target untouched would fail.
    Ease read = Ease::Linear;
    FieldCodec<Ease>::Read(Json("InOutElastic"), read, ctx, "/ease");
    EXPECT_EQ(read, Ease::InOutElastic);
    EXPECT_FALSE(ctx.HasErrors());
}

}  // namespace
}  // namespace Brindlo::Engine
