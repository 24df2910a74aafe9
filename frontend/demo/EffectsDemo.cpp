// kestrun_effects_demo: every effect of Resources/Effects in a grid of labelled
// cells, the one-shot ones replayed every second; for looking at them and for
// measuring what they cost a frame.
//
//   kestrun_effects_demo --screenshot effects.png --at 2.4
//   kestrun_effects_demo --profile 600
#include <chrono>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "frontend/sdl/Frontend.h"
#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/render/Render.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/particles/Particles.h"
#include "platform/engine/ui/Ui.h"

namespace {
using namespace Brindlo::Engine;

// Plays the effect on its object again every `period` seconds, as a level would
// show it again for the next splash.
class Replay : public Component {
public:
    // Seconds between two plays; the first replay comes one period after the start.
    float period = 1;
    static void Describe(TypeBuilder<Replay>& t) { t.Field("period", &Replay::period); }

protected:
    void OnUpdate() override {
        elapsed_ += GetEngine().Time().deltaTime;
        if (elapsed_ < period) return;
        // Subtracting keeps the remainder: with period 1, an elapsed time of 1.016 leaves 0.016,
        // so the rhythm does not drift with the frame length. There is at most one play a frame.
        elapsed_ -= period;
        if (auto* effect = Owner().GetComponent<ParticleEffect>()) effect->Play();
    }

private:
    float elapsed_ = 0;
};

// A cell's name under it, and a strip of ground for the effects that need one.
class Cell : public Component, public Renderable {
public:
    std::string label;
    bool ground = false;
    static void Describe(TypeBuilder<Cell>& t) { t.Field("label", &Cell::label).Field("ground", &Cell::ground); }

