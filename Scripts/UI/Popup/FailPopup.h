#pragma once
// Opens when a stage is lost: either a plain restart of the level, or the offer
// to continue the stage.
#include "Scripts/UI/Popup/Navigation.h"
#include "Scripts/UI/Popup/Popup.h"

namespace Brindlo::Kestrun {

class FailPopup : public Popup {
public:
    bool shouldShowContinue = false;
    bool isSaveHim = true;
    Navigation navigation = Navigation::NoWhere;

    void OnOpen() override;
    void OnOpenContinue(bool saveHim);
    // The lost stage is played again.
    void PrepareToContinue();
    void AttemptToRestartLevel();

    static void Describe(Engine::TypeBuilder<FailPopup>& t) {
        t.Inherits<Popup>()
            .Method("PrepareToContinue", &FailPopup::PrepareToContinue)
            .Method("AttemptToRestartLevel", &FailPopup::AttemptToRestartLevel);
    }
};

}  // namespace Brindlo::Kestrun
