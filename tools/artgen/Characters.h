// The pictures the character rigs are made of.
#pragma once

#include <filesystem>

namespace Art {

struct Font;

void WriteHeroParts(const std::filesystem::path& dir);
void WriteDragonParts(const std::filesystem::path& dir);
void WriteGameOverParts(const std::filesystem::path& dir, Font& font);

}  // namespace Art
