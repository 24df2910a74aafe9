/*
 * Brings the player from the loading screen into a level, then switches between the main menu and
 * the game view and drives the popups, progress bar, banner layout and panel fades. Start-up joins
 * two events that may come in either order, the level being loaded and the loading screen
 * finishing. The flags isStartedUp, isLevelLoaded and isLoadingFinished record how far each has
 * got, and the later one leads to NavigateFromLoadingToGame. The level travels as
 * availableLevelTemplate with availableLevelId until StartLoadedLevel hands both to
 * GamePlayController.
 */
#include "Scripts/UI/Menu.h"

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/CrossAd/CrossAdItemButton.h"
#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/Framework/SoundController.h"
#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/Misc/TaskUtil.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "Scripts/UI/ProgressBarItem.h"
#include "Scripts/UI/UIInfoNotice.h"
#include "Scripts/UI/UILevelsPopup.h"
#include "Scripts/UI/UILoading.h"
#include "Scripts/UI/WidgetSteps.h"
#include "Scripts/Utils.h"
#include "platform/engine/core/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Brindlo::Kestrun {

using namespace WidgetSteps;

Engine::Ref<Menu> Menu::instance;

namespace {
using Engine::Ease;
using Engine::Tweens;
using Engine::Vec3;
namespace Ui = Engine::Ui;

constexpr float PanelFadeTime = 0.25f;

// The cross-promotion button, when the switch shows it and the scene has one.
Ads::CrossAdItemButton* ShownCrossAdsButton() {
    if (!Utils::HAS_SHOW_CROSS_ADS_BUTTON()) return nullptr;
    auto* cross = Ads::CrossAdManager::instance.Get();
    return cross ? cross->crossAdsButton.Get() : nullptr;
}

bool CurrentLevelIsCreative() {
    auto* play = GamePlayController::instance.Get();
    return play && play->currentLevel && play->currentLevel->isCreativeLevel;
}
Ui::CanvasGroup* GroupOf(Engine::SceneObject* object) {
    return object ? object->GetComponent<Ui::CanvasGroup>() : nullptr;
}
// Back to hidden and shrunk, with any entrance tween of an earlier menu stopped.
void HideForEntrance(Engine::SceneObject* object) {
    if (!object) return;
    Tweens::KillAll(*object);
    object->LocalScale() = Vec3{0, 0, 0};
    // The fade is built on the CanvasGroup and the scaling on the object, so tweens have to be
    // stopped on both targets.
    if (auto* group = GroupOf(object)) {
        Tweens::KillAll(*group);
        group->alpha = 0;
    }
}
void FadeGroupIn(Engine::SceneObject* object, float delay) {
    if (auto* group = GroupOf(object)) Tweens::To(Engine::Field(*group, group->alpha), 1.0f, 0.5f).SetDelay(delay);
}
// Sets x to 0 as well, so a horizontal offset of the element is lost.
void SetAnchoredY(Engine::SceneObject* object, float y) {
    if (!object) return;
    if (auto* rect = object->GetComponent<Ui::RectTransform>()) rect->anchoredPosition = Engine::Vec2{0, y};
}
}  // namespace

