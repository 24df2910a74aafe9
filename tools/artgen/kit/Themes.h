// Kit themes: a kit file of one subject (the Crow, the forest, the farm, the
// beach...) registers what it adds to the kit from its own file, so themes
// written in parallel never edit the same lines:
//
//   KESTRUN_KIT_THEME(Forest) {
//       theme.Item("honeypot", ItemHoneyPot);                          // an everyday object
//       theme.Piece("plant", "tree-oak", [] { return TreeOak(300); }, 260, 300);  // on the sheet
//       theme.Rig(WriteCrowRig);                                      // Skeletons/... in Resources
//   }
//
// Items join the shared everyday objects (Art::Items(): option cards, props, the
// catalogue's object tiles); pieces are tiled on the catalogue sheet after the
// shared ones; rigs are written with the other rigs.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Art::Kit {

using Drawing = std::function<std::string()>;

class KitTheme {
public:
    struct SheetPiece {
        std::string kind, name;
        Drawing draw;
        double w, h;   // the piece's box in px, for fitting it on a tile
        bool centred;  // drawn about its centre rather than standing on its origin
    };

    // An everyday object drawn in a 200 x 200 box, found by name like the shared ones.
    void Item(const std::string& name, Drawing draw) { items[name] = std::move(draw); }
    // A piece shown on the catalogue sheet.
    void Piece(std::string kind, std::string name, Drawing draw, double w, double h, bool centred = false) {
        pieces.push_back({std::move(kind), std::move(name), std::move(draw), w, h, centred});
    }
    // Writes rigs (Skeletons/<name>.json and their parts) into a Resources folder.
    void Rig(std::function<void(const std::filesystem::path&)> write) { rigs.push_back(std::move(write)); }

    std::map<std::string, Drawing> items;
    std::vector<SheetPiece> pieces;
    std::vector<std::function<void(const std::filesystem::path&)>> rigs;
};

using KitThemeBuilder = void (*)(KitTheme&);
bool RegisterKitTheme(const char* name, KitThemeBuilder build);
// Everything every registered theme adds, themes in name order.
const KitTheme& KitThemes();

}  // namespace Art::Kit

#define KESTRUN_KIT_THEME(Name)                                                                     \
    static void BuildKitTheme_##Name(::Art::Kit::KitTheme& theme);                                  \
    [[maybe_unused]] static const bool registeredKitTheme_##Name =                                  \
        ::Art::Kit::RegisterKitTheme(#Name, &BuildKitTheme_##Name);                                 \
    static void BuildKitTheme_##Name([[maybe_unused]] ::Art::Kit::KitTheme& theme)
