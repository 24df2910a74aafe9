#pragma once
// Collects the errors of one template load and the references to resolve once
// the whole tree exists. Every error reads "file:/json/path: message".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/JsonFwd.h"

namespace Brindlo::Engine {

class Engine;
class SceneObject;

class LoadContext {
public:
    LoadContext(std::string file, Engine* engine) : file_(std::move(file)), engine_(engine) {}

    void Error(std::string_view path, std::string_view message);
    bool HasErrors() const { return !errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }
    const std::string& File() const { return file_; }
    Engine* GetEngine() const { return engine_; }

    using Fixup = std::function<void(SceneObject& root, LoadContext& ctx)>;
    void Defer(Fixup fixup) { fixups_.push_back(std::move(fixup)); }
    void RunFixups(SceneObject& root);

private:
    std::string file_;
    Engine* engine_;
    std::vector<std::string> errors_;
    std::vector<Fixup> fixups_;
};

}  // namespace Brindlo::Engine
