// Plants, rocks and cliffs.
#include <cmath>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

namespace {
// Builds pictures of plants and ground shapes as strings of SVG markup, made by joining the
// results of the kit's shape helpers. Most functions turn the requested size into a scale s and
// write their points in fixed design units times s, with the ground at y = 0 and upward as
// negative y. Cliff and Stalactites work in plain pixels instead, and Stalactites hang downward.
// Later text paints over earlier text, so the order of the joins decides what covers what. Where a
// seed is taken, it feeds a local generator, so no random state is shared between calls.
std::string P(double x, double y) { return Num(x) + " " + Num(y); }
}  // namespace

// The design is 300 units tall: the highest blob is centred at -220 with radius 78, so it tops out
// at -298. The seed is used up in a fixed order, five sideways shifts and then the pick for the
// red dots, so an extra draw in between would change which seeds get dots.
std::string TreeRound(double height, const std::string& leaves, unsigned seed) {
    Seeded rng(seed);
    const double s = height / 300;
    std::string t = Path("M" + P(-16 * s, 0) + " L" + P(-12 * s, -130 * s) + " L" + P(12 * s, -130 * s) + " L" + P(16 * s, 0) + " Z",
                         Pal::WoodDark);
    t += Path("M" + P(0, -110 * s) + " L" + P(30 * s, -150 * s), "none", 10 * s);
    const double blobs[][3] = {{-55, -170, 60}, {55, -175, 58}, {0, -220, 78}, {-20, -150, 50}, {30, -145, 48}};
    // The shift of up to 6 units moves x alone, so the crown's height stays the same for every
    // seed.
    for (auto& b : blobs) t += Circle((b[0] + rng.Range(-6, 6)) * s, b[1] * s, b[2] * s, leaves, 6);
    // one merged look: cover the inner outlines with a second, strokeless pass
    for (auto& b : blobs) t += Circle(b[0] * s, b[1] * s, (b[2] - 5) * s, leaves, 0);
    t += Ellipse(-22 * s, -240 * s, 26 * s, 14 * s, Lighter(leaves, 0.35), 0);
    if (rng.Pick(2)) t += Circle(40 * s, -190 * s, 9 * s, Pal::Red, 4) + Circle(-45 * s, -165 * s, 9 * s, Pal::Red, 4);
    return t;
}

// Tiers are painted from the bottom up, so each higher one hides the tip of the one below. The
// first tip is at -40 - 90 - 20 = -150 and the next base at -115, an overlap of 35 units. The last
// tip lands at -185 - 95 - 20 = -300, the full height.
std::string TreePine(double height, const std::string& needles, bool snow) {
    const double s = height / 300;
    std::string t = Rect(-14 * s, -50 * s, 28 * s, 50 * s, 4, Pal::WoodDark);
    const double tiers[][3] = {{-40, 110, 90}, {-115, 90, 90}, {-185, 66, 95}};  // base y, half width, height
    for (auto& k : tiers) {
        const double y = k[0] * s, hw = k[1] * s, h = k[2] * s;
        t += Path("M" + P(-hw, y) + " Q" + P(0, y + 14 * s) + " " + P(hw, y) + " L" + P(0, y - h - 20 * s) + " Z", needles);
        // The snow shares the tier's tip but stays inside its sides. On the lowest tier its edge
        // is at y -94 with half width 49.5, where the green is about 56 wide on either side.
        if (snow)
            t += Path("M" + P(-hw * 0.45, y - h * 0.6) + " L" + P(0, y - h - 20 * s) + " L" + P(hw * 0.45, y - h * 0.6) + " Q" +
                          P(hw * 0.2, y - h * 0.5) + " " + P(0, y - h * 0.62) + " Q" + P(-hw * 0.2, y - h * 0.5) + " " +
                          P(-hw * 0.45, y - h * 0.6) + " Z",
                      Pal::White, 5);
    }
    return t;
}

