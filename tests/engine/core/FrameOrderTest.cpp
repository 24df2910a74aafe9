/*
 * Drives a headless engine frame by frame and checks the order of steps inside one frame, how the
 * clock turns real time into game time, and how many fixed steps or whole frames fit a span of
 * time. In the order test, systems, components, a routine, a delayed call and a posted task write
 * into one journal, which is compared with the full expected sequence. The clock and counting
 * tests are tables of cases, each run on its own engine, so no time carries over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "CoreTestSupport.h"
#include "platform/engine/core/Input.h"
#include "platform/engine/core/MainThreadQueue.h"

namespace Brindlo::Engine {
namespace {
using ::testing::ElementsAre;
using Testing::Journal;
using Testing::MarkerSystem;
using Testing::Probe;

class Resumer : public Component {
public:
    explicit Resumer(Journal& journal) : journal_(&journal) {}
    Routine NoteNextFrame() {
        co_await NextFrame{};
        journal_->push_back("routine");
    }

private:
    Journal* journal_;
};

TEST(FrameOrderTest, OneFrameRunsItsStepsInOrder) {
    // Declared before the engine so that it outlives it: components still write here from
    // OnDisable and OnDestroy while the engine is torn down.
    Journal journal;
    Engine engine(Testing::HeadlessOptions());
    Scene& scene = engine.GetScene();
    // Added in the reverse of the order expected below, so only the phase can put them right.
    engine.AddSystem<MarkerSystem>(FramePhase::Late, journal, "late");
    engine.AddSystem<MarkerSystem>(FramePhase::Animate, journal, "animate");
    engine.AddSystem<MarkerSystem>(FramePhase::Input, journal, "input");
    engine.Time().fixedDeltaTime = 0.02f;

    SceneObject& o = scene.CreateObject("Stage");
    o.AddComponent<Probe>(journal, "old");
    Probe& doomed = scene.CreateObject("Doomed").AddComponent<Probe>(journal, "doomed");
    doomed.noteFrames = false;
    engine.Frame(0);  // starts both; no time passes, so no fixed step yet

    o.AddComponent<Probe>(journal, "new");
    scene.Destroy(doomed.Owner());
    Resumer& resumer = o.AddComponent<Resumer>(journal);
    resumer.StartRoutine(resumer.NoteNextFrame());
    resumer.Invoke("invoke", [&journal] { journal.push_back("invoke"); }, 0);
    engine.MainThread().Post([&journal] { journal.push_back("posted"); });
    // Drops the new probe's OnCreate and OnEnable notes. The invoke with delay 0 and the posted
    // task have not run yet, so they still appear below.
    journal.clear();

    engine.Frame(0.02);
    // The new probe has no OnFixedUpdate because fixed steps come before OnStart, yet it is
    // updated in the same frame it starts.
    EXPECT_THAT(journal, ElementsAre("posted", "input", "old.OnFixedUpdate", "new.OnStart", "old.OnUpdate",
                                     "new.OnUpdate", "invoke", "routine", "animate", "late", "doomed.OnDisable",
                                     "doomed.OnDestroy"));
}

struct ClockCase {
    const char* name;
    double realDelta;
    float timeScale;
    // Per frame, after the clamp and the scale; the unscaled delta below has the clamp only.
    float expectedDelta;
    float expectedUnscaledDelta;
};

class FrameClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FrameClock, AdvancesScaledAndRealTime) {
    const ClockCase& c = GetParam();
    Engine engine(Testing::HeadlessOptions());
    engine.SetTimeScale(c.timeScale);
    for (int i = 0; i < 3; ++i) engine.Frame(c.realDelta);

    const Clock& clock = engine.Time();
    EXPECT_EQ(clock.frameCount, 3u);
    EXPECT_FLOAT_EQ(clock.deltaTime, c.expectedDelta);
    EXPECT_FLOAT_EQ(clock.unscaledDeltaTime, c.expectedUnscaledDelta);
    // At half speed 3 frames give 3 * 0.5/60 = 0.025 s of game time and 0.05 s of real time.
    EXPECT_NEAR(clock.time, 3.0 * c.expectedDelta, 1e-6);
    EXPECT_NEAR(clock.unscaledTime, 3.0 * c.expectedUnscaledDelta, 1e-6);
    EXPECT_TRUE(std::isfinite(clock.time));
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// A frame counts for at most 1/3 s, so three stalls of 5 s advance the clock by 1 s. Negative and
// NaN deltas count as 0, and a negative scale stops game time while real time goes on.
INSTANTIATE_TEST_SUITE_P(
    FrameOrder, FrameClock,
    ::testing::Values(ClockCase{"Normal", 1.0 / 60, 1, 1.0f / 60, 1.0f / 60},
                      ClockCase{"HalfSpeed", 1.0 / 60, 0.5f, 0.5f / 60, 1.0f / 60},
                      ClockCase{"Paused", 1.0 / 60, 0, 0, 1.0f / 60},
                      ClockCase{"NegativeScaleIsPaused", 1.0 / 60, -2, 0, 1.0f / 60},
                      ClockCase{"StallIsClamped", 5.0, 1, 1.0f / 3, 1.0f / 3},
                      ClockCase{"InfiniteStallIsClamped", Infinity, 1, 1.0f / 3, 1.0f / 3},
                      ClockCase{"BackwardsDeltaIsZero", -0.5, 1, 0, 0},
                      ClockCase{"NotANumberIsZero", NaN, 1, 0, 0}),
    Testing::CaseName());

struct FixedCase {
    const char* name;
    double frameDelta;
    float timeScale;
    int frames;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedSteps, FollowTheAccumulatedScaledTime) {
    const FixedCase& c = GetParam();
    Journal journal;
    Engine engine(Testing::HeadlessOptions());
    engine.Time().fixedDeltaTime = 0.02f;
    engine.GetScene().CreateObject("Body").AddComponent<Probe>(journal, "body");
    engine.Frame(0);  // started, so every fixed step counts
    engine.SetTimeScale(c.timeScale);
    journal.clear();
    // Without the starting frame above, the first frame's steps would be missed: TenHertz would
    // count 45, not 50.
    for (int i = 0; i < c.frames; ++i) engine.Frame(c.frameDelta);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "body.OnFixedUpdate"), c.expectedSteps);
}

// Steps are frames * delta * scale / 0.02: 30 frames of 1/30 s at double speed make 2 s, so 100
// steps.
INSTANTIATE_TEST_SUITE_P(FrameOrder, FixedSteps,
                         ::testing::Values(FixedCase{"SixtyHertz", 1.0 / 60, 1, 60, 50},
                                           FixedCase{"FrameEqualsStep", 0.02, 1, 50, 50},
                                           FixedCase{"TenHertz", 0.1, 1, 10, 50},
                                           FixedCase{"HalfSpeed", 1.0 / 60, 0.5f, 60, 25},
                                           FixedCase{"DoubleSpeed", 1.0 / 30, 2, 30, 100},
                                           FixedCase{"Paused", 1.0 / 60, 0, 60, 0}),
                         Testing::CaseName());

struct RunForCase {
    const char* name;
    double seconds;
    double frameDelta;
    std::uint64_t expectedFrames;
};

class RunFor : public ::testing::TestWithParam<RunForCase> {};

TEST_P(RunFor, RunsTheFramesThatFitTheTime) {
    const RunForCase& c = GetParam();
    Engine engine(Testing::HeadlessOptions());
    engine.RunFor(c.seconds, c.frameDelta);
    EXPECT_EQ(engine.Time().frameCount, c.expectedFrames);
}

// A frame longer than the clamp advances only 1/3 s, so 2 s take 6 frames and not 4. A delta of 0
// has to run nothing, since it would never use up the time.
INSTANTIATE_TEST_SUITE_P(FrameOrder, RunFor,
                         ::testing::Values(RunForCase{"SixtyHertz", 1.0, 1.0 / 60, 60},
                                           RunForCase{"FiftyHertz", 1.0, 0.02, 50},
                                           RunForCase{"TenHertz", 1.0, 0.1, 10},
                                           RunForCase{"LongRun", 100.0, 0.02, 5000},
                                           RunForCase{"ThirtyHertzHalfSecond", 0.5, 1.0 / 30, 15},
                                           RunForCase{"FramesLongerThanTheClampAdvanceByIt", 2.0, 0.5, 6},
                                           RunForCase{"ZeroDeltaRunsNothing", 1.0, 0, 0},
                                           RunForCase{"NoTimeRunsNothing", 0, 1.0 / 60, 0}),
                         Testing::CaseName());

}  // namespace
}  // namespace Brindlo::Engine
