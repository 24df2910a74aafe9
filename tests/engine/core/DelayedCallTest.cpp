/*
 * Steps a headless engine frame by frame and checks when scheduled calls run, in what order, and
 * what stops them. One journal takes both the labels pushed by the callbacks and a "#n" mark
 * pushed after each frame, so a label standing before "#2" but after "#1" ran in frame 2. Tests
 * schedule first and then step frames, since time only moves inside a frame. Two components on
 * separate objects share one scene, which lets the tests tell a component's own calls from the
 * scene's whole set.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreTestSupport.h"

namespace Brindlo::Engine {
namespace {
using ::testing::ElementsAre;
using Testing::Journal;

class Caller : public Component {};

class DelayedCallTest : public ::testing::Test {
protected:
    // Runs frames, noting the end of each by its number so calls show which frame ran them.
    void Frames(int count, double delta = 0.1) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(delta);
            // The count is read after the frame and carries on across calls: Frames(5) followed by
            // Frames(1) ends with "#6".
            journal.push_back("#" + std::to_string(engine.Time().frameCount));
        }
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    // Order matters here: the references below bind to things the engine owns, so it must be built
    // before them, and the journal comes first so that it outlives the engine and any callback
    // still pending in it.
    Journal journal;
    Engine engine{Testing::HeadlessOptions()};
    Scene& scene = engine.GetScene();
    SceneObject& object = scene.CreateObject("Caller");
    Caller& caller = object.AddComponent<Caller>();
    Caller& other = scene.CreateObject("Other").AddComponent<Caller>();
};

TEST_F(DelayedCallTest, ZeroDelayRunsInALaterFrameNeverInsideTheCall) {
    caller.Invoke("now", Note("ran"), 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(caller.IsInvoking("now"));
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("ran", "#1", "#2"));
    EXPECT_FALSE(caller.IsInvoking());
}

TEST_F(DelayedCallTest, ACallScheduledByACallRunsInALaterFrame) {
    caller.Invoke("first", [this] {
        journal.push_back("first");
        // The new call is already due when it is scheduled, yet it must wait for the next frame;
        // otherwise a zero-delay call that reschedules itself could keep one frame from ever
        // ending.
        caller.Invoke("second", Note("second"), 0);
    }, 0);
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("first", "#1", "second", "#2"));
}

TEST_F(DelayedCallTest, DueCallsRunInDueOrderThenSchedulingOrder) {
    caller.Invoke("c", Note("c at 0.3"), 0.3f);
    // "a" and "b" fall due together on different components, so the tie goes to whichever was
    // scheduled first, across the whole scene.
    other.Invoke("a", Note("a at 0.1"), 0.1f);
    caller.Invoke("b", Note("b at 0.1"), 0.1f);
    other.Invoke("d", Note("d at 0.25"), 0.25f);
    caller.Invoke("e", Note("e at 0.05"), 0.05f);
    Frames(1, 0.3);  // all due in the one frame
    EXPECT_THAT(journal, ElementsAre("e at 0.05", "a at 0.1", "b at 0.1", "d at 0.25", "c at 0.3", "#1"));
}

TEST_F(DelayedCallTest, RunAtTheFirstFrameTheirGameTimeHasPassed) {
    struct Case {
        float delay;
        double frameDelta;
        float timeScale;
        std::uint64_t frame;
    };
    // At half speed a 0.1 frame adds 0.05 of game time, so a delay of 0.5 takes 10 frames. The
    // 0.3f case is tight: as a double it is slightly above three summed frames of 0.1, so an exact
    // comparison in doubles would run it a frame late.
    const Case cases[] = {{0.5f, 0.1, 1, 5},     {0.3f, 0.1, 1, 3},      {1, 0.02, 1, 50},
                          {1000, 0.02, 1, 50000}, {0.5f, 0.1, 0.5f, 10}, {0.25f, 1.0 / 60, 1, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE("delay " + std::to_string(c.delay) + " at " + std::to_string(c.frameDelta) + " x" +
                     std::to_string(c.timeScale));
        Engine e(Testing::HeadlessOptions());
        Caller& k = e.GetScene().CreateObject("k").AddComponent<Caller>();
        e.SetTimeScale(c.timeScale);
        std::uint64_t ranAt = 0;
        k.Invoke("due", [&] { ranAt = e.Time().frameCount; }, c.delay);
        // Frames count from 1, so 0 means "not run yet". The two spare frames let a late call
        // report the frame it really ran in, and still bound the loop.
        for (std::uint64_t i = 0; i < c.frame + 2 && ranAt == 0; ++i) e.Frame(c.frameDelta);
        EXPECT_EQ(ranAt, c.frame);
    }
}

TEST_F(DelayedCallTest, RepeatingCallsKeepTheirPeriod) {
    caller.InvokeRepeating("tick", Note("tick"), 0.2f, 0.3f);
    Frames(9);
    // Due at 0.2, 0.5 and 0.8 of game time, one frame of 0.1 each.
    EXPECT_THAT(journal, ElementsAre("#1", "tick", "#2", "#3", "#4", "tick", "#5", "#6", "#7", "tick", "#8", "#9"));
    EXPECT_TRUE(caller.IsInvoking("tick"));
}

// 0.02 s frames sum to a hair under each whole second; a one-second repeat must stay on its frame
// for as long as it runs instead of slipping once the rounding has piled up.
TEST_F(DelayedCallTest, ALongRunningRepeatKeepsItsFrames) {
    std::vector<std::uint64_t> ranAt;
    caller.InvokeRepeating("second", [&] { ranAt.push_back(engine.Time().frameCount); }, 1, 1);
    for (int i = 0; i < 2000 * 50; ++i) engine.Frame(0.02);
    ASSERT_EQ(ranAt.size(), 2000u);
    int offBeat = 0;
    // The k-th run, counting from 0, belongs on frame 50 * (k + 1): 50 for the first, 100000 for
    // the last. Misses are summed so that a drift gives one failure instead of thousands.
    for (std::size_t k = 0; k < ranAt.size(); ++k) offBeat += ranAt[k] != 50 * (k + 1);
    EXPECT_EQ(offBeat, 0) << "first at frame " << ranAt.front() << ", last at frame " << ranAt.back();
}

TEST_F(DelayedCallTest, AZeroPeriodRepeatsEveryFrame) {
    caller.InvokeRepeating("tick", Note("tick"), 0, 0);
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("tick", "#1", "tick", "#2", "tick", "#3"));
}

TEST_F(DelayedCallTest, ACallMayCancelItselfOrOthersDueInTheSameFrame) {
    caller.InvokeRepeating("self", [this] {
        journal.push_back("self");
        caller.CancelInvoke("self");
    }, 0.1f, 0.1f);
    // The victims are due in this same frame but were scheduled later, so cancelling must also
    // reach calls whose turn is still to come. Without a name, CancelInvoke drops all of that
    // component's calls.
    caller.Invoke("canceller", [this] {
        journal.push_back("canceller");
        other.CancelInvoke();
    }, 0.1f);
    other.Invoke("victim", Note("victim"), 0.1f);
    other.InvokeRepeating("victim2", Note("victim2"), 0.1f, 0.1f);
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("self", "canceller", "#1", "#2", "#3"));
    EXPECT_FALSE(caller.IsInvoking());
    EXPECT_FALSE(other.IsInvoking());
    EXPECT_EQ(scene.PendingInvokeCount(), 0u);
}

TEST_F(DelayedCallTest, AOnceCallMayScheduleItselfAgain) {
    std::function<void()> again = [this, &again] {
        journal.push_back("again");
        EXPECT_FALSE(caller.IsInvoking("again")) << "a once call is over before it runs";
        // The journal holds 1, 3 and 5 entries at this check because of the frame marks, so the
        // third run does not reschedule.
        if (journal.size() < 5) caller.Invoke("again", again, 0.1f);
    };
    caller.Invoke("again", again, 0.1f);
    Frames(4);
    EXPECT_THAT(journal, ElementsAre("again", "#1", "again", "#2", "again", "#3", "#4"));
}

TEST_F(DelayedCallTest, CancelByNameLeavesOtherNames) {
    caller.Invoke("keep", Note("keep"), 0.1f);
    caller.Invoke("drop", Note("drop"), 0.1f);
    // Names need not be unique; one cancel removes both pending "drop" calls, whatever their due
    // times.
    caller.Invoke("drop", Note("drop too"), 0.2f);
    caller.CancelInvoke("drop");
    EXPECT_TRUE(caller.IsInvoking("keep"));
    EXPECT_FALSE(caller.IsInvoking("drop"));
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("keep", "#1", "#2"));
}

TEST_F(DelayedCallTest, SurviveDeactivationAndEndAtDestroy) {
    caller.InvokeRepeating("tick", Note("tick"), 0.1f, 0.1f);
    object.SetActive(false);
    Frames(2);
    EXPECT_TRUE(caller.IsInvoking("tick"));
    // Destruction takes effect within the next frame, after its due calls, which is why a third
    // tick appears before "#3".
    scene.Destroy(object);
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("tick", "#1", "tick", "#2", "tick", "#3", "#4"))
        << "the call still due in the destroy frame runs; none after";
    EXPECT_EQ(scene.PendingInvokeCount(), 0u);
}

TEST_F(DelayedCallTest, DoNotRunWhilePaused) {
    caller.Invoke("later", Note("later"), 0.1f);
    // Frames still count at scale 0 but game time stands still, so the full 0.1 is left when the
    // scale returns to 1.
    engine.SetTimeScale(0);
    Frames(5);
    engine.SetTimeScale(1);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("#1", "#2", "#3", "#4", "#5", "later", "#6"));
}

TEST_F(DelayedCallTest, AThrowingCallIsLoggedAndTheOthersRun) {
    LogCapture log;
    // Scheduled ahead of "fine" for the same time, so the throw happens while another due call is
    // still waiting.
    caller.Invoke("broken", [] { throw std::runtime_error("call failed"); }, 0.1f);
    caller.Invoke("fine", Note("fine"), 0.1f);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("fine", "#1"));
    EXPECT_TRUE(log.Contains("broken on 'Caller' failed: call failed")) << log.Text();
}

TEST_F(DelayedCallTest, ADestroyedComponentTakesNoNewCalls) {
    scene.Destroy(caller);
    // No frame has passed since Destroy, so the component can still be called; the request is
    // dropped without an exception.
    caller.Invoke("late", Note("late"), 0);
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("#1", "#2"));
}

}  // namespace
}  // namespace Brindlo::Engine
