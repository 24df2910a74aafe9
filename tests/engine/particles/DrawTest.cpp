// What an emitter hands the renderer: one batch of quads per picture with a
// sprite's sort keys, shaped and tinted over each particle's life, in the world
// or, under a canvas, on the screen in the canvas's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ParticleTestSupport.h"

namespace Brindlo::Engine {
namespace {
using Testing::Build;
using Testing::BuildEmitter;
using Testing::Draw;
using Testing::Frames;
using Testing::Find;
using Testing::Get;
using Testing::Need;
using Testing::ParticleEngine;

// Emitter fields for one particle born at time 0 that stays where it was born and outlives the
// test. It has no leading or trailing comma, so a test that adds fields starts them with one.
constexpr const char* OneStill = R"("rate": 0, "bursts": [{"time": 0, "count": 1}], "lifetime": 100, "speed": 0)";

// Averages the four corners of one quad. The index counts quads, not vertices, and is not checked,
// so the caller must know that the quad exists.
Vec2 Centre(const DrawCommand& cmd, std::size_t quad = 0) {
    Vec2 sum;
    for (std::size_t k = 0; k < 4; ++k) sum += cmd.vertices[quad * 4 + k].position;
    return sum * 0.25f;
}
float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

TEST(ParticleDraw, OneBatchPerPictureWithTheSortKeysOfASprite) {
    auto engine = ParticleEngine();
    // Front comes one after Default in this list, and the key expected below is 1, not its list
    // index 2.
    Build(*engine, R"({"name": "Layers", "components": [{"type": "SortingLayers", "layers": ["Back", "Default", "Front"]}]})");
    ParticleEmitter& e = BuildEmitter(*engine, R"("rate": 0, "bursts": [{"time": 0, "count": 12}], "lifetime": 100,
        "speed": 0, "size": 0.5, "sprites": ["Art/tall.svg", "Art/wide.svg"], "sortingLayerName": "Front", "sortingOrder": 7)");
    Frames(*engine, 1);
    DrawList list = Draw(*engine);
    // Twelve particles share two pictures, so there are two commands, not twelve.
    ASSERT_EQ(list.commands.size(), 2u);
    std::size_t quads = 0;
    for (const DrawCommand& cmd : list.commands) {
        EXPECT_EQ(cmd.space, DrawSpace::World);
        EXPECT_EQ(cmd.sortingLayer, 1);
        EXPECT_EQ(cmd.sortingOrder, 7);
        ASSERT_EQ(cmd.vertices.size() % 4, 0u);
        quads += cmd.vertices.size() / 4;
        // The height is the size; the width follows the picture (tall is 20 x 40, wide 40 x 20).
        const bool tall = cmd.texture == "Art/tall.svg";
        // Corners 0 and 3 span the height and corners 0 and 1 the width. At size 0.5 the tall
        // picture is 0.5 x 20 / 40 = 0.25 wide and the wide one 0.5 x 40 / 20 = 1.
        EXPECT_NEAR(Distance(cmd.vertices[0].position, cmd.vertices[3].position), 0.5, 1e-4);
        EXPECT_NEAR(Distance(cmd.vertices[0].position, cmd.vertices[1].position), tall ? 0.25 : 1.0, 1e-4);
        EXPECT_NEAR(cmd.spriteExtent, tall ? 0.5 : 1.0, 1e-4) << "the largest side, to size the picture by";
    }
    // Summed over both batches, so a particle that was dropped or drawn twice would show here.
    EXPECT_EQ(quads, e.ParticleCount());
}

TEST(ParticleDraw, PicturesChangedByCodeTakeEffectAtPlayAndLiveParticlesKeepOne) {
    auto engine = ParticleEngine();
    ParticleEmitter& e = BuildEmitter(*engine, R"("rate": 0, "bursts": [{"time": 0, "count": 20}], "lifetime": 100,
        "speed": 0, "sprites": ["Art/tall.svg", "Art/wide.svg"])");
    Frames(*engine, 1);
    e.sprites = {"Art/wide.svg"};
    // With no bursts left and a rate of 0, Play has nothing to give birth to, so the 20 quads
    // counted below are the particles that were already alive. Those that had the tall picture
    // must now draw with the wide one.
    e.bursts.clear();
    e.Play();
    DrawList list = Draw(*engine);
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, "Art/wide.svg");
    EXPECT_EQ(list.commands[0].vertices.size(), 20u * 4);
}

TEST(ParticleDraw, SizeAndColourFollowTheLifeCurves) {
    auto engine = ParticleEngine();
    // OneStill already gives a lifetime of 100. The checks below hold only if this later one
    // counts, since they expect the particle to be halfway through its life after 0.5 seconds.
    BuildEmitter(*engine, std::string(OneStill) + R"(, "lifetime": 1, "size": 0.5, "colors": ["#808080"],
        "sizeOverLife": [[0, 1], [1, 3]], "colorOverLife": [[0, "#FF0000FF"], [1, "#0000FF00"]])");
    engine->RunFor(0.5, Testing::FrameDelta);
    DrawList list = Draw(*engine);
    ASSERT_EQ(list.commands.size(), 1u);
    const DrawCommand& cmd = list.commands[0];
    ASSERT_EQ(cmd.vertices.size(), 4u);
    EXPECT_EQ(cmd.texture, "");  // no sprite: a plain coloured quad
    // Halfway along, the size curve from 1 to 3 reads 2, which multiplies the size of 0.5.
    EXPECT_NEAR(Distance(cmd.vertices[0].position, cmd.vertices[3].position), 0.5 * 2, 0.01);
    const Color c = cmd.vertices[0].color;  // halfway: half red, half blue, half faded; then the grey tint
    // The tint #80 is 128 / 255 = 0.502, so red and blue come out at about 0.251. The tint has no
    // alpha digits and leaves the fade at 0.5.
    EXPECT_NEAR(c.r, 0.5 * 0.502, 0.01);
    EXPECT_NEAR(c.g, 0, 1e-4);
    EXPECT_NEAR(c.b, 0.5 * 0.502, 0.01);
    EXPECT_NEAR(c.a, 0.5, 0.01);
}

TEST(ParticleDraw, InvisibleParticlesAddNoQuadsAndNoEmptyBatches) {
    auto engine = ParticleEngine();
    BuildEmitter(*engine, std::string(OneStill) + R"(, "sizeOverLife": 0)");
    BuildEmitter(*engine, std::string(OneStill) + R"(, "colorOverLife": "#FFFFFF00")");
    // Unlike the other two, this emitter has particles that would be visible. The burst comes
    // before the object is switched off, so only its inactive state keeps them out of the list.
    ParticleEmitter& hidden = BuildEmitter(*engine, OneStill);
    Frames(*engine, 1);
    hidden.Burst(3);
    hidden.Owner().SetActive(false);
    EXPECT_TRUE(Draw(*engine).commands.empty());
}

TEST(ParticleDraw, TumblingNarrowsTheQuadAndShowsItsBack) {
    auto engine = ParticleEngine();
    BuildEmitter(*engine, std::string(OneStill) + R"(, "size": 1, "flip": 1)");
    // Infinite starting values let the first width measured replace both.
    float narrowest = INFINITY, widest = -INFINITY;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(*engine, 1);
        DrawList list = Draw(*engine);
        if (list.commands.empty()) continue;  // edge on
        const auto& v = list.commands[0].vertices;
        const float width = v[1].position.x - v[0].position.x;  // signed: negative is mirrored
        narrowest = std::min(narrowest, width);
        widest = std::max(widest, width);
    }
    // The full width is 1, and the width passes through zero to its mirror image. The limits stop
    // at 0.9 because no frame has to land exactly on either extreme.
    EXPECT_LT(narrowest, -0.9f);
    EXPECT_GT(widest, 0.9f);
}

TEST(ParticleDraw, AlignedToItsVelocityTheSpritesTopLeads) {
    auto engine = ParticleEngine();
    BuildEmitter(*engine, R"("rate": 0, "bursts": [{"time": 0, "count": 1}], "lifetime": 100, "speed": 2,
        "direction": 0, "alignToVelocity": true)");
    Frames(*engine, 1);
    DrawList list = Draw(*engine);
    ASSERT_EQ(list.commands.size(), 1u);
    const auto& v = list.commands[0].vertices;
    // Corners 2 and 3 form the top edge. Direction 0 points along positive x, so the middle of
    // that edge must lie to the right of the centre and level with it; an unturned quad would have
    // it straight above.
    const Vec2 top = (v[2].position + v[3].position) * 0.5f, centre = Centre(list.commands[0]);
    EXPECT_GT(top.x - centre.x, 0.1f);
    EXPECT_NEAR(top.y - centre.y, 0, 1e-4);
}

TEST(ParticleDraw, WorldParticlesStayBehindAndLocalOnesFollowTheEmitter) {
    auto engine = ParticleEngine();
    ParticleEmitter& world = BuildEmitter(*engine, OneStill);
    ParticleEmitter& local = BuildEmitter(*engine, std::string(OneStill) + R"(, "simulationSpace": "Local")");
    // Both particles must be born at the origin before the emitters move, or the two spaces would
    // give the same result.
    Frames(*engine, 1);
    world.Owner().LocalPosition() = {4, 1, 0};
    local.Owner().LocalPosition() = {4, 1, 0};
    Frames(*engine, 1);
    DrawList list = Draw(*engine);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_NEAR(Distance(Centre(list.commands[0]), {0, 0}), 0, 1e-4);
    EXPECT_NEAR(Distance(Centre(list.commands[1]), {4, 1}), 0, 1e-4);
}

// A canvas of 2 pixels per UI unit (with its 100 UI units to a world unit), a
// panel filling it, and what is given after the panel.
SceneObject& PopupCanvas(Engine& engine, const std::string& after) {
    // The text given goes after a comma in the list of children, so it must hold at least one JSON
    // object, with commas between several. The panel comes first among the children, which is why
    // the tests find it at command 0.
    return Build(engine, R"({"name": "Canvas", "components": [
        {"type": "Canvas", "sortingOrder": 3},
        {"type": "CanvasScaler", "uiScaleMode": "ConstantPixelSize", "scaleFactor": 2},
        {"type": "CanvasGroup", "alpha": 0.5}],
      "children": [
        {"name": "Panel", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                                         {"type": "Image"}]},
        )" + after + "]}");
}

