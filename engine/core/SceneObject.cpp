/*
 * Maintains one node of the object tree, with its transform and components, and passes component
 * requests on to the scene. The parent's list, or the scene's root list, owns a node, so moving it
 * means moving a unique_ptr between lists. activeSelf_ is the node's own switch, while
 * activeInHierarchy_ also reflects its ancestors; changes to either the switch or the parent are
 * turned into Lifecycle calls once the node is attached. Component methods reach the scene through
 * owner_, which Attach sets.
 */
#include "platform/engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/core/Scene.h"

namespace Brindlo::Engine {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children and components go first, while this object is still whole.
    children_.clear();
    components_.clear();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Stored even when nothing follows from it yet: Adopt reads it for a detached object, and
    // SetParent when the object moves under another parent.
    activeSelf_ = active;
    if (!attached_ || destroyRequested_) return;
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    if (active && parentActive)
        Lifecycle::Activate(*this);
    else if (!active)
        Lifecycle::Deactivate(*this);
}

// Walks up to the root on each call with nothing cached, so the cost grows with depth. Only the
// rotation about z and the x and y scale take part.
Affine2 SceneObject::WorldMatrix() const {
    Affine2 local = Affine2::FromTRS(transform_.localPosition.XY(), transform_.localRotation.z,
                                     {transform_.localScale.x, transform_.localScale.y});
    return parent_ ? parent_->WorldMatrix() * local : local;
}

Vec3 SceneObject::WorldPosition() const {
    Vec2 p = parent_ ? parent_->WorldMatrix().Apply(transform_.localPosition.XY()) : transform_.localPosition.XY();
    // Depth is not inherited: z is the local value here, and SetWorldPosition writes it back the
    // same way.
    return {p.x, p.y, transform_.localPosition.z};
}

void SceneObject::SetWorldPosition(Vec3 position) {
    if (!parent_) {
        transform_.localPosition = position;
        return;
    }
    Affine2 m = parent_->WorldMatrix();
    float det = m.a * m.d - m.b * m.c;
    if (std::abs(det) < 1e-12f) return;  // a collapsed parent has no inverse; keep the local position
    // Removes the parent's translation, then applies the inverse of its 2x2 part. With a = d = 2,
    // b = c = 0 and tx = 10, a world x of 14 becomes 4, then 2 * 4 / 4 = 2.
    float x = position.x - m.tx, y = position.y - m.ty;
    transform_.localPosition = {(m.d * x - m.c * y) / det, (-m.b * x + m.a * y) / det, position.z};
}

// Moves the node to the end of the new parent's children, or of the roots for null. Without
// keepWorldPosition the local position stays, so the node may jump on screen.
void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    for (SceneObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // Read before relinking, because WorldPosition follows parent_.
    Vec3 world = WorldPosition();
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& c) { return c.get() == this; });
    // A detached object without a parent is not among the roots, so it is left as it was.
    if (it == from.end()) return;
    // Taken out before the erase, which would otherwise destroy this very object.
    std::unique_ptr<SceneObject> self = std::move(*it);
    from.erase(it);
    parent_ = parent;
    (parent ? parent->children_ : scene_->roots_).push_back(std::move(self));
    if (keepWorldPosition) SetWorldPosition(world);
    if (!attached_ || destroyRequested_) return;
    // The new parent may be active where the old one was not, or the reverse, so the effective
    // state is worked out again.
    bool shouldBeActive = activeSelf_ && (parent ? parent->activeInHierarchy_ : true);
    if (shouldBeActive && !activeInHierarchy_)
        Lifecycle::Activate(*this);
    else if (!shouldBeActive && activeInHierarchy_)
        Lifecycle::Deactivate(*this);
}

