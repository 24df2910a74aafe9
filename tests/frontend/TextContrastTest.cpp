// Every text a player must read stands out from what is around it: at least
// 4.5:1 (WCAG relative luminance) on each level's menu, stage, fail and win
// screens, drawn offscreen exactly as the game draws them while the bot plays.
//
// "Around" a text: its glyphs are the pixels that change when the text is drawn
// and are of the text's own colour; the ring is the pixels 2 to 3 pixels out from
// those glyphs (past the anti-aliased edge), so an outline, a shadow or a plate
// behind the text is what the ring sees. A text passes when 90 % of its ring has
// the contrast (a stray pixel of something else may cross the ring).
//
// The figures (lowest text per screen) are printed; run on its own with
//   build/dev/tests/frontend/text_contrast_tests
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "compose/GameApp.h"
#include "frontend/sdl/Frontend.h"
#include "platform/engine/core/Engine.h"
#include "tests/support/TempDir.h"
#include "tools/contactsheet/ContactSheet.h"

namespace {

using namespace Brindlo;

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(double r, double g, double b) {
    return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b);
}
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

struct Measured {
    std::string text;
    double contrast = 0;  // the ring's 10th percentile
    int glyphPixels = 0;
};

// `with` shows the text, `without` the same frame without it.
Measured Measure(const Engine::DrawCommand& text, const Frontend::Image& with, const Frontend::Image& without) {
    Measured m;
    m.text = text.text;
    const int w = with.width, h = with.height;
    // The command's rect is in screen pixels, y up; images run top down.
    const int x0 = std::max(0, static_cast<int>(text.rect.x) - 8);
    const int x1 = std::min(w - 1, static_cast<int>(text.rect.x + text.rect.width) + 8);
    const int y0 = std::max(0, h - 1 - static_cast<int>(text.rect.y + text.rect.height) - 8);
    const int y1 = std::min(h - 1, h - 1 - static_cast<int>(text.rect.y) + 8);
    if (x1 <= x0 || y1 <= y0) return m;
    const auto& fill = text.textColor;
    auto index = [&](int x, int y) { return (static_cast<std::size_t>(y) * w + x) * 4; };
    const int bw = x1 - x0 + 1, bh = y1 - y0 + 1;
    std::vector<std::uint8_t> glyph(static_cast<std::size_t>(bw) * bh, 0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const std::size_t i = index(x, y);
            int changed = 0, off = 0;
            for (int c = 0; c < 3; ++c) {
                changed = std::max(changed, std::abs(with.rgba[i + c] - without.rgba[i + c]));
                const float want = c == 0 ? fill.r : c == 1 ? fill.g : fill.b;
                off = std::max(off, std::abs(with.rgba[i + c] - static_cast<int>(std::lround(want * 255))));
            }
            if (changed > 24 && off <= 40) glyph[static_cast<std::size_t>(y - y0) * bw + (x - x0)] = 1;
        }
    auto near = [&](int x, int y, int r) {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                const int gx = x + dx, gy = y + dy;
                if (gx >= 0 && gy >= 0 && gx < bw && gy < bh && glyph[static_cast<std::size_t>(gy) * bw + gx]) return true;
            }
        return false;
    };
    const double fillL = Luminance(fill.r, fill.g, fill.b);
    std::vector<double> ring;
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            if (glyph[static_cast<std::size_t>(y) * bw + x]) {
                ++m.glyphPixels;
                continue;
            }
            if (near(x, y, 1) || !near(x, y, 3)) continue;
            const std::size_t i = index(x + x0, y + y0);
            ring.push_back(Contrast(fillL, Luminance(with.rgba[i] / 255.0, with.rgba[i + 1] / 255.0,
                                                     with.rgba[i + 2] / 255.0)));
        }
    if (ring.empty()) return m;
    std::sort(ring.begin(), ring.end());
    m.contrast = ring[ring.size() / 10];
    return m;
}

TEST(TextContrast, EveryTextOnEveryLevelsScreensReadsAtFourAndAHalfToOne) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Frontend::UseOffscreenWithoutDisplay();
    Testing::TempDir data;
    App::AppOptions options;
    options.dataDir = data.Path();
    options.resourcesDir = KESTRUN_RESOURCES;
    options.seed = 1;
    App::GameApp game(options);
    Frontend::WindowOptions windowOptions;
    windowOptions.hidden = true;
    windowOptions.vsync = false;
    std::string error;
    auto window = Frontend::Window::Open(game.GetEngine(), windowOptions, &error);
    ASSERT_TRUE(window) << error;
    ASSERT_TRUE(game.Start());

    std::map<std::string, int> screensPerKind;
    int texts = 0;
    Autoplay::AutoplayOptions bot;
    bot.mode = Autoplay::AutoplayMode::Wrong;
    const int played = ContactSheet::PlayThroughMoments(
        game.GetEngine(), *window, bot,
        [&](int level, const std::string& moment, const Engine::DrawList& list, const Frontend::Image& frame) {
            const std::string screen = "level " + std::to_string(level + 1) + " " + moment;
            ++screensPerKind[moment.rfind("stage", 0) == 0 ? "stage" : moment];
            double lowest = 99;
            std::string lowestText;
            for (std::size_t i = 0; i < list.commands.size(); ++i) {
                const auto& command = list.commands[i];
                if (!command.IsText() || command.textColor.a < 0.99f) continue;
                Engine::DrawList without = list;
                without.commands.erase(without.commands.begin() + static_cast<std::ptrdiff_t>(i));
                window->AddOverlays(without);
                window->Draw(without);
                auto bare = window->ReadPixels();
                window->Present();
                ASSERT_TRUE(bare);
                const Measured m = Measure(command, frame, *bare);
                if (m.glyphPixels < 20) continue;  // covered by something drawn over it
                ++texts;
                EXPECT_GE(m.contrast, 4.5) << screen << ": \"" << m.text << "\" reads at " << m.contrast << ":1";
                if (m.contrast < lowest) lowest = m.contrast, lowestText = m.text;
            }
            if (lowest < 99) std::printf("contrast %-18s lowest %5.2f:1  \"%s\"\n", screen.c_str(), lowest, lowestText.c_str());
        });
    EXPECT_EQ(played, 0) << "the bot did not play every level through";
    // Each level showed its menu, its stages, a fail and its win, with texts to measure.
    for (const char* kind : {"menu", "stage", "fail", "win"}) EXPECT_GE(screensPerKind[kind], 3) << kind;
    EXPECT_GT(texts, 20);
}

}  // namespace