TEST(ParticleDraw, UnderACanvasParticlesDrawOverThePanelInItsUnits) {
    auto engine = ParticleEngine();
    SceneObject& canvas = PopupCanvas(*engine, R"({"name": "Confetti", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 50]},
        {"type": "ParticleEmitter", "rate": 0, "bursts": [{"time": 0, "count": 1}], "lifetime": 100, "speed": 0, "size": 0.5}]})");
    Frames(*engine, 1);
    DrawList list = Draw(*engine);
    ASSERT_EQ(list.commands.size(), 2u);
    const DrawCommand& panel = list.commands[0];
    const DrawCommand& confetti = list.commands[1];
    EXPECT_EQ(panel.vertices.size(), 4u);
    EXPECT_EQ(confetti.space, DrawSpace::Screen);
    // The emitter sets no sorting order of its own here; the 3 is the canvas's.
    EXPECT_EQ(confetti.sortingOrder, 3);
    // With the canvas's order in common, the sequence is what puts the particles over the panel.
    EXPECT_GT(confetti.sequence, panel.sequence);
    // (100, 50) UI units at 2 pixels each; 0.5 units of 100 UI units, 2 pixels each, tall.
    EXPECT_NEAR(Distance(Centre(confetti), {200, 100}), 0, 1e-3);
    EXPECT_NEAR(Distance(confetti.vertices[0].position, confetti.vertices[3].position), 100, 1e-3);
    EXPECT_NEAR(confetti.vertices[0].color.a, 0.5, 1e-4) << "the canvas group fades particles too";

    // Alpha 0 on the group empties the whole list, the panel's command included.
    canvas.GetComponent<Ui::CanvasGroup>()->alpha = 0;
    EXPECT_EQ(Draw(*engine).commands.size(), 0u);
}

