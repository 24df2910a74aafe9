// Plays levels 1-3 again and again in one process, as a long session does, and
// prints the resident memory after each round: what a round leaves behind shows as
// growth once the first rounds have loaded what every round shares. Goal: flat.
//
//   soak_run [rounds] [right|wrong|random]     (default 40 rounds, random)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "compose/GameApp.h"
#include "platform/engine.h"
#include "platform/host/SqliteStore.h"
#include "tools/autoplay/AutoplayRun.h"

namespace {

using namespace Brindlo;

// Resident set size of this process in KiB, from the kernel's accounting.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmRSS:")) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 40;
    const auto mode = Autoplay::ParseMode(argc > 2 ? argv[2] : "random");
    if (rounds < 6 || !mode) {
        std::fprintf(stderr, "usage: soak_run [rounds, at least 6] [right|wrong|random]\n");
        return 2;
    }
    Autoplay::ScratchDataDir data;
    App::AppOptions options;
    options.dataDir = data.Path();
    options.resourcesDir = KESTRUN_RESOURCES;
    options.seed = 1;
    options.headless = true;
    App::GameApp game(options);
    if (data.Path().empty() || !game.Start()) return 1;
    Autoplay::AutoplayOptions bot;
    bot.mode = *mode;
    bot.firstLevel = 1;
    bot.lastLevel = 3;
    std::FILE* quiet = std::fopen("/dev/null", "w");
    std::vector<long> resident;
    for (int round = 1; round <= rounds; ++round) {
        if (Autoplay::RunHeadless(game.GetEngine(), bot, quiet, quiet) != 0) {
            std::fprintf(stderr, "soak_run: round %d: the bot did not win levels 1-3\n", round);
            return 1;
        }
        resident.push_back(ResidentKiB());
        // SQLite's page caches fill up to their bound as the stores grow: shown apart.
        std::printf("round %d: %ld KiB resident, %lld KiB of it SQLite's, at %.0f game seconds\n", round,
                    resident.back(), Engine::SqliteStore::MemoryInUse() / 1024,
                    game.GetEngine().Time().unscaledTime);
    }
    std::fclose(quiet);
    // The first rounds load what all share (templates, rigs, clips); growth is read after them.
    const int warm = 5;
    const long grown = resident.back() - resident[warm - 1];
    std::printf("soak %s, %d rounds of levels 1-3: %ld KiB after round %d, %ld KiB after round %d: "
                "%+.1f KiB a round\n",
                Autoplay::ModeName(*mode), rounds, resident[warm - 1], warm, resident.back(), rounds,
                static_cast<double>(grown) / (rounds - warm));
    return 0;
}
