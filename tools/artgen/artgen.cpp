// Kestrun art generator: writes the game's vector art as SVG files (and the
// character rigs that hang those pictures on bones) into a Resources folder.
//
//   artgen <Resources folder> [font.ttf]
//
// One palette and one outline for everything: flat fills, a soft plum outline
// with round joins, a lighter top highlight on round things. Text (the logo,
// "Game Over") is turned into outlines from a DejaVu font with FreeType, so the
// SVGs carry no <text> and need no font at run time.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace fs = std::filesystem;

namespace {

// ---- palette ------------------------------------------------------------------------
namespace Pal {
// Stroke() and Line()'s default take this colour, and so do the drop shadows under buttons, cards
// and panels, so a change here recolours outlines across the whole set. The entries are plain C
// strings that get spliced into attributes, so a chain of + has to begin with a std::string.
const char* Ink = "#3B2F4A";       // outline
const char* Cream = "#FFF4DC";
const char* White = "#FFFFFF";
const char* Sky = "#A8DFF5";
const char* SkyLow = "#E3F6FB";
const char* Grass = "#8CCB5E";
const char* GrassDark = "#5FA347";
const char* Water = "#4FB3D9";
const char* WaterLight = "#86D0EA";
const char* Wood = "#C98B52";
const char* WoodDark = "#8E5A33";
// The lock's shackle and the two roofs of the dusk city spell this grey out as a literal instead
// of using the name. Other drawings do the same with Purple, Wood, Yellow and White, so a palette
// edit does not reach those places by itself.
const char* Stone = "#B7B2C4";
const char* StoneDark = "#8A84A0";
const char* Red = "#E8615A";
const char* Yellow = "#F7C948";
const char* Orange = "#F39A4A";
const char* Pink = "#F4A6C0";
const char* Purple = "#8E6CC8";
const char* Blue = "#4C8BE0";
const char* Skin = "#F6C9A0";
const char* HairBoy = "#6B4226";
const char* HairGirl = "#E0883A";
const char* Green = "#4DBF7A";
const char* Cave = "#4A3F63";
const char* CaveLight = "#6C5F8A";
const char* Lava = "#F26B3A";
}  // namespace Pal

std::string Num(double v) {
    std::ostringstream s;
    s << std::round(v * 10) / 10;
    return s.str();
}

// The result begins with a space because it is pasted straight behind the last attribute of an
// open tag. Half of the width falls outside the shape, so a 6 px outline makes the shape 3 px
// bigger on each side, which matters near the edge of a picture.
std::string Stroke(double width = 6) {
    return " stroke=\"" + std::string(Pal::Ink) + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

// A stroke width of 0 leaves the outline attributes out altogether, which is how highlights,
// shadows and inner panels are drawn. The fill goes between the quotes unescaped, and a few
// callers rely on that to add an opacity attribute. Circle, Ellipse and Path follow the same two
// rules.
std::string Rect(double x, double y, double w, double h, double r, const std::string& fill, double sw = 6) {
    return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\" rx=\"" +
           Num(r) + "\" fill=\"" + fill + "\"" + (sw > 0 ? Stroke(sw) : "") + "/>";
}
std::string Circle(double cx, double cy, double r, const std::string& fill, double sw = 6) {
    return "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\" fill=\"" + fill + "\"" +
           (sw > 0 ? Stroke(sw) : "") + "/>";
}
std::string Ellipse(double cx, double cy, double rx, double ry, const std::string& fill, double sw = 6) {
    return "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) +
           "\" fill=\"" + fill + "\"" + (sw > 0 ? Stroke(sw) : "") + "/>";
}
// With fill "none" just the outline is left. Two-tone strokes are built from that: first the path
// in wide ink, then the same curve again, narrower and coloured. A 16 px stroke under an 8 px one
// leaves a dark rim of 4 px on each side.
std::string Path(const std::string& d, const std::string& fill, double sw = 6) {
    return "<path d=\"" + d + "\" fill=\"" + fill + "\"" + (sw > 0 ? Stroke(sw) : "") + "/>";
}
// The colour given here is that of the stroke itself, so a line has no ink rim unless a wider one
// is laid beneath it. Round caps reach half the width past both end points: a 24 px line starting
// at x 74 and running level would begin at x 62.
std::string Line(double x1, double y1, double x2, double y2, double sw, const char* color = Pal::Ink) {
    return "<path d=\"M" + Num(x1) + " " + Num(y1) + " L" + Num(x2) + " " + Num(y2) + "\" fill=\"none\" stroke=\"" +
           color + "\" stroke-width=\"" + Num(sw) + "\" stroke-linecap=\"round\"/>";
}
// The transform applies to outlines as well as shapes, so a body scaled by 0.8 has its 6 px
// outline drawn at 4.8 px. With "translate(...) rotate(...)" the body is turned about its own
// origin first and then moved.
std::string Group(const std::string& transform, const std::string& body) {
    return "<g transform=\"" + transform + "\">" + body + "</g>";
}

// Wraps a body of shapes into a complete SVG. Shapes are painted in the order they stand in the
// body, so callers put the back of the picture first. A vw or vh of 0 means the view box takes w
// or h, which makes one user unit one pixel.
std::string Document(int w, int h, const std::string& body, const std::string& defs = "", int vw = 0, int vh = 0) {
    std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                    std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(vw ? vw : w) + " " +
                    std::to_string(vh ? vh : h) + "\">\n";
    if (!defs.empty()) s += "<defs>" + defs + "</defs>\n";
    return s + body + "\n</svg>\n";
}

// The ends run from 0 to 1 of the filled shape's own box, so the blend always spans the full
// height of whatever uses it. The id has to match the url(#id) in that shape's fill, and the
// returned text belongs in Document's defs argument.
std::string VerticalGradient(const std::string& id, const std::string& top, const std::string& bottom) {
    return "<linearGradient id=\"" + id + "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + top +
           "\"/><stop offset=\"1\" stop-color=\"" + bottom + "\"/></linearGradient>";
}

// ---- text as outlines ---------------------------------------------------------------

struct Font {
    // These two handles are owned by this object and freed in its destructor. Hand a Font around
    // by reference, as the writers below do, because a copy would hold the same handles and free
    // them a second time.
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    bool ok = false;
    explicit Font(const std::string& file) {
        // The steps short-circuit, so the face is opened only with a working library and sized
        // only once it is open. At 72 dpi a point equals a pixel, and the width of 0 tells
        // FreeType to use the height for both. TextPath divides by the same 64 px em, so the two
        // must change together.
        ok = FT_Init_FreeType(&lib) == 0 && FT_New_Face(lib, file.c_str(), 0, &face) == 0 &&
             FT_Set_Char_Size(face, 0, 64 * 64, 72, 72) == 0;  // 64 px em, 26.6 units
    }
    ~Font() {
        // The face goes before the library that created it, since FT_Done_FreeType also destroys
        // the faces still open in it. Each handle is tested on its own because construction may
        // have stopped halfway.
        if (face) FT_Done_Face(face);
        if (lib) FT_Done_FreeType(lib);
    }
};

// Collects path commands while FreeType walks an outline. The callbacks are plain functions
// without captures, so everything they need reaches them through a pointer to this object.
struct OutlineSink {
    std::ostringstream d;
    // The pen position and the scale have no initial value. TextPath sets all three for each
    // character before the outline is walked.
    double ox, oy, scale;
    // Turns 26.6 fixed point into pixels by dividing by 64, scales it and adds the pen position.
    // Font outlines have y pointing up and SVG has it pointing down, hence the minus. With scale 2
    // and the pen at (100, 200), the point (640, 320) becomes "120 190".
    std::string P(const FT_Vector* v) const {
        return Num(ox + v->x / 64.0 * scale) + " " + Num(oy - v->y / 64.0 * scale);
    }
};

// The path of `text` with its baseline centre at (cx, baseline), `size` px tall em.
std::string TextPath(Font& font, const std::string& text, double cx, double baseline, double size, double tracking = 0) {
    // Without a usable font the result is empty, and Lettering passes that on, so a picture with
    // text is still written as a valid file that merely lacks its words.
    if (!font.ok) return "";
    double scale = size / 64.0;
    // A first pass adds up the advances, because the starting x of centred text is known only when
    // the whole width is. The second pass has to load the glyphs with the same flags and skip the
    // same characters, or the text would drift off centre.
    double width = 0;
    for (char c : text) {
        // Each byte is looked up as one character code, so text must stay within the single-byte
        // range; a multi-byte UTF-8 letter would be taken as several characters. The cast keeps
        // bytes above 127 from turning negative. A character that fails to load takes up no room.
        if (FT_Load_Char(font.face, static_cast<unsigned char>(c), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) continue;
        width += font.face->glyph->advance.x / 64.0 * scale + tracking;
    }
    // Tracking was added behind every glyph, the last included. Taking one back leaves it only
    // between letters: seven letters with tracking 6 get 36 px of it, not 42.
    width -= tracking;
    double x = cx - width / 2;
    OutlineSink sink;
    for (char c : text) {
        if (FT_Load_Char(font.face, static_cast<unsigned char>(c), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) continue;
        sink.ox = x;
        sink.oy = baseline;
        sink.scale = scale;
        // Value initialisation also zeroes the shift and delta members, so FreeType hands over the
        // coordinates unchanged and P does all the scaling.
        FT_Outline_Funcs funcs{};
        // Each callback returns 0 to let the walk go on; any other value would make
        // FT_Outline_Decompose stop early. The four of them map to the SVG commands M, L, Q and C,
        // which take their control points in the same order as FreeType gives them.
        funcs.move_to = [](const FT_Vector* to, void* u) {
            auto* s = static_cast<OutlineSink*>(u);
            s->d << "M" << s->P(to) << " ";
            return 0;
        };
        funcs.line_to = [](const FT_Vector* to, void* u) {
            auto* s = static_cast<OutlineSink*>(u);
            s->d << "L" << s->P(to) << " ";
            return 0;
        };
        funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* u) {
            auto* s = static_cast<OutlineSink*>(u);
            s->d << "Q" << s->P(control) << " " << s->P(to) << " ";
            return 0;
        };
        funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u) {
            auto* s = static_cast<OutlineSink*>(u);
            s->d << "C" << s->P(c1) << " " << s->P(c2) << " " << s->P(to) << " ";
            return 0;
        };
        FT_Outline_Decompose(&font.face->glyph->outline, &funcs, &sink);
        // FreeType reports no separate end of contour, so the glyph's last contour is closed by
        // hand here. That gives its outline a proper round join where it starts, instead of two
        // line ends lying on each other.
        sink.d << "Z ";
        // The pen moves on by the glyph's advance plus tracking, exactly as in the measuring pass.
        // No kerning is applied, so the gap between two letters depends only on the left one.
        x += font.face->glyph->advance.x / 64.0 * scale + tracking;
    }
    return sink.d.str();
}

// Text in the house style: a thick outline behind a coloured fill.
std::string Lettering(Font& font, const std::string& text, double cx, double baseline, double size, const char* fill,
                      double tracking = 4) {
    // One path string serves twice. The ink copy has a stroke of 0.16 em, half of it outside the
    // letter: at size 190 that is 30.4 px wide with about 15 px showing. The coloured copy then
    // goes on top without a stroke and covers the inner half, so letters keep their full weight.
    std::string d = TextPath(font, text, cx, baseline, size, tracking);
    if (d.empty()) return "";
    return "<path d=\"" + d + "\" fill=\"" + Pal::Ink + "\"" + Stroke(size * 0.16) + "/>" + "<path d=\"" + d +
           "\" fill=\"" + fill + "\"/>";
}

// ---- items: each drawn in a 200 x 200 box ---------------------------------------------

std::string ItemPlank() {
    // Like the other item functions, this returns bare shapes in the 200 box and no document. The
    // same body can then be put on a card, stretched into a prop or shrunk into an icon.
    return Rect(10, 80, 180, 40, 8, Pal::Wood) + Line(30, 92, 90, 92, 4, Pal::WoodDark) +
           Line(110, 108, 170, 108, 4, Pal::WoodDark) + Circle(24, 100, 4, Pal::WoodDark, 0) +
           Circle(176, 100, 4, Pal::WoodDark, 0);
}
std::string ItemPole() {
    // The ink path is 14 px wide and the wooden line on it 8 px, which leaves a rim of 3 px. The
    // red tip comes last and covers the upper end of both.
    return Path("M40 180 L160 20", "none", 14) + Line(40, 180, 160, 20, 8, Pal::Wood) + Ellipse(160, 20, 10, 10, Pal::Red, 4);
}
std::string ItemLadder() {
    std::string s = Rect(40, 10, 22, 180, 8, Pal::Wood) + Rect(138, 10, 22, 180, 8, Pal::Wood);
    // Rungs sit 34 px apart at y 30, 64, 98, 132 and 166. Each runs from x 58 to 142 and so laps 4
    // px over the inner edge of both rails, which leaves no gap between rung and rail.
    for (int i = 0; i < 5; ++i) s += Rect(58, 30 + i * 34, 84, 14, 5, Pal::WoodDark, 4);
    return s;
}
std::string ItemBalloon() {
    return Path("M100 140 Q90 165 104 190", "none", 4) + Ellipse(100, 75, 56, 66, Pal::Red) +
           Path("M92 139 L108 139 L100 150 Z", Pal::Red, 4) + Ellipse(80, 52, 12, 18, "#F59A94", 0);
}
std::string ItemKey() {
    // The hole in the key's bow is a cream disc and not a cut-out, so it stays cream whatever lies
    // behind the key.
    return Circle(58, 100, 34, Pal::Yellow) + Circle(58, 100, 13, Pal::Cream, 5) +
           Path("M90 92 L180 92 L180 108 L164 108 L164 128 L148 128 L148 108 L134 108 L134 122 L120 122 L120 108 L90 108 Z",
                Pal::Yellow);
}
std::string ItemHammer() {
    // The hammer is drawn upright and then turned about the middle of the box. SVG angles grow
    // clockwise, so -30 leans the head to the left.
    return Group("rotate(-30 100 100)", Rect(90, 70, 20, 120, 8, Pal::Wood) + Rect(50, 30, 100, 50, 10, Pal::StoneDark) +
                                            Rect(56, 36, 40, 12, 6, Pal::Stone, 0));
}
std::string ItemSpring() {
    std::string s = Rect(40, 168, 120, 18, 6, Pal::StoneDark);
    std::string d = "M60 168";
    // Each turn adds a stroke to the right and one back to the left, climbing 22 px. The first
    // goes to y 160 and 149, the sixth to 50 and 39, just under the red cap that covers y 14 to
    // 32. More turns would push the coil through the cap.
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
    // One fin is drawn around its own origin, the narrow end at the top, and then placed twice
    // with mirrored angles. Since the rotation acts before the move, each fin swings about that
    // narrow end.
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
    // Three equal stones, each 60 px right of and 28 px above the one before, with a highlight
    // offset by 6 px left and up. All highlights follow all stones, so no stone can cover one.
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
    // The frame has no fill and nothing is painted behind the bars, so the scene shows through the
    // 24 px gaps. The bars start at x 36, 74, 112 and 150, and the crossbar is added last to lie
    // over them.
    std::string s = Rect(8, 8, 184, 184, 14, "none", 10);
    for (int i = 0; i < 4; ++i) s += Rect(36 + i * 38, 10, 14, 180, 6, Pal::StoneDark, 4);
    return s + Rect(10, 92, 180, 14, 6, Pal::StoneDark, 4);
}

std::map<std::string, std::function<std::string()>> Items() {
    // The keys double as file names: main builds "opt_" + key for cards and the bare key for
    // props. Values are functions, so a picture is only put together when asked for. The items of
    // the creative levels that are not listed here are called directly by WriteCreativeArt.
    return {{"plank", ItemPlank},     {"pole", ItemPole},   {"ladder", ItemLadder}, {"balloon", ItemBalloon},
            {"key", ItemKey},         {"hammer", ItemHammer}, {"spring", ItemSpring}, {"boat", ItemBoat},
            {"flippers", ItemFlippers}, {"meat", ItemMeat}, {"stick", ItemStick},   {"rope", ItemRope},
            {"harp", ItemHarp},       {"drum", ItemDrum},   {"stones", ItemStones}, {"umbrella", ItemUmbrella},
            {"cart", ItemCart},       {"brick", ItemBrick}, {"note", ItemNote},     {"egg", ItemEgg},
            {"bars", ItemBars}};
}

// The picture a player taps: the item on a cream card, 256 x 256.
std::string OptionCard(const std::string& item) {
    // The 28 px shift centres the 200 box on the 256 card, as 28 + 200 + 28 = 256. Card and inner
    // panel are the same for every item, so the choices line up when shown side by side.
    return Document(256, 256, Rect(8, 8, 240, 240, 36, Pal::Cream, 8) + Rect(20, 20, 216, 216, 28, "#FBE6BE", 0) +
                                  Group("translate(28 28)", item));
}

// A prop: the item alone, w x h pixels, the 200 box stretched to it.
std::string Prop(const std::string& item, int w, int h) {
    // Width and height are scaled separately, so a prop may be squashed and its outline with it.
    // The plank at 240 x 60 gets scale(1.2 0.3): its 6 px outline becomes 7.2 px thick on the
    // upright edges and 1.8 px on the level ones.
    return Document(w, h, Group("scale(" + Num(w / 200.0) + " " + Num(h / 200.0) + ")", item));
}

// ---- scenery ---------------------------------------------------------------------------

constexpr int BgW = 1080, BgH = 2280;
// World (units, centre 0,0) to background pixels.
double PX(double wx) { return 540 + wx * 100; }
// World y points up and picture y down, so the sign flips. One unit is 100 px: the ground at y -3
// lands on 1140 + 300 = 1440, and the picture spans x -5.4 to 5.4 and y -11.4 to 11.4. Scenery
// that has to meet game positions goes through PX and PY.
double PY(double wy) { return 1140 - wy * 100; }

// The scale acts on the cloud's outline too, so smaller clouds also get a thinner line and look
// further away.
std::string Cloud(double x, double y, double s) {
    return Group("translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(s) + ")",
                 Path("M0 40 Q0 0 40 10 Q60 -20 100 0 Q140 -10 150 30 Q180 40 160 60 L10 60 Q-10 58 0 40 Z", Pal::White, 5));
}
std::string Hills(double top, const char* fill) {
    std::ostringstream d;
    d << "M0 " << top + 80;
    // Seven curves of 180 px reach x 1260, past the right edge, so the slanting side that closes
    // the shape stays out of view. Control points alternate between 90 and 40 px above top, which
    // gives high and low crests. A curve only goes halfway to its control point, so the high ones
    // peak about 15 px above top.
    for (int i = 0; i <= 6; ++i) d << " Q" << i * 180 + 90 << " " << top - ((i % 2) ? 40 : 90) << " " << (i + 1) * 180 << " " << top + 60;
    d << " L1080 2280 L0 2280 Z";
    return Path(d.str(), fill, 6);
}
std::string Tufts(double y, int count, unsigned seed) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        // A small generator with a fixed seed makes the tufts look scattered yet come out the same
        // on each run, so the files do not change without reason. Unsigned overflow wraps by
        // definition, which the formula depends on. Positions fall in x 40 to 1039 and within 500
        // px below y.
        seed = seed * 1103515245u + 12345u;
        double x = 40 + (seed >> 8) % 1000;
        double yy = y + ((seed >> 4) % 500);
        s += Path("M" + Num(x) + " " + Num(yy) + " l10 -22 l8 18 l10 -26 l8 30", "none", 4);
    }
    return s;
}

