/*
 * Drives the story from one clip to the next. Starting a clip sets the game state and fires its
 * bound event; ending it branches on clipType into stage buttons, menu, level start or a result.
 * Pass and fail clips signal the result at once and settle it half a second later. A passed stage
 * with a successor goes to GamePlayController::HandleFinishStage, and the StartNextStageEvent that
 * answers it comes back to OnNextStage, which opens the stage if the id is this clip's own.
 */
#include "Scripts/GameControl/ClipController.h"

#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/Framework/SoundController.h"
#include "Scripts/GameControl/ChainGuard.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/StageController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/TaskUtil.h"
#include "Scripts/UI/Menu.h"

namespace Brindlo::Kestrun {
namespace {
// Takes the clip as a member pointer, so it is read only once the sound controller is known to
// exist; without one the effect is skipped.
void PlayEffect(SoundController::AudioClip SoundController::*clip, float volume) {
    if (auto* sound = SoundController::instance.Get()) sound->PlaySfxFromList(sound->*clip, volume);
}
}  // namespace

void ClipController::Describe(Engine::TypeBuilder<ClipController>& t) {
    t.Field("id", &ClipController::id)
        .Field("clipType", &ClipController::clipType)
        .Field("nextStage", &ClipController::nextStage)
        .Field("isFadeNextStage", &ClipController::isFadeNextStage)
        .Field("isSaveHim", &ClipController::isSaveHim)
        .Field("eventStartCall", &ClipController::eventStartCall)
        .Method("OnPlayClip", &ClipController::OnPlayClip)
        .Method("OnEndClip", &ClipController::OnEndClip);
}

// Looks at the direct parent only. With no StageController there, StageIndex counts the stage as 0
// and a stage intro ends in a content error.
void ClipController::OnCreate() {
    if (auto* parent = Owner().Parent()) curentStageController = parent->GetComponent<StageController>();
}

void ClipController::OnEnable() {
    if (!nextStage) return;
    subscriptions.Add<&ClipController::OnNextStage>(Signals::Get<StartNextStageEvent>(), this);
    // Remembers that the subscription was made, so OnDisable ends it even if nextStage has changed
    // since.
    listening = true;
}

void ClipController::OnDisable() {
    if (!listening) return;
    subscriptions.End();
    listening = false;
}

// The state is set before the bound event fires, so whatever the event starts already sees the new
// state.
void ClipController::OnPlayClip() {
    auto* game = GameManager::instance.Get();
    if (clipType == ClipType::LevelIntro && game) game->currentState = GameState::LevelIntro;
    if (clipType == ClipType::StoryIntro) {
        if (game) game->currentState = GameState::StoryIntro;
        // Read at the end of a level intro clip, which then starts the level instead of showing
        // the main menu.
        if (auto* play = GamePlayController::instance.Get()) play->SetHasPlayedStoryIntro(true);
    }
    ChainGuard::Fire(eventStartCall, *this, "eventStartCall");
}

// Removing a level ends its running actions, and their chains may still reach a
// clip's end in that frame; the level that replaced it must not be driven by them.
bool ClipController::InRemovedLevel() const {
    // Starts at the clip's own object and climbs to the root, so a destroyed mark on the level
    // root is enough.
    for (const Engine::SceneObject* object = &Owner(); object; object = object->Parent())
        if (object->IsDestroyed()) return true;
    return false;
}

void ClipController::OnEndClip() {
    if (InRemovedLevel()) return;
    auto* play = GamePlayController::instance.Get();
    auto* menu = Menu::instance.Get();
    switch (clipType) {
        case ClipType::StageIntro:
            if (auto* stage = curentStageController.Get()) stage->OnShowItemButtonEndIntro();
            else Engine::Log::ContentError(Owner().Name(), "", "a stage intro clip must be a child of its stage");
            PlayEffect(&SoundController::Ding, 1);
            break;
        case ClipType::Pass:
            Signals::Get<ChangeProgressBarEvent>().Dispatch(ProgressBarItemType::Pass);
            Signals::Get<ChooseSuccessItem>().Dispatch(id);
            if (nextStage) PlayEffect(&SoundController::StageSuccess, 1.3f);
            // The signals above go out now, but logging and the move to the next stage wait 0.5 s.
            TaskUtil::Schedule(*this, [this] { InvokeOnSuccess(); }, 0.5f);
            break;
        case ClipType::Fail:
            Signals::Get<ChangeProgressBarEvent>().Dispatch(ProgressBarItemType::Fail);
            Signals::Get<ChooseFailItem>().Dispatch(id);
            TaskUtil::Schedule(*this, [this] { InvokeOnFail(); }, 0.5f);
            break;
        case ClipType::LevelIntro:
            if (play && play->HasPlayedStoryIntro()) {
                // Uses the flag up, so one story intro lets one level intro lead straight into
                // play.
                play->SetHasPlayedStoryIntro(false);
                play->StartPlayCurrentLevel();
            } else if (menu) {
                menu->OnShowMain();
            }
            break;
        case ClipType::StoryIntro:
            if (menu) menu->OnShowMain();
            break;
        case ClipType::StoryAction:
            if (play) play->SetWatchedIntroEp();
            break;
    }
}

// Logs first, then chooses the way on. With a next stage the internet check is skipped; without
// one the level is won, at once or after the connection is back.
void ClipController::InvokeOnSuccess() {
    LogStagePlayed(true);
    LogStageCompletion();
    auto* play = GamePlayController::instance.Get();
    if (!play) return;
    StageController* next = nextStage.Get();
    // ContinueProcessStageWon takes an id of 0 or less as no stage left, hence -1.
    play->SetNextStageId(next ? next->id : -1);
    if (next) {
        Signals::Get<StopAnimationEvent>().Dispatch();
        play->HandleFinishStage(next->id);
        return;
    }
    if (play->ShouldCheckInternet())
        play->ActivateCheckInternetMode(isSaveHim);
    else
        play->ContinueProcessStageWon(isSaveHim);
}

void ClipController::InvokeOnFail() {
    LogStagePlayed(false);
    Signals::Get<LoseEvent>().Dispatch(isSaveHim);
}

// Both parts count from 0, so 11 lifts each by one: current 2 and stage id 3 give 20 + 3 + 11 =
// 34. Stage ids must stay within 0 to 9 for indexes to be unique, since id 10 of level 0 gives 21,
// the same as id 0 of level 1.
int ClipController::StageIndex() const {
    auto* game = GameManager::instance.Get();
    const StageController* stage = curentStageController.Get();
    return (game ? game->levelData.current : 0) * 10 + (stage ? stage->id : 0) + 11;
}

void ClipController::LogStagePlayed(bool isSuccess) {
    auto* game = GameManager::instance.Get();
    if (!game) return;
    int index = StageIndex();
    // A stage is reported on its first result only. With 23 stored, index 23 or lower returns
    // here, and 24 is logged and becomes the new mark.
    if (index <= game->levelData.playedStageIndex) return;
    game->levelData.playedStageIndex = index;
    Analytics::GameAnalytics::LogOptionChoosingToAttribution(index, isSuccess);
    game->SaveLevelData();
}

// Keeps a mark of its own that rises on success alone: failing stage 12 first moves
// playedStageIndex to 12, while maxStageIndex waits for the pass.
void ClipController::LogStageCompletion() {
    auto* game = GameManager::instance.Get();
    if (!game) return;
    int index = StageIndex();
    if (index <= game->levelData.maxStageIndex) return;
    game->levelData.maxStageIndex = index;
    game->SaveLevelData();
}

void ClipController::OnNextStage(int stageId) {
    StageController* next = nextStage.Get();
    if (!next || stageId != next->id) return;
    auto* menu = Menu::instance.Get();
    if (!isFadeNextStage || !menu) {
        ProcessNextStage();
        return;
    }
    menu->FadeInPanel(1);
    TaskUtil::Schedule(
        *this,
        [this] {
            // The menu is looked up again, as it may have gone during the 0.25 s wait.
            if (auto* m = Menu::instance.Get()) m->FadeOutPanel();
            ProcessNextStage();
        },
        0.25f);
}

// StartAnimationEvent is the counterpart of the StopAnimationEvent sent when the previous stage
// was passed.
void ClipController::ProcessNextStage() {
    if (auto* next = nextStage.Get()) next->OnStartStage();
    if (auto* menu = Menu::instance.Get()) menu->OnShowGame();
    Signals::Get<StartAnimationEvent>().Dispatch();
}

}  // namespace Brindlo::Kestrun
