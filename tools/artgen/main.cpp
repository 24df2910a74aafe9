// Kestrun art generator: writes the game's vector art as SVG files (and the
// character rigs that hang those pictures on bones) into a Resources folder.
//
//   artgen <Resources folder> [font.ttf]
//
// One palette and one outline for everything: flat fills, a soft plum outline
// with round joins, a lighter top highlight on round things. Text (the logo,
// "Game Over") is turned into outlines from a DejaVu font with FreeType, so the
// SVGs carry no <text> and need no font at run time.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "Characters.h"
#include "Creative.h"
#include "Items.h"
#include "Lettering.h"
#include "Rigs.h"
#include "Scenery.h"
#include "Ui.h"

namespace fs = std::filesystem;
using namespace Art;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen <Resources folder> [font.ttf]\n");
        return 2;
    }
    fs::path res(argv[1]);
    Font font(argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    if (!font.ok) std::fprintf(stderr, "artgen: no font, lettering left out\n");

    auto write = [](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    auto items = Items();
    struct LevelArt {
        std::string folder;
        std::vector<std::string> options;
        std::vector<std::tuple<std::string, int, int>> props;
    };
    std::vector<LevelArt> levels = {
        {"Level1", {"plank", "pole", "ladder", "balloon", "spring", "key", "hammer"},
         {{"plank", 240, 60}, {"pole", 160, 160}, {"ladder", 160, 800}, {"balloon", 120, 170}, {"spring", 110, 110},
          {"key", 100, 100}, {"hammer", 140, 140}, {"brick", 100, 60}, {"bars", 130, 150}}},
        {"Level2", {"boat", "flippers", "meat", "stick", "rope", "spring"},
         {{"boat", 300, 200}, {"flippers", 120, 120}, {"meat", 110, 110}, {"stick", 150, 150}, {"rope", 90, 340},
          {"spring", 110, 110}}},
        {"Level3", {"harp", "drum", "stones", "umbrella", "cart", "balloon"},
         {{"note", 90, 90}, {"drum", 140, 140}, {"stones", 200, 120}, {"umbrella", 180, 180}, {"cart", 240, 200},
          {"balloon", 120, 170}, {"egg", 90, 100}}},
    };
    for (auto& level : levels) {
        fs::path dir = res / "Art" / level.folder;
        for (auto& o : level.options) write(dir / ("opt_" + o + ".svg"), OptionCard(items[o]()));
        for (auto& [name, w, h] : level.props) write(dir / (name + ".svg"), Prop(items[name](), w, h));
    }
    write(res / "Art/Level1/bg.svg", BackgroundTower());
    write(res / "Art/Level1/tower.svg", Tower());
    write(res / "Art/Level2/bg.svg", BackgroundRiver());
    write(res / "Art/Level2/croc.svg", Croc());
    write(res / "Art/Level3/bg.svg", BackgroundCave());
    WriteUi(res / "Art/UI", font);
    WriteCreativeArt(res, font);
    WriteHeroParts(res / "Skeletons/Hero");
    WriteDragonParts(res / "Skeletons/Dragon");
    WriteGameOverParts(res / "Skeletons/GameOver", font);
    write(res / "Skeletons/hero.json", HeroRig());
    write(res / "Skeletons/dragon.json", DragonRig());
    write(res / "Skeletons/gameover.json", GameOverRig());
    return 0;
}

