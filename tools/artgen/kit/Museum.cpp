// The museum at night: the hall, its exhibits and its security (docs/kit.md "Museum").
#include "tools/artgen/kit/Museum.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Draws a museum at night as SVG text: the hall and its ceiling, exhibits, security gear, a
// dinosaur skeleton in separable parts, and item cards. Functions return fragments built from the
// kit's shapes, and later shapes paint over earlier ones, so the order of the appends decides what
// hides what. Most props are designed at one fixed size and multiplied by a scale `s` taken from
// the requested size. The hall, ceiling and moonbeam take world units and convert them to backdrop
// pixels with BX and BY. The theme block at the end combines and registers the results.
constexpr double W = BackdropW, H = BackdropH;
constexpr const char* Wall = "#45417A";
constexpr const char* WallDark = "#38346A";
constexpr const char* Panel = "#57508C";
constexpr const char* PanelDark = "#4A4480";
constexpr const char* Marble = "#7E78A8";
constexpr const char* MarbleDark = "#6E6898";
constexpr const char* Gold = "#E8B848";
constexpr const char* GoldDark = "#C08F2E";
constexpr const char* Bone = "#EFE6CC";
constexpr const char* BoneShade = "#D3C6A2";
constexpr const char* Moonlight = "#FFF4DC";

// Writes a coordinate pair for path data; with "M", "L" or "Q" before it, it forms a path command.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// A stroke with round ends and no fill. `d` and `colour` are pasted in unescaped, so they must not
// contain double quotes.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A bone along a path: the outline, then the bone's colour inside it.
std::string BoneStroke(const std::string& d, double width, const std::string& fill = Bone) {
    // The ink is 10 px wider than the bone, which leaves a 5 px rim on either side. When one path
    // holds several segments, all their ink is laid before any bone colour, so branches join
    // without a line across them. Separate calls would draw the later outline over the earlier
    // bone.
    return Stroked(d, Pal::Ink, width + 10) + Stroked(d, fill, width);
}
// A knobbly joint end.
std::string Knob(double x, double y, double r, const std::string& fill = Bone) { return Circle(x, y, r, fill, 5); }

}  // namespace

// ---- the hall ------------------------------------------------------------------------

Backdrop MuseumHall(double floor, unsigned seed) {
    // Only the veins in the marble use the generator, so the seed changes nothing else in the
    // hall.
    Seeded rng(seed);
    Backdrop b;
    // The wall runs 20 px past the canvas on every side, and the bands below do the same on the
    // left and right, which keeps their outlines out of sight at the edges.
    b.Add(Rect(-20, -20, W + 40, H + 40, 0, Wall, 0));
    // A faint damask of diamonds on the wall.
    for (double y = 60; y < BY(floor + 1.6); y += 120)
        for (double x = (int(y / 120) % 2) * 80 + 20; x < W; x += 160)
            b.Add(Path("M" + P(x, y - 18) + " L" + P(x + 12, y) + " L" + P(x, y + 18) + " L" + P(x - 12, y) + " Z", WallDark, 0));
    // The picture rail and the panelling below it.
    const double rail = BY(floor + 1.5), skirting = BY(floor);
    b.Add(Rect(-20, rail - 14, W + 40, 22, 0, "#6A5E9C", 5));
    b.Add(Rect(-20, rail + 8, W + 40, skirting - rail - 8, 0, Panel, 0));
    // Panels are 150 px wide with 50 px between them. They end 36 px above the floor line, which
    // leaves 10 px clear above the skirting board, whose top is at 26 px.
    for (double x = 30; x < W; x += 200) b.Add(Rect(x, rail + 34, 150, skirting - rail - 70, 10, PanelDark, 5));
    b.Add(Rect(-20, skirting - 26, W + 40, 30, 0, "#342F62", 5));
    // The marble floor: a checker of big slabs, a few veins, a sheen at the wall.
    b.Add(Rect(-20, skirting, W + 40, H - skirting + 20, 0, Marble, 6));
    // Dark slabs are 100 px wide at a pitch of 200, and odd rows start 100 px further right. Even
    // rows have dark slabs at -40, 160 and so on, odd rows at 60, 260; the gaps show the lighter
    // marble already painted.
    int row = 0;
    for (double y = skirting; y < H; y += 110, ++row)
        for (double x = -40 + (row % 2) * 100; x < W; x += 200) {
            b.Add(Rect(x, y, 100, 110, 0, MarbleDark, 0));
            // A vein starts 10 px into the light slab right of the dark one and runs 90 px, ending
            // at that slab's edge. It drops at most 34 px from a start no lower than 60, so it
            // stays within the 110 px row.
            if (rng.Pick(3) == 0) b.Add(Stroked("M" + P(x + 110, y + rng.Range(20, 60)) + " q24 16 50 8 t40 26", "#9690BE", 3));
        }
    // The joints must follow the slabs, which would otherwise paint over them.
    for (double y = skirting + 110; y < H; y += 110) b.Add(Line(-20, y, W + 20, y, 3, "#5F5A8A"));
    b.Add(Rect(-20, skirting, W + 40, 16, 0, "#908AB8", 0));
    return b;
}

// x, top, floor and width are in world units. The beam leans right by 28 px per unit of fall, so
// one from 3.9 to -3.0 drifts 6.9 x 28 = 193.2 px. It also spreads by 60 px on either side and
// ends 60 px below the floor line, so it lies across the floor.
std::string Moonbeam(double x, double top, double floor, double width) {
    const double x0 = BX(x - width / 2), x1 = BX(x + width / 2), y0 = BY(top), y1 = BY(floor);
    const double drift = (top - floor) * 28;  // the light falls slanting to the right
    return Faded(0.13, Path("M" + P(x0, y0) + " L" + P(x1, y0) + " L" + P(x1 + drift + 60, y1 + 60) + " L" + P(x0 + drift - 60, y1 + 60) + " Z",
                            Moonlight, 0));
}