std::string BackgroundTower() {
    std::string defs = VerticalGradient("sky", Pal::Sky, Pal::SkyLow);
    std::string b = "<rect width=\"1080\" height=\"2280\" fill=\"url(#sky)\"/>";
    b += Circle(880, 420, 90, Pal::Yellow, 6) + Cloud(90, 360, 1.4) + Cloud(600, 640, 1.0) + Cloud(260, 820, 0.8);
    b += Hills(PY(-1.6), "#B9E08F");
    double ground = PY(-3.0);
    // The ground starts at x -10, ends at 1090 and goes down to y 2400, so its outline is visible
    // only along the top. The full-width strips in the other backgrounds overhang the picture for
    // the same reason.
    b += Rect(-10, ground, 1100, 2400 - ground, 0, Pal::Grass);
    // the moat, between x -2.6 and -0.6
    b += Path("M" + Num(PX(-2.7)) + " " + Num(ground) + " L" + Num(PX(-2.5)) + " " + Num(ground + 130) + " L" +
                  Num(PX(-0.7)) + " " + Num(ground + 130) + " L" + Num(PX(-0.5)) + " " + Num(ground) + " Z",
              Pal::Water);
    b += Line(PX(-2.3), ground + 40, PX(-1.8), ground + 40, 5, Pal::WaterLight) +
         Line(PX(-1.4), ground + 80, PX(-0.9), ground + 80, 5, Pal::WaterLight);
    // This darker band starts 160 px down, below the moat's floor at 130, so it runs unbroken
    // across the picture. The tufts and flowers are placed lower still and keep clear of the
    // water.
    b += Rect(-10, ground + 160, 1100, 30, 0, Pal::GrassDark, 0) + Tufts(ground + 220, 18, 7);
    // flowers
    for (int i = 0; i < 7; ++i) b += Circle(80 + i * 150, ground + 320 + (i % 3) * 90, 12, i % 2 ? Pal::Pink : Pal::Yellow, 4);
    return Document(BgW, BgH, b, defs);
}

