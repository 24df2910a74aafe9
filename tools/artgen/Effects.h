// The particles' pictures: confetti, stars, sparkles, drops, puffs, flakes, leaves, bubbles, sparks.
#pragma once

#include <filesystem>

namespace Art {

void WriteEffects(const std::filesystem::path& dir);

}  // namespace Art
