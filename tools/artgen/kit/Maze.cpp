// The royal hedge maze's pieces.
#include "tools/artgen/kit/Maze.h"

#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr const char* Leaf = "#4E9A5B";
constexpr const char* LeafLight = "#6DB56C";
constexpr const char* LeafDark = "#3C7E4A";

}  // namespace

std::string MazeHedge(double width, double height, unsigned seed) {
    Seeded rnd(seed);
    const double w = width, h = height;
    std::string t = Rect(-w / 2, -h, w, h, 18, Leaf, 7);
    // Clipped leaf tufts, lighter on top, a darker band at the foot.
    for (double x = -w / 2 + 24; x < w / 2 - 16; x += 38)
        for (double y = -h + 26; y < -20; y += 36)
            t += Circle(x + rnd.Range(-6, 6), y + rnd.Range(-5, 5), rnd.Range(8, 12), y < -h + 40 ? LeafLight : "#5AA863", 0);
    t += Rect(-w / 2 + 4, -h + 4, w - 8, 16, 10, LeafLight, 0) + Rect(-w / 2 + 4, -18, w - 8, 14, 6, LeafDark, 0);
    return t + Rect(-w / 2, -h, w, h, 18, "none", 7);
}

std::string MazeRows(double near, unsigned seed) {
    std::string t;
    // Farther rows are shorter, paler and closer together, over a striped lawn.
    const double rows[][3] = {{6.2, 0.5, 0.5}, {4.5, 0.7, 0.35}, {2.4, 0.95, 0.15}};
    for (int i = 0; i < 3; ++i) {
        const double y = near + rows[i][0], scale = rows[i][1];
        std::string row;
        Seeded rnd(seed + i);
        for (double x = -100; x < BackdropW + 100;) {
            const double w = rnd.Range(220, 420) * scale, gap = rnd.Range(60, 130) * scale;
            row += At(x + w / 2, BY(y), 1, MazeHedge(w, 150 * scale, seed + i * 7 + int(x)));
            x += w + gap;
        }
        t += Faded(1 - rows[i][2] * 0.5, row);
    }
    return t;
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Maze) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Piece("maze", "hedge", [] { return MazeHedge(300, 160); }, 310, 170);
}
