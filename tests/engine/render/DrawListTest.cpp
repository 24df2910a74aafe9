// What BuildDrawList collects from a scene, and in which order.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/render/Render.h"
#include "platform/engine/render/SortingGroup.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace {
using namespace Brindlo::Engine;

// Emits `count` commands labelled by their texture field.
class Marker : public Component, public Renderable {
public:
    std::string label;
    DrawSpace space = DrawSpace::World;
    // The defaults give one command at layer 0 and order 0, so a row need only state what it
    // varies.
    int layer = 0, order = 0, count = 1;
    // Leaves a single command with the plain label and numbers several: label "Many" with count 3
    // gives "Many#0", "Many#1" and "Many#2". The tests read the sorted list back through these
    // labels.
    void CollectDraws(DrawList& out) const override {
        for (int i = 0; i < count; ++i) {
            DrawCommand& cmd = out.commands.emplace_back();
            cmd.texture = count == 1 ? label : label + "#" + std::to_string(i);
            cmd.space = space;
            cmd.sortingLayer = layer;
            cmd.sortingOrder = order;
            cmd.sequence = 999;  // the walk's numbering must replace whatever a component leaves
        }
    }
};

// One object of a test scene. Rows fill it by position, so inserting or reordering fields changes
// the meaning of the tables below.
struct Node {
    std::string name;
    int parent = -1;  // index of an earlier node; -1: a root
    DrawSpace space = DrawSpace::World;
    int layer = 0, order = 0;
    bool active = true, enabled = true;
    int count = 1;
    // Empty means no SortingGroup at all, which differs from a group of order 0.
    std::optional<int> group = std::nullopt;  // the order of a SortingGroup on the object
    // Read only when group has a value.
    bool groupEnabled = true;
};

struct OrderCase {
    std::string what;
    std::vector<Node> nodes;
    // Labels of the commands in drawing order, back to front; skipped nodes are absent.
    std::vector<std::string> expected;
};

// Lets gtest print the row's description in failures.
void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.what; }

constexpr DrawSpace W = DrawSpace::World;
constexpr DrawSpace S = DrawSpace::Screen;

class DrawOrder : public testing::TestWithParam<OrderCase> {};

// Builds the scene a row describes, collects its draw list and compares the labels in order.
// Position in the node list decides the hierarchy order among siblings.
TEST_P(DrawOrder, FollowsSpaceLayerOrderThenHierarchy) {
    auto engine = Brindlo::Testing::RenderEngine();
    std::vector<SceneObject*> objects;
    for (const Node& n : GetParam().nodes) {
        // A parent is looked up among the objects already made, so a node may refer only to an
        // earlier row.
        SceneObject& o = engine->GetScene().CreateObject(n.name, n.parent < 0 ? nullptr : objects[static_cast<std::size_t>(n.parent)]);
        auto& m = o.AddComponent<Marker>();
        m.label = n.name;
        m.space = n.space;
        m.layer = n.layer;
        m.order = n.order;
        m.count = n.count;
        m.SetEnabled(n.enabled);
        if (n.group) {
            auto& group = o.AddComponent<SortingGroup>();
            group.sortingOrder = *n.group;
            group.SetEnabled(n.groupEnabled);
        }
        // Keeps the index of an object equal to that of its node, which both the parent lookup and
        // the activation pass rely on.
        objects.push_back(&o);
    }
    // Activity is set in a second pass, once the whole tree stands, so children are created and
    // given components while their parents are still active.
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetActive(GetParam().nodes[i].active);

    DrawList list;
    // Width and height differ so that swapping them would show in the checks below.
    BuildDrawList(engine->GetScene(), 100, 200, list);
    std::vector<std::string> labels;
    for (auto& c : list.commands) labels.push_back(c.texture);
    EXPECT_EQ(labels, GetParam().expected);
    EXPECT_EQ(list.screenWidth, 100);
    EXPECT_EQ(list.screenHeight, 200);
}

