/*
 * Fetches pictures by URL on worker threads, keeps them in a disk cache and hands results to
 * callbacks run from the main-thread queue. Download checks and queues a request; a worker looks
 * in the cache, otherwise transfers the picture hop by hop, verifies it, stores it and posts the
 * answer. The job list is shared under a mutex, an atomic flag stops the workers and their
 * transfers, and the callbacks sit in a map that workers never touch. Destroying the downloader
 * drops whatever has not been delivered.
 */
#include "platform/host/CurlImageDownloader.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <unordered_map>

#include "platform/host/PrivateFiles.h"
#include "engine/net/PictureDecode.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::size_t MaxUrlLength = 2048;
constexpr double MaxWaitSeconds = 24 * 3600;  // keeps deadlines and curl's milliseconds in range

// Global initialisation must be done before worker threads create handles. call_once lets several
// downloaders be built, even at the same moment, with a single initialisation.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

ImageDownloadResult Failure(std::string error) { return {false, {}, std::move(error)}; }

// Only `text` is lowered, so `prefix` must be given in lower case. The cast matters because
// tolower is undefined for negative values other than EOF.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && StartsWithNoCase(a, b); }

// Space and DEL are refused too. A byte of 0x80 or more fails either way: it is negative where
// char is signed and above 0x7F where it is not.
bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

bool IsHostName(std::string_view host) {
    return !host.empty() && host.front() != '.' && host.front() != '-' &&
           std::all_of(host.begin(), host.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
           });
}

bool IsBracketedIpv6(std::string_view host) {
    return host.size() > 2 && host.front() == '[' && host.back() == ']' &&
           std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
           });
}

bool IsPort(std::string_view port) {
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // Five digits at most keep stoi within 99999, so it cannot overflow. "00080" passes as 80,
    // while "0" and "65536" fail the range below.
    if (port.empty() || port.size() > 5 || !std::all_of(port.begin(), port.end(), isDigit)) return false;
    int value = std::stoi(std::string(port));
    return value > 0 && value <= 65535;
}

// The host of "host[:port]" or "[v6][:port]"; none when the port is malformed.
std::optional<std::string_view> HostOf(std::string_view authority) {
    // Needs a non-empty authority, because front() is read unchecked. In "host:80" hostEnd is 4;
    // in "[v6]:80" the bracket is at 3 and hostEnd moves past it to 4, so colons inside the
    // brackets are not taken for the port's.
    std::size_t hostEnd = authority.front() == '[' ? authority.find(']') : authority.find(':');
    if (authority.front() == '[') {
        if (hostEnd == std::string_view::npos) return std::nullopt;
        ++hostEnd;
    }
    // Without a port, substr(0, npos) gives the whole authority. "host:" does not stop here: its
    // empty port is refused on the next line.
    if (hostEnd == std::string_view::npos || hostEnd == authority.size()) return authority.substr(0, hostEnd);
    if (authority[hostEnd] != ':' || !IsPort(authority.substr(hostEnd + 1))) return std::nullopt;
    return authority.substr(0, hostEnd);
}

bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "[::1]" || EqualsNoCase(host, "localhost");
}

bool IsValidLimits(const ImageDownloadLimits& limits) {
    return limits.maxBytes > 0 && limits.timeoutSeconds > 0 && limits.connectTimeoutSeconds > 0 &&
           limits.maxRedirects >= 0 && limits.maxPixels > 0;
}

bool IsJpeg(std::string_view bytes) { return bytes.size() >= 3 && bytes.substr(0, 3) == "\xFF\xD8\xFF"; }

// The cache extension of a picture that passes the checks, else why it does not.
struct PictureCheck {
    // Exactly one of the two is filled. Store tests `error`, while FromCache relies on an empty
    // `extension` matching no file.
    std::string extension;
    std::string error;
};

PictureCheck CheckPicture(std::string_view bytes, const ImageDownloadLimits& limits) {
    auto size = Resources::ImageHeaderSize(bytes);
    if (!size) return {{}, "not an image"};
    // Multiplied as doubles so that large sides cannot overflow: 50000 x 50000 is 2500000000, more
    // than a signed 32-bit integer holds.
    double pixels = static_cast<double>(size->x) * static_cast<double>(size->y);
    if (pixels > static_cast<double>(limits.maxPixels)) return {{}, "picture too large"};
    // The header passed: only now is the whole picture worth decoding.
    if (auto fault = PictureDecodeFault(bytes, IsJpeg(bytes), static_cast<double>(limits.maxPixels)); !fault.empty())
        return {{}, "damaged picture: " + fault};
    return {IsJpeg(bytes) ? ".jpg" : ".png", {}};
}

