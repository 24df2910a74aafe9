#pragma once
#include "platform/engine.h"

namespace Brindlo::Kestrun {

// The game's UI components (and the UI toolkit's own types) for content.
void RegisterUiGameTypes(Engine::TypeRegistry& types);

}  // namespace Brindlo::Kestrun