// `view` is whatever should be seen through the skylight. It is painted over the stars but under
// the ceiling, so the ceiling hides what falls outside the opening. It is used only when the
// skylight is open.
std::string MuseumCeiling(double bottom, Span skylight, const std::string& view) {
    const double y = BY(bottom);
    std::string s;
    // A span whose end is not beyond its start means no skylight: the ceiling is then one solid
    // shape and `view` is dropped.
    const bool open = skylight.second > skylight.first;
    const double sx0 = BX(skylight.first), sx1 = BX(skylight.second);
    if (open) {  // the sky first, so the ceiling's frame sits over its edges
        s += Rect(sx0, -20, sx1 - sx0, y + 20, 0, "#24204A", 0) + At(sx0, 0, 1, Stars(sx1 - sx0, y, 16, 7)) + view;
    }
    std::string ceiling = "M-20 -20 L" + P(W + 20, -20) + " L" + P(W + 20, y) + " L-20 " + Num(y) + " Z";
    if (open) {
        // The ceiling with the skylight's opening cut out (even-odd).
        const double top = y - 520;
        // The opening is a second outline inside the same path. With the even-odd rule the area
        // inside both outlines counts as outside, whichever way they run, so the sky painted
        // earlier shows through.
        ceiling += " M" + P(sx0, top) + " L" + P(sx0, y) + " L" + P(sx1, y) + " L" + P(sx1, top) + " Z";
        // The path is written by hand because it needs the fill-rule attribute.
        s += "<path d=\"" + ceiling + "\" fill=\"#2E2A5C\" fill-rule=\"evenodd\"" + Stroke(6) + "/>";
        // The glass panes and their frame, a shine across them.
        s += Faded(0.18, Rect(sx0, top, sx1 - sx0, y - top, 0, "#9FB4E8", 0));
        // Two bars divide the opening into three. Stopping 10 px short of the right edge prevents
        // rounding from adding a third bar on top of the frame.
        for (double x = sx0 + (sx1 - sx0) / 3; x < sx1 - 10; x += (sx1 - sx0) / 3) s += Line(x, top, x, y, 10, "#5A5488");
        for (double yy = top + 170; yy < y - 10; yy += 170) s += Line(sx0, yy, sx1, yy, 10, "#5A5488");
        s += "<rect x=\"" + Num(sx0 - 8) + "\" y=\"" + Num(top - 8) + "\" width=\"" + Num(sx1 - sx0 + 16) + "\" height=\"" +
             Num(y - top + 16) + "\" fill=\"none\" stroke=\"#6A5E9C\" stroke-width=\"16\"/>";
        s += Faded(0.35, Stroked("M" + P(sx0 + 30, y - 60) + " L" + P(sx0 + 140, top + 60), Pal::White, 10));
    } else {
        s += Path(ceiling, "#2E2A5C");
    }
    // Beams across and the cornice where the ceiling meets the wall.
    for (double x = 100; x < W; x += 400)
        if (!open || x + 40 < sx0 || x - 40 > sx1) s += Rect(x - 30, -20, 60, y + 20, 0, "#26224E", 5);
    // The cornice comes after the beams and the skylight, so it covers their lower ends in one
    // unbroken line.
    s += Rect(-20, y - 10, W + 40, 34, 0, "#6A5E9C", 6) + Rect(-20, y + 24, W + 40, 16, 0, "#574E8A", 5);
    for (double x = 10; x < W; x += 40) s += Rect(x, y + 40, 22, 16, 3, "#574E8A", 4);
    return s;
}

// ---- exhibits -------------------------------------------------------------------------

std::string ArchWindow(double width, double height, unsigned seed) {
    // The arch's radius is half the width, so the height must be at least that. A window of 220 by
    // 500 has straight sides up to -390 and a half circle from there to -500.
    const double hw = width / 2, r = hw;
    const std::string arch = "M" + P(-hw, 0) + " L" + P(-hw, -height + r) + " A" + P(r, r) + " 0 0 1 " + P(hw, -height + r) + " L" + P(hw, 0) + " Z";
    std::string s = Path(arch, "#2B2760", 8);
    // The number of stars follows the area, one per 9000 square px: 220 by 500 gives 12. They fill
    // the upper 70 percent of the height.
    s += At(-hw, -height, 1, Stars(width, height * 0.7, static_cast<int>(width * height / 9000), seed));
    s += At(hw * 0.35, -height + r * 0.9, 1, Moon(width * 0.14));
    // The outline is drawn again without a fill, because the sky's contents were painted over the
    // first one.
    s += Path(arch, "none", 8);
    // The glazing bars and the sill.
    s += Line(0, -height + 8, 0, -4, 8, "#6A5E9C") + Line(-hw + 4, -height * 0.45, hw - 4, -height * 0.45, 8, "#6A5E9C");
    s += Line(-hw + 4, -height * 0.75, hw - 4, -height * 0.75, 6, "#6A5E9C");
    s += Rect(-hw - 20, -10, width + 40, 26, 6, "#6A5E9C");
    return s;
}

// The shaft is 90 px wide for every 600 px of height, so a 500 px column has a 75 px shaft. Its
// lower end runs 2 px (scaled) under the base, which is painted later and hides the seam.
std::string Column(double height) {
    const double s = height / 600, w = 90 * s;
    std::string t = Rect(-w * 0.9, -height, w * 1.8, 40 * s, 6, "#A9A3C6") + Rect(-w * 0.75, -height + 40 * s, w * 1.5, 24 * s, 6, "#9791B8");
    t += Rect(-w / 2, -height + 62 * s, w, height - 130 * s, 4, "#A9A3C6");
    // Grooves stand at fifths of the width, which makes four. The 4 px margin keeps rounding from
    // adding a fifth on the shaft's right edge.
    for (double x = -w / 2 + w / 5; x < w / 2 - 4; x += w / 5) t += Line(x, -height + 72 * s, x, -72 * s, 5, "#8A84A8");
    t += Rect(-w * 0.75, -70 * s, w * 1.5, 30 * s, 6, "#9791B8") + Rect(-w * 0.9, -42 * s, w * 1.8, 42 * s, 6, "#A9A3C6");
    return t;
}

