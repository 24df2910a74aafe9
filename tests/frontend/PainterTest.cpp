// Draw lists through SDL, checked pixel by pixel on an offscreen window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "frontend/sdl/Frontend.h"
#include "platform/engine.h"
#include "platform/engine/Render.h"
#include "platform/engine/SpriteRenderer.h"

namespace {
using namespace Brindlo::Engine;
using Brindlo::Frontend::Image;
using Brindlo::Frontend::Window;

constexpr int Width = 100, Height = 200;
const Color Background{0.2f, 0.4f, 0.6f, 1};

std::filesystem::path RenderFixtures() {
    const char* dir = std::getenv("KESTRUN_TEST_RESOURCES");
    return std::filesystem::path(dir && *dir ? dir : KESTRUN_FIXTURES_DIR) / "render";
}

// Pixel at screen coordinates (origin bottom-left, y up), as the engine counts them.
Color ScreenPixel(const Image& image, int x, int y) { return image.At(x, image.height - 1 - y); }

testing::AssertionResult Near(Color actual, Color expected) {
    auto off = [](float a, float b) { return std::abs(a - b) > 3.0f / 255.0f; };
    if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b))
        return testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b
                                           << "), expected (" << expected.r << ", " << expected.g << ", "
                                           << expected.b << ")";
    return testing::AssertionSuccess();
}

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
    static void TearDownTestSuite() {
        window_.reset();
        engine_.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(window_);
        engine_->GetScene().UnloadNonPersistent();
        engine_->Frame(0);  // lets the unload finish
    }

    static DrawList EmptyList() {
        DrawList list;
        list.screenWidth = Width;
        list.screenHeight = Height;
        list.camera.orthographicSize = 1;  // 100 pixels a unit on a 200 pixel tall window
        list.camera.background = Background;
        return list;
    }
    static Image DrawAndRead(const DrawList& list) {
        window_->Draw(list);
        auto image = window_->ReadPixels();
        window_->Present();
        EXPECT_TRUE(image);
        return image ? *image : Image{};
    }

    static std::unique_ptr<Engine> engine_;
    static std::unique_ptr<Window> window_;
};
std::unique_ptr<Engine> Painting::engine_;
std::unique_ptr<Window> Painting::window_;

TEST_F(Painting, OpeningSetsTheEngineScreenToTheDrawableSize) {
    EXPECT_EQ(window_->DrawableWidth(), Width);
    EXPECT_EQ(window_->DrawableHeight(), Height);
    EXPECT_EQ(engine_->ScreenWidth(), Width);
    EXPECT_EQ(engine_->ScreenHeight(), Height);
}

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

void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.what; }

class SpritePixels : public Painting, public testing::WithParamInterface<SpriteCase> {};

TEST_P(SpritePixels, SpriteShowsWhereTheCameraSeesItAndBackgroundElsewhere) {
    const auto& c = GetParam();
    Scene& scene = engine_->GetScene();
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.LocalPosition() = {c.camera.x, c.camera.y, -10};
    auto& camera = cameraObject.AddComponent<Camera>();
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
    EXPECT_TRUE(Near(ScreenPixel(image, 0, 0), Background));
}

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

TEST_F(Painting, ScreenCommandsAreInPixelsFromTheBottomLeftAndDrawInListOrder) {
    DrawList list = EmptyList();
    list.commands.push_back(Quad(DrawSpace::World, {-0.5f, -0.5f, 1, 1}, {1, 0, 0}));            // pixels 0..100, 50..150
    list.commands.push_back(Quad(DrawSpace::Screen, {0, 0, 50, 60}, {0, 1, 0}));                  // bottom-left block
    list.commands.push_back(Quad(DrawSpace::Screen, {60, 0, 30, 30}, {1, 1, 1}, "Art/white.png"));  // textured
    DrawCommand triangle;  // explicit indices: one triangle of a four-vertex fan
    triangle.space = DrawSpace::Screen;
    triangle.vertices = {{{0, 180}, {}, {0, 0, 1}}, {{40, 180}, {}, {0, 0, 1}}, {{0, 199}, {}, {0, 0, 1}},
                         {{40, 199}, {}, {0, 0, 1}}};
    triangle.indices = {0, 1, 2};
    list.commands.push_back(triangle);

    Image image = DrawAndRead(list);
    EXPECT_TRUE(Near(ScreenPixel(image, 75, 100), {1, 0, 0})) << "world quad alone";
    EXPECT_TRUE(Near(ScreenPixel(image, 25, 55), {0, 1, 0})) << "screen quad over the world";
    EXPECT_TRUE(Near(ScreenPixel(image, 25, 5), {0, 1, 0}));
    EXPECT_TRUE(Near(ScreenPixel(image, 75, 15), {1, 1, 1}));
    EXPECT_TRUE(Near(ScreenPixel(image, 5, 183), {0, 0, 1})) << "inside the indexed triangle";
    EXPECT_TRUE(Near(ScreenPixel(image, 35, 196), Background)) << "the fan's other half was not indexed";
    EXPECT_TRUE(Near(ScreenPixel(image, 95, 5), Background));
}

