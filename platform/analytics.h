#pragma once
// Analytics and remote configuration, from one provider.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Brindlo::Platform {

using AnalyticsValue = std::variant<double, std::string>;
// Parameters in the order they were given.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    // Reports on the main thread whether the provider's dependencies are available.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

struct RemoteValue {
    enum class Source { Default, Remote, Static };
    std::string text;
    Source source = Source::Static;
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void SetDefaults(const std::map<std::string, std::int64_t>& defaults) = 0;
    // Completion on the main thread: true when fresh values were fetched.
    virtual void Fetch(std::function<void(bool fetched)> done) = 0;
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    virtual std::optional<RemoteValue> GetValue(const std::string& key) const = 0;
};

}  // namespace Brindlo::Platform
