/*
 * Other code reaches this component through a static reference that can be null, so callers test
 * it before use. The level and user records are public in-memory copies: change a field, then call
 * the matching save method, or the change is lost with the session. Engine callbacks fill the rest
 * in stages, with records at creation, signals on enable and camera size on start.
 */
#pragma once
// The session singleton: session state, the in-memory saved records, the
// interstitial timer, the network status and the start of every outside service.
#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Subscriptions.h"
#include "Scripts/Misc/LevelData.h"
#include "Scripts/Misc/UserData.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class ReviewClient;

enum class GameState { SessionStart = 0, StoryIntro = 1, LevelIntro = 2, GamePlay = 3 };
enum class NetworkStatus { Good = 0, Bad = 1 };

class GameManager : public Engine::Component {
public:
    static Engine::Ref<GameManager> instance;

    bool isTestApp = false;
    bool isShowXMax = true;
    GameState currentState = GameState::SessionStart;
    LevelData levelData;
    bool analyticsAppIsReady = false;
    double lastTimeShowInters = 0;
    // Both signal pointers are null until OnEnable looks them up.
    AdManagerInitializedEvent* adManagerInitializedEvent = nullptr;
    IntersShowCompletedEvent* intersShowCompletedEvent = nullptr;
    UserData userData;
    // Stays 0 until OnStart computes it, so the getter gives no usable size before then.
    float mainCameraOrthographicSize = 0;
    Engine::Ref<ReviewClient> reviewClient;

    NetworkStatus NetStatus() const { return netStatus; }
    void SetNetStatus(NetworkStatus status) { netStatus = status; }

    // The record counts levels from 0 while this id counts from 1: a stored current of 0 returns
    // 1.
    int GetCurrentLevelId() const { return levelData.current + 1; }
    // Gives each level a block of ten: level 3 with stage 4 becomes 34.
    static int GetStageIndex(int levelId, int stageId) { return stageId + levelId * 10; }
    void SaveLevelData();
    void SaveUserData();
    void SetLastTimeShowIntersAds();
    bool HasWatchedStoryIntroOfLevel(int levelId) const;
    void SetWatchedStoryIntroOfLevel(int levelId);
    void HandleAppOnForeground();
    void IncreaseAppOpenCount();
    void InitAdManager();
    void LoadUserData();
    void LoadLevelData();
    void OnAdManagerInitialized();
    void InitThirdPartySdks();
    void InitAttribution();
    void AttributionOnRequestResponse(int status, const std::string& error);
    void InitSocialSdk();
    void CallSocialApis();
    float GetMainCameraOrthographicSize() const { return mainCameraOrthographicSize; }
    void RequestInAppReview();
    int GetAppOpenCount() const { return userData.appOpenCount; }
    bool IsFirstOpen() const { return userData.firstOpen; }
    void SetIsFirstOpen(bool pFirstOpen);

    static void Describe(Engine::TypeBuilder<GameManager>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    bool IsProductionMode() const;
    NetworkStatus netStatus = NetworkStatus::Good;
    // Set in OnCreate on a second copy, and makes its later callbacks return early.
    bool isDuplicate = false;

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun

// Names and numbers must match GameState by hand, and the array size must grow with a new state.
// The specialisation has to be visible before anything uses the traits for this enum, which is why
// it sits beside the declaration.
template <>
struct Brindlo::Engine::EnumTraits<Brindlo::Kestrun::GameState> {
    static constexpr std::array<EnumEntry, 4> entries{
        {{"SessionStart", 0}, {"StoryIntro", 1}, {"LevelIntro", 2}, {"GamePlay", 3}}};
};
