// Remote configuration: defaults until fetched and activated, values that
// persist across launches, and values of the wrong type reported as such.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <fstream>

#include "platform/services/analytics.h"
#include "services/local/LocalAnalytics.h"
#include "tests/services/ServiceHarness.h"

namespace Brindlo::Testing {
namespace {

using Platform::FetchStatus;
using Platform::RemoteInt;
using Source = Platform::RemoteValue::Source;
using Status = Platform::RemoteInt::Status;

// The server values used below differ from these, 8 or 10 against 6 and 0 against 2, so a number
// alone shows whether a default or a fetched value was read.
const std::map<std::string, std::int64_t> gameDefaults = {
    {"android_rate_lv", 6}, {"aoa_start", 2}, {"show_cross_ads_button", 1}, {"and_time_start_inters", 25}};

// Each call replaces the whole file, so a key left out is gone from the server. The stream is a
// temporary that closes at the end of the statement, and the file is complete when this returns.
void WriteServer(const std::filesystem::path& file, const nlohmann::json& parameters) {
    std::ofstream(file) << nlohmann::json{{"parameters", parameters}}.dump();
}

// One launch of the game against the server file, on the data folder.
struct Launch {
    // The options are put together in a lambda because the harness is a member and has to be built
    // in the initializer list. The defaults are given again at every launch, as the game would do.
    Launch(const std::filesystem::path& dataDir, const std::filesystem::path& server, bool offline = false)
        : h([&] {
              HarnessOptions o;
              o.dataDir = dataDir;
              o.offline = offline;
              o.local = {{"remoteConfig", {{"server", server.string()}}}};
              return o;
          }()) {
        config().SetDefaults(gameDefaults);
    }
    Platform::IRemoteConfig& config() { return h.Get<Platform::IRemoteConfig>(); }
    // Runs frames until the callback has answered, then returns what it was told. If no answer
    // comes, the expectation fails and the result is false, so a caller never mistakes silence for
    // success.
    bool Fetch() {
        std::optional<bool> fetched;
        config().Fetch([&](bool f) { fetched = f; });
        EXPECT_TRUE(h.RunUntil([&] { return fetched.has_value(); }));
        return fetched.value_or(false);
    }
    // The result tells whether the active values changed, so false is also the normal answer when
    // nothing new was fetched.
    bool Activate() {
        std::optional<bool> changed;
        config().Activate([&](bool c) { changed = c; });
        EXPECT_TRUE(h.RunUntil([&] { return changed.has_value(); }));
        return changed.value_or(false);
    }
    // Gives the number alone; tests that care about its status or source ask config() directly.
    std::int64_t Int(const std::string& key) { return config().GetInt(key).value; }
    ServiceHarness h;
};

TEST(RemoteConfig, DefaultsUntilFetchedAndActivatedThenKeptAcrossLaunches) {
    TempDir data, serverDir;
    const auto server = serverDir.Path() / "server.json";
    WriteServer(server, {{"android_rate_lv", 8}, {"aoa_start", 0}});
    {
        Launch first(data.Path(), server);
        EXPECT_EQ(first.config().LastFetchInfo().status, FetchStatus::Pending);
        EXPECT_EQ(first.Int("aoa_start"), 2);
        EXPECT_TRUE(first.Fetch());
        EXPECT_EQ(first.Int("aoa_start"), 2);  // fetched is not active yet
        EXPECT_TRUE(first.Activate());
        EXPECT_EQ(first.config().GetInt("aoa_start").value, 0);
        EXPECT_EQ(first.config().GetInt("aoa_start").source, Source::Remote);
        // The server does not send this key, so its default still stands after other values were
        // activated.
        EXPECT_EQ(first.config().GetInt("show_cross_ads_button").source, Source::Default);
        EXPECT_FALSE(first.Activate());  // nothing new to activate
    }
    // The server changes between launches: one value goes from 8 to 10, and aoa_start is no longer
    // sent.
    WriteServer(server, {{"android_rate_lv", 10}});
    {
        Launch second(data.Path(), server, /*offline=*/true);
        // What the last launch activated is there from the start.
        EXPECT_EQ(second.Int("aoa_start"), 0);
        EXPECT_EQ(second.Int("android_rate_lv"), 8);
        EXPECT_FALSE(second.Fetch());
        EXPECT_EQ(second.config().LastFetchInfo().status, FetchStatus::Failure);
        EXPECT_EQ(second.config().LastFetchInfo().failureReason, "no network connection");
        EXPECT_FALSE(second.Activate());
        // A failed fetch leaves nothing to activate and does not disturb the values that are
        // already active.
        EXPECT_EQ(second.Int("android_rate_lv"), 8);
        // Fetched but not activated in this launch...
        second.h.engine().SetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The value 10 is now fetched but not active when this launch ends, which is the state the
        // third launch starts from.
        EXPECT_TRUE(second.Fetch());
    }
    {
        Launch third(data.Path(), server, /*offline=*/true);
        EXPECT_EQ(third.Int("android_rate_lv"), 8);
        // This launch has fetched nothing itself, so the status is the one kept from the launch
        // before.
        EXPECT_EQ(third.config().LastFetchInfo().status, FetchStatus::Success);
        // ...is activated in the next, even without a network.
        EXPECT_TRUE(third.Activate());
        EXPECT_EQ(third.Int("android_rate_lv"), 10);
        // Activating replaces the whole set and does not merge into it: the 0 that aoa_start had
        // from the first launch is gone.
        EXPECT_EQ(third.config().GetInt("aoa_start").source, Source::Default);  // the server dropped it
    }
}

TEST(RemoteConfig, AValueOfTheWrongTypeIsReportedAndTheDefaultKept) {
    TempDir data;
    Launch launch(data.Path(), ServiceFixtures() / "Settings" / "remote_config.json");
    ASSERT_TRUE(launch.Fetch());
    ASSERT_TRUE(launch.Activate());
    struct Case {
        const char* key;
        RemoteInt expect;
    };
    // Each expectation is value, status and source. The number 4294967301 is 2^32 + 5, so it would
    // come out as 5 if it were cut to 32 bits anywhere. A key with neither a server value nor a
    // default gives 0 from the static source.
    const Case cases[] = {
        {"android_rate_lv", {9, Status::Ok, Source::Remote}},
        {"aoa_start", {0, Status::Ok, Source::Remote}},
        {"and_time_start_inters", {30, Status::Ok, Source::Remote}},  // a text of a number converts
        {"and_time_step_inters", {12, Status::Ok, Source::Remote}},   // cut toward zero
        {"aoa_capping_time", {4294967301, Status::Ok, Source::Remote}},
        {"show_cross_ads_button", {1, Status::WrongType, Source::Default}},
        {"not_a_key", {0, Status::Missing, Source::Static}},
    };
    for (const auto& c : cases) {
        RemoteInt got = launch.config().GetInt(c.key);
        EXPECT_EQ(got.value, c.expect.value) << c.key;
        EXPECT_EQ(got.status, c.expect.status) << c.key;
        EXPECT_EQ(got.source, c.expect.source) << c.key;
    }
    // Only the conversion to a number falls back to the default; the server's own text can still
    // be read.
    auto text = launch.config().GetValue("show_cross_ads_button");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "off");
}

TEST(RemoteConfig, ConvertsValuesAsTheServiceDoes) {
    using Services::LocalRemoteConfig;
    struct Case {
        const char* json;
        std::optional<std::int64_t> expect;
    };
    // Fractions are cut toward zero, so -2.5 gives -2 and not -3, and text is converted once the
    // spaces around it are dropped. The largest signed 64-bit number passes, while
    // 18446744073709551615 must be refused, since a plain cast would turn it into -1.
    const Case cases[] = {
        {"6", 6},          {"-3", -3},        {"6.9", 6},          {"-2.5", -2},
        {"\" 42 \"", 42},  {"\"7.5\"", 7},    {"\"abc\"", std::nullopt}, {"\"\"", std::nullopt},
        {"true", std::nullopt}, {"null", std::nullopt}, {"[1]", std::nullopt}, {"{}", std::nullopt},
        {"1e30", std::nullopt}, {"9223372036854775807", 9223372036854775807LL},
        {"18446744073709551615", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalRemoteConfig::ToInt(nlohmann::json::parse(c.json)), c.expect) << c.json;
}

TEST(RemoteConfig, FailedFetches) {
    TempDir data, serverDir;
    struct Case {
        const char* name;
        std::string server;
        bool fail;
        std::string reason;
    };
    // This is valid JSON, but the parameters are a list where an object is needed.
    std::ofstream(serverDir.Path() / "broken.json") << "{\"parameters\": [1, 2]}";
    // Nesting this deep once overflowed the stack of whoever copied or printed the value.
    std::ofstream(serverDir.Path() / "deep.json")
        << "{\"parameters\": {\"aoa_start\": " << std::string(100000, '[') << std::string(100000, ']') << "}}";
    // One text value of 2,097,152 characters, built to go over the size limit.
    std::ofstream(serverDir.Path() / "huge.json")
        << "{\"parameters\": {\"aoa_start\": \"" << std::string(2u << 20, '7') << "\"}}";
    const Case cases[] = {
        {"no server file", (serverDir.Path() / "missing.json").string(), false, "the server did not answer"},
        {"a malformed answer", (serverDir.Path() / "broken.json").string(), false, "the server's answer is malformed"},
        {"a deeply nested answer", (serverDir.Path() / "deep.json").string(), false,
         "the server's answer cannot be read: nested too deep"},
        {"an answer too large", (serverDir.Path() / "huge.json").string(), false, "the server's answer is larger than"},
        {"switched to fail", (ServiceFixtures() / "Settings" / "remote_config.json").string(), true, "the server refused"},
    };
    for (const auto& c : cases) {
        HarnessOptions o;
        o.local = {{"remoteConfig", {{"server", c.server}, {"fail", c.fail}}}};
        ServiceHarness h(o);
        auto& config = h.Get<Platform::IRemoteConfig>();
        bool done = false;
        std::optional<bool> fetched;
        // The fetch is started from the callback of the defaults, so it cannot begin before they
        // are set. Waiting for the fetch therefore covers both steps.
        config.SetDefaultsAsync(gameDefaults, [&] {
            done = true;
            config.Fetch([&](bool f) { fetched = f; });
        });
        ASSERT_TRUE(h.RunUntil([&] { return fetched.has_value(); })) << c.name;
        EXPECT_TRUE(done);
        EXPECT_FALSE(*fetched) << c.name;
        EXPECT_EQ(config.LastFetchInfo().status, FetchStatus::Failure) << c.name;
        // Searching backward from position 0 can match only at the start, so this tests for a
        // prefix. It lets the message about size go on after "larger than" without fixing the
        // limit here.
        EXPECT_EQ(config.LastFetchInfo().failureReason.rfind(c.reason, 0), 0u) << config.LastFetchInfo().failureReason;
        EXPECT_EQ(config.GetInt("android_rate_lv").value, 6) << c.name;
    }
}

// A store written before answers had a size cap held 40 MB of values, read at every launch.
TEST(RemoteConfig, StoredValuesLargerThanAnyAnswerAreDroppedFromTheStore) {
    TempDir data, serverDir;
    const auto server = serverDir.Path() / "server.json";
    WriteServer(server, {{"aoa_start", 0}});
    {
        Launch first(data.Path(), server);
        ASSERT_TRUE(first.Fetch());
        ASSERT_TRUE(first.Activate());
        // The activated value has to be in the database before the test opens the file itself.
        first.h.services().Flush();
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((data.Path() / "events.sqlite").c_str(), &db), SQLITE_OK);
        // The inner quotes make the value a JSON text. Each one has 614,400 characters, so the two
        // rows hold about 1.2 million together.
        const std::string big = "\"" + std::string(600u << 10, 'x') + "\"";
        for (const char* key : {"big_1", "big_2"}) {
            const std::string sql = std::string("INSERT INTO remote_values VALUES('active', '") + key + "', '" + big + "')";
            ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        sqlite3_close(db);
    }
    {
        Launch second(data.Path(), server, /*offline=*/true);
        // The first launch had activated 0 for this key, so reading 2 shows that the small value
        // was dropped along with the large ones.
        EXPECT_EQ(second.Int("aoa_start"), 2);  // the whole oversized stage is gone, defaults stand
        second.h.services().Flush();
    }
    // The rows are counted in the file itself, because the value read above would look the same if
    // they were merely skipped and left in the store.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data.Path() / "events.sqlite").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM remote_values WHERE stage = 'active'", -1, &count, nullptr);
    ASSERT_EQ(sqlite3_step(count), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(count, 0), 0);
    // The statement has to be finalized first, since sqlite3_close refuses to close a connection
    // that still has one open.
    sqlite3_finalize(count);
    sqlite3_close(db);
}

TEST(RemoteConfig, AFetchTakesItsLatency) {
    HarnessOptions o;
    o.local = {{"remoteConfig", {{"fetchLatency", 2.0}}}};
    ServiceHarness h(o);
    std::optional<std::uint64_t> frame;
    // The outcome of the fetch is ignored, as only the frame of the answer matters. At 60 frames a
    // second the latency of 2 seconds ends at frame 120, and running for 3 leaves room to see a
    // late one.
    h.Get<Platform::IRemoteConfig>().Fetch([&](bool) { frame = h.FrameCount(); });
    h.Run(3);
    EXPECT_EQ(frame, 120u);
}

TEST(RemoteConfig, TheShippedServerFileHasTheGameKeysAsWholeNumbers) {
    std::ifstream in(std::filesystem::path(KESTRUN_SOURCE_DIR) / "Resources/Settings/remote_config.json");
    // With exceptions switched off, a file that is missing or cannot be parsed gives a discarded
    // value, which the check for an object then catches.
    auto server = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(server.is_object());
    // This is stricter than GetInt, which would also convert a text such as "30" or cut a
    // fraction: here the value must be written as a whole number. Checking that the key exists
    // first keeps the lookup from adding it.
    for (const char* key : {"android_rate_lv", "ios_rate_lv", "ios_time_start_inters", "ios_time_step_inters",
                            "and_time_start_inters", "and_time_step_inters", "aoa_start", "aoa_capping_time",
                            "show_cross_ads_button"})
        EXPECT_TRUE(server["parameters"].contains(key) && server["parameters"][key].is_number_integer()) << key;
}

}  // namespace
}  // namespace Brindlo::Testing
