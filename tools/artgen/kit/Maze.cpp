// The royal hedge maze's pieces.
#include "tools/artgen/kit/Maze.h"

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// In these drawings y grows downwards, so a negative y is above the ground line. The three greens
// are shared by the hedges, both topiaries and the gate, and a change here recolours them all
// together.
constexpr const char* Leaf = "#4E9A5B";
constexpr const char* LeafLight = "#6DB56C";
constexpr const char* LeafDark = "#3C7E4A";

}  // namespace

// Tufts sit on a 38 by 36 px grid, each jittered by the seeded numbers. A 300 x 160 hedge gets 7
// columns and 4 rows, and only the top row, at y = -134, passes the test for the light green. A
// hedge 46 px high or lower gets no tufts at all.
std::string MazeHedge(double width, double height, unsigned seed) {
    Seeded rnd(seed);
    const double w = width, h = height;
    std::string t = Rect(-w / 2, -h, w, h, 18, Leaf, 7);
    // Clipped leaf tufts, lighter on top, a darker band at the foot.
    for (double x = -w / 2 + 24; x < w / 2 - 16; x += 38)
        for (double y = -h + 26; y < -20; y += 36)
            t += Circle(x + rnd.Range(-6, 6), y + rnd.Range(-5, 5), rnd.Range(8, 12), y < -h + 40 ? LeafLight : "#5AA863", 0);
    t += Rect(-w / 2 + 4, -h + 4, w - 8, 16, 10, LeafLight, 0) + Rect(-w / 2 + 4, -18, w - 8, 14, 6, LeafDark, 0);
    // The outline is drawn again without a fill, because the tufts and bands above have painted
    // over the inner half of the first one.
    return t + Rect(-w / 2, -h, w, h, 18, "none", 7);
}

// The table runs from the farthest row to the nearest, so each nearer row is painted over the ones
// behind it. Its columns are the foot's world y above `near`, the scale, and how much the row
// fades.
std::string MazeRows(double near, unsigned seed) {
    std::string t;
    // Farther rows are shorter, paler and closer together, over a striped lawn.
    const double rows[][3] = {{6.2, 0.5, 0.5}, {4.5, 0.7, 0.35}, {2.4, 0.95, 0.15}};
    for (int i = 0; i < 3; ++i) {
        const double y = near + rows[i][0], scale = rows[i][1];
        // the lawn's shade along the row's foot, so the hedges stand on the grass
        std::string row = Rect(-20, BY(y) - 12 * scale, BackdropW + 40, 26 * scale, 0, "#86C463", 0);
        Seeded rnd(seed + i);
        // Starting 100 px left of the backdrop and running 100 px past its right edge keeps a row
        // from beginning or ending in view. The nearest row, at scale 0.95, has hedges 209 to 399
        // px wide.
        for (double x = -100; x < BackdropW + 100;) {
            const double w = rnd.Range(220, 420) * scale, gap = rnd.Range(60, 130) * scale;
            // MazeHedge centres itself on its origin, hence the shift by w / 2. The row number and
            // x go into the seed so that neighbours get different tufts; a negative x just wraps
            // round in the unsigned sum.
            row += At(x + w / 2, BY(y), 1, MazeHedge(w, 150 * scale, seed + i * 7 + int(x)));
            x += w + gap;
        }
        // Fading hedges and grass strip as one group gives 0.75, 0.825 and 0.925 from far to near.
        t += Faded(1 - rows[i][2] * 0.5, row);
    }
    return t;
}

