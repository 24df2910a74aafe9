/*
 * Drives the engine and the window frame by frame in three ways: in real time, on a virtual clock
 * up to one saved picture, and on the same clock with each stage timed. The order within a frame
 * is the same throughout: pump events, step the engine, build the draw list, append the overlays,
 * draw, then present. Overlays must follow the build to end up over the game, and pixels must be
 * read before the present. The profile loop writes the steps out instead of calling StepAndDraw,
 * because it needs a clock reading between them.
 */
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "platform/engine/audio/Audio.h"
#include "frontend/sdl/Frontend.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/render/Render.h"

namespace Brindlo::Frontend {
namespace {

// The step of the virtual clock, and also the shortest frame RunWindowed allows.
constexpr double VirtualFrame = 1.0 / 60.0;

// Adds up the CPU time of all threads in the process, so with a renderer that works on several
// threads a frame can cost more CPU time than elapsed time.
double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Nearest rank, without interpolation. For 600 values, 0.5 picks index 300 and 0.99 picks index
// 593 (593.01 rounded). Takes a copy, so sorting leaves the caller's samples in frame order.
double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

double Mean(const std::vector<double>& values) {
    if (values.empty()) return 0;
    double sum = 0;
    for (double v : values) sum += v;
    return sum / static_cast<double>(values.size());
}

// The peak over the whole life of the process, so startup and image loading count too, not just
// the measured frames.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

}  // namespace

// Leaves the frame in the back buffer: the caller presents it, and can read or save the pixels
// first.
void StepAndDraw(Engine::Engine& engine, Window& window, Engine::DrawList& list, double delta) {
    engine.Frame(delta);
    Engine::BuildDrawList(engine.GetScene(), engine.ScreenWidth(), engine.ScreenHeight(), list);
    window.AddOverlays(list);
    window.Draw(list);
}

void RunWindowed(Engine::Engine& engine, Window& window, std::optional<double> seconds) {
    using Clock = std::chrono::steady_clock;
    const auto frameBudget = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(VirtualFrame));
    Engine::DrawList list;
    auto last = Clock::now();
    auto next = last;
    bool focused = engine.HasFocus();
    while (window.PumpEvents() && !engine.QuitRequested()) {
        // Compared with the last known state, so the mixer is told once per change and not on
        // every frame.
        if (engine.HasFocus() != focused) {
            // The player switched away: everything that sounds waits for them.
            focused = engine.HasFocus();
            if (auto* audio = Engine::Audio::Find(engine)) {
                if (focused) audio->GetMixer().ResumeAll();
                else audio->GetMixer().PauseAll();
            }
        }
        auto now = Clock::now();
        // The delta runs from the start of the previous frame to the start of this one, so it
        // includes drawing and sleeping. The first one is close to zero.
        StepAndDraw(engine, window, list, std::chrono::duration<double>(now - last).count());
        last = now;
        window.Present();
        // Tested after Present, so the frame that reaches the limit is still shown.
        if (seconds && engine.Time().unscaledTime >= *seconds) break;
        // vsync usually does the waiting; this keeps a hidden window or a software renderer at 60.
        next += frameBudget;
        // A late frame moves the deadline to now instead of leaving a debt. After a 50 ms frame
        // the next deadline is about 17 ms later; without this, several frames would rush by
        // without a pause to catch up.
        if (next < Clock::now()) next = Clock::now();
        std::this_thread::sleep_until(next);
    }
}

bool RunToScreenshot(Engine::Engine& engine, Window& window, double atSeconds, const std::filesystem::path& file,
                     std::string* error) {
    // Same reckoning as a headless --seconds run, so both reach the same moment. The game
    // does not depend on what is drawn, so only the frame that is saved is drawn: a picture
    // a minute into a level then costs a second, not minutes of software rendering (and the
    // offscreen driver, which never swaps, does not pile up a minute of queued GL work).
    double until = engine.Time().unscaledTime + atSeconds - 1e-9;
    while (true) {
        if (!window.PumpEvents()) {
            if (error) *error = "the window was closed before the screenshot";
            return false;
        }
        engine.Frame(VirtualFrame);
        // The 1e-9 taken off above absorbs rounding in the summed 1/60 steps, which could
        // otherwise cost one frame too many. The test follows the step, so even a time of 0 plays
        // one frame.
        if (engine.Time().unscaledTime >= until) break;
    }
    Engine::DrawList list;
    Engine::BuildDrawList(engine.GetScene(), engine.ScreenWidth(), engine.ScreenHeight(), list);
    window.AddOverlays(list);
    window.Draw(list);
    // Must stay between Draw and Present, where the frame is still readable. The result is kept so
    // that the frame is presented even when saving fails.
    bool saved = window.SavePng(file);
    window.Present();
    if (!saved && error) *error = "cannot write " + file.string();
    return saved;
}