std::string TreePalm(double height) {
    const double s = height / 300;
    std::string t = Path("M" + P(-14 * s, 0) + " Q" + P(-10 * s, -120 * s) + " " + P(20 * s, -230 * s) + " L" + P(40 * s, -226 * s) +
                             " Q" + P(14 * s, -120 * s) + " " + P(14 * s, 0) + " Z",
                         "#B07A48");
    // The bark rings climb 42 units and move 6 to the right per step, following the lean of the
    // trunk.
    for (int i = 0; i < 5; ++i) t += Line(-8 * s + i * 6 * s, -30 * s - i * 42 * s, 10 * s + i * 6 * s, -36 * s - i * 42 * s, 4);
    const double cx = 30 * s, cy = -232 * s;
    // One leaf is drawn from its root at 0 0 and turned about the crown by each angle. Its path
    // has plain numbers because At applies s; multiplying them as well would scale the leaf twice.
    for (double a : {-170.0, -130.0, -60.0, -15.0, 30.0, 160.0}) {
        t += At(cx, cy, s, Path("M0 0 Q50 -40 110 -10 Q70 -12 0 0 Z", Pal::Green, 5), a);
    }
    t += Circle(cx - 10 * s, cy + 10 * s, 12 * s, Pal::WoodDark, 4) + Circle(cx + 12 * s, cy + 12 * s, 12 * s, Pal::WoodDark, 4);
    return t;
}

// Width alone sets the size, so the height follows in proportion. The base runs from -100 to 100
// units around x = 0, and the berries sit at fixed places.
std::string Bush(double width, const std::string& leaves, bool berries) {
    const double s = width / 200;
    std::string t = Path("M" + P(-100 * s, 0) + " Q" + P(-110 * s, -60 * s) + " " + P(-60 * s, -70 * s) + " Q" + P(-40 * s, -120 * s) +
                             " " + P(10 * s, -100 * s) + " Q" + P(60 * s, -130 * s) + " " + P(80 * s, -70 * s) + " Q" +
                             P(115 * s, -50 * s) + " " + P(100 * s, 0) + " Z",
                         leaves);
    t += Ellipse(-30 * s, -80 * s, 22 * s, 10 * s, Lighter(leaves, 0.35), 0);
    if (berries)
        for (auto [x, y] : std::vector<std::pair<double, double>>{{-50, -40}, {10, -60}, {50, -30}, {-10, -20}, {70, -60}})
            t += Circle(x * s, y * s, 9 * s, Pal::Red, 4);
    return t;
}

std::string Flower(double height, const std::string& petals) {
    const double s = height / 100;
    std::string t = Path("M0 0 Q" + P(-4 * s, -40 * s) + " " + P(0, -64 * s), "none", 6) +
                    "<path d=\"M0 0 Q" + P(-4 * s, -40 * s) + " " + P(0, -64 * s) + "\" fill=\"none\" stroke=\"" +
                    Pal::GrassDark + "\" stroke-width=\"3\"/>";
    t += At(-8 * s, -26 * s, s, Ellipse(0, 0, 12, 6, Pal::Green, 4), -30);
    // Five petals at 72 degree steps close the circle. The upright one reaches 72 + 14 + 13 = 99
    // units up, just under the design height of 100.
    for (int i = 0; i < 5; ++i) t += At(0, -72 * s, s, Ellipse(0, -14, 9, 13, petals, 4), i * 72);
    return t + Circle(0, -72 * s, 9 * s, Pal::Yellow, 4);
}

// The middle blade is the tallest at 30 units, which is what height measures. The outline stays 4
// wide at any size.
std::string GrassTuft(double height, const std::string& fill) {
    const double s = height / 30;
    return Path("M" + P(-16 * s, 0) + " L" + P(-10 * s, -22 * s) + " L" + P(-4 * s, -6 * s) + " L" + P(2 * s, -30 * s) + " L" +
                    P(7 * s, -6 * s) + " L" + P(13 * s, -20 * s) + " L" + P(17 * s, 0) + " Z",
                fill, 4);
}

