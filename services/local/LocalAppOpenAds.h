#pragma once
// The app-open ad stand-in: one unit id, ads that fill and pay as the settings
// say and expire after some hours of wall time, shown on the shared ad stage;
// and the app-state notifier, fed by the engine's focus (the window's) or by
// whoever calls Report.
#include <map>
#include <memory>
#include <string>

#include "platform/services/app_open_ads.h"
#include "platform/engine/core/Engine.h"
#include "services/local/Common.h"
#include "services/local/LocalSettings.h"

namespace Brindlo::Services {

class AdStage;
class Courier;
class LocalAppOpenAd;

class LocalAppOpenAds final : public Platform::IAppOpenAds, public std::enable_shared_from_this<LocalAppOpenAds> {
public:
    LocalAppOpenAds(Engine::Engine& engine, std::shared_ptr<Courier> courier, std::shared_ptr<AdStage> stage,
                    const LocalServiceSettings& settings, WallClock clock);
    ~LocalAppOpenAds() override;

    void SetIosAppPauseOnBackground(bool pause) override { pausesOnBackground_ = pause; }
    void SetRaiseEventsOnMainThread(bool onMainThread) override { raisesOnMainThread_ = onMainThread; }
    void SetRequestConfiguration(const Platform::RequestConfiguration& configuration) override {
        configuration_ = configuration;
    }
    void Initialize(std::function<void()> done) override;
    void Load(const std::string& unitId, const Platform::AdRequest& request, LoadDone done) override;

    // What the game set, for tools and tests. Events are delivered on the main
    // thread whatever it set.
    bool IsInitialized() const { return initialized_; }
    bool PausesOnBackground() const { return pausesOnBackground_; }
    bool RaisesOnMainThread() const { return raisesOnMainThread_; }
    const Platform::RequestConfiguration& RequestConfiguration() const { return configuration_; }

private:
    friend class LocalAppOpenAd;

    Engine::Engine& engine_;
    std::shared_ptr<Courier> courier_;
    std::shared_ptr<AdStage> stage_;
    AppOpenSettings settings_;
    std::string unitId_;
    WallClock clock_;
    std::shared_ptr<RandomStream> random_;  // drawn on the courier's worker only
    std::shared_ptr<LocalAppOpenAd> showing_;  // kept alive while on screen, as the SDK does
    Platform::RequestConfiguration configuration_;
    bool pausesOnBackground_ = false;
    bool raisesOnMainThread_ = false;
    bool initialized_ = false;
};

class LocalAppOpenAd final : public Platform::IAppOpenAd, public std::enable_shared_from_this<LocalAppOpenAd> {
public:
    LocalAppOpenAd(std::weak_ptr<LocalAppOpenAds> service, std::shared_ptr<AdStage> stage, std::string unitId,
                   std::chrono::system_clock::time_point loadedAt)
        : service_(std::move(service)), stage_(std::move(stage)), unitId_(std::move(unitId)), loadedAt_(loadedAt) {}
    ~LocalAppOpenAd() override;

    const std::string& AdUnitId() const override { return unitId_; }
    std::chrono::system_clock::time_point LoadedAt() const override { return loadedAt_; }
    void SetListener(std::weak_ptr<Platform::IAppOpenAdListener> listener) override { listener_ = std::move(listener); }
    void Show() override;
    void Destroy() override;

private:
    void FailToOpen(int code, const char* message);
    void FinishOpen(std::uint64_t token, bool failed);
    void Close(std::uint64_t token);
    template <class F>
    void Tell(F f) const {
        if (auto l = listener_.lock()) f(*l);
    }

    std::weak_ptr<LocalAppOpenAds> service_;
    std::shared_ptr<AdStage> stage_;
    std::string unitId_;
    std::chrono::system_clock::time_point loadedAt_;
    std::weak_ptr<Platform::IAppOpenAdListener> listener_;
    bool used_ = false;
    bool destroyed_ = false;
    std::uint64_t token_ = 0;
};

class LocalAppStateNotifier final : public Platform::IAppStateNotifier,
                                    public std::enable_shared_from_this<LocalAppStateNotifier> {
public:
    LocalAppStateNotifier(std::shared_ptr<Courier> courier, Platform::AppState initial)
        : courier_(std::move(courier)), state_(initial) {}
    int Subscribe(Handler handler) override;
    void Unsubscribe(int token) override { handlers_.erase(token); }
    void Report(Platform::AppState state) override;
    Platform::AppState State() const override { return state_; }

private:
    std::shared_ptr<Courier> courier_;
    Platform::AppState state_;
    std::map<int, Handler> handlers_;
    int nextToken_ = 1;
};

// Turns the engine's focus (which the window sets) into app-state reports.
class FocusWatcher final : public Engine::FrameSystem {
public:
    FocusWatcher(Engine::Engine& engine, std::weak_ptr<LocalAppStateNotifier> notifier)
        : notifier_(std::move(notifier)), focused_(engine.HasFocus()) {}
    void Tick(Engine::Engine& engine) override;

private:
    std::weak_ptr<LocalAppStateNotifier> notifier_;
    bool focused_;
};

}  // namespace Brindlo::Services