// Sorting goes by space, layer, order and then the scene walk. In the first case D leads through
// layer -1 despite its order of 50, C (2) precedes B (9) within layer 0, and A in layer 1 is last.
// In GroupsNest the Outer block has order 5 and so follows Beside at 4. Inside it the Inner block
// sorts at 1, Front at 3 and Outer's own marker at 9, while InnerBack (-1) precedes Inner (9)
// within the Inner block.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    testing::Values(
        OrderCase{"LayerBeatsOrderAndOrderBeatsHierarchy",
                  {{"A", -1, W, 1, 0}, {"B", -1, W, 0, 9}, {"C", -1, W, 0, 2}, {"D", -1, W, -1, 50}},
                  {"D", "C", "B", "A"}},
        OrderCase{"TiesKeepHierarchyOrderDepthFirst",
                  {{"R1"}, {"R1a", 0}, {"R1b", 0}, {"R1b1", 2}, {"R2"}, {"R2a", 4}},
                  {"R1", "R1a", "R1b", "R1b1", "R2", "R2a"}},
        OrderCase{"ChildCanSortBehindItsParent",
                  {{"Parent", -1, W, 0, 1}, {"Child", 0, W, 0, 0}},
                  {"Child", "Parent"}},
        OrderCase{"WorldBeforeScreenWhateverTheirKeys",
                  {{"Hud", -1, S, -5, -5}, {"Tree", -1, W, 5, 5}, {"Hud2", -1, S, -5, -6}},
                  {"Tree", "Hud2", "Hud"}},
        OrderCase{"InactiveObjectsAndTheirChildrenAreSkipped",
                  {{"Off", -1, W, 0, 0, false}, {"OffChild", 0}, {"On"}, {"OnOffChild", 2, W, 0, 0, false}},
                  {"On"}},
        OrderCase{"DisabledComponentsAreSkippedButNotTheirChildren",
                  {{"Disabled", -1, W, 0, 0, true, false}, {"Child", 0}},
                  {"Child"}},
        OrderCase{"SeveralCommandsOfOneComponentKeepTheirOrder",
                  {{"Many", -1, W, 0, 0, true, true, 3}, {"After"}},
                  {"Many#0", "Many#1", "Many#2", "After"}},
        // A character of several parts between two props: the arm's order of 100
        // places it within the character, never in front of the near prop.
        OrderCase{"AGroupSortsItsSubtreeAsOneBlock",
                  {{"Far", -1, W, 0, 15}, {"Hero", -1, W, 0, 0, true, true, 1, 20}, {"Body", 1, W, 0, 0},
                   {"Arm", 1, W, 0, 100}, {"Near", -1, W, 0, 25}},
                  {"Far", "Hero", "Body", "Arm", "Near"}},
        OrderCase{"TheGroupsOrderMovesTheWholeBlock",
                  {{"Far", -1, W, 0, 15}, {"Hero", -1, W, 0, 0, true, true, 1, 30}, {"Body", 1, W, 0, 0},
                   {"Arm", 1, W, 0, 100}, {"Near", -1, W, 0, 25}},
                  {"Far", "Near", "Hero", "Body", "Arm"}},
        OrderCase{"GroupsNest",
                  {{"Outer", -1, W, 0, 9, true, true, 1, 5}, {"Inner", 0, W, 0, 9, true, true, 1, 1},
                   {"InnerBack", 1, W, 0, -1}, {"Front", 0, W, 0, 3}, {"Beside", -1, W, 0, 4}},
                  {"Beside", "InnerBack", "Inner", "Front", "Outer"}},
        OrderCase{"ADisabledGroupGroupsNothing",
                  {{"Hero", -1, W, 0, 0, true, true, 1, 30, false}, {"Arm", 0, W, 0, 20}, {"Prop", -1, W, 0, 10}},
                  {"Hero", "Prop", "Arm"}},
        OrderCase{"ScreenDrawingIgnoresGroups",
                  {{"Hud", -1, S, 0, 2, true, true, 1, -50}, {"Label", 0, S, 0, 1}, {"Tree", -1, W, 0, 0}},
                  {"Tree", "Label", "Hud"}}),
    [](const testing::TestParamInfo<OrderCase>& p) { return p.param.what; });

TEST(DrawList, SequenceNumbersFollowTheSceneWalk) {
    auto engine = Brindlo::Testing::RenderEngine();
    Scene& scene = engine->GetScene();
    for (const char* name : {"first", "second", "third"}) {
        // The object is created before RootCount is read two lines down, so the orders become -1,
        // -2 and -3, and the last object made is drawn first.
        auto& m = scene.CreateObject(name).AddComponent<Marker>();
        m.label = name;
        m.order = -static_cast<int>(scene.RootCount());  // sorted back to front of the walk
    }
    DrawList list;
    BuildDrawList(scene, 10, 10, list);
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_EQ(list.commands[0].texture, "third");
    // Sequence records the place in the scene walk, counted from 0, and survives the sort: "third"
    // was visited last and keeps 2 although it is drawn first.
    EXPECT_EQ(list.commands[0].sequence, 2u);
    EXPECT_EQ(list.commands[2].sequence, 0u);

    // A list is rebuilt from nothing each frame.
    BuildDrawList(scene, 10, 10, list);
    EXPECT_EQ(list.commands.size(), 3u);
}

