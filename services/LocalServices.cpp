/*
 * Builds the local implementations of the ad, analytics, attribution, social, review, notification
 * and localisation services and registers each with the engine under its platform interface.
 * Shared parts come first: the courier, the ad stage and the event store are created before the
 * services that take them in their constructors. Where a setting a service needs is empty, a null
 * implementation is registered instead, so the interface is provided either way. The returned
 * struct keeps the concrete objects, and its Flush passes on to the two stores.
 */
#include "services/LocalServices.h"

#include "platform/engine/core/EngineOptions.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/analytics.h"
#include "platform/services/app_open_ads.h"
#include "platform/services/attribution.h"
#include "platform/engine.h"
#include "platform/services/notifications.h"
#include "platform/services/review.h"
#include "platform/services/social.h"
#include "services/local/AdStage.h"
#include "services/local/Courier.h"
#include "services/local/EventStore.h"
#include "services/local/LocalAdMediation.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAppOpenAds.h"
#include "services/local/LocalNotifications.h"
#include "services/local/LocalSocial.h"
#include "services/null/NullServices.h"

namespace Brindlo::Services {

// Either store may be null, as in a LocalServices that was never filled in; it is then skipped.
void LocalServices::Flush() const {
    if (events) events->Flush();
    if (notifications) notifications->Flush();
}

LocalServices ProvideLocalServices(Engine::Engine& engine, const LocalServiceSettings& settings, WallClock clock) {
    using namespace Platform;
    LocalServices s;
    const auto& dataDir = engine.Options().dataDir;
    s.courier = Courier::Create(engine);
    s.adStage = std::make_shared<AdStage>(engine);

    std::string error;
    s.events = EventStore::Open(dataDir, clock, &error);
    if (!s.events) {
        // The game goes on; what it reports is kept for this run only.
        Engine::Log::Error("local services: " + error + "; events are kept in memory");
        // The empty path asks for a store without a file. No error pointer is passed, since the
        // reason for the fallback is already logged.
        s.events = EventStore::Open({}, clock, nullptr);
    }
    // Comes after the fallback, so the per-frame commit gets whichever store is in use.
    CommitEventsEveryFrame(engine, s.events);
    s.notifications = LocalNotificationService::Open(dataDir, s.courier, settings, clock, &error);
    if (!s.notifications) {
        Engine::Log::Error("local services: " + error + "; notifications are kept in memory");
        s.notifications = LocalNotificationService::Open({}, s.courier, settings, clock, nullptr);
    }

    // Without an SDK key `s.adMediation` stays null although the engine has an IAdMediation, so
    // users of the struct must check it.
    if (!settings.mediationSdkKey.empty()) {
        s.adMediation = std::make_shared<LocalAdMediation>(engine, s.courier, s.adStage, settings);
        engine.ProvideService<IAdMediation>(s.adMediation);
    } else {
        engine.ProvideService<IAdMediation>(MakeNullAdMediation(engine.MainThread()));
    }
    s.secondAdNetwork = std::make_shared<LocalSecondAdNetwork>(engine, s.events);
    engine.ProvideService<ISecondAdNetwork>(s.secondAdNetwork);
    engine.ProvideService<IAdOverlay>(s.adStage);

    if (!settings.appOpenUnitId.empty()) {
        s.appOpenAds = std::make_shared<LocalAppOpenAds>(engine, s.courier, s.adStage, settings, clock);
        engine.ProvideService<IAppOpenAds>(s.appOpenAds);
    } else {
        engine.ProvideService<IAppOpenAds>(MakeNullAppOpenAds(engine.MainThread()));
    }
    // The notifier reports only changes, so a cold-start report needs Background as the starting
    // state. With the setting on and the window focused, it goes from Background to Foreground and
    // reports once; with the setting off, it starts in Foreground and reports nothing. An
    // unfocused window starts in Background either way.
    const bool coldStartReport = settings.appOpen.foregroundAtColdStart;
    s.appState = std::make_shared<LocalAppStateNotifier>(
        s.courier, coldStartReport || !engine.HasFocus() ? AppState::Background : AppState::Foreground);
    if (coldStartReport && engine.HasFocus()) s.appState->Report(AppState::Foreground);
    engine.ProvideService<IAppStateNotifier>(s.appState);
    engine.AddSystem<FocusWatcher>(Engine::FramePhase::Input, engine, s.appState);

    s.analytics = std::make_shared<LocalAnalytics>(engine, s.courier, s.events, settings);
    engine.ProvideService<IAnalytics>(s.analytics);
    s.remoteConfig = std::make_shared<LocalRemoteConfig>(engine, s.courier, s.events, settings, clock);
    engine.ProvideService<IRemoteConfig>(s.remoteConfig);

    // Both values are needed: a dev key with an empty app id still gets the null service.
    if (!settings.attributionDevKey.empty() && !settings.appleAppId.empty()) {
        s.attribution = std::make_shared<LocalAttribution>(engine, s.courier, s.events, settings);
        engine.ProvideService<IAttribution>(s.attribution);
    } else {
        engine.ProvideService<IAttribution>(MakeNullAttribution());
    }

    s.social = std::make_shared<LocalSocialPlatform>(engine, s.courier, s.events, settings);
    engine.ProvideService<ISocialPlatform>(s.social);
    s.review = std::make_shared<LocalReviewService>(engine, s.courier, s.events, settings);
    engine.ProvideService<IReviewService>(s.review);
    // The same object serves both interfaces, so the overlay shows the sheet of a launch requested
    // through IReviewService.
    engine.ProvideService<IReviewOverlay>(s.review);

    engine.ProvideService<INotificationService>(s.notifications);
    engine.AddSystem<NotificationClock>(Engine::FramePhase::Input, s.notifications);
    s.localization = std::make_shared<LocalLocalization>(settings.notifications.language);
    engine.ProvideService<ILocalization>(s.localization);
    return s;
}

// Takes the settings from the engine and leaves the clock at its default.
LocalServices ProvideLocalServices(Engine::Engine& engine) {
    return ProvideLocalServices(engine, LocalServiceSettings::Load(engine));
}

}  // namespace Brindlo::Services
