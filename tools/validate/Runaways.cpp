// Chains that run away: bound events that call each other in a circle without
// time passing (each turn fires inside the last until the stack gives out), and
// circles that start more runs every round than the last (an action of 0 s
// starting itself twice doubles every frame). Both may well reach their clip's
// end; the game stops them when they start, and the validator reports them
// before they ship.
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/GameControl/ActionController.h"
#include "Scripts/GameControl/ActionLoopController.h"
#include "Scripts/GameControl/ClipController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/GameControl/StageController.h"
#include "Scripts/GameControl/StoryStageController.h"
#include "tools/validate/Checks.h"

namespace Brindlo::Validate {
namespace {

using Kestrun::ActionController;
using Kestrun::ActionType;
using Kestrun::ClipType;

// An operation content can bind to that fires bound events of its own.
struct Node {
    const Engine::Component* component;
    std::string method;
};

struct Edge {
    int to;
    int times;         // runs of `to` that one run of this node starts
    bool instant;      // inside this node's own call: no time passes
    std::string field;  // the field of this node's component that leads there
};

// The bound events each operation fires: its event field, how many times per
// run, and whether it fires before the operation returns.
struct Fired {
    const Engine::BoundEvent* event;
    std::string field;
    int times = 1;
    bool instant = true;
};
// Or an operation it calls directly.
struct Called {
    const Engine::Component* component;
    std::string method;
};

class RunawayCheck {
public:
    RunawayCheck(const BuiltTemplate& built, LoadContext& ctx) : built_(built), ctx_(ctx) {}

    void Run() {
        for (const Engine::Component* component : built_.All<Engine::Component>()) AddNodes(*component);
        for (std::size_t i = 0; i < nodes_.size(); ++i) out_.push_back(EdgesOf(nodes_[i]));
        const auto instant = Components([](const Edge& e) { return e.instant; });
        std::vector<bool> reported(nodes_.size(), false);
        for (const auto& circle : instant) {
            ReportCircle(circle, [](const Edge& e) { return e.instant; });
            for (int n : circle) reported[static_cast<std::size_t>(n)] = true;
        }
        for (const auto& circle : Components([](const Edge&) { return true; })) {
            const bool seen = std::any_of(circle.begin(), circle.end(), [&](int n) { return reported[std::size_t(n)]; });
            if (!seen) ReportGrowth(circle);
        }
    }

private:
    using Keep = std::function<bool(const Edge&)>;

    void AddNodes(const Engine::Component& component) {
        auto add = [&](const char* method) {
            ids_[{&component, method}] = static_cast<int>(nodes_.size());
            nodes_.push_back({&component, method});
        };
        if (dynamic_cast<const ActionController*>(&component)) {
            add("OnAction");
            add("InvokeCallBack");
        } else if (dynamic_cast<const Kestrun::ActionLoopController*>(&component)) {
            add("RunCallback");
            add("OnAnimationStarted");
        } else if (dynamic_cast<const Kestrun::ClipController*>(&component)) {
            add("OnPlayClip");
        } else if (dynamic_cast<const Kestrun::StageController*>(&component)) {
            add("OnStartStage");
            add("StartIntroClip");
        } else if (dynamic_cast<const Kestrun::StoryStageController*>(&component)) {
            add("OnStartStage");
        } else if (dynamic_cast<const Kestrun::LevelController*>(&component)) {
            add("GameOn");
            add("StartStoryAction");
        }
    }

    static int TargetCount(const ActionController& action) {
        int count = 0;
        for (auto& target : action.goTarget) count += target ? 1 : 0;
        return count;
    }

    // What an action's start fires: its callback, if it ever calls back; an
    // endless background calls back before OnAction returns; a counted
    // SoundRepeat stops itself, so a circle through it turns once.
    static std::vector<Fired> StartOf(const ActionController& action) {
        if (!CallBackSilence(action).empty()) return {};
        if (action.actionType == ActionType::SoundRepeat && action.countLoop > 0) return {};
        const bool endless = (action.actionType == ActionType::BgLoop || action.actionType == ActionType::BgLoopY) &&
                             action.valueIntTo < 0;
        const int times = action.actionType == ActionType::Init ? TargetCount(action) : 1;
        return {{&action.CallBackEvent, "CallBackEvent", times, endless}};
    }

    std::vector<Edge> EdgesOf(const Node& node) const {
        std::vector<Fired> fired;
        std::vector<std::pair<Called, std::string>> called;
        const Engine::Component* c = node.component;
        if (auto* action = dynamic_cast<const ActionController*>(c)) {
            if (node.method == "OnAction") fired = StartOf(*action);
            else fired = {{&action->CallBackEvent, "CallBackEvent"}};
        } else if (auto* loop = dynamic_cast<const Kestrun::ActionLoopController*>(c)) {
            fired = {{&loop->CallBackEvent, "CallBackEvent"}};
        } else if (auto* clip = dynamic_cast<const Kestrun::ClipController*>(c)) {
            fired = {{&clip->eventStartCall, "eventStartCall"}};
        } else if (auto* stage = dynamic_cast<const Kestrun::StageController*>(c)) {
            if (node.method == "OnStartStage") fired = {{&stage->eventStartClip, "eventStartClip"}};
            else if (auto* intro = stage->stageIntroClip.Get(); intro && intro->clipType == ClipType::StageIntro)
                called = {{{intro, "OnPlayClip"}, "stageIntroClip"}};
        } else if (auto* story = dynamic_cast<const Kestrun::StoryStageController*>(c)) {
            fired = {{&story->storyStartEvent, "storyStartEvent"}, {&story->levelStartEvent, "levelStartEvent"}};
        } else if (auto* level = dynamic_cast<const Kestrun::LevelController*>(c)) {
            if (node.method == "GameOn") fired = {{&level->eventStartCallStage, "eventStartCallStage"}};
            else if (auto* storyClip = level->storyActionClip.Get(); storyClip && storyClip->clipType == ClipType::StoryAction)
                called = {{{storyClip, "OnPlayClip"}, "storyActionClip"}};
        }
        std::vector<Edge> edges;
        for (const Fired& f : fired)
            for (const auto& binding : f.event->Bindings())
                if (binding.method) AddEdge(binding.target.Get(), binding.method->name, f.times, f.instant, f.field, edges);
        for (const auto& [call, field] : called) AddEdge(call.component, call.method, 1, true, field, edges);
        return edges;
    }

    void AddEdge(const Engine::Component* target, const std::string& method, int times, bool instant,
                 const std::string& field, std::vector<Edge>& edges) const {
        if (!target || times <= 0) return;
        if (auto it = ids_.find({target, method}); it != ids_.end()) edges.push_back({it->second, times, instant, field});
    }

