#include "Scripts/UI/Popup/FailPopup.h"

#include "Scripts/Events/Signals.h"
#include "Scripts/UI/Menu.h"

namespace Brindlo::Kestrun {

void FailPopup::OnOpen() {
    shouldShowContinue = false;
    Popup::OnOpen();
}

void FailPopup::OnOpenContinue(bool saveHim) {
    isSaveHim = saveHim;
    Popup::OnOpen();
    shouldShowContinue = true;
}

void FailPopup::PrepareToContinue() {
    OnClose();
    Signals::Get<StartAnimationEvent>().Dispatch();
    Signals::Get<StartCurrentStageEvent>().Dispatch();
}

void FailPopup::AttemptToRestartLevel() {
    OnClose();
    if (auto* menu = Menu::instance.Get()) menu->RestartCurrentLevel();
}

}  // namespace Brindlo::Kestrun
