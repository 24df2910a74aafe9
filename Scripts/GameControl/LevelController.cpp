/*
 * Keeps track of a level's current stage and starts its clips. GameOn clears the stage id and
 * fires the start event. A stage's OnStartStage later writes its own id here, and StartPlayLevel
 * looks that id up in the stage list to play the intro. Stages add themselves to the list as they
 * are created.
 */
#include "Scripts/GameControl/LevelController.h"

#include "Scripts/GameControl/ChainGuard.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameControl/StageController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/TaskUtil.h"

namespace Brindlo::Kestrun {

void LevelController::Describe(Engine::TypeBuilder<LevelController>& t) {
    t.Field("cameraLevel", &LevelController::cameraLevel)
        .Field("lstStageController", &LevelController::lstStageController)
        .Field("countStageShowInLevel", &LevelController::countStageShowInLevel)
        .Field("storyActionClip", &LevelController::storyActionClip)
        .Field("eventStartCallStage", &LevelController::eventStartCallStage)
        .Method("GameOn", &LevelController::GameOn)
        .Method("StartPlayLevel", &LevelController::StartPlayLevel)
        .Method("StartStoryAction", &LevelController::StartStoryAction);
}

void LevelController::OnCreate() {
    // Creative levels carry their own controller on the root; its type joins with them.
    const auto* creative = GetEngine().Types().Find("LevelCreativeController");
    isCreativeLevel = false;
    // With no such type registered the loop does not run and the flag stays false. Stages read the
    // flag when they show their options.
    for (std::size_t i = 0; creative && i < Owner().ComponentCount(); ++i)
        if (Owner().ComponentAt(i).TypeName() == creative->name) isCreativeLevel = true;
}

void LevelController::OnStart() { TaskUtil::Schedule(*this, [this] { FitCameraToScreen(); }, 0.01f); }

void LevelController::FitCameraToScreen() {
    auto* game = GameManager::instance.Get();
    if (auto* camera = cameraLevel.Get(); camera && game) camera->orthographicSize = game->mainCameraOrthographicSize;
}

void LevelController::GameOn() {
    // Cleared before the event fires: a stage started from within the event sets its id at once,
    // and clearing afterwards would wipe it.
    currentStageId = -1;
    ChainGuard::Fire(eventStartCallStage, *this, "eventStartCallStage");
}

StageController* LevelController::FindStage(int stageId) const {
    for (auto& stage : lstStageController)
        if (stage && stage->id == stageId) return stage.Get();
    return nullptr;
}

void LevelController::StartPlayLevel() {
    if (auto* stage = FindStage(currentStageId)) stage->StartIntroClip();
}

void LevelController::StartStoryAction() {
    // A clip of any other type is ignored without a message.
    if (auto* clip = storyActionClip.Get(); clip && clip->clipType == ClipType::StoryAction) clip->OnPlayClip();
}

}  // namespace Brindlo::Kestrun
