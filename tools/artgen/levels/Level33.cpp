// Level 33: the royal court. The girl shows the guards the king's seal, rolls the
// carpet out over the slippery marble, brings the hungry king a cake and wins his
// sceptre back from his dog with a bone; the king shows her the dungeon on his map.
#include "tools/artgen/kit/Court.h"
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Temple.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A piece in a picture of its own with the piece's origin at the picture's centre:
// a prop placed at the origin's world position shows the piece there and turns about it.
LevelArt::Picture Centred(const std::string& name, int halfW, int halfH, const std::string& piece) {
    return {name, 2 * halfW, 2 * halfH, At(halfW, halfH, 1, piece)};
}

}  // namespace

KESTRUN_LEVEL_ART(Level33) {
    Kit::Backdrop b = CourtHall(-2.3, 33);
    b.Add(At(BX(-3.9), BY(-2.3), 1, CourtArch(210, 360)));
    art.Backdrop(b);

    art.Options({"courtletter", "coin", "sneakers", "courtcarpet", "rollerskates", "socks", "cake", "book", "note", "courtlemon", "bone", "hand",
                 "ball"});
    art.Items({{"courtletter", 70, 70}, {"coin", 56, 56}, {"rollerskates", 70, 70}, {"socks", 60, 60}, {"cake", 70, 70}, {"courtlemon", 56, 56}, {"book", 66, 66},
               {"note", 50, 50}, {"bone", 60, 60}, {"ball", 44, 44}});
    art.Pictures({
        Centred("spear", 70, 350, CourtSpear(340)),           // stands on its butt
        Centred("throne", 130, 290, CourtThrone(280)),        // stands on the dais' foot; the seat 1.2 up
        Centred("table", 60, 140, CourtSideTable(130)),       // its top 0.98 up
        Centred("plate", 40, 40, CourtPlate(70)),             // about its centre
        Centred("carpet", 290, 30, CourtCarpet(280)),       // from its left end, 2.8 long
        Centred("roll", 40, 40, At(0, 35, 1, CourtCarpetRoll(70))),  // about its centre, to roll
        Centred("sceptre", 65, 20, CourtSceptre(110)),        // about its centre
        Centred("map", 150, 110, CourtMap(280)),              // about its centre
        Centred("zzz", 50, 50, Zzz(70)),
        Centred("feather", 45, 25, CrowFeather(80)),
    });
}
