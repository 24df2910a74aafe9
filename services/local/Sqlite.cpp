/*
 * Runs SQL on a SQLite database through cached prepared statements, and gives each Database a
 * worker thread that takes work from a queue in order. Open prepares the file and schema on the
 * caller's thread; from then on only Loop uses the connection, until the destructor has joined the
 * thread. One mutex guards the queue and the busy and stop flags, and is released while work runs,
 * so posting does not wait for the disk. A query goes Prepare, Bind, Next, then the column
 * readers.
 */
#include "services/local/Sqlite.h"

#include <sqlite3.h>

#include "platform/host/PrivateFiles.h"
#include "platform/host/SqliteStore.h"
#include "platform/engine/core/Log.h"

namespace Brindlo::Services::Sql {

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    // The length is passed, so the view need not end in a zero. With no tail pointer, only the
    // first statement of the text is compiled: "A; B" would run A alone.
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) !=
        SQLITE_OK) {
        Engine::Log::Error(std::string("local store: cannot prepare a statement: ") + sqlite3_errmsg(db));
        stmt_ = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement& Statement::Reset() {
    // A statement that failed to prepare starts out failed, so Run returns false instead of
    // looking like a query without rows.
    failed_ = !stmt_;
    if (stmt_) {
        sqlite3_reset(stmt_);
        // sqlite3_reset keeps the bound values, so they are cleared separately; a parameter left
        // unbound is then NULL, not the value of the previous use.
        sqlite3_clear_bindings(stmt_);
    }
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (stmt_) sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    if (stmt_) sqlite3_bind_double(stmt_, index, value);
    return *this;
}

// SQLITE_TRANSIENT makes SQLite copy the text, so the view has to live only until the call
// returns.
Statement& Statement::Bind(int index, std::string_view text) {
    // An empty view may have no data pointer, which SQLite would bind as NULL, not as "".
    if (stmt_)
        sqlite3_bind_text(stmt_, index, text.data() ? text.data() : "", static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::BindNull(int index) {
    if (stmt_) sqlite3_bind_null(stmt_, index);
    return *this;
}

// After an error it keeps returning false until Reset. After a normal end, call Reset before
// stepping again: SQLite starts a finished statement over, so an INSERT would run twice.
bool Statement::Next() {
    if (!stmt_ || failed_) return false;
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        Engine::Log::Error(std::string("local store: ") + sqlite3_errmsg(db_));
    }
    return false;
}

bool Statement::Run() {
    while (Next()) {
    }
    return !failed_;
}

// The column readers need a current row, that is, a Next that returned true. A NULL column reads
// as 0 here, so only IsNull tells the two apart.
std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }
double Statement::Real(int column) const { return sqlite3_column_double(stmt_, column); }
bool Statement::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::string Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (!text) return {};
    // The byte count is asked for after the text, so it measures the UTF-8 form, and zeros inside
    // the text are kept.
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

// ---- connection -------------------------------------------------------------------

std::unique_ptr<Connection> Connection::Open(const std::filesystem::path& file, bool create, std::string* error,
                                             int* code) {
    auto fail = [&](const std::string& why, int sqliteCode = SQLITE_CANTOPEN) {
        if (error) *error = why;
        if (code) *code = sqliteCode;
        return nullptr;
    };
    // Without SQLITE_OPEN_CREATE, SQLite cannot make a missing file itself with a wider mode.
    // NOMUTEX means two threads must not use the connection at the same time.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;
    std::string name = file.empty() ? std::string(":memory:") : file.string();
    if (!file.empty()) {
        if (create) {
            // Owner-only before SQLite opens it (SQLite gives new -wal and -shm files the same
            // mode), and made so again if an older file was not.
            if (!Engine::PrivateFiles::MakeFile(file)) return fail("cannot create " + file.string());
            for (const char* suffix : {"-wal", "-shm"}) {
                auto side = file;
                side += suffix;
                if (std::filesystem::exists(side)) Engine::PrivateFiles::MakeFile(side);
            }
        } else {
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) return fail(file.string() + " does not exist");
        }
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and must be closed.
        // The message and code are copied out before that.
        std::string why = db ? sqlite3_errmsg(db) : "out of memory";
        int sqliteCode = db ? sqlite3_errcode(db) : SQLITE_NOMEM;
        sqlite3_close_v2(db);
        return fail("cannot open " + name + ": " + why, sqliteCode);
    }
    // Waits up to 5000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 5000);
    // From here the Connection owns the handle, so the failure return below closes it too.
    std::unique_ptr<Connection> connection(new Connection(db));
    if (!file.empty()) {
        if (!connection->Exec("PRAGMA journal_mode=WAL") || !connection->Exec("PRAGMA synchronous=FULL"))
            return fail("cannot set up " + name + ": " + connection->LastError(), connection->LastErrorCode());
    }
    return connection;
}

Connection::~Connection() {
    statements_.clear();  // every statement finalised before the close
    log_.FoldIfLong(db_);
    sqlite3_close_v2(db_);
}

// The same text gives the same Statement, so preparing it again while its rows are still being
// read resets that reading.
Statement& Connection::Prepare(std::string_view sql) {
    auto it = statements_.find(sql);
    if (it == statements_.end()) it = statements_.emplace(std::string(sql), std::make_unique<Statement>(db_, sql)).first;
    return it->second->Reset();
}