// Drawn about its centre. The frame takes a tenth of the shorter side, 19 px for 240 by 190, and
// the picture is laid out in fractions of what remains, so it fits other proportions.
std::string Painting(double width, double height, int subject) {
    const double hw = width / 2, hh = height / 2, m = std::min(width, height) * 0.1;
    std::string s = Rect(-hw, -hh, width, height, 6, Gold, 7) + Rect(-hw + m * 0.45, -hh + m * 0.45, width - m * 0.9, height - m * 0.9, 4, GoldDark, 0);
    const double x0 = -hw + m, y0 = -hh + m, w = width - 2 * m, h = height - 2 * m;
    std::string pic;
    // Subjects repeat after four, so 5 shows the same picture as 1. A negative subject gives the
    // ship unless it is a multiple of four.
    switch (subject % 4) {
    case 0:  // a landscape: a sun over green hills
        pic = Rect(x0, y0, w, h, 2, "#9CC8E0", 0) + Circle(x0 + w * 0.72, y0 + h * 0.3, h * 0.14, Pal::Yellow, 0) +
              Path("M" + P(x0, y0 + h * 0.7) + " Q" + P(x0 + w * 0.3, y0 + h * 0.4) + " " + P(x0 + w * 0.6, y0 + h * 0.66) + " T" +
                       P(x0 + w, y0 + h * 0.6) + " L" + P(x0 + w, y0 + h) + " L" + P(x0, y0 + h) + " Z",
                   Pal::Grass, 0);
        break;
    case 1:  // a lady with her hair in a bun
        pic = Rect(x0, y0, w, h, 2, "#7E5A8C", 0) + Path("M" + P(x0 + w * 0.15, y0 + h) + " Q" + P(x0 + w * 0.5, y0 + h * 0.5) + " " +
                                                          P(x0 + w * 0.85, y0 + h) + " Z", "#3E7A6A", 0) +
              Circle(x0 + w * 0.5, y0 + h * 0.42, w * 0.2, Pal::Skin, 0) + Circle(x0 + w * 0.5, y0 + h * 0.2, w * 0.13, Pal::HairBoy, 0) +
              Circle(x0 + w * 0.43, y0 + h * 0.42, 3, Pal::Ink, 0) + Circle(x0 + w * 0.57, y0 + h * 0.42, 3, Pal::Ink, 0) +
              Stroked("M" + P(x0 + w * 0.44, y0 + h * 0.51) + " q" + P(w * 0.06, w * 0.05) + " " + P(w * 0.12, 0), Pal::Ink, 3);
        break;
    case 2:  // flowers in a vase
        pic = Rect(x0, y0, w, h, 2, "#F1D7A6", 0) + Rect(x0 + w * 0.4, y0 + h * 0.55, w * 0.2, h * 0.35, 6, Pal::Blue, 0);
        for (int i = 0; i < 3; ++i)
            pic += Line(x0 + w * 0.5, y0 + h * 0.56, x0 + w * (0.3 + i * 0.2), y0 + h * 0.3, 3, Pal::GrassDark) +
                   Circle(x0 + w * (0.3 + i * 0.2), y0 + h * 0.28, w * 0.08, i == 1 ? Pal::Red : Pal::Yellow, 0);
        break;
    default:  // a ship at sea
        pic = Rect(x0, y0, w, h, 2, "#F2C59A", 0) + Rect(x0, y0 + h * 0.6, w, h * 0.4, 0, Pal::Water, 0) +
              Path("M" + P(x0 + w * 0.25, y0 + h * 0.62) + " L" + P(x0 + w * 0.75, y0 + h * 0.62) + " L" + P(x0 + w * 0.66, y0 + h * 0.74) +
                       " L" + P(x0 + w * 0.34, y0 + h * 0.74) + " Z",
                   Pal::WoodDark, 0) +
              Path("M" + P(x0 + w * 0.5, y0 + h * 0.2) + " L" + P(x0 + w * 0.7, y0 + h * 0.58) + " L" + P(x0 + w * 0.5, y0 + h * 0.58) + " Z",
                   Pal::Cream, 0);
        break;
    }
    // The unfilled outline goes on last to tidy the picture's edge, where the shapes inside have
    // covered it.
    s += pic + Rect(x0, y0, w, h, 2, "none", 4);
    return s;
}

// The slabs at top and bottom are 24 px thick at any size, and the middle part is 44 px shorter
// than the whole, so the height must exceed that.
std::string Plinth(double width, double height) {
    const double hw = width / 2;
    return Rect(-hw, -height, width, 24, 5, "#CFCAE0") + Rect(-hw * 0.82, -height + 22, width * 0.82, height - 44, 4, "#B9B3D2") +
           Rect(-hw, -24, width, 24, 5, "#CFCAE0");
}

// Designed at 200 px tall, standing on y = 0. Positions scale with the height, but the handles' 6
// px stroke does not, so line weight matches neighbouring props at any size.
std::string Vase(double height, const std::string& fill) {
    const double s = height / 200;
    std::string t = Path("M" + P(-26 * s, -200 * s) + " L" + P(26 * s, -200 * s) + " L" + P(20 * s, -170 * s) + " Q" + P(70 * s, -140 * s) + " " +
                             P(60 * s, -70 * s) + " Q" + P(50 * s, -20 * s) + " " + P(24 * s, -12 * s) + " L" + P(30 * s, 0) + " L" + P(-30 * s, 0) +
                             " L" + P(-24 * s, -12 * s) + " Q" + P(-50 * s, -20 * s) + " " + P(-60 * s, -70 * s) + " Q" + P(-70 * s, -140 * s) + " " +
                             P(-20 * s, -170 * s) + " Z",
                         fill);
    t += Path("M" + P(-54 * s, -110 * s) + " Q" + P(0, -96 * s) + " " + P(54 * s, -110 * s) + " L" + P(52 * s, -84 * s) + " Q" + P(0, -70 * s) + " " +
                  P(-52 * s, -84 * s) + " Z",
              "#3B2F4A", 0);
    // Four dots in the vase's own colour, which makes them look like gaps in the dark band.
    for (double x = -36; x <= 36; x += 24) t += Circle(x * s, -90 * s, 5 * s, fill, 0);
    t += Stroked("M" + P(-22 * s, -186 * s) + " Q" + P(-56 * s, -180 * s) + " " + P(-44 * s, -140 * s), Pal::Ink, 6);
    t += Stroked("M" + P(22 * s, -186 * s) + " Q" + P(56 * s, -180 * s) + " " + P(44 * s, -140 * s), Pal::Ink, 6);
    t += Faded(0.4, Ellipse(-30 * s, -130 * s, 8 * s, 22 * s, Pal::White, 0));
    return t;
}

// Designed 120 px wide about the middle of the head, with the plume rising to 100 px above it.
// Armour places it by this origin.
std::string ArmourHelmet(double width) {
    const double s = width / 120;
    std::string t = Path("M" + P(-56 * s, 40 * s) + " L" + P(-56 * s, -10 * s) + " Q" + P(-56 * s, -66 * s) + " " + P(0, -66 * s) + " Q" +
                             P(56 * s, -66 * s) + " " + P(56 * s, -10 * s) + " L" + P(56 * s, 40 * s) + " Q" + P(0, 56 * s) + " " + P(-56 * s, 40 * s) + " Z",
                         "#C9CCDA");
    t += Rect(-44 * s, -14 * s, 88 * s, 14 * s, 5, "#3B2F4A", 0) + Line(-30 * s, 12 * s, 30 * s, 12 * s, 4) + Line(-30 * s, 24 * s, 30 * s, 24 * s, 4);
    t += Path("M" + P(0, -66 * s) + " Q" + P(14 * s, -96 * s) + " " + P(40 * s, -100 * s) + " Q" + P(24 * s, -76 * s) + " " + P(10 * s, -64 * s) + " Z", Pal::Red, 5);
    t += Faded(0.5, Ellipse(-30 * s, -36 * s, 8 * s, 16 * s, Pal::White, 0));
    return t;
}

// Designed at 360 px tall, standing on y = 0. Without the helmet the stand's pole shows above the
// shoulders up to -330; a separate ArmourHelmet fits if it is centred at -300 in the same scale.
std::string Armour(double height, bool helmet) {
    const double s = height / 360;
    const std::string steel = "#C9CCDA", shade = "#A3A7BC";
    std::string t = Rect(-60 * s, -16 * s, 120 * s, 16 * s, 4, Pal::WoodDark);  // the stand
    t += Line(0, -16 * s, 0, -330 * s, 10, Pal::WoodDark);
    // Legs, the skirt of plates, the breastplate, the arms down at the sides.
    t += Rect(-38 * s, -120 * s, 30 * s, 104 * s, 10, steel) + Rect(8 * s, -120 * s, 30 * s, 104 * s, 10, steel);
    t += Ellipse(-23 * s, -70 * s, 16 * s, 12 * s, shade, 4) + Ellipse(23 * s, -70 * s, 16 * s, 12 * s, shade, 4);
    t += Path("M" + P(-46 * s, -150 * s) + " L" + P(46 * s, -150 * s) + " L" + P(52 * s, -116 * s) + " L" + P(-52 * s, -116 * s) + " Z", shade);
    t += Path("M" + P(-50 * s, -250 * s) + " Q" + P(0, -266 * s) + " " + P(50 * s, -250 * s) + " L" + P(44 * s, -150 * s) + " L" + P(-44 * s, -150 * s) + " Z", steel);
    t += Stroked("M" + P(0, -256 * s) + " L" + P(0, -156 * s), shade, 5) + Faded(0.5, Ellipse(-22 * s, -220 * s, 8 * s, 22 * s, Pal::White, 0));
    t += Rect(-74 * s, -246 * s, 26 * s, 110 * s, 12, steel) + Rect(48 * s, -246 * s, 26 * s, 110 * s, 12, steel);
    t += Circle(-61 * s, -250 * s, 20 * s, shade) + Circle(61 * s, -250 * s, 20 * s, shade);
    // The helmet is requested at its design width and scaled by At, so its outlines shrink or grow
    // with it.
    if (helmet) t += At(0, -300 * s, s, ArmourHelmet(120));
    return t;
}

// The base is 0.42 of its width tall, which fixes where the glass stands: a 300 px base is 126 px
// high, the offset used when the theme puts a case together. The lock keeps one size.
std::string CaseBase(double width) {
    const double hw = width / 2, h = width * 0.42;
    return Rect(-hw, -h, width, h, 8, Pal::WoodDark) + Rect(-hw + 16, -h + 16, width - 32, h - 32, 6, "#7A4C2C", 0) +
           Rect(-hw - 10, -h - 12, width + 20, 18, 6, Pal::Wood) + Rect(-22, -h * 0.62, 44, 30, 6, Gold, 5) + Circle(0, -h * 0.62 + 12, 5, Pal::Ink, 0) +
           Rect(-3, -h * 0.62 + 12, 6, 12, 2, Pal::Ink, 0);
}

// Stands on y = 0 and should be painted after what it holds, since the contents show through its
// faint fill. The glints sit at fixed distances from the left edge, up to 120 px in, so a narrower
// case would have them outside.
std::string CaseGlass(double width, double height) {
    const double hw = width / 2;
    std::string s = Faded(0.28, Rect(-hw, -height, width, height, 4, "#BFE3F5", 0));
    s += Rect(-hw, -height, width, height, 4, "none", 6) + Rect(-hw - 4, -height - 14, width + 8, 16, 5, Pal::Wood);
    s += Line(-hw, -height, -hw, 0, 8, "#E8E2F4") + Line(hw, -height, hw, 0, 8, "#E8E2F4");
    s += Faded(0.6, Stroked("M" + P(-hw + 30, -30) + " L" + P(-hw + 90, -height + 30), Pal::White, 9));
    s += Faded(0.45, Stroked("M" + P(-hw + 70, -24) + " L" + P(-hw + 120, -height * 0.55), Pal::White, 5));
    return s;
}

std::string GlassCrack(double width) {
    const double r = width / 2;
    std::string d;
    // Seven cracks at steps of 0.9 radians go almost exactly once round. Their lengths come from a
    // remainder instead of a generator, so the crack is identical each time. For i = 1 at width
    // 160 the remainder is 7, and the length is 80 x 0.88 = 70.4 px. The bend halfway, pushed 6 px
    // down, makes them jagged.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 0.9 + 0.3, l = r * (0.6 + 0.4 * ((i * 37) % 10) / 10.0);
        d += "M0 0 L" + P(std::cos(a) * l * 0.5, std::sin(a) * l * 0.5 + 6) + " L" + P(std::cos(a + 0.15) * l, std::sin(a + 0.15) * l) + " ";
    }
    // The same path twice: a wide light stroke under a thin dark one gives the crack bright edges.
    return Stroked(d, Pal::White, 5) + Stroked(d, "#3B2F4A", 2) + Circle(0, 0, 8, Pal::White, 3);
}