std::string Cactus(double height) {
    const double s = height / 200;
    const std::string g = "#5DB36A";
    std::string t = Path("M" + P(-60 * s, -80 * s) + " L" + P(-60 * s, -120 * s), "none", 0);
    // The side arms come before the trunk so that it hides their joints: this crossbar ends at x
    // -20, 6 units inside the trunk's left side at -26.
    t += Rect(-80 * s, -130 * s, 30 * s, 60 * s, 15 * s, g) + Rect(-80 * s, -88 * s, 60 * s, 26 * s, 13 * s, g);
    t += Rect(50 * s, -150 * s, 30 * s, 70 * s, 15 * s, g) + Rect(20 * s, -98 * s, 60 * s, 26 * s, 13 * s, g);
    t += Rect(-26 * s, -200 * s, 52 * s, 200 * s, 26 * s, g);
    for (int i = 0; i < 3; ++i) t += Line((-10 + i * 10) * s, -180 * s, (-10 + i * 10) * s, -20 * s, 3, "#3F8A4E");
    return t + Circle(0, -206 * s, 10 * s, Pal::Pink, 4);
}

// The stem goes up to -54 while the cap's lower edge is at -50, so the cap, painted second, hides
// the stem's top. The cap's curves meet at -100, the full height.
std::string Mushroom(double height, const std::string& cap) {
    const double s = height / 100;
    return Path("M" + P(-14 * s, 0) + " Q" + P(-18 * s, -40 * s) + " " + P(-10 * s, -54 * s) + " L" + P(10 * s, -54 * s) + " Q" +
                    P(18 * s, -40 * s) + " " + P(14 * s, 0) + " Z",
                Pal::Cream) +
           Path("M" + P(-48 * s, -50 * s) + " Q" + P(-44 * s, -100 * s) + " " + P(0, -100 * s) + " Q" + P(44 * s, -100 * s) + " " +
                    P(48 * s, -50 * s) + " Z",
                cap) +
           Circle(-20 * s, -74 * s, 8 * s, Pal::White, 0) + Circle(14 * s, -84 * s, 6 * s, Pal::White, 0) +
           Circle(26 * s, -62 * s, 5 * s, Pal::White, 0);
}

std::string Reeds(double height) {
    const double s = height / 200;
    std::string t;
    for (int i = 0; i < 5; ++i) {
        // The heights run 140, 170, 200, 140, 170 from left to right, so the middle reed is the
        // one that gets the full height.
        const double x = (-40 + i * 20) * s, h = (140 + (i % 3) * 30) * s;
        // The factor i - 2 makes the tips lean outward from the middle, from -12 to 12 units. The
        // brown head below repeats the same offset to stay on its stalk.
        t += Path("M" + P(x, 0) + " Q" + P(x + 6 * s, -h * 0.5) + " " + P(x + (i - 2) * 6 * s, -h), "none", 5);
        if (i % 2 == 0) t += Rect(x + (i - 2) * 6 * s - 7 * s, -h - 8 * s, 14 * s, 44 * s, 7 * s, Pal::WoodDark, 4);
    }
    return t + Path("M" + P(-60 * s, 0) + " Q" + P(-30 * s, -70 * s) + " " + P(-10 * s, 0) + " Z", Pal::Green, 4) +
           Path("M" + P(10 * s, 0) + " Q" + P(40 * s, -80 * s) + " " + P(60 * s, 0) + " Z", Pal::Green, 4);
}

