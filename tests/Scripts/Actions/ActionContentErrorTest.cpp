// Content mistakes an action meets at run time: an animation or skin the
// skeleton does not hold, a camera or container left unset, no background
// track, no sound controller or menu. Each is reported as a content error
// naming the action's object and the field; the action skips its own work and
// the story goes on when the action's time is up.
#include <gtest/gtest.h>

#include <functional>

#include "Scripts/GameControl/ClipController.h"
#include "tests/Scripts/Actions/ActionTestSupport.h"

namespace Brindlo::Kestrun::ActionTesting {
namespace {

using Engine::SkeletonAnimation;
using Engine::Vec3;

// One content mistake with its expected report and timing. Both functions may be null: setup then
// has nothing to prepare, and untouched nothing to compare.
struct MistakeCase {
    std::string name;
    std::string fields;  // timeDelay 0.5 and timeAction 1 besides
    std::string reported;  // "object:field" in the content error
    double callbackAt;
    std::function<void(ActionWorld&)> setup;
    std::function<void(ActionWorld&)> untouched;  // the work that was skipped
    friend void PrintTo(const MistakeCase& c, std::ostream* os) { *os << c.name; }
};

// Needs an entry on track 0, which the fixture's Hero has because it idles from the start.
std::string CurrentAnimation(ActionWorld& w) {
    return w.Get<SkeletonAnimation>("Level/Hero").AnimationState()->Current(0).GetAnimation()->Name();
}

// The speed is checked as well because a case asks for a timeScaleAnim of 3 along with an unknown
// animation: skipping the work must include the time scale, not just the track.
void HeroIdleAtNormalSpeed(ActionWorld& w) {
    EXPECT_EQ(CurrentAnimation(w), "idle");
    EXPECT_FLOAT_EQ(w.Get<SkeletonAnimation>("Level/Hero").timeScale, 1.0f);
}

// The list is a local static, built on the first call, so the suite registration below can use it
// during static initialisation without depending on the order of globals. A callbackAt of 1.5 is
// the 0.5 s delay plus the 1 s action time.
const std::vector<MistakeCase>& MistakeCases() {
    static const std::vector<MistakeCase> cases = {
        {"AnimLoopUnknownName", R"("actionType": "Anim", "animationGO": "Hero", "nameAnim": "dance", "timeScaleAnim": 3)",
         "Level/Act:nameAnim", 1.5, nullptr, HeroIdleAtNormalSpeed},
        // The length of a missing animation is unknown: the action's own time stands in.
        {"AnimEndUnknownName", R"("actionType": "Anim", "animType": "End", "animationGO": "Hero", "nameAnim": "dance")",
         "Level/Act:nameAnim", 1.5, nullptr, HeroIdleAtNormalSpeed},
        {"AnimUnknownTrackOne",
         R"("actionType": "Anim", "animationGO": "Hero", "nameAnim": "walk", "HaveAnimTrack1": true, "nameAnimTrack1": "shrug")",
         "Level/Act:nameAnimTrack1", 1.5, nullptr,
         [](ActionWorld& w) {
             EXPECT_EQ(CurrentAnimation(w), "walk") << "track 0 still plays";
             // Either state is accepted: the track was never used, so it has no valid entry, or it
             // was given the empty animation as for an action without a track 1.
             auto trackOne = w.Get<SkeletonAnimation>("Level/Hero").AnimationState()->Current(1);
             EXPECT_TRUE(!trackOne.Valid() || trackOne.IsEmptyAnimation()) << "nothing plays on track 1";
         }},
        {"MoveComboUnknownName",
         R"("actionType": "MoveCombo", "animationGO": "Hero", "nameAnim": "dance", "valueVectorTo": [3, 0, 0])",
         "Level/Act:nameAnim", 1.5, nullptr,
         [](ActionWorld& w) {
             // A combo both animates and moves, so both halves must be skipped: Hero keeps idling
             // and stays at the origin instead of going to x 3. The wait is the full 1.5 s,
             // whereas a combo on a character not yet built calls back after the delay alone.
             HeroIdleAtNormalSpeed(w);
             EXPECT_EQ(w.At("Level/Hero").LocalPosition(), (Vec3{0, 0, 0}));
         }},
        {"SkinUnknownName", R"("actionType": "ChangeSkinAnim", "animationGO": "Hero", "nameSkin": "Pirate")",
         "Level/Act:nameSkin", 1.5, nullptr,
         [](ActionWorld& w) {
             EXPECT_EQ(w.Get<SkeletonAnimation>("Level/Hero").Skeleton()->CurrentSkin().Name(), "default");
         }},
        {"SkinOnASkeletonNotBuilt", R"("actionType": "ChangeSkinAnim", "animationGO": "Ghost", "nameSkin": "Zeraz")",
         "Level/Act:animationGO", 1.5, nullptr, nullptr},
        {"ShakeWithoutCamera", R"("actionType": "Shake", "valueVectorTo": [1, 1, 0])", "Level/Act:goCamera", 1.5, nullptr,
         nullptr},
        {"ZoomWithoutCamera", R"("actionType": "ZoomCamera", "valueFloatTo": 1)", "Level/Act:currentCamera", 1.5,
         [](ActionWorld& w) { w.FitCamera(6); },
         [](ActionWorld& w) { EXPECT_FLOAT_EQ(w.Get<Engine::Camera>("Level/Cam").orthographicSize, 5.0f); }},
        {"ZoomWithoutGameManager", R"("actionType": "ZoomCamera", "currentCamera": "Cam", "valueFloatTo": 1)",
         "Level/Act:actionType", 1.5, nullptr,
         [](ActionWorld& w) { EXPECT_FLOAT_EQ(w.Get<Engine::Camera>("Level/Cam").orthographicSize, 5.0f); }},
        {"ReturnWithoutBackgroundTracks", R"("actionType": "ReturnSoundBg")", "Sound:Listbg", 1.5,
         [](ActionWorld& w) { w.AddSoundController("[]"); }, nullptr},
        {"SoundWithoutController", R"("actionType": "SoundIfExist", "audioClip": "Sounds/pop")", "Level/Act:audioClip",
         1.5, nullptr, nullptr},
        {"FadeSceneWithoutMenu", R"("actionType": "FadeScene")", "Level/Act:actionType", 1.5, nullptr, nullptr},
    };
    return cases;
}

class ActionContentMistake : public ::testing::TestWithParam<MistakeCase> {};

TEST_P(ActionContentMistake, IsReportedSkippedAndTheChainGoesOnInTime) {
    const MistakeCase& c = GetParam();
    ActionWorld w;
    // Runs before the level is loaded, so a sound controller or fitted size is in place when the
    // action's object appears. The case without a camera fits the size to 6, which leaves the
    // unset field as its one mistake and makes the untouched size of 5 meaningful.
    if (c.setup) c.setup(w);
    w.Load(LevelWith(R"({ "name": "Ghost", "active": false, "components": [
      { "type": "SkeletonAnimation", "skeletonData": "Characters/nubo.json" } ] },
    { "name": "Act", "components": [ { "type": "ActionController", "timeDelay": 0.5, "timeAction": 1, )" +
                     c.fields + R"(, "CallBackEvent": [ )" + ToProbe("End") + " ] } ] }"));
    w.Frame();
    // Starts after the load, so the report must come from running the action.
    Engine::LogCapture log;
    const double start = w.Now();
    w.Action("Level/Act").OnAction();
    w.Run(3);

    // The colon and space after the field make it match as a whole: a report on nameAnimTrack1
    // does not satisfy a case that expects nameAnim. The object named is not always the action;
    // for missing background tracks it is "Sound".
    EXPECT_TRUE(log.Contains(c.reported + ": ")) << log.Text();
    // The text alone could have been logged at a milder level, so this asks for at least one real
    // error.
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1);
    CallbackProbe& probe = w.Probe("Level/End");
    ASSERT_EQ(probe.Count(), 1);
    EXPECT_NEAR(probe.hits[0] - start, c.callbackAt, 2.5 * Frame);
    // Checked after the full three seconds, so work that was merely late would be caught too.
    if (c.untouched) c.untouched(w);
}

INSTANTIATE_TEST_SUITE_P(Mended, ActionContentMistake, ::testing::ValuesIn(MistakeCases()), CaseName{});

// The stop falls at 0.2 s, inside the 0.5 s delay, and the probe is read with no frame in between:
// StopAction itself completes the sequence and calls back. A mistake in the content does not
// change that.
TEST(ActionContentMistake, AStoppedActionWithAMistakeStillCompletesItsSequence) {
    ActionWorld w;
    w.Load(LevelWith(R"({ "name": "Act", "components": [ { "type": "ActionController", "actionType": "MoveCombo", "animationGO": "Hero", "nameAnim": "dance", "timeDelay": 0.5, "timeAction": 1, "CallBackEvent": [ )" +
                     ToProbe("End") + " ] } ] }"));
    w.Frame();
    Engine::LogCapture log;
    w.Action("Level/Act").OnAction();
    w.Run(0.2);
    w.Action("Level/Act").StopAction();
    EXPECT_EQ(w.Probe("Level/End").Count(), 1);
}

TEST(ActionContentMistake, AKindNumberOutsideItsTableLoadsAsOneThatDoesNothing) {
    ActionWorld w;
    // Opened before the load, unlike in the cases above, because a kind outside its table is
    // reported while the level is being read.
    Engine::LogCapture log;
    // Loading the level at all is the point: a failed load would open "coming soon".
    w.Load(LevelWith(R"({ "name": "Odd", "components": [ { "type": "ActionController", "actionType": 99, "timeAction": 0.1,
        "CallBackEvent": [ )" + ToProbe("End") + R"( ] } ] },
    { "name": "OddClip", "components": [ { "type": "ClipController", "clipType": -3, "eventStartCall": [ )" +
                     ToProbe("End2") + " ] } ] }"));
    EXPECT_TRUE(log.Contains("/actionType: no action kind 99: the action does nothing and never calls back")) << log.Text();
    EXPECT_TRUE(log.Contains("/clipType: no clip type -3: the clip plays, and its end does nothing")) << log.Text();
    w.Frame();
    // Drops the two reports from loading, so the empty log demanded at the end covers only what
    // the action and the clip do when run.
    log.Clear();
    w.Action("Level/Odd").OnAction();
    auto& clip = w.Get<ClipController>("Level/OddClip");
    // Playing the clip calls its eventStartCall listeners, which gives the one hit on "End2";
    // ending it must add neither a call nor a message.
    clip.OnPlayClip();
    clip.OnEndClip();
    w.Run(1);
    EXPECT_EQ(w.Probe("Level/End").Count(), 0) << "the chain ends at the action";
    EXPECT_EQ(w.Probe("Level/End2").Count(), 1) << "the clip still starts its actions";
    EXPECT_EQ(log.Text(), "") << "its end is no stage intro, pass or fail";
}

}  // namespace
}  // namespace Brindlo::Kestrun::ActionTesting
