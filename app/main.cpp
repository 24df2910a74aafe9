// kestrun: the game. Picks the front end and runs it.
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#include "app/DataFolder.h"
#include "compose/GameApp.h"
#include "app/StopSignals.h"
#include "app/WindowProcess.h"
#include "compose/ReplayActions.h"
#include "services/Reports.h"
#include "services/local/LocalSettings.h"
#include "tools/autoplay/AutoplayRun.h"
#if KESTRUN_WINDOW
#include "platform/host/CurlImageDownloader.h"
#include "frontend/sdl/Frontend.h"
#include "frontend/sdl/SdlMixer.h"
#include "platform/engine/audio/Audio.h"
#include "tools/contactsheet/ContactSheet.h"
#endif

namespace {

// What the player typed, short enough for a one-line error.
std::string Quoted(const std::string& text) {
    // Counted in bytes, without the quotes: 40 are shown whole, while 41 become the first 40 and
    // three dots.
    constexpr std::size_t Longest = 40;
    return "\"" + (text.size() <= Longest ? text : text.substr(0, Longest) + "...") + "\"";
}

// Accepts a number only when it is the whole text and lies from 0 up to, but not including, 1e9.
// stod stops at the first character it cannot use, so "5s" gives a used of 1 against a size of 2
// and is refused. A nan fails the range test, and a text without a number makes stod throw, which
// ends in an empty result too.
std::optional<double> Seconds(const std::string& text) {
    try {
        std::size_t used = 0;
        double value = std::stod(text, &used);
        if (used == text.size() && value >= 0 && value < 1e9) return value;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// A validator accepts with an empty string and refuses with the error text. It sees the argument
// as typed, before CLI11 turns it into a double. 0 gets through Seconds but is refused here.
const CLI::Validator PositiveSeconds(
    [](std::string& text) -> std::string {
        if (auto value = Seconds(text); value && *value > 0) return {};
        return "expected a positive number of seconds, got " + Quoted(text);
    },
    "SECONDS");

const CLI::Validator SecondsFromZero(
    [](std::string& text) -> std::string {
        // Asks only whether Seconds gave a value, not what it is, so 0 passes.
        if (Seconds(text)) return {};
        return "expected a number of seconds from 0, got " + Quoted(text);
    },
    "SECONDS");

// Digits only, within 64 bits: "-1" or a number past the largest seed is refused, not wrapped.
std::optional<std::uint64_t> SeedOf(const std::string& text) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // For "12x" from_chars reads 12 without an error, and only the end pointer shows that a
    // character was left over.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

const CLI::Validator SeedText(
    [](std::string& text) -> std::string {
        if (SeedOf(text)) return {};
        return "expected a whole number from 0 to 18446744073709551615, got " + Quoted(text);
    },
    "SEED");

// The defaults are the size of the window when --window is not given.
struct WindowSize {
    int width = 540, height = 960;
};

const CLI::Validator WindowSizeText(
    [](std::string& text) -> std::string {
        int w = 0, h = 0;
        // Catches whatever follows the height: "540x960" fills two fields and passes, "540x960p"
        // fills three and is refused. Without this field the extra letter would go unnoticed.
        char tail = 0;
        if (std::sscanf(text.c_str(), "%dx%d%c", &w, &h, &tail) == 2 && w >= 64 && h >= 64 && w <= 8192 &&
            h <= 8192)
            return {};
        return "expected WIDTHxHEIGHT such as 540x960, got " + Quoted(text);
    },
    "WxH");

#if KESTRUN_WINDOW
// Relies on WindowSizeText having accepted the text during parsing, so the result of the scan is
// not checked here. An empty text means the option was left out.
WindowSize ParseWindowSize(const std::string& text) {
    WindowSize size;
    if (!text.empty()) std::sscanf(text.c_str(), "%dx%d", &size.width, &size.height);
    return size;
}

// Gives back the exit code, so main can report the reason and end in one statement.
int NoWindow(const std::string& reason) {
    std::fprintf(stderr, "kestrun: cannot open a window: %s\nRun kestrun --headless to play without one.\n",
                 reason.c_str());
    return 1;
}
#endif

// A recording or trace file that cannot be written ends the run before it starts.
bool SetupFailed(const Brindlo::App::GameApp& game) {
    // An empty reason means the setup went well. Callers ask between building the game and calling
    // Start.
    if (game.SetupError().empty()) return false;
    std::fprintf(stderr, "kestrun: %s\n", game.SetupError().c_str());
    return true;
}

// Exit 2 for a recording that cannot be played at all, 1 for one made with other content.
int RunReplay(Brindlo::App::AppOptions options, const std::string& file) {
    std::string error;
    auto recording = Brindlo::Engine::LoadRecording(file, &error);
    if (!recording) {
        std::fprintf(stderr, "kestrun: %s\n", error.c_str());
        return 2;
    }
    // Compared before the actions are looked up, so a recording from other content ends with the
    // checksum message and exit 1 even if it also names an unknown action.
    auto content = Brindlo::Engine::ContentChecksum(options.resourcesDir);
    if (recording->header.content != content) {
        std::fprintf(stderr, "kestrun: %s was recorded with other content (checksum %s; %s has %s)\n", file.c_str(),
                     recording->header.content.c_str(), options.resourcesDir.c_str(), content.c_str());
        return 1;
    }
    if (auto action = Brindlo::App::UnknownAction(*recording)) {
        std::fprintf(stderr, "kestrun: %s asks for the action \"%s\", which this build does not know\n", file.c_str(),
                     action->c_str());
        return 2;
    }
    // Moved out only now, because the checks and messages above still read the recording.
    options.replay = std::move(*recording);
    options.headless = true;
    Brindlo::App::GameApp game(std::move(options));
    if (SetupFailed(game)) return 2;
    if (!game.Start()) return 1;
    game.RunReplay();
    return 0;
}

int RunHeadless(Brindlo::App::GameApp& game, const Brindlo::App::AppOptions& options) {
    if (!game.Start()) return 1;
    if (options.seconds)
        game.RunHeadless(*options.seconds);
    else
        game.RunRealTime(Brindlo::App::StopSignals::Requested());
    return 0;
}

// Makes the data folder ready and holds it for this process; the exit code when it cannot.
std::optional<int> TakeDataFolder(const std::filesystem::path& dir,
                                  std::optional<Brindlo::App::DataFolderLock>& lock) {
    // The folder comes first, because Take opens its file inside it. A path that is not a folder
    // counts as a wrong argument and gives 2; a folder held by another process gives 1.
    if (auto problem = Brindlo::App::PrepareDataFolder(dir); !problem.empty()) {
        std::fprintf(stderr, "kestrun: --data-dir: %s\n", problem.c_str());
        return 2;
    }
    std::string busy;
    // Stored in the caller's variable, so the folder stays held after this function returns. The
    // result has a value even when the lock file could not be opened; it is empty only when
    // someone else holds the folder.
    lock = Brindlo::App::DataFolderLock::Take(dir, &busy);
    if (!lock) {
        std::fprintf(stderr, "kestrun: %s\n", busy.c_str());
        return 1;
    }
    return std::nullopt;
}
}  // namespace

int main(int argc, char** argv) {
    Brindlo::App::StopSignals::Install();
    // Read before the options are parsed, so start-up is part of the measured time. Only the
    // windowed build uses it, hence maybe_unused.
    [[maybe_unused]] const auto started = std::chrono::steady_clock::now();  // profiles start here
    using Brindlo::App::AppOptions;
    CLI::App cli{"Kestrun: a short animated story in levels; pick the right picture to move it on."};
    cli.set_version_flag("--version", "kestrun 0.1.0");
    AppOptions options;
    std::string dataDir, resources;
    std::string seedText;
    double seconds = 0;
    cli.add_flag("--headless", options.headless, "Run without a window");
    auto* secondsOption = cli.add_option("--seconds", seconds, "Virtual game seconds to run, then exit 0")
                              ->check(PositiveSeconds);
    cli.add_option("--data-dir", dataDir, "Folder for saved progress (default $XDG_DATA_HOME/kestrun)");
    cli.add_option("--resources", resources, "Content folder (default: the Resources folder of the game)")
        ->check(CLI::ExistingDirectory);
    // Kept as text and converted by SeedOf after parsing, so the check and the final value follow
    // the same rules.
    auto* seedOption =
        cli.add_option("--seed", seedText, "Seed of all randomness, for repeatable runs")->check(SeedText);
    cli.add_flag("--offline", options.offline, "Report no internet connection");
    cli.add_flag(
        "--fail-services", options.failServices, "Every local service fails (ads, analytics, remote values, review...)");
    cli.add_flag("--local-interstitial", options.localInterstitial,
                 "Play-testing: after a win, a creative level stands in for the interstitial");
    Brindlo::Autoplay::AutoplayFlags autoplay;
    Brindlo::Autoplay::AddAutoplayFlags(cli, autoplay);
    std::string recordFile, replayFile, traceFile;
    auto* recordOption =
        cli.add_option("--record", recordFile, "Write the run's seed and every input to FILE, for --replay");
    auto* replayOption = cli.add_option("--replay", replayFile,
                                        "Play a --record FILE back on the virtual clock; saved progress is not touched");
    cli.add_option("--trace", traceFile, "Write every event dispatch and preference write to FILE, as JSON lines");
    // What a replay plays with comes from its recording.
    for (const char* fixed : {"--seed", "--seconds", "--offline", "--local-interstitial", "--fail-services", "--data-dir"})
        replayOption->excludes(fixed);
    // excludes returns replayOption itself, which allows the chain. A replay takes its input from
    // the file, so a bot cannot play in it, nor can it be recorded again.
    replayOption->excludes(recordOption)->excludes(autoplay.autoplayOption);
    std::string windowText, screenshot;
    bool fullscreen = false;
    double at = 0;
    int profileFrames = 0;
    auto* windowOption = cli.add_option("--window", windowText, "Window size in desktop units (default 540x960)")
                             ->check(WindowSizeText);
    auto* fullscreenOption = cli.add_flag("--fullscreen", fullscreen, "Start fullscreen (F11 toggles)");
    auto* screenshotOption =
        cli.add_option("--screenshot", screenshot, "Play on the virtual clock to --at, save that frame as a PNG, exit 0");
    // needs turns --at without --screenshot into an error. When --at is left out, the value stays
    // 0.
    auto* atOption = cli.add_option("--at", at, "Game seconds at which --screenshot is taken (default: the first frame)")
                         ->check(SecondsFromZero)
                         ->needs(screenshotOption);
    auto* profileOption = cli.add_option("--profile", profileFrames,
                                         "Draw this many frames offscreen on the virtual clock, print timings, exit 0")
                              ->check(CLI::Range(1, 10000000));
    std::string sheetsDir;
    auto* sheetsOption = cli.add_option("--contact-sheets", sheetsDir,
                                        "Let the bot play (wrong, unless --autoplay says) and draw one contact sheet "
                                        "per level into DIR: menu, options, a fail, the win; exit 0");
    // Together with the exclusion between --profile and --screenshot below, this lets at most one
    // of the three offscreen jobs be asked for, so the order of their branches at the end of main
    // does not matter.
    sheetsOption->excludes(screenshotOption)->excludes(profileOption)->excludes(windowOption)->excludes(fullscreenOption);
    for (auto* windowed : {windowOption, fullscreenOption, screenshotOption, atOption, profileOption, sheetsOption})
        windowed->excludes("--headless")->excludes(replayOption);
    profileOption->excludes(screenshotOption);

    // Reports of what the local services recorded; they read the data folder only.
    auto* eventsCommand = cli.add_subcommand("events", "Print what the local services recorded, as JSON lines");
    std::optional<double> since;
    eventsCommand->add_option("--since", since, "Only events at or after this unix time");
    auto* notificationsCommand = cli.add_subcommand("notifications", "Print the scheduled reminders, as JSON lines");
    // fallthrough lets options of the main command follow the subcommand's name, as in "kestrun
    // events --data-dir DIR".
    for (auto* command : {eventsCommand, notificationsCommand}) command->fallthrough();
    // A screenshot ends at --at and a profile after its number of frames, so a second limit is
    // refused.
    secondsOption->excludes(screenshotOption)->excludes(profileOption)->excludes(autoplay.autoplayOption);

    try {
        // Help and version requests arrive as exceptions too, of types derived from ParseError.
        // Their handlers must stay above the general one, or --help would be reported as an error
        // with exit code 2.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // exit prints the help text and returns 0 for this exception.
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "kestrun: %s\nRun kestrun --help for the options.\n", e.what());
        return 2;
    }

    // A dereferenced option is true when it was given on the command line. With --autoplay, a
    // plain windowed run or a --profile ends here, while contact sheets pass because a bot plays
    // them anyway.
    if (autoplay.Requested() && !options.headless && !*screenshotOption && !*sheetsOption) {
        std::fprintf(stderr, "kestrun: --autoplay plays with --headless or for a --screenshot\n");
        return 2;
    }
#if !KESTRUN_WINDOW
    // Everything that opens a window (play, captures, profiles, contact sheets) is the
    // windowed build's, so a headless run loads no window, sound, font or network library.
    if (!options.headless && !*replayOption && !*eventsCommand && !*notificationsCommand)
        return Brindlo::App::RunInWindowProcess(argv);
#endif
    // A bot run plays in a folder of its own unless it is given one: the player's progress stays as it was.
    std::optional<Brindlo::Autoplay::ScratchDataDir> scratchData;
    // Contact sheets count as a bot run even without --autoplay. scratchData is declared ahead of
    // the lock and the game, so it is destroyed after both.
    if ((autoplay.Requested() || *sheetsOption) && dataDir.empty()) {
        // emplace makes the folder, and an empty path is the sign that this failed.
        if (scratchData.emplace().Path().empty()) {
            std::fprintf(stderr, "kestrun: autoplay: cannot make a scratch data folder; pass --data-dir DIR\n");
            return 1;
        }
        dataDir = scratchData->Path().string();
    }
    options.dataDir = dataDir.empty() ? Brindlo::App::DefaultDataDir() : std::filesystem::path(dataDir);
    // The reports leave before the content folder is looked up and before the lock is taken, so
    // they also work while a game is holding the data folder.
    if (*eventsCommand) return Brindlo::Services::PrintEvents(options.dataDir, since, std::cout);
    if (*notificationsCommand) return Brindlo::Services::PrintNotifications(options.dataDir, std::cout);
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
    // SeedText has accepted the text by now, so SeedOf gives a value. Without --seed the option
    // stays unset and the game draws a random one.
    if (*seedOption) options.seed = SeedOf(seedText);
    // Copied only when given, so the initial 0 is not mistaken for a run length.
    if (*secondsOption) options.seconds = seconds;
    // The local services read it when the game puts them together.
    options.recordFile = recordFile;
    options.traceFile = traceFile;
    // Returns before the data folder is prepared or locked, so a game that holds the folder does
    // not stop a replay.
    if (*replayOption) return RunReplay(std::move(options), replayFile);
    // Declared before the game: the folder stays held until the game is gone.
    std::optional<Brindlo::App::DataFolderLock> dataLock;
    // A value here is the exit code of a failure; an empty result means the run may go on.
    if (auto failed = TakeDataFolder(options.dataDir, dataLock)) return *failed;

    if (options.headless) {
        Brindlo::App::GameApp game(options);
        if (SetupFailed(game)) return 2;
        if (autoplay.Requested())
            return game.Start() ? Brindlo::Autoplay::RunHeadless(game.GetEngine(), autoplay.Options()) : 1;
        return RunHeadless(game, options);
    }

#if KESTRUN_WINDOW
    namespace Frontend = Brindlo::Frontend;
    // Has to be set before the game is built below, since GameApp takes its options by value and
    // would not see a later change.
    options.imageDownloads = [](Brindlo::Engine::Engine& engine, const std::filesystem::path& cacheFolder) {
        return std::make_shared<Brindlo::Engine::CurlImageDownloader>(engine.MainThread(), cacheFolder);
    };
    // Captures and profiles show nothing, so they need no display.
    bool offscreen = *screenshotOption || *profileOption || *sheetsOption;
    // An offscreen job switches to drawing without a display where none is present, while a run
    // meant to be seen ends with the reason.
    if (offscreen)
        Frontend::UseOffscreenWithoutDisplay();
    else if (auto missing = Frontend::MissingDisplay())
        return NoWindow(*missing);

    Brindlo::App::GameApp game(options);
    if (SetupFailed(game)) return 2;
    WindowSize size = ParseWindowSize(windowText);
    Frontend::WindowOptions windowOptions;
    windowOptions.width = size.width;
    windowOptions.height = size.height;
    windowOptions.fullscreen = fullscreen;
    // An offscreen window stays hidden, and vsync is off for it so that its frames do not wait for
    // a screen to refresh.
    windowOptions.hidden = offscreen;
    windowOptions.vsync = !offscreen;
    windowOptions.screenshotDir = options.dataDir;
    // Points at a variable with static lifetime, so it stays valid for as long as the window may
    // read it.
    windowOptions.stopRequested = &Brindlo::App::StopSignals::Requested();
    std::string error;
    // The window refers to the game's engine, so it is opened after the game and, being declared
    // later, is destroyed before it.
    auto window = Frontend::Window::Open(game.GetEngine(), windowOptions, &error);
    if (!window) return NoWindow(error);
    // Sound only when someone is there to hear it; offscreen runs keep the headless mixer.
    const bool audible = !offscreen;
    if (audible) {
        std::string audioError;
        // A missing sound device is reported but does not end the run; the mixer the engine had
        // before stays in place.
        if (auto mixer = Frontend::SdlMixer::Open(&audioError))
            Brindlo::Engine::Audio::Install(game.GetEngine(), std::move(mixer));
        else
            std::fprintf(stderr, "kestrun: no sound: %s\n", audioError.c_str());
    }
    // The device mixer must close before the window takes SDL down.
    struct SilenceOnExit {
        Brindlo::Engine::Engine& engine;
        bool active;
        // Runs on every return below. As silence is declared after window, it is destroyed first,
        // which gives the order needed here.
        ~SilenceOnExit() {
            if (active) Brindlo::Engine::Audio::Install(engine, nullptr);
        }
    } silence{game.GetEngine(), audible};
    // Comes after the window and the mixer are in place, so the main scene finds both when it
    // loads.
    if (!game.Start()) return 1;

    if (*profileOption) {
        auto report = Frontend::RunProfile(game.GetEngine(), *window, profileFrames, started);
        std::fputs(report.Format().c_str(), stdout);
        return 0;
    }
    if (*sheetsOption) {
        auto bot = autoplay.Options();
        // Only the mode is replaced; the other autoplay options keep what the command line gave
        // them.
        if (!autoplay.Requested()) bot.mode = Brindlo::Autoplay::AutoplayMode::Wrong;
        return Brindlo::ContactSheet::MakeContactSheets(game.GetEngine(), *window, bot, sheetsDir);
    }
    if (*screenshotOption) {
        // Attached before RunToScreenshot runs the frames, so the bot can play on the way to the
        // picture.
        if (autoplay.Requested()) Brindlo::Autoplay::PlayAlong(game.GetEngine(), autoplay.Options());
        if (!Frontend::RunToScreenshot(game.GetEngine(), *window, at, screenshot, &error)) {
            std::fprintf(stderr, "kestrun: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // Passes the optional on as it is, so a run without --seconds hands over no limit.
    Frontend::RunWindowed(game.GetEngine(), *window, options.seconds);
    return 0;
#else
    // Not reached in practice: reports, replays and headless runs have returned by now, and the
    // remaining runs went to RunInWindowProcess, whose result main returns if the hand-over fails.
    return 1;  // handed over above
#endif
}
