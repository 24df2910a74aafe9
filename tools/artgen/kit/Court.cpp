// The royal court: the throne room, its furniture and the people of the castle.
// The people are the hero's rig in court clothes, like kit/People.cpp: the bones,
// the face and every animation stay the hero's, each skin draws its own parts.
#include "tools/artgen/kit/Court.h"

#include <vector>

#include "tools/artgen/kit/People.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

namespace fs = std::filesystem;

// Draws the throne room, its props and the castle's people as strings of SVG, then registers them
// as a rig, items and pieces. Small shape calls are joined with +, and later shapes cover earlier
// ones, so the order of the terms is the stacking order. Most props are drawn at a fixed design
// size and scaled once at the end. The four outfits come from one list, which feeds both the rig
// and the still pictures. Y runs downwards, so a prop standing on its origin has negative y.
constexpr const char* Wall = "#6E5A9E";
constexpr const char* WallDark = "#574780";
constexpr const char* Gold = "#F2C14E";
constexpr const char* GoldDark = "#C8952E";
constexpr const char* Velvet = "#C8404A";
constexpr const char* VelvetDark = "#9C2E3A";
constexpr const char* Ermine = "#FFFDF6";

// The explicit fill of "none" matters: SVG fills even an open path by default, so a chain or a
// trim line would become a solid patch. The path and colour go into the attributes unescaped.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A little gold crown about the middle of its base, `width` px.
std::string CrownMark(double width, const std::string& fill = Gold) {
    // The crown is drawn from -50 to 50 and scaled, so a width of 30 gives a scale of 0.3. The
    // jewels reach past that outline: the side ones to 56 either way and the top one to -67,
    // before their outlines.
    const double s = width / 100;
    return At(0, 0, s, Path("M-50 0 L-50 -44 L-26 -20 L0 -56 L26 -20 L50 -44 L50 0 Z", fill, 6) + Circle(0, -60, 7, Velvet, 4) +
                           Circle(-50, -48, 6, Velvet, 4) + Circle(50, -48, 6, Velvet, 4));
}

// The banner hangs down from y = 0 with its rod 10 px wider on each side. The hem's middle is
// pulled up by 0.35 of the width to cut a swallowtail: at 130 by 380 the notch is at 334.5 while
// the two points reach 380. The crown scales with the width only.
std::string Banner(double w, double h) {
    return Rect(-w / 2 - 10, -8, w + 20, 16, 8, GoldDark) +
           Path("M" + Num(-w / 2) + " 0 L" + Num(w / 2) + " 0 L" + Num(w / 2) + " " + Num(h) + " L0 " + Num(h - w * 0.35) + " L" +
                    Num(-w / 2) + " " + Num(h) + " Z",
                Velvet) +
           Stroked("M" + Num(-w / 2 + 14) + " 10 L" + Num(-w / 2 + 14) + " " + Num(h - 16), Gold, 6) +
           Stroked("M" + Num(w / 2 - 14) + " 10 L" + Num(w / 2 - 14) + " " + Num(h - 16), Gold, 6) + At(0, h * 0.42, w / 140, CrownMark(90));
}

// The window stands on y = 0 and ends in a half circle of radius w / 2, so the straight sides stop
// at -h + w / 2. At 190 by 480 they rise to -385 and the arch adds the last 95. The height must be
// more than half the width, or the sides would run downwards.
std::string TallWindow(double w, double h, unsigned seed) {
    std::string t = Path("M" + Num(-w / 2) + " 0 L" + Num(-w / 2) + " " + Num(-h + w / 2) + " A" + Num(w / 2) + " " + Num(w / 2) +
                             " 0 0 1 " + Num(w / 2) + " " + Num(-h + w / 2) + " L" + Num(w / 2) + " 0 Z",
                         "#9FD8F2", 8);
    t += At(-w * 0.1, -h * 0.55, 1, Cloud(w * 0.7, Pal::White, seed));
    // The glazing bars come after the cloud so that they cross in front of it, and the sill comes
    // last to cover their lower ends.
    t += Line(0, -h + 4, 0, -4, 8, GoldDark) + Line(-w / 2 + 4, -h * 0.45, w / 2 - 4, -h * 0.45, 8, GoldDark);
    t += Rect(-w / 2 - 16, -10, w + 32, 22, 8, "#8A79BE");
    return t;
}

