// Every kit piece as its own picture, for docs/kit.md's catalogue sheet.
#include <algorithm>
#include <functional>

#include "tools/artgen/Items.h"
#include "tools/artgen/kit/Kit.h"
#include "tools/artgen/kit/Themes.h"

namespace Art::Kit {

namespace {

// A prop on a square tile, scaled to fit, standing on the tile's floor.
std::string Tile(const std::string& piece, double w, double h, bool centred = false) {
    // The longer side of the box w x h becomes 360 px, which leaves 20 px free at both ends of the
    // 400 px tile. The tower, 320 x 1040, gets s = 360 / 1040 = 0.346 and comes out about 111 x
    // 360.
    const double s = 360 / std::max(w, h);
    // A centred piece has its origin in its middle, so it goes to the tile's middle. Other pieces
    // have it at their base, which moves down by half the scaled height to centre the box: the
    // tower's base lands at y = 380, the crocodile's (420 x 120, s = 0.857) at about y = 251.
    const double y = centred ? 200 : 200 + h * s / 2;
    return Document(400, 400, At(200, y, s, piece));
}

// A backdrop, shrunk to a tile.
std::string Shrunk(const Backdrop& b) { return Document(400, 650, b.body, b.defs, BackdropW, BackdropH); }

}  // namespace

// Entries keep the order in which they are added: backdrops, water, the shared props in `rows`,
// the themes' pieces, then the objects. Names are not compared, so two pieces with the same kind
// and name would both be listed.
std::vector<Entry> Catalogue() {
    std::vector<Entry> out;
    auto add = [&](const std::string& kind, const std::string& name, const std::string& picture) { out.push_back({kind, name, picture}); };
    // Joined to `pairs` by index: sky i is drawn with the ground at pairs[i]. Keep both tables in
    // the same order, since the SkyKind inside `pairs` is not looked at when they are matched.
    const std::pair<const char*, SkyKind> skies[] = {{"day", SkyKind::Day},       {"dusk", SkyKind::Dusk}, {"night", SkyKind::Night},
                                                     {"cave", SkyKind::Cave},     {"snow", SkyKind::Snow}, {"desert", SkyKind::Desert},
                                                     {"sea", SkyKind::Sea},       {"indoor", SkyKind::Indoor}};
    const std::pair<SkyKind, GroundKind> pairs[] = {{SkyKind::Day, GroundKind::Grass},  {SkyKind::Dusk, GroundKind::Dirt},
                                                    {SkyKind::Night, GroundKind::Grass}, {SkyKind::Cave, GroundKind::Cave},
                                                    {SkyKind::Snow, GroundKind::Snow},  {SkyKind::Desert, GroundKind::Sand},
                                                    {SkyKind::Sea, GroundKind::Sand},   {SkyKind::Indoor, GroundKind::Floor}};
    // The 8 is the length of both tables; a new sky needs a row in each of them and a higher count
    // here.
    for (int i = 0; i < 8; ++i) {
        Backdrop b = Sky(skies[i].second, 1);
        // Hills, mountains and sea are added ahead of the ground, so the ground is painted over
        // their lower edges.
        if (skies[i].second == SkyKind::Day) b.Add(Hills(-1.0));
        if (skies[i].second == SkyKind::Snow) b.Add(Mountains(-1.5, "#B8C8E8", true, 2));
        if (skies[i].second == SkyKind::Sea) b.Add(Sea(-2.0));
        // The sea picture leaves the ground open from x = -1 to 9 so that the water shows there.
        // Both arms spell out the vector type because a conditional expression can't take bare
        // braces.
        b.Add(Ground(pairs[i].second, -3.0, 1, skies[i].second == SkyKind::Sea ? std::vector<Span>{{-1.0, 9.0}} : std::vector<Span>{}));
        add("backdrop", skies[i].first, Shrunk(b));
    }
    {
        Backdrop b = Sky(SkyKind::Day, 2);
        b.Add(Ground(GroundKind::Grass, -3.0, 2));
        // Water goes in after the ground, as it would be hidden beneath it otherwise. The river
        // and the waterfall are given the ground's own level, -3.0, and must move with it.
        b.Add(River({-2.0, 1.0}, -3.0, 1.4));
        b.Add(Pond(3.5, -5.5, 1.4));
        b.Add(Waterfall(-5.0, 3.0, -3.0, 0.7));
        add("water", "river-pond-waterfall", Shrunk(b));
        Backdrop l = Sky(SkyKind::Cave, 3);
        // The gap in the cave floor and the lava below use the same span, -1.0 to 1.5. Change them
        // together, or the lava no longer fills the gap.
        l.Add(Ground(GroundKind::Cave, -3.0, 3, {{-1.0, 1.5}}));
        l.Add(Lava({-1.0, 1.5}, -3.0));
        add("water", "lava", Shrunk(l));
    }
    // The box is as wide as the drawing, so the scale is 360 / 360 = 1 and the waves appear at
    // their own size.
    add("water", "waves", Tile(Waves(360), 360, 60));
    using Piece = std::function<std::string()>;
    struct Row {
        const char* kind;
        const char* name;
        // A std::function, since every lambda has a type of its own and the rows need a common
        // one. Nothing is drawn while the table is built; the loop after it makes the calls.
        Piece draw;
        // The box that Tile scales by, in the piece's own px. It is stated by hand and not
        // measured, so a drawing that grows past it also grows past the 360 px it is meant to
        // fill.
        double w, h;
        // Left out for pieces that stand on their base; true for those drawn about their middle.
        bool centred = false;
    };
    // Pieces that start at a corner are wrapped in At to bring them to the origin Tile expects:
    // Cliff(500, 500) moves left by 250, half its width. Rain, snowfall, stars and fog lie on a
    // coloured 400 x 400 Rect, moved by -200 both ways so that its middle is at (0, 0).
    const std::vector<Row> rows = {
        {"plant", "tree-round", [] { return TreeRound(300); }, 240, 300},
        {"plant", "tree-round-autumn", [] { return TreeRound(300, Pal::Orange, 2); }, 240, 300},
        {"plant", "tree-pine", [] { return TreePine(300); }, 240, 300},
        {"plant", "tree-pine-snow", [] { return TreePine(300, "#4E9A5B", true); }, 240, 300},
        {"plant", "tree-palm", [] { return TreePalm(300); }, 280, 320},
        {"plant", "bush", [] { return Bush(200); }, 220, 140},
        {"plant", "bush-berries", [] { return Bush(200, Pal::Green, true); }, 220, 140},
        {"plant", "flower", [] { return Flower(100); }, 60, 100},
        {"plant", "flower-yellow", [] { return Flower(100, Pal::Yellow); }, 60, 100},
        {"plant", "grass-tuft", [] { return GrassTuft(30); }, 40, 34},
        {"plant", "cactus", [] { return Cactus(200); }, 180, 220},
        {"plant", "mushroom", [] { return Mushroom(100); }, 100, 104},
        {"plant", "reeds", [] { return Reeds(200); }, 140, 200},
        {"rock", "rock", [] { return Rock(200); }, 210, 130},
        {"rock", "rocks", [] { return Rocks(300); }, 330, 130},
        {"rock", "cliff", [] { return At(-250, 0, 1, Cliff(500, 500)); }, 560, 520},
        {"rock", "stalactites", [] { return At(-300, -200, 1, Stalactites(600, 300)); }, 640, 420, true},
        {"building", "tower", [] { return Tower(320, 1040); }, 320, 1040},
        {"building", "house", [] { return House(300); }, 310, 310},
        {"building", "castle", [] { return Castle(400); }, 400, 340},
        {"building", "hut", [] { return Hut(300); }, 310, 240},
        {"building", "lighthouse", [] { return Lighthouse(500); }, 200, 520},
        {"building", "shop", [] { return Shop(320); }, 340, 290},
        {"building", "igloo", [] { return Igloo(300); }, 310, 190},
        {"building", "tent", [] { return Tent(300); }, 310, 250},
        {"building", "windmill", [] { return Windmill(500); }, 440, 520},
        {"building", "well", [] { return Well(240); }, 280, 310},
        {"building", "fence", [] { return Fence(300); }, 320, 110},
        {"building", "signpost", [] { return Signpost(200); }, 190, 200},
        {"bridge", "bridge-plank", [] { return At(0, -40, 1, BridgePlank(400)); }, 430, 120, true},
        {"bridge", "bridge-stone", [] { return At(0, -80, 1, BridgeStone(400)); }, 470, 220, true},
        {"boat", "rowboat", [] { return Rowboat(300); }, 320, 200},
        {"boat", "sailboat", [] { return Sailboat(300); }, 320, 330},
        {"animal", "dog", [] { return Dog(200); }, 230, 210},
        {"animal", "dog-spotted", [] { return Dog(200, "#E8E0D0"); }, 230, 210},
        {"animal", "cat", [] { return Cat(200); }, 230, 210},
        {"animal", "cat-grey", [] { return Cat(200, "#9C97B0"); }, 230, 210},
        {"animal", "bear", [] { return Bear(200); }, 230, 210},
        {"animal", "rabbit", [] { return Rabbit(200); }, 180, 230},
        {"animal", "bird", [] { return Bird(100); }, 120, 110},
        {"animal", "bird-red", [] { return Bird(100, Pal::Red); }, 120, 110},
        {"animal", "duck", [] { return Duck(200); }, 220, 180},
        {"animal", "owl", [] { return Owl(200); }, 180, 210},
        {"animal", "frog", [] { return Frog(160); }, 180, 150},
        {"animal", "fish", [] { return Fish(200); }, 220, 150, true},
        {"animal", "shark", [] { return Shark(400); }, 420, 240, true},
        {"animal", "crocodile", [] { return Crocodile(400); }, 420, 120},
        {"weather", "sun", [] { return Sun(100); }, 300, 300, true},
        {"weather", "sun-face", [] { return Sun(100, true); }, 300, 300, true},
        {"weather", "moon", [] { return Moon(100); }, 220, 220, true},
        {"weather", "cloud", [] { return Cloud(300); }, 320, 160, true},
        {"weather", "cloud-dusk", [] { return Cloud(300, "#F8C9C6", 4); }, 320, 160, true},
        {"weather", "rain-cloud", [] { return RainCloud(300); }, 320, 260, true},
        {"weather", "rain", [] { return At(-200, -200, 1, Rect(0, 0, 400, 400, 0, Pal::StoneDark, 0) + Rain(400, 400)); }, 400, 400, true},
        {"weather", "snowfall", [] { return At(-200, -200, 1, Rect(0, 0, 400, 400, 0, "#B8CCE8", 0) + Snowfall(400, 400)); }, 400, 400, true},
        {"weather", "stars", [] { return At(-200, -200, 1, Rect(0, 0, 400, 400, 0, "#2E2A5A", 0) + Stars(400, 400, 30)); }, 400, 400, true},
        {"weather", "lightning", [] { return Lightning(300); }, 200, 320, true},
        {"weather", "fog", [] { return At(-200, -200, 1, Rect(0, 0, 400, 400, 0, Pal::Green, 0) + Fog(400, 400)); }, 400, 400, true},
        {"weather", "rainbow", [] { return At(0, 100, 1, Rainbow(200)); }, 440, 260, true},
    };
    for (const Row& r : rows) add(r.kind, r.name, Tile(r.draw(), r.w, r.h, r.centred));
    // Pieces registered by the themes pass through the same Tile, so the numbers given to
    // theme.Piece follow the rules of Row's w, h and centred.
    for (const auto& p : KitThemes().pieces) add(p.kind, p.name, Tile(p.draw(), p.w, p.h, p.centred));
    // Objects need no box of their own: they share the 200 x 200 one, and OptionCard takes them as
    // they are.
    for (const auto& [name, draw] : Art::Items()) add("object", name, OptionCard(draw()));
    return out;
}

}  // namespace Art::Kit
