#pragma once
// The player's data folder, before a run uses it: a file where the folder should be
// is refused, a missing folder is made owner-only, and one game at a time holds it, so
// two games never write their own copies of the progress over each other's.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace Brindlo::App {

// Why `dir` cannot be the data folder (something other than a folder is there); empty
// when it is a folder or was made one. A folder that cannot be made is no error here:
// the stores then keep their values in memory for the run, and say so.
std::string PrepareDataFolder(const std::filesystem::path& dir);

// `<dir>/kestrun.lock`, locked for as long as this object lives (the process's life in
// the game); the system drops the lock when the process ends, however it ends.
class DataFolderLock {
public:
    // None, with the reason in `error`, when another process holds the folder. A folder
    // that cannot hold the lock file at all is not refused: there is nothing to share.
    static std::optional<DataFolderLock> Take(const std::filesystem::path& dir, std::string* error);
    DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    DataFolderLock& operator=(DataFolderLock&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    DataFolderLock(const DataFolderLock&) = delete;
    ~DataFolderLock();

    static constexpr const char* FileName = "kestrun.lock";

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_ = -1;
};

}  // namespace Brindlo::App