TEST(DrawList, CameraViewComesFromTheMainCamera) {
    auto engine = Brindlo::Testing::RenderEngine();
    Scene& scene = engine->GetScene();
    DrawList list;
    // A stale value, there to show that BuildDrawList resets the view when the scene has no
    // camera.
    list.camera.position = {7, 7};
    BuildDrawList(scene, 10, 10, list);
    EXPECT_EQ(list.camera.position, Vec2(0, 0)) << "no camera: the default view";
    EXPECT_EQ(list.camera.orthographicSize, 5);

    SceneObject& rig = scene.CreateObject("Rig");
    rig.LocalPosition() = {2, 1, 0};
    // This camera comes before the tagged one under the same parent, so taking the first camera
    // found would give the size 99.
    SceneObject& other = scene.CreateObject("Other", &rig);
    other.AddComponent<Camera>().orthographicSize = 99;  // not tagged: not the main camera
    SceneObject& cameraObject = scene.CreateObject("Main Camera", &rig);
    cameraObject.SetTag("MainCamera");
    cameraObject.LocalPosition() = {0.5f, -3, -10};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 9.6f;
    camera.backgroundColor = Color(0.1f, 0.2f, 0.3f, 1);

    BuildDrawList(scene, 10, 10, list);
    // The view uses the world position: the rig's (2, 1) plus the local (0.5, -3) gives (2.5, -2),
    // and the depth of -10 plays no part. These values are exact in binary, so plain equality
    // holds.
    EXPECT_EQ(list.camera.position, Vec2(2.5f, -2));
    EXPECT_FLOAT_EQ(list.camera.orthographicSize, 9.6f);
    EXPECT_EQ(list.camera.background, Color(0.1f, 0.2f, 0.3f, 1));
}

struct ProjectionCase {
    std::string what;
    CameraView camera;
    int width, height;
    // The same point in both systems: world units, and pixels counted from the bottom left corner.
    Vec2 world, screen;
};

void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.what; }

class Projection : public testing::TestWithParam<ProjectionCase> {};

// Checks each direction against the table. The way back starts from the expected pixel and not
// from the computed one, so an error in WorldToScreen cannot be cancelled by a matching one in
// ScreenToWorld.
TEST_P(Projection, MapsWorldToScreenPixelsAndBack) {
    const auto& c = GetParam();
    auto view = ScreenProjection::Of(c.camera, c.width, c.height);
    Vec2 screen = view.WorldToScreen(c.world);
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3f);
    Vec2 back = view.ScreenToWorld(c.screen);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Projection,
    testing::Values(
        ProjectionCase{"CameraAtOriginShowsItInTheMiddle", {{0, 0}, 5}, 1080, 1920, {0, 0}, {540, 960}},
        ProjectionCase{"HeightSpansTwiceTheOrthographicSize", {{0, 0}, 5}, 1080, 1920, {0, 5}, {540, 1920}},
        ProjectionCase{"BottomLeftCornerIsPixelZero", {{0, 0}, 5}, 1080, 1920, {-2.8125f, -5}, {0, 0}},
        ProjectionCase{"UnitsAreSquareWhateverTheAspect", {{0, 0}, 1}, 400, 100, {1, 1}, {250, 100}},
        ProjectionCase{"MovedCameraMovesTheWorldTheOtherWay", {{10, -3}, 1}, 100, 200, {10.5f, -2}, {100, 200}},
        ProjectionCase{"PointsOffScreenStayLinear", {{1, 1}, 2}, 100, 100, {-3, 6}, {-50, 175}}),
    [](const testing::TestParamInfo<ProjectionCase>& p) { return p.param.what; });

struct LayerCase {
    std::string what;
    std::vector<std::string> table;
    // When false the list gets no table pointer at all, and the row's table is ignored.
    bool hasTable;
    std::string name;
    int value;
};

void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.what; }

class LayerValues : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerValues, CountFromDefault) {
    const auto& c = GetParam();
    DrawList list;
    // The list stores only a pointer; the table belongs to the test parameter, which outlives the
    // list.
    if (c.hasTable) list.sortingLayerNames = &c.table;
    EXPECT_EQ(list.SortingLayerValue(c.name), c.value);
}

// "Default" stands second on purpose, so that a layer's value differs from its plain index.
const std::vector<std::string> Table{"Background", "Default", "Front", "Overlay"};
// The value is the layer's index minus that of "Default": Background gives 0 - 1 = -1 and Overlay
// 3 - 1 = 2. Without a "Default" entry counting starts at the first name, so Ground is 1. Unknown
// names and a missing table both fall back to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayerValues,
    testing::Values(LayerCase{"BehindDefaultIsNegative", Table, true, "Background", -1},
                    LayerCase{"DefaultIsZero", Table, true, "Default", 0},
                    LayerCase{"InFrontCountsUp", Table, true, "Overlay", 2},
                    LayerCase{"UnknownNameIsZero", Table, true, "Nowhere", 0},
                    LayerCase{"EmptyNameIsDefault", Table, true, "", 0},
                    LayerCase{"WithoutDefaultTheFirstIsZero", {"Sky", "Ground"}, true, "Ground", 1},
                    LayerCase{"NoTableAtAll", {}, false, "Front", 0}),
    [](const testing::TestParamInfo<LayerCase>& p) { return p.param.what; });

}  // namespace
