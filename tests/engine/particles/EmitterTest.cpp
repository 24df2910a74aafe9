// Emitters as content uses them: births by rate and bursts through cycles, the
// forces, the shapes, the object's transform, the controls content binds to, and
// the run's seed deciding every particle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <set>

#include "ParticleTestSupport.h"
#include "platform/engine/core/Random.h"

namespace Brindlo::Engine {
namespace {
using Testing::Build;
using Testing::BuildEmitter;
using Testing::Frames;
using Testing::ParticleEngine;

// Runs emitters in a headless engine and checks the particles they hold after a set stretch of
// time. A test makes its own engine, builds an emitter from a string of JSON fields, steps the
// engine with RunFor or Frames, then reads ParticleCount and Particle(i). The emitter must be
// built before time runs, because most expectations count from its first frame. Where births are
// counted the lifetime is 100 s, far beyond the run, so no death disturbs the number. The
// table-driven tests take their rows from the case structs, while the later ones compare whole
// runs with each other, which works because the engine gets a fixed seed.
struct BirthCase {
    const char* name;
    std::string fields;  // on top of a long life and no speed
    double seconds;
    // Particles alive at the end of the run. With a life of 100 s and no run over 3 s none has
    // died, so this is the number of births that found room in the pool.
    std::size_t births;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of BirthCase.
// Failures then show the row's name instead of raw bytes.
void PrintTo(const BirthCase& c, std::ostream* os) { *os << c.name; }

class Births : public testing::TestWithParam<BirthCase> {};

TEST_P(Births, FollowTheRateTheBurstsAndTheCycle) {
    const BirthCase& c = GetParam();
    auto engine = ParticleEngine();
    // The comma is added only when there are extra fields, since a dangling one would make the
    // JSON invalid.
    ParticleEmitter& emitter = BuildEmitter(*engine, R"("lifetime": 100, "speed": 0)" +
                                                         (c.fields.empty() ? "" : ", " + c.fields));
    engine->RunFor(c.seconds, Testing::FrameDelta);
    EXPECT_EQ(emitter.ParticleCount(), c.births);
}

INSTANTIATE_TEST_SUITE_P(
    Emitter, Births,
    testing::Values(
        // births at 0, 0.1, ... 2.0: each cycle of 1 s gives ten
        BirthCase{"RateThroughLoopingCycles", R"("rate": 10)", 2.05, 21},
        BirthCase{"OneShotEndsWithItsCycle", R"("rate": 10, "looping": false)", 3, 10},
        BirthCase{"BurstsFireOncePerCycle", R"("rate": 0, "bursts": [{"time": 0, "count": 5}, {"time": 0.5, "count": 3}])",
                  1.7, 16},
        BirthCase{"BurstsBeyondTheCycleNeverFire", R"("rate": 0, "duration": 1, "bursts": [{"time": 1.5, "count": 5}])",
                  3, 0},
        BirthCase{"NothingBeforeTheStartDelay", R"("rate": 0, "startDelay": 1, "bursts": [{"time": 0, "count": 4}])",
                  0.9, 0},
        BirthCase{"TheCycleStartsAfterTheDelay", R"("rate": 0, "startDelay": 1, "bursts": [{"time": 0, "count": 4}])",
                  1.1, 4},
        BirthCase{"AFullPoolDropsBirths", R"("rate": 100, "maxParticles": 7)", 1, 7},
        BirthCase{"AHugeRateStillEndsItsStep", R"("rate": 1e12, "maxParticles": 50)", 0.1, 50},
        BirthCase{"NoRateNoBursts", R"("rate": 0)", 2, 0}),
    Testing::CaseName());

// Runs the same emitter at 60 and at 3 frames a second. With speed 2 along x a particle stands at
// twice its age, so x shows when it was born. A coarse frame covers ten births (30 * 1/3), which
// would share one x if they were all aged by the whole frame.
TEST(Emitter, LongFramesBirthAsManyAndWhereShortFramesDo) {
    // Each birth is placed by how long it has lived within the step, so a frame of
    // a third of a second does not clump its births together.
    auto positions = [](double frame) {
        auto engine = ParticleEngine();
        ParticleEmitter& e = BuildEmitter(*engine, R"("rate": 30, "looping": false, "lifetime": 100,
                                                     "speed": 2, "direction": 0)");
        engine->RunFor(1.0, frame);
        std::vector<float> x;
        for (std::size_t i = 0; i < e.ParticleCount(); ++i) x.push_back(e.Particle(i).position.x);
        // Sorting makes the comparison independent of the order in which the pool stores its
        // particles.
        std::sort(x.begin(), x.end());
        return x;
    };
    auto fine = positions(1.0 / 60), coarse = positions(1.0 / 3);
    ASSERT_EQ(fine.size(), 30u);
    // Both size checks are fatal because the loop below indexes coarse by the length of fine.
    ASSERT_EQ(coarse.size(), fine.size());
    for (std::size_t i = 0; i < fine.size(); ++i) EXPECT_NEAR(coarse[i], fine[i], 1e-3) << i;
}

// Compares one particle with the exact solution of motion under gravity and linear drag. At t = 1
// the decay is e^-0.5 = 0.607, giving a velocity of about (1.82, -7.87), a position of about
// (2.36, -4.26) and a rotation of 30 + 90 = 120.
TEST(Emitter, ForcesMoveAParticleAsItsEquationsSay) {
    auto engine = ParticleEngine();
    ParticleEmitter& e = BuildEmitter(*engine, R"("rate": 0, "bursts": [{"time": 0, "count": 1}], "lifetime": 100,
        "speed": 3, "direction": 0, "gravity": [0, -10], "drag": 0.5, "rotation": 30, "spin": 90)");
    engine->RunFor(1.0, Testing::FrameDelta);
    ASSERT_EQ(e.ParticleCount(), 1u);
    ParticleState p = e.Particle(0);
    // dv/dt = g - c v:  v = g/c + (v0 - g/c) e^-ct;  x = the integral of v
    const double c = 0.5, t = p.age, decay = std::exp(-c * t);
    // The formulas use the particle's own age rather than the requested second, so a small
    // difference in run length does not count as an error in the motion. The wider tolerances
    // below leave room for stepped integration to stray from the exact curve.
    EXPECT_NEAR(p.age, 1.0, 1e-3);
    EXPECT_NEAR(p.velocity.x, 3 * decay, 0.02);
    EXPECT_NEAR(p.velocity.y, -10 / c * (1 - decay), 0.1);
    EXPECT_NEAR(p.position.x, 3 / c * (1 - decay), 0.05);
    EXPECT_NEAR(p.position.y, -10 / c * (t - (1 - decay) / c), 0.1);
    EXPECT_NEAR(p.rotation, 30 + 90 * t, 0.1);
}

// The cycle is over at 0.1 s but the particles live until 0.5 s. IsAlive must therefore stay true
// at 0.45 s, on the strength of the particles alone, and turn false once they are gone.
TEST(Emitter, AParticleDiesAtTheEndOfItsLifeAndAOneShotEmitterWithIt) {
    auto engine = ParticleEngine();
    ParticleEmitter& e = BuildEmitter(*engine, R"("rate": 0, "looping": false, "duration": 0.1,
                                                 "bursts": [{"time": 0, "count": 3}], "lifetime": 0.5)");
    engine->RunFor(0.45, Testing::FrameDelta);
    EXPECT_EQ(e.ParticleCount(), 3u);
    EXPECT_TRUE(e.IsAlive());
    // Brings the total to 0.55 s, just past the lifetime of 0.5 s.
    engine->RunFor(0.1, Testing::FrameDelta);
    EXPECT_EQ(e.ParticleCount(), 0u);
    EXPECT_FALSE(e.IsAlive());
}

struct ShapeCase {
    const char* name;
    // Must not be empty: the test appends it after a trailing comma.
    std::string fields;
    Rect bounds;  // relative to the emitter
    bool round;   // a disc of radius bounds.width / 2
};
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class Shapes : public testing::TestWithParam<ShapeCase> {};

// Births 400 particles at once with no speed, so their positions after one frame are their birth
// places. Each must lie inside the outline, and together they must span nearly all of it.
TEST_P(Shapes, BirthInsideTheirOutlineAndFillIt) {
    const ShapeCase& c = GetParam();
    auto engine = ParticleEngine();
    // The object stands away from the origin so that a shape which ignored its position would
    // fail. maxParticles equals the burst, so no birth is dropped.
    SceneObject& o = Build(*engine, R"({"name": "E", "position": [10, 5, 0], "components": [{"type": "ParticleEmitter",
        "rate": 0, "bursts": [{"time": 0, "count": 400}], "maxParticles": 400, "lifetime": 100, "speed": 0, )" +
                                        c.fields + "}]}");
    Frames(*engine, 1);
    auto& e = *o.GetComponent<ParticleEmitter>();
    ASSERT_EQ(e.ParticleCount(), 400u);
    // Only x and y of this rect are used, as the running minimum; the maximum is kept in right and
    // top. Starting from infinities lets the first particle set all four.
    Rect seen{INFINITY, INFINITY, 0, 0};
    float right = -INFINITY, top = -INFINITY;
    for (std::size_t i = 0; i < e.ParticleCount(); ++i) {
        Vec2 at = e.Particle(i).position - Vec2{10, 5};
        EXPECT_TRUE(c.bounds.Contains(at)) << at.x << ", " << at.y;
        // The bounding square alone is too loose for a disc: with radius 2 the point (1.9, 1.9) is
        // inside the square but 2.69 from the centre.
        if (c.round) {
            EXPECT_LE(at.Length(), c.bounds.width / 2 + 1e-4f);
        }
        seen.x = std::min(seen.x, at.x), seen.y = std::min(seen.y, at.y);
        right = std::max(right, at.x), top = std::max(top, at.y);
    }
    // Filled, not bunched: the births reach close to every edge.
    EXPECT_NEAR(right - seen.x, c.bounds.width, c.bounds.width * 0.1f + 1e-4f);
    // A tenth of the extent may be missing, so a box 2 high must show at least about 1.8. The
    // added 1e-4 keeps a tolerance for extents of zero, such as the height of a line.
    EXPECT_NEAR(top - seen.y, c.bounds.height, c.bounds.height * 0.1f + 1e-4f);
}

// Rects are given as minimum corner and size, so the box of [4, 2] is centred on the emitter. The
// line expects height 0 although its shapeSize has a 9, because only the first value counts for
// it. The point's empty rect holds its births only if Contains includes the edges.
INSTANTIATE_TEST_SUITE_P(Emitter, Shapes,
                         testing::Values(ShapeCase{"Point", R"("shape": "Point")", {0, 0, 0, 0}, false},
                                         ShapeCase{"Line", R"("shape": "Line", "shapeSize": [4, 9])", {-2, 0, 4, 0}, false},
                                         ShapeCase{"Circle", R"("shape": "Circle", "shapeRadius": 2)", {-2, -2, 4, 4}, true},
                                         ShapeCase{"Box", R"("shape": "Box", "shapeSize": [4, 2])", {-2, -1, 4, 2}, false}),
                         Testing::CaseName());

// Two emitters differ only in simulation space. In world space the 90 degree turn points direction
// 0 along +y, and the scale of 2 doubles speed 1 to 2 and size 0.5 to 1.
TEST(Emitter, InWorldSpaceTheObjectPlacesTurnsAndScalesBirths) {
    auto engine = ParticleEngine();
    // This is a printf format whose single %s takes the simulation space; a literal percent sign
    // added here would have to be doubled.
    const char* shape = R"({"name": "E", "position": [3, 4, 0], "rotation": [0, 0, 90], "scale": [2, 2, 1],
        "components": [{"type": "ParticleEmitter", "simulationSpace": "%s", "rate": 0,
        "bursts": [{"time": 0, "count": 1}], "lifetime": 100, "speed": 1, "direction": 0, "size": 0.5}]})";
    // snprintf cuts off what does not fit, so a template grown past 511 characters would reach
    // Build as broken JSON.
    char world[512], local[512];
    std::snprintf(world, sizeof world, shape, "World");
    std::snprintf(local, sizeof local, shape, "Local");
    auto& inWorld = *Build(*engine, world).GetComponent<ParticleEmitter>();
    auto& inLocal = *Build(*engine, local).GetComponent<ParticleEmitter>();
    Frames(*engine, 1);
    ParticleState w = inWorld.Particle(0), l = inLocal.Particle(0);
    // The particle has already moved during its first frame, so the expected y includes its age:
    // at 1/60 s that is 4 + 2/60 = 4.033.
    const float age = w.age;
    EXPECT_NEAR(w.velocity.x, 0, 1e-4);
    EXPECT_NEAR(w.velocity.y, 2, 1e-4);
    EXPECT_NEAR(w.position.x, 3, 1e-4);
    EXPECT_NEAR(w.position.y, 4 + 2 * age, 1e-4);
    EXPECT_NEAR(w.size, 1, 1e-4);
    // Local particles keep the emitter's own units; drawing applies the transform.
    EXPECT_NEAR(l.velocity.x, 1, 1e-4);
    EXPECT_NEAR(l.velocity.y, 0, 1e-4);
    EXPECT_NEAR(l.size, 0.5, 1e-4);
}

