#include "Scripts/GameTypes.h"

#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/Review/ReviewClient.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

void RegisterGameTypes(Engine::TypeRegistry& types) {
    types.Register<GameConfigManager>("GameConfigManager");
    types.Register<GameManager>("GameManager");
    types.Register<ReviewClient>("ReviewClient");
}

}  // namespace Brindlo::Kestrun
