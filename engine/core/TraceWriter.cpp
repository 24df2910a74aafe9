/*
 * Writes a trace as one JSON object per line, for dispatched events and preference writes, each
 * stamped with the frame and time. Preference writes arrive through a wrapper store that passes
 * calls to the real store and reports sets and deletes to a sink. StartTrace joins the parts: it
 * opens the file, wraps the engine's preferences and installs the same writer as the engine's
 * sink. Event types appear under their class names with the namespaces removed.
 */
#include "platform/host/TraceWriter.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "platform/host/PrivateFiles.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/SceneObject.h"

namespace Brindlo::Engine {
namespace {

// Falls back to the raw type name when demangling fails. The demangler allocates its result with
// malloc, hence free; a null pointer is fine there.
std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : type.name();
    std::free(text);
    return name;
}

// The cast matters where char is signed: isalnum is undefined for negative values other than EOF.
bool IsNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Drops every "qualifier::" so that only the class names and their punctuation are left.
std::string WithoutNamespaces(const std::string& name) {
    // Matched as a whole, since its parentheses and space are not name characters and the general
    // rule would leave "(anonymous namespace)" behind.
    static constexpr std::string_view Anonymous = "(anonymous namespace)::";
    std::string out;
    // Where the current word begins in `out`; a "::" cuts back to it. In "std::vector<game::Hit>"
    // the first cut empties `out`, '<' at index 6 moves the start to 7, and the second cut removes
    // only "game", leaving "vector<Hit>".
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < name.size();) {
        if (name.compare(i, Anonymous.size(), Anonymous) == 0) {
            i += Anonymous.size();
            wordStart = out.size();
        } else if (name.compare(i, 2, "::") == 0) {
            out.resize(wordStart);
            i += 2;
        } else {
            // Plus one because the punctuation itself is appended next and has to survive a later
            // cut.
            if (!IsNamePart(name[i])) wordStart = out.size() + 1;
            out += name[i++];
        }
    }
    return out;
}

// Reads pass straight through. Writes run on the inner store first, because the call is an
// argument of Report, and are reported afterwards whether or not they succeeded; the caller still
// gets the inner result.
class TracedPreferenceStore final : public PreferenceStore {
public:
    TracedPreferenceStore(std::unique_ptr<PreferenceStore> inner, std::shared_ptr<ITraceSink> sink)
        : inner_(std::move(inner)), sink_(std::move(sink)) {}

    bool SetString(std::string_view key, std::string_view value) override {
        return Report(key, std::string(value), inner_->SetString(key, value));
    }
    bool SetInt(std::string_view key, int value) override { return Report(key, value, inner_->SetInt(key, value)); }
    // JSON numbers are doubles, so the trace shows the float's exact widening: 0.1f appears as
    // 0.10000000149011612.
    bool SetFloat(std::string_view key, float value) override {
        return Report(key, value, inner_->SetFloat(key, value));
    }
    // A deletion is traced as a null value, which the setters never produce from an int or a
    // string.
    bool DeleteKey(std::string_view key) override { return Report(key, nullptr, inner_->DeleteKey(key)); }

    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return inner_->GetString(key, defaultValue);
    }
    int GetInt(std::string_view key, int defaultValue) const override { return inner_->GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue) const override {
        return inner_->GetFloat(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override { return inner_->HasKey(key); }
    // Engine bookkeeping (the device id) is not the game's and differs per install: not traced.
    std::optional<std::string> ReadMeta(std::string_view key) const override { return inner_->ReadMeta(key); }
    bool WriteMeta(std::string_view key, std::string_view value) override { return inner_->WriteMeta(key, value); }
    bool Commit() override { return inner_->Commit(); }

private:
    bool Report(std::string_view key, const nlohmann::json& value, bool written) {
        sink_->OnPreferenceWrite(key, value);
        return written;
    }

    std::unique_ptr<PreferenceStore> inner_;
    std::shared_ptr<ITraceSink> sink_;
};

}  // namespace

