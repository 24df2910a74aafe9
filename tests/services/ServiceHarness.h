/*
 * Builds an engine on a data folder and the fixture resources, parses a settings text made of keys
 * plus a local section, and installs the local services on that engine. Tests then move two
 * separate times: frames advance the engine's time, while ManualClock::Advance moves the wall
 * clock the services were given, and neither moves the other. Services are reached through Get or
 * through the struct that services() returns. On destruction the services go first, then the
 * engine, then a folder the harness made itself.
 */
#pragma once
// A headless engine with the local stand-ins installed from settings text, a
// wall clock the test moves by hand, and helpers to run frames.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine.h"
#include "platform/engine/core/EngineOptions.h"
#include "services/LocalServices.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TempDir.h"

namespace Brindlo::Testing {

// Well-formed keys; none of them is a real service's.
namespace Keys {
inline const std::string SdkKey(86, 'k');
inline const std::string Interstitial = "00000000000000a1";
inline const std::string Rewarded = "00000000000000b2";
inline const std::string Banner = "00000000000000c3";
inline const std::string AppOpen = "ca-app-pub-0000000000000042/0000000042";
inline const std::string TestDevice = "0123456789ABCDEF0123456789ABCDEF";
inline const std::string DevKey = "TestDevKey000000000042";
inline const std::string AppleAppId = "0000000042";
}  // namespace Keys

inline nlohmann::json ValidKeys() {
    return {{"mediationSdkKey", Keys::SdkKey},       {"interstitialUnitId", Keys::Interstitial},
            {"rewardedUnitId", Keys::Rewarded},      {"bannerUnitId", Keys::Banner},
            {"appOpenUnitId", Keys::AppOpen},        {"testDeviceId", Keys::TestDevice},
            {"attributionDevKey", Keys::DevKey},     {"appleAppId", Keys::AppleAppId}};
}

inline std::filesystem::path ServiceFixtures() {
    return Brindlo::Testing::FixturesDir() / "services";
}

// A wall clock that moves only when told.
class ManualClock {
public:
    // The fixed start keeps tests independent of the real date. The time sits behind a shared_ptr,
    // so copies of a ManualClock are handles to one time: advancing one copy moves them all.
    ManualClock() : now_(std::make_shared<std::chrono::system_clock::time_point>(
                        std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours(9))) {}
    Services::WallClock Clock() const {
        // Captures the pointer rather than the value, so the function sees later advances and
        // stays valid after this ManualClock is gone.
        return [now = now_] { return *now; };
    }
    std::chrono::system_clock::time_point Now() const { return *now_; }
    // Casting to the system clock's own tick drops any finer remainder; a negative step moves the
    // clock back.
    template <class D>
    void Advance(D d) {
        *now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
    }

private:
    std::shared_ptr<std::chrono::system_clock::time_point> now_;
};

struct HarnessOptions {
    std::uint64_t seed = 7;
    std::filesystem::path dataDir;       // default: a fresh temp folder
    nlohmann::json local = nlohmann::json::object();  // merged into the "local" settings
    nlohmann::json keys = ValidKeys();   // replaced whole
    bool offline = false;
    std::optional<ManualClock> clock;    // default: a fresh manual clock
    int screenWidth = 1080;
    int screenHeight = 1920;
};

class ServiceHarness {
public:
    // A clock passed in the options is copied, yet shares its time with the caller's, so the test
    // can move either one.
    explicit ServiceHarness(HarnessOptions options = {}) : clock_(options.clock.value_or(ManualClock{})) {
        if (options.dataDir.empty()) {
            // Only a folder made here is owned; with a caller's dataDir, ownDir_ stays null and
            // the harness does not remove that folder.
            ownDir_ = std::make_unique<TempDir>();
            options.dataDir = ownDir_->Path();
        }
        dataDir_ = options.dataDir;
        Engine::EngineOptions engineOptions;
        engineOptions.dataDir = dataDir_;
        engineOptions.resourcesDir = ServiceFixtures();
        engineOptions.seed = options.seed;
        engineOptions.offline = options.offline;
        engineOptions.screenWidth = options.screenWidth;
        engineOptions.screenHeight = options.screenHeight;
        engine_ = std::make_unique<Engine::Engine>(engineOptions);
        nlohmann::json settings = options.keys;
        settings["local"] = options.local;
        std::vector<std::string> problems;
        settings_ = Services::LocalServiceSettings::Parse(settings.dump(), &problems);
        // A reported problem fails the test, though construction goes on; a test of malformed
        // settings has to call Parse itself.
        for (auto& p : problems) ADD_FAILURE() << "settings problem: " << p;
        services_ = Services::ProvideLocalServices(*engine_, settings_, clock_.Clock());
    }
    ~ServiceHarness() {
        services_ = {};
        engine_.reset();  // the stores finish writing before the folder goes
    }

    Engine::Engine& engine() { return *engine_; }
    Services::LocalServices& services() { return services_; }
    const Services::LocalServiceSettings& settings() const { return settings_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    ManualClock& clock() { return clock_; }
    template <class I>
    I& Get() {
        I* service = engine_->Service<I>();
        EXPECT_NE(service, nullptr);
        return *service;
    }

    void Frame(double dt = Delta) { engine_->Frame(dt); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Run(double seconds, double dt = Delta) { engine_->RunFor(seconds, dt); }
    // Frames until `done` holds; false after `maxFrames`.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 100000, double dt = Delta) {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // once more after the last. The default limit of 100000 frames at 1/60 s is about 1667
        // seconds of engine time.
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame(dt);
        }
        return done();
    }
    std::uint64_t FrameCount() const { return engine_->Time().frameCount; }
    double Now() const { return engine_->Time().unscaledTime; }

    static constexpr double Delta = 1.0 / 60.0;

private:
    ManualClock clock_;
    std::unique_ptr<TempDir> ownDir_;
    std::filesystem::path dataDir_;
    std::unique_ptr<Engine::Engine> engine_;
    Services::LocalServiceSettings settings_;
    Services::LocalServices services_;
};

// Where and when a callback ran.
struct Heard {
    std::string what;
    std::uint64_t frame = 0;
    std::thread::id thread;
    int code = 0;
    std::string detail;
    // The thread is left out, so an expected Heard can be written without knowing thread ids;
    // compare it separately where it matters.
    bool operator==(const Heard& o) const { return what == o.what && frame == o.frame && code == o.code && detail == o.detail; }
};

// Lets gtest print a mismatch: what "paid", frame 12, code 0 and detail "x" read as paid@12(0, x).
inline std::ostream& operator<<(std::ostream& os, const Heard& h) {
    return os << h.what << "@" << h.frame << "(" << h.code << ", " << h.detail << ")";
}

}  // namespace Brindlo::Testing
