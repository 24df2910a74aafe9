#include "tools/validate/Validate.h"

#include <algorithm>
#include <memory>
#include <regex>
#include <unordered_set>
#include <utility>

#include <nlohmann/json.hpp>

#include "compose/GameApp.h"
#include "Scripts/GameConfig/GameConfig.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/JsonText.h"
#include "platform/engine/core/Resources.h"
#include "services/local/LocalSettings.h"
#include "services/null/NullServices.h"
#include "tools/validate/Checks.h"

namespace Brindlo::Validate {
namespace fs = std::filesystem;

namespace {

enum class FileKind { Template, GameConfig, ServiceSettings, RemoteConfig, OtherSettings, Skeleton };

FileKind KindOf(const std::string& file) {
    if (file == std::string(Kestrun::GameConfig::PATH) + ".json") return FileKind::GameConfig;
    if (file == Services::LocalServiceSettings::PATH) return FileKind::ServiceSettings;
    if (file == Services::RemoteConfigSettings{}.server) return FileKind::RemoteConfig;
    if (file.starts_with("Settings/")) return FileKind::OtherSettings;
    if (file.starts_with("Skeletons/")) return FileKind::Skeleton;
    return FileKind::Template;
}

bool IsLevelTemplate(const std::string& file) {
    static const std::regex level(R"(LevelNormal/Level[0-9]+\.json)");
    return std::regex_match(file, level);
}

// Every .json file under the folder, relative to it, in a stable order.
std::vector<std::string> ContentFiles(const fs::path& dir) {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".json")
            files.push_back(it->path().lexically_relative(dir).generic_string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Content errors the engine logs while a file loads (a missing sound, a bad
// record); the rest of the log is kept off the validator's output.
class LoggedContentErrors {
public:
    LoggedContentErrors()
        : previous_(Engine::Log::SetSink([this](const Engine::LogRecord& r) {
              if (r.channel == Engine::LogChannel::Content && r.level == Engine::LogLevel::Error)
                  lines_.emplace_back(r.text);
          })) {}
    ~LoggedContentErrors() { Engine::Log::SetSink(std::move(previous_)); }
    LoggedContentErrors(const LoggedContentErrors&) = delete;
    LoggedContentErrors& operator=(const LoggedContentErrors&) = delete;

    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

private:
    std::vector<std::string> lines_;
    Engine::Log::Sink previous_;
};

// Messages quote content (names, paths); a control character in it is escaped,
// so one fault is always one line and content cannot forge lines of the report.
std::string OneLine(std::string line) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : line) {
        if (c >= 0x20 && c != 0x7f) {
            out += static_cast<char>(c);
        } else {
            out += "\\x";
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

// A headless engine composed as the game composes it, with idle services; a
// fresh one per file, so every file is seen as if the game loaded it first.
std::unique_ptr<Engine::Engine> GameEngine(const fs::path& dir) {
    Engine::EngineOptions options;
    options.resourcesDir = dir;
    options.seed = 1;
    options.offline = true;
    auto engine = std::make_unique<Engine::Engine>(options);
    App::ComposeGame(*engine);
    Services::ProvideNullServices(*engine);
    return engine;
}

class Run {
public:
    explicit Run(fs::path dir) : dir_(std::move(dir)) {}

    Report Go() {
        files_ = ContentFiles(dir_);
        Report report;
        std::optional<int> levelCount;
        for (const std::string& file : files_) {
            ++report.files;
            Add(CheckFile(file, levelCount), report);
        }
        Add(CheckLevels(levelCount), report);
        return report;
    }

    // One template that is not a file (yet), checked as the file `file` would be.
    std::vector<std::string> One(const std::string& file, const std::string& text) {
        Report report;
        std::optional<int> levelCount;
        Add(CheckFile(file, levelCount, &text), report);
        return report.errors;
    }

private:
    // A fault reached twice (the engine's log and a check) is reported once.
    void Add(std::vector<std::string> lines, Report& report) {
        for (auto& line : lines)
            if (seen_.insert(line).second) report.errors.push_back(OneLine(std::move(line)));
    }

    // `given`: the file's text when it is not read from the folder.
    std::vector<std::string> CheckFile(const std::string& file, std::optional<int>& levelCount,
                                       const std::string* given = nullptr) {
        logged_.Take();  // what the last file's engine said as it went
        auto engine = GameEngine(dir_);
        LoadContext ctx(file, engine.get());
        std::vector<std::string> lines;
        const FileKind kind = KindOf(file);
        if (kind == FileKind::GameConfig) {
            levelCount = CheckGameConfig();
            configPresent_ = true;
        } else {
            auto text = given ? std::optional<std::string>(*given) : engine->GetResources().ReadText(file);
            if (!text) ctx.Error("/", "cannot be read");
            else CheckText(file, kind, *text, *engine, ctx, lines);
        }
        for (auto& line : logged_.Take()) lines.push_back(std::move(line));
        for (auto& line : ctx.Errors()) lines.push_back(line);
        return lines;
    }

    void CheckText(const std::string& file, FileKind kind, const std::string& text, Engine::Engine& engine,
                   LoadContext& ctx, std::vector<std::string>& lines) {
        if (kind == FileKind::Skeleton) return CheckSkeletonFile(text, engine.GetResources(), ctx);
        if (kind == FileKind::ServiceSettings) return CheckServiceSettings(text, ctx);
        if (kind == FileKind::RemoteConfig) return CheckRemoteConfig(text, ctx);
        // Read as the game reads a template: a document too deep or too large is refused
        // before anything walks it.
        std::string why;
        auto json = Engine::ParseJsonText(text, Engine::Resources::TemplateLimits, &why);
        if (!json) return ctx.Error("/", why);
        if (kind == FileKind::OtherSettings) return;
        CheckTemplate(file, std::move(*json), engine, ctx, lines);
    }

    void CheckTemplate(const std::string& file, Json read, Engine::Engine& engine, LoadContext& ctx,
                       std::vector<std::string>& lines) {
        const Engine::ObjectTemplate objectTemplate(file.substr(0, file.size() - 5), std::move(read));
        const Json& json = objectTemplate.Root();
        if (IsLevelTemplate(file) && !objectTemplate.RootHasComponent("LevelController"))
            ctx.Error("/components", "a level template's root needs a LevelController");
        lines = engine.GetResources().Check(objectTemplate);
        CheckAssets(json, engine, skeletons_, ctx);
        if (!lines.empty()) return;  // a template with load errors is never built by the game
        Engine::SceneObject& holder = engine.GetScene().CreateObject("kestrun-validate");
        holder.SetActive(false);
        Engine::SceneObject* root = engine.GetResources().Instantiate(objectTemplate, &holder);
        if (!root) return;
        BuiltTemplate built(json, *root);
        CheckChains(built, ctx);
        CheckStages(built, ctx);
        CheckCharacterNames(built, engine, skeletons_, ctx);
        CheckCoverage(built, ctx);
    }

    std::vector<std::string> CheckLevels(std::optional<int> levelCount) {
        const std::string file = std::string(Kestrun::GameConfig::PATH) + ".json";
        LoadContext ctx(file, nullptr);
        if (!configPresent_)
            ctx.Error("/", "missing: the game would play its built-in " +
                               std::to_string(Kestrun::GameConfig{}.levelCount) + " levels");
        else if (levelCount) CheckLevelCount(files_, *levelCount, ctx);
        return ctx.Errors();
    }

    LoggedContentErrors logged_;  // for the whole run: the validator's output is the report
    fs::path dir_;
    std::vector<std::string> files_;
    SkeletonFiles skeletons_;
    std::unordered_set<std::string> seen_;
    bool configPresent_ = false;
};

}  // namespace

Report ValidateContent(const fs::path& contentDir) { return Run(contentDir).Go(); }

std::vector<std::string> CheckTemplateText(const fs::path& contentDir, const std::string& file,
                                           const std::string& text) {
    return Run(contentDir).One(file, text);
}

std::string Summary(const Report& report) {
    auto counted = [](int n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    return "kestrun-validate: " + counted(report.files, "file", "files") + ", " +
           counted(static_cast<int>(report.errors.size()), "error", "errors");
}

}  // namespace Brindlo::Validate
