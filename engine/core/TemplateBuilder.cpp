/*
 * Turns a JSON template into a detached object tree, recursing through "children" and creating
 * components from the type registry. A fault is recorded in the shared load context with its JSON
 * path and building goes on, so one run gathers many errors. References are resolved only after
 * the whole tree exists, and a single error makes Build discard the tree.
 */
#include "engine/core/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Scene.h"

namespace Brindlo::Engine {
namespace {
// The root is depth 0, so objects at depth 64 still pass and those at 65 fail. The object count
// belongs to the builder and is not reset between calls to Build.
constexpr int MaxDepth = 64;
constexpr int MaxObjects = 20000;
}  // namespace

std::unique_ptr<SceneObject> TemplateBuilder::Build(const Json& root) {
    auto tree = BuildObject(root, "", 0);
    // References resolve even in a faulty tree, so one check reports every error, not only the first kind.
    if (tree) ctx_.RunFixups(*tree);
    if (ctx_.HasErrors()) return nullptr;
    return tree;
}

// `path` is empty for the root and grows by member and index, so the name of the first child is
// reported at "/children/0/name".
std::unique_ptr<SceneObject> TemplateBuilder::BuildObject(const Json& j, const std::string& path, int depth) {
    if (!j.is_object()) {
        ctx_.Error(path, "expected an object");
        return nullptr;
    }
    // This bounds the recursion and therefore the stack. Depth is tested first, so an object
    // refused for depth is not counted.
    if (depth > MaxDepth || ++objectCount_ > MaxObjects) {
        ctx_.Error(path, "template is too deep or too large");
        return nullptr;
    }
    std::string name = "Object";
    // Read ahead of the loop because the object is created with its name; the loop then skips the
    // key.
    if (j.contains("name")) FieldCodec<std::string>::Read(j["name"], name, ctx_, path + "/name");
    if (name.find('/') != std::string::npos) ctx_.Error(path + "/name", "a name cannot contain '/': paths use it");
    auto object = engine_.GetScene().CreateDetached(name);
    Transform& t = object->GetTransform();
    for (auto& [key, value] : j.items()) {
        std::string at = path + "/" + key;
        if (key == "name") continue;
        if (key == "active") {
            bool active = true;
            FieldCodec<bool>::Read(value, active, ctx_, at);
            object->SetActive(active);
        } else if (key == "position") FieldCodec<Vec3>::Read(value, t.localPosition, ctx_, at);
        else if (key == "rotation") FieldCodec<Vec3>::Read(value, t.localRotation, ctx_, at);
        else if (key == "scale") FieldCodec<Vec3>::Read(value, t.localScale, ctx_, at);
        else if (key == "tag") {
            std::string tag;
            FieldCodec<std::string>::Read(value, tag, ctx_, at);
            object->SetTag(std::move(tag));
        } else if (key == "layer") {
            std::string layer;
            FieldCodec<std::string>::Read(value, layer, ctx_, at);
            object->SetLayer(std::move(layer));
        } else if (key == "components") {
            if (!value.is_array()) {
                ctx_.Error(at, "expected a list of components");
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i)
                BuildComponent(*object, value[i], at + "/" + std::to_string(i));
        } else if (key == "children") {
            if (!value.is_array()) {
                ctx_.Error(at, "expected a list of objects");
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                auto child = BuildObject(value[i], at + "/" + std::to_string(i), depth + 1);
                // The failed child has already reported its error, and its siblings are still
                // built so theirs are reported too.
                if (!child) continue;
                engine_.GetScene().AddDetachedChild(*object, std::move(child));
            }
        } else {
            // A misspelt key fails the template instead of being silently ignored.
            ctx_.Error(at, "unknown member");
        }
    }
    return object;
}

void TemplateBuilder::BuildComponent(SceneObject& owner, const Json& j, const std::string& path) {
    // The order matters: indexing a const object by an absent key is undefined, and get_ref below
    // throws unless the value is a string.
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
        ctx_.Error(path, "a component needs a string member \"type\"");
        return;
    }
    const std::string& typeName = j["type"].get_ref<const std::string&>();
    const TypeInfo* type = engine_.Types().Find(typeName);
    // A registered type without a factory cannot be made from a template, so it gets the same
    // error as an unknown one.
    if (!type || !type->create) {
        ctx_.Error(path + "/type", "unknown component type \"" + typeName + "\"");
        return;
    }
    auto component = type->create();
    Component& c = *component;
    for (auto& [key, value] : j.items()) {
        if (key == "type") continue;
        std::string at = path + "/" + key;
        if (key == "enabled") {
            bool enabled = true;
            FieldCodec<bool>::Read(value, enabled, ctx_, at);
            c.SetEnabled(enabled);
            continue;
        }
        const FieldInfo* field = type->FindField(key);
        if (!field) {
            ctx_.Error(at, type->name + " has no field \"" + key + "\"");
            continue;
        }
        field->read(c, value, ctx_, at);
    }
    // Attached after its members are read, and even when some were faulty; the error already
    // recorded makes Build drop the tree.
    owner.Attach(std::move(component));
}

}  // namespace Brindlo::Engine