// Layers are added back to front: sky, hills, lawn, hedge rows, mown stripes, path, pebbles. Each
// covers the lower edge or foot of what lies behind, so the order of the Add calls matters.
Backdrop MazeGarden(double path, unsigned seed) {
    Backdrop b;
    const char* bands[] = {"#7FC4EA", "#94D0EF", "#A8DFF5", "#BDE8F7"};
    for (int i = 0; i < 4; ++i) b.Add(Rect(0, i * 220, BackdropW, 220, 0, bands[i], 0));
    // The four bands end at 4 * 220 = 880. This one goes on down to world y 5.0, below the lawn's
    // top edge at 5.4, so no gap can open between sky and grass.
    b.Add(Rect(0, 880, BackdropW, BY(5.0) - 880, 0, "#D2F0FA", 0));
    b.Add(Hills(6.2, "#A9D98A", seed));
    b.Add(Rect(0, BY(5.4), BackdropW, BackdropH - BY(5.4), 0, "#9ED77A", 0) + Rect(0, BY(5.4), BackdropW, 10, 0, "#B5E393", 0));
    // With a path of -3 the rows' feet stand at world y 4.8, 3.1 and 1.0. A path above -2.4 would
    // lift the farthest foot over the lawn's edge at 5.4.
    b.Add(MazeRows(path + 1.6, seed));
    // Mown stripes on the near lawn and the gravel path.
    for (int i = 0; i < 6; ++i) b.Add(Rect(0, BY(path + 0.6) + i * 180, BackdropW, 90, 0, "#94CF70", 0));
    b.Add(Rect(0, BY(path + 0.45), BackdropW, 90, 0, "#E9D9B0", 6));
    Seeded rnd(seed);
    std::string pebbles;
    // Centres from 14 to 80 px down with a radius of at most 6 keep the pebbles between 8 and 86,
    // inside the 90 px strip of gravel.
    for (int i = 0; i < 60; ++i) pebbles += Circle(rnd.Range(0, BackdropW), BY(path + 0.45) + rnd.Range(14, 80), rnd.Range(3, 6), "#CBB98E", 0);
    b.Add(pebbles);
    return b;
}

// The openings are painted on the hedge, not cut through it, so nothing placed behind the wall
// shows in them. An empty `arches` gives a plain hedge.
std::string MazeArchWall(double width, double height, double archW, const std::vector<double>& arches) {
    std::string t = MazeHedge(width, height, 11);
    // Here h is the arch's full height including its round top, so the straight sides stop at h -
    // r. For a 300 px wall with 110 px arches, h = 216 and r = 55: the sides rise to 161 and the
    // curve adds the last 55. The darker inner shape, 0.6 as wide, gives depth.
    const double r = archW / 2, h = height * 0.72;
    for (double x : arches)
        t += Path("M" + Num(x - r) + " 0 L" + Num(x - r) + " " + Num(-h + r) + " A" + Num(r) + " " + Num(r) + " 0 0 1 " + Num(x + r) + " " +
                      Num(-h + r) + " L" + Num(x + r) + " 0 Z",
                  "#2C5A36", 7) +
             Path("M" + Num(x - r * 0.6) + " 0 L" + Num(x - r * 0.6) + " " + Num(-h * 0.7) + " L" + Num(x + r * 0.6) + " " + Num(-h * 0.7) + " L" +
                      Num(x + r * 0.6) + " 0 Z",
                  "#24492C", 0);
    return t;
}

// Drawn at 100 px and scaled. `wings` colours the four wings alone; the white spots, body and
// feelers keep their colours. The body comes after the wings to cover where they meet.
std::string MazeButterfly(double width, const std::string& wings) {
    const double s = width / 100;
    return At(0, 0, s, Ellipse(-24, -14, 24, 20, wings, 5) + Ellipse(24, -14, 24, 20, wings, 5) + Ellipse(-18, 16, 16, 14, wings, 5) +
                           Ellipse(18, 16, 16, 14, wings, 5) + Circle(-24, -14, 7, Pal::White, 0) + Circle(24, -14, 7, Pal::White, 0) +
                           Ellipse(0, 0, 6, 26, Pal::Ink, 0) + "<path d=\"M-2 -24 Q-10 -40 -16 -42 M2 -24 Q10 -40 16 -42\" fill=\"none\" stroke=\"#3B2F4A\" stroke-width=\"3\"/>");
}

std::string MazeBees(double width) {
    const double s = width / 200;
    std::string t;
    // The centres are laid out for a 200 px swarm. Each bee's wings are drawn before its body, so
    // they seem to grow from behind it.
    for (auto [x, y] : std::vector<std::pair<double, double>>{{-60, -20}, {0, 20}, {50, -30}, {-20, -50}, {70, 30}}) {
        t += Ellipse(x - 4, y - 14, 10, 8, "#E9F6FB", 3) + Ellipse(x + 6, y - 14, 10, 8, "#E9F6FB", 3);
        // The second stripe is shorter because the body's oval narrows away from its middle: about
        // 10.6 px of half height at x - 4, but 10.2 at x + 6.
        t += Ellipse(x, y, 16, 11, Pal::Yellow, 4) + Line(x - 4, y - 10, x - 4, y + 10, 4) + Line(x + 6, y - 9, x + 6, y + 9, 4);
    }
    return At(0, 0, s, t);
}

