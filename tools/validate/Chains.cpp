// Action chains: a clip's eventStartCall starts actions, each action's
// CallBackEvent starts the next ones, and the chain must come to the clip's own
// OnEndClip, or the story stops there.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "Scripts/GameControl/ActionController.h"
#include "Scripts/GameControl/ClipController.h"
#include "tools/validate/Checks.h"

namespace Brindlo::Validate {
namespace {

using Kestrun::ActionController;
using Kestrun::ActionType;
using Kestrun::ClipController;

// Empty slots do not count: three entries with one unset give 2.
int TargetCount(const ActionController& action) {
    int count = 0;
    for (auto& target : action.goTarget) count += target ? 1 : 0;
    return count;
}

// One place a chain can be: an action started (OnAction), or an action's
// callback fired directly (InvokeCallBack).
using Node = std::pair<const ActionController*, bool>;

// Follow sets exactly one of the two members in each Hop it returns.
struct Hop {
    std::optional<Node> node;            // the chain goes on here
    const ClipController* ended = nullptr;  // or ends this clip
};

// Gives nothing for a binding without a target or method, and for methods other than the three
// named here, so the chain is not traced through any other call.
std::optional<Hop> Follow(const Engine::BoundEvent::Binding& binding) {
    Engine::Component* target = binding.target.Get();
    if (!target || !binding.method) return std::nullopt;
    const std::string& method = binding.method->name;
    if (auto* action = dynamic_cast<const ActionController*>(target)) {
        if (method == "OnAction") return Hop{Node{action, false}};
        if (method == "InvokeCallBack") return Hop{Node{action, true}};
    } else if (auto* clip = dynamic_cast<const ClipController*>(target); clip && method == "OnEndClip") {
        return Hop{std::nullopt, clip};
    }
    return std::nullopt;
}

const Engine::BoundEvent* CallBackOf(const Node& node) {
    // An action that was started can be silent, and then the chain ends at it. A node reached
    // through InvokeCallBack skips this test, since its event is fired directly whatever the
    // action's kind.
    if (!node.second && !CallBackSilence(*node.first).empty()) return nullptr;
    return &node.first->CallBackEvent;
}

// Serves one clip and one call of Check. Walk fills the members, and FindLoop and DeepestStops
// then read them, so a second walk on the same object would add to the old results.
class ClipChain {
public:
    ClipChain(const ClipController& clip, const BuiltTemplate& built) : clip_(clip), built_(built) {}

    void Check(LoadContext& ctx) {
        const std::string at = built_.PathOf(clip_) + "/eventStartCall";
        if (clip_.eventStartCall.BindingCount() == 0)
            return ctx.Error(at, "starts no action, so the clip never reaches its OnEndClip");
        Walk();
        // One branch that reaches the clip's end is enough, even if others loop or stop.
        if (endReached_) return;
        std::string message = "the chain of \"" + Name(clip_.Owner()) + "\" never reaches its OnEndClip: ";
        // A loop is named in preference to the stops; the stops are listed only when no node
        // reached lies on a cycle.
        if (auto loop = FindLoop(); !loop.empty()) message += "it loops (" + loop + ")";
        else message += "it stops at " + DeepestStops();
        for (const ClipController* other : otherEnds_) message += "; it ends \"" + Name(other->Owner()) + "\" instead";
        ctx.Error(at, message);
    }

private:
    std::string Name(const Engine::SceneObject& object) const { return built_.NameOf(object); }
    std::string Name(const Node& node) const {
        return Name(node.first->Owner()) + (node.second ? " (InvokeCallBack)" : "");
    }

    // The nodes this event leads to; notes the clip ends it reaches.
    std::vector<Node> Next(const Engine::BoundEvent& event) {
        std::vector<Node> next;
        for (auto& binding : event.Bindings()) {
            auto hop = Follow(binding);
            if (!hop) continue;
            if (hop->node) next.push_back(*hop->node);
            else if (hop->ended == &clip_) endReached_ = true;
            else if (std::find(otherEnds_.begin(), otherEnds_.end(), hop->ended) == otherEnds_.end())
                otherEnds_.push_back(hop->ended);
        }
        return next;
    }

