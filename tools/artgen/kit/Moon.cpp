// The moon trip's pieces and its everyday objects: a can of rocket fuel, fizzy
// pop, the launch buttons and lever, heavy moon boots.
#include "tools/artgen/kit/Moon.h"

#include <cmath>
#include <tuple>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// DustDeep and Steel share a value but colour different things, ground and metal, so either can
// change without the other.
constexpr const char* Hull = "#F2EEF6";
constexpr const char* HullShade = "#D6D0E2";
constexpr const char* Dust = "#C9C4D6";
constexpr const char* DustDark = "#A49EB8";
constexpr const char* DustDeep = "#8A84A0";
constexpr const char* Cabin = "#2A2350";
constexpr const char* Glass = "#BFE6F5";
constexpr const char* Steel = "#8A84A0";
constexpr const char* Gold = "#F7C948";
constexpr const char* Iron = "#6E6884";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// For open lines: no fill, round ends and joints. `d` and `colour` go into the attributes as they
// are, so they must hold no quotes.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A circle as a path, to cut holes with the even-odd rule.
std::string CirclePath(double cx, double cy, double r) {
    // Two half arcs, since an SVG arc whose start and end coincide is not drawn. For (0, -330) and
    // r = 50 it starts at (-50, -330), goes 100 px right and comes back.
    return "M" + P(cx - r, cy) + " a" + Num(r) + " " + Num(r) + " 0 1 0 " + Num(2 * r) + " 0 a" + Num(r) + " " + Num(r) + " 0 1 0 " +
           Num(-2 * r) + " 0 Z";
}

// `cap` is a colour, so the same shape serves for the green button as well. The base is drawn
// first and the cap hides its middle; the gloss is mixed from `cap` and so follows it.
std::string RedButton(double cx, double cy, double r, const std::string& cap) {
    return Ellipse(cx, cy + r * 0.35, r * 1.35, r * 0.5, Steel, 5) + Path("M" + P(cx - r, cy + r * 0.3) + " L" + P(cx - r, cy - r * 0.2) + " Q" +
                                                                           P(cx, cy - r * 1.1) + " " + P(cx + r, cy - r * 0.2) + " L" +
                                                                           P(cx + r, cy + r * 0.3) + " Q" + P(cx, cy + r * 0.8) + " " +
                                                                           P(cx - r, cy + r * 0.3) + " Z",
                                                                       cap, 5) +
           Ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.15, Lighter(cap, 0.5), 0);
}

std::string Lever(double cx, double cy, double len) {
    return Rect(cx - len * 0.2, cy - len * 0.08, len * 0.4, len * 0.22, len * 0.06, Steel, 5) + Line(cx, cy, cx + len * 0.45, cy - len * 0.85, len * 0.1) +
           Circle(cx + len * 0.45, cy - len * 0.85, len * 0.16, Pal::Yellow, 5);
}

// ---- everyday objects (a 200 x 200 box) --------------------------------------------------

std::string ItemFuelCan() {
    std::string s = Path("M40 60 L120 60 L160 96 L160 180 L40 180 Z", Pal::Red);
    s += Rect(140, 28, 26, 44, 8, Pal::StoneDark) + Stroked("M70 60 L70 36 L112 36 L112 60", Pal::Ink, 12);
    s += Path("M100 92 Q124 122 116 146 Q110 164 100 164 Q90 164 84 146 Q76 122 100 92 Z", Pal::Yellow, 5);
    s += Path("M100 124 Q110 138 106 150 Q104 156 100 156 Q96 156 94 150 Q90 138 100 124 Z", Pal::Orange, 0);
    return s;
}
// A bottle of fizzy pop, bubbles rising in it: lively, but no rocket fuel.
std::string ItemSoda() {
    std::string s = Path("M86 30 L114 30 L114 62 Q140 76 140 102 L140 176 Q140 188 128 188 L72 188 Q60 188 60 176 L60 102 Q60 76 86 62 Z", "#7CCB8E");
    s += Rect(80, 14, 40, 20, 5, Pal::Red, 5) + Rect(60, 118, 80, 40, 0, Pal::Cream, 5);
    s += Path("M78 140 L92 128 L104 142 L122 126", "none", 5);
    // The bubbles sit above and below the label, which covers y 118 to 158, and none touches it.
    // Only the first entry names std::tuple; the bare braces after it take their type from that
    // one.
    for (const auto& [x, y, r] : {std::tuple{82.0, 174.0, 6.0}, {114.0, 168.0, 5.0}, {98.0, 100.0, 7.0}, {120.0, 92.0, 4.0}}) s += Circle(x, y, r, Pal::White, 3);
    return s;
}
std::string ItemRedButton() { return Rect(30, 120, 140, 56, 14, Pal::StoneDark) + RedButton(100, 110, 56, Pal::Red); }
std::string ItemGreenButton() { return Rect(30, 120, 140, 56, 14, Pal::StoneDark) + RedButton(100, 110, 56, Pal::Green); }
// The pivot is left of the middle to leave room for the lean: the knob's centre lands at (151.5,
// 28.5), and with its radius of 24 it stays inside the 200 px box.
std::string ItemLever() { return Rect(30, 150, 140, 30, 10, Pal::StoneDark) + Lever(84, 156, 150); }
std::string ItemBoots() { return At(100, 178, 1, MoonBoots(170)); }

}  // namespace

