// The hot-air balloon's pieces and its objects: a pump, a sandbag, a big flame.
#include "tools/artgen/kit/Balloon.h"

#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

constexpr const char* Wicker = "#C98B52";
constexpr const char* Sack = "#D9BE8A";

std::string P(double x, double y) { return Num(x) + " " + Num(y); }

// Items are laid out from the top left corner with x 100 as their middle, while the vehicle pieces
// below are centred on x 0.
std::string ItemPump() {
    return Rect(80, 60, 40, 110, 10, Pal::Red) + Rect(60, 164, 80, 16, 6, Pal::StoneDark) + Line(100, 60, 100, 30, 10) +
           Rect(64, 20, 72, 16, 8, Pal::StoneDark) + "<path d=\"M120 150 Q170 150 170 100 Q170 60 150 50\" fill=\"none\" stroke=\"#3B2F4A\" stroke-width=\"10\" stroke-linecap=\"round\"/>";
}
// A sandbag hangs down from its origin, so it is placed near the top and ends at 24 + 96 x 1.6,
// about 178.
std::string ItemSandbag() { return At(100, 24, 1, Sandbag(160)); }
// The flame rises from its origin, so it is placed near the bottom and its tip reaches 184 - 170 =
// 14.
std::string ItemFlame() { return At(100, 184, 1, BurnerFlame(170)); }

}  // namespace

std::string BalloonEnvelope(double width) {
    const double s = width / 400;
    std::string body = Path("M-60 -180 Q-230 -320 -180 -460 Q-110 -620 0 -620 Q110 -620 180 -460 Q230 -320 60 -180 Z", Pal::Red);
    body += Path("M-20 -180 Q-90 -330 -60 -470 Q-30 -610 0 -620 Q30 -610 60 -470 Q90 -330 20 -180 Z", Pal::Yellow, 5);
    body += Rect(-62, -196, 124, 24, 8, Pal::WoodDark) + Circle(-120, -500, 16, Lighter(Pal::Red, 0.35), 0);
    std::string t;
    // The ropes spread from 56 px either side at the balloon's mouth to about 101 at y 0. They are
    // painted before the envelope, whose wooden band covers their upper ends.
    for (double x : {-56.0, 56.0}) t += Line(x, -306, x * 1.8, 0, 5);
    return At(0, 0, s, t + At(0, -130, 1, body));
}

std::string BalloonCloth(double width) {
    // Points are computed from the half width instead of scaling a finished drawing, so the red
    // outline keeps its thickness at any size. The yellow streak does grow with it: 18 px for a
    // width of 300.
    const double w = width / 2;
    return Path("M" + P(-w, 0) + " Q" + P(-w * 0.8, -w * 0.5) + " " + P(-w * 0.3, -w * 0.35) + " Q" + P(0, -w * 0.6) + " " + P(w * 0.4, -w * 0.3) +
                    " Q" + P(w * 0.9, -w * 0.4) + " " + P(w, 0) + " Z",
                Pal::Red) +
           "<path d=\"M" + P(-w * 0.4, -w * 0.3) + " Q" + P(0, -w * 0.5) + " " + P(w * 0.3, -w * 0.25) +
           "\" fill=\"none\" stroke=\"#F7C948\" stroke-width=\"" + Num(w * 0.12) + "\" stroke-linecap=\"round\"/>";
}

std::string BasketFront(double width) {
    const double s = width / 200;
    std::string t = Path("M-100 -100 L100 -100 L86 0 L-86 0 Z", Wicker);
    // The weave narrows with the basket: the rows at y -75, -50 and -25 reach 95, 92 and 89 px to
    // each side, just inside the sloping walls.
    for (int i = 1; i < 4; ++i) t += Line(-98 + i * 3, -100 + i * 25, 98 - i * 3, -100 + i * 25, 4, Pal::WoodDark);
    for (int i = -3; i <= 3; ++i) t += Line(i * 26, -98, i * 23, -2, 3, Pal::WoodDark);
    // The rim goes on last and hides the upper ends of the stakes.
    t += Rect(-108, -112, 216, 20, 8, Pal::WoodDark);
    return At(0, 0, s, t);
}

std::string Sandbag(double height) {
    const double s = height / 100;
    return At(0, 0, s, Line(0, 0, 0, 30, 4) + Path("M-22 36 Q-30 90 0 96 Q30 90 22 36 Q0 26 -22 36 Z", Sack) + Line(-14, 38, 14, 38, 5, "#8E5A33"));
}

std::string BurnerFlame(double height) {
    const double s = height / 100;
    return At(0, 0, s, Path("M0 -100 Q30 -60 26 -30 Q22 0 0 0 Q-22 0 -26 -30 Q-30 -60 0 -100 Z", Pal::Orange) +
                           Path("M0 -64 Q16 -40 12 -20 Q8 -4 0 -4 Q-8 -4 -12 -20 Q-16 -40 0 -64 Z", Pal::Yellow, 4));
}

}  // namespace Art::Kit

KESTRUN_KIT_THEME(Balloon) {
    using namespace Art;
    using namespace Art::Kit;
    theme.Item("pump", ItemPump);
    theme.Item("sandbag", ItemSandbag);
    theme.Item("bigflame", ItemFlame);
    // Both drawings share one origin, and 300 and 150 both give a scale of 0.75, so they fit. The
    // basket comes second and covers the lower ends of the ropes.
    theme.Piece("vehicle", "balloon-envelope", [] { return BalloonEnvelope(300) + At(0, 0, 1, BasketFront(150)); }, 320, 360);
    theme.Piece("vehicle", "balloon-cloth", [] { return BalloonCloth(300); }, 320, 100);
    // Unlike the other three pieces it is drawn below its origin, and it alone passes the last
    // argument.
    theme.Piece("vehicle", "sandbag", [] { return Sandbag(100); }, 80, 110, true);
    theme.Piece("vehicle", "burner-flame", [] { return BurnerFlame(100); }, 80, 110);
}
