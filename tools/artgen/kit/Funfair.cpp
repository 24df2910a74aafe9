// The funfair at night (docs/kit.md "Funfair").
#include "tools/artgen/kit/Funfair.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// Draws the rides, stalls and small prizes of a funfair as strings of SVG markup, with later
// shapes covering earlier ones. Larger pieces are assembled from smaller ones placed with At:
// BigWheel sets a rim and eight cars on a frame, FairArch carries a small BigWheel, and the
// ring-toss items reuse TossRing. Standing pieces rise from y = 0 into negative y, while the prize
// items are laid out round the point 100, 100. Nothing is kept between calls. The theme block at
// the end registers the pieces and items by name.
constexpr double Pi = 3.14159265358979;
constexpr const char* Steel = "#D7D3E6";
constexpr const char* SteelDark = "#A9A3C6";
// Callers take these in turn with an index modulo 5, so a change in the number of colours must be
// carried into those places.
const char* const BulbColours[] = {Pal::Yellow, Pal::Pink, "#9AD3F0", Pal::Orange, "#B8E986"};

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// An open line without fill. Callers lay a wide one in ink under a narrower one in colour; half
// the difference in width is the outline that shows on both sides.
std::string Stroked(const std::string& d, const std::string& colour, double width) {
    return "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" + Num(width) +
           "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
}

// A lit bulb with its soft halo.
std::string Bulb(double x, double y, double r, const std::string& colour) {
    // The halo is 2.2 times the bulb's radius and drawn first, so the bulb stays crisp on top of
    // it.
    return Faded(0.35, Circle(x, y, r * 2.2, colour, 0)) + Circle(x, y, r, colour, 3);
}

}  // namespace

std::string BigWheelFrame(double diameter) {
    // The hub is 0.62 of the diameter up and the rim's radius is 0.5, which leaves 0.12 between
    // rim and ground. BigWheel repeats the 0.62 to place the rim, so the two must agree. The least
    // width of 8 keeps the legs of a small wheel from thinning away.
    const double hub = diameter * 0.62, foot = diameter * 0.42, w = std::max(8.0, diameter / 40);
    std::string s;
    for (double side : {-1.0, 1.0}) {
        s += Stroked("M" + P(side * foot, 0) + " L0 " + Num(-hub), Pal::Ink, w + 10) + Stroked("M" + P(side * foot, 0) + " L0 " + Num(-hub), SteelDark, w);
        // The brace starts half way up its leg, which is at half the foot's distance and half the
        // hub's height, and runs a little past the middle. The two braces thus overlap there and
        // read as one bar.
        s += Stroked("M" + P(side * foot * 0.5, -hub * 0.5) + " L" + P(-side * foot * 0.08, -hub * 0.5), Pal::Ink, w * 0.7 + 8) +
             Stroked("M" + P(side * foot * 0.5, -hub * 0.5) + " L" + P(-side * foot * 0.08, -hub * 0.5), SteelDark, w * 0.7);
    }
    // The plinth is drawn last to cover the ends of the legs.
    s += Rect(-foot - diameter * 0.06, -diameter * 0.03, 2 * foot + diameter * 0.12, diameter * 0.04, 6, "#6A5E9C");
    return s;
}

// The hub is the origin, so the rim can be turned about it without the frame or the cars. Spokes
// come first, then the two rings over their ends, then the bulbs.
std::string BigWheelRim(double diameter) {
    const double r = diameter / 2, w = std::max(6.0, diameter / 60);
    std::string s;
    for (int i = 0; i < 16; ++i) {
        const double a = i * Pi / 8;
        s += Stroked("M0 0 L" + P(std::cos(a) * r, std::sin(a) * r), Pal::Ink, w * 0.6 + 6) + Stroked("M0 0 L" + P(std::cos(a) * r, std::sin(a) * r), Steel, w * 0.6);
    }
    for (double rr : {r, r * 0.86}) {
        s += "<circle cx=\"0\" cy=\"0\" r=\"" + Num(rr) + "\" fill=\"none\" stroke=\"" + Pal::Ink + "\" stroke-width=\"" + Num(w + 8) + "\"/>";
        s += "<circle cx=\"0\" cy=\"0\" r=\"" + Num(rr) + "\" fill=\"none\" stroke=\"" + Steel + "\" stroke-width=\"" + Num(w) + "\"/>";
    }
    // Twice as many bulbs as spokes at half the angle, so every other bulb sits on a spoke's end.
    for (int i = 0; i < 32; ++i) {
        const double a = i * Pi / 16;
        s += Bulb(std::cos(a) * r, std::sin(a) * r, std::max(3.0, diameter / 110), BulbColours[i % 5]);
    }
    s += Circle(0, 0, diameter * 0.05, Pal::Red, 6) + Circle(0, 0, diameter * 0.02, Pal::Yellow, 0);
    return s;
}

