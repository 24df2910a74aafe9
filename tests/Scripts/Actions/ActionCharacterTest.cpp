// The character-skin and animation-pause components around the actions:
// NuboCharacterController freezes and resumes skeletons and dresses them in
// "Zeraz"; ActionLoopController starts a looping chain of actions on enable
// and after each pause.
#include <gtest/gtest.h>

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameControl/ActionLoopController.h"
#include "Scripts/GameControl/NuboCharacterController.h"
#include "tests/Scripts/Actions/ActionTestSupport.h"

namespace Brindlo::Kestrun::ActionTesting {
namespace {

using Engine::SkeletonAnimation;

// The signals are reached globally and not through a world, so whatever component is listening at
// that moment reacts. The tests read the results straight after the dispatch, which means
// listeners run within it.
void Stop() { Signals::Get<StopAnimationEvent>().Dispatch(); }
void Start() { Signals::Get<StartAnimationEvent>().Dispatch(); }

// The controller comes first in the level, so it names the skins before the
// characters after it are built.
const std::string Cast = R"({
  "name": "Stage",
  "children": [
    { "name": "Characters", "components": [ { "type": "NuboCharacterController",
        "lstAnimation": ["Hero", "", "Friend"], "lupins": ["Hero", "Plain", null] } ] },
    { "name": "Hero", "components": [ { "type": "SkeletonAnimation", "skeletonData": "Characters/nubo.json", "animationName": "idle" } ] },
    { "name": "Friend", "components": [ { "type": "SkeletonAnimation", "skeletonData": "Characters/nubo", "animationName": "walk" } ] },
    { "name": "Plain", "components": [ { "type": "SkeletonAnimation", "skeletonData": "Characters/plain.json" } ] },
    { "name": "Slow", "components": [ { "type": "ActionController", "actionType": "TimeScaleAnim", "animationGO": "Hero", "timeScaleAnim": 0.5 } ] }
  ]
})";

// GoogleTest creates a new fixture object for each test, so each one starts from a freshly loaded
// stage and speeds or skins changed in one do not reach the next.
class ActionCharacters : public ::testing::Test {
protected:
    void SetUp() override {
        // The stage's lists hold an empty name and a null besides real skeletons, so each test
        // here also shows that the controller gets past such entries.
        w.Load(Cast);
        w.Frame();
    }
    SkeletonAnimation& Skeleton(const std::string& name) { return w.Get<SkeletonAnimation>("Stage/" + name); }
    float TrackTime(const std::string& name) { return Skeleton(name).AnimationState()->Current(0).TrackTime(); }

    ActionWorld w;
};

TEST_F(ActionCharacters, FreezeOnStopAndResumeOnStart) {
    Stop();
    EXPECT_EQ(Skeleton("Hero").timeScale, 0);
    EXPECT_EQ(Skeleton("Friend").timeScale, 0);
    // Read after the stop and compared exactly later, since a time scale of 0 adds nothing to the
    // track time.
    const float hero = TrackTime("Hero");
    w.Run(1);
    EXPECT_EQ(TrackTime("Hero"), hero) << "frozen in its pose";
    Start();
    w.Run(1);
    // One second after the resume the track is one second further than where it froze, so the
    // animation goes on from its pose instead of starting again.
    EXPECT_NEAR(TrackTime("Hero") - hero, 1.0f, 0.02f);
    EXPECT_EQ(Skeleton("Friend").timeScale, 1);
}

// The resume sets the scale to 1 and does not remember the value before the stop: 0.5 becomes 0,
// then 1. A slow-down that should outlast a pause has to be applied again afterwards.
TEST_F(ActionCharacters, ACharacterSlowedByAnActionIsAtNormalSpeedAfterAStopAndAStart) {
    w.Action("Stage/Slow").OnAction();
    w.Frame();
    ASSERT_FLOAT_EQ(Skeleton("Hero").timeScale, 0.5f);
    Stop();
    Start();
    EXPECT_FLOAT_EQ(Skeleton("Hero").timeScale, 1.0f);
}

TEST_F(ActionCharacters, SkeletonsNotListedAreNeitherFrozenNorResumed) {
    // "Plain" is in lupins but not in lstAnimation, so it takes part in the skins but not in the
    // pause. The value 0.5 differs from both the frozen 0 and the resumed 1, so either change
    // would show.
    Skeleton("Plain").timeScale = 0.5f;
    Stop();
    Start();
    EXPECT_FLOAT_EQ(Skeleton("Plain").timeScale, 0.5f);
}

// Only lupins decides the skin. "Hero" is in that list and is built wearing Zeraz, while "Friend"
// is only in lstAnimation and keeps the default.
TEST_F(ActionCharacters, ListedSkeletonsAreBuiltInTheZerazSkin) {
    EXPECT_EQ(Skeleton("Hero").initialSkinName, "Zeraz");
    EXPECT_EQ(Skeleton("Hero").Skeleton()->CurrentSkin().Name(), "Zeraz");
    EXPECT_EQ(Skeleton("Friend").Skeleton()->CurrentSkin().Name(), "default");
}

