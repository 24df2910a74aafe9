// The menu's and popups' pictures: round buttons, progress marks, the panel, the lock and the logo.
#pragma once

#include <filesystem>
#include <string>

namespace Art {

struct Font;

// A round button, 220 x 220, with `glyph` drawn on it.
std::string Button(const std::string& glyph, const char* fill);
void WriteUi(const std::filesystem::path& dir, Font& font);

}  // namespace Art