// The chain runs up from the ring to -400. The ring is the same curve stroked twice, 12 wide and
// then 6 wide in gold, which leaves a dark edge on both sides. Its control point is at y = 40, but
// a quadratic curve goes only halfway there, so the ring's lowest point is at 0.
std::string Chandelier(double w) {
    std::string t = Line(0, -400, 0, -60, 6, GoldDark);
    t += Path("M" + Num(-w / 2) + " -40 Q0 40 " + Num(w / 2) + " -40", "none", 12) +
         Stroked("M" + Num(-w / 2) + " -40 Q0 40 " + Num(w / 2) + " -40", Gold, 6);
    for (int i : {-2, -1, 1, 2}) {  // the middle left free: a perch
        // The candles follow a shallow parabola so that the outer ones stand higher. At w = 360, i
        // = 1 gives x = 81.8 and y = -17.6, and i = 2 gives x = 163.6 and y = -34.4. Dividing by
        // 5.0 keeps the fraction that integer division would drop.
        const double x = i * w / 4.4, y = -40 + 28 * (1 - (i * i) / 5.0);
        t += Rect(x - 9, y - 44, 18, 44, 4, Pal::Cream, 4) + Path("M" + Num(x) + " " + Num(y - 72) + " q12 14 0 24 q-12 -10 0 -24 Z", Pal::Orange, 3) +
             Circle(x, y - 56, 22, "#FFE9A8", 0);
    }
    t += Circle(0, 20, 16, Gold, 5);
    return t;
}

// The skins of Skeletons/court.json on the hero's frames (head 140 x 150, body
// 100 x 110, arm 30 x 80, leg 36 x 70).
std::string Face(const std::string& skin = Pal::Skin) {
    // The face spans 12 to 128 across and 26 to 142 down its 140 x 150 frame, leaving room above
    // for a hat or helmet. Only skin and cheeks are drawn here.
    return Circle(70, 84, 58, skin) + Ellipse(40, 110, 10, 6, "#F4A0A0", 0) + Ellipse(100, 110, 10, 6, "#F4A0A0", 0);
}

Outfit King() {
    // The side hair is drawn before the face, so the face covers its inner edges; the beard and
    // crown come after it and lie on top.
    Outfit o{"CourtKing", "king", "", "", "", ""};
    // White hair at the sides, a big white beard round the chin, the gold crown.
    o.head = Path("M12 100 Q6 62 26 52 L36 96 Z", Ermine, 5) + Path("M128 100 Q134 62 114 52 L104 96 Z", Ermine, 5) + Face() +
             Path("M22 104 Q26 150 70 150 Q114 150 118 104 Q104 126 86 120 Q70 128 54 120 Q36 126 22 104 Z", Ermine, 5) +
             At(70, 40, 0.9, CrownMark(100));
    // The red robe with its ermine collar and a gold chain.
    o.body = Rect(8, 6, 84, 98, 24, Velvet) + Path("M8 30 Q8 6 30 4 L70 4 Q92 6 92 30 Q70 40 50 30 Q30 40 8 30 Z", Ermine, 5) +
             Circle(24, 18, 2.5, Pal::Ink, 0) + Circle(56, 14, 2.5, Pal::Ink, 0) + Circle(78, 22, 2.5, Pal::Ink, 0) +
             Stroked("M26 34 Q50 60 74 34", Gold, 5) + Circle(50, 56, 8, Gold, 4) + Rect(8, 86, 84, 18, 10, VelvetDark, 0);
    // The hand is the same circle at (15, 64) in all four outfits, drawn after the sleeve so that
    // it covers the cuff's end. Keep it there when changing a sleeve, so the hands stay alike from
    // skin to skin.
    o.arm = Rect(3, 4, 24, 56, 11, Velvet) + Rect(3, 44, 24, 12, 5, Ermine, 4) + Circle(15, 64, 12, Pal::Skin);
    // The boot's sole ends at y = 66, as it does in the other three outfits, so that all the skins
    // stand at the same level.
    o.leg = Rect(6, 4, 24, 50, 10, VelvetDark) + Path("M2 66 Q2 48 18 48 L30 48 Q38 50 36 66 Z", Gold, 5);
    return o;
}