    // Positions are in world units around the owner's position, so a cell's strip and label follow
    // from where BuildDemo put it.
    void CollectDraws(DrawList& out) const override {
        const Vec2 at = Owner().WorldPosition().XY();
        if (ground) {
            const Color grass(0.55f, 0.8f, 0.37f, 1);
            // The top edge is at -1.6 + 0.35 = -1.25 from the centre, the same height as the
            // offsetY of Splash, Dust and FireSparks, so these start on the ground.
            const Rect r{at.x - 1.25f, at.y - 1.6f, 2.5f, 0.35f};
            DrawCommand& strip = out.commands.emplace_back();
            strip.vertices = {{{r.x, r.y}, {0, 1}, grass},
                              {{r.x + r.width, r.y}, {1, 1}, grass},
                              {{r.x + r.width, r.y + r.height}, {1, 0}, grass},
                              {{r.x, r.y + r.height}, {0, 0}, grass}};
        }
        DrawCommand& text = out.commands.emplace_back();
        text.text = label;
        text.fontSize = 0.36f;
        // The label spans -2.3 to -1.8 below the centre, under the strip and inside the half
        // height of 2.4 that a cell has. Its width of 2.6 fits the 2.7 of a column.
        text.rect = {at.x - 1.3f, at.y - 2.3f, 2.6f, 0.5f};
        text.textColor = Color(0.23f, 0.18f, 0.29f, 1);  // the outline plum
        text.sortingOrder = 100;
    }
};

// One cell of the grid, with column and row counted from the top left. offsetY and scale go to the
// child that holds the effect, so the label and the ground strip keep their size.
struct Placement {
    const char* effect;
    int column, row;
    float offsetY;  // from the cell's centre
    float scale;    // the view-wide ones shrunk to their cell
    float replay;   // seconds; 0: it plays on by itself
    bool ground;
};

// Four columns of 2.7 world units, four rows of 4.8: the whole 10.8 x 19.2 view.
constexpr Placement Cells[] = {
    {"Splash", 0, 0, -1.25f, 1, 1, true},        {"Dust", 1, 0, -1.25f, 1, 1, true},
    {"SmokePuff", 2, 0, -0.8f, 1, 1.3f, false},  {"Steam", 3, 0, -1.5f, 0.8f, 2, true},
    {"Sparkle", 0, 1, 0, 1, 0, false},           {"FireSparks", 1, 1, -1.25f, 1, 0, true},
    {"Bubbles", 2, 1, -1.5f, 1, 0, false},       {"Stars", 3, 1, 0, 0.45f, 2, false},
    {"Confetti", 0, 2, 1.8f, 0.24f, 3, false},   {"Rain", 1, 2, 1.9f, 0.17f, 0, false},
    {"Snow", 2, 2, 1.9f, 0.2f, 0, false},        {"Leaves", 3, 2, 1.9f, 0.22f, 0, false},
    {"Sandstorm", 0, 3, 0, 0.15f, 0, false},
};

// Adds the camera and then one object tree per table row. The types named in the JSON have to be
// registered before this runs.
void BuildDemo(Engine& engine) {
    Scene& scene = engine.GetScene();
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.LocalPosition() = {0, 0, -10};
    auto& camera = cameraObject.AddComponent<Camera>();
    // Half of the 19.2 units of view height. The default window of 540 x 960 makes that 19.2 * 540
    // / 960 = 10.8 units wide, which the four columns fill.
    camera.orthographicSize = 9.6f;
    camera.backgroundColor = Color(0.66f, 0.87f, 0.96f, 1);  // the sky of the art

    for (const Placement& p : Cells) {
        // Cell centres: columns run from -4.05 to 4.05 and rows from 7.2 down to -7.2, half a cell
        // in from the edges of the view.
        const float x = -4.05f + 2.7f * static_cast<float>(p.column), y = 7.2f - 4.8f * static_cast<float>(p.row);
        char json[1024];
        // The names go in unescaped, so they must hold no quote or backslash, and the text has to
        // fit the buffer or snprintf cuts it off and the JSON breaks. A replay of 0 is written as
        // a period of 1e9 seconds, longer than the demo runs; a period of 0 would make Replay
        // start the effect on each frame.
        std::snprintf(json, sizeof json,
                      R"({"name": "%s", "position": [%g, %g, 0], "components": [{"type": "Cell", "label": "%s", "ground": %s}],
                          "children": [{"name": "Effect", "position": [0, %g, 0], "scale": [%g, %g, 1],
                            "components": [{"type": "ParticleEffect", "effect": "Effects/%s"}, {"type": "Replay", "period": %g}]}]})",
                      p.effect, x, y, p.effect, p.ground ? "true" : "false", p.offsetY, p.scale, p.scale, p.effect,
                      p.replay > 0 ? p.replay : 1e9);
        std::string error;
        auto cell = Resources::Parse(p.effect, json, &error);
        // A cell that fails is reported and the loop goes on, so the others still show and the
        // exit code does not change.
        if (!cell || !engine.GetResources().Instantiate(*cell))
            std::fprintf(stderr, "kestrun_effects_demo: %s does not build %s\n", p.effect, error.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before anything else in main, so that the profile can count the start-up too.
    const auto started = std::chrono::steady_clock::now();
    namespace Frontend = Brindlo::Frontend;
    CLI::App cli{"Shows every effect offscreen: a screenshot at a moment, or the front end's timings."};
    int frames = 0;
    int width = 540, height = 960;
    double at = 2.4;
    // The default folder is compiled in. The check on --resources applies to a value given on the
    // command line.
    std::string resources = KESTRUN_DEMO_RESOURCES, screenshot;
    cli.add_option("--profile", frames, "Frames to draw, then print the timings")->check(CLI::Range(1, 10000000));
    cli.add_option("--screenshot", screenshot, "Save the frame at --at as a PNG");
    cli.add_option("--at", at, "Game time of the screenshot")->check(CLI::Range(0.0, 3600.0));
    cli.add_option("--width", width, "Window width")->check(CLI::Range(64, 8192));
    cli.add_option("--height", height, "Window height")->check(CLI::Range(64, 8192));
    cli.add_option("--resources", resources, "Content folder")->check(CLI::ExistingDirectory);
    // The macro returns from main by itself on a bad argument and for --help.
    CLI11_PARSE(cli, argc, argv);
    // --profile accepts 1 and up, so 0 means it was not given.
    if (frames == 0 && screenshot.empty()) {
        std::fputs("kestrun_effects_demo: give --screenshot FILE or --profile N\n", stderr);
        return 2;
    }

    EngineOptions options;
    options.resourcesDir = resources;
    // A constant seed, so that repeated runs start from the same random state.
    options.seed = 1;
    Engine engine(options);
    // Registration comes before BuildDemo, which creates components by these names.
    RegisterRenderTypes(engine.Types());
    Ui::RegisterUiTypes(engine.Types());
    InstallParticles(engine);
    engine.Types().Register<Replay>("Replay");
    engine.Types().Register<Cell>("Cell");

    Frontend::UseOffscreenWithoutDisplay();
    Frontend::WindowOptions windowOptions;
    windowOptions.width = width;
    windowOptions.height = height;
    // The window stays hidden because the result is a file or a printed report. Vsync is off so
    // that frame times are not held to the display's refresh rate.
    windowOptions.hidden = true;
    windowOptions.vsync = false;
    std::string error;
    auto window = Frontend::Window::Open(engine, windowOptions, &error);
    if (!window) {
        std::fprintf(stderr, "kestrun_effects_demo: %s\n", error.c_str());
        return 1;
    }
    BuildDemo(engine);
    // Profiling wins if both modes are given, and no screenshot is written then.
    if (frames > 0) {
        auto report = Frontend::RunProfile(engine, *window, frames, started);
        std::fputs(report.Format().c_str(), stdout);
        return 0;
    }
    // Failures while running return 1, as a failed window does; 2 is kept for a call without a
    // mode.
    if (!Frontend::RunToScreenshot(engine, *window, at, screenshot, &error)) {
        std::fprintf(stderr, "kestrun_effects_demo: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
