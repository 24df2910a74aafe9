/*
 * Takes a level from its template to a win or a loss. Starting one replaces the old level, keeps a
 * snapshot of the new one and fires its start event; clips then report finished stages, which go
 * on directly or after an interstitial. gameStatus ties the late callbacks together: it decides
 * whether a hidden ad, a connection check, a win or a loss still counts. A restart replays the
 * same instance from the snapshot, while a reload builds a new one.
 */
#include "Scripts/GameControl/GamePlayController.h"

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameControl/LevelCreativeController.h"
#include "Scripts/GameControl/StageController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/Misc/TaskUtil.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/Utils.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

Engine::Ref<GamePlayController> GamePlayController::instance;

namespace {
// Falls back to a default-built configuration while no manager exists, so the interstitial rules
// have values to compare with.
const GameConfig& Config() {
    static const GameConfig defaults;
    auto* manager = GameConfigManager::Instance();
    return manager ? manager->GameConfig() : defaults;
}
}  // namespace

void GamePlayController::Describe(Engine::TypeBuilder<GamePlayController>& t) {
    t.Field("transParentLevel", &GamePlayController::transParentLevel)
        .Method("StartPlayCurrentLevel", &GamePlayController::StartPlayCurrentLevel)
        .Method("StartPlayStoryAction", &GamePlayController::StartPlayStoryAction)
        .Method("RestartCurrentLevel", &GamePlayController::RestartCurrentLevel)
        .Method("CheckInternetNow", &GamePlayController::CheckInternetNow)
        .Method("ReloadCurrentLevel", &GamePlayController::ReloadCurrentLevel);
}

void GamePlayController::OnStart() {
    // The first controller to start keeps the role; a second one leaves it alone.
    if (!instance) instance = this;
    freeStageCounter = FreeStageNum;
}

void GamePlayController::OnDestroy() {
    // A controller that never held the role must not clear it for the one that does.
    if (instance.Get() == this) instance = nullptr;
}

void GamePlayController::OnEnable() {
    subscriptions.Add<&GamePlayController::OnWin>(Signals::Get<WinEvent>(), this);
    subscriptions.Add<&GamePlayController::OnLose>(Signals::Get<LoseEvent>(), this);
    subscriptions.Add<&GamePlayController::OnLoadCurrentStage>(Signals::Get<StartCurrentStageEvent>(), this);
    adsHiddenEvent = &Signals::Get<FullscreenAdsHiddenEvent>();
    subscriptions.Add<&GamePlayController::OnFullscreenAdsHidden>(*adsHiddenEvent, this);
}

void GamePlayController::OnDisable() {
    subscriptions.End();
}

// ---- starting levels -----------------------------------------------------------------

bool GamePlayController::SelectLevel(int levelId) {
    // True means that a template was found. Without one the level now running stays in place and
    // the coming soon popup opens instead.
    if (auto levelTemplate = Utils::LoadLevelTemplate(levelId)) {
        StartLevelWithTemplate(*levelTemplate, levelId);
        return true;
    }
    if (auto* menu = Menu::instance.Get(); menu && menu->comingSoonPopup) menu->comingSoonPopup->OnOpen();
    return false;
}

void GamePlayController::StartLevelWithTemplate(const Engine::ObjectTemplate& levelTemplate, int levelId) {
    if (auto* menu = Menu::instance.Get()) menu->HideAllUI();
    // Must come before Instantiate: it destroys whatever hangs under the level parent, and the new
    // level is put under that same parent.
    RemoveLevel();
    Engine::SceneObject* root = GetEngine().GetResources().Instantiate(levelTemplate, transParentLevel.Get());
    // Left null when the root carries no LevelController; the methods that use the level test for
    // that and do nothing.
    currentLevel = root ? root->GetComponent<LevelController>() : nullptr;
    if (!currentLevel) {
        Engine::Log::ContentError(levelTemplate.Path() + ".json", "/components", "the level root has no LevelController");
        return;
    }
    currentLevel->levelId = levelId;
    // A story intro played before this level must not make its level intro skip the main menu.
    hasPlayedStoryIntro = false;
    // Captured before DoStartLevel, so the snapshot holds the level as built, untouched by its
    // start event. RestartCurrentLevel goes back to it.
    freshLevel_ = LevelSnapshot::Capture(*root);
    DoStartLevel();
}

