// The registry of levels' art. A level's art is one file in this folder,
// LevelN.cpp, that composes its backdrop and props from the kit:
//
//   KESTRUN_LEVEL_ART(Level4) {
//       Kit::Backdrop b = Kit::Sky(Kit::SkyKind::Dusk, 4);
//       b.Add(Kit::Ground(Kit::GroundKind::Sand, -3.0, 4));
//       art.Backdrop(b);
//       art.Props({{"shark", 300, 120, Kit::Shark(400)}});
//       art.Options({"net", "bucket"});
//   }
//
// Every file registers itself, and the build takes every file of the folder, so
// adding a level touches no other file and levels never conflict with each other.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/artgen/kit/Kit.h"

namespace Art {

// What a level's art writes into Resources/Art/<folder>/.
class LevelArt {
public:
    struct Prop {
        std::string name;
        int width, height;  // the picture's pixels: its size in the world at 100 px a unit
        std::string body;   // a piece drawn in a 200 x 200 box (an item), stretched to the size
    };
    struct Picture {
        std::string name;
        int width, height;
        std::string body;  // drawn in the picture's own pixels, top left at 0, 0
    };
    explicit LevelArt(std::filesystem::path dir) : dir_(std::move(dir)) {}

    // bg.svg: the backdrop, always the kit's full size.
    void Backdrop(const Kit::Backdrop& backdrop);
    // opt_<name>.svg for each everyday object named: the pictures a player taps.
    void Options(const std::vector<std::string>& items);
    // <name>.svg: an everyday object as a prop, stretched to width x height.
    void Items(const std::vector<std::tuple<std::string, int, int>>& items);
    void Props(const std::vector<Prop>& props);
    void Pictures(const std::vector<Picture>& pictures);

private:
    void Write(const std::string& file, const std::string& svg) const;
    std::filesystem::path dir_;
};

using LevelArtBuilder = void (*)(LevelArt&);
struct LevelArtEntry {
    std::string folder;
    LevelArtBuilder build;
};
// Every registered level, in folder order.
std::vector<LevelArtEntry>& LevelArtRegistry();
bool RegisterLevelArt(const char* folder, LevelArtBuilder build);

}  // namespace Art

#define KESTRUN_LEVEL_ART(Folder)                                                                     \
    static void BuildLevelArt_##Folder(::Art::LevelArt& art);                                         \
    [[maybe_unused]] static const bool registeredLevelArt_##Folder =                                  \
        ::Art::RegisterLevelArt(#Folder, &BuildLevelArt_##Folder);                                    \
    static void BuildLevelArt_##Folder([[maybe_unused]] ::Art::LevelArt& art)
