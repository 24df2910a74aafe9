#pragma once
// Opens when a level is won and leads on to the next level.
#include "Scripts/UI/Popup/Popup.h"

namespace Brindlo::Kestrun {

class WinPopup : public Popup {
public:
    int nextLevelId = 0;
    bool isHim = true;

    // Starts the next level, or opens the coming-soon popup when it does not exist.
    void OnNextLevel();

    static void Describe(Engine::TypeBuilder<WinPopup>& t) {
        t.Inherits<Popup>().Method("OnNextLevel", &WinPopup::OnNextLevel);
    }
};

}  // namespace Brindlo::Kestrun
