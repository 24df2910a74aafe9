/*
 * Calls component methods and plain listeners when an event is invoked, and reads the method
 * bindings from JSON. Reading takes two steps: type, method and argument are checked at once,
 * while the search for the target object is deferred until the scene root is at hand. An entry
 * that cannot be bound is reported with its path and left out, and the others still go through.
 */
#include "platform/engine/core/BoundEvent.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/JsonNumbers.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Reflection.h"

namespace Brindlo::Engine {

using Detail::FitsFloat;
using Detail::FitsInt;

// ---- bound events ---------------------------------------------------------------

void BoundEvent::Invoke() const {
    // Copies guard against a listener that rebinds this very event.
    auto bindings = bindings_;
    for (auto& b : bindings)
        if (Component* target = b.target.Get()) b.method->invoke(*target, b.arg);
    // Copied only after the bindings have run, so a listener added by one of them is already
    // called in this round.
    auto listeners = listeners_;
    for (auto& l : listeners) l();
}

namespace {
// Returns false and leaves `out` alone when the value does not fit. A method without an argument
// accepts only null, so a surplus argument is an error. Int refuses 3.0, while Float takes a plain
// 3.
bool ReadArg(const Json& j, ArgKind kind, BoundArg& out) {
    switch (kind) {
        case ArgKind::None: return j.is_null();
        case ArgKind::Bool: if (!j.is_boolean()) return false; out = j.get<bool>(); return true;
        case ArgKind::Int: if (!j.is_number_integer() || !FitsInt(j)) return false; out = j.get<int>(); return true;
        case ArgKind::Float:
            // The range is checked before the cast, because converting a double outside float's
            // range is undefined.
            if (!j.is_number() || !std::isfinite(j.get<double>()) || !FitsFloat(j.get<double>())) return false;
            out = static_cast<float>(j.get<double>());
            return true;
        case ArgKind::String: if (!j.is_string()) return false; out = j.get<std::string>(); return true;
    }
    return false;
}
}  // namespace

void FieldCodec<BoundEvent>::Read(const Json& j, BoundEvent& out, LoadContext& ctx, const std::string& path) {
    if (j.is_null()) return;
    if (!j.is_array()) {
        ctx.Error(path, "expected a list of {target, component, method, arg}");
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string at = path + "/" + std::to_string(i);
        const Json& e = j[i];
        if (!e.is_object() || !e.contains("target") || !e["target"].is_string() || !e.contains("component") ||
            !e["component"].is_string() || !e.contains("method") || !e["method"].is_string()) {
            ctx.Error(at, "a binding needs string members target, component and method");
            continue;
        }
        // An unknown member is reported, but the entry is still bound if the rest of it holds.
        for (auto& [key, value] : e.items())
            if (key != "target" && key != "component" && key != "method" && key != "arg")
                ctx.Error(at + "/" + key, "unknown member");
        Engine* engine = ctx.GetEngine();
        const TypeInfo* type = engine ? engine->Types().Find(e["component"].get<std::string>()) : nullptr;
        if (!type) {
            ctx.Error(at + "/component", "unknown component type \"" + e["component"].get<std::string>() + "\"");
            continue;
        }
        const MethodInfo* method = type->FindMethod(e["method"].get<std::string>());
        if (!method) {
            ctx.Error(at + "/method",
                      type->name + " has no bindable operation \"" + e["method"].get<std::string>() + "\"");
            continue;
        }
        BoundArg arg;
        // A default Json is null, so a missing argument passes only for a method that takes none.
        static const Json noArg;
        if (!ReadArg(e.contains("arg") ? e["arg"] : noArg, method->arg, arg)) {
            ctx.Error(at + "/arg", "argument does not fit " + type->name + "." + method->name);
            continue;
        }
        // The event is captured by reference and must stay at its address until the deferred step
        // runs. The text and the argument are copied, as the locals end with this iteration.
        ctx.Defer([&out, target = e["target"].get<std::string>(), at, type, method,
                   arg](SceneObject& root, LoadContext& c) {
            SceneObject* found = Detail::ResolvePath(root, target, c, at + "/target");
            if (!found) return;
            for (std::size_t k = 0; k < found->ComponentCount(); ++k) {
                Component& comp = found->ComponentAt(k);
                // Climbs from the component's actual type through its bases, so a binding that
                // names a base type also matches a derived component. The first match in component
                // order is bound, and later ones are ignored.
                for (const TypeInfo* t = c.GetEngine()->Types().Find(typeid(comp)); t; t = t->base)
                    if (t == type) {
                        out.AddBinding({Ref<Component>(comp), method, arg});
                        return;
                    }
            }
            c.Error(at + "/component", "\"" + target + "\" has no " + type->name);
        });
    }
}

}  // namespace Brindlo::Engine
