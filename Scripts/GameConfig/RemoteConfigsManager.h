#pragma once
#include <memory>

namespace Brindlo::Config {

// The game's copy of the remotely tuned values; built-in defaults until a
// fetch has completed.
class RemoteConfigsManager {
public:
    static constexpr const char* AndroidRateLevelKey = "android_rate_lv";
    static constexpr int AndroidRateLevelValue = 6;
    static constexpr const char* IOSRateLevelKey = "ios_rate_lv";
    static constexpr int IOSRateLevelValue = 6;
    static constexpr const char* IOSTimeStartIntersKey = "ios_time_start_inters";
    static constexpr int IOSTimeStartIntersValue = 40;
    static constexpr const char* IOSTimeStepIntersKey = "ios_time_step_inters";
    static constexpr int IOSTimeStepIntersValue = 40;
    static constexpr const char* AndroidTimeStartIntersKey = "and_time_start_inters";
    static constexpr int AndroidTimeStartIntersValue = 25;
    static constexpr const char* AndroidTimeStepIntersKey = "and_time_step_inters";
    static constexpr int AndroidTimeStepIntersValue = 15;
    static constexpr const char* AppOpenAdStartKey = "aoa_start";
    static constexpr int AppOpenAdStartValue = 2;
    static constexpr const char* AoaCappingTimeKey = "aoa_capping_time";
    static constexpr int AoaCappingTimeValue = 10;
    static constexpr const char* ShowCrossAdsButtonKey = "show_cross_ads_button";
    static constexpr int ShowCrossAdsButtonValue = 1;

    static RemoteConfigsManager& Instance();

    int rateLevel = AndroidRateLevelValue;
    int startIntersTime = AndroidTimeStartIntersValue;
    int stepIntersTime = AndroidTimeStepIntersValue;
    int aoaStart = AppOpenAdStartValue;
    int aoaCappingTime = AoaCappingTimeValue;
    int showCrossAdsButton = ShowCrossAdsButtonValue;

    int GetRateLevel() const { return rateLevel; }
    int GetStartIntersTime() const { return startIntersTime; }
    int GetStepIntersTime() const { return stepIntersTime; }
    int GetAppOpenAdStart() const { return aoaStart; }
    int GetAoaCappingTime() const { return aoaCappingTime; }
    int GetShowCrossAdsButtonValue() const { return showCrossAdsButton; }

private:
    static std::unique_ptr<RemoteConfigsManager> instance;
};

}  // namespace Brindlo::Config