// Members are registered under plain strings that the compiler does not compare with the member
// names, so renaming a member leaves its registered name as it was.
void Menu::Describe(Engine::TypeBuilder<Menu>& t) {
    t.Field("canvasScaler", &Menu::canvasScaler)
        .Field("UIMenu", &Menu::UIMenu)
        .Field("ButtonSettingGO", &Menu::ButtonSettingGO)
        .Field("ButtonLstLevelGO", &Menu::ButtonLstLevelGO)
        .Field("startTextGO", &Menu::startTextGO)
        .Field("reloadLevelBtn", &Menu::reloadLevelBtn)
        .Field("LogoGO", &Menu::LogoGO)
        .Field("levelText", &Menu::levelText)
        .Field("UIGamePlay", &Menu::UIGamePlay)
        .Field("failPopup", &Menu::failPopup)
        .Field("winPopup", &Menu::winPopup)
        .Field("levelPopup", &Menu::levelPopup)
        .Field("selectStagePopup", &Menu::selectStagePopup)
        .Field("comingSoonPopup", &Menu::comingSoonPopup)
        .Field("ratingPopup", &Menu::ratingPopup)
        .Field("settingPopup", &Menu::settingPopup)
        .Field("noInternetPopup", &Menu::noInternetPopup)
        .Field("panel", &Menu::panel)
        .Field("loadingPanel", &Menu::loadingPanel)
        .Field("infoNotice", &Menu::infoNotice)
        .Field("gameLoadingPopup", &Menu::gameLoadingPopup)
        .Field("crossAdsParentTrans", &Menu::crossAdsParentTrans)
        .Field("progressBarTemplate", &Menu::progressBarTemplate)
        .Field("progressBarParentTransform", &Menu::progressBarParentTransform)
        .Field("goLastLevel", &Menu::goLastLevel)
        .Field("goCurrentLevel", &Menu::goCurrentLevel)
        .Field("LastLevelText", &Menu::LastLevelText)
        .Field("CurrentLevelText", &Menu::CurrentLevelText)
        .Method("HandleTapToStartLevel", &Menu::HandleTapToStartLevel)
        .Method("OnSettingButtonClick", &Menu::OnSettingButtonClick)
        .Method("OnLevelButtonClick", &Menu::OnLevelButtonClick)
        .Method("RestartCurrentLevel", &Menu::RestartCurrentLevel)
        .Method("ReloadCurrentLevel", &Menu::ReloadCurrentLevel)
        .Method("OnClickCloseIntersCrossAds", &Menu::OnClickCloseIntersCrossAds)
        .Method("CloseWinPopup", &Menu::CloseWinPopup)
        .Method("ShowLoadingPanel", &Menu::ShowLoadingPanel)
        .Method("HideLoadingPanel", &Menu::HideLoadingPanel)
        .Method("DisplayNotice", &Menu::DisplayNotice)
        .Method("LoadTheFirstLevel", &Menu::LoadTheFirstLevel);
}

void Menu::OnCreate() {
    instance = this;
    GetEngine().SetTargetFrameRate(60);
    hasPlayed = false;
    isLoadingFinished = false;
    isStartedUp = false;
    isLevelLoaded = false;
    // No level chosen yet; LoadAvailableLevelTemplate replaces this before a template can be
    // started.
    availableLevelId = -1;
    availableLevelTemplate.reset();
}

void Menu::OnDestroy() {
    // A newer Menu may already have taken the slot, so only its current holder clears it.
    if (instance.Get() == this) instance = nullptr;
}

void Menu::OnEnable() {
    bannerLoadedEvent = &Signals::Get<BannerLoadedEvent>();
    subscriptions.Add<&Menu::OnBannerLoaded>(*bannerLoadedEvent, this);
    finishLoadingEvent = &Signals::Get<FinishLoadingEvent>();
    subscriptions.Add<&Menu::OnLoadingFinished>(*finishLoadingEvent, this);
    subscriptions.Add<&Menu::OnShowProgressBar>(Signals::Get<ShowProgressBarEvent>(), this);
    subscriptions.Add<&Menu::OnChangeProgressBar>(Signals::Get<ChangeProgressBarEvent>(), this);
}

void Menu::OnDisable() {
    subscriptions.End();
}

void Menu::OnStart() {
    // Scheduled first: a scene missing its notice still gets through start-up.
    TaskUtil::Schedule(*this, [this] { StartUp(); }, 0.01f);
    auto* config = GameConfigManager::Instance();
    // Without a config the reload button is hidden, as it is in every mode other than
    // StageBuilding.
    SetActive(reloadLevelBtn, config && config->GameConfig().runningMode == RunningMode::StageBuilding);
    auto* notice = infoNotice.Get();
    if (!notice) throw MenuConfigurationError("Should assign Info Notice game object!");
    notice->Init();
    notice->Owner().SetActive(false);
}

