#pragma once
// Opens when a level is won: fireworks, the rescued character dancing, then the
// way on to the next level (or, after the last level, back to the first).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Subscriptions.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/UI/Popup/Navigation.h"
#include "Scripts/UI/Popup/Popup.h"
#include "platform/engine.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun {

class WinPopup : public Popup {
public:
    static constexpr std::array<const char*, 4> WIN_ANIM_NAMES{"general/win3", "general/win5", "general/win6",
                                                              "general/win7"};

    Engine::Ref<Engine::SceneObject> ParentContinue;
    Engine::Ref<Engine::SceneObject> btnNextGO;
    Engine::Ref<Engine::SceneObject> btnRestartGO;
    Engine::Ref<Engine::SceneObject> txtThankyou;
    Engine::Ref<Engine::SceneObject> fireWork;
    Engine::Ref<Engine::SceneObject> characterSkeleton;  // the UI skeleton of the rescued character
    Engine::Ref<Engine::SceneObject> crossAdsParentTrans;

    int nextLevelId = 0;
    bool isClickEnabled = false;
    Engine::Tween tweener;
    FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    Navigation navigation = Navigation::NoWhere;
    std::shared_ptr<const Engine::ObjectTemplate> nextLevelTemplate;
    bool isInitiated = false;
    std::vector<std::string> winAnimations;
    bool isHim = true;

    void OnOpen() override;
    void SetLevelData(int currentLevelId, bool isSaveHim);
    // Fades out, then deactivates.
    void OnClose() override;
    void OnNextLevelButtonClick();
    void OnRestartGameButtonClick();
    void OnPlayOtherGameButtonClick();
    bool ReturnActiveBtnNext() const { return nextLevelTemplate != nullptr; }
    // Starts the next level at once (looking its template up if that has not
    // happened yet), or opens the coming-soon popup when it does not exist.
    void OnNextLevel();
    void ProcessNextLevel();
    void OnFullscreenAdsHidden();

    static void Describe(Engine::TypeBuilder<WinPopup>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCelebration();
    void ShowCharacterAnim();
    void InitAnimationData();
    void PreloadNextLevel();
    void CheckRating();
    void ShowUIBase();
    void ShowEndButtons();

    std::unique_ptr<PopupSkeleton> character_;

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun
