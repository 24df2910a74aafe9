#pragma once
// The local stand-ins for every outside service, installed into an engine. They
// run inside the game's own process (there is nothing to start separately), work
// offline, keep what they record in the engine's data folder, and answer on the
// engine's unscaled clock so a headless run with a fixed seed replays exactly.
// docs/services.md describes each one and its settings.
#include <memory>

#include "services/Overlays.h"
#include "services/local/Common.h"
#include "services/local/LocalSettings.h"

namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Services {

class AdStage;
class Courier;
class EventStore;
class LocalAdMediation;
class LocalAnalytics;
class LocalAppOpenAds;
class LocalAppStateNotifier;
class LocalAttribution;
class LocalLocalization;
class LocalNotificationService;
class LocalRemoteConfig;
class LocalReviewService;
class LocalSecondAdNetwork;
class LocalSocialPlatform;

// The installed stand-ins, for front ends, bots and tests that want more than the
// platform interfaces offer. A keyed service that is off (its key is missing or
// malformed) is null here, and a null stand-in answers in its place.
struct LocalServices {
    std::shared_ptr<Courier> courier;
    std::shared_ptr<AdStage> adStage;  // also Service<IAdOverlay>
    std::shared_ptr<EventStore> events;
    std::shared_ptr<LocalAdMediation> adMediation;
    std::shared_ptr<LocalSecondAdNetwork> secondAdNetwork;
    std::shared_ptr<LocalAppOpenAds> appOpenAds;
    std::shared_ptr<LocalAppStateNotifier> appState;
    std::shared_ptr<LocalAnalytics> analytics;
    std::shared_ptr<LocalRemoteConfig> remoteConfig;
    std::shared_ptr<LocalAttribution> attribution;
    std::shared_ptr<LocalSocialPlatform> social;
    std::shared_ptr<LocalReviewService> review;  // also Service<IReviewOverlay>
    std::shared_ptr<LocalNotificationService> notifications;
    std::shared_ptr<LocalLocalization> localization;

    // Waits until the stores have written everything handed to them so far.
    void Flush() const;
};

// Installs every stand-in as the engine's service of its platform interface and
// adds the frame systems they need. Once per engine, before the game starts.
// `clock` stands in for the wall clock (tests); empty: the system clock.
LocalServices ProvideLocalServices(Engine::Engine& engine, const LocalServiceSettings& settings, WallClock clock = {});
// The same with the settings of the engine's resources (Settings/services.json);
// what is wrong in them is logged, never a key's value.
LocalServices ProvideLocalServices(Engine::Engine& engine);

}  // namespace Brindlo::Services
