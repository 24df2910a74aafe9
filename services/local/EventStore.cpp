/*
 * Keeps events, user properties and remote configuration values in one SQL store. Each saving
 * method captures plain copies in a write and hands it to Gather; Commit, which a frame system
 * calls at the end of the frame, posts everything gathered as one transaction. Reading back and
 * flushing call Commit first, so they cover what was gathered before them. The remote values live
 * in two stages, fetched and active, with a pending flag that is set when fetched values are saved
 * and cleared on activation.
 */
#include "services/local/EventStore.h"

#include <cstdlib>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/host/PrivateFiles.h"
#include "services/local/Sqlite.h"

namespace Brindlo::Services {
namespace {

// AUTOINCREMENT never hands out an id twice, so id order is the order of insertion, which trimming
// relies on. IF NOT EXISTS lets the list run on a store that already has its tables.
const std::vector<std::string> schema = {
    "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY AUTOINCREMENT, time REAL NOT NULL, "
    "clock REAL NOT NULL, service TEXT NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL, user_id TEXT)",
    "CREATE INDEX IF NOT EXISTS events_by_time ON events(time)",
    "CREATE TABLE IF NOT EXISTS user_properties(name TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL, "
    "time REAL NOT NULL) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS remote_values(stage TEXT NOT NULL CHECK(stage IN ('fetched', 'active')), "
    "key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY(stage, key)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS remote_state(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID",
};

// Keeps the newest events only: in the frame of the insert that makes it due.
bool Trim(Sql::Connection& c) {
    // With a newest id of 250 and a cap of 100, ids up to 150 go and 151 to 250 stay. On an empty
    // table max(id) is NULL and nothing is deleted.
    return c.Prepare("DELETE FROM events WHERE id <= (SELECT max(id) FROM events) - ?1")
        .Bind(1, static_cast<std::int64_t>(EventStore::MaxEvents))
        .Run();
}

bool PutState(Sql::Connection& c, const char* key, const std::string& value) {
    return c.Prepare("INSERT INTO remote_state(key, value) VALUES(?1, ?2) "
              "ON CONFLICT(key) DO UPDATE SET value = excluded.value")
        .Bind(1, key)
        .Bind(2, value)
        .Run();
}

bool ReplaceStage(Sql::Connection& c, const char* stage, const EventStore::Values& values) {
    // After the first failure the rest is skipped and false goes back to Commit's savepoint, which
    // restores the rows deleted here. An empty map simply clears the stage.
    bool ok = c.Prepare("DELETE FROM remote_values WHERE stage = ?1").Bind(1, stage).Run();
    for (const auto& [key, value] : values)
        ok = ok && c.Prepare("INSERT INTO remote_values(stage, key, value) VALUES(?1, ?2, ?3)")
                       .Bind(1, stage)
                       .Bind(2, key)
                       .Bind(3, value.dump())
                       .Run();
    return ok;
}

}  // namespace

std::shared_ptr<EventStore> EventStore::Open(const std::filesystem::path& dataDir, WallClock clock, std::string* error) {
    std::filesystem::path file;
    if (!dataDir.empty()) {
        Engine::PrivateFiles::MakeFolders(dataDir);
        file = dataDir / FileName;
    }
    auto db = Sql::Database::Open(file, schema, error);
    if (!db) return nullptr;
    db->Post([](Sql::Connection& c) { Trim(c); });  // a store older than the cap
    return std::shared_ptr<EventStore>(new EventStore(std::move(db), std::move(clock)));
}

void EventStore::Record(const std::string& service, const std::string& name, const nlohmann::ordered_json& parameters,
                        double clock, const std::string& userId) {
    // Taken now, not when the write runs, so the row is dated by the call.
    double time = UnixSeconds(Now(clock_));
    // Trims with every TrimEvery-th record rather than with each, so between trims the table can
    // run past the cap.
    const bool trim = ++sinceTrim_ % TrimEvery == 0;
    Gather([=, text = parameters.dump()](Sql::Connection& c) {
        auto& s = c.Prepare(
            "INSERT INTO events(time, clock, service, name, parameters, user_id) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
        s.Bind(1, time).Bind(2, clock).Bind(3, service).Bind(4, name).Bind(5, text);
        if (userId.empty())
            s.BindNull(6);
        else
            s.Bind(6, userId);
        // A failed trim returns false too, so the event inserted with it is undone.
        return s.Run() && (!trim || Trim(c));
    });
}

void EventStore::SetUserProperty(const std::string& name, const std::string& value) {
    double time = UnixSeconds(Now(clock_));
    Gather([=](Sql::Connection& c) {
        return c.Prepare("INSERT INTO user_properties(name, value, time) VALUES(?1, ?2, ?3) "
                         "ON CONFLICT(name) DO UPDATE SET value = excluded.value, time = excluded.time")
            .Bind(1, name)
            .Bind(2, value)
            .Bind(3, time)
            .Run();
    });
}

EventStore::RemoteSnapshot EventStore::LoadRemote() {
    RemoteSnapshot snapshot;
    Commit();  // what this run wrote before is read back
    // The lambda fills snapshot by reference, so this relies on Sync returning only after it has
    // run.
    db_->Sync([&](Sql::Connection& c) {
        // Kept values went through the answer's limits; a store that holds more was
        // written by something else and is cleared rather than read at every launch.
        std::map<std::string, std::size_t> bytes;
        auto& values = c.Prepare("SELECT stage, key, value FROM remote_values");
        while (values.Next()) {
            const std::string stage = values.Text(0), key = values.Text(1), text = values.Text(2);
            // Sizes are added up even past the limit, so the loop below can see it: with a limit
            // of 100, rows of 60 and 50 bytes make 110, the second is skipped here and the first
            // is then dropped with its whole stage.
            if ((bytes[stage] += key.size() + text.size()) > RemoteAnswerLimits.maxBytes) continue;
            auto value = Engine::ParseJsonText(text, RemoteAnswerLimits);
            if (!value) continue;
            (stage == "active" ? snapshot.active : snapshot.fetched)[key] = std::move(*value);
        }
        for (const auto& [stage, size] : bytes) {
            if (size <= RemoteAnswerLimits.maxBytes) continue;
            Engine::Log::Error("local services: the stored " + stage + " remote values are larger than " +
                               std::to_string(RemoteAnswerLimits.maxBytes) + " bytes; they are dropped");
            (stage == "active" ? snapshot.active : snapshot.fetched).clear();
            c.Prepare("DELETE FROM remote_values WHERE stage = ?1").Bind(1, stage).Run();
        }
        auto& state = c.Prepare("SELECT key, value FROM remote_state");
        while (state.Next()) {
            std::string key = state.Text(0), value = state.Text(1);
            if (key == "fetch_status") {
                int status = std::atoi(value.c_str());
                if (status >= 0 && status <= 2) snapshot.lastFetch.status = static_cast<Platform::FetchStatus>(status);
            } else if (key == "failure_reason") {
                snapshot.lastFetch.failureReason = value;
            } else if (key == "last_success") {
                snapshot.lastSuccess = std::atof(value.c_str());
            } else if (key == "fetched_pending") {
                snapshot.fetchedPending = value == "1";
            }
        }
    });
    return snapshot;
}

void EventStore::SaveFetch(const Values* fetched, const Platform::FetchInfo& info, std::optional<double> successTime) {
    std::optional<Values> copy;
    // Copied because the write runs after this call has returned. With null, the stored fetched
    // values and their pending flag stay as they are.
    if (fetched) copy = *fetched;
    Gather([copy, info, successTime](Sql::Connection& c) {
        bool ok = !copy || (ReplaceStage(c, "fetched", *copy) && PutState(c, "fetched_pending", "1"));
        ok = ok && PutState(c, "fetch_status", std::to_string(static_cast<int>(info.status)));
        ok = ok && PutState(c, "failure_reason", info.failureReason);
        // The JSON text keeps enough digits for atof to give back the same number.
        if (successTime) ok = ok && PutState(c, "last_success", nlohmann::json(*successTime).dump());
        return ok;
    });
}

void EventStore::SaveActivation(const Values& active) {
    Gather([active](Sql::Connection& c) {
        // Values and flag change in one write, so either both are stored or neither is.
        return ReplaceStage(c, "active", active) && PutState(c, "fetched_pending", "0");
    });
}

void EventStore::Gather(Write write) {
    std::lock_guard lock(pendingMutex_);
    pending_.push_back(std::move(write));
}

void EventStore::Commit() {
    std::vector<Write> writes;
    {
        std::lock_guard lock(pendingMutex_);
        writes.swap(pending_);
    }
    if (writes.empty()) return;
    db_->Post([writes = std::move(writes)](Sql::Connection& c) {
        // One transaction, one sync; each write whole or not at all within it.
        c.Transaction([&] {
            for (const Write& write : writes) {
                c.Exec("SAVEPOINT write");
                // ROLLBACK TO undoes the write but leaves the savepoint open, so RELEASE follows
                // in both cases. If the second of three writes fails, the first and third still
                // stand.
                if (!write(c)) c.Exec("ROLLBACK TO write");
                c.Exec("RELEASE write");
            }
            return true;
        });
    });
}

void EventStore::Flush() {
    Commit();
    db_->Flush();
}

// The body runs before the members are destroyed, so db_ can still take the last writes.
EventStore::~EventStore() { Commit(); }

namespace {
class EventCommitSystem final : public Engine::FrameSystem {
public:
    explicit EventCommitSystem(std::weak_ptr<EventStore> store) : store_(std::move(store)) {}
    void Tick(Engine::Engine&) override {
        if (auto store = store_.lock()) store->Commit();
    }

private:
    std::weak_ptr<EventStore> store_;  // the services own it
};
}  // namespace

// The system holds the store weakly: the caller must keep it alive, and once it is gone Tick does
// nothing.
void CommitEventsEveryFrame(Engine::Engine& engine, std::shared_ptr<EventStore> store) {
    engine.AddSystem<EventCommitSystem>(Engine::FramePhase::End, std::move(store));
}

}  // namespace Brindlo::Services
