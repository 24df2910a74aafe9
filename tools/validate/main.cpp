// kestrun-validate [DIR]: checks the game's content folder (default: the
// Resources folder the game itself would use) and prints every fault as
// file:/json/path: message, then a summary line.
// Exit status: 0 clean, 1 faults found, 2 bad usage.
#include <filesystem>
#include <iostream>
#include <string>

#include "compose/GameApp.h"
#include "tools/validate/Validate.h"

namespace {

constexpr const char* Usage =
    "usage: kestrun-validate [DIR]   (DIR: the content folder, default: the game's Resources)";

int BadUsage(const std::string& message) {
    std::cerr << "kestrun-validate: " << message << "\n" << Usage << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) return BadUsage("too many arguments");
    std::filesystem::path dir;
    if (argc == 2) {
        const std::string argument = argv[1];
        if (argument == "-h" || argument == "--help") {
            std::cout << Usage << "\n";
            return 0;
        }
        if (argument.starts_with("-")) return BadUsage("unknown option " + argument);
        dir = argument;
    } else if (auto found = Brindlo::App::FindResources(argv[0])) {
        dir = *found;
    } else {
        return BadUsage("no Resources folder found here or beside the program; name the content folder");
    }
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return BadUsage("no such folder: " + dir.string());

    const Brindlo::Validate::Report report = Brindlo::Validate::ValidateContent(dir);
    for (const std::string& error : report.errors) std::cout << error << "\n";
    std::cout << Brindlo::Validate::Summary(report) << std::endl;
    return report.errors.empty() ? 0 : 1;
}
