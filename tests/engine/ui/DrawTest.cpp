// What widgets hand the renderer: screen-space quads and text, cut by fills and
// masks, coloured through canvas groups and tints, in canvas order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"

namespace Brindlo::Engine::Ui {
namespace {
using Testing::PrintTo;
using Testing::CaseName;
using Testing::DrawScene;

// Builds small scenes of canvases, images, texts and buttons and checks the draw commands that
// DrawScene makes from them. A test sets plain fields on components, calls DrawScene and compares
// positions, uvs, colours or text lengths with numbers worked out by hand. Two tables of cases
// drive the fill tests; the rest stand alone. A field written between two DrawScene calls shows in
// the second without a frame being run, but colour fades and pointer input move on in Frame, so
// those tests run frames before they look.
struct V {
    Vec2 position, uv;
};

// Image rect 200x100 with its bottom-left corner at (100, 100); v grows downwards.
struct FillCase {
    const char* name;
    ImageType type;
    FillMethod method;
    // What it means depends on the method. In the tables 0 and 1 are left and right for a
    // horizontal fill, bottom and top for a vertical one, and a radial fill starts at 0 bottom, 1
    // right, 2 top or 3 left.
    int origin;
    float amount;
    // Compared index by index, so the order matters: a quad starts at its bottom-left corner and
    // goes anticlockwise, a radial wedge starts at the rect's centre and then follows the rim in
    // the direction of the sweep.
    std::vector<V> vertices;
    bool indexed;
};

// A quarter filled from the right is 0.25 * 200 = 50 pixels wide, so x runs from 250 to 300 and u
// from 0.75 to 1. The Simple row has an amount of 0.3 and still expects the full quad. A radial
// quarter from the top goes from (200, 200) over the corner (300, 200) to (300, 150). The radial
// rows leave the direction unset, so they rely on clockwise being the default.
const FillCase FillCases[] = {
    {"SimpleIsTheWholeSprite", ImageType::Simple, FillMethod::Horizontal, 0, 0.3f,
     {{{100, 100}, {0, 1}}, {{300, 100}, {1, 1}}, {{300, 200}, {1, 0}}, {{100, 200}, {0, 0}}}, false},
    {"HorizontalFromLeft", ImageType::Filled, FillMethod::Horizontal, 0, 0.25f,
     {{{100, 100}, {0, 1}}, {{150, 100}, {0.25f, 1}}, {{150, 200}, {0.25f, 0}}, {{100, 200}, {0, 0}}}, false},
    {"HorizontalFromRight", ImageType::Filled, FillMethod::Horizontal, 1, 0.25f,
     {{{250, 100}, {0.75f, 1}}, {{300, 100}, {1, 1}}, {{300, 200}, {1, 0}}, {{250, 200}, {0.75f, 0}}}, false},
    {"VerticalFromBottom", ImageType::Filled, FillMethod::Vertical, 0, 0.5f,
     {{{100, 100}, {0, 1}}, {{300, 100}, {1, 1}}, {{300, 150}, {1, 0.5f}}, {{100, 150}, {0, 0.5f}}}, false},
    {"VerticalFromTop", ImageType::Filled, FillMethod::Vertical, 1, 0.5f,
     {{{100, 150}, {0, 0.5f}}, {{300, 150}, {1, 0.5f}}, {{300, 200}, {1, 0}}, {{100, 200}, {0, 0}}}, false},
    {"RadialQuarterFromTopClockwise", ImageType::Filled, FillMethod::Radial360, 2, 0.25f,
     {{{200, 150}, {0.5f, 0.5f}}, {{200, 200}, {0.5f, 0}}, {{300, 200}, {1, 0}}, {{300, 150}, {1, 0.5f}}}, true},
    {"RadialHalfFromBottomClockwiseIsTheLeftHalf", ImageType::Filled, FillMethod::Radial360, 0, 0.5f,
     {{{200, 150}, {0.5f, 0.5f}},
      {{200, 100}, {0.5f, 1}},
      {{100, 100}, {0, 1}},
      {{100, 200}, {0, 0}},
      {{200, 200}, {0.5f, 0}}},
     true},
};

class UiFillTest : public Testing::UiTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiFillTest, VerticesAndUvsFollowTheVisiblePart) {
    const FillCase& c = GetParam();
    SceneObject& canvas = AddCanvas();
    Image& image = AddImage(canvas, "Bar", {100, 100, 200, 100});
    image.sprite = "ui/badge.png";
    image.type = c.type;
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillAmount = c.amount;

