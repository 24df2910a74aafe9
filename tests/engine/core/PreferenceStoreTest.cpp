/*
 * Tests a key/value preference store at three levels: value rules run against both a SQLite file
 * and a memory store, file tests reopen, damage or lock the database, and process tests fork
 * writers and kill or race them. The file tests mostly write through one store, close it by
 * dropping its pointer, then open the path again or look at it with raw sqlite3 calls, so the
 * values checked come from disk and not from a live object. IntegrityOf, Exec and MovedAside go
 * round the store's interface, to judge or prepare what lies in the folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <random>

#include "CoreTestSupport.h"
#include "platform/engine/core/PreferenceStore.h"
#include "platform/host/SqliteStore.h"

namespace Brindlo::Engine {
namespace {
namespace fs = std::filesystem;
using Testing::TempDir;

// Runs SQLite's own consistency check over a separate read-only connection and returns its first
// row, which is "ok" for a sound database. Failures come back as text as well, so a failed
// comparison prints what went wrong.
std::string IntegrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &s, nullptr);
        // The column text belongs to the statement, so it has to be copied into result before the
        // finalize below. If the prepare failed, s is still null and the step returns an error
        // code, which ends in "no row".
        result = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "no row";
        sqlite3_finalize(s);
    }
    // Closed on the failure path too, because SQLite normally hands back a handle even when the
    // open fails; closing null does nothing.
    sqlite3_close(db);
    return result;
}

// Pairs a store implementation with its label. Both kinds share one signature, so the memory kind
// simply ignores the folder.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<PreferenceStore>(const fs::path& folder)> open;
};

class PreferenceValues : public ::testing::TestWithParam<StoreKind> {
protected:
    // The order of these two members matters: the folder is made before the store opens in it, and
    // the store is destroyed before the folder object.
    TempDir dir;
    std::unique_ptr<PreferenceStore> store = GetParam().open(dir.Path());
};

TEST_P(PreferenceValues, AKeyHoldsOneTypeAndOtherTypesReadTheDefault) {
    PreferenceStore& p = *store;
    EXPECT_FALSE(p.HasKey("missing"));
    EXPECT_EQ(p.GetInt("missing", 7), 7);
    EXPECT_EQ(p.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(p.GetString("missing", "none"), "none");
    EXPECT_EQ(p.GetString("missing"), "");

    ASSERT_TRUE(p.SetInt("int", 42));
    ASSERT_TRUE(p.SetFloat("float", 0.1234567f));
    // Holds a two-byte UTF-8 character and a line break, so a store that changed either would fail
    // the read below.
    ASSERT_TRUE(p.SetString("string", "h\xc3\xa9llo\nworld"));

    struct Read {
        const char* key;
        int asInt;
        float asFloat;
        std::string asString;
    };
    // Defaults: -1, -2.5, "default"; each key answers only to its own type.
    const Read reads[] = {{"int", 42, -2.5f, "default"},
                          {"float", -1, 0.1234567f, "default"},
                          {"string", -1, -2.5f, "h\xc3\xa9llo\nworld"},
                          {"missing", -1, -2.5f, "default"}};
    for (const Read& r : reads) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(p.GetInt(r.key, -1), r.asInt);
        EXPECT_EQ(p.GetFloat(r.key, -2.5f), r.asFloat);
        EXPECT_EQ(p.GetString(r.key, "default"), r.asString);
    }
}

TEST_P(PreferenceValues, ValuesRoundTripExactly) {
    PreferenceStore& p = *store;
    // The fallback 5 is missing from this list and from the float list below, so a read that fell
    // back to its default cannot pass for a stored value.
    for (int v : {0, 1, -1, INT_MAX, INT_MIN}) {
        ASSERT_TRUE(p.SetInt("int", v));
        EXPECT_EQ(p.GetInt("int", 5), v);
    }
    // Compared without tolerance. The list includes 0.1, which has no exact binary form, the
    // smallest normal float and a value close to the largest, so a detour through short decimal
    // text would show.
    for (float v : {0.0f, 250.0f, -3.25f, 0.1f, 1e-7f, 3.4e38f, 1.17549435e-38f}) {
        ASSERT_TRUE(p.SetFloat("float", v));
        EXPECT_EQ(p.GetFloat("float", 5), v);
    }
    // The explicit length keeps the bytes after the NUL; built from the pointer alone the string
    // would stop at "a". The store must therefore carry lengths instead of relying on a
    // terminator.
    const std::string withNul("a\0b", 3);
    for (const std::string& v : {std::string("{\"lastWin\":-1}"), withNul, std::string(10000, 'x')}) {
        ASSERT_TRUE(p.SetString("string", v));
        EXPECT_EQ(p.GetString("string", "d"), v);
    }
}

TEST_P(PreferenceValues, AnEmptyStringIsAValue) {
    PreferenceStore& p = *store;
    // A default string_view has a null data pointer, while the literal further down points at zero
    // characters. SQLite binds a null pointer as SQL NULL, so the two can take different paths and
    // both must end as a stored empty string.
    ASSERT_TRUE(p.SetString("empty", std::string_view{}));
    EXPECT_TRUE(p.HasKey("empty"));
    EXPECT_EQ(p.GetString("empty", "default"), "");
    ASSERT_TRUE(p.SetString("literal", ""));
    EXPECT_EQ(p.GetString("literal", "default"), "");
}

// A key has one slot: the later set replaces value and type together, so the old 1 is not readable
// as an int once "one" is stored.
TEST_P(PreferenceValues, ASetChangesTheTypeAndDeleteForgets) {
    PreferenceStore& p = *store;
    ASSERT_TRUE(p.SetInt("key", 1));
    ASSERT_TRUE(p.SetString("key", "one"));
    EXPECT_EQ(p.GetInt("key", -1), -1);
    EXPECT_EQ(p.GetString("key"), "one");
    ASSERT_TRUE(p.DeleteKey("key"));
    EXPECT_FALSE(p.HasKey("key"));
    EXPECT_EQ(p.GetString("key", "gone"), "gone");
    // Deleting a missing key succeeds: true means the key is absent afterwards, not that something
    // was removed.
    EXPECT_TRUE(p.DeleteKey("never there"));
}

TEST_P(PreferenceValues, MetaIsKeptApartFromTheGamesKeys) {
    PreferenceStore& p = *store;
    // A meta entry that was not written reads as no value, which is why this getter takes no
    // default.
    EXPECT_FALSE(p.ReadMeta("device_id"));
    ASSERT_TRUE(p.WriteMeta("device_id", "abc"));
    EXPECT_FALSE(p.HasKey("device_id"));
    // The same name is now in use on both sides. The second WriteMeta must replace the meta entry
    // and leave the preference as it was.
    ASSERT_TRUE(p.SetString("device_id", "game's own"));
    EXPECT_EQ(p.ReadMeta("device_id"), "abc");
    ASSERT_TRUE(p.WriteMeta("device_id", "def"));
    EXPECT_EQ(p.ReadMeta("device_id"), "def");
    EXPECT_EQ(p.GetString("device_id"), "game's own");
}

// Runs the whole PreferenceValues suite once per kind, so a rule added to it has to hold for the
// file store and the memory store alike.
INSTANTIATE_TEST_SUITE_P(
    PreferenceStore, PreferenceValues,
    ::testing::Values(StoreKind{"Sqlite", [](const fs::path& d) { return OpenPreferenceStore(d / "prefs.sqlite"); }},
                      StoreKind{"Memory", [](const fs::path&) { return OpenMemoryPreferenceStore(); }}),
    Testing::CaseName());

TEST(PreferenceStoreFileTest, ValuesSurviveReopening) {
    TempDir dir;
    // The "nested" folder does not exist yet, so the open has to create it.
    const fs::path file = dir.Path() / "nested" / "prefs.sqlite";
    {
        // The inner scope closes this store before the second open; without it the reads below
        // could be served by a connection that still holds the values.
        auto store = OpenPreferenceStore(file);
        ASSERT_TRUE(store->SetInt("SoundEnable", 0));
        ASSERT_TRUE(store->SetFloat("OptionPosY", 312.5f));
        ASSERT_TRUE(store->SetString("Data", R"({"appOpenCount":3,"firstOpen":false})"));
        ASSERT_TRUE(store->WriteMeta("device_id", "0123"));
    }
    auto store = OpenPreferenceStore(file);
    // The default here is 1 and the stored value 0, so a lost key would be noticed. The float read
    // below differs from its default for the same reason.
    EXPECT_EQ(store->GetInt("SoundEnable", 1), 0);
    EXPECT_EQ(store->GetFloat("OptionPosY", 250), 312.5f);
    EXPECT_EQ(store->GetString("Data"), R"({"appOpenCount":3,"firstOpen":false})");
    EXPECT_EQ(store->ReadMeta("device_id"), "0123");
    EXPECT_EQ(IntegrityOf(file), "ok");
}

// A short log is left for the next open to read; a long one is folded back at the
// close, so no launch reads through hundreds of frames first. Nothing is lost either way.
TEST(PreferenceStoreFileTest, ALongLogIsFoldedBackAtTheCloseAndAShortOneKept) {
    for (int commits : {10, SqliteStore::LogLength::LongLog + 20}) {
        SCOPED_TRACE(commits);
        TempDir dir;
        const fs::path file = dir.Path() / "prefs.sqlite";
        {
            auto store = OpenPreferenceStore(file);
            for (int i = 0; i < commits; ++i) {
                ASSERT_TRUE(store->SetInt("Count", i));
                // Committing in each pass makes each set a transaction of its own, so the log
                // grows by many small commits instead of one.
                store->Commit();
            }
        }
        fs::path log = file;
        log += "-wal";
        // A log that was deleted and one cut to zero bytes both count as 0, since either leaves
        // nothing for the next open to read.
        const auto logBytes = fs::exists(log) ? fs::file_size(log) : 0u;
        if (commits >= SqliteStore::LogLength::LongLog)
            EXPECT_EQ(logBytes, 0u) << "folded back and emptied";
        else
            EXPECT_GT(logBytes, 0u) << "kept for the next open";
        // The loop counts from 0, so after 10 commits the stored value is 9. This must hold
        // whether it still sat in the log or had been folded back.
        EXPECT_EQ(OpenPreferenceStore(file)->GetInt("Count", -1), commits - 1);
        EXPECT_EQ(IntegrityOf(file), "ok");
    }
}

TEST(PreferenceStoreFileTest, FilesAreOwnerOnlyWhateverTheUmask) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.sqlite";
    // A umask of 0 removes no permission bits, so the modes below are the ones the store itself
    // asked for, not ones narrowed by the environment.
    mode_t previous = ::umask(0);
    auto store = OpenPreferenceStore(file);
    ASSERT_TRUE(store->SetInt("k", 1));
    ::umask(previous);
    // The store must still be open here: the -wal and -shm files accompany an open database in WAL
    // mode and may disappear at the last close.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        struct stat st {};
        ASSERT_EQ(::stat((file.string() + suffix).c_str(), &st), 0);
        // The mask drops the file type bits, leaving the permissions; 0600 is read and write for
        // the owner and nothing for group or others.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
}

TEST(PreferenceStoreFileTest, AnUnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.sqlite";
    // Question marks do not form a SQLite header, so the file is rejected once its content is
    // read.
    const std::string junk(4096, '?');
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the store opens it.
    std::ofstream(file, std::ios::binary) << junk;

    LogCapture log;
    auto store = OpenPreferenceStore(file);
    ASSERT_TRUE(store->SetInt("k", 5));
    EXPECT_EQ(store->GetInt("k"), 5);
    // Closes the store, so that the checks below look at the finished file.
    store.reset();

    EXPECT_EQ(IntegrityOf(file), "ok") << "a real store took its place";
    std::vector<fs::path> aside;
    for (auto& entry : fs::directory_iterator(dir.Path()))
        if (entry.path().filename().string().starts_with("prefs.sqlite.unreadable-")) aside.push_back(entry.path());
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside[0], std::ios::binary);
    // The old file has to survive byte for byte, because the log message points the user to it as
    // the kept copy.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), junk);
    EXPECT_THAT(log.Text(), ::testing::HasSubstr("kept it as " + aside[0].string()));
    EXPECT_EQ(OpenPreferenceStore(file)->GetInt("k"), 5);
}

// Runs SQL over a connection of its own, to put a database into a state the store would not
// produce. A failed ASSERT here returns from this helper only; the calling test carries on.
void Exec(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "") << sql;
    // The message buffer was allocated by SQLite and must be released by it; a null pointer, as
    // after success, is accepted.
    sqlite3_free(error);
    sqlite3_close(db);
}

// Matches by prefix, so whatever the store appends after the dash does not matter. An empty result
// means that no file was moved aside.
std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> aside;
    for (auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.sqlite.unreadable-")) aside.push_back(entry.path());
    return aside;
}

// A real SQLite file whose tables are not ours once crashed the game in a statement that
// had failed to prepare.
TEST(PreferenceStoreFileTest, AStoreWithTablesOfAnotherShapeIsMovedAsideAndAFreshOneStarts) {
    // Each schema is valid SQL, so the file itself opens normally. What is wrong is the shape of
    // prefs or meta: other columns, no primary key, or a view in the place of a table.
    struct Case {
        const char* name;
        const char* schema;
    };
    const Case cases[] = {
        {"prefs with other columns", "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value, extra)"},
        {"prefs without a key", "CREATE TABLE prefs(key TEXT NOT NULL, type INTEGER NOT NULL, value NOT NULL)"},
        {"prefs as a view", "CREATE TABLE t(key, type, value); CREATE VIEW prefs AS SELECT key, type, value FROM t"},
        {"meta replaced", "CREATE TABLE meta(name TEXT, data BLOB)"},
        {"meta as a view", "CREATE VIEW meta AS SELECT 'device_id' AS key, 'x' AS value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.Path() / "prefs.sqlite";
        Exec(file, c.schema);
        LogCapture log;
        auto store = OpenPreferenceStore(file);
        ASSERT_TRUE(store->SetString("Data", "kept"));
        EXPECT_EQ(store->GetString("Data"), "kept");
        EXPECT_TRUE(store->WriteMeta("device_id", "d"));
        EXPECT_EQ(store->ReadMeta("device_id"), "d");
        store.reset();
        // The database is moved as a whole and once, even where just one of its tables has the
        // wrong shape.
        EXPECT_EQ(MovedAside(dir.Path()).size(), 1u);
        EXPECT_THAT(log.Text(), ::testing::HasSubstr("is not a preference store"));
        // A second open must accept the fresh store; were it moved aside again, this read would
        // give an empty string.
        EXPECT_EQ(OpenPreferenceStore(file)->GetString("Data"), "kept");
    }
}

// The quick test of a store's tables says yes only for the text its own statements
// leave; every other file goes to the full comparison, which still decides as before.
TEST(PreferenceStoreFileTest, OnlyAStoreMadeByTheseStatementsSkipsTheFullComparison) {
    // These tables belong to the test: both checks take the list of statements as a parameter and
    // know nothing of prefs or meta.
    const std::vector<std::string> creates = {
        "CREATE TABLE IF NOT EXISTS items(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
        "CREATE TABLE IF NOT EXISTS log(id INTEGER PRIMARY KEY, time REAL NOT NULL)",
        "CREATE INDEX IF NOT EXISTS log_by_time ON log(time)",
    };
    // The two results are separate. A row with exact false and an empty difference is one the
    // quick test turns down and the full comparison accepts, as for the missing index, which does
    // not count as a difference.
    struct Case {
        const char* name;
        std::string schema;  // run on an empty database
        bool exact;
        const char* difference;  // empty: none
    };
    const std::string ours = creates[0] + ";" + creates[1] + ";" + creates[2];
    // SQLite keeps the text of a CREATE statement without its IF NOT EXISTS. In the third row a
    // single space in "items (key" is enough to make the kept text differ, although the columns
    // are the same. Running the list twice changes nothing, since the second pass finds the names
    // taken.
    const Case cases[] = {
        {"made by the statements", ours, true, ""},
        {"made by them twice over", ours + ";" + ours, true, ""},
        {"the same tables written otherwise",
         "CREATE TABLE items (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;"
         "CREATE TABLE log(id INTEGER PRIMARY KEY, time REAL NOT NULL);"
         "CREATE INDEX log_by_time ON log(time)",
         false, ""},
        {"the index missing", creates[0] + ";" + creates[1], false, ""},
        {"a table missing", creates[0], false, "it has no table log"},
        {"a column more", "CREATE TABLE items(key TEXT PRIMARY KEY NOT NULL, value NOT NULL, more) WITHOUT ROWID;" +
                              creates[1] + ";" + creates[2],
         false, "items has other columns or another key"},
        {"a view by the name", "CREATE TABLE t(key, value); CREATE VIEW items AS SELECT key, value FROM t;" +
                                   creates[1] + ";" + creates[2],
         false, "items is a view, not a table"},
        {"nothing", "", false, "it has no table items"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sqlite3* db = nullptr;
        // Each connection to ":memory:" gets an empty database of its own, so the cases cannot see
        // each other's tables.
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.schema.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        EXPECT_EQ(SqliteStore::HasExactSchema(db, creates), c.exact);
        auto difference = SqliteStore::SchemaDifference(db, creates);
        EXPECT_EQ(difference.value_or(""), c.difference);
        sqlite3_close(db);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    EXPECT_FALSE(SqliteStore::HasExactSchema(db, {"PRAGMA user_version = 1"})) << "only CREATE ... IF NOT EXISTS is read";
    // An empty list is answered with no instead of counting as trivially matched.
    EXPECT_FALSE(SqliteStore::HasExactSchema(db, {}));
    sqlite3_close(db);
}

// A row tagged with a type this store never writes still holds its value: a record in it is read.
TEST(PreferenceStoreFileTest, ARowOfAnUnknownTypeIsReadAsWhatItHolds) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.sqlite";
    // The unnamed store is closed at the end of this statement, so Exec finds the tables made and
    // no other connection open.
    ASSERT_TRUE(OpenPreferenceStore(file)->SetString("Data", "{}"));
    // The middle numbers are the type tags. The values themselves are a text, an integer and a
    // blob, and the reads below follow those: 'Count' gives 12 despite its tag of -3.
    Exec(file, "INSERT OR REPLACE INTO prefs VALUES('Data', 7, '{\"appOpenCount\":4}');"
               "INSERT OR REPLACE INTO prefs VALUES('Count', -3, 12); INSERT OR REPLACE INTO prefs VALUES('Blob', 9, x'00')");
    auto store = OpenPreferenceStore(file);
    EXPECT_EQ(store->GetString("Data"), R"({"appOpenCount":4})");
    EXPECT_EQ(store->GetInt("Data", -1), -1);
    EXPECT_EQ(store->GetInt("Count"), 12);
    // The blob is not returned as text, yet its row still counts as a key.
    EXPECT_EQ(store->GetString("Blob", "none"), "none");
    EXPECT_TRUE(store->HasKey("Blob"));
    EXPECT_TRUE(MovedAside(dir.Path()).empty());
}

// A store another program holds locked is busy, not broken: it must not be moved aside.
TEST(PreferenceStoreFileTest, ALockedStoreIsNotTakenForABrokenOne) {
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.sqlite";
    ASSERT_TRUE(OpenPreferenceStore(file)->SetInt("progress", 12));

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    // The UPDATE sets the value to itself, so the holder has a real write under way without
    // changing the 12 checked at the end.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                   "UPDATE prefs SET value = value WHERE key = 'progress';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    {
        LogCapture log;
        auto store = OpenPreferenceStore(file);  // waits out the busy timeout, then gives up for this run
        // The store is dropped inside this scope, while the lock is still held, so closing it must
        // cope with the busy file as well.
        EXPECT_GE(log.Count(LogLevel::Error), 1);
    }
    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    for (auto& entry : fs::directory_iterator(dir.Path()))
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(::testing::HasSubstr("unreadable")));
    EXPECT_EQ(OpenPreferenceStore(file)->GetInt("progress", -1), 12);
}

// ---- processes ----------------------------------------------------------------------

bool WriteAll(int fd, const void* data, std::size_t size) {
    auto* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Collects the bytes of one int, which a pipe may deliver in pieces. False means the pipe ended or
// failed; out may then be partly overwritten, so callers use it only after true. Both ends are
// forks of one program and agree on size and byte order.
bool ReadInt(int fd, int& out) {
    auto* p = reinterpret_cast<char*>(&out);
    std::size_t got = 0;
    while (got < sizeof out) {
        ssize_t n = ::read(fd, p + got, sizeof out - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Frame i sets k<i> = i, then frame = i and its text twice over (as a record is written
// more than once in a frame), commits as a frame ends, and reports i once the commit returned.
[[noreturn]] void WriteFramesUntilKilled(const fs::path& file, int ackFd) {
    // Opened after the fork, in the child, because a SQLite connection must not be carried across
    // one.
    auto store = OpenPreferenceStore(file);
    for (int i = 1;; ++i) {
        // Each frame leaves a key that later frames do not touch, so the parent can check old
        // frames one by one.
        bool ok = store->SetInt("k" + std::to_string(i), i);
        for (int twice = 0; twice < 2; ++twice)
            ok = ok && store->SetInt("frame", i) && store->SetString("frame text", std::to_string(i));
        // _exit skips destructors and exit handlers inherited from the test program, and the code
        // tells a refused set or commit (2) from a broken pipe (3).
        if (!ok || !store->Commit()) ::_exit(2);
        // Sent after the commit, so a number in the pipe is a promise that the parent can hold the
        // store to.
        if (!WriteAll(ackFd, &i, sizeof i)) ::_exit(3);
    }
}

// A kill at any moment keeps every committed frame and exactly one frame's state: no
// acknowledged value lost, no half of a frame stored. KESTRUN_KILL_ROUNDS runs more rounds.
TEST(PreferenceStoreProcessTest, AKillAtAnyMomentKeepsEveryCommittedFrameWhole) {
    const char* roundsText = std::getenv("KESTRUN_KILL_ROUNDS");
    // Text that is not a number makes atoi return 0, which is raised to 1, so at least one round
    // runs.
    const int rounds = roundsText ? std::max(1, std::atoi(roundsText)) : 8;
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir dir;
        const fs::path file = dir.Path() / "prefs.sqlite";
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child keeps the write end and the parent closes its own copy below. Otherwise
        // ReadInt in the parent would wait for ever after the child's death instead of seeing the
        // end of the pipe.
        if (child == 0) {
            ::close(fds[0]);
            WriteFramesUntilKilled(file, fds[1]);
        }
        ::close(fds[1]);

        // Kill at a random moment: after a random number of acknowledgements, plus a random pause.
        const int killAfter = std::uniform_int_distribution<int>(10, 300)(rng);
        int acknowledged = 0;
        // Frames are acknowledged as 1, 2, 3 and so on, so the last number read is also the count:
        // with killAfter at 25 the loop stops once 25 has arrived. It also stops if the child ends
        // early.
        for (int value = 0; acknowledged < killAfter && ReadInt(fds[0], value);) acknowledged = value;
        ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that left through _exit with 2 or 3 was not ended by a signal and fails here,
        // before its store is judged.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own, status " << status;
        // The child went on writing during the pause. Without these late numbers, acknowledged
        // would be too low and the check against frame weaker.
        for (int value = 0; ReadInt(fds[0], value);) acknowledged = value;  // acks still in the pipe
        ::close(fds[0]);
        ASSERT_GE(acknowledged, killAfter);

        auto store = OpenPreferenceStore(file);
        const int frame = store->GetInt("frame", -1);
        // The store may be ahead of the pipe: a kill between the commit of frame 57 and its
        // acknowledgement leaves frame at 57 and acknowledged at 56.
        EXPECT_GE(frame, acknowledged);
        EXPECT_EQ(store->GetString("frame text"), std::to_string(frame)) << "a frame stored in part";
        int lost = 0;
        for (int i = 1; i <= frame; ++i) lost += store->GetInt("k" + std::to_string(i), -1) != i;
        EXPECT_EQ(lost, 0) << "of " << frame << " committed frames";
        // The next frame sets this key first, so it would be the earliest trace of an uncommitted
        // frame.
        EXPECT_FALSE(store->HasKey("k" + std::to_string(frame + 1))) << "a frame stored before its commit";
        store.reset();
        EXPECT_EQ(IntegrityOf(file), "ok");
    }
}

// Each writer sets <name>/<i> = i and shared = i; exit status 0 when every set returned true.
[[noreturn]] void WriteAlongside(const fs::path& file, const std::string& name, int goFd, int count) {
    char go = 0;
    // Blocks until the parent writes. Both writers share the pipe and take one byte each; exit
    // code 4 means that it closed without one.
    if (::read(goFd, &go, 1) != 1) ::_exit(4);
    auto store = OpenPreferenceStore(file);
    int failures = 0;
    for (int i = 0; i < count; ++i) {
        // Keys under the writer's own name cannot collide, so a missing one is a lost write.
        // "shared" is contended on purpose.
        failures += !store->SetInt(name + "/" + std::to_string(i), i);
        failures += !store->SetInt("shared", i);
        failures += !store->SetString(name + "/last", std::to_string(i));
        failures += !store->Commit();
    }
    ::_exit(failures == 0 ? 0 : 1);
}

TEST(PreferenceStoreProcessTest, TwoProcessesWritingAtOnceKeepTheStoreWhole) {
    constexpr int Count = 150;
    TempDir dir;
    const fs::path file = dir.Path() / "prefs.sqlite";
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> writers;
    for (const char* name : {"first", "second"}) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // Closing the write end here lets the child's read return at once if the parent goes away,
        // instead of blocking.
        if (pid == 0) {
            ::close(go[1]);
            WriteAlongside(file, name, go[0], Count);
        }
        writers.push_back(pid);
    }
    ::close(go[0]);
    // Two bytes, one for each waiting writer.
    ASSERT_TRUE(WriteAll(go[1], "gg", 2));  // both start on a fresh folder at the same moment
    ::close(go[1]);
    for (pid_t pid : writers) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer saw a refused set, status " << status;
    }

    EXPECT_EQ(IntegrityOf(file), "ok");
    auto store = OpenPreferenceStore(file);
    for (const char* name : {"first", "second"}) {
        SCOPED_TRACE(name);
        int missing = 0;
        for (int i = 0; i < Count; ++i) missing += store->GetInt(std::string(name) + "/" + std::to_string(i), -1) != i;
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(store->GetString(std::string(name) + "/last"), std::to_string(Count - 1));
    }
    // Holds whichever writer finishes last: the final commit is the last pass of one of them, and
    // both set 149 there.
    EXPECT_EQ(store->GetInt("shared", -1), Count - 1);
}

}  // namespace
}  // namespace Brindlo::Engine