Backdrop MoonStarSky(unsigned seed) {
    Seeded rng(seed);
    Backdrop b;
    const char* bands[] = {"#17132E", "#1C1736", "#211B3E", "#261F46", "#2B234E", "#302756", "#352B5E", "#3A2F66"};
    const double band = BackdropH / 8.0;
    // Each band reaches 2 px beyond its share at both ends, so neighbours overlap by 4 px and no
    // seam shows between them.
    for (int i = 0; i < 8; ++i) b.Add(Rect(-20, band * i - 2, BackdropW + 40, band + 4, 0, bands[i], 0));
    b.Add(At(0, 0, 1, Stars(BackdropW, BackdropH, 150, rng.Next())));
    return b;
}

// y = 0 is the field's far edge, with the hills above it and `depth` px of grass below. The hills
// come first so that the grass hides their foot at y = 10.
std::string MoonLaunchField(double width, double depth, unsigned seed) {
    Seeded rng(seed);
    const double w = width / 2;
    std::string t;
    // far hills, dark under the night
    std::string d = "M" + P(-w - 20, 10) + " L" + P(-w - 20, -120);
    // Each step adds one hump 200 px wide. For a width of 500 the humps start at -250, -50, 150
    // and 350, so the ridge is well past the right edge at 250 before the outline drops to its
    // foot.
    for (double x = -w; x <= w + 200; x += 200) d += " Q" + P(x + 100, -rng.Range(150, 230)) + " " + P(x + 200, -rng.Range(90, 130));
    d += " L" + P(w + 220, 10) + " Z";
    t += Path(d, "#3D5A55", 5);
    t += Rect(-w - 20, 0, width + 40, depth, 0, "#4F7F4A", 0) + Rect(-w - 20, -6, width + 40, 22, 6, "#6A9A55", 5);
    for (int i = 0; i < 24; ++i) {
        // `depth` must be more than 70 for the tufts' range of y to run upwards.
        const double x = rng.Range(-w, w), y = rng.Range(50, depth - 20);
        t += Stroked("M" + P(x - 10, y) + " l6 -16 M" + P(x, y) + " l0 -20 M" + P(x + 10, y) + " l-6 -16", "#3F6A3C", 5);
    }
    // the concrete pad with its yellow marks
    const double pw = width * 0.15;
    t += Path("M" + P(-pw, -4) + " L" + P(pw, -4) + " L" + P(pw + 40, 60) + " L" + P(-pw - 40, 60) + " Z", Pal::Stone);
    for (double x = -pw + 40; x < pw; x += 80) t += Path("M" + P(x, 16) + " l40 0 l6 20 l-40 0 Z", Pal::Yellow, 0);
    return t;
}

