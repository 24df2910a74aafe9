// Animals that move: rigs for the dog, the cat, the bear and the bird, each with
// an idle loop and a reaction, built from the same parts as their props.
#pragma once

#include <filesystem>

namespace Art {

// Skeletons/<animal>.json and their parts in Skeletons/<Animal>/.
void WriteAnimalRigs(const std::filesystem::path& res);

}  // namespace Art
