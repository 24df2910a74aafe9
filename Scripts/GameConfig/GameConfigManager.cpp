/*
 * Publishes itself as the shared instance, loads the game configuration and service settings, then
 * marks its owner persistent.
 */
#include "Scripts/GameConfig/GameConfigManager.h"

namespace Brindlo::Kestrun {

Engine::Ref<GameConfigManager> GameConfigManager::instance;

void GameConfigManager::OnCreate() {
    instance = this;
    gameconfig = Brindlo::Kestrun::GameConfig::Load();
    services = ServiceSettings::Load();
    Owner().MarkPersistent();
}

}  // namespace Brindlo::Kestrun
