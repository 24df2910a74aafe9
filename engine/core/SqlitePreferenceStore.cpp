// The preference store on SQLite: WAL with synchronous=FULL. The first write after
// a commit opens a transaction and Commit (at the end of every frame) closes it, so
// a frame's writes cost one sync and neither a crash nor a power loss loses what a
// committed frame stored, nor keeps half of it.
#include <sqlite3.h>

#include <chrono>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "platform/host/PrivateFiles.h"
#include "platform/host/SqliteStore.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/PreferenceStore.h"

namespace Brindlo::Engine {
namespace {

enum class ValueType { Int = 0, Float = 1, String = 2 };

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// An empty view may have no data pointer, which SQLite would bind as NULL, not as "".
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Resets a statement when a use of it ends, however it ends.
struct Use {
    sqlite3_stmt* s;
    ~Use() {
        if (!s) return;
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

class SqlitePreferenceStore final : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(sqlite3* db)
        : connection_{db, {}},
          db_(db),
          upsert_(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"),
          select_(db, "SELECT type, value FROM prefs WHERE key = ?1"),
          remove_(db, "DELETE FROM prefs WHERE key = ?1"),
          metaSelect_(db, "SELECT value FROM meta WHERE key = ?1"),
          metaUpsert_(db, "INSERT INTO meta(key, value) VALUES(?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
          begin_(db, "BEGIN IMMEDIATE"),
          commit_(db, "COMMIT") {
        connection_.log.Watch(db);
    }
    ~SqlitePreferenceStore() override { Commit(); }

    // Every statement prepared: false for a file whose tables only look like ours.
    bool Ready() const { return upsert_ && select_ && remove_ && metaSelect_ && metaUpsert_ && begin_ && commit_; }

    bool Commit() override {
        if (sqlite3_get_autocommit(db_)) return true;  // nothing written since the last commit
        sqlite3_stmt* s = commit_.get();
        Use use{s};
        // On failure SQLite either keeps the transaction open (busy: the next commit retries)
        // or has rolled it back (I/O error), which the log says.
        return Step(s, "commit");
    }

    bool SetString(std::string_view key, std::string_view value) override {
        return Set(key, ValueType::String, [&](sqlite3_stmt* s) {
            BindText(s, 3, value);
        });
    }
    bool SetInt(std::string_view key, int value) override {
        return Set(key, ValueType::Int, [&](sqlite3_stmt* s) { sqlite3_bind_int64(s, 3, value); });
    }
    bool SetFloat(std::string_view key, float value) override {
        return Set(key, ValueType::Float, [&](sqlite3_stmt* s) { sqlite3_bind_double(s, 3, value); });
    }

    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        std::string out(defaultValue);
        Get(key, ValueType::String, [&](sqlite3_stmt* s) {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            out.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1)));
        });
        return out;
    }
    int GetInt(std::string_view key, int defaultValue) const override {
        int out = defaultValue;
        Get(key, ValueType::Int, [&](sqlite3_stmt* s) { out = static_cast<int>(sqlite3_column_int64(s, 1)); });
        return out;
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        float out = defaultValue;
        Get(key, ValueType::Float, [&](sqlite3_stmt* s) { out = static_cast<float>(sqlite3_column_double(s, 1)); });
        return out;
    }
    bool HasKey(std::string_view key) const override {
        bool found = false;
        Find(key, [&](sqlite3_stmt*) { found = true; });
        return found;
    }
    bool DeleteKey(std::string_view key) override {
        if (!Begin()) return false;
        sqlite3_stmt* s = remove_.get();
        Use use{s};
        BindText(s, 1, key);
        return Step(s, "delete");
    }

