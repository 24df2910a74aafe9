/*
 * Checks how an AnimationState delivers its events and what handlers may do while it is delivering
 * them. Listeners sit on the whole state or on a single entry; calls such as SetAnimation put
 * events in a queue, and stepping the state hands them out. The tests log the events in order and
 * compare the log, or change the state from within a handler: starting animations, removing
 * listeners, even releasing the state. Others cover handles whose entry is gone and the teardown
 * of a track.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SkeletonTestSupport.h"

namespace Brindlo::Engine::Skeletal {
namespace {

using namespace Testing;

class SkeletonListeners : public ::testing::Test {
protected:
    // Declared before the skeleton and the state, which are constructed from it.
    std::shared_ptr<const SkeletonData> data = LoadFixture();
    Skeleton skeleton{data};
    AnimationState state{data};
    EventRecorder events;
};

TEST_F(SkeletonListeners, EventsArriveInOrderEntryListenerFirst) {
    // Registered before the entry listeners exist, so the expected order comes from the kind of
    // listener and not from who came first.
    state.AddListener([&](const AnimationEvent& e) { events.log.push_back("state " + Describe(e)); });
    auto own = [&](const AnimationEvent& e) { events.log.push_back("entry " + Describe(e)); };

    // The listener is attached after SetAnimation and still receives the start, because events
    // wait in the queue until the step.
    state.SetAnimation(0, "idle", true).SetListener(own);
    Step(state, skeleton, 0.1f);
    TrackEntry walk = state.SetAnimation(0, "walk", false);
    walk.SetListener(own);
    Step(state, skeleton, 0.2f);
    Step(state, skeleton, 0.2f);  // walk's 0.4 mix done
    Step(state, skeleton, 0.6f);  // walk reaches its end
    // Idle is interrupted as soon as walk replaces it, but ends and is disposed when the crossfade
    // is over, at 0.2 + 0.2 = 0.4 s. The last step goes from 0.4 to 1.0, so it meets the key at
    // 0.5 first and the end afterwards.
    EXPECT_EQ(events.log, (std::vector<std::string>{
                              "entry start idle", "state start idle",
                              "entry interrupt idle", "state interrupt idle",
                              "entry start walk", "state start walk",
                              "entry event step", "state event step",  // key at 0
                              "entry end idle", "state end idle",
                              "entry dispose idle", "state dispose idle",
                              "entry event step", "state event step",  // key at 0.5
                              "entry complete walk", "state complete walk",
                          }));
}

TEST_F(SkeletonListeners, KeyedEventsCarryTheirValues) {
    std::vector<AnimationEvent> got;
    // The texts are copied while each event is being delivered, so the check does not depend on
    // what a saved event's stringValue refers to later.
    std::vector<std::string> strings;
    state.AddListener([&](const AnimationEvent& e) {
        if (e.type != EventType::Event) return;
        got.push_back(e);
        strings.emplace_back(e.stringValue);
    });
    state.SetAnimation(0, "shout", false);
    Step(state, skeleton, 0.5f);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].event, data->FindEvent("shout"));
    // The key's own time, not the 0.5 s that the track had reached when the event was delivered.
    EXPECT_FLOAT_EQ(got[0].time, 0.25f);
    EXPECT_EQ(got[0].intValue, 0);
    EXPECT_FLOAT_EQ(got[0].floatValue, 0.5f);
    EXPECT_EQ(strings[0], "hey");
}

TEST_F(SkeletonListeners, SettingAnimationsFromACompletionHandlerJoinsTheSameLoop) {
    // Counts handlers running inside one another. The handler below sets an animation and applies
    // the state, both of which raise events; were they delivered on the spot, the depth would
    // reach 2.
    int depth = 0, deepest = 0;
    state.AddListener([&](const AnimationEvent& e) {
        ++depth;
        deepest = std::max(deepest, depth);
        events.log.push_back(Describe(e));
        // Reacts to nod alone, so the handler does not set walk again for later completions.
        if (e.type == EventType::Complete && e.entry.GetAnimation()->Name() == "nod") {
            state.SetAnimation(0, "walk", true);
            // What a skin change does from a handler: new skin, setup slots, apply now.
            skeleton.SetSkin("zeraz");
            skeleton.SetSlotsToSetupPose();
            state.Apply(skeleton);
        }
        --depth;
    });
    state.SetAnimation(0, "nod", false);
    Step(state, skeleton, 0.5f);
    EXPECT_EQ(deepest, 1);  // delivered by the running loop, never from inside a handler
    // The events raised by the handler follow the one being handled, in the order they were
    // raised. The step event is walk's key at 0, fired by the apply inside the handler; the outer
    // step does not fire it again.
    EXPECT_EQ(events.log, (std::vector<std::string>{"start nod", "complete nod", "interrupt nod", "start walk",
                                                    "event step"}));
    EXPECT_EQ(state.Current(0).GetAnimation()->Name(), "walk");
    EXPECT_EQ(AttachmentOf(skeleton, "hat"), "hat");
}

TEST_F(SkeletonListeners, RestartingOnCompleteDoesNotSpin) {
    // A zero-length animation completes on its first apply; restarting it there must
    // give one complete per apply, not an endless loop.
    state.AddListener([&](const AnimationEvent& e) {
        events.log.push_back(Describe(e));
        // With a mix duration of 0 the restarted entry takes over without a crossfade from the one
        // before.
        if (e.type == EventType::Complete) state.SetAnimation(0, "pose", false).SetMixDuration(0);
    });
    state.SetAnimation(0, "pose", false);
    for (int i = 0; i < 3; ++i) Step(state, skeleton, 0.1f);
    // One from the entry set up front and one from each of the two restarts that a later step
    // applied.
    EXPECT_EQ(events.Count("complete pose"), 3);
}

TEST_F(SkeletonListeners, StaleHandlesAreHarmless) {
    state.AddListener(events.Listener());
    TrackEntry old = state.SetAnimation(0, "idle", true);
    const EntryHandle handle = old.Handle();
    Step(state, skeleton, 0.1f);
    // No crossfade, so idle is finished by the next step and its handle goes stale.
    state.SetAnimation(0, "walk", true).SetMixDuration(0);
    Step(state, skeleton, 0.1f);  // idle ends and is disposed
    ASSERT_FALSE(old);
    TrackEntry current = state.SetAnimation(0, "nod", true);  // may reuse idle's record
    // Differs from both the default and the 9 written below, so a stray write would show.
    current.SetMixDuration(0.3f);

    int oldListenerCalls = 0;
    // One write for each setter, with values that differ from what the current entry holds. If a
    // handle were matched by its record alone, these would land on nod.
    const std::function<void(TrackEntry&)> writes[] = {
        [](TrackEntry& e) { e.SetTimeScale(5); },   [](TrackEntry& e) { e.SetLoop(false); },
        [](TrackEntry& e) { e.SetMixDuration(9); }, [](TrackEntry& e) { e.SetTrackTime(3); },
        [](TrackEntry& e) { e.SetAnimationEnd(0.1f); }, [](TrackEntry& e) { e.SetAlpha(0); },
        [&](TrackEntry& e) { e.SetListener([&](const AnimationEvent&) { ++oldListenerCalls; }); },
    };
    TrackEntry never;  // never issued
    for (const auto& write : writes) {
        write(old);
        write(never);
    }
    EXPECT_FLOAT_EQ(current.TimeScale(), 1);
    EXPECT_TRUE(current.Loop());
    EXPECT_FLOAT_EQ(current.MixDuration(), 0.3f);
    EXPECT_FLOAT_EQ(current.TrackTime(), 0);
    EXPECT_FLOAT_EQ(current.Alpha(), 1);
    // Delivers nod's start event, which would reach the stale listener if it had been attached to
    // nod.
    Step(state, skeleton, 0.1f);
    EXPECT_EQ(oldListenerCalls, 0);

    // An entry that is gone and one that never existed read the same: track -1, no animation,
    // nothing mixing, zeros.
    for (TrackEntry* e : {&old, &never}) {
        EXPECT_EQ(e->TrackIndex(), -1);
        EXPECT_EQ(e->GetAnimation(), nullptr);
        EXPECT_FALSE(e->MixingFrom());
        EXPECT_FLOAT_EQ(e->TimeScale(), 0);
    }
    // The saved handle must not resolve to whatever entry holds the record now.
    EXPECT_FALSE(state.FromHandle(handle));
    EXPECT_EQ(state.FromHandle(current.Handle()), current);
}

TEST_F(SkeletonListeners, ClearingATrackEndsEverythingOnIt) {
    state.AddListener(events.Listener());
    state.SetAnimation(0, "idle", true);
    Step(state, skeleton, 0.1f);
    // Leaves three kinds of entry on the track: idle fading out, walk current and, after the next
    // line, nod queued with a delay too long to start.
    state.SetAnimation(0, "walk", true);
    state.AddAnimation(0, "nod", false, 5);
    Step(state, skeleton, 0.1f);
    // Drops the start and interrupt events, so that the log holds just what clearing causes.
    events.log.clear();
    state.ClearTracks();
    Step(state, skeleton, 0.1f);
    // Queued entries never started, so they only get disposed.
    EXPECT_EQ(events.log, (std::vector<std::string>{"dispose nod", "end walk", "dispose walk", "end idle",
                                                    "dispose idle"}));
    EXPECT_FALSE(state.Current(0));
}

TEST_F(SkeletonListeners, ListenersMayRemoveThemselvesAndAddOthers) {
    int first = 0, added = 0;
    // Captured by reference because the listener needs its own id, which is known once AddListener
    // has returned. No event is delivered before the step, so it is set by then.
    int id = 0;
    id = state.AddListener([&](const AnimationEvent&) {
        ++first;
        state.RemoveListener(id);
        state.AddListener([&](const AnimationEvent&) { ++added; });
    });
    state.SetAnimation(0, "walk", false);
    Step(state, skeleton, 1);  // start, event step ×2, complete
    // The removal takes effect at once: of the four events the first listener sees the start
    // alone, and the one it added sees the remaining three.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 3);  // from the event after the one that added it
}

TEST_F(SkeletonListeners, ReleasingTheStateFromAHandlerWaitsForTheLoop) {
    AnimationState::Ptr owned = AnimationState::Create(data);
    int after = 0;
    // Captures the owning pointer by reference, so the reset empties the test's own variable in
    // the middle of Apply.
    owned->AddListener([&](const AnimationEvent& e) {
        if (e.type == EventType::Complete) {
            owned.reset();  // deferred: the state is still running this loop
            ASSERT_EQ(owned, nullptr);
        }
    });
    // Added after the releasing listener, so it would be next in line for the same complete event.
    // It must not be called any more.
    owned->AddListener([&](const AnimationEvent& e) {
        if (e.type == EventType::Complete) ++after;
    });
    owned->SetAnimation(0, "pose", false);
    // Needed because `owned` turns null during Apply. The raw pointer must not be used once that
    // call has returned, as the state is gone by then.
    AnimationState* raw = owned.get();
    raw->Update(0.1f);
    raw->Apply(skeleton);  // completes; the handler releases; nothing is called after
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace Brindlo::Engine::Skeletal