Outfit Guard() {
    // The face goes first and the helmet over it. The helmet's lower edge arches up to y = 42 to
    // leave the face open, and the nose guard, 64 to 76 across, is centred on the frame's middle
    // at x = 70.
    Outfit o{"CourtGuard", "guard", "", "", "", ""};
    // A round silver helmet with a nose guard and a red plume, a brown moustache.
    o.head = Face() + Path("M14 74 Q14 18 70 16 Q126 18 126 74 L112 74 Q108 44 70 42 Q32 44 28 74 Z", "#C9CEDC") +
             Rect(64, 40, 12, 46, 5, "#C9CEDC", 4) + Path("M70 18 Q64 -4 86 -2 Q100 4 96 20 Q84 10 70 18 Z", Velvet, 5) +
             Path("M40 110 Q54 100 70 106 Q86 100 100 110 Q86 116 70 112 Q54 116 40 110 Z", Pal::HairBoy, 4);
    // A red tunic with a gold crown on the chest, a belt.
    o.body = Rect(10, 6, 80, 96, 24, Velvet) + Path("M34 6 L50 22 L66 6 Z", Pal::Cream, 4) + At(50, 58, 0.34, CrownMark(100)) +
             Rect(10, 72, 80, 12, 4, Pal::WoodDark, 4) + Rect(42, 70, 16, 16, 4, Gold, 4) + Rect(10, 86, 80, 16, 10, "#3F3A52", 0);
    o.arm = Rect(4, 4, 22, 56, 10, Velvet) + Rect(4, 44, 22, 10, 4, "#C9CEDC", 3) + Circle(15, 64, 12, Pal::Skin);
    o.leg = Rect(6, 4, 24, 50, 10, "#3F3A52") + Rect(2, 48, 34, 18, 8, Pal::Ink, 0);
    return o;
}

Outfit Jailer() {
    // The name is the key CourtPerson compares with, so it must stay the same as the one the
    // callers use.
    Outfit o{"CourtJailer", "jailer", "", "", "", ""};
    // A brown leather cap, bushy grey eyebrows and a stubbly grey beard.
    o.head = Face() + Path("M18 70 Q16 20 70 18 Q124 20 122 70 Q96 52 70 54 Q44 52 18 70 Z", "#7A4E2E") + Rect(60, 14, 20, 12, 6, "#5E3A22", 4) +
             Path("M26 106 Q30 146 70 146 Q110 146 114 106 Q98 124 70 120 Q42 124 26 106 Z", "#A9A2B4", 5) +
             Path("M30 70 L56 66 M84 66 L110 70", "none", 8);
    // A brown jerkin over a grey shirt, a wide belt with a big buckle.
    o.body = Rect(10, 6, 80, 96, 24, "#8A5A36") + Path("M36 6 L50 30 L64 6 Z", "#B7B2C4", 4) + Rect(10, 70, 80, 16, 4, "#3F3A52", 4) +
             Rect(40, 68, 20, 20, 4, "#C9CEDC", 4) + Rect(10, 88, 80, 14, 10, "#5E3A22", 0);
    o.arm = Rect(4, 4, 22, 56, 10, "#B7B2C4") + Circle(15, 64, 12, Pal::Skin);
    o.leg = Rect(6, 4, 24, 50, 10, "#5E3A22") + Rect(2, 48, 34, 18, 8, Pal::Ink, 0);
    return o;
}

