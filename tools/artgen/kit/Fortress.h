// The Crow's fortress: dark stone walls with battlements and a portcullis gate, the
// brambles of thorns in its yard, a rope down its keep, the magpies that guard its
// gate and the owl that keeps its roof. Props stand on their origin (docs/kit.md).
#pragma once

#include <string>

namespace Art::Kit {

// A dark stone wall `width` x `height` px with battlements along its top. With a
// `gateWidth`, an arched gateway is cut through it, centred `gateX` px from the
// middle, as a hole (draw the dark of the way in and a portcullis behind it); the
// arch is 1.35 gateWidth high.
std::string FortressWall(double width, double height, double gateX = 0, double gateWidth = 0);
// The dark of a gateway, `width` x `height` px, to draw behind a wall's gate.
std::string FortressGateway(double width, double height);
// An iron portcullis `width` x `height` px with spikes along its foot.
std::string FortressPortcullis(double width, double height);
// A bed of brambles with long thorns, `width` px wide, about 0.3 width high.
std::string FortressThorns(double width);
// A rope hanging from an iron hook, `length` px, its end on y = 0.
std::string FortressRope(double length);
// A magpie, black and white with a long blue tail, `height` px, facing right.
std::string FortressMagpie(double height);
// The fortress's great grey owl, `height` px, facing us: `look` 0 awake and stern,
// 1 asleep, 2 angry with its wings thrown wide.
std::string FortressOwl(double height, int look = 0);
// A round iron cage `width` x `height` px standing on its rim, a ring on its top.
std::string FortressCage(double width, double height);
// An iron chain hanging straight down, `length` px, its lowest link on y = 0.
std::string FortressChain(double length);
// A red banner hanging from its rod at the origin, `width` x `height` px, with the
// Crow's crown on it.
std::string FortressBanner(double width, double height);
// A loose flagstone of the floor, `width` px, rocking up at one end: the trap's trigger.
std::string FortressLooseTile(double width);
// Far off: a green hill with the meadow's tower of the first level on it, `width` px.
std::string FortressFarHome(double width);

}  // namespace Art::Kit
