/*
 * Rebuilds the level list at start from the configured count and the saved record, then tracks
 * which entry is current. Loading needs both the configuration and the game manager, and stops
 * with an error when either is absent. Changing the current level also saves it, while unlocking
 * touches only the list in memory.
 */
#include "Scripts/Level/LevelManager.h"

#include <algorithm>

#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameManager.h"
#include "Scripts/UI/Menu.h"

namespace Brindlo::Kestrun {

Engine::Ref<LevelManager> LevelManager::instance;

void LevelManager::OnCreate() { instance = this; }

void LevelManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void LevelManager::Load() {
    auto* config = GameConfigManager::Instance();
    auto* game = GameManager::instance.Get();
    if (!config || !game) {
        Engine::Log::Error("level list: no configuration or game manager in the scene");
        return;
    }
    const int count = config->GameConfig().levelCount;
    LevelData& record = game->levelData;
    currentLevel = -1;
    levels.clear();
    // With 30 levels this stores lastWin 28 and lastProcessing 29. The record is saved, so the
    // levels stay unlocked after the switch is turned off.
    if (unlockAllLevelForTest) {
        record.lastWin = count - 2;
        record.lastProcessing = count - 1;
        game->SaveLevelData();
    }
    // If 40 levels shrink to 30, a current of 39 becomes 29. The unlock mark needs no lowering,
    // since the loop below only compares ids against it.
    if (record.count != count) {
        record.count = count;
        record.current = std::min(record.current, count - 1);
        record.lastWin = std::min(record.lastWin, count - 1);
        game->SaveLevelData();
    }
    levels.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) levels.push_back(Level{i, false, i <= record.lastProcessing});
}

void LevelManager::UpdateCurrentLevel(int levelId) {
    // Choosing the level that is already current neither saves nor refreshes the popup.
    if (currentLevel >= 0 && levels[static_cast<std::size_t>(currentLevel)].id == levelId) return;
    if (currentLevel >= 0) levels[static_cast<std::size_t>(currentLevel)].inProgress = false;
    auto it = std::find_if(levels.begin(), levels.end(), [&](const Level& l) { return l.id == levelId; });
    if (it == levels.end()) return;
    currentLevel = static_cast<int>(it - levels.begin());
    it->inProgress = true;
    if (auto* menu = Menu::instance.Get()) menu->SetForceInitLevelPopup();
    if (auto* game = GameManager::instance.Get()) {
        game->levelData.current = levelId;
        game->SaveLevelData();
    }
}

void LevelManager::UnlockLevel(int levelId) {
    auto it = std::find_if(levels.begin(), levels.end(), [&](const Level& l) { return l.id == levelId; });
    if (it != levels.end()) it->Unlock();
}

}  // namespace Brindlo::Kestrun