std::string Tower() {  // 320 x 1040 px, base at the bottom
    std::string b = Rect(30, 120, 260, 916, 10, Pal::Stone);
    for (int row = 0; row < 12; ++row)
        for (int k = 0; k < 3; ++k) b += Rect(40 + k * 84 + (row % 2) * 40, 200 + row * 70, 60, 30, 6, "#C7C2D2", 0);
    b += Path("M10 130 L160 10 L310 130 Z", Pal::Red) + Rect(10, 120, 300, 30, 8, Pal::StoneDark);
    // Window and door come after the brick pattern, so the bricks beneath them are hidden and the
    // pattern needs no gaps.
    b += Rect(100, 230, 120, 150, 50, Pal::Cave) + Rect(112, 880, 96, 156, 44, Pal::WoodDark);  // window, door
    b += Path("M160 10 L160 -40", "none", 6);
    return Document(320, 1040, b);
}

std::string BackgroundRiver() {
    std::string defs = VerticalGradient("sky", "#FFD9A8", "#FFF1DA");  // late afternoon
    std::string b = "<rect width=\"1080\" height=\"2280\" fill=\"url(#sky)\"/>";
    b += Circle(200, 520, 110, Pal::Orange, 6) + Cloud(560, 420, 1.2) + Cloud(140, 760, 0.9);
    b += Hills(PY(0.4), "#A9D483");
    double bank = PY(-3.0);
    // near bank (left), river, far cliff (right)
    b += Rect(-10, PY(-2.6), 1100, 2400, 0, Pal::Water);
    // Ripples are spread over the full width in three staggered rows. Those at the left and right
    // ends vanish under the bank and the cliff, which is why both must be drawn later than this
    // loop.
    for (int i = 0; i < 8; ++i) b += Line(60 + i * 130, PY(-3.4) + (i % 3) * 60, 140 + i * 130, PY(-3.4) + (i % 3) * 60, 6, Pal::WaterLight);
    b += Path("M-10 " + Num(bank) + " L" + Num(PX(-3.4)) + " " + Num(bank) + " Q" + Num(PX(-3.0)) + " " + Num(bank + 80) +
                  " " + Num(PX(-3.6)) + " " + Num(bank + 200) + " L-10 " + Num(bank + 220) + " Z",
              Pal::Grass);
    // a rock island in the middle
    b += Ellipse(PX(0.2), PY(-2.8), 110, 40, Pal::Stone);
    // far cliff at the right, its top at y 0
    b += Path("M" + Num(PX(3.2)) + " 2300 L" + Num(PX(3.2)) + " " + Num(PY(0.0)) + " L1100 " + Num(PY(0.0)) + " L1100 2300 Z",
              "#B08A62");
    // The turf is 40 px thick and centred on the cliff's top edge, so its surface lies at y 0.2 in
    // world units. It starts 0.1 units left of the cliff as an overhang and covers the joint.
    b += Rect(PX(3.1), PY(0.0) - 20, 400, 40, 14, Pal::Grass);
    // The whole house is one outline: the right angles at 140 px are the eaves, and the point at
    // 230 px is the roof. Its base is 20 px above the cliff's edge, which is exactly the top of
    // the turf.
    b += Path("M" + Num(PX(4.2)) + " " + Num(PY(0.0) - 20) + " L" + Num(PX(4.2)) + " " + Num(PY(0.0) - 140) + " L" +
                  Num(PX(3.8)) + " " + Num(PY(0.0) - 140) + " L" + Num(PX(4.3)) + " " + Num(PY(0.0) - 230) + " L" +
                  Num(PX(4.9)) + " " + Num(PY(0.0) - 140) + " L" + Num(PX(4.6)) + " " + Num(PY(0.0) - 140) + " L" +
                  Num(PX(4.6)) + " " + Num(PY(0.0) - 20) + " Z",
              Pal::Red);  // home
    b += Tufts(PY(-4.5), 8, 3);
    return Document(BgW, BgH, b, defs);
}

std::string Croc() {  // 360 x 140
    std::string b = Ellipse(190, 90, 150, 40, Pal::Green) + Path("M40 80 L-0 70 L40 100 Z", Pal::Green, 5) +
                    Path("M300 70 L360 80 L360 96 L300 104 Z", Pal::Green) + Path("M310 96 L320 88 L330 96 L340 88 L350 96", "none", 3) +
                    Circle(280, 52, 16, Pal::White) + Circle(284, 52, 7, Pal::Ink, 0);
    // Five spikes along the back, 34 px apart and 24 px wide. They are drawn after the body and
    // rise from y 54, so their lower edge lies over it and no gap opens up.
    for (int i = 0; i < 5; ++i) b += Path("M" + Num(100 + i * 34) + " 54 l12 -16 l12 16", Pal::GrassDark, 4);
    return Document(360, 140, b);
}

std::string BackgroundCave() {
    std::string defs = VerticalGradient("cave", "#2E2745", Pal::Cave);
    std::string b = "<rect width=\"1080\" height=\"2280\" fill=\"url(#cave)\"/>";
    for (int i = 0; i < 7; ++i)  // stalactites
        b += Path("M" + Num(i * 170 - 20) + " 0 L" + Num(i * 170 + 40) + " " + Num(320 + (i % 3) * 120) + " L" +
                      Num(i * 170 + 100) + " 0 Z",
                  Pal::CaveLight);
    b += Circle(220, 700, 14, Pal::Yellow, 0) + Circle(860, 560, 10, Pal::Yellow, 0) + Circle(640, 900, 8, "#C9B8F0", 0);
    double floor = PY(-3.0);
    b += Rect(-10, floor, 1100, 2400, 0, "#5B4E78");
    b += Tufts(floor + 260, 0, 1);
    // the lava gap between x -0.2 and 1.8
    b += Rect(PX(-0.2), floor - 2, 200, 2400, 0, Pal::Lava, 6);
    for (int i = 0; i < 4; ++i) b += Circle(PX(0.1) + i * 48, floor + 60 + (i % 2) * 50, 14, Pal::Yellow, 0);
    // treasure glow at the far right
    b += Circle(PX(4.6), PY(-2.2), 130, "#6F5A3A", 0) + Circle(PX(4.6), PY(-2.2), 90, "#9C7A3C", 0);
    // rails
    b += Line(PX(2.0), floor + 24, 1080, floor + 24, 10, Pal::StoneDark);  // the mine rails, out to the right
    return Document(BgW, BgH, b, defs);
}

// ---- UI ----------------------------------------------------------------------------------

std::string Button(const std::string& glyph, const char* fill) {
    // The face is centred on (110, 106), and the glyphs passed in are drawn around that point
    // rather than the middle of the canvas. The ink disc 10 px further down shows below the face
    // as a thick lower edge.
    return Document(220, 220, Circle(110, 116, 96, Pal::Ink, 0) + Circle(110, 106, 96, fill, 8) +
                                  Ellipse(110, 60, 60, 22, "#FFFFFF\" fill-opacity=\"0.35", 0) + glyph);
}

std::string Gear() {
    std::string teeth;
    // One tooth at the top is repeated every 45 degrees about the button's centre. It reaches down
    // to y 66 while the hub begins at y 58, so the hub, drawn afterwards, hides the inner ends.
    for (int i = 0; i < 8; ++i) teeth += Group("rotate(" + std::to_string(i * 45) + " 110 106)", Rect(96, 36, 28, 30, 6, Pal::White, 5));
    // The middle disc has the blue of the settings button, so it looks like a hole through the
    // gear. On a button of another colour it would show as a blue dot.
    return teeth + Circle(110, 106, 48, Pal::White, 6) + Circle(110, 106, 18, Pal::Blue, 5);
}

