#pragma once
// The network and operating-system doors the game may use: downloading a
// picture into the local cache, and opening a store page in the browser.
// Both are engine services (engine.Service<IImageDownloader>() / <IUrlOpener>()),
// so a missing one simply means "not available".
#include <cstddef>
#include <functional>
#include <string>

namespace Brindlo::Engine {

struct ImageDownloadLimits {
    std::size_t maxBytes = 512 * 1024;    // larger bodies are refused before decoding
    double timeoutSeconds = 10.0;         // whole transfer, connect and redirects included
    int maxRedirects = 3;
    double connectTimeoutSeconds = 5.0;   // reaching the server, within the whole transfer's time
    std::size_t maxPixels = 2048 * 2048;  // width x height, read from the picture's header
};

struct ImageDownloadResult {
    bool ok = false;
    // On success: a sprite path an Image can show (the cached copy of the picture).
    std::string sprite;
    // On failure: why, for the log ("HTTP 404", "too large", "not an image", ...).
    std::string error;
};

class IImageDownloader {
public:
    virtual ~IImageDownloader() = default;
    using Done = std::function<void(const ImageDownloadResult&)>;
    // Fetches `url` (https; plain http only to the loopback address) into the cache,
    // or answers from the cache. Called on the main thread; `done` runs on the main
    // thread too, in a later frame, and never once the downloader or the engine is gone.
    virtual void Download(const std::string& url, const ImageDownloadLimits& limits, Done done) = 0;
};

class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Opens `url` in the system's browser or store when it is one of the allowed
    // store page forms; false (and logged) when it is refused or cannot be opened.
    virtual bool Open(const std::string& url) = 0;
};

}  // namespace Brindlo::Engine
