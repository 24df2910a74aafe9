#pragma once
// The root of a level template: knows its stages and which one is current.
#include <vector>

#include "platform/engine.h"

namespace Brindlo::Kestrun {

class ClipController;
class StageController;

class LevelController : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> cameraLevel;
    std::vector<Engine::Ref<StageController>> lstStageController;
    int countStageShowInLevel = 0;
    int currentStageId = -1;
    Engine::Ref<ClipController> storyActionClip;
    Engine::BoundEvent eventStartCallStage;
    bool isCreativeLevel = false;
    int levelId = 0;

    bool IsCreativeLevel() const { return isCreativeLevel; }
    int LevelId() const { return levelId; }
    void SetLevelId(int value) { levelId = value; }

    void GameOn();
    // The level camera takes the size fitted to this screen at start-up.
    void FitCameraToScreen();
    void StartPlayLevel();
    void StartStoryAction();
    // The first registered stage with this id, or null.
    StageController* FindStage(int stageId) const;

    static void Describe(Engine::TypeBuilder<LevelController>& t);

protected:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Brindlo::Kestrun
