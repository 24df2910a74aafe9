// People: the grown-ups the heroes meet on the way (a museum guard, the funfair's
// ticket man, a clown). One rig, Skeletons/people.json: the hero's bones, face and
// every animation of the hero, dressed in other clothes, one skin each. Same
// conventions as Kit.h; docs/kit.md "People" lists them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Art::Kit {

// One skin of a rig dressed on the hero's bones: its name, the prefix of its files
// and its pictures, each in the hero's frame for that part (image pixels, y down:
// head 140 x 150, body 100 x 110, arm 30 x 80, leg legW x 70).
struct Outfit {
    std::string name, file;
    std::string head, body, arm, leg;
    int legW = 36;  // big shoes take a wider leg picture, centred on the leg
};
// Writes the outfits' pictures into res/Skeletons/`folder`/ and the hero's rig with
// these skins in place of the heroes' own as res/Skeletons/`rigFile`.
void WriteOutfitRig(const std::filesystem::path& res, const std::string& folder, const std::string& rigFile,
                    const std::vector<Outfit>& outfits);
// An outfit standing in the rig's rest pose as one picture, `height` px to the top of the head.
std::string OutfitPerson(const Outfit& outfit, double height);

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