ProfileReport RunProfile(Engine::Engine& engine, Window& window, int frames,
                         std::chrono::steady_clock::time_point started) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    ProfileReport report;
    std::vector<double> cpu, wall, engineMs, listMs, drawMs, presentMs;
    // `frames` must not be negative: converted to an unsigned size it would ask for a huge
    // reservation.
    for (auto* v : {&cpu, &wall, &engineMs, &listMs, &drawMs, &presentMs}) v->reserve(static_cast<std::size_t>(frames));
    Engine::DrawList list;
    for (int i = 0; i < frames; ++i) {
        double cpu0 = CpuSeconds();
        auto t0 = Clock::now();
        // Leaves before any sample of this frame is stored, so the six lists keep equal lengths.
        if (!window.PumpEvents()) break;
        engine.Frame(VirtualFrame);
        // Event handling falls between t0 and t1 and so counts as engine time.
        auto t1 = Clock::now();
        Engine::BuildDrawList(engine.GetScene(), engine.ScreenWidth(), engine.ScreenHeight(), list);
        window.AddOverlays(list);
        auto t2 = Clock::now();
        window.Draw(list);
        window.Finish();  // the pixel work is the draw's, however late the renderer does it
        auto t3 = Clock::now();
        window.Present();
        auto t4 = Clock::now();
        // The CPU clock is read before the samples are stored, which keeps most of the bookkeeping
        // out of the frame's figure.
        cpu.push_back((CpuSeconds() - cpu0) * 1000.0);
        wall.push_back(ms(t0, t4));
        engineMs.push_back(ms(t0, t1));
        listMs.push_back(ms(t1, t2));
        drawMs.push_back(ms(t2, t3));
        presentMs.push_back(ms(t3, t4));
        report.textLayouts += window.LastFrame().textLayouts;
        report.textRenders += window.LastFrame().textRenders;
        report.framesRendering += window.LastFrame().textRenders > 0;
        if (i == 0) report.firstFrameMs = ms(started, t4);
    }
    // Counts the frames measured, which are fewer than asked for if the window was closed early.
    report.frames = static_cast<int>(cpu.size());
    report.cpuMeanMs = Mean(cpu);
    report.wallMeanMs = Mean(wall);
    report.cpuMedianMs = Percentile(cpu, 0.5);
    report.cpuP99Ms = Percentile(cpu, 0.99);
    report.wallMedianMs = Percentile(wall, 0.5);
    report.wallP99Ms = Percentile(wall, 0.99);
    report.engineMedianMs = Percentile(engineMs, 0.5);
    report.listMedianMs = Percentile(listMs, 0.5);
    report.drawMedianMs = Percentile(drawMs, 0.5);
    report.presentMedianMs = Percentile(presentMs, 0.5);
    report.lastFrame = window.LastFrame();
    report.peakRssMb = PeakRssMb();
    report.renderer = window.RendererName();
    report.width = window.DrawableWidth();
    report.height = window.DrawableHeight();
    return report;
}

std::string ProfileReport::Format() const {
    // snprintf cuts the text at 767 characters, so a very long renderer name shortens the report
    // and cannot overrun the buffer.
    char text[768];
    std::snprintf(text, sizeof text,
                  "frames: %d at %dx%d (renderer %s)\n"
                  "cpu ms/frame: mean %.3f median %.3f p99 %.3f\n"
                  "wall ms/frame: mean %.3f median %.3f p99 %.3f\n"
                  "  median ms: engine frame %.3f, draw list %.3f, draw %.3f, present %.3f\n"
                  "draw calls: %d (%d commands) in the last frame\n"
                  "text renders: %d in %d of the frames (%d layouts); %d texts cached (%.0f KB)\n"
                  "first frame: %.1f ms after start\n"
                  "peak rss: %.1f MB\n",
                  frames, width, height, renderer.c_str(), cpuMeanMs, cpuMedianMs, cpuP99Ms, wallMeanMs,
                  wallMedianMs, wallP99Ms,
                  engineMedianMs, listMedianMs, drawMedianMs, presentMedianMs,
                  lastFrame.drawCalls, lastFrame.commands, textRenders, framesRendering, textLayouts, lastFrame.cachedTexts,
                  static_cast<double>(lastFrame.cachedTextBytes) / 1024.0, firstFrameMs, peakRssMb);
    return text;
}

}  // namespace Brindlo::Frontend
