/*
 * Turns a failed lookup in a scene into a LookupFailure that says what was sought and where. The
 * lookup functions return a reference on success and otherwise end in a [[noreturn]] helper that
 * builds the message, so they need no return value on that path.
 */
#include "tests/support/Lookup.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Scene.h"

namespace Brindlo::Testing {

namespace {

std::string Readable(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. If
    // demangling fails, the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : type.name();
}

[[noreturn]] void FailMissingObject(std::string_view path, std::string_view from) {
    throw LookupFailure("no object at \"" + std::string(path) + "\" " + std::string(from));
}

}  // namespace

Engine::SceneObject& Find(const Engine::Scene& scene, std::string_view path) {
    if (Engine::SceneObject* found = scene.Find(path)) return *found;
    FailMissingObject(path, "from the scene's roots");
}

Engine::SceneObject& Find(Engine::SceneObject& from, std::string_view path) {
    if (Engine::SceneObject* found = from.Find(path)) return *found;
    FailMissingObject(path, "below \"" + from.PathFrom(nullptr) + "\"");
}

Engine::SceneObject& FindBelowRoots(const Engine::Scene& scene, std::string_view path) {
    // Roots are tried in index order, so when two of them hold the same path, the first one wins.
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        if (Engine::SceneObject* found = scene.Root(i).Find(path)) return *found;
    FailMissingObject(path, "below any root of the scene");
}

void FailMissingComponent(const Engine::SceneObject& object, const std::type_info& type) {
    // Grows into a comma-separated list: components named A and B give "A, B". Still empty after
    // the loop means the object holds none.
    std::string held;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Engine::Component& component = object.ComponentAt(i);
        std::string name(component.TypeName());  // empty for a type the registry does not know
        held += (held.empty() ? "" : ", ") + (name.empty() ? Readable(typeid(component)) : name);
    }
    throw LookupFailure("\"" + object.PathFrom(nullptr) + "\" has no " + Readable(type) + " (it has " +
                        (held.empty() ? "no components" : held) + ")");
}

}  // namespace Brindlo::Testing
