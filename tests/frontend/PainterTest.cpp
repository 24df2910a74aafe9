// Draw lists through SDL, checked pixel by pixel on an offscreen window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "frontend/sdl/Frontend.h"
#include "platform/engine/core/EngineOptions.h"
#include "tests/engine/net/TestPictures.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TempDir.h"
#include "platform/engine.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace {
using namespace Brindlo::Engine;
using Brindlo::Frontend::Image;
using Brindlo::Frontend::Window;

// The pixel numbers throughout these tests are worked out for this size. With an orthographicSize
// of 1 the view is two units high, so a unit is 100 pixels and the world's origin lies at pixel
// (50, 100).
constexpr int Width = 100, Height = 200;
// The channels differ from each other and none is 0 or 1, so the pure red, green, blue and white
// the tests draw cannot be mistaken for it.
const Color Background{0.2f, 0.4f, 0.6f, 1};

// Picture names such as "Art/red.png" are resolved under this directory, which the suite's engine
// gets as its resources.
std::filesystem::path RenderFixtures() {
    return Brindlo::Testing::FixturesDir() / "render";
}

// Pixel at screen coordinates (origin bottom-left, y up), as the engine counts them.
Color ScreenPixel(const Image& image, int x, int y) { return image.At(x, image.height - 1 - y); }

// Returns an AssertionResult so that a failure prints both colours; it also converts to bool,
// which the text test uses to skip background pixels. Each channel may be off by three 8-bit
// steps, and alpha is not compared.
testing::AssertionResult Near(Color actual, Color expected) {
    auto off = [](float a, float b) { return std::abs(a - b) > 3.0f / 255.0f; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b
                                           << "), expected (" << expected.r << ", " << expected.g << ", "
                                           << expected.b << ")";
    return testing::AssertionSuccess();
}

// Corners run counter-clockwise from the bottom left. v is 1 at the bottom and 0 at the top, so
// the picture's first row lands on the upper edge. No indices are set: four vertices then draw as
// one quad. Without a texture the quad is plain colour.
DrawCommand Quad(DrawSpace space, Rect r, Color c, std::string texture = {}) {
    DrawCommand cmd;
    cmd.space = space;
    cmd.texture = std::move(texture);
    cmd.vertices = {{{r.x, r.y}, {0, 1}, c},
                    {{r.x + r.width, r.y}, {1, 1}, c},
                    {{r.x + r.width, r.y + r.height}, {1, 0}, c},
                    {{r.x, r.y + r.height}, {0, 0}, c}};
    return cmd;
}

// One engine and one hidden window for the suite: opening a GL context is the slow part.
class Painting : public testing::Test {
protected:
    // Runs once before the suite's first test. The driver must be chosen before Window::Open, and
    // the engine must exist first because the window is opened on it.
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        EngineOptions options;
        options.resourcesDir = RenderFixtures();
        engine_ = std::make_unique<Engine>(options);
        RegisterRenderTypes(engine_->Types());
        Brindlo::Frontend::WindowOptions w;
        w.width = Width;
        w.height = Height;
        w.hidden = true;
        w.vsync = false;
        std::string error;
        window_ = Window::Open(*engine_, w, &error);
        ASSERT_TRUE(window_) << error;
    }
    // The window goes first, since it was opened on the engine. Resetting both here also keeps the
    // GL context from living on until static destruction.
    static void TearDownTestSuite() {
        window_.reset();
        engine_.reset();
    }
    // The assertion stops a test whose suite failed to open a window before it uses the null
    // pointer. The scene is shared by the whole suite, so cameras and sprites left by the previous
    // test are unloaded first.
    void SetUp() override {
        ASSERT_TRUE(window_);
        engine_->GetScene().UnloadNonPersistent();
        engine_->Frame(0);  // lets the unload finish
    }

    // A list made by hand, without a scene: the tests that use it check the window's drawing
    // alone. The SpritePixels cases go through BuildDrawList instead.
    static DrawList EmptyList() {
        DrawList list;
        list.screenWidth = Width;
        list.screenHeight = Height;
        list.camera.orthographicSize = 1;  // 100 pixels a unit on a 200 pixel tall window
        list.camera.background = Background;
        return list;
    }
    // Reads the pixels before Present, because the back buffer's content is undefined after a
    // swap. A failed read is reported by EXPECT, as this function returns a value and cannot use
    // ASSERT.
    static Image DrawAndRead(const DrawList& list) {
        window_->Draw(list);
        auto image = window_->ReadPixels();
        window_->Present();
        EXPECT_TRUE(image);
        return image ? *image : Image{};
    }

    // Static so that one pair serves every test in the suite, the derived parameterised fixtures
    // included.
    static std::unique_ptr<Engine> engine_;
    static std::unique_ptr<Window> window_;
};
std::unique_ptr<Engine> Painting::engine_;
std::unique_ptr<Window> Painting::window_;