    std::optional<std::string> ReadMeta(std::string_view key) const override {
        sqlite3_stmt* s = metaSelect_.get();
        Use use{s};
        BindText(s, 1, key);
        if (sqlite3_step(s) != SQLITE_ROW) return std::nullopt;
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        return std::string(text ? text : "");
    }
    bool WriteMeta(std::string_view key, std::string_view value) override {
        if (!Begin()) return false;
        sqlite3_stmt* s = metaUpsert_.get();
        Use use{s};
        BindText(s, 1, key);
        BindText(s, 2, value);
        return Step(s, "write");
    }

private:
    // The frame's transaction, opened by its first write.
    bool Begin() {
        if (!sqlite3_get_autocommit(db_)) return true;
        sqlite3_stmt* s = begin_.get();
        Use use{s};
        return Step(s, "begin");
    }
    template <class Bind>
    bool Set(std::string_view key, ValueType type, Bind bind) {
        if (!Begin()) return false;
        sqlite3_stmt* s = upsert_.get();
        Use use{s};
        BindText(s, 1, key);
        sqlite3_bind_int(s, 2, static_cast<int>(type));
        bind(s);
        return Step(s, "write");
    }
    template <class Read>
    void Get(std::string_view key, ValueType type, Read read) const {
        Find(key, [&](sqlite3_stmt* s) {
            if (StoredType(s) == type) read(s);
        });
    }
    // The type a row was written as; a tag this store never writes is damage, and the
    // value's own SQLite type says what it holds, so a record in such a row is still read.
    static std::optional<ValueType> StoredType(sqlite3_stmt* s) {
        const int tag = sqlite3_column_int(s, 0);
        if (tag >= static_cast<int>(ValueType::Int) && tag <= static_cast<int>(ValueType::String))
            return static_cast<ValueType>(tag);
        switch (sqlite3_column_type(s, 1)) {
            case SQLITE_INTEGER: return ValueType::Int;
            case SQLITE_FLOAT: return ValueType::Float;
            case SQLITE_TEXT: return ValueType::String;
            default: return std::nullopt;
        }
    }
    template <class Read>
    void Find(std::string_view key, Read read) const {
        sqlite3_stmt* s = select_.get();
        Use use{s};
        BindText(s, 1, key);
        int rc = sqlite3_step(s);
        if (rc == SQLITE_ROW)
            read(s);
        else if (rc != SQLITE_DONE)
            Log::Error(std::string("preference store: read failed: ") + sqlite3_errmsg(db_));
    }
    bool Step(sqlite3_stmt* s, const char* what) const {
        int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE) return true;
        Log::Error(std::string("preference store: ") + what + " failed: " + sqlite3_errmsg(db_));
        return false;
    }

    struct Connection {
        sqlite3* db;
        SqliteStore::LogLength log;
        ~Connection() {
            log.FoldIfLong(db);
            sqlite3_close_v2(db);
        }
    } connection_;  // declared first: closed after every statement is finalized
    sqlite3* db_;
    Statement upsert_, select_, remove_, metaSelect_, metaUpsert_, begin_, commit_;
};

class MemoryPreferenceStore final : public PreferenceStore {
public:
    bool SetString(std::string_view k, std::string_view v) override { return Put(k, std::string(v)); }
    bool SetInt(std::string_view k, int v) override { return Put(k, v); }
    bool SetFloat(std::string_view k, float v) override { return Put(k, v); }
    std::string GetString(std::string_view k, std::string_view d) const override {
        auto* v = Lookup<std::string>(k);
        return v ? *v : std::string(d);
    }
    int GetInt(std::string_view k, int d) const override {
        auto* v = Lookup<int>(k);
        return v ? *v : d;
    }
    float GetFloat(std::string_view k, float d) const override {
        auto* v = Lookup<float>(k);
        return v ? *v : d;
    }
    bool HasKey(std::string_view k) const override { return values_.count(std::string(k)) != 0; }
    bool DeleteKey(std::string_view k) override { return values_.erase(std::string(k)), true; }
    std::optional<std::string> ReadMeta(std::string_view k) const override {
        auto it = meta_.find(std::string(k));
        return it == meta_.end() ? std::nullopt : std::optional(it->second);
    }
    bool WriteMeta(std::string_view k, std::string_view v) override { return meta_[std::string(k)] = v, true; }
    bool Commit() override { return true; }

private:
    // Kept as given: a float through text would lose digits.
    using Value = std::variant<int, float, std::string>;
    bool Put(std::string_view k, Value v) { return values_[std::string(k)] = std::move(v), true; }
    template <class T>
    const T* Lookup(std::string_view k) const {
        auto it = values_.find(std::string(k));
        return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
    }
    std::map<std::string, Value> values_;
    std::map<std::string, std::string> meta_;
};

