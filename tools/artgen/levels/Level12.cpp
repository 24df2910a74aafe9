// Level 12: inside the pyramid. Zeraz gets through the temple's traps: the rolling
// stone ball, the spike pit, the sleeping mummy and the door that opens to the sun.
#include <cmath>

#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Temple.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// Puts the piece's origin at the middle of the bottom edge, so the piece has to be drawn upwards
// from y 0. The niche, 230 x 330, gets its origin at (115, 330).
LevelArt::Picture Standing(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h, 1, piece)};
}
// For pieces drawn evenly about their origin. The pole runs from -185 to 185, so its 380 px
// picture leaves 5 px at each end for the outline.
LevelArt::Picture Centred(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h / 2.0, 1, piece)};
}
LevelArt::Picture Object(const std::string& name, int w, int h, const std::string& object) {
    // Width and height scale separately, so a picture that isn't square stretches its object: the
    // pillow at 130 x 100 gets 0.65 by 0.5. Dividing by 200.0 matters, as whole-number division
    // would turn any size under 200 into 0.
    return {name, w, h, Group("scale(" + Num(w / 200.0) + " " + Num(h / 200.0) + ")", object)};
}

// A net dropped from above: a mesh hanging from its top edge.
std::string Net(double width, double height) {
    const double hw = width / 2;
    std::string s = Path("M" + Num(-hw) + " 0 Q" + Num(-hw * 1.1) + " " + Num(height * 0.7) + " " + Num(-hw * 0.6) + " " + Num(height) + " L" + Num(hw * 0.6) +
                             " " + Num(height) + " Q" + Num(hw * 1.1) + " " + Num(height * 0.7) + " " + Num(hw) + " 0 Z",
                         "none", 0);
    // Both edges get a strand. At width 210 the step is 30, from -105 to 105, and the lower ends
    // draw in to 0.6 of that, -63 to 63.
    for (double x = -hw; x <= hw; x += width / 7)
        s += "<path d=\"M" + Num(x) + " 0 Q" + Num(x * 1.1) + " " + Num(height * 0.6) + " " + Num(x * 0.6) + " " + Num(height) +
             "\" fill=\"none\" stroke=\"#8E5A33\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
    for (double y = 0; y <= height; y += height / 7) {
        // The half width of the mesh at this height, to keep the cross strands close to the outer
        // ones: the sine bulges the middle, the square term gathers the foot. For hw 105 it is 105
        // at the top and about 63.4 at the bottom, where the outer strands end at 63.
        const double k = y / height, w = hw * (1 + 0.1 * std::sin(k * 3.1) - 0.4 * k * k);
        s += "<path d=\"M" + Num(-w) + " " + Num(y) + " L" + Num(w) + " " + Num(y) + "\" fill=\"none\" stroke=\"#8E5A33\" stroke-width=\"6\" stroke-linecap=\"round\"/>";
    }
    // The bar goes on last to cover the strands' upper ends. It starts at y -8, so the net's
    // picture sets the origin 10 px down to keep it whole.
    return s + Rect(-hw - 10, -8, width + 20, 16, 8, Pal::WoodDark, 5);
}

// The floor in front of the door, where the door sinks out of sight: flagstones like
// the hall's, without their seams.
std::string Sill(double width, double height) {
    return Rect(0, 0, width, height, 0, "#C69560", 0) + Rect(0, 4, width, 18, 0, "#D6A872", 0) +
           Line(0, 90, width, 90, 4, "#B8844E") + Line(0, 180, width, 180, 4, "#B8844E");
}

// Daylight falling in through the door and across the floor.
std::string Shaft(double top, double bottom, double height) {
    // Centred on x 0 and widening downwards. With a bottom of 420, the caller's shift of 210 makes
    // it fill its picture from edge to edge.
    return Faded(0.45, Path("M" + Num(-top / 2) + " 0 L" + Num(top / 2) + " 0 L" + Num(bottom / 2) + " " + Num(height) + " L" + Num(-bottom / 2) + " " +
                                Num(height) + " Z",
                            "#FFF1C1", 0));
}

}  // namespace

KESTRUN_LEVEL_ART(Level12) {
    Kit::Backdrop b = TempleHall(-3.0, 3.2, 7.4, 12);
    b.Add(At(BX(-3.6), BY(0.0), 1, WallTorch(160)) + At(BX(3.6), BY(0.0), 1, WallTorch(160)));
    art.Backdrop(b);

    // These names needn't match the pictures below: runningshoes is drawn as "shoes" and
    // rollerskates as "skates".
    art.Options({"niche", "runningshoes", "spring", "pole", "pillow", "stilts", "slippers", "rollerskates", "torch", "suntile",
                 "moontile", "startile"});
    art.Pictures({Standing("niche", 230, 330, Niche(180, 310)), Centred("ball", 270, 270, StoneBall(260)),
                  {"pit", 320, 180, At(160, 90, 1, SpikePit(300))}, Centred("pole", 30, 380, Rect(-9, -185, 18, 370, 8, Pal::Wood, 5)),
                  Standing("coffin", 200, 350, Coffin(340)), Standing("frame", 440, 420, DoorFrame(240, 340)),
                  Standing("door", 250, 346, SunDoor(240)), {"outside", 240, 340, Outside(240, 340)},
                  {"sill", 420, 300, Sill(420, 300)}, {"shaft", 420, 240, At(210, 0, 1, Shaft(240, 420, 240))},
                  Standing("sandfall", 140, 760, SandFall(130, 750)), Standing("sandheap", 260, 220, SandHeap(250, 200)),
                  {"net", 240, 300, At(120, 10, 1, Net(210, 280))}, Object("shoes", 90, 90, RunningShoes()),
                  Object("slippers", 90, 90, Slippers()), Object("skates", 100, 100, RollerSkates()), Object("stilts", 130, 200, Stilts()),
                  Object("spring", 100, 100, Art::Items().at("spring")()), Object("pillow", 130, 100, Art::Items().at("pillow")()),
                  Object("torch", 90, 90, Art::Items().at("torch")()), Object("suntile", 70, 70, SignTile("sun")),
                  Object("moontile", 70, 70, SignTile("moon")), Object("startile", 70, 70, SignTile("star"))});
}
