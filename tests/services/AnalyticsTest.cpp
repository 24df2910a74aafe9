// What the analytics and attribution stand-ins keep in the event store, and the
// events report read back from it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "services/Reports.h"
#include "services/local/EventStore.h"
#include "tests/services/ServiceHarness.h"

namespace Brindlo::Testing {
namespace {

using Json = nlohmann::ordered_json;

// Reads the events back the way a user of the report would: flush what is pending, print the
// report, parse each line. A line that is not valid JSON throws and fails the test. With no start
// time the whole store is returned.
std::vector<Json> Events(ServiceHarness& h, std::optional<double> since = std::nullopt) {
    h.services().Flush();
    std::ostringstream out, err;
    EXPECT_EQ(Services::PrintEvents(h.DataDir(), since, out, err), 0) << err.str();
    std::vector<Json> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    return lines;
}

TEST(EventStore, KeepsEventsInOrderAndPrintsThemAsJsonLines) {
    ServiceHarness h;
    auto& analytics = h.Get<Platform::IAnalytics>();
    auto& attribution = h.Get<Platform::IAttribution>();
    // Wall time, taken from the harness clock before the first event, so the expected times are
    // exact and do not depend on the machine.
    const double start = Services::UnixSeconds(h.clock().Now());
    analytics.SetUserId("device-1");
    analytics.LogEvent("next_stage", {{"CurStage", std::string("3.2")}});
    // Moves the wall clock alone, while the Run after it moves the engine's clock alone. The next
    // event must therefore carry time start + 10 and clock 0.5, which shows that the two are kept
    // apart.
    h.clock().Advance(std::chrono::seconds(10));
    h.Run(0.5);
    analytics.LogEvent("ad_impression", {{"ad_platform", std::string("Local")}, {"value", 0.0025}, {"currency", std::string("USD")}});
    attribution.Initialize(Keys::DevKey, Keys::AppleAppId);
    attribution.LogEvent("af_level_achieved", {{"level_id", "5"}});
    attribution.LogAdRevenue("Local Demand", "mediation", 0.0025, "USD", {{"ad_unit", Keys::Interstitial}, {"ad_type", "INTER"}});
    analytics.SetUserProperty("LastStage", "23");

    auto events = Events(h);
    // Setting the user id and a user property count as events of their own, while initialising
    // attribution leaves none: one id, two analytics events, two attribution events and one
    // property make six.
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0], (Json{{"time", start},
                               {"service", "analytics"},
                               {"name", "set_user_id"},
                               {"parameters", {{"user_id", "device-1"}}},
                               {"clock", 0.0}}));
    EXPECT_EQ(events[1]["parameters"], Json::parse(R"({"CurStage":"3.2"})"));
    // Parameters keep the order they were given in, and their types.
    EXPECT_EQ(events[2]["parameters"].dump(), R"({"ad_platform":"Local","value":0.0025,"currency":"USD"})");
    EXPECT_DOUBLE_EQ(events[2]["time"].get<double>(), start + 10);
    EXPECT_NEAR(events[2]["clock"].get<double>(), 0.5, 1e-6);
    EXPECT_EQ(events[3]["service"], "attribution");
    EXPECT_EQ(events[3]["name"], "af_level_achieved");
    EXPECT_EQ(events[3]["parameters"], Json::parse(R"({"level_id":"5"})"));
    EXPECT_EQ(events[4]["name"], "ad_revenue");
    // The extra fields are passed with ad_unit first but come out with ad_type first: they are
    // kept in key order, unlike the analytics parameters above, which keep the order of the call.
    EXPECT_EQ(events[4]["parameters"].dump(),
              R"({"monetization_network":"Local Demand","mediation_network":"mediation","revenue":0.0025,)"
              R"("currency":"USD","additional":{"ad_type":"INTER","ad_unit":")" + Keys::Interstitial + R"("}})");
    EXPECT_EQ(events[5]["name"], "set_user_property");

    // The two events logged at start fall before start + 5; the four logged after the clock moved
    // ten seconds remain.
    EXPECT_EQ(Events(h, start + 5).size(), 4u);  // the report can start at a time
}

