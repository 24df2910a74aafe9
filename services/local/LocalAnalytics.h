#pragma once
// The analytics and remote-configuration provider, and the attribution service
// with its ad-revenue connector. What the game reports goes to the event store;
// remote values come from a JSON file that plays the provider's server.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "services/local/Common.h"
#include "services/local/LocalSettings.h"

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Services {

class Courier;
class EventStore;

// Events are checked as the provider's SDK checks them: a bad event name drops
// the event, a bad parameter name drops the parameter, long texts are cut (each
// with a warning), so a name that a device would reject is seen here too.
class LocalAnalytics final : public Platform::IAnalytics, public std::enable_shared_from_this<LocalAnalytics> {
public:
    static constexpr std::size_t MaxNameLength = 40;
    static constexpr std::size_t MaxParameters = 25;
    static constexpr std::size_t MaxTextLength = 100;
    static constexpr std::size_t MaxPropertyNameLength = 24;
    static constexpr std::size_t MaxPropertyValueLength = 36;

    LocalAnalytics(Engine::Engine& engine, std::shared_ptr<Courier> courier, std::shared_ptr<EventStore> store,
                   const LocalServiceSettings& settings);

    void CheckDependencies(std::function<void(bool available)> done) override;
    void SetUserId(const std::string& id) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCollectionEnabled(bool enabled) override;
    void LogEvent(const std::string& name, const Platform::AnalyticsParameters& parameters) override;

    static bool IsValidName(const std::string& name, std::size_t maxLength);

private:
    void Record(const std::string& name, const nlohmann::ordered_json& parameters);

    Engine::Engine& engine_;
    std::shared_ptr<Courier> courier_;
    std::shared_ptr<EventStore> store_;
    AnalyticsSettings settings_;
    std::string userId_;
    bool collecting_ = true;
};

class LocalRemoteConfig final : public Platform::IRemoteConfig, public std::enable_shared_from_this<LocalRemoteConfig> {
public:
    LocalRemoteConfig(Engine::Engine& engine, std::shared_ptr<Courier> courier, std::shared_ptr<EventStore> store,
                      const LocalServiceSettings& settings, WallClock clock);

    void SetDefaults(const std::map<std::string, std::int64_t>& defaults) override { defaults_ = defaults; }
    void SetDefaultsAsync(const std::map<std::string, std::int64_t>& defaults, std::function<void()> done) override;
    void Fetch(std::function<void(bool fetched)> done) override;
    Platform::FetchInfo LastFetchInfo() const override { return lastFetch_; }
    void Activate(std::function<void(bool changed)> done) override;
    std::optional<Platform::RemoteValue> GetValue(const std::string& key) const override;
    Platform::RemoteInt GetInt(const std::string& key) const override;

    const std::filesystem::path& ServerFile() const { return server_; }
    // The service's own conversion of a value to a whole number: numbers and
    // texts of numbers (cut toward zero), nothing else.
    static std::optional<std::int64_t> ToInt(const nlohmann::json& value);

    using Values = std::map<std::string, nlohmann::json>;
    // The parameters of an answer {"parameters": {key: value, ...}}; none, with the
    // reason in `failure`, for an answer that is malformed, too large or too deep.
    static std::optional<Values> ParseAnswer(std::string_view text, std::string& failure);

private:
    void FinishFetch(std::optional<Values> values, std::string failure, const std::function<void(bool)>& done);

    Engine::Engine& engine_;
    std::shared_ptr<Courier> courier_;
    std::shared_ptr<EventStore> store_;
    RemoteConfigSettings settings_;
    WallClock clock_;
    std::filesystem::path server_;
    std::map<std::string, std::int64_t> defaults_;
    Values fetched_;
    Values active_;
    bool fetchedPending_ = false;
    Platform::FetchInfo lastFetch_;
    std::optional<double> lastSuccess_;
};

class LocalAttribution final : public Platform::IAttribution, public std::enable_shared_from_this<LocalAttribution> {
public:
    LocalAttribution(Engine::Engine& engine, std::shared_ptr<Courier> courier, std::shared_ptr<EventStore> store,
                     const LocalServiceSettings& settings);

    void SetCustomerUserId(const std::string& id) override { customerUserId_ = id; }
    void SetRequestResponseHandler(std::function<void(int status, const std::string& error)> handler) override {
        handler_ = std::move(handler);
    }
    void Initialize(const std::string& devKey, const std::string& appId) override;
    void Start() override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediation, double revenue,
                      const std::string& currency, const Parameters& parameters) override;

    bool IsStarted() const { return started_; }

private:
    bool Accepting() const { return !settings_.fail && initialized_; }
    void Respond();

    Engine::Engine& engine_;
    std::shared_ptr<Courier> courier_;
    std::shared_ptr<EventStore> store_;
    AttributionSettings settings_;
    std::string devKey_;
    std::string appId_;
    std::string customerUserId_;
    std::function<void(int, const std::string&)> handler_;
    bool initialized_ = false;
    bool started_ = false;
};

}  // namespace Brindlo::Services
