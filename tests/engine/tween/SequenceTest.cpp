/*
 * Checks how a sequence lays its tweens, intervals and callbacks out on one timeline and drives
 * them from there. Most tests build a sequence, run the engine to a chosen time and compare
 * positions with values worked out by hand, which is why the moves are linear. Children take their
 * start values when the playhead reaches them, so each depends on where the one before it landed.
 * Later tests cover loops, nesting, and who is in charge once a tween belongs to a sequence.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TweenTestSupport.h"

namespace Brindlo::Engine {
namespace {
using ::testing::ElementsAre;
using Testing::TweenTest;
using Testing::Widget;

class SequenceTest : public TweenTest {
protected:
    // Copies y and z when it is called, not when the tween starts. A move built early would pull
    // those axes back to their old values if something else changed them meanwhile.
    TweenBuilder MoveX(SceneObject& o, float x, float seconds) {
        return tweens.Move(o, {x, o.LocalPosition().y, o.LocalPosition().z}, seconds).SetEase(Ease::Linear);
    }
    // Reads x at each time given, stepping the engine forward.
    std::vector<float> XAt(SceneObject& o, std::initializer_list<double> times) {
        std::vector<float> out;
        // Times count from this call, not from the start of the engine, and must be given in
        // ascending order because only the difference is run.
        double now = 0;
        for (double t : times) {
            Run(t - now);
            now = t;
            out.push_back(o.LocalPosition().x);
        }
        return out;
    }
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsLayOutTheTimeline) {
    SceneObject& a = NewObject("A");
    SceneObject& b = NewObject("B");
    Widget& w = NewWidget();
    w.alpha = 0;
    Tween seq = tweens.Sequence()
                    .Append(MoveX(a, 4, 1).OnComplete(Note("a landed")))              // 0 .. 1
                    .Join(tweens.Scale(b, 3, 0.5f).SetEase(Ease::Linear))             // 0 .. 0.5
                    .Append(MoveX(a, 8, 1))                                            // 1 .. 2, from 4
                    .Insert(0.25f, tweens.To(Field(w, w.alpha), 1, 0.5f).SetEase(Ease::Linear))  // 0.25 .. 0.75
                    .AppendInterval(0.5f)                                              // 2 .. 2.5
                    .OnComplete(Note("done"));
    // 1 + 1 + 0.5. The joined and inserted tweens end before 2.5 and add nothing to the length.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.5f);

    Run(0.5);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 2);
    EXPECT_EQ(b.LocalScale(), Vec3(3, 3, 3));
    // The inserted tween is 0.25 s into its 0.5 s, so it is halfway from 0 to 1.
    EXPECT_FLOAT_EQ(w.alpha, 0.5f);
    Run(1);
    // At 1.5 s the second move is half done: 4 + (8 - 4) * 0.5 = 6. Had it taken its start value
    // when it was appended, it would have started from 0 and given 4.
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 6);
    EXPECT_EQ(w.alpha, 1);
    Run(0.5);
    EXPECT_EQ(a.LocalPosition().x, 8);
    EXPECT_TRUE(seq.IsActive());  // the interval still runs
    Run(0.5);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_THAT(journal, ElementsAre("a landed", "done"));  // once, though a frame ended right on it
}

TEST_F(SequenceTest, PrependPushesTheRestLater) {
    SceneObject& a = NewObject("A");
    SceneObject& b = NewObject("B");
    Tween seq = tweens.Sequence()
                    .Append(MoveX(a, 4, 1))
                    .Prepend(MoveX(b, 2, 0.5f))
                    .PrependInterval(0.25f);  // b: 0.25 .. 0.75, a: 0.75 .. 1.75
    EXPECT_FLOAT_EQ(seq.Duration(), 1.75f);
    // `b` began at 0.25 and is halfway to 2. After the next 0.75 s the time is 1.25, where `a`,
    // begun at 0.75, is halfway to 4.
    Run(0.5);
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 1);
    EXPECT_EQ(a.LocalPosition().x, 0);
    Run(0.75);
    EXPECT_EQ(b.LocalPosition().x, 2);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 2);
}

TEST_F(SequenceTest, CallbacksFireWhenThePlayheadPassesThem) {
    SceneObject& a = NewObject();
    double now = 0;
    // `what` is copied because the hook outlives this call, while `now` is read through a
    // reference when the hook fires.
    auto at = [&](std::string what) { return [&, what] { journal.push_back(what + "@" + std::to_string(now)); }; };
    tweens.Sequence()
        .Append(MoveX(a, 1, 1))
        .AppendCallback(at("end"))
        .InsertCallback(0.5f, at("half"))
        .InsertCallback(0, at("start"))
        .OnComplete(at("complete"));
    // `now` is raised after the frame, so hooks record the time at which their frame began. The
    // callback at 0.5 fires in the frame from 0.375 to 0.5 and is noted as 0.375.
    for (; now < 1.5; now += Step) engine.Frame(Step);
    EXPECT_THAT(journal, ElementsAre("start@0.000000", "half@0.375000", "end@0.875000", "complete@0.875000"));
}

TEST_F(SequenceTest, ALongFrameAppliesEveryTweenItPassesInOrder) {
    SceneObject& a = NewObject();
    tweens.Sequence()
        .Append(tweens.MoveXY(a, {1, 0}, 0.1f).OnComplete(Note("first")))
        // relative: from wherever the first one landed
        .Append(tweens.Move(a, {0, 1, 0}, 0.1f).SetRelative().OnComplete(Note("second")))
        .Append(tweens.Scale(a, 2, 0.1f).OnComplete(Note("third")));
    // One frame covers all three tweens. The second has to start after the first has landed: from
    // (1, 0, 0) it ends at (1, 1, 0), while from the frame's opening position it would end at (0,
    // 1, 0).
    engine.Frame(0.3);
    EXPECT_EQ(a.LocalPosition(), Vec3(1, 1, 0));
    EXPECT_EQ(a.LocalScale(), Vec3(2, 2, 2));
    EXPECT_THAT(journal, ElementsAre("first", "second", "third"));
}

TEST_F(SequenceTest, RestartLoopsRewindTheChildren) {
    SceneObject& a = NewObject();
    tweens.Sequence().Append(MoveX(a, 4, 1)).Append(MoveX(a, 8, 1)).SetLoops(2).OnStepComplete(Note("loop"));
    // A frame that ends on the loop boundary at 2.0 already shows the start of the next loop, 0,
    // while the end of the last loop at 4.0 stays on 8. Without the rewind, the first move would
    // set out from 8 in the second loop.
    EXPECT_THAT(XAt(a, {0.5, 1.5, 2.0, 2.5, 3.5, 4.0, 5.0}), ElementsAre(2, 6, 0, 2, 6, 8, 8));
    EXPECT_THAT(journal, ElementsAre("loop", "loop"));
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwards) {
    SceneObject& a = NewObject();
    tweens.Sequence()
        .Append(MoveX(a, 4, 1))
        .Append(MoveX(a, 8, 1))
        .InsertCallback(1.5f, Note("cue"))
        .SetLoops(2, LoopType::Yoyo);
    // The way back mirrors the way out around 2.0. Time 2.25 equals 1.75 going out, so x is 4 + 4
    // * 0.75 = 7, and the cue at 1.5 is crossed again at 2.5.
    EXPECT_THAT(XAt(a, {1.5, 2.0, 2.25, 3.0, 3.5, 4.0}), ElementsAre(6, 8, 7, 4, 2, 0));
    EXPECT_THAT(journal, ElementsAre("cue", "cue"));  // crossed going out and coming back
}

TEST_F(SequenceTest, NestedSequencesKeepTheirOwnLoopsAndDelays) {
    SceneObject& a = NewObject("A");
    SceneObject& b = NewObject("B");
    Tween inner = tweens.Sequence().Append(MoveX(a, 2, 1)).AppendInterval(0.5f).SetLoops(2);  // 3 s long
    Tween outer = tweens.Sequence()
                      .Append(MoveX(b, 1, 1))
                      .Append(inner)                             // 1 .. 4
                      .Append(MoveX(b, 5, 1).SetDelay(0.5f));   // 4.5 .. 5.5
    // 1 for the first move, 3 for both loops of `inner`, then 0.5 of delay and 1 for the last
    // move.
    EXPECT_FLOAT_EQ(outer.Duration(), 5.5f);
    Run(1.5);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 1);
    Run(1.25);  // inner: 1.75 in, second loop 0.25 in
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 0.5f);
    Run(1.5);  // 4.25: waiting out the last tween's delay
    EXPECT_EQ(a.LocalPosition().x, 2);
    EXPECT_EQ(b.LocalPosition().x, 1);
    Run(0.75);
    // At 5.0 the last move is 0.5 s past its delay and halfway from 1 to 5.
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 3);
}

TEST_F(SequenceTest, ASequenceDrivesItsTweens) {
    SceneObject& a = NewObject();
    Tween child = MoveX(a, 4, 1);
    // The delay belongs to the whole timeline. After the run of one second below, the child is 0.5
    // s in and at 2.
    Tween seq = tweens.Sequence().SetDelay(0.5f).Append(child);
    child.Pause();  // ignored: the sequence is in charge
    child.Kill();
    child.Complete();
    EXPECT_TRUE(child.IsActive());
    // `child` already belongs to `seq`, so this sequence stays empty and has no length.
    Tween other = tweens.Sequence().Append(child);  // not taken twice
    EXPECT_EQ(other.Duration(), 0);
    Run(1);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 2);
    EXPECT_TRUE(child.IsPlaying());
    seq.Pause();
    // A child has no playing state of its own here: it reports what its sequence does.
    EXPECT_FALSE(child.IsPlaying());
    Run(1);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 2);
}

TEST_F(SequenceTest, KillingASequenceEndsItsTweensCompletingLandsThem) {
    SceneObject& a = NewObject("A");
    SceneObject& b = NewObject("B");
    Tween first = MoveX(a, 4, 1).OnKill(Note("first killed"));
    Tween seq = tweens.Sequence().Append(first).OnKill(Note("sequence killed"));
    Run(0.5);
    // Children end before the sequence does, and `a` stays at 2 where the kill caught it.
    seq.Kill();
    EXPECT_FALSE(first.IsActive());
    EXPECT_THAT(journal, ElementsAre("first killed", "sequence killed"));
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 2);

    journal.clear();
    Tween second = tweens.Sequence()
                       .Append(MoveX(a, 6, 1).OnComplete(Note("a landed")))
                       .Append(MoveX(b, 3, 1).OnComplete(Note("b landed")))
                       .AppendCallback(Note("callback"))
                       .OnComplete(Note("done"));
    // No frame is run. Completing walks the rest of the timeline in order, firing each child's
    // OnComplete and the callback on the way, and its own OnComplete last.
    second.Complete();
    EXPECT_EQ(a.LocalPosition().x, 6);
    EXPECT_EQ(b.LocalPosition().x, 3);
    EXPECT_THAT(journal, ElementsAre("a landed", "b landed", "callback", "done"));
}

TEST_F(SequenceTest, ATweenLoopingForeverPlaysOnceInside) {
    LogCapture log;
    SceneObject& a = NewObject();
    // An endless child would give the sequence no finite length, so it counts as a single pass and
    // the change is logged.
    Tween seq = tweens.Sequence().Append(MoveX(a, 4, 1).SetLoops(-1));
    EXPECT_FLOAT_EQ(seq.Duration(), 1);
    EXPECT_TRUE(log.Contains("forever"));
}

TEST_F(SequenceTest, RewoundSequencePlaysFromTheTopAgain) {
    SceneObject& a = NewObject();
    Tween seq = tweens.Sequence().Append(MoveX(a, 4, 1)).Append(MoveX(a, 8, 1)).InsertCallback(0, Note("start"));
    Run(1.5);
    // Both moves have to be undone, back to the start value of the first. The callback at 0 is
    // armed again as well, hence the two "start" entries.
    seq.Rewind();
    EXPECT_EQ(a.LocalPosition().x, 0);
    seq.Play();
    Run(1.5);
    EXPECT_FLOAT_EQ(a.LocalPosition().x, 6);
    EXPECT_THAT(journal, ElementsAre("start", "start"));
}

}  // namespace
}  // namespace Brindlo::Engine
