#pragma once
// Internal: the rules by which hooks are called as objects activate, deactivate
// and die. Every hook call goes through Guard, so an exception thrown by one
// component is logged and the frame goes on.
#include <exception>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SceneObject.h"

namespace Brindlo::Engine {

struct Lifecycle {
    template <class F>
    static void Guard(Component& c, const char* hook, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Report(c, hook, e.what());
        } catch (...) {
            Report(c, hook, "unknown exception");
        }
    }
    static void Report(Component& c, const char* hook, const char* what);

    static void Create(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void Activate(SceneObject& o);
    static void Deactivate(SceneObject& o);
    static void Focus(SceneObject& o, bool hasFocus);
    // OnDisable, OnDestroy, cancelling owned work, then severing every Ref into the tree.
    static void Teardown(SceneObject& o);
    static void TeardownComponent(Component& c);
    static void MarkAttached(SceneObject& o, bool attached);
    static void Sever(Object& o);
};

}  // namespace Brindlo::Engine
