#pragma once
// The story stage of a level: the story intro on the first play, the shorter
// level intro on later plays.
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class LevelController;

class StoryStageController : public Engine::Component {
public:
    int id = 0;
    Engine::BoundEvent storyStartEvent;
    Engine::BoundEvent levelStartEvent;
    Engine::Ref<LevelController> levelController;

    void OnStartStage();

    static void Describe(Engine::TypeBuilder<StoryStageController>& t);

protected:
    void OnCreate() override;
};

}  // namespace Brindlo::Kestrun
