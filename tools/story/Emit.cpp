/*
 * Builds the level template as a JSON tree from a Level, and beside it a map from JSON paths to
 * the script places they came from. Labels are collected first, then the tree is built top down:
 * camera, cast, world, story, stages. Objects refer to each other by name paths such as
 * "Stage1/Intro/S1a", while the map uses index paths such as "/children/4/children/0", so each
 * builder has to keep both in step with what it appends. At run time a clip is a chain: its start
 * event fires the first step, and each step's first action fires the next.
 */
#include "tools/story/Emit.h"

#include <map>

namespace Brindlo::Story {
namespace {

constexpr const char* CameraName = "LevelCamera";
constexpr const char* StoryName = "Story";
// Stage k is mapped at "/children/" plus 4 + k, so this must equal the number of children Run()
// appends before the stages. If it does not, faults in a stage are reported at the wrong script
// line.
constexpr int FirstStageChild = 4;  // LevelCamera, Cast, World, Story, then the stages

OrderedJson Binding(const std::string& target, const char* component, const char* method) {
    return OrderedJson{{"target", target}, {"component", component}, {"method", method}};
}

// Turns a zero-based index into a one-based name: 0 gives "Stage1". Stage objects, bindings,
// labels and nextStage all get their names here, which keeps the references matching.
std::string StageName(std::size_t k) { return "Stage" + std::to_string(k + 1); }

// "opt_plank" is Art/Level1/opt_plank.svg; a path with a "/" is a resource path as it stands.
std::string ArtPath(const Level& level, const std::string& picture) {
    std::string path = picture.find('/') == std::string::npos ? level.art + "/" + picture : picture;
    // The dot is looked for only from the last slash on, so a dot in a folder name does not pass
    // for an extension: "Art/v1.2/plank" still gets ".svg".
    std::size_t slash = path.rfind('/');
    if (path.find('.', slash == std::string::npos ? 0 : slash) == std::string::npos) path += ".svg";
    return path;
}

const char* ClipTypeName(ClipKind kind) {
    switch (kind) {
        case ClipKind::StoryIntro: return "StoryIntro";
        case ClipKind::StoryAction: return "StoryAction";
        case ClipKind::LevelIntro: return "LevelIntro";
        case ClipKind::StageIntro: return "StageIntro";
        case ClipKind::Pass: return "Pass";
        case ClipKind::Fail: return "Fail";
    }
    // Reached only by a value outside the enum, as the switch handles the kinds without a default.
    return "StageIntro";
}

// Action objects are named S<step><letters>: S1a leads step 1, S1b runs beside it;
// after z come aa, ab... (a stage intro's reset can touch many objects).
std::string ActionName(std::size_t step, std::size_t index) {
    std::string letters;
    // Counts in base 26 without a zero digit, last letter first. Index 25 gives n = 26, so 'z' and
    // then n = 0. Index 26 gives n = 27, so 'a', then n = 1 and another 'a': "aa".
    for (std::size_t n = index + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('a' + (n - 1) % 26));
    return "S" + std::to_string(step + 1) + letters;
}

// Good for one Run(), which moves the map out at its end. It keeps references to the level and the
// diagnostics, so both must outlive it.
class Emitter {
public:
    Emitter(const Level& level, Diagnostics& diagnostics) : level_(level), diagnostics_(diagnostics) {}

    Template Run() {
        // Has to come before any object is built, because an action may target a label that stands
        // in a later clip or stage.
        CollectLabels();
        OrderedJson root{{"name", level_.name}};
        // The empty path is a prefix of every path that starts with "/", so a lookup that finds
        // nothing closer still lands on the level.
        map_.Add("", level_.at);
        root["components"] = OrderedJson::array({LevelController()});
        OrderedJson children = OrderedJson::array();
        children.push_back(Camera());
        children.push_back(Cast());
        children.push_back(World());
        children.push_back(Story());
        for (std::size_t k = 0; k < level_.stages.size(); ++k) children.push_back(StageObject(k));
        root["children"] = std::move(children);
        return {std::move(root), std::move(map_)};
    }

private:
    // ---- the level's frame -------------------------------------------------------

