/*
 * Steps an engine by hand to check in which frame delayed actions, next-frame actions and alpha
 * fades take effect, and what cancels them. The actions and fades run as routines on a host
 * component, so the host's object decides whether they go on, while a fade also depends on its
 * image. Frame, Frames and Run move the game time on. The duration formatter is checked apart from
 * this, without an engine.
 */
#include <gtest/gtest.h>

#include "Scripts/Misc/TaskUtil.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {
namespace {

using namespace std::chrono_literals;

// An empty component, there only to own the routines.
class Host : public Engine::Component {};

// The fades work on the color member of whatever type they are given. The four channels differ, so
// a write to the wrong one would be noticed.
struct FakeImage : public Engine::Component {
    Engine::Color color{0.2f, 0.4f, 0.6f, 0.9f};
};

TEST(TaskUtil, ScheduleWithZeroDelayRunsInALaterFrame) {
    Testing::TestEngine t;
    auto& host = t.scene().CreateObject("host").AddComponent<Host>();
    int runs = 0;
    TaskUtil::Schedule(host, [&] { ++runs; }, 0);
    // Even with no delay the action must not run inside the Schedule call, so the caller can
    // finish its own work first.
    EXPECT_EQ(runs, 0);
    t.Frame();
    EXPECT_EQ(runs, 1);
    t.Frames(3);
    EXPECT_EQ(runs, 1);
}

TEST(TaskUtil, ScheduleWaitsItsDelayOfGameTime) {
    Testing::TestEngine t;
    auto& host = t.scene().CreateObject("host").AddComponent<Host>();
    double ranAt = -1;
    double start = t.Now();
    TaskUtil::Schedule(host, [&] { ranAt = t.Now(); }, 0.5f);
    t.Run(1);
    // The action runs in the first frame at or after 0.5 s, so it may be late by up to one frame
    // of 1/60 s. The small margin absorbs rounding.
    EXPECT_NEAR(ranAt - start, 0.5, 1.0 / 60 + 1e-6);
    EXPECT_GE(ranAt - start, 0.5 - 1e-6);
}

TEST(TaskUtil, DeactivationDropsTheScheduledActionForGood) {
    Testing::TestEngine t;
    auto& object = t.scene().CreateObject("host");
    auto& host = object.AddComponent<Host>();
    int runs = 0;
    TaskUtil::Schedule(host, [&] { ++runs; }, 0.2f);
    TaskUtil::RunInNextFrame(host, [&] { ++runs; });
    // Deactivating the object ends both waits at once. Making it active again does not bring them
    // back, though a full second passes, far more than the 0.2 s delay.
    object.SetActive(false);
    t.Frame();
    object.SetActive(true);
    t.Run(1);
    EXPECT_EQ(runs, 0);
}

TEST(TaskUtil, RunInNextFrameRunsOnceInTheNextFrame) {
    Testing::TestEngine t;
    auto& host = t.scene().CreateObject("host").AddComponent<Host>();
    int runs = 0;
    TaskUtil::RunInNextFrame(host, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    t.Frame();
    EXPECT_EQ(runs, 1);
    t.Frame();
    EXPECT_EQ(runs, 1);
}

TEST(TaskUtil, FadeInRisesFromZeroAndEndsExactlyOnTarget) {
    Testing::TestEngine t;
    auto& object = t.scene().CreateObject("image");
    auto& image = object.AddComponent<FakeImage>();
    bool called = false;
    object.AddComponent<Host>().StartRoutine(
        TaskUtil::FadeIn(Engine::Ref<FakeImage>(image), 1.0f, 0.25f, [&] { called = true; }));
    // StartRoutine runs the fade up to its first wait, so alpha is 0 before any frame passes and
    // the old 0.9 is never shown.
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);  // first frame shows alpha 0
    EXPECT_FLOAT_EQ(image.color.r, 0.2f);
    float previous = 0;
    // A fade of 0.25 s takes about 15 frames of 1/60 s, so 20 turns are enough and still end the
    // loop if the callback never comes.
    for (int i = 0; i < 20 && !called; ++i) {
        t.Frame();
        EXPECT_GE(image.color.a, previous);
        previous = image.color.a;
    }
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
    EXPECT_FLOAT_EQ(image.color.b, 0.6f);
}

TEST(TaskUtil, FadeInWithNoTimeSetsTheTargetAtOnce) {
    Testing::TestEngine t;
    auto& object = t.scene().CreateObject("image");
    auto& image = object.AddComponent<FakeImage>();
    bool called = false;
    // With a duration of 0 the whole fade, callback included, finishes inside StartRoutine.
    object.AddComponent<Host>().StartRoutine(TaskUtil::FadeIn(Engine::Ref<FakeImage>(image), 0.5f, 0, [&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_FLOAT_EQ(image.color.a, 0.5f);
}

TEST(TaskUtil, FadeOutNeverWritesZeroAndAllowsNoCompletion) {
    Testing::TestEngine t;
    auto& object = t.scene().CreateObject("image");
    auto& image = object.AddComponent<FakeImage>();
    auto& host = object.AddComponent<Host>();
    // A null callback is allowed. The count of 0 below shows that the routine ended, although
    // alpha stops short of 0.
    host.StartRoutine(TaskUtil::FadeOut(Engine::Ref<FakeImage>(image), 0.1f, nullptr));
    t.Run(0.5);
    EXPECT_GT(image.color.a, 0.0f);
    EXPECT_LT(image.color.a, 0.9f);
    EXPECT_EQ(t.scene().RoutineCountOf(host), 0u);
}

TEST(TaskUtil, FadeEndsQuietlyWhenItsImageIsDestroyed) {
    Testing::TestEngine t;
    auto& imageObject = t.scene().CreateObject("image");
    auto& image = imageObject.AddComponent<FakeImage>();
    // The host sits on another object, so the routine outlives the image and must notice the loss
    // through its Ref, without calling back.
    auto& host = t.scene().CreateObject("host").AddComponent<Host>();
    bool called = false;
    host.StartRoutine(TaskUtil::FadeIn(Engine::Ref<FakeImage>(image), 1, 1, [&] { called = true; }));
    t.scene().Destroy(imageObject);
    t.Run(2);
    EXPECT_FALSE(called);
}

struct DurationCase {
    std::chrono::duration<double> span;
    const char* text;
};

TEST(TaskUtil, SecondsToStringDropsLeadingZeroGroups) {
    // Once a group is shown, all smaller ones are too, so 1 h 1 s gives "01:00:01". Seconds always
    // appear, fractions are cut off (59.9 gives "59"), and 26 h becomes one unpadded day and "02"
    // hours.
    const DurationCase cases[] = {
        {5min + 30s, "05:30"}, {10h, "10:00:00"}, {7s, "07"}, {24h + 2h, "1:02:00:00"},
        {0s, "00"}, {72h, "3:00:00:00"}, {59s, "59"}, {59.9s, "59"}, {1h + 1s, "01:00:01"},
    };
    for (const auto& c : cases) EXPECT_EQ(TaskUtil::SecondsToString(c.span), c.text) << c.span.count();
}

}  // namespace
}  // namespace Brindlo::Kestrun
