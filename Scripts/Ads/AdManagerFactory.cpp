/*
 * Binds the abstract ad manager to MaxAdManager, one instance per engine session.
 */
#include "Scripts/Ads/AdManagerFactory.h"

#include "Scripts/Ads/MaxAdManager.h"
#include "platform/engine.h"

namespace Brindlo::Ads {

AAdManager& AdManagerFactory::GetAdManager() { return Engine::Engine::Instance().Session<MaxAdManager>(); }

}  // namespace Brindlo::Ads
