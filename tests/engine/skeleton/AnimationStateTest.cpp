/*
 * Checks how AnimationState plays animations on numbered tracks: when entries start, loop,
 * complete and hand over, and what pose ends up on the skeleton. The tests set or queue entries,
 * advance them with Step, then read the returned TrackEntry handles, the bones and slots, or the
 * events an EventRecorder has logged. Several tests call Apply alone to re-pose the skeleton
 * without letting time pass. The expected numbers rest on the keys, durations and mix times of the
 * fixture's skeleton data, so a change there shifts them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "SkeletonTestSupport.h"

namespace Brindlo::Engine::Skeletal {
namespace {

using namespace Testing;

class SkeletonAnimationState : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in the order they are declared, and both
    // the skeleton and the state are built from it.
    std::shared_ptr<const SkeletonData> data = LoadFixture();
    Skeleton skeleton{data};
    AnimationState state{data};
    // Records nothing until a test adds its Listener() to the state.
    EventRecorder events;
};

// walk: 1 s, "step" keys at 0 and 0.5. nod: 0.5 s. pose: 0 s. long: keys to 1 s, 2 s long.
TEST_F(SkeletonAnimationState, CompletesAndFiresKeysAcrossDurationLoopAndStep) {
    // Keys count on the start, on each pass and on a wrap. A looping walk moved by 2.5 s meets
    // keys at 0, 0.5, 1, 1.5, 2 and 2.5, which makes 6, and ends at 0.5 in its cycle. Without
    // looping, time stops at 1 s and the key at 0 does not come round again, so the count stays 2.
    // The step of 1000 s expects 7 events, not the 2001 that a full scan would give.
    const struct {
        const char* what;
        const char* animation;
        bool loop;
        // Multiplies each step for this entry: at 0.5, two steps of 1 s make 1 s of animation. At
        // 0 the key at time 0 still fires once, but the zero-length animation never completes.
        float entryTimeScale;
        std::vector<float> dts;
        std::vector<int> completeSteps;  // which steps delivered a complete
        float animationTime;             // after the last step
        int keyed;                       // keyed events over all steps
    } cases[] = {
        {"lands on the end", "walk", false, 1, {0.5f, 0.5f}, {1}, 1.0f, 2},
        {"lands on the end, looping", "walk", true, 1, {0.5f, 0.5f}, {1}, 0.0f, 3},
        {"quarter steps, looping", "walk", true, 1, {0.25f, 0.25f, 0.25f, 0.25f}, {3}, 0.0f, 3},
        {"several durations in one step", "walk", true, 1, {2.5f}, {0}, 0.5f, 6},
        {"whole-number steps, duration 1", "walk", true, 1, {1, 1, 1}, {0, 1, 2}, 0.0f, 7},
        {"held end", "walk", false, 1, {0.6f, 0.6f, 0.6f}, {1}, 1.0f, 2},
        {"huge step scans a few cycles", "walk", true, 1, {1000}, {0}, 0.0f, 7},
        {"half speed", "walk", false, 0.5f, {1, 1}, {1}, 1.0f, 2},
        {"entry time scale 0", "walk", true, 0, {1, 1}, {}, 0.0f, 1},
        {"half-second loop", "nod", true, 1, {0.5f, 0.5f, 0.5f}, {0, 1, 2}, 0.0f, 0},
        {"zero length", "pose", false, 1, {0.1f, 0.1f}, {0}, 0.0f, 0},
        {"zero length, looping", "pose", true, 1, {0.1f, 0.1f}, {0}, 0.0f, 0},
        {"zero length, no time passes", "pose", false, 1, {0}, {0}, 0.0f, 0},
        {"zero length at time scale 0", "pose", false, 0, {0.1f}, {}, 0.0f, 0},
        {"file duration past the last key", "long", false, 1, {1.5f, 0.5f}, {1}, 2.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh state and recorder for each case, so counts and track times start at zero. The
        // skeleton is shared because no pose is read here.
        AnimationState s(data);
        EventRecorder rec;
        s.AddListener(rec.Listener());
        TrackEntry entry = s.SetAnimation(0, c.animation, c.loop);
        ASSERT_TRUE(entry);
        // Set before the first step, so the scale covers the whole run.
        entry.SetTimeScale(c.entryTimeScale);
        std::vector<int> steps;
        const std::string complete = std::string("complete ") + c.animation;
        for (std::size_t i = 0; i < c.dts.size(); ++i) {
            // The count before and after the step tells which step delivered the complete.
            int before = rec.Count(complete);
            Step(s, skeleton, c.dts[i]);
            int delta = rec.Count(complete) - before;
            // A step reports one complete at most, even when it passes several loop ends, as the
            // 2.5 s step does.
            EXPECT_LE(delta, 1) << "step " << i;
            if (delta > 0) steps.push_back(static_cast<int>(i));
        }
        EXPECT_EQ(steps, c.completeSteps);
        EXPECT_FLOAT_EQ(entry.AnimationTime(), c.animationTime);
        EXPECT_EQ(rec.Count("event step"), c.keyed);
    }
}

// Rotation keys add to the setup value, scale keys multiply it and colour keys replace it;
// channels without a key keep their setup value.
TEST_F(SkeletonAnimationState, PosesRelativeToTheSetupPose) {
    skeleton.SetSkin("zeraz");
    skeleton.SetSlotsToSetupPose();
    // At 0.25 s walk is halfway to the pose it has at 0.5 s: hip x is 5 of 10 and the arm -15 of
    // -30.
    const struct {
        const char* animation;
        float time;
        std::function<float(Skeleton&)> read;
        float expected;
    } cases[] = {
        {"idle", 0.5f, [](Skeleton& s) { return BoneOf(s, "torso").rotation; }, 15},  // setup 5 + key 10
        {"walk", 0.25f, [](Skeleton& s) { return BoneOf(s, "hip").x; }, 5},
        {"walk", 0.25f, [](Skeleton& s) { return BoneOf(s, "hip").y; }, 50},  // setup y kept
        {"walk", 0.25f, [](Skeleton& s) { return BoneOf(s, "arm").rotation; }, -15},
        {"curves", 0.5f, [](Skeleton& s) { return BoneOf(s, "hand").scaleX; }, 4},  // setup 2 × key 2
        {"curves", 0.5f, [](Skeleton& s) { return BoneOf(s, "hand").scaleY; }, 1.5f},
        {"tint", 0.5f, [](Skeleton& s) { return SlotOf(s, "head").color.a; }, 0.5f},  // keys replace
        {"tint", 0.5f, [](Skeleton& s) { return SlotOf(s, "head").color.g; }, 0.5f},
    };
    for (const auto& c : cases) {
        AnimationState s(data);
        // The skeleton is shared between the cases, so whatever the last animation left on it is
        // cleared first.
        skeleton.SetToSetupPose();
        s.SetAnimation(0, c.animation, false);
        Step(s, skeleton, c.time);
        EXPECT_NEAR(c.read(skeleton), c.expected, 1e-4) << c.animation << " at " << c.time;
    }

    // Attachments switch at their keys with nothing in between. Blink's last key is at 0.2 s, so
    // at 0.3 s its attachment is held. The hat case steps by no time at all: a key at 0 already
    // takes effect on the first apply.
    const struct {
        const char* animation;
        float time;
        const char* slot;
        const char* shown;
    } attachments[] = {
        {"blink", 0.1f, "eyes", "eyes-closed"},
        {"blink", 0.3f, "eyes", "eyes-open"},
        {"hat-off", 0.0f, "hat", "-"},
    };
    for (const auto& c : attachments) {
        AnimationState s(data);
        skeleton.SetToSetupPose();
        s.SetAnimation(0, c.animation, false);
        Step(s, skeleton, c.time);
        EXPECT_EQ(AttachmentOf(skeleton, c.slot), c.shown) << c.animation << " at " << c.time;
    }
}

// Track 1 is applied on top of track 0, and its alpha says how far the pose moves from the lower
// track's result towards its own.
TEST_F(SkeletonAnimationState, HigherTracksLayerByTheirAlpha) {
    state.SetAnimation(0, "walk", true);
    TrackEntry over = state.SetAnimation(1, "wave", true);
    Step(state, skeleton, 0.5f);  // walk's arm is at -30 here
    EXPECT_FLOAT_EQ(BoneOf(skeleton, "arm").rotation, 170);
    EXPECT_FLOAT_EQ(BoneOf(skeleton, "hip").x, 10);  // only track 0 keys it

    over.SetAlpha(0.5f);
    // No update in between, so time stands still and the new alpha is all that changes. The arm's
    // difference of 200 degrees is taken as -160, and half of that, -80, added to -30 gives -110.
    state.Apply(skeleton);
    // Halfway from -30 to 170 the short way round, through -180.
    EXPECT_NEAR(BoneOf(skeleton, "arm").rotation, -110, 1e-4);

    // At alpha 0 the entry stays on its track but leaves track 0's value as it is.
    over.SetAlpha(0);
    state.Apply(skeleton);
    EXPECT_NEAR(BoneOf(skeleton, "arm").rotation, -30, 1e-4);
}

TEST_F(SkeletonAnimationState, ApplyIsRepeatableWithinAFrame) {
    state.AddListener(events.Listener());
    state.SetAnimation(0, "walk", true);
    Step(state, skeleton, 0.5f);
    const float x = BoneOf(skeleton, "hip").x;
    // A copy, since the recorder's own log would grow with any event fired by the second apply.
    const auto log = events.log;
    BoneOf(skeleton, "hip").x = 123;  // the next apply starts from setup, not from this
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(BoneOf(skeleton, "hip").x, x);
    EXPECT_EQ(events.log, log);  // no event fires twice
}

TEST_F(SkeletonAnimationState, StateTimeScalePausesEverything) {
    state.AddListener(events.Listener());
    state.SetAnimation(0, "idle", true);
    Step(state, skeleton, 0.25f);
    // Replacing idle starts a crossfade, so there is a mix in progress for the pause to hold.
    TrackEntry walk = state.SetAnimation(0, "walk", true);
    state.SetTimeScale(0);
    // Five seconds would be far more than the crossfade needs. That idle is still the mixing-from
    // entry shows that mix time is scaled as well as track time.
    for (int i = 0; i < 5; ++i) Step(state, skeleton, 1);
    EXPECT_FLOAT_EQ(walk.TrackTime(), 0);
    EXPECT_FLOAT_EQ(walk.MixTime(), 0);
    EXPECT_TRUE(walk.MixingFrom());
    EXPECT_EQ(events.Count("complete idle"), 0);
    state.SetTimeScale(-3);  // taken as 0
    EXPECT_FLOAT_EQ(state.TimeScale(), 0);
    state.SetTimeScale(2);
    // 0.25 s at a scale of 2 makes 0.5 s. The paused steps are not made up for.
    Step(state, skeleton, 0.25f);
    EXPECT_FLOAT_EQ(walk.TrackTime(), 0.5f);
}

TEST_F(SkeletonAnimationState, QueuedEntriesStartAfterTheirDelay) {
    state.AddListener(events.Listener());
    TrackEntry walk = state.SetAnimation(0, "walk", false);
    // delay 0: start so that the crossfade (0.2 by default) ends at walk's end.
    TrackEntry nod = state.AddAnimation(0, "nod", false);
    // A delay above zero counts from the start of the entry before it, here from nod's track time
    // and not from now.
    TrackEntry idle = state.AddAnimation(0, "idle", true, 0.3f);
    ASSERT_TRUE(nod);
    EXPECT_FLOAT_EQ(nod.MixDuration(), 0.2f);
    Step(state, skeleton, 0.5f);
    EXPECT_EQ(state.Current(0), walk);
    Step(state, skeleton, 0.4f);  // walk at 0.9, past 0.8
    EXPECT_EQ(state.Current(0), nod);
    EXPECT_EQ(nod.MixingFrom(), walk);
    // The overshoot is carried over: walk reached 0.9, nod was due at 0.8, so nod begins 0.1 s in
    // and its crossfade does too. Dropping it would make queues drift with the step length.
    EXPECT_NEAR(nod.TrackTime(), 0.1f, 1e-6);
    EXPECT_NEAR(nod.MixTime(), 0.1f, 1e-6);
    Step(state, skeleton, 0.25f);  // nod at 0.35, past idle's 0.3
    EXPECT_EQ(state.Current(0), idle);
    EXPECT_NEAR(idle.TrackTime(), 0.05f, 1e-6);
    EXPECT_EQ(events.Count("start idle"), 1);

    // On an empty track a queued entry starts at once; a new current drops the queue.
    TrackEntry first = state.AddAnimation(2, "walk", true, 5);
    // The delay of 5 is ignored because there is nothing on the track to wait for.
    EXPECT_EQ(state.Current(2), first);
    TrackEntry queued = state.AddAnimation(2, "nod", false, 5);
    state.SetAnimation(2, "idle", true);
    // A step of no time is enough to finish off the dropped entry, whose handle then tests false.
    Step(state, skeleton, 0);
    EXPECT_FALSE(queued);
    EXPECT_EQ(events.Count("start nod"), 1);  // only the one on track 0
}

TEST_F(SkeletonAnimationState, BadCallsChangeNothingAndLogContentErrors) {
    LogCapture log;
    TrackEntry walk = state.SetAnimation(0, "walk", true);
    // Valid data of its own with one animation "x", so that the animation and skeleton passed in
    // below are sound but belong elsewhere.
    auto otherData = LoadText(R"({"version": 1, "bones": [{"name": "b"}], "animations": [{"name": "x"}]})");
    // The calls are wrapped in lambdas so that each runs inside the loop, after the log is
    // cleared. MaxTracks itself is refused, which makes MaxTracks - 1 the highest usable track.
    const struct {
        const char* what;
        std::function<TrackEntry()> call;
        const char* logged;
    } cases[] = {
        {"unknown animation", [&] { return state.SetAnimation(0, "fly", true); }, "unknown animation \"fly\""},
        {"unknown queued animation", [&] { return state.AddAnimation(0, "fly", true); }, "unknown animation"},
        {"track too high", [&] { return state.SetAnimation(AnimationState::MaxTracks, "walk", true); },
         "out of range"},
        {"negative track", [&] { return state.SetEmptyAnimation(-1, 0.1f); }, "out of range"},
        {"animation of other data", [&] { return state.SetAnimation(0, *otherData->FindAnimation("x"), true); },
         "not from this state's skeleton data"},
    };
    for (const auto& c : cases) {
        log.lines.clear();
        EXPECT_FALSE(c.call()) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        // A refused call must leave walk playing and must not have begun a crossfade away from it.
        EXPECT_EQ(state.Current(0), walk) << c.what;
        EXPECT_FALSE(walk.MixingFrom()) << c.what;
    }

    Skeleton other(otherData);
    log.lines.clear();
    EXPECT_FALSE(state.Apply(other));
    EXPECT_TRUE(log.Contains("skeleton of other data"));
}

TEST_F(SkeletonAnimationState, SeekingSkipsKeys) {
    state.AddListener(events.Listener());
    TrackEntry walk = state.SetAnimation(0, "walk", false);
    Step(state, skeleton, 0.1f);
    EXPECT_EQ(events.Count("event step"), 1);
    // Moves the point from which keys are scanned as well: the next step looks at 0.75 to 0.85,
    // not at 0.1 to 0.85.
    walk.SetTrackTime(0.75f);
    Step(state, skeleton, 0.1f);
    EXPECT_EQ(events.Count("event step"), 1);  // the key at 0.5 was jumped over
    // Hip x falls in a straight line from 10 at 0.5 s to 0 at 1 s, so at 0.85 s it is 3.
    EXPECT_NEAR(BoneOf(skeleton, "hip").x, 3, 1e-4);
    walk.SetTrackTime(0);
    Step(state, skeleton, 0);
    EXPECT_EQ(events.Count("event step"), 2);  // back to the start: the key at 0 again
}

// The loop now wraps at 0.5 s, so 0.75 s is one completed pass plus 0.25 s.
TEST_F(SkeletonAnimationState, AnimationEndShortensTheLoop) {
    state.AddListener(events.Listener());
    TrackEntry walk = state.SetAnimation(0, "walk", true);
    walk.SetAnimationEnd(0.5f);
    Step(state, skeleton, 0.75f);
    EXPECT_FLOAT_EQ(walk.AnimationTime(), 0.25f);
    EXPECT_EQ(events.Count("complete walk"), 1);
}

}  // namespace
}  // namespace Brindlo::Engine::Skeletal
