// Level 15: the steam train. The Crow rides the train's roof; the girl follows
// it on a handcar, climbs aboard, lies flat under a tunnel and scares it off the
// engine with the whistle, and the train pulls into the big city.
#include "tools/artgen/kit/Railway.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

KESTRUN_LEVEL_ART(Level15) {
    Kit::Backdrop b = ClearSky(15);
    b.Add(Hills(-0.6, "#B9E08F", 15));
    b.Add(Ground(GroundKind::Grass, -2.4, 15));
    // a band of meadow down to the track, the track, and the grass in front of it
    b.Add(Rect(0, BY(-2.4) + 20, BackdropW, 60, 0, "#A9D47A", 0));
    b.Add(At(BX(0), BY(-3.0), 1, Track(BackdropW)));
    b.Add(At(BX(-4.6), BY(-3.9), 1, Flower(46, Pal::Yellow)) + At(BX(3.9), BY(-4.2), 1, Flower(40, Pal::Pink)) +
          At(BX(-1.0), BY(-4.5), 1, GrassTuft(30)));
    art.Backdrop(b);

    art.Options({"handcar", "rollerskates", "balloon", "hookpole", "spring", "rope", "pillow", "umbrella", "binoculars",
                 "steamwhistle", "finger", "bread"});
    art.Items({{"hookpole", 230, 230}, {"rollerskates", 70, 70}, {"balloon", 110, 180}, {"spring", 70, 90},
               {"rope", 60, 110}, {"pillow", 90, 60}, {"umbrella", 150, 150}, {"binoculars", 56, 56},
               {"bread", 60, 60}, {"map", 70, 70}});
    art.Pictures({
        {"engine", 520, 360, At(260, 356, 1, SteamEngine(460))},     // rail at 356; see SteamEngine
        {"carriage", 560, 280, At(290, 276, 1, Carriage(500))},      // rail at 276, 10 px right of the centre
        {"handcar", 260, 170, At(130, 166, 1, Handcar(240))},        // rail at 166
        {"tunnel", 920, 680, At(460, 676, 1, TunnelHill(900, 330))}, // rail at 676
        {"pole", 100, 310, At(50, 306, 1, TelegraphPole(300))},      // foot at 306
        {"skyline", 820, 540, At(410, 536, 1, Skyline(800))},        // foot at 536
    });
}
