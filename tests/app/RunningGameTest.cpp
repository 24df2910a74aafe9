// The game as a running process: one game per data folder, what it leaves there, and
// stop signals in every mode.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using Brindlo::Testing::TempDir;

// A kestrun process with these arguments, its output thrown away. A game that draws
// (offscreen included) loads the system's GL driver, whose own allocations a sanitizer
// build's leak check cannot tell from the game's: it runs without that check
// (tests/CMakeLists.txt, DRAWS).
class Game {
public:
    explicit Game(std::vector<std::string> arguments, bool draws = false) {
        arguments.insert(arguments.begin(), KESTRUN_EXECUTABLE);
        arguments.insert(arguments.end(), {"--resources", KESTRUN_RESOURCES});
        std::vector<char*> argv;
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        std::vector<char*> env;
        for (char** e = environ; *e; ++e) env.push_back(*e);
        std::string noLeakCheck = "LSAN_OPTIONS=detect_leaks=0";
        if (draws) env.push_back(noLeakCheck.data());
        env.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), env.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~Game() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    pid_t Pid() const { return pid_; }
    // The exit code (128 + n for signal n), or none if it is still running after `seconds`.
    std::optional<int> WaitFor(double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (!status_ && Clock::now() < until) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_)
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

bool Eventually(const std::function<bool()>& done, double seconds = 20) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Two games on one folder each wrote their own copy of the progress back: a later win in
// one locked levels the other had unlocked. The second is now refused while the first plays.
TEST(RunningGame, ASecondGameOnTheSameDataFolderIsRefusedUntilTheFirstEnds) {
    TempDir data;
    const auto lock = data.Path() / "kestrun.lock";
    Game first({"--headless", "--data-dir", data.Path().string()});
    ASSERT_TRUE(Eventually([&] { return Contents(lock) == std::to_string(first.Pid()); }));

    auto second = Brindlo::Testing::RunCommand(std::string(KESTRUN_EXECUTABLE) + " --headless --seconds 1 --data-dir " +
                                               data.Path().string() + " --resources " KESTRUN_RESOURCES);
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("another kestrun (process " + std::to_string(first.Pid()) +
                                 ") is playing with the data folder " + data.Path().string()),
              std::string::npos)
        << second.output;

    ::kill(first.Pid(), SIGTERM);
    EXPECT_EQ(first.WaitFor(10), 0);
    auto after = Brindlo::Testing::RunCommand(std::string(KESTRUN_EXECUTABLE) + " --headless --seconds 1 --data-dir " +
                                              data.Path().string() + " --resources " KESTRUN_RESOURCES);
    EXPECT_EQ(after.exitCode, 0) << after.output;
}

// A run that never looks up from its work ends all the same, after a grace of a second.
TEST(RunningGame, SigtermEndsTheGameAtOnceInEveryMode) {
    struct Case {
        const char* mode;
        std::vector<std::string> arguments;
        int exitCode;  // 0: it stopped by itself; 143: it was ended
        bool draws = false;
    };
    const Case cases[] = {
        {"headless in real time", {"--headless"}, 0},
        {"headless on the virtual clock", {"--headless", "--seconds", "100000000"}, 143},
        {"a bot run", {"--headless", "--autoplay", "random", "--speed", "1"}, 143},
        {"offscreen frames", {"--profile", "10000000"}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TempDir data;
        auto arguments = c.arguments;
        arguments.insert(arguments.end(), {"--data-dir", data.Path().string()});
        Game game(arguments, c.draws);
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(data.Path() / "preferences.sqlite"); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(game.Pid(), SIGTERM);
        EXPECT_EQ(game.WaitFor(10), c.exitCode);  // before: some of these never ended
    }
}

// The grace is the run's in full even when the process is stopped and continued (job
// control, a debugger) while it waits: it is not ended before the second is up.
TEST(RunningGame, AStopAndContinueDoesNotCutTheGraceShort) {
    TempDir data;
    Game game({"--headless", "--seconds", "100000000", "--data-dir", data.Path().string()});
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(data.Path() / "preferences.sqlite"); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto sent = Clock::now();
    ::kill(game.Pid(), SIGTERM);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ::kill(game.Pid(), SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ::kill(game.Pid(), SIGCONT);
    EXPECT_EQ(game.WaitFor(10), 143);
    EXPECT_GE(std::chrono::duration<double>(Clock::now() - sent).count(), 0.95);  // the grace is one second
}

// Saved progress, the services' records, recordings and traces are the player's alone.
TEST(RunningGame, WhatTheGameWritesIsOwnerOnlyWhateverTheUmask) {
    TempDir dir;
    const auto data = dir.Path() / "new" / "data";
    const auto older = dir.Path() / "older";
    std::filesystem::create_directories(older);
    std::ofstream(older / "preferences.sqlite");  // an empty file is a fresh store
    ::chmod((older / "preferences.sqlite").c_str(), 0644);
    const mode_t previous = ::umask(0);
    for (const auto& folder : {data, older}) {
        auto run = Brindlo::Testing::RunCommand(std::string(KESTRUN_EXECUTABLE) + " --headless --seconds 1 --data-dir " +
                                                folder.string() + " --record " + (dir.Path() / "run.jsonl").string() +
                                                " --trace " + (dir.Path() / "trace.jsonl").string() +
                                                " --resources " KESTRUN_RESOURCES);
        EXPECT_EQ(run.exitCode, 0) << run.output;
    }
    ::umask(previous);
    auto modeOf = [](const std::filesystem::path& p) {
        struct stat st{};
        ::stat(p.c_str(), &st);
        return st.st_mode & 0777;
    };
    EXPECT_EQ(modeOf(dir.Path() / "new"), 0700u);
    EXPECT_EQ(modeOf(data), 0700u);
    for (const auto& folder : {data, older})
        for (auto& entry : std::filesystem::directory_iterator(folder))
            EXPECT_EQ(modeOf(entry.path()), 0600u) << entry.path();
    EXPECT_EQ(modeOf(dir.Path() / "run.jsonl"), 0600u);
    EXPECT_EQ(modeOf(dir.Path() / "trace.jsonl"), 0600u);
}

}  // namespace