bool Connection::Exec(std::string_view sql) {
    // Used once each (schema, pragmas, transactions): not worth keeping.
    Statement statement(db_, sql);
    return statement.Valid() && statement.Reset().Run();
}

bool Connection::Transaction(const std::function<bool()>& body) {
    // Takes the write lock at the start, so a busy database fails here and not halfway through the
    // body. SQLite does not nest transactions: a Transaction inside the body fails at this line.
    if (!Exec("BEGIN IMMEDIATE")) return false;
    if (body() && Exec("COMMIT")) return true;
    Exec("ROLLBACK");
    return false;
}

void Connection::KeepLogAtClose() {
    Engine::SqliteStore::KeepLogAtClose(db_);
    log_.Watch(db_);  // a long log is still folded back
}

std::string Connection::LastError() const { return sqlite3_errmsg(db_); }
int Connection::LastErrorCode() const { return sqlite3_errcode(db_); }

std::optional<std::string> Connection::SchemaDifference(const std::vector<std::string>& schema) const {
    return Engine::SqliteStore::SchemaDifference(db_, schema);
}

bool Connection::HasExactSchema(const std::vector<std::string>& schema) const {
    return Engine::SqliteStore::HasExactSchema(db_, schema);
}

// ---- database thread ------------------------------------------------------------------

namespace {

// The connection with `schema` in place, or null with the reason and the SQLite code.
std::unique_ptr<Connection> OpenWithSchema(const std::filesystem::path& file, const std::vector<std::string>& schema,
                                           std::string& error, int& code) {
    auto connection = Connection::Open(file, true, &error, &code);
    if (!connection) return nullptr;
    // One transaction: one sync for the whole schema; none for a file these very
    // statements made before.
    error.clear();
    bool ok = connection->HasExactSchema(schema) || connection->Transaction([&] {
        for (const auto& statement : schema)
            if (!connection->Exec(statement)) {
                error = "cannot set up " + file.string() + ": " + connection->LastError();
                code = connection->LastErrorCode();  // before the rollback clears it
                return false;
            }
        return true;
    });
    if (!ok) {
        // Still empty when BEGIN or COMMIT failed, since only a failing schema statement fills it
        // in.
        if (error.empty()) {
            error = "cannot set up " + file.string() + ": " + connection->LastError();
            code = connection->LastErrorCode();
        }
        return nullptr;
    }
    // Tables of the same names but another shape would make every statement fail or lie.
    if (auto difference = connection->SchemaDifference(schema)) {
        error = file.string() + " is not a store of this kind: " + *difference;
        code = SQLITE_ERROR;
        return nullptr;
    }
    connection->KeepLogAtClose();  // ours: a file of someone else's is left as it was found
    return connection;
}

}  // namespace

std::shared_ptr<Database> Database::Open(const std::filesystem::path& file, const std::vector<std::string>& schema,
                                         std::string* error) {
    std::string why;
    int code = SQLITE_OK;
    auto connection = OpenWithSchema(file, schema, why, code);
    // Only a code that IsForeign accepts has the file moved, and the open is retried once. If the
    // move fails, the first reason is the one reported.
    if (!connection && !file.empty() && Engine::SqliteStore::IsForeign(code)) {
        Engine::Log::Error("local store: " + why);
        if (Engine::SqliteStore::MoveAside(file, "local store")) connection = OpenWithSchema(file, schema, why, code);
    }
    if (!connection) {
        if (error) *error = why;
        return nullptr;
    }
    return std::shared_ptr<Database>(new Database(std::move(connection)));
}

// The thread is the last member declared, so the mutex, queue and flags exist before Loop starts
// using them.
Database::Database(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)), thread_([this] { Loop(); }) {}

// Loop empties the queue before it obeys stop_. The last owner must not let go from inside a work
// item, as the thread would then join itself.
Database::~Database() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void Database::Post(Work work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_all();
}

// The locals can be captured by reference because this call does not return before the work has
// run. Calling it from a work item would wait forever, since the only thread able to run the work
// is the one waiting.
void Database::Sync(const Work& work) {
    std::mutex doneMutex;
    std::condition_variable doneSignal;
    bool done = false;
    Post([&](Connection& c) {
        work(c);
        // Held through the notify, so the waiter cannot return and destroy the signal while it is
        // still in use.
        std::lock_guard lock(doneMutex);
        done = true;
        doneSignal.notify_all();
    });
    std::unique_lock lock(doneMutex);
    doneSignal.wait(lock, [&] { return done; });
}

void Database::Flush() {
    std::unique_lock lock(mutex_);
    // Work posted during the wait is waited for as well, since the queue must be empty at the
    // moment of the check.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void Database::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) break;  // stopping, and nothing left to write
        Work work = std::move(queue_.front());
        queue_.pop_front();
        // Marks the item that has left the queue but not finished; without it Flush could return
        // while the last write is still running.
        busy_ = true;
        // Unlocked so that other threads, and the work itself, can post meanwhile.
        lock.unlock();
        work(*connection_);
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
    idle_.notify_all();
}

}  // namespace Brindlo::Services::Sql
