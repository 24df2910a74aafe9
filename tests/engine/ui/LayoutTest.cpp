// Where rects land on screen: anchors, pivots and sizes under a scaled canvas,
// the scale factor itself, the object's transform on top, and layout drivers.
#include <gtest/gtest.h>

#include "UiTestSupport.h"

namespace Brindlo::Engine::Ui {
namespace {
using Testing::PrintTo;
using Testing::CaseName;
using Testing::ExpectRectNear;

// Reference 1080x1920. On 2160x960 the width ratio is 2 and the height ratio
// 0.5, so match 0, 0.5 and 1 give factors 2, 1 and 0.5.
struct Screen {
    int width, height;
    // Has no effect on the first screen, where both ratios are 1; that entry uses 0.3 to show just
    // that.
    float match;
};
// The order is tied to the expected rects in LayoutCases. In canvas units the screens are
// 1080x1920, 2160x960, 1080x480 and 4320x1920, and a placement is worked out in those units before
// it is scaled to pixels.
constexpr Screen Screens[] = {{1080, 1920, 0.3f}, {2160, 960, 0.5f}, {2160, 960, 0.0f}, {2160, 960, 1.0f}};

struct LayoutCase {
    const char* name;
    Placement parent;  // a panel under the canvas
    Placement child;   // the rect measured, inside the panel
    // A further screen needs a larger array here and one more rect in each row of the table.
    Rect expected[4];  // screen pixels, per entry of Screens
};

// Anchors on the parent's corners and no size of its own: the panel is exactly the canvas, so the
// child is measured against the whole screen.
constexpr Placement FullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}};

// The centred 200x100 rect on the third screen has factor 2: it is 400x200 pixels, at (2160 - 400)
// / 2 = 880 and (960 - 200) / 2 = 380. With stretched anchors sizeDelta is added to the parent's
// size, so -100 leaves 1080 - 100 = 980 with 50 free on either side. The header's panel is 540
// wide, so the header is 540 - 20 = 520 wide, and its top is 10 below the screen's.
const LayoutCase LayoutCases[] = {
    {"CentredFixedSize",
     FullScreen,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}},
     {{440, 910, 200, 100}, {980, 430, 200, 100}, {880, 380, 400, 200}, {1030, 455, 100, 50}}},
    {"StretchedWithInsets",
     FullScreen,
     {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}},
     {{50, 100, 980, 1720}, {50, 100, 2060, 760}, {100, 200, 1960, 560}, {25, 50, 2110, 860}}},
    {"TopRightCornerWithMargin",
     FullScreen,
     {{1, 1}, {1, 1}, {1, 1}, {-20, -30}, {300, 100}},
     {{760, 1790, 300, 100}, {1840, 830, 300, 100}, {1520, 700, 600, 200}, {2000, 895, 150, 50}}},
    {"BottomBarStretchedAcross",
     FullScreen,
     {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 120}},
     {{0, 40, 1080, 120}, {0, 40, 2160, 120}, {0, 80, 2160, 240}, {0, 20, 2160, 60}}},
    {"PivotAtCornerOffsetFromCentre",
     FullScreen,
     {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, -50}, {100, 100}},
     {{550, 910, 100, 100}, {1090, 430, 100, 100}, {1100, 380, 200, 200}, {1085, 455, 50, 50}}},
    {"HeaderOfLeftHalfPanel",
     {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
     {{0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 60}},
     {{10, 1850, 520, 60}, {10, 890, 1060, 60}, {20, 820, 1040, 120}, {5, 925, 1070, 30}}},
};

// Not built on the UiTest fixture, because the test makes one engine per screen size.
class UiLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

void Apply(RectTransform& rect, const Placement& p) {
    rect.anchorMin = p.anchorMin;
    rect.anchorMax = p.anchorMax;
    rect.pivot = p.pivot;
    rect.anchoredPosition = p.anchoredPosition;
    rect.sizeDelta = p.sizeDelta;
}