// Gives -1 for an object in neither list, such as a detached one without a parent.
int SceneObject::SiblingIndex() const {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int current = SiblingIndex();
    if (current < 0) return;
    int last = static_cast<int>(siblings.size()) - 1;
    index = std::clamp(index, 0, last);
    auto self = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The index counts positions after the removal: moving A to 2 in A, B, C leaves B, C and then
    // gives B, C, A.
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Searches below this object; an empty path returns the object itself. At each level the first
// child with the name is taken and no other is tried, even if the rest of the path then fails.
SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* node = this;
    while (!path.empty() && node) {
        auto slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        SceneObject* next = nullptr;
        for (auto& child : node->children_)
            if (!child->destroyRequested_ && child->name_ == head) {
                next = child.get();
                break;
            }
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

// Leaves the ancestor's own name out: for C under B under A, PathFrom(A) gives "B/C". If the
// ancestor is not above this object, the path starts at the root.
std::string SceneObject::PathFrom(const SceneObject* ancestor) const {
    std::string path;
    for (const SceneObject* o = this; o && o != ancestor; o = o->parent_)
        path = path.empty() ? o->name_ : o->name_ + "/" + path;
    return path;
}

// The offsets belong to the type, so one found for one component serves others sharing that type_.
// The offset argument is written only on a hit.
bool Component::CachedCast(const void* classId, std::ptrdiff_t& offset) const {
    if (!type_) return false;
    for (const auto& [id, kept] : type_->casts)
        if (id == classId) {
            offset = kept;
            return true;
        }
    return false;
}

// Appends without looking for an existing entry, so call it after CachedCast has returned false.
void Component::KeepCast(const void* classId, std::ptrdiff_t offset) const {
    if (type_) type_->casts.emplace_back(classId, offset);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    // typeid on the reference yields the concrete class, not Component. A type already set is
    // kept.
    if (!c.type_) c.type_ = scene_->GetEngine().Types().Find(typeid(c));
    components_.push_back(std::move(component));
    // On an inactive or detached object the component is merely stored. Otherwise it is already in
    // components_ when Create runs.
    if (attached_ && activeInHierarchy_ && !destroyRequested_) {
        Lifecycle::Create(c);
        Lifecycle::Enable(c);
    }
    return c;
}

// Marks the root because UnloadNonPersistent looks at roots alone; the whole tree is kept with it.
void SceneObject::MarkPersistent() {
    SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

// ---- Component ------------------------------------------------------------------

Scene& Component::GetScene() const { return *owner_->scene_; }
Engine& Component::GetEngine() const { return owner_->scene_->GetEngine(); }

// The view points into the type's name, without a copy.
std::string_view Component::TypeName() const { return type_ ? std::string_view(type_->name) : std::string_view{}; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_ || !owner_->attached_) return;
    if (enabled)
        Lifecycle::Enable(*this);
    else
        Lifecycle::Disable(*this);
}

// Reads the flag the update passes test, not enabled_, which can be true on an inactive object.
bool Component::IsActiveAndEnabled() const { return enableCalled_; }

void Component::SleepUpdates() {
    skipsUpdate_ = true;
    // The list entry also serves OnFixedUpdate, so it can go only when both updates are skipped.
    if (skipsFixedUpdate_ && owner_ && owner_->scene_) owner_->scene_->UpdatesChanged();
}

void Component::WakeUpdates() {
    if (!skipsUpdate_) return;
    skipsUpdate_ = false;
    // The entry may have been compacted away while asleep; AddToUpdates adds it back only if it is
    // missing.
    if (enableCalled_ && owner_ && owner_->scene_) owner_->scene_->AddToUpdates(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) { return GetScene().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { GetScene().StopRoutine(handle); }
void Component::StopAllRoutines() { GetScene().StopRoutinesOf(*this); }

void Component::Invoke(std::string_view name, std::function<void()> call, float delay) {
    // The negative period marks a call that runs once.
    GetScene().AddDelayedCall(*this, name, std::move(call), delay, -1);
}
void Component::InvokeRepeating(std::string_view name, std::function<void()> call, float delay, float period) {
    // Clamped to zero, since a negative period would turn the repeat into a single call.
    GetScene().AddDelayedCall(*this, name, std::move(call), delay, std::max(0.0f, period));
}
// With allNames true the empty name is ignored and every call of this component is cancelled.
void Component::CancelInvoke() { GetScene().CancelDelayedCalls(*this, {}, true); }
void Component::CancelInvoke(std::string_view name) { GetScene().CancelDelayedCalls(*this, name, false); }
bool Component::IsInvoking(std::string_view name) const { return GetScene().HasDelayedCall(*this, name, false); }
bool Component::IsInvoking() const { return GetScene().HasDelayedCall(*this, {}, true); }

}  // namespace Brindlo::Engine
