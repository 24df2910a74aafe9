#pragma once
namespace Brindlo::Engine {
class TypeRegistry;
}

namespace Brindlo::Kestrun {

// Registers every component type of the game, so content can name them.
void RegisterGameTypes(Engine::TypeRegistry& types);
// The popups' and small widgets' share of it.
void RegisterPopupGameTypes(Engine::TypeRegistry& types);

}  // namespace Brindlo::Kestrun
