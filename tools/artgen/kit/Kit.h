// The scene kit: every reusable piece a level's art is composed from, in the
// game's one style (flat fills, the soft plum outline, the warm palette).
//
// Pieces are SVG fragments. Props are drawn about their own origin, standing on
// it (base centre at 0,0, the piece rising to negative y) unless a piece says
// otherwise; place them with At(x, y, scale, piece). Sizes are in pixels of the
// art, colours are palette slots with the usual look as their default, and a seed
// picks one of many looks where a piece scatters details. docs/kit.md lists them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/artgen/Svg.h"

namespace Art::Kit {

// ---- backdrops -------------------------------------------------------------------
// A backdrop covers the largest view any level shows (every portrait screen, the
// widest zoom, the strongest shake) with margin: 16 x 26 world units about the
// world origin, 100 px a unit, so y = -3 (the ground of our scenes) is the same
// place whatever the picture's size.
inline constexpr int BackdropW = 1600, BackdropH = 2600;
inline double BX(double wx) { return BackdropW / 2.0 + wx * 100; }
inline double BY(double wy) { return BackdropH / 2.0 - wy * 100; }

enum class SkyKind { Day, Dusk, Night, Cave, Snow, Desert, Sea, Indoor };
enum class GroundKind { Grass, Snow, Sand, Rock, Cave, Floor, Dirt };
using Span = std::pair<double, double>;  // world x from, to

struct Backdrop {
    std::string defs, body;
    Backdrop& Add(const std::string& piece) {
        body += piece;
        return *this;
    }
    std::string Svg() const;
};

// The whole picture's sky (or walls) with the things that belong to it: the sun
// and clouds of a day, the stars and moon of a night, the rock of a cave.
Backdrop Sky(SkyKind kind, unsigned seed = 1);
// The ground from world y `top` down past the bottom edge; `gaps` stay open.
std::string Ground(GroundKind kind, double top, unsigned seed = 1, const std::vector<Span>& gaps = {});
// A far row of soft hills whose tops are near world y `top`.
std::string Hills(double top, const std::string& fill = "#B9E08F", unsigned seed = 1);
// Far mountains standing on world y `base`.
std::string Mountains(double base, const std::string& fill = "#9C8FC0", bool snowCaps = true, unsigned seed = 1);

// ---- water (world coordinates) ---------------------------------------------------
// Water filling a gap of the ground, from its banks at `top` down by `depth` units.
std::string River(Span banks, double top, double depth, unsigned seed = 1);
// The sea from the horizon down past the bottom edge.
std::string Sea(double horizon, unsigned seed = 1);
std::string Pond(double cx, double cy, double halfWidth);
std::string Waterfall(double x, double top, double bottom, double halfWidth);
// Glowing lava filling a gap of the ground, like River.
std::string Lava(Span banks, double top, unsigned seed = 1);
// A prop: a strip of wave crests `width` px wide, base centre at the origin.
std::string Waves(double width, const std::string& fill = Pal::Water);

// ---- plants, rocks and cliffs (props, px) ------------------------------------------
std::string TreeRound(double height, const std::string& leaves = Pal::Grass, unsigned seed = 1);
std::string TreePine(double height, const std::string& needles = "#4E9A5B", bool snow = false);
std::string TreePalm(double height);
std::string Bush(double width, const std::string& leaves = Pal::Grass, bool berries = false);
std::string Flower(double height, const std::string& petals = Pal::Pink);
std::string GrassTuft(double height, const std::string& fill = Pal::GrassDark);
std::string Cactus(double height);
std::string Mushroom(double height, const std::string& cap = Pal::Red);
std::string Reeds(double height);
std::string Rock(double width, const std::string& fill = Pal::Stone, unsigned seed = 1);
std::string Rocks(double width, unsigned seed = 1);
// A cliff block `width` x `height` px; its top is at y = -height, its face on the
// side given by `faceLeft`.
std::string Cliff(double width, double height, bool faceLeft = true, const std::string& top = Pal::Grass,
                  const std::string& face = "#B08A62");
// Stalactites hanging from y = 0 down, across `width`.
std::string Stalactites(double width, double length, unsigned seed = 1, const std::string& fill = Pal::CaveLight);

// ---- buildings, bridges and boats (props, px) ---------------------------------------
std::string Tower(double width, double height, const std::string& roof = Pal::Red, bool window = true);
std::string House(double width, const std::string& wall = Pal::Cream, const std::string& roof = Pal::Red);
std::string Castle(double width, const std::string& flag = Pal::Red);
std::string Hut(double width);
std::string Lighthouse(double height);
std::string Shop(double width, const std::string& awning = Pal::Red);
std::string Igloo(double width);
std::string Tent(double width, const std::string& cloth = Pal::Orange);
std::string Windmill(double height);
// A bridge whose deck spans `span` px centred on the origin, deck top at y = 0.
std::string BridgePlank(double span);
std::string BridgeStone(double span);
// Boats float with their waterline at y = 0.
std::string Rowboat(double width, const std::string& hull = Pal::Wood);
std::string Sailboat(double width, const std::string& sail = Pal::Cream);
std::string Fence(double width);
std::string Signpost(double height);
std::string Well(double width);

// ---- animals (props, facing right, px high) ------------------------------------------
std::string Dog(double height, const std::string& coat = "#D39A5E");
std::string Cat(double height, const std::string& coat = Pal::Orange);
std::string Bear(double height, const std::string& fur = "#9A6234");
std::string Rabbit(double height, const std::string& fur = Pal::White);
std::string Bird(double height, const std::string& feathers = Pal::Blue);
std::string Duck(double height);
std::string Owl(double height);
std::string Frog(double height);
// Water animals: floating at y = 0 (the waterline) or drawn about their centre.
std::string Fish(double width, const std::string& scales = Pal::Orange);
std::string Shark(double width);
std::string Crocodile(double width);

// ---- weather and the sky's things (drawn about their centre, px) ----------------------
std::string Sun(double radius, bool face = false);
std::string Moon(double radius);
std::string Cloud(double width, const std::string& fill = Pal::White, unsigned seed = 1);
std::string RainCloud(double width);
// Rain, snow and stars over a `width` x `height` box from the origin, top left.
std::string Rain(double width, double height, unsigned seed = 1);
std::string Snowfall(double width, double height, unsigned seed = 1);
std::string Stars(double width, double height, int count, unsigned seed = 1);
std::string Lightning(double height);
// Soft bands of mist across `width`, `height` px tall, top left at the origin.
std::string Fog(double width, double height, unsigned seed = 1);
std::string Rainbow(double radius);

// ---- the catalogue ----------------------------------------------------------------
struct Entry {
    std::string kind, name, picture;  // picture: a whole SVG document
};
// Every piece above in its usual looks and a few variants, plus every everyday
// object, each as its own picture: what docs/kit.md and its sheet show.
std::vector<Entry> Catalogue();

}  // namespace Art::Kit
