#pragma once
// What a level looks like the moment it is put into the scene, kept so that a
// restart, which plays the same instance again, shows the level exactly as a
// fresh start would: every object back in place, shown or hidden as it was,
// sprites and skeletons in their first colours, orders, skins and animations,
// no step of the failed attempt still pending.
//
//   snapshot = LevelSnapshot::Capture(levelRoot);   // right after instantiating
//   ...
//   snapshot.Restore();                              // before the level starts again
//
// Each kind of component that keeps something visible has one entry in the
// table of LevelSnapshot.cpp (what to keep, how to put it back); components of
// other kinds keep only their enabled flag.
#include <functional>
#include <vector>

#include "platform/engine.h"

namespace Brindlo::Kestrun {

class LevelSnapshot {
public:
    static LevelSnapshot Capture(Engine::SceneObject& root);

    // Puts every object that still exists back as captured; objects destroyed
    // since are skipped. Routines and delayed calls of the level's components end.
    void Restore() const;
    bool Empty() const { return objects_.empty(); }

private:
    struct ComponentState {
        Engine::Ref<Engine::Component> component;
        bool enabled = true;
        std::function<void()> restore;  // none for kinds that keep nothing else
    };
    struct ObjectState {
        Engine::Ref<Engine::SceneObject> object;
        Engine::Ref<Engine::SceneObject> parent;
        int siblingIndex = 0;
        bool active = true;
        Engine::Transform transform;
        std::vector<ComponentState> components;
    };
    void CaptureTree(Engine::SceneObject& object);

    std::vector<ObjectState> objects_;  // parents before their children
};

}  // namespace Brindlo::Kestrun
