/*
 * Runs the failure screen from the game-over animation to either a restarted level or a continued
 * stage. OnOpen and OnOpenContinue differ mainly in shouldShowContinue, which
 * OnGameOverAnimCompleted reads to choose between restarting and offering a rewarded ad under a
 * countdown. Restarts end in RestartLevel, after an interstitial where one is eligible, and
 * continues end in PrepareToContinue. Scheduled steps, the countdown and ad signals can overlap,
 * so several of them first check that the popup is still active before they act.
 */
#include "Scripts/UI/Popup/FailPopup.h"

#include "Scripts/Ads/AdManagerFactory.h"
#include "Scripts/Analytics/GameAnalytics.h"
#include "Scripts/Events/Signals.h"
#include "Scripts/Framework/SoundController.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Misc/TaskUtil.h"
#include "Scripts/Strings.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/WidgetSteps.h"

namespace Brindlo::Kestrun {

namespace {
// Gives the binder a type of its own, by which the engine session looks it up.
struct SkeletonBinding {
    PopupSkeleton::Binder bind;
};
}  // namespace

// Returns a reference, so the same call serves to install the binder and to read it. It has to be
// installed before a popup's OnCreate, which asks for it once.
PopupSkeleton::Binder& PopupSkeleton::bind() { return Engine::Engine::Instance().Session<SkeletonBinding>().bind; }

using namespace WidgetSteps;

namespace {
// The animation's object is parked at height 1000 with alpha 0 while idle, and moved to 100 when
// shown.
constexpr Engine::Vec3 HiddenAnimPosition{0, 1000, 0};
constexpr Engine::Vec3 ShownAnimPosition{0, 100, 0};

// Null stays null, so an unset button reference needs no check before its owner is asked for.
Engine::SceneObject* ObjectOf(Engine::Component* c) { return c ? &c->Owner() : nullptr; }
bool InCreativeLevel() {
    // False without a controller or a current level, which leaves OnGameOverAnimCompleted on its
    // ordinary branches.
    auto* play = GamePlayController::instance.Get();
    return play && play->currentLevel && play->currentLevel->isCreativeLevel;
}
void PlayFailSound() {
    if (auto* sound = SoundController::instance.Get()) sound->PlaySfxFromList(sound->StageFail, 1.3f);
}
}  // namespace

void FailPopup::Describe(Engine::TypeBuilder<FailPopup>& t) {
    t.Inherits<Popup>()
        .Field("ParentContinue", &FailPopup::ParentContinue)
        .Field("ParentFailLoadAds", &FailPopup::ParentFailLoadAds)
        .Field("iconLoading", &FailPopup::iconLoading)
        .Field("iconWatchvideo", &FailPopup::iconWatchvideo)
        .Field("ContinueImage", &FailPopup::ContinueImage)
        .Field("ContinueText", &FailPopup::ContinueText)
        .Field("continueButton", &FailPopup::continueButton)
        .Field("noButton", &FailPopup::noButton)
        .Field("gameOverAnim", &FailPopup::gameOverAnim)
        .Field("videoText", &FailPopup::videoText)
        .Method("OnWatchVideoContinueButtonClick", &FailPopup::OnWatchVideoContinueButtonClick)
        .Method("OnNoButtonClicked", &FailPopup::OnNoButtonClicked)
        .Method("ContinueCurrentStage", &FailPopup::ContinueCurrentStage)
        .Method("PrepareToContinue", &FailPopup::PrepareToContinue)
        .Method("AttemptToRestartLevel", &FailPopup::AttemptToRestartLevel);
}

// ---- lifecycle ---------------------------------------------------------------------------

void FailPopup::OnCreate() {
    // Without a binder or an animation object no skeleton is made, and ShowGameOverAnim falls back
    // on a timer.
    if (auto* anim = gameOverAnim.Get(); anim && PopupSkeleton::bind()) skeleton_ = PopupSkeleton::bind()(*anim);
    if (skeleton_) {
        // The listener is registered once and serves every opening, so it checks at each
        // completion whether the popup still exists and is open.
        Engine::Ref<FailPopup> me(this);
        skeleton_->OnAnyComplete([me] {
            // Scheduled on the popup: closing it meanwhile drops the step.
            if (me && me->Owner().ActiveInHierarchy())
                TaskUtil::Schedule(*me, [p = me.Get()] { p->OnGameOverAnimCompleted(); }, 2.0f);
        });
    }
}

void FailPopup::OnEnable() {
    auto& ads = Ads::AdManagerFactory::GetAdManager();
    // Subscribed here and ended in OnDisable, so ad results that arrive while the popup is
    // disabled do not reach these handlers.
    subscriptions.Add<&FailPopup::OnRewardAdsContinue>(ads.RewardedAdsContinue, this);
    subscriptions.Add<&FailPopup::OnRewardedShowFail>(ads.RewardedAdShowFailed, this);
    subscriptions.Add<&FailPopup::OnRewardedAdsReady>(ads.RewardedAdReady, this);
    subscriptions.Add<&FailPopup::OnRewardedAdDismissed>(ads.RewardedAdDismissed, this);
    adsHiddenEvent = &Signals::Get<FullscreenAdsHiddenEvent>();
    subscriptions.Add<&FailPopup::OnFullscreenAdsHidden>(*adsHiddenEvent, this);
}

void FailPopup::OnDisable() {
    subscriptions.End();
    adsHiddenEvent = nullptr;
}

// ---- opening -----------------------------------------------------------------------------

void FailPopup::OpenCommon() {
    // Opened again while still open: the earlier opening's steps would run on
    // and restart the level a second time.
    StopAllRoutines();
    // Stopping the routines does not reset the stored handle; clearing it keeps StartCountdown
    // from stopping a routine that is already gone.
    timeRoutine = {};
    if (timeTweener.IsActive()) timeTweener.Kill();
    if (buttonTweener.IsActive()) buttonTweener.Kill();
    if (buttonIntro_.IsActive()) buttonIntro_.Kill();
    timeTweener = buttonTweener = buttonIntro_ = {};
    Popup::OnOpen();
    // A RestartLevel value left from an earlier opening would let the next hidden ad restart the
    // level.
    navigation = Navigation::NoWhere;
    if (auto* menu = Menu::instance.Get()) menu->HideAllUI();
}

void FailPopup::OnOpen() {
    OpenCommon();
    shouldShowContinue = false;
    PlayFailSound();
    SetActive(ParentContinue.Get(), false);
    SetActive(ParentFailLoadAds.Get(), false);
    SetActive(iconLoading.Get(), false);
    SetActive(iconWatchvideo.Get(), true);
    ShowGameOverAnim();
}

void FailPopup::OnOpenContinue(bool saveHim) {
    OpenCommon();
    shouldShowContinue = true;
    isSaveHim = saveHim;
    SetActive(ParentContinue.Get(), false);
    SetActive(ParentFailLoadAds.Get(), false);
    SetActive(iconLoading.Get(), false);
    SetActive(iconWatchvideo.Get(), true);
    // Both buttons start hidden, because ShowContinueStage brings them in separately: the continue
    // button first, the refusal three seconds after the offer begins.
    SetActive(ObjectOf(continueButton.Get()), false);
    SetActive(ObjectOf(noButton.Get()), false);
    if (auto* caption = videoText.Get())
        caption->SetText(std::string(saveHim ? Strings::SAVE_HIM_TEXT : Strings::SAVE_HER_TEXT));
    PlayFailSound();
    ShowGameOverAnim();
}

void FailPopup::OnClose() {
    // The pulse loops without end, so it has to be killed rather than left to finish.
    if (buttonTweener.IsActive()) buttonTweener.Kill();
    buttonTweener = {};
    // The button's grow-in would otherwise start the pulse on a closed popup.
    if (buttonIntro_.IsActive()) buttonIntro_.Kill();
    buttonIntro_ = {};
    Popup::OnClose();
}

// ---- game over ---------------------------------------------------------------------------

void FailPopup::ShowGameOverAnim() {
    Engine::SceneObject* anim = gameOverAnim.Get();
    // A name already in goAnimation is kept. The default is taken only if the skeleton has it;
    // otherwise the name stays empty and the timer path runs.
    if (skeleton_ && goAnimation.empty() && skeleton_->HasAnimation(GameOverAnimationName))
        goAnimation = GameOverAnimationName;
    if (anim) {
        anim->LocalPosition() = HiddenAnimPosition;
        SetGroupAlpha(anim, 0);
    }
    const bool willComplete = skeleton_ && !goAnimation.empty();
    // Without a skeleton animation the completion step comes 0.1 + 2 = 2.1 seconds after this
    // call. With one, the animation's length comes in between, since the listener from OnCreate
    // waits the same 2 seconds.
    TaskUtil::Schedule(
        *this,
        [this, willComplete] {
            if (Engine::SceneObject* shown = gameOverAnim.Get()) {
                shown->SetActive(true);
                FadeGroup(shown, 0, 1, 0.1f);
                shown->LocalPosition() = ShownAnimPosition;
            }
            if (willComplete) {
                skeleton_->Play(goAnimation, false);
            } else {
                // Nothing will report the end of an animation: go on as if a
                // zero-length one had ended, or the popup would wait for ever.
                TaskUtil::Schedule(*this, [this] { OnGameOverAnimCompleted(); }, 2.0f);
            }
        },
        0.1f);
}

void FailPopup::OnGameOverAnimCompleted() {
    // Puts the bones back from the pose of the last frame, so the next opening does not begin with
    // it.
    if (skeleton_) skeleton_->SetBonesToSetupPose();
    if (Engine::SceneObject* anim = gameOverAnim.Get()) {
        anim->SetActive(false);
        anim->LocalPosition() = HiddenAnimPosition;
        SetGroupAlpha(anim, 0);
    }
    // Tested first, so a creative level continues the stage whatever shouldShowContinue says, with
    // neither offer nor restart.
    if (InCreativeLevel()) {
        PrepareToContinue();
        OnClose();
    } else if (shouldShowContinue) {
        ShowContinueStage();
    } else {
        AttemptToRestartLevel();
    }
}

// ---- the continue offer ------------------------------------------------------------------

void FailPopup::ShowContinueStage() {
    if (Engine::SceneObject* button = ObjectOf(continueButton.Get())) {
        button->SetActive(true);
        // The button grows from nothing between 0.25 and 0.75 seconds, and only then begins the
        // endless pulse between 1 and 1.1.
        button->LocalScale() = Engine::Vec3{0, 0, 0};
        Engine::Ref<FailPopup> me(this);
        buttonIntro_ = Engine::Tweens::Scale(*button, Engine::Vec3{1, 1, 1}, 0.5f)
                           .SetEase(Engine::Ease::OutBack)
                           .SetDelay(0.25f)
                           .OnComplete([me] {
                               if (!me || !me->Owner().ActiveInHierarchy()) return;
                               Engine::SceneObject* b = ObjectOf(me->continueButton.Get());
                               if (!b) return;
                               me->buttonTweener = Engine::Tweens::Scale(*b, 1.1f, 0.8f)
                                                       .SetEase(Engine::Ease::InOutQuad)
                                                       .SetLoops(-1, Engine::LoopType::Yoyo);
                           });
    }
    // By the time the refusal appears, the countdown started below has gone from 5 to 3.
    TaskUtil::Schedule(*this, [this] { ShowNoButton(); }, 3.0f);
    if (Engine::SceneObject* parent = ParentContinue.Get()) {
        parent->SetActive(true);
        FadeGroup(parent, 0, 1, 0.25f);
    }
    // Refilled before StartCountdown, which derives the ring's running time from this value.
    if (auto* ring = ContinueImage.Get()) ring->fillAmount = 1;
    timeCounter = 5;
    ShowCount();
    StartCountdown(0.1f);
    // Lets the watch button accept a tap; its handler returns at once while this is set.
    isClickReward = false;
}

void FailPopup::ShowNoButton() { SetActive(ObjectOf(noButton.Get()), true); }

void FailPopup::ShowCount() {
    if (auto* text = ContinueText.Get()) text->SetText(std::to_string(timeCounter));
}

// Serves both a fresh count and a resumed one: it resets neither timeCounter nor the ring, so a
// caller that wants a full count sets them first.
void FailPopup::StartCountdown(float firstWait) {
    if (auto* ring = ContinueImage.Get()) {
        // Linear, so the ring keeps step with the number shown beside it: a full
        // ring lasts six seconds, and a resumed one goes on from where it stood.
        if (timeTweener.IsActive()) timeTweener.Kill();
        // A ring left at 0.5 gets 6 * 0.5 = 3 seconds, so it empties at the same speed after a
        // pause.
        timeTweener = Engine::Tweens::To(Engine::Field(*ring, ring->fillAmount), 0.0f, 6.0f * ring->fillAmount)
                          .SetEase(Engine::Ease::Linear)
                          .SetDelay(firstWait);
    }
    // Two countdown routines at once would both lower timeCounter, and the number would fall twice
    // as fast.
    if (timeRoutine) StopRoutine(timeRoutine);
    timeRoutine = StartRoutine(Countdown(firstWait));
}

Engine::Routine FailPopup::Countdown(float firstWait) {
    co_await Engine::WaitSeconds{firstWait};
    for (;;) {
        // Starting from 5 with a first wait of 0.1, the number becomes 4 at 1.1 seconds and 0 at
        // 5.1, and the restart attempt follows in that same pass.
        if (timeCounter <= 0) {
            // Cleared before the restart, because this routine is about to end and its handle must
            // not be stopped later as if it were still running.
            timeRoutine = {};
            AttemptToRestartLevel();
            co_return;
        }
        co_await Engine::WaitSeconds{1.0f};
        --timeCounter;
        ShowCount();
    }
}

// Leaves timeCounter and the ring's fill as they stand, which is what lets the count resume after
// an ad that was closed early.
void FailPopup::StopCountdown() {
    if (timeTweener.IsActive()) timeTweener.Kill();
    timeTweener = {};
    if (timeRoutine) StopRoutine(timeRoutine);
    timeRoutine = {};
}

void FailPopup::OnWatchVideoContinueButtonClick() {
    if (isClickReward) return;
    isClickReward = true;
    StopCountdown();
    auto* game = GameManager::instance.Get();
    // With isTestApp set, the continue is granted without showing an ad.
    if (game && game->isTestApp) {
        PrepareToContinue();
        OnClose();
    } else if (!Ads::AdManagerFactory::GetAdManager().ShowAdsToContinue()) {
        // Reached when ShowAdsToContinue returns false; when it returns true, the ad signals
        // decide what happens next.
        StartRoutine(ShowFailedLoadAds());
    }
    Analytics::GameAnalytics::SendRewardedCalledToAttribution();
}

Engine::Routine FailPopup::ShowFailedLoadAds() {
    SetActive(iconLoading.Get(), true);
    SetActive(iconWatchvideo.Get(), false);
    // The loading icon stands in for the video icon during this wait, before the failure notice
    // replaces the offer.
    co_await Engine::WaitSeconds{PRELOAD_TIME};
    if (Engine::SceneObject* notice = ParentFailLoadAds.Get()) {
        // The notice stands in place of the offer, with its own way on.
        SetActive(ParentContinue.Get(), false);
        notice->SetActive(true);
        FadeGroup(notice, 0, 1, 0.25f);
    }
}

void FailPopup::OnNoButtonClicked() {
    // Stopped first, so the countdown cannot reach zero and attempt another restart while an
    // interstitial is showing.
    StopCountdown();
    AttemptToRestartLevel();
}

// ---- restarting and continuing -----------------------------------------------------------

void FailPopup::AttemptToRestartLevel() {
    // With an eligible ad the restart has two triggers, the ad-hidden signal and a timer of
    // PRELOAD_TIME seconds. Whichever comes first restarts the level and closes the popup, and
    // RestartLevel ignores a later one.
    auto* play = GamePlayController::instance.Get();
    if (play && play->IsIntersAdsEligible(navigation)) {
        // Set before the ad is shown, because an ad reported hidden during the call reaches
        // OnFullscreenAdsHidden, which restarts only on this value.
        navigation = Navigation::RestartLevel;
        play->ShowInterstitialAd();
        // An ad service that reports the ad hidden at once has restarted the
        // level already; a second restart would follow a second later.
        if (Owner().ActiveInHierarchy()) TaskUtil::Schedule(*this, [this] { RestartLevel(); }, PRELOAD_TIME);
    } else {
        RestartLevel();
    }
}

void FailPopup::OnFullscreenAdsHidden() {
    // The signal does not say which ad was hidden, so navigation tells whether a restart was
    // waiting for it.
    if (navigation == Navigation::RestartLevel) RestartLevel();
}

void FailPopup::RestartLevel() {
    // Only the open popup restarts: its first restart closes it, and a late
    // trigger must not restart the level a second time.
    if (!Owner().ActiveInHierarchy()) return;
    if (auto* menu = Menu::instance.Get()) menu->RestartCurrentLevel();
    OnClose();
}

void FailPopup::OnRewardAdsContinue(Ads::AAdManager*, const Ads::AdEventArgs&) {
    if (auto* game = GameManager::instance.Get()) game->SetLastTimeShowIntersAds();
    PrepareToContinue();
    OnClose();
}

// A rewarded ad that cannot be shown restarts the level directly, without the interstitial check
// in AttemptToRestartLevel.
void FailPopup::OnRewardedShowFail(Ads::AAdManager*, const Ads::AdEventArgs&) { RestartLevel(); }

// Readiness needs no reaction here, as the ad is requested only when the continue button is
// tapped.
void FailPopup::OnRewardedAdsReady(Ads::AAdManager*, const Ads::AdEventArgs&) {}

void FailPopup::OnRewardedAdDismissed(Ads::AAdManager*, const Ads::AdEventArgs&) {
    // A granted reward has closed the popup already; otherwise the player closed
    // the ad early and the offer must work again, its countdown going on.
    if (!isClickReward || !Owner().ActiveInHierarchy()) return;
    isClickReward = false;
    SetActive(iconLoading.Get(), false);
    SetActive(iconWatchvideo.Get(), true);
    // A resumed count has no first wait: with 3 left, it shows 2 a second later and attempts the
    // restart after 3 seconds.
    StartCountdown(0);
}

void FailPopup::ContinueCurrentStage() {
    PrepareToContinue();
    OnClose();
}

void FailPopup::PrepareToContinue() {
    // Closed first: a popup left open over the replayed stage would still run
    // its countdown or its restart and throw the player out of the stage.
    OnClose();
    // OpenCommon hid the menu's UI, so the game view is requested again before the stage starts.
    if (auto* menu = Menu::instance.Get()) menu->OnShowGame();
    // Listeners get the animation event before the stage event, so keep this order when adding
    // steps.
    Signals::Get<StartAnimationEvent>().Dispatch();
    Signals::Get<StartCurrentStageEvent>().Dispatch();
}

}  // namespace Brindlo::Kestrun
