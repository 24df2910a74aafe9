#pragma once
// Switches the seasonal decorations on and their ordinary counterparts off, or
// the reverse.
#include <vector>

#include "platform/engine.h"

namespace Brindlo::Kestrun {

class UiXMaxController : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> ObjUiXmaxs;
    std::vector<Engine::Ref<Engine::SceneObject>> ObjNormals;

    void SetActiveGoUiXmax(bool value);

    static void Describe(Engine::TypeBuilder<UiXMaxController>& t);

protected:
    void OnStart() override;
};

}  // namespace Brindlo::Kestrun
