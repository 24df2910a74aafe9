#include "Items.h"

#include "Svg.h"

namespace Art {

namespace {

std::string ItemPlank() {
    return Rect(10, 80, 180, 40, 8, Pal::Wood) + Line(30, 92, 90, 92, 4, Pal::WoodDark) +
           Line(110, 108, 170, 108, 4, Pal::WoodDark) + Circle(24, 100, 4, Pal::WoodDark, 0) +
           Circle(176, 100, 4, Pal::WoodDark, 0);
}
std::string ItemPole() {
    return Path("M40 180 L160 20", "none", 14) + Line(40, 180, 160, 20, 8, Pal::Wood) + Ellipse(160, 20, 10, 10, Pal::Red, 4);
}
std::string ItemLadder() {
    std::string s = Rect(40, 10, 22, 180, 8, Pal::Wood) + Rect(138, 10, 22, 180, 8, Pal::Wood);
    for (int i = 0; i < 5; ++i) s += Rect(58, 30 + i * 34, 84, 14, 5, Pal::WoodDark, 4);
    return s;
}
std::string ItemBalloon() {
    return Path("M100 140 Q90 165 104 190", "none", 4) + Ellipse(100, 75, 56, 66, Pal::Red) +
           Path("M92 139 L108 139 L100 150 Z", Pal::Red, 4) + Ellipse(80, 52, 12, 18, "#F59A94", 0);
}
std::string ItemKey() {
    return Circle(58, 100, 34, Pal::Yellow) + Circle(58, 100, 13, Pal::Cream, 5) +
           Path("M90 92 L180 92 L180 108 L164 108 L164 128 L148 128 L148 108 L134 108 L134 122 L120 122 L120 108 L90 108 Z",
                Pal::Yellow);
}
std::string ItemHammer() {
    return Group("rotate(-30 100 100)", Rect(90, 70, 20, 120, 8, Pal::Wood) + Rect(50, 30, 100, 50, 10, Pal::StoneDark) +
                                            Rect(56, 36, 40, 12, 6, Pal::Stone, 0));
}
std::string ItemSpring() {
    std::string s = Rect(40, 168, 120, 18, 6, Pal::StoneDark);
    std::string d = "M60 168";
    for (int i = 0; i < 6; ++i) d += " L140 " + Num(160 - i * 22) + " L60 " + Num(149 - i * 22);
    s += Path(d, "none", 12) + "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + Pal::Stone +
         "\" stroke-width=\"6\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    return s + Rect(40, 14, 120, 18, 6, Pal::Red);
}
std::string ItemBoat() {
    return Path("M14 110 L186 110 L160 160 Q100 176 40 160 Z", Pal::Wood) + Line(40, 132, 160, 132, 4, Pal::WoodDark) +
           Rect(94, 30, 10, 80, 4, Pal::WoodDark, 4) + Path("M108 34 L170 96 L108 96 Z", Pal::Cream);
}
std::string ItemFlippers() {
    std::string fin = Path("M0 0 Q-26 70 -34 110 Q0 126 34 110 Q26 70 0 0 Z", Pal::Green) + Ellipse(0, 18, 16, 20, Pal::Blue, 5);
    return Group("translate(64 54) rotate(-12)", fin) + Group("translate(136 54) rotate(12)", fin);
}
std::string ItemMeat() {
    return Rect(130, 90, 56, 20, 10, Pal::Cream) + Circle(184, 88, 12, Pal::Cream, 5) + Circle(184, 112, 12, Pal::Cream, 5) +
           Ellipse(82, 100, 66, 54, "#D9544A") + Ellipse(66, 84, 22, 14, "#F08A7E", 0);
}
std::string ItemStick() {
    return Path("M30 176 Q80 110 168 28", "none", 16) +
           "<path d=\"M30 176 Q80 110 168 28\" fill=\"none\" stroke=\"#A8713F\" stroke-width=\"8\" stroke-linecap=\"round\"/>" +
           Path("M104 96 L134 104", "none", 8) + Ellipse(140, 104, 12, 7, Pal::Green, 4);
}
std::string ItemRope() {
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
    return Path("M30 70 L30 150 Q100 184 170 150 L170 70 Z", Pal::Red) + Ellipse(100, 70, 70, 24, Pal::Cream) +
           Path("M40 92 L70 150 L100 100 L130 150 L160 92", "none", 5) + Line(120, 40, 176, 6, 8) +
           Circle(178, 6, 8, Pal::Cream, 4);
}
std::string ItemStones() {
    return Ellipse(40, 140, 34, 20, Pal::Stone) + Ellipse(100, 112, 34, 20, Pal::Stone) + Ellipse(160, 84, 34, 20, Pal::Stone) +
           Ellipse(34, 134, 14, 6, Pal::White, 0) + Ellipse(94, 106, 14, 6, Pal::White, 0) + Ellipse(154, 78, 14, 6, Pal::White, 0);
}
std::string ItemUmbrella() {
    return Line(100, 60, 100, 170, 8) + Path("M100 170 Q100 190 82 186", "none", 8) +
           Path("M10 90 Q100 -10 190 90 Q167 74 145 90 Q122 74 100 90 Q77 74 55 90 Q32 74 10 90 Z", Pal::Purple);
}
std::string ItemCart() {
    return Path("M20 60 L180 60 L160 140 L40 140 Z", Pal::StoneDark) + Rect(34, 46, 132, 18, 6, Pal::Stone) +
           Circle(62, 150, 22, Pal::Ink, 0) + Circle(62, 150, 12, Pal::Stone, 4) + Circle(138, 150, 22, Pal::Ink, 0) +
           Circle(138, 150, 12, Pal::Stone, 4) + Path("M60 60 Q70 30 90 42 Q110 22 126 44 Q146 36 148 60 Z", Pal::Yellow);
}
std::string ItemBrick() {
    return Rect(20, 60, 160, 80, 10, "#C8745A") + Line(40, 100, 160, 100, 4, "#9E5240") + Line(100, 60, 100, 100, 4, "#9E5240");
}
std::string ItemNote() {
    return Path("M80 150 L80 40 L150 24 L150 130", "none", 10) + Ellipse(64, 152, 24, 18, Pal::Purple) +
           Ellipse(134, 134, 24, 18, Pal::Purple);
}
std::string ItemEgg() {  // the golden egg of the village
    return Ellipse(100, 110, 60, 78, Pal::Yellow) + Ellipse(80, 80, 14, 22, "#FCE7A0", 0) +
           Path("M50 120 L70 104 L90 122 L110 104 L130 122 L150 106", "none", 5);
}
std::string ItemBars() {  // window bars, see-through between them
    std::string s = Rect(8, 8, 184, 184, 14, "none", 10);
    for (int i = 0; i < 4; ++i) s += Rect(36 + i * 38, 10, 14, 180, 6, Pal::StoneDark, 4);
    return s + Rect(10, 92, 180, 14, 6, Pal::StoneDark, 4);
}

}  // namespace

std::map<std::string, std::function<std::string()>> Items() {
    return {{"plank", ItemPlank},     {"pole", ItemPole},   {"ladder", ItemLadder}, {"balloon", ItemBalloon},
            {"key", ItemKey},         {"hammer", ItemHammer}, {"spring", ItemSpring}, {"boat", ItemBoat},
            {"flippers", ItemFlippers}, {"meat", ItemMeat}, {"stick", ItemStick},   {"rope", ItemRope},
            {"harp", ItemHarp},       {"drum", ItemDrum},   {"stones", ItemStones}, {"umbrella", ItemUmbrella},
            {"cart", ItemCart},       {"brick", ItemBrick}, {"note", ItemNote},     {"egg", ItemEgg},
            {"bars", ItemBars}};
}

// The picture a player taps: the item on a cream card, 256 x 256.
std::string OptionCard(const std::string& item) {
    return Document(256, 256, Rect(8, 8, 240, 240, 36, Pal::Cream, 8) + Rect(20, 20, 216, 216, 28, "#FBE6BE", 0) +
                                  Group("translate(28 28)", item));
}

// A prop: the item alone, w x h pixels, the 200 box stretched to it.
std::string Prop(const std::string& item, int w, int h) {
    return Document(w, h, Group("scale(" + Num(w / 200.0) + " " + Num(h / 200.0) + ")", item));
}

}  // namespace Art