// The base corners stay at -100 and 100 units, so any seed gives a rock of the asked width. The
// highlight moves with b just as the left peak does: with b = 12 the peak is at x -28 and the
// highlight at -18.
std::string Rock(double width, const std::string& fill, unsigned seed) {
    Seeded rng(seed);
    const double s = width / 200, a = rng.Range(-10, 10), b = rng.Range(-12, 12);
    return Path("M" + P(-100 * s, 0) + " Q" + P((-100 + a) * s, -70 * s) + " " + P((-40 + b) * s, -90 * s) + " Q" + P(10 * s, (-120 + a) * s) +
                    " " + P(60 * s, (-80 + b) * s) + " Q" + P(104 * s, -50 * s) + " " + P(100 * s, 0) + " Z",
                fill) +
           Ellipse((-30 + b) * s, -70 * s, 26 * s, 10 * s, Lighter(fill, 0.45), 0) +
           Path("M" + P(20 * s, -20 * s) + " q" + P(20 * s, -10 * s) + " " + P(40 * s, 0), "none", 4);
}

// The stones are 180, 150 and 100 units wide and together span -160 to 135 of the 300. Nearby
// seeds share stones: seed 1 uses 2, 3 and 4, seed 2 uses 3, 4 and 5.
std::string Rocks(double width, unsigned seed) {
    const double s = width / 300;
    return At(-70 * s, 0, s * 0.9, Rock(200, Pal::StoneDark, seed + 1)) + At(60 * s, 0, s * 0.75, Rock(200, Pal::Stone, seed + 2)) +
           At(-10 * s, 0, s * 0.5, Rock(200, "#CAC6D6", seed + 3));
}

// Sizes here are pixels with no scale. The rock runs 40 px past the width and 40 px below the
// foot, and the ledge lines reach x = 170 whatever the width, so the width should be at least 130
// to hold them.
std::string Cliff(double width, double height, bool faceLeft, const std::string& top, const std::string& face) {
    // Drawn with the face on the left, mirrored for the other side.
    const double w = width, h = height;
    std::string t = Path("M0 0 L" + P(0, -h + 30) + " Q" + P(-8, -h + 10) + " " + P(6, -h + 4) + " L" + P(w + 40, -h + 4) + " L" +
                             P(w + 40, 40) + " Z",
                         face);
    for (int i = 0; i < 5; ++i) {
        // Spreads five ledge lines over the face. For a height of 600 they lie at -520, -420,
        // -320, -220 and -120, stepping sideways by 40 on alternate lines.
        const double y = -h + 80 + i * (h - 100) / 5;
        t += Path("M" + P(20 + (i % 2) * 40, y) + " q" + P(50, -12) + " " + P(110, 0), "none", 5);
    }
    t += Rect(-14, -h - 10, w + 60, 40, 16, top);
    t += Path("M" + P(10, -h + 28) + " q" + P(14, 22) + " " + P(30, 0) + " q" + P(14, 26) + " " + P(34, 0), top, 5);
    return faceLeft ? t : Mirrored(t);
}

// Hangs spikes from a slab whose lower edge is at y = 40. A length of 67 or more keeps the tips
// below the roots at y = 30, since the shortest spike is 0.45 of it.
std::string Stalactites(double width, double length, unsigned seed, const std::string& fill) {
    Seeded rng(seed);
    std::string t = Rect(-20, -40, width + 40, 80, 0, fill);
    // Steps of 110 to 180 against spikes 70 to 130 wide give anything from a small overlap to a
    // wide gap. A width of 600 gets between four and six spikes, and the last may stick out past
    // the right end.
    for (double x = -30; x < width; x += rng.Range(110, 180)) {
        const double w = rng.Range(70, 130), l = length * rng.Range(0.45, 1.0);
        t += Path("M" + P(x, 30) + " Q" + P(x + w * 0.3, l * 0.5) + " " + P(x + w * 0.5, l) + " Q" + P(x + w * 0.7, l * 0.5) + " " +
                      P(x + w, 30) + " Z",
                  fill);
    }
    return t + Rect(-20, -40, width + 40, 64, 0, fill, 0);
}

}  // namespace Art::Kit
