/*
 * Turns the SVG text that levels compose into files, and keeps the sorted list of their builders.
 * The public methods wrap each piece in its own way, then pass through Write, so a later picture
 * of the same name in a folder replaces the earlier one.
 */
#include "tools/artgen/levels/LevelArt.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <tuple>

#include "tools/artgen/Items.h"

namespace Art {

namespace fs = std::filesystem;

void LevelArt::Write(const std::string& file, const std::string& svg) const {
    fs::create_directories(dir_);
    std::ofstream(dir_ / file) << svg;
}

void LevelArt::Backdrop(const Kit::Backdrop& backdrop) { Write("bg.svg", backdrop.Svg()); }

void LevelArt::Options(const std::vector<std::string>& items) {
    // Art:: is needed, as plain Items would find this member function.
    auto all = Art::Items();
    for (const auto& name : items) {
        auto it = all.find(name);
        if (it == all.end()) {
            std::fprintf(stderr, "artgen: %s: no everyday object \"%s\"\n", dir_.filename().c_str(), name.c_str());
            continue;
        }
        // The prefix keeps card and picture apart: Level7's umbrella gives both opt_umbrella.svg
        // and umbrella.svg.
        Write("opt_" + name + ".svg", OptionCard(it->second()));
    }
}

void LevelArt::Items(const std::vector<std::tuple<std::string, int, int>>& items) {
    auto all = Art::Items();
    for (const auto& [name, w, h] : items) {
        auto it = all.find(name);
        if (it == all.end()) {
            std::fprintf(stderr, "artgen: %s: no everyday object \"%s\"\n", dir_.filename().c_str(), name.c_str());
            continue;
        }
        Write(name + ".svg", Art::Prop(it->second(), w, h));
    }
}

void LevelArt::Props(const std::vector<LevelArt::Prop>& props) {
    for (const auto& p : props) Write(p.name + ".svg", Art::Prop(p.body, p.width, p.height));
}

void LevelArt::Pictures(const std::vector<Picture>& pictures) {
    for (const auto& p : pictures) Write(p.name + ".svg", Document(p.width, p.height, p.body));
}

std::vector<LevelArtEntry>& LevelArtRegistry() {
    // Built on the first call, so it is ready for registrations that run during static
    // initialisation, in whatever order.
    static std::vector<LevelArtEntry> entries;
    return entries;
}

bool RegisterLevelArt(const char* folder, LevelArtBuilder build) {
    auto& entries = LevelArtRegistry();
    entries.push_back({folder, build});
    // Sorted as text, so Level40 comes before Level5.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.folder < b.folder; });
    return true;
}

}  // namespace Art
