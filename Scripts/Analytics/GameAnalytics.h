#pragma once
// The one catalogue of reports: every event name, parameter name and the level
// numbering are decided here.
#include <cstdint>
#include <string>

#include "platform/services/ad_mediation.h"
#include "platform/services/analytics.h"

namespace Brindlo::Analytics {

class GameAnalytics {
public:
    static void LogAdImpressionEvent(const Platform::AdInfo& info);
    static void LogAdImpressionEvent(const Platform::AnalyticsParameters& parameters);
    static Platform::AnalyticsParameters GenerateParameters(const Platform::AdInfo& info);
    static void SendRevenueToAttribution(const Platform::AdInfo& info);
    static void SendAoaRevenueToAttribution(std::int64_t valueMicros, const std::string& currency);
    // An app-open paid value in currency units, worked out in single precision as
    // both the revenue report and the app-open "ad_impression" value are.
    static double AoaRevenue(std::int64_t valueMicros);
    static void SendLevelCompletionToAttribution(int levelId);
    static void LogOptionChoosingToAttribution(int stageIndex, bool isSuccess);
    static void SendIntersAdEligibleToAttribution();
    static void SendIntersEventWithGoodNetStatusToAttribution();
    static void SendIntersMaxApiCalledToAttribution();
    static void SendIntersMaxLoadedToAttribution();
    static void SendIntersAdDisplayedToAttribution();
    static void SendRewardedCalledToAttribution();
    static void SendRewardedMaxLoadedToAttribution();
    static void SendRewardedAdDisplayedToAttribution();
    static void SendBannerDisplayedToAttribution();
    static void LogClickOnCrossGameAds(const std::string& appId);

    // Not called by any flow; kept so the catalogue is whole.
    static void SetUPLastStage(int stageIndex);
    static void LogNextStage(int levelId, int stageId);
    static void LogCompleteLevel(int levelId);
    static void LogStageCompletion(int stageIndex);
    static int GetActualLevelId(int levelId) { return levelId + 1; }
    static void SendStageCompletionToAttribution(int stageIndex);
    static void SendFailPopupShowToAttribution();

    // "ad_platform" of mediated impressions, and the revenue connector's kind for them.
    static constexpr const char* MediationPlatformName = "kestrun_mediation";
    static constexpr const char* MediationConnectorKind = "kestrun_mediation";
    // "ad_platform" and monetization network of app-open impressions, and their connector kind.
    static constexpr const char* AppOpenNetworkName = "kestrun_app_open";
    static constexpr const char* AppOpenConnectorKind = "kestrun_app_open_direct";

private:
    static void SendWithLevelId(const char* event);
    static void Gated(const std::string& event, const Platform::AnalyticsParameters& parameters);
};

}  // namespace Brindlo::Analytics
