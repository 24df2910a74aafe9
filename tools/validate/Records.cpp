// The records of the content folder: the design-time configuration, the service
// settings, the remote configuration's answer, skeleton files, and the level count.
#include <algorithm>
#include <regex>
#include <set>

#include "Scripts/GameConfig/GameConfig.h"
#include "Scripts/GameConfig/ServiceSettings.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/skeleton/SkeletonLoader.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalSettings.h"
#include "tools/validate/Checks.h"

namespace Brindlo::Validate {

std::optional<int> CheckGameConfig() {
    Engine::LogCapture capture;  // the faults are logged, where the validator collects them
    Kestrun::GameConfig config = Kestrun::GameConfig::Load();
    if (capture.Count(Engine::LogLevel::Error) > 0) return std::nullopt;
    return config.levelCount;
}

// The game and the local service stand-ins both read the file; a member both
// reject is reported once, as the game words it.
void CheckServiceSettings(const std::string& text, LoadContext& ctx) {
    std::vector<std::string> problems;  // "/member: message", never a value
    Kestrun::ServiceSettings::Parse(text, &problems);
    Services::LocalServiceSettings::Parse(text, &problems);
    std::set<std::string> reported;
    for (const std::string& problem : problems) {
        auto colon = problem.find(": ");
        std::string path = colon == std::string::npos ? "/" : problem.substr(0, colon);
        if (reported.insert(path).second)
            ctx.Error(path, colon == std::string::npos ? problem : problem.substr(colon + 2));
    }
}

// Read by the stand-in's own reader, so a file it would refuse is reported.
void CheckRemoteConfig(const std::string& text, LoadContext& ctx) {
    std::string failure;
    if (!Services::LocalRemoteConfig::ParseAnswer(text, failure))
        ctx.Error("/", failure + "; every remote value keeps its built-in default");
}

void CheckSkeletonFile(const std::string& text, const Engine::Resources& resources, LoadContext& ctx) {
    auto result = Engine::Skeletal::LoadSkeletonData(text);
    if (!result) return ctx.Error(result.Error().path, result.Error().message);
    // The loader has checked the shape; the images it names are resource paths.
    const Json json = Json::parse(text, nullptr, false);
    const Json& images = json.contains("images") ? json["images"] : Json::array();
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::string path = images[i].value("path", "");
        if (!resources.Exists(path))
            ctx.Error("/images/" + std::to_string(i) + "/path", "no image file \"" + path + "\"");
    }
}

namespace {
constexpr std::size_t MaxNamed = 5;

// "Level4, Level5", or the first few and "..." for a long list.
std::string LevelNames(const std::vector<int>& numbers) {
    std::string names;
    for (std::size_t i = 0; i < numbers.size() && i < MaxNamed; ++i)
        names += (i ? ", " : "") + ("Level" + std::to_string(numbers[i]));
    return numbers.size() > MaxNamed ? names + ", ..." : names;
}
}  // namespace

void CheckLevelCount(const std::vector<std::string>& files, int levelCount, LoadContext& ctx) {
    static const std::regex level(R"(LevelNormal/Level([0-9]{1,6})\.json)");
    std::set<int> found;
    for (const std::string& file : files)
        if (std::smatch m; std::regex_match(file, m, level)) found.insert(std::stoi(m[1].str()));
    std::vector<int> absent, extra;
    for (int n = 1; n <= levelCount && absent.size() <= MaxNamed; ++n)
        if (!found.contains(n)) absent.push_back(n);
    for (int n : found)
        if (n < 1 || n > levelCount) extra.push_back(n);
    const std::string missing = LevelNames(absent), unplayed = LevelNames(extra);
    if (missing.empty() && unplayed.empty()) return;
    std::string message = "levelCount is " + std::to_string(levelCount) + " but LevelNormal/ holds " +
                          std::to_string(found.size()) +
                          (found.size() == 1 ? " level template (" : " level templates (");
    if (!missing.empty()) message += "missing: " + missing;
    if (!unplayed.empty()) message += std::string(missing.empty() ? "" : "; ") + "never played: " + unplayed;
    ctx.Error("/levelCount", message + ")");
}

}  // namespace Brindlo::Validate