void WriteUi(const fs::path& dir, Font& font) {
    // The stream is a temporary, so the file is flushed and closed at the end of each call, and an
    // existing file of that name is replaced. The folder has to exist before the first call, as
    // opening a file does not create it.
    auto put = [&](const std::string& name, const std::string& svg) {
        std::ofstream(dir / (name + ".svg")) << svg;
    };
    fs::create_directories(dir);
    put("btn_play", Button(Path("M86 60 L160 106 L86 152 Z", Pal::White), Pal::Green));
    put("btn_settings", Button(Gear(), Pal::Blue));
    put("btn_levels", Button(Rect(62, 58, 40, 40, 8, Pal::White) + Rect(118, 58, 40, 40, 8, Pal::White) +
                                 Rect(62, 114, 40, 40, 8, Pal::White) + Rect(118, 114, 40, 40, 8, Pal::White),
                             Pal::Purple));
    // Both dark arms come before both white ones. If each arm were finished in turn, the second
    // one's dark rim would cut across the white of the first at the crossing.
    put("btn_close", Button(Line(74, 70, 146, 142, 24) + Line(146, 70, 74, 142, 24) + Line(74, 70, 146, 142, 12, Pal::White) +
                                Line(146, 70, 74, 142, 12, Pal::White),
                            Pal::Red));
    put("btn_next", Button(Path("M70 78 L120 78 L120 50 L170 106 L120 162 L120 134 L70 134 Z", Pal::White), Pal::Green));
    // The arc flags pick the long way round, counter-clockwise from the upper right to the lower
    // right, which leaves the gap on the right. The arrowhead is added last and covers the arc's
    // starting end.
    put("btn_restart", Button(Path("M150 86 A46 46 0 1 0 154 126", "none", 24) +
                                  "<path d=\"M150 86 A46 46 0 1 0 154 126\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"12\" stroke-linecap=\"round\"/>" +
                                  Path("M124 64 L170 62 L160 106 Z", Pal::White),
                              Pal::Orange));
    put("btn_video", Button(Rect(54, 70, 82, 72, 14, Pal::White) + Path("M136 94 L172 74 L172 138 L136 118 Z", Pal::White) +
                                Path("M82 88 L112 106 L82 124 Z", Pal::Yellow, 4),
                            Pal::Pink));
    // The three progress marks share the canvas size, centre and radius, so one can replace
    // another in place without a shift. Only the colour and the sign inside differ.
    put("progress_normal", Document(96, 96, Circle(48, 48, 38, Pal::Cream, 6) + Circle(48, 48, 14, Pal::Stone, 0)));
    put("progress_pass", Document(96, 96, Circle(48, 48, 38, Pal::Green, 6) + Path("M30 50 L44 64 L68 34", "none", 12) +
                                              "<path d=\"M30 50 L44 64 L68 34\" fill=\"none\" stroke=\"#FFFFFF\" stroke-width=\"7\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>"));
    put("progress_fail", Document(96, 96, Circle(48, 48, 38, Pal::Red, 6) + Line(34, 34, 62, 62, 12) + Line(62, 34, 34, 62, 12) +
                                              Line(34, 34, 62, 62, 6, Pal::White) + Line(62, 34, 34, 62, 6, Pal::White)));
    // The shadow is the same rectangle moved 12 px down. The orange plate is painted last, as it
    // has to lie across the panel's top edge, and it is centred: 150 + 600 + 150 = 900.
    put("panel", Document(900, 1100, Rect(14, 26, 872, 1060, 60, Pal::Ink, 0) + Rect(14, 14, 872, 1060, 60, Pal::Cream, 8) +
                                         Rect(44, 44, 812, 1000, 44, "#FBE6BE", 0) + Rect(150, -2, 600, 96, 40, Pal::Orange, 8)));
    // The shackle ends at y 76 while the body starts at y 72, so the body, drawn later, covers the
    // open ends. The arc has radius 30 over a span of 60, which makes it an exact half circle.
    put("lock", Document(160, 160, Path("M50 76 L50 52 A30 30 0 0 1 110 52 L110 76", "none", 16) +
                                       "<path d=\"M50 76 L50 52 A30 30 0 0 1 110 52 L110 76\" fill=\"none\" stroke=\"#B7B2C4\" stroke-width=\"8\"/>" +
                                       Rect(28, 72, 104, 78, 16, Pal::Yellow) + Circle(80, 104, 10, Pal::Ink, 0) + Rect(75, 106, 10, 24, 4, Pal::Ink, 0)));
    // The gloss comes before the lettering so that it tints the plate and not the letters. Without
    // a font the plate and the dots still make up the logo.
    std::string logo = Rect(20, 40, 960, 280, 120, Pal::Ink, 0) + Rect(20, 20, 960, 280, 120, Pal::Orange, 10) +
                       Ellipse(500, 80, 380, 34, "#FFFFFF\" fill-opacity=\"0.3", 0) + Lettering(font, "Kestrun", 500, 228, 190, Pal::Cream, 6) +
                       Circle(70, 70, 26, Pal::Yellow, 6) + Circle(932, 254, 18, Pal::Pink, 5);
    put("logo", Document(1000, 340, logo));
}

// ---- creative levels: the sibling games Pipe Pals (a puzzle) and Rooftop Dash (a runner) ----

std::string ItemPipe() {  // an elbow pipe
    return Path("M20 70 L120 70 Q180 70 180 130 L180 190 L120 190 L120 140 Q120 130 110 130 L20 130 Z", Pal::Green) +
           Rect(8, 60, 28, 80, 8, "#3FA066") + Rect(110, 172, 80, 26, 8, "#3FA066") + Line(40, 88, 100, 88, 6, "#8BE0AE");
}
std::string ItemValve() {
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
    // A petal standing 40 px above the centre is repeated every 60 degrees around (100, 70). The
    // yellow disc follows the petals in the returned string because it has to cover the place
    // where their inner ends overlap.
    for (int i = 0; i < 6; ++i) petals += Group("rotate(" + std::to_string(i * 60) + " 100 70)", Ellipse(100, 30, 22, 34, Pal::Pink));
    return Path("M100 190 L100 90", "none", 10) + Ellipse(70, 150, 26, 12, Pal::Green) + petals + Circle(100, 70, 22, Pal::Yellow);
}
std::string ItemDrop() { return Path("M100 20 Q160 110 140 150 Q100 200 60 150 Q40 110 100 20 Z", Pal::Water) + Ellipse(84, 120, 10, 18, Pal::WaterLight, 0); }
std::string ItemCrate() {
    // The frame is repeated without a fill and with a thicker outline, so the diagonal brace stays
    // visible beneath it.
    return Rect(20, 20, 160, 160, 12, Pal::Wood) + Line(30, 30, 170, 170, 10, Pal::WoodDark) + Rect(20, 20, 160, 160, 12, "none", 8);
}
std::string ItemFlag() {  // the finish line
    std::string s = Rect(30, 10, 12, 180, 4, Pal::StoneDark, 4) + Rect(42, 14, 130, 80, 6, Pal::White);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            if ((r + c) % 2 == 0) s += Rect(42 + c * 32.5, 14 + r * 40, 32.5, 40, 0, Pal::Ink, 0);
    return s;
}

std::string BackgroundPipes() {  // a greenhouse: glass panes, shelves, the ground at y -3
    std::string defs = VerticalGradient("glass", "#CDEFE3", "#F1FBF6");
    std::string b = "<rect width=\"1080\" height=\"2280\" fill=\"url(#glass)\"/>";
    for (int i = 1; i < 6; ++i) b += Line(i * 180, 0, i * 180, PY(-3.0), 8, "#A7D8C4");
    for (int k = 1; k < 5; ++k) b += Line(0, k * 280, 1080, k * 280, 8, "#A7D8C4");
    b += Rect(-10, PY(1.6), 1100, 26, 6, Pal::Wood) + Rect(-10, PY(-3.0), 1100, 2400, 0, "#C98B52");
    b += Rect(-10, PY(-3.0), 1100, 30, 0, Pal::WoodDark, 0);
    // A pot is 90 px high and starts 90 px above the shelf's top at y 1.6, so it stands right on
    // it. A change of the height needs the same change in the offset.
    for (int i = 0; i < 5; ++i) b += Rect(60 + i * 210, PY(1.6) - 90, 80, 90, 14, Pal::Orange);  // pots on the shelf
    return Document(BgW, BgH, b, defs);
}

std::string BackgroundRoofs() {  // a city at dusk; two roofs with a gap at x -0.6..0.8, roof top y -3
    std::string defs = VerticalGradient("dusk", "#8E6CC8", "#F7B58A");
    std::string b = "<rect width=\"1080\" height=\"2280\" fill=\"url(#dusk)\"/>";
    b += Circle(820, 460, 80, "#FFE7A8", 0);
    // Blocks of 150 px every 160 px leave narrow strips of sky between them. Their tops step
    // through three heights, 140 px apart, and the feet run far below the picture behind the
    // roofs.
    for (int i = 0; i < 7; ++i) b += Rect(i * 160 - 20, PY(-0.2) - (i % 3) * 140, 150, 2400, 8, "#5E4A86", 0);
    double roof = PY(-3.0);
    // The left roof ends at pixel 480 and the right one starts at 620, so the gap to jump is 1.4
    // units. The extra 10 px in both widths make up for the start at -10 and carry the right roof
    // past the edge.
    b += Rect(-10, roof, PX(-0.6) + 10, 2400, 0, "#B7B2C4") + Rect(PX(0.8), roof, 1080 - PX(0.8) + 10, 2400, 0, "#B7B2C4");
    // The ledges stick out 6 px into the gap from both sides and stand 10 px above the roof line,
    // so the gap looks slightly narrower than the walls do.
    b += Rect(-10, roof - 10, PX(-0.6) + 16, 30, 6, Pal::StoneDark) + Rect(PX(0.8) - 6, roof - 10, 1080, 30, 6, Pal::StoneDark);
    for (int w = 0; w < 4; ++w) b += Rect(40 + w * 110, roof + 120 + (w % 2) * 160, 70, 90, 8, Pal::Yellow);
    for (int w = 0; w < 3; ++w) b += Rect(PX(1.2) + w * 120, roof + 200 + (w % 2) * 120, 70, 90, 8, Pal::Yellow);
    return Document(BgW, BgH, b, defs);
}

// The store icon of a sibling game: a rounded square, 256 x 256.
std::string AppIcon(const char* fill, const std::string& item, Font& font, const std::string& initials) {
    // At scale 0.8 the item is 160 px wide and starts at 48, which centres it on 128. The initials
    // come last and lie over the item's lower part, where their ink outline keeps them readable.
    return Document(256, 256, Rect(10, 14, 236, 236, 56, Pal::Ink, 0) + Rect(10, 8, 236, 236, 56, fill, 8) +
                                  Group("translate(48 24) scale(0.8)", item) + Lettering(font, initials, 128, 230, 52, Pal::Cream, 2));
}

// The closing card of a creative level: the game's name and pitch, 900 x 560.
std::string EndCard(Font& font, const std::string& title, const std::string& pitch, const char* fill, const std::string& item) {
    // The band behind the title takes the game's colour, while the pitch below it stands on the
    // cream card. The item is 180 px wide at scale 0.9, so starting at 360 puts its middle on 450,
    // the centre of both lines of text.
    return Document(900, 560, Rect(14, 26, 872, 520, 60, Pal::Ink, 0) + Rect(14, 14, 872, 520, 60, Pal::Cream, 8) +
                                  Rect(40, 40, 820, 170, 44, fill, 6) + Lettering(font, title, 450, 158, 96, Pal::Cream, 3) +
                                  Lettering(font, pitch, 450, 290, 48, Pal::Yellow, 2) +
                                  Group("translate(360 320) scale(0.9)", item));
}

std::string GetButton(Font& font, const char* fill) {  // 560 x 180
    return Document(560, 180, Rect(10, 22, 540, 150, 70, Pal::Ink, 0) + Rect(10, 10, 540, 150, 70, fill, 8) +
                                  Ellipse(280, 44, 200, 18, "#FFFFFF\" fill-opacity=\"0.3", 0) +
                                  Lettering(font, "PLAY FREE", 280, 112, 72, Pal::Cream, 3));
}

