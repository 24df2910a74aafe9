#pragma once
// Settings of the local stand-ins: the services' keys and unit ids, and how each
// stand-in behaves (latencies, fill, failures). They come from the resources'
// Settings/services.json: the keys at the top level (shared with the game), the
// behaviour under "local". Every member has a default; see docs/services.md.
#include <string>
#include <vector>

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Services {

struct FullscreenUnitSettings {
    double fillRate = 1.0;         // chance, 0 to 1, that a load fills
    double loadLatency = 1.5;      // seconds of unscaled time
    double displaySeconds = 5.0;   // on screen before it closes by itself
    double displayFailRate = 0.0;  // chance, 0 to 1, that a show fails to display
    double revenue = 0.0025;       // US dollars per impression
};

struct BannerSettings {
    double fillRate = 1.0;
    double loadLatency = 1.0;
    double refreshSeconds = 30.0;  // reload period; 0: never reloads
    double revenue = 0.0004;
    double heightDp = 50.0;
    double dpScale = 0.0;  // pixels per dp; 0: the screen width over 360 dp
};

struct AdMediationSettings {
    bool fail = false;  // every load fails with failErrorCode
    bool hasUserConsent = false;
    double initLatency = 0.5;
    std::string networkName = "Local Demand";
    int offlineErrorCode = -1009;  // -1009 (no network) or -1000 (network error)
    int failErrorCode = -1000;
    int noFillErrorCode = 204;
    FullscreenUnitSettings interstitial;
    FullscreenUnitSettings rewarded{1.0, 2.0, 15.0, 0.0, 0.01};
    std::string rewardLabel = "coins";
    int rewardAmount = 1;
    BannerSettings banner;
};

struct AppOpenSettings {
    bool fail = false;  // every load fails with an internal error
    double initLatency = 0.3;
    double fillRate = 1.0;
    double loadLatency = 1.0;
    double displaySeconds = 4.0;
    double displayFailRate = 0.0;
    double expiryHours = 4.0;  // wall-clock age at which a loaded ad no longer shows
    long long revenueMicros = 1500;
    std::string currencyCode = "USD";
    bool foregroundAtColdStart = false;  // report Foreground once when the game starts
};

struct AnalyticsSettings {
    bool fail = false;  // dependencies unavailable; nothing is recorded
    double dependencyLatency = 0.2;
};

struct RemoteConfigSettings {
    bool fail = false;                              // every fetch fails
    std::string server = "Settings/remote_config.json";  // relative: to the resources folder
    double fetchLatency = 1.0;
    double activateLatency = 0.0;
    double cacheExpirySeconds = 0.0;  // a fetch younger than this answers from the cache
};

struct AttributionSettings {
    bool fail = false;  // requests are refused (status 503); nothing is recorded
    double responseLatency = 0.4;
};

struct SocialSettings {
    bool fail = false;  // initialisation never completes
    double initLatency = 0.3;
};

struct ReviewSettings {
    bool fail = false;  // the flow is refused
    double requestLatency = 0.6;
    double overlaySeconds = 3.0;  // the rating sheet stays up this long
};

struct NotificationSettings {
    bool fail = false;  // the player has switched notifications off: nothing is scheduled
    std::string language = "en";
};

struct LocalServiceSettings {
    static constexpr const char* PATH = "Settings/services.json";

    // Keys and ids, each checked for its form; a malformed or missing one is left
    // empty and the service it belongs to stays off.
    std::string mediationSdkKey;     // 86 of letters, digits, '-' and '_'
    std::string interstitialUnitId;  // 16 lowercase hex digits each
    std::string rewardedUnitId;
    std::string bannerUnitId;
    std::string appOpenUnitId;  // "ca-app-pub-", 16 digits, "/", 10 digits
    std::string testDeviceId;   // 32 uppercase hex digits
    std::string attributionDevKey;  // 22 letters and digits
    std::string appleAppId;         // 10 decimal digits

    AdMediationSettings adMediation;
    AppOpenSettings appOpen;
    AnalyticsSettings analytics;
    RemoteConfigSettings remoteConfig;
    AttributionSettings attribution;
    SocialSettings social;
    ReviewSettings review;
    NotificationSettings notifications;

    // From JSON text. `problems` gets one line per rejected or missing member,
    // naming the member and never its value.
    static LocalServiceSettings Parse(const std::string& text, std::vector<std::string>* problems);
    // From the engine's resources; each problem is logged. A missing file gives
    // the defaults with every keyed service off.
    static LocalServiceSettings Load(Engine::Engine& engine);

    // Turns on every stand-in's `fail` switch: loads, fetches, requests and
    // initialisations fail as each one's switch describes.
    void FailEveryService();
};

}  // namespace Brindlo::Services