TEST_P(UiLayoutTest, LandsOnTheSameScreenRectHowEverTheCanvasScales) {
    const LayoutCase& c = GetParam();
    for (std::size_t s = 0; s < std::size(Screens); ++s) {
        SCOPED_TRACE(std::to_string(Screens[s].width) + "x" + std::to_string(Screens[s].height) +
                     " match " + std::to_string(Screens[s].match));
        // A new engine for this screen, gone at the end of the pass, so nothing carries over from
        // one size to the next.
        Engine engine(Testing::Headless(Screens[s].width, Screens[s].height));
        Scene& scene = engine.GetScene();
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        // The scale mode is not set here. The expected rects hold because the default follows the
        // screen size.
        auto& scaler = canvas.AddComponent<CanvasScaler>();
        scaler.referenceResolution = {1080, 1920};
        scaler.matchWidthOrHeight = Screens[s].match;
        SceneObject& panel = scene.CreateObject("Panel", &canvas);
        Apply(panel.AddComponent<RectTransform>(), c.parent);
        SceneObject& child = scene.CreateObject("Child", &panel);
        auto& rect = child.AddComponent<RectTransform>();
        Apply(rect, c.child);

        // No frame has been run: the rect is worked out from the current fields when it is asked
        // for.
        ExpectRectNear(rect.ScreenRect(), c.expected[s]);
    }
}

INSTANTIATE_TEST_SUITE_P(Anchors, UiLayoutTest, ::testing::ValuesIn(LayoutCases), CaseName{});

struct ScalerCase {
    const char* name;
    ScaleMode mode;
    ScreenMatchMode matchMode;
    float match;
    Vec2 screen;
    float expected;
};

// Matching averages the logarithms of the ratios. For 2 and 0.5 they cancel out and give 1, where
// a plain average would give 1.25; for 1440 / 1080 = 1.3333 and 1 the middle is the square root,
// 1.1547. A match of 2 without clamping would run on past the height ratio and give 0.125 instead
// of 0.5.
const ScalerCase ScalerCases[] = {
    {"ReferenceScreenIsOne", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.7f, {1080, 1920},
     1},
    {"MatchWidthFollowsWidth", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {2160, 960}, 2},
    {"MatchHeightFollowsHeight", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {2160, 960},
     0.5f},
    {"HalfwayIsTheLogAverage", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {2160, 960},
     1},
    {"LogAverageOfUnevenRatios", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f,
     {1440, 1920}, 1.1547005f},
    {"SameRatioBothWays", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.3f, {720, 1280},
     2.0f / 3},
    {"MatchBeyondOneIsClamped", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 2, {2160, 960},
     0.5f},
    {"ExpandTakesTheSmallerRatio", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {2160, 960}, 0.5f},
    {"ShrinkTakesTheLargerRatio", ScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {2160, 960}, 2},
    {"ConstantPixelSizeIgnoresTheScreen", ScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0,
     {2160, 960}, 1.5f},
};

class UiCanvasScalerTest : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(UiCanvasScalerTest, Factor) {
    const ScalerCase& c = GetParam();
    // Stands alone, without an object or canvas: the factor depends on these fields and the screen
    // size passed in.
    CanvasScaler scaler;
    scaler.uiScaleMode = c.mode;
    // Set for all modes but used by ConstantPixelSize alone. No other row expects 1.5, so it would
    // show if it leaked into them.
    scaler.scaleFactor = 1.5f;
    scaler.referenceResolution = {1080, 1920};
    scaler.screenMatchMode = c.matchMode;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Modes, UiCanvasScalerTest, ::testing::ValuesIn(ScalerCases), CaseName{});

class UiRectTest : public Testing::UiTest {};

TEST_F(UiRectTest, CanvasFollowsScreenSizeChanges) {
    SceneObject& canvas = AddCanvas();
    auto& scaler = canvas.AddComponent<CanvasScaler>();
    scaler.referenceResolution = {500, 500};
    SceneObject& corner = AddRect(canvas, "Corner", {0, 0, 50, 50});
    auto& rect = *corner.GetComponent<RectTransform>();
    // Anchors and pivot all on the top-right corner, so at position 0 the rect's corner stays on
    // the canvas's corner whatever the size.
    rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
    rect.anchoredPosition = {0, 0};
    // 1000 / 500 gives factor 2, so the 50 units are 100 pixels.
    ExpectRectNear(rect.ScreenRect(), {900, 900, 100, 100});
    engine.SetScreenSize(500, 800);
    // The ratios are now 1 across and 1.6 down. The expected 50 pixels mean factor 1, so the
    // default match follows the width.
    ExpectRectNear(rect.ScreenRect(), {450, 750, 50, 50});
}