    OrderedJson LevelController() const {
        // Without a count in the script, there is one mark per stage.
        int marks = level_.marks.value_or(static_cast<int>(level_.stages.size()));
        return {{"type", "LevelController"},
                {"cameraLevel", CameraName},
                {"countStageShowInLevel", marks},
                {"storyActionClip", std::string(StoryName) + "/StoryAction"},
                {"eventStartCallStage", OrderedJson::array({Binding(StoryName, "StoryStageController", "OnStartStage")})}};
    }

    static OrderedJson Camera() {
        return {{"name", CameraName},
                {"position", {0, 0, -10}},
                {"tag", "MainCamera"},
                {"components", OrderedJson::array({{{"type", "Camera"}, {"orthographicSize", 9.6}}})}};
    }

    // The characters freeze between stages; those dressed as Zeraz are the "lupins".
    OrderedJson Cast() {
        OrderedJson animations = OrderedJson::array(), lupins = OrderedJson::array();
        for (std::size_t i = 0; i < level_.cast.size(); ++i) {
            const WorldObject& c = level_.cast[i];
            // The size before the append is the index the entry will get. The two lists count
            // separately: if only the second character wears the skin, it is lstAnimation/1 but
            // lupins/0.
            map_.Add("/children/1/components/0/lstAnimation/" + std::to_string(animations.size()), c.at);
            animations.push_back(c.path);
            if (c.skin == "Zeraz") {
                map_.Add("/children/1/components/0/lupins/" + std::to_string(lupins.size()), c.at);
                lupins.push_back(c.path);
            }
        }
        return {{"name", "Cast"},
                {"components", OrderedJson::array({{{"type", "NuboCharacterController"},
                                                    {"lstAnimation", animations},
                                                    {"lupins", lupins}}})}};
    }

    OrderedJson World() {
        OrderedJson children = OrderedJson::array();
        // Props come first and the cast continues the same numbering: with three props the first
        // character is child 3. The index is read while the argument is built, before push_back
        // grows the list.
        for (const WorldObject& o : level_.props) children.push_back(Object(o, "/children/2/children/" + Index(children)));
        for (const WorldObject& o : level_.cast) children.push_back(Object(o, "/children/2/children/" + Index(children)));
        return {{"name", "World"}, {"children", children}};
    }

    static std::string Index(const OrderedJson& list) { return std::to_string(list.size()); }

    // Writes one object and, by recursion, those below it. `at` must be the exact JSON path where
    // the caller will put the result, since the paths of components and children are built on it.
    // Optional keys are written only when the script set them.
    OrderedJson Object(const WorldObject& o, const std::string& at) {
        map_.Add(at, o.at);
        OrderedJson j{{"name", o.name}};
        if (o.hidden) j["active"] = false;
        if (o.hasPosition) j["position"] = {o.position[0], o.position[1], o.position[2]};
        if (o.hasRotation) j["rotation"] = {o.rotation[0], o.rotation[1], o.rotation[2]};
        if (o.hasScale) j["scale"] = {o.scale[0], o.scale[1], o.scale[2]};
        if (!o.tag.empty()) j["tag"] = o.tag;
        if (!o.layer.empty()) j["layer"] = o.layer;
        OrderedJson components = OrderedJson::array();
        if (o.character) {
            OrderedJson skeleton{{"type", "SkeletonAnimation"},
                                 {"skeletonData", o.rig},
                                 {"animationName", o.anim},
                                 {"loop", true},
                                 {"sortingOrder", o.order}};
            if (!o.skin.empty()) skeleton["initialSkinName"] = o.skin;
            components.push_back(skeleton);
        } else if (!o.sprite.empty()) {
            OrderedJson sprite{{"type", "SpriteRenderer"}, {"sprite", ArtPath(level_, o.sprite)}, {"sortingOrder", o.order}};
            if (o.flip) sprite["flipX"] = true;
            components.push_back(sprite);
        }
        for (const RawComponent& c : o.components) {
            // Raw components follow the built-in one, so the first is components/1 on an object
            // with a sprite or skeleton and components/0 on one without.
            std::string path = at + "/components/" + Index(components);
            map_.Add(path, c.at);
            // Mapping each field lets a fault in one value point at that value rather than at the
            // component's first line.
            for (auto& [field, loc] : c.fieldAt) map_.Add(path + "/" + field, loc);
            OrderedJson component{{"type", c.type}};
            for (auto& [field, value] : c.fields.items()) component[field] = value;
            components.push_back(component);
        }
        if (!components.empty()) j["components"] = components;
        if (!o.children.empty()) {
            OrderedJson children = OrderedJson::array();
            for (const WorldObject& child : o.children) children.push_back(Object(child, at + "/children/" + Index(children)));
            j["children"] = children;
        }
        return j;
    }