TEST_F(ActionCharacters, TheRuntimeSkinLeavesASkeletonWithoutZerazUntouched) {
    auto& plain = Skeleton("Plain");
    plain.initialSkinName = "";  // as authored; the creation hook named Zeraz for it
    auto& characters = w.Get<NuboCharacterController>("Stage/Characters");
    // "Friend" was built in the default skin before it joined the list, so it covers the change on
    // a finished skeleton, next to "Plain", which has no such skin and must be passed over without
    // its initialSkinName being written.
    characters.lupins.push_back(&Skeleton("Friend"));
    characters.SetRuntimeSkinForLupins();
    EXPECT_EQ(plain.initialSkinName, "");
    EXPECT_EQ(plain.Skeleton()->CurrentSkin().Name(), "default");
    // A built skeleton that has the skin changes at once.
    EXPECT_EQ(Skeleton("Friend").Skeleton()->CurrentSkin().Name(), "Zeraz");
    // Having the skin as the current one is not enough: the slot itself must also hold an
    // attachment, or the hat would not be drawn.
    EXPECT_NE(Skeleton("Friend").Skeleton()->FindSlot("hat")->attachment, nullptr);
}

// Disabling the controller ends its listening while "Hero", a sibling, stays active at scale 1.
// Enabling it must subscribe again, which the second stop shows by freezing the character.
TEST_F(ActionCharacters, ADisabledControllerNoLongerHearsThePause) {
    w.At("Stage/Characters").SetActive(false);
    Stop();
    EXPECT_EQ(Skeleton("Hero").timeScale, 1);
    w.At("Stage/Characters").SetActive(true);
    Stop();
    EXPECT_EQ(Skeleton("Hero").timeScale, 0);
}

// ---- the loop starter ------------------------------------------------------------------

enum class Step { Stop, Start, Disable, Enable };

struct LoopCase {
    std::string name;
    bool playOnAwake;
    std::vector<Step> steps;  // after the first enable
    int fires;                // in all, the first enable included
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class ActionLoopStarter : public ::testing::TestWithParam<LoopCase> {};

// No frame is run between the steps, so each call must happen inside the load, the SetActive or
// the dispatch that causes it. Loading counts as the first enable.
TEST_P(ActionLoopStarter, FiresOncePerEnableAndOncePerResume) {
    const LoopCase& c = GetParam();
    ActionWorld w;
    w.Load(R"({ "name": "Loop", "components": [
      { "type": "CallbackProbe" },
      { "type": "ActionLoopController", "PlayOnAwake": )" +
           std::string(c.playOnAwake ? "true" : "false") + R"(, "CallBackEvent": [ )" + ToProbe(".") + " ] } ] }");
    for (Step step : c.steps) {
        switch (step) {
            case Step::Stop: Stop(); break;
            case Step::Start: Start(); break;
            case Step::Disable: w.At("Loop").SetActive(false); break;
            case Step::Enable: w.At("Loop").SetActive(true); break;
        }
    }
    EXPECT_EQ(w.Probe("Loop").Count(), c.fires);
}

// A resume counts only after a stop: two stops and a start add one call to the first, giving 2;
// two stop and start pairs give 3; starts without a stop leave it at 1. While disabled, the
// controller misses both signals. With PlayOnAwake false, even a later resume or enable gives
// none.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ActionLoopStarter,
    ::testing::Values(LoopCase{"EnableFires", true, {}, 1},
                      LoopCase{"StopStopStartFiresOnce", true, {Step::Stop, Step::Stop, Step::Start}, 2},
                      LoopCase{"StartWhileFiredDoesNothing", true, {Step::Start, Step::Start}, 1},
                      LoopCase{"EachResumeFires", true, {Step::Stop, Step::Start, Step::Stop, Step::Start}, 3},
                      LoopCase{"ReEnableFiresAtOnce", true, {Step::Disable, Step::Enable}, 2},
                      LoopCase{"DisabledHearsNothing", true, {Step::Disable, Step::Stop, Step::Start}, 1},
                      LoopCase{"NotPlayOnAwakeNeverFires", false,
                               {Step::Stop, Step::Start, Step::Disable, Step::Enable}, 0}),
    CaseName{});

// PlayOnAwake is not given here, and the chain still starts with the load. MoveBy adds 1 to x each
// time, so the final 2 shows that the action really ran twice.
TEST(ActionLoopStarterChain, StartsItsChainThroughTheActions) {
    ActionWorld w;
    w.Load(LevelWith(R"({ "name": "Idle", "components": [ { "type": "ActionController", "actionType": "MoveBy", "timeAction": 0.5, "goTarget": ["Box"], "valueVectorTo": [1, 0, 0], "CallBackEvent": [ )" +
                     ToProbe("End") + R"( ] } ] },
    { "name": "Loop", "components": [ { "type": "ActionLoopController", "CallBackEvent": [ )" +
                     ToAction("Idle") + " ] } ] }"));
    w.Run(1);
    EXPECT_EQ(w.Probe("Level/End").Count(), 1);
    // A stop and a start in direct succession, with no frame between them, are enough to start the
    // chain again. The 0.5 s move had already ended within the first second, so the two runs do
    // not overlap.
    Stop();
    Start();
    w.Run(1);
    EXPECT_EQ(w.Probe("Level/End").Count(), 2);
    EXPECT_FLOAT_EQ(w.At("Level/Box").LocalPosition().x, 2);
}

}  // namespace
}  // namespace Brindlo::Kestrun::ActionTesting
