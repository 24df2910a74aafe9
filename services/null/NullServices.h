#pragma once
namespace Brindlo::Engine {
class Engine;
}

namespace Brindlo::Services {

// Stand-ins that answer like a device with every outside service present but
// idle: mediation initialises and never fills, analytics reports itself
// unavailable, the review flow is refused. Answers come through the engine's
// main-thread queue, as real service callbacks do.
void ProvideNullServices(Engine::Engine& engine);

}  // namespace Brindlo::Services
