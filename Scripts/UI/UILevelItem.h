#pragma once
// One entry of the level list: locked, done or in progress; a tap plays it.
#include "Scripts/Level/Level.h"
#include "platform/engine.h"

namespace Brindlo::Engine::Ui {
class Text;
}

namespace Brindlo::Kestrun {

class UILevelsPopup;

class UILevelItem : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> lockedComponent, inProgressComponent, doneComponent;
    Engine::Ref<Engine::Ui::Text> inProgressTitle, doneTitle;
    Engine::Ref<UILevelsPopup> levelsPopup;
    Level levelData;

    void UpdateDisplay(const Level& data);
    void OnLevelSelected();

    static void Describe(Engine::TypeBuilder<UILevelItem>& t);
};

}  // namespace Brindlo::Kestrun