TEST_F(UiRectTest, TransformScaleGrowsTheRectAroundItsPivot) {
    SceneObject& canvas = AddCanvas();
    SceneObject& button = AddRect(canvas, "Button", {400, 400, 200, 100});
    auto& rect = *button.GetComponent<RectTransform>();
    rect.pivot = {0.5f, 0.5f};
    // Moving the pivot to the middle changes what the position refers to, so it has to become the
    // centre, 400 + 100 and 400 + 50, to keep the rect where it was.
    rect.anchoredPosition = {500, 450};
    ExpectRectNear(rect.ScreenRect(), {400, 400, 200, 100});

    button.LocalScale() = {1.5f, 1.5f, 1};
    // 300x150 around the unchanged centre (500, 450): the left edge is 500 - 150 and the bottom
    // 450 - 75.
    ExpectRectNear(rect.ScreenRect(), {350, 375, 300, 150});
    EXPECT_NEAR(rect.ScreenCenter().x, 500, 1e-3f);
    EXPECT_NEAR(rect.ScreenCenter().y, 450, 1e-3f);
    EXPECT_TRUE(rect.ContainsScreenPoint({360, 380})) << "inside only once scaled";

    // A parent's scale reaches its children too.
    SceneObject& label = AddRect(button, "Label", {0, 0, 20, 10});
    // The label sits in the button's bottom-left corner, so it moves there with the grown rect and
    // its 20x10 becomes 30x15.
    ExpectRectNear(label.GetComponent<RectTransform>()->ScreenRect(), {350, 375, 30, 15});
}

TEST_F(UiRectTest, TransformPositionOffsetsAndRotationTurnsForHitTests) {
    SceneObject& canvas = AddCanvas();
    SceneObject& bar = AddRect(canvas, "Bar", {0, 0, 200, 20});
    auto& rect = *bar.GetComponent<RectTransform>();
    rect.pivot = {0.5f, 0.5f};
    rect.anchoredPosition = {500, 500};
    bar.LocalPosition() = {10, -20, 0};
    // The transform's offset comes on top of the anchored position: 500 + 10 - 100 = 410 and 500 -
    // 20 - 10 = 470.
    ExpectRectNear(rect.ScreenRect(), {410, 470, 200, 20});

    bar.LocalPosition() = {};
    // A quarter turn about z, given in degrees. The bar now stands upright, 490 to 510 across and
    // 400 to 600 up, so the two points below swap their answers compared with the bar lying flat.
    bar.LocalRotation() = {0, 0, 90};
    EXPECT_TRUE(rect.ContainsScreenPoint({500, 590}));
    EXPECT_FALSE(rect.ContainsScreenPoint({590, 500}));
}

TEST_F(UiRectTest, OutsideACanvasThereIsNothingToPlace) {
    SceneObject& loose = GetScene().CreateObject("Loose");
    auto& rect = loose.AddComponent<RectTransform>();
    // Callers have to check `valid`, since a rect without a canvas above it has no place on
    // screen.
    EXPECT_FALSE(rect.Resolve().valid);
    SceneObject& canvas = AddCanvas();
    SceneObject& inside = AddRect(canvas, "Inside", {0, 0, 10, 10});
    // A disabled canvas counts the same as none, and the rects below it turn invalid at once,
    // without a frame.
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(inside.GetComponent<RectTransform>()->Resolve().valid);
}

TEST_F(UiRectTest, UiComponentsBringTheirOwnRect) {
    SceneObject& canvas = GetScene().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& icon = GetScene().CreateObject("Icon", &canvas);
    icon.AddComponent<Image>();
    ASSERT_NE(canvas.GetComponent<RectTransform>(), nullptr);
    ASSERT_NE(icon.GetComponent<RectTransform>(), nullptr);
    // The rect that Image brings along is 100x100 and centred in its parent: (1000 - 100) / 2 =
    // 450.
    ExpectRectNear(icon.GetComponent<RectTransform>()->ScreenRect(), {450, 450, 100, 100});
}

