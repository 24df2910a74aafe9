// kestrun_render_demo: ~50 moving sprites under ~30 UI quads and texts, drawn
// offscreen on the virtual clock; prints the same figures as kestrun --profile.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "frontend/sdl/Frontend.h"
#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace {
using namespace Brindlo::Engine;

// Turns and bobs its object, so every frame has fresh transforms to draw.
class Wobble : public Component {
public:
    // Seconds added to the engine's clock. BuildDemo gives each sprite a different value, so they
    // don't move in step.
    float phase = 0;

protected:
    void OnUpdate() override {
        float t = static_cast<float>(GetEngine().Time().time) + phase;
        Owner().LocalRotation().z = 40.0f * std::sin(t);
        // Both factors stay between 0.8 and 1.2. The unequal rates, 1.7 and 1.3, make x and y
        // drift apart, so the shape changes as well as the size.
        Owner().LocalScale() = Vec3(1.0f + 0.2f * std::sin(t * 1.7f), 1.0f + 0.2f * std::cos(t * 1.3f), 1);
    }
};

// What a screen of UI hands over: panels, buttons with images, labels.
class DemoHud : public Component, public Renderable {
public:
    // Appends to the list without clearing it, as other renderables may have added to it already.
    // Positions are in pixels with y up, so h - 90 is the lower edge of a bar at the top.
    void CollectDraws(DrawList& out) const override {
        float w = static_cast<float>(out.screenWidth), h = static_cast<float>(out.screenHeight);
        auto quad = [&](Rect r, Color c, const char* texture, int order) {
            DrawCommand& cmd = out.commands.emplace_back();
            cmd.space = DrawSpace::Screen;
            cmd.texture = texture;
            cmd.sortingOrder = order;
            // Corners run from bottom-left round to top-left. The second texture coordinate is 1
            // at the bottom and 0 at the top, against the direction of y.
            cmd.vertices = {{{r.x, r.y}, {0, 1}, c},
                            {{r.x + r.width, r.y}, {1, 1}, c},
                            {{r.x + r.width, r.y + r.height}, {1, 0}, c},
                            {{r.x, r.y + r.height}, {0, 0}, c}};
        };
        // Takes the string by value so a temporary can be moved into the command. Order 2 is above
        // the 0 and 1 that the quads use.
        auto text = [&](Rect r, std::string s, float size, TextAlignment align) {
            DrawCommand& cmd = out.commands.emplace_back();
            cmd.space = DrawSpace::Screen;
            cmd.text = std::move(s);
            cmd.fontSize = size;
            cmd.rect = r;
            cmd.alignment = align;
            cmd.textColor = Color(1, 1, 1, 1);
            cmd.sortingOrder = 2;
        };
        quad({0, h - 90, w, 90}, Color(0, 0, 0, 0.5f), "", 0);  // top bar
        quad({0, 0, w, 140}, Color(0, 0, 0, 0.5f), "", 0);      // bottom bar
        for (int i = 0; i < 4; ++i) {
            // At width 540 the step is 500 / 4 = 125 and a button is 115 wide, so they start at x
            // = 20, 145, 270 and 395, and the last ends at 510.
            Rect button{20 + static_cast<float>(i) * (w - 40) / 4, 20, (w - 40) / 4 - 10, 100};
            quad(button, Color(0.9f, 0.6f, 0.2f, 1), "", 1);
            quad({button.x + 10, button.y + 30, 40, 40}, Color(1, 1, 1, 1), "Art/blue.svg", 1);
            text(button, "Pick " + std::to_string(i + 1), 26, TextAlignment::Right);
        }
        for (int i = 0; i < 10; ++i)
            quad({20 + static_cast<float>(i) * 30, h - 60, 24, 24}, Color(1, 1, 0.3f, 1), "Art/white.png", 1);
        for (int i = 0; i < 4; ++i)
            quad({w - 180 + static_cast<float>(i) * 40, h - 70, 30, 50}, Color(0.3f, 0.8f, 1, 1), "", 1);
        // Cut to whole seconds, so this label changes once in 60 virtual frames while the other
        // texts stay the same. The text cache thus sees both repeats and new strings.
        int seconds = static_cast<int>(GetEngine().Time().time);
        text({0, h - 90, w, 90}, "Level 3  " + std::to_string(seconds) + " s", 34, TextAlignment::Center);
        text({10, h - 140, w - 20, 40}, "Choose the picture that moves the story on", 22, TextAlignment::Left);
        text({10, 150, w - 20, 60}, "A short story in levels", 28, TextAlignment::Center);
        text({10, h * 0.5f, w - 20, 40}, "Paused?", 30, TextAlignment::Center);
        text({10, 200, w - 20, 30}, "Tap to go on", 20, TextAlignment::Bottom);
        text({10, 240, w - 20, 30}, "Score 1200", 20, TextAlignment::BottomRight);
    }
};

