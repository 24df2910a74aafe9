#pragma once
// What an autoplay run is asked to do, and the command-line flags that ask it:
//
//   kestrun --headless --autoplay right|wrong|random [--levels A-B] [--speed max|N] [--stall-seconds S]
#include <optional>
#include <string>
#include <string_view>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace Brindlo::Autoplay {

enum class AutoplayMode {
    Right,   // the passing option at every stage
    Wrong,   // a failing option first at every stage, then the passing one
    Random,  // any shown option, drawn from the engine's seeded random source
};

struct AutoplayOptions {
    AutoplayMode mode = AutoplayMode::Right;
    int firstLevel = 1;            // 1-based, inclusive
    std::optional<int> lastLevel;  // 1-based, inclusive; none: the last level the game ships
    std::optional<double> speed;   // times real time, paced; none: as fast as the machine goes
    double stallSeconds = 120;     // game seconds without any change before the run fails
};

struct LevelRange {
    int first = 1;
    std::optional<int> last;
};

std::optional<AutoplayMode> ParseMode(std::string_view text);
const char* ModeName(AutoplayMode mode);
// "A-B" or a single level "A"; levels count from 1 and B is not below A.
std::optional<LevelRange> ParseLevels(std::string_view text);
// "max" (sets none: unpaced) or a positive number of times real time; false for anything else.
bool ParseSpeed(std::string_view text, std::optional<double>* speed);

// The flags as given; Options() turns them into a run once the command line parsed.
struct AutoplayFlags {
    std::string mode;
    std::string levels;
    std::string speed = "max";
    double stallSeconds = 120;
    CLI::Option* autoplayOption = nullptr;

    bool Requested() const;
    AutoplayOptions Options() const;
};

// Adds --autoplay, --levels, --speed and --stall-seconds; a bad value is a parse error.
void AddAutoplayFlags(CLI::App& cli, AutoplayFlags& flags);

}  // namespace Brindlo::Autoplay
