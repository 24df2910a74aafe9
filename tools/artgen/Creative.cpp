/*
 * Draws the art for two small games and some shared promotion pictures, and saves it as SVG files
 * under a resource folder. The Item functions return bare SVG fragments laid out for a 200 x 200
 * box, so one drawing can be scaled and framed as an option card, a prop, an icon or part of an
 * end card. The backdrop, icon, card and button functions return finished documents.
 * WriteCreativeArt calls them with their texts and colours, takes further objects from the Items
 * table and writes the results. Order inside a fragment is depth: later shapes paint over earlier
 * ones.
 */
#include "Creative.h"

#include <fstream>
#include <utility>
#include <vector>

#include "Items.h"
#include "Lettering.h"
#include "kit/Kit.h"
#include "Svg.h"
#include "Ui.h"

namespace Art {

namespace fs = std::filesystem;

namespace {

std::string ItemPipe() {  // an elbow pipe
    // The two darker sleeves follow the pipe body so that they cover its open ends. They stand out
    // 10 beyond it on both sides: the body is 60 thick, the sleeves 80.
    return Path("M20 70 L120 70 Q180 70 180 130 L180 190 L120 190 L120 140 Q120 130 110 130 L20 130 Z", Pal::Green) +
           Rect(8, 60, 28, 80, 8, "#3FA066") + Rect(110, 172, 80, 26, 8, "#3FA066") + Line(40, 88, 100, 88, 6, "#8BE0AE");
}
std::string ItemValve() {
    // The stem starts at y 110, inside the wheel that ends at y 142, so the wheel has to be
    // painted after it.
    return Rect(88, 110, 24, 80, 6, Pal::StoneDark) + Circle(100, 80, 62, Pal::Red, 8) + Circle(100, 80, 18, Pal::Cream) +
           Line(100, 22, 100, 138, 10, Pal::Cream) + Line(42, 80, 158, 80, 10, Pal::Cream);
}
std::string ItemSponge() {
    return Rect(30, 60, 140, 90, 20, Pal::Yellow) + Circle(70, 90, 10, "#E0AE2E", 0) + Circle(120, 80, 8, "#E0AE2E", 0) +
           Circle(140, 120, 11, "#E0AE2E", 0) + Circle(90, 126, 7, "#E0AE2E", 0);
}
std::string ItemBucket() {
    return Path("M40 70 L160 70 L144 180 L56 180 Z", Pal::Blue) + Path("M40 70 Q100 0 160 70", "none", 8) +
           Ellipse(100, 70, 60, 14, "#86B4F0") + Path("M118 120 L150 188", "none", 6);  // the crack it leaks from
}
std::string ItemFlowerDry() {
    return Path("M100 190 Q96 140 110 100", "none", 10) + Ellipse(120, 96, 34, 18, "#B59A6A") + Ellipse(82, 150, 22, 10, "#9C8A5E");
}
std::string ItemFlowerBloom() {
    std::string petals;
    // One petal above the flower's head is turned about (100, 70) in steps of 60 degrees. Its
    // inner end, at y 64, disappears under the yellow centre, which is painted last.
    for (int i = 0; i < 6; ++i) petals += Group("rotate(" + std::to_string(i * 60) + " 100 70)", Ellipse(100, 30, 22, 34, Pal::Pink));
    return Path("M100 190 L100 90", "none", 10) + Ellipse(70, 150, 26, 12, Pal::Green) + petals + Circle(100, 70, 22, Pal::Yellow);
}
std::string ItemDrop() { return Path("M100 20 Q160 110 140 150 Q100 200 60 150 Q40 110 100 20 Z", Pal::Water) + Ellipse(84, 120, 10, 18, Pal::WaterLight, 0); }
std::string ItemCrate() {
    // The outline is stroked a second time, unfilled, so that the brace does not cut into it.
    return Rect(20, 20, 160, 160, 12, Pal::Wood) + Line(30, 30, 170, 170, 10, Pal::WoodDark) + Rect(20, 20, 160, 160, 12, "none", 8);
}
std::string ItemFlag() {  // the finish line
    std::string s = Rect(30, 10, 12, 180, 4, Pal::StoneDark, 4) + Rect(42, 14, 130, 80, 6, Pal::White);
    // Two rows of four cells, 32.5 x 40, fill the 130 x 80 cloth exactly. Cells with an even row
    // plus column are inked: 0 and 2 above, 1 and 3 below.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            if ((r + c) % 2 == 0) s += Rect(42 + c * 32.5, 14 + r * 40, 32.5, 40, 0, Pal::Ink, 0);
    return s;
}

using Kit::BX;
using Kit::BY;
constexpr double BW = Kit::BackdropW, BH = Kit::BackdropH;

std::string BackgroundPipes() {  // a greenhouse: glass panes, a shelf of pots, the floor at y -3
    std::string defs = VerticalGradient("glass", "#CDEFE3", "#F1FBF6");
    // The glass reaches 20 pixels past the picture on each side, so its edges stay out of view.
    std::string b = "<rect x=\"-20\" y=\"-20\" width=\"" + Num(BW + 40) + "\" height=\"" + Num(BH + 40) + "\" fill=\"url(#glass)\"/>";
    for (double x = BX(-7.2); x < BW; x += 180) b += Line(x, -20, x, BY(-3.0), 8, "#A7D8C4");
    for (double y = BY(8.6); y < BY(-3.0); y += 280) b += Line(-20, y, BW + 20, y, 8, "#A7D8C4");
    b += Rect(-20, BY(1.6), BW + 40, 26, 6, Pal::Wood);
    // Subtracting the pot's height of 90 from the shelf's top makes the pots stand on it. The row
    // begins one step of 210 early to fill the left side.
    for (double x = BX(-4.8) - 210; x < BW; x += 210) b += Rect(x, BY(1.6) - 90, 80, 90, 14, Pal::Orange);  // pots on the shelf
    b += Kit::Ground(Kit::GroundKind::Floor, -3.0, 2);
    return Document(Kit::BackdropW, Kit::BackdropH, b, defs);
}

std::string BackgroundRoofs() {  // a city at dusk; two roofs with a gap at x -0.6..0.8, roof top y -3
    Kit::Backdrop k = Kit::Sky(Kit::SkyKind::Dusk, 5);
    // Towers 150 wide at steps of 160 leave gaps of 10. Their tops cycle through three heights, 0,
    // 140 and 280 pixels above the lowest.
    for (int i = 0; i < 11; ++i)
        k.Add(Rect(BX(-8.2) + i * 160, BY(-0.2) - (i % 3) * 140, 150, BH, 8, "#5E4A86", 0));
    const double roof = BY(-3.0);
    k.Add(Rect(-20, roof, BX(-0.6) + 20, BH, 0, "#B7B2C4") + Rect(BX(0.8), roof, BW - BX(0.8) + 20, BH, 0, "#B7B2C4"));
    // The ledges overhang the gap by 6 pixels on either side, so it looks 12 narrower there than
    // between the walls below.
    k.Add(Rect(-20, roof - 10, BX(-0.6) + 26, 30, 6, Pal::StoneDark) + Rect(BX(0.8) - 6, roof - 10, BW, 30, 6, Pal::StoneDark));
    // The column number, recovered from x, picks the window's row: even columns sit 120 below the
    // roof, odd ones 280.
    for (double x = BX(-7.6); x < BX(-1.2); x += 110) k.Add(Rect(x, roof + 120 + (int((x - BX(-7.6)) / 110) % 2) * 160, 70, 90, 8, Pal::Yellow));
    for (double x = BX(1.2); x < BW - 60; x += 120) k.Add(Rect(x, roof + 200 + (int((x - BX(1.2)) / 120) % 2) * 120, 70, 90, 8, Pal::Yellow));
    return k.Svg();
}

// The store icon of a sibling game: a rounded square, 256 x 256.
std::string AppIcon(const char* fill, const std::string& item, Font& font, const std::string& initials) {
    // The ink shape is the tile moved down by 6, which leaves a dark lip below it. At scale 0.8
    // the item is 160 wide and spans x 48 to 208, centred above the initials.
    return Document(256, 256, Rect(10, 14, 236, 236, 56, Pal::Ink, 0) + Rect(10, 8, 236, 236, 56, fill, 8) +
                                  Group("translate(48 24) scale(0.8)", item) + Lettering(font, initials, 128, 230, 52, Pal::Cream, 2));
}

// The closing card of a creative level: the game's name and pitch, 900 x 560.
std::string EndCard(Font& font, const std::string& title, const std::string& pitch, const char* fill, const std::string& item) {
    return Document(900, 560, Rect(14, 26, 872, 520, 60, Pal::Ink, 0) + Rect(14, 14, 872, 520, 60, Pal::Cream, 8) +
                                  Rect(40, 40, 820, 170, 44, fill, 6) + Lettering(font, title, 450, 158, 96, Pal::Cream, 3) +
                                  Lettering(font, pitch, 450, 290, 48, Pal::Yellow, 2) +
                                  Group("translate(360 320) scale(0.9)", item));
}

std::string GetButton(Font& font, const char* fill) {  // 560 x 180
    // The gloss passes a colour that closes the fill attribute and adds a fill-opacity, so it
    // relies on the helper writing the colour out unescaped.
    return Document(560, 180, Rect(10, 22, 540, 150, 70, Pal::Ink, 0) + Rect(10, 10, 540, 150, 70, fill, 8) +
                                  Ellipse(280, 44, 200, 18, "#FFFFFF\" fill-opacity=\"0.3", 0) +
                                  Lettering(font, "PLAY FREE", 280, 112, 72, Pal::Cream, 3));
}

}  // namespace

void WriteCreativeArt(const fs::path& res, Font& font) {
    auto put = [&](const std::string& file, const std::string& svg) {
        // An output stream does not create folders, so the parent must exist before the file is
        // opened.
        fs::create_directories((res / file).parent_path());
        std::ofstream(res / file) << svg;
    };
    put("Art/Creative1/bg.svg", BackgroundPipes());
    put("Art/Creative1/icon.svg", AppIcon(Pal::Green, ItemPipe(), font, "PP"));
    put("Art/Creative1/endcard.svg", EndCard(font, "Pipe Pals", "Turn pipes, save flowers!", Pal::Green, ItemFlowerBloom()));
    put("Art/Creative1/btn_get.svg", GetButton(font, Pal::Green));
    for (auto& [name, item] : std::vector<std::pair<std::string, std::string>>{
             {"pipe", ItemPipe()}, {"valve", ItemValve()}, {"sponge", ItemSponge()}, {"bucket", ItemBucket()}}) {
        put("Art/Creative1/opt_" + name + ".svg", OptionCard(item));
        put("Art/Creative1/" + name + ".svg", Prop(item, 160, 160));
    }
    put("Art/Creative1/flower_dry.svg", Prop(ItemFlowerDry(), 180, 180));
    put("Art/Creative1/flower.svg", Prop(ItemFlowerBloom(), 180, 180));
    put("Art/Creative1/drop.svg", Prop(ItemDrop(), 80, 80));
    put("Art/Creative2/bg.svg", BackgroundRoofs());
    put("Art/Creative2/icon.svg", AppIcon(Pal::Purple, ItemFlag(), font, "RD"));
    put("Art/Creative2/endcard.svg", EndCard(font, "Rooftop Dash", "Jump the roofs, never stop!", Pal::Purple, ItemFlag()));
    put("Art/Creative2/btn_get.svg", GetButton(font, Pal::Orange));
    // Each Items call builds the whole table anew. A name it lacks would yield an empty function,
    // and calling that throws std::bad_function_call.
    for (auto& [name, item] : std::vector<std::pair<std::string, std::string>>{
             {"spring", Items()["spring"]()}, {"umbrella", Items()["umbrella"]()}, {"rope", Items()["rope"]()},
             {"crate", ItemCrate()}}) {
        put("Art/Creative2/opt_" + name + ".svg", OptionCard(item));
        put("Art/Creative2/" + name + ".svg", Prop(item, 160, 160));
    }
    put("Art/Creative2/flag.svg", Prop(ItemFlag(), 160, 160));
    // Shared by the promotion views: the icon shown while a real one cannot be fetched,
    // the more-games button and the overlay's bar.
    put("Art/CreativeUI/icon_default.svg", AppIcon(Pal::Orange, Items()["note"](), font, "K"));
    put("Art/CreativeUI/btn_more.svg", Button(Rect(58, 58, 44, 44, 12, Pal::Yellow, 5) + Rect(118, 58, 44, 44, 12, Pal::Pink, 5) +
                                                  Rect(58, 114, 44, 44, 12, Pal::Green, 5) + Rect(118, 114, 44, 44, 12, Pal::Blue, 5),
                                              Pal::Orange));
    // The panel starts at -10 and is 1100 wide, so its top and side edges fall outside the picture
    // and the lower edge, at y 180, remains as the visible border.
    put("Art/CreativeUI/bar.svg", Document(1080, 200, Rect(-10, -10, 1100, 200, 40, Pal::Ink, 0) + Rect(-10, -10, 1100, 190, 40, Pal::Cream, 8)));
}

}  // namespace Art