void WriteCreativeArt(const fs::path& res, Font& font) {
    auto put = [&](const std::string& file, const std::string& svg) {
        // The names carry their own subfolders, so the parent folder is made for each file.
        // Creating a folder that already exists does nothing.
        fs::create_directories((res / file).parent_path());
        std::ofstream(res / file) << svg;
    };
    put("Art/Creative1/bg.svg", BackgroundPipes());
    put("Art/Creative1/icon.svg", AppIcon(Pal::Green, ItemPipe(), font, "PP"));
    put("Art/Creative1/endcard.svg", EndCard(font, "Pipe Pals", "Turn pipes, save flowers!", Pal::Green, ItemFlowerBloom()));
    put("Art/Creative1/btn_get.svg", GetButton(font, Pal::Green));
    // Each item is drawn once and used twice, as the card to tap and as the 160 px prop. The
    // temporary vector stays alive for the whole loop because the range-for binds it to a
    // reference.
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
    for (auto& [name, item] : std::vector<std::pair<std::string, std::string>>{
             {"spring", Items()["spring"]()}, {"umbrella", Items()["umbrella"]()}, {"rope", Items()["rope"]()},
             {"crate", ItemCrate()}}) {
        put("Art/Creative2/opt_" + name + ".svg", OptionCard(item));
        put("Art/Creative2/" + name + ".svg", Prop(item, 160, 160));
    }
    put("Art/Creative2/flag.svg", Prop(ItemFlag(), 160, 160));
    // Shared by the promotion views: the icon shown while a real one cannot be fetched,
    // the more-games button and the overlay's bar.
    put("Art/CreativeUI/icon_default.svg", AppIcon(Pal::Orange, ItemNote(), font, "K"));
    put("Art/CreativeUI/btn_more.svg", Button(Rect(58, 58, 44, 44, 12, Pal::Yellow, 5) + Rect(118, 58, 44, 44, 12, Pal::Pink, 5) +
                                                  Rect(58, 114, 44, 44, 12, Pal::Green, 5) + Rect(118, 114, 44, 44, 12, Pal::Blue, 5),
                                              Pal::Orange));
    // Both shapes start at -10 and are 1100 px wide, so their straight left, right and top edges
    // fall outside the picture. The bar ends at y 180 and the shadow at 190, which leaves a dark
    // lip along the bottom.
    put("Art/CreativeUI/bar.svg", Document(1080, 200, Rect(-10, -10, 1100, 200, 40, Pal::Ink, 0) + Rect(-10, -10, 1100, 190, 40, Pal::Cream, 8)));
}

// ---- characters ------------------------------------------------------------------------

struct Part {
    std::string file;
    int w, h;
};

// The names and sizes used here are listed again in HeroRig, once as images and once as
// attachments. A renamed or resized part has to be changed in all of those places.
void WriteHeroParts(const fs::path& dir) {
    fs::create_directories(dir);
    auto put = [&](const std::string& name, int w, int h, const std::string& body) {
        std::ofstream(dir / (name + ".svg")) << Document(w, h, body);
    };
    // Heads, 140 x 150: face, ears, eyes are separate slots.
    put("head_zeraz", 140, 150, Circle(70, 84, 58, Pal::Skin) + Path("M14 76 Q16 14 70 16 Q126 14 128 76 Q110 50 86 56 Q70 36 52 58 Q30 50 14 76 Z", Pal::HairBoy) +
                                   Ellipse(40, 110, 10, 6, "#F4A0A0", 0) + Ellipse(100, 110, 10, 6, "#F4A0A0", 0) +
                                   Path("M56 120 Q70 132 84 120", "none", 5));
    // The long hair goes under the face and the fringe over it, hence two hair shapes with the
    // skin circle in between.
    put("head_girl", 140, 150, Path("M18 90 Q10 150 30 148 L110 148 Q130 150 122 90 Z", Pal::HairGirl) + Circle(70, 84, 58, Pal::Skin) +
                                  Path("M12 84 Q14 14 70 14 Q128 14 128 84 Q118 50 70 46 Q28 48 12 84 Z", Pal::HairGirl) +
                                  Circle(116, 40, 14, Pal::Pink, 5) + Ellipse(40, 110, 10, 6, "#F4A0A0", 0) +
                                  Ellipse(100, 110, 10, 6, "#F4A0A0", 0) + Path("M56 120 Q70 132 84 120", "none", 5));
    // The three pairs of eyes share one canvas, so switching between them needs no change of
    // position. They are kept apart from the heads so that both skins can use them.
    put("eyes_open", 80, 30, Ellipse(16, 15, 9, 12, Pal::Ink, 0) + Ellipse(64, 15, 9, 12, Pal::Ink, 0) +
                                 Circle(19, 10, 3, Pal::White, 0) + Circle(67, 10, 3, Pal::White, 0));
    put("eyes_closed", 80, 30, Path("M6 14 Q16 24 26 14", "none", 5) + Path("M54 14 Q64 24 74 14", "none", 5));
    put("eyes_sad", 80, 30, Path("M6 10 L26 18", "none", 5) + Path("M54 18 L74 10", "none", 5) + Ellipse(16, 22, 6, 7, Pal::Ink, 0) +
                                Ellipse(64, 22, 6, 7, Pal::Ink, 0));
    // Bodies, 100 x 110, neck at the top centre.
    put("body_zeraz", 100, 110, Rect(10, 6, 80, 96, 26, Pal::Blue) + Rect(10, 70, 80, 32, 12, "#35507A") + Circle(50, 40, 8, Pal::Yellow, 4));
    put("body_girl", 100, 110, Path("M24 6 L76 6 Q84 40 96 104 L4 104 Q16 40 24 6 Z", Pal::Pink) + Rect(20, 30, 60, 12, 6, Pal::White, 4));
    // Limbs: arm 30 x 80, leg 36 x 70 (pivot at the top).
    put("arm_zeraz", 30, 80, Rect(4, 4, 22, 56, 10, Pal::Blue) + Circle(15, 64, 12, Pal::Skin));
    put("arm_girl", 30, 80, Rect(4, 4, 22, 56, 10, Pal::Skin) + Circle(15, 64, 12, Pal::Skin));
    put("leg_zeraz", 36, 70, Rect(6, 4, 24, 50, 10, "#35507A") + Rect(2, 48, 34, 18, 8, Pal::Ink, 0));
    put("leg_girl", 36, 70, Rect(8, 4, 20, 50, 10, Pal::Skin) + Rect(2, 48, 34, 18, 8, Pal::Red, 4));
}

// The parts are drawn for a dragon that looks to the right. Sizes have to agree with the image
// list in DragonRig; the attachments there may differ, as with the wing, which is 220 x 180 here
// and hung at 200 x 160.
void WriteDragonParts(const fs::path& dir) {
    fs::create_directories(dir);
    auto put = [&](const std::string& name, int w, int h, const std::string& body) {
        std::ofstream(dir / (name + ".svg")) << Document(w, h, body);
    };
    put("body", 360, 240, Ellipse(180, 130, 170, 100, "#7BC67E") + Ellipse(190, 160, 110, 60, "#D8F0B0", 0));
    put("head", 220, 170, Path("M20 90 Q20 20 100 20 Q170 20 200 70 Q214 110 190 130 L60 140 Q20 136 20 90 Z", "#7BC67E") +
                              Circle(170, 92, 6, Pal::Ink, 0) + Path("M60 24 L70 -0 L84 22", "#F7C948", 5) +
                              Path("M104 20 L118 -4 L128 22", "#F7C948", 5));
    put("eye_open", 50, 40, Ellipse(25, 20, 20, 16, Pal::Yellow) + Ellipse(27, 20, 5, 13, Pal::Ink, 0));
    put("eye_closed", 50, 40, Path("M6 18 Q25 34 44 18", "none", 6));
    // The jaw is a darker green than the head and a separate picture, so it can swing open on its
    // own bone.
    put("jaw", 160, 60, Path("M4 10 L150 10 Q150 50 100 54 L20 50 Q4 40 4 10 Z", "#6AB46D") +
                            Path("M30 12 l8 14 l8 -14 M90 12 l8 14 l8 -14", Pal::White, 3));
    put("tail", 220, 120, Path("M210 60 Q120 10 20 50 L0 30 L10 70 L40 80 Q120 50 210 100 Z", "#7BC67E"));
    put("wing", 220, 180, Path("M20 170 L40 20 Q120 10 210 60 Q170 80 160 120 Q120 110 100 150 Q60 140 20 170 Z", "#B793E6"));
    put("foot", 90, 50, Path("M6 44 Q6 6 45 6 Q84 6 84 44 Z", "#6AB46D") + Path("M24 44 l0 -8 M45 44 l0 -8 M66 44 l0 -8", "none", 4));
    put("zzz", 90, 90, Path("M10 14 L40 14 L10 44 L40 44 M50 52 L76 52 L50 78 L76 78", "none", 7));
    put("fire", 200, 100, Path("M0 50 Q60 0 120 20 Q160 0 200 40 Q170 60 200 70 Q150 100 110 80 Q60 100 0 50 Z", Pal::Orange) +
                              Path("M30 50 Q80 30 130 42 Q100 60 30 50 Z", Pal::Yellow, 0));
}

void WriteGameOverParts(const fs::path& dir, Font& font) {
    fs::create_directories(dir);
    auto put = [&](const std::string& name, int w, int h, const std::string& body) {
        std::ofstream(dir / (name + ".svg")) << Document(w, h, body);
    };
    // The words are part of the sign's picture, so the rig can tilt them together. Without a font
    // the sign stays blank red.
    put("sign", 620, 260, Rect(10, 20, 600, 230, 50, Pal::Ink, 0) + Rect(10, 10, 600, 230, 50, Pal::Red, 8) +
                              Lettering(font, "Oh no!", 310, 160, 120, Pal::Cream, 4));
    put("cloud", 300, 180, Path("M20 130 Q0 80 50 70 Q60 10 130 30 Q180 -10 230 40 Q300 40 280 110 Q300 160 240 160 L60 160 Q10 160 20 130 Z", "#C9C3DA"));
    put("drop", 30, 44, Path("M15 2 Q30 26 28 32 Q26 42 15 42 Q4 42 2 32 Q0 26 15 2 Z", Pal::Water, 4));
}

// ---- rig files ---------------------------------------------------------------------------

