#pragma once
// Stand-ins for the network doors, and the fixture game with its creative level
// (tests/fixtures/crossad): two one-stage levels and a creative level whose first
// and third stages choose by themselves.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/engine/core/MainThreadQueue.h"
#include "platform/engine/net/Net.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Testing {

class RecordingUrlOpener : public Engine::IUrlOpener {
public:
    explicit RecordingUrlOpener(Engine::Engine& engine) : engine_(engine) {}
    bool Open(const std::string& url) override {
        opened.push_back(url);
        timeScaleWhenOpened = engine_.Time().timeScale;
        return accept;
    }
    std::vector<std::string> opened;
    float timeScaleWhenOpened = -1;
    bool accept = true;

private:
    Engine::Engine& engine_;
};

// Answers each download only when the test says so, in a later frame as the real one does.
class ScriptedImageDownloader : public Engine::IImageDownloader {
public:
    explicit ScriptedImageDownloader(Engine::Engine& engine) : engine_(engine) {}
    void Download(const std::string& url, const Engine::ImageDownloadLimits&, Done done) override {
        requests.push_back({url, std::move(done)});
    }
    void Answer(std::size_t index, Engine::ImageDownloadResult result) {
        auto done = requests.at(index).done;
        engine_.MainThread().Post([done, result] { done(result); });
    }
    struct Request {
        std::string url;
        Done done;
    };
    std::vector<Request> requests;

private:
    Engine::Engine& engine_;
};

class CrossAdGame {
public:
    CrossAdGame();
    ~CrossAdGame();
    void Start();
    Engine::Engine& engine() { return t.engine(); }
    bool RunUntil(const std::function<bool()>& done, double seconds = 20);

    TestEngine t;
    std::shared_ptr<RecordingUrlOpener> opener;
};

}  // namespace Brindlo::Testing