// The origin is the pivot from which the car hangs, and the car lies below it in positive y. A car
// placed on the rim without a turn therefore stays upright wherever it is.
std::string BigWheelCar(double width, const std::string& paint) {
    const double s = width / 100;
    std::string t = Line(0, 0, 0, 26 * s, 5) + Circle(0, 0, 6 * s, SteelDark, 4);
    t += Path("M" + P(-46 * s, 26 * s) + " Q" + P(0, 12 * s) + " " + P(46 * s, 26 * s) + " L" + P(40 * s, 36 * s) + " L" + P(-40 * s, 36 * s) + " Z", paint, 5);
    t += Path("M" + P(-44 * s, 40 * s) + " L" + P(44 * s, 40 * s) + " L" + P(38 * s, 84 * s) + " Q" + P(0, 96 * s) + " " + P(-38 * s, 84 * s) + " Z", paint, 6);
    // The text behind c_str() belongs to a temporary string that lives only until the end of this
    // statement, so the pointer must not be kept for later use.
    t += Rect(-40 * s, 36 * s, 80 * s, 10 * s, 4, Pal::Cream, 4) + Line(-30 * s, 62 * s, 30 * s, 62 * s, 4, Darker(paint, 0.25).c_str());
    return t;
}

std::string BigWheel(double diameter, bool far) {
    const double hub = diameter * 0.62, r = diameter / 2;
    std::string s = BigWheelFrame(diameter) + At(0, -hub, 1, BigWheelRim(diameter));
    const char* paints[] = {Pal::Red, Pal::Blue, Pal::Yellow, Pal::Green, Pal::Purple, Pal::Orange, Pal::Pink, "#4FB3D9"};
    // One paint for each car; more cars need more entries in `paints`, as the index does not wrap.
    for (int i = 0; i < 8; ++i) {
        // The extra eighth of Pi leaves no car at the very bottom. On a wheel of 400 the lowest
        // pivots are at y -63 and their cars, about 58 px deep, end near -6; a car straight below
        // the hub would reach some 10 px into the ground.
        const double a = i * Pi / 4 + Pi / 8;
        s += At(std::cos(a) * r, -hub + std::sin(a) * r, 1, BigWheelCar(diameter * 0.16, paints[i]));
    }
    if (!far) return s;
    // Far off at night: the shape in dark, the bulbs still bright.
    std::string lights;
    for (int i = 0; i < 32; ++i) {
        const double a = i * Pi / 16;
        // The same angles and colours as the rim's bulbs, so these land on the faded ones. They
        // are placed outside At and need the hub's height added. At 400 across they are 5.7 px in
        // radius against 3.6 on the rim.
        lights += Bulb(std::cos(a) * r, -hub + std::sin(a) * r, std::max(4.0, diameter / 70), BulbColours[i % 5]);
    }
    return Faded(0.55, s) + lights;
}



std::string StringLights(double width, double sag) {
    // A quadratic curve gets only half way to its control point, so that is put at twice the sag
    // to make the wire hang by `sag` in the middle.
    std::string s = Stroked("M0 0 Q" + P(width / 2, 2 * sag) + " " + P(width, 0), Pal::Ink, 4);
    // The wire is cut into n parts and bulbs go on the inner joins only, leaving the ends free. A
    // width of 400 gives 6 parts and 5 bulbs.
    const int n = std::max(3, static_cast<int>(width / 60));
    for (int i = 1; i < n; ++i) {
        // The wire's own curve at the share k: x grows evenly with k because the control point is
        // half way along, and y comes to 4 sag k (1 - k). At sag 30 that is 30 in the middle and 0
        // at the ends. The bulb hangs 10 px lower.
        const double k = static_cast<double>(i) / n, y = 4 * sag * k * (1 - k);
        s += Bulb(width * k, y + 10, 8, BulbColours[i % 5]);
    }
    return s;
}

