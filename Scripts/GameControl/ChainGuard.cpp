#include "Scripts/GameControl/ChainGuard.h"

#include <string>

namespace Brindlo::Kestrun {

int ChainGuard::depth = 0;
bool ChainGuard::refusing = false;

void ChainGuard::Fire(const Engine::BoundEvent& event, const Engine::Component& owner, std::string_view field) {
    if (event.Empty()) return;
    if (refusing) return;
    if (depth >= MaxDepth) {
        refusing = true;
        Engine::Log::ContentError(owner.Owner().PathFrom(nullptr), field,
                                  "fired " + std::to_string(MaxDepth) +
                                      " bound events deep without time passing: its chain calls itself; "
                                      "the chain is stopped here");
        return;
    }
    // Unwound by a destructor, so an exception thrown by a handler leaves the count right.
    struct Level {
        Level() { ++depth; }
        ~Level() {
            if (--depth == 0) refusing = false;
        }
    } level;
    event.Invoke();
}

}  // namespace Brindlo::Kestrun
