#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"

namespace Brindlo::Engine {

class Engine;
class Scene;
class SceneObject;
struct TypeInfo;

// A behaviour attached to a scene object. The engine calls the hooks:
//   OnCreate   once, when first active (created active, or on first activation)
//   OnEnable   each time it becomes enabled and active
//   OnStart    once, before its first update
//   OnUpdate / OnFixedUpdate  every frame / fixed step while enabled and active
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, when destroyed (only if OnCreate ran)
//   OnFocus    when the app gains or loses focus
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& Owner() const { return *owner_; }
    Scene& GetScene() const;
    Engine& GetEngine() const;
    // Registered type name ("ActionController"), or "" for an unregistered type.
    std::string_view TypeName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyRequested_; }

    template <class C>
    C* GetComponent() const;

    // This component as an I (a class it derives from, such as an interface), or null.
    // The dynamic_cast is made once per component type and the answer kept with the
    // type's description, so lookups made every frame (draw lists, raycasts, layout)
    // compare addresses; an unregistered type is cast every time.
    template <class I>
    I* As() const {
        auto* self = reinterpret_cast<const char*>(this);
        std::ptrdiff_t offset = 0;
        if (CachedCast(ClassId<I>(), offset))
            return offset == NoCast ? nullptr : reinterpret_cast<I*>(const_cast<char*>(self + offset));
        I* cast = dynamic_cast<I*>(const_cast<Component*>(this));
        KeepCast(ClassId<I>(), cast ? reinterpret_cast<const char*>(cast) - self : NoCast);
        return cast;
    }
    // True when the component's own class is exactly C: one address compare (one program,
    // no plugins, so each class has one type_info).
    template <class C>
    bool IsExactly() const {
        return &typeid(*this) == &typeid(C);
    }

    // Routines: owned by this component, ended when its scene object is
    // deactivated or destroyed (disabling the component alone does not end them).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls, keyed by a name for cancelling and diagnostics. They survive
    // deactivation and end when the component is destroyed.
    void Invoke(std::string_view name, std::function<void()> call, float delay);
    void InvokeRepeating(std::string_view name, std::function<void()> call, float delay, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // The defaults do nothing and tell the scene so: a component whose type does not
    // override them is not called again. (Call them from nowhere, not even an override.)
    virtual void OnUpdate() { skipsUpdate_ = true; }
    virtual void OnFixedUpdate() { skipsFixedUpdate_ = true; }
    // For an OnUpdate with work only now and then (a transition): SleepUpdates takes the
    // component out of the frame's update calls, WakeUpdates puts it back (in the next
    // update loop at the latest, or from its enabling if it is disabled).
    void SleepUpdates();
    void WakeUpdates();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnFocus(bool /*hasFocus*/) {}

private:
    friend class SceneObject;
    friend class Scene;
    friend struct Lifecycle;

    // A per-class id: the address of a variable each class has once.
    template <class T>
    static const void* ClassId() {
        static const char id = 0;
        return &id;
    }
    static constexpr std::ptrdiff_t NoCast = PTRDIFF_MIN;
    bool CachedCast(const void* classId, std::ptrdiff_t& offset) const;
    void KeepCast(const void* classId, std::ptrdiff_t offset) const;

    SceneObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyRequested_ = false;
    bool inUpdateVector_ = false;
    bool skipsUpdate_ = false;       // its type has no OnUpdate of its own
    bool skipsFixedUpdate_ = false;  // its type has no OnFixedUpdate of its own
};

}  // namespace Brindlo::Engine