Outfit Gardener() {
    // The hat is built up from the brim to the crown and then the green band, each covering the
    // joint below it. The apron's straps start at its top corners (22, 30) and (78, 30), so they
    // must move with the apron.
    Outfit o{"CourtGardener", "gardener", "", "", "", ""};
    // A wide straw hat, a ginger moustache, rosy cheeks.
    o.head = Face() + Ellipse(70, 40, 72, 14, Pal::Yellow) + Path("M34 42 Q34 4 70 4 Q106 4 106 42 Z", Pal::Yellow) + Rect(34, 30, 72, 10, 0, Pal::Green, 0) +
             Path("M42 108 Q56 98 70 104 Q84 98 98 108 Q84 114 70 110 Q56 114 42 108 Z", Pal::Orange, 4);
    // A green apron with a pocket over a checked shirt.
    o.body = Rect(10, 6, 80, 96, 24, Pal::Cream) + Line(30, 8, 30, 100, 4, "#E8A0A0") + Line(70, 8, 70, 100, 4, "#E8A0A0") +
             Path("M22 30 L78 30 L84 104 L16 104 Z", "#4DBF7A") + Rect(38, 56, 24, 18, 4, "#3FA366", 4) + Line(22, 30, 10, 8, 5, "#3FA366") +
             Line(78, 30, 90, 8, 5, "#3FA366");
    o.arm = Rect(4, 4, 22, 56, 10, Pal::Cream) + Line(4, 30, 26, 30, 4, "#E8A0A0") + Circle(15, 64, 12, Pal::Skin);
    o.leg = Rect(6, 4, 24, 50, 10, "#5A7A9E") + Rect(2, 48, 34, 18, 8, Pal::WoodDark, 4);
    return o;
}

// The one list of court people: WriteCourtRig and CourtPerson both read it, so a person added here
// reaches the rig and the pictures together. A picture in the theme still needs its own Piece
// line. The drawings are built afresh on each call.
std::vector<Outfit> Outfits() { return {King(), Guard(), Jailer(), Gardener()}; }

std::string ItemLetter() {
    // The envelope's flap lines meet at (100, 116) and the seal is centred at (100, 118), so it
    // hides the meeting point.
    std::string t = Path("M30 60 L170 60 L170 156 L30 156 Z", Pal::Cream) + Path("M30 60 L100 116 L170 60", "none", 6) +
                    Path("M30 156 L86 106 M170 156 L114 106", "none", 5);
    // The crown is placed by its base, not its middle. At scale 0.3 it is about 20 tall, so a base
    // at y = 128 puts it between 108 and 128, centred on the seal.
    t += Circle(100, 118, 30, Velvet) + Circle(100, 118, 21, VelvetDark, 0) + At(100, 128, 0.3, CrownMark(100, Gold));
    return t;
}
// A lemon: food for a hungry king, and far too sour.
std::string ItemLemon() {
    return Path("M40 112 Q34 100 46 90 Q78 58 124 62 Q158 66 168 96 Q176 104 168 116 Q150 150 104 152 Q60 152 46 126 Q36 122 40 112 Z", "#F5D547") +
           Path("M112 64 Q120 34 150 30 Q144 58 112 64 Z", Pal::Green, 5) + Ellipse(90, 92, 20, 8, "#FBEA93", 0);
}
// The runner covers x from -90 to 20 and the roll from -10 to 90, so the roll, drawn second, hides
// the runner's right end.
std::string ItemCarpet() { return At(100, 150, 1, At(-90, -24, 1, CourtCarpet(110)) + At(40, 0, 1, CourtCarpetRoll(100))); }

}  // namespace