// What another process would read in the file.
int EventRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    // Stays -1 if the file cannot be opened or the query fails, which keeps a broken read apart
    // from an empty table.
    int count = -1;
    // A separate read-only connection sees committed rows alone, not what the store still holds in
    // memory, and cannot create the file by looking for it.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM events", -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            count = sqlite3_column_int(s, 0);
        // SQLite will not close a connection that still has an open statement, so this comes
        // first. It accepts the null left by a failed prepare, and the close below is due even
        // when opening failed.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return count;
}

TEST(EventStore, AFramesEventsAreWrittenTogetherWhenTheFrameEnds) {
    ServiceHarness h;
    h.Frame();
    // Settles whatever startup recorded, so that the count taken next is a fixed base for the
    // comparisons.
    h.services().events->Flush();
    const auto file = h.DataDir() / "events.sqlite";
    const int before = EventRows(file);
    auto& analytics = h.Get<Platform::IAnalytics>();
    for (const char* name : {"first", "second", "third"}) analytics.LogEvent(name, {});
    // The store's thread would have written them by now if each were handed over alone.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(EventRows(file), before);
    // Ending the frame hands the three events over, and the flush after it waits for the write;
    // both must happen before the rows can be counted.
    h.Frame();
    h.services().events->Flush();
    EXPECT_EQ(EventRows(file), before + 3);
    EXPECT_EQ(Events(h).back()["name"], "third");
}

TEST(EventStore, TheStoreIsOwnerOnlyAndKeepsNoKey) {
    ServiceHarness h;
    // The key passes through the service here, and Start and the event below cause writes, so
    // there is a real chance for it to reach the disk before the files are searched.
    h.Get<Platform::IAttribution>().Initialize(Keys::DevKey, Keys::AppleAppId);
    h.Get<Platform::IAttribution>().Start();
    h.Get<Platform::IAnalytics>().LogEvent("a_event", {});
    h.services().Flush();
    for (const char* name : {"events.sqlite", "events.sqlite-wal", "notifications.sqlite"}) {
        struct stat st{};
        ASSERT_EQ(::stat((h.DataDir() / name).c_str(), &st), 0) << name;
        // The mask drops the file type bits and leaves the permissions: 0600 is read and write for
        // the owner and nothing for others. The WAL file is included because it holds the same
        // rows until SQLite copies them over.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
    }
    std::ostringstream all;
    // Searches the raw bytes of both files, since recent rows may sit in the WAL alone.
    for (const char* name : {"events.sqlite", "events.sqlite-wal"}) {
        std::ifstream in(h.DataDir() / name, std::ios::binary);
        all << in.rdbuf();
    }
    EXPECT_EQ(all.str().find(Keys::DevKey), std::string::npos);
}

// A file of the right name whose tables are someone else's is put aside and the stand-ins
// start afresh, as with a file that is not a database at all.
TEST(EventStore, StoresWithTablesOfAnotherShapeAreMovedAside) {
    struct Case {
        const char* file;
        const char* schema;
    };
    // Each row breaks the store in another way: a table without the needed columns, a view where a
    // table belongs, a file that is not SQLite, a column too many, and a table with just its id.
    const Case cases[] = {
        {"events.sqlite", "CREATE TABLE events(id INTEGER PRIMARY KEY, what TEXT)"},
        {"events.sqlite", "CREATE TABLE e(x); CREATE VIEW remote_values AS SELECT 'active' AS stage, x AS key, x AS value FROM e"},
        {"events.sqlite", "not a database at all"},
        {"notifications.sqlite", "CREATE TABLE state(key TEXT, value TEXT, extra INTEGER)"},
        {"notifications.sqlite", "CREATE TABLE notifications(id INTEGER PRIMARY KEY NOT NULL)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.schema);
        TempDir dir;
        const auto file = dir.Path() / c.file;
        // Text that starts with CREATE is run as SQL. The other row is just a label: its words are
        // not written, and the file is filled with 4096 question marks instead.
        if (std::string_view(c.schema).starts_with("CREATE")) {
            sqlite3* db = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(db, c.schema, nullptr, nullptr, nullptr), SQLITE_OK);
            // Closed before the harness starts, so the service opens a finished file that no other
            // connection holds.
            sqlite3_close(db);
        } else {
            std::ofstream(file) << std::string(4096, '?');
        }
        HarnessOptions o;
        o.dataDir = dir.Path();
        ServiceHarness h(o);
        h.Get<Platform::IAnalytics>().LogEvent("after_the_move", {});
        const auto events = Events(h);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0]["name"], "after_the_move");
        int aside = 0;
        for (auto& entry : std::filesystem::directory_iterator(dir.Path()))
            aside += entry.path().filename().string().starts_with(std::string(c.file) + ".unreadable-");
        EXPECT_EQ(aside, 1);
    }
}

