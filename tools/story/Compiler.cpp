/*
 * Runs a script through a fixed order of steps: read, emit, write as JSON text, check. A fault
 * found while reading or emitting ends the run before the check, so the check only sees a template
 * built without one. Its findings name JSON paths, which AtScript turns back into script lines
 * with the map that emitting filled.
 */
#include "tools/story/Compiler.h"

#include <algorithm>

#include "tools/story/Emit.h"
#include "tools/story/Reader.h"
#include "tools/story/Scene.h"
#include "tools/validate/Validate.h"

namespace Brindlo::Story {
namespace fs = std::filesystem;
namespace {

// "LevelNormal/Level1.json:/children/4/components/0/lstChooseItem: message" back to
// the script line that wrote that part of the template.
std::string AtScript(const std::string& line, const std::string& file, const SourceMap& map, const Loc& fallback) {
    std::string rest = line.starts_with(file + ":") ? line.substr(file.size() + 1) : line;
    std::size_t colon = rest.find(": ");
    // A finding without a JSON path keeps its whole text and is placed at `fallback`.
    std::string path = rest.starts_with("/") && colon != std::string::npos ? rest.substr(0, colon) : "";
    std::string message = path.empty() ? rest : rest.substr(colon + 2);
    // The root is "/" in a finding but "" in the map.
    Loc at = path.empty() ? Loc{} : map.Find(path == "/" ? "" : path);
    if (!at.file) at = fallback;
    return Where(at) + ": " + message + (path.empty() ? "" : " (in the template at " + path + ")");
}

}  // namespace

Compiled CompileScript(const fs::path& script, const fs::path& resources) {
    Compiled out;
    out.name = script.stem().string();
    out.templateFile = "LevelNormal/" + out.name + ".json";
    Diagnostics diagnostics;
    auto read = ReadLevelScript(script, script.generic_string(), resources, diagnostics);
    if (read) {
        Template built = Emit(read->level, diagnostics);
        out.scene = DescribeScene(read->level);
        if (!diagnostics.Any()) {
            std::string text = TemplateText(built.json);
            for (const std::string& line : Validate::CheckTemplateText(resources, out.templateFile, text))
                out.errors.push_back(AtScript(line, out.templateFile, built.map, read->level.at));
            if (out.errors.empty()) out.text = std::move(text);
        }
    }
    // Done even when nothing was read, so a failed read still reports why.
    out.errors.insert(out.errors.begin(), diagnostics.Lines().begin(), diagnostics.Lines().end());
    return out;
}

std::vector<fs::path> LevelScripts(const fs::path& resources) {
    std::vector<fs::path> scripts;
    std::error_code ec;
    // A missing folder sets `ec` and gives an empty list instead of throwing.
    for (fs::directory_iterator it(resources / "Stories", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".story" && IsLevelScript(it->path())) scripts.push_back(it->path());
    // Directory order is unspecified. This sort is by text, so Level10 comes before Level2.
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

}  // namespace Brindlo::Story