// The size is checked before the buffer is allocated. Comparing gcount with it catches a file that
// cannot be opened or has shrunk in between.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::error_code ec;
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > maxBytes) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::size_t>(in.gcount()) != bytes.size()) return std::nullopt;
    return bytes;
}

std::string RandomHex() {
    std::random_device entropy;
    char text[20];
    std::snprintf(text, sizeof text, "%08x%08x", entropy(), entropy());
    return text;
}

// ---- one request ------------------------------------------------------------

struct Receiver {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* context) {
    auto& receiver = *static_cast<Receiver*>(context);
    std::size_t length = size * count;
    // Tested before the append, so the body never outgrows the limit. With maxBytes 1000 and 900
    // bytes held, a chunk of 100 fits and one of 101 is refused whole.
    if (receiver.body.size() + length > receiver.maxBytes) {
        receiver.tooLarge = true;
        return 0;  // aborts the transfer
    }
    receiver.body.append(data, length);
    return length;
}

// A non-zero return ends the transfer with CURLE_ABORTED_BY_CALLBACK, so the destructor need not
// wait for the timeout.
int Progress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Receiver*>(context)->stopping->load() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

// The caller looks at `error` first, then at `redirect`. With both empty the body is the answer,
// even if it has no bytes.
struct Hop {
    std::string body;
    std::string redirect;  // set when the answer is a redirect
    std::string error;
};

// 1.5 gives 1500. Anything above a day becomes 86400000, which still fits a 32-bit long.
long Milliseconds(double seconds) { return static_cast<long>(std::min(seconds, MaxWaitSeconds) * 1000); }

SteadyClock::time_point DeadlineAfter(double seconds) {
    return SteadyClock::now() + std::chrono::milliseconds(Milliseconds(seconds));
}

// Never below 1, because curl reads a total timeout of 0 as no limit, and a deadline already past
// must still end the transfer.
long MillisecondsLeft(SteadyClock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return static_cast<long>(std::max<decltype(left)>(1, left));
}

// `receiver` must outlive the transfer, as curl keeps only its address, whereas it copies the URL.
// curl_easy_setopt is variadic, so each number must have the exact type its option expects, hence
// the L suffixes and casts.
void Configure(CURL* handle, const std::string& url, const ImageDownloadLimits& limits,
               SteadyClock::time_point deadline, bool allowLoopbackHttp, Receiver& receiver) {
    const char* protocols = allowLoopbackHttp ? "http,https" : "https";
    long total = MillisecondsLeft(deadline);
    // Connecting gets no more than what is left overall: with 3000 ms left and a connect limit of
    // 10 s, both timeouts are 3000.
    long connect = std::min(total, Milliseconds(limits.connectTimeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);  // followed by hand, each hop checked
    // Keeps curl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or more becomes CURLE_HTTP_RETURNED_ERROR, so an error page is not taken for
    // a body.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, total);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, connect));
    // Ends the transfer early when the server announces too large a size. Receive counts the bytes
    // for servers that announce none.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(handle, CURLOPT_NETRC, static_cast<long>(CURL_NETRC_IGNORED));
    curl_easy_setopt(handle, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Kestrun");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &receiver);
    // curl calls Progress only when this is 0; the default is 1.
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &receiver);
}

std::string DescribeFailure(CURLcode code, CURL* handle, const Receiver& receiver) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    switch (code) {
        case CURLE_HTTP_RETURNED_ERROR: return "HTTP " + std::to_string(status);
        case CURLE_FILESIZE_EXCEEDED: return "too large";
        // A short count from Receive surfaces as a write error, so the flag is needed to tell the
        // size limit from other causes.
        case CURLE_WRITE_ERROR: return receiver.tooLarge ? "too large" : "cannot receive";
        case CURLE_OPERATION_TIMEDOUT: return "timed out";
        case CURLE_ABORTED_BY_CALLBACK: return "cancelled";
        case CURLE_UNSUPPORTED_PROTOCOL: return "refused URL";
        default: return curl_easy_strerror(code);
    }
}