// Designed 300 px wide, with the heap itself reaching 140 px to either side. Coordinates in the
// code are design units times `s`; the crown and spoon get their scale from At instead.
std::string Hoard(double width) {
    const double s = width / 300;
    std::string t = Path("M" + P(-140 * s, 0) + " Q" + P(-100 * s, -70 * s) + " " + P(0, -80 * s) + " Q" + P(100 * s, -70 * s) + " " + P(140 * s, 0) + " Z", Gold);
    // Coins in the heap, a spoon, a necklace of pearls, a ring, gems, a little crown.
    for (auto [x, y] : std::vector<std::pair<double, double>>{{-90, -20}, {-50, -44}, {-10, -58}, {40, -50}, {90, -22}, {10, -22}, {-60, -12}, {60, -10}})
        t += Ellipse(x * s, y * s, 16 * s, 10 * s, Pal::Yellow, 4) + Line((x - 6) * s, y * s, (x + 6) * s, y * s, 3, GoldDark);
    t += Stroked("M" + P(-120 * s, -30 * s) + " Q" + P(-60 * s, -90 * s) + " " + P(-20 * s, -66 * s), Pal::Ink, 6);
    // Places nine pearls on the same quadratic curve as the thread above, so its three points must
    // be changed in both places. At k = 0.5 the pearl is at -65, -69. The step of 0.125 is exact
    // in binary, so the last pearl at k = 1 is reached.
    for (double k = 0; k <= 1.0; k += 0.125) {
        const double u = 1 - k, x = u * u * -120 + 2 * u * k * -60 + k * k * -20, y = u * u * -30 + 2 * u * k * -90 + k * k * -66;
        t += Circle(x * s, y * s, 7 * s, Pal::White, 3);
    }
    t += At(70 * s, -58 * s, s, Path("M-26 0 L-30 -30 L-14 -16 L0 -38 L14 -16 L30 -30 L26 0 Z", Pal::Yellow, 5) + Circle(0, -10, 5, Pal::Red, 3));
    t += At(20 * s, -86 * s, s, Path("M-8 30 L-8 -20 Q-8 -34 8 -34 Q22 -34 22 -20 Q22 -6 8 -6 L8 30 Z", "#DAD6E8", 5), -30);  // a spoon
    t += Circle(-100 * s, -48 * s, 12 * s, "none", 5) + Path("M" + P(-104 * s, -62 * s) + " l" + P(4 * s, -10 * s) + " l" + P(4 * s, 10 * s) + " Z", Pal::Pink, 3);
    t += Path("M" + P(110 * s, -40 * s) + " l" + P(12 * s, -14 * s) + " l" + P(12 * s, 14 * s) + " l" + P(-12 * s, 16 * s) + " Z", Pal::Green, 4);
    t += Path("M" + P(-30 * s, -84 * s) + " l" + P(10 * s, -12 * s) + " l" + P(10 * s, 12 * s) + " l" + P(-10 * s, 14 * s) + " Z", Pal::Blue, 4);
    return t;
}

// ---- security ---------------------------------------------------------------------------

std::string LaserEye(double width, bool on) {
    // The origin lies where the bracket meets the housing, with the bracket going 60 design units
    // up and the lens facing down. Switched off, the lens and the small lamp share one grey and
    // the glint is left out.
    const double s = width / 120;
    std::string t = Rect(-10 * s, -60 * s, 20 * s, 60 * s, 4, "#6A6E88");  // the bracket up to the ceiling
    t += Path("M" + P(-60 * s, 0) + " Q" + P(-60 * s, -30 * s) + " " + P(0, -30 * s) + " Q" + P(60 * s, -30 * s) + " " + P(60 * s, 0) + " L" + P(44 * s, 40 * s) +
                  " L" + P(-44 * s, 40 * s) + " Z",
              "#D7D9E6");
    t += Circle(0, 34 * s, 26 * s, "#3B2F4A", 5) + Circle(0, 36 * s, 17 * s, on ? "#FF4A4A" : "#6A6E88", 0);
    if (on) t += Circle(-6 * s, 30 * s, 5 * s, "#FFD0D0", 0);
    t += Circle(40 * s, -8 * s, 6 * s, on ? Pal::Green : "#6A6E88", 3);
    return t;
}

std::string LaserBeam(double length) {
    // Three bars centred on x = 0, from a wide faint glow to a thin pale core, hanging `length` px
    // down from the origin.
    return Faded(0.35, Rect(-14, 0, 28, length, 14, "#FF4A4A", 0)) + Rect(-4, 0, 8, length, 4, "#FF7A7A", 0) + Rect(-1.5, 0, 3, length, 1.5, "#FFE0E0", 0);
}

std::string AlarmLamp(double width, bool on) {
    const double s = width / 100;
    std::string t;
    // The halo is painted first so it lies behind the dome. It reaches 30 design units below the
    // lamp's base.
    if (on) t += Faded(0.35, Circle(0, -40 * s, 70 * s, "#FF5A5A", 0));
    t += Path("M" + P(-36 * s, -14 * s) + " Q" + P(-36 * s, -76 * s) + " " + P(0, -76 * s) + " Q" + P(36 * s, -76 * s) + " " + P(36 * s, -14 * s) + " Z",
              on ? "#FF4A4A" : "#9A5A6A");
    t += Faded(0.55, Ellipse(-14 * s, -50 * s, 7 * s, 14 * s, Pal::White, 0));
    t += Rect(-46 * s, -16 * s, 92 * s, 16 * s, 4, "#6A6E88");
    return t;
}

// Starts at the origin and points right, widening by 0.32 of its length to either side: 128 px for
// a 400 px beam. The far edge bulges by 15 px, half the 30 px of its control point. A shorter,
// paler cone inside brightens the middle.
std::string TorchBeam(double length) {
    const double spread = length * 0.32;
    return Faded(0.4, Path("M0 -10 L" + P(length, -spread) + " Q" + P(length + 30, 0) + " " + P(length, spread) + " L0 10 Z", "#FFF2A8", 0)) +
           Faded(0.35, Path("M0 -6 L" + P(length * 0.8, -spread * 0.5) + " L" + P(length * 0.8, spread * 0.5) + " L0 6 Z", Pal::White, 0));
}

