// Level 17: the museum at night. The girl gets past the laser eye and the T-rex in
// the dinosaur hall, then tiptoes past the dozing guard in the treasure room to the
// glass case where the Crow keeps its shiny hoard; the Crow flies out of the
// skylight towards the funfair's lights.
#include "tools/artgen/kit/Crow.h"
#include "tools/artgen/kit/Funfair.h"
#include "tools/artgen/kit/Museum.h"
#include "tools/artgen/levels/LevelArt.h"

using namespace Art;
using namespace Art::Kit;

namespace {

// A piece in a picture of its own with the piece's origin at the picture's centre:
// a prop placed at the origin's world position shows the piece there and turns about it.
LevelArt::Picture Centred(const std::string& name, int halfW, int halfH, const std::string& piece) {
    return {name, 2 * halfW, 2 * halfH, At(halfW, halfH, 1, piece)};
}

// The T-rex is 500 px tall; each part's picture is centred on (cx, cy) of the
// skeleton's 600 px frame, so the prop stands at origin + (cx, -cy) * 500 / 600 px.
constexpr double RexHeight = 500, RexK = RexHeight / 600;
LevelArt::Picture RexPart(const std::string& name, int w, int h, double cx, double cy, const std::string& part) {
    return {name, w, h, At(w / 2.0 - cx * RexK, h / 2.0 - cy * RexK, 1, part)};
}

}  // namespace

KESTRUN_LEVEL_ART(Level17) {
    // The dinosaur hall: the laser eye hangs on its pole over the way in, the
    // T-rex stands before the tall window.
    Kit::Backdrop a = MuseumHall(-3.0, 17);
    a.Add(MuseumCeiling(8.2));
    a.Add(At(BX(-5.9), BY(-3.0), 1, Column(1120)) + At(BX(5.9), BY(-3.0), 1, Column(1120)));
    a.Add(At(BX(0.6), BY(-0.9), 1, ArchWindow(240, 480, 17)) + Moonbeam(0.6, 3.9, -3.0, 2.4));
    a.Add(At(BX(-4.1), BY(1.7), 1, Painting(190, 150, 0)) + At(BX(4.1), BY(3.1), 1, Painting(200, 150, 3)));
    a.Add(Rect(BX(-2.4) - 8, BY(8.2), 16, BY(4.25) - BY(8.2), 4, "#8A8EA8"));
    a.Add(At(BX(-4.3), BY(4.4), 1, AlarmLamp(90, false)));
    art.Backdrop(a);

    // The treasure room: the guard's corner, the armour, the glass case under the
    // skylight, the funfair's big wheel far off beyond it.
    Kit::Backdrop b = MuseumHall(-3.0, 18);
    b.Add(MuseumCeiling(6.0, {2.2, 4.4}, At(BX(3.5), BY(5.85), 1, BigWheel(200, true))));
    b.Add(At(BX(5.7), BY(-3.0), 1, Column(900)));
    b.Add(At(BX(-3.9), BY(-0.8), 1, ArchWindow(220, 440, 18)) + Moonbeam(-3.9, 3.6, -3.0, 2.2));
    b.Add(At(BX(-0.6), BY(2.4), 1, Painting(170, 210, 1)) + At(BX(-4.4), BY(4.6), 1, Painting(150, 110, 2)));
    b.Add(At(BX(1.0), BY(4.4), 1, AlarmLamp(90, false)));
    b.Add(At(BX(3.3), BY(-3.0), 1, CaseBase(260)) + At(BX(3.3), BY(-1.79), 1, Hoard(210)));
    art.Pictures({{"room2", BackdropW, BackdropH, b.body}});

    art.Options({"roundmirror", "scissors", "cardbox", "skateboard", "ladder", "rope", "socks", "squeakyshoes", "rollerskates",
                 "fishingrod", "hammer", "magnet"});

    const std::string fishingRod = Line(0, 0, 150, -110, 10) + Line(0, 0, 150, -110, 5, Pal::Wood) + Circle(22, -16, 12, Pal::StoneDark);
    const std::string hookLine = Line(0, 0, 300, 0, 3) + Path("M300 0 q0 14 -10 16 q-8 0 -8 -8", "none", 5);
    const std::string lasso = Path("M0 0 Q120 -90 250 -40", "none", 12) + "<path d=\"M0 0 Q120 -90 250 -40\" fill=\"none\" stroke=\"#D8B26A\" stroke-width=\"6\" stroke-linecap=\"round\"/>" +
                              Ellipse(272, -34, 26, 16, "none", 12) + "<ellipse cx=\"272\" cy=\"-34\" rx=\"26\" ry=\"16\" fill=\"none\" stroke=\"#D8B26A\" stroke-width=\"6\"/>";
    art.Pictures({
        Centred("eye", 70, 70, LaserEye(120)), Centred("eyeoff", 70, 70, LaserEye(120, false)),
        Centred("beam", 20, 320, At(0, -312, 1, LaserBeam(625))),
        Centred("zap", 32, 32, Faded(0.5, Circle(0, 0, 26, "#FF4A4A", 0)) + Circle(0, 0, 12, "#FFE0E0", 4)),
        Centred("alarma", 95, 95, AlarmLamp(90, true)), Centred("alarmb", 95, 95, AlarmLamp(90, true)),
        {"redwash", 1600, 2600, Rect(0, 0, 1600, 2600, 0, "#FF3A4A", 0)},
        Centred("ticket", 62, 36, MuseumTicket(110)),
        RexPart("skull", 260, 170, -365, -400, TRexSkull(RexHeight)), RexPart("ribs", 270, 260, -140, -305, TRexRibs(RexHeight)),
        RexPart("spine", 560, 450, 40, -240, TRexSpine(RexHeight)), RexPart("leg", 160, 330, -30, -172, TRexLeg(RexHeight)),
        Centred("bonepile", 180, 70, BonePile(330)),
        Centred("lasso", 310, 100, lasso),
        Centred("chair", 110, 100, Armchair(180)),
        Centred("keys", 32, 42, KeyRing(52)),
        Centred("armour", 90, 320, Armour(300, false)), Centred("helmet", 60, 62, ArmourHelmet(100)),
        Centred("glass", 130, 190, CaseGlass(240, 170)), Centred("crack", 70, 70, GlassCrack(120)),
        Centred("rod", 160, 120, fishingRod), Centred("hookline", 310, 24, hookLine),
        Centred("torchbeam", 270, 110, TorchBeam(250)),
        Centred("feather", 60, 34, CrowFeather(100)),
    });
    art.Items({{"roundmirror", 110, 110}, {"scissors", 90, 90}, {"cardbox", 240, 220}, {"skateboard", 130, 130}, {"ladder", 110, 320},
               {"socks", 70, 70}, {"squeakyshoes", 80, 80}, {"rollerskates", 80, 80}, {"hammer", 90, 90}, {"magnet", 80, 80},
               {"flashlight", 60, 60}, {"note", 44, 44}});
}