// The steps build on one another: each count starts from what the previous call left, so their
// order matters.
TEST(Emitter, StopClearBurstAndPlayControlALiveEmitter) {
    auto engine = ParticleEngine();
    ParticleEmitter& e = BuildEmitter(*engine, R"("rate": 10, "lifetime": 100, "bursts": [{"time": 0, "count": 2}])");
    engine->RunFor(0.55, Testing::FrameDelta);
    EXPECT_EQ(e.ParticleCount(), 8u);  // the burst and six rate births

    e.Stop();
    // A further second at rate 10 would add about ten particles if emission had not stopped.
    engine->RunFor(1, Testing::FrameDelta);
    EXPECT_EQ(e.ParticleCount(), 8u) << "a stopped emitter lets its particles live";
    EXPECT_FALSE(e.IsEmitting());

    e.Clear();
    EXPECT_EQ(e.ParticleCount(), 0u);
    // The count is read with no frame in between, so Burst has to birth its particles within the
    // call, even on a stopped emitter.
    e.Burst(4);
    EXPECT_EQ(e.ParticleCount(), 4u) << "a burst needs no playing";

    // The one frame gives 2 from the cycle's burst and 1 from the rate's birth at time 0. The next
    // rate birth is due only at 0.1 s.
    e.Play();
    Frames(*engine, 1);
    EXPECT_EQ(e.ParticleCount(), 4u + 2 + 1) << "playing again starts the cycle: its burst fires again";
}

