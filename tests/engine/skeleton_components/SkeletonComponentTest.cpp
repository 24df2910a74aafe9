// The scene components over the skeletal runtime, as the story's actions use
// them: loading, the "not built yet" state, advancing, drawing.
// Fixture: tests/fixtures/actions/Characters (nubo.json: body at (0, 40), 64 x 64).
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/skeleton/SkeletonAnimation.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Engine {
namespace {

// Owns a test engine that reads its resources from the actions fixture folder. The skeleton types
// are registered in the constructor, before a test can load JSON that names them.
class SkeletonWorld {
public:
    SkeletonWorld() : t_(Options()) { RegisterSkeletonTypes(t_.engine().Types()); }

    SceneObject& Load(const std::string& json) { return *t_.Instantiate(json); }
    template <class C>
    C& Get(const std::string& path) {
        return t_.Get<C>(path);
    }
    DrawList Draw() {
        DrawList list;
        // Built from the scene as it stands at the call, without running a frame, so a test can
        // move an object and draw it at once.
        BuildDrawList(t_.scene(), t_.engine().ScreenWidth(), t_.engine().ScreenHeight(), list);
        return list;
    }
    Testing::TestEngine& t() { return t_; }

private:
    // Static because it runs while t_ is still being constructed.
    static Testing::TestEngineOptions Options() {
        Testing::TestEngineOptions options;
        options.resources = Testing::FixturesDir() / "actions";
        return options;
    }
    Testing::TestEngine t_;
};

// Pastes fields unquoted after a comma, so it must hold at least one complete JSON member, such as
// "skeletonData": "Characters/nubo.json". The caller does any escaping.
std::string Character(const std::string& name, const std::string& fields) {
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "SkeletonAnimation", )" + fields + " } ] }";
}

// One path has the .json ending and the other does not; both must lead to the same data object,
// while each component keeps a skeleton of its own.
TEST(SkeletonAnimationForActions, CharactersOfOneFileShareItsData) {
    SkeletonWorld w;
    w.Load(R"({ "name": "Cast", "children": [ )" + Character("A", R"("skeletonData": "Characters/nubo.json")") + ", " +
           Character("B", R"("skeletonData": "Characters/nubo")") + " ] }");
    auto& a = w.Get<SkeletonAnimation>("Cast/A");
    auto& b = w.Get<SkeletonAnimation>("Cast/B");
    ASSERT_NE(a.Data(), nullptr);
    EXPECT_EQ(a.Data(), b.Data());
    EXPECT_NE(a.Skeleton(), b.Skeleton()) << "each has its own pose";
}

TEST(SkeletonAnimationForActions, ARigStaysLoadedWhenItsLastCharacterIsGone) {
    SkeletonWorld w;
    SceneObject& first = w.Load(Character("A", R"("skeletonData": "Characters/nubo.json")"));
    ASSERT_NE(w.Get<SkeletonAnimation>("A").Skeleton(), nullptr);
    // A weak pointer does not keep the data alive, so it stays valid after the character is gone
    // only if something else still owns the data.
    std::weak_ptr<const Skeletal::SkeletonData> data = w.Get<SkeletonAnimation>("A").Skeleton()->DataPtr();
    w.t().scene().Destroy(first);
    // The frame lets the destruction take effect before the object is looked up again.
    w.t().Frame();
    ASSERT_EQ(w.t().scene().Find("A"), nullptr);
    EXPECT_FALSE(data.expired()) << "kept with nobody showing it";
    w.Load(Character("B", R"("skeletonData": "Characters/nubo.json")"));
    // The same address as before shows that the second character got the data already in memory.
    EXPECT_EQ(w.Get<SkeletonAnimation>("B").Data(), data.lock().get()) << "the file is not read again";
}

// One skeletonData value that cannot be loaded; the name only labels the failure trace.
struct BadFileCase {
    std::string name;
    std::string skeletonData;
};