std::string BigTop(double width, const std::string& stripe) {
    // Laid out for a width of 400 and scaled by s, but stroke widths and the 3 px insets stay as
    // they are. The roof overhangs the walls by 16 units on both sides.
    const double s = width / 400, h = 200 * s, roof = 170 * s, half = 200 * s;
    std::string t = Rect(-half, -h, 2 * half, h, 6, Pal::Cream);
    // Only the even ones of eight panels are painted; the cream wall behind shows as the others.
    // The 3 px insets keep the first stripe off the wall's outline.
    for (int i = 0; i < 8; i += 2) t += Rect(-half + i * 50 * s + 3, -h + 3, 50 * s, h - 6, 0, stripe, 0);
    t += Path("M" + P(-half - 16 * s, -h) + " L0 " + Num(-h - roof) + " L" + P(half + 16 * s, -h) + " Z", stripe);
    t += Path("M" + P(-half * 0.45, -h) + " L0 " + Num(-h - roof) + " L" + P(half * 0.45, -h) + " Z", Pal::Cream, 5);
    std::string scallops = "M" + P(-half - 16 * s, -h);
    // Nine scallops of 48 units make 432, exactly the eaves' width of 2 x (200 + 16). A change to
    // the overhang or the count needs a new step, or the fringe no longer ends at the corner.
    for (int i = 0; i < 9; ++i) scallops += " q" + P(24 * s, 30 * s) + " " + P(48 * s, 0);
    t += Path(scallops + " Z", Pal::Yellow, 5);
    t += Path("M" + P(-40 * s, 0) + " L" + P(-40 * s, -110 * s) + " Q0 " + Num(-140 * s) + " " + P(40 * s, -110 * s) + " L" + P(40 * s, 0) + " Z", "#2E2A5A", 5);
    t += Line(0, -h - roof, 0, -h - roof - 40 * s, 5) + Path("M0 " + Num(-h - roof - 40 * s) + " l" + P(40 * s, 10 * s) + " l" + P(-40 * s, 12 * s) + " Z", Pal::Yellow, 4);
    return t;
}

std::string TicketBooth(double width) {
    const double s = width / 200;
    std::string t = Rect(-90 * s, -230 * s, 180 * s, 230 * s, 8, "#8E6CC8");
    t += Rect(-60 * s, -190 * s, 120 * s, 90 * s, 10, "#FFE7A8") + Rect(-70 * s, -104 * s, 140 * s, 18 * s, 5, Pal::Wood);
    t += Path("M" + P(-60 * s, -190 * s) + " L" + P(-60 * s, -140 * s) + " M" + P(0, -190 * s) + " L" + P(0, -104 * s), "none", 4);
    t += Rect(-70 * s, -60 * s, 140 * s, 30 * s, 6, "#6A4FA8", 4);
    std::string roof = "M" + P(-110 * s, -230 * s);
    // Five scallops of 44 units span the 220 of the roof's foot. The fringe is only gathered here
    // and is drawn after the roof, so that it covers the lower edge.
    for (int i = 0; i < 5; ++i) roof += " q" + P(22 * s, 26 * s) + " " + P(44 * s, 0);
    t += Path("M" + P(-110 * s, -230 * s) + " L0 " + Num(-300 * s) + " L" + P(110 * s, -230 * s) + " Z", Pal::Red);
    t += Path("M" + P(-36 * s, -254 * s) + " L0 " + Num(-300 * s) + " L" + P(36 * s, -254 * s) + " Z", Pal::Cream, 4);
    t += Path(roof + " Z", Pal::Yellow, 5);
    // The star is lettered out in fixed units, so it takes its scale from At. Its lower points
    // reach below the roof's tip at -300 and hide it.
    t += At(0, -318 * s, s, Path("M0 -26 L8 -8 L27 -8 L12 4 L17 23 L0 12 L-17 23 L-12 4 L-27 -8 L-8 -8 Z", Pal::Yellow, 5));
    return t;
}