std::string Key(double t, const std::string& values, const char* curve = nullptr) {
    std::string s = "{ \"time\": " + Num(t) + (values.empty() ? "" : ", " + values);
    if (curve) s += ", \"curve\": \"" + std::string(curve) + "\"";
    return s + " }";
}
std::string Rot(double t, double a) { return Key(t, "\"angle\": " + Num(a)); }
std::string Tr(double t, double x, double y) { return Key(t, "\"x\": " + Num(x) + ", \"y\": " + Num(y)); }
// The text is the same as Tr produces. What makes it a scale is the list of BoneAnim it is put
// into, so a swapped Tr and Sc would compile and merely move the bone instead of stretching it.
std::string Sc(double t, double x, double y) { return Key(t, "\"x\": " + Num(x) + ", \"y\": " + Num(y)); }
std::string List(const std::vector<std::string>& items) {
    std::string s = "[";
    for (std::size_t i = 0; i < items.size(); ++i) s += (i ? ", " : "") + items[i];
    return s + "]";
}
// Filled by position in the order bone, rotate, translate, scale, so the empty {} in the tables
// below are placeholders that keep later lists in the right slot.
struct BoneAnim {
    std::string bone;
    std::vector<std::string> rotate, translate, scale;
};
std::string BoneJson(const BoneAnim& b) {
    std::string s = "{ \"bone\": \"" + b.bone + "\"";
    // A list without keys is left out rather than written as an empty array, so the file names
    // only the channels that an animation really drives.
    if (!b.rotate.empty()) s += ", \"rotate\": " + List(b.rotate);
    if (!b.translate.empty()) s += ", \"translate\": " + List(b.translate);
    if (!b.scale.empty()) s += ", \"scale\": " + List(b.scale);
    return s + " }";
}
std::string Anim(const std::string& name, double duration, const std::vector<BoneAnim>& bones,
                 const std::string& slots = "") {
    // The slots argument is a finished JSON array and goes in as it is, or not at all when empty.
    // Bones are turned into text one by one and then joined.
    std::vector<std::string> bj;
    for (auto& b : bones) bj.push_back(BoneJson(b));
    std::string s = "    { \"name\": \"" + name + "\", \"duration\": " + Num(duration) + ",\n      \"bones\": " + List(bj);
    if (!slots.empty()) s += ",\n      \"slots\": " + slots;
    return s + " }";
}
std::string Att(const std::string& slot, const std::string& key, const std::string& image, double w, double h, double x,
                double y, double rotation = 0) {
    // The slot names where the picture hangs, and the key is the name by which slots and
    // animations ask for it. Two skins can thus offer different images under one key. The offset
    // is relative to the slot's bone, and a rotation of 0 is not written.
    return "      { \"slot\": \"" + slot + "\", \"key\": \"" + key + "\", \"image\": \"" + image + "\", \"x\": " + Num(x) +
           ", \"y\": " + Num(y) + (rotation != 0 ? ", \"rotation\": " + Num(rotation) : "") + ", \"width\": " + Num(w) +
           ", \"height\": " + Num(h) + " }";
}
std::string Join(const std::vector<std::string>& lines, const char* sep = ",\n") {
    std::string s;
    // The separator goes before every line but the first, since JSON allows no comma after the
    // last element.
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? sep : "") + lines[i];
    return s;
}

// The hero: feet at the origin, about 270 px tall. Skins "Zeraz" (boy) and "Girl".
std::string HeroRig() {
    const std::string P = "Skeletons/Hero/";
    std::vector<std::string> images;
    // Sizes here are those of the SVG files. The loop copies each tuple, which costs little for
    // eleven short entries.
    for (auto [n, w, h] : std::vector<std::tuple<std::string, int, int>>{
             {"head_zeraz", 140, 150}, {"head_girl", 140, 150}, {"eyes_open", 80, 30}, {"eyes_closed", 80, 30},
             {"eyes_sad", 80, 30}, {"body_zeraz", 100, 110}, {"body_girl", 100, 110}, {"arm_zeraz", 30, 80},
             {"arm_girl", 30, 80}, {"leg_zeraz", 36, 70}, {"leg_girl", 36, 70}})
        images.push_back("    { \"path\": \"" + P + n + ".svg\", \"width\": " + std::to_string(w) + ", \"height\": " +
                         std::to_string(h) + " }");
    // Offsets are relative to the parent and y points up: the head is 66 + 0 + 100 = 166 above the
    // root. Legs hang from the hip and arms from the body, so leaning the body takes the arms and
    // head along while the feet stay put.
    std::string bones = R"(    { "name": "root" },
    { "name": "hip", "parent": "root", "y": 66 },
    { "name": "body", "parent": "hip", "y": 0 },
    { "name": "head", "parent": "body", "y": 100 },
    { "name": "armL", "parent": "body", "x": -40, "y": 92 },
    { "name": "armR", "parent": "body", "x": 40, "y": 92 },
    { "name": "legL", "parent": "hip", "x": -20, "y": 4 },
    { "name": "legR", "parent": "hip", "x": 20, "y": 4 })";
    // The list goes from the back to the front: one arm, the legs, the body, the head, the eyes
    // and the other arm. Eyes have to follow the head if slots are painted in order. The
    // attachments are keys such as "arm", so the chosen skin decides which picture appears.
    std::string slots = R"(    { "name": "armL", "bone": "armL", "attachment": "arm" },
    { "name": "legL", "bone": "legL", "attachment": "leg" },
    { "name": "legR", "bone": "legR", "attachment": "leg" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "eyes", "bone": "head", "attachment": "eyes-open" },
    { "name": "armR", "bone": "armR", "attachment": "arm" })";
    // The first argument is the skin's name in the file and the second the ending of the picture
    // names, as in head_girl.svg. Both calls give the same slots, keys and offsets, so either
    // character fits every animation.
    auto skin = [&](const std::string& name, const std::string& who) {
        std::vector<std::string> a = {
            Att("head", "head", P + "head_" + who + ".svg", 140, 150, 0, 64),
            Att("body", "body", P + "body_" + who + ".svg", 100, 110, 0, 50),
            Att("armL", "arm", P + "arm_" + who + ".svg", 30, 80, 0, -34),
            Att("armR", "arm", P + "arm_" + who + ".svg", 30, 80, 0, -34),
            Att("legL", "leg", P + "leg_" + who + ".svg", 36, 70, 0, -32),
            Att("legR", "leg", P + "leg_" + who + ".svg", 36, 70, 0, -32),
        };
        return "    { \"name\": \"" + name + "\", \"attachments\": [\n" + Join(a) + "\n    ]}";
    };
    // Eyes look the same on both characters, so they are listed once here and not in the two named
    // skins.
    std::string defaultSkin = "    { \"name\": \"default\", \"attachments\": [\n" +
                              Join({Att("eyes", "eyes-open", P + "eyes_open.svg", 80, 30, 0, 60),
                                    Att("eyes", "eyes-closed", P + "eyes_closed.svg", 80, 30, 0, 60),
                                    Att("eyes", "eyes-sad", P + "eyes_sad.svg", 80, 30, 0, 60)}) +
                              "\n    ]}";
    // Returns the complete slots array for Anim: open, closed at the given time and open again
    // 0.12 later. With 1.2 the two times come out as 1.2 and 1.3, since Num keeps one decimal.
    auto blink = [](double at) {
        return "[ { \"slot\": \"eyes\", \"attachment\": [ { \"time\": 0, \"name\": \"eyes-open\" }, { \"time\": " + Num(at) +
               ", \"name\": \"eyes-closed\" }, { \"time\": " + Num(at + 0.12) + ", \"name\": \"eyes-open\" } ] } ]";
    };
    // The lambda is called on the spot, so this is a string holding a single key at time 0: the
    // eyes stay closed for the whole animation. Two of the winning moves share it.
    std::string eyes = [](const char* key) {
        return "[ { \"slot\": \"eyes\", \"attachment\": [ { \"time\": 0, \"name\": \"" + std::string(key) + "\" } ] } ]";
    }("eyes-closed");
    // Every animation except "fail" ends on the pose it starts with, so it can repeat without a
    // jump; "fail" comes to rest slumped. Opposite signs on armL and armR mirror the two sides. In
    // "walk" each arm swings against the leg of its own side, and the hip rises twice per cycle,
    // once for each step. In "climb" one side is at full reach while the other is drawn in, and
    // they swap after 0.4. Keys must stay in rising time order and within the duration.
    std::vector<std::string> anims = {
        Anim("idle", 1.6,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(0.8, 1.03, 0.97), Sc(1.6, 1, 1)}},
              {"head", {Rot(0, 0), Rot(0.8, 3), Rot(1.6, 0)}, {}, {}},
              {"armL", {Rot(0, -4), Rot(0.8, -8), Rot(1.6, -4)}, {}, {}},
              {"armR", {Rot(0, 4), Rot(0.8, 8), Rot(1.6, 4)}, {}, {}}},
             blink(1.2)),
        Anim("walk", 0.6,
             {{"hip", {}, {Tr(0, 0, 0), Tr(0.15, 0, 8), Tr(0.3, 0, 0), Tr(0.45, 0, 8), Tr(0.6, 0, 0)}, {}},
              {"legL", {Rot(0, 28), Rot(0.3, -28), Rot(0.6, 28)}, {}, {}},
              {"legR", {Rot(0, -28), Rot(0.3, 28), Rot(0.6, -28)}, {}, {}},
              {"armL", {Rot(0, -30), Rot(0.3, 30), Rot(0.6, -30)}, {}, {}},
              {"armR", {Rot(0, 30), Rot(0.3, -30), Rot(0.6, 30)}, {}, {}},
              {"head", {Rot(0, 2), Rot(0.3, -2), Rot(0.6, 2)}, {}, {}}}),
        Anim("wave", 1.2,
             {{"armR", {Rot(0, 0), Rot(0.2, 150), Rot(0.4, 120), Rot(0.6, 160), Rot(0.8, 120), Rot(1.0, 150), Rot(1.2, 0)}, {}, {}},
              {"head", {Rot(0, 0), Rot(0.3, -6), Rot(0.9, -6), Rot(1.2, 0)}, {}, {}}}),
        Anim("climb", 0.8,
             {{"armL", {Rot(0, 160), Rot(0.4, 120), Rot(0.8, 160)}, {}, {}},
              {"armR", {Rot(0, -120), Rot(0.4, -160), Rot(0.8, -120)}, {}, {}},
              {"legL", {Rot(0, 30), Rot(0.4, 0), Rot(0.8, 30)}, {}, {}},
              {"legR", {Rot(0, 0), Rot(0.4, -30), Rot(0.8, 0)}, {}, {}}}),
        Anim("fail", 1.2,
             {{"body", {Rot(0, 0), Rot(0.3, -8), Rot(1.2, -10)}, {}, {Sc(0, 1, 1), Sc(0.3, 1.05, 0.9), Sc(1.2, 1.05, 0.9)}},
              {"head", {Rot(0, 0), Rot(0.3, 12), Rot(0.6, -10), Rot(1.2, -14)}, {Tr(0, 0, 0), Tr(0.3, 0, -8), Tr(1.2, 0, -8)}, {}},
              {"armL", {Rot(0, 0), Rot(0.3, 40), Rot(1.2, 10)}, {}, {}},
              {"armR", {Rot(0, 0), Rot(0.3, -40), Rot(1.2, -10)}, {}, {}}},
             "[ { \"slot\": \"eyes\", \"attachment\": [ { \"time\": 0, \"name\": \"eyes-sad\" } ] } ]"),
        Anim("general/win3", 1.0,  // the jump for joy
             {{"hip", {}, {Tr(0, 0, 0), Tr(0.25, 0, 60), Tr(0.5, 0, 0), Tr(0.75, 0, 60), Tr(1.0, 0, 0)}, {}},
              {"armL", {Rot(0, -150), Rot(0.25, -170), Rot(0.5, -150), Rot(0.75, -170), Rot(1.0, -150)}, {}, {}},
              {"armR", {Rot(0, 150), Rot(0.25, 170), Rot(0.5, 150), Rot(0.75, 170), Rot(1.0, 150)}, {}, {}},
              {"legL", {Rot(0, 0), Rot(0.25, 20), Rot(0.5, 0), Rot(0.75, 20), Rot(1.0, 0)}, {}, {}},
              {"legR", {Rot(0, 0), Rot(0.25, -20), Rot(0.5, 0), Rot(0.75, -20), Rot(1.0, 0)}, {}, {}}},
             eyes),
        Anim("general/win5", 1.2,  // the side-to-side sway
             {{"body", {Rot(0, 10), Rot(0.3, -10), Rot(0.6, 10), Rot(0.9, -10), Rot(1.2, 10)}, {}, {}},
              {"hip", {}, {Tr(0, -10, 0), Tr(0.3, 10, 6), Tr(0.6, -10, 0), Tr(0.9, 10, 6), Tr(1.2, -10, 0)}, {}},
              {"armL", {Rot(0, -120), Rot(0.3, -60), Rot(0.6, -120), Rot(0.9, -60), Rot(1.2, -120)}, {}, {}},
              {"armR", {Rot(0, 60), Rot(0.3, 120), Rot(0.6, 60), Rot(0.9, 120), Rot(1.2, 60)}, {}, {}}}),
        Anim("general/win6", 1.0,  // the spin
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(0.25, 0.2, 1), Sc(0.5, -1, 1), Sc(0.75, 0.2, 1), Sc(1.0, 1, 1)}},
              {"hip", {}, {Tr(0, 0, 0), Tr(0.5, 0, 30), Tr(1.0, 0, 0)}, {}},
              {"armL", {Rot(0, -100), Rot(1.0, -100)}, {}, {}},
              {"armR", {Rot(0, 100), Rot(1.0, 100)}, {}, {}}}),
        Anim("general/win7", 0.8,  // the fist pump
             {{"armR", {Rot(0, 100), Rot(0.2, 170), Rot(0.4, 100), Rot(0.6, 170), Rot(0.8, 100)}, {}, {}},
              {"armL", {Rot(0, -20), Rot(0.8, -20)}, {}, {}},
              {"hip", {}, {Tr(0, 0, 0), Tr(0.2, 0, -10), Tr(0.4, 0, 0), Tr(0.6, 0, -10), Tr(0.8, 0, 0)}, {}},
              {"head", {Rot(0, 0), Rot(0.2, 8), Rot(0.4, 0), Rot(0.6, 8), Rot(0.8, 0)}, {}, {}}},
             eyes),
    };
    // The sections are glued together here, each list without its own brackets. The mix times are
    // literal text and do not pass through Num, which is why 0.15 keeps its second decimal. The
    // pair overrides the default for going from "idle" to "walk".
    return "{\n  \"version\": 1,\n  \"images\": [\n" + Join(images) + "\n  ],\n  \"bones\": [\n" + bones +
           "\n  ],\n  \"slots\": [\n" + slots + "\n  ],\n  \"skins\": [\n" + defaultSkin + ",\n" + skin("Zeraz", "zeraz") +
           ",\n" + skin("Girl", "girl") + "\n  ],\n" +
           "  \"mix\": { \"default\": 0.15, \"pairs\": [ { \"from\": \"idle\", \"to\": \"walk\", \"duration\": 0.2 } ] },\n" +
           "  \"animations\": [\n" + Join(anims) + "\n  ]\n}\n";
}