// False means nothing was started, and the caller has to go on to the next level itself.
bool GamePlayController::StartLevelCreativeInters(int nextLevelId) {
    auto* cross = Ads::CrossAdManager::instance.Get();
    auto creativeTemplate = cross ? cross->GetRandomCreativeLevelGO() : nullptr;
    if (!creativeTemplate) {
        Engine::Log::Warning("no creative level to show; the next level follows at once");
        return false;
    }
    // Stored before the creative level starts, so the id is already there for whatever its start
    // event runs.
    LevelCreativeData::SetNextLevelId(nextLevelId);
    StartLevelWithTemplate(*creativeTemplate, CreativeLevelId);
    if (auto* game = GameManager::instance.Get()) game->SetLastTimeShowIntersAds();
    return true;
}

// Shared by a first start and a restart, so the stage id and the status are both reset here.
void GamePlayController::DoStartLevel() {
    LevelController* level = currentLevel.Get();
    if (!level) return;
    Signals::Get<ShowProgressBarEvent>().Dispatch(level->countStageShowInLevel, level->levelId);
    // After a loss the status is still Lose, and OnLose would ignore the next loss if this did not
    // put it back.
    gameStatus = GameStatus::Playing;
    level->currentStageId = Utils::INIT_STAGE_ID;
    level->eventStartCallStage.Invoke();
}

void GamePlayController::RemoveLevel() {
    Engine::SceneObject* parent = transParentLevel.Get();
    if (!parent) return;
    // Goes from the last child to the first, so that removing one cannot shift an index still to
    // be visited. With no children the loop body never runs.
    for (std::size_t i = parent->ChildCount(); i-- > 0;) GetScene().Destroy(parent->Child(i));
}

void GamePlayController::StartPlayCurrentLevel() {
    LevelController* level = currentLevel.Get();
    if (!level) return;
    // OnWin and OnLose ignore their signals in any other state, so results count from here on.
    // StartPlayStoryAction leaves the state as it is.
    if (auto* game = GameManager::instance.Get()) game->currentState = GameState::GamePlay;
    if (auto* menu = Menu::instance.Get()) menu->OnShowGame();
    level->StartPlayLevel();
}

void GamePlayController::StartPlayStoryAction() {
    LevelController* level = currentLevel.Get();
    if (!level) return;
    if (auto* menu = Menu::instance.Get()) menu->OnShowGame();
    level->StartStoryAction();
}

void GamePlayController::SetWatchedIntroEp() {
    if (auto* level = currentLevel.Get()) SectionSettings::SetWatchedStory(level->levelId);
}

// Watched stories are kept by level id; with no level loaded the answer is false.
bool GamePlayController::HasWatchedIntroEp() const {
    auto* level = currentLevel.Get();
    return level && SectionSettings::HasWatchedStory(level->levelId);
}

// ---- between stages ------------------------------------------------------------------

void GamePlayController::HandleFinishStage(int nextStage) {
    // Asking has a side effect: when the time rules allow an ad, the call reports it to analytics,
    // for creative levels too.
    bool eligible = IsIntersAdsEligible(Navigation::NoWhere);
    bool creative = currentLevel && currentLevel->isCreativeLevel;
    if (!eligible || creative) {
        Signals::Get<StartNextStageEvent>().Dispatch(nextStage);
        return;
    }
    // Status and stage id are set before the ad is shown, because OnFullscreenAdsHidden needs both
    // to carry on.
    gameStatus = GameStatus::StageWaiting;
    stageId = nextStage;
    ShowInterstitialAd();
}

void GamePlayController::OnFullscreenAdsHidden() {
    // The hidden event also follows ads shown for other reasons; only a stage that waits for one
    // may move on.
    if (gameStatus == GameStatus::StageWaiting) Signals::Get<StartNextStageEvent>().Dispatch(stageId);
}

void GamePlayController::ContinueProcessStageWon(bool valueSaveHim) {
    if (nextStageId <= 0) {
        Signals::Get<WinEvent>().Dispatch(valueSaveHim);
        return;
    }
    Signals::Get<StopAnimationEvent>().Dispatch();
    HandleFinishStage(nextStageId);
}

