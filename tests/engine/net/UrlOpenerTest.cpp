/*
 * Checks the opener at three levels: the static check that decides which links may be opened, the
 * Open method, and the start of a real process. The tests of Open pass in a lambda in place of the
 * real launcher, so no browser runs and the lambda's return value decides whether the launch
 * counts as a success. The last two tests start host programs such as true, sh and grep, and the
 * signal test reads /proc, so it needs Linux.
 */
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/host/XdgUrlOpener.h"
#include "platform/engine/core/Log.h"
#include "tests/support/TempDir.h"

namespace Brindlo::Engine {
namespace {

TEST(UrlOpenerTest, StorePageForms) {
    struct Case {
        std::string url;
        bool allowed;
    };
    // Many refused rows change one thing in an accepted link: an extra query parameter, an id with
    // no dot or an empty part, a fragment, a user name before the host, http for https. Keep that
    // pattern for new rows, so a failure points at one rule.
    std::vector<Case> cases = {
        {"https://play.google.com/store/apps/details?id=com.brindlo.kestrun", true},
        {"https://play.google.com/store/apps/details?id=com.Brindlo.story_2", true},
        {"market://details?id=com.brindlo.kestrun", true},
        {"https://apps.apple.com/us/app/kestrun-story/id1234567890", true},
        {"https://apps.apple.com/app/id1234567890", true},
        {"itms-apps://itunes.apple.com/app/id1234567890", true},
        {"https://play.google.com/store/apps/details?id=com.brindlo.kestrun&hl=en", false},
        {"https://play.google.com/store/apps/details?hl=en&id=com.brindlo.kestrun", false},
        {"https://play.google.com/store/apps/details?id=kestrun", false},
        {"https://play.google.com/store/apps/details?id=com..kestrun", false},
        {"https://play.google.com/store/apps/details?id=com.brindlo.kestrun#x", false},
        {"https://user@play.google.com/store/apps/details?id=com.brindlo.kestrun", false},
        {"https://play.google.com.evil.com/store/apps/details?id=com.brindlo.kestrun", false},
        {"http://play.google.com/store/apps/details?id=com.brindlo.kestrun", false},
        {"market://details?id=com.brindlo.kestrun\n", false},
        {"market://details?id=com.brindlo.kestrun --new-window", false},
        {"https://apps.apple.com/US/app/kestrun/id123", false},
        {"https://apps.apple.com/us/app/kestrun/id123?mt=8", false},
        {"https://apps.apple.com/us/app/kestrun/id", false},
        {"itms-apps://itunes.apple.com/app/id123/../../x", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"https://example.com/", false},
        {"-https://apps.apple.com/app/id123", false},
        {"market://details?id=com." + std::string(300, 'a'), false},
        {"", false},
    };
    for (auto& c : cases) EXPECT_EQ(XdgUrlOpener::IsAllowedStoreUrl(c.url), c.allowed) << c.url;
}

TEST(UrlOpenerTest, LaunchesXdgOpenWithTheUrlAsItsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    bool starts = true;
    // The lambda captures by reference, so clearing starts further down changes what this same
    // opener is told about its second launch.
    XdgUrlOpener opener([&](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return starts;
    });
    std::string url = "market://details?id=com.brindlo.kestrun";
    EXPECT_TRUE(opener.Open(url));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));

    starts = false;
    EXPECT_FALSE(opener.Open(url));
}

TEST(UrlOpenerTest, RefusedLinksAreLoggedOnOneLineAndNeverLaunched) {
    bool launched = false;
    XdgUrlOpener opener([&](const std::vector<std::string>&) { return launched = true; });
    LogCapture log;
    EXPECT_FALSE(opener.Open("https://example.com/\nforged line"));
    EXPECT_FALSE(launched);
    // The newline is expected as a question mark, so text after it cannot begin a log line of its
    // own.
    EXPECT_TRUE(log.Contains("refused to open a link that is not a store page: https://example.com/?forged line"));
}

TEST(UrlOpenerTest, SpawnReportsWhetherTheProgramStarted) {
    EXPECT_TRUE(XdgUrlOpener::SpawnDetached({"true", "market://details?id=com.brindlo.kestrun"}));
    EXPECT_FALSE(XdgUrlOpener::SpawnDetached({"/nonexistent/kestrun-program"}));
    EXPECT_FALSE(XdgUrlOpener::SpawnDetached({}));
}

// The game blocks its stop signals for the thread that takes them; a browser it starts
// must not inherit that, or it could never be stopped.
TEST(UrlOpenerTest, TheProgramStartsWithNoSignalBlocked) {
    Testing::TempDir dir;
    const auto report = dir.Path() / "mask";
    sigset_t stop, previous;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGINT);
    // A child process inherits the mask of the thread that starts it, so the signals are blocked
    // before the spawn. The old mask is put back before the ASSERT, which may return early and
    // would leave later tests blocked.
    pthread_sigmask(SIG_BLOCK, &stop, &previous);
    // The shell writes to a .tmp name and then renames it, so once the report exists it is
    // complete and the polling loop cannot read half a line.
    const bool started = XdgUrlOpener::SpawnDetached(
        {"sh", "-c", "grep SigBlk /proc/self/status > " + report.string() + ".tmp && mv " + report.string() + ".tmp " +
                         report.string()});
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ASSERT_TRUE(started);
    // Waits at most 500 x 10 ms, about 5 seconds.
    for (int i = 0; i < 500 && !std::filesystem::exists(report); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(report);
    std::string line;
    std::getline(in, line);
    // The mask is in hex, one bit per signal; SIGINT (2) and SIGTERM (15) left blocked would read
    // 4002 at the end.
    EXPECT_EQ(line, "SigBlk:\t0000000000000000");
}

}  // namespace
}  // namespace Brindlo::Engine