TEST(Emitter, ShowingTheObjectPlaysItAfreshAndHidingItClearsIt) {
    auto engine = ParticleEngine();
    const char* burst = R"("looping": false, "rate": 0, "bursts": [{"time": 0, "count": 5}], "lifetime": 100)";
    ParticleEmitter& shown = BuildEmitter(*engine, burst);
    ParticleEmitter& waiting = BuildEmitter(*engine, std::string(burst) + R"(, "playOnEnable": false)");
    Frames(*engine, 1);
    EXPECT_EQ(shown.ParticleCount(), 5u);
    EXPECT_EQ(waiting.ParticleCount(), 0u);

    // Hiding clears at once: the count is checked before another frame runs.
    shown.Owner().SetActive(false);
    EXPECT_EQ(shown.ParticleCount(), 0u);
    Frames(*engine, 1);
    // The one-shot cycle had already fired its burst, so getting 5 again shows that activation
    // restarts the cycle instead of resuming it.
    shown.Owner().SetActive(true);
    Frames(*engine, 1);
    EXPECT_EQ(shown.ParticleCount(), 5u);

    waiting.Play();
    Frames(*engine, 1);
    EXPECT_EQ(waiting.ParticleCount(), 5u);
}

// The unscaled emitter births at 0, 0.05, ... 0.95, which is 20. Stopping at 0.975 s lies midway
// between the last of these and the one due at 1.0. The scaled emitter sees no time pass and does
// not even make its birth at 0.
TEST(Emitter, TimeScaleStopsItUnlessItFollowsRealTime) {
    auto engine = ParticleEngine();
    const char* rain = R"("rate": 20, "lifetime": 100)";
    ParticleEmitter& game = BuildEmitter(*engine, rain);
    ParticleEmitter& menu = BuildEmitter(*engine, std::string(rain) + R"(, "unscaledTime": true)");
    engine->SetTimeScale(0);
    engine->RunFor(0.975, Testing::FrameDelta);
    EXPECT_EQ(game.ParticleCount(), 0u);
    EXPECT_EQ(menu.ParticleCount(), 20u);
}

