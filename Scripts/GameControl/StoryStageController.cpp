/*
 * Decides which opening a level plays when its story stage starts. Creation links the component to
 * the LevelController on its parent object. The start handler then records this stage's id in that
 * level and fires one of two bound events, depending on whether the level's story counts as
 * watched.
 */
#include "Scripts/GameControl/StoryStageController.h"

#include "Scripts/GameControl/ChainGuard.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/Utils.h"

namespace Brindlo::Kestrun {

void StoryStageController::Describe(Engine::TypeBuilder<StoryStageController>& t) {
    t.Field("storyStartEvent", &StoryStageController::storyStartEvent)
        .Field("levelStartEvent", &StoryStageController::levelStartEvent)
        .Method("OnStartStage", &StoryStageController::OnStartStage);
}

void StoryStageController::OnCreate() {
    id = Utils::STORY_STAGE_ID;
    auto* parent = Owner().Parent();
    levelController = parent ? parent->GetComponent<LevelController>() : nullptr;
    if (!levelController) Engine::Log::ContentError(Owner().Name(), "", "the story stage must be a child of its level's root");
}

// With no level linked, neither event fires. The watched branch moves the game state to LevelIntro
// before firing, so listeners already see the new state.
void StoryStageController::OnStartStage() {
    LevelController* level = levelController.Get();
    if (!level) return;
    level->currentStageId = id;
    if (SectionSettings::HasWatchedStory(level->levelId)) {
        if (auto* game = GameManager::instance.Get()) game->currentState = GameState::LevelIntro;
        ChainGuard::Fire(levelStartEvent, *this, "levelStartEvent");
    } else {
        ChainGuard::Fire(storyStartEvent, *this, "storyStartEvent");
    }
}

}  // namespace Brindlo::Kestrun