// ---- start-up and leaving the loading screen -------------------------------------------

void Menu::StartUp() {
    // The match value goes fully to one side: 0 up to the Full HD aspect ratio, 1 above it.
    if (auto* scaler = canvasScaler.Get())
        scaler->matchWidthOrHeight = Utils::GetCurrentScreenAspect() <= Utils::ASPECT_RATIO_FULL_HD ? 0.0f : 1.0f;
    auto* game = GameManager::instance.Get();
    if (auto* camera = Engine::Camera::Main(GetScene()); camera && game)
        camera->orthographicSize = game->mainCameraOrthographicSize;
    // The level is read on a worker while the loading screen shows, and built in the
    // first frame after the read: the frame that leaves the loading screen only puts it in.
    isStartedUp = true;
    const int levelId = game ? game->levelData.lastProcessing : 0;
    Utils::PrefetchLevelTemplate(levelId);
    // If the loading screen finished before this ran, the level is loaded at once and the game
    // entered from there. Otherwise the routine waits for the worker. isStartedUp has to be set by
    // now, because HandleLoadingFinished, which may be called a few lines below, loads the level
    // itself only when that flag is on.
    if (isLoadingFinished)
        LoadLastProcessingLevel();
    else
        StartRoutine(LoadLevelOnceRead(levelId));
    LoadChooseStagePosY();
    // A scene without a loading screen has nothing to wait for.
    if (!gameLoadingPopup && !isLoadingFinished) HandleLoadingFinished();
}

// Waits until the worker is done or another path has loaded the level. HandleLoadingFinished can
// get there first, so the flag is tested again after the wait to keep the level from being loaded
// twice. The prefetch must be requested before this starts: with no read under way the wait has
// nothing to hold it.
Engine::Routine Menu::LoadLevelOnceRead(int levelId) {
    Engine::WaitUntil read{[this, levelId] { return isLevelLoaded || !Utils::IsLevelTemplateBeingRead(levelId); }};
    co_await std::move(read);
    if (!isLevelLoaded) LoadLastProcessingLevel();
}

// Tries the level in lastProcessing, then the one before it, then level 0, and leaves in
// availableLevelId the id that belongs to the returned template. With levels 0 to 29 present and
// lastProcessing at 30, the first test fails, level 29 loads and the id becomes 29. The result is
// null only when level 0 cannot be loaded either.
std::shared_ptr<const Engine::ObjectTemplate> Menu::LoadAvailableLevelTemplate() {
    auto* game = GameManager::instance.Get();
    availableLevelId = game ? game->levelData.lastProcessing : 0;
    // After the last shipped level is won, the level to play next does not exist: that is
    // no content fault, so the missing file is not even asked for.
    if (Utils::HasLevelTemplate(availableLevelId))
        if (auto found = Utils::LoadLevelTemplate(availableLevelId)) return found;
    if (auto before = Utils::LoadLevelTemplate(availableLevelId - 1)) {
        --availableLevelId;
        return before;
    }
    availableLevelId = 0;
    return Utils::LoadLevelTemplate(0);
}

void Menu::LoadLastProcessingLevel() {
    // Set before the attempt and kept even if it fails, so it means that loading was tried.
    // LoadLevelOnceRead and HandleLoadingFinished then do not try again; whether there is a level
    // to play is told by the template.
    isLevelLoaded = true;
    availableLevelTemplate = LoadAvailableLevelTemplate();
    if (!availableLevelTemplate) Engine::Log::Error("no level template could be loaded; staying on the loading screen");
    if (isLoadingFinished && availableLevelTemplate) NavigateFromLoadingToGame();
}

void Menu::OnLoadingFinished() { HandleLoadingFinished(); }

