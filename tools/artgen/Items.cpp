/*
 * Holds a catalogue of small objects, each drawn by a function that returns an SVG fragment for a
 * 200 x 200 box, and the two frames that turn a fragment into a picture. Items maps names to these
 * functions, adds the objects of the kit's themes and hands the table to the caller, who looks a
 * name up, calls the function and passes the result to OptionCard or Prop. Nothing is drawn until
 * a function is called. Fragments are joined in painting order, so moving a term changes what
 * covers what.
 */
#include "Items.h"

#include <cstdio>
#include <cstdlib>

#include "Svg.h"
#include "kit/Themes.h"

namespace Art {

namespace {

std::string ItemPlank() {
    return Rect(10, 80, 180, 40, 8, Pal::Wood) + Line(30, 92, 90, 92, 4, Pal::WoodDark) +
           Line(110, 108, 170, 108, 4, Pal::WoodDark) + Circle(24, 100, 4, Pal::WoodDark, 0) +
           Circle(176, 100, 4, Pal::WoodDark, 0);
}
std::string ItemPole() {
    // An ink stroke of 14 under a wooden line of 8 leaves an outline of 3 on both sides. The two
    // share their end points and must be moved together.
    return Path("M40 180 L160 20", "none", 14) + Line(40, 180, 160, 20, 8, Pal::Wood) + Ellipse(160, 20, 10, 10, Pal::Red, 4);
}
std::string ItemLadder() {
    std::string s = Rect(40, 10, 22, 180, 8, Pal::Wood) + Rect(138, 10, 22, 180, 8, Pal::Wood);
    // The rungs run from x 58 to 142 and so overlap both rails by 4, leaving no gap at the joints.
    // The last one starts at y 166 and ends at 180, above the rails' feet at 190.
    for (int i = 0; i < 5; ++i) s += Rect(58, 30 + i * 34, 84, 14, 5, Pal::WoodDark, 4);
    return s;
}
std::string ItemBalloon() {
    // The string comes first because its upper end, at y 140, has to vanish behind the balloon and
    // its knot.
    return Path("M100 140 Q90 165 104 190", "none", 4) + Ellipse(100, 75, 56, 66, Pal::Red) +
           Path("M92 139 L108 139 L100 150 Z", Pal::Red, 4) + Ellipse(80, 52, 12, 18, "#F59A94", 0);
}
std::string ItemKey() {
    // The hole in the key's head is a cream disc and not an opening, so it stays cream on any
    // background.
    return Circle(58, 100, 34, Pal::Yellow) + Circle(58, 100, 13, Pal::Cream, 5) +
           Path("M90 92 L180 92 L180 108 L164 108 L164 128 L148 128 L148 108 L134 108 L134 122 L120 122 L120 108 L90 108 Z",
                Pal::Yellow);
}
std::string ItemHammer() {
    // Drawn upright and then tilted as one group about the middle of the box, so the parts can be
    // edited on straight coordinates. A negative angle turns to the left.
    return Group("rotate(-30 100 100)", Rect(90, 70, 20, 120, 8, Pal::Wood) + Rect(50, 30, 100, 50, 10, Pal::StoneDark) +
                                            Rect(56, 36, 40, 12, 6, Pal::Stone, 0));
}
std::string ItemSpring() {
    std::string s = Rect(40, 168, 120, 18, 6, Pal::StoneDark);
    std::string d = "M60 168";
    // Each pass adds a stroke to the right and one back to the left, climbing 22 in all. The first
    // pass ends at y 149 and the sixth at 39, just under the red plate, so a change in the count
    // or the step has to fit below that plate.
    for (int i = 0; i < 6; ++i) d += " L140 " + Num(160 - i * 22) + " L60 " + Num(149 - i * 22);
    // The same zigzag is stroked twice, ink at 12 and then grey at 6, to outline a line that has
    // no fill.
    s += Path(d, "none", 12) + "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + Pal::Stone +
         "\" stroke-width=\"6\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    return s + Rect(40, 14, 120, 18, 6, Pal::Red);
}
std::string ItemBoat() {
    return Path("M14 110 L186 110 L160 160 Q100 176 40 160 Z", Pal::Wood) + Line(40, 132, 160, 132, 4, Pal::WoodDark) +
           Rect(94, 30, 10, 80, 4, Pal::WoodDark, 4) + Path("M108 34 L170 96 L108 96 Z", Pal::Cream);
}
std::string ItemFlippers() {
    // The fin is drawn around its own origin at the heel. SVG applies the rotation before the
    // translation, so each copy turns about its heel and is then moved into place; the opposite
    // angles make the pair mirror each other about x 100.
    std::string fin = Path("M0 0 Q-26 70 -34 110 Q0 126 34 110 Q26 70 0 0 Z", Pal::Green) + Ellipse(0, 18, 16, 20, Pal::Blue, 5);
    return Group("translate(64 54) rotate(-12)", fin) + Group("translate(136 54) rotate(12)", fin);
}
std::string ItemMeat() {
    // The bone is painted first so that its left end, from x 130, is hidden by the meat, which
    // reaches x 148.
    return Rect(130, 90, 56, 20, 10, Pal::Cream) + Circle(184, 88, 12, Pal::Cream, 5) + Circle(184, 112, 12, Pal::Cream, 5) +
           Ellipse(82, 100, 66, 54, "#D9544A") + Ellipse(66, 84, 22, 14, "#F08A7E", 0);
}
std::string ItemStick() {
    return Path("M30 176 Q80 110 168 28", "none", 16) +
           "<path d=\"M30 176 Q80 110 168 28\" fill=\"none\" stroke=\"#A8713F\" stroke-width=\"8\" stroke-linecap=\"round\"/>" +
           Path("M104 96 L134 104", "none", 8) + Ellipse(140, 104, 12, 7, Pal::Green, 4);
}
std::string ItemRope() {
    // One path string feeds both the ink and the rope colour, so the two strokes cannot drift
    // apart.
    std::string d = "M100 20 C60 40 140 60 100 80 C60 100 140 120 100 140 C70 155 120 170 100 186";
    return Rect(70, 8, 60, 20, 8, Pal::StoneDark) + Path(d, "none", 16) + "<path d=\"" + d +
           "\" fill=\"none\" stroke=\"#D8B26A\" stroke-width=\"9\" stroke-linecap=\"round\"/>";
}
std::string ItemHarp() {  // a lullaby: a little harp with notes
    return Path("M50 180 L50 40 Q110 20 150 80 Q170 130 150 180 Z", Pal::Yellow) + Line(70, 60, 70, 170, 3) +
           Line(90, 52, 90, 170, 3) + Line(110, 58, 110, 170, 3) + Line(130, 82, 130, 170, 3) +
           Circle(168, 36, 12, Pal::Purple, 4) + Line(178, 36, 178, 6, 5) + Circle(28, 24, 9, Pal::Purple, 4) +
           Line(36, 24, 36, 0, 4);
}
std::string ItemDrum() {
    // The drumhead has the same half-width, 70, as the body's straight top edge and is centred on
    // it, so it closes the drum exactly from x 30 to 170.
    return Path("M30 70 L30 150 Q100 184 170 150 L170 70 Z", Pal::Red) + Ellipse(100, 70, 70, 24, Pal::Cream) +
           Path("M40 92 L70 150 L100 100 L130 150 L160 92", "none", 5) + Line(120, 40, 176, 6, 8) +
           Circle(178, 6, 8, Pal::Cream, 4);
}
std::string ItemStones() {
    // The stones rise by 28 for every 60 to the right. Their highlights are offset by 6 to the
    // left and 6 up, and must move along with them.
    return Ellipse(40, 140, 34, 20, Pal::Stone) + Ellipse(100, 112, 34, 20, Pal::Stone) + Ellipse(160, 84, 34, 20, Pal::Stone) +
           Ellipse(34, 134, 14, 6, Pal::White, 0) + Ellipse(94, 106, 14, 6, Pal::White, 0) + Ellipse(154, 78, 14, 6, Pal::White, 0);
}
std::string ItemUmbrella() {
    // The canopy's lower edge is four scallops, 45 wide each, from x 190 back to 10. It is painted
    // after the shaft to hide the shaft's top.
    return Line(100, 60, 100, 170, 8) + Path("M100 170 Q100 190 82 186", "none", 8) +
           Path("M10 90 Q100 -10 190 90 Q167 74 145 90 Q122 74 100 90 Q77 74 55 90 Q32 74 10 90 Z", Pal::Purple);
}
std::string ItemCart() {
    // The yellow heap comes last, so it lies in front of the rim instead of behind it.
    return Path("M20 60 L180 60 L160 140 L40 140 Z", Pal::StoneDark) + Rect(34, 46, 132, 18, 6, Pal::Stone) +
           Circle(62, 150, 22, Pal::Ink, 0) + Circle(62, 150, 12, Pal::Stone, 4) + Circle(138, 150, 22, Pal::Ink, 0) +
           Circle(138, 150, 12, Pal::Stone, 4) + Path("M60 60 Q70 30 90 42 Q110 22 126 44 Q146 36 148 60 Z", Pal::Yellow);
}
std::string ItemBrick() {
    return Rect(20, 60, 160, 80, 10, "#C8745A") + Line(40, 100, 160, 100, 4, "#9E5240") + Line(100, 60, 100, 100, 4, "#9E5240");
}
std::string ItemNote() {
    // The heads follow the stems and cover their lower ends.
    return Path("M80 150 L80 40 L150 24 L150 130", "none", 10) + Ellipse(64, 152, 24, 18, Pal::Purple) +
           Ellipse(134, 134, 24, 18, Pal::Purple);
}
std::string ItemEgg() {  // the golden egg of the village
    return Ellipse(100, 110, 60, 78, Pal::Yellow) + Ellipse(80, 80, 14, 22, "#FCE7A0", 0) +
           Path("M50 120 L70 104 L90 122 L110 104 L130 122 L150 106", "none", 5);
}
std::string ItemBars() {  // window bars in their frame, see-through between them
    std::string s;
    // The bars stand at x 40, 76, 112 and 148, and the last one ends at 160, which leaves the same
    // margin of 40 on both sides.
    for (int i = 0; i < 4; ++i) s += Rect(40 + i * 36, 16, 12, 168, 6, Pal::StoneDark, 4);
    s += Rect(16, 92, 168, 14, 6, Pal::StoneDark, 4);
    // The frame has no fill, so the gaps stay open to whatever is behind. Coming last, its ink
    // stroke, which reaches in to 20, covers the bars' ends at 16.
    return s + Rect(12, 12, 176, 176, 14, "none", 16) + "<rect x=\"12\" y=\"12\" width=\"176\" height=\"176\" rx=\"14\" fill=\"none\" stroke=\"" +
           std::string(Pal::StoneDark) + "\" stroke-width=\"8\"/>";
}


// ---- everyday things for option pictures --------------------------------------------
std::string ItemApple() {
    return Path("M100 60 Q60 30 36 70 Q20 130 70 176 Q100 190 130 176 Q180 130 164 70 Q140 30 100 60 Z", Pal::Red) +
           Path("M100 60 Q102 36 116 20", "none", 8) + Path("M108 40 Q140 16 156 40 Q130 56 108 40 Z", Pal::Green, 5) +
           Ellipse(66, 90, 12, 22, "#F59A94", 0);
}
std::string ItemCarrot() {
    return Path("M60 60 Q90 40 120 70 L50 184 Q40 190 40 176 Z", Pal::Orange) + Line(70, 100, 86, 108, 4) + Line(56, 134, 70, 140, 4) +
           Path("M104 56 Q110 14 130 20 Q120 44 112 60 M112 60 Q150 30 168 46 Q140 60 118 68", Pal::Green, 5);
}
std::string ItemCake() {
    // The icing's lower edge has three drips 40 wide and a last one of 20, which brings it to the
    // cake's right side at x 170. A change of drip width has to keep that sum of 140.
    return Rect(30, 100, 140, 80, 14, Pal::Pink) + Path("M30 116 Q50 136 70 116 Q90 136 110 116 Q130 136 150 116 Q160 130 170 116 L170 104 Q170 96 160 96 L40 96 Q30 96 30 104 Z", Pal::Cream) +
           Rect(94, 50, 12, 48, 4, Pal::Blue) + Path("M100 24 Q112 40 100 48 Q88 40 100 24 Z", Pal::Yellow, 4) + Rect(20, 176, 160, 14, 6, Pal::StoneDark);
}
std::string ItemBread() {
    // The cuts use relative moves, so one slash of 18 by 24 is repeated from three starting points
    // 32 apart.
    return Path("M30 110 Q20 60 70 60 Q100 40 130 60 Q180 60 170 110 L164 170 Q100 184 36 170 Z", "#E3A55E") +
           Path("M64 80 l18 24 M96 72 l18 24 M128 80 l18 24", "none", 5);
}
std::string ItemCheese() {
    return Path("M20 150 L20 100 L170 50 L180 100 L180 150 Z", Pal::Yellow) + Path("M20 100 L180 100", "none", 5) +
           Circle(60, 128, 12, "#E0AE2E", 4) + Circle(120, 134, 9, "#E0AE2E", 4) + Circle(150, 118, 7, "#E0AE2E", 4);
}
std::string ItemIceCream() {
    // The scoops are painted over the cone, whose rim at y 96 would otherwise cut across them; the
    // big one reaches down to y 118.
    return Path("M60 96 L100 190 L140 96 Z", "#E3A55E") + Path("M72 110 L128 110 M80 130 L122 130", "none", 4) +
           Circle(100, 76, 42, Pal::Pink) + Circle(74, 96, 18, Pal::Pink) + Circle(126, 96, 18, Pal::Pink) + Circle(100, 30, 12, Pal::Red, 5);
}
std::string ItemPizza() {
    // The crust repeats the slice's upper curve and returns 14 lower. Both curves must be changed
    // together or the crust leaves the edge.
    return Path("M30 40 Q100 10 170 40 L100 186 Z", Pal::Yellow) + Path("M30 40 Q100 10 170 40 L164 54 Q100 26 36 54 Z", "#E3A55E") +
           Circle(90, 70, 14, Pal::Red, 4) + Circle(124, 88, 12, Pal::Red, 4) + Circle(100, 120, 10, Pal::Red, 4);
}
std::string ItemBone() {
    // The last rectangle has no outline and is a little smaller than the shaft. It paints over the
    // knobs' outlines where they cross the shaft, so the bone reads as one piece.
    return Rect(50, 88, 100, 24, 10, Pal::Cream) + Circle(46, 82, 18, Pal::Cream) + Circle(46, 118, 18, Pal::Cream) +
           Circle(154, 82, 18, Pal::Cream) + Circle(154, 118, 18, Pal::Cream) + Rect(52, 92, 96, 16, 8, Pal::Cream, 0);
}
std::string ItemCar() {
    // Both windows are parts of a single path. The wheels follow the body to cover its lower edge,
    // and the lamp ends at x 184, flush with the front.
    return Path("M20 130 L20 100 Q24 86 44 84 L64 50 Q70 40 84 40 L130 40 Q142 40 150 52 L168 84 Q184 88 184 104 L184 130 Z", Pal::Red) +
           Path("M78 54 L74 82 L106 82 L106 54 Z M118 54 L118 82 L152 82 L136 56 Z", "#BFE6F7", 5) +
           Circle(60, 136, 24, Pal::Ink, 0) + Circle(60, 136, 11, Pal::Stone, 4) + Circle(146, 136, 24, Pal::Ink, 0) + Circle(146, 136, 11, Pal::Stone, 4) +
           Rect(170, 100, 14, 10, 4, Pal::Yellow, 4);
}
std::string ItemBike() {
    // The wheels are unfilled rings that show the background. The frame's path is written out
    // twice, in ink at 8 and in blue at 4, and the two copies have to stay identical.
    return Circle(50, 130, 38, "none", 10) + Circle(150, 130, 38, "none", 10) + Circle(50, 130, 6, Pal::Ink, 0) + Circle(150, 130, 6, Pal::Ink, 0) +
           Path("M50 130 L86 70 L140 70 L150 130 M86 70 L100 130 L140 70 M100 130 L50 130", "none", 8) +
           "<path d=\"M50 130 L86 70 L140 70 L150 130 M86 70 L100 130 L140 70 M100 130 L50 130\" fill=\"none\" stroke=\"" + std::string(Pal::Blue) + "\" stroke-width=\"4\" stroke-linejoin=\"round\"/>" +
           Line(140, 70, 134, 46, 8) + Line(124, 44, 148, 44, 8) + Rect(72, 56, 30, 12, 6, Pal::Ink, 0);
}
std::string ItemRocket() {
    // The flames come last and start at y 144 and 146, just below the hull's base at 140.
    return Path("M100 14 Q150 50 140 140 L60 140 Q50 50 100 14 Z", Pal::Cream) + Circle(100, 76, 18, "#BFE6F7", 6) +
           Path("M60 110 L30 160 L64 148 Z M140 110 L170 160 L136 148 Z", Pal::Red) + Path("M100 14 Q126 30 134 56 L66 56 Q74 30 100 14 Z", Pal::Red) +
           Path("M76 144 Q100 200 124 144 Z", Pal::Orange) + Path("M88 146 Q100 174 112 146 Z", Pal::Yellow, 0);
}
std::string ItemTrain() {
    return Rect(20, 70, 110, 80, 10, Pal::Blue) + Rect(120, 40, 60, 110, 10, Pal::Red) + Rect(134, 56, 32, 30, 6, "#BFE6F7", 5) +
           Rect(40, 40, 24, 34, 4, Pal::StoneDark) + Circle(52, 26, 12, Pal::White, 4) + Rect(14, 142, 172, 14, 6, Pal::StoneDark) +
           Circle(50, 160, 18, Pal::Ink, 0) + Circle(100, 160, 18, Pal::Ink, 0) + Circle(150, 160, 18, Pal::Ink, 0) +
           Circle(50, 160, 7, Pal::Yellow, 0) + Circle(100, 160, 7, Pal::Yellow, 0) + Circle(150, 160, 7, Pal::Yellow, 0);
}
std::string ItemBall() {
    return Circle(100, 100, 76, Pal::Red) + Path("M30 90 Q100 130 170 90 Q172 110 166 124 Q100 160 34 124 Q28 110 30 90 Z", Pal::White, 5) +
           Ellipse(70, 60, 16, 10, "#F59A94", 0);
}
std::string ItemKite() {
    // The red path covers two opposite quarters, upper right and lower left, and leaves the yellow
    // of the full kite in the others.
    return Path("M100 14 L160 80 L100 150 L40 80 Z", Pal::Yellow) + Path("M100 14 L100 150 M40 80 L160 80", "none", 5) +
           Path("M100 14 L160 80 L100 80 Z M40 80 L100 150 L100 80 Z", Pal::Red, 5) +
           Path("M100 150 Q80 170 100 180 Q120 190 104 198", "none", 4) + Path("M92 166 l-12 -6 l4 12 Z M104 184 l12 -4 l-6 12 Z", Pal::Blue, 3);
}
std::string ItemTeddy() {
    // The fur colour is kept in one place for the many parts that share it.
    const char* fur = "#C98B52";
    // The ears come before the head so that it overlaps them, and the head comes after the body so
    // that it hides the body's top, with the bow last across the join.
    return Circle(60, 40, 22, fur) + Circle(140, 40, 22, fur) + Ellipse(100, 140, 56, 50, fur) + Circle(44, 120, 20, fur) + Circle(156, 120, 20, fur) +
           Circle(70, 180, 22, fur) + Circle(130, 180, 22, fur) + Circle(100, 70, 48, fur) + Ellipse(100, 88, 22, 16, "#E8C39A") +
           Ellipse(100, 80, 8, 6, Pal::Ink, 0) + Circle(82, 60, 6, Pal::Ink, 0) + Circle(118, 60, 6, Pal::Ink, 0) + Ellipse(100, 146, 30, 24, "#E8C39A", 0) +
           Path("M84 116 L100 126 L116 116 L116 136 L100 126 L84 136 Z", Pal::Red, 4);
}
std::string ItemLamp() {
    return Path("M60 20 L140 20 L170 100 L30 100 Z", Pal::Yellow) + Rect(92, 100, 16, 60, 4, Pal::StoneDark) + Rect(50, 160, 100, 24, 10, Pal::Wood) +
           Path("M60 30 L74 90", "none", 0) + Line(72, 36, 60, 86, 6, "#FCE38A");
}
std::string ItemChair() {
    return Rect(50, 14, 24, 170, 8, Pal::Wood) + Rect(44, 96, 120, 22, 8, Pal::Wood) + Rect(140, 104, 20, 80, 8, Pal::Wood) +
           Rect(66, 112, 20, 72, 8, Pal::WoodDark) + Rect(56, 26, 18, 64, 6, Pal::Red, 0) + Rect(50, 30, 70, 14, 6, Pal::WoodDark) +
           Rect(50, 62, 70, 14, 6, Pal::WoodDark);
}
std::string ItemBed() {
    // The pillow comes before the light blanket, which starts at x 80 and y 110 and so overlaps
    // the pillow's lower right part, as if tucked in.
    return Rect(14, 60, 24, 130, 8, Pal::Wood) + Rect(162, 100, 24, 90, 8, Pal::Wood) + Rect(24, 110, 150, 50, 10, Pal::Blue) +
           Ellipse(62, 102, 30, 16, Pal::White) + Path("M80 110 L174 110 L174 150 L80 150 Z", "#86B4F0", 5);
}
std::string ItemClock() {
    // The four marks start 68 from the centre at (100, 104) and point 8 inwards. If the face
    // moves, the marks and hands have to be moved by hand, as nothing is computed from the centre.
    return Circle(100, 104, 78, Pal::Cream, 10) + Circle(100, 104, 6, Pal::Ink, 0) + Line(100, 104, 100, 56, 8) + Line(100, 104, 136, 120, 8) +
           Rect(54, 14, 30, 20, 8, Pal::Red) + Rect(116, 14, 30, 20, 8, Pal::Red) + Line(100, 36, 100, 44, 6) + Line(168, 104, 160, 104, 6) +
           Line(100, 172, 100, 164, 6) + Line(32, 104, 40, 104, 6);
}
std::string ItemCup() {
    return Path("M40 60 L150 60 L140 170 Q95 186 50 170 Z", Pal::Blue) + Path("M148 80 Q190 84 180 124 Q172 150 140 146", "none", 12) +
           Path("M148 80 Q190 84 180 124 Q172 150 140 146", "none", 0) + Ellipse(95, 62, 55, 12, Pal::WoodDark) +
           Path("M80 40 Q70 20 84 10 M110 40 Q100 22 114 10", "none", 5);
}
std::string ItemBook() {
    // Cover and pages mirror about the spine at x 100: the cover spans 16 to 184 and the pages 28
    // to 172, which leaves a border of 12 at either side.
    return Path("M100 50 Q60 30 16 44 L16 170 Q60 156 100 176 Q140 156 184 170 L184 44 Q140 30 100 50 Z", Pal::Red) +
           Path("M100 58 Q64 40 28 52 L28 160 Q64 148 100 166 Z M100 58 Q136 40 172 52 L172 160 Q136 148 100 166 Z", Pal::Cream, 5) +
           Line(44, 80, 84, 86, 4, Pal::StoneDark) + Line(44, 104, 84, 110, 4, Pal::StoneDark) + Line(116, 86, 156, 80, 4, Pal::StoneDark);
}
std::string ItemTorch() {
    return Path("M76 90 L124 90 L110 190 L90 190 Z", Pal::WoodDark) + Rect(68, 80, 64, 18, 6, Pal::StoneDark) +
           Path("M100 10 Q150 50 120 84 L80 84 Q50 50 100 10 Z", Pal::Orange) + Path("M100 40 Q120 62 108 82 L92 82 Q80 62 100 40 Z", Pal::Yellow, 0);
}
std::string ItemShovel() {
    // The whole shovel is turned by 25 degrees as a group, so handle, grip and blade stay aligned.
    return Group("rotate(-25 100 100)", Rect(92, 10, 16, 110, 6, Pal::Wood) + Rect(76, 6, 48, 16, 8, Pal::WoodDark) +
                                            Path("M64 120 L136 120 L136 160 Q100 200 64 160 Z", Pal::StoneDark) + Line(80, 130, 80, 156, 5, Pal::Stone));
}
std::string ItemAxe() {
    return Group("rotate(-30 100 100)", Rect(92, 20, 18, 170, 8, Pal::Wood) + Path("M100 30 L160 20 Q176 60 160 100 L100 90 Z", Pal::StoneDark) +
                                            Path("M150 26 Q164 60 150 96", "none", 4));
}
std::string ItemSaw() {
    std::string teeth;
    // A tooth goes 8 across and 12 down, then 8 across and 12 up, ending at the height where it
    // began. Eight of them take 128, from x 48 to 176, which stays inside the blade's 40 to 180.
    for (int i = 0; i < 8; ++i) teeth += " l8 12 l8 -12";
    return Path("M40 80 L180 80 L180 110 L40 130 Z", Pal::Stone) + Path("M40 130 " + teeth.substr(0, 0) + "", "none", 0) +
           Path("M48 129" + teeth, "none", 4) + Path("M10 70 L50 70 L56 140 L14 140 Q4 104 10 70 Z", Pal::Red) + Rect(20, 90, 24, 28, 10, Pal::Cream, 4);
}
std::string ItemScissors() {
    // The finger rings are stroked in ink at 12 and again in red at 6 with no fill, so they are
    // true holes.
    return Group("rotate(-20 100 100)", Path("M100 100 L180 70 L186 80 Z", Pal::Stone) + Path("M100 100 L180 130 L186 120 Z", Pal::Stone) +
                                            Circle(60, 70, 26, "none", 12) + Circle(60, 130, 26, "none", 12) +
                                            "<circle cx=\"60\" cy=\"70\" r=\"26\" fill=\"none\" stroke=\"" + std::string(Pal::Red) + "\" stroke-width=\"6\"/>" +
                                            "<circle cx=\"60\" cy=\"130\" r=\"26\" fill=\"none\" stroke=\"" + std::string(Pal::Red) + "\" stroke-width=\"6\"/>" +
                                            Line(82, 80, 104, 100, 10) + Line(82, 120, 104, 100, 10) + Circle(100, 100, 6, Pal::Yellow, 4));
}
std::string ItemMagnet() {
    // The grey tips are painted over the ends of the red arms and match their width of 50.
    return Path("M30 30 L80 30 L80 110 Q80 140 100 140 Q120 140 120 110 L120 30 L170 30 L170 110 Q170 190 100 190 Q30 190 30 110 Z", Pal::Red) +
           Rect(30, 20, 50, 34, 4, Pal::Stone) + Rect(120, 20, 50, 34, 4, Pal::Stone);
}
std::string ItemBell() {
    // The clapper is centred at y 166 with a radius of 16, so it begins right at the bell's lower
    // edge, y 150.
    return Path("M100 26 Q150 30 150 100 L164 150 L36 150 L50 100 Q50 30 100 26 Z", Pal::Yellow) + Circle(100, 166, 16, Pal::Orange) +
           Circle(100, 22, 10, Pal::Yellow, 5) + Path("M70 60 Q66 90 66 120", "none", 0) + Line(76, 60, 68, 116, 6, "#FCE38A");
}
std::string ItemGift() {
    // The lid is 10 wider than the box on both sides, and the ribbon follows both so that it runs
    // unbroken from y 60 to 180.
    return Rect(30, 80, 140, 100, 10, Pal::Purple) + Rect(20, 60, 160, 34, 8, "#A98BDB") + Rect(90, 60, 20, 120, 0, Pal::Yellow, 5) +
           Path("M100 60 Q60 10 50 40 Q46 60 100 60 Q140 60 150 40 Q140 10 100 60 Z", Pal::Yellow);
}
std::string ItemNet() {
    std::string mesh;
    // The threads stand at x 80, 100 and 120 and at y 52, 74 and 96.
    for (int i = 1; i < 4; ++i) mesh += Line(60 + i * 20, 34, 60 + i * 20, 116, 3) + Line(64, 30 + i * 22, 156, 30 + i * 22, 3);
    // The hoop is drawn twice: filled below the mesh, then as a bare outline above it, so the
    // threads seem to end at the rim. The handle lies outside the group and is not tilted.
    return Rect(36, 120, 20, 70, 8, Pal::Wood) + Group("rotate(-30 100 100)", Ellipse(110, 74, 50, 44, Pal::Cream) + mesh + Ellipse(110, 74, 50, 44, "none", 8));
}
std::string ItemMap() {
    // The route's colour argument closes the fill attribute and adds a dash pattern, which depends
    // on the helper copying the text unescaped.
    return Path("M20 40 L74 24 L126 40 L180 24 L180 170 L126 186 L74 170 L20 186 Z", Pal::Cream) + Line(74, 26, 74, 168, 4) + Line(126, 42, 126, 184, 4) +
           Path("M40 150 Q70 110 100 120 Q130 130 146 80", "none\" stroke-dasharray=\"10 10", 5) +
           Path("M140 60 l20 20 M160 60 l-20 20", "none", 0) + Line(138, 62, 158, 82, 7, Pal::Red) + Line(158, 62, 138, 82, 7, Pal::Red);
}
std::string ItemBinoculars() {
    return Rect(30, 80, 60, 90, 24, Pal::Ink, 0) + Rect(110, 80, 60, 90, 24, Pal::Ink, 0) + Rect(44, 40, 36, 50, 10, Pal::StoneDark) +
           Rect(120, 40, 36, 50, 10, Pal::StoneDark) + Rect(80, 90, 40, 26, 8, Pal::StoneDark) + Circle(60, 146, 20, "#BFE6F7", 5) +
           Circle(140, 146, 20, "#BFE6F7", 5);
}
std::string ItemTrumpet() {
    return Path("M20 90 L120 90 L180 40 L180 160 L120 110 L20 110 Z", Pal::Yellow) + Rect(60, 60, 14, 34, 4, Pal::Yellow) +
           Rect(84, 60, 14, 34, 4, Pal::Yellow) + Rect(12, 84, 16, 32, 6, Pal::Orange) + Ellipse(180, 100, 10, 60, "#E0AE2E");
}
std::string ItemCandle() {
    return Rect(70, 80, 60, 100, 10, Pal::Cream) + Path("M70 100 Q80 114 90 100", "none", 4) + Line(100, 80, 100, 62, 5) +
           Path("M100 20 Q124 50 100 64 Q76 50 100 20 Z", Pal::Orange) + Path("M100 40 Q110 54 100 60 Q90 54 100 40 Z", Pal::Yellow, 0) +
           Ellipse(100, 184, 60, 12, Pal::StoneDark);
}
std::string ItemFishingRod() {
    // The line drops straight from the rod's tip at (170, 30) to the hook at y 120, with the float
    // on it at y 100. Moving the tip means moving all three.
    return Path("M30 180 L170 30", "none", 10) + Line(30, 180, 170, 30, 5, Pal::Wood) + Line(170, 30, 170, 120, 3) + Circle(54, 152, 14, Pal::StoneDark) +
           Path("M170 120 q-12 16 0 26 q10 6 10 -6", "none", 5) + Circle(170, 100, 9, Pal::Red, 4);
}
std::string ItemBucketWater() {
    return Path("M40 70 L160 70 L144 180 L56 180 Z", Pal::Red) + Path("M40 70 Q100 0 160 70", "none", 8) + Ellipse(100, 70, 60, 14, Pal::Water) +
           Ellipse(84, 68, 20, 5, Pal::WaterLight, 0);
}
std::string ItemPillow() {
    return Path("M30 60 Q100 40 170 60 Q186 100 170 140 Q100 160 30 140 Q14 100 30 60 Z", Pal::Pink) + Circle(100, 100, 10, Pal::White, 4) +
           Path("M60 80 Q100 70 140 80", "none", 4);
}
std::string ItemWateringCan() {
    return Path("M40 80 L130 80 L130 170 L40 170 Z", Pal::Green) + Path("M130 120 L186 66 L190 80 L140 140 Z", Pal::Green) +
           Path("M50 80 Q40 30 86 40 Q120 46 120 80", "none", 10) + Rect(180, 56, 16, 30, 4, "#3FA066") + Rect(40, 100, 90, 14, 0, "#3FA066", 0);
}

}  // namespace

// The map is built afresh on every call and returned by value, so a caller that needs many objects
// does better to keep one copy. The keys are the names by which callers ask for a picture;
// renaming one breaks its lookups without a compile error.
std::map<std::string, std::function<std::string()>> Items() {
    std::map<std::string, std::function<std::string()>> items = {{"plank", ItemPlank},     {"pole", ItemPole},   {"ladder", ItemLadder}, {"balloon", ItemBalloon},
            {"key", ItemKey},         {"hammer", ItemHammer}, {"spring", ItemSpring}, {"boat", ItemBoat},
            {"flippers", ItemFlippers}, {"meat", ItemMeat}, {"stick", ItemStick},   {"rope", ItemRope},
            {"harp", ItemHarp},       {"drum", ItemDrum},   {"stones", ItemStones}, {"umbrella", ItemUmbrella},
            {"cart", ItemCart},       {"brick", ItemBrick}, {"note", ItemNote},     {"egg", ItemEgg},
            {"bars", ItemBars},       {"apple", ItemApple}, {"carrot", ItemCarrot}, {"cake", ItemCake},
            {"bread", ItemBread},     {"cheese", ItemCheese}, {"icecream", ItemIceCream}, {"pizza", ItemPizza},
            {"bone", ItemBone},       {"car", ItemCar},     {"bike", ItemBike},     {"rocket", ItemRocket},
            {"train", ItemTrain},     {"ball", ItemBall},   {"kite", ItemKite},     {"teddy", ItemTeddy},
            {"lamp", ItemLamp},       {"chair", ItemChair}, {"bed", ItemBed},       {"clock", ItemClock},
            {"cup", ItemCup},         {"book", ItemBook},   {"torch", ItemTorch},   {"shovel", ItemShovel},
            {"axe", ItemAxe},         {"saw", ItemSaw},     {"scissors", ItemScissors}, {"magnet", ItemMagnet},
            {"bell", ItemBell},       {"gift", ItemGift},   {"net", ItemNet},       {"map", ItemMap},
            {"binoculars", ItemBinoculars}, {"trumpet", ItemTrumpet}, {"candle", ItemCandle},
            {"fishingrod", ItemFishingRod}, {"waterbucket", ItemBucketWater}, {"pillow", ItemPillow},
            {"wateringcan", ItemWateringCan}};
    // The objects the kit's themes add (tools/artgen/kit/Themes.h).
    for (const auto& [name, draw] : Kit::KitThemes().items)
        if (!items.emplace(name, draw).second) {
            // When a key exists, emplace leaves the old entry alone and reports false. Ending the
            // program here keeps a theme's object from being dropped in silence and the everyday
            // drawing from appearing under its name.
            std::fprintf(stderr, "artgen: a kit theme's object \"%s\" is already an everyday object\n", name.c_str());
            std::exit(1);
        }
    return items;
}

// The picture a player taps: the item on a cream card, 256 x 256.
std::string OptionCard(const std::string& item) {
    // The item keeps its full size: 200 plus a margin of 28 on both sides makes 256. Its box, from
    // 28 to 228, fits inside the inner panel, which runs from 20 to 236.
    return Document(256, 256, Rect(8, 8, 240, 240, 36, Pal::Cream, 8) + Rect(20, 20, 216, 216, 28, "#FBE6BE", 0) +
                                  Group("translate(28 28)", item));
}

// A prop: the item alone, w x h pixels, the 200 box stretched to it.
std::string Prop(const std::string& item, int w, int h) {
    // Dividing by 200.0 keeps the fraction, as integer division would turn a size below 200 into
    // 0. A size of 160 gives a scale of 0.8, and outlines shrink with the rest. Unequal width and
    // height distort the item.
    return Document(w, h, Group("scale(" + Num(w / 200.0) + " " + Num(h / 200.0) + ")", item));
}

}  // namespace Art