std::string BarrierPost(double height) {
    return Rect(-16, -height, 32, height, 6, "#6A5E9C") + Rect(-26, -8, 52, 12, 5, "#4A3F7A", 5) + Circle(0, -height, 16, Pal::Yellow, 5);
}

// The origin is the pivot and the arm lies to its left, so turning it about the origin raises or
// lowers it. Set at a post's height, its knob falls on the post's own.
std::string BarrierArm(double length) {
    std::string t = Rect(-length, -12, length, 24, 12, Pal::White);
    // Slanted stripes every 60 px, stopped short of the pivot. An arm of 180 gets two, at x -150
    // and -90; the next, at -30, would run under the knob.
    for (double x = -length + 30; x < -40; x += 60) t += Path("M" + P(x, -9) + " L" + P(x + 30, -9) + " L" + P(x + 14, 9) + " L" + P(x - 16, 9) + " Z", Pal::Red, 0);
    return t + Circle(0, 0, 16, Pal::Yellow, 5);
}

std::string TossRing(double width) {
    const double r = width / 2;
    // Neither ellipse is filled, so things behind the ring show through its middle. The yellow is
    // half as wide as the line under it, leaving a 3.5 px edge inside and out.
    return Ellipse(0, 0, r, r * 0.4, "none", 14) + "<ellipse cx=\"0\" cy=\"0\" rx=\"" + Num(r) + "\" ry=\"" + Num(r * 0.4) +
           "\" fill=\"none\" stroke=\"#F7C948\" stroke-width=\"7\"/>";
}

namespace {
std::string BottleAt(double x, double h, const std::string& glass) {
    // The neck is two fifths of the body's width, and the bottle stands on y = 0 at `x`. The
    // shine's width and inset are in plain px and do not follow `h`.
    const double w = h * 0.34;
    return At(x, 0, 1, Path("M" + P(-w / 2, 0) + " L" + P(-w / 2, -h * 0.55) + " Q" + P(-w / 2, -h * 0.7) + " " + P(-w / 5, -h * 0.74) + " L" + P(-w / 5, -h) +
                                " L" + P(w / 5, -h) + " L" + P(w / 5, -h * 0.74) + " Q" + P(w / 2, -h * 0.7) + " " + P(w / 2, -h * 0.55) + " L" + P(w / 2, 0) + " Z",
                            glass, 5) +
                           Faded(0.6, Rect(-w / 2 + 6, -h * 0.5, 5, h * 0.38, 2, Pal::White, 0)));
}
}  // namespace

std::string RingTossStall(double width) {
    const double s = width / 320, top = -160 * s * 1.0;
    std::string t = Line(-140 * s, 0, -140 * s, -320 * s, 12) + Line(140 * s, 0, 140 * s, -320 * s, 12);
    t += Line(-140 * s, 0, -140 * s, -320 * s, 5, Pal::Wood) + Line(140 * s, 0, 140 * s, -320 * s, 5, Pal::Wood);
    t += Rect(-160 * s, -110 * s, 320 * s, 110 * s, 8, Pal::Blue) + Rect(-160 * s, -118 * s, 320 * s, 18 * s, 6, Pal::Wood);
    for (int i = 0; i < 4; ++i) t += Circle((-120 + i * 80) * s, -56 * s, 14 * s, Pal::Yellow, 4);
    const char* glass[] = {"#4DBF7A", "#9AD3F0", "#F4A6C0", "#4DBF7A", "#9AD3F0"};
    // The bottles stand at -118, the counter's top edge, and are drawn after it so that their feet
    // are not cut off. At gives only the height, since BottleAt takes x itself.
    for (int i = 0; i < 5; ++i) t += At(0, -118 * s, 1, BottleAt((-110 + i * 55) * s, 52 * s, glass[i]));
    (void)top;
    std::string awning = "M" + P(-170 * s, -320 * s);
    // Seven scallops of 48.6 units come to 340.2, matching the awning's 340.
    for (int i = 0; i < 7; ++i) awning += " q" + P(24.3 * s, 30 * s) + " " + P(48.6 * s, 0);
    t += Rect(-170 * s, -350 * s, 340 * s, 32 * s, 6, Pal::Cream);
    for (int i = 0; i < 7; i += 2) t += Rect((-170 + i * 48.6) * s + 3, -347 * s, 48.6 * s, 26 * s, 0, Pal::Red, 0);
    t += Path(awning + " Z", Pal::Red, 5);
    return t;
}

