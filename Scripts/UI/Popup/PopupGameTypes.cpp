// The popups and widgets of the interface that content can build on.
#include "Scripts/GameTypes.h"

#include "Scripts/BaseButton/BaseButton.h"
#include "Scripts/Core/LoadingIcon.h"
#include "Scripts/UI/Popup/RatingPopup.h"
#include "Scripts/UI/Popup/SettingPopup.h"
#include "Scripts/UI/UiXMaxController.h"
#include "platform/engine.h"

namespace Brindlo::Kestrun {

void RegisterPopupGameTypes(Engine::TypeRegistry& types) {
    types.Register<RatingPopup>("RatingPopup");
    types.Register<SettingPopup>("SettingPopup");
    types.Register<BaseButton>("BaseButton");
    types.Register<LoadingIcon>("LoadingIcon");
    types.Register<UiXMaxController>("UiXMaxController");
}

}  // namespace Brindlo::Kestrun