// SetUpTestSuite gives the engine no screen size, so the engine's numbers here have to come from
// Window::Open.
TEST_F(Painting, OpeningSetsTheEngineScreenToTheDrawableSize) {
    EXPECT_EQ(window_->DrawableWidth(), Width);
    EXPECT_EQ(window_->DrawableHeight(), Height);
    EXPECT_EQ(engine_->ScreenWidth(), Width);
    EXPECT_EQ(engine_->ScreenHeight(), Height);
}

// Drawn size in screen pixels is the picture's size / pixelsPerUnit x scale x 100: 16 / 16 x 0.4 x
// 100 = 40 for red.png.
struct SpriteCase {
    std::string what;
    std::string sprite;
    float pixelsPerUnit;
    float scale;
    Color color;
    Vec2 camera;
    Vec2 inside;  // screen pixel the sprite covers
    Color expected;
    Vec2 outside;  // screen pixel it must leave to the background
};

// gtest finds this overload by argument type and prints the case's name instead of the raw bytes
// of the struct. The other case types below have one for the same reason.
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.what; }

// Painting already derives from testing::Test, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class SpritePixels : public Painting, public testing::WithParamInterface<SpriteCase> {};

// Goes the whole way from scene objects through BuildDrawList to pixels, so a mistake in either
// the list or the drawing shows up here.
TEST_P(SpritePixels, SpriteShowsWhereTheCameraSeesItAndBackgroundElsewhere) {
    const auto& c = GetParam();
    Scene& scene = engine_->GetScene();
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.LocalPosition() = {c.camera.x, c.camera.y, -10};
    auto& camera = cameraObject.AddComponent<Camera>();
    // Must stay 1, or the pixel positions in the cases no longer hold.
    camera.orthographicSize = 1;
    camera.backgroundColor = Background;
    SceneObject& o = scene.CreateObject("Sprite");
    o.LocalScale() = {c.scale, c.scale, 1};
    auto& sprite = o.AddComponent<SpriteRenderer>();
    sprite.sprite = c.sprite;
    sprite.pixelsPerUnit = c.pixelsPerUnit;
    sprite.color = c.color;

    DrawList list;
    BuildDrawList(scene, Width, Height, list);
    Image image = DrawAndRead(list);
    EXPECT_TRUE(Near(ScreenPixel(image, static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), c.expected));
    EXPECT_TRUE(Near(ScreenPixel(image, static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), Background));
    // No case's sprite reaches the bottom-left corner, so a picture stretched over the window
    // fails here even if the case's own two pixels pass.
    EXPECT_TRUE(Near(ScreenPixel(image, 0, 0), Background));
}

// The 40-pixel sprite covers x 30..70 and y 80..120: (68, 118) is inside, (72, 100) and (50, 125)
// are out. The SVG fills the width and rows 75..125. Half-transparent white over the background
// gives 0.5 + 0.5 x 0.2 = 0.6 in red, and 0.7 and 0.8 likewise. A camera at (0.25, 0.5) shifts the
// sprite 25 pixels left and 50 down, which centres it on (25, 50).
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePixels,
    testing::Values(
        // red.png is 16 px: at 16 px a unit and scale 0.4 it is 40 screen pixels across.
        SpriteCase{"PngAtTheCentre", "Art/red.png", 16, 0.4f, Color::White(), {0, 0}, {50, 100}, {1, 0, 0}, {50, 125}},
        SpriteCase{"PngReachesItsEdge", "Art/red.png", 16, 0.4f, Color::White(), {0, 0}, {68, 118}, {1, 0, 0}, {72, 100}},
        // blue.svg is 40x20: one unit by half a unit, 100x50 pixels.
        SpriteCase{"SvgRasterisedToItsDrawnSize", "Art/blue.svg", 40, 1, Color::White(), {0, 0}, {3, 122}, {0, 0, 1}, {50, 130}},
        SpriteCase{"TintMultipliesTheImage", "Art/white.png", 8, 0.2f, Color(0, 1, 0, 1), {0, 0}, {50, 100}, {0, 1, 0}, {50, 115}},
        SpriteCase{"AlphaBlendsOverTheBackground", "Art/white.png", 8, 0.2f, Color(1, 1, 1, 0.5f), {0, 0}, {50, 100},
                   {0.6f, 0.7f, 0.8f}, {50, 115}},
        SpriteCase{"MovedCameraMovesTheSpriteTheOtherWay", "Art/red.png", 16, 0.4f, Color::White(), {0.25f, 0.5f},
                   {25, 50}, {1, 0, 0}, {50, 100}}),
    [](const testing::TestParamInfo<SpriteCase>& p) { return p.param.what; });

