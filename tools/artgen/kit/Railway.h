// The railway: a steam engine that puffs, a carriage to ride on the roof of, a
// handcar, the track, telegraph poles and a tunnel through a hill. Props stand
// on their origin, the rail's top (docs/kit.md).
#pragma once

#include <string>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

// A clear day's sky that is never as pale as the cream of the top bar's numbers,
// with its sun and clouds kept below the bar.
Backdrop ClearSky(unsigned seed = 1);

// A steam engine facing right, `width` px long: the cab on the left (its roof
// 0.61 w up), the boiler, the chimney at 0.33 w right of the centre (its top
// 0.74 w up), and the whistle with its cord on the boiler's top.
std::string SteamEngine(double width);
// A passenger carriage, `width` px long; its roof's top 0.48 w up. A rail at its
// back end (the left) for something to hook on, and a ladder up to the roof.
std::string Carriage(double width, const std::string& body = "#4DBF7A");
// A pump trolley for the rails, `width` px long; its deck 0.25 w up.
std::string Handcar(double width);
// Rails on their sleepers over a gravel bed, `width` px, the rail's top at y = 0.
std::string Track(double width);
std::string TelegraphPole(double height);
// A grassy hill the track runs through, `width` px across: a stone arch at each
// end, the opening `clearance` px high (drawn in front of the train: whatever is
// inside the hill is hidden).
std::string TunnelHill(double width, double clearance);
// A city far off: towers and roofs in a row, `width` px, standing on the origin.
std::string Skyline(double width, const std::string& fill = "#9C8FC0");

}  // namespace Art::Kit