// Both versions share tub, body, head and eyes and differ in the ears alone, so one can replace
// the other without a jump. The body is painted after the trunk to hide its upper end.
std::string MazeTopiaryRabbit(double height, bool trimmed) {
    const double s = height / 300;
    std::string t = Path("M-46 0 L-38 -50 L38 -50 L46 0 Z", "#C97B52") + Rect(-52, -60, 104, 16, 6, "#A8643E");
    t += Rect(-7, -90, 14, 34, 4, Pal::WoodDark);
    t += Ellipse(0, -140, 56, 54, Leaf) + Circle(0, -212, 40, Leaf) + Circle(-50, -112, 14, LeafLight, 4);
    if (trimmed)
        t += Ellipse(-16, -270, 12, 36, Leaf) + Ellipse(18, -270, 12, 36, Leaf);
    else
        t += Path("M-30 -240 Q-60 -290 -34 -300 Q-20 -296 -4 -246 Z M10 -244 Q30 -300 56 -296 Q64 -270 30 -236 Z", Leaf) +
             Circle(-44, -296, 10, LeafLight, 4) + Circle(60, -292, 12, LeafLight, 4) + Circle(-54, -276, 8, LeafLight, 4);
    t += Circle(-16, -220, 5, LeafDark, 0) + Circle(16, -220, 5, LeafDark, 0);
    return At(0, 0, s, t);
}

// Each half is one straight piece through the pivot, handle left and blade right. Turning the two
// by -a and a therefore spreads the handles along with the blades. The pivot's disc goes on last,
// over the crossing.
std::string MazeShears(double length, bool open) {
    const double s = length / 200;
    const std::string blade = Path("M0 -6 L100 -14 Q108 -8 100 -2 L0 6 Z", "#D8DCE8", 5);
    const std::string handle = Rect(-96, -9, 96, 18, 8, Pal::Red);
    const double a = open ? 14 : 2;
    return At(0, 0, s, At(0, 0, 1, handle + blade, -a) + At(0, 0, 1, handle + blade, a) + Circle(0, 0, 9, "#8A84A0", 4));
}

// Both loops come to a point at the origin, and the knot, drawn last, hides where they and the
// ribbons meet.
std::string MazeBow(double width) {
    const double s = width / 100;
    return At(0, 0, s, Path("M0 0 Q-40 -40 -48 -8 Q-44 24 0 0 Z", Pal::Pink) + Path("M0 0 Q40 -40 48 -8 Q44 24 0 0 Z", Pal::Pink) +
                           Path("M-4 4 L-18 40 L-6 36 Z M4 4 L18 40 L6 36 Z", Pal::Pink, 4) + Circle(0, 0, 10, "#E8809E", 4));
}

// Head over neck over body, each shape covering the join with the one before. The header gives
// callers the mouth's place as shares of the width, so moving the head or mouth means changing
// those figures too.
std::string MazeTopiaryDragon(double width) {
    const double s = width / 400;
    std::string t = Rect(-200, -30, 400, 30, 8, "#C97B52");
    // Body, tail curling up at the back, the neck rising to the head at the left.
    t += Ellipse(40, -110, 140, 80, Leaf) + Path("M160 -110 Q240 -140 210 -230 Q190 -260 170 -240 Q200 -180 150 -150 Z", Leaf);
    t += Path("M-60 -120 Q-120 -160 -110 -230 L-40 -230 Q-40 -170 0 -150 Z", Leaf);
    t += Path("M-190 -250 Q-180 -300 -100 -300 Q-30 -300 -30 -250 Q-30 -210 -100 -212 L-150 -214 Q-190 -216 -190 -250 Z", Leaf);
    t += Path("M-190 -250 L-168 -240 L-190 -228 Z", "#24492C", 5);  // the open mouth
    t += Circle(-96, -270, 12, Pal::White, 4) + Circle(-100, -270, 5, Pal::Ink, 0);
    // x is a spike's left corner, not its middle: the one at 20 has its tip at (34, -216).
    for (double x : {-70.0, -40.0, 20.0, 70.0, 120.0}) t += Path("M" + Num(x) + " -182 l14 -34 l14 34 Z", LeafDark, 4);
    t += Circle(-40, -100, 14, LeafLight, 0) + Circle(60, -150, 16, LeafLight, 0) + Circle(100, -90, 12, LeafLight, 0);
    for (double x : {-80.0, 120.0}) t += Rect(x - 20, -60, 40, 60, 12, Leaf);
    return At(0, 0, s, t);
}