TEST_F(Painting, ABatchOfSmallSpritesAcrossTheScreenDrawsEachOneWhole) {
    // As particles come: one command, quads far apart, the picture sized by the
    // largest quad (0.4 x 0.2 units, 40 x 20 pixels) rather than by the batch.
    DrawList list = EmptyList();
    // In pixels this quad covers 5..45 by 5..25 and the next one 55..95 by 175..195; the samples
    // below hit their centres.
    DrawCommand batch = Quad(DrawSpace::World, {-0.45f, -0.95f, 0.4f, 0.2f}, Color::White(), "Art/blue.svg");
    // Only its vertices are used. It needs no texture name because the merged command draws with
    // the one from batch.
    DrawCommand far = Quad(DrawSpace::World, {0.05f, 0.75f, 0.4f, 0.2f}, Color::White());
    // Eight vertices and no indices must draw as two separate quads, not as one shape joined
    // across the screen.
    batch.vertices.insert(batch.vertices.end(), far.vertices.begin(), far.vertices.end());
    // The longer side of one quad, in world units. The bounds of all eight vertices would be 0.9
    // by 1.9 units, far larger than any picture drawn here.
    batch.spriteExtent = 0.4f;
    list.commands.push_back(batch);
    Image image = DrawAndRead(list);
    EXPECT_TRUE(Near(ScreenPixel(image, 25, 15), {0, 0, 1}));   // the first, near the bottom-left
    EXPECT_TRUE(Near(ScreenPixel(image, 75, 185), {0, 0, 1}));  // the second, near the top-right
    EXPECT_TRUE(Near(ScreenPixel(image, 50, 100), Background));  // nothing between them
}

TEST_F(Painting, ScreenCommandsAreInPixelsFromTheBottomLeftAndDrawInListOrder) {
    DrawList list = EmptyList();
    list.commands.push_back(Quad(DrawSpace::World, {-0.5f, -0.5f, 1, 1}, {1, 0, 0}));            // pixels 0..100, 50..150
    // Overlaps the red quad in rows 50 to 60. The sample at (25, 55) lies there and is green only
    // if later commands cover earlier ones.
    list.commands.push_back(Quad(DrawSpace::Screen, {0, 0, 50, 60}, {0, 1, 0}));                  // bottom-left block
    list.commands.push_back(Quad(DrawSpace::Screen, {60, 0, 30, 30}, {1, 1, 1}, "Art/white.png"));  // textured
    DrawCommand triangle;  // explicit indices: one triangle of a four-vertex fan
    triangle.space = DrawSpace::Screen;
    triangle.vertices = {{{0, 180}, {}, {0, 0, 1}}, {{40, 180}, {}, {0, 0, 1}}, {{0, 199}, {}, {0, 0, 1}},
                         {{40, 199}, {}, {0, 0, 1}}};
    // Leaves the fourth vertex unused, so the half towards (40, 199) must stay empty.
    triangle.indices = {0, 1, 2};
    list.commands.push_back(triangle);

    Image image = DrawAndRead(list);
    EXPECT_TRUE(Near(ScreenPixel(image, 75, 100), {1, 0, 0})) << "world quad alone";
    EXPECT_TRUE(Near(ScreenPixel(image, 25, 55), {0, 1, 0})) << "screen quad over the world";
    EXPECT_TRUE(Near(ScreenPixel(image, 25, 5), {0, 1, 0}));
    EXPECT_TRUE(Near(ScreenPixel(image, 75, 15), {1, 1, 1}));
    // The slanted edge runs from (40, 180) to (0, 199). At x 5 it is near y 196.6, so 183 is
    // inside; at x 35 it is near 182.4, so 196 in the next check is outside.
    EXPECT_TRUE(Near(ScreenPixel(image, 5, 183), {0, 0, 1})) << "inside the indexed triangle";
    EXPECT_TRUE(Near(ScreenPixel(image, 35, 196), Background)) << "the fan's other half was not indexed";
    EXPECT_TRUE(Near(ScreenPixel(image, 95, 5), Background));
}