// y = 0 is the surface and positive values go down into the ground. The crater lies between x =
// `from` and `to`, with `from` the smaller, and is `pit` px deep. Its bowl is left out of the
// ground's outline, so what is drawn earlier shows through it.
std::string MoonGround(double width, double depth, double from, double to, double pit, unsigned seed) {
    Seeded rng(seed);
    const double w = width / 2;
    std::string t;
    // With `from` -80, `to` 120 and `pit` 120, mid is 20 and half is 100. The ground leaves the
    // level at x = -140, rises over the lip to (-80, -10), sinks to (20, 120) and climbs the other
    // side the same way.
    const double mid = (from + to) / 2, half = (to - from) / 2;
    // the ground with the crater's bowl cut out of it, raised lips at both edges
    std::string d = "M" + P(-w - 20, depth) + " L" + P(-w - 20, 0) + " L" + P(from - 60, 0) + " Q" + P(from - 20, -26) + " " + P(from, -10) +
                    " C" + P(from + 10, pit * 0.7) + " " + P(from + half * 0.3, pit) + " " + P(mid, pit) + " C" + P(to - half * 0.3, pit) + " " +
                    P(to - 10, pit * 0.7) + " " + P(to, -10) + " Q" +
                    P(to + 20, -26) + " " + P(to + 60, 0) + " L" + P(w + 20, 0) + " L" + P(w + 20, depth) + " Z";
    t += Path(d, Dust, 6);
    // the bowl's shadowed inside
    t += Path("M" + P(from + 12, 6) + " Q" + P(from + half * 0.3, pit - 16) + " " + P(mid, pit - 16) + " Q" + P(to - half * 0.3, pit - 16) + " " +
                  P(to - 12, 6) + " Q" + P(to - 30, pit * 0.5) + " " + P(mid, pit * 0.85) + " Q" + P(from + 30, pit * 0.5) + " " + P(from + 12, 6) +
                  " Z",
              DustDark, 0);
    t += Rect(-w - 20, depth * 0.45, width + 40, depth, 0, DustDark, 0);
    for (int i = 0; i < 14; ++i) {
        const double x = rng.Range(-w, w), y = rng.Range(30, depth * 0.42), r = rng.Range(18, 46);
        // Small craters that would reach the big one or the 60 px of lip beside it are left out.
        // With `from` -80, one at x = -150 with r = 20 reaches -130 and is dropped, while one at
        // -170 ends at -150 and stays. The numbers are drawn before the test, so a dropped crater
        // does not shift the later ones.
        if (x + r > from - 60 && x - r < to + 60 && y < pit + 40) continue;
        t += Ellipse(x, y, r, r * 0.35, DustDeep, 4) + Ellipse(x, y - r * 0.08, r * 0.8, r * 0.22, DustDark, 0);
    }
    for (int i = 0; i < 20; ++i) {
        const double x = rng.Range(-w, w), y = rng.Range(depth * 0.5, depth - 20), r = rng.Range(14, 34);
        t += Ellipse(x, y, r, r * 0.35, DustDeep, 4);
    }
    return t;
}

// Drawn 560 px high with the fins' tips on y = 0. The window is a real hole, so a cabin or
// passenger must be drawn before the rocket to be seen in it. MoonRocketCabin and MoonRocketHatch
// use the same scale and fit only when given the same height.
std::string MoonRocket(double height) {
    const double s = height / 560;
    std::string t;
    // fins first, the body over their roots
    t += Path("M-86 -240 Q-170 -160 -156 0 Q-130 -10 -86 -70 Z", Pal::Red);
    t += Path("M86 -240 Q170 -160 156 0 Q130 -10 86 -70 Z", Pal::Red);
    t += Path("M-50 -92 L50 -92 L66 -12 L-66 -12 Z", Steel);
    const std::string body = "M0 -548 Q92 -450 92 -330 L92 -130 Q92 -98 70 -90 L-70 -90 Q-92 -98 -92 -130 L-92 -330 Q-92 -450 0 -548 Z";
    // The even-odd rule turns the circle inside the body's outline into a hole. The tag is written
    // out by hand to carry that fill rule.
    t += "<path d=\"" + body + " " + CirclePath(0, -330, 50) + "\" fill=\"" + Hull + "\" fill-rule=\"evenodd\"" + Stroke(6) + "/>";
    t += "<path d=\"M60 -440 Q84 -400 84 -330 L84 -140\" fill=\"none\" stroke=\"" + std::string(HullShade) + "\" stroke-width=\"14\" stroke-linecap=\"round\"/>";
    t += Path("M0 -548 Q58 -488 74 -440 Q0 -420 -74 -440 Q-58 -488 0 -548 Z", Pal::Red);
    t += Path("M-92 -176 Q0 -160 92 -176 L92 -146 Q0 -130 -92 -146 Z", Pal::Red);
    // the window's rim, with rivets
    t += "<circle cx=\"0\" cy=\"-330\" r=\"58\" fill=\"none\" stroke=\"" + std::string(Steel) + "\" stroke-width=\"14\"/>";
    t += "<circle cx=\"0\" cy=\"-330\" r=\"65\" fill=\"none\"" + Stroke(5) + "/>";
    t += "<circle cx=\"0\" cy=\"-330\" r=\"51\" fill=\"none\"" + Stroke(5) + "/>";
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159 / 4;
        t += Circle(58 * std::cos(a), -330 + 58 * std::sin(a), 3.5, Pal::Ink, 0);
    }
    // the fuel cap on the left fin
    t += Rect(-134, -76, 34, 16, 6, Steel, 4) + Rect(-128, -90, 22, 16, 5, Pal::Yellow, 4);
    return At(0, 0, s, t);
}

