/*
 * Brings the remotely tuned values into the session's manager through a chain of callbacks:
 * register defaults, fetch, activate after a successful fetch, then copy the values into the
 * fields. The getters can be called at any point and give the built-in values until that copy. The
 * service is looked up again at each step, and if it is gone before the copy, the chain ends there
 * with the fields unchanged.
 */
#include "Scripts/GameConfig/RemoteConfigsManager.h"

#include <map>
#include <string>

#include "platform/services/analytics.h"
#include "platform/engine.h"

namespace Brindlo::Config {

namespace {

// Null when no engine is running or it has no such service, so a late completion can still call
// this; each caller checks the result.
Platform::IRemoteConfig* RemoteConfig() {
    auto* engine = Engine::Engine::TryInstance();
    return engine ? engine->Service<Platform::IRemoteConfig>() : nullptr;
}

}  // namespace

RemoteConfigsManager& RemoteConfigsManager::Instance() { return Engine::Engine::Instance().Session<RemoteConfigsManager>(); }

void RemoteConfigsManager::InitRemoteDefaultConfigs() {
    auto* service = RemoteConfig();
    if (!service) return;
    const std::map<std::string, std::int64_t> defaults = {
        {AndroidRateLevelKey, AndroidRateLevelValue},
        {IOSRateLevelKey, IOSRateLevelValue},
        {IOSTimeStartIntersKey, IOSTimeStartIntersValue},
        {IOSTimeStepIntersKey, IOSTimeStepIntersValue},
        {AndroidTimeStartIntersKey, AndroidTimeStartIntersValue},
        {AndroidTimeStepIntersKey, AndroidTimeStepIntersValue},
        {AppOpenAdStartKey, AppOpenAdStartValue},
        {AoaCappingTimeKey, AoaCappingTimeValue},
        {ShowCrossAdsButtonKey, ShowCrossAdsButtonValue},
    };
    // The manager lives for the process, so its completions may hold it.
    service->SetDefaultsAsync(defaults, [this] { FetchDataAsync(); });
}

void RemoteConfigsManager::FetchDataAsync() {
    // The completion's flag is ignored because FetchComplete asks the service for the status of
    // the last fetch.
    if (auto* service = RemoteConfig()) service->Fetch([this](bool) { FetchComplete(); });
}

void RemoteConfigsManager::FetchComplete() {
    auto* service = RemoteConfig();
    if (!service) return;
    if (service->LastFetchInfo().status == Platform::FetchStatus::Success)
        service->Activate([this](bool) { UpdateConfigsValue(); });
    else
        UpdateConfigsValue();  // the values an earlier launch activated, else the defaults
}

// Reached with or without new values. Each field is assigned again here, so calling it twice does
// no harm.
void RemoteConfigsManager::UpdateConfigsValue() {
    ReadInto(AndroidRateLevelKey, AndroidRateLevelValue, rateLevel);
    ReadInto(AndroidTimeStartIntersKey, AndroidTimeStartIntersValue, startIntersTime);
    ReadInto(AndroidTimeStepIntersKey, AndroidTimeStepIntersValue, stepIntersTime);
    ReadInto(AppOpenAdStartKey, AppOpenAdStartValue, aoaStart);
    ReadInto(AoaCappingTimeKey, AoaCappingTimeValue, aoaCappingTime);
    ReadInto(ShowCrossAdsButtonKey, ShowCrossAdsButtonValue, showCrossAdsButton);
    ReadCrossAdsList();
}

void RemoteConfigsManager::ReadCrossAdsList() {
    // A text, so it has no integer default: only a value the server sent replaces the built-in one.
    auto* service = RemoteConfig();
    auto value = service ? service->GetValue(CrossAdsListKey) : std::nullopt;
    // The fallback is assigned too, so a list read by an earlier call does not linger once the
    // server stops sending one.
    crossAdsList = value && value->source == Platform::RemoteValue::Source::Remote ? value->text : CrossAdsListValue;
}

// Each handled status ends in an assignment, so the field never keeps what an earlier call read.
// The default passed in must be the one registered for the same key.
void RemoteConfigsManager::ReadInto(const char* key, int defaultValue, int& field) {
    auto* service = RemoteConfig();
    Platform::RemoteInt value = service ? service->GetInt(key) : Platform::RemoteInt{};
    switch (value.status) {
        case Platform::RemoteInt::Status::Ok:
            // The range is tested before the cast: 3000000000 is above the int maximum of
            // 2147483647, so it takes the default.
            if (FitsInt(value.value)) {
                field = static_cast<int>(value.value);
                return;
            }
            // Cutting such a value to its low bits would give a number nobody set.
            Engine::Log::Warning(std::string("remote config: \"") + key +
                                 "\" does not fit 32 bits; the built-in default is kept");
            field = defaultValue;
            return;
        case Platform::RemoteInt::Status::WrongType:
            Engine::Log::Warning(std::string("remote config: \"") + key +
                                 "\" is not a whole number; the built-in default is kept");
            field = defaultValue;
            return;
        case Platform::RemoteInt::Status::Missing: field = defaultValue; return;
    }
}

}  // namespace Brindlo::Config