TEST_F(Painting, MissingImagesDrawNothingAndWarnOnce) {
    DrawList list = EmptyList();
    // The quad is red and fills the window, so a painter that fell back to plain colour for a
    // missing picture would be seen at once.
    list.commands.push_back(Quad(DrawSpace::Screen, {0, 0, 100, 200}, {1, 0, 0}, "Art/nothing-here.png"));
    // Must be in place before the first draw, which is the one expected to warn.
    LogCapture log;
    Image first = DrawAndRead(list);
    // Drawn again only for the log: the failure has to be remembered, or every frame would repeat
    // the warning.
    DrawAndRead(list);
    EXPECT_TRUE(Near(ScreenPixel(first, 50, 100), Background));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Text();
}

// A header claiming 16384 x 16384 made the decoder take 1.2 GB, and a 60 MB SVG drew for
// minutes: both are refused by their size before any decoder sees them.
TEST(PainterLimits, PicturesTooLargeAreRefusedBeforeDecoding) {
    // This test is outside the Painting suite and may run on its own, so it chooses the driver
    // itself.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Brindlo::Testing::TempDir content;
    std::filesystem::create_directories(content.Path() / "Art");
    // The temporary stream closes at the end of the statement, so each file is complete before the
    // window reads it.
    auto put = [&](const char* name, const std::string& bytes) {
        std::ofstream(content.Path() / "Art" / name, std::ios::binary) << bytes;
    };
    put("huge.png", Brindlo::Testing::PngHead(16384, 16384) + std::string(4096, '\0'));
    // Only the width is over 4096 here; a height of 2048 would be accepted. One side too long is
    // enough to be refused.
    put("wide.png", Brindlo::Testing::PngHead(16384, 2048));
    // Its stated size is a harmless 16 x 16, so only the length of the file can get it refused.
    // The tags are 34 bytes and the padding 2 x 1048576, which makes the 2097186 in the message
    // below.
    put("heavy.svg", "<svg width=\"16\" height=\"16\">" + std::string(2u << 20, ' ') + "</svg>");
    // Has neither width and height nor a viewBox, so there is nothing to derive a size from.
    put("unsized.svg", "<svg><rect width=\"5\" height=\"5\"/></svg>");
    struct Case {
        const char* picture;
        const char* says;
    };
    // The texts include the measured sizes, so a change to the files written above has to be
    // repeated here.
    const Case cases[] = {
        {"Art/huge.png", "cannot draw Art/huge.png: 16384 x 16384 pixels, more than 4096 x 4096"},
        {"Art/wide.png", "cannot draw Art/wide.png: 16384 x 2048 pixels, more than 4096 x 4096"},
        {"Art/heavy.svg", "cannot draw Art/heavy.svg: the file is 2097186 bytes, more than 1048576"},
        {"Art/unsized.svg", "cannot draw Art/unsized.svg: an SVG without a usable size"},
    };
    EngineOptions options;
    options.resourcesDir = content.Path();
    // The suite's engine reads the fixtures directory; these pictures need an engine with the
    // temporary one, and a window opened on it.
    Engine engine(options);
    Brindlo::Frontend::WindowOptions w;
    w.width = Width;
    w.height = Height;
    w.hidden = true;
    w.vsync = false;
    std::string error;
    auto window = Window::Open(engine, w, &error);
    ASSERT_TRUE(window) << error;
    for (const Case& c : cases) {
        DrawList list;
        list.screenWidth = Width;
        list.screenHeight = Height;
        list.camera.orthographicSize = 1;
        list.camera.background = Background;
        list.commands.push_back(Quad(DrawSpace::Screen, {0, 0, 100, 200}, {1, 1, 1}, c.picture));
        // A fresh capture for each picture, so a message logged for an earlier one cannot satisfy
        // this check.
        LogCapture log;
        window->Draw(list);
        auto image = window->ReadPixels();
        window->Present();
        ASSERT_TRUE(image);
        // The quad is white over the whole window, so a background pixel in the middle means that
        // nothing was drawn in the picture's place.
        EXPECT_TRUE(Near(ScreenPixel(*image, 50, 100), Background)) << c.picture;
        EXPECT_TRUE(log.Contains(c.says)) << log.Text();
    }
}

