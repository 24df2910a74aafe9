/*
 * Runs components' hooks as their objects are activated, deactivated, focused or torn down. Flags
 * on the component record which hooks have begun, so OnCreate runs at most once and OnEnable pairs
 * with OnDisable however calls nest. Activation goes down the tree, an object's components before
 * its children; teardown deactivates the whole subtree first, then destroys children before their
 * parent's components. An object must be attached before Activate does anything. Loops go by index
 * because hooks can change the lists they walk.
 */
#include "engine/core/Lifecycle.h"

#include "platform/engine/core/Scene.h"

namespace Brindlo::Engine {

void Lifecycle::Report(Component& c, const char* hook, const char* what) {
    std::string type(c.TypeName().empty() ? "Component" : c.TypeName());
    std::string object = c.owner_ ? c.owner_->Name() : "?";
    Log::Error(type + "." + hook + " on '" + object + "' failed: " + what);
}

void Lifecycle::Create(Component& c) {
    if (c.created_ || c.destroyRequested_) return;
    // The flag is set before the hook, so a hook that leads back here does not run OnCreate twice.
    c.created_ = true;
    Guard(c, "OnCreate", [&c] { c.OnCreate(); });
}

void Lifecycle::Enable(Component& c) {
    if (!c.enabled_ || c.enableCalled_ || c.destroyRequested_ || !c.created_) return;
    // An enabled component under an inactive object is turned away here; Activate calls again once
    // the object becomes active.
    if (!c.owner_->activeInHierarchy_) return;
    c.enableCalled_ = true;
    c.owner_->scene_->AddToUpdates(c);
    Guard(c, "OnEnable", [&c] { c.OnEnable(); });
}

void Lifecycle::Disable(Component& c) {
    if (!c.enableCalled_) return;
    c.enableCalled_ = false;
    // The update entry stays until the next compaction; iteration skips disabled components.
    if (c.owner_ && c.owner_->scene_) c.owner_->scene_->UpdatesChanged();
    Guard(c, "OnDisable", [&c] { c.OnDisable(); });
}

void Lifecycle::Activate(SceneObject& o) {
    if (o.activeInHierarchy_ || !o.attached_) return;
    o.activeInHierarchy_ = true;
    // Hooks may add components or children, or deactivate this object again.
    for (std::size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
        Component& c = *o.components_[i];
        Create(c);
        Enable(c);
    }
    for (std::size_t i = 0; i < o.children_.size() && o.activeInHierarchy_; ++i) {
        SceneObject& child = *o.children_[i];
        if (child.activeSelf_ && !child.destroyRequested_) Activate(child);
    }
}

void Lifecycle::Deactivate(SceneObject& o) {
    if (!o.activeInHierarchy_) return;
    // Cleared first, so an Enable attempted from an OnDisable hook is refused. activeSelf_ is left
    // alone, so a later Activate brings back just the children that have it set.
    o.activeInHierarchy_ = false;
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        Disable(c);
        o.scene_->StopRoutinesOf(c);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) Deactivate(*o.children_[i]);
}

void Lifecycle::Focus(SceneObject& o, bool hasFocus) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (c.enableCalled_) Guard(c, "OnFocus", [&c, hasFocus] { c.OnFocus(hasFocus); });
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i)
        if (o.children_[i]->activeInHierarchy_) Focus(*o.children_[i], hasFocus);
}

void Lifecycle::TeardownComponent(Component& c) {
    c.destroyRequested_ = true;
    Disable(c);
    Scene& scene = *c.owner_->scene_;
    scene.StopRoutinesOf(c);
    scene.CancelDelayedCalls(c, {}, true);
    // A component whose OnCreate was never begun gets no OnDestroy either.
    if (c.created_) Guard(c, "OnDestroy", [&c] { c.OnDestroy(); });
    // OnDestroy may have scheduled work on itself; it dies with the component.
    scene.StopRoutinesOf(c);
    scene.CancelDelayedCalls(c, {}, true);
    Sever(c);
}

void Lifecycle::Teardown(SceneObject& o) {
    o.destroyRequested_ = true;
    Deactivate(o);
    for (std::size_t i = 0; i < o.children_.size(); ++i) Teardown(*o.children_[i]);
    for (std::size_t i = 0; i < o.components_.size(); ++i) TeardownComponent(*o.components_[i]);
    Sever(o);
}

// Passes scene_ down from o, whose own pointer must be set beforehand. It runs no hooks.
void Lifecycle::MarkAttached(SceneObject& o, bool attached) {
    o.attached_ = attached;
    for (auto& child : o.children_) {
        child->scene_ = o.scene_;
        MarkAttached(*child, attached);
    }
}

void Lifecycle::Sever(Object& o) { o.Sever(); }

}  // namespace Brindlo::Engine
