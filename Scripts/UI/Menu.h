#pragma once
// The controller of the game's screens: from the loading screen into the first
// level, the main menu over a level's intro, the game view during play, the fade
// panel, the progress bar, and the popups on request.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Subscriptions.h"
#include "platform/engine.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Engine::Ui {
class CanvasScaler;
class Text;
}  // namespace Brindlo::Engine::Ui

namespace Brindlo::Kestrun {

class ChooseStagePopup;
class ComingSoonPopup;
class FailPopup;
class Popup;
class ProgressBarItem;
class UIInfoNotice;
class UILevelsPopup;
class UILoading;
class WinPopup;

// A scene put together without a piece the menu cannot do without.
class MenuConfigurationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Menu : public Engine::Component {
public:
    static Engine::Ref<Menu> instance;

    Engine::Ref<Engine::Ui::CanvasScaler> canvasScaler;
    Engine::Ref<Engine::SceneObject> UIMenu;
    Engine::Ref<Engine::SceneObject> ButtonSettingGO, ButtonLstLevelGO, startTextGO;
    Engine::Ref<Engine::SceneObject> reloadLevelBtn;
    Engine::Ref<Engine::SceneObject> LogoGO;
    Engine::Ref<Engine::Ui::Text> levelText;
    Engine::Ref<Engine::SceneObject> UIGamePlay;
    Engine::Ref<FailPopup> failPopup;
    Engine::Ref<WinPopup> winPopup;
    Engine::Ref<UILevelsPopup> levelPopup;
    Engine::Ref<ChooseStagePopup> selectStagePopup;
    Engine::Ref<ComingSoonPopup> comingSoonPopup;
    Engine::Ref<Popup> ratingPopup, settingPopup;
    Engine::Ref<Engine::SceneObject> noInternetPopup;
    Engine::Ref<Engine::SceneObject> panel;
    Engine::Ref<Popup> loadingPanel;
    Engine::Ref<UIInfoNotice> infoNotice;
    Engine::Ref<UILoading> gameLoadingPopup;
    Engine::Ref<Engine::SceneObject> crossAdsParentTrans;  // where the cross-promotion button sits on the menu

    std::string progressBarTemplate;  // resource path of one mark
    Engine::Ref<Engine::SceneObject> progressBarParentTransform;
    Engine::Ref<Engine::SceneObject> goLastLevel, goCurrentLevel;
    Engine::Ref<Engine::Ui::Text> LastLevelText, CurrentLevelText;
    std::vector<Engine::Ref<ProgressBarItem>> progressBarItems;

    bool hasPlayed = false;
    bool isPlayingAnimShow = false;
    Engine::Tween tweenerStartText, tweenerLogo;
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
    void SetForceInitLevelPopup();
    void TerminateLoading();
    void HandleTapToStartLevel();
    void OnSettingButtonClick();
    void OnLevelButtonClick();
    void OnClickCloseIntersCrossAds();
    void CloseWinPopup();
    void ShowLoadingPanel();
    void HideLoadingPanel();
    void DisplayNotice(const std::string& noticeText);
    void OnLoadingFinished();
    void OnBannerLoaded();
    void OnShowProgressBar(int count, int levelId);
    void OnChangeProgressBar(ProgressBarItemType processBarItemType);

    // Places the option panel (and the start text) above a banner of this
    // layout, in screen pixels; a layout without width changes nothing.
    void ApplyBannerLayout(Engine::Rect banner);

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
    Engine::Routine LoadLevelOnceRead(int levelId);
    void HandleLoadingFinished();
    void NavigateFromLoadingToGame();
    void StartLoadedLevel();
    void ResetMainMenu();
    void ShowAnimMenu();
    void KillPulses();
    void LoadChooseStagePosY();
    void SetUIChooseStagePosY();
    void ShowBannerAd();
    void PreloadAds();

    bool isLoadingFinished = false;
    bool isStartedUp = false;
    bool isLevelLoaded = false;  // the first level's template was asked for, found or not
    FinishLoadingEvent* finishLoadingEvent = nullptr;
    BannerLoadedEvent* bannerLoadedEvent = nullptr;
    Engine::RoutineHandle panelFade;
    int entranceSerial = 0;

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun
