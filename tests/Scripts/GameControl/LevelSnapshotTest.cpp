// The level snapshot on a small tree: what a failed attempt changes (places,
// order, visibility, colours, a camera's size, a group's alpha, pending steps)
// is put back as it was captured, and what fills the air starts again as new.
#include <gtest/gtest.h>

#include "Scripts/GameControl/LevelSnapshot.h"
#include "platform/engine/core/Camera.h"
#include "platform/engine/particles/ParticleEmitter.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/tween/Tween.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {
namespace {

TEST(LevelSnapshot, PutsBackWhatTheAttemptChanged) {
    Testing::TestEngine t;
    Engine::Scene& scene = t.scene();
    Engine::SceneObject& root = scene.CreateObject("Level");
    Engine::SceneObject& boat = scene.CreateObject("Boat", &root);
    Engine::SceneObject& croc = scene.CreateObject("Croc", &root);
    Engine::SceneObject& plank = scene.CreateObject("Plank", &root);
    plank.SetActive(false);
    boat.LocalPosition() = {1, 2, 0};
    auto& sprite = boat.AddComponent<Engine::SpriteRenderer>();
    sprite.sortingOrder = 3;
    auto& camera = root.AddComponent<Engine::Camera>();
    camera.orthographicSize = 5;
    auto& group = croc.AddComponent<Engine::Ui::CanvasGroup>();
    t.Frame();

    const LevelSnapshot fresh = LevelSnapshot::Capture(root);

    // The failed attempt: the boat capsizes and fades, the crocodile moves in
    // front and is faded out, the plank is laid, the camera zooms, a step is pending.
    boat.LocalPosition() = {4, -1, 0};
    boat.LocalRotation() = {0, 0, 180};
    sprite.color = Engine::Color{1, 1, 1, 0.3f};
    sprite.sortingOrder = 9;
    croc.SetSiblingIndex(0);
    group.alpha = 0;
    plank.SetActive(true);
    camera.orthographicSize = 3;
    bool pendingRan = false;
    sprite.Invoke("sink", [&] { pendingRan = true; }, 0.5f);
    Engine::Tweens::Move(boat, Engine::Vec3{9, 9, 0}, 2.0f);
    t.Frame();

    fresh.Restore();
    t.Run(1);

    EXPECT_FLOAT_EQ(boat.LocalPosition().x, 1);
    EXPECT_FLOAT_EQ(boat.LocalPosition().y, 2) << "a tween of the attempt moved the boat after the restore";
    EXPECT_FLOAT_EQ(boat.LocalRotation().z, 0);
    EXPECT_FLOAT_EQ(sprite.color.a, 1);
    EXPECT_EQ(sprite.sortingOrder, 3);
    EXPECT_EQ(&root.Child(0), &boat);
    EXPECT_EQ(&root.Child(1), &croc);
    EXPECT_FLOAT_EQ(group.alpha, 1);
    EXPECT_FALSE(plank.ActiveSelf());
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    EXPECT_FALSE(pendingRan) << "a step of the failed attempt ran in the new one";
}

// Snow that keeps falling, bubbles hidden at the start and shown by the attempt,
// a fire shown at the start and put out by it: after the restore each has in the
// air what it had when the level was new.
TEST(LevelSnapshot, EmittersStartAgainAsWhenTheLevelWasNew) {
    Testing::TestEngine t;
    Engine::Scene& scene = t.scene();
    Engine::SceneObject& root = scene.CreateObject("Level");
    auto addEmitter = [&](const char* name, bool shown) -> Engine::ParticleEmitter& {
        Engine::SceneObject& object = scene.CreateObject(name, &root);
        object.SetActive(false);
        auto& e = object.AddComponent<Engine::ParticleEmitter>();
        e.prewarm = true;
        e.duration = 2;
        e.rate = 10;
        e.lifetime = Engine::ParticleRange{8};
        e.maxParticles = 200;
        object.SetActive(shown);
        return e;
    };
    Engine::ParticleEmitter& snow = addEmitter("Snow", true);
    Engine::ParticleEmitter& bubbles = addEmitter("Bubbles", false);
    Engine::ParticleEmitter& fire = addEmitter("Fire", true);
    const std::size_t freshCount = snow.ParticleCount();
    ASSERT_GT(freshCount, 0u);
    ASSERT_EQ(fire.ParticleCount(), freshCount);

    const LevelSnapshot fresh = LevelSnapshot::Capture(root);

    bubbles.Owner().SetActive(true);
    t.Run(3);
    fire.Owner().SetActive(false);
    ASSERT_GT(snow.ParticleCount(), freshCount);

    fresh.Restore();

    EXPECT_EQ(snow.ParticleCount(), freshCount) << "the attempt's snow is still in the air";
    EXPECT_TRUE(snow.IsEmitting());
    EXPECT_EQ(bubbles.ParticleCount(), 0u);
    EXPECT_EQ(fire.ParticleCount(), freshCount) << "shown again, the fire starts as it did when new";
}

TEST(LevelSnapshot, ObjectsDestroyedSinceAreSkipped) {
    Testing::TestEngine t;
    Engine::Scene& scene = t.scene();
    Engine::SceneObject& root = scene.CreateObject("Level");
    Engine::SceneObject& gone = scene.CreateObject("Gone", &root);
    gone.AddComponent<Engine::SpriteRenderer>();
    t.Frame();
    const LevelSnapshot fresh = LevelSnapshot::Capture(root);
    scene.Destroy(gone);
    t.Frame();
    fresh.Restore();  // nothing to put back, nothing dangling
    EXPECT_EQ(root.ChildCount(), 0u);
}

}  // namespace
}  // namespace Brindlo::Kestrun
