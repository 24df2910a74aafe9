/*
 * Runs the bot against an engine in two ways: a loop of its own that gives the engine frames until
 * the bot stops playing, and an attachment that rides on frames run elsewhere. Both paths register
 * the bot as a frame system, so the engine itself steps it, and the headless loop only reads
 * status and report between frames. The headless path refuses a level range the configuration
 * cannot meet, while the other path clamps the last level instead. A scratch data folder that
 * lives as long as its object is kept here as well.
 */
#include "tools/autoplay/AutoplayRun.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "Scripts/GameConfig/GameConfigManager.h"
#include "platform/engine.h"
#include "tools/autoplay/AutoplayBot.h"

namespace Brindlo::Autoplay {

namespace {
using WallClock = std::chrono::steady_clock;
// Each headless frame is given this fixed step, however long it took to compute, so 600 frames ask
// for about 10 game seconds.
constexpr double FrameDelta = 1.0 / 60.0;

class BotSystem final : public Engine::FrameSystem {
public:
    explicit BotSystem(std::shared_ptr<AutoplayBot> bot) : bot_(std::move(bot)) {}
    // After the frame's animation: what the bot taps lands at the next frame's input step.
    void Tick(Engine::Engine&) override { bot_->Step(); }

private:
    // Shared, because the headless loop reads the status of the very bot that the engine steps.
    std::shared_ptr<AutoplayBot> bot_;
};

// Empty when there is no configuration manager. The headless run treats that as an error, while
// PlayAlong falls back to one level.
std::optional<int> ShippedLevels() {
    const auto* config = Kestrun::GameConfigManager::Instance();
    if (!config) return std::nullopt;
    return config->GameConfig().levelCount;
}

std::shared_ptr<AutoplayBot> Attach(Engine::Engine& engine, const AutoplayOptions& options, int lastLevel) {
    auto bot = std::make_shared<AutoplayBot>(engine, options, lastLevel);
    // The system holds its own reference, so the bot lives on when PlayAlong drops the returned
    // pointer.
    engine.AddSystem<BotSystem>(Engine::FramePhase::Late, bot);
    return bot;
}

double SecondsSince(WallClock::time_point start) {
    return std::chrono::duration<double>(WallClock::now() - start).count();
}

// The progress line: redrawn in place on a terminal, a line per event otherwise.
class Progress {
public:
    Progress(std::FILE* err, const AutoplayBot& bot) : err_(err), bot_(bot), terminal_(isatty(fileno(err)) == 1) {}

    void Update(double gameSeconds) {
        const AutoplayReport& report = bot_.Report();
        // Not throttled: the log writes only when a count has grown, and it names the level and
        // stage seen at that moment.
        if (!terminal_) return LogEvents(report, gameSeconds);
        if (SecondsSince(lastDrawn_) < RedrawSeconds) return;
        lastDrawn_ = WallClock::now();
        Draw(report, gameSeconds);
    }
    void Finish() {
        // Clears the bar, so that a failure reason printed next starts on an empty line.
        if (terminal_) std::fputs("\r\x1b[K", err_);
        std::fflush(err_);
    }

private:
    static constexpr double RedrawSeconds = 0.1;
    static constexpr int BarWidth = 20;

    void Draw(const AutoplayReport& report, double gameSeconds) {
        // Keeps the division below from dividing by zero when no levels are wanted.
        const int wanted = std::max(1, report.levelsWanted);
        // Multiplied before dividing, as these are integers: 3 of 7 won gives 20 * 3 / 7 = 8
        // marks, where 3 / 7 alone would be 0. The wins must not exceed the wanted count, or the
        // number of dots would turn negative.
        const int filled = BarWidth * report.levelsWon / wanted;
        const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                                std::string(static_cast<std::size_t>(BarWidth - filled), '.');
        const Situation& seen = bot_.Seen();
        const std::string level = seen.levelId >= 0 ? std::to_string(seen.levelId + 1) : "-";
        const std::string stage = seen.stageId >= 0 ? std::to_string(seen.stageId + 1) : "-";
        std::fprintf(err_, "\r\x1b[Kautoplay [%s] %d/%d won | level %s stage %s | %d fails | %.0f s game",
                     bar.c_str(), report.levelsWon, report.levelsWanted, level.c_str(), stage.c_str(), report.failsMade,
                     gameSeconds);
        std::fflush(err_);
    }
    void LogEvents(const AutoplayReport& report, double gameSeconds) {
        // Compares with the counts of the previous call, so a fail is logged once and not again in
        // the frames that follow it.
        if (report.failsMade > logged_.failsMade)
            std::fprintf(err_, "autoplay: level %d, stage %d lost at %.1f s\n", bot_.Seen().levelId + 1,
                         bot_.Seen().stageId + 1, gameSeconds);
        if (report.levelsWon > logged_.levelsWon)
            std::fprintf(err_, "autoplay: level %d won at %.1f s (%d of %d)\n", bot_.Seen().levelId + 1, gameSeconds,
                         report.levelsWon, report.levelsWanted);
        logged_ = report;
    }

