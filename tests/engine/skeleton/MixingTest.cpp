#include <gtest/gtest.h>

#include <cmath>

#include "SkeletonTestSupport.h"

namespace Brindlo::Engine::Skeletal {
namespace {

using namespace Testing;

float AngleDistance(float a, float b) {
    float d = std::fmod(a - b, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return std::fabs(d);
}

class SkeletonMixing : public ::testing::Test {
protected:
    std::shared_ptr<const SkeletonData> data = LoadFixture();
    Skeleton skeleton{data};
    AnimationState state{data};
    EventRecorder events;

    float Rotation(const char* bone) { return BoneOf(skeleton, bone).rotation; }
};

// nod keys only the head (20° once held), walk keys only the hip (x = 20 t up to 0.5 s).
TEST_F(SkeletonMixing, WhatOnlyOneSideKeysBlendsWithTheBase) {
    const struct {
        const char* what;
        float mix;
        std::vector<float> dts;
        std::vector<float> head;  // keyed only by the old entry: fades to setup (0)
        std::vector<float> hipX;  // keyed only by the new one: fades in from setup (0)
        std::vector<bool> fromKept;
    } cases[] = {
        {"mix 0.2", 0.2f, {0.1f, 0.1f, 0.1f}, {10, 0, 0}, {1, 4, 6}, {true, false, false}},
        {"mix 0.4", 0.4f, {0.1f, 0.1f, 0.1f, 0.1f}, {15, 10, 5, 0}, {0.5f, 2, 4.5f, 8}, {true, true, true, false}},
        // Still applied once, so the head is put back rather than left at 20.
        {"mix 0", 0.0f, {0}, {0}, {0}, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AnimationState s(data);
        skeleton.SetToSetupPose();
        s.SetAnimation(0, "nod", false);
        Step(s, skeleton, 0.5f);
        ASSERT_FLOAT_EQ(Rotation("head"), 20);
        TrackEntry walk = s.SetAnimation(0, "walk", false);
        walk.SetMixDuration(c.mix);
        for (std::size_t i = 0; i < c.dts.size(); ++i) {
            Step(s, skeleton, c.dts[i]);
            EXPECT_NEAR(Rotation("head"), c.head[i], 1e-4) << "step " << i;
            EXPECT_NEAR(BoneOf(skeleton, "hip").x, c.hipX[i], 1e-4) << "step " << i;
            EXPECT_EQ(static_cast<bool>(walk.MixingFrom()), c.fromKept[i]) << "step " << i;
        }
        // Once the old entry is gone nothing keys the head; it stays at setup.
        Step(s, skeleton, 0.1f);
        EXPECT_FLOAT_EQ(Rotation("head"), 0);
    }
}

TEST_F(SkeletonMixing, SettingTwiceInOneFrameLeavesNothingStuck) {
    state.AddListener(events.Listener());
    TrackEntry idle = state.SetAnimation(0, "idle", true);
    Step(state, skeleton, 0.25f);
    events.log.clear();

    TrackEntry walk = state.SetAnimation(0, "walk", true);
    EXPECT_FLOAT_EQ(walk.MixDuration(), 0.4f);  // idle -> walk pair
    TrackEntry nod = state.SetAnimation(0, "nod", false);
    EXPECT_FLOAT_EQ(nod.MixDuration(), 0.2f);  // from idle, which is what shows
    EXPECT_EQ(nod.MixingFrom(), idle);
    Step(state, skeleton, 0.1f);
    EXPECT_EQ(events.log, (std::vector<std::string>{"interrupt idle", "start walk", "interrupt walk", "start nod",
                                                    "end walk", "dispose walk"}));
    EXPECT_FALSE(walk);
    EXPECT_FLOAT_EQ(BoneOf(skeleton, "hip").x, 0);  // walk never showed

    Step(state, skeleton, 0.1f);
    EXPECT_FALSE(nod.MixingFrom());
    EXPECT_FALSE(idle);
}

TEST_F(SkeletonMixing, InterruptingAMixChainsThreeEntries) {
    state.AddListener(events.Listener());
    TrackEntry idle = state.SetAnimation(0, "idle", true);
    Step(state, skeleton, 0.25f);
    EXPECT_FLOAT_EQ(Rotation("torso"), 10);  // setup 5 + 5

    TrackEntry walk = state.SetAnimation(0, "walk", true);  // 0.4 from idle
    Step(state, skeleton, 0.1f);
    // idle at 0.35 gives 5 + 7; walk is a quarter in and does not key the torso.
    EXPECT_NEAR(Rotation("torso"), 5 + 7 * 0.75f, 1e-4);

    TrackEntry nod = state.SetAnimation(0, "nod", false);  // 0.2 from walk
    EXPECT_EQ(nod.MixingFrom(), walk);
    EXPECT_EQ(walk.MixingFrom(), idle);
    Step(state, skeleton, 0.1f);
    // walk half over idle, nod half over walk.
    EXPECT_NEAR(Rotation("torso"), 5 + 9 * 0.5f * 0.5f, 1e-4);  // idle only
    EXPECT_NEAR(BoneOf(skeleton, "hip").x, 4 * 0.5f * 0.5f, 1e-4);  // walk only
    EXPECT_NEAR(Rotation("head"), 4 * 0.5f, 1e-4);  // nod only

    events.log.clear();
    Step(state, skeleton, 0.1f);  // nod's mix done: walk and idle go together
    EXPECT_FLOAT_EQ(Rotation("torso"), 5);
    EXPECT_FLOAT_EQ(BoneOf(skeleton, "hip").x, 0);
    EXPECT_NEAR(Rotation("head"), 8, 1e-4);
    EXPECT_FALSE(nod.MixingFrom());
    EXPECT_EQ(events.log, (std::vector<std::string>{"end walk", "dispose walk", "end idle", "dispose idle"}));
}

TEST_F(SkeletonMixing, AFrozenEntryStillFinishesItsCrossfade) {
    state.SetAnimation(0, "idle", true);
    Step(state, skeleton, 0.25f);
    TrackEntry walk = state.SetAnimation(0, "walk", true);
    walk.SetTimeScale(0);
    Step(state, skeleton, 0.2f);
    EXPECT_TRUE(walk.MixingFrom());
    Step(state, skeleton, 0.2f);
    EXPECT_FALSE(walk.MixingFrom());
    EXPECT_FLOAT_EQ(walk.TrackTime(), 0);
    EXPECT_FLOAT_EQ(Rotation("torso"), 5);
}

TEST_F(SkeletonMixing, EmptyAnimationHandsTrackOneBackToTrackZero) {
    state.AddListener(events.Listener());
    state.SetAnimation(0, "wave", true);       // arm 170
    state.SetAnimation(1, "wave-back", true);  // arm -170
    Step(state, skeleton, 0.1f);
    EXPECT_FLOAT_EQ(Rotation("arm"), -170);

    events.log.clear();
    TrackEntry empty = state.SetEmptyAnimation(1, 0.2f);
    EXPECT_TRUE(empty.IsEmptyAnimation());
    Step(state, skeleton, 0.1f);
    EXPECT_LT(AngleDistance(Rotation("arm"), 180), 1e-3);  // across ±180, not through 0
    Step(state, skeleton, 0.1f);
    EXPECT_FLOAT_EQ(Rotation("arm"), 170);
    EXPECT_FALSE(state.Current(1));
    EXPECT_EQ(events.log, (std::vector<std::string>{"interrupt wave-back", "start <empty>", "end wave-back",
                                                    "dispose wave-back", "end <empty>", "dispose <empty>"}));
    Step(state, skeleton, 0.1f);
    EXPECT_FLOAT_EQ(Rotation("arm"), 170);
}

TEST_F(SkeletonMixing, EmptyThenQueuedFadesInFromSetup) {
    state.SetEmptyAnimation(0, 0);
    TrackEntry nod = state.AddAnimation(0, "nod", false);
    nod.SetMixDuration(0.4f);
    Step(state, skeleton, 0.2f);
    EXPECT_EQ(state.Current(0), nod);
    EXPECT_NEAR(Rotation("head"), 8 * 0.5f, 1e-4);  // nod at 0.2 (8°), halfway in
}

TEST_F(SkeletonMixing, RotationBlendsTheShortWay) {
    const struct {
        float setup, from, to, at;  // from/to: the two animations' keys; at: mix fraction
        float expected;
    } cases[] = {
        {0, 170, -170, 0.5f, 180},
        {0, -170, 170, 0.5f, 180},
        {0, 10, 50, 0.25f, 20},
        {0, 0, 270, 0.5f, -45},
        {0, 350, 10, 0.5f, 0},
        {90, 80, 100, 0.5f, 180},  // keys add to the setup rotation: 170 to 190
    };
    for (const auto& c : cases) {
        std::string doc = R"({"version": 1, "bones": [{"name": "b", "rotation": )" + std::to_string(c.setup) +
                          R"(}], "animations": [
            {"name": "from", "bones": [{"bone": "b", "rotate": [{"angle": )" + std::to_string(c.from) + R"(}]}]},
            {"name": "to", "bones": [{"bone": "b", "rotate": [{"angle": )" + std::to_string(c.to) + R"(}]}]}]})";
        auto d = LoadText(doc);
        Skeleton s(d);
        AnimationState st(d);
        st.SetAnimation(0, "from", true);
        Step(st, s, 0);
        st.SetAnimation(0, "to", true).SetMixDuration(1);
        Step(st, s, c.at);
        EXPECT_LT(AngleDistance(s.Bones()[0].rotation, c.expected), 1e-3)
            << c.from << " -> " << c.to << " at " << c.at << " gave " << s.Bones()[0].rotation;
    }
}

// hat-off keys the hat slot empty; the zeraz skin's setup pose shows a hat.
TEST_F(SkeletonMixing, AttachmentsSwitchWithoutBlending) {
    skeleton.SetSkin("zeraz");
    skeleton.SetSlotsToSetupPose();
    state.SetAnimation(0, "idle", true);
    Step(state, skeleton, 0.1f);
    const struct {
        const char* set;  // animation to set before the step, if any
        float dt;
        const char* hat;
    } steps[] = {
        {"hat-off", 0.05f, "-"},  // the new key wins at once, a quarter into the mix
        {"idle", 0.1f, "-"},      // the old entry's key holds while it fades
        {nullptr, 0.1f, "hat"},   // mix done: back to the setup attachment
    };
    for (const auto& step : steps) {
        if (step.set) state.SetAnimation(0, step.set, true);
        Step(state, skeleton, step.dt);
        EXPECT_EQ(AttachmentOf(skeleton, "hat"), step.hat) << (step.set ? step.set : "(no change)");
    }
}

TEST_F(SkeletonMixing, LongMixChainsAreCapped) {
    state.AddListener(events.Listener());
    for (int i = 0; i < 20; ++i) {
        state.SetAnimation(0, i % 2 ? "idle" : "nod", true).SetMixDuration(100);
        Step(state, skeleton, 0.01f);
    }
    int chain = 0;
    for (TrackEntry e = state.Current(0); e; e = e.MixingFrom()) ++chain;
    EXPECT_EQ(chain, 1 + AnimationState::MaxMixChain);
    EXPECT_EQ(events.Count("dispose idle") + events.Count("dispose nod"), 20 - chain);
}

}  // namespace
}  // namespace Brindlo::Engine::Skeletal