// The radius of 56 is larger than the window's hole of 50 and smaller than the rim's outer 65, so
// the cabin fills the window with its own edge hidden.
std::string MoonRocketCabin(double height) {
    const double s = height / 560;
    return At(0, 0, s, Circle(0, -330, 56, Cabin, 0) + Path("M-40 -300 Q-44 -360 -10 -372 L-10 -290 Z", "#3A3266", 0));
}

// The origin is the hinge, on the left of the ring, so the hatch can swing by scaling or turning
// about it. To lie over the window of a 560 px rocket it goes at (-58, -330). The ring repeats the
// radii of the rocket's rim, so change them together.
std::string MoonRocketHatch(double height) {
    const double s = height / 560;
    // The glass is mostly see-through to let the cabin show, and its edge at 52 tucks under the
    // ring, which starts at 51.
    std::string t = Faded(0.25, Circle(58, 0, 52, Glass, 0));
    t += Stroked("M" + P(30, -30) + " Q" + P(44, -42) + " " + P(62, -42), Pal::White, 8);
    t += "<circle cx=\"58\" cy=\"0\" r=\"58\" fill=\"none\" stroke=\"" + std::string(Steel) + "\" stroke-width=\"14\"/>";
    t += "<circle cx=\"58\" cy=\"0\" r=\"65\" fill=\"none\"" + Stroke(5) + "/>";
    t += "<circle cx=\"58\" cy=\"0\" r=\"51\" fill=\"none\"" + Stroke(5) + "/>";
    t += Rect(-8, -14, 16, 28, 5, Steel, 4);
    return At(0, 0, s, t);
}

// The face alone: a red arc on the left and its mirror image in green on the right, with a gap of
// 0.2 r between them at the top. At a width of 80 the red one runs from (-28, 4) to (-4, -28).
std::string MoonGauge(double width) {
    const double r = width / 2;
    std::string t = Circle(0, 0, r, Pal::Cream, 5);
    t += "<path d=\"M" + P(-r * 0.7, r * 0.1) + " A" + Num(r * 0.7) + " " + Num(r * 0.7) + " 0 0 1 " + P(-r * 0.1, -r * 0.7) +
         "\" fill=\"none\" stroke=\"" + std::string(Pal::Red) + "\" stroke-width=\"" + Num(r * 0.2) + "\"/>";
    t += "<path d=\"M" + P(r * 0.1, -r * 0.7) + " A" + Num(r * 0.7) + " " + Num(r * 0.7) + " 0 0 1 " + P(r * 0.7, r * 0.1) +
         "\" fill=\"none\" stroke=\"" + std::string(Pal::Green) + "\" stroke-width=\"" + Num(r * 0.2) + "\"/>";
    return t;
}

// The needle points straight up with its pivot at the origin, so it can be turned about there over
// a face of the same width. Its tip at 0.75 r reaches into the coloured arcs, which cover about
// 0.6 to 0.8 r.
std::string MoonGaugeNeedle(double width) {
    const double r = width / 2;
    return Path("M" + P(-r * 0.09, 0) + " L0 " + Num(-r * 0.75) + " L" + P(r * 0.09, 0) + " Z", Pal::Ink, 3) + Circle(0, 0, r * 0.14, Pal::Ink, 0);
}

