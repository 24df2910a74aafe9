// Backgrounds and the big props of the story levels.
#pragma once

#include <string>

namespace Art {

inline constexpr int BgW = 1080, BgH = 2280;
// World (units, centre 0,0) to background pixels.
inline double PX(double wx) { return 540 + wx * 100; }
inline double PY(double wy) { return 1140 - wy * 100; }

std::string Cloud(double x, double y, double s);
std::string Hills(double top, const char* fill);
std::string Tufts(double y, int count, unsigned seed);

std::string BackgroundTower();
std::string Tower();  // 320 x 1040 px, base at the bottom
std::string BackgroundRiver();
std::string Croc();  // 360 x 140
std::string BackgroundCave();

}  // namespace Art