// ---- grid -------------------------------------------------------------------

struct GridCase {
    const char* name;
    GridConstraint constraint;
    // Columns or rows, depending on the constraint. The flexible row has 0 because it counts by
    // width: of the 390 left beside the padding, three cells take 320 and four would need 430.
    int count;
    ChildAlignment alignment;
    std::vector<Rect> cells;  // per child, in the grid's own space (bottom-left at 0, 0)
};

// A 400x300 grid, cells 100x50, spacing 10x20, padding left 10 and top 5.
const GridCase GridCases[] = {
    {"TwoFixedColumns",
     GridConstraint::FixedColumnCount,
     2,
     ChildAlignment::UpperLeft,
     {{10, 245, 100, 50}, {120, 245, 100, 50}, {10, 175, 100, 50}, {120, 175, 100, 50}, {10, 105, 100, 50}}},
    {"FlexibleFitsThreeInTheWidth",
     GridConstraint::Flexible,
     0,
     ChildAlignment::UpperLeft,
     {{10, 245, 100, 50}, {120, 245, 100, 50}, {230, 245, 100, 50}, {10, 175, 100, 50}, {120, 175, 100, 50}}},
    {"TwoFixedRowsFillRowByRow",
     GridConstraint::FixedRowCount,
     2,
     ChildAlignment::UpperLeft,
     {{10, 245, 100, 50}, {120, 245, 100, 50}, {230, 245, 100, 50}, {10, 175, 100, 50}, {120, 175, 100, 50}}},
    // Block of 2 columns (210 wide) in 390 of room: 90 each side; 3 rows (190 high) in 295: 52.5 above.
    {"CentredBlock",
     GridConstraint::FixedColumnCount,
     2,
     ChildAlignment::MiddleCenter,
     {{100, 192.5f, 100, 50}, {210, 192.5f, 100, 50}, {100, 122.5f, 100, 50}, {210, 122.5f, 100, 50},
      {100, 52.5f, 100, 50}}},
};

class UiGridTest : public Testing::UiTest, public ::testing::WithParamInterface<GridCase> {};

// Lays out six children with the third one inactive and compares the other five with the table.
// Five cells in two fixed rows need three columns, and they still fill along the row first.
TEST_P(UiGridTest, PlacesActiveChildrenInOrder) {
    const GridCase& c = GetParam();
    SceneObject& canvas = AddCanvas();
    SceneObject& gridObject = AddRect(canvas, "Grid", {100, 100, 400, 300});
    auto& grid = gridObject.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    // Left, right, top, bottom. The first row of cells therefore has its bottom at 300 - 5 - 50 =
    // 245.
    grid.padding = {10, 0, 5, 0};
    grid.constraint = c.constraint;
    grid.constraintCount = c.count;
    grid.childAlignment = c.alignment;
    std::vector<RectTransform*> children;
    for (int i = 0; i < 6; ++i) {
        // The odd 7x7 is there to be replaced by the cell size; a child the grid had missed would
        // keep it.
        SceneObject& child = AddRect(gridObject, "Cell" + std::to_string(i), {0, 0, 7, 7});
        child.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};  // pivots are kept, not in the way
        if (i == 2) child.SetActive(false);                         // skipped: no gap where it was
        else children.push_back(child.GetComponent<RectTransform>());
    }
    ASSERT_EQ(children.size(), c.cells.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        SCOPED_TRACE("child " + std::to_string(i));
        Rect e = c.cells[i];
        // The table is in the grid's own space, and the grid's corner is at (100, 100) on screen.
        ExpectRectNear(children[i]->ScreenRect(), {e.x + 100, e.y + 100, e.width, e.height});
    }
}

INSTANTIATE_TEST_SUITE_P(Constraints, UiGridTest, ::testing::ValuesIn(GridCases), CaseName{});

