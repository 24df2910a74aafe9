// Chains of actions as level content builds them, and levels torn down while
// their actions run.
#include <gtest/gtest.h>

#include <memory>

#include "tests/Scripts/Actions/ActionTestSupport.h"

namespace Brindlo::Kestrun::ActionTesting {
namespace {

using Engine::Vec3;

TEST(ActionChain, EachActionStartsTheNextAndSeveralListenersRunInParallel) {
    ActionWorld w;
    // Walk (0.5 s) -> { Grow (0.5 s) -> End,
    //                  Hide (at 0.25 s, over after 0.25 s) -> Show (at 0.25 s, over after 0.5 s) -> End2 }
    w.Load(LevelWith(
        Act("Walk", R"("actionType": "Move", "timeAction": 0.5, "goTarget": ["Box"], "valueVectorTo": [2, 0, 0])",
            ToAction("Grow") + ", " + ToAction("Hide")) +
        ",\n" + Act("Grow", R"("actionType": "Scale", "timeAction": 0.5, "goTarget": ["Box"], "valueVectorTo": [2, 2, 1])", ToProbe("End")) +
        ",\n" + Act("Hide", R"("actionType": "Active", "timeDelay": 0.25, "timeAction": 0.25, "goTarget": ["Box2"])", ToAction("Show")) +
        ",\n" + Act("Show", R"("actionType": "Active", "timeDelay": 0.25, "timeAction": 0.5, "goTarget": ["Box2"], "valueBoolTo": true)", ToProbe("End2"))));
    w.Frame();
    const double start = w.Now();
    w.Action("Level/Walk").OnAction();
    // At 0.6 s Walk has been over for 0.1 s, so the box is at its target and Grow has done about a
    // fifth of its 0.5 s.
    w.Run(0.6);
    EXPECT_EQ(w.At("Level/Box").LocalPosition(), (Vec3{2, 0, 0}));
    EXPECT_LT(w.At("Level/Box").LocalScale().x, 1.5f) << "growing has only begun";
    // At 0.9 s the clock is between two switches: Hide turned Box2 off at 0.5 + 0.25 = 0.75 s, and
    // Show cannot turn it on before Hide is over at 1.0 s and its own delay ends at 1.25 s.
    w.Run(0.3);
    EXPECT_FALSE(w.At("Level/Box2").ActiveSelf()) << "the other branch ran meanwhile";
    w.Run(1);
    ASSERT_EQ(w.Probe("Level/End").Count(), 1);
    ASSERT_EQ(w.Probe("Level/End2").Count(), 1);
    // Walk and Grow take 0.5 s each, giving 1.0 s. The other branch takes 0.5 for Walk, 0.5 for
    // Hide and 0.75 for Show, giving 1.75 s, and gets a wider tolerance because it has more links
    // and delays.
    EXPECT_NEAR(w.Probe("Level/End").hits[0] - start, 1.0, 2.5 * Frame);
    EXPECT_NEAR(w.Probe("Level/End2").hits[0] - start, 1.75, 5 * Frame);
    EXPECT_TRUE(w.At("Level/Box2").ActiveSelf());
}

// A kind without work does not act as a plain wait: although "Nothing" has a timeAction of 0.2 s,
// its listener is never called and whatever follows it stays unstarted.
TEST(ActionChain, AChainStopsAtAnActionThatDoesNothing) {
    ActionWorld w;
    w.Load(LevelWith(Act("First", R"("actionType": "Move", "timeAction": 0.2, "goTarget": ["Box"])", ToAction("Nothing")) +
                     ",\n" + Act("Nothing", R"("actionType": "Virbrate", "timeAction": 0.2)", ToProbe("End"))));
    w.Frame();
    w.Action("Level/First").OnAction();
    w.Run(2);
    EXPECT_EQ(w.Probe("Level/End").Count(), 0);
}

TEST(ActionChain, ALoopOfActionsThatResetsItselfKeepsGoing) {
    ActionWorld w;
    // Tick -> Tock -> Tick ..., each 0.25 s.
    w.Load(LevelWith(Act("Tick", R"("actionType": "MoveBy", "timeAction": 0.25, "goTarget": ["Box"], "valueVectorTo": [1, 0, 0])",
                         ToAction("Tock")) +
                     ",\n" + Act("Tock", R"("actionType": "MoveBy", "timeAction": 0.25, "goTarget": ["Box"], "valueVectorTo": [0, 1, 0])",
                                 ToAction("Tick") + ", " + ToProbe("End"))));
    w.Frame();
    const double start = w.Now();
    w.Action("Level/Tick").OnAction();
    CallbackProbe& tock = w.Probe("Level/End");
    // The fourth Tock ends the eighth link, and 8 x 0.25 s is 2.0 s.
    w.RunUntilHit(tock, 4, 3);
    ASSERT_EQ(tock.Count(), 4);
    EXPECT_NEAR(tock.hits[3] - start, 2.0, 2 * Frame) << "0.25 s a link, none lost between links";
    // MoveBy adds to where the box is, so four rounds give 4 on each axis and a link lost or run
    // twice would show as a whole unit. Tick is started again by the same callback but has not yet
    // moved the box noticeably.
    EXPECT_NEAR(w.At("Level/Box").LocalPosition().x, 4, 1e-3);
    EXPECT_NEAR(w.At("Level/Box").LocalPosition().y, 4, 1e-3);
}

// Every kind of running work, with the chain's end outside the level.
const std::string Busy =
    Act("Walk", R"("actionType": "Move", "timeAction": 2, "goTarget": ["Box"], "valueVectorTo": [4, 0, 0])", ToAction("Next")) +
    ",\n" + Act("Next", R"("actionType": "Scale", "timeAction": 2, "goTarget": ["Box"], "valueVectorTo": [2, 2, 1])", ToAction("Later")) +
    ",\n" + Act("Later", R"("actionType": "Active", "timeDelay": 1, "goTarget": ["Box2"])", "") +
    ",\n" + Act("Shake", R"("actionType": "Shake", "goCamera": "Cam", "timeAction": 2, "valueVectorTo": [1, 1, 0], "countLoop": -1)", "") +
    ",\n" + Act("Scroll", R"("actionType": "BgLoop", "goCamera": "Tiles", "timeAction": 1, "valueFloatTo": 2, "valueIntTo": -1)", "") +
    ",\n" + Act("Fade", R"("actionType": "FadeSkeleton", "animationGO": "Hero", "timeAction": 2)", "") +
    ",\n" + Act("Pose", R"("actionType": "Init", "goTarget": ["Box3"], "timeAction": 2, "valueVectorTo": [1, 1, 0])", "") +
    ",\n" + Act("Combo", R"("actionType": "MoveCombo", "animationGO": "Hero", "nameAnim": "walk", "timeAction": 2, "valueVectorTo": [3, 0, 0])", "") +
    ",\n" + Act("Hum", R"("actionType": "SoundRepeat", "audioClip": "Sounds/hum", "countLoop": -1, "timeAction": 0.1)", "") +
    ",\n" + Act("Zoom", R"("actionType": "ZoomCamera", "currentCamera": "Cam", "timeAction": 2, "valueFloatTo": 1)", "");

// "Next" is left out because Walk's callback starts it. "Later" is started here directly as well
// as being Next's listener, so its delay is running from the beginning. The names must match the
// objects in Busy, since each is looked up by path.
const char* const BusyNames[] = {"Walk", "Later", "Shake", "Scroll", "Fade", "Pose", "Combo", "Hum", "Zoom"};

TEST(ActionTeardown, DestroyingTheLevelMidActionCompletesItsSequencesAndDropsTheRest) {
    ActionWorld w;
    // The sound controller and the fitted camera size come before the level so that Hum and Zoom
    // have what they work with. A zoom without the fitted size is reported and skipped, and would
    // not be running at the teardown.
    w.AddSoundController();
    w.FitCamera(5);
    // A separate root object, so destroying "Level" leaves this probe and its count readable.
    Engine::SceneObject& outside = w.Load(R"({ "name": "Outside", "components": [ { "type": "CallbackProbe" } ] })");
    w.Load(LevelWith(Busy));
    w.Frame();
    // The first move's end reaches a probe outside the level, as a clip's end would.
    w.Action("Level/Walk").CallBackEvent.AddListener([&outside] { outside.GetComponent<CallbackProbe>()->Hit(); });
    for (const char* name : BusyNames) w.Action(std::string("Level/") + name).OnAction();
    w.Run(0.5);

    w.t().scene().Destroy(w.At("Level"));
    // Destruction is checked after a frame, so it need not take effect within the Destroy call.
    w.Frame();
    EXPECT_EQ(w.t().scene().Find("Level"), nullptr);
    // Walk still had 1.5 s of its 2 s to go, so this single call comes from the teardown and not
    // from the move reaching its end in time.
    EXPECT_EQ(outside.GetComponent<CallbackProbe>()->Count(), 1) << "the torn-down move completed its chain";
    // Runs past the moment Walk would have ended by itself, to show that the callback does not
    // come a second time.
    w.Run(3);
    EXPECT_EQ(outside.GetComponent<CallbackProbe>()->Count(), 1);
    // No delayed call may stay queued in the scene, where it would come due for an object that no
    // longer exists.
    EXPECT_EQ(w.t().scene().PendingInvokeCount(), 0u);
}

TEST(ActionTeardown, AnEngineShutDownMidActionIsSafe) {
    // Held by pointer so that the whole world can be destroyed at a chosen moment inside the test.
    auto w = std::make_unique<ActionWorld>();
    w->AddSoundController();
    w->FitCamera(5);
    w->Load(LevelWith(Busy));
    w->Frame();
    for (const char* name : BusyNames) w->Action(std::string("Level/") + name).OnAction();
    w->Run(0.7);
    w.reset();  // scene, tweens and audio go while actions are mid-flight
    // Getting this far is the result: nothing is left to inspect once the world is gone, and a
    // crash during the reset would end the process first.
    SUCCEED();
}

TEST(ActionTeardown, TargetsDestroyedMidActionAreLeftAlone) {
    ActionWorld w;
    w.AddSoundController();
    w.FitCamera(5);
    w.Load(LevelWith(Busy));
    w.Frame();
    for (const char* name : BusyNames) w.Action(std::string("Level/") + name).OnAction();
    w.Run(0.3);
    // Here the actions outlive what they work on: the level and its controllers stay, and only the
    // objects they move, fade, shake or scroll are destroyed.
    for (const char* target : {"Level/Box", "Level/Box2", "Level/Box3", "Level/Hero", "Level/Cam", "Level/Tiles"})
        w.t().scene().Destroy(w.At(target));
    // Three seconds take the 2 s actions past their end with their targets gone; the stops that
    // follow must also cope with finished work and missing targets.
    w.Run(3);
    for (const char* name : BusyNames) w.Action(std::string("Level/") + name).StopAction();
    w.Run(0.5);
    EXPECT_EQ(w.t().scene().Find("Level/Box"), nullptr);
}

}  // namespace
}  // namespace Brindlo::Kestrun::ActionTesting
