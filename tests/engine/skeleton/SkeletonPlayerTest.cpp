/*
 * Drives SkeletonPlayer, which joins a skeleton and an animation state behind one object.
 * Animations are set through State(), Update scales the time step, applies the result and places
 * the bones in the world, and BuildQuads turns the pose into quads. The initial skin, the reset,
 * destruction during an event and a player without data are covered too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SkeletonTestSupport.h"

namespace Brindlo::Engine::Skeletal {
namespace {

using namespace Testing;

TEST(SkeletonPlayer, UpdateAdvancesAppliesAndPlacesTheBones) {
    SkeletonPlayer player(LoadFixture());
    player.SetRootTransform(Affine2::FromTRS({100, 0}, 0, {1, 1}));
    player.State().SetAnimation(0, "walk", true);
    // The steps share one player, so track time carries over: 0.25 s gives 20 * 0.25 = 5, the
    // paused second adds nothing, and 0.05 s at double speed brings the track to 0.35 s, hence 7.
    const struct {
        float timeScale;
        float dt;
        float hipWorldX;  // root 100 + walk's x (20 per second of track time, to 0.5 s)
    } steps[] = {
        {1, 0.25f, 105},
        {0, 1.0f, 105},  // paused
        {2, 0.05f, 107},
    };
    for (const auto& s : steps) {
        player.SetTimeScale(s.timeScale);
        EXPECT_FLOAT_EQ(player.TimeScale(), s.timeScale);
        player.Update(s.dt);
        Vec2 hip = BoneOf(player.GetSkeleton(), "hip").WorldPosition();
        EXPECT_NEAR(hip.x, s.hipWorldX, 1e-4) << "scale " << s.timeScale;
        EXPECT_NEAR(hip.y, 50, 1e-4);
    }
}

TEST(SkeletonPlayer, InitialSkinAppliesWhenBuiltOrReset) {
    LogCapture log;
    auto data = LoadFixture();
    // Yields the image path of whatever the head slot shows, or "-" when it is empty. The
    // attachment holds only an index, which is looked up in the shared data.
    auto headImage = [&](SkeletonPlayer& p) {
        const RegionAttachment* a = SlotOf(p.GetSkeleton(), "head").attachment;
        return a ? data->Images()[a->image].path : std::string("-");
    };

    SkeletonPlayer player(data, "zeraz");
    EXPECT_EQ(player.InitialSkinName(), "zeraz");
    EXPECT_EQ(headImage(player), "characters/zeraz.png");

    player.SetInitialSkinName("default");
    EXPECT_EQ(headImage(player), "characters/zeraz.png");  // nothing until reset
    // Moves the hip to x = 5 and occupies track 0, so the checks after Reset can tell that both
    // the pose and the tracks were cleared.
    player.State().SetAnimation(0, "walk", true);
    player.Update(0.25f);
    player.Reset();
    EXPECT_EQ(headImage(player), "characters/hero.png");
    EXPECT_FALSE(player.State().Current(0));
    EXPECT_FLOAT_EQ(BoneOf(player.GetSkeleton(), "hip").x, 0);

    // An unknown name falls back to the default skin and is logged; construction still succeeds.
    SkeletonPlayer unknown(data, "nobody");
    EXPECT_EQ(unknown.GetSkeleton().CurrentSkin().Name(), "default");
    EXPECT_TRUE(log.Contains("unknown skin \"nobody\""));
}

TEST(SkeletonPlayer, AlphaFadesTheQuads) {
    SkeletonPlayer player(LoadFixture());
    EXPECT_FLOAT_EQ(player.Alpha(), 1);
    player.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(player.Alpha(), 0.5f);
    EXPECT_FLOAT_EQ(player.GetSkeleton().GetColor().a, 0.5f);
    std::vector<Quad> quads;
    player.BuildQuads(quads);
    ASSERT_FALSE(quads.empty());
    // An upper bound, because a slot's own alpha can lower the result further: the head's 0xCC
    // gives about 0.4.
    for (const Quad& q : quads) EXPECT_LE(q.color.a, 0.5f);
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);  // body: slot and attachment are opaque
}

// The listener frees the player while Update is still on the stack, so once a handler returns,
// Update must not touch members that may be gone. Two calls, start and complete, also show that no
// later event reaches the listener.
TEST(SkeletonPlayer, MayBeDestroyedFromItsOwnListener) {
    auto player = std::make_unique<SkeletonPlayer>(LoadFixture());
    int calls = 0;
    player->State().AddListener([&](const AnimationEvent& e) {
        ++calls;
        if (e.type == EventType::Complete) player.reset();
    });
    player->State().SetAnimation(0, "pose", false);
    // Kept only to make the call; it dangles once Update returns and must not be used again.
    SkeletonPlayer* raw = player.get();
    raw->Update(0.1f);  // start, then complete: the handler destroys the player
    EXPECT_EQ(player, nullptr);
    EXPECT_EQ(calls, 2);
}

TEST(SkeletonPlayer, WithoutDataIsEmptyAndSafe) {
    LogCapture log;
    SkeletonPlayer player(nullptr);
    // With no data there is no animation to find, so the request is logged and the following
    // Update and BuildQuads still have to run, leaving no quads.
    player.State().SetAnimation(0, "walk", true);
    player.Update(0.1f);
    std::vector<Quad> quads;
    player.BuildQuads(quads);
    EXPECT_TRUE(quads.empty());
    EXPECT_TRUE(log.Contains("unknown animation"));
}

}  // namespace
}  // namespace Brindlo::Engine::Skeletal