TEST_F(Painting, MissingImagesDrawNothingAndWarnOnce) {
    DrawList list = EmptyList();
    list.commands.push_back(Quad(DrawSpace::Screen, {0, 0, 100, 200}, {1, 0, 0}, "Art/nothing-here.png"));
    LogCapture log;
    Image first = DrawAndRead(list);
    DrawAndRead(list);
    EXPECT_TRUE(Near(ScreenPixel(first, 50, 100), Background));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Text();
}

struct TextCase {
    std::string what;
    TextAlignment alignment;
    bool left, right, top, bottom;  // which halves of the rect hold the ink
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.what; }

class TextPixels : public Painting, public testing::WithParamInterface<TextCase> {};

TEST_P(TextPixels, TextInksInsideItsRectWhereItIsAligned) {
    const auto& c = GetParam();
    DrawList list = EmptyList();
    DrawCommand text;
    text.space = DrawSpace::Screen;
    text.text = "Kes";
    text.fontSize = 16;
    text.rect = {0, 100, 100, 60};
    text.alignment = c.alignment;
    text.textColor = Color::White();
    list.commands.push_back(text);
    Image image = DrawAndRead(list);

    int inkInside = 0, inkOutside = 0;
    int inkLeft = 0, inkRight = 0, inkTop = 0, inkBottom = 0;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            if (Near(ScreenPixel(image, x, y), Background)) continue;
            bool inside = text.rect.Contains({static_cast<float>(x), static_cast<float>(y)});
            (inside ? inkInside : inkOutside)++;
            (x < 50 ? inkLeft : inkRight)++;
            (y >= 130 ? inkTop : inkBottom)++;
        }
    EXPECT_GT(inkInside, 20);
    EXPECT_EQ(inkOutside, 0);
    EXPECT_EQ(inkLeft > 0, c.left);
    EXPECT_EQ(inkRight > 0, c.right);
    EXPECT_EQ(inkTop > 0, c.top);
    EXPECT_EQ(inkBottom > 0, c.bottom);
}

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
    text.textColor = Color(1, 1, 1, 0);
    list.commands.push_back(text);
    Image image = DrawAndRead(list);
    EXPECT_TRUE(Near(ScreenPixel(image, 50, 100), Background));
}

struct PointerCase {
    std::string what;
    Vec2 window;
    int windowWidth, windowHeight, drawableWidth, drawableHeight;
    Vec2 screen;
};

void PrintTo(const PointerCase& c, std::ostream* os) { *os << c.what; }

class PointerMapping : public testing::TestWithParam<PointerCase> {};

TEST_P(PointerMapping, WindowUnitsBecomeDrawablePixelsFromTheBottom) {
    const auto& c = GetParam();
    Vec2 s = Brindlo::Frontend::WindowToScreen(c.window, c.windowWidth, c.windowHeight, c.drawableWidth,
                                               c.drawableHeight);
    EXPECT_FLOAT_EQ(s.x, c.screen.x);
    EXPECT_FLOAT_EQ(s.y, c.screen.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointerMapping,
    testing::Values(PointerCase{"TopLeftIsTheTopOfTheScreen", {0, 0}, 540, 960, 540, 960, {0, 960}},
                    PointerCase{"BottomEdge", {100, 960}, 540, 960, 540, 960, {100, 0}},
                    PointerCase{"HiDpiDoublesEverything", {100, 200}, 540, 960, 1080, 1920, {200, 1520}}),
    [](const testing::TestParamInfo<PointerCase>& p) { return p.param.what; });

}  // namespace
