#pragma once

namespace Brindlo::Analytics {

// Starts the analytics service once the ad manager has initialised; when the
// service reports itself available, the remote configuration fetch follows.
class AnalyticsGateway {
public:
    // Sets the game manager's analytics-ready flag when the dependency check answers.
    static void InitializeAnalytics(bool isProductionMode);
    static void InitAnalyticsParams();

private:
    static void OnDependenciesChecked(bool available);
};

}  // namespace Brindlo::Analytics