struct TextCase {
    std::string what;
    TextAlignment alignment;
    bool left, right, top, bottom;  // which halves of the rect hold the ink
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class TextPixels : public Painting, public testing::WithParamInterface<TextCase> {};

// Counts every pixel that differs from the background, first by whether the text's rect contains
// it, then by the half it falls in.
TEST_P(TextPixels, TextInksInsideItsRectWhereItIsAligned) {
    const auto& c = GetParam();
    DrawList list = EmptyList();
    DrawCommand text;
    text.space = DrawSpace::Screen;
    // Short enough at this size to fit in a quarter of the rect, 50 by 30 pixels; a longer word
    // would cross the middle and spoil the corner cases.
    text.text = "Kes";
    text.fontSize = 16;
    // Its middle lines are x = 50 and y = 130, the numbers the counting below splits on.
    text.rect = {0, 100, 100, 60};
    text.alignment = c.alignment;
    text.textColor = Color::White();
    list.commands.push_back(text);
    Image image = DrawAndRead(list);

    int inkInside = 0, inkOutside = 0;
    int inkLeft = 0, inkRight = 0, inkTop = 0, inkBottom = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // The narrow tolerance makes even a faint antialiased edge count as ink, which is
            // stricter than IsInk further down.
            if (Near(ScreenPixel(image, x, y), Background)) continue;
            bool inside = text.rect.Contains({static_cast<float>(x), static_cast<float>(y)});
            (inside ? inkInside : inkOutside)++;
            (x < 50 ? inkLeft : inkRight)++;
            (y >= 130 ? inkTop : inkBottom)++;
        }
    // Without a minimum, a text that did not draw at all would pass the check that nothing lies
    // outside.
    EXPECT_GT(inkInside, 20);
    EXPECT_EQ(inkOutside, 0);
    // Works both ways: a half marked false must hold no ink at all, not merely less of it.
    EXPECT_EQ(inkLeft > 0, c.left);
    EXPECT_EQ(inkRight > 0, c.right);
    EXPECT_EQ(inkTop > 0, c.top);
    EXPECT_EQ(inkBottom > 0, c.bottom);
}

// The corner cases keep two halves empty each; the centred text has to cross both middle lines and
// so inks all four.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextPixels,
    testing::Values(TextCase{"TopLeft", TextAlignment::TopLeft, true, false, true, false},
                    TextCase{"BottomRight", TextAlignment::BottomRight, false, true, false, true},
                    TextCase{"Center", TextAlignment::Center, true, true, true, true}),
    [](const testing::TestParamInfo<TextCase>& p) { return p.param.what; });

TEST_F(Painting, InvisibleTextLeavesNoInk) {
    DrawList list = EmptyList();
    DrawCommand text;
    text.space = DrawSpace::Screen;
    text.text = "Kestrun";
    text.fontSize = 20;
    text.rect = {0, 0, 100, 200};
    // White with alpha 0, and the command sets no outline or shadow, so blending has to leave the
    // background as it was.
    text.textColor = Color(1, 1, 1, 0);
    list.commands.push_back(text);
    Image image = DrawAndRead(list);
    EXPECT_TRUE(Near(ScreenPixel(image, 50, 100), Background));
}

// ---- text with outline, shadow and fitting -------------------------------------------

// Ink: clearly off the background, not just a faint antialiased edge.
bool IsInk(Color c) {
    // Sums the difference over the three channels. Full white scores 0.8 + 0.6 + 0.4 = 1.8, so a
    // white edge pixel counts from about one sixth coverage upwards.
    return std::abs(c.r - Background.r) + std::abs(c.g - Background.g) + std::abs(c.b - Background.b) > 0.3f;
}

// Centred by default; tests that compare shapes row by row override the alignment.
DrawCommand WhiteText(std::string text, Rect rect, float size) {
    DrawCommand cmd;
    cmd.space = DrawSpace::Screen;
    cmd.text = std::move(text);
    cmd.fontSize = size;
    cmd.rect = rect;
    cmd.alignment = TextAlignment::Center;
    cmd.textColor = Color::White();
    return cmd;
}