// Covers a file that is not there, an unusable one, an empty path and a path that climbs out of
// the resource folder. Each gets a fresh world and log, so a message from one case cannot satisfy
// the next.
TEST(SkeletonAnimationForActions, AMissingOrBadFileLeavesTheComponentEmpty) {
    for (const BadFileCase& c : {BadFileCase{"Missing", "Characters/nobody.json"}, BadFileCase{"Broken", "Characters/broken.json"},
                                 BadFileCase{"Unset", ""}, BadFileCase{"OutOfTheFolder", "../secrets.json"}}) {
        SCOPED_TRACE(c.name);
        SkeletonWorld w;
        LogCapture log;
        w.Load(Character("Bad", R"("skeletonData": ")" + c.skeletonData + R"(", "animationName": "idle")"));
        auto& bad = w.Get<SkeletonAnimation>("Bad");
        // The message starts with the object's name and the field, which is what leads an author
        // to the faulty entry.
        EXPECT_TRUE(log.Contains("Bad:skeletonData: ")) << log.Text();
        EXPECT_FALSE(bad.IsValid());
        EXPECT_EQ(bad.AnimationState(), nullptr);
        EXPECT_EQ(bad.Skeleton(), nullptr);
        // Setting the alpha and running frames must be harmless without a skeleton, and nothing
        // may be drawn.
        bad.SetAlpha(0.5f);
        w.t().Run(0.1);
        EXPECT_TRUE(w.Draw().commands.empty());
    }
}

// Loading an inactive object leaves its component unbuilt. SetActive builds it within the call: no
// frame runs before the animation state is checked.
TEST(SkeletonAnimationForActions, IsBuiltWhenFirstActive) {
    SkeletonWorld w;
    SceneObject& o = w.Load(R"({ "name": "Later", "active": false, "components": [
      { "type": "SkeletonAnimation", "skeletonData": "Characters/nubo.json", "animationName": "walk" } ] })");
    auto& later = w.Get<SkeletonAnimation>("Later");
    EXPECT_EQ(later.AnimationState(), nullptr);
    o.SetActive(true);
    ASSERT_NE(later.AnimationState(), nullptr);
    EXPECT_EQ(later.AnimationState()->Current(0).GetAnimation()->Name(), "walk");
}

// The two fallbacks differ: an unknown skin gives way to the "default" skin, while an unknown
// animation leaves track 0 with no entry. The skeleton itself is still built.
TEST(SkeletonAnimationForActions, UnknownSkinOrAnimationNamesAreReportedAndFallBack) {
    SkeletonWorld w;
    LogCapture log;
    w.Load(Character("Odd", R"("skeletonData": "Characters/nubo.json", "initialSkinName": "Pirate", "animationName": "dance")"));
    auto& odd = w.Get<SkeletonAnimation>("Odd");
    EXPECT_TRUE(log.Contains("Odd:initialSkinName: ")) << log.Text();
    EXPECT_TRUE(log.Contains("Odd:animationName: ")) << log.Text();
    EXPECT_EQ(odd.Skeleton()->CurrentSkin().Name(), "default");
    EXPECT_FALSE(odd.AnimationState()->Current(0).Valid());
}

// The two scales multiply: a component scale of 2 under a game scale of 0.5 gives one track second
// per real second, and a component scale of 0 holds the track still.
TEST(SkeletonAnimationForActions, AdvancesByGameTimeTimesItsTimeScale) {
    struct Case {
        float timeScale;
        float gameScale;
        float expected;  // track seconds after one real second
    };
    for (const Case& c : {Case{1, 1, 1}, Case{0.5f, 1, 0.5f}, Case{0, 1, 0}, Case{2, 0.5f, 1}}) {
        SCOPED_TRACE(c.timeScale);
        SkeletonWorld w;
        w.Load(Character("Hero", R"("skeletonData": "Characters/nubo.json", "animationName": "walk")"));
        auto& hero = w.Get<SkeletonAnimation>("Hero");
        hero.timeScale = c.timeScale;
        w.t().engine().SetTimeScale(c.gameScale);
        w.t().Frame();
        // Taken after one frame with the scales already set, so that only the time of Run(1) is in
        // the difference.
        const float before = hero.AnimationState()->Current(0).TrackTime();
        w.t().Run(1);
        EXPECT_NEAR(hero.AnimationState()->Current(0).TrackTime() - before, c.expected, 0.02f);
    }
}

