// People: the grown-ups the heroes meet on the way (a museum guard, the funfair's
// ticket man, a clown). One rig, Skeletons/people.json: the hero's bones, face and
// every animation of the hero, dressed in other clothes, one skin each. Same
// conventions as Kit.h; docs/kit.md "People" lists them.
#pragma once

#include <filesystem>
#include <string>

namespace Art::Kit {

// The skins of Skeletons/people.json, each a head, a body, an arm and a leg drawn
// on the hero's frames (head 140 x 150, body 100 x 110, arm 30 x 80, leg 36 x 70).
// "Guard": a night watchman in a navy uniform, peaked cap and grey moustache.
// "Ticket": the funfair's ticket man, a straw boater and a striped waistcoat.
// "Clown": a red nose, blue curls, a polka-dot suit and big red shoes.
void WritePeopleRig(const std::filesystem::path& res);

// A person in a skin of the rig, standing, as one picture (for the catalogue and
// for people far off): `skin` as above, `height` px to the top of the head.
std::string Person(const std::string& skin, double height);

}  // namespace Art::Kit
