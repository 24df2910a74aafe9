/*
 * Decides whether a SQLite file holds the tables a caller expects, renames a file that cannot be
 * used, and keeps the write-ahead log in bounds. The schema check first compares the SQL text
 * stored in the file with the caller's statements; if that differs, it builds an in-memory
 * database from those statements and compares columns. For the log, Watch installs a commit hook
 * that records the log's length, and FoldIfLong acts on the last recorded length just before the
 * connection closes.
 */
#include "platform/host/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <string_view>
#include <tuple>

#include "platform/engine/core/Log.h"

namespace Brindlo::Engine::SqliteStore {
namespace {

// One column as the schema comparison sees it. `key` is the column's 1-based place in the primary
// key, or 0 outside it, so the same columns keyed in another order compare as different.
struct Column {
    std::string name, type, defaultValue;
    int notNull = 0, key = 0;
    bool operator==(const Column&) const = default;
};

std::vector<Column> ColumnsOf(sqlite3* db, const std::string& table) {
    std::vector<Column> columns;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_xinfo(?1)", -1, &s,
                           nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return columns;
    }
    sqlite3_bind_text(s, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    auto text = [s](int column) {
        const unsigned char* t = sqlite3_column_text(s, column);
        return std::string(t ? reinterpret_cast<const char*>(t) : "");
    };
    // The braces fill Column in member order: the three texts first, then result columns 2 and 4
    // as the integers.
    while (sqlite3_step(s) == SQLITE_ROW)
        columns.push_back({text(0), text(1), text(3), sqlite3_column_int(s, 2), sqlite3_column_int(s, 4)});
    sqlite3_finalize(s);
    return columns;
}

// "table", "view", ... or empty when nothing has that name.
std::string KindOf(sqlite3* db, const std::string& name) {
    sqlite3_stmt* s = nullptr;
    std::string kind;
    if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_schema WHERE name = ?1", -1, &s, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) kind = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    }
    sqlite3_finalize(s);
    return kind;
}

// Leaves out SQLite's internal tables such as sqlite_sequence, so the reference database does not
// demand them of a caller's file.
std::vector<std::string> TablesOf(sqlite3* db) {
    std::vector<std::string> tables;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                           &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
    sqlite3_finalize(s);
    return tables;
}

// The text SQLite keeps for what `create` makes: the statement without its
// "IF NOT EXISTS", as SQLite writes it into the schema table; empty for any other form.
std::string KeptText(std::string_view create, std::string& name) {
    // "CREATE TABLE IF NOT EXISTS meta(key ..." gives the name "meta" and the text "CREATE TABLE
    // meta(key ...". The match is exact in case and spacing, and so is the comparison made with
    // the result.
    for (std::string_view kind : {"CREATE TABLE IF NOT EXISTS ", "CREATE INDEX IF NOT EXISTS "}) {
        if (!create.starts_with(kind)) continue;
        std::string_view rest = create.substr(kind.size());
        const auto nameEnd = rest.find_first_of(" (");
        if (nameEnd == 0 || nameEnd == std::string_view::npos) return {};
        name = std::string(rest.substr(0, nameEnd));
        return std::string(kind.substr(0, kind.size() - std::string_view("IF NOT EXISTS ").size())) + std::string(rest);
    }
    return {};
}

}  // namespace

// True only when the stored text of each statement matches byte for byte. False does not prove a
// different schema: a table of the same shape but other spacing also fails here and is left to
// SchemaDifference.
bool HasExactSchema(sqlite3* db, const std::vector<std::string>& creates) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_schema WHERE name = ?1", -1, &s, nullptr) != SQLITE_OK) {
        sqlite3_finalize(s);
        return false;
    }
    bool exact = !creates.empty();
    for (const std::string& create : creates) {
        std::string name;
        const std::string kept = KeptText(create, name);
        // A statement that has been stepped refuses new bindings until it is reset. The previous
        // round's text pointer dies here, after its comparison is done.
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        const unsigned char* text = !kept.empty() && sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_text(s, 0) : nullptr;
        if (!text || kept != reinterpret_cast<const char*>(text)) {
            exact = false;
            break;
        }
    }
    sqlite3_finalize(s);
    return exact;
}