// Seen from the side and facing right: the back is a tall block at the left, and the seat starts
// within it and is painted over it.
std::string Armchair(double width) {
    const double s = width / 160;
    std::string t = Rect(-96 * s, -176 * s, 44 * s, 156 * s, 16, "#8E3F4E") + Rect(-88 * s, -164 * s, 28 * s, 120 * s, 10, "#A44A59", 0);  // the back
    t += Rect(-92 * s, -40 * s, 160 * s, 26 * s, 12, "#B24F5E");                                  // the seat cushion
    t += Rect(-96 * s, -18 * s, 168 * s, 14 * s, 6, "#8E3F4E");
    t += Rect(-90 * s, -6 * s, 14 * s, 6 * s, 2, Pal::WoodDark, 3) + Rect(54 * s, -6 * s, 14 * s, 6 * s, 2, Pal::WoodDark, 3);
    return t;
}

std::string KeyRing(double width) {
    const double s = width / 100;
    std::string t = Circle(0, 0, 18 * s, "none", 7) + Circle(0, 0, 18 * s, "none", 0) +
                    "<circle cx=\"0\" cy=\"0\" r=\"" + Num(18 * s) + "\" fill=\"none\" stroke=\"" + Gold + "\" stroke-width=\"3\"/>";
    // A key is drawn hanging straight down and then turned about the ring's centre. Positive
    // angles swing it to the left, so 28, -4 and -36 fan the keys out 32 degrees apart.
    auto key = [&](double angle, const std::string& fill) {
        return At(0, 0, s, Group("rotate(" + Num(angle) + ")",
                                 Circle(0, 34, 12, fill, 4) + Circle(0, 34, 4, Pal::Cream, 0) +
                                     Path("M-4 44 L4 44 L4 86 L12 86 L12 94 L4 94 L4 100 L-4 100 Z", fill, 4)));
    };
    // The ring goes last so that it lies over the tops of the keys.
    return key(28, "#DAD6E8") + key(-4, Pal::Yellow) + key(-36, "#E8A860") + t;
}

std::string MuseumTicket(double width) {
    const double s = width / 200, hw = 100 * s, hh = 50 * s;
    // The arcs use sweep flag 0 while the outline runs clockwise, so they curve inward and bite a
    // half circle from either short side. The other flag would make them bulge out.
    std::string t = Path("M" + P(-hw, -hh) + " L" + P(hw, -hh) + " L" + P(hw, -12 * s) + " A" + P(12 * s, 12 * s) + " 0 0 0 " + P(hw, 12 * s) + " L" + P(hw, hh) +
                             " L" + P(-hw, hh) + " L" + P(-hw, 12 * s) + " A" + P(12 * s, 12 * s) + " 0 0 0 " + P(-hw, -12 * s) + " Z",
                         Pal::Yellow, 5);
    for (double y = -40; y <= 40; y += 14) t += Circle(50 * s, y * s, 2.5 * s, GoldDark, 0);
    // A little dinosaur skull and a star: the museum's sign.
    t += At(-14 * s, 4 * s, s * 0.5, Path("M-60 10 Q-70 -34 -10 -40 Q40 -40 60 -10 L40 0 L60 12 L20 20 Q-40 40 -60 10 Z", Pal::Cream, 6) +
                                         Circle(-10, -16, 9, Pal::Ink, 0));
    t += Path("M" + P(76 * s, -16 * s) + " l5 11 l12 1 l-9 8 l3 12 l-11 -6 l-11 6 l3 -12 l-9 -8 l12 -1 Z", Pal::Red, 3);
    return t;
}

// The posts keep their size and only their distance follows `width`. The rope's control point is
// at -30, but a quadratic curve goes halfway to it, so the lowest point is at -63. The posts are
// drawn last and cover the rope's ends.
std::string VelvetRope(double width) {
    const double hw = width / 2;
    auto post = [](double x) {
        return Rect(x - 22, -12, 44, 12, 5, GoldDark) + Rect(x - 7, -110, 14, 100, 5, Gold) + Circle(x, -116, 12, Gold, 5);
    };
    return Stroked("M" + P(-hw, -96) + " Q" + P(0, -30) + " " + P(hw, -96), Pal::Ink, 20) + Stroked("M" + P(-hw, -96) + " Q" + P(0, -30) + " " + P(hw, -96), "#C0384A", 10) +
           post(-hw) + post(hw);
}

// ---- the T-rex --------------------------------------------------------------------------
// Drawn at 600 px tall and scaled: hip joint at (0, -330), the neck's end at (-250, -380).

