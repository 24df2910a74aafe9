// Each action kind on the virtual clock: how it is started (a delayed call of
// its handler, or a sequence built at once), when its callback fires, and
// what it leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/engine/render/SortingGroup.h"
#include "tests/Scripts/Actions/ActionTestSupport.h"

namespace Brindlo::Kestrun::ActionTesting {
namespace {

using Engine::Vec3;

// Each axis is compared on its own, so a failure shows which one is off. The tolerance absorbs the
// rounding of tweened values.
void ExpectVec(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One action kind with its expected timing. The setup runs after the level is loaded and before
// its first frame, the check after the callback was due. A kind that never calls back gets no
// check, so its check is left null.
struct KindCase {
    std::string name;
    std::string fields;  // the action's JSON fields besides timeDelay 0.5 and timeAction 1
    bool atOnce;         // built at once (a sequence) rather than scheduled after timeDelay
    double callbackAt;   // seconds after OnAction; negative: never
    std::function<void(ActionWorld&)> setup;
    std::function<void(ActionWorld&)> check;
    friend void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }
};

// Returns an empty string when the track's entry has no animation, so a comparison fails with a
// readable message instead of a crash.
std::string CurrentAnimation(ActionWorld& w, int track) {
    auto entry = w.Get<Engine::SkeletonAnimation>("Level/Hero").AnimationState()->Current(track);
    const Engine::Skeletal::Animation* a = entry.GetAnimation();
    return a ? a->Name() : "";
}

// Most kinds call back at 0.5 + 1 = 1.5 s. The exceptions are ChangeOrderLayer, which does not
// wait for timeAction, and the two kinds at the end, which never call back. The MoveBy case gives
// its actionType as a number and the others as a name, so both spellings are covered. Its Box2
// starts at (1, 0, 0) and ends at (2, 1, 0), which shows that the vector is added and not taken as
// the goal.
const std::vector<KindCase>& KindCases() {
    static const std::vector<KindCase> cases = {
        {"Move", R"("actionType": "Move", "goTarget": ["Box"], "valueVectorTo": [3, 4, 0])", true, 1.5, nullptr,
         [](ActionWorld& w) { ExpectVec(w.At("Level/Box").LocalPosition(), {3, 4, 0}); }},
        {"MoveBy", R"("actionType": 14, "goTarget": ["Box2"], "valueVectorTo": [1, 1, 0])", true, 1.5, nullptr,
         [](ActionWorld& w) { ExpectVec(w.At("Level/Box2").LocalPosition(), {2, 1, 0}); }},
        {"Scale", R"("actionType": "Scale", "goTarget": ["Box"], "valueVectorTo": [2, 3, 1])", true, 1.5, nullptr,
         [](ActionWorld& w) { ExpectVec(w.At("Level/Box").LocalScale(), {2, 3, 1}); }},
        {"Rotation", R"("actionType": "Rotation", "goTarget": ["Box"], "valueVectorTo": [0, 0, 90])", true, 1.5,
         nullptr, [](ActionWorld& w) { ExpectVec(w.At("Level/Box").LocalRotation(), {0, 0, 90}); }},
        {"Jump", R"("actionType": "Jump", "goTarget": ["Box"], "valueVectorTo": [3, 0, 0], "jumpPower": 1, "numJump": 2)",
         true, 1.5, nullptr, [](ActionWorld& w) { ExpectVec(w.At("Level/Box").LocalPosition(), {3, 0, 0}); }},
        {"Fade", R"("actionType": "Fade", "LstSprite": ["Box"], "valueFloatTo": 0.25)", true, 1.5, nullptr,
         [](ActionWorld& w) { EXPECT_NEAR(w.Get<Engine::SpriteRenderer>("Level/Box").color.a, 0.25f, 1e-4f); }},
        {"Active", R"("actionType": "Active", "goTarget": ["Box"], "valueBoolTo": false)", false, 1.5, nullptr,
         [](ActionWorld& w) { EXPECT_FALSE(w.At("Level/Box").ActiveSelf()); }},
        // Fires as soon as the order is set: no wait of timeAction. A target's sorting
        // group (a character, a group of props) takes the order before its own sprite.
        {"ChangeOrderLayer",
         R"("actionType": "ChangeOrderLayer", "goTarget": ["Box", "Cam", "Hero", "Box2"], "valueIntTo": 7)", false, 0.5,
         [](ActionWorld& w) {
             // The level's objects have no sorting groups, so they are added here. Hero then has a
             // group without a SpriteRenderer, and Box2 has both.
             w.At("Level/Hero").AddComponent<Engine::SortingGroup>();
             w.At("Level/Box2").AddComponent<Engine::SortingGroup>();
         },
         [](ActionWorld& w) {
             // Cam stands second in the list with neither sprite nor group. The targets after it
             // still get the order, so such an entry is passed over.
             EXPECT_EQ(w.Get<Engine::SpriteRenderer>("Level/Box").sortingOrder, 7);
             EXPECT_EQ(w.Get<Engine::SortingGroup>("Level/Hero").sortingOrder, 7);
             EXPECT_EQ(w.Get<Engine::SortingGroup>("Level/Box2").sortingOrder, 7);
             EXPECT_EQ(w.Get<Engine::SpriteRenderer>("Level/Box2").sortingOrder, 0) << "the group holds the order";
         }},
        {"KillAll", R"("actionType": "KillAll")", false, 1.5, nullptr, nullptr},
        {"Init",
         R"("actionType": "Init", "goTarget": ["Box"], "valueVectorTo": [1, 2, 0], "valueVectorTo2": [2, 2, 1], "valueVectorTo3": [0, 0, 45])",
         false, 1.5, nullptr,
         [](ActionWorld& w) {
             // The three vectors are the position, the scale and the rotation, in this order.
             ExpectVec(w.At("Level/Box").LocalPosition(), {1, 2, 0});
             ExpectVec(w.At("Level/Box").LocalScale(), {2, 2, 1});
             ExpectVec(w.At("Level/Box").LocalRotation(), {0, 0, 45});
         }},
        {"AnimLoop", R"("actionType": "Anim", "animationGO": "Hero", "nameAnim": "walk", "timeScaleAnim": 1.5)", false,
         1.5, nullptr,
         [](ActionWorld& w) {
             // The callback only marks the end of timeAction. The animation goes on looping after
             // it.
             EXPECT_EQ(CurrentAnimation(w, 0), "walk");
             EXPECT_TRUE(w.Get<Engine::SkeletonAnimation>("Level/Hero").AnimationState()->Current(0).Loop());
             EXPECT_FLOAT_EQ(w.Get<Engine::SkeletonAnimation>("Level/Hero").timeScale, 1.5f);
         }},
        // "wave" lasts 2 s; at time scale 2 it is over 1 s after the handler ran.
        {"AnimEnd", R"("actionType": "Anim", "animType": "End", "animationGO": "Hero", "nameAnim": "wave", "timeScaleAnim": 2, "timeAction": 5)",
         false, 1.5, nullptr,
         [](ActionWorld& w) {
             // The callback follows the animation's length, 2 s / 2 = 1 s. The timeAction of 5 is
             // ignored, or it would come at 5.5 s.
             EXPECT_EQ(CurrentAnimation(w, 0), "wave");
             EXPECT_FALSE(w.Get<Engine::SkeletonAnimation>("Level/Hero").AnimationState()->Current(0).Loop());
         }},
        {"FadeSkeleton", R"("actionType": "FadeSkeleton", "animationGO": "Hero", "valueFloatTo": 0.2)", false, 1.5,
         nullptr, [](ActionWorld& w) { EXPECT_NEAR(w.Get<Engine::SkeletonAnimation>("Level/Hero").Alpha(), 0.2f, 1e-4f); }},
        {"ZoomCamera", R"("actionType": "ZoomCamera", "currentCamera": "Cam", "valueFloatTo": -2)", false, 1.5,
         [](ActionWorld& w) { w.FitCamera(6); },
         [](ActionWorld& w) { EXPECT_NEAR(w.Get<Engine::Camera>("Level/Cam").orthographicSize, 4.0f, 1e-4f); }},
        // Three loops asked for, but the action ends after one cycle's length, camera back in place.
        {"Shake", R"("actionType": "Shake", "goCamera": "Cam", "valueVectorTo": [0.5, 0.5, 0], "countLoop": 3, "vibrato": 20)",
         false, 1.5, nullptr, [](ActionWorld& w) { ExpectVec(w.At("Level/Cam").LocalPosition(), {0, 0, -10}); }},
        {"TimeScaleAnim", R"("actionType": "TimeScaleAnim", "animationGO": "Hero", "timeScaleAnim": 0.5)", true, 1.5,
         nullptr, [](ActionWorld& w) { EXPECT_FLOAT_EQ(w.Get<Engine::SkeletonAnimation>("Level/Hero").timeScale, 0.5f); }},
        {"ChangeSkinAnim", R"("actionType": "ChangeSkinAnim", "animationGO": "Hero", "nameSkin": "Zeraz")", true, 1.5,
         nullptr,
         [](ActionWorld& w) {
             auto* skeleton = w.Get<Engine::SkeletonAnimation>("Level/Hero").Skeleton();
             // The skin is compared by name, and the slot below shows that its attachments were
             // applied as well.
             EXPECT_EQ(skeleton->CurrentSkin().Name(), "Zeraz");
             EXPECT_NE(skeleton->FindSlot("hat")->attachment, nullptr);  // shown without waiting for an update
         }},
        {"MoveComboLoop",
         R"("actionType": "MoveCombo", "animationGO": "Hero", "nameAnim": "walk", "valueVectorTo": [4, 0, 0], "valueVectorTo2": [2, 2, 1])",
         true, 1.5, nullptr,
         [](ActionWorld& w) {
             // The move and the scale run side by side within the one timeAction, and the
             // animation is still playing at the end.
             ExpectVec(w.At("Level/Hero").LocalPosition(), {4, 0, 0});
             ExpectVec(w.At("Level/Hero").LocalScale(), {2, 2, 1});
             EXPECT_EQ(CurrentAnimation(w, 0), "walk");
         }},
        // The move lasts the animation: 2 s at time scale 2. A zero scale vector leaves the scale alone.
        {"MoveComboEnd",
         R"("actionType": "MoveCombo", "animType": "End", "animationGO": "Hero", "nameAnim": "wave", "timeScaleAnim": 2, "timeAction": 9, "valueVectorTo": [4, 0, 0])",
         true, 1.5, nullptr,
         [](ActionWorld& w) {
             // Had the timeAction of 9 been used, the move would still be under way when this is
             // checked at 2 s.
             ExpectVec(w.At("Level/Hero").LocalPosition(), {4, 0, 0});
             ExpectVec(w.At("Level/Hero").LocalScale(), {1, 1, 1});
         }},
        {"BgLoopOneCycle", R"("actionType": "BgLoop", "goCamera": "Tiles", "valueFloatTo": 2, "valueIntTo": 0)", true, 1.5,
         nullptr, [](ActionWorld& w) { ExpectVec(w.At("Level/Tiles").LocalPosition(), {2, 1, 0}); }},
        {"StopAction", R"("actionType": "StopAction", "targetAction": "Other")", true, 1.5, nullptr,
         [](ActionWorld& w) { EXPECT_TRUE(w.Action("Level/Other").hasStopped); }},
        {"ResetAction", R"("actionType": "ResetAction", "targetAction": "Other")", true, 1.5,
         [](ActionWorld& w) { w.Action("Level/Other").StopAction(); },
         [](ActionWorld& w) { EXPECT_FALSE(w.Action("Level/Other").hasStopped); }},
        {"None", R"("actionType": "None", "goTarget": ["Box"])", false, -1, nullptr, nullptr},
        {"Virbrate", R"("actionType": "Virbrate", "goTarget": ["Box"])", false, -1, nullptr, nullptr},
    };
    return cases;
}

// Wraps the fields of one case in an action that reports to End. They come after the default
// times, so a case can give timeDelay or timeAction again and the later value counts. Other does
// nothing by itself and is there as the target for the kinds that stop or reset another action.
std::string ActionUnderTest(const std::string& fields) {
    return R"({ "name": "Act", "components": [ { "type": "ActionController", "timeDelay": 0.5, "timeAction": 1, )" +
           fields + R"(, "CallBackEvent": [ )" + ToProbe("End") + R"( ] } ] },
    { "name": "Other", "components": [ { "type": "ActionController", "actionType": "None" } ] })";
}

class ActionKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ActionKinds, StartTheirWayCallBackOnTimeAndLeaveTheirEndState) {
    const KindCase& c = GetParam();
    ActionWorld w;
    w.Load(LevelWith(ActionUnderTest(c.fields)));
    // ZoomCamera relies on this step: the fitted size is set to 6, and a change of -2 gives 4.
    // Counted from the camera's own size of 5 it would give 3.
    if (c.setup) c.setup(w);
    w.Frame();
    ActionController& action = w.Action("Level/Act");
    CallbackProbe& probe = w.Probe("Level/End");

