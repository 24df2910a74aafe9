#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/core/Time.h"

namespace Brindlo::Engine {

class Engine;

// The running scene: its roots, the components that update, and the routines
// and delayed calls those components own.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Engine& GetEngine() const { return *engine_; }

    // A new active object, a root or the last child of `parent`.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Objects built off-scene (templates) are adopted in one step so every field
    // is set before any hook runs.
    std::unique_ptr<SceneObject> CreateDetached(std::string name);
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    void AddDetachedChild(SceneObject& parent, std::unique_ptr<SceneObject> child);

    // Deferred to the end of the frame; hooks run then.
    void Destroy(SceneObject& object);
    void Destroy(Component& component);
    // Destroys every root not marked persistent (a scene load).
    void UnloadNonPersistent();

    std::size_t RootCount() const { return roots_.size(); }
    SceneObject& Root(std::size_t index) const { return *roots_[index]; }
    // "Root/Child/..." from the roots.
    SceneObject* Find(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    template <class C>
    C* FindComponent(bool includeInactive = false) const {
        for (auto& root : roots_)
            if (auto* c = root->GetComponentInChildren<C>(includeInactive)) return c;
        return nullptr;
    }

    // Frame steps, called by the engine in frame order.
    void RunFixedUpdate();
    void RunStartAndUpdate();
    void RunDelayedCalls(const Clock& clock);
    void RunRoutines(const Clock& clock);
    void FlushDestroys();
    void BroadcastFocus(bool hasFocus);

    // Diagnostics and tests.
    std::size_t LiveRoutineCount() const;
    std::size_t PendingInvokeCount() const;
    std::size_t RoutineCountOf(const Component& owner) const;

private:
    friend class Component;
    friend class SceneObject;
    friend struct Lifecycle;

    struct RoutineEntry {
        std::uint64_t id;
        Ref<Component> owner;
        Routine::Handle frame;
        double due;  // game or real time, per the wait kind
        std::uint64_t notBeforeFrame;
        bool running = false;
        bool stopped = false;
    };
    struct DelayedCall {
        std::uint64_t id;
        Ref<Component> owner;
        std::string name;
        std::function<void()> call;
        double due;
        double span;   // length of the wait now running, for the rounding tolerance
        float period;  // < 0: once
        std::uint64_t notBeforeFrame;
        bool cancelled = false;
    };

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopRoutinesOf(const Component& owner);
    void ResumeRoutine(RoutineEntry& entry);
    void ArmWait(RoutineEntry& entry);
    bool WaitIsOver(const RoutineEntry& entry, const Clock& clock) const;
    void CompactRoutines();
    void CompactDelayedCalls();
    void CompactUpdates();

    void AddDelayedCall(Component& owner, std::string_view name, std::function<void()> call, float delay,
                        float period);
    void CancelDelayedCalls(const Component& owner, std::string_view name, bool allNames);
    bool HasDelayedCall(const Component& owner, std::string_view name, bool allNames) const;

    void AddToUpdates(Component& component);
    // An entry may have to leave the update list: a component disabled, destroyed or found
    // to have neither update hook. The list is compacted only after one of these.
    void UpdatesChanged() { updatesChanged_ = true; }
    void DestroyNow(SceneObject& object);
    void DestroyComponentNow(Component& component);

    Engine* engine_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Ref<Component>> updates_;  // enabled and active, in enable order
    std::vector<Ref<Component>> pendingStart_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<DelayedCall>> delayedCalls_;
    std::vector<DelayedCall*> dueCalls_;  // RunDelayedCalls' list, kept for its capacity
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::uint64_t nextId_ = 1;
    bool updatesChanged_ = false;
};

}  // namespace Brindlo::Engine