    // ---- the story stage ---------------------------------------------------------

    OrderedJson Story() {
        map_.Add("/children/3", level_.at);
        OrderedJson children = OrderedJson::array();
        const std::string base = "/children/3/children/";
        // An absent clip takes no slot: without a story action the level intro is child 1, not 2.
        // The events below are not affected, because they use names; for these to resolve, the
        // clips must be named StoryIntro and LevelIntro.
        for (const auto* clip : {&level_.storyIntro, &level_.storyAction, &level_.levelIntro})
            if (*clip) children.push_back(ClipObject(**clip, StoryName, base + Index(children)));
        return {{"name", StoryName},
                {"components",
                 OrderedJson::array({{{"type", "StoryStageController"},
                                      {"storyStartEvent", OrderedJson::array({Binding("Story/StoryIntro", "ClipController",
                                                                                      "OnPlayClip")})},
                                      {"levelStartEvent", OrderedJson::array({Binding("Story/LevelIntro", "ClipController",
                                                                                      "OnPlayClip")})}}})},
                {"children", children}};
    }

    // ---- stages ------------------------------------------------------------------

    OrderedJson StageObject(std::size_t k) {
        const Stage& stage = level_.stages[k];
        const std::string name = StageName(k);
        const std::string at = "/children/" + std::to_string(FirstStageChild + k);
        map_.Add(at, stage.at);
        // The id stays zero-based while the name is one-based, so Stage1 has id 0. The intro clip
        // must be named "Intro" for this path to resolve.
        OrderedJson controller{{"type", "StageController"}, {"id", k}, {"stageIntroClip", name + "/Intro"}};
        OrderedJson items = OrderedJson::array();
        for (const Clip& option : stage.options) {
            std::string item = at + "/components/0/lstChooseItem/" + Index(items);
            map_.Add(item, option.at);
            // A fault in the picture points at the picture's own place; one in clipControl has no
            // entry of its own and falls back to the option.
            map_.Add(item + "/spriteItem", option.pictureAt);
            items.push_back({{"clipControl", name + "/" + option.name}, {"spriteItem", ArtPath(level_, option.picture)}});
        }
        controller["lstChooseItem"] = items;
        // The first stage is started by the level intro, which then plays its intro;
        // the others start their own intro (also when a continue starts them again).
        if (k > 0) controller["eventStartClip"] = OrderedJson::array({Binding(name, "StageController", "StartIntroClip")});
        OrderedJson children = OrderedJson::array();
        // The intro, when there is one, is child 0 and the options follow it. Their indices here
        // can therefore differ from those in lstChooseItem, which holds options only.
        if (stage.intro) children.push_back(ClipObject(*stage.intro, name, at + "/children/" + Index(children)));
        for (const Clip& option : stage.options) children.push_back(ClipObject(option, name, at + "/children/" + Index(children)));
        return {{"name", name}, {"components", OrderedJson::array({controller})}, {"children", children}};
    }

