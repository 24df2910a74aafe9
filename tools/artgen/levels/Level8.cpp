// Level 8: across the jungle island to the Crow's lookout. The backdrop is a
// panorama 40 units wide: the beach where the boat lands, the hippos' river, the
// monkey's tree, the snake's path and the tall palm with the lookout, then the sea
// again; the camera travels along it from stage to stage.
#include "tools/artgen/kit/Jungle.h"
#include "tools/artgen/kit/Sea.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

constexpr int PanoW = 4000, PanoH = BackdropH;
// World units to the panorama's pixels; x 0 is its middle, y as the kit's backdrops.
double PX(double wx) { return PanoW / 2.0 + wx * 100; }
double PY(double wy) { return BY(wy); }
// A piece drawn in the kit's backdrop frame (BX, BY), laid on the panorama.
std::string Kitframe(const std::string& piece) { return At(PanoW / 2.0 - BackdropW / 2.0, 0, 1, piece); }

LevelArt::Picture Centred(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h / 2.0, 1, piece)};
}

// The island's hills from one shore to the other, two rows.
std::string IslandHills() {
    std::string far = "M" + Num(PX(-13.5)) + " " + Num(PY(-3)), near = far;
    Seeded rng(8);
    for (double x = -13.5; x < 13.5; x += 1.5) {
        const bool last = x + 1.5 >= 13.5;  // the hills come down to the shore at both ends
        far += " Q" + Num(PX(x + 0.75)) + " " + Num(PY(rng.Range(1.6, 3.2))) + " " + Num(PX(x + 1.5)) + " " + Num(PY(last ? -3 : rng.Range(0.6, 1.4)));
        near += " Q" + Num(PX(x + 0.75)) + " " + Num(PY(rng.Range(0.2, 1.2))) + " " + Num(PX(x + 1.5)) + " " + Num(PY(last ? -3 : rng.Range(-0.8, 0.0)));
    }
    far += " L" + Num(PX(13.5)) + " " + Num(PY(-3)) + " Z";
    near += " L" + Num(PX(13.5)) + " " + Num(PY(-3)) + " Z";
    return Path(far, "#6FB58A") + Path(near, "#4E9E66");
}

// A far volcano smoking on the island's skyline: where the chase goes after the sea.
std::string FarVolcano() {
    const double x = PX(3.2), y = PY(0.6);
    return Path("M" + Num(x - 260) + " " + Num(y) + " L" + Num(x - 50) + " " + Num(y - 240) + " L" + Num(x + 50) + " " + Num(y - 240) +
                    " L" + Num(x + 260) + " " + Num(y) + " Z",
                "#8E84A8") +
           Path("M" + Num(x - 50) + " " + Num(y - 240) + " L" + Num(x - 20) + " " + Num(y - 200) + " L" + Num(x + 10) + " " + Num(y - 232) +
                    " L" + Num(x + 50) + " " + Num(y - 240) + " Z",
                Pal::Lava, 4) +
           Faded(0.8, Circle(x - 10, y - 300, 40, "#CFCBD9", 5) + Circle(x + 40, y - 360, 52, "#CFCBD9", 5) + Circle(x + 110, y - 430, 62, "#DAD6E3", 5));
}

// The thick branch the monkey sits on, out to the left of its tree's trunk.
std::string MonkeyBranch(double trunkX, double y, double length) {
    const double x = PX(trunkX), yy = PY(y);
    return Path("M" + Num(x + 20) + " " + Num(yy - 6) + " Q" + Num(x - length * 0.5) + " " + Num(yy - 16) + " " + Num(x - length) + " " + Num(yy - 4) +
                    " L" + Num(x - length) + " " + Num(yy + 22) + " Q" + Num(x - length * 0.5) + " " + Num(yy + 14) + " " + Num(x + 20) + " " + Num(yy + 36) + " Z",
                "#8A5A3B") +
           At(x - length - 10, yy, 1, Circle(0, 0, 36, "#3E9A55") + Circle(-30, 14, 28, "#2F7D45") + Circle(10, -20, 26, "#5DB86A"));
}

// A strip of ground from world x0 to x1, its top on y -3: the kit's look (a lit lip,
// a darker band, tufts), in one piece so no seam shows along the panorama.
std::string Strip(double x0, double x1, const std::string& fill, const std::string& band, const std::string& lip, bool tufts, unsigned seed) {
    Seeded rng(seed);
    const double l = PX(x0), r = PX(x1), y = PY(-3.0);
    std::string s = Path("M" + Num(l) + " " + Num(PanoH + 40) + " L" + Num(l) + " " + Num(y + 12) + " Q" + Num(l) + " " + Num(y) + " " + Num(l + 12) + " " +
                             Num(y) + " L" + Num(r - 12) + " " + Num(y) + " Q" + Num(r) + " " + Num(y) + " " + Num(r) + " " + Num(y + 12) + " L" + Num(r) + " " +
                             Num(PanoH + 40) + " Z",
                         fill);
    s += Rect(l + 3, y + 3, r - l - 6, 18, 6, lip, 0) + Rect(l + 3, y + 150, r - l - 6, 28, 0, band, 0);
    for (double x = l + rng.Range(40, 120); x < r - 40; x += rng.Range(90, 200)) {
        const double yy = rng.Range(y + 200, PanoH - 40);
        s += tufts ? At(x, yy, 1, GrassTuft(rng.Range(22, 34))) : Path("M" + Num(x - 26) + " " + Num(yy) + " q26 -14 52 0", "none", 4);
    }
    return s;
}

