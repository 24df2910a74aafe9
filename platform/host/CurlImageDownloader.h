#pragma once
// Pictures from the web (the game's cross-promotion icons): fetched by libcurl on
// worker threads, checked to be a PNG or JPEG of a sane size, and kept in the image
// cache of the data folder, where an Image shows them as "cache:images/<name>".
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/net/Net.h"

namespace Brindlo::Engine {

struct CurlImageDownloaderOptions {
    // Plain http to 127.0.0.1, [::1] and localhost besides https: tests and local runs only.
    bool allowLoopbackHttp = false;
    int workers = 2;
};

class CurlImageDownloader final : public IImageDownloader {
public:
    // `queue` is the engine's main-thread queue; it must outlive the downloader, as it
    // does when the downloader is an engine service (services go before the queue).
    CurlImageDownloader(MainThreadQueue& queue, std::filesystem::path cacheFolder,
                        CurlImageDownloaderOptions options = {});
    // Stops the transfers under way; their `done` never runs.
    ~CurlImageDownloader() override;
    CurlImageDownloader(const CurlImageDownloader&) = delete;
    CurlImageDownloader& operator=(const CurlImageDownloader&) = delete;

    void Download(const std::string& url, const ImageDownloadLimits& limits, Done done) override;

    // The rule for every address asked for and every redirect: https to a host name or
    // address, or plain http to the loopback address when allowed; no user info, nothing
    // outside printable ASCII, at most 2048 characters.
    static bool IsAllowedUrl(std::string_view url, bool allowLoopbackHttp);
    // The cache file name of a URL without its extension: 16 hex digits of its FNV-1a hash.
    static std::string CacheStem(std::string_view url);

private:
    struct Job {
        std::uint64_t id = 0;
        std::string url;
        ImageDownloadLimits limits;
    };
    struct Body {
        std::string bytes;
        std::string error;
    };
    // The callbacks waiting for an answer; main thread only.
    struct Waiting;

    void WorkerLoop();
    ImageDownloadResult Fetch(const Job& job) const;
    std::optional<ImageDownloadResult> FromCache(const std::string& stem, const ImageDownloadLimits& limits) const;
    Body Transfer(std::string url, const ImageDownloadLimits& limits) const;
    ImageDownloadResult Store(const std::string& stem, const std::string& bytes,
                              const ImageDownloadLimits& limits) const;
    void Answer(std::uint64_t id, ImageDownloadResult result);

    MainThreadQueue& queue_;
    std::filesystem::path cacheFolder_;
    CurlImageDownloaderOptions options_;
    std::shared_ptr<Waiting> waiting_;
    const std::weak_ptr<Waiting> waitingToken_;
    std::uint64_t nextId_ = 1;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> workers_;
};

}  // namespace Brindlo::Engine