TEST(ParticleDraw, UnderACanvasWorldParticlesStayWhereTheyWereBornAndLocalOnesFollow) {
    auto engine = ParticleEngine();
    // A printf format with two gaps, the object's name and its simulation space. Any other per
    // cent sign added to this text would have to be doubled, and the result must fit the 512-byte
    // buffers, as snprintf cuts off the rest and would leave broken JSON.
    const char* emitter = R"({"name": "%s", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [100, 50]},
        {"type": "ParticleEmitter", "simulationSpace": "%s", "rate": 0, "bursts": [{"time": 0, "count": 1}],
         "lifetime": 100, "speed": 0}]})";
    char world[512], local[512];
    std::snprintf(world, sizeof world, emitter, "InWorld", "World");
    std::snprintf(local, sizeof local, emitter, "InLocal", "Local");
    SceneObject& canvas = PopupCanvas(*engine, std::string(world) + ", " + local);
    Frames(*engine, 1);
    for (const char* name : {"InWorld", "InLocal"})
        Get<Ui::RectTransform>(canvas, name).anchoredPosition = {300, 50};
    // No frame runs after the move, so the local particle's new place has to be worked out while
    // drawing.
    DrawList list = Draw(*engine);
    ASSERT_EQ(list.commands.size(), 3u);
    // The world particle stays at its birthplace, (100, 50) x 2 pixels = (200, 100); the local one
    // moves with the rect to (300, 50) x 2 = (600, 100).
    EXPECT_NEAR(Distance(Centre(list.commands[1]), {200, 100}), 0, 1e-3);
    EXPECT_NEAR(Distance(Centre(list.commands[2]), {600, 100}), 0, 1e-3);
}

TEST(ParticleDraw, AnEmitterPutUnderAUiObjectTakesARect) {
    auto engine = ParticleEngine();
    SceneObject& canvas = PopupCanvas(*engine, std::string(R"({"name": "Bare", "components": [{"type": "ParticleEmitter", )") +
                                                   OneStill + "}]}");
    Frames(*engine, 1);
    // The content gives this object no RectTransform, so one found here was added by the engine.
    ASSERT_NE(Find(canvas, "Bare").GetComponent<Ui::RectTransform>(), nullptr);
    DrawList list = Draw(*engine);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[1].space, DrawSpace::Screen);
}

}  // namespace
}  // namespace Brindlo::Engine