namespace {

// `dx` moves the whole leg sideways, so the far leg is the same drawing shifted by 36 in a darker
// colour. Bones get thinner from thigh to toes, and the knobs go on last to hide where they meet.
std::string RexLegAt(double dx, const std::string& fill) {
    std::string t = BoneStroke("M" + P(dx, -330) + " L" + P(dx - 40, -190), 30, fill) + BoneStroke("M" + P(dx - 40, -190) + " L" + P(dx + 20, -56), 22, fill) +
                    BoneStroke("M" + P(dx + 20, -56) + " L" + P(dx - 20, -8), 16, fill);
    t += BoneStroke("M" + P(dx - 20, -8) + " L" + P(dx - 80, -6) + " M" + P(dx - 20, -8) + " L" + P(dx - 66, 2) + " M" + P(dx - 20, -8) + " L" + P(dx + 20, -4), 9, fill);
    t += Knob(dx, -330, 26, fill) + Knob(dx - 40, -190, 18, fill) + Knob(dx + 20, -56, 14, fill);
    return t;
}

std::string RexSpine() {
    // The backbone from the neck's end over the back and out along the tail.
    const std::string back = "M-250 -380 Q-200 -440 -110 -438 Q-10 -436 40 -400 Q160 -350 330 -356";
    std::string t;
    // Adding 0.05 repeatedly may land slightly above 1, so the limit of 1.001 keeps the last
    // spine. They shorten from 30 px at the neck to 9 px at the tail.
    for (double k = 0; k <= 1.001; k += 0.05) {  // the spines along the top
        const double x = -240 + k * 560, y = x < 40 ? -438 + (x + 110) * (x + 110) / 2400.0 : -400 + (x - 40) * 0.15;
        t += BoneStroke("M" + P(x, y) + " L" + P(x - 6, y - 30 * (1 - k * 0.7)), 8);
    }
    // The backbone follows the spines so that it covers their feet, and precedes the vertebrae,
    // which lie on it.
    t += BoneStroke(back, 26);
    for (double k = 0; k <= 1.001; k += 0.0625) {  // the vertebrae
        const double x = -240 + k * 570, y = x < 40 ? -436 + (x + 110) * (x + 110) / 2400.0 : -400 + (x - 40) * 0.15;
        t += Circle(x, y + 2, 9 * (1 - k * 0.5), BoneShade, 0);
    }
    // The pelvis over the hip, the little arms at the chest.
    t += Path("M-40 -420 Q0 -460 50 -420 Q40 -340 0 -330 Q-30 -340 -40 -420 Z", Bone, 6);
    t += BoneStroke("M-200 -360 L-212 -318 L-236 -300 M-212 -318 L-222 -296", 8);
    return t;
}

// Six ribs, 34 px apart. Their lower ends depend on the distance from 2.2, so the chest is deepest
// near the third: i = 2 reaches -193.6, i = 0 stops at -229.6 and i = 5 at -240.4.
std::string RexRibs() {
    std::string t;
    for (int i = 0; i < 6; ++i) {
        const double x = -215 + i * 34, low = -190 - std::abs(i - 2.2) * 18;
        t += BoneStroke("M" + P(x, -420 + i * 4) + " Q" + P(x - 42, -300) + " " + P(x + 8, low), 11);
    }
    t += BoneStroke("M-224 -238 Q-130 -176 -20 -250", 10);  // the belly line
    return t;
}

// The head faces left. Its outline starts and ends at -250, -380, the point where RexSpine begins,
// so the two meet when drawn in the same frame.
std::string RexSkull() {
    std::string t = Path("M-250 -380 Q-250 -452 -330 -462 Q-420 -470 -470 -440 Q-492 -420 -474 -404 L-300 -392 Q-270 -380 -250 -380 Z", Bone, 7);
    t += Path("M-470 -404 L-300 -392", "none", 5);
    // The open lower jaw, then the teeth along both jaws.
    t += Path("M-262 -378 Q-330 -330 -456 -352 Q-464 -366 -448 -372 L-300 -372 Z", Bone, 7);
    std::string teeth;
    // Six pairs, 22 px apart: the upper teeth point down from -404 and the lower ones up from
    // -370, shifted 4 px so the points do not line up.
    for (double x = -452; x < -320; x += 22) teeth += "M" + P(x, -404) + " l8 18 l8 -18 M" + P(x + 4, -370) + " l8 -16 l8 16 ";
    t += Path(teeth, Pal::White, 4);
    t += Circle(-318, -432, 22, "#3B2F4A", 5) + Circle(-312, -436, 6, Pal::Cream, 0);  // the eye socket, with a glint
    t += Ellipse(-452, -440, 9, 6, "#3B2F4A", 0) + Ellipse(-382, -428, 20, 12, "#D9CEB0", 4);
    return t;
}

// Scales a drawing made in the shared 600 px frame. The parts keep their place in that frame, so
// drawing them at one origin and height puts the skeleton together.
std::string Rex(double height, const std::string& body) { return At(0, 0, height / 600, body); }

}  // namespace

std::string TRexSkull(double height) { return Rex(height, RexSkull()); }
// Brings the far leg along with the backbone, so the four parts together hold both legs.
std::string TRexSpine(double height) { return Rex(height, RexLegAt(36, BoneShade) + RexSpine()); }
std::string TRexRibs(double height) { return Rex(height, RexRibs()); }
std::string TRexLeg(double height) { return Rex(height, RexLegAt(0, Bone)); }
// The far leg lies behind the spine, and the near leg in front of the ribs and skull. The plinth
// is added outside Rex: its length follows the height, but it stays 12 px thick and covers the
// feet.
std::string TRex(double height) {
    return Rex(height, RexLegAt(36, BoneShade) + RexSpine() + RexRibs() + RexSkull() + RexLegAt(0, Bone)) +
           Rect(-170 * height / 600, -10, 280 * height / 600, 12, 4, "#6A5E9C");
}

std::string BonePile(double width) {
    const double s = width / 300;
    std::string t;
    // The fixed seed makes the same pile every time, and only its scale changes.
    Seeded rng(5);
    for (int i = 0; i < 14; ++i) {
        // The height limit falls off with distance from the middle: up to 60 px at x = 0 but 24 px
        // at x = 120, which heaps the bones. The draws happen in the order written, so swapping
        // them reshapes the pile.
        const double x = rng.Range(-120, 120), y = -rng.Range(8, 60) * (1 - std::abs(x) / 200), a = rng.Range(-60, 60), l = rng.Range(40, 80);
        t += At(x * s, y * s, s, BoneStroke("M" + P(-l / 2, 0) + " L" + P(l / 2, 0), 12) + Knob(-l / 2, 0, 9) + Knob(l / 2, 0, 9), a);
    }
    return t;
}

// ---- objects (200 x 200) ------------------------------------------------------------------

std::string HandMirrorRound() {
    std::string frame;
    for (int i = 0; i < 12; ++i) {  // the scalloped rim
        const double a = i * 3.14159265 / 6;
        frame += Circle(100 + std::cos(a) * 58, 78 + std::sin(a) * 58, 13, Pal::Pink, 5);
    }
    // The handle and scallops come before the borderless pink disc, which covers the inner halves
    // of the circles and leaves a wavy rim. The whole mirror is tilted about the middle of the
    // box.
    return Group("rotate(-20 100 100)", Rect(88, 128, 24, 48, 10, Pal::Pink) + Circle(100, 184, 12, Pal::Pink, 5) + frame +
                                            Circle(100, 78, 58, Pal::Pink, 0) + Circle(100, 78, 46, "#CFEFFB", 6) +
                                            Stroked("M70 66 L92 44 M74 92 L114 52", Pal::White, 8) +
                                            Path("M124 98 l4 9 l10 2 l-8 6 l2 10 l-8 -6 l-9 5 l3 -10 l-7 -7 l10 -1 Z", Pal::White, 0));
}

std::string Flashlight() {
    // The light cone is painted first, so the lamp's head covers where it begins.
    return Faded(0.45, Path("M128 64 L196 20 L196 132 L128 92 Z", "#FFF2A8", 0)) + Rect(20, 66, 90, 28, 10, Pal::Blue) +
           Path("M104 56 L132 48 L132 112 L104 104 Z", "#DAD6E8") + Rect(40, 60, 18, 10, 3, Pal::Red, 4) + Line(30, 80, 96, 80, 4, "#35507A");
}