// The flame hangs down from y = 0, the smaller and brighter shapes painted over the larger ones.
// `length` scales the width too: at 160 the top is 99 px wide.
std::string MoonRocketFlame(double length) {
    const double s = length / 200;
    return At(0, 0, s, Path("M-62 0 Q-70 90 0 200 Q70 90 62 0 Z", Pal::Orange) + Path("M-36 0 Q-40 60 0 130 Q40 60 36 0 Z", Pal::Yellow, 4) +
                           Path("M-16 0 Q-18 30 0 60 Q18 30 16 0 Z", Pal::Cream, 0));
}

std::string MoonPanel(double width) {
    const double s = width / 100;
    std::string t = Rect(-50, -30, 100, 40, 8, Pal::StoneDark, 4);
    t += RedButton(-26, -14, 11, Pal::Red) + RedButton(4, -14, 9, Pal::Green) + Lever(32, -6, 30);
    return At(0, 0, s, t);
}

// The tower is 110 px wide at any height; more height adds braces, girders and rungs instead of
// stretching them.
std::string MoonGantry(double height, double arm) {
    const double w = 110, h = height;
    std::string t;
    // the lattice: two legs, cross braces
    for (double x : {-w / 2, w / 2}) t += Rect(x - 8, -h, 16, h, 4, Pal::Red, 4);
    // A new pair of braces starts only while more than 40 px are left below the platform. At a
    // height of 260 they start at 0, -90 and -180.
    for (double y = 0; y > -h + 40; y -= 90) t += Stroked("M" + P(-w / 2, y) + " L" + P(w / 2, y - 90) + " M" + P(w / 2, y) + " L" + P(-w / 2, y - 90), "#B94A45", 7);
    for (double y = -90; y > -h; y -= 90) t += Line(-w / 2, y, w / 2, y, 6, "#B94A45");
    // the ladder up the face
    t += Line(-22, 0, -22, -h, 6) + Line(22, 0, 22, -h, 6);
    for (double y = -24; y > -h; y -= 34) t += Line(-22, y, 22, y, 5);
    // the platform and its arm with a railing
    t += Rect(-w / 2 - 16, -h - 4, w + 32 + arm, 18, 4, Pal::StoneDark, 5);
    t += Line(-w / 2 - 10, -h - 4, -w / 2 - 10, -h - 60, 6) + Line(-w / 2 - 10, -h - 60, w / 2, -h - 60, 6);
    return t;
}

// The argument is a radius, not a width as for most props here, and r is the scale for a drawing
// of radius 100. A radius of 80 makes a globe 160 px across.
std::string MoonEarth(double radius) {
    const double r = radius / 100;
    std::string t = Circle(0, 0, 100, Pal::Blue, 6);
    t += Path("M-60 -60 Q-30 -80 -10 -56 Q10 -30 -20 -10 Q-50 10 -70 -10 Q-86 -30 -60 -60 Z", Pal::Green, 0);
    t += Path("M20 10 Q60 0 70 30 Q76 60 40 76 Q20 60 30 40 Q10 30 20 10 Z", Pal::Green, 0);
    t += Stroked("M-70 40 Q-30 56 10 44 M30 -60 Q60 -56 80 -30", Pal::White, 10);
    t += Ellipse(-40, -50, 18, 10, Lighter(Pal::Blue, 0.4), 0);
    return At(0, 0, r, t);
}

std::string MoonFlag(double height) {
    const double s = height / 200;
    // A thin pale line over a thick dark one makes an outlined pole. The dust at its foot is drawn
    // last to cover the end.
    std::string t = Line(0, 0, 0, -200, 8) + Line(0, 0, 0, -200, 3, "#D6D0E2");
    t += Path("M4 -196 L96 -190 Q90 -166 96 -140 L4 -146 Z", Pal::Red);
    t += Path("M30 -178 l8 10 l12 -2 l-8 10 l4 12 l-10 -6 l-10 6 l4 -12 l-8 -10 l12 2 Z", Pal::Yellow, 0);
    t += Ellipse(0, 0, 16, 5, DustDark, 3);
    return At(0, 0, s, t);
}

std::string MoonShellPiece(double width) {
    const double s = width / 100;
    std::string t = Path("M-46 -6 Q-40 -40 0 -44 Q40 -40 46 -6 L34 2 L24 -10 L12 4 L0 -8 L-12 4 L-24 -10 L-34 2 Z", Gold);
    t += Path("M-26 -26 Q-12 -36 6 -36", "none", 0) + Stroked("M-26 -24 Q-14 -34 4 -34", "#FFF1C1", 6);
    // The shape runs from -44 to 4 in y, so it is moved down by 20 to sit about its centre. The
    // shift is applied outside the scaling and has to be multiplied by s itself.
    return At(0, 20 * s, s, t);
}

