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

// Bytes SQLite holds for every store of the process, its page caches above all.
long long MemoryInUse();

// Renames `file` (and its -wal and -shm) to `<file>.unreadable-<stamp>` for a human to
// look at; false when it cannot be moved. `what` names the store in the log.
bool MoveAside(const std::filesystem::path& file, const std::string& what);

}  // namespace Brindlo::Engine::SqliteStore