    // Goes breadth first, one frontier per step, so the depth stored for a node is the fewest
    // steps from eventStartCall.
    void Walk() {
        std::vector<Node> frontier = Next(clip_.eventStartCall);
        for (int depth = 0; !frontier.empty(); ++depth) {
            std::vector<Node> following;
            for (const Node& node : frontier) {
                // A node seen before is skipped, which keeps its smallest depth and ends the walk
                // on a cycle. With A -> B -> A, A gets 0 and B gets 1; A comes up again at 2, is
                // dropped, and the frontier runs empty.
                if (!depth_.emplace(node, depth).second) continue;
                order_.push_back(node);
                const Engine::BoundEvent* callBack = CallBackOf(node);
                std::vector<Node> next = callBack ? Next(*callBack) : std::vector<Node>{};
                // A stop is a node with no further action after it, whether it is silent, has
                // nothing bound or only ends a clip.
                if (next.empty()) stops_.push_back(node);
                // Stored even when empty, because FindLoop reads the edges of each reached node
                // with at(), which throws on a missing key.
                edges_[node] = next;
                following.insert(following.end(), next.begin(), next.end());
            }
            frontier = std::move(following);
        }
    }

    // "S2a -> S3a -> S2a" for the first cycle among the nodes reached, or "".
    std::string FindLoop() const {
        // Depth-first search with its own stack: `path` is the current route, each node paired
        // with the index of its next edge to try. A state of 0, the map's default, means not seen
        // yet. Meeting a child in state 1 means it is on the route, which closes a cycle.
        std::map<Node, int> state;  // 1: on the current path, 2: done
        for (const Node& start : order_) {
            if (state[start]) continue;
            std::vector<std::pair<Node, std::size_t>> path{{start, 0}};
            state[start] = 1;
            while (!path.empty()) {
                // These names refer into the last element of `path`. The state must be set before
                // pop_back destroys that element, and the edge index must advance before
                // push_back, which may move the elements.
                auto& [node, next] = path.back();
                const auto& out = edges_.at(node);
                if (next == out.size()) {
                    state[node] = 2;
                    path.pop_back();
                    continue;
                }
                Node child = out[next++];
                if (state[child] == 1) return Describe(path, child);
                if (state[child] == 0) {
                    state[child] = 1;
                    path.push_back({child, 0});
                }
            }
        }
        return "";
    }

    std::string Describe(const std::vector<std::pair<Node, std::size_t>>& path, const Node& back) const {
        std::string text;
        bool inLoop = false;
        for (auto& [node, unused] : path) {
            // Leaves out the way into the loop: a route S1, S2, S3 that returns to S2 reads "S2 ->
            // S3 -> S2".
            inLoop = inLoop || node == back;
            if (inLoop) text += Name(node) + " -> ";
        }
        return text + Name(back);
    }

    // The furthest places the chain stops, with the reason.
    std::string DeepestStops() const {
        // Only stops at the greatest depth are listed, with ties in the order reached: stops at
        // depths 1, 3 and 3 give the last two.
        int deepest = 0;
        for (const Node& node : stops_) deepest = std::max(deepest, depth_.at(node));
        std::string text;
        for (const Node& node : stops_) {
            if (depth_.at(node) != deepest) continue;
            std::string reason = node.second ? "" : CallBackSilence(*node.first);
            if (reason.empty())
                reason = node.first->CallBackEvent.BindingCount() ? "its CallBackEvent starts no further action"
                                                                  : "no CallBackEvent";
            text += (text.empty() ? "" : ", ") + Name(node) + " (" + reason + ")";
        }
        return text;
    }