std::string MoonBoots(double width) {
    const double s = width / 200;
    std::string t;
    // Both boots point right, so the pair is not symmetrical: at 200 px it runs from -84 to 104,
    // with 4 px between the boots.
    for (double x : {-48.0, 48.0}) {
        t += Rect(x - 30, -96, 60, 70, 12, Iron);
        t += Path("M" + P(x - 36, -30) + " L" + P(x + 48, -30) + " Q" + P(x + 56, -30) + " " + P(x + 56, -16) + " L" + P(x + 56, 0) + " L" +
                      P(x - 36, 0) + " Z",
                  "#55506B");
        t += Rect(x - 34, -70, 68, 14, 5, Pal::StoneDark, 4);
        t += Circle(x - 16, -84, 4, Pal::Stone, 0) + Circle(x + 16, -84, 4, Pal::Stone, 0);
    }
    return At(0, 0, s, t);
}

// The origin is where the load hangs. The cords start near the hem and draw in to 0.08 of their x,
// so the outer ones end 11.2 px from the middle. The canopy comes after them and covers their
// upper ends.
std::string MoonParachute(double width) {
    const double s = width / 300;
    std::string t;
    for (double x : {-140.0, -70.0, 70.0, 140.0}) t += Line(x, -200, x * 0.08, 0, 3);
    t += Path("M-150 -200 Q-150 -330 0 -340 Q150 -330 150 -200 Q112 -220 75 -200 Q38 -220 0 -200 Q-38 -220 -75 -200 Q-112 -220 -150 -200 Z", Pal::Red);
    // The cream panel follows the red canopy's hem through -75, 0 and 75 and meets it at the top,
    // so both paths must be changed together.
    t += Path("M-75 -200 Q-70 -300 0 -340 Q70 -300 75 -200 Q38 -220 0 -200 Q-38 -220 -75 -200 Z", Pal::Cream, 5);
    return At(0, 0, s, t);
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Moon) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("moonfuelcan", ItemFuelCan);
    theme.Item("moonsoda", ItemSoda);
    theme.Item("moonredbutton", ItemRedButton);
    theme.Item("moongreenbutton", ItemGreenButton);
    theme.Item("moonlever", ItemLever);
    theme.Item("moonboots", ItemBoots);
    // Cabin, rocket, hatch is the order that lets the cabin show through the window and the glass
    // lie on top. The 177 is the window's height at this size, 330 * 300 / 560.
    theme.Piece("moon", "moon-rocket", [] { return MoonRocketCabin(300) + MoonRocket(300) + At(0, -177, 1, MoonRocketHatch(300)); }, 200, 310);
    theme.Piece("moon", "moon-rocket-flame", [] { return MoonRocketFlame(160); }, 120, 170);
    theme.Piece("moon", "moon-gantry", [] { return MoonGantry(260, 60); }, 220, 330);
    theme.Piece("moon", "moon-panel", [] { return MoonPanel(160); }, 170, 70);
    // The needle follows the face, or the face would hide it. The last argument is given for
    // pieces drawn about their centre, not standing on y = 0.
    theme.Piece("moon", "moon-gauge", [] { return MoonGauge(80) + MoonGaugeNeedle(80); }, 90, 90, true);
    theme.Piece("moon", "moon-launch-field", [] { return MoonLaunchField(500, 120); }, 520, 380);
    theme.Piece("moon", "moon-ground", [] { return MoonGround(500, 160, -80, 120, 120); }, 520, 200);
    theme.Piece("moon", "moon-earth", [] { return MoonEarth(80); }, 170, 170, true);
    theme.Piece("moon", "moon-flag", [] { return MoonFlag(200); }, 120, 210);
    theme.Piece("moon", "moon-shell-piece", [] { return MoonShellPiece(100); }, 110, 80, true);
    theme.Piece("moon", "moon-boots", [] { return MoonBoots(160); }, 180, 100);
    theme.Piece("moon", "moon-parachute", [] { return MoonParachute(240); }, 260, 290);
}
