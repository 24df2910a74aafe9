// The game in a real X window (a virtual X server), played with real pointer
// events as a person plays it: tap to start, pick an option of the first stage,
// take a screenshot with F12 while the options are up. Then the saved record
// and the screenshot are checked. Where the positions are comes from the same
// game run headless with the same seed (layout does not depend on timing).
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ItemChooseButton.h"
#include "compose/GameApp.h"
#include "frontend/sdl/Frontend.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/UiDriver.h"
#include "tests/support/RunCommand.h"
#include "tests/support/TempDir.h"

// Runs the real game binary as a child process under Xvfb, drives it with xdotool, and judges it
// by what it leaves on disk: the trace file, the SQLite preferences and the screenshot. The order
// matters: a headless run in this process first yields the tap points, then the X server starts,
// then the game. The two runs must share window size, seed and resources, or the computed points
// miss their targets. Since a click may come too early to count, the test repeats it until the
// trace shows its effect.
extern char** environ;

namespace {

using namespace Brindlo;
using Clock = std::chrono::steady_clock;
// Shared by the headless layout, the virtual screen, the game window and the expected screenshot
// size, so changing it here keeps them in step.
constexpr int Width = 540, Height = 960;

bool OnPath(const std::string& tool) {
    return Testing::RunCommand("command -v " + tool + " >/dev/null").exitCode == 0;
}

// A child process of this test, ended (by its own id) when the guard goes.
class Child {
public:
    // argv is taken by value because posix_spawnp wants mutable char pointers, and these point
    // into the strings themselves.
    Child(std::vector<std::string> argv, const std::vector<std::string>& extraEnv, int stdoutFd = -1) {
        std::vector<char*> args;
        for (auto& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) env.emplace_back(*e);
        for (const auto& e : extraEnv) env.push_back(e);
        // Pointers are collected only once env is complete: growing the vector could move the
        // strings and leave earlier pointers dangling.
        std::vector<char*> envp;
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
        // The p variant searches PATH, so a bare name such as Xvfb works. Failure comes back as a
        // nonzero result and leaves pid_ at -1, which Running and Stop both check.
        if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { Stop(); }
    bool Running() const { return pid_ > 0; }
    void Stop() {
        // Must come before kill: a pid of -1 would signal every process this user may signal, and
        // 0 the whole process group.
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        // Allows about one second (50 waits of 20 ms) for a clean exit. The waitpid that ends the
        // loop early has also reaped the child.
        for (int i = 0; i < 50 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Returns 0 only if the child is still alive. Once it has been reaped above, this gives -1
        // and the SIGKILL is skipped.
        if (waitpid(pid_, nullptr, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        // Makes a second Stop do nothing, so the destructor can follow an explicit call without
        // signalling a pid that the system may have reused.
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
};

// A virtual X server on a display number it picks itself.
struct VirtualDisplay {
    std::unique_ptr<Child> server;
    std::string display;
    // Leaves display empty if the pipe cannot be made or the server reports no number; callers
    // test that instead of catching an error.
    explicit VirtualDisplay(int width, int height) {
        int fds[2];
        if (pipe(fds) != 0) return;
        // pipe() sets no close-on-exec flag, so the server inherits the write end under the same
        // descriptor number and writes its display number there.
        server = std::make_unique<Child>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten",
                                     "tcp"},
            std::vector<std::string>{});
        // The parent must drop its own write end, or the read below would block forever if the
        // server died without writing. With it closed, that case ends in end-of-file.
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) display = ":" + number;
    }
};

// A file that cannot be opened reads as an empty string, so polling a trace that does not exist
// yet simply finds nothing.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Calls done about every 50 ms, plus once more after the deadline so that a late success still
// counts. The time done itself takes is not cut short, and done may have side effects: the test
// clicks from inside it.
bool WaitFor(const std::function<bool()>& done, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return done();
}

// Gives an empty string both when the database cannot be opened and when the key has no row.
// Opening read-only also keeps a missing file from being created.
std::string SavedValue(const std::filesystem::path& db, const std::string& key) {
    std::string value;
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(db.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(handle, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr);
        sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        sqlite3_finalize(s);
    }
    // Needed even after a failed open, since SQLite may still have allocated a handle; closing a
    // null one does nothing.
    sqlite3_close(handle);
    return value;
}

// Where a person taps, in X window pixels (y down), worked out by playing the
// same seeded game headless to the first stage's options.
struct Targets {
    Engine::Vec2 tapToStart;
    std::vector<std::pair<Engine::Vec2, Engine::Vec2>> cards;  // rect corners, window pixels
    Engine::Vec2 rightCard;
};

// Flips y between the engine's upward axis and the window's downward one: with a height of 960, y
// 700 becomes 260. A rect's lower corner therefore ends up with the larger y.
Engine::Vec2 ToWindow(Engine::Vec2 screen) { return {screen.x, Height - screen.y}; }

std::optional<Targets> FindTargets(const std::filesystem::path& data) {
    App::AppOptions options;
    options.dataDir = data;
    options.resourcesDir = KESTRUN_RESOURCES;
    options.seed = 1;
    options.headless = true;
    App::GameApp app(options);
    if (!app.Start()) return std::nullopt;
    Engine::Engine& engine = app.GetEngine();
    engine.SetScreenSize(Width, Height);
    Engine::Ui::UiDriver ui(engine);
    // Steps frames as fast as they compute instead of waiting in real time, with a budget of 60
    // frames per second asked: 40 s is at most 2400 frames. A condition that is never true runs
    // the full count, which is how the pauses below are made.
    auto run = [&](const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) engine.Frame(App::GameApp::FrameDelta);
        return done();
    };
    auto* tapArea = engine.GetScene().Find("Main/UI/MainMenu/TapArea");
    if (!tapArea || !run([&] { return tapArea->ActiveInHierarchy(); }, 40)) return std::nullopt;
    run([] { return false; }, 1.0);  // the menu's entrance
    Targets targets;
    auto tap = ui.ReachablePoint(*tapArea);
    if (!tap) return std::nullopt;
    targets.tapToStart = ToWindow(*tap);
    ui.ClickAt(*tap);
    auto* popup = Kestrun::Menu::instance->selectStagePopup.Get();
    if (!run([&] { return popup->IsOpening() && !popup->lstItemChoose.empty(); }, 20)) return std::nullopt;
    run([] { return false; }, 1.0);  // the cards' grow-in
    for (auto& button : popup->lstItemChoose) {
        auto* rect = button->Owner().GetComponent<Engine::Ui::RectTransform>();
        const Engine::Rect r = rect->ScreenRect();
        const Engine::Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
        targets.cards.push_back({ToWindow({r.x, r.y}), ToWindow({r.x + r.width, r.y + r.height})});
        // The card whose clip type is Pass is taken as the right answer, wherever the seed has
        // placed it.
        if (button->chooseItem.clipControl && button->chooseItem.clipControl->clipType == Kestrun::ClipType::Pass)
            targets.rightCard = ToWindow(centre);
    }
    return targets;
}

struct Rgb {
    int r, g, b;
};
Rgb Pixel(const Frontend::Image& image, int x, int y) {
    auto c = image.At(x, y);
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}
bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST(RealWindow, FirstStageClickedThroughWithTheMouseAndCapturedWithF12) {
    if (!OnPath("Xvfb") || !OnPath("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool (scripts/install-deps installs xvfb and xdotool)";

    // Two directories keep the headless run's saved progress away from the real game, which must
    // start fresh. They are declared before the server and the game, so they are removed only
    // after both have stopped.
    Testing::TempDir scratch, data;
    auto targets = FindTargets(scratch.Path());
    ASSERT_TRUE(targets) << "the headless run did not reach the first stage's options";
    ASSERT_EQ(targets->cards.size(), 2u);

    VirtualDisplay x(Width, Height);
    ASSERT_FALSE(x.display.empty()) << "Xvfb did not start";
    const std::vector<std::string> onDisplay{"DISPLAY=" + x.display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    const auto trace = data.Path() / "trace.jsonl";
    // Seed 1 and the window size repeat the values used in FindTargets.
    Child game({KESTRUN_EXECUTABLE, "--window", std::to_string(Width) + "x" + std::to_string(Height), "--seed", "1",
                "--data-dir", data.Path().string(), "--resources", KESTRUN_RESOURCES, "--trace", trace.string()},
               onDisplay);
    ASSERT_TRUE(game.Running());
    auto xdotool = [&](const std::string& arguments) {
        return Testing::RunCommand("env DISPLAY=" + x.display + " xdotool " + arguments).exitCode == 0;
    };
    auto click = [&](Engine::Vec2 at) {
        return xdotool("mousemove " + std::to_string(static_cast<int>(at.x)) + " " +
                       std::to_string(static_cast<int>(at.y)) + " click 1");
    };
    auto traced = [&](const std::string& what) { return ReadAll(trace).find(what) != std::string::npos; };

    // The story intro ends with the main menu; taps before it land on nothing.
    // The tap plays the story action, whose end is stored as the story watched.
    const bool started = WaitFor(
        [&] {
            click(targets->tapToStart);
            // Gives the game time to react and write its trace before the check, and spaces the
            // repeated clicks apart.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return traced("\"StoryIntro_0\"");
        },
        60);
    ASSERT_TRUE(started) << "the tap to start never started the story:\n" << ReadAll(trace);
    // The options come up; taps before that land on nothing.
    const bool chosen = WaitFor(
        [&] {
            click(targets->rightCard);
            // Either outcome ends the clicking; whether it was the right card is decided later
            // from maxStageIndex.
            return traced("ChooseSuccessItem") || traced("ChooseFailItem");
        },
        40);
    ASSERT_TRUE(chosen) << "no option was chosen:\n" << ReadAll(trace);
    ASSERT_TRUE(xdotool("key F12"));  // the cards stay up for a second after the outcome

    auto shotFile = [&]() -> std::optional<std::filesystem::path> {
        for (auto& entry : std::filesystem::directory_iterator(data.Path()))
            if (entry.path().filename().string().rfind("screenshot-", 0) == 0) return entry.path();
        return std::nullopt;
    };
    ASSERT_TRUE(WaitFor([&] { return shotFile().has_value(); }, 10)) << "F12 saved no screenshot";
    // The record sits inside the trace as an escaped JSON string, hence the backslash before the
    // closing quote. Waiting for it ensures that the save has happened before the game is stopped.
    ASSERT_TRUE(WaitFor([&] { return traced("\"playedStageIndex\\\":11"); }, 10)) << ReadAll(trace);
    game.Stop();

    // The record: the first stage (level 1, stage 1 = index 11) was played, and passed.
    const std::string record = SavedValue(data.Path() / "preferences.sqlite", "DataLevelNormal");
    EXPECT_NE(record.find("\"playedStageIndex\":11"), std::string::npos) << record;
    EXPECT_NE(record.find("\"maxStageIndex\":11"), std::string::npos) << "the right option was not the one taken\n"
                                                                      << record;

    // The screenshot: the window's size, no black edge, both option cards on it.
    std::filesystem::path shot = *shotFile();
    // The file can show up in the directory before it is completely written, so loading is retried
    // for up to two seconds. The result is ignored because the next load is asserted.
    WaitFor([&] { return Frontend::LoadImage(shot).has_value(); }, 2);
    auto image = Frontend::LoadImage(shot);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, Width);
    ASSERT_EQ(image->height, Height);
    // Walks n pixels from (x0, y0) in steps of (dx, dy) and reports an edge when over a tenth are
    // nearly black: more than 54 of 540 across, or 96 of 960 down.
    auto blackEdge = [&](int x0, int y0, int dx, int dy, int n) {
        int black = 0;
        for (int i = 0; i < n; ++i) black += Near(Pixel(*image, x0 + i * dx, y0 + i * dy), {0, 0, 0}, 8);
        return black > n / 10;
    };
    EXPECT_FALSE(blackEdge(0, 0, 1, 0, Width)) << "top";
    EXPECT_FALSE(blackEdge(0, Height - 1, 1, 0, Width)) << "bottom";
    EXPECT_FALSE(blackEdge(0, 0, 0, 1, Height)) << "left";
    EXPECT_FALSE(blackEdge(Width - 1, 0, 0, 1, Height)) << "right";
    // Each card is mostly one colour (its face, plain or dimmed) that the grass
    // just outside it is not.
    for (auto [lo, hi] : targets->cards) {
        // Sorting the corners is needed because ToWindow swapped top and bottom.
        const int x0 = static_cast<int>(std::min(lo.x, hi.x)), x1 = static_cast<int>(std::max(lo.x, hi.x));
        const int y0 = static_cast<int>(std::min(lo.y, hi.y)), y1 = static_cast<int>(std::max(lo.y, hi.y));
        std::map<int, int> counts;
        int total = 0;
        // Skips a 12-pixel border and samples every second pixel both ways, about a quarter of the
        // card's inside.
        for (int y = y0 + 12; y < y1 - 12; y += 2)
            for (int px = x0 + 12; px < x1 - 12; px += 2, ++total) {
                const Rgb p = Pixel(*image, px, y);
                // Groups similar colours by keeping 16 levels per channel, packed four bits each:
                // (200, 120, 40) gives 12, 7, 2 and the key 0xC72.
                ++counts[(p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16)];
            }
        auto face = std::max_element(counts.begin(), counts.end(),
                                     [](auto& a, auto& b) { return a.second < b.second; });
        // counts is empty if the card is 24 pixels or less in either direction, and face must not
        // be read then.
        ASSERT_NE(face, counts.end());
        EXPECT_GT(face->second, total / 3) << "no card face at " << x0 << "," << y0;
        // Samples one point 10 pixels left of the card at mid-height, keyed the same way so the
        // two can be compared.
        const Rgb outside = Pixel(*image, x0 - 10, (y0 + y1) / 2);
        const int outsideKey = (outside.r / 16) << 8 | (outside.g / 16) << 4 | (outside.b / 16);
        EXPECT_NE(face->first, outsideKey) << "the card at " << x0 << "," << y0 << " does not stand out";
    }
}

}  // namespace
