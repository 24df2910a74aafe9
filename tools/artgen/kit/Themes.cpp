#include "tools/artgen/kit/Themes.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace Art::Kit {

namespace {

std::vector<std::pair<std::string, KitThemeBuilder>>& Registry() {
    static std::vector<std::pair<std::string, KitThemeBuilder>> entries;
    return entries;
}

}  // namespace

bool RegisterKitTheme(const char* name, KitThemeBuilder build) {
    Registry().emplace_back(name, build);
    return true;
}

const KitTheme& KitThemes() {
    // Built once, after every file has registered (static registration is over
    // before main runs), in name order so the sheet does not depend on link order.
    static const KitTheme all = [] {
        auto entries = Registry();
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        KitTheme merged;
        for (const auto& [name, build] : entries) {
            KitTheme theme;
            build(theme);
            for (auto& [item, draw] : theme.items)
                if (!merged.items.emplace(item, std::move(draw)).second) {
                    // Two drawings under one name would pick a level's picture by theme order:
                    // the art would change under a level whose author never touched it.
                    std::fprintf(stderr, "artgen: kit theme %s: the object \"%s\" is already in the kit\n", name.c_str(),
                                 item.c_str());
                    std::exit(1);
                }
            for (auto& piece : theme.pieces) merged.pieces.push_back(std::move(piece));
            for (auto& rig : theme.rigs) merged.rigs.push_back(std::move(rig));
        }
        return merged;
    }();
    return all;
}

}  // namespace Art::Kit
