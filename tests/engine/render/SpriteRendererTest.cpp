// The quad a SpriteRenderer hands to the draw list.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "platform/engine/core/Resources.h"
#include "platform/engine/render/Render.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {
using namespace Brindlo::Engine;

// Art/wide.png is 200x100 pixels: 2x1 units at 100 pixels per unit.
struct QuadCase {
    // Becomes the last part of the test's name through the naming lambda at the end of the suite,
    // so it must be unique and hold nothing but letters, digits and underscores.
    std::string what;
    Vec3 position{};
    float rotation = 0;
    Vec3 scale = Vec3::One();
    bool flipX = false, flipY = false;
    // Divides the image's size in pixels: at 100 the 200 px width gives 2 units, at 200 it gives
    // 1.
    float pixelsPerUnit = 100;
    // Bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> corners;
    // In the same corner order as above. v grows downwards in the image, so the bottom corners
    // have v = 1. Cases that leave this out expect an unflipped image.
    std::array<Vec2, 4> uvs{Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}};
};

// GoogleTest finds this by argument lookup and shows the case's name in failure output instead of
// the struct's raw bytes.
void PrintTo(const QuadCase& c, std::ostream* os) { *os << c.what; }

class SpriteQuad : public testing::TestWithParam<QuadCase> {};

// The object has no parent, so its local transform is also its world transform and the expected
// corners can be worked out from the case alone. Rotation is in degrees about z.
TEST_P(SpriteQuad, CornersFollowTheTransform) {
    const auto& c = GetParam();
    auto engine = Brindlo::Testing::RenderEngine();
    SceneObject& o = engine->GetScene().CreateObject("Sprite");
    o.LocalPosition() = c.position;
    o.LocalRotation() = {0, 0, c.rotation};
    o.LocalScale() = c.scale;
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.sprite = "Art/wide.png";
    sprite.flipX = c.flipX;
    sprite.flipY = c.flipY;
    sprite.pixelsPerUnit = c.pixelsPerUnit;

    DrawList list;
    BuildDrawList(engine->GetScene(), 100, 100, list);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& cmd = list.commands[0];
    EXPECT_EQ(cmd.space, DrawSpace::World);
    EXPECT_EQ(cmd.texture, "Art/wide.png");
    EXPECT_TRUE(cmd.indices.empty()) << "one quad needs no index list";
    ASSERT_EQ(cmd.vertices.size(), 4u);
    // Corner order is part of the check. Positions get a tolerance because turning them brings
    // rounding, while the uvs are plain zeros and ones and must match exactly.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(cmd.vertices[i].position.x, c.corners[i].x, 1e-4f) << "corner " << i;
        EXPECT_NEAR(cmd.vertices[i].position.y, c.corners[i].y, 1e-4f) << "corner " << i;
        EXPECT_EQ(cmd.vertices[i].uv, c.uvs[i]) << "corner " << i;
    }
}

// A corner is scaled, then turned, then moved. For the quarter turn (x, y) becomes (-y, x), so
// bottom-left (-1, -0.5) lands on (0.5, -1). For the half turn about (1, 1) it becomes (1, 0.5)
// and then (2, 1.5). Negative scale swaps the corner positions and keeps the uvs; a flip does the
// reverse. The z of 7 in "Moved" must not show up in x or y.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteQuad,
    testing::Values(
        QuadCase{"CentredOnItsObject", {}, 0, Vec3::One(), false, false, 100,
                 {Vec2{-1, -0.5f}, Vec2{1, -0.5f}, Vec2{1, 0.5f}, Vec2{-1, 0.5f}}},
        QuadCase{"Moved", {3, 4, 7}, 0, Vec3::One(), false, false, 100,
                 {Vec2{2, 3.5f}, Vec2{4, 3.5f}, Vec2{4, 4.5f}, Vec2{2, 4.5f}}},
        QuadCase{"Scaled", {}, 0, {2, 3, 1}, false, false, 100,
                 {Vec2{-2, -1.5f}, Vec2{2, -1.5f}, Vec2{2, 1.5f}, Vec2{-2, 1.5f}}},
        QuadCase{"MirroredByNegativeScale", {}, 0, {-1, 1, 1}, false, false, 100,
                 {Vec2{1, -0.5f}, Vec2{-1, -0.5f}, Vec2{-1, 0.5f}, Vec2{1, 0.5f}}},
        QuadCase{"RotatedAQuarterTurnAnticlockwise", {}, 90, Vec3::One(), false, false, 100,
                 {Vec2{0.5f, -1}, Vec2{0.5f, 1}, Vec2{-0.5f, 1}, Vec2{-0.5f, -1}}},
        QuadCase{"RotatedAboutItsOwnCentre", {1, 1, 0}, 180, Vec3::One(), false, false, 100,
                 {Vec2{2, 1.5f}, Vec2{0, 1.5f}, Vec2{0, 0.5f}, Vec2{2, 0.5f}}},
        QuadCase{"DensePixelsMakeItSmaller", {}, 0, Vec3::One(), false, false, 200,
                 {Vec2{-0.5f, -0.25f}, Vec2{0.5f, -0.25f}, Vec2{0.5f, 0.25f}, Vec2{-0.5f, 0.25f}}},
        QuadCase{"FlipXSwapsTheImageNotTheQuad", {}, 0, Vec3::One(), true, false, 100,
                 {Vec2{-1, -0.5f}, Vec2{1, -0.5f}, Vec2{1, 0.5f}, Vec2{-1, 0.5f}},
                 {Vec2{1, 1}, Vec2{0, 1}, Vec2{0, 0}, Vec2{1, 0}}},
        QuadCase{"FlipYSwapsTheImageNotTheQuad", {}, 0, Vec3::One(), false, true, 100,
                 {Vec2{-1, -0.5f}, Vec2{1, -0.5f}, Vec2{1, 0.5f}, Vec2{-1, 0.5f}},
                 {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}}),
    [](const testing::TestParamInfo<QuadCase>& p) { return p.param.what; });

