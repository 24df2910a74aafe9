#pragma once
// The stand-ins' SQLite files: created owner-only, WAL with synchronous=FULL, and
// every statement prepared. A store's writes run on its own thread, in the order
// they were given, so a frame never waits for the disk.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/host/SqliteStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Brindlo::Services::Sql {

// A prepared statement. Bindings count from 1, columns from 0.
class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Valid() const { return stmt_ != nullptr; }
    // Clears the previous use: position and bindings.
    Statement& Reset();
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<std::int64_t>(value)); }
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, const char* text) { return Bind(index, std::string_view(text)); }
    Statement& Bind(int index, const std::string& text) { return Bind(index, std::string_view(text)); }
    Statement& BindNull(int index);

    // True while there is a row to read; false at the end or on an error (Failed()).
    bool Next();
    // Steps to the end; false on an error.
    bool Run();
    bool Failed() const { return failed_; }

    std::int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

class Connection {
public:
    // `file` empty: a private in-memory database. `create` false: a missing file is an error.
    // `code`, when given, receives the SQLite error code of a failure.
    static std::unique_ptr<Connection> Open(const std::filesystem::path& file, bool create, std::string* error,
                                            int* code = nullptr);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Prepared once per text and kept; returned reset.
    Statement& Prepare(std::string_view sql);
    // One statement without parameters.
    bool Exec(std::string_view sql);
    // Runs `body` in a transaction, committed when it returns true.
    bool Transaction(const std::function<bool()>& body);
    std::string LastError() const;
    int LastErrorCode() const;
    // Closing leaves the write-ahead log for the next open (Engine::SqliteStore::KeepLogAtClose).
    void KeepLogAtClose();
    // What keeps the file from being the store `schema` makes; none when it is.
    std::optional<std::string> SchemaDifference(const std::vector<std::string>& schema) const;
    // The file was made by exactly these statements (Engine::SqliteStore::HasExactSchema).
    bool HasExactSchema(const std::vector<std::string>& schema) const;

private:
    explicit Connection(sqlite3* db) : db_(db) {}
    sqlite3* db_;
    Engine::SqliteStore::LogLength log_;
    std::map<std::string, std::unique_ptr<Statement>, std::less<>> statements_;
};

// A connection owned by one thread; callers hand it work.
class Database {
public:
    // Opens (creating owner-only) and runs `schema` before returning. A file that is not
    // a store of this schema (not a database, damaged, tables of another shape) is moved
    // aside and a fresh one started; a busy one is left alone and is an error.
    static std::shared_ptr<Database> Open(const std::filesystem::path& file, const std::vector<std::string>& schema,
                                          std::string* error);
    ~Database();  // runs what was handed over, then closes
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    using Work = std::function<void(Connection&)>;
    // Runs later, after everything handed over before it.
    void Post(Work work);
    // Runs after everything handed over before it, and waits for it.
    void Sync(const Work& work);
    // Waits until everything handed over so far has run.
    void Flush();

private:
    explicit Database(std::unique_ptr<Connection> connection);
    void Loop();

    std::unique_ptr<Connection> connection_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Work> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace Brindlo::Services::Sql
