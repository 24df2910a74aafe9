// kestrun-story [--check] [--scene] [--resources DIR] [--out FILE] [SCRIPT...]: compiles level
// scripts into the level templates the game loads (docs/content.md, "Story scripts").
// Exit status: 0 done, 1 faults found or (--check) a template out of date, 2 bad usage.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "compose/GameApp.h"
#include "tools/story/Compiler.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Usage =
    "usage: kestrun-story [--check] [--scene] [--resources DIR] [--out FILE] [SCRIPT...]\n"
    "  compiles each level script into DIR/LevelNormal/<name>.json (DIR: the game's Resources);\n"
    "  without SCRIPT, every level script of DIR/Stories\n"
    "  --check   write nothing: report each template that differs from what its script makes\n"
    "  --scene   print how the scene stands at the start of each stage\n"
    "  --out F   with one SCRIPT: write its template to F instead (\"-\": print it)";

// Returns the exit status so that main can report and leave in one statement.
int BadUsage(const std::string& message) {
    std::cerr << "kestrun-story: " << message << "\n" << Usage << "\n";
    return 2;
}

// Binary mode keeps line ends as they are, so the comparison with the compiled text is exact. A
// file that cannot be opened reads as empty, which lets a template that does not exist yet count
// as different.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first line where two texts differ, for a message.
int FirstDifferentLine(const std::string& a, const std::string& b) {
    // Counts the line breaks in the common beginning: "a\nb" and "a\nc" give 2. When one text is
    // the beginning of the other, it is the line where the shorter one ends.
    int line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) line += a[i] == '\n' ? 1 : 0;
    return line;
}

// An empty path or list means the option was not given; main then fills in its default.
struct Options {
    bool check = false, scene = false;
    fs::path resources, out;
    std::vector<fs::path> scripts;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            std::cout << Usage << "\n";
            return 0;
        }
        if (argument == "--check") options.check = true;
        else if (argument == "--scene") options.scene = true;
        else if (argument == "--resources") {
            if (++i == argc) return BadUsage("--resources needs a folder");
            options.resources = argv[i];
        } else if (argument == "--out") {
            // Takes the next word whatever it looks like, so the "-" of "--out -" never reaches
            // the test for unknown options.
            if (++i == argc) return BadUsage("--out needs a file");
            options.out = argv[i];
        } else if (argument.starts_with("-")) return BadUsage("unknown option " + argument);
        else options.scripts.emplace_back(argument);
    }
    if (options.resources.empty()) {
        auto found = Brindlo::App::FindResources(argv[0]);
        if (!found) return BadUsage("no Resources folder found here or beside the program; give --resources");
        options.resources = *found;
    }
    // With an error code, is_directory answers false for a folder it cannot look up and does not
    // throw.
    std::error_code ec;
    if (!fs::is_directory(options.resources, ec)) return BadUsage("no such folder: " + options.resources.string());
    if (options.scripts.empty()) options.scripts = Brindlo::Story::LevelScripts(options.resources);
    if (options.scripts.empty()) return BadUsage("no level scripts in " + (options.resources / "Stories").string());
    // Tested after the default list is filled in, so it counts the scripts that will really be
    // compiled.
    if (!options.out.empty() && (options.scripts.size() != 1 || options.check))
        return BadUsage("--out takes one SCRIPT, and no --check");

    // Counts scripts with a fault; one that fails does not keep the rest from being compiled.
    int faults = 0;
    for (const fs::path& script : options.scripts) {
        Brindlo::Story::Compiled compiled = Brindlo::Story::CompileScript(script, options.resources);
        for (const std::string& error : compiled.errors) std::cout << error << "\n";
        // Printed before the test for errors, so a script with faults still shows what scene text
        // it has.
        if (options.scene) std::cout << script.generic_string() << ":\n" << compiled.scene;
        if (!compiled.errors.empty()) {
            ++faults;
            continue;
        }
        if (options.out == "-") {
            std::cout << compiled.text;
            continue;
        }
        // From here on the compiled text is compared with what the file holds now, both for
        // --check and for writing.
        const fs::path out = options.out.empty() ? options.resources / compiled.templateFile : options.out;
        const std::string current = ReadFile(out);
        if (options.check) {
            if (current != compiled.text) {
                std::cout << out.generic_string() << ":" << FirstDifferentLine(current, compiled.text)
                          << ": differs from what " << script.generic_string()
                          << " makes: run kestrun-story and commit the template\n";
                ++faults;
            }
            continue;
        }
        // A template that is already right is not written again, so its modification time stays.
        if (current == compiled.text) continue;
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file << compiled.text;
        // Opening is not tested by itself: writing to a stream that failed to open fails too, and
        // this test catches it.
        if (!file) {
            std::cout << out.generic_string() << ": cannot be written\n";
            ++faults;
            continue;
        }
        std::cout << "wrote " << out.generic_string() << "\n";
    }
    // Not the count itself, since 2 stands for bad usage.
    return faults ? 1 : 0;
}
