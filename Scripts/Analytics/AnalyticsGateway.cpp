/*
 * Runs the analytics start-up as a chain. InitializeAnalytics asks the service for a dependency
 * check, and the answer arrives in OnDependenciesChecked, which sets up collection, starts the
 * remote configs and then writes the ready flag on the game manager. GameAnalytics reads that flag
 * before it sends its gated events, so those are dropped until the chain has finished.
 */
#include "Scripts/Analytics/AnalyticsGateway.h"

#include "Scripts/GameConfig/RemoteConfigsManager.h"
#include "Scripts/GameManager.h"
#include "platform/services/analytics.h"
#include "platform/engine.h"

namespace Brindlo::Analytics {
namespace {

Platform::IAnalytics* AnalyticsService() {
    auto* engine = Engine::Engine::TryInstance();
    return engine ? engine->Service<Platform::IAnalytics>() : nullptr;
}

void SetAnalyticsReady(bool ready) {
    if (auto* game = Kestrun::GameManager::instance.Get()) game->analyticsAppIsReady = ready;
}

}  // namespace

// The provider's own log level is not part of our service interface: its
// diagnostics reach the engine log, whose level the app sets.
void AnalyticsGateway::InitializeAnalytics(bool) {
    auto* analytics = AnalyticsService();
    if (!analytics) {
        SetAnalyticsReady(false);
        return;
    }
    analytics->CheckDependencies(&AnalyticsGateway::OnDependenciesChecked);
}

void AnalyticsGateway::OnDependenciesChecked(bool available) {
    if (available) {
        InitAnalyticsParams();
        Config::RemoteConfigsManager::Instance().InitRemoteDefaultConfigs();
    }
    // Written last, so no gated event goes out before collection is on and the user id is set. A
    // negative answer writes false and skips the config step.
    SetAnalyticsReady(available);
}

void AnalyticsGateway::InitAnalyticsParams() {
    auto* engine = Engine::Engine::TryInstance();
    auto* analytics = AnalyticsService();
    if (!engine || !analytics) return;
    analytics->SetCollectionEnabled(true);
    analytics->SetUserId(engine->DeviceId());
}

}  // namespace Brindlo::Analytics
