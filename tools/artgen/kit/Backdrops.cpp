// Skies, grounds, hills and mountains: the layers every backdrop starts from.
#include <cmath>

#include "tools/artgen/kit/Kit.h"

namespace Art::Kit {

namespace {

constexpr double W = BackdropW, H = BackdropH;

// Reaches 20 px past the picture on every side, so no edge shows. Hills and ground overshoot the
// borders in the same way.
std::string FullRect(const std::string& fill) {
    return "<rect x=\"-20\" y=\"-20\" width=\"" + Num(W + 40) + "\" height=\"" + Num(H + 40) + "\" fill=\"" + fill + "\"/>";
}

struct SkyLook {
    std::vector<std::string> stops;
};

SkyLook LookOf(SkyKind kind) {
    switch (kind) {
    case SkyKind::Day: return {{"#8FD3F0", Pal::Sky, "#E3F6FB"}};
    case SkyKind::Dusk: return {{"#8E6CC8", "#E98FA0", "#FFD09A"}};
    case SkyKind::Night: return {{"#1F1A3A", "#2E2A5A", "#4A4680"}};
    case SkyKind::Cave: return {{"#2A2440", "#3A3156", Pal::Cave}};
    case SkyKind::Snow: return {{"#B8CCE8", "#D8E4F4", "#F2F6FB"}};
    case SkyKind::Desert: return {{"#F7B267", "#FBD38D", "#FFF1D0"}};
    case SkyKind::Sea: return {{"#6EC6EE", "#A8DFF5", "#E9F8FC"}};
    case SkyKind::Indoor: return {{"#F4D9B0", "#F7E3C2", "#FBEBD0"}};
    }
    // Used just for a value outside the enum. It has two stops where the cases have three, so the
    // gradient has to take either count.
    return {{Pal::Sky, Pal::SkyLow}};
}

// Wallpaper of a room: soft stripes with a skirting board at the bottom of the picture.
std::string Wallpaper(Seeded& rng) {
    std::string s;
    const std::string stripe = rng.Pick(2) ? "#F1D2A2" : "#EFCFAE";
    for (double x = 40; x < W; x += 160) s += Rect(x, -20, 60, H + 40, 0, stripe, 0);
    // Dots lie on a staggered grid: for y 160 the whole part of y / 320 is 0 and the row starts at
    // x 120, for y 480 it is 1 and the row shifts by 160, half a step.
    for (double y = 160; y < H; y += 320)
        for (double x = 120; x < W; x += 320) s += Circle(x + (int(y / 320) % 2) * 160, y, 10, "#E8BE86", 0);
    return s;
}

}  // namespace

std::string Backdrop::Svg() const { return Document(BackdropW, BackdropH, body, defs); }

Backdrop Sky(SkyKind kind, unsigned seed) {
    // One generator feeds the whole sky, so an added or removed draw changes everything drawn
    // after it for the same seed.
    Seeded rng(seed);
    Backdrop b;
    // The kind is part of the gradient's id, so skies of different kinds can share a document
    // without taking each other's colours.
    const std::string id = "sky" + std::to_string(static_cast<int>(kind));
    b.defs = VerticalGradient(id, LookOf(kind).stops);
    b.body = FullRect("url(#" + id + ")");
    switch (kind) {
    case SkyKind::Day:
    case SkyKind::Sea:
        b.Add(At(BX(3.6), BY(7.8), 1, Sun(95)));
        for (int i = 0; i < 4; ++i)
            b.Add(At(BX(rng.Range(-6.5, 6.5)), BY(rng.Range(3.5, 11)), 1, Cloud(rng.Range(170, 300), Pal::White, rng.Next())));
        break;
    case SkyKind::Dusk:
        b.Add(At(BX(-3.2), BY(3.8), 1, Sun(120)));
        for (int i = 0; i < 3; ++i)
            b.Add(At(BX(rng.Range(-6, 6)), BY(rng.Range(5, 11)), 1, Cloud(rng.Range(180, 280), "#F8C9C6", rng.Next())));
        break;
    case SkyKind::Night:
        // BY turns a height into a pixel row, with larger heights nearer the top. The stars fill
        // the picture's width from the top down to height -1 and leave the rest free.
        b.Add(At(0, 0, 1, Stars(W, BY(-1), 70, rng.Next())));
        b.Add(At(BX(3.4), BY(8.0), 1, Moon(80)));
        break;
    case SkyKind::Snow:
        b.Add(At(BX(3.4), BY(8.2), 1, Sun(80)));
        for (int i = 0; i < 3; ++i)
            b.Add(At(BX(rng.Range(-6, 6)), BY(rng.Range(4, 11)), 1, Cloud(rng.Range(180, 280), "#F4F7FC", rng.Next())));
        break;
    case SkyKind::Desert:
        b.Add(At(BX(-3.0), BY(7.4), 1, Sun(130)));
        break;
    case SkyKind::Cave:
        // The rock ceiling comes down to where the fitted view's top is, so its
        // stalactites hang in sight on every screen.
        b.Add(Rect(-20, -20, W + 40, BY(10.6) + 20, 0, Pal::CaveLight, 0));
        // The rock rectangle starts at -20 and is BY(10.6) + 20 tall, so it ends exactly where the
        // stalactites begin; change both heights together.
        b.Add(At(0, BY(10.6), 1, Stalactites(W, 420, rng.Next())));
        for (int i = 0; i < 14; ++i)  // crystals glinting in the dark
            b.Add(Circle(rng.Range(60, W - 60), rng.Range(BY(8.4), BY(-1)), rng.Range(5, 12), rng.Pick(2) ? Pal::Yellow : "#C9B8F0", 0));
        break;
    case SkyKind::Indoor:
        b.Add(Wallpaper(rng));
        break;
    }
    return b;
}

std::string Hills(double top, const std::string& fill, unsigned seed) {
    Seeded rng(seed);
    const double y = BY(top);
    std::string d = "M-20 " + Num(y + 90);
    for (double x = -20; x < W + 20; x += 200) {
        // This is a curve's control point, which the outline does not touch. Joints lie 40 to 70
        // px below y and the control 20 to 90 px above, so past the first hill the middle of each
        // curve stays within 25 px of the requested top.
        double peak = y - rng.Range(20, 90);
        d += " Q" + Num(x + 100) + " " + Num(peak) + " " + Num(x + 200) + " " + Num(y + rng.Range(40, 70));
    }
    // The outline closes below the bottom of the picture, so its lower edge stays out of sight.
    d += " L" + Num(W + 40) + " " + Num(H + 40) + " L-20 " + Num(H + 40) + " Z";
    return Path(d, fill, 6);
}

std::string Mountains(double base, const std::string& fill, bool snowCaps, unsigned seed) {
    Seeded rng(seed);
    std::string s;
    const double y = BY(base);
    // Peaks are at most 380 px apart and each flank is at least 200 px wide, so neighbouring
    // mountains always overlap and no sky shows between them at the base.
    for (double x = -100; x < W + 100; x += rng.Range(280, 380)) {
        const double half = rng.Range(200, 280), height = rng.Range(360, 620);
        s += Path("M" + Num(x - half) + " " + Num(y) + " L" + Num(x) + " " + Num(y - height) + " L" + Num(x + half) + " " +
                      Num(y) + " Z",
                  fill);
        if (snowCaps) {
            // The cap takes the top 28 percent. With half 250 and height 500 its corners are 70 px
            // either side of the peak and 360 px above the base, which puts them on the slopes.
            // The two points between them hang 26 and 14 px lower to make the ragged snow line.
            const double f = 0.28;
            s += Path("M" + Num(x - half * f) + " " + Num(y - height * (1 - f)) + " L" + Num(x) + " " + Num(y - height) +
                          " L" + Num(x + half * f) + " " + Num(y - height * (1 - f)) + " L" + Num(x + half * f * 0.4) + " " +
                          Num(y - height * (1 - f) + 26) + " L" + Num(x - half * f * 0.3) + " " +
                          Num(y - height * (1 - f) + 14) + " Z",
                      Pal::White, 5);
        }
    }
    return s;
}

namespace {

struct GroundLook {
    std::string fill, band, top;  // the soil, a darker band, the top edge's lip
};
GroundLook LookOf(GroundKind kind) {
    switch (kind) {
    case GroundKind::Grass: return {Pal::Grass, Pal::GrassDark, "#A5DB78"};
    case GroundKind::Snow: return {"#F4F8FC", "#D4E0EE", Pal::White};
    case GroundKind::Sand: return {"#F3D08A", "#DDB06A", "#F8DFA8"};
    case GroundKind::Rock: return {Pal::Stone, Pal::StoneDark, "#CAC6D6"};
    case GroundKind::Cave: return {"#5B4E78", "#4A3F63", "#6C5F8A"};
    case GroundKind::Floor: return {Pal::Wood, Pal::WoodDark, "#D9A068"};
    case GroundKind::Dirt: return {"#B08A62", "#8E6A48", "#C4A078"};
    }
    // Reached just for a value outside the enum: grass colours, with a lip that does not stand out
    // from the soil.
    return {Pal::Grass, Pal::GrassDark, Pal::Grass};
}

// The pieces of [left, right] that no gap takes.
std::vector<Span> Solid(double left, double right, const std::vector<Span>& gaps) {
    std::vector<Span> out{{left, right}};
    // Every gap is cut from all pieces left so far, so gaps may overlap and come in any order.
    for (const Span& g : gaps) {
        std::vector<Span> next;
        for (const Span& s : out) {
            // A gap that merely touches the end of a piece leaves it whole.
            if (g.second <= s.first || g.first >= s.second) {
                next.push_back(s);
                continue;
            }
            // What remains on either side is kept. A gap from -2 to 1 in the piece -9 to 9 leaves
            // -9 to -2 and 1 to 9, and a gap that covers the piece leaves nothing.
            if (g.first > s.first) next.push_back({s.first, g.first});
            if (g.second < s.second) next.push_back({g.second, s.second});
        }
        out = next;
    }
    return out;
}

std::string Details(GroundKind kind, double x0, double x1, double y0, Seeded& rng) {
    std::string s;
    const double area = (x1 - x0) * (H - y0);
    // One detail for each 60000 square pixels, rounded down: 1000 by 300 px gives 5. If the ground
    // starts below the picture the area is negative and the loop does not run.
    const int count = static_cast<int>(area / 60000);
    for (int i = 0; i < count; ++i) {
        const double x = rng.Range(x0 + 30, x1 - 30), y = rng.Range(y0 + 120, H - 20);
        if (x1 - x0 < 80) break;
        switch (kind) {
        case GroundKind::Grass:
            // Zero from Pick gives a flower, the other results a tuft of grass.
            s += rng.Pick(3) ? At(x, y, 1, GrassTuft(rng.Range(22, 34)))
                             : Circle(x, y, 11, rng.Pick(2) ? Pal::Pink : Pal::Yellow, 4);
            break;
        case GroundKind::Snow: s += Ellipse(x, y, rng.Range(30, 60), 8, "#E2EAF4", 0); break;
        case GroundKind::Sand: s += Path("M" + Num(x - 26) + " " + Num(y) + " q26 -14 52 0", "none", 4); break;
        case GroundKind::Rock:
        case GroundKind::Cave:
        case GroundKind::Dirt: s += Ellipse(x, y, rng.Range(10, 22), rng.Range(7, 12), LookOf(kind).band, 4); break;
        // Ground draws floors with boards and does not call this for them; the case just completes
        // the switch.
        case GroundKind::Floor: break;
        }
    }
    return s;
}

}  // namespace

std::string Ground(GroundKind kind, double top, unsigned seed, const std::vector<Span>& gaps) {
    Seeded rng(seed);
    const GroundLook look = LookOf(kind);
    const double y = BY(top);
    std::string s;
    for (const Span& part : Solid(-9, 9, gaps)) {
        const double x0 = BX(part.first), x1 = BX(part.second);
        // A piece that stops short of -9 or 9 was cut by a gap there. Uncut ends run 20 px out of
        // the picture, so their outline and rounded corner are not seen.
        const bool openLeft = part.first > -9, openRight = part.second < 9;
        // Round the edges that meet a gap, so a bank reads as a bank.
        const double l = openLeft ? x0 : x0 - 20, r = openRight ? x1 : x1 + 20;
        s += Path("M" + Num(l) + " " + Num(H + 40) + " L" + Num(l) + " " + Num(y + 10) + " Q" + Num(l) + " " + Num(y) +
                      " " + Num(l + 10) + " " + Num(y) + " L" + Num(r - 10) + " " + Num(y) + " Q" + Num(r) + " " + Num(y) +
                      " " + Num(r) + " " + Num(y + 10) + " L" + Num(r) + " " + Num(H + 40) + " Z",
                  look.fill, 6);
        if (kind == GroundKind::Floor) {  // floorboards
            for (double yy = y + 70; yy < H; yy += 70) s += Line(l + 6, yy, r - 6, yy, 4, Pal::WoodDark);
            // Each row of boards draws its own start for the upright joints, so they do not line
            // up from row to row. They run from 4 to 66 px within the 70 px row, clear of the
            // lines between boards.
            for (double yy = y; yy < H; yy += 70)
                for (double xx = l + rng.Range(60, 200); xx < r - 20; xx += 260) s += Line(xx, yy + 4, xx, yy + 66, 4, Pal::WoodDark);
        } else {
            // The 3 px inset matches the inner half of the 6 px outline, so the lip does not paint
            // over it.
            s += Rect(l + 3, y + 3, r - l - 6, 18, 6, look.top, 0);
            s += Rect(l + 3, y + 150, r - l - 6, 28, 0, look.band, 0);
            // Starts just under the band, which ends at y + 178. Details adds another 120 px, so
            // nothing is scattered within 300 px of the surface.
            s += Details(kind, l, r, y + 180, rng);
        }
    }
    return s;
}

}  // namespace Art::Kit
