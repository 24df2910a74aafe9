// Effects placed by content: the template is built under the placing object when
// that object is first shown, plays each time it is shown, and is checked where
// content names it.
#include <gtest/gtest.h>

#include <ostream>

#include "ParticleTestSupport.h"
#include "platform/engine/core/EngineOptions.h"

namespace Brindlo::Engine {
namespace {
using Testing::Build;
using Testing::Draw;
using Testing::ErrorsOf;
using Testing::Frames;
using Testing::ParticleEngine;

// Adds up the particles of all the emitters found under the object, so the child emitters of an
// effect count as well as the one on its root.
std::size_t Particles(SceneObject& root) {
    std::vector<ParticleEmitter*> emitters;
    root.GetComponentsInChildren(emitters, true);
    std::size_t n = 0;
    for (auto* e : emitters) n += e->ParticleCount();
    return n;
}

TEST(ParticleEffect, BuildsItsEffectWhenFirstShownAndPlaysItEveryTime) {
    auto engine = ParticleEngine();
    SceneObject& splash = Build(*engine, R"({"name": "Splash", "active": false, "position": [2, 0, 0],
        "components": [{"type": "ParticleEffect", "effect": "Effects/Puff"}]})");
    auto& effect = *splash.GetComponent<ParticleEffect>();
    EXPECT_EQ(effect.Instance(), nullptr) << "nothing is built for an object never shown";

    splash.SetActive(true);  // what an Active action does
    Frames(*engine, 1);
    ASSERT_NE(effect.Instance(), nullptr);
    EXPECT_EQ(effect.Instance()->Name(), "Puff");
    // Puff has two emitters, one giving 6 particles and the other 3. The sum is written out so
    // that a failure shows which part is missing.
    EXPECT_EQ(Particles(splash), 6u + 3u);
    // The placing object stands at x = 2, so a particle at 2 shows that the effect was built at
    // its place and not at the origin.
    EXPECT_NEAR(effect.Instance()->GetComponent<ParticleEmitter>()->Particle(0).position.x, 2, 1e-4);

    // Hiding the object drops its particles at once, with no frame in between. Showing it again
    // must give 9, a fresh play, and not 18 from a second copy of the effect; the child count
    // checks the same from the other side.
    splash.SetActive(false);
    EXPECT_EQ(Particles(splash), 0u);
    splash.SetActive(true);
    Frames(*engine, 1);
    EXPECT_EQ(splash.ChildCount(), 1u) << "the effect is built once";
    EXPECT_EQ(Particles(splash), 9u);

    effect.Burst(2);
    // Two emitters with 2 more particles each make 4 on top of the 9.
    EXPECT_EQ(Particles(splash), 9u + 2u * 2u) << "a burst reaches every emitter of the effect";
    effect.Clear();
    EXPECT_EQ(Particles(splash), 0u);
}

TEST(ParticleEffect, OverrideSortingReachesEveryEmitter) {
    auto engine = ParticleEngine();
    Build(*engine, R"({"name": "Splash", "components": [
        {"type": "ParticleEffect", "effect": "Effects/Puff", "overrideSorting": true, "sortingOrder": 21}]})");
    Frames(*engine, 1);
    DrawList list = Draw(*engine);
    // One command for each of Puff's two emitters, so the loop below proves that the override got
    // past the root.
    ASSERT_EQ(list.commands.size(), 2u);
    for (const DrawCommand& cmd : list.commands) EXPECT_EQ(cmd.sortingOrder, 21);
}

TEST(ParticleEffect, UnderACanvasTheEffectDrawsOnTheScreen) {
    auto engine = ParticleEngine();
    SceneObject& canvas = Build(*engine, R"({"name": "Canvas", "components": [{"type": "Canvas"}],
        "children": [{"name": "Cheer", "components": [{"type": "ParticleEffect", "effect": "Effects/Puff"}]}]})");
    Frames(*engine, 1);
    SceneObject& cheer = Testing::Find(canvas, "Cheer");
    // Cheer is written without a RectTransform, so the one found here came from placing the effect
    // under a canvas.
    EXPECT_NE(cheer.GetComponent<Ui::RectTransform>(), nullptr);
    DrawList list = Draw(*engine);
    ASSERT_EQ(list.commands.size(), 2u);
    for (const DrawCommand& cmd : list.commands) EXPECT_EQ(cmd.space, DrawSpace::Screen);
}

struct EffectCase {
    const char* name;
    // Holds the quotes of a JSON string too, which lets a row pass a value of another type, such
    // as the number 7.
    std::string effect;  // the JSON value of "effect"
    // Only the part after the file and path, which the test puts in front; when empty, the content
    // must load without errors.
    std::string error;
};
void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }

class EffectNames : public testing::TestWithParam<EffectCase> {};

