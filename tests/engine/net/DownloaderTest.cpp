#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <thread>

#include "platform/engine/core/EngineOptions.h"
#include "platform/host/CurlImageDownloader.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Resources.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/engine/net/TestPictures.h"
#include "tests/support/TempDir.h"

namespace Brindlo::Engine {
namespace {

using Testing::CannedAnswer;
using Testing::LoopbackServer;

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec)) names.push_back(entry.path().filename());
    return names;
}

class DownloaderTest : public ::testing::Test {
protected:
    std::filesystem::path CacheFolder() const { return dir_.Path() / "cache" / "images"; }

    CurlImageDownloader& Downloader(bool allowLoopbackHttp = true) {
        if (!downloader_)
            downloader_ = std::make_unique<CurlImageDownloader>(queue_, CacheFolder(),
                                                                CurlImageDownloaderOptions{allowLoopbackHttp, 2});
        return *downloader_;
    }

    // Asks for `url` and runs the main-thread queue until the answer comes (at most 20 s).
    ImageDownloadResult Fetch(const std::string& url, ImageDownloadLimits limits = {}) {
        std::optional<ImageDownloadResult> answer;
        Downloader().Download(url, limits, [&answer](const ImageDownloadResult& r) { answer = r; });
        EXPECT_FALSE(answer) << "answered within the call";
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            queue_.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return answer.value_or(ImageDownloadResult{false, {}, "no answer"});
    }

    Testing::TempDir dir_;
    MainThreadQueue queue_;
    LoopbackServer server_;
    std::unique_ptr<CurlImageDownloader> downloader_;
};

TEST_F(DownloaderTest, KeepsThePictureInTheCacheAndAnswersFromItWithoutTheServer) {
    ASSERT_TRUE(server_.Running());
    server_.Answer("/icon.png", {"HTTP/1.1 200 OK\r\nContent-Type: image/png", Testing::SmallPng()});
    std::string url = server_.Url("/icon.png");

    auto first = Fetch(url);
    ASSERT_TRUE(first.ok) << first.error;
    std::string name = CurlImageDownloader::CacheStem(url) + ".png";
    EXPECT_EQ(first.sprite, "cache:images/" + name);
    EXPECT_EQ(FilesIn(CacheFolder()), std::vector<std::string>{name});  // no temporary file left behind
    auto modeOf = [](const std::filesystem::path& p) { return std::filesystem::status(p).permissions(); };
    EXPECT_EQ(modeOf(CacheFolder()), std::filesystem::perms::owner_all);
    EXPECT_EQ(modeOf(CacheFolder() / name), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    server_.Stop();
    auto second = Fetch(url);
    ASSERT_TRUE(second.ok) << second.error;
    EXPECT_EQ(second.sprite, first.sprite);
}

TEST_F(DownloaderTest, FollowsAnAllowedRedirectAndNamesTheFileByItsContent) {
    server_.Answer("/moved", {"HTTP/1.1 302 Found\r\nLocation: /icon", ""});
    server_.Answer("/icon", {"HTTP/1.1 200 OK", Testing::SmallJpeg()});
    std::string url = server_.Url("/moved");

    auto result = Fetch(url);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.sprite, "cache:images/" + CurlImageDownloader::CacheStem(url) + ".jpg");
}

struct FailureCase {
    const char* path;
    CannedAnswer answer;
    ImageDownloadLimits limits;
    const char* error;
};

ImageDownloadLimits Limits(std::size_t maxBytes, double timeoutSeconds = 10.0) {
    ImageDownloadLimits limits;
    limits.maxBytes = maxBytes;
    limits.timeoutSeconds = timeoutSeconds;
    return limits;
}

