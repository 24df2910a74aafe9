#pragma once
// A fresh folder under the system temp dir, removed with everything in it.
// Header-only, so engine tests can use it without linking the game.
#include <filesystem>
#include <random>
#include <string>
#include <system_error>

namespace Brindlo::Testing {

class TempDir {
public:
    TempDir() {
        std::random_device entropy;
        for (;;) {
            path_ = std::filesystem::temp_directory_path() /
                    ("kestrun-test-" + std::to_string(entropy()) + "-" + std::to_string(entropy()));
            std::error_code ec;
            if (std::filesystem::create_directories(path_, ec)) break;
        }
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace Brindlo::Testing