Hop FetchOnce(const std::string& url, const ImageDownloadLimits& limits, SteadyClock::time_point deadline,
              bool allowLoopbackHttp, const std::atomic<bool>& stopping) {
    CurlHandle handle(curl_easy_init());
    if (!handle) return {{}, {}, "cannot start a transfer"};
    Receiver receiver;
    receiver.maxBytes = limits.maxBytes;
    receiver.stopping = &stopping;
    Configure(handle.get(), url, limits, deadline, allowLoopbackHttp, receiver);
    CURLcode code = curl_easy_perform(handle.get());
    if (code != CURLE_OK) return {{}, {}, DescribeFailure(code, handle.get(), receiver)};
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= 300 && status < 400) {
        // curl owns this string, so it is copied into the Hop before the handle is cleaned up. A
        // 3xx answer without a target, such as 304, falls through and is reported as an HTTP
        // error.
        char* location = nullptr;
        curl_easy_getinfo(handle.get(), CURLINFO_REDIRECT_URL, &location);
        if (location && *location) return {{}, location, {}};
    }
    if (status < 200 || status >= 300) return {{}, {}, "HTTP " + std::to_string(status)};
    return {std::move(receiver.body), {}, {}};
}

}  // namespace

// ---- the downloader -----------------------------------------------------------

struct CurlImageDownloader::Waiting {
    // Touched without a lock by Download and by Deliver, so both must run on the same thread.
    std::unordered_map<std::uint64_t, Done> callbacks;

    void Deliver(std::uint64_t id, const ImageDownloadResult& result) {
        auto it = callbacks.find(id);
        if (it == callbacks.end()) return;
        // Moved out and erased before the call, because the callback may start another download
        // and so change the map. It also means an id is answered at most once.
        Done done = std::move(it->second);
        callbacks.erase(it);
        if (done) done(result);
    }
};

// Members are initialised in declaration order, so waiting_ must be declared before waitingToken_.
// The threads start last because WorkerLoop uses the other members at once.
CurlImageDownloader::CurlImageDownloader(MainThreadQueue& queue, std::filesystem::path cacheFolder,
                                         CurlImageDownloaderOptions options)
    : queue_(queue),
      cacheFolder_(std::move(cacheFolder)),
      options_(options),
      waiting_(std::make_shared<Waiting>()),
      waitingToken_(waiting_) {
    InitCurlOnce();
    int workers = std::max(1, options_.workers);
    for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

CurlImageDownloader::~CurlImageDownloader() {
    {
        // Set under the mutex so that a worker between testing its condition and falling asleep
        // cannot miss the wake-up.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // Workers use `this`, so they must end before the members go. Jobs still queued are abandoned
    // and their callbacks are not called.
    for (auto& worker : workers_) worker.join();
}

void CurlImageDownloader::Download(const std::string& url, const ImageDownloadLimits& limits, Done done) {
    std::uint64_t id = nextId_++;
    // Registered before the checks, so a refusal reaches the caller through the queue just as a
    // finished download does.
    waiting_->callbacks.emplace(id, std::move(done));
    if (!IsValidLimits(limits)) return Answer(id, Failure("bad limits"));
    if (!IsAllowedUrl(url, options_.allowLoopbackHttp)) return Answer(id, Failure("refused URL"));
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({id, url, limits});
    }
    wake_.notify_one();
}

// The posted task holds a weak token instead of `this`: once the downloader is gone, lock() gives
// null and the answer is dropped. While a callback runs, the locked pointer keeps the map alive,
// even if that callback destroys the downloader.
void CurlImageDownloader::Answer(std::uint64_t id, ImageDownloadResult result) {
    queue_.Post([token = waitingToken_, id, result = std::move(result)] {
        if (auto waiting = token.lock()) waiting->Deliver(id, result);
    });
}

void CurlImageDownloader::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Stopping wins over pending jobs. The lock ends with this block, so other workers can
            // take jobs while this one downloads.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        auto result = Fetch(job);
        // A transfer interrupted by the destructor comes back as "cancelled", which is not worth
        // posting.
        if (stopping_) return;
        Answer(job.id, std::move(result));
    }
}

