/*
 * Checks what each kind of tween writes to its target: jumps, shakes, transforms, camera size,
 * component fields and values that go through a getter and setter. Most tests run to a point where
 * the expected value is easy to work out, then to the end, where it must be exact. Shakes have no
 * simple expected value, so Trace samples them every frame and the tests check bounds, fading and
 * repeatability. The last test goes through the static Tweens functions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "TweenTestSupport.h"
#include "platform/engine/core/Random.h"

namespace Brindlo::Engine {
namespace {
using ::testing::ElementsAre;
using Testing::TweenTest;
using Testing::Widget;

class TargetTest : public TweenTest {
protected:
    static constexpr double Fine = 1.0 / 64;  // exact in binary: 64 frames make one second

    // Offsets from `origin` of each frame's value over `seconds`.
    std::vector<Vec3> Trace(Vec3& value, Vec3 origin, double seconds) {
        // `value` refers to the live member that the tween writes, so it has to be read again
        // after each frame. One second gives 64 offsets, the first taken after the first frame.
        std::vector<Vec3> out;
        for (double t = 0; t < seconds - 1e-9; t += Fine) {
            engine.Frame(Fine);
            out.push_back(value - origin);
        }
        return out;
    }
};

TEST_F(TargetTest, JumpArcsAndLandsOnItsEnd) {
    SceneObject& frog = NewObject();
    // Height 2, two jumps, one second. Each arc takes 0.5 s and peaks halfway, so the first top is
    // at 0.25 s with x at 6 * 0.25 = 1.5.
    tweens.Jump(frog, {6, 0, 0}, 2, 2, 1).SetEase(Ease::Linear);
    Run(0.25);
    EXPECT_FLOAT_EQ(frog.LocalPosition().x, 1.5f);
    EXPECT_FLOAT_EQ(frog.LocalPosition().y, 2);  // top of the first arc
    Run(0.25);
    EXPECT_NEAR(frog.LocalPosition().y, 0, 1e-6f);  // touching down between jumps
    Run(0.25);
    EXPECT_FLOAT_EQ(frog.LocalPosition().y, 2);
    Run(0.25);
    EXPECT_EQ(frog.LocalPosition(), Vec3(6, 0, 0));
}

TEST_F(TargetTest, ShakeStaysWithinItsStrengthFadesAndReturnsToTheStart) {
    SceneObject& card = NewObject();
    card.LocalPosition() = {3, 3, 1};
    // The strength is a limit per axis, and an axis with strength 0 must not move at all.
    tweens.ShakePosition(card, 1, {1, 0.5f, 0});
    std::vector<Vec3> trace = Trace(card.LocalPosition(), {3, 3, 1}, 1);
    float early = 0;
    float late = 0;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        EXPECT_LE(std::abs(trace[i].x), 1.0f + 1e-5f);
        EXPECT_LE(std::abs(trace[i].y), 0.5f + 1e-5f);
        EXPECT_EQ(trace[i].z, 0);
        // Both axes together, at most 1.5. The largest sum is kept for the first 32 frames and for
        // the last 32, to compare the two halves.
        float size = std::abs(trace[i].x) + std::abs(trace[i].y);
        (i < trace.size() / 2 ? early : late) = std::max(i < trace.size() / 2 ? early : late, size);
    }
    // Guards against a shake that does nothing, which would pass the limits above.
    EXPECT_GT(early, 0.3f);
    EXPECT_LT(late, early);
    EXPECT_EQ(card.LocalPosition(), Vec3(3, 3, 1));  // exactly where it started
}

TEST_F(TargetTest, ShakeRepeatsForTheSameSeedOnly) {
    SceneObject& card = NewObject();
    auto shake = [&](std::uint64_t seed) {
        // Each shake draws on the system's shared generator, so it is seeded again right before.
        // Trace then runs the full second, which brings the card back to zero rotation before the
        // next shake begins.
        tweens.Rng().Reseed(seed);
        tweens.ShakeRotation(card, 1, {0, 0, 30}, 8, 45);
        return Trace(card.LocalRotation(), {}, 1);
    };
    std::vector<Vec3> first = shake(5);
    EXPECT_EQ(shake(5), first);
    EXPECT_NE(shake(6), first);
    for (const Vec3& r : first) {
        EXPECT_EQ(r.x, 0);  // a 2D rotation shake turns about z only
        EXPECT_LE(std::abs(r.z), 30.0f + 1e-4f);
    }
    EXPECT_EQ(card.LocalRotation(), Vec3());
}

TEST_F(TargetTest, TransformsAndCamera) {
    SceneObject& card = NewObject();
    card.LocalPosition() = {0, 0, 7};
    Camera& camera = NewObject("Camera").AddComponent<Camera>();
    tweens.MoveXY(card, {2, 4}, 1).SetEase(Ease::Linear);
    tweens.Rotate(card, {0, 0, 180}, 1).SetEase(Ease::Linear);
    tweens.Scale(card, {2, 3, 1}, 1).SetEase(Ease::Linear);
    tweens.OrthoSize(camera, 8, 1).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_EQ(card.LocalPosition(), Vec3(1, 2, 7));  // z untouched by a 2D move
    EXPECT_EQ(card.LocalRotation().z, 90);
    // Halfway from a scale of 1 on each axis: to 2, to 3, and to 1, which stays.
    EXPECT_EQ(card.LocalScale(), Vec3(1.5f, 2, 1));
    // Halfway between the camera's initial size of 5 and 8.
    EXPECT_EQ(camera.orthographicSize, 6.5f);
    Run(0.5);
    EXPECT_EQ(camera.orthographicSize, 8);
    EXPECT_EQ(card.LocalPosition(), Vec3(2, 4, 7));
}

TEST_F(TargetTest, FieldsOfEveryValueType) {
    Widget& w = NewWidget();
    w.tint = Color(1, 1, 1, 1);
    w.anchored = {10, 10};
    tweens.To(Field(w, w.tint.a), 0, 1).SetEase(Ease::Linear);  // just the alpha of a colour
    tweens.To(Field(w, w.anchored), Vec2(20, 0), 1).SetEase(Ease::Linear);
    Run(0.5);
    EXPECT_EQ(w.tint, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(w.anchored, Vec2(15, 5));

    // The alpha tween from above has half a second left and writes `tint.a` as well. This one
    // lasts longer, so its alpha of 1 is what remains.
    tweens.To(Field(w, w.tint), Color(0, 0.5f, 1, 1), 1).SetEase(Ease::Linear);
    Run(1);
    EXPECT_EQ(w.tint, Color(0, 0.5f, 1, 1));
}

TEST_F(TargetTest, GetterAndSetterForm) {
    Widget& w = NewWidget();
    std::vector<float> seen;
    float stored = 2;
    tweens.To<float>(Ref<Object>(&w), [&] { return stored; },
                     [&](float v) {
                         stored = v;
                         seen.push_back(v);
                     },
                     4, 0.5f)
        .SetEase(Ease::Linear);
    Run(0.5);
    // The getter supplies the start value 2. To then calls the setter once in each of the four
    // frames and not when the tween is made.
    EXPECT_THAT(seen, ElementsAre(2.5f, 3, 3.5f, 4));

    std::vector<Color> colours;
    // Value is given its start, so it needs no getter. The null owner means there is no object
    // whose loss would end it.
    tweens.Value<Color>(nullptr, Color::Clear(), Color::White(), 1, [&](Color c) { colours.push_back(c); })
        .SetEase(Ease::Linear);
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(colours.size(), 1u);  // the start value, at once
    EXPECT_EQ(colours[0], Color::Clear());
    Run(0.5);
    EXPECT_EQ(colours.back(), Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(TargetTest, FacadeReachesTheCurrentEngine) {
    SceneObject& card = NewObject();
    Tween move = Tweens::Move(card, {4, 0, 0}, 1).SetEase(Ease::Linear);
    Tween seq = Tweens::Sequence().Append(Tweens::Scale(card, 3, 1)).AppendCallback(Note("done"));
    Run(0.5);
    EXPECT_FLOAT_EQ(card.LocalPosition().x, 2);
    // Kills `move` alone. The scale also targets the card, but it belongs to the sequence and is
    // neither killed nor counted.
    EXPECT_EQ(Tweens::KillAll(card), 1);  // the sequence has no target of its own
    EXPECT_FALSE(move.IsActive());
    // Counts the sequence and not the tween inside it, which lands at 3 all the same.
    EXPECT_EQ(Tweens::CompleteAll(), 1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(card.LocalScale(), Vec3(3, 3, 3));
    EXPECT_THAT(journal, ElementsAre("done"));
}

}  // namespace
}  // namespace Brindlo::Engine