    // The circles: strongly connected sets of nodes over the kept edges that hold
    // a cycle, each sorted, in the template's order. Tarjan's algorithm, walked
    // with a stack of its own: a chain of content may be any number of actions long.
    std::vector<std::vector<int>> Components(const Keep& keep) const {
        const std::size_t count = nodes_.size();
        std::vector<int> index(count, -1), low(count, 0), stack;
        std::vector<bool> onStack(count, false);
        std::vector<std::vector<int>> found;
        int next = 0;
        struct Frame {
            int node;
            std::size_t edge;
        };
        for (std::size_t root = 0; root < count; ++root) {
            if (index[root] >= 0) continue;
            std::vector<Frame> walk{{static_cast<int>(root), 0}};
            index[root] = low[root] = next++;
            stack.push_back(static_cast<int>(root));
            onStack[root] = true;
            while (!walk.empty()) {
                Frame& frame = walk.back();
                const int node = frame.node;
                const auto v = static_cast<std::size_t>(node);
                if (frame.edge < out_[v].size()) {
                    const Edge& e = out_[v][frame.edge++];
                    if (!keep(e)) continue;
                    const auto w = static_cast<std::size_t>(e.to);
                    if (index[w] < 0) {
                        index[w] = low[w] = next++;
                        stack.push_back(e.to);
                        onStack[w] = true;
                        walk.push_back({e.to, 0});
                    } else if (onStack[w]) {
                        low[v] = std::min(low[v], index[w]);
                    }
                    continue;
                }
                walk.pop_back();
                if (!walk.empty()) {
                    const auto parent = static_cast<std::size_t>(walk.back().node);
                    low[parent] = std::min(low[parent], low[v]);
                }
                if (low[v] != index[v]) continue;
                std::vector<int> members;
                int w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    onStack[static_cast<std::size_t>(w)] = false;
                    members.push_back(w);
                } while (w != node);
                const bool selfLoop = std::any_of(out_[v].begin(), out_[v].end(),
                                                  [&](const Edge& e) { return keep(e) && e.to == node; });
                if (members.size() > 1 || selfLoop) {
                    std::sort(members.begin(), members.end());
                    found.push_back(std::move(members));
                }
            }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

    // "A -> B -> A": the shortest way from `from` back to itself inside the circle.
    std::string Cycle(int from, const std::vector<int>& circle, const Keep& keep) const {
        std::map<int, int> cameFrom;
        std::deque<int> queue{from};
        while (!queue.empty()) {
            const int v = queue.front();
            queue.pop_front();
            for (const Edge& e : out_[v]) {
                if (!keep(e) || !std::binary_search(circle.begin(), circle.end(), e.to)) continue;
                if (e.to == from) {
                    std::vector<int> way;  // from `v` back to `from`
                    for (int back = v;; back = cameFrom.at(back)) {
                        way.push_back(back);
                        if (back == from) break;
                    }
                    std::string text;
                    for (auto it = way.rbegin(); it != way.rend(); ++it) text += Name(*it) + " -> ";
                    return text + Name(from);
                }
                if (!cameFrom.count(e.to)) {
                    cameFrom[e.to] = v;
                    queue.push_back(e.to);
                }
            }
        }
        return Name(from);
    }

    std::string Name(int n) const {
        const Node& node = nodes_[static_cast<std::size_t>(n)];
        std::string name = built_.NameOf(node.component->Owner());
        return node.method == "OnAction" ? name : name + " (" + node.method + ")";
    }

    // Where to report a circle: the field of `n` whose event leads into it.
    std::string At(int n, const std::vector<int>& circle, const Keep& keep) const {
        std::string field = "CallBackEvent";
        for (const Edge& e : out_[static_cast<std::size_t>(n)])
            if (keep(e) && std::binary_search(circle.begin(), circle.end(), e.to)) {
                field = e.field;
                break;
            }
        return built_.PathOf(*nodes_[static_cast<std::size_t>(n)].component) + "/" + field;
    }

    void ReportCircle(const std::vector<int>& circle, const Keep& keep) {
        const int first = circle.front();
        ctx_.Error(At(first, circle, keep), "calls itself without time passing (" + Cycle(first, circle, keep) +
                                                "): the game stops this chain when it starts");
    }

    // A circle whose nodes start more runs inside it than it has nodes multiplies
    // every round; a plain circle only repeats.
    void ReportGrowth(const std::vector<int>& circle) {
        const Keep all = [](const Edge&) { return true; };
        int starts = 0, branching = -1, branches = 0;
        for (int n : circle) {
            int inside = 0;
            for (const Edge& e : out_[static_cast<std::size_t>(n)])
                if (std::binary_search(circle.begin(), circle.end(), e.to)) inside += e.times;
            starts += inside;
            if (inside > 1 && branching < 0) {
                branching = n;
                branches = inside;
            }
        }
        if (starts <= static_cast<int>(circle.size()) || branching < 0) return;
        ctx_.Error(At(branching, circle, all),
                   "starts more runs every round than the last: " + Name(branching) + " starts " +
                       std::to_string(branches) + " runs that come back to it (" + Cycle(branching, circle, all) +
                       "); the game stops this chain once it multiplies");
    }

    const BuiltTemplate& built_;
    LoadContext& ctx_;
    std::vector<Node> nodes_;
    std::map<std::pair<const Engine::Component*, std::string>, int> ids_;
    std::vector<std::vector<Edge>> out_;
};

}  // namespace

void CheckRunaways(const BuiltTemplate& built, LoadContext& ctx) { RunawayCheck(built, ctx).Run(); }

}  // namespace Brindlo::Validate