Backdrop CourtHall(double floor, unsigned seed) {
    Backdrop b;
    // The floor's world height becomes a y in the picture, and the wall's furniture is measured up
    // from it. Moving the floor therefore moves the panels, windows and banners too, while the
    // cornice and chandelier keep their own world heights.
    const double fy = BY(floor);
    b.Add(Rect(0, 0, BackdropW, BackdropH, 0, Wall, 0));
    // Panels between gold pilasters, windows high up, banners between them.
    for (int i = 0; i < 5; ++i) {
        // Pilasters stand at x = 160, 480, 800 and so on, with the panels of the next loop halfway
        // between them.
        const double x = 160 + i * 320;
        b.Add(Rect(x - 34, 0, 68, fy, 0, "#8A79BE", 6) + Rect(x - 20, 0, 40, fy, 0, Gold, 0) + Rect(x - 44, fy - 70, 88, 70, 6, GoldDark, 6));
    }
    for (int i = 0; i < 4; ++i) {
        const double x = 320 + i * 320;
        // A panel reaches 110 px either side of its middle and a pilaster's base 44 px, so with
        // 160 px between their middles 6 px of wall is left.
        b.Add(Rect(x - 110, fy - 260, 220, 200, 16, WallDark, 6));
        // Only the two middle bays, at x = 640 and 960, get a window. Adding i to the seed gives
        // each its own cloud, and the same seed repeats the same hall.
        if (i == 1 || i == 2) b.Add(At(x, fy - 380, 1, TallWindow(190, 480, seed + i)));
    }
    // The banners hang 380 px from fy - 760, so their points end at fy - 380, level with the
    // window sills.
    for (double x : {BX(-4.0), BX(4.0)}) b.Add(At(x, fy - 760, 1, Banner(130, 380)));
    // The ceiling's gold cornice up high, and the chandelier hanging from it.
    b.Add(Rect(0, BY(10.6), BackdropW, 60, 0, GoldDark, 6) + Rect(0, BY(10.6) + 60, BackdropW, 24, 0, Gold, 6));
    // Court.h gives callers the ring's place as a perch, so a change to this position or scale
    // must be made there as well.
    b.Add(At(BX(0.4), BY(6.0), 1.1, Chandelier(360)));
    // The skirting and the chequered marble floor.
    b.Add(Rect(0, fy - 26, BackdropW, 34, 0, "#4A3D6B", 6));
    std::string tiles;
    const double tile = 100;
    // Rows are 60 px deep against 100 px wide tiles, which makes the floor look foreshortened.
    // They go on until a row would start below the picture, so the last one may hang over its
    // edge.
    for (int row = 0; fy + row * tile * 0.6 < BackdropH; ++row)
        for (int col = -1; col < 17; ++col) {
            // Odd rows shift right by half a tile. That is why columns start at -1: in row 1 that
            // tile covers -50 to 50 and fills the left edge.
            const double y = fy + row * tile * 0.6, x = col * tile + (row % 2) * tile / 2;
            // For column -1 the remainder can be -1, which still counts as true, so the two
            // colours keep alternating across zero.
            tiles += Rect(x, y, tile, tile * 0.6, 0, (col + row) % 2 ? "#F3E6D4" : "#D9C3D8", 0);
        }
    // The floor goes over the skirting, which reaches 8 px below fy, and the 8 px line then covers
    // that joint.
    b.Add(Rect(0, fy, BackdropW, BackdropH - fy, 0, "#F3E6D4", 0) + tiles + Line(0, fy + 4, BackdropW, fy + 4, 8));
    return b;
}