TEST_F(DownloaderTest, FailuresLeaveNothingInTheCache) {
    std::string picture = Testing::SmallPng();
    std::string big = picture + std::string(4096, 'x');
    const char* redirect = "HTTP/1.1 302 Found\r\nLocation: ";
    std::vector<FailureCase> cases = {
        {"/missing", {"HTTP/1.1 404 Not Found", "no"}, {}, "HTTP 404"},
        {"/fault", {"HTTP/1.1 500 Oops", "no"}, {}, "HTTP 500"},
        {"/length-above-cap", {"HTTP/1.1 200 OK", big, true}, Limits(1024), "too large"},
        {"/no-length-above-cap", {"HTTP/1.1 200 OK", big, false}, Limits(1024), "too large"},
        {"/html", {"HTTP/1.1 200 OK\r\nContent-Type: image/png", "<html>hello</html>"}, {}, "not an image"},
        {"/huge", {"HTTP/1.1 200 OK", Testing::PngHead(4000, 4000)}, {}, "picture too large"},
        // A header is not a picture: these were cached, and every later run drew nothing.
        {"/cut", {"HTTP/1.1 200 OK", picture.substr(0, picture.size() - 20)}, {}, "damaged picture: not a whole picture"},
        {"/header-then-garbage", {"HTTP/1.1 200 OK", Testing::PngHead(2, 1) + std::string(64, 'x')}, {},
         "damaged picture: not a whole picture"},
        {"/after-the-end", {"HTTP/1.1 200 OK", picture + "tail"}, {}, "damaged picture: bytes after the end of the picture"},
        {"/jpeg-header-only", {"HTTP/1.1 200 OK", Testing::JpegHead(64, 32)}, {}, "damaged picture: not a whole picture"},
        {"/jpeg-cut", {"HTTP/1.1 200 OK", Testing::SmallJpeg().substr(0, 140)}, {}, "damaged picture: not a whole picture"},
        {"/loop", {std::string(redirect) + "/loop", ""}, {}, "too many redirects"},
        {"/to-plain-http", {std::string(redirect) + "http://example.com/a.png", ""}, {}, "redirect refused"},
        {"/to-ftp", {std::string(redirect) + "ftp://127.0.0.1/a.png", ""}, {}, "redirect refused"},
        {"/to-file", {std::string(redirect) + "file:///etc/passwd", ""}, {}, "redirect refused"},
        // Last: a held answer keeps the one-connection server busy until it stops.
        {"/slow", {"HTTP/1.1 200 OK", picture, true, true}, Limits(1024, 0.3), "timed out"},
    };
    for (auto& c : cases) server_.Answer(c.path, c.answer);
    for (auto& c : cases) {
        auto result = Fetch(server_.Url(c.path), c.limits);
        EXPECT_FALSE(result.ok) << c.path;
        EXPECT_EQ(result.error, c.error) << c.path;
    }
    EXPECT_TRUE(FilesIn(CacheFolder()).empty());
}

TEST_F(DownloaderTest, ADamagedCopyInTheCacheIsFetchedAgainAndReplaced) {
    server_.Answer("/icon.png", {"HTTP/1.1 200 OK", Testing::SmallPng()});
    const std::string url = server_.Url("/icon.png");
    const auto cached = CacheFolder() / (CurlImageDownloader::CacheStem(url) + ".png");
    std::filesystem::create_directories(CacheFolder());
    std::ofstream(cached, std::ios::binary) << Testing::SmallPng().substr(0, 40);  // a cut copy of an older run
    auto result = Fetch(url);
    ASSERT_TRUE(result.ok) << result.error;
    std::ifstream in(cached, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), Testing::SmallPng());
}

TEST_F(DownloaderTest, RefusesOtherAddressesBeforeConnecting) {
    server_.Answer("/icon.png", {"HTTP/1.1 200 OK", Testing::SmallPng()});
    for (const char* url : {"ftp://127.0.0.1/icon.png", "file:///etc/passwd", "http://example.com/icon.png",
                            "gopher://127.0.0.1/", "https://user:secret@127.0.0.1:1/icon.png", "javascript:alert(1)"}) {
        auto result = Fetch(url);
        EXPECT_EQ(result.error, "refused URL") << url;
    }
    ImageDownloadLimits none;
    none.maxBytes = 0;
    EXPECT_EQ(Fetch(server_.Url("/icon.png"), none).error, "bad limits");
}

TEST_F(DownloaderTest, PlainLoopbackHttpNeedsTheOption) {
    server_.Answer("/icon.png", {"HTTP/1.1 200 OK", Testing::SmallPng()});
    Downloader(false);
    EXPECT_EQ(Fetch(server_.Url("/icon.png")).error, "refused URL");
}