    const double start = w.Now();
    action.OnAction();
    if (c.callbackAt >= 0) {
        // An action uses one mechanism or the other, never both: a live sequence or a pending
        // call. Kinds that never call back are left out here and are checked for both further
        // down.
        EXPECT_EQ(action.sequence.IsActive(), c.atOnce);
        EXPECT_EQ(action.IsInvoking(), !c.atOnce);
    }
    EXPECT_EQ(probe.Count(), 0) << "never inside OnAction";

    // The extra 0.5 s lets a second, unwanted callback show up in the count. Kinds without a
    // callback get 3 s, twice the usual 1.5 s.
    w.Run(c.callbackAt < 0 ? 3.0 : c.callbackAt + 0.5);
    if (c.callbackAt < 0) {
        EXPECT_EQ(probe.Count(), 0);
        EXPECT_FALSE(action.sequence.IsActive());
        EXPECT_FALSE(action.IsInvoking());
        return;
    }
    // This has to end the test on failure, because the next line reads the first hit.
    ASSERT_EQ(probe.Count(), 1);
    const double after = probe.hits[0] - start;
    // The lower bound allows only for rounding: a callback may come a little late but not early.
    EXPECT_GE(after, c.callbackAt - 1e-4);
    // Delays and tweens advance frame by frame, and one that hands over to another can lose part
    // of a frame each time.
    EXPECT_LE(after, c.callbackAt + 2.5 * Frame);
    EXPECT_FALSE(action.sequence.IsActive()) << "cleared once it completed";
    if (c.check) c.check(w);
}