// The same curve is stroked twice, a narrow pale line over a wide blue one, for a shine along the
// middle. Stroke widths and drops are in fixed px, so `length` changes the reach but not the
// thickness.
std::string MazeSpray(double length) {
    const double l = length;
    const std::string d = "M0 0 Q" + Num(-l * 0.6) + " " + Num(-l * 0.05) + " " + Num(-l) + " " + Num(l);
    std::string t = "<path d=\"" + d + "\" fill=\"none\" stroke=\"#86D0EA\" stroke-width=\"26\" stroke-linecap=\"round\" opacity=\"0.85\"/>";
    t += "<path d=\"" + d + "\" fill=\"none\" stroke=\"#E9F6FB\" stroke-width=\"8\" stroke-linecap=\"round\"/>";
    // The drops alternate 16 px left and right of a slanting line. At length 200 the first is at
    // (-76, 16) and the last at (-164, 166).
    for (int i = 0; i < 6; ++i) t += Circle(-l * (0.3 + i * 0.12) + (i % 2 ? 16 : -16), l * (0.08 + i * 0.15), 7, "#86D0EA", 3);
    return t;
}

// The pool is painted last so that its water hides the pedestal's foot and the end of the fish's
// jet.
std::string MazeFountain(double width) {
    const double s = width / 300;
    std::string t;
    // The pedestal and the statue of a lady pointing right.
    t += Rect(-30, -230, 60, 170, 8, "#C9C4D6") + Rect(-44, -244, 88, 20, 6, "#B7B2C4");
    t += Path("M-26 -244 L-20 -330 L20 -330 L26 -244 Z", "#D8D4E2") + Circle(0, -352, 22, "#D8D4E2") + Path("M-22 -360 Q0 -384 22 -360 Z", "#C9C4D6", 5);
    t += Path("M14 -320 L96 -334 L98 -322 L16 -306 Z", "#D8D4E2", 6) + Path("M96 -336 L118 -334 L118 -326 L98 -322 Z", "#D8D4E2", 5);
    // A 6 px pale line over a 12 px dark one leaves 3 px of outline on each side.
    t += Line(-16, -320, -30, -270, 12, "#3B2F4A") + Line(-16, -320, -30, -270, 6, "#D8D4E2");
    // A fish at the pedestal's foot spouting into the pool.
    t += Path("M-30 -110 Q-70 -130 -90 -104 Q-70 -84 -30 -96 Z", "#E8A04A") + Circle(-78, -106, 4, Pal::Ink, 0);
    t += "<path d=\"M-92 -104 Q-120 -110 -128 -60\" fill=\"none\" stroke=\"#86D0EA\" stroke-width=\"10\" stroke-linecap=\"round\"/>";
    // The pool: water behind its stone rim.
    t += Ellipse(0, -70, 150, 20, "#4FB3D9", 6) + Path("M-150 -70 L-150 0 L150 0 L150 -70 Q0 -40 -150 -70 Z", "#B7B2C4") +
         Line(-150, -40, 150, -40, 4, "#8A84A0");
    return At(0, 0, s, t);
}

// The gate spans x = 0 to `width`, unlike the centred hedges, so that scaling in x leaves the
// hinge in place. The inner hedge is 20 px smaller both ways, which shows 10 px of frame at each
// side and 20 at the top.
std::string MazeGate(double width, double height) {
    const double w = width, h = height;
    return Rect(0, -h, w, h, 12, Leaf, 7) + At(w / 2, 0, 1, MazeHedge(w - 20, h - 20, 21)) + Rect(0, -h, 14, h, 6, "#4A4658") +
           Circle(w - 24, -h * 0.45, 10, Pal::Yellow, 4);
}

