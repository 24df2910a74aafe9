/*
 * Runs one stage of a level: it registers with the level, becomes the current stage, plays its
 * intro and offers its options in the stage popup. Options are shown shuffled, so each clip
 * carries an id that ties it to its place in the authored list. In a creative level the listed
 * stages take no clicks, and OnPlayPassClip makes the choice through the popup instead.
 */
#include "Scripts/GameControl/StageController.h"

#include "Scripts/GameControl/ChainGuard.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelCreativeController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/Utils.h"

namespace Brindlo::Kestrun {

void StageController::Describe(Engine::TypeBuilder<StageController>& t) {
    t.Field("id", &StageController::id)
        .Field("timeDelay", &StageController::timeDelay)
        .Field("lstChooseItem", &StageController::lstChooseItem)
        .Field("stageIntroClip", &StageController::stageIntroClip)
        .Field("eventStartClip", &StageController::eventStartClip)
        .Method("OnStartStage", &StageController::OnStartStage)
        .Method("StartIntroClip", &StageController::StartIntroClip)
        .Method("OnPlayPassClip", &StageController::OnPlayPassClip);
}

void StageController::OnCreate() {
    auto* parent = Owner().Parent();
    levelController = parent ? parent->GetComponent<LevelController>() : nullptr;
    // This is how FindStage comes to know the stage. If two stages share an id, the one registered
    // first is found.
    if (auto* level = levelController.Get()) level->lstStageController.push_back(this);
    else Engine::Log::ContentError(Owner().Name(), "", "a stage must be a child of its level's root");
    // Numbered before any shuffle: the third item's clip gets id 2 and keeps it wherever its
    // button appears.
    for (std::size_t i = 0; i < lstChooseItem.size(); ++i)
        if (auto* clip = lstChooseItem[i].clipControl.Get()) clip->id = static_cast<int>(i);
}

void StageController::OnStartStage() {
    // Set before the event, so a StartPlayLevel call in the chain already finds this stage.
    if (auto* level = levelController.Get()) level->currentStageId = id;
    ChainGuard::Fire(eventStartClip, *this, "eventStartClip");
}

void StageController::StartIntroClip() {
    if (auto* clip = stageIntroClip.Get(); clip && clip->clipType == ClipType::StageIntro) clip->OnPlayClip();
}

void StageController::OnShowItemButtonEndIntro() {
    auto shuffled = Utils::Shuffle(lstChooseItem);
    auto* menu = Menu::instance.Get();
    if (menu && menu->selectStagePopup) menu->selectStagePopup->OnInitListItemButton(shuffled);
    auto* play = GamePlayController::instance.Get();
    // Must follow the popup's setup above, so that clicks are turned off for the buttons just
    // made.
    if (play && play->currentLevel && play->currentLevel->isCreativeLevel) CheckDisableClickOptions();
}

void StageController::CheckDisableClickOptions() {
    auto* level = levelController.Get();
    auto* creative = level ? level->GetComponent<LevelCreativeController>() : nullptr;
    // Stages of a creative level that are not listed stay clickable, since nothing answers them
    // automatically.
    if (!creative || !creative->ListsStage(*this)) return;
    auto* menu = Menu::instance.Get();
    if (menu && menu->selectStagePopup) menu->selectStagePopup->DisableClick();
}

void StageController::OnPlayPassClip() {
    auto* menu = Menu::instance.Get();
    for (auto& item : lstChooseItem) {
        auto* clip = item.clipControl.Get();
        // The first pass clip decides and later ones are ignored. With none in the list, nothing
        // is chosen.
        if (!clip || clip->clipType != ClipType::Pass) continue;
        if (menu && menu->selectStagePopup) menu->selectStagePopup->OnPlayPassClip(clip->id);
        return;
    }
}

}  // namespace Brindlo::Kestrun