// The parent's scale, rotation and position apply to the child in that order: the child's (1, 0)
// doubles to (2, 0), turns to (0, 2) and moves to (1, 2). Another order would put it elsewhere.
TEST(SpriteRenderer, FollowsItsParentsTransform) {
    auto engine = Brindlo::Testing::RenderEngine();
    SceneObject& parent = engine->GetScene().CreateObject("Parent");
    parent.LocalPosition() = {1, 0, 0};
    parent.LocalRotation() = {0, 0, 90};
    parent.LocalScale() = {2, 2, 1};
    SceneObject& child = engine->GetScene().CreateObject("Child", &parent);
    child.LocalPosition() = {1, 0, 0};
    child.AddComponent<SpriteRenderer>().sprite = "Art/red.png";  // 16 px: 0.16 units

    DrawList list;
    BuildDrawList(engine->GetScene(), 100, 100, list);
    ASSERT_EQ(list.commands.size(), 1u);
    // Child sits at (1, 2); the quad is turned a quarter and doubled: 0.32 units across.
    const auto& v = list.commands[0].vertices;
    // Bottom-left starts at (-0.08, -0.08) from the child's centre, doubles to (-0.16, -0.16) and
    // turns to (0.16, -0.16). Added to (1, 2) that is (1.16, 1.84).
    EXPECT_NEAR(v[0].position.x, 1.16f, 1e-4f);
    EXPECT_NEAR(v[0].position.y, 1.84f, 1e-4f);
    // The opposite corner, which together with the first pins down size, turn and centre.
    EXPECT_NEAR(v[2].position.x, 0.84f, 1e-4f);
    EXPECT_NEAR(v[2].position.y, 2.16f, 1e-4f);
}

TEST(SpriteRenderer, CarriesItsTintAndSortKeys) {
    auto engine = Brindlo::Testing::RenderEngine();
    Scene& scene = engine->GetScene();
    scene.CreateObject("Layers").AddComponent<SortingLayers>().layers = {"Back", "Default", "Front"};
    auto& sprite = scene.CreateObject("Sprite").AddComponent<SpriteRenderer>();
    sprite.sprite = "Art/red.png";
    sprite.color = Color(1, 0.5f, 0.25f, 0.5f);
    sprite.sortingLayerName = "Front";
    sprite.sortingOrder = -3;

    DrawList list;
    BuildDrawList(scene, 100, 100, list);
    ASSERT_EQ(list.commands.size(), 1u);
    // "Front" has index 2 in the list and "Default" index 1; the expected 1 is the distance from
    // "Default", so layers listed before it sort below zero.
    EXPECT_EQ(list.commands[0].sortingLayer, 1);
    EXPECT_EQ(list.commands[0].sortingOrder, -3);
    for (auto& v : list.commands[0].vertices) EXPECT_EQ(v.color, Color(1, 0.5f, 0.25f, 0.5f));
    EXPECT_EQ(list.sortingLayerNames, nullptr) << "the list must not keep pointing into the scene";

    // Game code fades a sprite by writing its colour; the next list shows it.
    sprite.color.a = 0.1f;
    // Builds into the same list again. Reading command 0 afterwards also shows that the build
    // replaces the old commands: had it appended, the old alpha of 0.5 would still be there.
    BuildDrawList(scene, 100, 100, list);
    EXPECT_FLOAT_EQ(list.commands[0].vertices[0].color.a, 0.1f);
}

