/*
 * Turns the autoplay command-line flags into a run's options. The same parse functions serve
 * twice: as checks while the command line is read, where a refusal becomes a parse error, and
 * again afterwards, when the stored texts are turned into values. Because of this, the second pass
 * can fall back to defaults without reporting anything. The flag texts live in a struct that the
 * parser writes into, so it must outlive the parsing.
 */
#include "tools/autoplay/AutoplayOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>

namespace Brindlo::Autoplay {

namespace {
constexpr int MaxLevel = 100000;
constexpr double MaxSpeed = 1e6;

// The whole text must be a number: "3x", "", "0" and a number too large for int are all refused,
// as is anything above MaxLevel.
std::optional<int> ParseLevelNumber(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > MaxLevel) return std::nullopt;
    return value;
}

// stod stops at the first character it cannot use, so the used length is compared with the full
// one to refuse "4x". It also reads "inf" and "nan", hence the finite check, and it throws on text
// without a number or out of range, which ends as none here.
std::optional<double> ParsePositive(std::string_view text, double maximum) {
    try {
        std::size_t used = 0;
        const std::string copy(text);
        double value = std::stod(copy, &used);
        if (used == copy.size() && std::isfinite(value) && value > 0 && value <= maximum) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Wraps a yes-or-no test in the form CLI11 expects, where an empty string accepts and any other
// text is the error. The lambda keeps the bare pointer to the description, so pass a string
// literal or something that lives as long.
CLI::Validator Checked(const char* what, const char* name, bool (*accepts)(const std::string&)) {
    return CLI::Validator(
        [what, accepts](std::string& text) -> std::string {
            if (accepts(text)) return {};
            return std::string("expected ") + what + ", got \"" + text + "\"";
        },
        name);
}
}  // namespace

// Exact match only: "Right" or "right " gives none.
std::optional<AutoplayMode> ParseMode(std::string_view text) {
    if (text == "right") return AutoplayMode::Right;
    if (text == "wrong") return AutoplayMode::Wrong;
    if (text == "random") return AutoplayMode::Random;
    return std::nullopt;
}

const char* ModeName(AutoplayMode mode) {
    switch (mode) {
        case AutoplayMode::Right: return "right";
        case AutoplayMode::Wrong: return "wrong";
        case AutoplayMode::Random: return "random";
    }
    return "?";
}

// Splits at the first dash and requires a number on both sides. "4" gives 4 to 4 and "2-5" gives 2
// to 5, while "2-", "5-2" and "1-2-3" are refused, the last because "2-3" is not a number.
std::optional<LevelRange> ParseLevels(std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) {
        auto single = ParseLevelNumber(text);
        if (!single) return std::nullopt;
        return LevelRange{*single, *single};
    }
    auto first = ParseLevelNumber(text.substr(0, dash));
    auto last = ParseLevelNumber(text.substr(dash + 1));
    if (!first || !last || *last < *first) return std::nullopt;
    return LevelRange{*first, *last};
}

// On failure the target keeps its old value, so check the result before reading it.
bool ParseSpeed(std::string_view text, std::optional<double>* speed) {
    if (text == "max") {
        *speed = std::nullopt;
        return true;
    }
    auto times = ParsePositive(text, MaxSpeed);
    if (!times) return false;
    *speed = *times;
    return true;
}

// False before the flags are added, when the pointer is still null, and also when --autoplay was
// not on the command line.
bool AutoplayFlags::Requested() const { return autoplayOption && *autoplayOption; }

AutoplayOptions AutoplayFlags::Options() const {
    AutoplayOptions options;
    options.mode = ParseMode(mode).value_or(AutoplayMode::Right);
    // Without --levels the text is empty and does not parse, so the defaults stay: from level 1
    // with no last level set.
    if (auto range = ParseLevels(levels)) {
        options.firstLevel = range->first;
        options.lastLevel = range->last;
    }
    ParseSpeed(speed, &options.speed);
    options.stallSeconds = stallSeconds;
    return options;
}

void AddAutoplayFlags(CLI::App& cli, AutoplayFlags& flags) {
    // Has to be added first, because the other three flags name this option as the one they need;
    // giving them without --autoplay is an error.
    flags.autoplayOption =
        cli.add_option("--autoplay", flags.mode,
                       "Let the bot play through the real UI: right, wrong (fail first, then recover) or random")
            ->check(Checked("right, wrong or random", "MODE",
                            [](const std::string& t) { return ParseMode(t).has_value(); }));
    cli.add_option("--levels", flags.levels, "Levels the bot plays, A-B from 1 (default: every level)")
        ->check(Checked("levels A-B counted from 1, such as 1-3", "A-B",
                        [](const std::string& t) { return ParseLevels(t).has_value(); }))
        ->needs(flags.autoplayOption);
    cli.add_option("--speed", flags.speed, "Bot pace: max (default) or times real time, such as 1 or 4")
        ->check(Checked("max or a positive number", "max|N",
                        [](const std::string& t) {
                            // Only a place for the result to go: the check asks whether the text
                            // parses, and Options() parses it again for the value.
                            std::optional<double> ignored;
                            return ParseSpeed(t, &ignored);
                        }))
        ->needs(flags.autoplayOption);
    cli.add_option("--stall-seconds", flags.stallSeconds,
                   "Game seconds without progress before the bot gives up (default 120)")
        ->check(Checked("a positive number of seconds", "SECONDS",
                        [](const std::string& t) { return ParsePositive(t, 1e9).has_value(); }))
        ->needs(flags.autoplayOption);
}

}  // namespace Brindlo::Autoplay
