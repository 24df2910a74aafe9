/*
 * Checks how tweens end: the value left behind, the callbacks run and their order, and which
 * tweens a bulk call by target or id reaches. Most tests start tweens on a widget or scene object,
 * move time on with Run, end them and compare values, handles and a journal that the callbacks
 * write to. The last ones use handles that name no live tween, a second engine, and an engine with
 * no tween system installed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "platform/engine/core/EngineOptions.h"

namespace Brindlo::Engine {
namespace {
using ::testing::ElementsAre;
using Testing::TweenTest;
using Testing::Widget;

class ControlTest : public TweenTest {
protected:
    // Sets alpha to 0 first so the start is known even when a widget is faded again. Being linear
    // over one second, a fade to 8 stands at exactly 4 after half a second.
    TweenBuilder Fade(Widget& w, float to = 8) {
        w.alpha = 0;
        return tweens.To(Field(w, w.alpha), to, 1)
            .SetEase(Ease::Linear)
            .OnStepComplete(Note("step"))
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    }
};

// One way to end a tween, with the alpha and journal expected right after it. The end member is a
// plain function pointer, so its lambda cannot capture anything.
struct EndCase {
    const char* name;
    void (*end)(Tween);
    float value;
    std::vector<std::string> journal;
};

class EndingTest : public ControlTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndingTest, RunsItsCallbacksAtOnceAndLeavesTheValue) {
    Widget& w = NewWidget();
    Tween t = Fade(w);
    Run(0.5);
    GetParam().end(t);
    EXPECT_EQ(w.alpha, GetParam().value);
    EXPECT_EQ(journal, GetParam().journal);
    EXPECT_FALSE(t.IsActive());
    // Runs past the tween's natural end, so one that was still alive would change the value or the
    // journal.
    Run(1);
    EXPECT_EQ(w.alpha, GetParam().value);
    EXPECT_EQ(journal, GetParam().journal);  // nothing more later
}

// A plain kill keeps the halfway value 4 and reports only "kill". The completing ways land on 8
// and report the step and completion first.
INSTANTIATE_TEST_SUITE_P(
    Control, EndingTest,
    ::testing::Values(EndCase{"Kill", [](Tween tween) { tween.Kill(); }, 4, {"kill"}},
                      EndCase{"KillCompleting", [](Tween tween) { tween.Kill(true); }, 8, {"step", "complete", "kill"}},
                      EndCase{"Complete", [](Tween tween) { tween.Complete(); }, 8, {"step", "complete", "kill"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ControlTest, LastStepRunsUpdateThenStepThenCompleteThenKill) {
    Widget& w = NewWidget();
    Fade(w).OnUpdate(Note("update"));
    Run(0.875);
    // Drops the updates of the earlier frames. The two runs, 0.875 and 0.125, are exact in binary
    // and add up to exactly one second.
    journal.clear();
    Run(0.125);
    EXPECT_THAT(journal, ElementsAre("update", "step", "complete", "kill"));
}

TEST_F(ControlTest, CompletingAForeverLoopEndsItsCurrentLoop) {
    Widget& w = NewWidget();
    Tween t = Fade(w).SetLoops(-1, LoopType::Incremental);
    Run(2.5);
    t.Complete();
    // Each incremental loop adds 8. At 2.5 seconds the third loop is running from 16 to 24, so
    // completing lands on 24 although the loops are endless.
    EXPECT_EQ(w.alpha, 24);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(ControlTest, KillAllByTargetLeavesOtherTargetsAndSequencedTweens) {
    SceneObject& card = NewObject("Card");
    SceneObject& other = NewObject("Other");
    tweens.Move(card, {1, 0, 0}, 1);
    tweens.Scale(card, 2, 1);
    Tween elsewhere = tweens.Move(other, {1, 0, 0}, 1);
    Tween sequenced = tweens.RotateZ(card, 90, 1);
    // Once appended, the rotation belongs to the sequence, so killing by target passes over it and
    // counts only the move and the scale.
    Tween sequence = tweens.Sequence().Append(sequenced);
    Run(0.5);

    EXPECT_EQ(tweens.KillAll(card, true), 2);
    EXPECT_EQ(card.LocalPosition().x, 1);
    EXPECT_EQ(card.LocalScale(), Vec3(2, 2, 2));
    EXPECT_TRUE(elsewhere.IsActive());
    EXPECT_TRUE(sequence.IsActive());
    EXPECT_TRUE(sequenced.IsActive());
    EXPECT_EQ(tweens.KillAll(Ref<SceneObject>(&other)), 1);
    EXPECT_FALSE(elsewhere.IsActive());
}

// The number 7 and the string "7" are different ids, so each bulk call here ends exactly one
// tween.
TEST_F(ControlTest, KillByIdKeepsNumbersAndNamesApart) {
    Widget& w = NewWidget();
    Tween seven = tweens.To(Field(w, w.alpha), 0, 1).SetId(7);
    Tween named = tweens.To(Field(w, w.alpha), 0, 1).SetId("7");
    Tween pulse = tweens.To(Field(w, w.alpha), 0, 1).SetId("pulse");
    EXPECT_EQ(tweens.KillById(7), 1);
    EXPECT_FALSE(seven.IsActive());
    EXPECT_TRUE(named.IsActive());
    EXPECT_EQ(Tweens::CompleteById("pulse"), 1);
    EXPECT_FALSE(pulse.IsActive());
    EXPECT_EQ(tweens.KillById("nothing"), 0);
}

TEST_F(ControlTest, CompleteAllLandsEverything) {
    Widget& a = NewWidget("A");
    Widget& b = NewWidget("B");
    Fade(a, 3);
    // No time is run in this test, so this tween lands on 5 while still waiting out its delay.
    Fade(b, 5).SetDelay(10);
    EXPECT_EQ(tweens.CompleteAll(), 2);
    EXPECT_EQ(a.alpha, 3);
    EXPECT_EQ(b.alpha, 5);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete"), 2);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(ControlTest, KillAllLeavesWhatItsCallbacksStart) {
    Widget& w = NewWidget();
    Tween started;
    tweens.To(Field(w, w.alpha), 0, 1).OnKill([&] { started = tweens.To(Field(w, w.anchored), Vec2(1, 1), 1); });
    tweens.To(Field(w, w.alpha), 0, 1);
    tweens.To(Field(w, w.alpha), 0, 1);
    tweens.To(Field(w, w.alpha), 0, 1).Handle().Kill();  // leaves a free slot for the new one to take
    // Counts the three tweens alive at the call, not the one killed before or the one started by a
    // callback during it.
    EXPECT_EQ(tweens.KillAll(), 3);
    EXPECT_TRUE(started.IsActive());
}

TEST_F(ControlTest, StaleHandlesDoNothing) {
    Widget& w = NewWidget();
    Tween old = Fade(w, 1);
    Run(1);
    EXPECT_FALSE(old.IsActive());

    Tween reused = Fade(w, 2);  // likely the same slot, a newer serial
    old.Pause();
    old.Kill();
    old.Complete();
    EXPECT_TRUE(reused.IsPlaying());
    // A stale handle reads as zero, not as the times of the newer tween.
    EXPECT_EQ(old.Elapsed(), 0);
    EXPECT_EQ(old.Duration(), 0);

    Tween none;
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(reused.IsActive());
}

// Calls on a handle go to the current engine, while tweens.IsActive asks the first engine's system
// directly. Once the inner scope ends, the first engine is current again and the handle works as
// before.
TEST_F(ControlTest, HandlesFromAnotherEngineNeverMatch) {
    Widget& w = NewWidget();
    Tween mine = Fade(w);
    {
        Engine second(Options());  // current while it lives
        TweenSystem& theirs = TweenSystem::Install(second);
        SceneObject& card = second.GetScene().CreateObject("Card");
        Tween their = theirs.Move(card, {1, 1, 1}, 1);
        mine.Kill();  // acts on the second engine, where it names nothing
        EXPECT_TRUE(their.IsActive());
        EXPECT_TRUE(tweens.IsActive(mine));
    }
    EXPECT_TRUE(mine.IsActive());
}

TEST(TweensWithoutSystem, CallsAreHarmless) {
    LogCapture log;
    Engine engine({});
    SceneObject& card = engine.GetScene().CreateObject("Card");
    // Chaining on the result must work even though no tween exists. The run lasts twice the
    // duration, so a stray completion would trigger FAIL.
    Tween t = Tweens::Move(card, {5, 5, 5}, 1).SetEase(Ease::OutBack).OnComplete([] { FAIL(); });
    engine.RunFor(2, 0.125);
    EXPECT_EQ(card.LocalPosition(), Vec3());
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(Tweens::KillAll(), 0);
    EXPECT_TRUE(log.Contains("TweenSystem::Install"));
}

}  // namespace
}  // namespace Brindlo::Engine