void Menu::TerminateLoading() {
    // The popup is told not to send its finish signal, because the finish is handled directly on
    // the next line.
    if (auto* loading = gameLoadingPopup.Get()) loading->SetShouldSendFinishSignal(false);
    HandleLoadingFinished();
}

// Reached from the event, from TerminateLoading and from StartUp. Before StartUp has run it only
// records the flag, which StartUp then reads. Once the level has been started a repeated call
// changes nothing, since isLevelLoaded is on and the template has been taken.
void Menu::HandleLoadingFinished() {
    isLoadingFinished = true;
    // The loading screen was quicker than the worker: the level is waited for now.
    if (isStartedUp && !isLevelLoaded)
        LoadLastProcessingLevel();
    else if (availableLevelTemplate)
        NavigateFromLoadingToGame();
}

void Menu::NavigateFromLoadingToGame() {
    if (auto* game = GameManager::instance.Get(); game && game->IsFirstOpen()) {
        Analytics::GameAnalytics::SendLevelCompletionToAttribution(0);
        // Cleared straight after the event is sent, so that the completion of level 0 is not
        // reported again on a later pass.
        game->SetIsFirstOpen(false);
    }
    StartLoadedLevel();
    // The loading screen is removed 0.2 seconds after the level is started, not in the same frame.
    // Clearing the reference also matters to OnBannerLoaded, which returns early while it is set.
    TaskUtil::Schedule(
        *this,
        [this] {
            if (auto* loading = gameLoadingPopup.Get()) GetScene().Destroy(loading->Owner());
            gameLoadingPopup = nullptr;
        },
        0.2f);
    ShowBannerAd();
    PreloadAds();
}

void Menu::StartLoadedLevel() {
    // Moved into a local so that the member is empty before the level starts: a further finish
    // signal then finds nothing to start, while the local keeps the template alive during the
    // call.
    auto levelTemplate = std::move(availableLevelTemplate);
    availableLevelTemplate.reset();
    if (auto* play = GamePlayController::instance.Get(); play && levelTemplate)
        play->StartLevelWithTemplate(*levelTemplate, availableLevelId);
    if (auto* levels = LevelManager::instance.Get()) levels->UpdateCurrentLevel(availableLevelId);
}

void Menu::PreloadAds() {
    // The two requests are spread over one and two seconds, so neither falls in the frame that
    // starts the level or in the same frame as the other.
    TaskUtil::Schedule(*this, [] { Ads::AdManagerFactory::GetAdManager().LoadInterstitialAd(); }, 1.0f);
    TaskUtil::Schedule(*this, [] { Ads::AdManagerFactory::GetAdManager().LoadRewardedVideoAd(); }, 2.0f);
}

// ---- banner and option position --------------------------------------------------------

void Menu::LoadChooseStagePosY() {
    // Applies the position saved by ApplyBannerLayout, so the options can stand in place before a
    // banner layout is known.
    if (auto* popup = selectStagePopup.Get()) SetAnchoredY(&popup->Owner(), SectionSettings::OptionPosY());
}

void Menu::SetUIChooseStagePosY() { ApplyBannerLayout(Ads::AdManagerFactory::GetAdManager().GetBannerLayout()); }

void Menu::ApplyBannerLayout(Engine::Rect banner) {
    // A layout without width carries no usable size, and the division below needs a width other
    // than zero.
    if (banner.width <= 0) return;
    const float screenWidth = static_cast<float>(GetEngine().ScreenWidth());
    // Scales the banner's height to the full screen width and adds the gap. A banner of 320 by 50
    // on a screen 1080 wide gives 50 * 3.375 = 168.75 plus the gap. Options and start text are
    // each moved only if this exceeds their own default, so a low banner leaves them where they
    // are.
    const float y = banner.height * (screenWidth / banner.width) + Utils::GetBannerOptionsGapY();
    if (y > Utils::CHOOSE_STAGE_OPTION_POS_Y) {
        if (auto* popup = selectStagePopup.Get()) SetAnchoredY(&popup->Owner(), y);
        SectionSettings::SetOptionPosY(y);
    }
    if (y > Utils::START_TEXT_POS_Y) SetAnchoredY(startTextGO.Get(), y);
}

