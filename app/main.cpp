// kestrun: the game. Picks the front end and runs it.
#include <csignal>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/GameApp.h"

namespace {
bool keepRunning = true;

const CLI::Validator PositiveSeconds(
    [](std::string& text) -> std::string {
        try {
            std::size_t used = 0;
            double value = std::stod(text, &used);
            if (used == text.size() && value > 0 && value < 1e9) return {};
        } catch (const std::exception&) {
        }
        return "expected a positive number of seconds, got \"" + text + "\"";
    },
    "SECONDS");

void StopOnSignal(int) { keepRunning = false; }
}  // namespace

int main(int argc, char** argv) {
    using Brindlo::App::AppOptions;
    CLI::App cli{"Kestrun: a short animated story in levels; pick the right picture to move it on."};
    cli.set_version_flag("--version", "kestrun 0.1.0");
    AppOptions options;
    std::string dataDir, resources;
    std::uint64_t seed = 0;
    double seconds = 0;
    cli.add_flag("--headless", options.headless, "Run without a window");
    auto* secondsOption = cli.add_option("--seconds", seconds, "Virtual game seconds to run, then exit 0")
                              ->check(PositiveSeconds);
    cli.add_option("--data-dir", dataDir, "Folder for saved progress (default $XDG_DATA_HOME/kestrun)");
    cli.add_option("--resources", resources, "Content folder (default: the Resources folder of the game)")
        ->check(CLI::ExistingDirectory);
    auto* seedOption = cli.add_option("--seed", seed, "Seed of all randomness, for repeatable runs");
    cli.add_flag("--offline", options.offline, "Report no internet connection");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "kestrun: %s\nRun kestrun --help for the options.\n", e.what());
        return 2;
    }

    options.dataDir = dataDir.empty() ? Brindlo::App::DefaultDataDir() : std::filesystem::path(dataDir);
    if (resources.empty()) {
        auto found = Brindlo::App::FindResources(argv[0]);
        if (!found) {
            std::fprintf(stderr, "kestrun: cannot find the Resources folder; pass --resources DIR\n");
            return 2;
        }
        options.resourcesDir = *found;
    } else {
        options.resourcesDir = resources;
    }
    if (*seedOption) options.seed = seed;
    if (*secondsOption) options.seconds = seconds;
    if (!options.headless)
        std::fprintf(stderr, "kestrun: this build has no window yet; playing headless\n");

    Brindlo::App::GameApp game(options);
    if (!game.Start()) return 1;
    if (options.seconds) {
        game.RunHeadless(*options.seconds);
    } else {
        std::signal(SIGINT, StopOnSignal);
        std::signal(SIGTERM, StopOnSignal);
        game.RunRealTime(keepRunning);
    }
    return 0;
}