// A component is traced as the object that owns it. A null pointer fails both casts and, like an
// object of another kind, yields a null argument.
TraceArg TraceObjectName(const Object* object) {
    if (auto* component = dynamic_cast<const Component*>(object)) object = &component->Owner();
    if (auto* sceneObject = dynamic_cast<const SceneObject*>(object)) return sceneObject->PathFrom(nullptr);
    return nullptr;
}

namespace {
// Each argument keeps the type it holds, so a number stays a JSON number and is not turned into
// text.
nlohmann::ordered_json TraceJson(std::span<const TraceArg> payload) {
    auto array = nlohmann::ordered_json::array();
    for (const TraceArg& arg : payload)
        std::visit([&array](const auto& value) { array.push_back(value); }, arg);
    return array;
}
}  // namespace

std::string TraceTypeName(const std::type_info& type) { return WithoutNamespaces(Demangled(type)); }

std::shared_ptr<TraceWriter> TraceWriter::Open(const Clock& clock, const std::filesystem::path& file,
                                               std::string* error) {
    // Owner-only, as the saved data it is made of.
    PrivateFiles::MakeFile(file);
    // An earlier trace at this path is emptied.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        if (error) *error = "cannot write the trace " + file.string() + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::shared_ptr<TraceWriter>(new TraceWriter(clock, std::move(out)));
}

// A non-empty instance name replaces the type's name in the record.
void TraceWriter::OnDispatch(const std::type_info& eventType, std::string_view instanceName,
                             std::span<const TraceArg> payload) {
    auto line = Line();
    if (instanceName.empty()) line["event"] = EventName(eventType);
    else line["event"] = std::string(instanceName);
    line["payload"] = TraceJson(payload);
    Write(line);
}

void TraceWriter::OnPreferenceWrite(std::string_view key, const nlohmann::json& value) {
    auto line = Line();
    line["pref"] = std::string(key);
    line["value"] = value;
    Write(line);
}

// The ordered JSON type keeps insertion order, so each record starts with frame and time.
nlohmann::ordered_json TraceWriter::Line() const {
    nlohmann::ordered_json line;
    line["frame"] = clock_.frameCount;
    line["time"] = clock_.time;
    return line;
}

// Indent -1 keeps a record on one line, and newlines inside strings are escaped, so a reader can
// split the file by line. The replace handler turns invalid UTF-8 into U+FFFD, where the default
// would throw out of the traced call.
void TraceWriter::Write(const nlohmann::ordered_json& line) {
    // Flushed per line: the trace of a run that crashes ends at its last report.
    out_ << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
}

// Names are cached by type, so demangling and trimming happen once per event type and not on each
// dispatch.
const std::string& TraceWriter::EventName(const std::type_info& type) {
    auto it = names_.find(type);
    if (it == names_.end()) it = names_.emplace(type, TraceTypeName(type)).first;
    return it->second;
}

std::unique_ptr<PreferenceStore> TracePreferences(std::unique_ptr<PreferenceStore> inner,
                                                  std::shared_ptr<ITraceSink> sink) {
    return std::make_unique<TracedPreferenceStore>(std::move(inner), std::move(sink));
}

// The file is opened before the engine is touched, so on failure the engine keeps its preferences
// and sink as they were. The wrapper and the engine are given the same writer, which puts events
// and preference writes in one file in the order they are reported.
bool StartTrace(Engine& engine, const std::filesystem::path& file, std::string* error) {
    auto writer = TraceWriter::Open(engine.Time(), file, error);
    if (!writer) return false;
    engine.WrapPrefs(
        [&](std::unique_ptr<PreferenceStore> inner) { return TracePreferences(std::move(inner), writer); });
    engine.SetTraceSink(writer);
    return true;
}

}  // namespace Brindlo::Engine