void Menu::ShowBannerAd() {
    if (auto* game = GameManager::instance.Get(); game && game->isTestApp) return;
    auto& ads = Ads::AdManagerFactory::GetAdManager();
    if (!ads.IsBannerAvailable()) return;
    // The layout is adjusted before the banner is displayed, so the options and start text have
    // already made room when it appears.
    SetUIChooseStagePosY();
    ads.DisplayBannerAd();
}

void Menu::OnBannerLoaded() {
    // During loading the banner waits for NavigateFromLoadingToGame.
    if (gameLoadingPopup) return;
    // Done here as well as in ShowBannerAd, which returns before its own layout step for a test
    // app or an unavailable banner.
    SetUIChooseStagePosY();
    ShowBannerAd();
}

// ---- main menu and game view ---------------------------------------------------------

void Menu::OnShowMain() {
    if (auto* sound = SoundController::instance.Get(); sound && !sound->Listbg.empty())
        sound->PlayMusicBg(sound->Listbg.front(), 0.7f);
    SetActive(UIGamePlay, false);
    ResetMainMenu();
    // A creative level gets no menu: it is started as if the player had tapped, and UIMenu is not
    // activated on this path.
    if (CurrentLevelIsCreative())
        HandleTapToStartLevel();
    else
        ShowAnimMenu();
}

void Menu::ResetMainMenu() {
    HideForEntrance(ButtonSettingGO.Get());
    HideForEntrance(ButtonLstLevelGO.Get());
    HideForEntrance(startTextGO.Get());
    KillPulses();
    Engine::SceneObject* title = levelText ? &levelText->Owner() : nullptr;
    // OnShowGame sets hasPlayed, so the logo heads the menu until a level has been shown and the
    // level title does so afterwards. Levels count from zero: a current level of 4 reads "Level
    // 5".
    if (hasPlayed) {
        if (title) {
            title->SetActive(true);
            auto* game = GameManager::instance.Get();
            levelText->text = "Level " + std::to_string((game ? game->levelData.current : 0) + 1);
            HideForEntrance(title);
        }
        SetActive(LogoGO, false);
    } else {
        if (auto* logo = LogoGO.Get()) {
            logo->SetActive(true);
            HideForEntrance(logo);
        }
        if (title) title->SetActive(false);
    }
}