ImageDownloadResult CurlImageDownloader::Fetch(const Job& job) const {
    std::string stem = CacheStem(job.url);
    if (auto cached = FromCache(stem, job.limits)) return *cached;
    Body body = Transfer(job.url, job.limits);
    if (!body.error.empty()) return Failure(body.error);
    return Store(stem, body.bytes, job.limits);
}

std::optional<ImageDownloadResult> CurlImageDownloader::FromCache(const std::string& stem,
                                                                  const ImageDownloadLimits& limits) const {
    for (const char* extension : {".png", ".jpg"}) {
        auto file = cacheFolder_ / (stem + extension);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        auto bytes = ReadSmallFile(file, limits.maxBytes);
        // A picture that fails the check has an empty extension and never matches, nor does a PNG
        // stored as .jpg. The limits are those of this request, so a copy accepted under larger
        // ones can be turned down.
        if (bytes && CheckPicture(*bytes, limits).extension == extension)
            return ImageDownloadResult{true, std::string(Resources::ImageCachePrefix) + stem + extension, {}};
        // A damaged copy (or one beyond these limits) is fetched again and replaced.
    }
    return std::nullopt;
}

CurlImageDownloader::Body CurlImageDownloader::Transfer(std::string url, const ImageDownloadLimits& limits) const {
    // One deadline covers all hops: with a limit of 10 s and 7 s spent on the first request, the
    // redirect gets 3 s.
    auto deadline = DeadlineAfter(limits.timeoutSeconds);
    for (int redirects = 0;; ++redirects) {
        Hop hop = FetchOnce(url, limits, deadline, options_.allowLoopbackHttp, stopping_);
        if (!hop.error.empty()) return {{}, hop.error};
        if (hop.redirect.empty()) return {std::move(hop.body), {}};
        // Counted after the answer is in, so a maxRedirects of 2 permits three requests, and 0
        // permits only a picture served directly.
        if (redirects >= limits.maxRedirects) return {{}, "too many redirects"};
        // A redirect target must meet the same rules as the first URL, or an allowed URL could
        // lead to a host or scheme that Download refuses.
        if (!IsAllowedUrl(hop.redirect, options_.allowLoopbackHttp)) return {{}, "redirect refused"};
        url = std::move(hop.redirect);
    }
}

// Written to a temporary file and renamed into place, so the cache never holds half a picture.
ImageDownloadResult CurlImageDownloader::Store(const std::string& stem, const std::string& bytes,
                                               const ImageDownloadLimits& limits) const {
    auto check = CheckPicture(bytes, limits);
    if (!check.error.empty()) return Failure(check.error);
    std::string name = stem + check.extension;
    std::error_code ec;
    PrivateFiles::MakeFolders(cacheFolder_);
    // Two workers may fetch the same URL at once, and the random part keeps their temporaries
    // apart. Staying in the cache folder keeps the rename within one file system.
    auto temporary = cacheFolder_ / (".tmp-" + stem + "-" + RandomHex());
    {
        PrivateFiles::MakeFile(temporary);
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closed before the test, because a full disk may show only when the buffered bytes are
        // flushed.
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return Failure("cannot write the cache");
        }
    }
    std::filesystem::rename(temporary, cacheFolder_ / name, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return Failure("cannot write the cache");
    }
    return {true, std::string(Resources::ImageCachePrefix) + name, {}};
}

bool CurlImageDownloader::IsAllowedUrl(std::string_view url, bool allowLoopbackHttp) {
    if (url.empty() || url.size() > MaxUrlLength || !IsPrintableAscii(url)) return false;
    bool https = StartsWithNoCase(url, "https://");
    bool http = !https && StartsWithNoCase(url, "http://");
    if (!https && !(http && allowLoopbackHttp)) return false;
    std::string_view rest = url.substr(https ? 8 : 7);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // In "name@host" the real host follows the '@'. Such URLs are refused instead of parsed.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    auto host = HostOf(authority);
    if (!host || host->empty()) return false;
    if (http) return IsLoopbackHost(*host);
    return IsHostName(*host) || IsBracketedIpv6(*host);
}

// The same URL gives the same 16 hex digits in every run, which is how a cached file is found
// again; another constant or order of steps would orphan existing files. The product wraps modulo
// 2^64, and the cast keeps a negative char from spreading its sign into the upper bits.
std::string CurlImageDownloader::CacheStem(std::string_view url) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : url) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace Brindlo::Engine