std::string BumperCar(double width, const std::string& paint) {
    const double s = width / 200;
    // The pole goes first so that the body covers its lower end, which starts inside the car at
    // -60.
    std::string t = Line(-50 * s, -60 * s, -50 * s, -250 * s, 8) + Line(-50 * s, -60 * s, -50 * s, -250 * s, 3, Pal::Stone);
    t += At(-50 * s, -254 * s, 1, Path("M-10 -10 L4 -2 L-4 2 L10 10", "none", 4)) + Faded(0.5, Circle(-50 * s, -254 * s, 16 * s, Pal::Yellow, 0));
    // The bumper's top edge is at -40, the line on which the painted body rests.
    t += Rect(-100 * s, -40 * s, 200 * s, 36 * s, 18 * s, "#3B3550");  // the rubber bumper all round
    t += Path("M" + P(-88 * s, -40 * s) + " L" + P(-80 * s, -96 * s) + " Q" + P(-70 * s, -110 * s) + " " + P(-40 * s, -104 * s) + " L" + P(10 * s, -74 * s) + " L" +
                  P(64 * s, -80 * s) + " Q" + P(92 * s, -80 * s) + " " + P(92 * s, -52 * s) + " L" + P(92 * s, -40 * s) + " Z",
              paint);
    t += Faded(0.55, Path("M" + P(-70 * s, -90 * s) + " Q" + P(-60 * s, -100 * s) + " " + P(-40 * s, -96 * s), "none", 6));
    t += Circle(40 * s, -64 * s, 10 * s, Pal::Yellow, 4) + Circle(70 * s, -64 * s, 10 * s, Pal::Yellow, 4);
    return t;
}

std::string Balloons(double height) {
    const double s = height / 300;
    struct B { double x, y; const char* c; };
    const B bs[] = {{-60, -230, Pal::Red}, {10, -262, Pal::Yellow}, {70, -220, Pal::Blue}, {-20, -190, Pal::Green}, {40, -170, Pal::Pink}};
    std::string t;
    // The strings share the origin as their knot. They get a loop of their own before the balloons
    // so that no string crosses in front of one, and they end 2 units inside the balloon's lower
    // edge.
    for (const B& b : bs) t += Stroked("M0 0 Q" + P(b.x * s * 0.3, b.y * s * 0.5) + " " + P(b.x * s, (b.y + 44) * s), Pal::Ink, 3);
    for (const B& b : bs)
        t += Ellipse(b.x * s, b.y * s, 38 * s, 46 * s, b.c) + Path("M" + P(b.x * s - 6, (b.y + 46) * s) + " l6 10 l6 -10 Z", b.c, 4) +
             Faded(0.6, Ellipse((b.x - 14) * s, (b.y - 16) * s, 8 * s, 13 * s, Pal::White, 0));
    return t;
}

std::string FairArch(double width) {
    const double half = width / 2, h = width * 0.95;
    std::string t;
    for (double side : {-1.0, 1.0}) t += Rect(side * half - 22, -h, 44, h, 10, "#8E6CC8") + Rect(side * half - 32, -16, 64, 16, 6, "#6A4FA8", 5);
    // The ends and the control point of this curve are repeated in the bulb sum below, so a change
    // here must be made there too.
    const std::string arc = "M" + P(-half, -h + 20) + " Q0 " + Num(-h - width * 0.45) + " " + P(half, -h + 20);
    t += Stroked(arc, Pal::Ink, 60) + Stroked(arc, Pal::Red, 46);
    for (int i = 0; i <= 12; ++i) {
        // Divided by 12.0 because whole-number division would give 0 for all but the last bulb.
        // With both ends counted there are 13 bulbs.
        const double k = i / 12.0, u = 1 - k;
        // The point of the arc at k, from the weights u², 2uk and k². The control point has x = 0,
        // so its term is missing from x. In the middle of an arch 300 wide this gives x 0 and y
        // -342.5.
        const double x = u * u * -half + k * k * half, y = u * u * (-h + 20) + 2 * u * k * (-h - width * 0.45) + k * k * (-h + 20);
        t += Bulb(x, y, 7, BulbColours[i % 5]);
    }
    // Drawn at 110 and then scaled, so the least line widths inside BigWheel shrink along with it.
    // On an arch of 300 its foot is at y -315, in front of the red band.
    t += At(0, -h - width * 0.1, width / 400, BigWheel(110, false));
    return t;
}

