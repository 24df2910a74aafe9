#pragma once
// Opens when a stage is lost: a game-over animation, then either the offer to
// continue the stage for a rewarded ad (with a five-second countdown), a
// restart of the level, or, in a creative level, the stage again.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Ads/AAdManager.h"
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Subscriptions.h"
#include "Scripts/UI/Popup/Navigation.h"
#include "Scripts/UI/Popup/Popup.h"
#include "platform/engine.h"
#include "platform/engine/skeleton/SkeletonAnimation.h"
#include "platform/engine/ui/Ui.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

// What the fail and win popups ask of their UI skeleton. The skeleton runtime is
// plugged in through PopupSkeleton::bind (the composition that links it sets it);
// without a binding, or without the skeleton object, the popups go on as if the
// animation had played.
class PopupSkeleton {
public:
    virtual ~PopupSkeleton() = default;
    virtual bool HasAnimation(std::string_view name) const = 0;
    virtual void Play(std::string_view name, bool loop) = 0;
    virtual void SetSkin(std::string_view name) = 0;
    virtual void SetBonesToSetupPose() = 0;
    virtual void SetSlotsToSetupPose() = 0;
    // Called whenever an animation of the skeleton completes.
    virtual void OnAnyComplete(std::function<void()> callback) = 0;

    using Binder = std::function<std::unique_ptr<PopupSkeleton>(Engine::SceneObject&)>;
    // The running engine's binding; none until the composition sets it.
    static Binder& bind();
};

// PopupSkeleton over the engine's UI skeleton (SkeletonGraphic). Inline, so only a
// program that installs it (UseSkeletonGraphicsInPopups) links the skeleton runtime.
class SkeletonGraphicPopupSkeleton final : public PopupSkeleton {
public:
    explicit SkeletonGraphicPopupSkeleton(Engine::SkeletonGraphic& graphic) : graphic_(&graphic) {}
    ~SkeletonGraphicPopupSkeleton() override {
        if (auto* graphic = graphic_.Get(); graphic && graphic->AnimationState() && listener_ >= 0)
            graphic->AnimationState()->RemoveListener(listener_);
    }
    bool HasAnimation(std::string_view name) const override {
        auto* graphic = graphic_.Get();
        if (!graphic) return false;
        graphic->Initialize();
        const Engine::Skeletal::SkeletonData* data = graphic->Data();
        return data && data->FindAnimation(name);
    }
    void Play(std::string_view name, bool loop) override {
        if (auto* state = State()) state->SetAnimation(0, name, loop);
    }
    void SetSkin(std::string_view name) override {
        if (graphic_) graphic_->initialSkinName = std::string(name);
        if (auto* skeleton = Skel()) skeleton->SetSkin(name);
    }
    void SetBonesToSetupPose() override {
        if (auto* skeleton = Skel()) skeleton->SetBonesToSetupPose();
    }
    void SetSlotsToSetupPose() override {
        if (auto* skeleton = Skel()) skeleton->SetSlotsToSetupPose();
    }
    void OnAnyComplete(std::function<void()> callback) override {
        auto* state = State();
        if (!state) return;
        if (listener_ >= 0) state->RemoveListener(listener_);
        listener_ = state->AddListener([callback = std::move(callback)](const Engine::Skeletal::AnimationEvent& e) {
            if (e.type == Engine::Skeletal::EventType::Complete && callback) callback();
        });
    }

private:
    // The skeleton is built on demand: the popups ask before its object was first shown.
    Engine::Skeletal::AnimationState* State() {
        if (!graphic_) return nullptr;
        graphic_->Initialize();
        return graphic_->AnimationState();
    }
    Engine::Skeletal::Skeleton* Skel() {
        if (!graphic_) return nullptr;
        graphic_->Initialize();
        return graphic_->Skeleton();
    }
    Engine::Ref<Engine::SkeletonGraphic> graphic_;
    int listener_ = -1;
};

// Lets the fail and win popups drive the SkeletonGraphic on their animation objects.
inline void UseSkeletonGraphicsInPopups() {
    PopupSkeleton::bind() = [](Engine::SceneObject& object) -> std::unique_ptr<PopupSkeleton> {
        auto* graphic = object.GetComponent<Engine::SkeletonGraphic>();
        if (!graphic) return nullptr;
        return std::make_unique<SkeletonGraphicPopupSkeleton>(*graphic);
    };
}

class FailPopup : public Popup {
public:
    static constexpr float PRELOAD_TIME = 1.0f;
    static constexpr const char* GameOverAnimationName = "animation";

    Engine::Ref<Engine::SceneObject> ParentContinue;
    Engine::Ref<Engine::SceneObject> ParentFailLoadAds;
    Engine::Ref<Engine::SceneObject> iconLoading;
    Engine::Ref<Engine::SceneObject> iconWatchvideo;
    Engine::Ref<Engine::Ui::Image> ContinueImage;
    Engine::Ref<Engine::Ui::Text> ContinueText;
    Engine::Ref<Engine::Ui::Button> continueButton;
    Engine::Ref<Engine::Ui::Button> noButton;
    Engine::Ref<Engine::SceneObject> gameOverAnim;  // the UI skeleton, with a canvas group
    Engine::Ref<Engine::Ui::Text> videoText;

    bool isClickReward = false;
    int timeCounter = 5;
    Engine::Tween buttonTweener;
    bool shouldShowContinue = false;
    bool isSaveHim = true;
    Engine::RoutineHandle timeRoutine;
    Engine::Tween timeTweener;
    FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    Navigation navigation = Navigation::NoWhere;
    std::string goAnimation;  // empty until looked up, or when the skeleton lacks it

    void OnOpen() override;
    void OnOpenContinue(bool isSaveHim);
    void OnClose() override;
    void OnWatchVideoContinueButtonClick();
    void OnNoButtonClicked();
    void ContinueCurrentStage();
    // The lost stage is played again; the popup closes with it.
    void PrepareToContinue();
    void AttemptToRestartLevel();
    void RestartLevel();
    void ShowContinueStage();
    void ShowGameOverAnim();
    void OnGameOverAnimCompleted();

    void OnRewardAdsContinue(Ads::AAdManager* manager, const Ads::AdEventArgs& args);
    void OnRewardedShowFail(Ads::AAdManager* manager, const Ads::AdEventArgs& args);
    void OnRewardedAdsReady(Ads::AAdManager* manager, const Ads::AdEventArgs& args);
    // The rewarded ad was closed before it granted its reward: the offer runs on.
    void OnRewardedAdDismissed(Ads::AAdManager* manager, const Ads::AdEventArgs& args);
    void OnFullscreenAdsHidden();

    static void Describe(Engine::TypeBuilder<FailPopup>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenCommon();
    // Counts down from `timeCounter`, the ring emptying with it; the first
    // number changes after `firstWait` + 1 s.
    void StartCountdown(float firstWait);
    Engine::Routine Countdown(float firstWait);
    Engine::Routine ShowFailedLoadAds();
    void ShowNoButton();
    void StopCountdown();
    void ShowCount();

    std::unique_ptr<PopupSkeleton> skeleton_;
    Engine::Tween buttonIntro_;

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun
