// Level 34: the castle dungeon. Zeraz fishes the cell's keys off the hook past the
// sleeping jailer, sends the rats after a cheese, takes the torch down in the dark
// tunnel, winds the portcullis up and lowers the drawbridge over the moat.
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Dungeon.h"
#include "tools/artgen/kit/Forest.h"
#include "tools/artgen/kit/Maze.h"
#include "tools/artgen/kit/Museum.h"
#include "tools/artgen/kit/Temple.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

LevelArt::Picture Centred(const std::string& name, int halfW, int halfH, const std::string& piece) {
    return {name, 2 * halfW, 2 * halfH, At(halfW, halfH, 1, piece)};
}

// Outside the gatehouse: the sky, the hedge maze beyond the moat, the far bank's
// lawn; the castle's stone floor and gatehouse wall on the left. A whole view,
// the size of the backdrop, laid over it for the last stage.
std::string Outside() {
    Kit::Backdrop o;
    // A clear sky in flat bands: no sun or cloud under the top bar's numbers.
    const char* bands[] = {"#7FC4EA", "#94D0EF", "#A8DFF5", "#BDE8F7"};
    for (int i = 0; i < 4; ++i) o.Add(Rect(0, i * 220, BackdropW, 220, 0, bands[i], 0));
    o.Add(Rect(0, 880, BackdropW, BY(5.0) - 880, 0, "#D2F0FA", 0));
    o.Add(Hills(6.2, "#A9D98A", 34));
    // The lawn the maze stands on, its hedge rows going back into the distance.
    o.Add(Rect(0, BY(5.4), BackdropW, BY(-13) - BY(5.4), 0, "#9ED77A", 0) + Rect(0, BY(5.4), BackdropW, 10, 0, "#B5E393", 0));
    o.Add(MazeRows(-1.2, 34));
    o.Add(Rect(BX(2.4), BY(-3.0), BX(8.5) - BX(2.4), BY(-13) - BY(-3.0), 0, Pal::Grass, 7));
    o.Add(At(BX(4.6), BY(-3.0), 1, MazeHedge(420, 200, 3)));
    // The moat's far side and bottom, dark water between the banks.
    o.Add(Rect(BX(-2.2), BY(-3.2), BX(2.4) - BX(-2.2), BY(-13) - BY(-3.2), 0, "#2F6488", 7));
    // The castle side: flagstones and the gatehouse wall.
    o.Add(Rect(BX(-8.5), BY(-3.0), BX(-2.2) - BX(-8.5), BY(-13) - BY(-3.0), 0, "#6A6282", 7));
    o.Add(At(BX(-8.5), 0, 1, DungeonGatehouse(BX(-3.7) - BX(-8.5), BY(-3.0))));
    o.Add(Rect(BX(-3.9), 0, 40, BY(-3.0), 8, "#544C68", 7));
    return o.Svg();
}

}  // namespace

KESTRUN_LEVEL_ART(Level34) {
    art.Backdrop(DungeonWall(-3.0, 12));

    art.Options({"fishingrod", "bars", "dungeonspoon", "cheese", "broom", "tiptoe", "torch", "dungeonmatch", "hand", "dungeonwheel", "palms",
                 "dungeonsoap", "dungeonlever", "flippers", "spring", "plank", "drum"});
    art.Items({{"fishingrod", 150, 150}, {"cheese", 60, 60}, {"broom", 120, 120}, {"torch", 80, 80}, {"flippers", 80, 80}, {"spring", 80, 80},
               {"dungeonsoap", 60, 60}, {"plank", 240, 240}, {"drum", 90, 90}});
    art.Pictures({
        Centred("cellbars", 160, 380, DungeonBars(300, 360)),     // stands on its foot
        Centred("celldoor", 120, 350, DungeonCellDoor(110, 340)), // hinged at its foot's left
        Centred("pillar", 60, 390, DungeonPillar(90, 380)),
        Centred("stool", 30, 60, DungeonStool(55)),
        Centred("hook", 40, 140, DungeonKeyHook(90)),               // hangs from its hook
        Centred("hookbare", 20, 40, Rect(-13, -9, 26, 18, 6, "#4A4658") + "<path d=\"M0 0 L0 22 Q0 36 13 32\" fill=\"none\" stroke=\"#4A4658\" stroke-width=\"7\" stroke-linecap=\"round\"/>"),
        Centred("keys", 50, 50, KeyRing(80)),
        Centred("spoon", 70, 70, DungeonSpoon(130, false)),
        Centred("spoonbent", 70, 70, DungeonSpoon(130, true)),
        Centred("rat", 80, 50, DungeonRat(150)),
        Centred("rathole", 60, 70, DungeonRatHole(110)),
        Centred("spider", 40, 220, DungeonSpider(200)),             // hangs from its thread's top
        Centred("match", 30, 70, DungeonMatch(60, true)),
        Centred("walltorch", 40, 90, WallTorch(110)),
        Centred("glow", 220, 220, Glow(200)),
        Centred("portcullis", 140, 480, DungeonPortcullis(260, 340) + Line(0, -340, 0, -470, 8, "#4A4658")),  // its chain 1.2 up
        Centred("winchplate", 50, 50, Rect(-40, -40, 80, 80, 14, "#4A4658") + Circle(0, 0, 14, "#7A7690", 5)),  // on the wall behind the wheel
        Centred("wheel", 70, 70, DungeonWheel(120)),
        {"chain", 300, 340, Line(20, 320, 20, 20, 8, "#4A4658") + Line(20, 20, 280, 20, 8, "#4A4658") + Circle(20, 20, 14, "#7A7690", 5)},
        {"dark", 1700, 2700, Rect(0, 0, 1700, 2700, 0, "#120E1C", 0)},
        {"outside", 1600, 2600, Outside()},
        Centred("lever", 60, 90, DungeonLever(80, false)),
        Centred("leverdown", 60, 90, DungeonLever(80, true)),
        Centred("bridge", 480, 60, Mirrored(DungeonDrawbridge(460))),  // about its hinge on the far bank
        Centred("moat", 240, 210, DungeonMoat(460, 200)),          // its surface at the origin
        Centred("monster", 100, 130, DungeonMoatMonster(190)),
        Centred("feather", 45, 25, CrowFeather(80)),
    });
}