// Expects ResetMainMenu to have run, since the tweens only lead up to full scale and alpha from
// whatever is there. The settings button and the heading begin to grow at 0.25 seconds, the start
// text at 0.75 and the level button at 1.0. While isPlayingAnimShow is on, the settings and level
// buttons ignore clicks; tapping to start is not held back.
void Menu::ShowAnimMenu() {
    isPlayingAnimShow = true;
    SetActive(UIMenu, true);
    auto* crossAdsButton = ShownCrossAdsButton();
    if (crossAdsButton) {
        Ads::CrossAdManager::instance->InitTransform(crossAdsParentTrans.Get());
        crossAdsButton->Hide();
    }
    if (auto* canvas = UIMenu ? UIMenu->GetComponent<Ui::Canvas>() : nullptr) canvas->sortingOrder = 1;

    // Only this entrance may end the guard; an older one killed by a newer menu must not.
    const int entrance = ++entranceSerial;
    Engine::Ref<Menu> self(this);
    // The callback can run after this menu is gone, so it goes through a Ref and tests it. If
    // entrance 1 ends after entrance 2 has begun, it compares 1 with 2 and leaves the flag on.
    auto endGuard = [self, entrance] {
        if (self && self->entranceSerial == entrance) self->isPlayingAnimShow = false;
    };
    if (auto* settings = ButtonSettingGO.Get()) {
        // Hooked to OnKill and not to completion, so the guard also ends when HideForEntrance
        // stops the tween early; otherwise the buttons could stay blocked. Undisturbed, the tween
        // ends at 0.25 + 0.5 = 0.75 seconds.
        Tweens::Scale(*settings, Vec3::One(), 0.5f).SetDelay(0.25f).SetEase(Ease::OutBack).OnKill(endGuard);
        FadeGroupIn(settings, 0.25f);
    } else {
        // Without the button the taps must still come free when its tween would have ended.
        TaskUtil::Schedule(*this, endGuard, 0.75f);
    }
    if (auto* levels = ButtonLstLevelGO.Get()) {
        Tweens::Scale(*levels, Vec3::One(), 0.5f).SetDelay(1.0f).SetEase(Ease::OutBack);
        FadeGroupIn(levels, 0.75f);
    }
    if (auto* start = startTextGO.Get()) {
        Engine::Ref<Engine::SceneObject> text(start);
        // The endless pulse between 1.0 and 1.2 starts only once the growth is complete, because
        // both change the same scale. Its handle is kept for KillPulses.
        Tweens::Scale(*start, Vec3::One(), 0.5f).SetDelay(0.75f).SetEase(Ease::OutBack).OnComplete([self, text] {
            if (!self || !text) return;
            self->tweenerStartText =
                Tweens::Scale(*text, 1.2f, 0.3f).SetEase(Ease::Linear).SetLoops(-1, Engine::LoopType::Yoyo);
        });
        FadeGroupIn(start, 0.75f);
    }
    Engine::SceneObject* heading = nullptr;
    // Must pick the heading by the same flag as ResetMainMenu, which activates one of the two and
    // hides the other.
    if (hasPlayed) {
        if ((heading = levelText ? &levelText->Owner() : nullptr))
            Tweens::Scale(*heading, Vec3::One(), 0.5f).SetDelay(0.25f).SetEase(Ease::InQuint);
    } else if ((heading = LogoGO.Get())) {
        Engine::Ref<Engine::SceneObject> logo(heading);
        Tweens::Scale(*heading, Vec3::One(), 0.5f).SetDelay(0.25f).SetEase(Ease::InQuint).OnComplete([self, logo] {
            if (!self || !logo) return;
            self->tweenerLogo =
                Tweens::Scale(*logo, 1.1f, 1.2f).SetEase(Ease::InOutQuad).SetLoops(-1, Engine::LoopType::Yoyo);
        });
    }
    // The heading is still null if the chosen object is missing from the scene; FadeGroupIn
    // accepts that.
    FadeGroupIn(heading, 0.5f);
    if (crossAdsButton) crossAdsButton->Show();
}

// The pulses loop without end and so have to be stopped by handle. Empty handles are then stored,
// so a repeated call does not act on an old tween.
void Menu::KillPulses() {
    tweenerStartText.Kill();
    tweenerLogo.Kill();
    tweenerStartText = {};
    tweenerLogo = {};
}

void Menu::HandleTapToStartLevel() {
    auto* game = GameManager::instance.Get();
    auto* play = GamePlayController::instance.Get();
    if (!game || !play) return;
    // Other states are passed over, so a tap during play neither restarts the level nor replays
    // the story.
    if (game->currentState == GameState::StoryIntro)
        play->StartPlayStoryAction();
    else if (game->currentState == GameState::LevelIntro)
        play->StartPlayCurrentLevel();
}

void Menu::OnShowGame() {
    hasPlayed = true;
    KillPulses();
    SetActive(UIMenu, false);
    SetActive(UIGamePlay, true);
    if (auto* row = progressBarParentTransform.Get(); row && row->Parent())
        row->Parent()->SetActive(!CurrentLevelIsCreative());
    if (auto* popup = selectStagePopup.Get()) popup->OnClose();
}

