#pragma once
// Shared by the engine's and the local services' SQLite stores: telling a
// store's own file from one it cannot use, and putting such a file aside.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace Brindlo::Engine::SqliteStore {

// What keeps `db` from being the store `creates` (its CREATE ... IF NOT EXISTS statements)
// makes: a table that is missing, is a view, or has other columns, types, NOT NULL
// rules, defaults or key. None when every table is as the statements make it.
std::optional<std::string> SchemaDifference(sqlite3* db, const std::vector<std::string>& creates);

// True when the schema table of `db` holds exactly the text each of `creates` leaves
// there (SQLite keeps a statement as written, less its "IF NOT EXISTS"): the store was
// made by these statements, so they need not run again and nothing differs. False
// whenever that is not plain, and the full statements and comparison decide.
bool HasExactSchema(sqlite3* db, const std::vector<std::string>& creates);

// True for failures that say the file is not a store this code can use (not a database,
// damaged, SQL that cannot run on its tables); false for the rest, a busy or locked file
// above all, which is someone's live data.
bool IsForeign(int sqliteError);

// Closing leaves the write-ahead log for the next open to read instead of copying it
// into the file with two more syncs: nothing is less durable, and a short run ends sooner.
// The log still folds back into the file while the store runs (SQLite's checkpoints).
void KeepLogAtClose(sqlite3* db);

// Counts the frames in a store's write-ahead log as it commits (SQLite's own checkpoint
// at 1000 frames runs as before), so that a store closing with a long log folds it back
// and empties it: the next open then has no long log to read through before its first
// statement. A short log is still left for the next open (KeepLogAtClose).
class LogLength {
public:
    static constexpr int LongLog = 256;  // frames; a fold costs two syncs at close
    // Watches the commits of `db`; this object must outlive them.
    void Watch(sqlite3* db);
    // Before the close: folds a long log back without waiting for anyone (a reader of
    // another process keeps it as it is).
    void FoldIfLong(sqlite3* db) const;

private:
    static int OnCommit(void* self, sqlite3* db, const char* name, int frames);
    int frames_ = 0;
};

// Bytes SQLite holds for every store of the process, its page caches above all.
long long MemoryInUse();

// Renames `file` (and its -wal and -shm) to `<file>.unreadable-<stamp>` for a human to
// look at; false when it cannot be moved. `what` names the store in the log.
bool MoveAside(const std::filesystem::path& file, const std::string& what);

}  // namespace Brindlo::Engine::SqliteStore
