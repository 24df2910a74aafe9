#pragma once
#include "platform/engine.h"

namespace Brindlo::Kestrun {

// The base of every popup: shown by activating its own scene object, hidden by
// deactivating it, which also ends its routines and removes its listeners.
class Popup : public Engine::Component {
public:
    virtual void OnOpen() { Owner().SetActive(true); }
    virtual void OnClose() { Owner().SetActive(false); }
    virtual bool IsOpening() const { return Owner().ActiveInHierarchy(); }

    static void Describe(Engine::TypeBuilder<Popup>& t) {
        t.Method("OnOpen", &Popup::OnOpen).Method("OnClose", &Popup::OnClose);
    }
};

}  // namespace Brindlo::Kestrun