// 400 runs left 44 000 rows (8.5 MB) that every report read; the oldest now go first.
TEST(EventStore, KeepsTheNewestEventsUpToItsCap) {
    TempDir dir;
    {
        // A first run creates the store with its real tables, so the rows added below go into the
        // true schema. Its scope ends before the file is opened directly.
        ServiceHarness first([&] {
            HarnessOptions o;
            o.dataDir = dir.Path();
            return o;
        }());
        first.services().Flush();
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.Path() / "events.sqlite").c_str(), &db), SQLITE_OK);
        std::string fill = "BEGIN;";
        // Fills the table 2000 rows past the cap. All inserts share one transaction; committing
        // each alone would make the test very slow.
        for (int i = 0; i < Services::EventStore::MaxEvents + 2000; ++i)
            fill += "INSERT INTO events(time, clock, service, name, parameters) VALUES(" + std::to_string(i) +
                    ", 0, 'analytics', 'old_" + std::to_string(i) + "', '{}');";
        ASSERT_EQ(sqlite3_exec(db, (fill + "COMMIT;").c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    HarnessOptions o;
    o.dataDir = dir.Path();
    ServiceHarness h(o);
    h.Get<Platform::IAnalytics>().LogEvent("newest", {});
    const auto events = Events(h);
    // Trimming leaves MaxEvents rows and the new event comes on top, hence the one extra: the cap
    // is applied to what was found in the file, not again for this write. Rows old_0 to old_1999
    // are gone, so old_2000 is the oldest.
    ASSERT_EQ(events.size(), static_cast<std::size_t>(Services::EventStore::MaxEvents) + 1);
    EXPECT_EQ(events.front()["name"], "old_2000");
    EXPECT_EQ(events.back()["name"], "newest");
}

TEST(Analytics, ChecksNamesAsTheProviderDoes) {
    struct Case {
        const char* name;
        std::string event;
        Platform::AnalyticsParameters parameters;
        std::optional<std::string> stored;  // the parameters as kept, or none: dropped
    };
    const std::string longText(120, 'x');
    const Case cases[] = {
        {"a plain event", "completed_level_3", {}, "{}"},
        {"a name starting with a digit", "3rd_level", {}, std::nullopt},
        {"a name with a space", "next stage", {}, std::nullopt},
        {"a reserved prefix", "firebase_thing", {}, std::nullopt},
        {"a name of 41 characters", std::string(41, 'a'), {}, std::nullopt},
        {"a bad parameter name is dropped alone", "stage", {{"ok", 1.0}, {"not ok", 2.0}}, R"({"ok":1.0})"},
        {"a long text is cut to 100", "stage", {{"text", longText}}, R"({"text":")" + std::string(100, 'x') + R"("})"},
    };
    for (const auto& c : cases) {
        ServiceHarness h;
        // Created after the harness, so warnings logged while it was starting are not counted
        // against the event.
        Engine::LogCapture log;
        h.Get<Platform::IAnalytics>().LogEvent(c.event, c.parameters);
        auto events = Events(h);
        if (c.stored) {
            ASSERT_EQ(events.size(), 1u) << c.name;
            EXPECT_EQ(events[0]["parameters"], Json::parse(*c.stored)) << c.name;
        } else {
            EXPECT_TRUE(events.empty()) << c.name;
        }
        // A warning is due whenever something was refused or changed. An empty optional also
        // differs from "{}", so dropped events count as well as trimmed ones, and the plain event
        // alone must stay silent.
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning) > 0, c.stored != "{}") << c.name;
    }
}

