/*
 * Checks the data folder path, makes the folder when it is missing, then takes an flock on a file
 * inside it. PrepareDataFolder has to run first, since Take opens its file in that folder without
 * creating the folder. The descriptor kept in DataFolderLock carries the lock, and -1 stands for a
 * run that goes on without one.
 */
#include "app/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/host/PrivateFiles.h"

namespace Brindlo::App {

std::string PrepareDataFolder(const std::filesystem::path& dir) {
    std::error_code ec;
    if (std::filesystem::exists(dir, ec) && !std::filesystem::is_directory(dir, ec))
        return dir.string() + " is not a folder";
    Engine::PrivateFiles::MakeFolders(dir);
    return {};
}

std::optional<DataFolderLock> DataFolderLock::Take(const std::filesystem::path& dir, std::string* error) {
    const auto file = dir / FileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return DataFolderLock(-1);  // an unwritable folder: the stores fall back to memory
    ::fchmod(fd, 0600);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because the pread and close below may overwrite errno.
        const int why = errno;
        char holder[32] = {};
        const ssize_t got = ::pread(fd, holder, sizeof holder - 1, 0);
        ::close(fd);
        if (why != EWOULDBLOCK) return DataFolderLock(-1);
        if (error) {
            std::string pid = got > 0 ? std::string(holder, static_cast<std::size_t>(got)) : std::string();
            // Only digits are shown as a process number; an empty file leaves the message without
            // one.
            if (pid.find_first_not_of("0123456789") != std::string::npos) pid.clear();
            *error = "another kestrun" + (pid.empty() ? std::string() : " (process " + pid + ")") +
                     " is playing with the data folder " + dir.string() + "; close it first, or pass another --data-dir";
        }
        return std::nullopt;
    }
    // Who holds it, for the message a second game gives.
    const std::string pid = std::to_string(::getpid());
    // Emptied first so no old digits stay behind: 912 written over 45678 would read 91278.
    if (::ftruncate(fd, 0) == 0) (void)::pwrite(fd, pid.data(), pid.size(), 0);
    return DataFolderLock(fd);
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace Brindlo::App
