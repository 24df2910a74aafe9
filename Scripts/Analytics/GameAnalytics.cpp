/*
 * Sends reports along two separate routes. Gated passes events to the analytics service only once
 * the game manager's ready flag is set, while Attribute passes them to the attribution service
 * with no such check. An ad impression takes both routes: an "ad_impression" event and then a
 * revenue report. Nothing is queued, so a report made while its service is absent or the flag is
 * unset is dropped.
 */
#include "Scripts/Analytics/GameAnalytics.h"

#include <exception>

#include "Scripts/GameManager.h"
#include "platform/services/attribution.h"
#include "platform/engine.h"

namespace Brindlo::Analytics {
namespace {

Platform::IAnalytics* AnalyticsService() {
    auto* engine = Engine::Engine::TryInstance();
    return engine ? engine->Service<Platform::IAnalytics>() : nullptr;
}

Platform::IAttribution* Attribution() {
    auto* engine = Engine::Engine::TryInstance();
    return engine ? engine->Service<Platform::IAttribution>() : nullptr;
}

// A missing game manager counts as not ready, so gated events are also dropped before it exists or
// after it is gone.
bool AnalyticsReady() {
    auto* game = Kestrun::GameManager::instance.Get();
    return game && game->analyticsAppIsReady;
}

// Falls back to level 1 when there is no game manager, so "level_id" is filled in on each report
// that uses it.
std::string CurrentLevelNumber() {
    auto* game = Kestrun::GameManager::instance.Get();
    return std::to_string(game ? game->GetCurrentLevelId() : 1);
}

const char* FormatName(Platform::AdFormat format) {
    switch (format) {
        case Platform::AdFormat::Interstitial: return "INTER";
        case Platform::AdFormat::Rewarded: return "REWARDED";
        case Platform::AdFormat::Banner: return "BANNER";
        case Platform::AdFormat::AppOpen: return "APPOPEN";
    }
    // Reached only by a value outside the four formats; the report then carries an empty format
    // instead of failing.
    return "";
}

void Attribute(const char* event, Platform::IAttribution::Parameters parameters) {
    if (auto* attribution = Attribution()) attribution->LogEvent(event, parameters);
}

}  // namespace

// Checks the flag first and the service second, because the flag can be set while the engine, and
// with it the service, is already gone.
void GameAnalytics::Gated(const std::string& event, const Platform::AnalyticsParameters& parameters) {
    if (!AnalyticsReady()) return;
    if (auto* analytics = AnalyticsService()) analytics->LogEvent(event, parameters);
}

// The level is read at the moment of sending, so a report delayed past a level change would carry
// the new level.
void GameAnalytics::SendWithLevelId(const char* event) { Attribute(event, {{"level_id", CurrentLevelNumber()}}); }

// Revenue stays a number while the other values are strings. The currency is fixed to USD here, so
// the revenue in AdInfo has to be in dollars already.
Platform::AnalyticsParameters GameAnalytics::GenerateParameters(const Platform::AdInfo& info) {
    return {{"ad_platform", std::string(MediationPlatformName)},
            {"ad_source", info.networkName},
            {"ad_unit_name", info.adUnitId},
            {"ad_format", std::string(FormatName(info.format))},
            {"value", info.revenue},
            {"currency", std::string("USD")},
            {"placement", info.placement}};
}

// A fault of the analytics logging never stops the revenue report.
void GameAnalytics::LogAdImpressionEvent(const Platform::AdInfo& info) {
    try {
        LogAdImpressionEvent(GenerateParameters(info));
    } catch (const std::exception&) {
    }
    SendRevenueToAttribution(info);
}

// Not gated: revenue is reported even before the analytics check has finished.
void GameAnalytics::LogAdImpressionEvent(const Platform::AnalyticsParameters& parameters) {
    if (auto* analytics = AnalyticsService()) analytics->LogEvent("ad_impression", parameters);
}

// Uses the same network, revenue and currency as the "ad_impression" event, so the two reports of
// one impression agree.
void GameAnalytics::SendRevenueToAttribution(const Platform::AdInfo& info) {
    if (auto* attribution = Attribution())
        attribution->LogAdRevenue(info.networkName, MediationConnectorKind, info.revenue, "USD",
                                  {{"ad_unit", info.adUnitId}, {"ad_type", FormatName(info.format)}});
}

double GameAnalytics::AoaRevenue(std::int64_t valueMicros) {
    // Micros are millionths of a currency unit: 2500000 gives 2.5 and 12345 gives about 0.012345.
    // The division runs in float and is widened to double afterwards; dividing in double would
    // give slightly different values.
    return static_cast<double>(static_cast<float>(valueMicros) / 1000000.0f);
}

// Passes the caller's currency through, unlike mediated revenue, which is reported as USD.
void GameAnalytics::SendAoaRevenueToAttribution(std::int64_t valueMicros, const std::string& currency) {
    if (auto* attribution = Attribution())
        attribution->LogAdRevenue(AppOpenNetworkName, AppOpenConnectorKind, AoaRevenue(valueMicros), currency,
                                  {{"ad_type", "AOA"}});
}

void GameAnalytics::SendLevelCompletionToAttribution(int levelId) {
    Attribute("af_level_achieved", {{"level_id", std::to_string(levelId)}});
}

// Success and failure are complementary flags: a right choice sends success "1" and failure "0", a
// wrong one the reverse.
void GameAnalytics::LogOptionChoosingToAttribution(int stageIndex, bool isSuccess) {
    Attribute("af_option_choosing", {{"stage_index", std::to_string(stageIndex)},
                                     {"success", isSuccess ? "1" : "0"},
                                     {"failure", isSuccess ? "0" : "1"}});
}

// From here to the banner event, each ad step has its own event name and carries nothing but the
// level id. They go to attribution, so they do not wait for the analytics flag.
void GameAnalytics::SendIntersAdEligibleToAttribution() { SendWithLevelId("af_inters_logicgame"); }
void GameAnalytics::SendIntersEventWithGoodNetStatusToAttribution() { SendWithLevelId("af_inters_good_network"); }
void GameAnalytics::SendIntersMaxApiCalledToAttribution() { SendWithLevelId("af_inters_api_called"); }
void GameAnalytics::SendIntersMaxLoadedToAttribution() { SendWithLevelId("af_inters_successfullyloaded"); }
void GameAnalytics::SendIntersAdDisplayedToAttribution() { SendWithLevelId("af_inters_displayed"); }
void GameAnalytics::SendRewardedCalledToAttribution() { SendWithLevelId("af_rewarded_logicgame"); }
void GameAnalytics::SendRewardedMaxLoadedToAttribution() { SendWithLevelId("af_rewarded_successfullyloaded"); }
void GameAnalytics::SendRewardedAdDisplayedToAttribution() { SendWithLevelId("af_rewarded_displayed"); }
void GameAnalytics::SendBannerDisplayedToAttribution() { SendWithLevelId("af_banner_displayed"); }
void GameAnalytics::LogClickOnCrossGameAds(const std::string& appId) {
    Attribute("af_cross_game_ads", {{"app_id", appId}});
}

// Repeats the check made in Gated, because that helper sends events and cannot set a user
// property.
void GameAnalytics::SetUPLastStage(int stageIndex) {
    if (!AnalyticsReady()) return;
    if (auto* analytics = AnalyticsService()) analytics->SetUserProperty("LastStage", std::to_string(stageIndex));
}

// Joins both ids as they are passed, with no shift to one-based numbers: level 3, stage 2 is sent
// as "3.2".
void GameAnalytics::LogNextStage(int levelId, int stageId) {
    Gated("next_stage", {{"CurStage", std::to_string(levelId) + "." + std::to_string(stageId)}});
}

void GameAnalytics::LogCompleteLevel(int levelId) {
    // Level ids start at zero and the event name is one-based, so id 4 sends "completed_level_5".
    // A negative id such as -1 would give number 0 and is dropped.
    if (levelId + 1 < 1) return;
    Gated("completed_level_" + std::to_string(levelId + 1), {});
}

void GameAnalytics::LogStageCompletion(int stageIndex) {
    Gated("stage_completion_android", {{"StageIndexAnd", std::to_string(stageIndex)}});
}

void GameAnalytics::SendStageCompletionToAttribution(int stageIndex) {
    Attribute("af_stage_completion", {{"stage_index", std::to_string(stageIndex)}});
}

void GameAnalytics::SendFailPopupShowToAttribution() { SendWithLevelId("af_fail_popup"); }

}  // namespace Brindlo::Analytics
