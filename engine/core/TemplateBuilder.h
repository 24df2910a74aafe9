#pragma once
// Internal: turns a template's JSON into a detached object tree through the
// type registry. Nothing runs until the tree is adopted by the scene.
//
//   { "name": "Stage1", "active": true, "position": [0, 0, 0], "rotation": [0, 0, 0],
//     "scale": [1, 1, 1], "tag": "", "layer": "",
//     "components": [ { "type": "StageController", "id": 0 } ],
//     "children": [ ... ] }
#include <memory>
#include <string>

#include "platform/engine/core/Reflection.h"

namespace Brindlo::Engine {

class Engine;

class TemplateBuilder {
public:
    TemplateBuilder(Engine& engine, LoadContext& ctx) : engine_(engine), ctx_(ctx) {}
    // The tree, or null with the errors in the context.
    std::unique_ptr<SceneObject> Build(const Json& root);

private:
    std::unique_ptr<SceneObject> BuildObject(const Json& j, const std::string& path, int depth);
    void BuildComponent(SceneObject& owner, const Json& j, const std::string& path);

    Engine& engine_;
    LoadContext& ctx_;
    int objectCount_ = 0;
};

}  // namespace Brindlo::Engine
