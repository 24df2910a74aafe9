/*
 * Ties the components of a built scene tree to the JSON they came from, so that findings can point
 * into the file. Construction walks both trees side by side and records a path under each matched
 * component's address. The JSON and the scene must therefore outlive this object.
 */
#include "tools/validate/Checks.h"

#include <nlohmann/json.hpp>

namespace Brindlo::Validate {

BuiltTemplate::BuiltTemplate(const Json& json, Engine::SceneObject& root) : json_(&json), root_(&root) {
    Map(json, root, "");
}

const std::string& BuiltTemplate::PathOf(const Engine::Component& component) const {
    // Static, because the function returns a reference.
    static const std::string none;
    auto it = paths_.find(&component);
    return it == paths_.end() ? none : it->second;
}

std::string BuiltTemplate::NameOf(const Engine::SceneObject& object) const {
    return &object == root_ ? "." : object.PathFrom(root_);
}

// Objects and components are built in JSON order; a component the engine adds
// by itself (none today) is skipped by matching the type names.
void BuiltTemplate::Map(const Json& json, const Engine::SceneObject& object, const std::string& path) {
    if (auto it = json.find("components"); it != json.end() && it->is_array()) {
        std::size_t next = 0;
        for (std::size_t i = 0; i < it->size(); ++i) {
            // JSON types A, B against built components A, X, B match the first and third; X gets
            // no path.
            const std::string type = (*it)[i].value("type", "");
            while (next < object.ComponentCount() && object.ComponentAt(next).TypeName() != type) ++next;
            // Without a match, the remaining entries stay unmapped too.
            if (next == object.ComponentCount()) break;
            paths_[&object.ComponentAt(next++)] = path + "/components/" + std::to_string(i);
        }
    }
    if (auto it = json.find("children"); it != json.end() && it->is_array())
        for (std::size_t i = 0; i < it->size() && i < object.ChildCount(); ++i)
            Map((*it)[i], object.Child(i), path + "/children/" + std::to_string(i));
}

}  // namespace Brindlo::Validate