TEST(Analytics, DependencyCheckAndCollection) {
    for (bool fail : {false, true}) {
        HarnessOptions o;
        o.local = {{"analytics", {{"fail", fail}, {"dependencyLatency", 0.5}}}};
        ServiceHarness h(o);
        auto& analytics = h.Get<Platform::IAnalytics>();
        // Empty until the answer comes, so "not answered yet" and "answered no" can be told apart.
        std::optional<bool> available;
        analytics.CheckDependencies([&](bool a) { available = a; });
        // 0.4 seconds is short of the 0.5 second latency and the next 0.2 passes it, which
        // brackets the moment of the answer.
        h.Run(0.4);
        EXPECT_FALSE(available);
        h.Run(0.2);
        ASSERT_TRUE(available);
        EXPECT_EQ(*available, !fail);
        analytics.LogEvent("kept", {});
        // Switching collection off is itself recorded, and what follows it is not: the list ends
        // with "set_collection_enabled".
        analytics.SetCollectionEnabled(false);
        analytics.LogEvent("dropped", {});
        std::vector<std::string> names;
        for (auto& e : Events(h)) names.push_back(e["name"]);
        if (fail)
            EXPECT_TRUE(names.empty());  // no provider: nothing leaves the game
        else
            EXPECT_EQ(names, (std::vector<std::string>{"kept", "set_collection_enabled"}));
    }
}

TEST(Attribution, AnswersEachRequestAndRefusesWrongKeys) {
    struct Case {
        const char* name;
        std::string devKey;
        bool offline;
        bool fail;
        // The answers in the order heard. Offline gives status 0 yet keeps both rows, a service
        // that is down gives 503 and keeps none, and a wrong key gets no answer at all.
        std::vector<int> statuses;
        std::size_t stored;
    };
    const Case cases[] = {
        {"accepted", Keys::DevKey, false, false, {200, 200}, 2},
        {"offline: kept, sent later", Keys::DevKey, true, false, {0, 0}, 2},
        {"the service is down", Keys::DevKey, false, true, {503, 503}, 0},
        {"a dev key that is not the configured one", "OtherDevKey00000000042", false, false, {}, 0},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.offline = c.offline;
        o.local = {{"attribution", {{"fail", c.fail}}}};
        ServiceHarness h(o);
        auto& attribution = h.Get<Platform::IAttribution>();
        std::vector<int> statuses;
        // Installed before Initialize so that no answer can be missed.
        attribution.SetRequestResponseHandler([&](int status, const std::string&) { statuses.push_back(status); });
        attribution.SetCustomerUserId("device-1");
        Engine::LogCapture log;
        attribution.Initialize(c.devKey, Keys::AppleAppId);
        attribution.Start();
        attribution.LogEvent("af_fail_popup", {{"level_id", "1"}});
        h.Run(1);
        EXPECT_EQ(statuses, c.statuses) << c.name;
        EXPECT_EQ(Events(h).size(), c.stored) << c.name;
        // Holds for the accepted key as well as the wrong one: neither may show up in the log.
        EXPECT_FALSE(log.Contains(c.devKey)) << c.name;
    }
}

TEST(EventsReport, SaysWhenThereIsNothingToRead) {
    TempDir dir;
    std::ostringstream out, err;
    // A directory that does not exist is an error, 2, while one that exists without a store is
    // merely empty, 0, with a note on the error stream. Both calls share the output stream, so the
    // check that it is empty covers both.
    EXPECT_EQ(Services::PrintEvents(dir.Path() / "missing", std::nullopt, out, err), 2);
    EXPECT_EQ(Services::PrintEvents(dir.Path(), std::nullopt, out, err), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find("nothing recorded yet"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "events.sqlite"));  // reading creates nothing
}

}  // namespace
}  // namespace Brindlo::Testing
