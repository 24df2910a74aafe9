// The animation actions on the fixture character (Characters/nubo.json:
// "idle" and "walk" 1 s, "wave" 2 s, "blink" 0.5 s; skins default, Zeraz, Girl).
#include <gtest/gtest.h>

#include "tests/Scripts/Actions/ActionTestSupport.h"

namespace Brindlo::Kestrun::ActionTesting {
namespace {

using Engine::SkeletonAnimation;

// Builds the JSON of one object with a single ActionController whose callback list holds the probe
// "End". The fields text is pasted raw between two commas, so it must be non-empty and carry no
// comma at either end, or the object is no longer valid JSON.
std::string ActToEnd(const std::string& name, const std::string& fields) {
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "ActionController", )" + fields +
           R"(, "CallBackEvent": [ )" + ToProbe("End") + " ] } ] }";
}

// A character whose object is inactive: its skeleton is not built yet.
const std::string Ghost = R"({ "name": "Ghost", "active": false, "components": [
      { "type": "SkeletonAnimation", "skeletonData": "Characters/nubo.json" } ] })";

TEST(ActionAnimation, SetupPlaysTrackZeroWithItsMixAndReplacesTrackOne) {
    ActionWorld w;
    w.Load(LevelWith(ActToEnd("Act", R"("actionType": "Anim", "animationGO": "Hero", "nameAnim": "walk", "isSetMixForAnim": true, "valueAnimMix": 0.35, "HaveAnimTrack1": true, "nameAnimTrack1": "blink", "timeScaleAnim": 0.5)")));
    w.Frame();
    auto& hero = w.Get<SkeletonAnimation>("Level/Hero");
    w.Action("Level/Act").OnAction();
    // The tracks are read one frame after OnAction, so the setup may happen inside the call or in
    // the frame that follows.
    w.Frame();
    auto* state = hero.AnimationState();
    EXPECT_EQ(state->Current(0).GetAnimation()->Name(), "walk");
    EXPECT_FLOAT_EQ(state->Current(0).MixDuration(), 0.35f);
    EXPECT_EQ(state->Current(1).GetAnimation()->Name(), "blink");
    EXPECT_TRUE(state->Current(1).Loop());
    EXPECT_FLOAT_EQ(hero.timeScale, 0.5f);
}

// The action names no track 1, and that absence is itself an instruction: whatever plays there is
// replaced by the empty animation over a 0.1 s mix.
TEST(ActionAnimation, WithoutTrackOneTheTrackIsFadedOut) {
    ActionWorld w;
    w.Load(LevelWith(ActToEnd("Act", R"("actionType": "Anim", "animationGO": "Hero", "nameAnim": "walk")")));
    w.Frame();
    auto* state = w.Get<SkeletonAnimation>("Level/Hero").AnimationState();
    // Puts a looping blink on track 1 by hand, so that there is something to fade and the empty
    // animation found later must come from the action.
    state->SetAnimation(1, "blink", true);
    w.Action("Level/Act").OnAction();
    w.Frame();
    EXPECT_TRUE(state->Current(1).IsEmptyAnimation());
    EXPECT_FLOAT_EQ(state->Current(1).MixDuration(), 0.1f);
}

