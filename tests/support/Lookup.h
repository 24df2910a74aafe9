#pragma once
// Lookups for tests that fail the test cleanly. A missing object or component throws
// LookupFailure naming the path looked up (and what the object does hold); gtest
// reports an exception leaving a test body, or any helper it called, as that test's
// failure and goes on with the next test. So a lookup never hands on a null pointer,
// and a helper never needs an ASSERT that would only leave the helper and go on.
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/engine/core/Fwd.h"
#include "platform/engine/core/SceneObject.h"

namespace Brindlo::Testing {

class LookupFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The object at `path` from the scene's roots ("Level/Hero": root "Level", its child "Hero").
Engine::SceneObject& Find(const Engine::Scene& scene, std::string_view path);
// The object at `path` below `from` ("" is `from` itself).
Engine::SceneObject& Find(Engine::SceneObject& from, std::string_view path);
// The object at `path` below any root of the scene (the root's own name left out).
Engine::SceneObject& FindBelowRoots(const Engine::Scene& scene, std::string_view path);

[[noreturn]] void FailMissingComponent(const Engine::SceneObject& object, const std::type_info& type);

template <class C>
C& Get(const Engine::SceneObject& object) {
    if (C* component = object.GetComponent<C>()) return *component;
    FailMissingComponent(object, typeid(C));
}
template <class C>
C& Get(const Engine::Scene& scene, std::string_view path) {
    return Get<C>(Find(scene, path));
}
template <class C>
C& Get(Engine::SceneObject& from, std::string_view path) {
    return Get<C>(Find(from, path));
}

// Something the test set up itself (a template built, a singleton, a query's answer).
template <class T>
T& Need(T* thing, std::string_view what) {
    if (!thing) throw LookupFailure(std::string(what) + " is missing");
    return *thing;
}

}  // namespace Brindlo::Testing
