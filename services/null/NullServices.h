#pragma once
#include <memory>

namespace Brindlo::Engine {
class Engine;
class MainThreadQueue;
}  // namespace Brindlo::Engine

namespace Brindlo::Platform {
class IAdMediation;
class IAppOpenAds;
class IAttribution;
}  // namespace Brindlo::Platform

namespace Brindlo::Services {

// Stand-ins that answer like a device with every outside service present but
// idle: mediation and app-open ads initialise and never fill, analytics reports
// itself unavailable, the review flow is refused, notifications go nowhere.
// Answers come through the engine's main-thread queue, as real service callbacks do.
void ProvideNullServices(Engine::Engine& engine);

// Single null stand-ins, for a local service that is off.
std::shared_ptr<Platform::IAdMediation> MakeNullAdMediation(Engine::MainThreadQueue& mainThread);
std::shared_ptr<Platform::IAppOpenAds> MakeNullAppOpenAds(Engine::MainThreadQueue& mainThread);
std::shared_ptr<Platform::IAttribution> MakeNullAttribution();

}  // namespace Brindlo::Services