TEST(ActionAnimation, TheCharacterAdvancesAtTheTimeScaleTheActionGave) {
    // Zero is among the scales because it must be applied as a standstill, not taken as a value
    // left unset.
    for (float scale : {0.5f, 0.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        ActionWorld w;
        w.Load(LevelWith(ActToEnd("Act", R"("actionType": "TimeScaleAnim", "animationGO": "Hero", "timeScaleAnim": )" +
                                        std::to_string(scale))));
        w.Frame();
        auto* state = w.Get<SkeletonAnimation>("Level/Hero").AnimationState();
        w.Action("Level/Act").OnAction();
        w.Frame();
        // The baseline is taken once the scale is in force. The run lasts one second, so the gain
        // equals the scale: 0.5, 0 or 2. At 2 the 1 s idle has been passed twice, so the check
        // relies on the track time counting on instead of wrapping at each loop.
        const float before = state->Current(0).TrackTime();
        w.Run(1);
        EXPECT_NEAR(state->Current(0).TrackTime() - before, scale, 0.02f);
    }
}

// The stop comes half way through a 1 s fade. The fade still ends at alpha 0 and calls back once,
// unlike a stopped zoom, which reaches its size but drops its callback.
TEST(ActionAnimation, AStartedSkeletonFadeRunsOnAfterAStop) {
    ActionWorld w;
    w.Load(LevelWith(ActToEnd("Act", R"("actionType": "FadeSkeleton", "animationGO": "Hero", "valueFloatTo": 0, "timeAction": 1)")));
    w.Frame();
    auto& hero = w.Get<SkeletonAnimation>("Level/Hero");
    w.Action("Level/Act").OnAction();
    w.Run(0.5);
    // Only shows that the fade was under way before the stop; the exact value would tie the check
    // to the fade's curve.
    EXPECT_LT(hero.Alpha(), 1.0f);
    w.Action("Level/Act").StopAction();
    w.Run(1);
    EXPECT_FLOAT_EQ(hero.Alpha(), 0.0f);
    EXPECT_EQ(w.Probe("Level/End").Count(), 1) << "its own completion still calls back";
}

// The cases level content may meet with a character that is missing or not built yet.
struct MissingCase {
    std::string name;
    std::string fields;  // timeDelay 0.5 and timeAction 1 besides
    double callbackAt;   // negative: never
    // GoogleTest finds this friend through the argument's type and prints the case name in failure
    // messages instead of the raw bytes of the struct.
    friend void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }
};

class ActionAnimationWithoutCharacter : public ::testing::TestWithParam<MissingCase> {};

TEST_P(ActionAnimationWithoutCharacter, CallsBackAfterItsUsualTimeOrNotAtAll) {
    const MissingCase& c = GetParam();
    ActionWorld w;
    w.Load(LevelWith(Ghost + ",\n" + ActToEnd("Act", R"("timeDelay": 0.5, "timeAction": 1, )" + c.fields)));
    w.Frame();
    // Guards the premise of the "Ghost" cases: the component exists but has no animation state. If
    // it were built, they would pass or fail for another reason.
    ASSERT_EQ(w.Get<SkeletonAnimation>("Level/Ghost").AnimationState(), nullptr);
    // Capture starts after the load and the first frame, so only messages from running the action
    // count.
    Engine::LogCapture log;
    const double start = w.Now();
    w.Action("Level/Act").OnAction();
    // Three seconds is twice the latest expected callback, 1.5 s, so a second call or one that
    // should never come would show in the count.
    w.Run(3);
    CallbackProbe& probe = w.Probe("Level/End");
    if (c.callbackAt < 0) {
        EXPECT_EQ(probe.Count(), 0);
    } else {
        ASSERT_EQ(probe.Count(), 1);
        EXPECT_NEAR(probe.hits[0] - start, c.callbackAt, 2.5 * Frame);
    }
    // Content errors begin with the object's path and a colon. A missing character is an accepted
    // state here, unlike a wrong animation name, which must be reported.
    EXPECT_FALSE(log.Contains("Level/Act:")) << "handled, not a content error: " << log.Text();
}

// With timeDelay 0.5 and timeAction 1, a callback at 1.5 means delay plus action time, 0.5 the
// delay alone and 1.0 the action time alone. The fade and skin cases use -1: without a built or
// assigned character their chain ends there.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ActionAnimationWithoutCharacter,
    ::testing::Values(
        MissingCase{"AnimNotBuilt", R"("actionType": "Anim", "animationGO": "Ghost", "nameAnim": "walk")", 1.5},
        MissingCase{"AnimUnset", R"("actionType": "Anim", "nameAnim": "walk")", 1.5},
        // A combo's fallback waits the delay only.
        MissingCase{"MoveComboNotBuilt", R"("actionType": "MoveCombo", "animationGO": "Ghost", "nameAnim": "walk")", 0.5},
        MissingCase{"TimeScaleNotBuilt", R"("actionType": "TimeScaleAnim", "animationGO": "Ghost")", 1.0},
        MissingCase{"FadeNotBuilt", R"("actionType": "FadeSkeleton", "animationGO": "Ghost")", -1},
        MissingCase{"FadeUnset", R"("actionType": "FadeSkeleton")", -1},
        MissingCase{"SkinUnset", R"("actionType": "ChangeSkinAnim", "nameSkin": "Zeraz")", -1}),
    CaseName{});

}  // namespace
}  // namespace Brindlo::Kestrun::ActionTesting
