#pragma once
// Runs the bot: headless on the virtual clock with a progress line and a summary,
// or along a run someone else steps (a --screenshot capture).
#include <cstdio>
#include <filesystem>

#include "tools/autoplay/AutoplayOptions.h"

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Autoplay {

// Plays a started game until the wanted levels are won. Exit code: 0 when they
// all were, 1 when the bot gave up (the reason on `err`), 2 when the levels asked
// for do not fit the game. The summary goes to `out`; the progress line to `err`
// (one updating line on a terminal, a line per level and fail otherwise).
int RunHeadless(Engine::Engine& engine, const AutoplayOptions& options, std::FILE* out = stdout,
                std::FILE* err = stderr);

// Lets the bot play in frames another loop runs; it stops by itself when done.
void PlayAlong(Engine::Engine& engine, const AutoplayOptions& options);

// A data folder of its own for a bot run that names none, so the player's saved
// progress is never played over; removed with everything in it.
class ScratchDataDir {
public:
    ScratchDataDir();
    ~ScratchDataDir();
    ScratchDataDir(const ScratchDataDir&) = delete;
    ScratchDataDir& operator=(const ScratchDataDir&) = delete;
    // Empty when the temp folder has no room for it.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Brindlo::Autoplay