TEST_F(Painting, OutlineRingsTheGlyphsInItsColour) {
    // The two roles draw with different faces, so the ring is checked on both.
    for (FontRole role : {FontRole::Display, FontRole::Body}) {
        SCOPED_TRACE(role == FontRole::Display ? "display" : "body");
        DrawList list = EmptyList();
        DrawCommand text = WhiteText("HI", {0, 50, 100, 100}, 48);
        text.font.role = role;
        text.outlineWidth = 3;
        text.outlineColor = {1, 0, 0, 1};
        list.commands.push_back(text);
        Image image = DrawAndRead(list);

        int white = 0, red = 0, rowsWithWhite = 0, rowsStartingRed = 0;  // rows scanned from the left
        for (int y = 0; y < Height; ++y) {
            bool decided = false, startsRed = false, hasWhite = false;
            for (int x = 0; x < Width; ++x) {
                Color c = ScreenPixel(image, x, y);
                // Edges blend with the background; the first pixel that is clearly one or the other counts.
                bool isRed = c.r > 0.7f && c.g < 0.3f, whitish = c.g > 0.7f;
                bool isWhite = c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
                // Only the first clear pixel of a row decides it. The background, with red 0.2 and
                // green 0.4, meets neither condition, so the scan passes over it and over faint
                // edges.
                if (!decided && (isRed || whitish)) {
                    decided = true;
                    startsRed = isRed;
                }
                red += isRed;
                white += isWhite;
                hasWhite |= isWhite;
            }
            rowsWithWhite += hasWhite;
            // Rows without fill are left out: above and below the letters the outline stands alone
            // and says nothing about the order.
            rowsStartingRed += hasWhite && startsRed;
        }
        EXPECT_GT(white, 100) << "the fill shows";
        EXPECT_GT(red, 100) << "so does the outline";
        EXPECT_GT(rowsWithWhite, 20);
        // Equality is the point: a single row where the white begins without red before it makes
        // the two counts differ.
        EXPECT_EQ(rowsStartingRed, rowsWithWhite) << "every row of fill has outline before it";
    }
}

TEST_F(Painting, ShadowFallsByItsOffsetWithYUp) {
    DrawList list = EmptyList();
    DrawCommand text = WhiteText("HI", {0, 50, 100, 100}, 48);
    text.shadowOffset = {5, -5};  // right and down
    text.shadowColor = {0, 1, 0, 1};
    list.commands.push_back(text);
    Image image = DrawAndRead(list);

    // Sums of the coordinates; divided by the counts below they give the centre of the white
    // pixels and of the green ones.
    double whiteX = 0, whiteY = 0, greenX = 0, greenY = 0;
    int white = 0, green = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            Color c = ScreenPixel(image, x, y);
            // The two colour tests cannot both hold, since one needs red above 0.9 and the other
            // below 0.1. Blended edge pixels fall into neither and do not pull on the averages.
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) whiteX += x, whiteY += y, ++white;
            if (c.g > 0.9f && c.r < 0.1f && c.b < 0.1f) greenX += x, greenY += y, ++green;
        }
    // Asserted rather than expected, because the averages below divide by these counts.
    ASSERT_GT(white, 100);
    // A lower bar than for the white, as the letters cover much of their own shadow.
    ASSERT_GT(green, 30);
    // The averages must differ by more than a pixel, so a shadow drawn straight under the text
    // cannot pass through small differences at the edges.
    EXPECT_GT(greenX / green, whiteX / white + 1) << "to the right";
    EXPECT_LT(greenY / green, whiteY / white - 1) << "and below";
}

// inkOutside is the expected outcome: the case without bestFit must overflow, which proves that
// the words really are too big for the rect at their full size.
struct FitPixelCase {
    std::string what;
    bool bestFit;
    bool inkOutside;
};

void PrintTo(const FitPixelCase& c, std::ostream* os) { *os << c.what; }

class FitPixels : public Painting, public testing::WithParamInterface<FitPixelCase> {};

