/*
 * Plays a level's clips on plain values in memory to learn how its objects stand when each stage
 * begins. FollowScene first turns every right option's next into an index, then gathers the (path,
 * group) pairs the clips touch, then lets Follower carry a SceneState from stage to stage along
 * those indices. For a reached stage whose intro asks for a reset, ResetWriter turns the start
 * state into statement words, has ReadAction read them, and the resulting actions go in front of
 * the first step's own. DescribeScene runs the same Follower to print the states, so the indices
 * must be resolved before it is called.
 */
#include "tools/story/Scene.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace Brindlo::Story {
namespace {

// How one object stands at a given moment. Declared sets no alpha, so the 1 here is the value
// every object starts from.
struct ObjectState {
    Vec3 position{0, 0, 0}, scale{1, 1, 1}, rotation{0, 0, 0};
    bool active = true;
    double alpha = 1;
    std::string anim, skin;
    int order = 0;
};

// Objects are keyed by their full path; the zoom is kept apart because it belongs to none of them.
// It holds values and no pointers, so a plain copy is an independent snapshot, which StageStarts
// relies on.
struct SceneState {
    std::map<std::string, ObjectState> objects;
    double zoom = 0;
};

// The properties a reset restores together: one Init puts back the whole transform.
enum class Group { Transform, Active, Alpha, Anim, Order, Skin, Zoom };

// Position, scale and rotation share a group because the reset writes all three in one "place"
// statement. A clip that only moves an object therefore gets its scale and turn written again too.
Group GroupOf(Property p) {
    switch (p) {
        case Property::Position:
        case Property::Scale:
        case Property::Rotation: return Group::Transform;
        case Property::Active: return Group::Active;
        case Property::Alpha: return Group::Alpha;
        case Property::Anim: return Group::Anim;
        case Property::Order: return Group::Order;
        case Property::Skin: return Group::Skin;
        case Property::Zoom: return Group::Zoom;
    }
    return Group::Transform;
}

using Touched = std::set<std::pair<std::string, Group>>;

// Every object of the world in declaration order: the cast, then the props, each
// before its children.
void Walk(const std::vector<WorldObject>& objects, std::vector<const WorldObject*>& out) {
    for (const WorldObject& o : objects) {
        out.push_back(&o);
        Walk(o.children, out);
    }
}

// The pointers reach into the level's own vectors, so the list holds only while cast and props are
// neither resized nor destroyed. Its order is also the order of names within a reset statement and
// of lines in the scene report.
std::vector<const WorldObject*> AllObjects(const Level& level) {
    std::vector<const WorldObject*> all;
    Walk(level.cast, all);
    Walk(level.props, all);
    return all;
}

SceneState Declared(const Level& level) {
    SceneState scene;
    for (const WorldObject* o : AllObjects(level)) {
        ObjectState& s = scene.objects[o->path];
        s.position = o->position;
        s.scale = o->scale;
        s.rotation = o->rotation;
        s.active = !o->hidden;
        s.anim = o->character ? o->anim : "";
        s.skin = o->skin;
        s.order = o->order;
    }
    return scene;
}

// Zoom is dealt with before the lookup because it is no object's property. An effect on a path the
// level does not declare changes nothing and is not reported here.
void Apply(const Effect& e, SceneState& scene) {
    if (e.property == Property::Zoom) {
        scene.zoom = e.number;
        return;
    }
    auto it = scene.objects.find(e.path);
    if (it == scene.objects.end()) return;
    ObjectState& s = it->second;
    switch (e.property) {
        case Property::Position:
            // A relative move builds on the position reached so far, so effects must be applied in
            // playing order. From x = -4, a move by 1.5 gives -2.5 and a second one gives -1; an
            // absolute position just replaces what was there.
            if (e.relative)  // to the millionth, as the script would write it: 1.05, not 1.0499999999999998
                for (std::size_t i = 0; i < 3; ++i) s.position[i] = std::round((s.position[i] + e.vector[i]) * 1e6) / 1e6;
            else s.position = e.vector;
            break;
        case Property::Scale: s.scale = e.vector; break;
        case Property::Rotation: s.rotation = e.vector; break;
        case Property::Active: s.active = e.number != 0; break;
        case Property::Alpha: s.alpha = e.number; break;
        case Property::Anim: s.anim = e.word; break;
        case Property::Order: s.order = static_cast<int>(e.number); break;
        case Property::Skin: s.skin = e.word; break;
        case Property::Zoom: break;
    }
}

// Steps one after another; the actions of a step in the order they are written.
void Apply(const Clip& clip, SceneState& scene) {
    for (const Step& step : clip.steps)
        for (const Action& action : step.actions)
            for (const Effect& e : action.effects) Apply(e, scene);
}

// Adds what the clip's own actions change; a pair is held once however many steps touch it. Reset
// actions are passed over because they put things back and are not changes of the clip itself.
void Note(const Clip& clip, Touched& touched) {
    for (const Step& step : clip.steps)
        for (const Action& action : step.actions)
            if (!action.fromReset)
                for (const Effect& e : action.effects) touched.insert({e.path, GroupOf(e.property)});
}

// Takes in wrong options as well as right ones, although Follower plays only the right ones. If a
// wrong option hides an object, its Active pair lands here while the followed state still has it
// shown, so the reset writes a "show" for it.
Touched TouchedBy(const Level& level) {
    Touched touched;
    for (const auto* clip : {&level.storyIntro, &level.storyAction, &level.levelIntro})
        if (*clip) Note(**clip, touched);
    for (const Stage& stage : level.stages) {
        if (stage.intro) Note(*stage.intro, touched);
        for (const Clip& option : stage.options) Note(option, touched);
    }
    return touched;
}

// The first Pass option counts when there are several. The pointer reaches into the stage, and
// null means it has no right option.
const Clip* PassOf(const Stage& stage) {
    for (const Clip& option : stage.options)
        if (option.kind == ClipKind::Pass) return &option;
    return nullptr;
}

// A number as the script would write it: the shortest text that reads back the same.
std::string Text(double v) {
    if (v == 0) v = 0;  // no "-0"
    char buffer[32];
    // The shortest form of a double takes at most 24 characters, as in -2.2250738585072014e-308,
    // so the buffer always suffices and ec needs no test. to_chars writes no closing zero, hence
    // the string built from two pointers.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}
std::string Text(const Vec3& v) { return Text(v[0]) + "," + Text(v[1]) + "," + Text(v[2]); }

// The scene at the start of each stage, along the right answers.
class Follower {
public:
    explicit Follower(Level& level) : level_(level) {}

    // Stage k's start, or nothing for a stage no right answer reaches.
    std::vector<std::optional<SceneState>> StageStarts(Diagnostics* diagnostics) {
        std::vector<std::optional<SceneState>> starts(level_.stages.size());
        if (starts.empty()) return starts;
        SceneState scene = Declared(level_);
        // The opening clips are applied in this order, each on what the one before left, and
        // together they make the first stage's start.
        for (const auto* clip : {&level_.storyIntro, &level_.storyAction, &level_.levelIntro})
            if (*clip) Apply(**clip, scene);
        starts[0] = scene;
        // DescribeScene passes null, so it gets the same states without reporting anything.
        if (diagnostics) CheckTheWin(*diagnostics);
        for (std::size_t k = 0; k < level_.stages.size(); ++k) {
            const Stage& stage = level_.stages[k];
            if (!starts[k]) {
                if (diagnostics)
                    diagnostics->Error(stage.at, "stage " + std::to_string(k + 1) +
                                                     " is never reached: no right option leads to it");
                continue;
            }
            const Clip* pass = PassOf(stage);
            // A negative index means the right option wins, so no later stage takes over the
            // scene. The test must come before the cast below, which would turn -1 into a huge
            // index.
            if (!pass || pass->nextIndex < 0) continue;
            // The stage's own start stays as it was before the intro, because the reset is placed
            // at the intro's head. The intro and then the right option are played on a copy, which
            // becomes the next stage's start.
            SceneState after = *starts[k];
            if (stage.intro) Apply(*stage.intro, after);
            Apply(*pass, after);
            auto& next = starts[static_cast<std::size_t>(pass->nextIndex)];
            // A stage has one right way on, so a slot already filled means the path has come
            // round. The state of the first arrival is kept: with 1 -> 2 -> 1, stage 1 still
            // starts as the opening clips left it.
            if (!next) next = after;
        }
        return starts;
    }

private:
    // The right answers from the first stage on must come to a win.
    void CheckTheWin(Diagnostics& diagnostics) const {
        // With one right way on from each stage, the walk either runs out at -1 or meets a stage
        // it has seen, so the flags guarantee it ends. Right options leading 1 -> 2 -> 1 are
        // reported with just that path. The level must have a stage, which StageStarts has
        // checked.
        std::vector<bool> seen(level_.stages.size());
        std::string path;
        for (int k = 0; k >= 0;) {
            path += (path.empty() ? "" : " -> ") + std::to_string(k + 1);
            if (seen[static_cast<std::size_t>(k)]) {
                diagnostics.Error(level_.stages[static_cast<std::size_t>(k)].at,
                                  "the level is never won: its right options go round (stages " + path + ")");
                return;
            }
            seen[static_cast<std::size_t>(k)] = true;
            const Clip* pass = PassOf(level_.stages[static_cast<std::size_t>(k)]);
            k = pass ? pass->nextIndex : -1;
        }
    }

    Level& level_;
};

// "next 3", "next cliff" or the following stage; the last stage's right option wins.
void ResolveNext(Level& level, Diagnostics& diagnostics) {
    for (std::size_t k = 0; k < level.stages.size(); ++k)
        for (Clip& option : level.stages[k].options) {
            if (option.kind != ClipKind::Pass) continue;
            if (option.next.empty()) {
                // Of three stages, the first (k = 0) gets index 1 and the last gets -1, the mark
                // for a win.
                option.nextIndex = k + 1 < level.stages.size() ? static_cast<int>(k + 1) : -1;
                continue;
            }
            int found = -1;
            int number = 0;
            auto [end, ec] = std::from_chars(option.next.data(), option.next.data() + option.next.size(), number);
            // The word counts as a number only if all of it was read: "3" gives index 2, while
            // "3rd" stops early and is looked up as a label. A number outside the range is not
            // tried as a label.
            if (ec == std::errc() && end == option.next.data() + option.next.size()) {
                if (number >= 1 && number <= static_cast<int>(level.stages.size())) found = number - 1;
            } else {
                for (std::size_t j = 0; j < level.stages.size(); ++j)
                    if (level.stages[j].label == option.next) found = static_cast<int>(j);
            }
            if (found < 0) {
                diagnostics.Error(option.nextAt, "no stage " + option.next + " to go on to (stages are numbered 1 to " +
                                                     std::to_string(level.stages.size()) + ", or named by their label)");
            } else if (found == static_cast<int>(k)) {
                diagnostics.Error(option.nextAt, "a right option cannot lead to its own stage");
            }
            // After an error this may be -1 or the stage itself; FollowScene returns on any
            // diagnostic before it would follow such an index.
            option.nextIndex = found;
        }
}

// What the reset writes for one stage, as statements read like the author's.
class ResetWriter {
public:
    ResetWriter(const Level& level, const ActionScope& scope, const SceneState& start, const Touched& touched,
                const Loc& at, Diagnostics& diagnostics)
        : level_(level), scope_(scope), start_(start), touched_(touched), at_(at), diagnostics_(diagnostics) {}

    // The actions that put back what the level's clips change, leaving out what the
    // step's own actions set; the first one that can lead goes first.
    std::vector<Action> Write(const std::vector<Action>& own) {
        // Compared by group, so an own action that sets any one of position, scale and rotation
        // keeps the whole "place" statement out for that object.
        std::set<std::pair<std::string, Group>> ownSet;
        for (const Action& a : own)
            for (const Effect& e : a.effects) ownSet.insert({e.path, GroupOf(e.property)});
        auto wanted = [&](const std::string& path, Group g) {
            return touched_.count({path, g}) && !ownSet.count({path, g});
        };
        std::vector<std::vector<std::string>> statements;
        // Each list begins with its verb, so only a size above 1 means that an object was added.
        std::vector<std::string> hide{"hide"}, show{"show"};
        // Grouped by value so that objects with equal alpha share one statement: A and B, both at
        // 1, give "fade A B to 1 in 0.01". The map's sorted keys also keep the output the same
        // from run to run.
        std::map<double, std::vector<std::string>> spriteAlpha;
        std::map<int, std::vector<std::string>> orders;
        // Statements for single characters, held back so that they come after the "place", "hide"
        // and "show" statements.
        std::vector<std::vector<std::string>> later;
        for (const WorldObject* o : AllObjects(level_)) {
            // at() finds every path because Declared made an entry for each object of this same
            // level.
            const ObjectState& s = start_.objects.at(o->path);
            const std::string name = o->path.substr(6);  // below "World/"
            // Written as absolute values, so it also undoes relative moves, however many were
            // played.
            if (wanted(o->path, Group::Transform))
                statements.push_back({"place", name, "at", Text(s.position), "scale", Text(s.scale), "turn",
                                      Text(s.rotation)});
            if (wanted(o->path, Group::Active)) (s.active ? show : hide).push_back(name);
            if (wanted(o->path, Group::Alpha)) {
                if (o->character) later.push_back({"fade", name, "to", Text(s.alpha), "in", "0.01"});
                else spriteAlpha[s.alpha].push_back(name);
            }
            if (o->character && wanted(o->path, Group::Anim)) later.push_back({"anim", name, o->anim, "for", "0"});
            // An empty skin gives no word to write, so no statement is made for it.
            if (o->character && wanted(o->path, Group::Skin) && !s.skin.empty())
                later.push_back({"skin", name, s.skin});
            if (wanted(o->path, Group::Order)) orders[s.order].push_back(name);
        }
        if (hide.size() > 1) statements.push_back(hide);
        if (show.size() > 1) statements.push_back(show);
        for (auto& [alpha, names] : spriteAlpha) {
            std::vector<std::string> fade{"fade"};
            fade.insert(fade.end(), names.begin(), names.end());
            fade.insert(fade.end(), {"to", Text(alpha), "in", "0.01"});
            statements.push_back(fade);
        }
        statements.insert(statements.end(), later.begin(), later.end());
        // The camera is not among the world's objects, so it is asked for by name. The name must
        // equal the path that zoom effects carry, or the pair Note stored would not match.
        if (wanted("LevelCamera", Group::Zoom)) statements.push_back({"zoom", Text(start_.zoom)});
        for (auto& [order, names] : orders) {
            std::vector<std::string> reorder{"order"};
            reorder.insert(reorder.end(), names.begin(), names.end());
            reorder.push_back(std::to_string(order));
            statements.push_back(reorder);
        }
        std::vector<Action> actions;
        for (const auto& words : statements) {
            std::vector<Token> tokens;
            for (const std::string& w : words) tokens.push_back({w, at_});
            // The generated words go through the same reading as a script's own statements. One
            // that yields no action is left out, and the others are still kept.
            if (auto action = ReadAction(tokens, scope_, diagnostics_)) {
                action->fromReset = true;
                actions.push_back(std::move(*action));
            }
        }
        // WhyNotLead answers with a reason, so an empty text means the action can lead.
        auto lead = std::find_if(actions.begin(), actions.end(), [](const Action& a) { return WhyNotLead(a).empty(); });
        // Also the case when there was nothing to put back: a "wait 0" then leads the step.
        if (lead == actions.end()) {
            std::vector<Token> wait{{"wait", at_}, {"0", at_}};
            if (auto action = ReadAction(wait, scope_, diagnostics_)) {
                action->fromReset = true;
                actions.insert(actions.begin(), std::move(*action));
            }
        } else {
            // Brings the lead to the front and keeps the order of the rest: a, b, L, c becomes L,
            // a, b, c. A swap would put a behind b.
            std::rotate(actions.begin(), lead, lead + 1);
        }
        return actions;
    }

private:
    const Level& level_;
    const ActionScope& scope_;
    const SceneState& start_;
    const Touched& touched_;
    // Given to every generated token, so a fault found in one points at the intro's reset in the
    // script.
    Loc at_;
    Diagnostics& diagnostics_;
};

}  // namespace

void FollowScene(Level& level, const ActionScope& scope, Diagnostics& diagnostics) {
    ResolveNext(level, diagnostics);
    // Any earlier error stops the work here, also one reported before this call, since the indices
    // may not be usable.
    if (diagnostics.Any()) return;
    // Both this set and the starts are complete before the first reset is inserted, so no stage's
    // reset is worked out from another's.
    const Touched touched = TouchedBy(level);
    auto starts = Follower(level).StageStarts(&diagnostics);
    for (std::size_t k = 0; k < level.stages.size(); ++k) {
        auto& intro = level.stages[k].intro;
        // A stage that is never reached has no start state to put back.
        if (!intro || !intro->reset || !starts[k]) continue;
        // front() needs the intro to have at least one step.
        Step& first = intro->steps.front();
        std::vector<Action> reset =
            ResetWriter(level, scope, *starts[k], touched, intro->resetAt, diagnostics).Write(first.actions);
        // In front of the step's own actions, so the reset supplies the step's leading action and
        // the own ones follow in their written order.
        first.actions.insert(first.actions.begin(), reset.begin(), reset.end());
    }
}

std::string DescribeScene(const Level& level) {
    // Follower takes a Level it may change, so it is given a copy of this const one.
    Level copy = level;
    auto starts = Follower(copy).StageStarts(nullptr);
    std::string text;
    for (std::size_t k = 0; k < starts.size(); ++k) {
        const Stage& stage = level.stages[k];
        text += "stage " + std::to_string(k + 1) + (stage.label.empty() ? "" : " (" + stage.label + ")") +
                " starts with:\n";
        if (!starts[k]) {
            text += "  (never reached)\n";
            continue;
        }
        for (const WorldObject* o : AllObjects(level)) {
            const ObjectState& s = starts[k]->objects.at(o->path);
            text += "  " + o->path.substr(6) + (s.active ? "" : " hidden") + " at " + Text(s.position[0]) + "," +
                    Text(s.position[1]);
            // Values at their defaults are left out, to keep the lines short. A character at -4,-3
            // with anim idle and order 5 reads "Hero at -4,-3 anim idle order 5".
            if (s.scale != Vec3{1, 1, 1}) text += " scale " + Text(s.scale);
            if (s.rotation != Vec3{0, 0, 0}) text += " turn " + Text(s.rotation[2]);
            if (s.alpha != 1) text += " alpha " + Text(s.alpha);
            if (o->character) text += " anim " + s.anim + (s.skin.empty() ? "" : " skin " + s.skin);
            text += " order " + std::to_string(s.order) + "\n";
        }
        if (starts[k]->zoom != 0) text += "  zoom " + Text(starts[k]->zoom) + "\n";
    }
    return text;
}

}  // namespace Brindlo::Story
