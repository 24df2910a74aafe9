/*
 * Publishes a stage option's clip reference and picture path to the engine by field name.
 */
#include "Scripts/UI/Popup/ChooseItem.h"

#include "Scripts/GameControl/ClipController.h"

namespace Brindlo::Kestrun {

void ChooseItem::Describe(Engine::RecordFields<ChooseItem>& f) {
    f.Field("clipControl", &ChooseItem::clipControl).Field("spriteItem", &ChooseItem::spriteItem);
}

}  // namespace Brindlo::Kestrun