std::string CardBox() {
    // The front is outlined a second time without a fill after the tape, which would otherwise
    // hide the border where it crosses it.
    return Path("M30 70 L170 70 L170 180 L30 180 Z", "#D9A868") + Path("M30 70 L10 40 L90 40 L100 70 Z", "#E8BE82") +
           Path("M170 70 L190 40 L110 40 L100 70 Z", "#C79450") + Rect(84, 70, 32, 110, 0, "#F0D9A8", 0) + Line(30, 70, 170, 70, 6) +
           Path("M30 70 L170 70 L170 180 L30 180 Z", "none") + Path("M56 128 l14 -14 M56 128 l14 14 M56 128 h34", "none", 6);
}

std::string Socks() {
    // A sock is drawn from its top left corner, with the toe to the left of that. The two are
    // turned opposite ways and the second overlaps the first.
    auto sock = [](const std::string& fill, const std::string& band) {
        return Path("M0 0 L40 0 L40 90 Q40 110 20 118 L-26 130 Q-46 130 -44 112 Q-42 100 -20 94 L0 86 Z", fill) + Rect(-2, 0, 44, 18, 4, band, 5) +
               Path("M-44 112 Q-42 100 -28 96 Q-20 112 -26 130 Q-46 130 -44 112 Z", band, 5);
    };
    return At(86, 34, 1, sock(Pal::Pink, Pal::White), -8) + At(150, 46, 1, sock("#9AD3F0", Pal::White), 6);
}

std::string SqueakyShoes() {
    // The given point is on the sole line beneath the ankle, and the toe points right. The lower
    // shoe is painted second, so it appears nearer.
    auto shoe = [](double x, double y) {
        return At(x, y, 1, Path("M-50 0 L-50 -36 Q-50 -52 -30 -52 L0 -52 Q16 -28 44 -24 Q64 -20 64 0 Z", "#F2F0F8") + Rect(-54, -6, 122, 16, 6, Pal::Red) +
                               Line(-30, -40, -6, -40, 4) + Line(-26, -30, 0, -30, 4) + Faded(0.7, Ellipse(30, -14, 10, 4, Pal::White, 0)));
    };
    return shoe(70, 110) + shoe(120, 164) + Stroked("M150 40 q10 -12 20 0 M160 20 q10 -12 20 0", Pal::Ink, 5) +
           Path("M20 40 l10 -10 M14 60 l14 -2", "none", 5);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Museum) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("roundmirror", HandMirrorRound);
    theme.Item("cardbox", CardBox);
    theme.Item("socks", Socks);
    theme.Item("squeakyshoes", SqueakyShoes);
    theme.Item("flashlight", Flashlight);
    // The hall must come first because it fills the whole canvas; the ceiling, window, moonbeam
    // and painting are laid over it. The final shift turns the top left origin into a base centre
    // one.
    theme.Piece("backdrop", "museum-hall", [] {
        Backdrop b = MuseumHall(-3.0, 1);
        b.Add(MuseumCeiling(8.2, {-1.5, 1.5}));
        b.Add(At(BX(-3.6), BY(-1.2), 1, ArchWindow(220, 520)) + Moonbeam(-3.6, 3.9, -3.0, 2.2));
        b.Add(At(BX(3.4), BY(1.4), 1, Painting(260, 200, 0)));
        return At(-BackdropW / 2.0, -BackdropH, 1, b.body);
    }, BackdropW, BackdropH);
    theme.Piece("museum", "arch-window", [] { return ArchWindow(220, 500); }, 280, 520);
    theme.Piece("museum", "column", [] { return Column(500); }, 200, 510);
    // `i` is captured by value so that every piece keeps its own subject number after the loop
    // moves on.
    for (int i = 0; i < 4; ++i)
        theme.Piece("museum", "painting-" + std::to_string(i), [i] { return Painting(240, 190, i); }, 250, 200, true);
    // The vase is raised by the plinth's height, 160, so the two numbers must stay equal.
    theme.Piece("museum", "plinth-vase", [] { return Plinth(140, 160) + At(0, -160, 1, Vase(170)); }, 160, 340);
    theme.Piece("museum", "armour", [] { return Armour(360); }, 170, 380);
    theme.Piece("museum", "armour-helmet", [] { return ArmourHelmet(120); }, 130, 170, true);
    // The offset of 126 is the base's height, 0.42 x 300. The hoard precedes the glass and, at 260
    // px, fits inside its 280.
    theme.Piece("museum", "glass-case", [] { return CaseBase(300) + At(0, -126, 1, Hoard(260) + CaseGlass(280, 200)); }, 320, 340);
    theme.Piece("museum", "glass-crack", [] { return GlassCrack(160); }, 180, 180, true);
    theme.Piece("museum", "hoard", [] { return Hoard(300); }, 310, 110);
    theme.Piece("museum", "laser-eye", [] { return At(0, 60, 1, LaserEye(120)) + At(200, 60, 1, LaserEye(120, false)); }, 420, 180, true);
    theme.Piece("museum", "laser-beam", [] { return At(0, -200, 1, LaserBeam(400)); }, 60, 410, true);
    theme.Piece("museum", "alarm-lamp", [] { return AlarmLamp(100, true) + At(160, 0, 1, AlarmLamp(100, false)); }, 320, 130);
    theme.Piece("museum", "torch-beam", [] { return At(-200, 0, 1, TorchBeam(400)); }, 440, 280, true);
    theme.Piece("museum", "armchair", [] { return Armchair(160); }, 200, 200);
    theme.Piece("museum", "key-ring", [] { return KeyRing(100); }, 120, 140, true);
    theme.Piece("museum", "ticket", [] { return MuseumTicket(200); }, 220, 120, true);
    theme.Piece("museum", "velvet-rope", [] { return VelvetRope(260); }, 320, 140);
    // At 420 px the skeleton reaches about 343 px left of its origin and 231 px right, so moving
    // it 40 px right helps it fit the 640 px canvas.
    theme.Piece("museum", "t-rex", [] { return At(40, 0, 1, TRex(420)); }, 640, 440);
    theme.Piece("museum", "t-rex-apart", [] {
        return At(-200, 0, 1, TRexSkull(420)) + At(-60, -40, 1, TRexRibs(420)) + At(80, 60, 1, TRexSpine(420)) + At(260, 0, 1, TRexLeg(420));
    }, 820, 480);
    theme.Piece("museum", "bone-pile", [] { return BonePile(300); }, 320, 100);
}
