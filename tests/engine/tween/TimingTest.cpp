/*
 * Checks the clock of a single tween: delays, loops, speed, time scale, pausing and rewinding,
 * along with the values it shows at those times. Most tests use a linear ease, so a value is
 * simply the start plus the distance times the share of time passed. A tween reads its start value
 * when it begins to move rather than when it is made, unless From gives it one, and several tests
 * depend on that. Times are multiples of the frame step, so a run ends exactly on the moment being
 * checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "TweenTestSupport.h"

namespace Brindlo::Engine {
namespace {
using ::testing::ElementsAre;
using Testing::TweenTest;
using Testing::Widget;

class TimingTest : public TweenTest {};

TEST_F(TimingTest, MovesAlongItsEaseAndLandsExactly) {
    SceneObject& card = NewObject();
    card.LocalPosition() = {0.1f, 0, 3};
    Tween t = tweens.Move(card, {0.3f, 8, 3}, 1).SetEase(Ease::OutQuad).OnComplete(Note("done"));
    Run(0.5);
    EXPECT_NEAR(card.LocalPosition().y, 6, 1e-5f);  // OutQuad(0.5) = 0.75
    EXPECT_TRUE(t.IsActive());
    Run(0.5);
    EXPECT_EQ(card.LocalPosition(), Vec3(0.3f, 8, 3));  // exact, not 0.1 + 0.2 * 1
    EXPECT_FALSE(t.IsActive());
    // Runs on past the end to show that OnComplete does not fire again.
    Run(1);
    EXPECT_THAT(journal, ElementsAre("done"));
}

TEST_F(TimingTest, DelayedTweenTakesItsStartValueWhenItStarts) {
    SceneObject& card = NewObject();
    tweens.Move(card, {8, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_EQ(card.LocalPosition().x, 0);
    card.LocalPosition().x = 4;  // moved by something else during the delay
    Run(0.75);                   // 0.5 into the tween
    // Halfway from 4 to 8. A start value taken when the tween was made would give 4 here.
    EXPECT_FLOAT_EQ(card.LocalPosition().x, 6);
}

// A tween from 0 to 8 with one second per loop, looked at once after `at` seconds.
struct LoopCase {
    const char* name;
    LoopType type;
    // -1 repeats forever, and 0 plays once just as 1 does.
    int loops;
    double at;
    float expected;
    // False once the last loop has ended, even if the check falls exactly on that end.
    bool activeAfter;
};

class LoopTest : public TimingTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopTest, ValueAtTime) {
    const LoopCase& c = GetParam();
    Widget& w = NewWidget();
    w.alpha = 0;
    Tween t = tweens.To(Field(w, w.alpha), 8, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    Run(c.at);
    // Yoyo at 1.25 is a quarter of the way back: 8 * 0.75 = 6. Incremental at 2.5 has two full
    // loops behind it and half of the third: 16 + 4 = 20. Restart at 2.0 with two loops shows 8
    // and not 0, because no further loop follows.
    EXPECT_FLOAT_EQ(w.alpha, c.expected);
    EXPECT_EQ(t.IsActive(), c.activeAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Loops, LoopTest,
    ::testing::Values(LoopCase{"RestartMidSecondLoop", LoopType::Restart, 2, 1.25, 2, true},
                      LoopCase{"RestartEndsAtEnd", LoopType::Restart, 2, 2.0, 8, false},
                      LoopCase{"YoyoComesBack", LoopType::Yoyo, 2, 1.25, 6, true},
                      LoopCase{"YoyoEvenEndsAtStart", LoopType::Yoyo, 2, 2.0, 0, false},
                      LoopCase{"YoyoOddEndsAtEnd", LoopType::Yoyo, 3, 3.0, 8, false},
                      LoopCase{"IncrementalKeepsGoing", LoopType::Incremental, 3, 2.5, 20, true},
                      LoopCase{"IncrementalEnd", LoopType::Incremental, 3, 3.0, 24, false},
                      LoopCase{"ForeverStillRuns", LoopType::Restart, -1, 10.25, 2, true},
                      LoopCase{"ZeroLoopsPlaysOnce", LoopType::Restart, 0, 1.0, 8, false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(TimingTest, OnStepCompleteEveryLoopAndOnCompleteOnce) {
    Widget& w = NewWidget();
    tweens.To(Field(w, w.alpha), 0, 0.5f)
        .SetLoops(3, LoopType::Yoyo)
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    Run(3);
    // The last loop reports its own step before OnComplete. OnKill also follows a normal end, as
    // the last call.
    EXPECT_THAT(journal, ElementsAre("step", "step", "step", "complete", "kill"));
}

TEST_F(TimingTest, ForeverLoopsNeverComplete) {
    Widget& w = NewWidget();
    Tween t = tweens.To(Field(w, w.alpha), 0, 0.5f).SetLoops(-1).OnStepComplete(Note("step")).OnComplete(Note("done"));
    Run(5);
    // Ten loops of 0.5 s in 5 s, each one a "step".
    EXPECT_EQ(journal.size(), 10u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "done"), 0);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
}

TEST_F(TimingTest, ScaledTweensFollowTheTimeScaleUnscaledOnesDoNot) {
    Widget& w = NewWidget();
    w.alpha = 0;
    w.anchored = {};
    tweens.To(Field(w, w.alpha), 8, 1).SetEase(Ease::Linear);
    tweens.To(Field(w, w.anchored), Vec2(8, 8), 1).SetEase(Ease::Linear).SetUpdate(TimeMode::Unscaled);
    engine.SetTimeScale(0.5f);
    Run(0.5);
    // At half speed the 0.5 s count as 0.25 s for the scaled tween: 8 * 0.25 = 2. The unscaled one
    // gets the full 0.5 s and reaches 4.
    EXPECT_FLOAT_EQ(w.alpha, 2);
    EXPECT_FLOAT_EQ(w.anchored.x, 4);
    engine.SetTimeScale(0);  // the game paused behind a menu
    Run(0.5);
    EXPECT_FLOAT_EQ(w.alpha, 2);
    EXPECT_EQ(w.anchored, Vec2(8, 8));
}

TEST_F(TimingTest, SpeedBasedDurationFollowsTheDistance) {
    SceneObject& card = NewObject();
    card.LocalPosition() = {1, 0, 0};
    // With SetSpeedBased the last argument is a speed. The distance from 1 to 7 is 6, which takes
    // 3 s.
    Tween t = tweens.Move(card, {7, 0, 0}, 2).SetSpeedBased().SetEase(Ease::Linear);  // 2 units per second
    EXPECT_EQ(t.Duration(), 0);  // unknown until it starts
    Run(1.5);
    EXPECT_FLOAT_EQ(t.Duration(), 3);
    EXPECT_FLOAT_EQ(card.LocalPosition().x, 4);
    Run(1.5);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TimingTest, RelativeEndIsAnOffsetFromTheStart) {
    SceneObject& card = NewObject();
    card.LocalPosition() = {2, 1, 5};
    tweens.Move(card, {3, -1, 0}, 1).SetRelative();
    tweens.RotateZ(card, 90, 1).SetRelative();
    // Set after the tween was made and before the first frame, so the offset of 90 is added to 45.
    card.LocalRotation().z = 45;
    Run(1);
    EXPECT_EQ(card.LocalPosition(), Vec3(5, 0, 5));
    EXPECT_EQ(card.LocalRotation().z, 135);
}

TEST_F(TimingTest, FromSetsTheStartValueAtOnce) {
    Widget& w = NewWidget();
    tweens.To(Field(w, w.alpha), 1, 1).From(0.0f).SetDelay(1).SetEase(Ease::Linear);
    EXPECT_EQ(w.alpha, 0);  // hidden during the delay, before any frame
    Run(1.5);
    // The delay took 1 s of the 1.5 s, leaving the tween halfway from 0 to 1.
    EXPECT_FLOAT_EQ(w.alpha, 0.5f);
    LogCapture log;
    // From would write its value at once, so an unchanged alpha shows that the Vec2 was refused
    // for a float field.
    tweens.To(Field(w, w.alpha), 1, 1).From(Vec2(1, 1));  // wrong type: ignored
    EXPECT_FLOAT_EQ(w.alpha, 0.5f);
    EXPECT_TRUE(log.Contains("From()"));
}

TEST_F(TimingTest, ElapsedAndDurationCountLoopsWhenAsked) {
    Widget& w = NewWidget();
    Tween t = tweens.To(Field(w, w.alpha), 0, 1).SetLoops(3).SetDelay(0.5f);
    EXPECT_EQ(t.Elapsed(), 0);
    Run(1.75);
    // The delay is left out: 1.75 - 0.5 = 1.25. Passing false gives the time within the current
    // loop, here 0.25 s into the second.
    EXPECT_FLOAT_EQ(t.Elapsed(), 1.25f);
    EXPECT_FLOAT_EQ(t.Elapsed(false), 0.25f);
    EXPECT_FLOAT_EQ(t.Duration(), 3);
    EXPECT_FLOAT_EQ(t.Duration(false), 1);
}

TEST_F(TimingTest, PausedTweensHoldUntilPlayed) {
    Widget& w = NewWidget();
    w.alpha = 0;
    Tween t = tweens.To(Field(w, w.alpha), 8, 1).SetEase(Ease::Linear);
    Run(0.5);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Run(1);
    EXPECT_FLOAT_EQ(w.alpha, 4);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    Run(0.5);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(w.alpha, 8);

    // Paused before its first frame, so it holds without having changed the field and stays active
    // until something plays or ends it.
    Tween held = tweens.To(Field(w, w.alpha), 0, 1).Pause();
    Run(2);
    EXPECT_EQ(w.alpha, 8);
    EXPECT_TRUE(held.IsActive());
}

TEST_F(TimingTest, RewindGoesBackToTheStartAndWaits) {
    Widget& w = NewWidget();
    w.alpha = 2;
    Tween t = tweens.To(Field(w, w.alpha), 10, 1)
                  .SetLoops(2, LoopType::Incremental)
                  .SetDelay(0.25f)
                  .SetEase(Ease::Linear);
    Run(1.75);  // into the second loop
    t.Rewind();
    // The second loop had started from 10, so the rewind has to drop the distance gained by
    // earlier loops as well.
    EXPECT_EQ(w.alpha, 2);
    EXPECT_EQ(t.Elapsed(), 0);
    Run(1);
    EXPECT_EQ(w.alpha, 2);
    t.Play();
    Run(0.75);  // the delay again, then half a loop
    // 0.25 s of delay, then half of the distance 8 added to 2. The next 1.5 s finish both loops: 2
    // + 8 + 8 = 18.
    EXPECT_FLOAT_EQ(w.alpha, 6);
    Run(1.5);
    EXPECT_EQ(w.alpha, 18);
}

TEST_F(TimingTest, ZeroDurationLandsOnTheFirstFrame) {
    SceneObject& card = NewObject();
    // With no duration there is no share of time to work out, so the first frame goes straight to
    // the end value and completes.
    tweens.Scale(card, 2, 0).OnComplete(Note("done"));
    engine.Frame(Step);
    EXPECT_EQ(card.LocalScale(), Vec3(2, 2, 2));
    EXPECT_THAT(journal, ElementsAre("done"));
}

TEST_F(TimingTest, CustomCurveShapesTheProgress) {
    Widget& w = NewWidget();
    w.alpha = 0;
    tweens.To(Field(w, w.alpha), 10, 1).SetEase(EaseCurve::FromKeys({{0, 0}, {0.5f, 1}, {1, 0}}, false));
    Run(0.5);
    EXPECT_FLOAT_EQ(w.alpha, 10);
    Run(0.25);
    // At 0.75 the curve is halfway down from 1 to 0, so the value moves back towards its start: 10
    // * 0.5 = 5.
    EXPECT_FLOAT_EQ(w.alpha, 5);
}

TEST_F(TimingTest, TweenMadeDuringUpdateAdvancesThatSameFrame) {
    // Started from a component's update (step 4) it moves in step 6 of that frame.
    struct Starter : Component {
        // Null until the test sets it, and null again after the first update, so one tween is
        // started in all.
        SceneObject* card = nullptr;
        void OnUpdate() override {
            if (card) Tweens::Move(*card, {8, 0, 0}, 1).SetEase(Ease::Linear);
            card = nullptr;
        }
    };
    SceneObject& card = NewObject();
    NewObject("Starter").AddComponent<Starter>().card = &card;
    engine.Frame(Step);
    // One frame of 0.125 s along a move of 8 in one second. Starting a frame later would leave x
    // at 0.
    EXPECT_FLOAT_EQ(card.LocalPosition().x, 1);
}

}  // namespace
}  // namespace Brindlo::Engine
