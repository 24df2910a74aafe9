#pragma once
// A headless level for action tests: the test engine on the action fixtures
// (tests/fixtures/actions: a small character skeleton, short sounds), the tween
// system, the sound controller, and a probe component that stands in for the
// end of a clip (ClipController.OnEndClip) and records when it was called.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/GameControl/ActionController.h"
#include "platform/engine.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun::ActionTesting {

// Records the game time of every call of Hit().
class CallbackProbe : public Engine::Component {
public:
    std::vector<double> hits;
    void Hit() { hits.push_back(GetEngine().Time().time); }
    int Count() const { return static_cast<int>(hits.size()); }
    static void Describe(Engine::TypeBuilder<CallbackProbe>& t) { t.Method("Hit", &CallbackProbe::Hit); }
};

// A CallBackEvent entry that calls the probe at `path`.
std::string ToProbe(const std::string& path);
// A CallBackEvent entry that starts the action at `path`.
std::string ToAction(const std::string& path);
// An object `name` holding an action with `fields` (JSON members) and `callback` entries.
std::string Act(const std::string& name, const std::string& fields, const std::string& callback);

class ActionWorld {
public:
    ActionWorld();
    ~ActionWorld();

    Testing::TestEngine& t() { return t_; }
    Engine::Engine& engine() { return t_.engine(); }
    // Instantiates a template; a template error or a missing object or component
    // fails the test with what was looked up (tests/support/Lookup.h).
    Engine::SceneObject& Load(const std::string& json);
    // The scene object at a path from the roots ("Level/Hero").
    Engine::SceneObject& At(const std::string& path) { return t_.At(path); }
    template <class C>
    C& Get(const std::string& path) {
        return t_.Get<C>(path);
    }
    ActionController& Action(const std::string& path) { return Get<ActionController>(path); }
    CallbackProbe& Probe(const std::string& path) { return Get<CallbackProbe>(path); }

    // A GameManager whose screen-fitted camera size is `size`.
    void FitCamera(float size);
    // The sound controller over the fixture clips: Listbg is given as JSON.
    void AddSoundController(const std::string& listbg = R"(["Music/theme", "Music/storm"])");

    void Frame() { t_.Frame(); }
    void Run(double seconds) { t_.Run(seconds); }
    // Frames until `probe` has been hit `count` times or `limit` seconds have passed.
    void RunUntilHit(CallbackProbe& probe, int count, double limit);
    double Now() const { return const_cast<Testing::TestEngine&>(t_).Now(); }

private:
    Testing::TestEngine t_;
};

// Names the cases of a table by their `name` member.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& param) const {
        return param.param.name;
    }
};

// One frame of the test engine.
constexpr double Frame = Testing::TestEngine::Delta;

// A level holding the usual cast, with `actions` (objects with their
// components, as JSON) appended to its children. Paths from the roots:
//   Level/Hero   the character: SkeletonAnimation of Characters/nubo.json playing "idle"
//   Level/Box, Level/Box2, Level/Box3   plain targets with a sprite renderer each
//   Level/Cam    the camera (orthographic size 5) at (0, 0, -10)
//   Level/Tiles  a background container at (2, 1, 0) with tiles T0, T1, T2
//   Level/End, Level/End2   probes
std::string LevelWith(const std::string& actions);

}  // namespace Brindlo::Kestrun::ActionTesting