    DrawList list = DrawScene(GetScene());
    // Fatal, because the next line indexes the first command.
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& cmd = list.commands[0];
    EXPECT_EQ(cmd.space, DrawSpace::Screen);
    EXPECT_EQ(cmd.texture, "ui/badge.png");
    EXPECT_EQ(!cmd.indices.empty(), c.indexed);
    // The sizes must agree before the loop indexes both lists with one counter.
    ASSERT_EQ(cmd.vertices.size(), c.vertices.size());
    for (std::size_t i = 0; i < c.vertices.size(); ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        EXPECT_NEAR(cmd.vertices[i].position.x, c.vertices[i].position.x, 1e-3f);
        EXPECT_NEAR(cmd.vertices[i].position.y, c.vertices[i].position.y, 1e-3f);
        EXPECT_NEAR(cmd.vertices[i].uv.x, c.vertices[i].uv.x, 1e-5f);
        EXPECT_NEAR(cmd.vertices[i].uv.y, c.vertices[i].uv.y, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, UiFillTest, ::testing::ValuesIn(FillCases), CaseName{});

// Sums half the cross product of two edges over the index list. The absolute value makes the
// winding irrelevant, but overlapping triangles are counted twice and push the total up. A command
// without indices gives 0.
float TriangleArea(const DrawCommand& cmd) {
    float total = 0;
    // Adding 2 on the left avoids subtracting from an unsigned size, which would wrap around for a
    // list of fewer than two indices.
    for (std::size_t i = 0; i + 2 < cmd.indices.size(); i += 3) {
        Vec2 a = cmd.vertices[cmd.indices[i]].position, b = cmd.vertices[cmd.indices[i + 1]].position,
             c = cmd.vertices[cmd.indices[i + 2]].position;
        total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return total;
}

struct RadialCase {
    const char* name;
    int origin;
    bool clockwise;
    float amount;
};

// At multiples of an eighth the wedge's edge lies on a corner or a side's
// middle, so the area shown is exactly that share of the rect.
const RadialCase RadialCases[] = {
    {"EighthFromTop", 2, true, 0.125f},       {"ThreeEighthsFromRight", 1, true, 0.375f},
    {"FiveEighthsFromLeftAnticlockwise", 3, false, 0.625f},
    {"SevenEighthsFromBottom", 0, true, 0.875f}, {"Full", 0, false, 1},
};

class UiRadialFillTest : public Testing::UiTest, public ::testing::WithParamInterface<RadialCase> {};

// An eighth from the top is one triangle from the centre to (200, 200) and (300, 200): 100 * 50 /
// 2 = 2500, which is 0.125 of 20000. Area alone says nothing of where the wedge lies, so its
// vertices must also sit inside the rect and carry the uv that belongs to their position.
TEST_P(UiRadialFillTest, CoversItsShareOfTheRect) {
    const RadialCase& c = GetParam();
    SceneObject& canvas = AddCanvas();
    Image& image = AddImage(canvas, "Timer", {100, 100, 200, 100});
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    DrawList list = DrawScene(GetScene());
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_NEAR(TriangleArea(list.commands[0]), c.amount * 200 * 100, 1e-1f);
    for (const DrawVertex& v : list.commands[0].vertices) {
        // Corners such as (300, 200) lie on the far edges, so Contains has to count those edges as
        // inside.
        EXPECT_TRUE(Rect({100, 100, 200, 100}).Contains(v.position));
        EXPECT_NEAR(v.uv.x, (v.position.x - 100) / 200, 1e-5f);
        // Screen y grows upwards and v downwards: y = 100 gives v = 1 and y = 200 gives v = 0.
        EXPECT_NEAR(v.uv.y, 1 - (v.position.y - 100) / 100, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, UiRadialFillTest, ::testing::ValuesIn(RadialCases), CaseName{});

class UiDrawTest : public Testing::UiTest {};

TEST_F(UiDrawTest, NothingIsDrawnForAnEmptyFillOrAFullyFadedGroup) {
    SceneObject& canvas = AddCanvas();
    Image& image = AddImage(canvas, "Bar", {0, 0, 10, 10});
    image.type = ImageType::Filled;
    image.fillAmount = 0;
    EXPECT_TRUE(DrawScene(GetScene()).commands.empty());
    // Full again, so an empty list below can come from the group's alpha alone.
    image.fillAmount = 1;
    canvas.AddComponent<CanvasGroup>().alpha = 0;
    EXPECT_TRUE(DrawScene(GetScene()).commands.empty());
}

TEST_F(UiDrawTest, CanvasGroupAlphasMultiplyIntoEveryColour) {
    SceneObject& canvas = AddCanvas();
    SceneObject& popup = AddRect(canvas, "Popup", {0, 0, 1000, 1000});
    popup.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& panel = AddRect(popup, "Panel", {0, 0, 500, 500});
    auto& inner = panel.AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    Image& image = AddImage(panel, "Icon", {0, 0, 10, 10});
    // The alpha ends as 0.5 * 0.5 * 0.8 = 0.2, while the groups leave red, green and blue as they
    // are.
    image.color = {1, 0.5f, 0.25f, 0.8f};
    Text& label = AddRect(panel, "Label", {0, 0, 100, 20}).AddComponent<Text>();
    label.text = "Hi";
    label.color = {0, 0, 1, 1};

    DrawList list = DrawScene(GetScene());
    ASSERT_EQ(list.commands.size(), 2u);
    for (const DrawVertex& v : list.commands[0].vertices) {
        EXPECT_FLOAT_EQ(v.color.r, 1);
        EXPECT_FLOAT_EQ(v.color.g, 0.5f);
        EXPECT_FLOAT_EQ(v.color.a, 0.2f);
    }
    // Text has its colour on the command, not on vertices: 0.5 * 0.5 * 1 = 0.25.
    EXPECT_FLOAT_EQ(list.commands[1].textColor.a, 0.25f);
    EXPECT_FLOAT_EQ(list.commands[1].textColor.b, 1);

    // Cuts off the popup's 0.5, so the label is left with the panel's own 0.5.
    inner.ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(DrawScene(GetScene()).commands[1].textColor.a, 0.5f);
}

// A graphic at rest leaves the update loop; a tint started on it still fades in real
// time from its start to its end, and the next one too.
TEST_F(UiDrawTest, ATintFadesOnAGraphicThatWasAtRest) {
    SceneObject& canvas = AddCanvas();
    Image& image = AddImage(canvas, "Button", {0, 0, 10, 10});
    Frame(10);
    EXPECT_EQ(image.Tint(), Color::White());
    const Color pressed{0.5f, 0.5f, 0.5f, 1};
    image.CrossFadeColor(pressed, 0.5f);
    Frame(15);  // a quarter second
    // Half of the fade has passed. A straight fade would stand at 0.75; the wide bounds just ask
    // that it has started and not yet ended.
    EXPECT_GT(image.Tint().r, 0.55f);
    EXPECT_LT(image.Tint().r, 0.95f);
    Frame(30);
    // 45 frames are 0.75 s, past the end at 0.5 s, and by then the tint must equal the target
    // exactly.
    EXPECT_EQ(image.Tint(), pressed);
    Frame(10);
    image.CrossFadeColor(Color::White(), 0.1f);
    Frame(12);
    EXPECT_EQ(image.Tint(), Color::White());
}

TEST_F(UiDrawTest, TextCarriesItsRectAndScaledLengthsInPixels) {
    SceneObject& canvas = AddCanvas();
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {500, 500};  // 2 pixels per unit on this 1000x1000 screen
    SceneObject& button = AddRect(canvas, "Button", {100, 100, 100, 40});
    Text& label = AddRect(button, "Label", {0, 0, 100, 40}).AddComponent<Text>();
    label.text = "Play \u2192";
    label.font = {FontRole::Body, "Fonts/Round.ttf"};
    label.fontSize = 20;
    label.alignment = TextAlignment::Center;
    label.bestFit = true;
    label.minFontSize = 8;
    label.wrap = false;
    label.outlineWidth = 2;
    label.outlineColor = {0.1f, 0.2f, 0.3f, 1};
    label.shadowOffset = {1, -2};
    // With the canvas factor this makes 2 * 1.5 = 3 pixels per unit, so 100x40 becomes 300x120.
    // The expected corner stays at 100 * 2 = 200, because the button grows away from its
    // bottom-left corner.
    button.LocalScale() = {1.5f, 1.5f, 1};

    DrawList list = DrawScene(GetScene());
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& cmd = list.commands[0];
    ASSERT_TRUE(cmd.IsText());
    EXPECT_EQ(cmd.text, "Play \u2192");
    EXPECT_EQ(cmd.font, (TextFont{FontRole::Body, "Fonts/Round.ttf"}));
    EXPECT_EQ(cmd.alignment, TextAlignment::Center);
    Testing::ExpectRectNear(cmd.rect, {200, 200, 300, 120});
    EXPECT_TRUE(cmd.vertices.empty());
    // Every length grows with the scale factor and the button's tween scale alike.
    EXPECT_FLOAT_EQ(cmd.fontSize, 60);
    EXPECT_FLOAT_EQ(cmd.minFontSize, 24);
    EXPECT_FLOAT_EQ(cmd.outlineWidth, 6);
    EXPECT_FLOAT_EQ(cmd.shadowOffset.x, 3);
    EXPECT_FLOAT_EQ(cmd.shadowOffset.y, -6);
    EXPECT_TRUE(cmd.bestFit);
    EXPECT_FALSE(cmd.wrap);
    EXPECT_FLOAT_EQ(cmd.outlineColor.b, 0.3f);
}

TEST_F(UiDrawTest, CommandsCarryTheirCanvasSortingOrder) {
    SceneObject& front = AddCanvas("Front", 5);
    // Made after Front, so commands in creation order would fail: -2 has to come before 5.
    SceneObject& back = AddCanvas("Back", -2);
    AddImage(front, "A", {0, 0, 10, 10}).sprite = "a.png";
    SceneObject& panel = AddRect(back, "Panel", {0, 0, 10, 10});
    AddImage(panel, "B", {0, 0, 10, 10}).sprite = "b.png";
    auto& nested = AddRect(back, "Nested", {0, 0, 10, 10}).AddComponent<Canvas>();
    // Takes this canvas out of its parent's order. It sits under Back at -2 and is still drawn
    // last, at 9.
    nested.overrideSorting = true;
    nested.sortingOrder = 9;
    AddImage(nested.Owner(), "C", {0, 0, 10, 10}).sprite = "c.png";

    DrawList list = DrawScene(GetScene());
    std::vector<std::pair<std::string, int>> seen;
    for (auto& c : list.commands) seen.emplace_back(c.texture, c.sortingOrder);
    EXPECT_THAT(seen, ::testing::ElementsAre(std::pair<std::string, int>{"b.png", -2},
                                             std::pair<std::string, int>{"a.png", 5},
                                             std::pair<std::string, int>{"c.png", 9}));
}

TEST_F(UiDrawTest, MaskCutsQuadsAndTheirUvs) {
    SceneObject& canvas = AddCanvas();
    SceneObject& viewport = AddRect(canvas, "Viewport", {100, 100, 100, 100});
    viewport.AddComponent<RectMask2D>();
    AddImage(viewport, "Half", {50, 0, 100, 100});      // right half outside
    AddImage(viewport, "Outside", {200, 0, 100, 100});  // wholly outside
    Text& text = AddRect(viewport, "Gone", {0, 300, 50, 20}).AddComponent<Text>();
    text.text = "hidden";

    DrawList list = DrawScene(GetScene());
    // The image and the text wholly outside the mask leave no command at all, not even an empty
    // one.
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& cmd = list.commands[0];
    ASSERT_EQ(cmd.vertices.size(), 4u);
    for (const DrawVertex& v : cmd.vertices) {
        EXPECT_GE(v.position.x, 150 - 1e-3f);
        EXPECT_LE(v.position.x, 200 + 1e-3f);
        EXPECT_NEAR(v.uv.x, (v.position.x - 150) / 100, 1e-5f) << "the shown half of the sprite, not squeezed";
    }
}

TEST_F(UiDrawTest, NativeSizeAndPreserveAspectUseThePixelSizeOfTheSprite) {
    SceneObject& canvas = AddCanvas();
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.referencePixelsPerUnit = 200;
    Image& badge = AddImage(canvas, "Badge", {10, 10, 1, 1});
    badge.sprite = "ui/badge.png";  // 64x32
    auto& rect = Testing::Need(badge.GetRectTransform());
    // Stretched on purpose: with the anchors apart, sizeDelta is added to the parent's size, so
    // SetNativeSize has to bring them together for 128x64 to be the real size.
    rect.anchorMax = {1, 1};
    badge.SetNativeSize();
    EXPECT_EQ(rect.sizeDelta, Vec2(128, 64));
    EXPECT_EQ(rect.anchorMax, rect.anchorMin);

    rect.pivot = {0.5f, 0.5f};  // the fitted sprite is placed by the pivot: centred here
    rect.anchoredPosition = {60, 60};
    rect.sizeDelta = {100, 100};
    // The rect spans 10 to 110 both ways. A 2:1 sprite fits in it as 100x50, and the spare 50 is
    // split, so the sprite starts 25 above the rect's bottom.
    badge.preserveAspect = true;
    DrawList list = DrawScene(GetScene());
    ASSERT_EQ(list.commands.size(), 1u);
    std::array<Vec2, 4> corners{};
    // Vertices 0 and 2 are the bottom-left and top-right corners, which is enough to rebuild the
    // rect below.
    for (std::size_t i = 0; i < 4; ++i) corners[i] = list.commands[0].vertices[i].position;
    Testing::ExpectRectNear(Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y},
                            {10, 10 + 25, 100, 50});
}

TEST_F(UiDrawTest, ButtonTintsItsImageOverTheImagesOwnColour) {
    SceneObject& canvas = AddCanvas();
    Button& button = AddButton(canvas, "Play", {0, 0, 100, 100});
    button.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    // Without a fade the tint is in force on the frame that handles the press.
    button.fadeDuration = 0;
    Graphic& image = Testing::Need(button.targetGraphic.Get());
    image.color = {1, 1, 1, 0.5f};
    Frame();
    ui.PressAt({50, 50});
    Frame();
    // Copied, because the list is a temporary that is gone after this statement.
    const DrawVertex v = DrawScene(GetScene()).commands[0].vertices[0];
    EXPECT_FLOAT_EQ(v.color.r, 0.5f);
    EXPECT_FLOAT_EQ(v.color.a, 0.5f);
    EXPECT_FLOAT_EQ(image.color.r, 1) << "the game's colour is left as it wrote it";
}

}  // namespace
}  // namespace Brindlo::Engine::Ui
