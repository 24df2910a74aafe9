// The report catalogue and the analytics gateway against recording services.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Analytics/AnalyticsGateway.h"
#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/GameManager.h"
#include "platform/services/analytics.h"
#include "platform/services/attribution.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Testing {
namespace {

using Analytics::GameAnalytics;

class RecordingAnalytics final : public Platform::IAnalytics {
public:
    bool available = true;
    bool faulty = false;  // LogEvent throws, as a provider fault would
    bool collecting = false;
    std::string userId;
    std::vector<std::string> events;
    std::vector<std::pair<std::string, std::string>> properties;

    // Answers before returning, so a caller's callback has already run when its own call ends. The
    // gateway test can therefore check the results without running any frames.
    void CheckDependencies(std::function<void(bool)> done) override { done(available); }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        properties.emplace_back(name, value);
    }
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    // Flattens an event to one line such as "next_stage CurStage=3.2". Only string parameters are
    // written; values of other types are left out, so a test cannot see them here.
    void LogEvent(const std::string& name, const Platform::AnalyticsParameters& parameters) override {
        // Throws before anything is recorded, so a faulty log leaves no trace in events.
        if (faulty) throw std::runtime_error("provider fault");
        std::string text = name;
        for (const auto& [key, value] : parameters)
            if (const auto* s = std::get_if<std::string>(&value)) text += " " + key + "=" + *s;
        events.push_back(text);
    }
};

// Only ad revenue is recorded. The other calls do nothing, and the response handler is dropped
// without being called, so code that waits for it would wait in vain.
class RecordingAttribution final : public Platform::IAttribution {
public:
    struct Revenue {
        std::string network, mediation, currency;
        double revenue = 0;
        Parameters parameters;
    };
    std::vector<Revenue> revenues;

    void SetCustomerUserId(const std::string&) override {}
    void SetRequestResponseHandler(std::function<void(int, const std::string&)>) override {}
    void Initialize(const std::string&, const std::string&) override {}
    void Start() override {}
    void LogEvent(const std::string&, const Parameters&) override {}
    void LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                      const std::string& currency, const Parameters& parameters) override {
        // The fields follow the order of the struct, which puts currency before revenue, while the
        // parameters of the call come the other way round.
        revenues.push_back({network, mediation, currency, revenue, parameters});
    }
};

class ReportsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both recorders are provided before the GameManager is created, so anything it reports
        // while starting goes to them.
        t.engine().ProvideService<Platform::IAnalytics>(analytics);
        t.engine().ProvideService<Platform::IAttribution>(attribution);
        auto* object = t.Instantiate(R"({"name": "GameManager", "components": [{"type": "GameManager"}]})");
        ASSERT_NE(object, nullptr);
        // Borrowed from the instantiated object; the fixture does not own it.
        game = object->GetComponent<Kestrun::GameManager>();
    }

    TestEngine t;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
    Kestrun::GameManager* game = nullptr;
};

TEST_F(ReportsTest, AppOpenRevenueIsWorkedOutInSinglePrecision) {
    struct Case {
        std::int64_t micros;
        float revenue;  // the nearest single-precision value
        const char* currency;
    };
    // 123456789 micros are 123.456789, but the nearest single-precision value is about 123.456792.
    // The checks below compare exactly after widening to double, so a result worked out in double
    // precision would fail.
    for (const Case& c : {Case{1234, 0.001234f, "EUR"}, Case{123456789, 123.456792f, "JPY"}, Case{0, 0.0f, "USD"}}) {
        SCOPED_TRACE(c.micros);
        // Emptied for each row, so that a size of one proves that this call sent exactly one
        // report.
        attribution->revenues.clear();
        GameAnalytics::SendAoaRevenueToAttribution(c.micros, c.currency);
        ASSERT_EQ(attribution->revenues.size(), 1u);
        const auto& r = attribution->revenues[0];
        EXPECT_EQ(r.revenue, static_cast<double>(c.revenue));
        EXPECT_EQ(GameAnalytics::AoaRevenue(c.micros), static_cast<double>(c.revenue));
        EXPECT_EQ(r.currency, c.currency);
        EXPECT_EQ(r.network, GameAnalytics::AppOpenNetworkName);
        EXPECT_EQ(r.mediation, GameAnalytics::AppOpenConnectorKind);
        EXPECT_EQ(r.parameters, (Platform::IAttribution::Parameters{{"ad_type", "AOA"}}));
    }
    EXPECT_NE(GameAnalytics::AoaRevenue(1234), 0.001234);  // single precision, not double
}

