#pragma once
// The trace of a run: a file of JSON lines, one per event-bus dispatch and one
// per preference write, each with the frame and the game time it happened at.
// An event is named by its class, or by its own name where one class serves
// several events.
//
//   {"frame":170,"time":2.8333333333333335,"event":"StartNextStageEvent","payload":[0]}
//   {"frame":170,"time":2.8333333333333335,"pref":"Data","value":"{\"appOpenCount\":0}"}
//
// Nothing in it depends on the wall clock or the machine, so two runs that play
// the same way write the same bytes.
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/PreferenceStore.h"
#include "platform/engine/core/Trace.h"

namespace Brindlo::Engine {

class TraceWriter final : public ITraceSink {
public:
    // Null, with the reason in `error`, when the file cannot be written.
    static std::shared_ptr<TraceWriter> Open(const Clock& clock, const std::filesystem::path& file, std::string* error);

    void OnDispatch(const std::type_info& eventType, std::string_view instanceName,
                    std::span<const TraceArg> payload) override;
    void OnPreferenceWrite(std::string_view key, const nlohmann::json& value) override;

private:
    TraceWriter(const Clock& clock, std::ofstream out) : clock_(clock), out_(std::move(out)) {}
    nlohmann::ordered_json Line() const;
    void Write(const nlohmann::ordered_json& line);
    const std::string& EventName(const std::type_info& type);

    const Clock& clock_;
    std::ofstream out_;
    std::unordered_map<std::type_index, std::string> names_;
};

// The class name as a trace shows it: demangled, without namespaces
// ("Brindlo::Kestrun::WinEvent" is "WinEvent").
std::string TraceTypeName(const std::type_info& type);

// Reports every write of `inner` to `sink`, then does it.
std::unique_ptr<PreferenceStore> TracePreferences(std::unique_ptr<PreferenceStore> inner,
                                                  std::shared_ptr<ITraceSink> sink);

// Traces `engine` into `file`: its dispatches and its preference writes. False,
// with the reason in `error`, when the file cannot be written.
bool StartTrace(Engine& engine, const std::filesystem::path& file, std::string* error);

}  // namespace Brindlo::Engine
