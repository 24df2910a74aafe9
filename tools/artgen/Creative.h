// The creative levels' art: the sibling games Pipe Pals (a puzzle) and Rooftop Dash (a runner).
#pragma once

#include <filesystem>

namespace Art {

struct Font;

void WriteCreativeArt(const std::filesystem::path& res, Font& font);

}  // namespace Art
