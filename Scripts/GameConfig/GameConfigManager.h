#pragma once
#include "Scripts/GameConfig/GameConfig.h"
#include "Scripts/GameConfig/ServiceSettings.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

// Loads the design-time configuration once and keeps it for the session.
// Must be created before the game manager, which reads it.
class GameConfigManager : public Engine::Component {
public:
    static Engine::Ref<GameConfigManager> instance;
    static GameConfigManager* Instance() { return instance.Get(); }

    const Brindlo::Kestrun::GameConfig& GameConfig() const { return gameconfig; }
    const ServiceSettings& Services() const { return services; }
    void Load() { gameconfig = Brindlo::Kestrun::GameConfig::Load(); }

    static void Describe(Engine::TypeBuilder<GameConfigManager>&) {}

protected:
    void OnCreate() override;

private:
    Brindlo::Kestrun::GameConfig gameconfig;
    ServiceSettings services;
};

}  // namespace Brindlo::Kestrun
