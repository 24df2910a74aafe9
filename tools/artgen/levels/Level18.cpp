// Level 18: the funfair at night. Zeraz wins a ticket at the ring toss for the
// ticket man, drives a bumper car through the rink, wins the clown at the gate
// over with a posy and rides the big wheel up to the Crow, who flies off towards
// a dark house on a hill.
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Farm.h"
#include "tools/artgen/kit/Funfair.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A piece in a picture of its own with the piece's origin at the picture's centre:
// a prop placed at the origin's world position shows the piece there and turns about it.
LevelArt::Picture Centred(const std::string& name, int halfW, int halfH, const std::string& piece) {
    return {name, 2 * halfW, 2 * halfH, At(halfW, halfH, 1, piece)};
}

// A piece that stands on its base, in a picture just its size: the prop stands at
// (x, ground + h / 200) for its base to be on the ground.
LevelArt::Picture Standing(const std::string& name, int w, int h, const std::string& piece) {
    return {name, w, h, At(w / 2.0, h, 1, piece)};
}

constexpr double HubX = 1.4, HubY = 1.3;  // the big wheel's hub in the world
constexpr double RimDiameter = 560;       // so the cars hang from 2.8 units out

std::string FairSky(Kit::Backdrop& b) {
    std::string s;
    for (double y : {6.6, 4.9})
        for (double x = -8.0; x < 8.0; x += 4.0) s += At(BX(x), BY(y), 1, StringLights(400, 40 + 10 * (y > 5)));
    return s;
    (void)b;
}

}  // namespace

KESTRUN_LEVEL_ART(Level18) {
    // The fairground: tents and the big wheel far off under strings of lights.
    Kit::Backdrop a = Sky(SkyKind::Night, 18);
    a.Add(At(BX(3.2), BY(-1.2), 1, BigWheel(520, true)));
    a.Add(At(BX(-4.6), BY(-2.2), 1, BigTop(380)) + At(BX(5.6), BY(-2.0), 1, BigTop(300, Pal::Blue)));
    a.Add(Ground(GroundKind::Dirt, -3.0, 18));
    a.Add(FairSky(a));
    art.Backdrop(a);

    // The big wheel close up: its frame over the loading step, a dark house on a
    // hill far off to the left (where the Crow flies next).
    Kit::Backdrop w = Sky(SkyKind::Night, 19);
    w.Add(Path("M0 " + Num(BY(-1.4)) + " Q" + Num(BX(-6.0)) + " " + Num(BY(1.4)) + " " + Num(BX(-2.4)) + " " + Num(BY(-1.6)) + " L" + Num(BX(-2.4)) + " " +
                   Num(BY(-3.0)) + " L0 " + Num(BY(-3.0)) + " Z",
               "#2A2548", 0));
    w.Add(At(BX(-5.3), BY(0.15), 1, House(130, "#3A3358", "#231E3C")) + Rect(BX(-5.42), BY(0.7), 18, 20, 3, Pal::Yellow, 0));
    w.Add(Ground(GroundKind::Dirt, -3.0, 19));
    w.Add(At(BX(HubX), BY(-3.0), 1, BigWheelFrame((HubY + 3.0) * 100 / 0.62)));
    w.Add(Rect(BX(HubX) - 130, BY(-2.82), 260, 22, 6, "#6A5E9C"));
    w.Add(FairSky(w));
    art.Pictures({{"wheelbg", BackdropW, BackdropH, "<defs>" + w.defs + "</defs>" + w.body}});

    art.Options({"rings", "coin", "moustache", "bumpercar", "skateboard", "squeakyshoes", "posy", "feather", "pin", "wheelcar", "gloves",
                 "candyfloss"});

    // Zeraz's car on the wheel: a bar from its pin down behind him, the tub in front.
    const std::string seatBack = Line(0, 0, 0, 120, 16) + Line(0, 0, 0, 120, 8, "#A9A3C6") + Circle(0, 0, 10, "#A9A3C6", 5);
    const std::string seatFront = Path("M-70 90 L70 90 L60 150 Q0 162 -60 150 Z", Pal::Red, 7) + Rect(-76, 82, 152, 16, 6, Pal::Cream, 5) +
                                  Line(-40, 122, 40, 122, 5, "#B8453F");
    art.Pictures({
        Standing("booth", 180, 330, TicketBooth(170)),
        Standing("post", 60, 130, BarrierPost(110)),
        Centred("arm", 240, 24, BarrierArm(230)),
        Standing("stall", 270, 310, RingTossStall(250)),
        Centred("ring", 44, 22, TossRing(70)),
        Standing("cara", 210, 270, BumperCar(200, Pal::Red)),
        Standing("carb", 210, 270, Mirrored(BumperCar(200, Pal::Blue))),
        Standing("carz", 210, 270, BumperCar(200, Pal::Yellow)),
        Standing("arch", 380, 440, FairArch(300)),
        Centred("gate", 240, 130, GatePanel(230, "#8E6CC8")),
        Centred("balloons", 110, 290, Balloons(270)),
        Centred("rim", 300, 300, BigWheelRim(RimDiameter)),
        Centred("gondola", 60, 110, BigWheelCar(90, Pal::Blue)),
        Centred("gondola2", 60, 110, BigWheelCar(90, Pal::Green)),
        Centred("seatback", 20, 130, seatBack),
        Centred("seatfront", 80, 170, seatFront),
        Standing("heap", 240, 250, CandyFlossHeap(240)),
        Centred("crowfeather", 60, 34, CrowFeather(100)),
    });
    art.Items({{"prizeticket", 70, 70}, {"coin", 40, 40}, {"moustache", 100, 100}, {"skateboard", 130, 130}, {"posy", 70, 70},
               {"feather", 70, 70}, {"pin", 60, 60}, {"horn", 70, 70}, {"gloves", 60, 60}});
}
