/*
 * Checks how JSON templates turn into scene objects, and how faulty ones are reported. Door,
 * Switch and Lamp describe their fields and methods to the engine's type registry; a template,
 * given as text or taken from the fixtures folder, is then parsed, checked or instantiated against
 * those descriptions. The assertions read the built tree, the error texts, or a journal of hooks
 * and bound operations. Components reach that journal through the global calls pointer, which the
 * fixture sets once its types are registered and clears before its engine is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CoreTestSupport.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Engine {
namespace {
// The values have a gap between 1 and 5, so a number such as 3 lies within the range and is still
// no member. It also tells a value from a position: Glass is third in the list but has the value
// 5.
enum class DoorKind { Wood = 0, Iron = 1, Glass = 5 };
}  // namespace

// A specialisation cannot be declared inside the unnamed namespace, so that namespace is closed
// before it and opened again after it.
template <>
struct EnumTraits<DoorKind> {
    // Repeats the enumerators by hand, so keep the two in step. These names are what templates
    // write, and an unknown name is answered with them in this order.
    static constexpr std::array<EnumEntry, 3> entries{{{"Wood", 0}, {"Iron", 1}, {"Glass", 5}}};
};

namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::Journal;

// A global because the engine creates the components, which leaves no place to hand them a
// journal. It is null when no fixture is alive.
Journal* calls = nullptr;  // where bound operations and hooks report

// Entries start with the name of the owning object, not the component type: "Back.SetSpeed(2)"
// comes from the Door on the object Back.
void Note(const Component& c, const std::string& what) {
    if (calls) calls->push_back(c.Owner().Name() + "." + what);
}

// Carries a field of each kind the tests feed from JSON: plain values, vectors, a colour, an
// enumeration, lists, references to an object and to a component, and a bound event. Its
// operations change a field and note the call, so a test can check both the effect and the order.
class Door : public Component {
public:
    bool locked = false;
    int keys = 0;
    float speed = 0;
    double weight = 0;
    std::string label;
    Vec2 size;
    Vec3 hinge;
    Color tint;
    DoorKind kind = DoorKind::Wood;
    std::vector<int> codes;
    Ref<SceneObject> frame;
    Ref<Door> twin;
    std::vector<Ref<SceneObject>> stops;
    BoundEvent onOpen;

    // Left out of Describe, so no template can set it; only OnCreate writes it.
    std::string seenAtCreate;

    void Open() { Note(*this, "Open"); }
    // The assignment sits inside the argument, so the field is set before the entry is built:
    // SetKeys(9) leaves keys at 9 and writes "SetKeys(9)".
    void SetKeys(int k) { Note(*this, "SetKeys(" + std::to_string(keys = k) + ")"); }
    // Only the entry is cut to a whole number, which keeps it to "SetSpeed(2)" instead of
    // "SetSpeed(2.000000)"; speed itself keeps its fraction.
    void SetSpeed(float s) { Note(*this, "SetSpeed(" + std::to_string(static_cast<int>(speed = s)) + ")"); }
    void SetLabel(const std::string& l) { Note(*this, "SetLabel(" + (label = l) + ")"); }
    void SetLocked(bool l) { Note(*this, std::string("SetLocked(") + ((locked = l) ? "true" : "false") + ")"); }

    static void Describe(TypeBuilder<Door>& t) {
        // These names are the member names used in JSON and in error paths, so renaming one here
        // breaks the fixtures and the expected messages.
        t.Field("locked", &Door::locked)
            .Field("keys", &Door::keys)
            .Field("speed", &Door::speed)
            .Field("weight", &Door::weight)
            .Field("label", &Door::label)
            .Field("size", &Door::size)
            .Field("hinge", &Door::hinge)
            .Field("tint", &Door::tint)
            .Field("kind", &Door::kind)
            .Field("codes", &Door::codes)
            .Field("frame", &Door::frame)
            .Field("twin", &Door::twin)
            .Field("stops", &Door::stops)
            .Field("onOpen", &Door::onOpen);
        // Bound events can call what is listed here. Open takes no argument and the others take
        // one each, which the error cases on arguments rely on.
        t.Method("Open", &Door::Open)
            .Method("SetKeys", &Door::SetKeys)
            .Method("SetSpeed", &Door::SetSpeed)
            .Method("SetLabel", &Door::SetLabel)
            .Method("SetLocked", &Door::SetLocked);
    }

protected:
    // Everything a hook reads of its own fields and of the rest of the tree is already set.
    void OnCreate() override {
        Note(*this, "OnCreate");
        // Takes a snapshot, because later calls may change the fields. It reads through twin into
        // another object, so it also shows whether that object's fields were set in time. An empty
        // reference shows as "-".
        seenAtCreate = "keys=" + std::to_string(keys) + " frame=" + (frame ? frame->Name() : "-") +
                       " twin=" + (twin ? std::string(EnumName(twin->kind)) + "/" + twin->label : "-") +
                       " bindings=" + std::to_string(onOpen.BindingCount());
    }
};

class Switch : public Component {
public:
    bool on = false;
    void Toggle() {
        on = !on;
        Note(*this, "Toggle");
    }
    static void Describe(TypeBuilder<Switch>& t) { t.Field("on", &Switch::on).Method("Toggle", &Switch::Toggle); }
};

class Lamp : public Switch {
public:
    float brightness = 1;
    // Inherits brings in what Switch described, so a template can set "on" for a Lamp although
    // only brightness is listed here.
    static void Describe(TypeBuilder<Lamp>& t) { t.Inherits<Switch>().Field("brightness", &Lamp::brightness); }
};

class TemplateTest : public ::testing::Test {
protected:
    // The engine already exists when this body runs, as members are initialised first. Switch is
    // registered ahead of Lamp, whose description refers to it.
    TemplateTest() {
        engine.Types().Register<Door>("Door");
        engine.Types().Register<Switch>("Switch");
        engine.Types().Register<Lamp>("Lamp");
        calls = &journal;
    }
    // Runs before the members are destroyed, so anything a component notes while the engine is
    // torn down is dropped.
    ~TemplateTest() override { calls = nullptr; }

    // Serves the engine member's initialiser and also the further engines some tests create, so
    // that they read the same fixtures.
    static EngineOptions Options() {
        EngineOptions options = Testing::HeadlessOptions();
        options.resourcesDir = Testing::FixturesDir();
        return options;
    }
    // Gives the errors of both stages as one list. Text that does not parse yields the parser's
    // single error, which starts with the bare name "inline:"; errors from Check start with
    // "inline.json:".
    std::vector<std::string> CheckText(const std::string& json) {
        std::string error;
        auto t = Resources::Parse("inline", json, &error);
        if (!t) return {error};
        return engine.GetResources().Check(*t);
    }

    // Declared before engine and therefore destroyed after it.
    Journal journal;
    Engine engine{Options()};
    Scene& scene = engine.GetScene();
    Resources& resources = engine.GetResources();
};

TEST_F(TemplateTest, BuildsTheTreeWithEveryFieldKind) {
    auto level = resources.LoadTemplate("templates/Level");
    ASSERT_TRUE(level);
    SceneObject* root = resources.Instantiate(*level);
    ASSERT_TRUE(root);

    EXPECT_EQ(root->Name(), "Level1");
    EXPECT_EQ(root->Tag(), "Level");
    EXPECT_EQ(root->Layer(), "Story");
    EXPECT_EQ(root->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(root->LocalRotation(), Vec3(0, 0, 90));
    EXPECT_EQ(root->LocalScale(), Vec3(2, 2, 1));
    ASSERT_EQ(root->ChildCount(), 1u);
    SceneObject* frame = root->Find("Stage1/Frame");
    SceneObject* back = root->Find("Stage1/Back");
    ASSERT_TRUE(frame && back);
    // Find reaches Frame although it is inactive.
    EXPECT_FALSE(frame->ActiveSelf());
    EXPECT_TRUE(back->ActiveInHierarchy());

    Door* door = root->GetComponent<Door>();
    ASSERT_TRUE(door);
    // The plain values expected here differ from Door's initialisers (false, 0, an empty label,
    // Wood), so a field that was skipped cannot pass by chance.
    EXPECT_TRUE(door->locked);
    EXPECT_EQ(door->keys, 3);
    EXPECT_FLOAT_EQ(door->speed, 1.5f);
    EXPECT_DOUBLE_EQ(door->weight, 0.25);
    EXPECT_EQ(door->label, "front");
    EXPECT_EQ(door->size, Vec2(2, 4));
    EXPECT_EQ(door->hinge, Vec3(0.5f, 1, 0));
    // 128 / 255 is about 0.502, not 0.5, so a channel given in 255ths has to be divided exactly.
    EXPECT_EQ(door->tint, Color(1, 128 / 255.0f, 0, 128 / 255.0f));
    EXPECT_EQ(door->kind, DoorKind::Glass);
    EXPECT_THAT(door->codes, ElementsAre(4, 2, 7));
    EXPECT_EQ(door->frame.Get(), frame);
    EXPECT_EQ(door->twin.Get(), back->GetComponent<Door>());
    ASSERT_EQ(door->stops.size(), 3u);
    // The list keeps its order and may name the root itself, the very object that holds the door.
    EXPECT_EQ(door->stops[0].Get(), root->Find("Stage1"));
    EXPECT_EQ(door->stops[1].Get(), frame);
    EXPECT_EQ(door->stops[2].Get(), root);

    Door* backDoor = back->GetComponent<Door>();
    EXPECT_FALSE(backDoor->Enabled());
    EXPECT_EQ(backDoor->kind, DoorKind::Iron);
    EXPECT_EQ(backDoor->tint, Color(0, 0.5f, 1, 1));
    Lamp* lamp = root->Find("Stage1/Lamp")->GetComponent<Lamp>();
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->on) << "a field of the registered base type";
    EXPECT_FLOAT_EQ(lamp->brightness, 0.75f);
}

TEST_F(TemplateTest, FieldsAndReferencesAreSetBeforeAnyHookRuns) {
    SceneObject* root = resources.Instantiate(*resources.LoadTemplate("templates/Level"));
    ASSERT_TRUE(root);
    Door* door = root->GetComponent<Door>();
    // Iron is the kind of Back's door, whose own hook runs later, so its fields were set before
    // the first hook. Nothing follows the slash because that door has an empty label.
    EXPECT_EQ(door->seenAtCreate, "keys=3 frame=Frame twin=Iron/ bindings=5");
    // No frame was stepped, so the hooks ran within Instantiate, the root's first. Back's door is
    // disabled and still gets its OnCreate.
    EXPECT_THAT(journal, ElementsAre("Level1.OnCreate", "Back.OnCreate"));
}

TEST_F(TemplateTest, BoundEventsFireInListOrderThenCodeListeners) {
    SceneObject* root = resources.Instantiate(*resources.LoadTemplate("templates/Level"));
    ASSERT_TRUE(root);
    Door* door = root->GetComponent<Door>();
    door->onOpen.AddListener([this] { journal.push_back("listener"); });
    // Drops the OnCreate entries, leaving only what Invoke causes.
    journal.clear();

    door->onOpen.Invoke();
    // The listener was added in code and comes after the five bindings from the template. The same
    // object may appear several times: Back is called first, fourth and fifth.
    EXPECT_THAT(journal, ElementsAre("Back.SetLabel(opened)", "Level1.SetKeys(9)", "Lamp.Toggle", "Back.SetSpeed(2)",
                                     "Back.SetLocked(false)", "listener"));
    EXPECT_EQ(door->keys, 9);
    // The template switches the lamp on, so one Toggle, a method defined in Switch, leaves it off.
    EXPECT_FALSE(root->Find("Stage1/Lamp")->GetComponent<Lamp>()->on);
}

TEST_F(TemplateTest, BoundEventsSkipTargetsThatWereDestroyed) {
    SceneObject* root = resources.Instantiate(*resources.LoadTemplate("templates/Level"));
    ASSERT_TRUE(root);
    // Three of the five bindings aim at Back. They must drop out without an error or a call into
    // the destroyed door, while the other two keep their order.
    scene.Destroy(*root->Find("Stage1/Back"));
    engine.Frame(Testing::FrameDelta);
    journal.clear();
    root->GetComponent<Door>()->onOpen.Invoke();
    EXPECT_THAT(journal, ElementsAre("Level1.SetKeys(9)", "Lamp.Toggle"));
}

TEST_F(TemplateTest, EachInstanceRefersWithinItself) {
    auto level = resources.LoadTemplate("templates/Level");
    EXPECT_EQ(level, resources.LoadTemplate("templates/Level")) << "loaded once, then cached";
    SceneObject& holder = scene.CreateObject("Holder");
    SceneObject* first = resources.Instantiate(*level, &holder);
    SceneObject* second = resources.Instantiate(*level, &holder);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(holder.ChildCount(), 2u);
    EXPECT_EQ(first->Parent(), &holder);
    // Both instances hold objects of the same names under one parent, so a reference looked up
    // outside its own instance could find the wrong Back.
    EXPECT_EQ(first->GetComponent<Door>()->twin.Get(), first->Find("Stage1/Back")->GetComponent<Door>());
    EXPECT_EQ(second->GetComponent<Door>()->twin.Get(), second->Find("Stage1/Back")->GetComponent<Door>());
}

TEST_F(TemplateTest, LoadingRunsNoHookAndEveryInstanceStartsTheSame) {
    {
        // A second engine that only loads. Its components would report to the same journal through
        // calls, so a hook run there would show in the emptiness check below.
        Engine other{Options()};
        other.Types().Register<Door>("Door");
        other.Types().Register<Switch>("Switch");
        other.Types().Register<Lamp>("Lamp");
        ASSERT_TRUE(other.GetResources().LoadTemplate("templates/Level"));
        other.Frame(Testing::FrameDelta);
    }  // let go without ever being instantiated
    auto level = resources.LoadTemplate("templates/Level");
    ASSERT_TRUE(level);
    // Gives a hook that was merely put off until the next frame the chance to show itself.
    engine.Frame(Testing::FrameDelta);
    EXPECT_TRUE(journal.empty());

    SceneObject* first = resources.Instantiate(*level);
    ASSERT_TRUE(first);
    // Changed before the second instance is made: if instances shared state with each other or
    // with the template, the second would see 8 keys and a lamp that is off.
    first->GetComponent<Door>()->keys = 8;
    first->Find("Stage1/Lamp")->GetComponent<Lamp>()->on = false;
    SceneObject* second = resources.Instantiate(*level);
    ASSERT_TRUE(second && second != first);
    EXPECT_EQ(second->GetComponent<Door>()->seenAtCreate, first->GetComponent<Door>()->seenAtCreate);
    EXPECT_EQ(second->GetComponent<Door>()->seenAtCreate, "keys=3 frame=Frame twin=Iron/ bindings=5");
    EXPECT_TRUE(second->Find("Stage1/Lamp")->GetComponent<Lamp>()->on) << "changes to one instance stay in it";
    EXPECT_THAT(journal, ElementsAre("Level1.OnCreate", "Back.OnCreate", "Level1.OnCreate", "Back.OnCreate"));
}

TEST_F(TemplateTest, UnderAnInactiveParentNoHookRunsUntilActivation) {
    SceneObject& holder = scene.CreateObject("Holder");
    holder.SetActive(false);
    SceneObject* root = resources.Instantiate(*resources.LoadTemplate("templates/Level"), &holder);
    ASSERT_TRUE(root);
    EXPECT_TRUE(journal.empty());
    // The hooks run within this call, in the same order as under an active parent.
    holder.SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Level1.OnCreate", "Back.OnCreate"));
}

TEST_F(TemplateTest, ABadTemplateIsNullAndItsErrorsNameFileAndPath) {
    // Collects the errors of all three failed loads, so each check looks for its own file name and
    // path in the growing text.
    LogCapture log;
    EXPECT_FALSE(resources.LoadTemplate("templates/Broken"));
    EXPECT_THAT(log.Text(), HasSubstr("templates/Broken.json:/components/0/keys: expected a whole number"));
    EXPECT_THAT(log.Text(), HasSubstr("templates/Broken.json:/children/0/components/0/type: unknown component type "
                                      "\"Window\""));
    EXPECT_THAT(log.Text(), HasSubstr("templates/Broken.json:/components/0/twin: no object \"Stage1/Missing\""))
        << "reference errors are reported with the others";

    EXPECT_FALSE(resources.LoadTemplate("templates/NotJson"));
    EXPECT_THAT(log.Text(), HasSubstr("templates/NotJson.json:/: not valid JSON"));
    EXPECT_FALSE(resources.LoadTemplate("templates/Missing"));
    EXPECT_THAT(log.Text(), HasSubstr("templates/Missing.json:/: no such template"));
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_TRUE(journal.empty()) << "nothing of a bad template ever runs";
}

// A template read ahead on a worker loads as one read on the spot: the same tree, and
// a missing or broken file reported with the same words when it is loaded, not before.
TEST_F(TemplateTest, ATemplateReadAheadLoadsAndFailsAsOneReadOnTheSpot) {
    // Reads on the spot in an engine of its own: a loaded template is cached, and in a shared
    // engine the later loads could be answered from there without using what was read ahead.
    Engine other{Options()};
    other.Types().Register<Door>("Door");
    other.Types().Register<Switch>("Switch");
    other.Types().Register<Lamp>("Lamp");
    const char* paths[] = {"templates/Level", "templates/NotJson", "templates/Missing", "templates/Broken"};
    std::vector<std::string> onTheSpot;
    for (const char* path : paths) {
        LogCapture log;
        auto loaded = other.GetResources().LoadTemplate(path);
        // Boils either outcome down to one string, the JSON of a loaded template or the log of a
        // failed one, so that both engines can be compared with a single equality.
        onTheSpot.push_back(loaded ? loaded->Root().dump() : log.Text());
    }
    for (const char* path : paths) resources.Prefetch(path);
    for (std::size_t i = 0; i < std::size(paths); ++i) {
        SCOPED_TRACE(paths[i]);
        // Starts after the files were asked for, so an error logged while reading ahead would be
        // missing here and the comparison would fail.
        LogCapture log;
        auto loaded = resources.LoadTemplate(paths[i]);
        EXPECT_FALSE(resources.IsBeingRead(paths[i]));
        EXPECT_EQ(loaded ? loaded->Root().dump() : log.Text(), onTheSpot[i]);
    }
    EXPECT_TRUE(journal.empty());

    // Read ahead and never asked for: the engine goes without waiting on anything.
    Engine quitter{Options()};
    quitter.GetResources().Prefetch("templates/Level");
}

TEST_F(TemplateTest, InstantiatingABadTemplateAddsNothing) {
    LogCapture log;
    // Parses without complaint because the JSON is well formed; the reference to an object that
    // does not exist only comes out in Instantiate.
    auto bad = Resources::Parse("inline", R"({"components": [{"type": "Door", "twin": "Nowhere"}]})");
    ASSERT_TRUE(bad);
    EXPECT_EQ(resources.Instantiate(*bad), nullptr);
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_TRUE(journal.empty());
    EXPECT_THAT(log.Text(), HasSubstr("inline.json:/components/0/twin: no object \"Nowhere\" in this template"));
}

TEST_F(TemplateTest, ResourcePathsThatLeaveTheFolderAreRefused) {
    LogCapture log;
    const std::string absolute = (Testing::FixturesDir() / "templates/Level").string();
    // The second path ends up inside the folder again and is refused all the same. The absolute
    // one points at the Level fixture, so it is refused for its form and not because nothing is
    // there.
    const std::string refused[] = {"../fixtures/templates/Level", "templates/../templates/Level", absolute};
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(resources.LoadTemplate(path));
        // LoadTemplate adds the extension itself; Resolve and ReadText take the full file name.
        EXPECT_FALSE(resources.Resolve(path + ".json"));
        EXPECT_FALSE(resources.ReadText(path + ".json"));
    }
    EXPECT_FALSE(resources.Resolve(""));
    EXPECT_TRUE(resources.Exists("templates/Level.json"));
    EXPECT_EQ(resources.Resolve("Art/Level1/door.png"), Testing::FixturesDir() / "Art/Level1/door.png");
}

struct ErrorCase {
    const char* name;
    const char* json;
    // Matched as a part of a message, so a case may leave out the file name or the end of a long
    // text.
    const char* error;
};

class TemplateErrors : public TemplateTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(TemplateErrors, AreReportedAsFilePathAndMessage) {
    // One of the errors has to match; a case may produce others beside it.
    auto errors = CheckText(GetParam().json);
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr(GetParam().error))) << ::testing::PrintToString(errors);
    for (auto& e : errors) EXPECT_THAT(e, ::testing::StartsWith("inline"));
}

// Joins neighbouring string literals, so fields must itself be a literal: DOOR(R"("keys": 2.5)")
// becomes {"components": [{"type": "Door", "keys": 2.5}]}. The door is the root's first component,
// hence the paths that begin with /components/0.
#define DOOR(fields) R"({"components": [{"type": "Door", )" fields "}]}"
// Paths count from 0: in DeepPath, /children/0/children/1 is the second child of the root's first
// child. The large numbers each pass one limit: 3000000000 is above the 2147483647 of a 32-bit
// int, 18446744073709551615 is the largest unsigned 64-bit number and fits no signed one, and 1e39
// is above the roughly 3.4e38 a float can hold. The enum number 3 falls in the gap between Iron
// and Glass.
INSTANTIATE_TEST_SUITE_P(
    Template, TemplateErrors,
    ::testing::Values(
        ErrorCase{"RootNotAnObject", "[1]", "inline.json:/: expected an object"},
        ErrorCase{"NotJson", "{", "inline:/: not valid JSON"},
        ErrorCase{"UnknownObjectMember", R"({"nmae": "Door"})", "inline.json:/nmae: unknown member"},
        ErrorCase{"NameNotAString", R"({"name": 5})", "inline.json:/name: expected a string"},
        ErrorCase{"ActiveNotABool", R"({"active": "yes"})", "inline.json:/active: expected true or false"},
        ErrorCase{"PositionTooShort", R"({"position": [1]})",
                  "inline.json:/position: expected a list of 2 to 3 numbers"},
        ErrorCase{"ComponentsNotAList", R"({"components": {"type": "Door"}})",
                  "inline.json:/components: expected a list of components"},
        ErrorCase{"ComponentWithoutType", R"({"components": [{"keys": 1}]})",
                  "inline.json:/components/0: a component needs a string member \"type\""},
        ErrorCase{"UnknownComponentType", R"({"components": [{"type": "Window"}]})",
                  "inline.json:/components/0/type: unknown component type \"Window\""},
        ErrorCase{"UnknownField", DOOR(R"("colour": 1)"),
                  "inline.json:/components/0/colour: Door has no field \"colour\""},
        ErrorCase{"ChildrenNotAList", R"({"children": 3})", "inline.json:/children: expected a list of objects"},
        ErrorCase{"ChildNotAnObject", R"({"children": [{"name": "A"}, 7]})",
                  "inline.json:/children/1: expected an object"},
        ErrorCase{"DeepPath", R"({"children": [{"children": [{}, {"components": [{"type": "Door", "speed": "x"}]}]}]})",
                  "inline.json:/children/0/children/1/components/0/speed: expected a number"},
        ErrorCase{"BoolFromNumber", DOOR(R"("locked": 1)"), "/components/0/locked: expected true or false"},
        ErrorCase{"IntFromString", DOOR(R"("keys": "three")"), "/components/0/keys: expected a whole number"},
        ErrorCase{"IntFromFraction", DOOR(R"("keys": 2.5)"), "/components/0/keys: expected a whole number"},
        ErrorCase{"IntTooLarge", DOOR(R"("keys": 3000000000)"), "/components/0/keys: whole number out of range"},
        ErrorCase{"IntBeyondSigned64", DOOR(R"("keys": 18446744073709551615)"),
                  "/components/0/keys: whole number out of range"},
        ErrorCase{"FloatFromString", DOOR(R"("speed": "fast")"), "/components/0/speed: expected a number"},
        ErrorCase{"FloatTooLarge", DOOR(R"("speed": 1e39)"), "/components/0/speed: number out of range"},
        ErrorCase{"VectorFloatTooLarge", DOOR(R"("size": [1, -1e39])"), "/components/0/size/1: number out of range"},
        ErrorCase{"StringFromNumber", DOOR(R"("label": 4)"), "/components/0/label: expected a string"},
        ErrorCase{"Vec2WrongLength", DOOR(R"("size": [1, 2, 3])"), "/components/0/size: expected a list of 2 numbers"},
        ErrorCase{"Vec3ItemNotANumber", DOOR(R"("hinge": [1, "a"])"), "/components/0/hinge/1: expected a number"},
        ErrorCase{"ColourBadHex", DOOR(R"("tint": "#GG0000")"), "/components/0/tint: expected a colour"},
        ErrorCase{"ColourChannelAboveOne", DOOR(R"("tint": [2, 0, 0])"),
                  "/components/0/tint: colour channels must be between 0 and 1"},
        ErrorCase{"EnumUnknownName", DOOR(R"("kind": "Steel")"),
                  "/components/0/kind: unknown name \"Steel\" (expected one of: Wood, Iron, Glass)"},
        ErrorCase{"EnumUnknownNumber", DOOR(R"("kind": 3)"), "/components/0/kind: no value 3 in this enumeration"},
        ErrorCase{"EnumNumberBeyondSigned64", DOOR(R"("kind": 18446744073709551615)"),
                  "/components/0/kind: no value 18446744073709551615 in this enumeration"},
        ErrorCase{"EnumFromBool", DOOR(R"("kind": true)"), "/components/0/kind: expected a name or a number"},
        ErrorCase{"ListNotAList", DOOR(R"("codes": 5)"), "/components/0/codes: expected a list"},
        ErrorCase{"ListItem", DOOR(R"("codes": [1, "x"])"), "/components/0/codes/1: expected a whole number"},
        ErrorCase{"ReferenceNotAPath", DOOR(R"("frame": 5)"),
                  "/components/0/frame: expected a path from the template root"},
        ErrorCase{"ReferenceUnresolved", DOOR(R"("frame": "Nowhere")"),
                  "/components/0/frame: no object \"Nowhere\" in this template"},
        ErrorCase{"ReferenceInAList", DOOR(R"("stops": [".", "Missing"])"),
                  "/components/0/stops/1: no object \"Missing\""},
        ErrorCase{"ComponentReferenceWithoutTheComponent",
                  R"({"children": [{"name": "Empty"}], "components": [{"type": "Door", "twin": "Empty"}]})",
                  "/components/0/twin: \"Empty\" has no component of the expected type"},
        ErrorCase{"ReferenceErrorBesideAnotherError", DOOR(R"("keys": "x", "frame": "Nowhere")"),
                  "/components/0/frame: no object \"Nowhere\""},
        ErrorCase{"EventNotAList", DOOR(R"("onOpen": 1)"), "/components/0/onOpen: expected a list"},
        ErrorCase{"BindingMissingMethod", DOOR(R"("onOpen": [{"target": ".", "component": "Door"}])"),
                  "/components/0/onOpen/0: a binding needs string members target, component and method"},
        ErrorCase{"BindingUnknownMember",
                  DOOR(R"("onOpen": [{"target": ".", "component": "Door", "method": "Open", "delay": 1}])"),
                  "/components/0/onOpen/0/delay: unknown member"},
        ErrorCase{"BindingUnknownComponent",
                  DOOR(R"("onOpen": [{"target": ".", "component": "Window", "method": "Open"}])"),
                  "/components/0/onOpen/0/component: unknown component type \"Window\""},
        ErrorCase{"BindingUnknownMethod",
                  DOOR(R"("onOpen": [{"target": ".", "component": "Door", "method": "Smash"}])"),
                  "/components/0/onOpen/0/method: Door has no bindable operation \"Smash\""},
        ErrorCase{"BindingArgumentOfTheWrongKind",
                  DOOR(R"("onOpen": [{"target": ".", "component": "Door", "method": "SetKeys", "arg": "x"}])"),
                  "/components/0/onOpen/0/arg: argument does not fit Door.SetKeys"},
        ErrorCase{"BindingArgumentForAMethodWithout",
                  DOOR(R"("onOpen": [{"target": ".", "component": "Door", "method": "Open", "arg": 1}])"),
                  "/components/0/onOpen/0/arg: argument does not fit Door.Open"},
        ErrorCase{"BindingIntArgumentTooLarge",
                  DOOR(R"("onOpen": [{"target": ".", "component": "Door", "method": "SetKeys", "arg": 3000000000}])"),
                  "/components/0/onOpen/0/arg: argument does not fit Door.SetKeys"},
        ErrorCase{"BindingFloatArgumentTooLarge",
                  DOOR(R"("onOpen": [{"target": ".", "component": "Door", "method": "SetSpeed", "arg": 1e300}])"),
                  "/components/0/onOpen/0/arg: argument does not fit Door.SetSpeed"},
        ErrorCase{"BindingTargetMissing",
                  DOOR(R"("onOpen": [{"target": "Gone", "component": "Door", "method": "Open"}])"),
                  "/components/0/onOpen/0/target: no object \"Gone\" in this template"},
        ErrorCase{"BindingTargetWithoutTheComponent",
                  R"({"children": [{"name": "Empty"}], "components": [{"type": "Door",
                      "onOpen": [{"target": "Empty", "component": "Door", "method": "Open"}]}]})",
                  "/components/0/onOpen/0/component: \"Empty\" has no Door"}),
    Testing::CaseName());
#undef DOOR

TEST_F(TemplateTest, ABadTemplateReportsEveryErrorNotJustTheFirst) {
    // The five are nmae, keys, speed, twin and the child's active. nmae has to stay misspelt,
    // since it stands for a member that does not exist, and twin shows that references are still
    // looked up when other fields have failed.
    auto errors = CheckText(R"({"nmae": 1, "components": [{"type": "Door", "keys": "x", "speed": "y",
                                 "twin": "Nowhere"}], "children": [{"active": 3}]})");
    EXPECT_EQ(errors.size(), 5u) << ::testing::PrintToString(errors);
}

TEST_F(TemplateTest, AGoodTemplateChecksClean) {
    auto level = Resources::Parse("Level", *resources.ReadText("templates/Level.json"));
    ASSERT_TRUE(level);
    EXPECT_THAT(resources.Check(*level), ElementsAre());
    EXPECT_TRUE(level->RootHasComponent("Door"));
    // A Lamp exists further down, on Stage1/Lamp, but only the root's own components count.
    EXPECT_FALSE(level->RootHasComponent("Lamp"));
    EXPECT_EQ(scene.RootCount(), 0u) << "checking builds off-scene";
}

TEST_F(TemplateTest, AbsurdlyDeepContentIsAnErrorNotACrash) {
    std::string json;
    // Opens 200 nested lists of children around one empty object and closes them again. The text
    // is valid JSON, so the error can only come from the depth and not from the syntax.
    for (int i = 0; i < 200; ++i) json += R"({"children": [)";
    json += "{}";
    for (int i = 0; i < 200; ++i) json += "]}";
    auto errors = CheckText(json);
    EXPECT_THAT(errors, ::testing::Contains(HasSubstr("too deep")));
}

// Every field fed every JSON shape either takes it or reports it; none throws or aborts.
TEST_F(TemplateTest, AnyValueInAnyFieldIsTakenOrReported) {
    // Covers each JSON type, numbers beyond int, float and signed 64-bit, and strings that mean
    // something to some fields: "." is the root as a reference and "#FFFFFF" a colour.
    const char* shapes[] = {"null", "true", "0", "-1", "2.5", "1e300", "18446744073709551615", "\"\"",
                            "\"#FFFFFF\"", "\".\"", "[]", "[1, 2]", "[\".\"]", "{}", "[{}]", "[[1]]"};
    const TypeInfo* door = engine.Types().Find("Door");
    ASSERT_TRUE(door);
    // Walks the registered fields instead of a list kept here, so a field added to Door's Describe
    // is covered at once. The 14 fields and 16 shapes make 224 templates.
    for (const FieldInfo& field : door->fields) {
        for (const char* shape : shapes) {
            SCOPED_TRACE(field.name + " = " + shape);
            std::string json = R"({"components": [{"type": "Door", ")" + field.name + "\": " + shape + "}]}";
            // The errors are ignored on purpose, as many pairs are valid: "." fits label as well
            // as frame. What counts is that the call returns.
            EXPECT_NO_THROW(CheckText(json));
        }
    }
}

}  // namespace
}  // namespace Brindlo::Engine
