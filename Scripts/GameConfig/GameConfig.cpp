/*
 * Reads the design-time configuration from its JSON resource, all or nothing: members are read
 * into a copy of the defaults, and that copy is returned only when no error was recorded. A member
 * the file leaves out keeps its default and is no error.
 */
#include "Scripts/GameConfig/GameConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine/core/JsonText.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Kestrun {

GameConfig GameConfig::Load() {
    GameConfig config;
    Engine::Engine& engine = Engine::Engine::Instance();
    const std::string file = std::string(PATH) + ".json";
    auto text = engine.GetResources().ReadText(file);
    if (!text) {
        Engine::Log::ContentError(file, "/", "missing; using the built-in configuration");
        return config;
    }
    // Serves for text that parses but holds something else, such as an array.
    std::string why = "not a JSON object";
    auto json = Engine::ParseJsonText(*text, {.maxBytes = 1u << 20, .maxDepth = 32}, &why);
    if (!json || !json->is_object()) {
        Engine::Log::ContentError(file, "/", why + "; using the built-in configuration");
        return config;
    }
    Engine::LoadContext ctx(file, &engine);
    // Filled instead of config, which must keep the untouched defaults for the last return.
    GameConfig read = config;
    for (auto& [key, value] : json->items()) {
        std::string path = "/" + key;
        if (key == "runningMode") Engine::FieldCodec<RunningMode>::Read(value, read.runningMode, ctx, path);
        else if (key == "levelCount") Engine::FieldCodec<int>::Read(value, read.levelCount, ctx, path);
        else if (key == "timeStepShowInter") Engine::FieldCodec<int>::Read(value, read.timeStepShowInter, ctx, path);
        else if (key == "timeStartShowInter") Engine::FieldCodec<int>::Read(value, read.timeStartShowInter, ctx, path);
        else ctx.Error(path, "unknown member");
    }
    if (read.levelCount < 1) ctx.Error("/levelCount", "must be at least 1");
    for (auto& e : ctx.Errors()) Engine::Log::Write(Engine::LogLevel::Error, Engine::LogChannel::Content, e);
    // One error drops the good members too: {"levelCount": 12, "extra": 1} gives 40 levels, not
    // 12.
    return ctx.HasErrors() ? config : read;
}

}  // namespace Brindlo::Kestrun