std::string CourtArch(double width, double height) {
    // Here w is half the width, which is also the radius of the outer arch. At 300 by 420 the
    // sides rise to -270 and the arch tops out at -420.
    const double w = width / 2, h = height;
    std::string t = Path("M" + Num(-w) + " 0 L" + Num(-w) + " " + Num(-h + w) + " A" + Num(w) + " " + Num(w) + " 0 0 1 " + Num(w) + " " +
                             Num(-h + w) + " L" + Num(w) + " 0 Z",
                         "#B7B2C4", 8);
    // The opening springs from the same height with a radius 34 px smaller, so the stone is 34 px
    // thick all round. The width must be more than 68 for an opening to remain.
    const double iw = w - 34;
    t += Path("M" + Num(-iw) + " 0 L" + Num(-iw) + " " + Num(-h + w) + " A" + Num(iw) + " " + Num(iw) + " 0 0 1 " + Num(iw) + " " +
                  Num(-h + w) + " L" + Num(iw) + " 0 Z",
              "#E9D7B8", 6);
    // The corridor beyond: a far window of light, the floor running back.
    t += Rect(-iw * 0.35, -h * 0.62, iw * 0.7, h * 0.36, 10, "#FFF4DC", 5) + Path("M" + Num(-iw) + " 0 L" + Num(-iw * 0.4) + " " + Num(-h * 0.2) +
                                                                                      " L" + Num(iw * 0.4) + " " + Num(-h * 0.2) + " L" + Num(iw) + " 0 Z",
                                                                                  "#D9C3D8", 5);
    // The drapes, tied back at the sides.
    for (int side : {-1, 1}) {
        // One path draws both drapes: taking away side times a distance moves towards the middle
        // from either edge. With iw = 116 the tied points fall at x = 98 and -98, and the gold
        // knots sit there, 0.42 of the height up.
        const double x = side * iw;
        t += Path("M" + Num(x) + " " + Num(-h + w * 0.6) + " Q" + Num(x - side * iw * 0.7) + " " + Num(-h * 0.55) + " " + Num(x - side * 18) +
                      " " + Num(-h * 0.42) + " Q" + Num(x - side * 30) + " " + Num(-h * 0.2) + " " + Num(x) + " 0 Z",
                  Velvet) +
             Circle(x - side * 16, -h * 0.42, 12, Gold, 4);
    }
    t += At(0, -h + w * 0.35, w / 160, CrownMark(100));
    return t;
}

std::string CourtSpear(double height) {
    // The spear is 400 units from butt to tip, so 300 px gives a scale of 0.75. The pennant flies
    // to the right only, out to x = 64 before scaling.
    const double s = height / 400;
    return At(0, 0, s, Rect(-7, -350, 14, 350, 6, Pal::Wood) + Path("M0 -400 L16 -360 L8 -346 L-8 -346 L-16 -360 Z", "#D8DCE8", 5) +
                           Rect(-18, -352, 36, 12, 5, Gold, 4) + Path("M8 -338 L64 -326 L8 -308 Z", Velvet, 4));
}

std::string CourtThrone(double height) {
    // The throne is 400 units tall to about the top of its back; the crown's jewel rises to about
    // -421, so leave a little more room than the height passed in.
    const double s = height / 400;
    std::string t;
    // The dais: two shallow steps.
    t += Rect(-170, -40, 340, 40, 6, VelvetDark) + Rect(-140, -70, 280, 32, 6, Velvet) + Line(-160, -20, 160, -20, 4, Gold);
    // The back, high and rounded with a crown on top, the seat and the legs.
    t += Path("M-80 -160 L-80 -340 Q-80 -390 0 -396 Q80 -390 80 -340 L80 -160 Z", Gold) +
         Path("M-56 -170 L-56 -330 Q-56 -366 0 -370 Q56 -366 56 -330 L56 -170 Z", Velvet, 5) + At(0, -388, 0.5, CrownMark(100));
    t += Rect(-100, -70, 20, 90, 6, GoldDark) + Rect(80, -70, 20, 90, 6, GoldDark);
    t += Rect(-110, -172, 220, 40, 14, Velvet) + Rect(-112, -140, 224, 22, 8, Gold);
    // The arms run from -232 to -162 and so sink 10 units into the cushion, whose top is at -172,
    // leaving no gap.
    t += Rect(-118, -232, 30, 70, 10, Gold) + Rect(88, -232, 30, 70, 10, Gold) + Circle(-103, -236, 14, Gold, 5) + Circle(103, -236, 14, Gold, 5);
    return At(0, 0, s, t);
}

