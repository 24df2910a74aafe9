/*
 * Shows one level in one of three looks and starts that level when it is tapped. UpdateDisplay
 * keeps the level in `levelData`, by which OnLevelSelected later judges the tap, so it has to run
 * first. A tap goes to the gameplay controller, then to the level manager, and ends by closing the
 * popup held in `levelsPopup`.
 */
#include "Scripts/UI/UILevelItem.h"

#include <cstdio>

#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/UI/UILevelsPopup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

namespace {
// Pads to at least two digits: 5 gives "05", while 100 stays "100".
std::string TwoDigits(int number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", number);
    return buffer;
}
void Show(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
}  // namespace

void UILevelItem::Describe(Engine::TypeBuilder<UILevelItem>& t) {
    t.Field("lockedComponent", &UILevelItem::lockedComponent)
        .Field("inProgressComponent", &UILevelItem::inProgressComponent)
        .Field("doneComponent", &UILevelItem::doneComponent)
        .Field("inProgressTitle", &UILevelItem::inProgressTitle)
        .Field("doneTitle", &UILevelItem::doneTitle)
        .Method("OnLevelSelected", &UILevelItem::OnLevelSelected);
}

void UILevelItem::UpdateDisplay(const Level& data) {
    levelData = data;
    const bool inProgress = data.inProgress;
    // In progress wins over unlocked, so exactly one of the three looks is chosen.
    const bool done = !inProgress && data.unlocked;
    Show(inProgressComponent, inProgress);
    Show(doneComponent, done);
    Show(lockedComponent, !inProgress && !done);
    if (inProgress) {
        // Ids count from 0 and titles from 1, so id 4 reads "05".
        if (auto* title = inProgressTitle.Get()) title->text = TwoDigits(data.id + 1);
        if (auto* look = inProgressComponent.Get())
            Engine::Tweens::Scale(*look, 1.15f, 1.0f).SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Yoyo);
    } else if (done) {
        if (auto* title = doneTitle.Get()) title->text = TwoDigits(data.id + 1);
    }
}

void UILevelItem::OnLevelSelected() {
    auto* game = GameManager::instance.Get();
    const int current = game ? game->levelData.current : -1;
    if (levelData.id != current) {
        if (!levelData.unlocked && !levelData.inProgress) return;  // locked: the list stays open
        // The current level changes only when SelectLevel accepts; the popup closes even if it
        // refuses.
        if (auto* play = GamePlayController::instance.Get(); play && play->SelectLevel(levelData.id))
            if (auto* levels = LevelManager::instance.Get()) levels->UpdateCurrentLevel(levelData.id);
    }
    if (auto* popup = levelsPopup.Get()) popup->OnClose();
}

}  // namespace Brindlo::Kestrun