// The dragon of the cave: sleeps, wakes, roars (with fire).
std::string DragonRig() {
    const std::string P = "Skeletons/Dragon/";
    std::vector<std::string> images;
    for (auto [n, w, h] : std::vector<std::tuple<std::string, int, int>>{
             {"body", 360, 240}, {"head", 220, 170}, {"eye_open", 50, 40}, {"eye_closed", 50, 40}, {"jaw", 160, 60},
             {"tail", 220, 120}, {"wing", 220, 180}, {"foot", 90, 50}, {"zzz", 90, 90}, {"fire", 200, 100}})
        images.push_back("    { \"path\": \"" + P + n + ".svg\", \"width\": " + std::to_string(w) + ", \"height\": " +
                         std::to_string(h) + " }");
    // Jaw, fire and zzz hang from the head and the head from the neck, so turning the neck moves
    // all of them together. The feet hang from the body and stay level when the neck lifts.
    std::string bones = R"(    { "name": "root" },
    { "name": "body", "parent": "root", "y": 120 },
    { "name": "tail", "parent": "body", "x": -150, "y": -10 },
    { "name": "wing", "parent": "body", "x": -20, "y": 60 },
    { "name": "neck", "parent": "body", "x": 120, "y": 30 },
    { "name": "head", "parent": "neck", "x": 30, "y": 10 },
    { "name": "footL", "parent": "body", "x": -95, "y": -100 },
    { "name": "footR", "parent": "body", "x": 85, "y": -100 },
    { "name": "jaw", "parent": "head", "x": 10, "y": -40 },
    { "name": "fire", "parent": "head", "x": 200, "y": -20 },
    { "name": "zzz", "parent": "head", "x": 60, "y": 110 })";
    // The starting state is a sleeping dragon: eye closed, zzz shown, and no attachment on the
    // fire slot. The jaw stands before the head so that the head can cover its hinge.
    std::string slots = R"(    { "name": "tail", "bone": "tail", "attachment": "tail" },
    { "name": "body", "bone": "body", "attachment": "body" },
    { "name": "footL", "bone": "footL", "attachment": "foot" },
    { "name": "footR", "bone": "footR", "attachment": "foot" },
    { "name": "wing", "bone": "wing", "attachment": "wing" },
    { "name": "jaw", "bone": "jaw", "attachment": "jaw" },
    { "name": "head", "bone": "head", "attachment": "head" },
    { "name": "eye", "bone": "head", "attachment": "eye-closed" },
    { "name": "zzz", "bone": "zzz", "attachment": "zzz" },
    { "name": "fire", "bone": "fire" })";
    // Both feet use one picture. The tail's offset of -100 is almost half its width of 220, which
    // puts the thick end near the bone if offsets mark picture centres. Both eyes share one
    // offset, so opening the eye does not move it.
    std::string skin = "    { \"name\": \"default\", \"attachments\": [\n" +
                       Join({Att("tail", "tail", P + "tail.svg", 220, 120, -100, 0),
                             Att("body", "body", P + "body.svg", 360, 240, 0, 0),
                             Att("footL", "foot", P + "foot.svg", 90, 50, 0, 0),
                             Att("footR", "foot", P + "foot.svg", 90, 50, 0, 0),
                             Att("wing", "wing", P + "wing.svg", 200, 160, -10, 70),
                             Att("jaw", "jaw", P + "jaw.svg", 160, 60, 60, 0),
                             Att("head", "head", P + "head.svg", 220, 170, 60, 20),
                             Att("eye", "eye-open", P + "eye_open.svg", 50, 40, 110, 40),
                             Att("eye", "eye-closed", P + "eye_closed.svg", 50, 40, 110, 40),
                             Att("zzz", "zzz", P + "zzz.svg", 90, 90, 0, 0),
                             Att("fire", "fire", P + "fire.svg", 200, 100, 0, 0)}) +
                       "\n    ]}";
    // Makes the entry for one slot only. Callers add the outer brackets and commas themselves,
    // because most animations here drive several slots.
    auto slot = [](const std::string& name, const std::string& keys) {
        return "{ \"slot\": \"" + name + "\", \"attachment\": [ " + keys + " ] }";
    };
    // "wake" starts with the neck at angle -30 and 40 below its place, the pose held in "sleep",
    // and ends at 0 and 0, where "idle" and "roar" begin, so the chain joins up. A null name
    // empties a slot: the three waking animations clear zzz at time 0. In "roar" the fire appears
    // at 0.25, just before the jaw is fully open at 0.3, and goes at 1.3 before the animation
    // ends.
    std::vector<std::string> anims = {
        Anim("sleep", 2.4,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(1.2, 1.02, 1.06), Sc(2.4, 1, 1)}},
              {"neck", {Rot(0, -30), Rot(2.4, -30)}, {Tr(0, 0, -40), Tr(2.4, 0, -40)}, {}},
              {"zzz", {}, {Tr(0, 0, 0), Tr(1.2, 20, 30), Tr(2.4, 0, 0)}, {Sc(0, 0.6, 0.6), Sc(1.2, 1.1, 1.1), Sc(2.4, 0.6, 0.6)}},
              {"tail", {Rot(0, 0), Rot(1.2, 6), Rot(2.4, 0)}, {}, {}}},
             "[ " + slot("eye", "{ \"time\": 0, \"name\": \"eye-closed\" }") + " ]"),
        Anim("idle", 1.6,
             {{"body", {}, {}, {Sc(0, 1, 1), Sc(0.8, 1.02, 1.03), Sc(1.6, 1, 1)}},
              {"neck", {Rot(0, 0), Rot(0.8, 5), Rot(1.6, 0)}, {}, {}},
              {"wing", {Rot(0, 0), Rot(0.8, 10), Rot(1.6, 0)}, {}, {}},
              {"tail", {Rot(0, 0), Rot(0.8, -10), Rot(1.6, 0)}, {}, {}}},
             "[ " + slot("eye", "{ \"time\": 0, \"name\": \"eye-open\" }") + ", " +
                 slot("zzz", "{ \"time\": 0, \"name\": null }") + " ]"),
        Anim("wake", 1.0,
             {{"neck", {Rot(0, -30), Rot(0.6, 10), Rot(1.0, 0)}, {Tr(0, 0, -40), Tr(0.6, 0, 10), Tr(1.0, 0, 0)}, {}},
              {"wing", {Rot(0, 0), Rot(0.5, 30), Rot(1.0, 0)}, {}, {}}},
             "[ " + slot("eye", "{ \"time\": 0, \"name\": \"eye-closed\" }, { \"time\": 0.4, \"name\": \"eye-open\" }") + ", " +
                 slot("zzz", "{ \"time\": 0, \"name\": null }") + " ]"),
        Anim("roar", 1.4,
             {{"neck", {Rot(0, 0), Rot(0.3, 12), Rot(1.1, 12), Rot(1.4, 0)}, {}, {}},
              {"jaw", {Rot(0, 0), Rot(0.3, -30), Rot(1.1, -30), Rot(1.4, 0)}, {}, {}},
              {"wing", {Rot(0, 0), Rot(0.2, 40), Rot(0.4, 0), Rot(0.6, 40), Rot(0.8, 0), Rot(1.4, 0)}, {}, {}},
              {"fire", {}, {}, {Sc(0, 0.2, 0.2), Sc(0.3, 0.4, 0.6), Sc(0.7, 1.4, 1.2), Sc(1.1, 1.5, 1.3), Sc(1.4, 0.2, 0.2)}}},
             "[ " + slot("eye", "{ \"time\": 0, \"name\": \"eye-open\" }") + ", " +
                 slot("zzz", "{ \"time\": 0, \"name\": null }") + ", " +
                 slot("fire", "{ \"time\": 0.25, \"name\": \"fire\" }, { \"time\": 1.3, \"name\": null }") + " ]"),
    };
    return "{\n  \"version\": 1,\n  \"images\": [\n" + Join(images) + "\n  ],\n  \"bones\": [\n" + bones +
           "\n  ],\n  \"slots\": [\n" + slots + "\n  ],\n  \"skins\": [\n" + skin + "\n  ],\n" +
           "  \"mix\": { \"default\": 0.2 },\n  \"animations\": [\n" + Join(anims) + "\n  ]\n}\n";
}

