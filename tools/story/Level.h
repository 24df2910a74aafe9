#pragma once
// A level as a story script describes it, before it becomes a template: the
// objects of the world, the clips as steps of actions, the stages and options.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/story/Script.h"

namespace Brindlo::Story {

using OrderedJson = nlohmann::ordered_json;
using Vec3 = std::array<double, 3>;

// A component written out field by field (the script's "component" escape).
struct RawComponent {
    std::string type;
    OrderedJson fields = OrderedJson::object();
    Loc at;
    std::map<std::string, Loc> fieldAt;
};

// Something in the world: a character (a rig) or a prop (a picture, or a group
// holding other objects).
struct WorldObject {
    std::string name;
    std::string path;  // from the level root: "World/Hero", "World/Clouds/Tile1"
    Loc at;
    bool character = false;
    std::string rig, skin, anim = "idle";  // characters
    std::string sprite;                     // props; empty for a group
    Vec3 position{0, 0, 0}, scale{1, 1, 1}, rotation{0, 0, 0};
    bool hasPosition = false, hasScale = false, hasRotation = false;
    int order = 0;
    bool hidden = false;
    bool flip = false;  // props: the picture mirrored left to right
    std::string tag, layer;
    std::vector<RawComponent> components;
    std::vector<WorldObject> children;
};

// What an action leaves behind when it is done, for following the scene from
// stage to stage (resets, the --scene report).
enum class Property { Position, Scale, Rotation, Active, Alpha, Anim, Order, Skin, Zoom };

struct Effect {
    std::string path;  // the object; the camera for Zoom
    Property property;
    Vec3 vector{0, 0, 0};
    double number = 0;
    std::string word;
    bool relative = false;  // a position offset (MoveBy)
};

struct Action {
    std::string kind;  // the ActionType name: "Move", "Init", ...
    Loc at;            // the statement's first word
    OrderedJson fields = OrderedJson::object();  // the ActionController's fields but actionType and CallBackEvent
    std::map<std::string, Loc> fieldAt;          // the token each field came from
    std::vector<Effect> effects;
    std::string label;       // "as NAME": other actions stop or rearm it by this name
    std::string targetLabel;  // stop / rearm: the label of the action they act on
    Loc targetAt;
    bool fromReset = false;
};

struct Step {
    std::vector<Action> actions;  // the first one leads: its callback starts the next step
};

enum class ClipKind { StoryIntro, StoryAction, LevelIntro, StageIntro, Pass, Fail };

struct Clip {
    ClipKind kind = ClipKind::StageIntro;
    std::string name;  // the clip's object name: "Intro", "Plank", "StoryIntro"
    Loc at;
    std::vector<Step> steps;
    bool reset = false;  // the first step puts the scene back (filled in by the scene pass)
    Loc resetAt;
    // options
    std::string picture;
    Loc pictureAt;
    std::optional<bool> saveHim;
    bool fadeNext = false;
    std::string next;  // the stage a right option leads to, by label or number; "" the following one
    Loc nextAt;
    int nextIndex = -1;  // resolved by the scene pass: the stage's index, or -1 when the option wins the level
};

struct Stage {
    std::string label;  // optional name in the script ("stage moat")
    Loc at;
    std::optional<Clip> intro;
    std::vector<Clip> options;  // authored order
};

struct Level {
    std::string name;  // "Level1", from the file name
    std::string art;   // "Art/Level1"
    bool saveHim = true;
    std::optional<int> marks;  // progress-bar marks; default: the number of stages
    std::vector<WorldObject> cast;   // characters, in the order they freeze
    std::vector<WorldObject> props;  // props, in drawing order among equals
    std::optional<Clip> storyIntro, storyAction, levelIntro;
    std::vector<Stage> stages;
    Loc at;  // the file's start
};

}  // namespace Brindlo::Story
