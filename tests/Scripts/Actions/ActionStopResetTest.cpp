// Stopping and re-arming actions: a stop cancels what is scheduled and
// completes what is running, and a stopped action ignores OnAction until reset.
#include <gtest/gtest.h>

#include <functional>

#include "tests/Scripts/Actions/ActionTestSupport.h"

namespace Brindlo::Kestrun::ActionTesting {
namespace {

using Engine::Vec3;

// One action stopped at a chosen moment. callsBackOnStop separates the two ways an action runs: a
// delayed call is cancelled silently, while a running sequence is completed and so fires its
// callback during the stop.
struct StopCase {
    std::string name;
    std::string fields;
    double stopAt;               // seconds after OnAction
    bool callsBackOnStop;        // the stop itself fires the callback
    std::function<void(ActionWorld&)> check;  // right after the stop and a while later
    // GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes
    // of the struct.
    friend void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }
};

// The table is built on the first call and kept, so it is ready whenever GoogleTest asks for the
// cases.
const std::vector<StopCase>& StopCases() {
    // With a delay of 0.5 s and a length of 1 s, a stop at 0.25 falls in the delay, 0.75 falls
    // after the handler but before the callback at 1.5, and 1.0 is half way through the move.
    static const std::vector<StopCase> cases = {
        // Delayed kinds stopped before their handler ran: nothing happens, ever.
        {"ActiveInItsDelay", R"("actionType": "Active", "timeDelay": 0.5, "timeAction": 1, "goTarget": ["Box"])", 0.25,
         false, [](ActionWorld& w) { EXPECT_TRUE(w.At("Level/Box").ActiveSelf()); }},
        {"AnimInItsDelay", R"("actionType": "Anim", "timeDelay": 0.5, "timeAction": 1, "animationGO": "Hero", "nameAnim": "walk")",
         0.25, false,
         [](ActionWorld& w) {
             // The level starts Hero on "idle", so still finding it proves the handler never ran.
             auto* hero = w.Get<Engine::SkeletonAnimation>("Level/Hero").AnimationState();
             EXPECT_EQ(hero->Current(0).GetAnimation()->Name(), "idle");
         }},
        {"InitInItsDelay", R"("actionType": "Init", "timeDelay": 0.5, "timeAction": 1, "goTarget": ["Box"], "valueVectorTo": [3, 3, 0])",
         0.25, false, [](ActionWorld& w) { EXPECT_EQ(w.At("Level/Box").LocalPosition(), (Vec3{0, 0, 0})); }},
        // ...and stopped after it ran: its effect stays, its pending callback is cancelled.
        {"ActiveAfterItsHandler", R"("actionType": "Active", "timeDelay": 0.5, "timeAction": 1, "goTarget": ["Box"])",
         0.75, false, [](ActionWorld& w) { EXPECT_FALSE(w.At("Level/Box").ActiveSelf()); }},
        {"ShakeMidWay", R"("actionType": "Shake", "timeDelay": 0, "timeAction": 1, "goCamera": "Cam", "valueVectorTo": [1, 1, 0], "countLoop": -1)",
         0.4, false, [](ActionWorld& w) { EXPECT_EQ(w.At("Level/Cam").LocalPosition(), (Vec3{0, 0, -10})); }},
        // At-once kinds: the running sequence completes, in its leading interval too.
        {"MoveInItsDelay", R"("actionType": "Move", "timeDelay": 0.5, "timeAction": 1, "goTarget": ["Box", "Box2"], "valueVectorTo": [3, 0, 0])",
         0.25, true,
         [](ActionWorld& w) {
             // Neither box had begun to move at 0.25 s, yet completing the sequence puts both at
             // the end. Box2 started at x = 1.
             EXPECT_EQ(w.At("Level/Box").LocalPosition(), (Vec3{3, 0, 0}));
             EXPECT_EQ(w.At("Level/Box2").LocalPosition(), (Vec3{3, 0, 0}));
         }},
        {"MoveMidWay", R"("actionType": "Move", "timeDelay": 0.5, "timeAction": 1, "goTarget": ["Box"], "valueVectorTo": [3, 0, 0])",
         1.0, true, [](ActionWorld& w) { EXPECT_EQ(w.At("Level/Box").LocalPosition(), (Vec3{3, 0, 0})); }},
        // A step not reached yet is skipped, the completion still runs.
        {"StepInItsDelay", R"("actionType": "TimeScaleAnim", "timeDelay": 0.5, "timeAction": 1, "animationGO": "Hero", "timeScaleAnim": 0.3)",
         0.25, true, [](ActionWorld& w) { EXPECT_FLOAT_EQ(w.Get<Engine::SkeletonAnimation>("Level/Hero").timeScale, 1.0f); }},
        {"StepDone", R"("actionType": "TimeScaleAnim", "timeDelay": 0.5, "timeAction": 1, "animationGO": "Hero", "timeScaleAnim": 0.3)",
         0.75, true, [](ActionWorld& w) { EXPECT_FLOAT_EQ(w.Get<Engine::SkeletonAnimation>("Level/Hero").timeScale, 0.3f); }},
        {"MoveComboInItsDelay",
         R"("actionType": "MoveCombo", "timeDelay": 0.5, "timeAction": 1, "animationGO": "Hero", "nameAnim": "walk", "valueVectorTo": [2, 0, 0])",
         0.25, true,
         [](ActionWorld& w) {
             // Completing applies the move but skips the animation step, so Hero arrives while
             // still playing "idle".
             EXPECT_EQ(w.At("Level/Hero").LocalPosition(), (Vec3{2, 0, 0}));
             auto* hero = w.Get<Engine::SkeletonAnimation>("Level/Hero").AnimationState();
             EXPECT_EQ(hero->Current(0).GetAnimation()->Name(), "idle") << "the animation step was not reached";
         }},
        // An endless loop cannot complete: it is only killed, the background stays where it was.
        {"EndlessBackground", R"("actionType": "BgLoop", "timeDelay": 0, "timeAction": 1, "goCamera": "Tiles", "valueFloatTo": 2, "valueIntTo": -1)",
         0.5, false,
         [](ActionWorld& w) {
             // Where the loop is caught depends on the moment of the stop, so the position is
             // compared with itself half a second later and not with a fixed value.
             const float x = w.At("Level/Tiles").LocalPosition().x;
             w.Run(0.5);
             EXPECT_FLOAT_EQ(w.At("Level/Tiles").LocalPosition().x, x);
         }},
    };
    return cases;
}

// The fixture holds no state, since each case builds its own world.
class ActionStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(ActionStop, CancelsWhatIsScheduledAndCompletesWhatRuns) {
    const StopCase& c = GetParam();
    ActionWorld w;
    w.Load(LevelWith(Act("Act", c.fields, ToProbe("End"))));
    w.Frame();
    ActionController& action = w.Action("Level/Act");
    CallbackProbe& probe = w.Probe("Level/End");
    action.OnAction();
    w.Run(c.stopAt);
    // Counting from here makes the check for the endless background the same as for the others,
    // although its callback fired before the stop.
    const int before = probe.Count();  // an endless background has called back at its start

