#include "Scripts/UI/Popup/WinPopup.h"

#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/Level/LevelManager.h"

namespace Brindlo::Kestrun {

void WinPopup::OnNextLevel() {
    OnClose();
    auto* play = GamePlayController::instance.Get();
    if (play && play->SelectLevel(nextLevelId))
        if (auto* levels = LevelManager::instance.Get()) levels->UpdateCurrentLevel(nextLevelId);
}

}  // namespace Brindlo::Kestrun
