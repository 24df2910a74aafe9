// Kestrun art generator: writes the game's vector art as SVG files (and the
// character rigs that hang those pictures on bones) into a Resources folder.
//
//   artgen <Resources folder> [font.ttf] [--catalogue DIR]
//
// With --catalogue, every kit piece is also written to DIR (one SVG each), for
// the catalogue sheet in docs/.
//
// One palette and one outline for everything: flat fills, a soft plum outline
// with round joins, a lighter top highlight on round things. Text (the logo,
// "Oh no!", the end cards) is turned into outlines from the game's display face,
// Comfortaa Bold, with FreeType, so the
// SVGs carry no <text> and need no font at run time.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Characters.h"
#include "Creative.h"
#include "Effects.h"
#include "Items.h"
#include "Lettering.h"
#include "Rigs.h"
#include "Ui.h"
#include "kit/AnimalRigs.h"
#include "kit/Kit.h"
#include "kit/Themes.h"
#include "levels/LevelArt.h"

namespace fs = std::filesystem;
using namespace Art;

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    std::string catalogue;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--catalogue" && i + 1 < argc) catalogue = argv[++i];
        else positional.push_back(arg);
    }
    if (positional.empty() || positional.size() > 2) {
        std::fprintf(stderr, "usage: artgen <Resources folder> [font.ttf] [--catalogue DIR]\n");
        return 2;
    }
    fs::path res(positional[0]);
    Font font(positional.size() > 1 ? positional[1] : "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf");
    if (!font.ok) std::fprintf(stderr, "artgen: no font, lettering left out\n");

    auto write = [](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    for (const auto& level : LevelArtRegistry()) {
        LevelArt art(res / "Art" / level.folder);
        level.build(art);
    }
    WriteUi(res / "Art/UI", font);
    WriteCreativeArt(res, font);
    WriteEffects(res / "Art/Effects");
    WriteHeroParts(res / "Skeletons/Hero");
    WriteDragonParts(res / "Skeletons/Dragon");
    WriteGameOverParts(res / "Skeletons/GameOver", font);
    write(res / "Skeletons/hero.json", HeroRig());
    write(res / "Skeletons/dragon.json", DragonRig());
    write(res / "Skeletons/gameover.json", GameOverRig());
    WriteAnimalRigs(res);
    for (const auto& writeRig : Kit::KitThemes().rigs) writeRig(res);
    if (!catalogue.empty()) {
        fs::path dir(catalogue);
        fs::create_directories(dir);
        int n = 0;
        for (const auto& e : Kit::Catalogue()) {
            char prefix[16];
            std::snprintf(prefix, sizeof prefix, "%03d-", n++);
            write(dir / (prefix + e.kind + "-" + e.name + ".svg"), e.picture);
        }
    }
    return 0;
}