void Menu::HideAllUI() {
    KillPulses();
    SetActive(UIMenu, false);
    SetActive(UIGamePlay, false);
    // Asks the manager directly instead of ShownCrossAdsButton, so the button is hidden even if
    // the switch for showing it is off.
    if (auto* cross = Ads::CrossAdManager::instance.Get(); cross && cross->crossAdsButton) cross->crossAdsButton->Hide();
}

// ---- progress bar ----------------------------------------------------------------------

void Menu::OnShowProgressBar(int count, int levelId) {
    progressBarItems.clear();
    if (auto* row = progressBarParentTransform.Get()) {
        // Testing before the decrement keeps the unsigned index from wrapping below zero: three
        // children are visited as 2, 1, 0. Going backwards also means that a removal cannot shift
        // a child still to come.
        for (std::size_t i = row->ChildCount(); i-- > 0;) {
            auto& child = row->Child(i);
            child.SetActive(false);  // out of the row now; gone at the end of the frame
            GetScene().Destroy(child);
        }
        auto mark = progressBarTemplate.empty() ? nullptr : GetEngine().GetResources().LoadTemplate(progressBarTemplate);
        for (int i = 0; mark && i < count; ++i) {
            auto* object = GetEngine().GetResources().Instantiate(*mark, row);
            auto* item = object ? object->GetComponent<ProgressBarItem>() : nullptr;
            // An object without a ProgressBarItem is passed over, and its stage then has no entry
            // in the list. The id set below is the stage number that OnChangeProgressBar searches
            // for.
            if (!item) continue;
            item->OnChangeValue(ProgressBarItemType::Normal);
            item->id = i;
            progressBarItems.emplace_back(item);
        }
    }
    // Half the distance between the two level markers, narrower for fewer stages: one stage puts
    // them at -180 and 180. Any count other than 1, 2 or 3, zero included, uses 340.
    const float x = count == 3 ? 320.0f : count == 2 ? 250.0f : count == 1 ? 180.0f : 340.0f;
    if (auto* left = goLastLevel.Get()) {
        left->LocalPosition() = Vec3{-x, -165, 0};
        left->SetActive(true);
    }
    if (auto* right = goCurrentLevel.Get()) {
        right->LocalPosition() = Vec3{x, -165, 0};
        right->SetActive(true);
    }
    auto* config = GameConfigManager::Instance();
    const int levelCount = config ? config->GameConfig().levelCount : GameConfig{}.levelCount;
    // Ids count from zero, so the left marker shows this level and the right one the next. With 50
    // levels, id 48 gives "49" and "50", while id 49 gives "50" and "E" because 51 is past the
    // end.
    if (auto* text = LastLevelText.Get()) text->text = std::to_string(levelId + 1);
    if (auto* text = CurrentLevelText.Get()) text->text = levelId + 2 > levelCount ? "E" : std::to_string(levelId + 2);
}

void Menu::OnChangeProgressBar(ProgressBarItemType processBarItemType) {
    auto* play = GamePlayController::instance.Get();
    if (!play || !play->currentLevel) return;
    // The stage comes from the running level, not from the event, so the event has to be sent
    // while the stage it is about is still the current one.
    const int stage = play->currentLevel->currentStageId;
    for (auto& item : progressBarItems)
        if (item && item->id == stage) {
            item->OnChangeValue(processBarItemType);
            return;
        }
}

// ---- fades, restart, reload ------------------------------------------------------------

void Menu::FadeInPanel(float value) {
    SetActive(panel, true);
    // A fade still running would fight this one over the same alpha.
    StopRoutine(panelFade);
    // With no image on the panel there is nothing to fade, and the panel is simply shown.
    if (auto* image = panel ? panel->GetComponent<Ui::Image>() : nullptr)
        panelFade = StartRoutine(TaskUtil::FadeIn(Engine::Ref<Ui::Image>(image), value, PanelFadeTime, {}));
}

