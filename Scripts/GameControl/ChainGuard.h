#pragma once
// Keeps runaway chains of level content from taking the game down.
//
// Content connects actions, clips and stages only through bound events, so it
// can bind them into a circle that runs without time passing (an endless
// background that starts itself, a CallBackEvent bound to its own
// InvokeCallBack): each turn fires the next event inside the last one until
// the stack overflows. The validator reports such chains; at run time every
// bound event of the story engine is fired through Fire, which refuses to go
// deeper than MaxDepth events inside one another. The first refusal is logged
// as a content error naming the component, and the rest of that synchronous
// cascade is refused with it, so a chain that also fans out stops at once.
//
// Chains that multiply with time passing (an action calling itself twice after
// a delay of 0 s) are caught by the action itself: see ActionController::OnAction.
#include <string_view>

#include "platform/engine.h"

namespace Brindlo::Kestrun {

class ChainGuard {
public:
    // Deeper than any chain of shipped content; shallow enough for any stack.
    static constexpr int MaxDepth = 32;

    // Fires `event`, the field `field` of `owner`, unless the events firing
    // inside one another are already MaxDepth deep.
    static void Fire(const Engine::BoundEvent& event, const Engine::Component& owner, std::string_view field);
};

}  // namespace Brindlo::Kestrun
