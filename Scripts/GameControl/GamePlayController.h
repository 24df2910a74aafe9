#pragma once
// Drives the level being played: puts it into the scene, starts it, moves from
// stage to stage with the interstitial rules, and reacts to wins and losses.
#include <array>
#include <memory>

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Subscriptions.h"
#include "Scripts/GameControl/LevelSnapshot.h"
#include "Scripts/UI/Popup/Navigation.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class LevelController;
struct Level;

enum class GameStatus { Playing = 0, Win = 1, Lose = 2, StageWaiting = 3, CheckInternet = 4 };

class GamePlayController : public Engine::Component {
public:
    static Engine::Ref<GamePlayController> instance;
    static constexpr int FreeStageNum = 1;
    static constexpr float IntervalTimeCheckConnection = 4.0f;
    static constexpr int CreativeLevelId = 1;  // the level id a creative level is played with

    Engine::Ref<Engine::SceneObject> transParentLevel;
    Engine::Ref<LevelController> currentLevel;
    FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    GameStatus gameStatus = GameStatus::Playing;
    int stageId = 0;
    bool hasPlayedStoryIntro = false;
    int freeStageCounter = 0;
    float timeCounter = 0;
    int nextStageId = 0;
    bool isSaveHim = false;

    bool SelectLevel(int levelId);
    void StartLevelWithTemplate(const Engine::ObjectTemplate& levelTemplate, int levelId);
    // A creative level in place of an interstitial, leading to `nextLevelId`
    // afterwards; false (nothing changed) when no creative level can be built.
    bool StartLevelCreativeInters(int nextLevelId);
    void StartLevelCreativeClick(int) {}
    void DoStartLevel();
    void RemoveLevel();
    void StartPlayCurrentLevel();
    void StartPlayStoryAction();
    void SetWatchedIntroEp();
    bool HasWatchedIntroEp() const;
    bool HasPlayedStoryIntro() const { return hasPlayedStoryIntro; }
    void SetHasPlayedStoryIntro(bool value) { hasPlayedStoryIntro = value; }
    void SetNextStageId(int nextId) { nextStageId = nextId; }
    void HandleFinishStage(int nextStage);
    bool ShouldCheckInternet();
    void ActivateCheckInternetMode(bool valueSaveHim);
    // The no-internet notice's retry button: checks the connection at once.
    void CheckInternetNow();
    void ContinueProcessStageWon(bool valueSaveHim);
    void OnWin(bool saveHim);
    void OnLose(bool saveHim);
    void OnLoadCurrentStage();
    void OnFullscreenAdsHidden();
    void UpdateLevelData(const Level& level);
    bool IsIntersAdsEligible(Navigation navigation);
    bool ShouldShowIntersAds(Navigation navigation) const;
    bool IsLocalIntersAdsEligible() const;
    void ShowInterstitialAd();
    void RestartCurrentLevel();
    void ReloadCurrentLevel();

    static void Describe(Engine::TypeBuilder<GamePlayController>& t);

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;
    void OnDestroy() override;

private:
    bool TimeRulesAllowInterstitial() const;
    // In check-internet mode: the win goes on once the connection is back.
    void CheckConnection();
    // The current level as it was put into the scene; a restart puts it back.
    LevelSnapshot freshLevel_;

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun

template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Kestrun::GameStatus> {
    static constexpr std::array<EnumEntry, 5> entries{
        {{"Playing", 0}, {"Win", 1}, {"Lose", 2}, {"StageWaiting", 3}, {"CheckInternet", 4}}};
};
