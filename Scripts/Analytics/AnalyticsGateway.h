#pragma once

namespace Brindlo::Analytics {

// Starts the analytics service once the ad manager has initialised.
class AnalyticsGateway {
public:
    static void InitializeAnalytics(bool isProductionMode);
    static void InitAnalyticsParams();
};

}  // namespace Brindlo::Analytics
