/*
 * Checks which hooks a component gets, in what order and in which frame, as objects are created,
 * switched on and off, moved, destroyed or torn down with the engine. Probes write their hooks
 * into a journal, and the table-driven tests mark frame starts in the same journal, so one list
 * shows what ran at once and what waited for a frame. Other tests count calls instead, for
 * per-frame hooks, sleeping components, routines and delayed calls. The last ones make hooks
 * throw, shut the engine down and look components up by base class.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "CoreTestSupport.h"
#include "platform/engine/core/Input.h"

namespace Brindlo::Engine {
namespace {
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Testing::Journal;
using Testing::Probe;

class LifecycleTest : public ::testing::Test {
protected:
    // On an active object OnCreate and OnEnable are already in the journal when AddComponent
    // returns. Turning noteFrames off afterwards keeps the per-frame hooks out, so the expected
    // lists stay short.
    Probe& AddProbe(SceneObject& object, std::string label) {
        Probe& p = object.AddComponent<Probe>(journal, std::move(label));
        p.noteFrames = false;
        return p;
    }
    void Step() {
        // Written before the frame runs: a hook listed ahead of the marker ran directly in the
        // call that caused it, not in this frame.
        journal.push_back("frame");
        engine.Frame(Testing::FrameDelta);
    }

    // Must stay above the engine: members are destroyed in reverse, and the engine's teardown
    // still makes probes write OnDisable and OnDestroy here.
    Journal journal;
    Engine engine{Testing::HeadlessOptions()};
    Scene& scene = engine.GetScene();
};

// Named ahead because each type needs the other: a case's act takes the fixture, and the fixture
// derives from WithParamInterface of the case.
class LifecycleHooks;
struct HookCase {
    const char* name;
    std::function<void(LifecycleHooks&, Scene&)> act;
    // The whole journal from the first probe on, not only what the last step adds.
    std::vector<std::string> expected;
};

// The acts are free lambdas, not members, so the protected helpers are made public here and
// Notes() hands out the journal.
class LifecycleHooks : public LifecycleTest, public ::testing::WithParamInterface<HookCase> {
public:
    using LifecycleTest::AddProbe;
    using LifecycleTest::Step;
    Journal& Notes() { return journal; }
};

TEST_P(LifecycleHooks, CallsHooksInOrder) {
    GetParam().act(*this, scene);
    // The fixture's engine is still alive at this point, so its teardown hooks are not part of the
    // expected list.
    EXPECT_THAT(journal, ElementsAreArray(GetParam().expected));
}

// Objects created inactive get their components before they first activate.
SceneObject& InactiveObject(Scene& scene, const char* name, SceneObject* parent = nullptr) {
    // A new object starts active, and AddComponent on an active one runs OnCreate and OnEnable at
    // once. Switching the object off while it is still empty is what delays both.
    SceneObject& o = scene.CreateObject(name, parent);
    o.SetActive(false);
    return o;
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, LifecycleHooks,
    ::testing::Values(
        HookCase{"CreatedActive",
                 [](LifecycleHooks& f, Scene& s) {
                     f.AddProbe(s.CreateObject("A"), "a");
                     f.Step();
                     f.Step();
                 },
                 {"a.OnCreate", "a.OnEnable", "frame", "a.OnStart", "frame"}},
        HookCase{"CreatedOnAnInactiveObject",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& o = InactiveObject(s, "A");
                     f.AddProbe(o, "a");
                     f.Step();
                     // Activation runs OnCreate and OnEnable inside this call, ahead of the second
                     // marker; OnStart still waits for the frame.
                     o.SetActive(true);
                     f.Step();
                 },
                 {"frame", "a.OnCreate", "a.OnEnable", "frame", "a.OnStart"}},
        HookCase{"DisabledComponentIsCreatedButNotEnabled",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& o = InactiveObject(s, "A");
                     // Disabled before the first activation: OnCreate comes with the activation
                     // anyway, while OnEnable and OnStart wait until the component is enabled.
                     f.AddProbe(o, "a").SetEnabled(false);
                     o.SetActive(true);
                     f.Step();
                     o.GetComponent<Probe>()->SetEnabled(true);
                     f.Step();
                 },
                 {"a.OnCreate", "frame", "a.OnEnable", "frame", "a.OnStart"}},
        HookCase{"EnablingOnAnInactiveObjectWaitsForActivation",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& o = s.CreateObject("A");
                     Probe& p = f.AddProbe(o, "a");
                     o.SetActive(false);
                     // Neither of these two calls writes anything, because the object is inactive
                     // and the probe already had its OnDisable. Only the flag they leave behind
                     // counts when the object comes back.
                     p.SetEnabled(false);
                     p.SetEnabled(true);
                     o.SetActive(true);
                 },
                 {"a.OnCreate", "a.OnEnable", "a.OnDisable", "a.OnEnable"}},
        HookCase{"ReactivationEnablesAgainButNeverCreatesOrStartsAgain",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& o = s.CreateObject("A");
                     f.AddProbe(o, "a");
                     f.Step();
                     // Both hooks run at once, between the frames; the last frame adds no second
                     // OnStart.
                     o.SetActive(false);
                     o.SetActive(true);
                     f.Step();
                 },
                 {"a.OnCreate", "a.OnEnable", "frame", "a.OnStart", "a.OnDisable", "a.OnEnable", "frame"}},
        HookCase{"DestroyIsDeferredToTheEndOfTheFrame",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& o = s.CreateObject("A");
                     f.AddProbe(o, "a");
                     // The object lives through the next frame, OnStart included, and gets
                     // OnDisable and OnDestroy at its end. The "requested" note shows that nothing
                     // runs inside Destroy itself.
                     s.Destroy(o);
                     s.Destroy(o);  // twice in a frame is once
                     f.Notes().push_back("requested");
                     f.Step();
                     f.Step();
                 },
                 {"a.OnCreate", "a.OnEnable", "requested", "frame", "a.OnStart", "a.OnDisable", "a.OnDestroy",
                  "frame"}},
        HookCase{"NeverActivatedObjectGetsNoDestroyHook",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& o = InactiveObject(s, "A");
                     f.AddProbe(o, "a");
                     // Without an OnCreate there is no OnDestroy to match it.
                     s.Destroy(o);
                     f.Step();
                 },
                 {"frame"}},
        HookCase{"DisabledComponentIsDestroyedWithoutDisable",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& o = InactiveObject(s, "A");
                     f.AddProbe(o, "a").SetEnabled(false);
                     o.SetActive(true);
                     // The probe was created but never enabled, so OnDestroy comes without
                     // OnDisable, and there is no OnStart either.
                     s.Destroy(o);
                     f.Step();
                 },
                 {"a.OnCreate", "frame", "a.OnDestroy"}},
        HookCase{"DestroyingOneComponentLeavesItsSiblings",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& o = s.CreateObject("A");
                     f.AddProbe(o, "a");
                     Probe& b = f.AddProbe(o, "b");
                     s.Destroy(b);
                     f.Step();
                     // The first probe answers with OnDisable, so it is still attached; the
                     // second, destroyed in the frame before, writes nothing more.
                     o.SetActive(false);
                 },
                 {"a.OnCreate", "a.OnEnable", "b.OnCreate", "b.OnEnable", "frame", "a.OnStart", "b.OnStart",
                  "b.OnDisable", "b.OnDestroy", "a.OnDisable"}},
        HookCase{"DeactivatingAParentDisablesItsChildren",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& parent = s.CreateObject("Parent");
                     f.AddProbe(parent, "p");
                     f.AddProbe(s.CreateObject("Child", &parent), "c");
                     // The parent's probe comes first both when switching off and when switching
                     // on, and neither probe is created again.
                     parent.SetActive(false);
                     parent.SetActive(true);
                 },
                 {"p.OnCreate", "p.OnEnable", "c.OnCreate", "c.OnEnable", "p.OnDisable", "c.OnDisable",
                  "p.OnEnable", "c.OnEnable"}},
        HookCase{"AChildInactiveItselfStaysInactiveWithItsParent",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& parent = s.CreateObject("Parent");
                     SceneObject& child = InactiveObject(s, "Child", &parent);
                     f.AddProbe(child, "c");
                     // The child's own flag is off, so switching the parent changes nothing for
                     // it. It first activates in the last line, when both flags are on.
                     parent.SetActive(false);
                     parent.SetActive(true);
                     child.SetActive(true);
                 },
                 {"c.OnCreate", "c.OnEnable"}},
        HookCase{"ReparentingFollowsTheNewParentsActivity",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& hidden = InactiveObject(s, "Hidden");
                     SceneObject& o = s.CreateObject("A");
                     f.AddProbe(o, "a");
                     // The object's own flag stays on: under an inactive parent it is disabled at
                     // once, and back at the root it is enabled again.
                     o.SetParent(&hidden);
                     o.SetParent(nullptr);
                 },
                 {"a.OnCreate", "a.OnEnable", "a.OnDisable", "a.OnEnable"}},
        HookCase{"DestroyingAParentTearsDownTheWholeTree",
                 [](LifecycleHooks& f, Scene& s) {
                     SceneObject& parent = s.CreateObject("Parent");
                     f.AddProbe(parent, "p");
                     f.AddProbe(s.CreateObject("Child", &parent), "c");
                     // OnDisable goes from the parent down and OnDestroy from the child up, so the
                     // whole tree is disabled before the first OnDestroy.
                     s.Destroy(parent);
                     f.Step();
                 },
                 {"p.OnCreate", "p.OnEnable", "c.OnCreate", "c.OnEnable", "frame", "p.OnStart", "c.OnStart",
                  "p.OnDisable", "c.OnDisable", "c.OnDestroy", "p.OnDestroy"}}),
    Testing::CaseName());

// Starting and updating are separate passes; a single pass would give a.OnStart, a.OnUpdate,
// b.OnStart, b.OnUpdate. These probes are added without AddProbe, which would silence their
// updates.
TEST_F(LifecycleTest, EveryNewComponentStartsBeforeAnyUpdates) {
    SceneObject& o = scene.CreateObject("A");
    o.AddComponent<Probe>(journal, "a");
    o.AddComponent<Probe>(journal, "b");
    journal.clear();
    engine.Frame(Testing::FrameDelta);
    EXPECT_THAT(journal, ElementsAre("a.OnStart", "b.OnStart", "a.OnUpdate", "b.OnUpdate"));
}

TEST_F(LifecycleTest, AComponentAddedDuringTheFrameStartsAndUpdatesFromTheNextFrame) {
    SceneObject& o = scene.CreateObject("A");
    Probe& spawner = o.AddComponent<Probe>(journal, "spawner");
    spawner.noteFrames = false;
    // Acts inside the spawner's OnStart, while the frame is starting components. The new probe is
    // created and enabled on the spot, but the running frame neither starts nor updates it.
    spawner.react = [this](Probe& self, std::string_view hook) {
        if (hook != "OnStart") return;
        self.Owner().AddComponent<Probe>(journal, "late");
    };
    journal.clear();
    Step();
    Step();
    EXPECT_THAT(journal, ElementsAre("frame", "spawner.OnStart", "late.OnCreate", "late.OnEnable", "frame",
                                     "late.OnStart", "late.OnUpdate"));
}

struct FixedOnly : Component {
    int fixed = 0;
    void OnFixedUpdate() override { ++fixed; }
};
struct UpdateOnly : Component {
    int updates = 0;
    void OnUpdate() override { ++updates; }
};
struct NoHooks : Component {};

// A component is called only for the per-frame hooks its type has: the defaults take
// it off those lists, and the hooks it has keep coming through a disable and enable.
TEST_F(LifecycleTest, OnlyTheFrameHooksATypeHasKeepBeingCalled) {
    SceneObject& o = scene.CreateObject("A");
    auto& fixed = o.AddComponent<FixedOnly>();
    auto& update = o.AddComponent<UpdateOnly>();
    o.AddComponent<NoHooks>();
    engine.Time().fixedDeltaTime = 0.01f;
    // A frame of 0.02 s holds two steps of 0.01 s. The first frame's steps come before OnStart and
    // do not reach the component, so three frames give 0 + 2 + 2 = 4 fixed calls but 3 updates.
    for (int i = 0; i < 3; ++i) engine.Frame(0.02);
    EXPECT_EQ(fixed.fixed, 4);  // two a frame once started
    EXPECT_EQ(update.updates, 3);

    fixed.SetEnabled(false);
    update.SetEnabled(false);
    // Neither counter moves in this frame, and its two steps are not made up later: the next frame
    // adds just 2 and 1.
    engine.Frame(0.02);
    fixed.SetEnabled(true);
    update.SetEnabled(true);
    engine.Frame(0.02);
    EXPECT_EQ(fixed.fixed, 6);
    EXPECT_EQ(update.updates, 4);
}

// Updates only while it has something to do: it sleeps when idle, a wake brings it back
// (after its enabling, when it is woken while disabled).
class Dozer : public Component {
public:
    int updates = 0;
    int workLeft = 0;
    void Give(int frames) {
        // Replaces the work left rather than adding to it, so a second Give sets a new end: 3 and
        // then 2 makes two updates, not five.
        workLeft = frames;
        WakeUpdates();
    }

protected:
    void OnUpdate() override {
        ++updates;
        // After Give(3) the first two updates leave 2 and 1 and return; the third reaches 0 and
        // goes to sleep in that same update. With no work the first test fails, so the component
        // sleeps at once and workLeft is not counted below 0.
        if (workLeft > 0 && --workLeft > 0) return;
        SleepUpdates();
    }
};

TEST_F(LifecycleTest, AComponentThatSleepsLeavesTheUpdatesUntilWoken) {
    SceneObject& o = scene.CreateObject("A");
    auto& dozer = o.AddComponent<Dozer>();
    auto& other = o.AddComponent<UpdateOnly>();
    for (int i = 0; i < 4; ++i) engine.Frame(0.02);
    EXPECT_EQ(dozer.updates, 1) << "idle from its first update on";

    dozer.Give(3);
    for (int i = 0; i < 5; ++i) engine.Frame(0.02);
    EXPECT_EQ(dozer.updates, 4) << "three frames of work, then asleep again";
    dozer.Give(3);
    dozer.Give(2);  // woken twice: one entry, not two
    for (int i = 0; i < 5; ++i) engine.Frame(0.02);
    EXPECT_EQ(dozer.updates, 6);

    dozer.SetEnabled(false);
    // A wake while disabled is remembered: no update in the next frame, and exactly one after
    // enabling, since the work is 1.
    dozer.Give(1);
    engine.Frame(0.02);
    EXPECT_EQ(dozer.updates, 6) << "a disabled component is not updated, awake or not";
    dozer.SetEnabled(true);
    for (int i = 0; i < 3; ++i) engine.Frame(0.02);
    EXPECT_EQ(dozer.updates, 7);
    // One update for each Frame call above, 18 in all.
    EXPECT_EQ(other.updates, 4 + 5 + 5 + 1 + 3) << "the others go on each frame";
}

TEST_F(LifecycleTest, FixedUpdatesOnlyWhileEnabledActiveAndStarted) {
    SceneObject& o = scene.CreateObject("A");
    Probe& p = o.AddComponent<Probe>(journal, "a");
    engine.Time().fixedDeltaTime = 0.01f;  // two fixed steps per 1/60 s frame, or so
    journal.clear();
    engine.Frame(0.02);  // fixed steps run before OnStart: none for a component not yet started
    EXPECT_THAT(journal, ElementsAre("a.OnStart", "a.OnUpdate"));

    journal.clear();
    engine.Frame(0.02);
    EXPECT_THAT(journal, ElementsAre("a.OnFixedUpdate", "a.OnFixedUpdate", "a.OnUpdate"));

    p.SetEnabled(false);
    journal.clear();
    engine.Frame(0.02);
    EXPECT_THAT(journal, ElementsAre());

    journal.clear();
    // The object is still active here, so OnEnable runs at once, and deactivating it runs
    // OnDisable. Both notes come from these two calls; the frame adds nothing.
    p.SetEnabled(true);
    o.SetActive(false);
    engine.Frame(0.02);
    EXPECT_THAT(journal, ElementsAre("a.OnEnable", "a.OnDisable"));
}

TEST_F(LifecycleTest, FocusReachesOnlyActiveEnabledComponents) {
    SceneObject& shown = scene.CreateObject("Shown");
    AddProbe(shown, "shown");
    AddProbe(shown, "off").SetEnabled(false);
    SceneObject& hidden = scene.CreateObject("Hidden");
    AddProbe(hidden, "hidden");
    AddProbe(scene.CreateObject("Nested", &shown), "nested");
    // Switched off only now, so this probe has been created and enabled, and it misses the focus
    // hooks because of its object alone.
    hidden.SetActive(false);
    journal.clear();

    // The engine starts out focused, otherwise this first call would be no change. The hooks run
    // inside SetFocus, without a frame.
    engine.SetFocus(false);
    engine.SetFocus(false);  // no change, no hook
    engine.SetFocus(true);
    EXPECT_THAT(journal, ElementsAre("shown.OnFocus(false)", "nested.OnFocus(false)", "shown.OnFocus(true)",
                                     "nested.OnFocus(true)"));
    EXPECT_TRUE(engine.HasFocus());
}

// Who ends a component's routines and delayed calls.
class Worker : public Component {
public:
    int ticks = 0;
    int calls = 0;
    void Begin() {
        StartRoutine(Tick());
        // Delay 0 and interval 0 come to one call per frame, the same pace as the routine.
        InvokeRepeating("call", [this] { ++calls; }, 0, 0);
    }

private:
    Routine Tick() {
        for (;;) {
            // Each pass gives control back until the next frame; without this the loop would never
            // return.
            co_await NextFrame{};
            ++ticks;
        }
    }
};

struct EndingCase {
    const char* name;
    std::function<void(Scene&, SceneObject& parent, SceneObject& object, Worker&)> act;
    // Reverses act three frames later; null where there is nothing to reverse.
    std::function<void(SceneObject& parent, SceneObject& object, Worker&)> undo;
    bool routineGoesOn;
    bool callsGoOn;
};

class OwnedWork : public ::testing::TestWithParam<EndingCase> {};

TEST_P(OwnedWork, EndsOnlyWhatTheRulesSay) {
    Engine engine(Testing::HeadlessOptions());
    Scene& scene = engine.GetScene();
    SceneObject& parent = scene.CreateObject("Parent");
    SceneObject& object = scene.CreateObject("Worker", &parent);
    Worker& worker = object.AddComponent<Worker>();
    // Tells whether the worker still exists after act. The plain reference cannot, and must not be
    // used once the worker is gone.
    Ref<Worker> ref(worker);
    worker.Begin();
    engine.RunFor(3 * Testing::FrameDelta);
    ASSERT_EQ(worker.ticks, 3);
    ASSERT_EQ(worker.calls, 3);

    GetParam().act(scene, parent, object, worker);
    // Destruction waits for the end of a frame, so a destroyed worker is gone only once these
    // frames have run.
    engine.RunFor(3 * Testing::FrameDelta);
    if (ref && GetParam().undo) GetParam().undo(parent, object, worker);
    engine.RunFor(3 * Testing::FrameDelta);

    if (!ref) {
        EXPECT_FALSE(GetParam().routineGoesOn || GetParam().callsGoOn) << "the worker was destroyed";
        // Nothing else in this scene starts routines or delayed calls, so both totals must drop to
        // 0.
        EXPECT_EQ(scene.LiveRoutineCount(), 0u);
        EXPECT_EQ(scene.PendingInvokeCount(), 0u);
        return;
    }
    // 9 is 3 before act, 3 between act and undo and 3 after, so work that goes on also runs while
    // its component or object is off; a mere pause would give 6. 3 means the work ended at act and
    // undo did not bring it back.
    EXPECT_EQ(worker.ticks, GetParam().routineGoesOn ? 9 : 3);
    EXPECT_EQ(worker.calls, GetParam().callsGoOn ? 9 : 3);
    EXPECT_EQ(scene.RoutineCountOf(worker), GetParam().routineGoesOn ? 1u : 0u);
    EXPECT_EQ(worker.IsInvoking("call"), GetParam().callsGoOn);
}

// Disabling the component ends nothing. Deactivating its object, directly or through a parent,
// ends the routine for good but leaves the repeating call running.
INSTANTIATE_TEST_SUITE_P(
    Lifecycle, OwnedWork,
    ::testing::Values(
        EndingCase{"DisablingTheComponent", [](Scene&, SceneObject&, SceneObject&, Worker& w) { w.SetEnabled(false); },
                   [](SceneObject&, SceneObject&, Worker& w) { w.SetEnabled(true); }, true, true},
        EndingCase{"DeactivatingItsObject", [](Scene&, SceneObject&, SceneObject& o, Worker&) { o.SetActive(false); },
                   [](SceneObject&, SceneObject& o, Worker&) { o.SetActive(true); }, false, true},
        EndingCase{"DeactivatingAParent", [](Scene&, SceneObject& p, SceneObject&, Worker&) { p.SetActive(false); },
                   [](SceneObject& p, SceneObject&, Worker&) { p.SetActive(true); }, false, true},
        EndingCase{"StoppingAllRoutines", [](Scene&, SceneObject&, SceneObject&, Worker& w) { w.StopAllRoutines(); },
                   nullptr, false, true},
        EndingCase{"CancellingInvokes", [](Scene&, SceneObject&, SceneObject&, Worker& w) { w.CancelInvoke(); },
                   nullptr, true, false},
        EndingCase{"DestroyingTheComponent", [](Scene& s, SceneObject&, SceneObject&, Worker& w) { s.Destroy(w); },
                   nullptr, false, false},
        EndingCase{"DestroyingAParent", [](Scene& s, SceneObject& p, SceneObject&, Worker&) { s.Destroy(p); },
                   nullptr, false, false}),
    Testing::CaseName());

// A throwing hook is logged at its boundary; the frame, and every other component, goes on.
class ThrowingHook : public ::testing::TestWithParam<const char*> {};

TEST_P(ThrowingHook, IsLoggedAndTheFrameGoesOn) {
    const std::string hook = GetParam();
    // The log and both journals sit outside the inner block, so they can be checked after the
    // engine is gone.
    LogCapture log;
    Journal journal;
    Journal goodJournal;
    {
        Engine engine(Testing::HeadlessOptions());
        engine.Time().fixedDeltaTime = 0.01f;
        Scene& scene = engine.GetScene();
        SceneObject& o = scene.CreateObject("Gate");
        o.SetActive(false);  // armed before its first hook
        Probe& bad = o.AddComponent<Probe>(journal, "bad");
        bad.react = [hook](Probe&, std::string_view h) {
            // Compares only the start, since the focus hook is noted with its argument, as in
            // OnFocus(false).
            if (h.starts_with(hook)) throw std::runtime_error("boom in " + hook);
        };
        Probe& good = o.AddComponent<Probe>(goodJournal, "good");
        good.noteFrames = false;
        // The per-frame hooks are switched on only when one of them is the hook that has to throw.
        bad.noteFrames = hook == "OnUpdate" || hook == "OnFixedUpdate";
        o.SetActive(true);

        engine.Frame(0.02);
        // OnFixedUpdate needs this second frame, because the first frame's fixed steps come before
        // OnStart.
        engine.Frame(0.02);
        engine.SetFocus(false);
        o.SetActive(false);
        o.SetActive(true);
        scene.Destroy(o);
        engine.Frame(0.02);
        // The object must be removed even when its OnDisable or OnDestroy threw.
        EXPECT_EQ(scene.RootCount(), 0u);
    }
    EXPECT_THAT(goodJournal, ElementsAre("good.OnCreate", "good.OnEnable", "good.OnStart", "good.OnFocus(false)",
                                         "good.OnDisable", "good.OnEnable", "good.OnDisable", "good.OnDestroy"));
    // At least one, since a hook can come more than once: this run enables the object twice.
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(hook + " on 'Gate' failed: boom in " + hook)) << log.Text();
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, ThrowingHook,
                         ::testing::Values("OnCreate", "OnEnable", "OnStart", "OnUpdate", "OnFixedUpdate",
                                           "OnDisable", "OnDestroy", "OnFocus"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string(p.param); });

TEST(EngineShutdownTest, TearsDownTheSceneWhileTheEngineIsStillWhole) {
    Journal journal;
    // Starts above the limit checked at the end, so the test fails if OnDestroy never runs.
    std::size_t rootsSeen = 99;
    {
        Engine engine(Testing::HeadlessOptions());
        SceneObject& o = engine.GetScene().CreateObject("Manager");
        Probe& p = o.AddComponent<Probe>(journal, "manager");
        p.noteFrames = false;
        // Game code outside components reaches the scene through the engine, also while it shuts down.
        p.react = [&rootsSeen](Probe&, std::string_view hook) {
            // Engine::Instance() has to answer while the engine is being destroyed, so the scene
            // must be torn down before the instance goes away.
            if (hook == "OnDestroy") rootsSeen = Engine::Instance().GetScene().RootCount();
        };
        engine.Frame(Testing::FrameDelta);
        journal.clear();
    }
    EXPECT_THAT(journal, ElementsAre("manager.OnDisable", "manager.OnDestroy"));
    EXPECT_LE(rootsSeen, 1u);
}

// Lookups by a base class keep the cast the first one made, per component type: the
// kept answer must point where dynamic_cast points, for a base that is not the first
// (a pointer moved by an offset) and for one the type does not have.
struct Labelled {
    virtual ~Labelled() = default;
    int label = 7;
};
struct Untouched {
    virtual ~Untouched() = default;
};
class LabelledPart final : public Component, public Labelled {};
class PlainPart final : public Component {};

TEST(ComponentCasts, KeptCastsAnswerAsDynamicCastDoes) {
    Engine engine(Testing::HeadlessOptions());
    engine.Types().Register<LabelledPart>("LabelledPart");
    engine.Types().Register<PlainPart>("PlainPart");
    SceneObject& object = engine.GetScene().CreateObject("parts");
    auto& first = object.AddComponent<PlainPart>();
    auto& labelled = object.AddComponent<LabelledPart>();
    // A second object of the same type must get its own address, so what is kept per type must not
    // be a pointer into the first object.
    auto& second = object.GetScene().CreateObject("more").AddComponent<LabelledPart>();
    for (int ask = 0; ask < 2; ++ask) {  // the first asks cast, the second read what was kept
        SCOPED_TRACE(ask);
        EXPECT_EQ(labelled.As<Labelled>(), dynamic_cast<Labelled*>(&labelled));
        EXPECT_EQ(second.As<const Labelled>(), dynamic_cast<const Labelled*>(&second));
        EXPECT_EQ(labelled.As<Labelled>()->label, 7);
        // Failed casts are asked twice as well: a kept miss must still give null in the second
        // round.
        EXPECT_EQ(first.As<Labelled>(), nullptr);
        EXPECT_EQ(labelled.As<Untouched>(), nullptr);
        // PlainPart was added first and has no Labelled base, so the lookup has to pass over it.
        EXPECT_EQ(object.GetComponent<Labelled>(), dynamic_cast<Labelled*>(&labelled));
        EXPECT_EQ(object.GetComponent<LabelledPart>(), &labelled);
        EXPECT_EQ(object.GetComponent<PlainPart>(), &first);
    }
}

}  // namespace
}  // namespace Brindlo::Engine