// Each row of the table becomes a test of its own, so one failing kind does not hide the others.
INSTANTIATE_TEST_SUITE_P(EveryKind, ActionKinds, ::testing::ValuesIn(KindCases()), CaseName{});

// ---- target sequences ---------------------------------------------------------------

TEST(ActionTargetSequence, MoveByAddsToThePositionTheTargetHadWhenStarted) {
    ActionWorld w;
    w.Load(LevelWith(ActionUnderTest(R"("actionType": "MoveBy", "goTarget": ["Box"], "valueVectorTo": [1, 0, 0])")));
    w.Frame();
    w.Action("Level/Act").OnAction();
    w.Run(0.25);
    // The goal was fixed at the start as (0, 0, 0) + (1, 0, 0). Reading the position when the
    // delay ends would give (6, 5, 0).
    w.At("Level/Box").LocalPosition() = {5, 5, 0};  // moved by something else during the delay
    w.Run(1.5);
    ExpectVec(w.At("Level/Box").LocalPosition(), {1, 0, 0});
}

TEST(ActionTargetSequence, AllTargetsMoveTogetherAndTheCallbackFiresOnce) {
    // The three kinds share one set of fields and each gets a fresh world. The empty entry in the
    // middle of the target list must not hold up the targets after it.
    for (const char* kind : {"Move", "Jump", "Scale"}) {
        SCOPED_TRACE(kind);
        ActionWorld w;
        w.Load(LevelWith(ActionUnderTest(std::string(R"("actionType": ")") + kind +
                                         R"(", "goTarget": ["Box", "", "Box2", "Box3"], "valueVectorTo": [5, 5, 1], "numJump": 1, "jumpPower": 2)")));
        w.Frame();
        w.Action("Level/Act").OnAction();
        // The delay takes 0.5 s, which leaves 0.5 s of the move's 1 s. If the targets moved one
        // after another, Box3 would still be at its start.
        w.Run(1.0);  // half way through the move, for every target alike
        const Vec3 a = std::string(kind) == "Scale" ? w.At("Level/Box").LocalScale() : w.At("Level/Box").LocalPosition();
        const Vec3 b = std::string(kind) == "Scale" ? w.At("Level/Box3").LocalScale() : w.At("Level/Box3").LocalPosition();
        // The values compared are the starting ones: scale 1 for every box, position (0, 0, 0) for
        // Box and (2, 0, 0) for Box3.
        EXPECT_NE(a, (std::string(kind) == "Scale" ? Vec3{1, 1, 1} : Vec3{0, 0, 0})) << "the first target has started";
        EXPECT_NE(b, (std::string(kind) == "Scale" ? Vec3{1, 1, 1} : Vec3{2, 0, 0})) << "the last target has started too";
        w.Run(1.0);
        // Three targets give one callback, because it belongs to the whole sequence. Init below
        // behaves differently.
        EXPECT_EQ(w.Probe("Level/End").Count(), 1);
        for (const char* box : {"Level/Box", "Level/Box2", "Level/Box3"})
            ExpectVec(std::string(kind) == "Scale" ? w.At(box).LocalScale() : w.At(box).LocalPosition(), {5, 5, 1});
    }
}

TEST(ActionTargetSequence, AListOfOnlyEmptyEntriesCallsBackAfterTheDelay) {
    ActionWorld w;
    // An empty string and a null both count as no target.
    w.Load(LevelWith(ActionUnderTest(R"("actionType": "Move", "goTarget": ["", null], "valueVectorTo": [1, 0, 0])")));
    w.Frame();
    const double start = w.Now();
    w.Action("Level/Act").OnAction();
    w.RunUntilHit(w.Probe("Level/End"), 1, 3);
    ASSERT_EQ(w.Probe("Level/End").Count(), 1);
    // With nothing to move, the sequence is only its delay, so the callback comes at 0.5 s and not
    // at 1.5 s.
    EXPECT_NEAR(w.Probe("Level/End").hits[0] - start, 0.5, 1.5 * Frame);
}

TEST(ActionTargetSequence, RotationTakesTheShortWayToTheWorldAngle) {
    ActionWorld w;
    // The delay of 0 replaces the default of 0.5 s, so the turn starts at once and the loop below
    // sees all of it.
    w.Load(LevelWith(ActionUnderTest(R"("actionType": "Rotation", "timeDelay": 0, "goTarget": ["Box"], "valueVectorTo": [0, 0, 10])")));
    w.Frame();
    // From 350 to 10 degrees the short way is 20 degrees forward through 0. The long way is 340
    // degrees back through 180.
    w.At("Level/Box").LocalRotation() = {0, 0, 350};
    w.Action("Level/Act").OnAction();
    // The starting values lie outside any angle expected here, so the first frame replaces both.
    float lowest = 1000, highest = -1000;
    // Each frame is sampled because the final angle is the same whichever way the turn went. The
    // 70 frames must cover the whole turn, as the check after the loop expects it to be over.
    for (int i = 0; i < 70; ++i) {
        w.Frame();
        float z = w.At("Level/Box").LocalRotation().z;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_FLOAT_EQ(w.At("Level/Box").LocalRotation().z, 10);
    // The angle is expected to run from -10 to 10, with 350 taken as -10. The long way would leave
    // this range.
    EXPECT_GE(lowest, -10.01f) << "went the long way round through 180";
    EXPECT_LE(highest, 10.01f);
}

TEST(ActionTargetSequence, InitCallsBackOncePerTargetAndNeverWithoutOne) {
    struct Case {
        const char* targets;
        int callbacks;
    };
    // Three real targets and one empty entry give 3 callbacks. An empty list gives none, so
    // whatever is chained after such an Init does not start.
    for (const Case& c : {Case{R"(["Box", "Box2", "", "Box3"])", 3}, Case{"[]", 0}}) {
        SCOPED_TRACE(c.targets);
        ActionWorld w;
        w.Load(LevelWith(ActionUnderTest(std::string(R"("actionType": "Init", "goTarget": )") + c.targets)));
        w.Frame();
        w.Action("Level/Act").OnAction();
        // The callbacks are due at 1.5 s, so 3 s leaves room for any surplus.
        w.Run(3);
        EXPECT_EQ(w.Probe("Level/End").Count(), c.callbacks);
    }
}

// ---- step sequences ---------------------------------------------------------------------

TEST(ActionStepSequence, WithoutDelayOrLengthStillRunsItsStepAfterOnActionReturns) {
    ActionWorld w;
    // Both times are set to 0 explicitly, since the wrapper's defaults would otherwise add 1.5 s.
    w.Load(LevelWith(ActionUnderTest(
        R"("actionType": "TimeScaleAnim", "timeDelay": 0, "timeAction": 0, "animationGO": "Hero", "timeScaleAnim": 0.25)")));
    w.Frame();
    auto& hero = w.Get<Engine::SkeletonAnimation>("Level/Hero");
    w.Action("Level/Act").OnAction();
    // Even with nothing to wait for, the step does not run inside OnAction, so a caller still sees
    // the old state when it returns.
    EXPECT_FLOAT_EQ(hero.timeScale, 1.0f);
    EXPECT_EQ(w.Probe("Level/End").Count(), 0);
    w.Frame();
    // One frame is enough for the step and the callback together.
    EXPECT_FLOAT_EQ(hero.timeScale, 0.25f);
    EXPECT_EQ(w.Probe("Level/End").Count(), 1);
}

TEST(ActionStepSequence, StepKindsWithoutTheirReferenceDoNothingAtAll) {
    // Each of these kinds needs a target action, a skeleton or a clip, and the fields below give
    // none of them.
    for (const char* kind : {"StopAction", "ResetAction", "ChangeSkinAnim", "SoundIfExist", "SoundRepeat", "PlaySoundBg"}) {
        SCOPED_TRACE(kind);
        ActionWorld w;
        w.Load(LevelWith(ActionUnderTest(std::string(R"("actionType": ")") + kind + "\"")));
        w.Frame();
        auto& action = w.Action("Level/Act");
        action.OnAction();
        // No sequence is built at all, not even one that only waits.
        EXPECT_FALSE(action.sequence.IsActive());
        w.Run(3);
        // Without the reference the chain ends here. A Move whose targets are all empty, by
        // contrast, still calls back after its delay.
        EXPECT_EQ(w.Probe("Level/End").Count(), 0);
    }
}

}  // namespace
}  // namespace Brindlo::Kestrun::ActionTesting