std::string CandyFlossHeap(double height) {
    const double s = height / 300;
    std::string t;
    const double blobs[][3] = {{-90, -50, 70}, {0, -60, 84}, {90, -50, 70}, {-50, -150, 66}, {50, -150, 66}, {0, -230, 62}};
    for (const auto& b : blobs) t += Circle(b[0] * s, b[1] * s, b[2] * s, Pal::Pink);
    // The shine has its own pass after the blobs, so a neighbouring blob cannot cover it.
    for (const auto& b : blobs) t += Faded(0.6, Circle((b[0] - b[2] * 0.3) * s, (b[1] - b[2] * 0.3) * s, b[2] * 0.25 * s, "#FFD6E4", 0));
    return t;
}

std::string Posy() {
    std::string t = Path("M100 190 L80 110 M100 190 L100 100 M100 190 L124 112", "none", 8) + Stroked("M100 190 L80 110 M100 190 L100 100 M100 190 L124 112", Pal::GrassDark, 4);
    const double fl[][2] = {{74, 92}, {104, 70}, {134, 96}, {92, 124}, {122, 128}};
    const char* colours[] = {Pal::Pink, Pal::Yellow, Pal::Red, "#9AD3F0", Pal::Purple};
    for (int i = 0; i < 5; ++i) {
        std::string petals;
        // Five petals a fifth of a turn apart. Their centres are about 19 px from one another and
        // the radius is 11, so they overlap; the yellow middle then fills the hole left between
        // them.
        for (int k = 0; k < 5; ++k) petals += Circle(fl[i][0] + 16 * std::cos(k * 2 * Pi / 5), fl[i][1] + 16 * std::sin(k * 2 * Pi / 5), 11, colours[i], 4);
        t += petals + Circle(fl[i][0], fl[i][1], 8, Pal::Yellow, 3);
    }
    // The wrapping comes last and hides the stems where they draw together.
    return t + Path("M74 150 L126 150 L112 176 L88 176 Z", Pal::Cream, 5) + Path("M88 150 L100 164 L112 150", "none", 4);
}

std::string Pin() {
    return At(100, 100, 1, Line(-60, 60, 50, -50, 10) + Line(-60, 60, 50, -50, 5, Pal::Stone) + Circle(56, -56, 22, Pal::Red) +
                               Faded(0.6, Circle(50, -62, 6, Pal::White, 0)), 0);
}

std::string Rings() {
    // Drawn from left to right, so each ring lies over the one before it.
    return At(70, 120, 1, TossRing(90), -20) + At(110, 100, 1, TossRing(90)) + At(140, 130, 1, TossRing(80), 25);
}

std::string Moustache() {
    return Line(100, 110, 100, 186, 10) + Line(100, 110, 100, 186, 5, Pal::Wood) +
           Path("M100 96 Q80 74 52 86 Q28 96 22 78 Q24 118 58 118 Q86 118 100 104 Q114 118 142 118 Q176 118 178 78 Q172 96 148 86 Q120 74 100 96 Z",
                "#4A3326");
}

std::string CandyFloss() {
    // The last pink circle has no outline and covers the lines where the three puffs meet, so they
    // read as one cloud. The stick comes first and its top is lost in the floss.
    return Line(100, 110, 100, 190, 10) + Line(100, 110, 100, 190, 5, Pal::Cream) + Circle(74, 86, 40, Pal::Pink) + Circle(126, 86, 40, Pal::Pink) +
           Circle(100, 58, 44, Pal::Pink) + Circle(100, 100, 36, Pal::Pink, 0) + Faded(0.6, Circle(86, 46, 10, "#FFD6E4", 0));
}