// At 20 births a second and a life of 0.5 s, about 10 particles are alive in the steady state; the
// margin of 1 covers those at the edges of the window. After a single frame an age above 0.4 can
// come only from the prewarmed time.
TEST(Emitter, PrewarmStartsAsIfACycleHadRun) {
    auto engine = ParticleEngine();
    ParticleEmitter& e = BuildEmitter(*engine, R"("prewarm": true, "rate": 20, "lifetime": 0.5, "speed": 1)");
    Frames(*engine, 1);
    EXPECT_NEAR(static_cast<double>(e.ParticleCount()), 10, 1);
    float oldest = 0;
    for (std::size_t i = 0; i < e.ParticleCount(); ++i) oldest = std::max(oldest, e.Particle(i).age);
    EXPECT_GT(oldest, 0.4f);
}

// An oversized maxParticles is cut to MaxParticlesLimit and a negative one becomes 0. With no
// capacity the burst of 5 must simply birth nothing.
TEST(Emitter, ThePoolIsHeldToItsLimit) {
    auto engine = ParticleEngine();
    ParticleEmitter& huge = BuildEmitter(*engine, R"("maxParticles": 50000)");
    ParticleEmitter& none = BuildEmitter(*engine, R"("maxParticles": -3, "bursts": [{"time": 0, "count": 5}])");
    Frames(*engine, 2);
    EXPECT_EQ(huge.Capacity(), static_cast<std::size_t>(ParticleEmitter::MaxParticlesLimit));
    EXPECT_EQ(none.Capacity(), 0u);
    EXPECT_EQ(none.ParticleCount(), 0u);
}

