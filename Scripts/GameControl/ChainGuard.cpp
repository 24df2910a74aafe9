#include "Scripts/GameControl/ChainGuard.h"

#include <string>

namespace Brindlo::Kestrun {

namespace {
// Of the running engine; main thread only, and back to 0 and false whenever no event is firing.
struct ChainState {
    int depth = 0;
    bool refusing = false;
};
}  // namespace

void ChainGuard::Fire(const Engine::BoundEvent& event, const Engine::Component& owner, std::string_view field) {
    if (event.Empty()) return;
    ChainState& chain = Engine::Engine::Instance().Session<ChainState>();
    if (chain.refusing) return;
    if (chain.depth >= MaxDepth) {
        chain.refusing = true;
        Engine::Log::ContentError(owner.Owner().PathFrom(nullptr), field,
                                  "fired " + std::to_string(MaxDepth) +
                                      " bound events deep without time passing: its chain calls itself; "
                                      "the chain is stopped here");
        return;
    }
    // Unwound by a destructor, so an exception thrown by a handler leaves the count right.
    struct Level {
        ChainState& state;
        explicit Level(ChainState& s) : state(s) { ++state.depth; }
        ~Level() {
            if (--state.depth == 0) state.refusing = false;
        }
    } level(chain);
    event.Invoke();
}

}  // namespace Brindlo::Kestrun
