#include "Scripts/UI/Menu.h"

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Misc/TaskUtil.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "Scripts/Utils.h"

namespace Brindlo::Kestrun {

Engine::Ref<Menu> Menu::instance;

namespace {
void SetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}
bool CurrentLevelIsCreative() {
    auto* play = GamePlayController::instance.Get();
    return play && play->currentLevel && play->currentLevel->isCreativeLevel;
}
}  // namespace

void Menu::Describe(Engine::TypeBuilder<Menu>& t) {
    t.Field("UIMenu", &Menu::UIMenu)
        .Field("UIGamePlay", &Menu::UIGamePlay)
        .Field("reloadLevelBtn", &Menu::reloadLevelBtn)
        .Field("panel", &Menu::panel)
        .Field("noInternetPopup", &Menu::noInternetPopup)
        .Field("gameLoadingPopup", &Menu::gameLoadingPopup)
        .Field("failPopup", &Menu::failPopup)
        .Field("winPopup", &Menu::winPopup)
        .Field("selectStagePopup", &Menu::selectStagePopup)
        .Field("comingSoonPopup", &Menu::comingSoonPopup)
        .Method("HandleTapToStartLevel", &Menu::HandleTapToStartLevel)
        .Method("RestartCurrentLevel", &Menu::RestartCurrentLevel)
        .Method("ReloadCurrentLevel", &Menu::ReloadCurrentLevel)
        .Method("LoadTheFirstLevel", &Menu::LoadTheFirstLevel);
}

void Menu::OnCreate() {
    instance = this;
    GetEngine().SetTargetFrameRate(60);
    hasPlayed = false;
    isLoadingFinished = false;
    availableLevelId = -1;
    availableLevelTemplate.reset();
}

void Menu::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void Menu::OnEnable() {
    finishLoadingEvent = &Signals::Get<FinishLoadingEvent>();
    finishLoadingEvent->AddListener<&Menu::OnLoadingFinished>(this);
}

void Menu::OnDisable() {
    if (finishLoadingEvent) finishLoadingEvent->RemoveListener<&Menu::OnLoadingFinished>(this);
}

void Menu::OnStart() {
    TaskUtil::Schedule(*this, [this] { StartUp(); }, 0.01f);
    auto* config = GameConfigManager::Instance();
    SetActive(reloadLevelBtn, config && config->GameConfig().runningMode == RunningMode::StageBuilding);
}

// ---- start-up and leaving the loading screen -------------------------------------------

void Menu::StartUp() {
    auto* game = GameManager::instance.Get();
    if (auto* camera = Engine::Camera::Main(GetScene()); camera && game)
        camera->orthographicSize = game->mainCameraOrthographicSize;
    LoadLastProcessingLevel();
    // A scene without a loading screen has nothing to wait for.
    if (!gameLoadingPopup && !isLoadingFinished) HandleLoadingFinished();
}

std::shared_ptr<const Engine::ObjectTemplate> Menu::LoadAvailableLevelTemplate() {
    auto* game = GameManager::instance.Get();
    availableLevelId = game ? game->levelData.lastProcessing : 0;
    if (auto found = Utils::LoadLevelTemplate(availableLevelId)) return found;
    if (auto before = Utils::LoadLevelTemplate(availableLevelId - 1)) {
        --availableLevelId;
        return before;
    }
    availableLevelId = 0;
    return Utils::LoadLevelTemplate(0);
}

void Menu::LoadLastProcessingLevel() {
    availableLevelTemplate = LoadAvailableLevelTemplate();
    if (!availableLevelTemplate) Engine::Log::Error("no level template could be loaded; staying on the loading screen");
    if (isLoadingFinished && availableLevelTemplate) NavigateFromLoadingToGame();
}

void Menu::OnLoadingFinished() { HandleLoadingFinished(); }

void Menu::TerminateLoading() { HandleLoadingFinished(); }

void Menu::HandleLoadingFinished() {
    isLoadingFinished = true;
    if (availableLevelTemplate) NavigateFromLoadingToGame();
}