    // ---- clips -------------------------------------------------------------------

    OrderedJson ClipObject(const Clip& clip, const std::string& parent, const std::string& at) {
        const std::string path = parent + "/" + clip.name;
        map_.Add(at, clip.at);
        OrderedJson controller{{"type", "ClipController"}, {"clipType", ClipTypeName(clip.kind)}};
        OrderedJson start = OrderedJson::array();
        // The level intro starts the first stage, and this binding is listed ahead of the intro's
        // own actions.
        if (clip.kind == ClipKind::LevelIntro) start.push_back(Binding(StageName(0), "StageController", "OnStartStage"));
        // Only the first step is bound to the clip's start. Later steps are reached through the
        // lead callbacks, so an action bound here by mistake would run too early.
        if (!clip.steps.empty())
            for (std::size_t i = 0; i < clip.steps[0].actions.size(); ++i)
                start.push_back(Binding(path + "/" + ActionName(0, i), "ActionController", "OnAction"));
        controller["eventStartCall"] = start;
        // A negative nextIndex means the clip names no next stage, and the key is then left out.
        if (clip.kind == ClipKind::Pass && clip.nextIndex >= 0) {
            controller["nextStage"] = StageName(static_cast<std::size_t>(clip.nextIndex));
            // When the script gave no place for the next stage, a fault in it is reported at the
            // clip.
            map_.Add(at + "/components/0/nextStage", clip.nextAt.file ? clip.nextAt : clip.at);
        }
        if (clip.kind == ClipKind::Pass && clip.fadeNext) controller["isFadeNextStage"] = true;
        // The clip's own setting wins over the level's. Other kinds of clip do not get the key.
        if (clip.kind == ClipKind::Pass || clip.kind == ClipKind::Fail)
            controller["isSaveHim"] = clip.saveHim.value_or(level_.saveHim);
        OrderedJson children = OrderedJson::array();
        for (std::size_t s = 0; s < clip.steps.size(); ++s) {
            const Step& step = clip.steps[s];
            for (std::size_t i = 0; i < step.actions.size(); ++i) {
                // Stays null for every action but the first of a step, and ActionObject then
                // writes no CallBackEvent. Only the lead may carry the chain on; a second callback
                // would start the next step twice.
                OrderedJson callBack;
                if (i == 0) callBack = LeadCallBack(clip, path, s);
                children.push_back(ActionObject(step.actions[i], ActionName(s, i), callBack, at + "/children/" + Index(children)));
            }
        }
        return {{"name", clip.name}, {"components", OrderedJson::array({controller})}, {"children", children}};
    }

    // The lead starts the whole next step; the last lead ends the clip (and the
    // story action hands over to the level intro).
    static OrderedJson LeadCallBack(const Clip& clip, const std::string& path, std::size_t s) {
        // With steps of one, two and one actions, S1a's callback lists S2a and S2b, S2a's lists
        // S3a, and S3a's ends the clip. S2b has no callback, so the chain does not wait for it.
        OrderedJson bindings = OrderedJson::array();
        if (s + 1 < clip.steps.size()) {
            for (std::size_t i = 0; i < clip.steps[s + 1].actions.size(); ++i)
                bindings.push_back(Binding(path + "/" + ActionName(s + 1, i), "ActionController", "OnAction"));
            return bindings;
        }
        bindings.push_back(Binding(path, "ClipController", "OnEndClip"));
        if (clip.kind == ClipKind::StoryAction)
            bindings.push_back(Binding(std::string(StoryName) + "/LevelIntro", "ClipController", "OnPlayClip"));
        return bindings;
    }

