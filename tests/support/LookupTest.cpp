// The shared lookups: a missing object, component or template fails the test with
// what was looked up, never with a null pointer handed on.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/Lookup.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Testing {
namespace {

// Never added to an object here, so asking for it has to fail. Its place in an unnamed namespace
// shows up in the expected message, in demangled form.
struct Probe : Engine::Component {};

// Hero holds a Camera and Hat holds nothing, which covers both endings of the missing-component
// message: the list of what is there, and "no components".
constexpr const char* Level = R"({"name": "Level", "children": [
  {"name": "Hero", "components": [{"type": "Camera"}], "children": [{"name": "Hat"}]}]})";

// The message of the LookupFailure `lookup` throws ("" when it throws none).
template <class F>
std::string FailureOf(F lookup) {
    // Only LookupFailure is caught. Any other exception passes through and fails the test that
    // called this.
    try {
        lookup();
    } catch (const LookupFailure& failure) {
        return failure.what();
    }
    return "";
}

TEST(Lookup, AMissingObjectOrComponentNamesWhatWasLookedUp) {
    TestEngine t;
    Engine::SceneObject& level = *t.Instantiate(Level);
    // The lambdas hold references to t and level, so both must outlive the loop below that calls
    // them.
    struct Case {
        const char* name;
        std::function<void()> lookup;
        std::string message;
    } cases[] = {
        {"from the roots", [&] { t.At("Level/Villain"); }, R"(no object at "Level/Villain" from the scene's roots)"},
        {"below an object", [&] { Find(level, "Hero/Cap"); }, R"(no object at "Hero/Cap" below "Level")"},
        {"below any root", [&] { FindBelowRoots(t.scene(), "Villain"); },
         R"(no object at "Villain" below any root of the scene)"},
        {"component", [&] { t.Get<Probe>("Level/Hero"); },
         R"("Level/Hero" has no Brindlo::Testing::(anonymous namespace)::Probe (it has Camera))"},
        {"component of a bare object", [&] { Get<Engine::Camera>(level, "Hero/Hat"); },
         R"("Level/Hero/Hat" has no Brindlo::Engine::Camera (it has no components))"},
        {"set up by the test", [&] { Need<Engine::SceneObject>(nullptr, "the menu"); }, "the menu is missing"},
    };
    for (const auto& c : cases) {
        // The whole message is compared, so a change of wording in Lookup.cpp has to be made here
        // too.
        EXPECT_EQ(FailureOf(c.lookup), c.message) << c.name;
    }
}

TEST(Lookup, WhatIsThereIsFound) {
    TestEngine t;
    Engine::SceneObject& level = *t.Instantiate(Level);
    // Addresses are compared: both routes must end at the very same object, not at one that merely
    // looks alike.
    EXPECT_EQ(&t.At("Level/Hero/Hat"), &Find(level, "Hero/Hat"));
    EXPECT_EQ(&t.Get<Engine::Camera>("Level/Hero"), level.Find("Hero")->GetComponent<Engine::Camera>());
    EXPECT_EQ(&FindBelowRoots(t.scene(), "Hero"), level.Find("Hero"));
}

TEST(Lookup, ATemplateThatDoesNotBuildFailsWithItsError) {
    TestEngine t;
    // A lone brace stops at the parser. The next template is valid JSON but names an unknown type,
    // so it gets as far as the build, and the log captured there must name "Nope".
    EXPECT_NE(FailureOf([&] { t.Instantiate("{"); }).find("does not parse"), std::string::npos);
    std::string unknown = FailureOf([&] { t.Instantiate(R"({"name": "A", "components": [{"type": "Nope"}]})"); });
    EXPECT_NE(unknown.find("did not build"), std::string::npos) << unknown;
    EXPECT_NE(unknown.find("Nope"), std::string::npos) << unknown;
}

}  // namespace
}  // namespace Brindlo::Testing