std::string CourtCarpet(double width) {
    // Only the length follows the width; the 60 px depth, the 18 px slant and the stroke widths
    // stay fixed, so runners of different lengths match. The gold stripes need a width over 30, or
    // they would run backwards.
    const double w = width;
    return Path("M0 30 L18 -30 L" + Num(w) + " -30 L" + Num(w - 18) + " 30 Z", Velvet, 6) +
           Stroked("M12 20 L" + Num(w - 18) + " 20 M22 -20 L" + Num(w - 8) + " -20", Gold, 5);
}

std::string CourtCarpetRoll(double diameter) {
    // The centre is one radius above y = 0, so the roll rests on the floor at any size. The gold
    // arc's ends lie on the rim, since 0.8 and 0.6 of the radius make a right triangle with it.
    const double r = diameter / 2;
    return Circle(0, -r, r, Velvet) + Circle(0, -r, r * 0.66, VelvetDark, 4) + Circle(0, -r, r * 0.33, Velvet, 4) + Stroked("M" + Num(-r * 0.8) + " " + Num(-r * 1.6) + " A" + Num(r * 0.9) + " " +
                                                                            Num(r * 0.9) + " 0 0 1 " + Num(r * 0.8) + " " + Num(-r * 1.6),
                                                                        Gold, 4);
}

std::string CourtPlate(double width, bool cake) {
    const double s = width / 100;
    std::string t = Ellipse(0, 0, 50, 14, Gold) + Ellipse(0, -2, 34, 8, "#FBDD85", 3);
    // The plate is centred on the origin but the cake rises from it, up to -58 for the cherry.
    // Without a cake, four crumbs at fixed spots lie within the inner dish.
    if (cake)
        t += Path("M-26 -4 L-26 -40 L26 -40 L26 -4 Z", Pal::Pink) + Path("M-26 -40 Q0 -52 26 -40 L26 -30 Q0 -22 -26 -30 Z", Pal::Cream, 5) +
             Circle(0, -50, 8, Pal::Red, 4);
    else
        for (auto [x, y] : std::vector<std::pair<double, double>>{{-14, -4}, {6, -6}, {18, -2}, {-4, 0}})
            t += Circle(x, y, 3.5, "#E7B77A", 0);
    return At(0, 0, s, t);
}

std::string CourtSideTable(double height) {
    // The 200 units include space above the table: the top is at -150, so a 200 px table carries
    // its plate at y = -150. The cloth is drawn last and hides the post's upper end.
    const double s = height / 200;
    std::string t = Rect(-8, -150, 16, 130, 6, GoldDark) + Path("M-50 0 Q-40 -24 0 -24 Q40 -24 50 0 Z", GoldDark);
    t += Path("M-80 -150 L80 -150 L70 -100 Q40 -90 30 -110 Q0 -90 -30 -110 Q-40 -90 -70 -100 Z", Pal::Cream);
    return At(0, 0, s, t);
}

std::string CourtSceptre(double length) {
    // The shaft's butt is at -100 but the point beyond the jewel reaches 124, so the drawing
    // extends further right than left.
    const double s = length / 200;
    return At(0, 0, s, Rect(-90, -7, 170, 14, 7, Gold) + Rect(-100, -11, 20, 22, 6, GoldDark) + Circle(88, 0, 18, Velvet) +
                           Circle(83, -5, 5, "#F59A94", 0) + Path("M104 -14 L124 0 L104 14 Z", Gold, 5));
}