// Nothing when the tables fit, otherwise a phrase to put after the file's name, such as "prefs is
// a view, not a table". Only tables named by `creates` are compared; further tables in the file
// are accepted.
std::optional<std::string> SchemaDifference(sqlite3* db, const std::vector<std::string>& creates) {
    if (HasExactSchema(db, creates)) return std::nullopt;  // made by these very statements
    // The reference is the same statements run on an empty database, so nothing here
    // restates the schema.
    sqlite3* reference = nullptr;
    if (sqlite3_open(":memory:", &reference) != SQLITE_OK) {
        // A failed open can still hand back a handle, which has to be closed.
        sqlite3_close(reference);
        return "cannot build the reference schema";
    }
    for (const std::string& create : creates) sqlite3_exec(reference, create.c_str(), nullptr, nullptr, nullptr);
    std::optional<std::string> difference;
    for (const std::string& table : TablesOf(reference)) {
        const std::string kind = KindOf(db, table);
        if (kind != "table") {
            difference = kind.empty() ? "it has no table " + table : table + " is a " + kind + ", not a table";
        } else if (ColumnsOf(db, table) != ColumnsOf(reference, table)) {
            difference = table + " has other columns or another key";
        }
        if (difference) break;
    }
    sqlite3_close(reference);
    return difference;
}

// The low byte is the primary code, so extended codes count as their family: 267
// (SQLITE_CORRUPT_VTAB) & 0xff is 11, SQLITE_CORRUPT. Busy, locked, full and I/O errors give
// false, since they say nothing about whose file it is.
bool IsForeign(int sqliteError) {
    switch (sqliteError & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_ERROR:  // SQL that cannot run against the file's tables
        case SQLITE_MISMATCH:
        case SQLITE_SCHEMA: return true;
        default: return false;
    }
}

// The main file goes first, and if it cannot be renamed the side files stay with it.
bool MoveAside(const std::filesystem::path& file, const std::string& what) {
    auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
    std::filesystem::path aside = file;
    aside += ".unreadable-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        Log::Error(what + ": cannot move " + file.string() + " aside: " + ec.message());
        return false;
    }
    // SQLite finds a log by adding the suffix to the database's name, so the log must take the new
    // name as well: prefs.db-wal becomes prefs.db.unreadable-N-wal. The set-aside copy keeps its
    // committed frames, and a new database does not meet an old log.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = file;
        side += suffix;
        std::filesystem::path sideAside = aside;
        sideAside += suffix;
        std::error_code missing;  // side files are often absent
        std::filesystem::rename(side, sideAside, missing);
    }
    Log::Error(what + ": " + file.string() + " was not a store it can use; kept it as " + aside.string());
    return true;
}

long long MemoryInUse() { return sqlite3_memory_used(); }

// SQLite keeps the raw `this`, so the object must stay at its address for as long as the
// connection can commit.
void LogLength::Watch(sqlite3* db) { sqlite3_wal_hook(db, &LogLength::OnCommit, this); }

// Called after each commit in WAL mode, with the number of frames now in the log. A checkpoint
// that cannot finish is not an error for the commit, which already stands, so the answer is OK
// either way.
int LogLength::OnCommit(void* self, sqlite3* db, const char* name, int frames) {
    static_cast<LogLength*>(self)->frames_ = frames;
    constexpr int AutoCheckpoint = 1000;  // what the hook replaces: SQLite's default
    if (frames >= AutoCheckpoint) sqlite3_wal_checkpoint(db, name);
    return SQLITE_OK;
}

void LogLength::FoldIfLong(sqlite3* db) const {
    if (frames_ < LongLog) return;
    // With no busy wait, closing does not stall on another connection's lock. The handle keeps
    // this setting, so call this last.
    sqlite3_busy_timeout(db, 0);
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

// Without this, the last connection to close copies the log into the database and deletes it. With
// it the log stays on disk and the next open reads it.
void KeepLogAtClose(sqlite3* db) { sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr); }

}  // namespace Brindlo::Engine::SqliteStore
