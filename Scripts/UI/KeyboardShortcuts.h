#pragma once
// The keyboard path through the game, for the desktop: keys 1-4 pick the shown
// options, Enter or Space is the main tap (start, next level, continue), Escape
// or Back closes the top popup, declines an offer, or leaves from the main menu.
#include "platform/engine.h"
#include "platform/engine/core/Fwd.h"

namespace Brindlo::Kestrun {

class KeyboardShortcuts : public Engine::Component {
public:
    void Handle(Engine::Key key);
    static void Describe(Engine::TypeBuilder<KeyboardShortcuts>&) {}

protected:
    void OnUpdate() override;

private:
    void Confirm();
    void Back();
};

}  // namespace Brindlo::Kestrun
