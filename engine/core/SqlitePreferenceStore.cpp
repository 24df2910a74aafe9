// The preference store on SQLite: WAL with synchronous=FULL and one transaction
// per set, so neither a crash nor a power loss loses a value whose set returned.
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <variant>

#include "platform/engine/Log.h"
#include "platform/engine/PreferenceStore.h"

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
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
    }
};

class SqlitePreferenceStore final : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(sqlite3* db)
        : connection_{db},
          db_(db),
          upsert_(db, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                      "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"),
          select_(db, "SELECT type, value FROM prefs WHERE key = ?1"),
          remove_(db, "DELETE FROM prefs WHERE key = ?1"),
          metaSelect_(db, "SELECT value FROM meta WHERE key = ?1"),
          metaUpsert_(db, "INSERT INTO meta(key, value) VALUES(?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET value = excluded.value") {}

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
        sqlite3_stmt* s = metaUpsert_.get();
        Use use{s};
        BindText(s, 1, key);
        BindText(s, 2, value);
        return Step(s, "write");
    }

private:
    template <class Bind>
    bool Set(std::string_view key, ValueType type, Bind bind) {
        sqlite3_stmt* s = upsert_.get();
        Use use{s};
        BindText(s, 1, key);
        sqlite3_bind_int(s, 2, static_cast<int>(type));
        bind(s);
        return Step(s, "write");  // autocommit: the statement is its own transaction
    }
    template <class Read>
    void Get(std::string_view key, ValueType type, Read read) const {
        Find(key, [&](sqlite3_stmt* s) {
            if (sqlite3_column_int(s, 0) == static_cast<int>(type)) read(s);
        });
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
        ~Connection() { sqlite3_close_v2(db); }
    } connection_;  // declared first: closed after every statement is finalized
    sqlite3* db_;
    Statement upsert_, select_, remove_, metaSelect_, metaUpsert_;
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

// The store's connection, or null with the SQLite error code in `failure`.
sqlite3* OpenDatabase(const std::filesystem::path& file, int& failure) {
    // Created owner-only before SQLite opens it; SQLite gives -wal and -shm the same mode.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) ::close(fd);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        Log::Error("preference store: cannot open " + file.string() + ": " + (db ? sqlite3_errmsg(db) : "?"));
        failure = db ? sqlite3_errcode(db) : SQLITE_CANTOPEN;
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, BusyTimeoutMs);
    bool ok = Exec(db, "PRAGMA journal_mode=WAL") && Exec(db, "PRAGMA synchronous=FULL") &&
              Exec(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, "
                       "type INTEGER NOT NULL, value NOT NULL) WITHOUT ROWID") &&
              Exec(db, "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) "
                       "WITHOUT ROWID") &&
              Exec(db, "SELECT count(*) FROM prefs");
    if (!ok) {
        failure = sqlite3_errcode(db);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

// Only a file that is not a store at all goes aside; a busy or locked one is someone's live data.
bool IsUnreadable(int failure) {
    int primary = failure & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Keeps an unreadable store for a human to look at; false when it could not be moved.
bool MoveAside(const std::filesystem::path& file) {
    auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    std::filesystem::path aside = file;
    aside += ".unreadable-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::Error("preference store: cannot move " + file.string() + " aside: " + ec.message());
        return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::error_code missing;  // side files are often absent
        std::filesystem::rename(side, sideAside, missing);
    }
    Log::Error("preference store: " + file.string() + " was unreadable; kept it as " + aside.string());
    return true;
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    int failure = SQLITE_OK;
    if (sqlite3* db = OpenDatabase(file, failure)) return std::make_unique<SqlitePreferenceStore>(db);
    if (IsUnreadable(failure) && MoveAside(file))
        if (sqlite3* db = OpenDatabase(file, failure)) return std::make_unique<SqlitePreferenceStore>(db);
    Log::Error("preference store: cannot use " + file.string() + "; values are kept in memory for this run");
    return std::make_unique<MemoryPreferenceStore>();
}

std::unique_ptr<PreferenceStore> OpenMemoryPreferenceStore() { return std::make_unique<MemoryPreferenceStore>(); }

}  // namespace Brindlo::Engine
