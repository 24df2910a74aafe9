#pragma once
// Contact sheets: the game plays itself (the autoplay bot, through the real UI)
// while the moments a reviewer wants to see are drawn offscreen, then tiled,
// one sheet per level: the main menu, each stage's options, a lost stage (the
// game over, then the continue offer where there is one) and the win.
// The bot is held while a moment is waited for, so every shot shows the
// screen at rest, whatever the pace of the levels.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/engine/render/Render.h"

#include "tools/autoplay/AutoplayOptions.h"

namespace Brindlo::Engine {
class Engine;
}
namespace Brindlo::Frontend {
class Window;
struct Image;
}

namespace Brindlo::ContactSheet {

// One moment at rest: the level (0-based), the moment ("menu", "stage1", ...,
// "fail", "offer", "no video", "no internet", "win", "rating"), the game's draw list (without the services' overlays,
// which the frame shows over it) and the frame as drawn.
using MomentHandler = std::function<void(int levelId, const std::string& moment, const Engine::DrawList& list,
                                         const Frontend::Image& frame)>;

// Lets the bot play the levels of `options`, holding it at each moment until the
// screen has settled, and hands every moment over; 0 when the bot finished.
int PlayThroughMoments(Engine::Engine& engine, Frontend::Window& window, const Autoplay::AutoplayOptions& options,
                       const MomentHandler& onMoment);

// Writes level<N>.png into `dir` for every level the bot plays; 0 when every
// sheet was written, 1 (with the reason on stderr) otherwise.
int MakeContactSheets(Engine::Engine& engine, Frontend::Window& window, const Autoplay::AutoplayOptions& options,
                      const std::filesystem::path& dir);

}  // namespace Brindlo::ContactSheet
