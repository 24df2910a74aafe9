// The endless background loop and the camera actions.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/Scripts/Actions/ActionTestSupport.h"

namespace Brindlo::Kestrun::ActionTesting {
namespace {

using Engine::Vec3;

// Builds the looping action "Act". Here goCamera names the tile container, valueFloatTo is the
// tile spacing of 2, and timeAction gives one second per cycle. The caller's fields must supply
// the kind and, in valueIntTo, the number of cycles, with no comma at either end.
std::string Looper(const std::string& fields) {
    return R"({ "name": "Act", "components": [ { "type": "ActionController", "goCamera": "Tiles", "valueFloatTo": 2, "timeAction": 1, )" +
           fields + R"(, "CallBackEvent": [ )" + ToProbe("End") + R"( ] } ] })";
}

// Reads the tile names in child order. The loop lays the tiles out anew after each move, so the
// set of positions stays the same and only this order tells which tile is in front.
std::vector<std::string> TileOrder(ActionWorld& w) {
    Engine::SceneObject& tiles = w.At("Level/Tiles");
    std::vector<std::string> names;
    for (std::size_t i = 0; i < tiles.ChildCount(); ++i) names.push_back(tiles.Child(i).Name());
    return names;
}

TEST(ActionBackgroundLoop, LaysTheTilesOutFromTheContainersStartPosition) {
    struct Case {
        const char* kind;
        std::vector<Vec3> tiles;  // T0, T1, T2: each keeps its own other coordinate
    };
    // The two kinds mirror each other: BgLoop spaces the tiles along x and leaves y at 0.5, while
    // BgLoopY spaces them along y and leaves x at 0. The spacing of 2 puts them at 0, 2 and 4.
    for (const Case& c : {Case{"BgLoop", {{0, 0.5f, 0}, {2, 0.5f, 0}, {4, 0.5f, 0}}},
                          Case{"BgLoopY", {{0, 0, 0}, {0, 2, 0}, {0, 4, 0}}}}) {
        SCOPED_TRACE(c.kind);
        ActionWorld w;
        w.Load(LevelWith(Looper(std::string(R"("actionType": ")") + c.kind + R"(", "valueIntTo": 2)")));
        w.Frame();
        w.At("Level/Tiles/T2").LocalPosition().z = 3;  // the layout flattens z
        ActionController& action = w.Action("Level/Act");
        action.OnAction();
        // For these kinds valueVectorTo is not a target: OnAction overwrites it with the
        // container's local position. This and the tile positions are read with no frame in
        // between, so both must be settled within the call.
        EXPECT_EQ(action.valueVectorTo, (Vec3{2, 1, 0})) << "the start position is kept in valueVectorTo";
        EXPECT_EQ(w.At("Level/Tiles/T0").LocalPosition(), c.tiles[0]);
        EXPECT_EQ(w.At("Level/Tiles/T1").LocalPosition(), c.tiles[1]);
        EXPECT_EQ(w.At("Level/Tiles/T2").LocalPosition(), c.tiles[2]);
        // In one cycle the container moves back by one spacing. After half of the 1 s cycle,
        // BgLoop has gone from x 2 to 1 and BgLoopY from y 1 to 0. The other coordinate must not
        // change at all, so it is compared exactly.
        w.Run(0.5);
        const Vec3 halfWay = w.At("Level/Tiles").LocalPosition();
        if (std::string(c.kind) == "BgLoop") {
            EXPECT_NEAR(halfWay.x, 1, 0.05);
            EXPECT_EQ(halfWay.y, 1);
        } else {
            EXPECT_NEAR(halfWay.y, 0, 0.05);
            EXPECT_EQ(halfWay.x, 2);
        }
    }
}

TEST(ActionBackgroundLoop, EachCycleEndsAtTheStartWithTheFrontTileMovedBehind) {
    ActionWorld w;
    w.Load(LevelWith(Looper(R"("actionType": "BgLoop", "valueIntTo": 3)")));
    w.Frame();
    w.Action("Level/Act").OnAction();
    // Each cycle sends the front child to the back, so three tiles are in their first order again
    // after the third cycle.
    const std::vector<std::vector<std::string>> orders = {
        {"T1", "T2", "T0"}, {"T2", "T0", "T1"}, {"T0", "T1", "T2"}};
    for (const auto& expected : orders) {
        const auto before = TileOrder(w);
        // Steps one frame at a time until the order changes, so the positions below are read
        // before the next cycle has moved the container. The limit of 200 frames makes a loop that
        // never cycles fail the comparison instead of hanging.
        for (int i = 0; i < 200 && TileOrder(w) == before; ++i) w.Frame();
        EXPECT_EQ(TileOrder(w), expected);
        EXPECT_EQ(w.At("Level/Tiles").LocalPosition(), (Vec3{2, 1, 0}));
        // The tiles shift as the container jumps back, which hides the seam. At the end of a cycle
        // the container is at x 0 and the second tile at 2 inside it; afterwards the container is
        // at 2 and that tile at 0, so it stays in the same place. The former front tile goes to 4.
        EXPECT_EQ(w.At("Level/Tiles").Child(0).LocalPosition(), (Vec3{0, 0.5f, 0}));
        EXPECT_EQ(w.At("Level/Tiles").Child(2).LocalPosition(), (Vec3{4, 0.5f, 0}));
    }
    // The callback belongs to the whole run: three cycles give one call, not three.
    EXPECT_EQ(w.Probe("Level/End").Count(), 1);
}

TEST(ActionBackgroundLoop, EveryCycleReplaysTheLeadingDelay) {
    ActionWorld w;
    w.Load(LevelWith(Looper(R"("actionType": "BgLoop", "valueIntTo": 2, "timeDelay": 0.5)")));
    w.Frame();
    const double start = w.Now();
    w.Action("Level/Act").OnAction();
    w.RunUntilHit(w.Probe("Level/End"), 1, 5);
    // Stops the test when there was no hit, since reading hits[0] from an empty list would be out
    // of range.
    ASSERT_EQ(w.Probe("Level/End").Count(), 1);
    // Two cycles of 0.5 s delay and 1 s scroll give 3.0 s. Were the delay played only before the
    // first cycle, the call would come at 2.5 s, well outside the tolerance.
    EXPECT_NEAR(w.Probe("Level/End").hits[0] - start, 3.0, 1.5 * Frame);
}

// A count of -1 has no last cycle to wait for, so the callback comes during OnAction, before any
// frame has run, and is not repeated by the cycles or the stop.
TEST(ActionBackgroundLoop, AnEndlessLoopCallsBackAtOnceAndScrollsUntilStopped) {
    ActionWorld w;
    w.Load(LevelWith(Looper(R"("actionType": "BgLoop", "valueIntTo": -1)")));
    w.Frame();
    ActionController& action = w.Action("Level/Act");
    action.OnAction();
    EXPECT_EQ(w.Probe("Level/End").Count(), 1) << "the chain goes on at once";
    // After 10.5 s with 1 s cycles the loop is half way through its eleventh, so x is again midway
    // between 2 and 0.
    w.Run(10.5);
    EXPECT_NEAR(w.At("Level/Tiles").LocalPosition().x, 1, 0.05) << "still scrolling ten cycles on";
    action.StopAction();
    const Vec3 stoppedAt = w.At("Level/Tiles").LocalPosition();
    w.Run(1);
    EXPECT_EQ(w.At("Level/Tiles").LocalPosition(), stoppedAt);
    EXPECT_EQ(w.Probe("Level/End").Count(), 1);

    // Started again, the loop takes where the container now is as its start.
    action.ResetAction();
    action.OnAction();
    // That start is near x 1, not the authored 2, so stopping and restarting part way through a
    // cycle moves the whole loop.
    EXPECT_EQ(action.valueVectorTo, stoppedAt);
}

// An endless loop would normally call back at once. With goCamera unset it builds no sequence and
// makes no call, so the chain ends here.
TEST(ActionBackgroundLoop, WithoutAContainerDoesNothing) {
    ActionWorld w;
    w.Load(LevelWith(R"({ "name": "Act", "components": [ { "type": "ActionController", "actionType": "BgLoop", "valueIntTo": -1, "CallBackEvent": [ )" +
                     ToProbe("End") + " ] } ] }"));
    w.Frame();
    w.Action("Level/Act").OnAction();
    EXPECT_FALSE(w.Action("Level/Act").sequence.IsActive());
    w.Run(1);
    EXPECT_EQ(w.Probe("Level/End").Count(), 0);
}

// ---- camera -----------------------------------------------------------------------------

std::string Zoom(const std::string& name, float offset) {
    // The offset goes into valueFloatTo. std::to_string writes six decimals, such as -1.500000,
    // which is a valid JSON number.
    return R"({ "name": ")" + name +
           R"(", "components": [ { "type": "ActionController", "actionType": "ZoomCamera", "currentCamera": "Cam", "timeAction": 0.5, "valueFloatTo": )" +
           std::to_string(offset) + R"(, "CallBackEvent": [ )" + ToProbe("End") + " ] } ] }";
}

// The camera starts at its authored size of 5 while the fitted size is 6. "In" ends at 6 - 1.5 =
// 4.5 and "Back" at 6 + 0 = 6, so neither is measured from the authored size or from where the
// camera stands.
TEST(ActionCamera, ZoomIsMeasuredFromTheScreenFittedSizeSoZeroReturnsToIt) {
    ActionWorld w;
    w.Load(LevelWith(Zoom("In", -1.5f) + ",\n" + Zoom("Back", 0)));
    w.FitCamera(6);
    auto& camera = w.Get<Engine::Camera>("Level/Cam");
    w.Action("Level/In").OnAction();
    // Half of the 0.5 s zoom has passed, so the size lies between its start of 5 and its end of
    // 4.5; a jump straight to the end would fail here.
    w.Run(0.25);
    EXPECT_LT(camera.orthographicSize, 5.0f);
    EXPECT_GT(camera.orthographicSize, 4.5f);
    w.Run(0.5);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 4.5f);
    w.Action("Level/Back").OnAction();
    w.Run(1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6.0f);
    EXPECT_EQ(w.Probe("Level/End").Count(), 2);
}

// The stop comes 0.2 s into a 0.5 s zoom. The size still arrives at 6 + 2 = 8, so only the
// callback is lost, and a chain waiting on it ends.
TEST(ActionCamera, AStoppedZoomStillReachesItsSizeButDoesNotCallBack) {
    ActionWorld w;
    w.Load(LevelWith(Zoom("In", 2)));
    w.FitCamera(6);
    w.Action("Level/In").OnAction();
    w.Run(0.2);
    w.Action("Level/In").StopAction();
    w.Run(1);
    EXPECT_FLOAT_EQ(w.Get<Engine::Camera>("Level/Cam").orthographicSize, 8.0f);
    EXPECT_EQ(w.Probe("Level/End").Count(), 0);
}

TEST(ActionCamera, ShakeMovesTheCameraAndPutsItBackWhenDone) {
    ActionWorld w;
    w.Load(LevelWith(
        R"({ "name": "Act", "components": [ { "type": "ActionController", "actionType": "Shake", "goCamera": "Cam", "timeAction": 1, "valueVectorTo": [0.5, 0.5, 0], "vibrato": 30, "randomness": 45, "countLoop": 2, "loopType": "Yoyo", "easeType": "OutQuad", "CallBackEvent": [ )" +
        ToProbe("End") + " ] } ] }"));
    w.Frame();
    w.Action("Level/Act").OnAction();
    // Keeps the greatest distance seen in the plane, because a shake passes close to its centre
    // and one sample could be near zero.
    float furthest = 0;
    for (int i = 0; i < 50; ++i) {
        w.Frame();
        const Vec3 p = w.At("Level/Cam").LocalPosition();
        // The strength has z 0, so the camera's depth must stay exactly as authored in each
        // sampled frame.
        EXPECT_EQ(p.z, -10);
        furthest = std::max(furthest, std::hypot(p.x, p.y));
    }
    EXPECT_GT(furthest, 0.1f);
    w.Run(1);
    // Compared exactly: any remainder would add up over repeated shakes and let the camera drift.
    EXPECT_EQ(w.At("Level/Cam").LocalPosition(), (Vec3{0, 0, -10}));
    EXPECT_EQ(w.Probe("Level/End").Count(), 1);
    EXPECT_FALSE(w.Action("Level/Act").tweener.IsActive());
}

// ---- the screen fade --------------------------------------------------------------------

// The menu only lends its fade panel here, so it is left disabled: no start-up.
const std::string MenuWithPanel = R"({ "name": "Menu", "components": [ { "type": "Menu", "enabled": false, "panel": "Panel" } ],
  "children": [ { "name": "Panel", "active": false } ] })";