void Menu::NavigateFromLoadingToGame() {
    if (auto* game = GameManager::instance.Get(); game && game->IsFirstOpen()) {
        Analytics::GameAnalytics::SendLevelCompletionToAttribution(0);
        game->SetIsFirstOpen(false);
    }
    StartLoadedLevel();
    TaskUtil::Schedule(
        *this,
        [this] {
            if (auto* loading = gameLoadingPopup.Get()) GetScene().Destroy(*loading);
            gameLoadingPopup = nullptr;
        },
        0.2f);
    PreloadAds();
}

void Menu::StartLoadedLevel() {
    auto levelTemplate = std::move(availableLevelTemplate);
    availableLevelTemplate.reset();
    if (auto* play = GamePlayController::instance.Get(); play && levelTemplate)
        play->StartLevelWithTemplate(*levelTemplate, availableLevelId);
    if (auto* levels = LevelManager::instance.Get()) levels->UpdateCurrentLevel(availableLevelId);
}

void Menu::PreloadAds() {
    TaskUtil::Schedule(*this, [] { Ads::AdManagerFactory::GetAdManager().LoadInterstitialAd(); }, 1.0f);
    TaskUtil::Schedule(*this, [] { Ads::AdManagerFactory::GetAdManager().LoadRewardedVideoAd(); }, 2.0f);
}

// ---- main menu and game view ---------------------------------------------------------

void Menu::OnShowMain() {
    SetActive(UIGamePlay, false);
    if (CurrentLevelIsCreative())
        HandleTapToStartLevel();
    else
        ShowAnimMenu();
}

void Menu::ShowAnimMenu() { SetActive(UIMenu, true); }

void Menu::HandleTapToStartLevel() {
    auto* game = GameManager::instance.Get();
    auto* play = GamePlayController::instance.Get();
    if (!game || !play) return;
    if (game->currentState == GameState::StoryIntro)
        play->StartPlayStoryAction();
    else if (game->currentState == GameState::LevelIntro)
        play->StartPlayCurrentLevel();
}

void Menu::OnShowGame() {
    hasPlayed = true;
    SetActive(UIMenu, false);
    SetActive(UIGamePlay, true);
    if (auto* popup = selectStagePopup.Get()) popup->OnClose();
}

void Menu::HideAllUI() {
    SetActive(UIMenu, false);
    SetActive(UIGamePlay, false);
}

// ---- fades, restart, reload ------------------------------------------------------------

void Menu::FadeInPanel(float) { SetActive(panel, true); }

void Menu::FadeOutPanel() {
    TaskUtil::Schedule(*this, [this] { SetActive(panel, false); }, 0.25f);
}

void Menu::RestartCurrentLevel() {
    FadeInPanel(1);
    TaskUtil::Schedule(
        *this,
        [this] {
            if (auto* play = GamePlayController::instance.Get()) play->RestartCurrentLevel();
            FadeOutPanel();
        },
        0.15f);
}

void Menu::ReloadCurrentLevel() {
    FadeInPanel(1);
    TaskUtil::Schedule(
        *this,
        [this] {
            if (auto* play = GamePlayController::instance.Get()) play->ReloadCurrentLevel();
            FadeOutPanel();
        },
        0.15f);
}

// ---- popups ---------------------------------------------------------------------------

void Menu::OpenWinPopup(int levelId, bool isSaveHim) {
    WinPopup* popup = winPopup.Get();
    if (!popup) return;
    popup->nextLevelId = levelId + 1;
    popup->isHim = isSaveHim;
    popup->OnOpen();
}

void Menu::LoadTheFirstLevel() {
    auto* game = GameManager::instance.Get();
    auto* play = GamePlayController::instance.Get();
    if (!game || !play || game->currentState != GameState::GamePlay) return;
    if (play->SelectLevel(0))
        if (auto* levels = LevelManager::instance.Get()) levels->UpdateCurrentLevel(0);
}

void Menu::ToggleNoInternetPopup(bool active) { SetActive(noInternetPopup, active); }

}  // namespace Brindlo::Kestrun