std::string Gloves() {
    // Drawn round its own origin so that the turn tilts the glove in place, before At moves it to
    // x, y.
    auto glove = [](double x, double y, double turn) {
        return At(x, y, 1, Path("M-30 40 L-30 -10 Q-44 -20 -40 -34 Q-34 -40 -22 -28 L-22 -50 Q-22 -60 -12 -60 Q-4 -60 -4 -50 L-4 -58 Q-4 -68 6 -68 "
                                "Q14 -68 14 -58 L14 -52 Q14 -60 24 -60 Q32 -60 32 -50 L32 40 Z",
                                Pal::Orange) +
                               Rect(-34, 30, 70, 22, 6, Pal::Red, 5),
                  turn);
    };
    return glove(72, 110, -12) + glove(130, 104, 12);
}

std::string Horn() {
    return Path("M40 80 Q20 100 40 120 L70 112 L70 88 Z", Pal::Red) + Path("M70 92 L140 96 L140 104 L70 108 Z", Pal::Yellow) +
           Path("M140 96 L178 70 Q186 100 178 130 L140 104 Z", Pal::Yellow) + Faded(0.6, Ellipse(42, 92, 6, 10, Pal::White, 0));
}

std::string BumperCarItem() { return At(100, 150, 0.75, BumperCar(200, Pal::Yellow)); }
// The pivot is put at y 40 because the car hangs below it: at 1.35 its 90 units of depth end near
// y 161.
std::string WheelCarItem() { return At(100, 40, 1.35, BigWheelCar(100, Pal::Blue)); }
std::string PrizeTicket() {
    // The two arcs bend inwards and bite a half circle out of both ends: they span 24 px with a
    // radius of 12.
    std::string t = Path("M20 60 L180 60 L180 88 A12 12 0 0 0 180 112 L180 140 L20 140 L20 112 A12 12 0 0 0 20 88 Z", Pal::Pink, 6);
    for (double y = 68; y <= 134; y += 12) t += Circle(140, y, 3, "#C0608A", 0);
    return t + At(80, 100, 1, Path("M0 -26 L8 -8 L27 -8 L12 4 L17 23 L0 12 L-17 23 L-12 4 L-27 -8 L-8 -8 Z", Pal::Yellow, 5));
}

}  // namespace Art::Kit

// Items take no arguments and are passed as they are; pieces that need a size are wrapped in a
// lambda that fixes it.
KESTRUN_KIT_THEME(Funfair) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Piece("funfair", "big-wheel", [] { return BigWheel(400); }, 420, 460);
    theme.Item("posy", Posy);
    theme.Item("pin", Pin);
    theme.Item("rings", Rings);
    theme.Item("moustache", Moustache);
    theme.Item("candyfloss", CandyFloss);
    theme.Item("gloves", Gloves);
    theme.Item("horn", Horn);
    theme.Item("bumpercar", BumperCarItem);
    theme.Item("wheelcar", WheelCarItem);
    theme.Item("prizeticket", PrizeTicket);
    // StringLights starts at its left end, so it is moved back by half its width to sit centred on
    // the origin.
    theme.Piece("funfair", "string-lights", [] { return At(-200, -30, 1, StringLights(400, 30)); }, 420, 100, true);
    theme.Piece("funfair", "big-top", [] { return BigTop(400); }, 440, 440);
    // The arm sits at 110, the post's height, and reaches 180 px back to the left across the
    // booth.
    theme.Piece("funfair", "ticket-booth", [] { return TicketBooth(200) + At(200, 0, 1, BarrierPost(110) + At(0, -110, 1, BarrierArm(180))); }, 420, 360);
    theme.Piece("funfair", "ring-toss", [] { return RingTossStall(320); }, 360, 370);
    theme.Piece("funfair", "bumper-car", [] { return BumperCar(240, Pal::Red); }, 260, 320);
    theme.Piece("funfair", "balloons", [] { return Balloons(300); }, 240, 320);
    theme.Piece("funfair", "fair-arch", [] { return FairArch(300); }, 420, 480);
    theme.Piece("funfair", "candy-floss-heap", [] { return CandyFlossHeap(300); }, 340, 320);
    // The far wheel is partly see-through, so it is shown on a dark sheet that stands in for the
    // night sky.
    theme.Piece("funfair", "big-wheel-far", [] { return Rect(-220, -470, 440, 480, 0, "#2E2A5C", 0) + BigWheel(400, true); }, 440, 480);
}
