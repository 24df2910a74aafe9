// The values particle settings are written in: ranges, curves and gradients as
// content writes them, what they read back, and the faults content can make.
#include <gtest/gtest.h>

#include <ostream>

#include "ParticleTestSupport.h"

namespace Brindlo::Engine {
namespace {
using Testing::ErrorsOf;
using Testing::ParticleEngine;

TEST(ParticleCurve, ReadsLinearlyBetweenKeysAndFlatBeyondThem) {
    ParticleCurve curve;
    curve.count = 4;
    curve.keys[0] = {0.2f, 1};
    curve.keys[1] = {0.6f, 3};
    curve.keys[2] = {0.6f, 10};  // two keys at one time: a jump
    curve.keys[3] = {0.8f, 0};
    // 0.4 is halfway from 0.2 to 0.6, so it reads (1 + 3) / 2 = 2. At exactly 0.6 the first of the
    // two keys counts, giving 3; 0.61 is a twentieth of the way from 10 down to 0, giving 9.5. The
    // times 0 and 1 lie outside the keys and take the first and last values.
    const struct {
        float t, value;
    } reads[] = {{0, 1}, {0.2f, 1}, {0.4f, 2}, {0.6f, 3}, {0.61f, 9.5f}, {0.8f, 0}, {1, 0}};
    for (auto r : reads) EXPECT_NEAR(curve.Evaluate(r.t), r.value, 1e-4) << "t = " << r.t;
    EXPECT_EQ(ParticleCurve(4).Evaluate(0.7f), 4);

    ParticleGradient fade;
    fade.count = 2;
    fade.keys[0] = {0, Color(1, 0, 0, 1)};
    fade.keys[1] = {1, Color(0, 0, 1, 0)};
    // A quarter of the way along, red has fallen to 0.75 and blue has risen to 0.25; alpha is
    // blended like the other channels, from 1 to 0.75.
    EXPECT_EQ(fade.Evaluate(0.25f), Color(0.75f, 0, 0.25f, 0.75f));
}

struct FieldCase {
    const char* name;
    // Pasted as it stands into the emitter's JSON object after its type, so it holds members
    // without the outer braces.
    std::string fields;
    std::string error;  // the message at /components/0/<the field>; empty: it loads
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FieldCase; without it a failing row would be printed as raw bytes.
void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class ParticleFields : public testing::TestWithParam<FieldCase> {};

TEST_P(ParticleFields, LoadOrSayWhatIsWrongAndWhere) {
    const FieldCase& c = GetParam();
    auto engine = ParticleEngine();
    auto errors = ErrorsOf(*engine, R"({"name": "E", "components": [{"type": "ParticleEmitter", )" + c.fields + "}]}");
    if (c.error.empty()) {
        // The message is built only when the check fails, that is when there is at least one
        // error, so front() is never called on an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    } else {
        // Exactly one: a single mistake must not bring follow-up errors. ASSERT also stops the
        // test before errors[0] is read from an empty list.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0], c.error);
    }
}

// The path in an error goes as deep as the fault does. A bad time in the second key is reported at
// sizeOverLife/1/0, while a wrong number of keys is reported at the field itself; CurveTooManyKeys
// has nine, one over the limit. For a gradient, four plain numbers are one colour, and a list of
// lists is a list of keys.
INSTANTIATE_TEST_SUITE_P(
    Emitter, ParticleFields,
    testing::Values(
        FieldCase{"RangeNumber", R"("lifetime": 2)", ""},
        FieldCase{"RangePair", R"("speed": [1, 4])", ""},
        FieldCase{"RangeUpsideDown", R"("speed": [4, 1])", "test.json:/components/0/speed: min is above max"},
        FieldCase{"RangeOfThree", R"("size": [1, 2, 3])", "test.json:/components/0/size: expected a number or [min, max]"},
        FieldCase{"RangeText", R"("spin": "fast")", "test.json:/components/0/spin: expected a number or [min, max]"},
        FieldCase{"CurveNumber", R"("sizeOverLife": 2)", ""},
        FieldCase{"CurveKeys", R"("sizeOverLife": [[0, 0], [0.3, 1], [1, 0]])", ""},
        FieldCase{"CurveBackwards", R"("sizeOverLife": [[0.5, 1], [0.2, 0]])",
                  "test.json:/components/0/sizeOverLife/1/0: keys must come in rising time"},
        FieldCase{"CurveBeyondTheLife", R"("sizeOverLife": [[0, 1], [1.5, 0]])",
                  "test.json:/components/0/sizeOverLife/1/0: a key's time is a share of the life, 0 to 1"},
        FieldCase{"CurveTooManyKeys",
                  R"("sizeOverLife": [[0, 1], [0.1, 1], [0.2, 1], [0.3, 1], [0.4, 1], [0.5, 1], [0.6, 1], [0.7, 1], [0.8, 1]])",
                  "test.json:/components/0/sizeOverLife: expected 1 to 8 keys [t, value]"},
        FieldCase{"CurveHalfAKey", R"("sizeOverLife": [[0]])",
                  "test.json:/components/0/sizeOverLife/0: expected a key [t, value]"},
        FieldCase{"CurveNoKeys", R"("sizeOverLife": [])", "test.json:/components/0/sizeOverLife: expected 1 to 8 keys [t, value]"},
        FieldCase{"GradientHex", R"("colorOverLife": "#FF000080")", ""},
        FieldCase{"GradientNumbers", R"("colorOverLife": [1, 0, 0, 0.5])", ""},
        FieldCase{"GradientKeys", R"("colorOverLife": [[0, "#FF0000"], [1, [0, 0, 1, 0]]])", ""},
        FieldCase{"GradientNamedColour", R"("colorOverLife": [[0, "red"]])",
                  "test.json:/components/0/colorOverLife/0/1: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        FieldCase{"BurstCount", R"("bursts": [{"time": 0.5, "count": "many"}])",
                  "test.json:/components/0/bursts/0/count: expected a whole number"},
        FieldCase{"UnknownShape", R"("shape": "Hexagon")",
                  "test.json:/components/0/shape: unknown name \"Hexagon\" (expected one of: Point, Line, Circle, Box)"}),
    Testing::CaseName());

// A plain test beside the parameterized ones: those run under the name Emitter/ParticleFields, so
// sharing the suite name does not clash.
TEST(ParticleFields, ReadBackAsWritten) {
    auto engine = ParticleEngine();
    SceneObject& o = Testing::Build(*engine, R"({"name": "E", "active": false, "components": [{"type": "ParticleEmitter",
        "speed": [1, 4], "lifetime": 2, "sizeOverLife": [[0, 0], [0.3, 1], [1, 0.5]],
        "colorOverLife": [[0, "#FF0000"], [1, "#0000FF00"]], "shape": "Box", "simulationSpace": "Local",
        "bursts": [{"time": 0.5, "count": 3}]}]})");
    const auto& e = *o.GetComponent<ParticleEmitter>();
    EXPECT_EQ(e.speed.min, 1);
    EXPECT_EQ(e.speed.max, 4);
    EXPECT_TRUE(e.lifetime.IsConstant());
    EXPECT_EQ(e.lifetime.min, 2);
    ASSERT_EQ(e.sizeOverLife.count, 3);
    // 0.65 is halfway between the keys at 0.3 and 1, so the value is halfway from 1 to 0.5.
    EXPECT_NEAR(e.sizeOverLife.Evaluate(0.65f), 0.75f, 1e-4);
    ASSERT_EQ(e.colorOverLife.count, 2);
    // The last pair of digits in #0000FF00 is alpha, here 0; the first key has six digits and
    // leaves alpha out.
    EXPECT_EQ(e.colorOverLife.keys[1].value, Color(0, 0, 1, 0));
    EXPECT_EQ(e.shape, EmitterShape::Box);
    EXPECT_EQ(e.simulationSpace, ParticleSpace::Local);
    ASSERT_EQ(e.bursts.size(), 1u);
    EXPECT_EQ(e.bursts[0].count, 3);
}

}  // namespace
}  // namespace Brindlo::Engine
