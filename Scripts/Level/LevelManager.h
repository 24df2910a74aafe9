#pragma once
// The level list: which levels are unlocked and which one is current. It brings
// the saved level record into line with the configured level count at start.
#include <vector>

#include "Scripts/Level/Level.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class LevelManager : public Engine::Component {
public:
    static Engine::Ref<LevelManager> instance;

    bool unlockAllLevelForTest = false;

    const std::vector<Level>& Levels() const { return levels; }
    // Null until a level has been made current.
    const Level* CurrentLevel() const { return currentLevel >= 0 ? &levels[static_cast<std::size_t>(currentLevel)] : nullptr; }

    void Load();
    void UpdateCurrentLevel(int levelId);
    void UnlockLevel(int levelId);

    static void Describe(Engine::TypeBuilder<LevelManager>& t) {
        t.Field("unlockAllLevelForTest", &LevelManager::unlockAllLevelForTest);
    }

protected:
    void OnCreate() override;
    void OnStart() override { Load(); }
    void OnDestroy() override;

private:
    std::vector<Level> levels;
    int currentLevel = -1;  // index into levels; entries never move once built
};

}  // namespace Brindlo::Kestrun