TEST_P(FitPixels, AFittedTextLeavesNoInkOutsideItsRect) {
    const auto& c = GetParam();
    // Leaves a margin of 10 pixels at the sides and 70 above and below, so that ink running over
    // lands in the window, where it can be counted.
    const Rect rect{10, 70, 80, 60};
    // A single long word with no space to break at, and a sentence that can wrap.
    for (std::string words : {"Supercalifragilistic", "\u00bfSeguimos jugando ma\u00f1ana? \u00a1S\u00ed!"}) {
        SCOPED_TRACE(words);
        DrawList list = EmptyList();
        DrawCommand text = WhiteText(words, rect, 40);
        text.font.role = FontRole::Display;
        text.bestFit = c.bestFit;
        // Fitting may shrink the text from 40 down to this size.
        text.minFontSize = 8;
        text.outlineWidth = 2;
        text.outlineColor = {0, 0, 0, 1};
        // The fit has to allow for the outline and the shadow as well as the glyphs. Black at
        // alpha 0.6 changes the background by 0.6 x 1.2 = 0.72 in total, so IsInk sees a shadow
        // that sticks out.
        text.shadowOffset = {3, -3};
        text.shadowColor = {0, 0, 0, 0.6f};
        list.commands.push_back(text);
        Image image = DrawAndRead(list);
        int inside = 0, outside = 0;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                if (!IsInk(ScreenPixel(image, x, y))) continue;
                (rect.Contains({x + 0.5f, y + 0.5f}) ? inside : outside)++;
            }
        // Keeps a fit that shrinks the text to almost nothing from passing.
        EXPECT_GT(inside, 50);
        EXPECT_EQ(outside > 0, c.inkOutside) << outside << " pixels of ink outside";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FitPixels,
                         testing::Values(FitPixelCase{"BestFit", true, false},
                                         FitPixelCase{"WithoutItTheTextRunsOver", false, true}),
                         [](const testing::TestParamInfo<FitPixelCase>& p) { return p.param.what; });