// Each call spends one free stage, online or not. Starting from 2, the calls leave 1, 0 and -1, so
// offline play passes twice and is stopped on the third call. The counter rests at -1, and from
// then on the connection alone decides.
bool GamePlayController::ShouldCheckInternet() {
    if (freeStageCounter >= 0) --freeStageCounter;
    return GetEngine().Reachability() == Engine::NetworkReachability::NotReachable && freeStageCounter < 0;
}

// Holds the won stage back. The outcome flag is kept for CheckConnection, and the timer starts at
// 0 so the first regular check comes a full interval later.
void GamePlayController::ActivateCheckInternetMode(bool valueSaveHim) {
    timeCounter = 0;
    gameStatus = GameStatus::CheckInternet;
    isSaveHim = valueSaveHim;
    if (auto* menu = Menu::instance.Get()) menu->ToggleNoInternetPopup(true);
}

void GamePlayController::OnFixedUpdate() {
    if (gameStatus != GameStatus::CheckInternet) return;
    timeCounter += GetEngine().Time().fixedDeltaTime;
    if (timeCounter < IntervalTimeCheckConnection) return;
    timeCounter = 0;
    CheckConnection();
}

void GamePlayController::CheckInternetNow() {
    // The player's retry: one check now; the regular checks keep their own pace.
    if (gameStatus == GameStatus::CheckInternet) CheckConnection();
}

void GamePlayController::CheckConnection() {
    if (ShouldCheckInternet()) return;
    // Reset before continuing, since ContinueProcessStageWon may set StageWaiting through
    // HandleFinishStage and that status must stand.
    gameStatus = GameStatus::Playing;
    if (auto* menu = Menu::instance.Get()) menu->ToggleNoInternetPopup(false);
    ContinueProcessStageWon(isSaveHim);
}

// ---- outcomes ----------------------------------------------------------------------------

void GamePlayController::OnWin(bool saveHim) {
    auto* game = GameManager::instance.Get();
    // Repeated win signals stop at the status test, so progress and popup are handled once per
    // attempt.
    if (!game || game->currentState != GameState::GamePlay || gameStatus == GameStatus::Win) return;
    gameStatus = GameStatus::Win;
    auto* levels = LevelManager::instance.Get();
    const Level* level = levels ? levels->CurrentLevel() : nullptr;
    if (!level) {
        Engine::Log::Error("a level was won but no level is current; progress not stored");
    } else {
        // Works on a copy: whatever unlocking does to the manager's levels, the popup still gets
        // the id that was won.
        Level won = *level;
        UpdateLevelData(won);
        if (auto* menu = Menu::instance.Get()) menu->OpenWinPopup(won.id, saveHim);
    }
    Signals::Get<StopAnimationEvent>().Dispatch();
}

// Both marks only rise. Winning id 4 with lastWin 3 and lastProcessing 4 stores 4 and 5 and
// unlocks level 5; replaying id 2 after that changes neither, though the data is still saved.
void GamePlayController::UpdateLevelData(const Level& level) {
    auto* game = GameManager::instance.Get();
    if (!game) return;
    LevelData& record = game->levelData;
    if (record.lastWin < level.id) {
        record.lastWin = level.id;
        Analytics::GameAnalytics::SendLevelCompletionToAttribution(record.current + 1);
    }
    if (record.lastProcessing < level.id + 1) {
        record.lastProcessing = level.id + 1;
        if (auto* levels = LevelManager::instance.Get()) levels->UnlockLevel(level.id + 1);
    }
    game->SaveLevelData();
}

void GamePlayController::OnLose(bool saveHim) {
    auto* game = GameManager::instance.Get();
    if (!game || game->currentState != GameState::GamePlay || gameStatus == GameStatus::Lose) return;
    gameStatus = GameStatus::Lose;
    auto* menu = Menu::instance.Get();
    FailPopup* fail = menu ? menu->failPopup.Get() : nullptr;
    LevelController* level = currentLevel.Get();
    if (fail) {
        // Continuing needs an ordinary level with a stage id above 0: a loss at stage 2 offers it,
        // while a loss at stage 0 or in a creative level gets the plain popup.
        if ((level && level->isCreativeLevel) || !level || level->currentStageId <= 0)
            fail->OnOpen();
        else
            fail->OnOpenContinue(saveHim);
    }
    Signals::Get<StopAnimationEvent>().Dispatch();
}

