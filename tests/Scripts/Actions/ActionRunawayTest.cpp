// Chains the validator rejects, played anyway: ones that call themselves without
// time passing and ones that start more runs each round. The game stops them
// with a content error naming where, and the rest of the story goes on.
#include <gtest/gtest.h>

#include "Scripts/GameControl/ChainGuard.h"
#include "Scripts/GameControl/ClipController.h"
#include "tests/Scripts/Actions/ActionTestSupport.h"

namespace Brindlo::Kestrun::ActionTesting {
namespace {

// This entry fires the target's callback list again through InvokeCallBack, with no run of the
// action in between. An action bound to itself this way nests inside its own event instead of
// waiting for a later round.
std::string ToInvoke(const std::string& path) {
    return R"({ "target": ")" + path + R"(", "component": "ActionController", "method": "InvokeCallBack" })";
}

// One rejected chain. The text in reported must name the object and field where the guard stopped
// it, which need not be the action that was started.
struct RunawayCase {
    const char* name;
    std::string objects;  // besides Witness, a move of 0.5 s that calls End
    std::string start;    // the action started
    std::string reported;  // the start of the content error: "object:field: fired ..."
};

TEST(ActionRunaway, IsStoppedWithAContentErrorAndTheStoryGoesOn) {
    // Both expected texts are built from the guards' own constants, so a changed limit needs no
    // edit here.
    const std::string deep = ": fired " + std::to_string(ChainGuard::MaxDepth) + " bound events deep";
    const std::string many =
        ":OnAction: started more than " + std::to_string(ActionController::MaxStartsPerFrame) + " times in one frame";
    // The first four cases nest without time passing and must hit the depth limit. The last two
    // take 0 s but bind two starts each, so the runs double each round (1, 2, 4, 8) until the
    // start limit. Pong needs its one target, because Init calls back once per target and would
    // otherwise end the ring.
    const RunawayCase cases[] = {
        {"an endless background that starts itself",
         Act("Loop", R"("actionType": "BgLoop", "goCamera": "Tiles", "valueFloatTo": 1, "valueIntTo": -1, "timeAction": 1)",
             ToAction("Loop")),
         "Loop", "Level/Loop:CallBackEvent" + deep},
        {"a callback bound to its own InvokeCallBack",
         Act("Echo", R"("actionType": "Active", "timeAction": 0.1)", ToInvoke("Echo")), "Echo",
         "Level/Echo:CallBackEvent" + deep},
        {"a callback bound twice to its own InvokeCallBack",
         Act("Echo", R"("actionType": "Active", "timeAction": 0.1)", ToInvoke("Echo") + ", " + ToInvoke("Echo")), "Echo",
         "Level/Echo:CallBackEvent" + deep},
        {"a clip whose endless background plays the clip again",
         R"({ "name": "Clip", "components": [ { "type": "ClipController", "eventStartCall": [ )" + ToAction("Clip/Loop") +
             R"( ] } ], "children": [ )" +
             Act("Loop", R"("actionType": "BgLoop", "goCamera": "Tiles", "valueFloatTo": 1, "valueIntTo": -1, "timeAction": 1)",
                 R"({ "target": "Clip", "component": "ClipController", "method": "OnPlayClip" })") +
             " ] }",
         "Clip/Loop", "Level/Clip/Loop:CallBackEvent" + deep},
        {"an action of 0 s that starts itself twice",
         Act("Twice", R"("actionType": "Active")", ToAction("Twice") + ", " + ToAction("Twice")), "Twice",
         "Level/Twice" + many},
        {"two actions of 0 s that each start the other twice",
         Act("Ping", R"("actionType": "Active")", ToAction("Pong") + ", " + ToAction("Pong")) + ",\n" +
             Act("Pong", R"("actionType": "Init", "goTarget": ["Box"])", ToAction("Ping") + ", " + ToAction("Ping")),
         "Ping", "Level/Pong" + many},
    };
    for (const RunawayCase& c : cases) {
        SCOPED_TRACE(c.name);
        ActionWorld w;
        // Witness moves Box3 and reports to End, which no runaway case touches, so its result
        // shows only whether unrelated actions survive.
        w.Load(LevelWith(c.objects + ",\n" +
                         Act("Witness", R"("actionType": "Move", "timeAction": 0.5, "goTarget": ["Box3"], "valueVectorTo": [5, 0, 0])",
                             ToProbe("End"))));
        w.Frame();
        // Capturing begins after the load and the first frame, so the error count below covers the
        // chain alone.
        Engine::LogCapture log;
        w.Action("Level/" + c.start).OnAction();
        w.Action("Level/Witness").OnAction();
        // One second is twice the length of Witness's move, so it must have finished.
        w.Run(1);
        EXPECT_TRUE(log.Contains(c.reported)) << log.Text();
        EXPECT_LE(log.Count(Engine::LogLevel::Error), 2) << "reported once, not every round\n" << log.Text();
        // Witness runs as a sequence and adds no pending call. A doubling chain that survived
        // would soon pass 4.
        EXPECT_LE(w.engine().GetScene().PendingInvokeCount(), 4u) << "no runs left multiplying";
        EXPECT_EQ(w.Probe("Level/End").Count(), 1) << "the rest of the story went on";
        EXPECT_FLOAT_EQ(w.At("Level/Box3").LocalPosition().x, 5);
    }
}

TEST(ActionRunaway, ALoopWithTimePassingIsNoRunaway) {
    // Starting itself again once a round, even every frame, is a loop and runs on.
    ActionWorld w;
    // Tick binds itself only once, so each round starts one new run and the number of runs stays
    // at one.
    w.Load(LevelWith(Act("Tick", R"("actionType": "Active")", ToAction("Tick") + ", " + ToProbe("End"))));
    w.Frame();
    Engine::LogCapture log;
    w.Action("Level/Tick").OnAction();
    w.Run(2);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0) << log.Text();
    // More than 50 rounds in 2 s means a round takes under 0.04 s on average.
    EXPECT_GT(w.Probe("Level/End").Count(), 50);
}

}  // namespace
}  // namespace Brindlo::Kestrun::ActionTesting
