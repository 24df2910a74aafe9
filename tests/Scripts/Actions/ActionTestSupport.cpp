/*
 * Builds the small world that the action tests play in. The constructor starts a test engine on
 * the action fixtures, registers the component types and installs the tween system, all of which
 * must happen before the first template is loaded. The string helpers put together JSON: callback
 * entries go into actions, actions go into a level, and Load instantiates the result. Nothing is
 * escaped on the way, so paths and names must be plain text.
 */
#include "tests/Scripts/Actions/ActionTestSupport.h"

#include <stdexcept>

#include "Scripts/Framework/SoundController.h"
#include "Scripts/GameManager.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/tween/Tween.h"

namespace Brindlo::Kestrun::ActionTesting {
namespace {

Testing::TestEngineOptions Options() {
    Testing::TestEngineOptions options;
    options.resources = Testing::FixturesDir() / "actions";
    return options;
}

}  // namespace

std::string ToProbe(const std::string& path) {
    return R"({ "target": ")" + path + R"(", "component": "CallbackProbe", "method": "Hit" })";
}

std::string ToAction(const std::string& path) {
    return R"({ "target": ")" + path + R"(", "component": "ActionController", "method": "OnAction" })";
}

ActionWorld::ActionWorld() : t_(Options()) {
    Engine::TypeRegistry& types = t_.engine().Types();
    RegisterActionTypes(types);
    Engine::RegisterRenderTypes(types);
    Engine::RegisterAudioTypes(types);
    // An earlier registration may already have added the type, so it is looked up first.
    if (!types.Find(typeid(SoundController))) types.Register<SoundController>("SoundController");
    if (!types.Find(typeid(CallbackProbe))) types.Register<CallbackProbe>("CallbackProbe");
    Engine::TweenSystem::Install(t_.engine());
}

ActionWorld::~ActionWorld() = default;

Engine::SceneObject& ActionWorld::Load(const std::string& json) {
    return *t_.Instantiate(json);
}

void ActionWorld::FitCamera(float size) {
    Load(R"({ "name": "GameManager", "components": [ { "type": "GameManager" } ] })");
    // The frame has to come before the assignment, or the fitting would overwrite the size the
    // test asked for.
    Frame();  // its first frame fits the size to the screen
    GameManager::instance->mainCameraOrthographicSize = size;
}

void ActionWorld::AddSoundController(const std::string& listbg) {
    Load(R"({ "name": "Sound", "components": [ { "type": "SoundController", "bgSoundSource": "Music", "Listbg": )" +
         listbg + R"( } ], "children": [ { "name": "Music", "components": [ { "type": "AudioSource", "playOnAwake": false } ] } ] })");
}

// Running into the limit is not reported, so callers must check the count themselves. The limit is
// tested between frames and can be overrun by part of a frame.
void ActionWorld::RunUntilHit(CallbackProbe& probe, int count, double limit) {
    const double until = Now() + limit;
    while (probe.Count() < count && Now() < until) Frame();
}

// A comma follows the fields, so they must not be empty. The callback may be.
std::string Act(const std::string& name, const std::string& fields, const std::string& callback) {
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "ActionController", )" + fields +
           R"(, "CallBackEvent": [ )" + callback + R"( ] } ] })";
}

std::string LevelWith(const std::string& actions) {
    // The comma before the extra actions is written only when there are some, which keeps the list
    // valid JSON for a bare level.
    return R"({
  "name": "Level",
  "children": [
    { "name": "Hero", "components": [
      { "type": "SkeletonAnimation", "skeletonData": "Characters/nubo.json", "animationName": "idle" } ] },
    { "name": "Box", "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "Box2", "position": [1, 0, 0], "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "Box3", "position": [2, 0, 0], "components": [ { "type": "SpriteRenderer" } ] },
    { "name": "Cam", "position": [0, 0, -10], "components": [ { "type": "Camera", "orthographicSize": 5 } ] },
    { "name": "Tiles", "position": [2, 1, 0], "children": [
      { "name": "T0", "position": [0, 0.5, 0] }, { "name": "T1", "position": [0, 0.5, 0] }, { "name": "T2", "position": [0, 0.5, 0] } ] },
    { "name": "End", "components": [ { "type": "CallbackProbe" } ] },
    { "name": "End2", "components": [ { "type": "CallbackProbe" } ] })" +
           std::string(actions.empty() ? "" : ",\n    ") + actions + R"(
  ]
})";
}

}  // namespace Brindlo::Kestrun::ActionTesting
