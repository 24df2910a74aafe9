#include "platform/host/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace Brindlo::Engine::PrivateFiles {

bool MakeFolders(const std::filesystem::path& dir) {
    std::error_code ec;
    if (dir.empty()) return false;
    std::vector<std::filesystem::path> missing;
    for (auto at = dir; !at.empty() && !std::filesystem::exists(at, ec); at = at.parent_path()) {
        missing.push_back(at);
        if (at == at.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) return false;
        ::chmod(it->c_str(), 0700);  // the umask only ever takes bits away; this makes it exact
    }
    return std::filesystem::is_directory(dir, ec);
}

bool MakeFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // Only a regular file is ours to change: a trace sent to /dev/null keeps its device.
    struct stat st{};
    const bool ok = ::fstat(fd, &st) == 0 && (!S_ISREG(st.st_mode) || ::fchmod(fd, 0600) == 0);
    ::close(fd);
    return ok;
}

}  // namespace Brindlo::Engine::PrivateFiles