    std::FILE* err_;
    const AutoplayBot& bot_;
    bool terminal_;
    WallClock::time_point lastDrawn_{};
    AutoplayReport logged_;
};

void PrintSummary(std::FILE* out, const AutoplayBot& bot, const AutoplayOptions& options, double gameSeconds,
                  double wallSeconds) {
    const AutoplayReport& report = bot.Report();
    std::fprintf(out, "autoplay %s, levels %d-%d\n", ModeName(options.mode), bot.FirstLevel(), bot.LastLevel());
    std::fprintf(out, "levels won: %d of %d\n", report.levelsWon, report.levelsWanted);
    std::fprintf(out, "fails recovered: %d of %d\n", report.failsRecovered, report.failsMade);
    std::fprintf(out, "game seconds: %.2f\n", gameSeconds);
    std::fprintf(out, "wall seconds: %.3f\n", wallSeconds);
    // A run too short for the clock to measure prints 0 and does not divide by zero.
    std::fprintf(out, "game seconds per wall second: %.0f\n", wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0);
}

// The last wanted level, or none (with the reason printed) when the request does not fit.
std::optional<int> ResolveLastLevel(const AutoplayOptions& options, std::FILE* err) {
    const auto shipped = ShippedLevels();
    if (!shipped || *shipped < 1) {
        std::fputs("kestrun: autoplay: the game's configuration names no levels to play\n", err);
        return std::nullopt;
    }
    // Without a last level in the options the run goes on to the final one: with 12 levels and a
    // start at 5, it plays 5 to 12.
    const int last = options.lastLevel.value_or(*shipped);
    if (options.firstLevel > *shipped || last > *shipped) {
        std::fprintf(err, "kestrun: --levels %d-%d: the game has %d level%s\n", options.firstLevel, last, *shipped,
                     *shipped == 1 ? "" : "s");
        return std::nullopt;
    }
    return last;
}
}  // namespace

int RunHeadless(Engine::Engine& engine, const AutoplayOptions& options, std::FILE* out, std::FILE* err) {
    const auto lastLevel = ResolveLastLevel(options, err);
    // Leaves before anything is attached, so a refused request adds no system to the engine.
    if (!lastLevel) return 2;
    const auto bot = Attach(engine, options, *lastLevel);
    Progress progress(err, *bot);
    const auto started = WallClock::now();
    const double gameStart = engine.Time().unscaledTime;
    while (bot->GetStatus() == AutoplayBot::Status::Playing) {
        engine.Frame(FrameDelta);
        const double played = engine.Time().unscaledTime - gameStart;
        progress.Update(engine.Time().unscaledTime);
        // The deadline is measured from the start of the run, not from the previous frame, so
        // sleeping errors do not add up. At speed 2, 10 played seconds are due 5 wall seconds
        // after the start; a late frame finds its deadline passed and does not sleep. Without a
        // speed the loop runs flat out.
        if (options.speed)
            std::this_thread::sleep_until(started + std::chrono::duration_cast<WallClock::duration>(
                                                        std::chrono::duration<double>(played / *options.speed)));
    }
    const double wallSeconds = SecondsSince(started);
    progress.Finish();
    const bool failed = bot->GetStatus() == AutoplayBot::Status::Failed;
    if (failed) std::fprintf(err, "kestrun: autoplay: %s\n", bot->Failure().c_str());
    // Printed after a failure too, so the levels won up to that point are still reported.
    PrintSummary(out, *bot, options, engine.Time().unscaledTime, wallSeconds);
    return failed ? 1 : 0;
}

void PlayAlong(Engine::Engine& engine, const AutoplayOptions& options) {
    const auto shipped = ShippedLevels().value_or(1);
    // A last level past the end is lowered without a message: asking for 20 of 12 levels plays up
    // to 12.
    Attach(engine, options, std::min(options.lastLevel.value_or(shipped), shipped));
}

ScratchDataDir::ScratchDataDir() {
    std::error_code ec;
    // mkdtemp writes the chosen name over the X characters, so the pattern has to be a writable
    // string.
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "kestrun-autoplay-XXXXXX").string();
    if (!ec && mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDataDir::~ScratchDataDir() {
    std::error_code ec;
    // An empty path means no folder was made, so there is nothing to remove. The error is dropped,
    // as a destructor must not throw over a leftover file.
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace Brindlo::Autoplay