std::string Panorama() {
    std::string s = Rect(-20, -20, PanoW + 40, PanoH + 40, 0, "url(#jungle)", 0);
    s += At(PX(-6.5), PY(6.6), 1, Sun(80));
    Seeded rng(8);
    for (int i = 0; i < 7; ++i) s += At(PX(rng.Range(-19, 19)), PY(rng.Range(4.5, 7.5)), 1, Cloud(rng.Range(180, 300), Pal::White, rng.Next()));
    // the sea at both ends, under everything
    s += At(0, 0, 1, Kitframe(Sea(-1.2, 8))) + At(-2000, 0, 1, Kitframe(Sea(-1.2, 9))) + At(2000, 0, 1, Kitframe(Sea(-1.2, 10)));
    s += FarVolcano() + IslandHills();
    // the island's ground: sand where it meets the sea, the jungle floor between
    s += Strip(-14.5, -11.5, "#F3D08A", "#DDB06A", "#F8DFA8", false, 5) + Strip(11.0, 14.2, "#F3D08A", "#DDB06A", "#F8DFA8", false, 6);
    s += Strip(-12.8, 12.0, Pal::Grass, Pal::GrassDark, "#A5DB78", true, 7);
    s += At(235, 0, 1, River({-1.65, 1.65}, -3.0, 1.6, 8));  // the hippos' river: world x -11.3 .. -8.0
    // trees behind the path
    s += At(PX(-12.4), PY(-3.0) + 6, 1, JungleTree(600, 2)) + At(PX(-6.6), PY(-3.0) + 6, 1, JungleTree(620, 5));
    s += At(PX(-1.3), PY(-3.0) + 6, 1, JungleTree(700, 7)) + MonkeyBranch(-1.3, 1.6, 300);
    s += At(PX(5.4), PY(-3.0) + 6, 1, JungleTree(580, 9)) + At(PX(1.9), PY(-3.0) + 6, 1, JungleFern(260, 3));
    s += At(PX(4.9), PY(-3.0) + 6, 1, Bush(260, "#4E9E66")) + At(PX(7.6), PY(-3.0) + 6, 1, JungleFern(240, 6));
    s += At(PX(-4.7), PY(-3.0) + 6, 1, JungleFern(220, 2)) + At(PX(-11.3), PY(-3.0) + 6, 1, JungleFern(180, 5));
    s += At(PX(11.0), PY(-3.0) + 8, 1, TallPalm(833, true));
    s += At(PX(13.3), PY(-3.0) + 6, 1, TreePalm(300)) + At(PX(-13.7), PY(-3.0) + 6, 1, Mirrored(TreePalm(320)));
    s += At(PX(0), PY(11.6), 1, Canopy(2700, 320, 8));  // the roof of leaves over the island
    return s;
}

}  // namespace

KESTRUN_LEVEL_ART(Level8) {
    const std::string defs = "<defs>" + VerticalGradient("jungle", {"#7CCBEA", "#A9DEE2", "#D9F0DA"}) + "</defs>";
    art.Pictures({{"bg", PanoW, PanoH, defs + Panorama()}});
    // The river's water again, in front of whatever falls in (its surface 0.24
    // under the banks, 1.6 deep); the picture's middle is world (-9.65, -3.9).
    art.Pictures({{"riverfront", 340, 180, At(-BX(-1.65) + 5, -BY(-3.0), 1, River({-1.65, 1.65}, -3.0, 1.6, 8))}});
    art.Pictures({{"seafront", 500, 500, At(250, 60, 1, SeaFront(500, 440, false, 8))}});
    art.Pictures({
        Centred("vine", 160, 2100, Vine(1030, 14)),  // by its top, up in the canopy
        Centred("hippo", 320, 260, HippoBack(300)),
        Centred("hippoyawn", 400, 500, HippoYawn(360)),
        Centred("log", 240, 160, FloatingLog(200)),
        Centred("snake", 260, 440, SnakeCoiled(200, false)),
        Centred("snakesleep", 260, 440, SnakeCoiled(200, true)),
        Centred("snakerear", 260, 640, SnakeRearing(300)),
        Centred("hull", 560, 360, Hull(520)),
        Centred("mast", 160, 1300, Mast(640)),
        Centred("casket", 120, 120, Casket(90)),
        Centred("coco1", 70, 70, Coconut(30)),
        Centred("coco2", 70, 70, Coconut(30)),
        Centred("coco3", 70, 70, Coconut(30)),
        Centred("coconut", 70, 70, Coconut(28)),
        // the climbing belt round the trunk, seen from the side: a strap across it
        {"belt", 120, 60, "<path d=\"M10 40 Q60 10 110 20\" fill=\"none\" stroke=\"#3B2F4A\" stroke-width=\"22\" stroke-linecap=\"round\"/>"
                          "<path d=\"M10 40 Q60 10 110 20\" fill=\"none\" stroke=\"#C98B52\" stroke-width=\"12\" stroke-linecap=\"round\"/>"},
    });
    art.Options({"vine", "log", "banana", "mirror", "flute", "stick", "climbingbelt", "coconuts", "ladder"});
    art.Items({{"map", 90, 90}, {"banana", 80, 80}, {"mirror", 100, 100}, {"flute", 90, 90}, {"stick", 130, 130},
               {"ladder", 120, 300}, {"note", 60, 60}});
}
