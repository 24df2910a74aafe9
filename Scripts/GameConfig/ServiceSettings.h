#pragma once
// Keys and ids of the outside services. They live in a settings file, never in
// code; each value's form is checked when loaded, and a malformed one is left
// empty so its service stays off. Values are never logged.
#include <string>
#include <vector>

namespace Brindlo::Kestrun {

struct ServiceSettings {
    static constexpr const char* PATH = "Settings/services.json";

    std::string attributionDevKey;  // 22 letters and digits
    std::string appleAppId;         // 10 decimal digits
    std::string mediationSdkKey;    // 86 of letters, digits, '-' and '_'
    std::string interstitialUnitId; // 16 lowercase hex digits each
    std::string rewardedUnitId;
    std::string bannerUnitId;
    std::string appOpenUnitId;      // "ca-app-pub-", 16 digits, "/", 10 digits
    std::string testDeviceId;       // 32 uppercase hex digits; optional
    // Developer switches, for play-testing only; all off in a shipped file.
    bool localInterstitial = false;  // "developer": {"localInterstitial": true}: creative levels stand in for interstitials

    // From the resources' settings file; a missing file gives all-empty settings.
    static ServiceSettings Load();
    // From JSON text; `errors` names each rejected member (never its value).
    static ServiceSettings Parse(const std::string& text, std::vector<std::string>* errors);
};

}  // namespace Brindlo::Kestrun
