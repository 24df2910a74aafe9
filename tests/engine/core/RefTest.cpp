/*
 * Checks how a Ref behaves when its target dies, using a headless engine and its scene. Destroy
 * takes effect at the end of a frame, so the tests call Destroy, run one Frame and then look at
 * the Refs. A stale Ref, whose target is gone, and an empty one, which has no target, both equal
 * nullptr, yet they differ in IsStale and do not equal each other.
 */
#include <gtest/gtest.h>

#include <memory>

#include "CoreTestSupport.h"

namespace Brindlo::Engine {
namespace {
using Testing::HeadlessOptions;

// Gate and Lever are unrelated component types, so a cast to the wrong one can be tried.
class Gate : public Component {};
class Lever : public Component {};

// Looks through Refs from its destructor: the engine severs the tree first.
class Witness : public Component {
public:
    Witness(Ref<SceneObject> sibling, bool* sawNull) : sibling_(std::move(sibling)), sawNull_(sawNull) {}
    // Tests the stored Ref and a new one made from the dying component itself. The result goes to
    // a flag in the test, since the Witness is gone when it is read.
    ~Witness() override { *sawNull_ = !sibling_ && !Ref<Witness>(this); }

private:
    Ref<SceneObject> sibling_;
    bool* sawNull_;
};

class RefTest : public ::testing::Test {
protected:
    // Must stay declared before scene, which refers into it.
    Engine engine{HeadlessOptions()};
    Scene& scene = engine.GetScene();
};

TEST_F(RefTest, StaysValidUntilTheEndOfTheFrameThenReadsNull) {
    SceneObject& object = scene.CreateObject("Door");
    Gate& door = object.AddComponent<Gate>();
    Ref<SceneObject> objectRef(object);
    Ref<Gate> doorRef(door);

    scene.Destroy(object);
    EXPECT_EQ(objectRef.Get(), &object) << "destroy is deferred to the end of the frame";
    EXPECT_EQ(doorRef.Get(), &door);

    engine.Frame(Testing::FrameDelta);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(doorRef.IsAlive());
    EXPECT_TRUE(objectRef.IsStale());
    EXPECT_TRUE(doorRef == nullptr);
    // Called by name, so the null pointer can be compared without being followed.
    EXPECT_EQ(doorRef.operator->(), nullptr);
}

TEST_F(RefTest, EveryRefIntoADestroyedTreeReadsNull) {
    SceneObject& root = scene.CreateObject("Level");
    SceneObject& child = scene.CreateObject("Stage", &root);
    SceneObject& grandchild = scene.CreateObject("Option", &child);
    // Holding the components as Ref<Component> lets both types share one vector.
    std::vector<Ref<Component>> components{Ref<Component>(root.AddComponent<Gate>()),
                                           Ref<Component>(child.AddComponent<Gate>()),
                                           Ref<Component>(grandchild.AddComponent<Lever>())};
    std::vector<Ref<SceneObject>> objects{Ref(&root), Ref(&child), Ref(&grandchild)};

    scene.Destroy(root);
    engine.Frame(Testing::FrameDelta);

    for (auto& r : components) EXPECT_TRUE(r.IsStale());
    for (auto& r : objects) EXPECT_TRUE(r.IsStale());
    EXPECT_EQ(scene.RootCount(), 0u);
}

TEST_F(RefTest, DestroyingAComponentLeavesItsObjectAlive) {
    SceneObject& object = scene.CreateObject("Door");
    Ref<Gate> door(object.AddComponent<Gate>());
    scene.Destroy(*door);
    engine.Frame(Testing::FrameDelta);
    EXPECT_TRUE(door.IsStale());
    // The plain reference may still be used, because only the component was destroyed.
    EXPECT_EQ(object.ComponentCount(), 0u);
    EXPECT_EQ(object.GetComponent<Gate>(), nullptr);
}

TEST_F(RefTest, DestructorsOfADestroyedTreeSeeNull) {
    SceneObject& root = scene.CreateObject("Level");
    SceneObject& sibling = scene.CreateObject("Stage", &root);
    bool sawNull = false;
    // The Witness sits on the root and watches its child, so the test spans two objects of the
    // same dying tree.
    root.AddComponent<Witness>(Ref(&sibling), &sawNull);
    scene.Destroy(root);
    engine.Frame(Testing::FrameDelta);
    EXPECT_TRUE(sawNull);
}

TEST_F(RefTest, CopiesConversionsAndEqualityFollowIdentity) {
    SceneObject& object = scene.CreateObject("Door");
    Gate& door = object.AddComponent<Gate>();
    Lever& lever = object.AddComponent<Lever>();

    Ref<Gate> a(door);
    Ref<Gate> copy = a;
    Ref<Component> asBase = a;
    Ref<Gate> moved = std::move(copy);

    EXPECT_TRUE(a == moved);
    EXPECT_TRUE(asBase == a);
    EXPECT_FALSE(asBase == Ref<Lever>(lever));
    EXPECT_EQ(a.Identity(), door.Identity());
    EXPECT_EQ(asBase.Get(), static_cast<Component*>(&door));

    EXPECT_EQ(asBase.As<Gate>().Get(), &door);
    EXPECT_FALSE(asBase.As<Lever>()) << "As<U> of the wrong type is empty";
    EXPECT_TRUE(Ref<Gate>() == nullptr);
    EXPECT_TRUE(Ref<Gate>() == Ref<Lever>()) << "two empty Refs are equal";
    EXPECT_FALSE(Ref<Gate>().IsStale());

    scene.Destroy(object);
    engine.Frame(Testing::FrameDelta);
    // Both now read null, so equality must rest on the identity kept in the Ref and not on the
    // pointer; this also keeps a apart from an empty Ref below.
    EXPECT_TRUE(a == moved) << "Refs to the same dead object still equal each other";
    EXPECT_FALSE(a == Ref<Gate>());
    EXPECT_TRUE(a == nullptr);
    EXPECT_FALSE(asBase.As<Gate>());
}

TEST_F(RefTest, AssignmentRebindsAndResetEmpties) {
    SceneObject& first = scene.CreateObject("First");
    SceneObject& second = scene.CreateObject("Second");
    Ref<SceneObject> r(first);
    Ref<SceneObject> other(second);
    r = other;
    EXPECT_EQ(r.Get(), &second);
    r = r;  // self-assignment keeps the binding
    EXPECT_EQ(r.Get(), &second);
    r.Reset();
    EXPECT_FALSE(r);
    // Reset removes the binding itself, so there is no dead target to report.
    EXPECT_FALSE(r.IsStale());
}

TEST(RefLifetimeTest, ARefMayOutliveTheEngine) {
    // Declared outside the block, so it is still there after the engine's destruction, and copying
    // it must work without an engine.
    Ref<SceneObject> survivor;
    {
        Engine engine(HeadlessOptions());
        survivor = Ref(&engine.GetScene().CreateObject("Menu"));
        EXPECT_TRUE(survivor);
    }
    EXPECT_TRUE(survivor.IsStale());
    Ref<SceneObject> copy = survivor;
    EXPECT_TRUE(copy == survivor);
}

}  // namespace
}  // namespace Brindlo::Engine
