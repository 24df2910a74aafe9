#pragma once
#include <memory>

#include "Scripts/Ads/AAdManager.h"

namespace Brindlo::Ads {

// The one ad manager of the process, created on first use and never replaced.
class AdManagerFactory {
public:
    static AAdManager& GetAdManager();

private:
    static std::unique_ptr<AAdManager> adManager;
};

}  // namespace Brindlo::Ads