// The fail popup's picture: a rain cloud over an "Oh no!" sign; one animation, "animation".
std::string GameOverRig() {
    const std::string P = "Skeletons/GameOver/";
    std::string images = "    { \"path\": \"" + P + "sign.svg\", \"width\": 620, \"height\": 260 },\n    { \"path\": \"" + P +
                         "cloud.svg\", \"width\": 300, \"height\": 180 },\n    { \"path\": \"" + P +
                         "drop.svg\", \"width\": 30, \"height\": 44 }";
    // The drops are children of the cloud, so they follow its drift from side to side. They start
    // 80 below its centre, which is still inside the 180 high cloud picture.
    std::string bones = R"(    { "name": "root" },
    { "name": "sign", "parent": "root", "y": 0 },
    { "name": "cloud", "parent": "root", "y": 260 },
    { "name": "drop1", "parent": "cloud", "x": -70, "y": -80 },
    { "name": "drop2", "parent": "cloud", "x": 0, "y": -80 },
    { "name": "drop3", "parent": "cloud", "x": 70, "y": -80 })";
    // Drops are listed before the cloud so that they come out from behind it, and the sign is
    // last, in front of everything.
    std::string slots = R"(    { "name": "drop1", "bone": "drop1", "attachment": "drop" },
    { "name": "drop2", "bone": "drop2", "attachment": "drop" },
    { "name": "drop3", "bone": "drop3", "attachment": "drop" },
    { "name": "cloud", "bone": "cloud", "attachment": "cloud" },
    { "name": "sign", "bone": "sign", "attachment": "sign" })";
    std::string skin = "    { \"name\": \"default\", \"attachments\": [\n" +
                       Join({Att("sign", "sign", P + "sign.svg", 620, 260, 0, 0),
                             Att("cloud", "cloud", P + "cloud.svg", 300, 180, 0, 0),
                             Att("drop1", "drop", P + "drop.svg", 30, 44, 0, 0),
                             Att("drop2", "drop", P + "drop.svg", 30, 44, 0, 0),
                             Att("drop3", "drop", P + "drop.svg", 30, 44, 0, 0)}) +
                       "\n    ]}";
    // The offset delays the start of the fall, which then takes 0.6 and goes 120 down. The offsets
    // 0, 0.5 and 0.9 keep the drops from falling in step; the last one lands at 1.5, within the
    // 1.6 of the animation, and a later start would not fit.
    auto drop = [](const std::string& bone, double offset) {
        return BoneAnim{bone, {}, {Tr(0, 0, 0), Tr(offset, 0, 0), Tr(offset + 0.6, 0, -120), Tr(offset + 0.6001, 0, 0), Tr(1.6, 0, 0)},
                        {Sc(0, 1, 1), Sc(offset + 0.5, 1, 1), Sc(offset + 0.6, 0, 0), Sc(offset + 0.6001, 1, 1)}};
    };
    // Sign and cloud end where they begin, so the loop has no jump. The sign tilts once from side
    // to side while it bobs twice, and the cloud drifts 20 to either side.
    std::vector<std::string> anims = {
        Anim("animation", 1.6,
             {{"sign", {Rot(0, -4), Rot(0.8, 4), Rot(1.6, -4)}, {Tr(0, 0, 0), Tr(0.4, 0, -10), Tr(0.8, 0, 0), Tr(1.2, 0, -10), Tr(1.6, 0, 0)}, {}},
              {"cloud", {}, {Tr(0, -20, 0), Tr(0.8, 20, 6), Tr(1.6, -20, 0)}, {}},
              drop("drop1", 0.0), drop("drop2", 0.5), drop("drop3", 0.9)}),
    };
    // With a single animation there is nothing to blend, so this file has no mix section.
    return "{\n  \"version\": 1,\n  \"images\": [\n" + images + "\n  ],\n  \"bones\": [\n" + bones +
           "\n  ],\n  \"slots\": [\n" + slots + "\n  ],\n  \"skins\": [\n" + skin + "\n  ],\n" +
           "  \"animations\": [\n" + Join(anims) + "\n  ]\n}\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        // The usage text goes to stderr and the exit code is 2, so a calling script can tell a
        // wrong call from a finished run.
        std::fprintf(stderr, "usage: artgen <Resources folder> [font.ttf]\n");
        return 2;
    }
    fs::path res(argv[1]);
    Font font(argc > 2 ? argv[2] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    // A missing font is only reported. The run goes on, writes every file and still returns 0, so
    // this message is the sole sign that logo, cards and sign carry no text.
    if (!font.ok) std::fprintf(stderr, "artgen: no font, lettering left out\n");

    auto write = [](const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    };
    auto items = Items();
    // Options become the cards to tap and carry just a name, as all cards have one size. Props
    // stand in the scene and carry their own width and height in pixels.
    struct LevelArt {
        std::string folder;
        std::vector<std::string> options;
        std::vector<std::tuple<std::string, int, int>> props;
    };
    // The two lists of a level need not match: brick, bars, note and egg are props without a card,
    // and harp is a card without a prop. An item may appear in several levels with its own size,
    // and each level gets its own copy of the file.
    std::vector<LevelArt> levels = {
        {"Level1", {"plank", "pole", "ladder", "balloon", "spring", "key", "hammer"},
         {{"plank", 240, 60}, {"pole", 160, 160}, {"ladder", 160, 800}, {"balloon", 120, 170}, {"spring", 110, 110},
          {"key", 100, 100}, {"hammer", 140, 140}, {"brick", 100, 60}, {"bars", 130, 150}}},
        {"Level2", {"boat", "flippers", "meat", "stick", "rope", "spring"},
         {{"boat", 300, 200}, {"flippers", 120, 120}, {"meat", 110, 110}, {"stick", 150, 150}, {"rope", 90, 340},
          {"spring", 110, 110}}},
        {"Level3", {"harp", "drum", "stones", "umbrella", "cart", "balloon"},
         {{"note", 90, 90}, {"drum", 140, 140}, {"stones", 200, 120}, {"umbrella", 180, 180}, {"cart", 240, 200},
          {"balloon", 120, 170}, {"egg", 90, 100}}},
    };
    for (auto& level : levels) {
        fs::path dir = res / "Art" / level.folder;
        // The "opt_" prefix keeps card and prop apart, as both are written to the same folder
        // under the same item name. A name missing from Items() would add an empty function to the
        // map and throw when called, which ends the run.
        for (auto& o : level.options) write(dir / ("opt_" + o + ".svg"), OptionCard(items[o]()));
        for (auto& [name, w, h] : level.props) write(dir / (name + ".svg"), Prop(items[name](), w, h));
    }
    write(res / "Art/Level1/bg.svg", BackgroundTower());
    write(res / "Art/Level1/tower.svg", Tower());
    write(res / "Art/Level2/bg.svg", BackgroundRiver());
    write(res / "Art/Level2/croc.svg", Croc());
    write(res / "Art/Level3/bg.svg", BackgroundCave());
    WriteUi(res / "Art/UI", font);
    WriteCreativeArt(res, font);
    // The rigs written below refer to their pictures as "Skeletons/Hero/..." and so on, relative
    // to the Resources folder. These folders must therefore match the prefix P in each rig
    // function.
    WriteHeroParts(res / "Skeletons/Hero");
    WriteDragonParts(res / "Skeletons/Dragon");
    WriteGameOverParts(res / "Skeletons/GameOver", font);
    write(res / "Skeletons/hero.json", HeroRig());
    write(res / "Skeletons/dragon.json", DragonRig());
    write(res / "Skeletons/gameover.json", GameOverRig());
    return 0;
}