// The size has to follow the current sprite name. A size kept from the first image would still
// read 0.16 after the change.
TEST(SpriteRenderer, ChangingTheSpriteReadsTheNewSize) {
    auto engine = Brindlo::Testing::RenderEngine();
    auto& sprite = engine->GetScene().CreateObject("Sprite").AddComponent<SpriteRenderer>();
    sprite.sprite = "Art/red.png";
    // Size() can come back empty, so it is checked before each group of dereferences.
    ASSERT_TRUE(sprite.Size());
    EXPECT_FLOAT_EQ(sprite.Size()->x, 0.16f);
    sprite.sprite = "Art/blue.svg";  // 40x20 from its width and height
    ASSERT_TRUE(sprite.Size());
    EXPECT_FLOAT_EQ(sprite.Size()->x, 0.4f);
    EXPECT_FLOAT_EQ(sprite.Size()->y, 0.2f);
}

// The object without a sprite is skipped silently and the one naming a missing file warns, which
// is why a total of one warning covers both.
TEST(SpriteRenderer, DrawsNothingWithoutAKnownImage) {
    auto engine = Brindlo::Testing::RenderEngine();
    Scene& scene = engine->GetScene();
    scene.CreateObject("NoSprite").AddComponent<SpriteRenderer>();
    scene.CreateObject("Missing").AddComponent<SpriteRenderer>().sprite = "Art/nope.png";
    LogCapture log;
    DrawList list;
    BuildDrawList(scene, 100, 100, list);
    // The second build stands for the next frame; it must not repeat the warning.
    BuildDrawList(scene, 100, 100, list);
    EXPECT_TRUE(list.commands.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one warning for the missing image, not one a frame:\n"
                                               << log.Text();
    EXPECT_TRUE(log.Contains("Art/nope.png"));
}

// Follows a component from JSON text through Parse and Instantiate into the engine's scene, then
// into the draw list, so a field that parses but never reaches the renderer is noticed as well.
TEST(SpriteRenderer, TemplatesSetItsFields) {
    auto engine = Brindlo::Testing::RenderEngine();
    std::string error;
    auto parsed = Resources::Parse("sprite.json", R"({
        "name": "Door",
        "components": [
          { "type": "SortingLayers", "layers": ["Default", "Props"] },
          { "type": "SpriteRenderer", "sprite": "Art/wide.png", "color": "#ff000080",
            "sortingLayerName": "Props", "sortingOrder": 4, "flipX": true, "flipY": true, "pixelsPerUnit": 50 } ]
    })", &error);
    ASSERT_TRUE(parsed) << error;
    LogCapture log;
    // Instantiating puts the object into the engine's scene, which is where the later build finds
    // it. The log is captured beforehand so that a failure can print its reason.
    SceneObject* door = engine->GetResources().Instantiate(*parsed);
    ASSERT_TRUE(door) << log.Text();
    auto* sprite = door->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->sprite, "Art/wide.png");
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(sprite->color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(sprite->sortingOrder, 4);
    EXPECT_TRUE(sprite->flipX && sprite->flipY);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 50);

    DrawList list;
    BuildDrawList(engine->GetScene(), 100, 100, list);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].sortingLayer, 1);
    // Vertex 1 is bottom-right. The quad is 4 units wide and centred, so its right edge is at 2,
    // even though flipX is set: flipping touches the uvs alone.
    EXPECT_NEAR(list.commands[0].vertices[1].position.x, 2.0f, 1e-4f) << "200 px at 50 px a unit";
}

// The group lifts the body to "Front", and the layer is compared before the order, so the body
// comes after the tree in spite of the tree's order of 100. Later commands are drawn over earlier
// ones.
TEST(SpriteRenderer, ASortingGroupOfATemplatePutsItsSpritesOnItsLayer) {
    auto engine = Brindlo::Testing::RenderEngine();
    std::string error;
    auto parsed = Resources::Parse("scene.json", R"({
        "name": "Scene",
        "components": [ { "type": "SortingLayers", "layers": ["Default", "Front"] } ],
        "children": [
          { "name": "Hero", "components": [ { "type": "SortingGroup", "sortingLayerName": "Front", "sortingOrder": -5 } ],
            "children": [ { "name": "Body", "components": [ { "type": "SpriteRenderer", "sprite": "Art/wide.png" } ] } ] },
          { "name": "Tree", "components": [ { "type": "SpriteRenderer", "sprite": "Art/wide.png", "sortingOrder": 100 } ] } ]
    })", &error);
    ASSERT_TRUE(parsed) << error;
    LogCapture log;
    ASSERT_TRUE(engine->GetResources().Instantiate(*parsed)) << log.Text();
    DrawList list;
    BuildDrawList(engine->GetScene(), 100, 100, list);
    ASSERT_EQ(list.commands.size(), 2u);
    // The body keeps its own order of 0 in the command; the group's -5 is not written into it.
    EXPECT_EQ(list.commands[1].sortingOrder, 0) << "the hero's body, drawn over the tree by its group's layer";
    EXPECT_EQ(list.commands[0].sortingOrder, 100);
}

}  // namespace