constexpr int BusyTimeoutMs = 5000;

bool Exec(sqlite3* db, const char* sql) {
    // Switching to WAL takes its lock without calling the busy handler, so a second process opening
    // the store at the same moment is told "locked" at once; setup waits that out by hand.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(BusyTimeoutMs);
    for (;;) {
        char* error = nullptr;
        int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        if (rc == SQLITE_OK) return true;
        if ((rc & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
            sqlite3_free(error);
            sqlite3_sleep(10);
            continue;
        }
        Log::Error(std::string("preference store: ") + (error ? error : "error") + " in: " + sql);
        sqlite3_free(error);
        return false;
    }
}

const std::vector<std::string> Schema = {
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value NOT NULL) "
    "WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID",
};

// The store on `file`, or null with the SQLite error code in `failure`.
std::unique_ptr<SqlitePreferenceStore> OpenStore(const std::filesystem::path& file, int& failure) {
    // Created owner-only before SQLite opens it, and made so if it was not; SQLite gives
    // -wal and -shm the same mode.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        auto part = file;
        part += suffix;
        if (*suffix == '\0' || std::filesystem::exists(part)) PrivateFiles::MakeFile(part);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        Log::Error("preference store: cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "?"));
        failure = db ? sqlite3_errcode(db) : SQLITE_CANTOPEN;
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    bool ok = Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=FULL");
    // A store made by these statements before needs none of them again.
    if (ok && !SqliteStore::HasExactSchema(db, Schema))
        for (const std::string& create : Schema) ok = ok && Exec(db, create.c_str());
    ok = ok && Exec(db, "SELECT count(*) FROM prefs");
    if (!ok) {
        failure = sqlite3_errcode(db);
        sqlite3_close_v2(db);
        return nullptr;
    }
    // Tables of the same names but another shape (a view, other columns, no key) are
    // someone else's: statements against them would fail or mean something else.
    if (auto difference = SqliteStore::SchemaDifference(db, Schema)) {
        Log::Error("preference store: " + file.string() + " is not a preference store: " + *difference);
        failure = SQLITE_ERROR;
        sqlite3_close_v2(db);
        return nullptr;
    }
    SqliteStore::KeepLogAtClose(db);  // ours: a file of someone else's is left as it was found
    auto store = std::make_unique<SqlitePreferenceStore>(db);
    if (!store->Ready()) {
        Log::Error("preference store: " + file.string() + ": a statement does not prepare: " + sqlite3_errmsg(db));
        failure = SQLITE_ERROR;
        return nullptr;
    }
    return store;
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file) {
    PrivateFiles::MakeFolders(file.parent_path());
    int failure = SQLITE_OK;
    if (auto store = OpenStore(file, failure)) return store;
    // Only a file that is not a store of ours goes aside; a busy or locked one is someone's live data.
    if (SqliteStore::IsForeign(failure) && SqliteStore::MoveAside(file, "preference store"))
        if (auto store = OpenStore(file, failure)) return store;
    Log::Error("preference store: cannot use " + file.string() + "; values are kept in memory for this run");
    return std::make_unique<MemoryPreferenceStore>();
}

std::unique_ptr<PreferenceStore> OpenMemoryPreferenceStore() { return std::make_unique<MemoryPreferenceStore>(); }

}  // namespace Brindlo::Engine
