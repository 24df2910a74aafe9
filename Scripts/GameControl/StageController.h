#pragma once
// One stage of a level: its intro clip and its options. Stages register with
// their level when created; option ids are their authored positions.
#include <vector>

#include "Scripts/UI/Popup/ChooseItem.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

class ClipController;
class LevelController;

class StageController : public Engine::Component {
public:
    int id = 0;
    float timeDelay = 0;
    std::vector<ChooseItem> lstChooseItem;
    Engine::Ref<ClipController> stageIntroClip;
    Engine::BoundEvent eventStartClip;
    Engine::Ref<LevelController> levelController;

    void OnStartStage();
    void StartIntroClip();
    void OnShowItemButtonEndIntro();
    void CheckDisableClickOptions();
    void OnPlayPassClip();

    static void Describe(Engine::TypeBuilder<StageController>& t);

protected:
    void OnCreate() override;
};

}  // namespace Brindlo::Kestrun
