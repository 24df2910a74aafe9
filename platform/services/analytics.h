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

enum class FetchStatus { Success = 0, Failure = 1, Pending = 2 };

struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;  // Pending: no fetch has finished yet
    std::string failureReason;                  // set when status is Failure
};

// A value read as a 64-bit integer. WrongType: the active value is not a number
// (nor a text of one); `value` then holds the registered default, if any.
struct RemoteInt {
    enum class Status { Ok, Missing, WrongType };
    std::int64_t value = 0;
    Status status = Status::Missing;
    RemoteValue::Source source = RemoteValue::Source::Static;
};

class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;
    virtual void SetDefaults(const std::map<std::string, std::int64_t>& defaults) = 0;
    // As SetDefaults, with a completion on the main thread.
    virtual void SetDefaultsAsync(const std::map<std::string, std::int64_t>& defaults, std::function<void()> done) = 0;
    // Completion on the main thread: true when fresh values were fetched.
    virtual void Fetch(std::function<void(bool fetched)> done) = 0;
    virtual FetchInfo LastFetchInfo() const = 0;
    // Completion on the main thread: true when fetched values became the active ones.
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    // The active value, else the default; none when the key has neither.
    virtual std::optional<RemoteValue> GetValue(const std::string& key) const = 0;
    virtual RemoteInt GetInt(const std::string& key) const = 0;
};

}  // namespace Brindlo::Platform