TEST_F(DownloaderTest, NoAnswerOnceTheDownloaderIsGone) {
    server_.Answer("/slow.png", {"HTTP/1.1 200 OK", Testing::SmallPng(), true, true});
    bool answered = false;
    auto record = [&answered](const ImageDownloadResult&) { answered = true; };
    Downloader().Download(server_.Url("/slow.png"), {}, record);  // under way when the downloader goes
    Downloader().Download("ftp://127.0.0.1/", {}, record);         // answer already queued
    ASSERT_TRUE(server_.AwaitHolding());
    downloader_.reset();
    queue_.Drain();
    EXPECT_FALSE(answered);
}

TEST(DownloaderEngineTest, CachedPictureIsASpriteOfTheEngineAndNothingRunsAfterTheEngine) {
    Testing::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "data");
    LoopbackServer server;
    server.Answer("/icon.png", {"HTTP/1.1 200 OK", Testing::SmallPng()});
    server.Answer("/slow.png", {"HTTP/1.1 200 OK", Testing::SmallPng(), true, true});
    bool lateAnswer = false;
    {
        Engine engine({dir.Path() / "data", dir.Path() / "resources"});
        auto folder = engine.GetResources().ImageCacheFolder();
        ASSERT_TRUE(folder);
        engine.ProvideService<IImageDownloader>(
            std::make_shared<CurlImageDownloader>(engine.MainThread(), *folder, CurlImageDownloaderOptions{true, 1}));
        auto* downloader = engine.Service<IImageDownloader>();

        std::optional<ImageDownloadResult> answer;
        downloader->Download(server.Url("/icon.png"), {}, [&answer](const ImageDownloadResult& r) { answer = r; });
        for (int frame = 0; frame < 2000 && !answer; ++frame) {
            engine.Frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_TRUE(answer && answer->ok) << (answer ? answer->error : "no answer");
        EXPECT_EQ(engine.GetResources().Resolve(answer->sprite), *folder / answer->sprite.substr(13));
        auto size = engine.GetResources().ImageSize(answer->sprite);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->x, 2);
        EXPECT_EQ(size->y, 1);

        downloader->Download(server.Url("/slow.png"), {}, [&lateAnswer](const ImageDownloadResult&) {
            lateAnswer = true;
        });
        ASSERT_TRUE(server.AwaitHolding());
    }
    EXPECT_FALSE(lateAnswer);
}

TEST(DownloaderUrlTest, AddressRule) {
    struct Case {
        std::string url;
        bool loopbackHttp;
        bool allowed;
    };
    std::vector<Case> cases = {
        {"https://cdn.example.com/icons/a.png", false, true},
        {"HTTPS://Example.com:8443/a.png?size=2", false, true},
        {"https://[2001:db8::1]/a.png", false, true},
        {"https://127.0.0.1/a.png", false, true},
        {"http://127.0.0.1:8080/a.png", true, true},
        {"http://localhost/a.png", true, true},
        {"http://[::1]:80/a.png", true, true},
        {"http://127.0.0.1:8080/a.png", false, false},
        {"http://example.com/a.png", true, false},
        {"http://127.0.0.1.example.com/a.png", true, false},
        {"http://127.0.0.1@example.com/a.png", true, false},
        {"http://127.0.0.2/a.png", true, false},
        {"https://user@example.com/a.png", false, false},
        {"https://user:secret@example.com/a.png", false, false},
        {"https:///a.png", false, false},
        {"https://example.com:0/a.png", false, false},
        {"https://example.com:99999/a.png", false, false},
        {"https://example.com:http/a.png", false, false},
        {"https://-example.com/a.png", false, false},
        {"https://[::1/a.png", false, false},
        {"https://ex ample.com/a.png", false, false},
        {"https://example.com/a.png\r\nHost: evil", false, false},
        {"https://example.com/\xC3\xA9.png", false, false},
        {"https://example.com/" + std::string(2100, 'a'), false, false},
        {"ftp://example.com/a.png", true, false},
        {"file:///etc/passwd", true, false},
        {"javascript:alert(1)", true, false},
        {"data:image/png;base64,AAAA", true, false},
        {"//example.com/a.png", true, false},
        {"", true, false},
    };
    for (auto& c : cases)
        EXPECT_EQ(CurlImageDownloader::IsAllowedUrl(c.url, c.loopbackHttp), c.allowed)
            << c.url << " loopback http " << c.loopbackHttp;
}

}  // namespace
}  // namespace Brindlo::Engine