TEST_F(UiRectTest, FitterSizesContentToItsGrid) {
    SceneObject& canvas = AddCanvas();
    SceneObject& content = AddRect(canvas, "Content", {0, 0, 300, 10});
    auto& rect = *content.GetComponent<RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {0, 1};
    // Hung from its top-left corner, the content grows downwards as the fitter changes its height,
    // as a scrolled list needs.
    rect.pivot = {0, 1};
    rect.anchoredPosition = {0, 0};
    auto& grid = content.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 100};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    grid.padding = {0, 0, 10, 10};
    // Fits the height alone; the 10 given above is replaced and the width of 300 stays.
    content.AddComponent<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 7; ++i) AddRect(content, "Item", {0, 0, 1, 1});
    // Seven items in three columns make three rows: 3 * 100 plus 10 above and 10 below.
    EXPECT_FLOAT_EQ(rect.Size().y, 320);
    EXPECT_FLOAT_EQ(rect.Size().x, 300) << "width left alone";
    ExpectRectNear(rect.ScreenRect(), {0, 680, 300, 320});
    Scene& scene = GetScene();
    scene.Destroy(content.Child(6));
    // Lets the destroyed child go before the size is read again. Six items are two rows, 200 + 20.
    Frame();
    EXPECT_FLOAT_EQ(rect.Size().y, 220);
}

// A row of option cards: 300 wide with 30 between them in a rect 1040 wide. Three fit as
// they are; four shrink, cells and spacing alike, to fill the width, centred; and a
// picture at its own size shrinks with its cell, keeping its proportions.
struct RowCase {
    const char* name;
    int cards;
    float cell, gap, picture;  // expected cell and gap width, picture side
};
// Four cards need 4 * 300 + 3 * 30 = 1290, so all widths are multiplied by 1040 / 1290, about
// 0.806: cells of 241.9, gaps of 24.2 and pictures of 206.5. Three need 960 and keep their sizes.
const RowCase RowCases[] = {
    {"ThreeFitUntouched", 3, 300, 30, 256},
    {"FourShrinkToTheWidth", 4, 300 * 1040.0f / 1290, 30 * 1040.0f / 1290, 0.854f * 300 * 1040.0f / 1290},
    {"OneStaysCentred", 1, 300, 30, 256},
};

class UiShrinkingRowTest : public Testing::UiTest, public ::testing::WithParamInterface<RowCase> {};

// Works out from the table where the cards should be and checks that cells, gaps and pictures
// shrink together. Nothing is checked after a frame, so the grid and the fitting have to act when
// the rects are read.
TEST_P(UiShrinkingRowTest, KeepsEveryCardInsideTheRect) {
    const RowCase& c = GetParam();
    SceneObject& canvas = AddCanvas();
    SceneObject& row = AddRect(canvas, "Row", {20, 100, 1040, 320});
    auto& grid = row.AddComponent<GridLayoutGroup>();
    grid.cellSize = {300, 300};
    grid.spacing = {30, 0};
    grid.constraint = GridConstraint::FixedRowCount;
    grid.constraintCount = 1;
    grid.childAlignment = ChildAlignment::MiddleCenter;
    grid.shrinkToFit = true;
    std::vector<RectTransform*> cards, pictures;
    for (int i = 0; i < c.cards; ++i) {
        SceneObject& card = AddRect(row, "Card" + std::to_string(i), {0, 0, 300, 300});
        cards.push_back(card.GetComponent<RectTransform>());
        SceneObject& picture = AddRect(card, "Picture", {0, 0, 256, 256});
        auto* rect = picture.GetComponent<RectTransform>();
        // All on the centre, so that a picture that shrinks stays in the middle of its card.
        rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
        rect->sizeDelta = {256, 256};
        rect->anchoredPosition = {0, 0};
        // Allows the picture 0.854 of its card. For a full card that is 256.2, more than the
        // picture's own 256, and the table expects 256: it is made smaller where needed but not
        // larger.
        picture.AddComponent<FitInParent>().fraction = 0.854f;
        pictures.push_back(rect);
    }
    const float block = static_cast<float>(c.cards) * c.cell + static_cast<float>(c.cards - 1) * c.gap;
    // The row of cards is centred in the rect, which starts at x = 20. Three cards are 960 wide
    // and start at 20 + 40 = 60; four fill the 1040 and start at 20.
    const float left = 20 + (1040 - block) / 2;
    for (int i = 0; i < c.cards; ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        const float x = left + static_cast<float>(i) * (c.cell + c.gap);
        // The height shrinks with the width, so the cells stay square and are centred in the 320
        // of height.
        ExpectRectNear(cards[i]->ScreenRect(), {x, 100 + (320 - c.cell) / 2, c.cell, c.cell});
        const Rect picture = pictures[i]->ScreenRect();
        EXPECT_NEAR(picture.width, c.picture, 0.01f);
        // Width and height are both compared with one number, so a squeezed picture fails.
        EXPECT_NEAR(picture.height, c.picture, 0.01f);
        EXPECT_NEAR(picture.x + picture.width / 2, x + c.cell / 2, 0.01f) << "the picture left its card's centre";
    }
}

