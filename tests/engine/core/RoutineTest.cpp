/*
 * Checks when a component's coroutines start, resume and end, by stepping a headless engine frame
 * by frame. A test hands a Runner coroutine to StartRoutine, runs frames, then reads what it left
 * in the runner: words in journal, frame numbers in resumedAt. A new engine counts its first frame
 * as 1, so those numbers say how many frames were stepped before the routine went on. A FrameWatch
 * token passed into a coroutine tells one that was destroyed from one that merely never resumed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

#include "CoreTestSupport.h"

namespace Brindlo::Engine {
namespace {
using ::testing::ElementsAre;
using Testing::Journal;

// Lends a routine a token to keep in its frame (as an argument, so even a routine that never ran
// holds it) and tells when that frame has been freed.
using FrameToken = std::shared_ptr<int>;
class FrameWatch {
public:
    // Gives the only owning pointer away, so call it once: a second call would return null. The
    // coroutine moves the argument into its frame, even for an unnamed parameter, and watch_ then
    // expires with that frame.
    FrameToken Token() { return std::move(token_); }
    bool Freed() const { return watch_.expired(); }

private:
    // Must stay ahead of watch_, which is initialised from it.
    FrameToken token_ = std::make_shared<int>();
    std::weak_ptr<int> watch_ = token_;
};

class Runner : public Component {
public:
    Journal journal;
    std::vector<std::uint64_t> resumedAt;
    RoutineHandle self;

    std::uint64_t FrameNow() const { return GetEngine().Time().frameCount; }

    // Takes the wait by value, so a temporary lives on in the coroutine frame. "begin" is written
    // before the suspension, the rest only once the wait is over.
    template <class Wait>
    Routine AwaitOnce(Wait wait) {
        journal.push_back("begin");
        co_await std::move(wait);
        resumedAt.push_back(FrameNow());
        journal.push_back("end");
    }
    Routine TickForever(FrameToken) {
        for (;;) {
            co_await NextFrame{};
            resumedAt.push_back(FrameNow());
        }
    }
    // With ticks = 2 it resumes in frames 1 and 2, then stops itself at i = 2 and reaches a third
    // wait that never ends. Keep ticks at 1 or more: with 0 the stop would run inside
    // StartRoutine, before the test has set self.
    Routine StopsItselfAfter(int ticks, FrameToken) {
        for (int i = 0;; ++i) {
            if (i == ticks) StopRoutine(self);
            co_await NextFrame{};
            resumedAt.push_back(FrameNow());
        }
    }
    Routine ThrowsAfterAFrame() {
        // Waits first, so that the exception is thrown while the engine resumes the routine and
        // not inside StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("routine broke");
    }
    Routine StartsAnother() {
        journal.push_back("outer begins");
        StartRoutine(AwaitOnce(NextFrame{}));
        journal.push_back("outer goes on");
        co_await NextFrame{};
        journal.push_back("outer ends");
    }
    Routine DeactivatesItsOwnObject() {
        co_await NextFrame{};
        Owner().SetActive(false);
        co_await NextFrame{};
        journal.push_back("resumed after deactivation");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    Engine engine{Testing::HeadlessOptions()};
    // The references below lead into engine, so engine has to be declared first.
    Scene& scene = engine.GetScene();
    SceneObject& object = scene.CreateObject("Runner");
    Runner& runner = object.AddComponent<Runner>();
};

TEST_F(RoutineTest, StartRunsSynchronouslyUpToTheFirstWait) {
    RoutineHandle handle = runner.StartRoutine(runner.AwaitOnce(NextFrame{}));
    EXPECT_TRUE(handle);
    EXPECT_THAT(runner.journal, ElementsAre("begin"));
    engine.Frame(Testing::FrameDelta);
    EXPECT_THAT(runner.journal, ElementsAre("begin", "end"));
    EXPECT_EQ(scene.LiveRoutineCount(), 0u);
}

struct WaitCase {
    const char* name;
    std::function<Routine(Runner&)> start;
    double frameDelta;
    float timeScale;
    std::uint64_t expectedFrame;
};

class RoutineWaits : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeAtTheFirstFrameTheWaitIsOver) {
    const WaitCase& c = GetParam();
    engine.SetTimeScale(c.timeScale);
    runner.StartRoutine(c.start(runner));
    // Ends at the first resumption or two frames past the expected one, so a wait that never ends
    // fails the check instead of looping for ever. An early end is caught too, since resumedAt
    // holds the actual frame.
    for (std::uint64_t i = 0; i < c.expectedFrame + 2 && runner.resumedAt.empty(); ++i) engine.Frame(c.frameDelta);
    EXPECT_THAT(runner.resumedAt, ElementsAre(c.expectedFrame));
}

// The expected frame is the wait divided by the time one frame adds. At 60 Hz 0.25 s takes 15
// frames; 1000 s in steps of 0.02 s takes 50000, long enough for rounding errors to pile up. Game
// time is scaled: 0.5 s needs 60 frames of 1/120 s at half speed and 15 of 1/30 s at double speed.
// Real time is not, so 0.5 s takes 30 frames at scale 0 as at 2. A wait that is over at once still
// takes one frame.
INSTANTIATE_TEST_SUITE_P(
    Routine, RoutineWaits,
    ::testing::Values(
        WaitCase{"NextFrame", [](Runner& r) { return r.AwaitOnce(NextFrame{}); }, 1.0 / 60, 1, 1},
        WaitCase{"ZeroSeconds", [](Runner& r) { return r.AwaitOnce(WaitSeconds{0}); }, 1.0 / 60, 1, 1},
        WaitCase{"NegativeSeconds", [](Runner& r) { return r.AwaitOnce(WaitSeconds{-1}); }, 1.0 / 60, 1, 1},
        WaitCase{"QuarterSecondAtSixtyHertz", [](Runner& r) { return r.AwaitOnce(WaitSeconds{0.25f}); }, 1.0 / 60, 1,
                 15},
        // 0.1f frames sum to just under 0.3f: the wait must not slip a frame on rounding.
        WaitCase{"TenthsSumBelowTheirFloat", [](Runner& r) { return r.AwaitOnce(WaitSeconds{0.3f}); }, 0.1, 1, 3},
        WaitCase{"OneSecondAtFiftyHertz", [](Runner& r) { return r.AwaitOnce(WaitSeconds{1}); }, 0.02, 1, 50},
        WaitCase{"LongWaitAtFiftyHertz", [](Runner& r) { return r.AwaitOnce(WaitSeconds{1000}); }, 0.02, 1, 50000},
        WaitCase{"GameTimeAtHalfSpeed", [](Runner& r) { return r.AwaitOnce(WaitSeconds{0.5f}); }, 1.0 / 60, 0.5f,
                 60},
        WaitCase{"GameTimeAtDoubleSpeed", [](Runner& r) { return r.AwaitOnce(WaitSeconds{0.5f}); }, 1.0 / 60, 2, 15},
        WaitCase{"RealTimeWhilePaused", [](Runner& r) { return r.AwaitOnce(WaitRealSeconds{0.5f}); }, 1.0 / 60, 0,
                 30},
        WaitCase{"RealTimeAtDoubleSpeed", [](Runner& r) { return r.AwaitOnce(WaitRealSeconds{0.5f}); }, 1.0 / 60, 2,
                 30},
        WaitCase{"UntilAlreadyTrue", [](Runner& r) { return r.AwaitOnce(WaitUntil{[] { return true; }}); }, 1.0 / 60,
                 1, 1},
        WaitCase{"UntilTheFifthFrame",
                 [](Runner& r) { return r.AwaitOnce(WaitUntil{[&r] { return r.FrameNow() >= 5; }}); }, 1.0 / 60, 1,
                 5}),
    Testing::CaseName());

TEST_F(RoutineTest, GameTimeWaitsNeverEndWhilePaused) {
    runner.StartRoutine(runner.AwaitOnce(WaitSeconds{0.1f}));
    // Paused after the wait was armed: five seconds of frames, fifty times the wait, must add
    // nothing to it.
    engine.SetTimeScale(0);
    engine.RunFor(5);
    EXPECT_TRUE(runner.resumedAt.empty());
    engine.SetTimeScale(1);
    engine.RunFor(0.1);
    EXPECT_EQ(runner.resumedAt.size(), 1u);
}

// Wherever a wait is armed (an update, a routine, a delayed call), it is over in a later frame at the earliest.
TEST_F(RoutineTest, NoWaitEndsInTheFrameItWasArmedIn) {
    const std::vector<std::pair<const char*, std::function<Routine(Runner&)>>> waits{
        {"NextFrame", [](Runner& r) { return r.AwaitOnce(NextFrame{}); }},
        {"WaitSeconds(0)", [](Runner& r) { return r.AwaitOnce(WaitSeconds{0}); }},
        {"WaitRealSeconds(0)", [](Runner& r) { return r.AwaitOnce(WaitRealSeconds{0}); }},
        {"WaitUntil(true)", [](Runner& r) { return r.AwaitOnce(WaitUntil{[] { return true; }}); }}};

    struct Armer : Component {
        std::function<void()> onUpdate;
        void OnUpdate() override {
            // Empties onUpdate before the call, so a function runs in one update and not again in
            // the frames after it.
            if (auto f = std::exchange(onUpdate, nullptr)) f();
        }
    };
    Armer& armer = object.AddComponent<Armer>();
    engine.Frame(Testing::FrameDelta);  // the armer is started from here on

    for (auto& [name, start] : waits) {
        for (const char* where : {"update", "delayed call", "routine"}) {
            SCOPED_TRACE(std::string(name) + " armed in a " + where);
            runner.resumedAt.clear();
            auto arm = [this, start = start] { runner.StartRoutine(start(runner)); };
            std::string w = where;
            if (w == "update") armer.onUpdate = arm;
            if (w == "delayed call") armer.Invoke("arm", arm, 0);
            // The condition arms the inner wait, then returns true. The outer routine is an
            // AwaitOnce as well and so records a frame of its own.
            if (w == "routine") runner.StartRoutine(runner.AwaitOnce(WaitUntil{[arm] { return arm(), true; }}));
            if (w != "update") engine.Frame(Testing::FrameDelta);  // the arming frame comes next
            // An update arms in the next frame; the other two have armed in the frame just run.
            // With the counter at 10 before either, both give armedIn = 11 and a resumption in
            // frame 12.
            std::uint64_t armedIn = engine.Time().frameCount + (w == "update" ? 1 : 0);
            engine.Frame(Testing::FrameDelta);
            engine.Frame(Testing::FrameDelta);
            ASSERT_FALSE(runner.resumedAt.empty());
            // Looks at the last entry because in the "routine" case the outer routine has already
            // left the arming frame in the list.
            EXPECT_EQ(runner.resumedAt.back(), armedIn + 1);
        }
    }
}

TEST_F(RoutineTest, StoppedByHandleItNeverResumesAndItsFrameIsFreed) {
    FrameWatch frame;
    RoutineHandle handle = runner.StartRoutine(runner.TickForever(frame.Token()));
    engine.Frame(Testing::FrameDelta);
    runner.StopRoutine(handle);
    // No frame is stepped before this check: stopping a suspended routine frees it within the
    // call.
    EXPECT_TRUE(frame.Freed());
    engine.RunFor(0.1);
    EXPECT_THAT(runner.resumedAt, ElementsAre(1u));
    runner.StopRoutine(handle);  // stopping twice, or an empty handle, is harmless
    runner.StopRoutine({});
    EXPECT_EQ(scene.LiveRoutineCount(), 0u);
}

TEST_F(RoutineTest, StoppedFromInsideItselfItEndsAtItsNextWait) {
    FrameWatch frame;
    runner.self = runner.StartRoutine(runner.StopsItselfAfter(2, frame.Token()));
    engine.RunFor(10 * Testing::FrameDelta);
    EXPECT_THAT(runner.resumedAt, ElementsAre(1u, 2u));
    EXPECT_TRUE(frame.Freed());
    EXPECT_EQ(scene.RoutineCountOf(runner), 0u);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    LogCapture log;
    object.SetActive(false);
    FrameWatch frame;
    RoutineHandle handle = runner.StartRoutine(runner.TickForever(frame.Token()));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(frame.Freed()) << "the refused routine is freed at once";
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Runner")) << log.Text();

    object.SetActive(true);
    engine.RunFor(0.1);
    EXPECT_TRUE(runner.resumedAt.empty());
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndEndsAlone) {
    LogCapture log;
    FrameWatch frame;
    runner.StartRoutine(runner.ThrowsAfterAFrame());
    // Started second, so its turn in frame 1 comes after the throw; the entry 1 shows that the
    // frame's other routine still ran.
    runner.StartRoutine(runner.TickForever(frame.Token()));
    engine.RunFor(3 * Testing::FrameDelta);
    EXPECT_TRUE(log.Contains("routine broke")) << log.Text();
    EXPECT_EQ(scene.RoutineCountOf(runner), 1u);
    EXPECT_THAT(runner.resumedAt, ElementsAre(1u, 2u, 3u));
}

TEST_F(RoutineTest, AThrowingWaitConditionIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    Journal marks;
    engine.AddSystem<Testing::MarkerSystem>(FramePhase::Late, marks, "late");
    FrameWatch frame;
    // The return type is spelled out because a lambda that only throws is deduced as void, which
    // cannot serve as a condition.
    runner.StartRoutine(runner.AwaitOnce(WaitUntil{[]() -> bool { throw std::runtime_error("bad condition"); }}));
    runner.StartRoutine(runner.TickForever(frame.Token()));
    ASSERT_NO_THROW(engine.RunFor(3 * Testing::FrameDelta));
    EXPECT_THAT(marks, ElementsAre("late", "late", "late"));
    EXPECT_THAT(runner.resumedAt, ElementsAre(1u, 2u, 3u));
    EXPECT_TRUE(log.Contains("bad condition")) << log.Text();
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "reported once, then the routine is over";
    EXPECT_EQ(scene.RoutineCountOf(runner), 1u);
}

TEST_F(RoutineTest, ARoutineMayStartAnother) {
    runner.StartRoutine(runner.StartsAnother());
    EXPECT_THAT(runner.journal, ElementsAre("outer begins", "begin", "outer goes on"));
    engine.Frame(Testing::FrameDelta);
    // Both wait for this frame; they resume in the order they were started.
    EXPECT_THAT(runner.journal, ElementsAre("outer begins", "begin", "outer goes on", "outer ends", "end"));
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsObjectEndsThere) {
    runner.StartRoutine(runner.DeactivatesItsOwnObject());
    engine.Frame(Testing::FrameDelta);
    // Proves the routine got as far as the deactivation, so the empty journal below does not come
    // from one that never resumed.
    EXPECT_FALSE(object.ActiveSelf());
    object.SetActive(true);
    engine.RunFor(0.1);
    EXPECT_TRUE(runner.journal.empty());
    EXPECT_EQ(scene.LiveRoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopOneLaterInTheSameFrame) {
    FrameWatch frame;
    RoutineHandle victim;
    // Captures victim by reference because its handle is only filled in on the next line. In frame
    // 1 the condition stops the second routine before its turn, then lets the first go on; without
    // the stop resumedAt would be 1, 1, 2, 3.
    runner.StartRoutine(runner.AwaitOnce(WaitUntil{[&] { return runner.StopRoutine(victim), true; }}));
    victim = runner.StartRoutine(runner.TickForever(frame.Token()));
    engine.RunFor(3 * Testing::FrameDelta);
    EXPECT_TRUE(frame.Freed());
    EXPECT_THAT(runner.resumedAt, ElementsAre(1u)) << "only the stopper resumed";
}

TEST_F(RoutineTest, DestroyingTheOwnerFreesItsRoutines) {
    FrameWatch frame;
    runner.StartRoutine(runner.TickForever(frame.Token()));
    scene.Destroy(object);
    engine.Frame(Testing::FrameDelta);
    EXPECT_TRUE(frame.Freed());
    EXPECT_EQ(scene.LiveRoutineCount(), 0u);
}

TEST(RoutineShutdownTest, RoutinesStillWaitingWhenTheEngineEndsAreFreed) {
    // Outlives the engine in the inner scope, which the fixture's engine would not allow: that one
    // is still alive when a test body ends.
    FrameWatch frame;
    {
        Engine engine(Testing::HeadlessOptions());
        Runner& runner = engine.GetScene().CreateObject("Runner").AddComponent<Runner>();
        runner.StartRoutine(runner.TickForever(frame.Token()));
        engine.Frame(Testing::FrameDelta);
    }
    EXPECT_TRUE(frame.Freed());
}

}  // namespace
}  // namespace Brindlo::Engine
