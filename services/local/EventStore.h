#pragma once
// events.sqlite in the data folder: what the game reported to the analytics,
// attribution and other outside services (one row per event, tagged by service),
// the analytics user properties, and the remote configuration's fetched and
// active values. The writes of a frame are gathered and handed to the store's own
// thread at the frame's end as one transaction, in order.
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/analytics.h"
#include "services/local/Common.h"

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Services {
namespace Sql {
class Connection;
class Database;
}

class EventStore {
public:
    static constexpr const char* FileName = "events.sqlite";
    // The newest events kept, oldest dropped first: about 2 MB of a few hundred runs.
    static constexpr int MaxEvents = 10000;
    // Every this many events the oldest past the cap go, in the insert's own transaction.
    static constexpr int TrimEvery = 500;

    // `dataDir` empty: kept in memory only.
    static std::shared_ptr<EventStore> Open(const std::filesystem::path& dataDir, WallClock clock, std::string* error);
    ~EventStore();

    // `clock`: the engine's unscaled time, which replays; the wall time is added here.
    void Record(const std::string& service, const std::string& name, const nlohmann::ordered_json& parameters,
                double clock, const std::string& userId = {});
    void SetUserProperty(const std::string& name, const std::string& value);

    using Values = std::map<std::string, nlohmann::json>;
    struct RemoteSnapshot {
        Values fetched;
        Values active;
        bool fetchedPending = false;  // fetched values not yet activated
        Platform::FetchInfo lastFetch;
        std::optional<double> lastSuccess;  // unix seconds
    };
    RemoteSnapshot LoadRemote();
    // A finished fetch: `fetched` set on success (it replaces what was fetched before).
    void SaveFetch(const Values* fetched, const Platform::FetchInfo& info, std::optional<double> successTime);
    void SaveActivation(const Values& active);

    // Hands the writes gathered since the last commit to the store's thread, as one
    // transaction (the engine's frame end does this).
    void Commit();
    // Commits, then waits until every write handed over so far is on disk.
    void Flush();

private:
    using Write = std::function<bool(Sql::Connection&)>;
    EventStore(std::shared_ptr<Sql::Database> db, WallClock clock) : db_(std::move(db)), clock_(std::move(clock)) {}
    void Gather(Write write);

    std::shared_ptr<Sql::Database> db_;
    WallClock clock_;
    std::atomic<int> sinceTrim_{0};
    std::mutex pendingMutex_;  // writes may come from service threads
    std::vector<Write> pending_;
};

// Commits the event store at the end of every frame.
void CommitEventsEveryFrame(Engine::Engine& engine, std::shared_ptr<EventStore> store);

}  // namespace Brindlo::Services