INSTANTIATE_TEST_SUITE_P(OptionRow, UiShrinkingRowTest, ::testing::ValuesIn(RowCases), CaseName{});

// ---- slider -----------------------------------------------------------------

struct SliderCase {
    const char* name;
    // The value is taken relative to the range: 15 between 10 and 20 is a half, and 3 between 0
    // and 1 is cut to 1.
    float min, max, value;
    SliderDirection direction;
    Rect fill;    // in the 200x20 fill area at (100, 100)
    Vec2 handle;  // handle centre
};

// A quarter of the 200 pixels is 50. From the right that is x from 250 to 300 with the handle at
// the fill's moving edge, 250. From bottom to top the 20 of height is what is shared out, so a
// half is 10 high and the handle moves to y = 110.
const SliderCase SliderCases[] = {
    {"QuarterLeftToRight", 0, 1, 0.25f, SliderDirection::LeftToRight, {100, 100, 50, 20}, {150, 110}},
    {"RangeTenToTwenty", 10, 20, 15, SliderDirection::LeftToRight, {100, 100, 100, 20}, {200, 110}},
    {"ValueAboveRangeIsFull", 0, 1, 3, SliderDirection::LeftToRight, {100, 100, 200, 20}, {300, 110}},
    {"RightToLeftGrowsFromTheRight", 0, 1, 0.25f, SliderDirection::RightToLeft, {250, 100, 50, 20}, {250, 110}},
    {"BottomToTop", 0, 1, 0.5f, SliderDirection::BottomToTop, {100, 100, 200, 10}, {200, 110}},
};

class UiSliderTest : public Testing::UiTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(UiSliderTest, DrivesFillAndHandleFromTheValue) {
    const SliderCase& c = GetParam();
    SceneObject& canvas = AddCanvas();
    SceneObject& sliderObject = AddRect(canvas, "Slider", {100, 100, 200, 20});
    SceneObject& area = AddRect(sliderObject, "FillArea", {0, 0, 200, 20});
    // No size of its own, like the handle, so whatever size is measured later comes from the
    // slider.
    SceneObject& fill = AddRect(area, "Fill", {0, 0, 0, 0});
    SceneObject& handle = AddRect(area, "Handle", {0, 0, 0, 0});
    handle.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    auto& slider = sliderObject.AddComponent<Slider>();
    slider.fillRect = fill.GetComponent<RectTransform>();
    slider.handleRect = handle.GetComponent<RectTransform>();
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.direction = c.direction;
    // Run before the value is written, and not again after it: fill and handle must follow the new
    // value when their rects are read, not on the next update.
    Frame();
    slider.value = c.value;  // written directly, as a tween does

    ExpectRectNear(fill.GetComponent<RectTransform>()->ScreenRect(), c.fill);
    Vec2 centre = handle.GetComponent<RectTransform>()->ScreenCenter();
    EXPECT_NEAR(centre.x, c.handle.x, 1e-3f);
    EXPECT_NEAR(centre.y, c.handle.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Values, UiSliderTest, ::testing::ValuesIn(SliderCases), CaseName{});

}  // namespace
}  // namespace Brindlo::Engine::Ui
