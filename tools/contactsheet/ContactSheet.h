#pragma once
// Contact sheets: the game plays itself (the autoplay bot, through the real UI)
// while the moments a reviewer wants to see are drawn offscreen, then tiled,
// one sheet per level: the main menu, each stage's options, a lost stage (the
// game over, then the continue offer where there is one) and the win.
// The bot is held while a moment is waited for, so every shot shows the
// screen at rest, whatever the pace of the levels.
#include <filesystem>
#include <string>

#include "tools/autoplay/AutoplayOptions.h"

namespace Brindlo::Engine {
class Engine;
}
namespace Brindlo::Frontend {
class Window;
}

namespace Brindlo::ContactSheet {

// Writes level<N>.png into `dir` for every level the bot plays; 0 when every
// sheet was written, 1 (with the reason on stderr) otherwise.
int MakeContactSheets(Engine::Engine& engine, Frontend::Window& window, const Autoplay::AutoplayOptions& options,
                      const std::filesystem::path& dir);

}  // namespace Brindlo::ContactSheet
