// The Crow: the big, vain, shiny-loving black crow with a tiny crown who stays
// just ahead of the heroes from level 4 on. A rig (Skeletons/crow.json) and the
// props drawn from the same parts. docs/kit.md lists its animations and skins.
#pragma once

#include <filesystem>
#include <string>

namespace Art::Kit {

// The Crow standing at rest, facing right, feet at the origin; `height` px from
// its feet to the top of its crown (the rig is 236 px).
std::string Crow(double height);
// One of its glinting black feathers, lying on its side about its centre, `length` px long.
std::string CrowFeather(double length);
// Skeletons/crow.json and its parts in Skeletons/Crow/.
void WriteCrowRig(const std::filesystem::path& res);

}  // namespace Art::Kit
