#pragma once
// The controller of the game's screens: from the loading screen into the first
// level, the main menu over a level's intro, the game view during play, the fade
// panel, and the popups on request.
#include <memory>

#include "Scripts/Events/GameEvents.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class ChooseStagePopup;
class ComingSoonPopup;
class FailPopup;
class WinPopup;

class Menu : public Engine::Component {
public:
    static Engine::Ref<Menu> instance;

    Engine::Ref<Engine::SceneObject> UIMenu;
    Engine::Ref<Engine::SceneObject> UIGamePlay;
    Engine::Ref<Engine::SceneObject> reloadLevelBtn;
    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Engine::SceneObject> noInternetPopup;
    Engine::Ref<Engine::SceneObject> gameLoadingPopup;
    Engine::Ref<FailPopup> failPopup;
    Engine::Ref<WinPopup> winPopup;
    Engine::Ref<ChooseStagePopup> selectStagePopup;
    Engine::Ref<ComingSoonPopup> comingSoonPopup;

    bool hasPlayed = false;
    bool isPlayingAnimShow = false;
    int availableLevelId = -1;
    std::shared_ptr<const Engine::ObjectTemplate> availableLevelTemplate;
    bool IsLoadingFinished() const { return isLoadingFinished; }

    void OnShowMain();
    void OnShowGame();
    void HideAllUI();
    void FadeInPanel(float value);
    void FadeOutPanel();
    void RestartCurrentLevel();
    void ReloadCurrentLevel();
    void OpenWinPopup(int levelId, bool isSaveHim);
    void LoadTheFirstLevel();
    void ToggleNoInternetPopup(bool active);
    void SetForceInitLevelPopup() {}
    void TerminateLoading();
    void HandleTapToStartLevel();
    void OnLoadingFinished();

    static void Describe(Engine::TypeBuilder<Menu>& t);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartUp();
    std::shared_ptr<const Engine::ObjectTemplate> LoadAvailableLevelTemplate();
    void LoadLastProcessingLevel();
    void HandleLoadingFinished();
    void NavigateFromLoadingToGame();
    void StartLoadedLevel();
    void ShowAnimMenu();
    void PreloadAds();

    bool isLoadingFinished = false;
    FinishLoadingEvent* finishLoadingEvent = nullptr;
};

}  // namespace Brindlo::Kestrun