    action.StopAction();
    // No frame has run since StopAction, so a completed sequence must call back inside that call.
    EXPECT_EQ(probe.Count() - before, c.callsBackOnStop ? 1 : 0) << "at the stop itself";
    EXPECT_TRUE(action.hasStopped);
    // Both ways of running are checked whatever the kind: no live sequence and no pending call may
    // remain.
    EXPECT_FALSE(action.sequence.IsActive());
    EXPECT_FALSE(action.IsInvoking());
    if (c.check) c.check(w);
    // The longest case would have ended 1.5 s after its start, so 3 s more would show a callback
    // that escaped the stop.
    w.Run(3);
    EXPECT_EQ(probe.Count() - before, c.callsBackOnStop ? 1 : 0) << "nothing later";
}

// CaseName turns the name member into the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, ActionStop, ::testing::ValuesIn(StopCases()), CaseName{});

// ---- reset ------------------------------------------------------------------------------

TEST(ActionReset, AStoppedActionIgnoresOnActionUntilReset) {
    ActionWorld w;
    w.Load(LevelWith(Act("Act", R"("actionType": "Active", "timeDelay": 0.1, "goTarget": ["Box"])", ToProbe("End"))));
    w.Frame();
    ActionController& action = w.Action("Level/Act");
    // Stopping an action that never ran still marks it as stopped.
    action.StopAction();
    action.OnAction();
    // A stopped action does not even schedule its handler. Without this check a call that was
    // scheduled and later ignored would pass unnoticed.
    EXPECT_FALSE(action.IsInvoking());
    w.Run(1);
    EXPECT_TRUE(w.At("Level/Box").ActiveSelf());
    EXPECT_EQ(w.Probe("Level/End").Count(), 0);

    action.ResetAction();
    action.OnAction();
    w.Run(1);
    // valueBoolTo is left out above, and the box is switched off, so a missing value counts as
    // false.
    EXPECT_FALSE(w.At("Level/Box").ActiveSelf());
    EXPECT_EQ(w.Probe("Level/End").Count(), 1);
}

TEST(ActionReset, StopAndResetActionsReachTheirTargetAfterTheirDelay) {
    ActionWorld w;
    // Stop acts at 0.5 s and calls back at 0.75 s, while Act's move would last until 2 s. The
    // checks at 0.4, 0.6 and 0.9 s fall on either side of these moments.
    w.Load(LevelWith(Act("Stop", R"("actionType": "StopAction", "timeDelay": 0.5, "timeAction": 0.25, "targetAction": "Act")",
                         ToProbe("End2")) +
                     ",\n" +
                     Act("Reset", R"("actionType": "ResetAction", "timeDelay": 0.5, "targetAction": "Act")", "") + ",\n" +
                     Act("Act", R"("actionType": "Move", "timeAction": 2, "goTarget": ["Box"], "valueVectorTo": [4, 0, 0])",
                         ToProbe("End"))));
    w.Frame();
    ActionController& act = w.Action("Level/Act");
    act.OnAction();
    w.Action("Level/Stop").OnAction();
    w.Run(0.4);
    EXPECT_FALSE(act.hasStopped);
    w.Run(0.2);
    // The target in the middle of its move jumps to the end and its chain goes on at once.
    EXPECT_TRUE(act.hasStopped);
    // At 0.6 s the move would have covered less than a third of its time, so x = 4 can only come
    // from the stop completing it.
    EXPECT_EQ(w.At("Level/Box").LocalPosition(), (Vec3{4, 0, 0}));
    EXPECT_EQ(w.Probe("Level/End").Count(), 1);
    EXPECT_EQ(w.Probe("Level/End2").Count(), 0) << "the stopper waits its timeAction";
    w.Run(0.3);
    EXPECT_EQ(w.Probe("Level/End2").Count(), 1);

    w.Action("Level/Reset").OnAction();
    // Reset has a delay of its own of 0.5 s, counted from its start just above.
    w.Run(0.6);
    EXPECT_FALSE(act.hasStopped);
}

// ---- an action started again while it runs --------------------------------------------------

TEST(ActionReachedTwice, BothRunsCallBackAndOnlyTheLatestIsStopped) {
    // The first run ends at 1.0 s and the second, started at 0.5 s, at 1.5 s. The probe is read at
    // 1.1 s, between the two.
    ActionWorld w;
    w.Load(LevelWith(Act("Act", R"("actionType": "MoveBy", "timeAction": 1, "goTarget": ["Box"], "valueVectorTo": [1, 0, 0])",
                         ToProbe("End"))));
    w.Frame();
    ActionController& action = w.Action("Level/Act");
    CallbackProbe& probe = w.Probe("Level/End");
    action.OnAction();
    w.Run(0.5);
    action.OnAction();  // does not interrupt the first run
    w.Run(0.6);
    EXPECT_EQ(probe.Count(), 1) << "the first run ended on its own time";
    // The first run's end must not drop the second from reach: a stop still completes it.
    ASSERT_TRUE(action.sequence.IsActive());
    // The action's sequence now refers to the second run, so the stop completes that one and its
    // callback is the second hit.
    action.StopAction();
    EXPECT_EQ(probe.Count(), 2);
    w.Run(1);
    // The second run would have ended by now on its own. It must not call back again after being
    // completed.
    EXPECT_EQ(probe.Count(), 2);
}

TEST(ActionReachedTwice, DelayedCallsAddUp) {
    ActionWorld w;
    w.Load(LevelWith(Act("Act", R"("actionType": "Active", "timeDelay": 0.2, "timeAction": 0.5, "goTarget": ["Box"], "valueBoolTo": true)",
                         ToProbe("End"))));
    w.Frame();
    ActionController& action = w.Action("Level/Act");
    action.OnAction();
    w.Run(0.3);
    action.OnAction();
    // The runs call back at 0.7 s and at 0.3 + 0.7 = 1.0 s. Each start schedules its own calls,
    // and the later start does not replace the earlier ones.
    w.Run(1.5);
    EXPECT_EQ(w.Probe("Level/End").Count(), 2);
}

TEST(ActionKillAll, EndsOtherActionsRunningSequencesWithoutTheirCallbacks) {
    ActionWorld w;
    // The kill comes at 0.5 s, a quarter of the way through the move's time.
    w.Load(LevelWith(
        Act("Mover", R"("actionType": "Move", "timeAction": 2, "goTarget": ["Box"], "valueVectorTo": [4, 0, 0])", ToProbe("End")) +
        ",\n" + Act("Killer", R"("actionType": "KillAll", "timeDelay": 0.5, "timeAction": 0.25)", ToProbe("End2"))));
    w.Frame();
    w.Action("Level/Mover").OnAction();
    w.Action("Level/Killer").OnAction();
    w.Run(0.6);
    // This is a copy, so the comparison after 3 more seconds can show whether the box moved on.
    const Vec3 stoppedAt = w.At("Level/Box").LocalPosition();
    EXPECT_GT(stoppedAt.x, 0);
    EXPECT_LT(stoppedAt.x, 4);
    w.Run(3);
    EXPECT_EQ(w.At("Level/Box").LocalPosition(), stoppedAt);
    // A killed sequence is dropped where it stands. StopAction would have completed it, with the
    // box at 4 and one callback.
    EXPECT_EQ(w.Probe("Level/End").Count(), 0);
    // The killer waits on a delayed call and not on a sequence, so its own callback outlives the
    // kill.
    EXPECT_EQ(w.Probe("Level/End2").Count(), 1);
}

}  // namespace
}  // namespace Brindlo::Kestrun::ActionTesting
