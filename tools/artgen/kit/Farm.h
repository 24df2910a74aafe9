// The farm: a windmill whose sails turn, a barn, hay, a five-bar gate, mud, a
// scarecrow, and a goose that guards it all (a rig, Skeletons/goose.json).
// Props stand on their origin (docs/kit.md).
#pragma once

#include <filesystem>
#include <string>

namespace Art::Kit {

// The windmill without its sails, `height` px; the hub the sails turn on is at
// (0, -0.62 height).
std::string WindmillTower(double height);
// Its four sails about their hub (the origin), each `radius` px long.
std::string WindmillSails(double radius);
std::string Barn(double width);
// A square bale of hay, `width` px; and a loose heap of it to land in.
std::string HayBale(double width);
std::string HayPile(double width);
// A five-bar gate's panel, `width` px, hanging from its hinge at the origin (its
// bottom left): scale it in x about there to swing it open. And its post.
std::string GatePanel(double width, const std::string& wood = "#C98B52");
std::string GatePost(double height);
// A muddy patch in the ground, `width` px: its surface at y = 0, 52 px deep; and
// the same mud's front below its surface, to draw over whoever sinks into it.
std::string MudPatch(double width);
std::string MudFront(double width);
std::string Scarecrow(double height);
// The goose, facing right, standing on its feet; `height` px to the top of its head.
std::string Goose(double height);
// Skeletons/goose.json and its parts in Skeletons/Goose/.
void WriteGooseRig(const std::filesystem::path& res);

}  // namespace Art::Kit
