/*
 * Checks what happens to running tweens when their target is destroyed, or when the game code they
 * call kills tweens, starts new ones or throws. The tests start tweens through `tweens`, step the
 * engine with Run or Frame, and then read `journal`, to which each Note hook adds its text, so
 * both the set of callbacks and their order are asserted. Owners are destroyed partway through a
 * tween, because the tween only finds out on a later step. The last test builds its own engine,
 * since it has to watch that engine being torn down.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "TweenTestSupport.h"
#include "platform/engine/core/EngineOptions.h"

namespace Brindlo::Engine {
namespace {
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::TweenTest;
using Testing::Widget;

class SafetyTest : public TweenTest {};

using Hook = std::function<void()>;

// One way for a tween to lose its target. Every `start` below makes a tween lasting one second,
// which the test relies on to be halfway through at the loss.
struct LossCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // characters gtest allows there.
    const char* name;
    // Starts a tween on something under `root`, with the two hooks attached.
    Tween (*start)(TweenSystem&, SceneObject& root, Hook onComplete, Hook onKill);
    // True removes just the Widget and leaves its object in the scene. `start` must then have put
    // a Widget on the first child of `root`.
    bool destroyComponentOnly;
};

class TargetLossTest : public SafetyTest, public ::testing::WithParamInterface<LossCase> {};

// The target goes at 0.5 s of 1 s, and the two seconds that follow are far more than the tween had
// left. A tween that merely played on would therefore have put "complete" in the journal.
TEST_P(TargetLossTest, EndsQuietlyWithOnKillOnly) {
    SceneObject& root = NewObject("Root");
    Tween t = GetParam().start(tweens, root, Note("complete"), Note("kill"));
    Run(0.5);
    if (GetParam().destroyComponentOnly)
        engine.GetScene().Destroy(*root.Child(0).GetComponent<Widget>());
    else
        Destroy(root);
    Run(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_THAT(journal, ElementsAre("kill"));
}

INSTANTIATE_TEST_SUITE_P(
    Safety, TargetLossTest,
    ::testing::Values(
        LossCase{"Transform",
                 [](TweenSystem& s, SceneObject& root, Hook c, Hook k) -> Tween {
                     return s.Move(root, {5, 0, 0}, 1).OnComplete(c).OnKill(k);
                 },
                 false},
        LossCase{"ChildOfDestroyedParent",
                 [](TweenSystem& s, SceneObject& root, Hook c, Hook k) -> Tween {
                     // Only `root` is destroyed by the test, so the loss has to reach this tween
                     // through the parent.
                     SceneObject& child = root.GetScene().CreateObject("Child", &root);
                     return s.Jump(child, {3, 0, 0}, 1, 2, 1).OnComplete(c).OnKill(k);
                 },
                 false},
        LossCase{"FieldOfComponent",
                 [](TweenSystem& s, SceneObject& root, Hook c, Hook k) -> Tween {
                     Widget& w = root.GetScene().CreateObject("Child", &root).AddComponent<Widget>();
                     // Field pairs the member with the component that owns it. The owner is what
                     // disappears here, while the child object stays.
                     return s.To(Field(w, w.tint), Color::Clear(), 1).OnComplete(c).OnKill(k);
                 },
                 true},
        LossCase{"Shake",
                 [](TweenSystem& s, SceneObject& root, Hook c, Hook k) -> Tween {
                     return s.ShakeRotation(root, 1, {0, 0, 20}).OnComplete(c).OnKill(k);
                 },
                 false},
        LossCase{"Camera",
                 [](TweenSystem& s, SceneObject& root, Hook c, Hook k) -> Tween {
                     return s.OrthoSize(root.AddComponent<Camera>(), 8, 1).OnComplete(c).OnKill(k);
                 },
                 false},
        LossCase{"TargetedSequence",
                 [](TweenSystem& s, SceneObject& root, Hook c, Hook k) -> Tween {
                     // An interval has no target, so SetTarget is what ties this sequence to
                     // `root`.
                     return s.Sequence().SetTarget(root).AppendInterval(1).OnComplete(c).OnKill(k);
                 },
                 false}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(SafetyTest, NothingIsWrittenAfterTheOwnerIsGone) {
    // The widget's memory is freed with its object; a write through the field
    // pointer would show up under ASan.
    SceneObject& o = NewObject();
    Widget& w = o.AddComponent<Widget>();
    // Loops forever, so it can only leave the active count through the loss of its owner.
    tweens.To(Field(w, w.alpha), 0, 1).SetLoops(-1);
    // Both lambdas hold a plain reference to the widget. The Ref in front is how the system learns
    // that the widget is gone and that they must not be called any more.
    tweens.To<float>(Ref<Object>(&w), [&w] { return w.alpha; }, [&w](float v) { w.alpha = v; }, 5, 1);
    Run(0.25);
    Destroy(o);
    Run(1);
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SafetyTest, CompletingOnceTheOwnerIsGoneEndsWithOnKillOnly) {
    SceneObject& o = NewObject();
    Widget& w = o.AddComponent<Widget>();
    Tween t = tweens.To(Field(w, w.alpha), 0, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
    Run(0.25);
    Destroy(o);
    engine.Frame(Step);  // gone at the end of this frame, before the tween has seen it
    // Complete would normally write the end value and call OnComplete. With the owner gone it does
    // neither, and the tween ends as a lost one.
    t.Complete();
    EXPECT_THAT(journal, ElementsAre("kill"));
}

TEST_F(SafetyTest, TweensOnAnObjectAlreadyGoneAreNoOps) {
    SceneObject& o = NewObject();
    Widget& w = o.AddComponent<Widget>();
    // Taken while the widget is alive, because afterwards `w` is a dangling reference. The
    // FieldTarget itself may outlive its owner.
    FieldTarget<float> alpha = Field(w, w.alpha);
    Destroy(o);
    engine.Frame(Step);
    // The handle comes back inactive, and chaining on it is allowed. Nothing was started, so there
    // is nothing for OnKill to report either.
    Tween t = tweens.To(alpha, 0, 1).OnKill(Note("kill"));
    Run(1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(SafetyTest, ACallbackMayKillItsOwnTween) {
    Widget& w = NewWidget();
    // Declared ahead of the chain because the lambda captures it by reference. Hooks run during
    // Run, by which time the assignment is done.
    Tween t;
    t = tweens.To(Field(w, w.alpha), 0, 1)
            .SetLoops(-1)
            .OnUpdate([&] {
                journal.push_back("update");
                t.Kill();
                t.Kill(true);
            })
            .OnComplete(Note("complete"))
            .OnKill(Note("kill"));
    Run(1);
    // Eight frames were run but one update is recorded. The second Kill met a dead tween, so it
    // added neither "complete" nor another "kill".
    EXPECT_THAT(journal, ElementsAre("update", "kill"));

    journal.clear();
    Tween u;
    u = tweens.To(Field(w, w.alpha), 1, 0.25f).OnComplete([&] {
        journal.push_back("complete");
        u.Kill();  // finishing already: OnKill runs once all the same
    }).OnKill(Note("kill"));
    Run(1);
    EXPECT_THAT(journal, ElementsAre("complete", "kill"));
}

TEST_F(SafetyTest, ACallbackMayStartTheNextTweenWhichMovesFromTheNextFrame) {
    SceneObject& card = NewObject();
    tweens.MoveXY(card, {1, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        tweens.MoveXY(card, {1, 4}, 0.5f).SetEase(Ease::Linear).OnComplete(Note("second done"));
    });
    Run(0.5);
    // The second tween already exists here, started in the frame that landed the first, but has
    // not moved. One frame of 0.125 s later it is a quarter through, so y is 4 * 0.25 = 1.
    EXPECT_EQ(card.LocalPosition(), Vec3(1, 0, 0));
    Run(0.125);
    EXPECT_FLOAT_EQ(card.LocalPosition().y, 1);
    Run(0.375);
    EXPECT_EQ(card.LocalPosition(), Vec3(1, 4, 0));
    EXPECT_THAT(journal, ElementsAre("second done"));
}

TEST_F(SafetyTest, KillAllFromACallbackStopsWhatHasNotRunYet) {
    Widget& a = NewWidget("A");
    Widget& b = NewWidget("B");
    tweens.To(Field(a, a.alpha), 0, 1).OnUpdate([&] {
        journal.push_back("a update");
        tweens.KillAll();
    });
    // Made after `a`, so its OnUpdate is still due when `a` kills everything. The nested KillAll
    // must not report `b` twice.
    tweens.To(Field(b, b.alpha), 0, 1).OnUpdate(Note("b update")).OnKill([&] {
        journal.push_back("b kill");
        tweens.KillAll();  // again, from inside the first sweep
    });
    Run(0.5);
    EXPECT_THAT(journal, ElementsAre("a update", "b kill"));
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SafetyTest, KillingATweenThatFinishedThisFrameSkipsItsOnComplete) {
    Widget& a = NewWidget("A");
    Widget& b = NewWidget("B");
    Tween second;
    tweens.To(Field(a, a.alpha), 0, 0.5f).OnComplete([&] {
        journal.push_back("a complete");
        second.Kill();  // landed in the same step, its OnComplete not run yet
    });
    // Same length as the first tween, so both write their end values in one step before the first
    // OnComplete runs. A kill at that point takes away OnComplete but not OnKill.
    second = tweens.To(Field(b, b.alpha), 0, 0.5f).OnComplete(Note("b complete")).OnKill(Note("b kill"));
    Run(0.5);
    EXPECT_THAT(journal, ElementsAre("a complete", "b kill"));
    EXPECT_EQ(b.alpha, 0);
}

TEST_F(SafetyTest, GameCodeInASetterMayKillAndStartTweensMidStep) {
    Widget& w = NewWidget();
    SceneObject& card = NewObject();
    Tween moving = tweens.Move(card, {8, 0, 0}, 1).SetEase(Ease::Linear);
    int calls = 0;
    tweens.To<float>(
        nullptr, [] { return 0.0f; },
        [&](float) {
            // To calls the setter once a frame, so the second call comes at 0.25 s. KillAll ends
            // this tween too, and there is no third call.
            if (++calls != 2) return;
            tweens.KillAll();
            // Adding this many while the step is under way can move the stored tweens, so the step
            // must not rely on references it took before calling the setter.
            for (int i = 0; i < 100; ++i) tweens.To(Field(w, w.alpha), 5, 0.25f);  // grows the lanes
        },
        1, 1);
    Run(0.5);
    EXPECT_FALSE(moving.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);  // the 100 ran their quarter second
    EXPECT_EQ(w.alpha, 5);
}

TEST_F(SafetyTest, FailingGameCodeIsReportedAndTheRestCarryOn) {
    LogCapture log;
    Widget& w = NewWidget();
    // OnKill has to follow even though OnComplete threw just before it.
    tweens.To(Field(w, w.alpha), 0, 0.25f).OnComplete([] { throw std::runtime_error("boom"); }).OnKill(Note("kill"));
    tweens.To<float>(nullptr, [] { return 0.0f; }, [](float) { throw std::runtime_error("bad setter"); }, 1, 0.25f);
    tweens.To(Field(w, w.tint.r), 0, 0.25f)
        .SetEase(EaseCurve::FromFunction([](float) -> float { throw std::runtime_error("bad curve"); }));
    tweens.To(Field(w, w.anchored), Vec2(1, 1), 0.25f).OnComplete(Note("other"));
    Run(0.5);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(log.Contains("bad setter"));
    EXPECT_TRUE(log.Contains("bad curve"));
    // "kill" comes from the tween whose OnComplete threw, "other" from the last one, which three
    // failing neighbours did not hold up.
    EXPECT_THAT(journal, ElementsAre("kill", "other"));
    EXPECT_EQ(w.tint.r, 0);  // the curve failed on the way, the end is still exact
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(SafetyTest, ASequenceCarriesOnWhenOneOfItsTargetsIsGone) {
    SceneObject& a = NewObject("A");
    SceneObject& b = NewObject("B");
    Tween seq = tweens.Sequence()
                    .Append(tweens.Move(a, {4, 0, 0}, 1).OnKill(Note("a gone")))
                    .Join(tweens.Move(b, {4, 0, 0}, 1).SetEase(Ease::Linear))
                    .OnComplete(Note("done"));
    Run(0.25);
    Destroy(a);
    Run(0.5);
    // Time is 0.75 s, so `b` is at 4 * 0.75 = 3. The lost tween keeps its place in the timeline,
    // and the sequence still ends at 1 s with its OnComplete.
    EXPECT_FLOAT_EQ(b.LocalPosition().x, 3);
    Run(0.25);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_THAT(journal, ElementsAre("a gone", "done"));
}

TEST(TweenEngineTeardown, LiveTweensGoWithTheEngineWithoutCallingBack) {
    // Counts callbacks through its value and living captures through its use count, since each
    // lambda below holds a copy.
    auto witness = std::make_shared<int>(0);
    {
        Engine engine({});
        TweenSystem& tweens = TweenSystem::Install(engine);
        SceneObject& card = engine.GetScene().CreateObject("Card");
        Widget& w = card.AddComponent<Widget>();
        tweens.Move(card, {1, 1, 1}, 5).OnKill([witness] { ++*witness; });
        tweens.To(Field(w, w.alpha), 0, 5).OnComplete([witness] { ++*witness; });
        tweens.Sequence()
            .Append(tweens.Scale(card, 2, 5))
            .AppendCallback([witness] { ++*witness; })
            .OnUpdate([witness] { ++*witness; });
        tweens.Value<float>(nullptr, 0, 1, 5, [witness](float) {});
        // OnUpdate raises the counter during these four frames, so it is zeroed afterwards.
        // Whatever it shows after the scope can only come from the teardown. All the tweens last 5
        // s and are still live then.
        engine.RunFor(0.5, 0.125);
        *witness = 0;
    }
    EXPECT_EQ(*witness, 0);
    EXPECT_EQ(witness.use_count(), 1);  // every capture released
}

}  // namespace
}  // namespace Brindlo::Engine
