#pragma once
#include "Scripts/UI/Popup/Popup.h"

namespace Brindlo::Kestrun {

// Shown when the next level's template does not exist yet.
class ComingSoonPopup : public Popup {
public:
    static void Describe(Engine::TypeBuilder<ComingSoonPopup>& t) { t.Inherits<Popup>(); }
};

}  // namespace Brindlo::Kestrun
