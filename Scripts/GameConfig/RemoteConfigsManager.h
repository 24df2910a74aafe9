#pragma once
// The game's copy of the remotely tuned values: built-in defaults until the one
// fetch of the launch has completed, then the service's active values.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Brindlo::Config {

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
    // The promotion list string ("@@" between records, "||" between fields); empty: the built-in games.
    static constexpr const char* CrossAdsListKey = "cross_ads_list";
    static constexpr const char* CrossAdsListValue = "";

    // The running engine's copy, made on first use.
    static RemoteConfigsManager& Instance();

    int rateLevel = AndroidRateLevelValue;
    int startIntersTime = AndroidTimeStartIntersValue;
    int stepIntersTime = AndroidTimeStepIntersValue;
    int aoaStart = AppOpenAdStartValue;
    int aoaCappingTime = AoaCappingTimeValue;
    int showCrossAdsButton = ShowCrossAdsButtonValue;
    std::string crossAdsList = CrossAdsListValue;

    // Registers the defaults, then fetches, activates and reads the values; each
    // step runs on the completion of the one before, whatever its outcome.
    void InitRemoteDefaultConfigs();
    void FetchDataAsync();
    void FetchComplete();
    void UpdateConfigsValue();

    int GetRateLevel() const { return rateLevel; }
    int GetStartIntersTime() const { return startIntersTime; }
    int GetStepIntersTime() const { return stepIntersTime; }
    int GetAppOpenAdStart() const { return aoaStart; }
    int GetAoaCappingTime() const { return aoaCappingTime; }
    int GetShowCrossAdsButtonValue() const { return showCrossAdsButton; }
    const std::string& GetCrossAdsList() const { return crossAdsList; }

    // Whether a 64-bit service value fits the int the game keeps; one that does not keeps the default.
    static bool FitsInt(std::int64_t value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }

private:
    // The active value of `key` into `field`; a value that is not a whole number
    // leaves the built-in default.
    void ReadInto(const char* key, int defaultValue, int& field);
    void ReadCrossAdsList();
};

}  // namespace Brindlo::Config
