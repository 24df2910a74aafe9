#pragma once
#include <string>

#include "platform/engine.h"

namespace Brindlo::Kestrun {

class ClipController;

// One option of a stage: the clip it plays and the picture its button shows.
struct ChooseItem {
    Engine::Ref<ClipController> clipControl;
    std::string spriteItem;  // resource path of the picture

    static void Describe(Engine::RecordFields<ChooseItem>& f);
};

}  // namespace Brindlo::Kestrun