// Spanish letters have glyphs in both faces: none draws the missing-glyph box, and a
// small accented letter is its plain letter with a mark over it (below the mark
// it inks exactly what the plain letter inks).
TEST_F(Painting, SpanishLettersAreDrawnInBothFaces) {
    struct Letter {
        const char* letter;
        const char* plain;  // null: no plain form to compare with
    };
    const Letter letters[] = {{"\u00f1", "n"}, {"\u00e1", "a"}, {"\u00e9", "e"}, {"\u00f3", "o"}, {"\u00fa", "u"},
                              {"\u00fc", "u"}, {"\u00d1", nullptr}, {"\u00c9", nullptr}, {"\u00bf", nullptr},
                              {"\u00a1", nullptr}};
    using Rows = std::vector<std::string>;
    // Turns a letter into rows of '#' for ink and '.' for none, with row 0 at the bottom, so two
    // drawings can be compared with == and a failure shows the shape.
    auto draw = [&](const char* letter, FontRole role) {
        DrawList list = EmptyList();
        DrawCommand text = WhiteText(letter, {0, 0, 100, 200}, 60);
        // Pins every letter to the same corner. Centred, an accented letter could sit elsewhere
        // than its plain form, and the rows would not line up.
        text.alignment = TextAlignment::BottomLeft;
        text.font.role = role;
        list.commands.push_back(text);
        Image image = DrawAndRead(list);
        Rows rows;
        for (int y = 0; y < Height; ++y) {
            std::string row;
            for (int x = 0; x < Width; ++x) row += IsInk(ScreenPixel(image, x, y)) ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    };
    // Rows run upwards, so the last one with ink wins; -1 means the picture has none.
    auto topRow = [](const Rows& rows) {
        int top = -1;
        for (int y = 0; y < Height; ++y)
            if (rows[y].find('#') != std::string::npos) top = y;
        return top;
    };
    for (FontRole role : {FontRole::Display, FontRole::Body}) {
        Rows missing = draw("\ue000", role);  // a private-use character: no face has it
        for (const Letter& c : letters) {
            SCOPED_TRACE(std::string(role == FontRole::Display ? "display " : "body ") + c.letter);
            Rows drawn = draw(c.letter, role);
            // Also catches the -1 of an empty picture, and stops before the comparisons, which
            // would mean nothing without ink.
            ASSERT_GT(topRow(drawn), 5) << "it inks";
            EXPECT_NE(drawn, missing);
            // The capitals and the inverted marks have passed the checks they can: they ink, and
            // they are not the missing-glyph box.
            if (!c.plain) continue;
            Rows plain = draw(c.plain, role);
            int top = topRow(plain);
            // Up to the plain letter's highest row the two must match pixel for pixel, so the
            // accent cannot move or reshape the letter beneath it.
            for (int y = 0; y <= top; ++y) EXPECT_EQ(drawn[y], plain[y]) << "row " << y;
            // The mark must reach at least two rows above the plain letter; a single extra row is
            // not enough.
            EXPECT_GT(topRow(drawn), top + 1) << "a mark above";
        }
    }
}

TEST_F(Painting, SteadyTextIsRenderedOnceAndTheCacheStaysBounded) {
    DrawList list = EmptyList();
    DrawCommand text = WhiteText("Level 1", {0, 100, 100, 50}, 20);
    text.outlineWidth = 2;
    text.outlineColor = {0, 0, 0, 1};
    text.bestFit = true;
    list.commands.push_back(text);
    // Draws without reading pixels back: this test looks at the counters LastFrame keeps for the
    // latest frame.
    window_->Draw(list);
    window_->Present();
    EXPECT_EQ(window_->LastFrame().textRenders, 1);
    // The first pass repeats the frame unchanged and the second halves the alpha. Neither may
    // render again, so text alpha has to be applied when the texture is drawn, not baked into it.
    for (float alpha : {1.0f, 0.5f}) {  // a fade keeps the texture
        list.commands[0].textColor.a = alpha;
        window_->Draw(list);
        window_->Present();
        EXPECT_EQ(window_->LastFrame().textRenders, 0);
    }
    list.commands[0].outlineColor = {1, 0, 0, 1};
    window_->Draw(list);
    window_->Present();
    EXPECT_EQ(window_->LastFrame().textRenders, 1) << "a new outline is a new text";
    // Layout and rendering are counted apart. A width of 98 instead of 100 needs a new layout, but
    // that gives the same lines at the same size, so the rendered text is reused.
    list.commands[0].rect.width = 98;  // a pulsing button: the same lines at the same size
    window_->Draw(list);
    window_->Present();
    EXPECT_EQ(window_->LastFrame().textLayouts, 1);
    EXPECT_EQ(window_->LastFrame().textRenders, 0);

    // A countdown: a new text every frame. Old ones go once they are unused.
    for (int i = 0; i < 400; ++i) {
        list.commands[0].text = std::to_string(i);
        window_->Draw(list);
        window_->Present();
    }
    // One new text arrives per frame, so a cache that drops texts after TextCacheKeepFrames unused
    // frames holds about that many; the check allows 60 more.
    EXPECT_LE(window_->LastFrame().cachedTexts, static_cast<int>(Brindlo::Frontend::TextCacheKeepFrames + 60));

    // One frame with more texts than the cache keeps: they all draw, and the next
    // frame trims the cache back to its bound.
    list.commands.clear();
    // Each text is different, so none of them can share an entry.
    for (int i = 0; i < static_cast<int>(Brindlo::Frontend::TextCacheMaxEntries) + 20; ++i)
        list.commands.push_back(WhiteText("#" + std::to_string(i), {0, 0, 20, 20}, 8));
    window_->Draw(list);
    window_->Present();
    // Going over the limit inside one frame must not cost any text its drawing: all of them are
    // rendered, the 20 above the bound included.
    EXPECT_EQ(window_->LastFrame().textRenders, static_cast<int>(Brindlo::Frontend::TextCacheMaxEntries) + 20);
    // Leaves one command, with a text not seen before, so that the big batch is unused in the
    // frame that trims.
    list.commands.resize(1);
    list.commands[0].text = "last";
    window_->Draw(list);
    window_->Present();
    EXPECT_LE(window_->LastFrame().cachedTexts, static_cast<int>(Brindlo::Frontend::TextCacheMaxEntries));
}

// window is in window units from the top left, as the mouse reports them; screen is in drawable
// pixels from the bottom left, as the engine counts them.
struct PointerCase {
    std::string what;
    Vec2 window;
    int windowWidth, windowHeight, drawableWidth, drawableHeight;
    Vec2 screen;
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.what; }

class PointerMapping : public testing::TestWithParam<PointerCase> {};

// x scales by drawable width / window width. y scales likewise and is then taken from the drawable
// height.
TEST_P(PointerMapping, WindowUnitsBecomeDrawablePixelsFromTheBottom) {
    const auto& c = GetParam();
    Vec2 s = Brindlo::Frontend::WindowToScreen(c.window, c.windowWidth, c.windowHeight, c.drawableWidth,
                                               c.drawableHeight);
    EXPECT_FLOAT_EQ(s.x, c.screen.x);
    EXPECT_FLOAT_EQ(s.y, c.screen.y);
}

// In the dense case (100, 200) doubles to (200, 400), and the flip gives 1920 - 400 = 1520.
// Flipping without scaling first would give 1720.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerMapping,
    testing::Values(PointerCase{"TopLeftIsTheTopOfTheScreen", {0, 0}, 540, 960, 540, 960, {0, 960}},
                    PointerCase{"BottomEdge", {100, 960}, 540, 960, 540, 960, {100, 0}},
                    PointerCase{"HiDpiDoublesEverything", {100, 200}, 540, 960, 1080, 1920, {200, 1520}}),
    [](const testing::TestParamInfo<PointerCase>& p) { return p.param.what; });

}  // namespace
