#pragma once
// How an engine is made: its folders, its seed and its screen.
#include <cstdint>
#include <filesystem>

namespace Brindlo::Engine {

struct EngineOptions {
    std::filesystem::path dataDir;       // empty: keep preferences in memory (tests)
    std::filesystem::path resourcesDir;  // content root
    std::uint64_t seed = 0;
    bool offline = false;
    int screenWidth = 1080;
    int screenHeight = 1920;
};

}  // namespace Brindlo::Engine
