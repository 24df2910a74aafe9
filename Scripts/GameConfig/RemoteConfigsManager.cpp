#include "Scripts/GameConfig/RemoteConfigsManager.h"

namespace Brindlo::Config {

std::unique_ptr<RemoteConfigsManager> RemoteConfigsManager::instance;

RemoteConfigsManager& RemoteConfigsManager::Instance() {
    if (!instance) instance = std::make_unique<RemoteConfigsManager>();
    return *instance;
}

}  // namespace Brindlo::Config