void BuildDemo(Engine& engine) {
    Scene& scene = engine.GetScene();
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.LocalPosition() = {0, 0, -10};
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.orthographicSize = 9.6f;
    camera.backgroundColor = Color(0.55f, 0.75f, 0.9f, 1);

    const char* images[] = {"Art/red.png", "Art/wide.png", "Art/blue.svg", "Art/white.png"};
    SceneObject& stage = scene.CreateObject("Stage");
    for (int i = 0; i < 50; ++i) {
        SceneObject& o = scene.CreateObject("Sprite" + std::to_string(i), &stage);
        // Ten columns, with the row from integer division: sprite 37 is in column 7, row 3, at x =
        // 2.5, y = 3.
        o.LocalPosition() = {-4.5f + static_cast<float>(i % 10), -6.0f + static_cast<float>(i / 10) * 3.0f, 0};
        auto& sprite = o.AddComponent<SpriteRenderer>();
        sprite.sprite = images[i % 4];
        sprite.pixelsPerUnit = i % 4 == 1 ? 160.0f : (i % 4 == 2 ? 30.0f : 12.0f);
        // The image repeats every 4 sprites and the order every 3, so each image turns up in all
        // three orders.
        sprite.sortingOrder = i % 3;
        // Alpha takes five values from 0.6 to 1.0; i % 5 == 2 gives 0.8.
        sprite.color = Color(1, 1, 1, 0.6f + 0.4f * static_cast<float>(i % 5) / 4.0f);
        o.AddComponent<Wobble>().phase = static_cast<float>(i) * 0.37f;
    }
    scene.CreateObject("Hud").AddComponent<DemoHud>();
}

}  // namespace

int main(int argc, char** argv) {
    // Read before anything else, so the first-frame figure includes option parsing, engine setup
    // and opening the window.
    const auto started = std::chrono::steady_clock::now();
    namespace Frontend = Brindlo::Frontend;
    CLI::App cli{"Draws a stand-in game scene offscreen and prints front end timings."};
    int frames = 600;
    int width = 540, height = 960;
    std::string resources = KESTRUN_DEMO_RESOURCES, screenshot;
    cli.add_option("--profile", frames, "Frames to draw")->check(CLI::Range(1, 10000000));
    cli.add_option("--width", width, "Window width")->check(CLI::Range(64, 8192));
    cli.add_option("--height", height, "Window height")->check(CLI::Range(64, 8192));
    cli.add_option("--resources", resources, "Image folder")->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", screenshot, "Also save the last frame as a PNG");
    // Returns from main on a bad option, and also after printing --help.
    CLI11_PARSE(cli, argc, argv);

    EngineOptions options;
    options.resourcesDir = resources;
    Engine engine(options);
    RegisterRenderTypes(engine.Types());

    // Has to come before Window::Open, which starts SDL and with it the video driver.
    Frontend::UseOffscreenWithoutDisplay();
    Frontend::WindowOptions windowOptions;
    windowOptions.width = width;
    windowOptions.height = height;
    windowOptions.hidden = true;
    // Waiting for the display's refresh would otherwise count as frame time in Present.
    windowOptions.vsync = false;
    std::string error;
    auto window = Frontend::Window::Open(engine, windowOptions, &error);
    if (!window) {
        std::fprintf(stderr, "kestrun_render_demo: %s\n", error.c_str());
        return 1;
    }
    BuildDemo(engine);
    auto report = Frontend::RunProfile(engine, *window, frames, started);
    std::fputs(report.Format().c_str(), stdout);
    // RunProfile has presented its last frame, and pixels can be read only between Draw and
    // Present. One more frame is therefore drawn and left unpresented; it is not in the printed
    // figures.
    if (!screenshot.empty()) {
        DrawList list;
        Frontend::StepAndDraw(engine, *window, list, 1.0 / 60.0);
        if (!window->SavePng(screenshot)) return 1;
    }
    return 0;
}
