/*
 * Opens app store pages in the user's browser through xdg-open and refuses every other link. Open
 * checks the URL against a fixed set of forms, then gives the launcher a program name and the URL
 * as separate arguments. SpawnDetached starts such a list as a child process without a shell and
 * leaves a thread to collect its exit status, so the game does not wait for the browser.
 */
#include "platform/host/XdgUrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <regex>
#include <thread>

#include "platform/engine/core/Log.h"

extern char** environ;

namespace Brindlo::Engine {
namespace {

constexpr std::size_t MaxStoreUrlLength = 256;

// Compiled once, on first use, since building a regex is costly. A package needs at least one dot:
// "com.game" fits, "game" does not.
const std::regex& StorePageForms() {
    static const std::regex forms = [] {
        const std::string package = R"([A-Za-z][A-Za-z0-9_]*(\.[A-Za-z][A-Za-z0-9_]*)+)";
        const std::string appleId = R"(id[0-9]{1,12})";
        return std::regex("https://play\\.google\\.com/store/apps/details\\?id=" + package +
                          "|market://details\\?id=" + package +
                          "|https://apps\\.apple\\.com/([a-z]{2}/)?app/([a-z0-9-]{1,100}/)?" + appleId +
                          "|itms-apps://itunes\\.apple\\.com/app/" + appleId);
    }();
    return forms;
}

// What a refused URL looks like in the log: short, one line.
std::string Printable(std::string_view url) {
    // 100 characters come out as 80 and "...". Control characters become '?', and so does each
    // byte of a non-ASCII character.
    std::string text(url.substr(0, 80));
    for (char& c : text)
        if (c < 0x20 || c >= 0x7F) c = '?';
    return url.size() > 80 ? text + "..." : text;
}

}  // namespace

XdgUrlOpener::XdgUrlOpener(Launcher launcher) : launcher_(std::move(launcher)) {}

bool XdgUrlOpener::Open(const std::string& url) {
    if (!IsAllowedStoreUrl(url)) {
        Log::Warning("refused to open a link that is not a store page: " + Printable(url));
        return false;
    }
    if (!launcher_ || !launcher_({"xdg-open", url})) {
        // The URL can be logged as it is, having passed the check above.
        Log::Warning("cannot open " + url + ": xdg-open did not start");
        return false;
    }
    return true;
}

bool XdgUrlOpener::IsAllowedStoreUrl(std::string_view url) {
    // Tested before the regex, whose matching work and depth grow with the length.
    if (url.empty() || url.size() > MaxStoreUrlLength) return false;
    if (!std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7F; })) return false;
    // regex_match must cover the whole text, so an extra parameter after the package name is
    // refused.
    return std::regex_match(url.begin(), url.end(), StorePageForms());
}

bool XdgUrlOpener::SpawnDetached(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return false;
    // Holds pointers into `arguments`, which must stay unchanged until the spawn returns. The list
    // ends with a null pointer, as exec requires.
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Input comes from /dev/null and descriptors from 3 up are closed, so the child does not hold
    // the game's files or sockets. Output and error stay shared.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // The browser starts with no signal blocked and every one at its default, whatever
    // the game does with its own (it blocks its stop signals for the thread that takes them).
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    // Without these flags the mask and the default set above are ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    // Looks the program up in PATH and returns an error number, 0 for success. A program that
    // starts and fails later still counts as started.
    int failed = posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;

    // An ended child stays a zombie until it is waited for. The wait is repeated when a signal
    // interrupts it.
    std::thread([child] {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace Brindlo::Engine