std::string CourtMap(double width) {
    // The 300 units are the sheet alone; the wooden rollers stick out 12 more on each side.
    const double s = width / 300;
    std::string t = Rect(-150, -110, 300, 220, 10, Pal::Cream, 6) + Rect(-162, -120, 24, 240, 12, Pal::Wood) + Rect(138, -120, 24, 240, 12, Pal::Wood);
    // The castle on its hill, the ground line, the dungeon's rooms below it.
    t += Rect(-70, -70, 140, 60, 4, "#D9C3D8", 5) + Rect(-90, -92, 40, 82, 4, "#D9C3D8", 5) + Rect(50, -92, 40, 82, 4, "#D9C3D8", 5) +
         Path("M-94 -92 L-70 -112 L-46 -92 Z M46 -92 L70 -112 L94 -92 Z", Velvet, 4);
    // The ground line is at y = -10, where the keep and both towers end; move them together.
    t += Line(-130, -10, 130, -10, 5, GoldDark);
    // The passage is drawn before the rooms, so the lower room covers its last stretch and it
    // seems to end at the wall.
    t += Stroked("M0 -10 L0 30 L-60 30 L-60 70", Pal::Ink, 4) + Rect(-96, 50, 70, 44, 6, "#B7B2C4", 4) + Rect(20, 18, 90, 40, 6, "#B7B2C4", 4);
    // The key, marked in the lower room.
    t += Circle(-74, 72, 9, Gold, 4) + Line(-65, 72, -40, 72, 5) + Line(-46, 72, -46, 82, 4) + Circle(-60, 72, 34, "none", 5);
    return At(0, 0, s, t);
}

void WriteCourtRig(const fs::path& res) { WriteOutfitRig(res, "Court", "court.json", Outfits()); }

std::string CourtPerson(const std::string& skin, double height) {
    // The name must match exactly. An unknown one gives an empty string, which draws nothing and
    // raises no error, so a misspelt skin shows up only as a blank picture.
    for (const Outfit& o : Outfits())
        if (o.name == skin) return OutfitPerson(o, height);
    return "";
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Court) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Rig(WriteCourtRig);
    theme.Item("courtletter", ItemLetter);
    theme.Item("courtcarpet", ItemCarpet);
    theme.Item("courtlemon", ItemLemon);
    // The hall is drawn from its top left corner, so it is shifted left by half its width and up
    // by its full height to stand on the origin like the props.
    theme.Piece("backdrop", "court-hall", [] { return At(-BackdropW / 2.0, -BackdropH, 1, CourtHall(-3).body); }, BackdropW, BackdropH);
    theme.Piece("court", "arch", [] { return CourtArch(300, 420); }, 310, 430);
    theme.Piece("court", "spear", [] { return CourtSpear(300); }, 80, 310);
    theme.Piece("court", "throne", [] { return CourtThrone(300); }, 270, 310);
    // The runner is raised 30 px so that its lower edge rests on y = 0. It ends at x = 100, just
    // where the 60 px roll centred on 130 begins.
    theme.Piece("court", "carpet", [] { return At(-200, -30, 1, CourtCarpet(300)) + At(130, 0, 1, CourtCarpetRoll(60)); }, 400, 80);
    theme.Piece("court", "side-table", [] { return CourtSideTable(200) + At(0, -150, 1.1, CourtPlate(100, true)); }, 180, 240);
    // The sceptre and the map are drawn about their centres rather than standing on the origin,
    // and these two pieces carry the final true.
    theme.Piece("court", "sceptre", [] { return CourtSceptre(200); }, 240, 60, true);
    theme.Piece("court", "map", [] { return CourtMap(300); }, 340, 250, true);
    theme.Piece("people", "court-king", [] { return CourtPerson("CourtKing", 280); }, 200, 290);
    theme.Piece("people", "court-guard", [] { return CourtPerson("CourtGuard", 280); }, 200, 290);
    theme.Piece("people", "court-jailer", [] { return CourtPerson("CourtJailer", 280); }, 200, 290);
    theme.Piece("people", "court-gardener", [] { return CourtPerson("CourtGardener", 280); }, 220, 290);
}
