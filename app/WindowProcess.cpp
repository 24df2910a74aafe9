/*
 * Replaces the running process with the kestrun-window program that lies beside its own
 * executable, or reports why it could not.
 */
#include "app/WindowProcess.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace Brindlo::App {

int RunInWindowProcess(char** argv) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "kestrun: cannot find where kestrun is installed: %s\n", error.message().c_str());
        return 1;
    }
    const std::string window = (self.parent_path() / "kestrun-window").string();
    ::execv(window.c_str(), argv);
    // A successful execv does not return, so reaching this line means it failed and errno holds
    // the reason.
    std::fprintf(stderr, "kestrun: cannot start the windowed game %s: %s\n", window.c_str(), std::strerror(errno));
    return 1;
}

}  // namespace Brindlo::App