TEST_P(EffectNames, AreCheckedWhereContentNamesThem) {
    const EffectCase& c = GetParam();
    auto engine = ParticleEngine();
    auto errors = ErrorsOf(*engine, R"({"name": "Place", "components": [{"type": "ParticleEffect", "effect": )" +
                                        c.effect + "}]}");
    if (c.error.empty()) {
        EXPECT_TRUE(errors.empty()) << errors.front();
        return;
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "test.json:/components/0/effect: " + c.error);
}

// Each faulty template gives one error at the place that names it. For Broken that error is a
// summary and the template's own faults go to the log, so the count stays at one however many it
// has.
INSTANTIATE_TEST_SUITE_P(
    ParticleEffect, EffectNames,
    testing::Values(EffectCase{"AnEffect", R"("Effects/Puff")", ""},
                    EffectCase{"None", R"("")", ""},
                    EffectCase{"Missing", R"("Effects/Fog")", "no effect template \"Effects/Fog\" (Effects/Fog.json)"},
                    EffectCase{"OutsideTheContent", R"("../../secrets")",
                               "\"../../secrets\" is not a resource path (absolute or outside the content folder)"},
                    EffectCase{"NoEmitterOnItsRoot", R"("Effects/Bare")",
                               "effect template \"Effects/Bare\" has no ParticleEmitter on its root"},
                    EffectCase{"PlacingItself", R"("Effects/Nested")",
                               "effect template \"Effects/Nested\" places effects itself; effects do not nest"},
                    EffectCase{"Broken", R"("Effects/Broken")",
                               "effect template \"Effects/Broken\" does not load (its errors are logged above)"},
                    EffectCase{"NotAPath", "7", "expected the resource path of an effect template"}),
    Testing::CaseName());

}  // namespace
}  // namespace Brindlo::Engine

namespace Brindlo::Engine {
namespace {

// Every effect the game ships, placed the way a level places one (and once more
// over a popup): it shows particles soon after being shown, draws them, and a
// one-shot effect is over a while later.
TEST(ShippedEffects, EachShowsItsParticlesAndTheOneShotsEnd) {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(KESTRUN_RESOURCES) / "Effects"))
        if (file.path().extension() == ".json") names.push_back(file.path().stem().string());
    // Guards against a wrong or nearly empty folder: with no names the loop below would never run
    // and the test would pass without checking an effect.
    ASSERT_GE(names.size(), 11u);
    for (const std::string& name : names) {
        // The names come from the folder, so this is what tells in a failure message which effect
        // was being checked.
        SCOPED_TRACE(name);
        EngineOptions options;
        options.resourcesDir = KESTRUN_RESOURCES;
        // A new engine for every effect keeps the quads of the one before out of the counts. The
        // component types are registered before the scenes are built, because the scenes name
        // them.
        Engine engine(options);
        RegisterRenderTypes(engine.Types());
        Ui::RegisterUiTypes(engine.Types());
        InstallParticles(engine);
        SceneObject& level = Build(engine, R"({"name": "Place", "active": false, "components": [
            {"type": "ParticleEffect", "effect": "Effects/)" + name + R"("}]})");
        SceneObject& popup = Build(engine, R"({"name": "Popup", "components": [{"type": "Canvas"},
            {"type": "CanvasScaler", "referenceResolution": [1080, 1920]}], "children": [{"name": "Place", "active": false,
            "components": [{"type": "RectTransform"}, {"type": "ParticleEffect", "effect": "Effects/)" + name + R"("}]}]})");
        // Both places start inactive and are switched on only now, the way a level shows an
        // effect.
        level.SetActive(true);
        Testing::Find(popup, "Place").SetActive(true);
        engine.RunFor(0.3, Testing::FrameDelta);

        DrawList list = Draw(engine);
        // Quads are counted apart by space, world for the level's copy and screen for the popup's.
        // One total would hide an effect that draws in only one of the two.
        std::size_t world = 0, screen = 0;
        for (const DrawCommand& cmd : list.commands) {
            EXPECT_FALSE(cmd.texture.empty()) << "every effect has its pictures";
            (cmd.space == DrawSpace::World ? world : screen) += cmd.vertices.size() / 4;
        }
        EXPECT_GT(world, 0u);
        EXPECT_GT(screen, 0u);

        auto* emitter = level.GetComponentInChildren<ParticleEmitter>();
        ASSERT_NE(emitter, nullptr);
        // 20 seconds in coarse steps of 0.1, that is 200 steps, to give a one-shot time to finish.
        engine.RunFor(20, 0.1);
        // One comparison covers both kinds: a looping emitter must still be alive and any other
        // must have ended. It looks at a single emitter of the level's copy, the one the search
        // returned, and not at others the effect may have.
        EXPECT_EQ(emitter->IsAlive(), emitter->looping) << "one-shots end; the others play on";
    }
}

}  // namespace
}  // namespace Brindlo::Engine
