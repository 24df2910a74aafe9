#pragma once
// The app-open ad service (one fullscreen ad at a time, loaded by unit id and
// shown on request) and the app-state notifier that reports the app going to the
// background and coming back. Implementations deliver every callback on the main
// thread. Work the game wants "on the main thread during the next frame" goes
// through the engine's main-thread queue.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Brindlo::Platform {

struct AppOpenAdError {
    // Codes of a failed load.
    struct Load {
        static constexpr int InternalError = 0;
        static constexpr int InvalidRequest = 1;  // e.g. an unknown unit id
        static constexpr int NetworkError = 2;    // also: no connection
        static constexpr int NoFill = 3;
    };
    // Codes of an ad that failed to open.
    struct Show {
        static constexpr int AdReused = 1;  // shown before, or destroyed
        static constexpr int AnotherAdShowing = 4;
        static constexpr int Expired = 5;  // loaded too long ago
        static constexpr int DisplayFailed = 6;
    };
    int code = 0;
    std::string message;
};

// A paid impression: micro-units of the currency (1 000 000 = one unit).
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

class IAppOpenAdListener {
public:
    virtual ~IAppOpenAdListener() = default;
    virtual void OnAdPaid(const AdValue&) {}
    virtual void OnAdOpened() {}
    virtual void OnAdClosed() {}
    virtual void OnAdFailedToOpen(const AppOpenAdError&) {}
    virtual void OnAdImpressionRecorded() {}
};

// One loaded ad. It can be shown once; it expires some hours after loading.
class IAppOpenAd {
public:
    virtual ~IAppOpenAd() = default;
    virtual const std::string& AdUnitId() const = 0;
    virtual std::chrono::system_clock::time_point LoadedAt() const = 0;
    // Held weakly: a listener that is gone hears nothing.
    virtual void SetListener(std::weak_ptr<IAppOpenAdListener> listener) = 0;
    virtual void Show() = 0;
    // After this the ad reports nothing more.
    virtual void Destroy() = 0;
};

enum class ChildDirectedTreatment { Unspecified = -1, False = 0, True = 1 };

struct RequestConfiguration {
    ChildDirectedTreatment childDirected = ChildDirectedTreatment::Unspecified;
    bool sameAppKeyEnabled = false;
    std::vector<std::string> testDeviceIds;
};

// A default ad request: no keywords, no extras.
struct AdRequest {};

class IAppOpenAds {
public:
    virtual ~IAppOpenAds() = default;
    // Takes effect on iOS only; recorded elsewhere.
    virtual void SetIosAppPauseOnBackground(bool pause) = 0;
    virtual void SetRaiseEventsOnMainThread(bool onMainThread) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    // Exactly one of `ad` and `error` is set.
    using LoadDone = std::function<void(std::shared_ptr<IAppOpenAd> ad, std::optional<AppOpenAdError> error)>;
    virtual void Load(const std::string& unitId, const AdRequest& request, LoadDone done) = 0;
};

enum class AppState { Background = 0, Foreground = 1 };

// Reports the app leaving the screen and coming back. The window's focus feeds
// it; bots and tests may report states themselves.
class IAppStateNotifier {
public:
    virtual ~IAppStateNotifier() = default;
    using Handler = std::function<void(AppState)>;
    // Returns a token for Unsubscribe. Handlers run on the main thread.
    virtual int Subscribe(Handler handler) = 0;
    virtual void Unsubscribe(int token) = 0;
    // A change of state; the same state twice in a row is reported once.
    virtual void Report(AppState state) = 0;
    virtual AppState State() const = 0;
};

}  // namespace Brindlo::Platform
