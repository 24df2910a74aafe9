#pragma once
#include "Scripts/Ads/AAdManager.h"

namespace Brindlo::Ads {

// The one ad manager of the running engine's session, created on first use and
// never replaced while that engine lives.
class AdManagerFactory {
public:
    static AAdManager& GetAdManager();
};

}  // namespace Brindlo::Ads
