// The game's own UI components, with the UI toolkit's types they are built from.
#include "Scripts/UI/KeyboardShortcuts.h"
#include "Scripts/UI/Popup/ItemChooseButton.h"
#include "Scripts/UI/ProgressBarItem.h"
#include "Scripts/UI/UIInfoNotice.h"
#include "Scripts/UI/UILevelItem.h"
#include "Scripts/UI/UILevelsPopup.h"
#include "Scripts/UI/UILoading.h"
#include "platform/engine/ui/Ui.h"

namespace Brindlo::Kestrun {

// Toolkit types go in first, then the game's components, which refer to toolkit widgets such as
// Image, Text and Slider. The string is the name a class is registered under, so renaming the
// class leaves that name as it was.
void RegisterUiGameTypes(Engine::TypeRegistry& types) {
    Engine::Ui::RegisterUiTypes(types);
    types.Register<ItemChooseButton>("ItemChooseButton");
    types.Register<KeyboardShortcuts>("KeyboardShortcuts");
    types.Register<ProgressBarItem>("ProgressBarItem");
    types.Register<UIInfoNotice>("UIInfoNotice");
    types.Register<UILevelsPopup>("UILevelsPopup");
    types.Register<UILevelItem>("UILevelItem");
    types.Register<UILoading>("UILoading");
}

}  // namespace Brindlo::Kestrun
