#include "Scripts/Analytics/AnalyticsGateway.h"

#include "Scripts/GameManager.h"
#include "platform/analytics.h"
#include "platform/engine.h"

namespace Brindlo::Analytics {

void AnalyticsGateway::InitializeAnalytics(bool) {
    auto* analytics = Engine::Engine::Instance().Service<Platform::IAnalytics>();
    if (!analytics) return;
    analytics->CheckDependencies([](bool available) {
        if (available) InitAnalyticsParams();
        if (auto* game = Kestrun::GameManager::instance.Get()) game->analyticsAppIsReady = available;
    });
}

void AnalyticsGateway::InitAnalyticsParams() {
    Engine::Engine& engine = Engine::Engine::Instance();
    if (auto* analytics = engine.Service<Platform::IAnalytics>()) {
        analytics->SetCollectionEnabled(true);
        analytics->SetUserId(engine.DeviceId());
    }
}

}  // namespace Brindlo::Analytics