std::string MazeExitView(double width, double height) {
    std::string t = Rect(0, 0, width, height * 0.5, 0, "#F0B48A", 0) + Rect(0, height * 0.2, width, height * 0.3, 0, "#F7CFA0", 0);
    t += Rect(0, height * 0.5, width, height * 0.5, 0, "#4C7FB8", 0) + Rect(0, height * 0.5, width, 10, 0, "#86B4DE", 0);
    // The curve's crest lies near 0.46 height, just above the lighthouse's foot at 0.47, so the
    // tower stands on the rock and not behind it.
    t += Path("M" + Num(width * 0.5) + " " + Num(height * 0.52) + " Q" + Num(width * 0.72) + " " + Num(height * 0.4) + " " + Num(width * 0.95) + " " +
                  Num(height * 0.52) + " Z",
              "#6C6482", 5);
    t += At(width * 0.72, height * 0.47, 1, Faded(0.9, Lighthouse(height * 0.36)));
    // The patch must follow the tower, as it is placed from the same foot: in a 400 x 300 picture
    // its top is at 141 - 91.8 = 49.2. Its 28 x 20 px size does not scale.
    t += Rect(width * 0.72 - 14, height * 0.47 - height * 0.36 * 0.85, 28, 20, 4, "#3B2F4A", 0);  // its lamp is dark
    return t;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Maze) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("mazebutterfly", [] { return At(100, 100, 1.5, MazeButterfly(100)); });
    theme.Item("mazeleft", [] {
        return Rect(92, 70, 16, 120, 6, Pal::WoodDark) + Path("M30 50 L60 20 L170 20 L170 80 L60 80 Z", Pal::Wood) + Path("M70 50 L100 34 L100 66 Z", Pal::Cream, 4);
    });
    // The mirror image of the left sign about the post at x = 100, each x becoming 200 - x. Change
    // both together.
    theme.Item("mazeright", [] {
        return Rect(92, 70, 16, 120, 6, Pal::WoodDark) + Path("M170 50 L140 20 L30 20 L30 80 L140 80 Z", Pal::Wood) + Path("M130 50 L100 34 L100 66 Z", Pal::Cream, 4);
    });
    // The backdrop is drawn from its top left, so it is shifted to stand centred on the origin
    // like the props. The exit view and the gate are moved for the same reason.
    theme.Piece("backdrop", "maze-garden", [] { return At(-BackdropW / 2.0, -BackdropH, 1, MazeGarden(-3).body); }, BackdropW, BackdropH);
    theme.Piece("maze", "hedge", [] { return MazeHedge(300, 160); }, 310, 170);
    theme.Piece("maze", "arch-wall", [] { return MazeArchWall(400, 300, 110, {-120, 120}); }, 410, 310);
    theme.Piece("animal", "butterfly", [] { return MazeButterfly(100); }, 110, 110, true);
    theme.Piece("animal", "bees", [] { return MazeBees(200); }, 210, 130, true);
    theme.Piece("maze", "topiary-rabbit", [] { return MazeTopiaryRabbit(300, false); }, 150, 310);
    theme.Piece("maze", "topiary-rabbit-trimmed", [] { return MazeTopiaryRabbit(300, true); }, 150, 310);
    theme.Piece("maze", "shears", [] { return MazeShears(200, true); }, 220, 80, true);
    theme.Piece("maze", "bow", [] { return MazeBow(100); }, 110, 100, true);
    theme.Piece("maze", "topiary-dragon", [] { return MazeTopiaryDragon(400); }, 410, 310);
    theme.Piece("maze", "spray", [] { return At(100, -100, 1, MazeSpray(200)); }, 230, 220);
    theme.Piece("maze", "fountain", [] { return MazeFountain(300); }, 310, 400);
    theme.Piece("maze", "gate", [] { return At(-100, 0, 1, MazeGate(200, 300)); }, 210, 310);
    theme.Piece("maze", "exit-view", [] { return At(-200, -300, 1, MazeExitView(400, 300)); }, 400, 300);
}