    const ClipController& clip_;
    const BuiltTemplate& built_;
    bool endReached_ = false;
    std::vector<const ClipController*> otherEnds_;
    std::vector<Node> order_;  // as reached, so reports do not depend on addresses
    std::map<Node, int> depth_;
    std::map<Node, std::vector<Node>> edges_;
    std::vector<Node> stops_;
};

// Deeper than any template the engine builds (64 objects deep, a few levels each).
constexpr int MaxJsonDepth = 512;

// The objects content calls InvokeCallBack on, from any bound event: their
// callbacks fire whatever their kind.
std::set<const Engine::SceneObject*> InvokedObjects(const Json& json, Engine::SceneObject& root, int depth = 0) {
    std::set<const Engine::SceneObject*> found;
    if (depth > MaxJsonDepth) return found;
    // The type test must come first, because value() throws on JSON that is not an object. Any
    // object in the template with this method counts, wherever it sits.
    const bool invokes = json.is_object() && json.value("method", Json()) == "InvokeCallBack";
    if (invokes && json.value("target", Json()).is_string())
        if (Engine::SceneObject* target = json["target"] == "." ? &root : root.Find(json["target"].get<std::string>()))
            found.insert(target);
    if (json.is_object() || json.is_array())
        for (auto& item : json) found.merge(InvokedObjects(item, root, depth + 1));
    return found;
}

// A CallBackEvent that cannot fire, or fires once per target.
void CheckCallBack(const ActionController& action, const BuiltTemplate& built,
                   const std::set<const Engine::SceneObject*>& invoked, LoadContext& ctx) {
    if (action.CallBackEvent.BindingCount() == 0) return;
    const std::string at = built.PathOf(action) + "/CallBackEvent";
    // The exemption goes by scene object, not by component, so it covers all actions on an object
    // that InvokeCallBack is aimed at.
    if (std::string reason = CallBackSilence(action); !reason.empty() && !invoked.contains(&action.Owner()))
        ctx.Error(at, "never fires: " + reason);
    else if (int targets = TargetCount(action); action.actionType == ActionType::Init && targets > 1)
        ctx.Error(at, "fires once per target (" + std::to_string(targets) +
                          " times): give an Init with a callback one target");
}

}  // namespace

// Judges the action by its fields alone, without running it. Kinds not listed in the switch count
// as calling back, so a new kind that can stay silent needs a case here.
std::string CallBackSilence(const ActionController& action) {
    const std::string kind = Kestrun::KindName(action.actionType, "actionType");
    if (!Kestrun::IsKnownKind(action.actionType)) return kind + " is no action kind: it does nothing";
    switch (action.actionType) {
        case ActionType::None:
        case ActionType::Virbrate: return kind + " does nothing and never calls back";
        case ActionType::SoundIfExist:
        case ActionType::SoundRepeat:
        case ActionType::PlaySoundBg:
            return action.audioClip ? "" : kind + " without an audioClip does nothing";
        case ActionType::StopAction:
        case ActionType::ResetAction:
            return action.targetAction ? "" : kind + " without a targetAction does nothing";
        case ActionType::BgLoop:
        case ActionType::BgLoopY: return action.goCamera ? "" : kind + " without a goCamera does nothing";
        case ActionType::FadeSkeleton:
        case ActionType::ChangeSkinAnim:
            return action.animationGO ? "" : kind + " without an animationGO does nothing";
        case ActionType::Init: return TargetCount(action) ? "" : "Init without targets never calls back";
        default: return "";
    }
}

void CheckChains(const BuiltTemplate& built, LoadContext& ctx) {
    // Gathered once for the whole template, since a binding anywhere in it can aim at any action.
    const auto invoked = InvokedObjects(built.Source(), built.Root());
    for (const ActionController* action : built.All<ActionController>()) CheckCallBack(*action, built, invoked, ctx);
    for (const ClipController* clip : built.All<ClipController>()) ClipChain(*clip, built).Check(ctx);
    CheckRunaways(built, ctx);
}

}  // namespace Brindlo::Validate
