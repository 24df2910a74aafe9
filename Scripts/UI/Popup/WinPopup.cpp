/*
 * Plays the win celebration on a fixed timeline and then leads on to the next level or back to the
 * first. SetLevelData must come before OnOpen, which already starts reading the next level.
 * Delayed steps then show the fireworks, the character and the buttons, while the level template
 * is loaded and clicks are unlocked. The next-level button may pass through an ad first;
 * ProcessNextLevel then uses up the template, starts the level and closes the popup.
 */
#include "Scripts/UI/Popup/WinPopup.h"

#include "Scripts/CrossAd/CrossAdItemButton.h"
#include "Scripts/CrossAd/CrossAdManager.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/Framework/SoundController.h"
#include "Scripts/GameConfig/RemoteConfigsManager.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/Level/LevelManager.h"
#include "Scripts/Misc/SectionSettings.h"
#include "Scripts/Misc/TaskUtil.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ComingSoonPopup.h"
#include "Scripts/UI/WidgetSteps.h"
#include "Scripts/Utils.h"
#include "platform/engine/core/Random.h"

namespace Brindlo::Kestrun {

using namespace WidgetSteps;

namespace {
void GrowIn(Engine::SceneObject& object, float delay) {
    // Set to zero at once rather than by the tween, so the object is not seen at full size during
    // the delay.
    object.LocalScale() = Engine::Vec3{0, 0, 0};
    Engine::Tweens::Scale(object, Engine::Vec3{1, 1, 1}, 0.5f).SetEase(Engine::Ease::OutBack).SetDelay(delay);
}
}  // namespace

void WinPopup::Describe(Engine::TypeBuilder<WinPopup>& t) {
    t.Inherits<Popup>()
        .Field("ParentContinue", &WinPopup::ParentContinue)
        .Field("btnNextGO", &WinPopup::btnNextGO)
        .Field("btnRestartGO", &WinPopup::btnRestartGO)
        .Field("txtThankyou", &WinPopup::txtThankyou)
        .Field("fireWork", &WinPopup::fireWork)
        .Field("characterSkeleton", &WinPopup::characterSkeleton)
        .Field("crossAdsParentTrans", &WinPopup::crossAdsParentTrans)
        .Method("OnNextLevel", &WinPopup::OnNextLevel)
        .Method("OnNextLevelButtonClick", &WinPopup::OnNextLevelButtonClick)
        .Method("OnRestartGameButtonClick", &WinPopup::OnRestartGameButtonClick)
        .Method("OnPlayOtherGameButtonClick", &WinPopup::OnPlayOtherGameButtonClick);
}

void WinPopup::OnCreate() {
    // Without a character object or a binding `character_` stays null, and the later steps skip
    // the animation.
    if (auto* character = characterSkeleton.Get(); character && PopupSkeleton::bind())
        character_ = PopupSkeleton::bind()(*character);
}

void WinPopup::OnEnable() {
    // The subscription lasts only while the popup is enabled, so ads closed at other times do not
    // reach it.
    adsHiddenEvent = &Signals::Get<FullscreenAdsHiddenEvent>();
    subscriptions.Add<&WinPopup::OnFullscreenAdsHidden>(*adsHiddenEvent, this);
}

void WinPopup::OnDisable() {
    subscriptions.End();
    adsHiddenEvent = nullptr;
}

void WinPopup::SetLevelData(int currentLevelId, bool isSaveHim) {
    // The popup works with the level after the one just won: winning level 4 makes `nextLevelId`
    // 5.
    nextLevelId = currentLevelId + 1;
    isHim = isSaveHim;
}

// ---- opening, t = 0 ----------------------------------------------------------------------

void WinPopup::OnOpen() {
    // Opened again while still open: the earlier opening's steps are dropped.
    StopAllRoutines();
    // The button's pulse is a tween and not a routine, so StopAllRoutines does not end it.
    if (tweener.IsActive()) tweener.Kill();
    tweener = {};
    Popup::OnOpen();
    if (auto* menu = Menu::instance.Get()) menu->HideAllUI();
    // Stays false until PreloadNextLevel has run, so an early click cannot find the template
    // missing.
    isClickEnabled = false;
    nextLevelTemplate.reset();
    Utils::PrefetchLevelTemplate(nextLevelId);  // read during the celebration, built at t = 1.75
    if (auto* group = Owner().GetComponent<Engine::Ui::CanvasGroup>()) {
        // A close still fading out would otherwise deactivate the popup just opened.
        Engine::Tweens::KillAll(*group);
        group->alpha = 0;
        Engine::Tweens::To(Engine::Field(*group, group->alpha), 1.0f, 0.5f);
    }
    SetActive(fireWork.Get(), false);
    SetActive(btnNextGO.Get(), false);
    SetActive(characterSkeleton.Get(), false);
    SetActive(btnRestartGO.Get(), false);
    SetActive(txtThankyou.Get(), false);
    navigation = Navigation::NoWhere;
    TaskUtil::Schedule(*this, [this] { SetActive(fireWork.Get(), true); }, 0.25f);
    SetActive(ParentContinue.Get(), false);
    TaskUtil::Schedule(*this, [this] { ShowCelebration(); }, 0.75f);
}

// ---- t = 0.75 ----------------------------------------------------------------------------

void WinPopup::ShowCelebration() {
    if (Engine::SceneObject* parent = ParentContinue.Get()) {
        parent->SetActive(true);
        FadeGroup(parent, 0, 1, 0.25f);
    }
    if (auto* sound = SoundController::instance.Get()) sound->PlaySfxFromList(sound->LevelSuccess, 1.3f);
    // The delays count from this step, at 0.75 s, so the rating check and the preload both come at
    // 1.75 s.
    TaskUtil::Schedule(*this, [this] { CheckRating(); }, 1.0f);
    ShowCharacterAnim();
    TaskUtil::Schedule(*this, [this] { PreloadNextLevel(); }, 1.0f);
    ShowUIBase();
}

void WinPopup::InitAnimationData() {
    winAnimations.clear();
    if (!character_) return;
    // Names the skeleton lacks are left out, so the random pick in ShowCharacterAnim is made among
    // animations that can be played.
    for (const char* name : WIN_ANIM_NAMES)
        if (character_->HasAnimation(name)) winAnimations.emplace_back(name);
    isInitiated = true;
}

void WinPopup::ShowCharacterAnim() {
    if (!isInitiated) InitAnimationData();
    if (character_) {
        character_->SetSkin(isHim ? Utils::ZERAZ_SKIN_NAME : Utils::GIRL_SKIN_NAME);
        // Follows SetSkin so that the slots take their attachments from the new skin.
        character_->SetSlotsToSetupPose();
    }
    SetActive(characterSkeleton.Get(), true);
    // An empty list has no valid index to pick, so the character is then shown without an
    // animation.
    if (character_ && !winAnimations.empty()) {
        const int pick = GetEngine().Rng().Range(0, static_cast<int>(winAnimations.size()));
        character_->Play(winAnimations[static_cast<std::size_t>(pick)], true);
    }
}

void WinPopup::ShowUIBase() {
    // Scheduled before the early returns below, so the buttons come at 0.75 + 1.25 = 2.0 s even
    // when there is no cross-ad button to show.
    TaskUtil::Schedule(*this, [this] { ShowEndButtons(); }, 1.25f);
    if (!Utils::HAS_SHOW_CROSS_ADS_BUTTON()) return;
    auto* cross = Ads::CrossAdManager::instance.Get();
    if (!cross || !cross->crossAdsButton) return;
    cross->InitTransform(crossAdsParentTrans.Get());
    cross->crossAdsButton->Show();
}

// ---- t = 1.75 and 2.0 --------------------------------------------------------------------

void WinPopup::PreloadNextLevel() {
    // The template is stored before clicks are enabled, because ProcessNextLevel takes an empty
    // one to mean that there is no next level.
    nextLevelTemplate = Utils::LoadLevelTemplate(nextLevelId);
    isClickEnabled = true;
}

void WinPopup::CheckRating() {
    // Compared with the next level, not the one won: a `rateLevel` of 5 opens the rating after
    // level 4. RatingPopup sets HasRate as it opens, so later wins stop here.
    if (Config::RemoteConfigsManager::Instance().rateLevel != nextLevelId || SectionSettings::HasRate()) return;
    auto* menu = Menu::instance.Get();
    if (Popup* rating = menu ? menu->ratingPopup.Get() : nullptr) rating->OnOpen();
}

void WinPopup::ShowEndButtons() {
    // Remembers whichever button was chosen, so that both branches share the pulse below; it stays
    // null if that object is absent.
    Engine::SceneObject* shown = nullptr;
    if (ReturnActiveBtnNext()) {
        SetActive(btnRestartGO.Get(), false);
        SetActive(btnNextGO.Get(), true);
        SetActive(txtThankyou.Get(), false);
        if ((shown = btnNextGO.Get())) GrowIn(*shown, 0.25f);
    } else {
        SetActive(btnNextGO.Get(), false);
        SetActive(btnRestartGO.Get(), true);
        SetActive(txtThankyou.Get(), true);
        if (auto* thanks = txtThankyou.Get()) GrowIn(*thanks, 0);
        if ((shown = btnRestartGO.Get())) GrowIn(*shown, 0.25f);
    }
    // Swells to 1.2 and back, 0.8 s each way, without end. The handle is kept because only OnClose
    // or the next OnOpen stops it.
    if (shown)
        tweener = Engine::Tweens::Scale(*shown, 1.2f, 0.8f)
                      .SetEase(Engine::Ease::InOutQuad)
                      .SetLoops(-1, Engine::LoopType::Yoyo)
                      .SetDelay(0.5f);
}

// ---- buttons -----------------------------------------------------------------------------

void WinPopup::OnNextLevelButtonClick() {
    if (!isClickEnabled) return;
    auto* play = GamePlayController::instance.Get();
    if (play && play->IsIntersAdsEligible(navigation)) {
        // Set before the ad is shown, since OnFullscreenAdsHidden goes on to the next level only
        // when it finds this value.
        navigation = Navigation::NextLevel;
        play->ShowInterstitialAd();
        return;
    }
    // Our own creative level may stand in for the interstitial (off unless switched on).
    if (play && play->IsLocalIntersAdsEligible() && play->StartLevelCreativeInters(nextLevelId)) {
        // The creative level takes the place of the normal start, so the preloaded template is
        // dropped here.
        nextLevelTemplate.reset();
        OnClose();
        return;
    }
    ProcessNextLevel();
}

void WinPopup::OnFullscreenAdsHidden() {
    if (navigation == Navigation::NextLevel) ProcessNextLevel();
}

void WinPopup::OnNextLevel() {
    // This path checks neither the click lock nor ads, so it may run before the preload and then
    // loads the template itself.
    if (!nextLevelTemplate) nextLevelTemplate = Utils::LoadLevelTemplate(nextLevelId);
    ProcessNextLevel();
}

void WinPopup::ProcessNextLevel() {
    auto* play = GamePlayController::instance.Get();
    // The template is moved into a local that lives until the end of the whole if statement, so it
    // stays valid throughout StartLevelWithTemplate although the member is already cleared. If the
    // template or the controller is missing, the coming-soon popup opens instead.
    if (auto levelTemplate = std::move(nextLevelTemplate); levelTemplate && play) {
        nextLevelTemplate.reset();
        play->StartLevelWithTemplate(*levelTemplate, nextLevelId);
        if (auto* levels = LevelManager::instance.Get()) levels->UpdateCurrentLevel(nextLevelId);
    } else {
        nextLevelTemplate.reset();
        auto* menu = Menu::instance.Get();
        if (auto* soon = menu ? menu->comingSoonPopup.Get() : nullptr) soon->OnOpen();
    }
    OnClose();
}

void WinPopup::OnRestartGameButtonClick() {
    OnClose();
    if (auto* menu = Menu::instance.Get()) menu->LoadTheFirstLevel();
}

void WinPopup::OnPlayOtherGameButtonClick() {
    if (!isClickEnabled) return;
    OnClose();
    if (auto* play = GamePlayController::instance.Get()) play->StartLevelCreativeClick(nextLevelId);
}

void WinPopup::OnClose() {
    if (tweener.IsActive()) tweener.Kill();
    tweener = {};
    auto* group = Owner().GetComponent<Engine::Ui::CanvasGroup>();
    // Without a group, a tween system or an active object there is no fade to complete, so the
    // popup is deactivated directly.
    if (!group || !Engine::Tweens::System() || !Owner().ActiveInHierarchy()) {
        Popup::OnClose();
        return;
    }
    Engine::Tweens::KillAll(*group);
    Engine::Ref<WinPopup> me(this);
    // Even this very short fade puts off the deactivation, so code following OnClose in the button
    // handlers runs while the popup is still active.
    Engine::Tweens::To(Engine::Field(*group, group->alpha), 0.0f, 0.01f).OnComplete([me] {
        if (me) me->Popup::OnClose();
    });
}

}  // namespace Brindlo::Kestrun