// Starts again the stage the level stands at, without touching the rest of the level. If no stage
// has that id, the status stays as it was.
void GamePlayController::OnLoadCurrentStage() {
    LevelController* level = currentLevel.Get();
    StageController* stage = level ? level->FindStage(level->currentStageId) : nullptr;
    if (!stage) return;
    stage->OnStartStage();
    Signals::Get<ChangeProgressBarEvent>().Dispatch(ProgressBarItemType::Normal);
    // Leaves Lose behind, so that another failure in this stage is handled again.
    gameStatus = GameStatus::Playing;
}

// ---- interstitial rules -------------------------------------------------------------

bool GamePlayController::TimeRulesAllowInterstitial() const {
    auto* game = GameManager::instance.Get();
    const double now = GetEngine().Time().time;
    if (static_cast<float>(now) < static_cast<float>(Config().timeStartShowInter)) return false;
    // With a start of 60 and a step of 45, an ad last shown at 30 keeps time 70 closed (40 passed)
    // and opens it at 75. Without a GameManager the last ad counts as shown at 0.
    return now - (game ? game->lastTimeShowInters : 0.0) >= static_cast<double>(Config().timeStepShowInter);
}

bool GamePlayController::ShouldShowIntersAds(Navigation navigation) const {
    auto* game = GameManager::instance.Get();
    if (navigation != Navigation::NoWhere || (game && game->isTestApp)) return false;
    return TimeRulesAllowInterstitial();
}

// Use this where an ad is really about to be shown, as it sends analytics; ShouldShowIntersAds
// answers the rules alone.
bool GamePlayController::IsIntersAdsEligible(Navigation navigation) {
    if (!ShouldShowIntersAds(navigation)) return false;
    Analytics::GameAnalytics::SendIntersAdEligibleToAttribution();
    auto* game = GameManager::instance.Get();
    if (game && game->NetStatus() == NetworkStatus::Good)
        Analytics::GameAnalytics::SendIntersEventWithGoodNetStatusToAttribution();
    // Asked last, so an eligible moment is reported even when no ad is ready.
    return Ads::AdManagerFactory::GetAdManager().IsInterstitialAdAvailable();
}

// Shares the time rules but not the navigation and test app tests, and reports nothing.
bool GamePlayController::IsLocalIntersAdsEligible() const {
    return Utils::SHOW_LOCAL_INTERSTITIAL() && TimeRulesAllowInterstitial();
}

void GamePlayController::ShowInterstitialAd() {
    // The call is reported only if the ad manager accepted it.
    if (Ads::AdManagerFactory::GetAdManager().ShowInterstitialAd())
        Analytics::GameAnalytics::SendIntersMaxApiCalledToAttribution();
}

// ---- restart and reload ---------------------------------------------------------------

void GamePlayController::RestartCurrentLevel() {
    TaskUtil::RunInNextFrame(*this, [this] {
        // Comes before the restore: a tween still running would write its values over the restored
        // ones.
        Engine::Tweens::CompleteAll();
        // The same instance plays again: it must look as it did when it was new,
        // not as the failed attempt left it.
        freshLevel_.Restore();
        if (auto* level = currentLevel.Get()) level->FitCameraToScreen();
        if (auto* menu = Menu::instance.Get(); menu && menu->selectStagePopup) menu->selectStagePopup->OnClose();
        // Runs after the restore, so the start event acts on the level as it was when new.
        // StartAnimationEvent then undoes the stop sent by the win or loss.
        DoStartLevel();
        Signals::Get<StartAnimationEvent>().Dispatch();
    });
}

void GamePlayController::ReloadCurrentLevel() {
    // The id is passed by value, so it stays valid while SelectLevel removes the level it came
    // from.
    if (auto* level = currentLevel.Get()) SelectLevel(level->levelId);
}

}  // namespace Brindlo::Kestrun