// Checks placement, sorting and tint of a world skeleton, then that drawing reads the object's
// position at draw time.
TEST(SkeletonAnimationForActions, DrawsItsQuadsInTheWorldWhereItsObjectIs) {
    SkeletonWorld w;
    w.Load(R"({ "name": "Hero", "position": [1, 2, 0], "components": [
      { "type": "SkeletonAnimation", "skeletonData": "Characters/nubo.json", "sortingOrder": 4 } ] })");
    auto& hero = w.Get<SkeletonAnimation>("Hero");
    hero.SetAlpha(0.5f);
    w.t().Frame();
    DrawList list = w.Draw();
    ASSERT_EQ(list.commands.size(), 1u) << "one image: one command";
    const DrawCommand& cmd = list.commands[0];
    EXPECT_EQ(cmd.space, DrawSpace::World);
    EXPECT_EQ(cmd.texture, "Art/nubo.png");
    EXPECT_EQ(cmd.sortingOrder, 4);
    // Four vertices a quad, so two images give eight.
    ASSERT_EQ(cmd.vertices.size(), 8u) << "body and arm; the hat is not in the default skin";
    // The body: 64 x 64 art pixels centred 40 pixels up, at 100 pixels a unit.
    EXPECT_NEAR(cmd.vertices[0].position.x, 1 - 0.32f, 1e-4f);
    // The centre is 40 pixels up and half the height is 32, so the body spans 8 to 72 pixels: 0.08
    // to 0.72 units above the object's y of 2. Vertex 0 is the lower left corner and vertex 2 the
    // upper right.
    EXPECT_NEAR(cmd.vertices[0].position.y, 2 + 0.08f, 1e-4f);
    EXPECT_NEAR(cmd.vertices[2].position.x, 1 + 0.32f, 1e-4f);
    EXPECT_NEAR(cmd.vertices[2].position.y, 2 + 0.72f, 1e-4f);
    EXPECT_FLOAT_EQ(cmd.vertices[0].color.a, 0.5f);

    // Moved after the updates (as a tween does), it is drawn where it now is.
    hero.Owner().LocalPosition() = {3, 2, 0};
    // No frame runs after the move, so a position remembered from the last update would fail here.
    EXPECT_NEAR(w.Draw().commands[0].vertices[0].position.x, 3 - 0.32f, 1e-4f);
}

// The anchors sit at the canvas corner, so the anchored position (300, 400) is where the
// skeleton's origin lands on the screen.
TEST(SkeletonAnimationForActions, AUiSkeletonDrawsOnTheScreenAtItsRectsPivot) {
    SkeletonWorld w;
    w.Load(R"({ "name": "Canvas", "components": [ { "type": "RectTransform" }, { "type": "Canvas", "sortingOrder": 3 } ],
      "children": [ { "name": "Winner", "components": [
        { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 400], "sizeDelta": [100, 100] },
        { "type": "SkeletonGraphic", "skeletonData": "Characters/nubo.json", "initialSkinName": "Girl", "color": [1, 1, 1, 0.5] } ] } ] })");
    auto& winner = w.Get<SkeletonGraphic>("Canvas/Winner");
    ASSERT_NE(winner.AnimationState(), nullptr);
    EXPECT_EQ(winner.Skeleton()->CurrentSkin().Name(), "Girl");
    // The JSON does not set this, so it checks the default.
    EXPECT_FALSE(winner.raycastTarget);
    w.t().Frame();
    DrawList list = w.Draw();
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& cmd = list.commands[0];
    EXPECT_EQ(cmd.space, DrawSpace::Screen);
    // Comes from the parent canvas; the graphic sets no order of its own.
    EXPECT_EQ(cmd.sortingOrder, 3);
    ASSERT_EQ(cmd.vertices.size(), 12u) << "body, arm and the Girl skin's hat";
    // Art pixels map one to one to screen units here, without the division by 100 used in the
    // world: the left edge is 300 - 32 and the bottom edge 400 + 40 - 32 = 408.
    EXPECT_NEAR(cmd.vertices[0].position.x, 300 - 32, 0.01f);
    EXPECT_NEAR(cmd.vertices[0].position.y, 400 + 8, 0.01f);
    EXPECT_FLOAT_EQ(cmd.vertices[0].color.a, 0.5f) << "the graphic's colour tints it";
}

}  // namespace
}  // namespace Brindlo::Engine