    OrderedJson ActionObject(const Action& action, const std::string& name, const OrderedJson& callBack,
                             const std::string& at) {
        map_.Add(at, action.at);
        const std::string component = at + "/components/0";
        map_.Add(component, action.at);
        OrderedJson c{{"type", "ActionController"}, {"actionType", action.kind}};
        // The fields are copied after the type and actionType, so a field with either name would
        // replace it.
        for (auto& [field, value] : action.fields.items()) c[field] = value;
        for (auto& [field, loc] : action.fieldAt) map_.Add(component + "/" + field, loc);
        if (!action.targetLabel.empty()) {
            auto it = labels_.find(action.targetLabel);
            // An unknown label is reported and the object is still built without a target, so one
            // run can report several such faults. CompileScript drops the template when there are
            // any.
            if (it == labels_.end())
                diagnostics_.Error(action.targetAt, "no action is labelled \"" + action.targetLabel + "\" (label one with \"as\")");
            else c["targetAction"] = it->second;
            map_.Add(component + "/targetAction", action.targetAt);
        }
        if (!callBack.is_null()) c["CallBackEvent"] = callBack;
        return {{"name", name}, {"components", OrderedJson::array({c})}};
    }

    // "as NAME" labels, by the path of the action they name.
    void CollectLabels() {
        // The stored path must be spelled as ClipObject spells it: parent, clip name, then
        // ActionName with the same step and index. For example, the second action of the first
        // step in Stage2's intro is "Stage2/Intro/S1b".
        auto collect = [&](const Clip& clip, const std::string& parent) {
            for (std::size_t s = 0; s < clip.steps.size(); ++s)
                for (std::size_t i = 0; i < clip.steps[s].actions.size(); ++i) {
                    const Action& a = clip.steps[s].actions[i];
                    if (a.label.empty()) continue;
                    // Labels share one namespace across the whole level, not one per clip. emplace
                    // keeps the first, so targets go on meaning that one after a duplicate is
                    // reported.
                    if (!labels_.emplace(a.label, parent + "/" + clip.name + "/" + ActionName(s, i)).second)
                        diagnostics_.Error(a.at, "a second action labelled \"" + a.label + "\"");
                }
        };
        for (const auto* clip : {&level_.storyIntro, &level_.storyAction, &level_.levelIntro})
            if (*clip) collect(**clip, StoryName);
        for (std::size_t k = 0; k < level_.stages.size(); ++k) {
            if (level_.stages[k].intro) collect(*level_.stages[k].intro, StageName(k));
            for (const Clip& option : level_.stages[k].options) collect(option, StageName(k));
        }
    }

    const Level& level_;
    Diagnostics& diagnostics_;
    SourceMap map_;
    std::map<std::string, std::string> labels_;
};

}  // namespace

// Finds the entry with the longest path that is the given path or a parent of it. A fault in a
// field without an entry is thus placed at its component, or else at the object around it. With no
// match at all the result is an empty Loc.
Loc SourceMap::Find(const std::string& jsonPath) const {
    const Loc* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [path, at] : entries_) {
        // A prefix must end at a "/" or at the end of the path, or "/children/1" would also claim
        // "/children/10". A longer entry fails the compare first, so the index below stays in
        // range.
        bool prefix = jsonPath.compare(0, path.size(), path) == 0 &&
                      (jsonPath.size() == path.size() || jsonPath[path.size()] == '/');
        // Between entries of equal length the later one wins.
        if (prefix && (!best || path.size() >= bestLength)) {
            best = &at;
            bestLength = path.size();
        }
    }
    return best ? *best : Loc{};
}

// The template is returned even when faults were reported, so the caller must look at
// `diagnostics` before using it.
Template Emit(const Level& level, Diagnostics& diagnostics) { return Emitter(level, diagnostics).Run(); }

// Indents by one space per level and ends the text with a newline.
std::string TemplateText(const OrderedJson& json) { return json.dump(1) + "\n"; }

}  // namespace Brindlo::Story
