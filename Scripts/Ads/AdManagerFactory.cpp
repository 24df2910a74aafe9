#include "Scripts/Ads/AdManagerFactory.h"

#include "Scripts/Ads/MaxAdManager.h"

namespace Brindlo::Ads {

std::unique_ptr<AAdManager> AdManagerFactory::adManager;

AAdManager& AdManagerFactory::GetAdManager() {
    if (!adManager) adManager = std::make_unique<MaxAdManager>();
    return *adManager;
}

}  // namespace Brindlo::Ads