// A test component whose bound event content points at the particle operations.
class Trigger : public Component {
public:
    BoundEvent fire;
    // The name registered here is the key under which the templates below set the event.
    static void Describe(TypeBuilder<Trigger>& t) { t.Field("fire", &Trigger::fire); }
};

TEST(Emitter, ContentBindsPlayStopClearAndBurst) {
    auto engine = ParticleEngine();
    // Has to come before the first call of bound, whose templates name this type.
    engine->Types().Register<Trigger>("Trigger");
    // Builds an emitter and a Trigger on one object, with the Trigger calling the given method.
    // arg is raw JSON placed after the method's closing quote, so it is either empty or begins
    // with a comma. The return type is spelled out because a plain lambda would deduce a value and
    // not a reference.
    auto bound = [&](const std::string& method, const std::string& arg) -> SceneObject& {
        return Build(*engine, R"({"name": "E", "components": [
            {"type": "ParticleEmitter", "playOnEnable": false, "rate": 0, "lifetime": 100, "bursts": [{"time": 0, "count": 2}]},
            {"type": "Trigger", "fire": [{"target": ".", "component": "ParticleEmitter", "method": ")" +
                                            method + "\"" + arg + "}]}]}");
    };
    SceneObject& burst = bound("Burst", R"(, "arg": 3)");
    SceneObject& play = bound("Play", "");
    SceneObject& clear = bound("Clear", "");
    SceneObject& stop = bound("Stop", "");
    auto count = [](SceneObject& o) { return o.GetComponent<ParticleEmitter>()->ParticleCount(); };

    burst.GetComponent<Trigger>()->fire.Invoke();
    EXPECT_EQ(count(burst), 3u);
    // Play only starts the cycle; the burst at time 0 needs the following frame to fire.
    play.GetComponent<Trigger>()->fire.Invoke();
    Frames(*engine, 1);
    EXPECT_EQ(count(play), 2u);
    // Gives the emitter particles first, since a count of 0 would otherwise hold without Clear
    // doing anything.
    clear.GetComponent<ParticleEmitter>()->Burst(4);
    clear.GetComponent<Trigger>()->fire.Invoke();
    EXPECT_EQ(count(clear), 0u);
    // playOnEnable is false here, so without this call IsEmitting would be false before Stop was
    // reached.
    stop.GetComponent<ParticleEmitter>()->Play();
    stop.GetComponent<Trigger>()->fire.Invoke();
    EXPECT_FALSE(stop.GetComponent<ParticleEmitter>()->IsEmitting());
}

// Every random part of a particle, as content sets them all at once.
constexpr const char* Busy = R"("rate": 40, "lifetime": [1, 3], "speed": [1, 4], "spread": 120, "size": [0.1, 0.3],
    "rotation": [0, 360], "spin": [-90, 90], "flip": [0.5, 1], "shape": "Circle", "shapeRadius": 1,
    "sprites": ["Art/tall.svg", "Art/wide.svg"], "colors": ["#FF0000", "#00FF00", "#0000FF"])";

// Returns copies of the first emitter's particles, because the engine that owns them is destroyed
// on return. With alsoAnother a second emitter runs beside it and its particles are left out of
// the result.
std::vector<ParticleState> RunBusy(std::uint64_t seed, bool alsoAnother = false) {
    auto engine = ParticleEngine(seed);
    ParticleEmitter& e = BuildEmitter(*engine, Busy);
    if (alsoAnother) BuildEmitter(*engine, Busy);
    engine->RunFor(1.5, Testing::FrameDelta);
    std::vector<ParticleState> out;
    for (std::size_t i = 0; i < e.ParticleCount(); ++i) out.push_back(e.Particle(i));
    return out;
}

// Compares exactly and in pool order, without tolerances, since a replay must repeat the same
// arithmetic on the same draws.
bool Same(const std::vector<ParticleState>& a, const std::vector<ParticleState>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].position != b[i].position || a[i].velocity != b[i].velocity || a[i].size != b[i].size ||
            a[i].rotation != b[i].rotation || a[i].lifetime != b[i].lifetime || a[i].sprite != b[i].sprite ||
            !(a[i].tint == b[i].tint))
            return false;
    return true;
}