void Menu::FadeOutPanel() {
    // RestartCurrentLevel and ReloadCurrentLevel call this 0.15 seconds into a fade-in of 0.25, so
    // that fade is normally still running and must be stopped first.
    StopRoutine(panelFade);
    // The panel is deactivated only after the fade. Without an image the same step is scheduled
    // for the time the fade would have taken, and its handle goes into panelFade too, so that a
    // new FadeInPanel can cancel it before it hides the panel again.
    auto hide = [this] { SetActive(panel, false); };
    if (auto* image = panel ? panel->GetComponent<Ui::Image>() : nullptr)
        panelFade = StartRoutine(TaskUtil::FadeOut(Engine::Ref<Ui::Image>(image), PanelFadeTime, hide));
    else
        panelFade = TaskUtil::Schedule(*this, hide, PanelFadeTime);
}

void Menu::RestartCurrentLevel() {
    FadeInPanel(1);
    TaskUtil::Schedule(
        *this,
        [this] {
            // The controller is looked up when the delay is over, since it may have gone in the
            // meantime. The fade-out follows either way, so the panel does not stay over the
            // screen.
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
            // Same timing as in RestartCurrentLevel, with the swap made while the panel is coming
            // in.
            if (auto* play = GamePlayController::instance.Get()) play->ReloadCurrentLevel();
            FadeOutPanel();
        },
        0.15f);
}

// ---- popups and buttons ----------------------------------------------------------------

void Menu::OpenWinPopup(int levelId, bool isSaveHim) {
    WinPopup* popup = winPopup.Get();
    if (!popup) return;
    // Both values are filled in before OnOpen, so the popup has them when it opens.
    popup->nextLevelId = levelId + 1;
    popup->isHim = isSaveHim;
    popup->OnOpen();
}

void Menu::LoadTheFirstLevel() {
    auto* game = GameManager::instance.Get();
    auto* play = GamePlayController::instance.Get();
    if (!game || !play || game->currentState != GameState::GamePlay) return;
    // LevelManager is told only if the controller accepted the change, so a refused selection does
    // not leave it pointing at level 0.
    if (play->SelectLevel(0))
        if (auto* levels = LevelManager::instance.Get()) levels->UpdateCurrentLevel(0);
}

void Menu::ToggleNoInternetPopup(bool active) { SetActive(noInternetPopup, active); }

void Menu::SetForceInitLevelPopup() {
    if (auto* popup = levelPopup.Get()) popup->ResetData();
}

void Menu::OnSettingButtonClick() {
    // ShowAnimMenu holds this flag while the settings button grows in; clicks in that time are
    // dropped, not remembered.
    if (isPlayingAnimShow) return;
    if (auto* popup = settingPopup.Get()) popup->OnOpen();
}

void Menu::OnLevelButtonClick() {
    if (isPlayingAnimShow) return;
    auto* popup = levelPopup.Get();
    if (!popup) return;
    // The list is filled when it is first needed. Without a LevelManager the popup still opens,
    // but InitData is not called.
    if (!popup->IsInitiated())
        if (auto* levels = LevelManager::instance.Get()) popup->InitData(levels->Levels());
    popup->OnOpen();
}

void Menu::OnClickCloseIntersCrossAds() { Signals::Get<CloseIntersCrossAdsEvent>().Dispatch(); }

void Menu::CloseWinPopup() {
    if (auto* popup = winPopup.Get()) popup->OnClose();
}

void Menu::ShowLoadingPanel() {
    if (auto* popup = loadingPanel.Get()) popup->OnOpen();
}

void Menu::HideLoadingPanel() {
    if (auto* popup = loadingPanel.Get()) popup->OnClose();
}

void Menu::DisplayNotice(const std::string& noticeText) {
    if (auto* notice = infoNotice.Get()) notice->ShowNotice(noticeText);
}

}  // namespace Brindlo::Kestrun
