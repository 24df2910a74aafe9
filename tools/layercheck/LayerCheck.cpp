/*
 * Checks the includes of a source tree against a table of which folder may see which. The table is
 * read from text into parts of the tree and limited third-party headers. Each source file is then
 * matched to its part, and its include lines are judged against what that part sees. Faults are
 * gathered as text with file and line, so one run reports them together and does not stop at the
 * first.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace Brindlo::LayerCheck {
namespace {

// The slash test keeps a folder from matching longer names: "src/ui" holds "src/ui/A.h" but not
// "src/uikit/A.h".
bool Within(std::string_view path, std::string_view folder) {
    if (folder == "*") return true;
    return path == folder || (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/');
}

// The longest part that holds `path`; null when none does.
const Part* PartOf(const Table& table, std::string_view path) {
    // With parts "src" and "src/ui", the file "src/ui/A.cpp" belongs to "src/ui". The pointer
    // leads into the table, so it is good only while the table is unchanged.
    const Part* best = nullptr;
    for (const Part& part : table.parts)
        if (Within(path, part.name) && (!best || part.name.size() > best->name.size())) best = &part;
    return best;
}

// A part always sees itself. Sight is not passed on: seeing a part gives no right to what that
// part sees.
bool Sees(const Part& part, std::string_view header) {
    if (Within(header, part.name)) return true;
    return std::any_of(part.sees.begin(), part.sees.end(), [&](const std::string& s) { return Within(header, s); });
}

// Works on the text alone, without the disk: "a/b/../c.h" becomes "a/c.h", with forward slashes as
// the table writes them.
std::string Normal(const std::filesystem::path& p) { return p.lexically_normal().generic_string(); }

// Where a quoted include is found: beside the including file or in a folder above
// it (a target's own include folder), else from the root of the tree.
std::string Resolve(const std::filesystem::path& root, const std::string& from, const std::string& header) {
    // The path must be relative to the root, because the climb ends when the parent becomes empty.
    // For "tools/x/A.cpp" it tries "tools/x" and then "tools".
    for (std::filesystem::path dir = std::filesystem::path(from).parent_path(); !dir.empty(); dir = dir.parent_path()) {
        if (std::filesystem::exists(root / dir / header)) return Normal(dir / header);
    }
    // Returned without asking whether it exists, so a header found nowhere is still judged by its
    // name.
    return Normal(header);
}

bool IsSource(const std::filesystem::path& p) {
    const auto ext = p.extension();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc";
}

}  // namespace

Table ReadTable(std::string_view text, const std::string& name, std::vector<std::string>& faults) {
    Table table;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            faults.push_back(name + ":" + std::to_string(number) + ": expected \"part: what it may include\"");
            continue;
        }
        // The name runs right up to the colon. A blank before the colon stays in it and is refused
        // below.
        Part part{line.substr(start, colon - start), {}};
        std::istringstream sees(line.substr(colon + 1));
        for (std::string s; sees >> s;) part.sees.push_back(s);
        if (part.name.size() > 3 && part.name.front() == '<' && part.name.ends_with("*>")) {
            part.name = part.name.substr(1, part.name.size() - 3);
            table.thirdParty.push_back(std::move(part));
        } else if (part.name.find_first_of("<> \t*") != std::string::npos) {
            faults.push_back(name + ":" + std::to_string(number) + ": \"" + part.name + "\" is no part of the tree");
        } else {
            table.parts.push_back(std::move(part));
        }
    }
    return table;
}

std::vector<std::string> CheckFile(const Table& table, const std::filesystem::path& root, const std::string& path,
                                   std::string_view text) {
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<std::string> faults;
    const Part* part = PartOf(table, path);
    if (!part) {
        // Reported once for the file, and its includes are not looked at, as there is no part to
        // judge them by.
        faults.push_back(path + ":1: belongs to no part of the layer table");
        return faults;
    }
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string header = m[2];
        const std::string at = path + ":" + std::to_string(number) + ": ";
        // Angle includes are held only against the limited headers; one that matches no prefix
        // there passes.
        if (m[1] == "<") {
            for (const Part& limited : table.thirdParty) {
                if (!header.starts_with(limited.name)) continue;
                // For a third-party entry the list names the folders that may include it, so the
                // including file is tested, not the header.
                const bool allowed = std::any_of(limited.sees.begin(), limited.sees.end(),
                                                 [&](const std::string& s) { return Within(path, s); });
                if (allowed) continue;
                std::string homes;
                for (const std::string& s : limited.sees) homes += (homes.empty() ? "" : ", ") + s;
                faults.push_back(at + "<" + header + "> is included only in " + homes);
            }
            continue;
        }
        const std::string found = Resolve(root, path, header);
        if (!Sees(*part, found)) faults.push_back(at + "includes \"" + found + "\", which " + part->name + " may not see");
    }
    return faults;
}

std::vector<std::string> CheckTree(const Table& table, const std::filesystem::path& root) {
    std::vector<std::string> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root); it != std::filesystem::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.starts_with(".") || name == "build")) {
            // Skips the whole folder; continue alone would pass over the entry but still descend
            // into it.
            it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && IsSource(it->path())) files.push_back(Normal(std::filesystem::relative(it->path(), root)));
    }
    // Directory iteration has no set order, so sorting keeps the faults in the same order from run
    // to run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> faults;
    for (const std::string& file : files) {
        std::ifstream in(root / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (auto& fault : CheckFile(table, root, file, text.str())) faults.push_back(std::move(fault));
    }
    return faults;
}

}  // namespace Brindlo::LayerCheck