TEST(Emitter, TheRunsSeedDecidesEveryParticle) {
    auto first = RunBusy(9), again = RunBusy(9), otherSeed = RunBusy(10);
    // Keeps the comparisons from passing on empty lists. About 60 particles are born in 1.5 s, and
    // those born in the last second must still be alive because the shortest life is 1 s.
    ASSERT_GT(first.size(), 20u);
    EXPECT_TRUE(Same(first, again)) << "a seeded run and its replay draw the same particles";
    EXPECT_FALSE(Same(first, otherSeed));
    // Each emitter has a stream of its own: a second one beside it changes nothing of the first.
    EXPECT_TRUE(Same(first, RunBusy(9, true)));
    // Pictures and tints are drawn from every choice.
    std::set<int> sprites, reds;
    // reds collects at most two values, red or not red; green and blue both count as not red.
    for (auto& p : first) sprites.insert(p.sprite), reds.insert(p.tint.r > 0.5f);
    EXPECT_EQ(sprites.size(), 2u);
    EXPECT_EQ(reds.size(), 2u);
}

TEST(Emitter, ParticlesTakeNothingFromTheEnginesRandomSource) {
    // The game's own draws (a shuffle, a win animation) stay what they were without effects.
    auto plain = ParticleEngine(3);
    Frames(*plain, 30);
    auto withEffects = ParticleEngine(3);
    BuildEmitter(*withEffects, Busy);
    Frames(*withEffects, 30);
    // Had the emitter drawn from this source during the 30 frames, its stream would be further
    // along and the next values would differ.
    EXPECT_EQ(withEffects->Rng().Next(), plain->Rng().Next());
}

}  // namespace
}  // namespace Brindlo::Engine