TEST_F(ReportsTest, AFaultOfTheImpressionLogStillReportsTheRevenue) {
    analytics->faulty = true;
    // This revenue is already a double and must arrive as the same 0.0025, without the
    // single-precision step of the app-open reports.
    Platform::AdInfo info{"1a2b3c4d5e6f7001", Platform::AdFormat::Interstitial, "Local Demand", "inter", 0.0025};
    // The exception of the event log must stay inside this call and must not keep the attribution
    // report below from being sent.
    EXPECT_NO_THROW(GameAnalytics::LogAdImpressionEvent(info));
    ASSERT_EQ(attribution->revenues.size(), 1u);
    EXPECT_EQ(attribution->revenues[0].network, "Local Demand");
    EXPECT_EQ(attribution->revenues[0].revenue, 0.0025);
    EXPECT_EQ(attribution->revenues[0].currency, "USD");
    EXPECT_EQ(attribution->revenues[0].parameters,
              (Platform::IAttribution::Parameters{{"ad_type", "INTER"}, {"ad_unit", "1a2b3c4d5e6f7001"}}));
}

TEST_F(ReportsTest, GatedReportsWaitForTheAnalyticsService) {
    for (bool ready : {false, true}) {
        SCOPED_TRACE(ready ? "ready" : "not ready");
        analytics->events.clear();
        analytics->properties.clear();
        // The same calls run with the flag off and then on, so the two passes differ only by the
        // gate.
        game->analyticsAppIsReady = ready;
        GameAnalytics::SetUPLastStage(23);
        GameAnalytics::LogNextStage(3, 2);
        // Levels are counted from zero here and reported from one: 3 is sent as
        // "completed_level_4", and -1 becomes 0 and is left out.
        GameAnalytics::LogCompleteLevel(3);
        GameAnalytics::LogCompleteLevel(-1);  // level number 0: never sent
        GameAnalytics::LogStageCompletion(23);
        // This overload does not look at the ready flag, so its event is expected in both passes.
        GameAnalytics::LogAdImpressionEvent(Platform::AnalyticsParameters{{"ad_platform", std::string("aoa")}});
        std::vector<std::string> expected = {"next_stage CurStage=3.2", "completed_level_4",
                                             "stage_completion_android StageIndexAnd=23"};
        // Only the gated events are dropped from the expectation. The impression is added
        // afterwards, since it comes last in either pass.
        if (!ready) expected.clear();
        expected.push_back("ad_impression ad_platform=aoa");
        EXPECT_EQ(analytics->events, expected);
        EXPECT_EQ(analytics->properties.size(), ready ? 1u : 0u);
        if (ready) {
            EXPECT_EQ(analytics->properties[0], (std::pair<std::string, std::string>{"LastStage", "23"}));
        }
    }
}

TEST_F(ReportsTest, TheGatewaySetsTheReadyFlagFromTheDependencyCheck) {
    for (bool available : {true, false}) {
        SCOPED_TRACE(available ? "available" : "unavailable");
        analytics->available = available;
        analytics->collecting = false;
        analytics->userId.clear();
        // Starts the flag at the opposite of the expected value, so a gateway that never wrote it
        // would fail in both passes.
        game->analyticsAppIsReady = !available;
        Analytics::AnalyticsGateway::InitializeAnalytics(true);
        EXPECT_EQ(game->analyticsAppIsReady, available);
        EXPECT_EQ(analytics->collecting, available);
        // The device id is passed on as the user id only when the check succeeds. Otherwise the id
        // stays as it was cleared above.
        EXPECT_EQ(analytics->userId, available ? t.engine().DeviceId() : "");
    }
}

}  // namespace
}  // namespace Brindlo::Testing