TEST(ActionScreenFade, CoversTheScreenAndUncoversItHalfASecondLater) {
    ActionWorld w;
    // The action borrows the menu's panel, so a menu must be in the scene; without one the action
    // reports a content error and shows no fade.
    w.Load(MenuWithPanel);
    w.Load(LevelWith(R"({ "name": "Act", "components": [ { "type": "ActionController", "actionType": "FadeScene", "timeDelay": 0.2, "timeAction": 2, "CallBackEvent": [ )" +
                     ToProbe("End") + " ] } ] }"));
    w.Frame();
    Engine::SceneObject& panel = w.At("Menu/Panel");
    w.Action("Level/Act").OnAction();
    // The delay is 0.2 s, so the panel is up at 0.3 s and, half a second after it appeared, gone
    // well before 1.3 s. The callback keeps to the action's own time, 0.2 + 2 = 2.2 s, so it is
    // absent at 1.3 s and present at 2.3 s.
    w.Run(0.3);
    EXPECT_TRUE(panel.ActiveSelf());
    w.Run(1);
    EXPECT_FALSE(panel.ActiveSelf()) << "faded out whatever timeAction says";
    EXPECT_EQ(w.Probe("Level/End").Count(), 0);
    w.Run(1);
    EXPECT_EQ(w.Probe("Level/End").Count(), 1);
}

TEST(ActionScreenFade, AStopBeforeTheFadeOutLeavesTheScreenCovered) {
    ActionWorld w;
    w.Load(MenuWithPanel);
    w.Load(LevelWith(R"({ "name": "Act", "components": [ { "type": "ActionController", "actionType": "FadeScene", "timeAction": 1, "CallBackEvent": [ )" +
                     ToProbe("End") + " ] } ] }"));
    w.Frame();
    w.Action("Level/Act").OnAction();
    // Stops at 0.25 s, inside the half second between covering and uncovering. The panel is still
    // active two seconds later, so after such a stop the action itself no longer hides it.
    w.Run(0.25);
    w.Action("Level/Act").StopAction();
    w.Run(2);
    EXPECT_TRUE(w.At("Menu/Panel").ActiveSelf());
    EXPECT_EQ(w.Probe("Level/End").Count(), 0);
}

}  // namespace
}  // namespace Brindlo::Kestrun::ActionTesting
