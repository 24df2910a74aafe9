#pragma once
// One stage's mark on the in-game progress bar.
#include <string>

#include "Scripts/UI/ProgressBarItemType.h"
#include "platform/engine.h"

namespace Brindlo::Engine::Ui {
class Image;
}

namespace Brindlo::Kestrun {

class ProgressBarItem : public Engine::Component {
public:
    std::string imageNormal, imagePass, imageFail;  // sprite resource paths
    Engine::Ref<Engine::Ui::Image> image;
    int id = 0;
    Engine::Ref<Engine::SceneObject> UIXmasGO;

    void OnChangeValue(ProgressBarItemType type);

    static void Describe(Engine::TypeBuilder<ProgressBarItem>& t);

protected:
    void OnEnable() override;
};

}  // namespace Brindlo::Kestrun
