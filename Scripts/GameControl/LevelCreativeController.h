#pragma once
// The root of a creative level: a short level that promotes a sibling game in
// place of an interstitial. It plays itself at 1.5x speed, its listed stages
// choose their right option by themselves, and the promotion overlay slides in;
// closing the overlay or opening the store moves on to the next normal level,
// whose template it has loaded meanwhile.
#include <memory>
#include <string>
#include <vector>

#include "Scripts/Events/Subscriptions.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class StageController;

// The normal level that follows the creative level being played.
class LevelCreativeData {
public:
    // Kept by the running engine's session.
    static int NextLevelId();
    static void SetNextLevelId(int _id);
};

class LevelCreativeController : public Engine::Component {
public:
    static constexpr float PlaySpeed = 1.5f;
    static constexpr float OverlayDelay = 1.0f;
    static constexpr float PreloadDelay = 1.0f;
    static constexpr float AutoChoiceDelay = 1.0f;

    std::vector<Engine::Ref<StageController>> listStageAutoClick;
    std::string storeId;  // Android store id of the game this level promotes; empty: the manager's
    int currentStageId = 0;
    std::shared_ptr<const Engine::ObjectTemplate> nextLevelTemplate;

    bool ListsStage(const StageController& stage) const;
    void PreloadNextLevel();
    void OnPlayPassClip();
    void OnOpenPellorInStore();
    void OnClose();
    void ProcessNextLevel();

    static void Describe(Engine::TypeBuilder<LevelCreativeController>& t);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    Engine::Routine WaitToPlayPassClip();
    void SpeedUp();
    void NormalSpeed();
    bool spedUp_ = false;
    bool leaving_ = false;

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun
