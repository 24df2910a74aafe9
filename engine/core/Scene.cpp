/*
 * Drives a tree of objects through its frame work: updates, coroutines, delayed calls and queued
 * destruction. Component code called from these passes may change the very lists being walked, so
 * the update, routine and delayed-call passes work on what was there when they began, flag dead
 * entries and leave erasing to a compaction step. Components are held through Ref and tested
 * before use, since they may be gone. Routines and delayed calls carry a frame number that keeps a
 * new wait from ending in the frame that set it. Destroy requests sit in two queues until
 * FlushDestroys.
 */
#include "platform/engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Lifecycle.h"
#include "platform/host/TimeTolerance.h"
#include "platform/engine/core/Engine.h"

namespace Brindlo::Engine {
namespace {
// A repeat may never run twice in one frame, nor again while the clock stands still.
constexpr double RepeatGap = 2e-5;

// Rethrowing is the way to get at the exception's text. With the owner gone there is nobody to
// report against, so the failure is dropped.
void ReportRoutineFailure(const Ref<Component>& owner, const std::exception_ptr& failure) {
    Component* c = owner.Get();
    if (!c) return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Lifecycle::Report(*c, "routine", e.what());
    } catch (...) {
        Lifecycle::Report(*c, "routine", "unknown exception");
    }
}
}  // namespace

Scene::Scene(Engine& engine) : engine_(&engine) {}

// Objects go first, so their teardown still finds the routine list in place. Frames left after
// that are destroyed by hand, because a coroutine handle does not own its frame.
Scene::~Scene() {
    while (!roots_.empty()) DestroyNow(*roots_.back());
    for (auto& r : routines_)
        if (r->frame) r->frame.destroy();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    return Adopt(CreateDetached(std::move(name)), parent);
}

std::unique_ptr<SceneObject> Scene::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(*this, std::move(name)));
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    // Taken before the move below, which leaves the pointer empty.
    SceneObject& ref = *object;
    ref.parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(object));
    else
        roots_.push_back(std::move(object));
    // The object is already linked into its list here, so code run by the activation can find it
    // through the tree. Under an inactive parent it is attached but not activated.
    Lifecycle::MarkAttached(ref, true);
    bool parentActive = parent ? parent->activeInHierarchy_ : true;
    if (parentActive && ref.activeSelf_) Lifecycle::Activate(ref);
    return ref;
}

// Links only: unlike Adopt, it neither marks the child attached nor activates it.
void Scene::AddDetachedChild(SceneObject& parent, std::unique_ptr<SceneObject> child) {
    child->parent_ = &parent;
    parent.children_.push_back(std::move(child));
}

// Only queues the object, which stays in the tree until FlushDestroys. The flag makes a second
// request do nothing and lets Find and FindWithTag pass over the object in the meantime.
void Scene::Destroy(SceneObject& object) {
    if (object.destroyRequested_) return;
    object.destroyRequested_ = true;
    destroyQueue_.push_back(Ref<SceneObject>(object));
}

void Scene::Destroy(Component& component) {
    if (component.destroyRequested_) return;
    component.destroyRequested_ = true;
    componentDestroyQueue_.push_back(Ref<Component>(component));
}

void Scene::UnloadNonPersistent() {
    // Destroy leaves roots_ untouched, so this loop may call it while iterating.
    for (auto& root : roots_)
        if (!root->persistent_) Destroy(*root);
}

// Matches the first segment against the roots and hands the rest to SceneObject::Find: for
// "A/B/C", root A is asked for "B/C". If one root named A lacks the rest, the next root of that
// name is tried.
SceneObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->destroyRequested_ || root->name_ != head) continue;
        if (slash == std::string_view::npos) return root.get();
        if (auto* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> stack;
    // Pushed in reverse so that the first root is popped first; with the same trick for children,
    // the search runs depth first in sibling order.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // An object that fails this test still has its children searched.
        if (o->tag_ == tag && o->activeInHierarchy_ && !o->destroyRequested_) return o;
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

// ---- updates ------------------------------------------------------------------

void Scene::AddToUpdates(Component& c) {
    // The flag keeps a component from being listed twice in updates_. pendingStart_ has no such
    // guard, so it can hold duplicates, which RunStartAndUpdate skips by testing started_.
    if (!c.inUpdateVector_) {
        c.inUpdateVector_ = true;
        updates_.push_back(Ref<Component>(c));
    }
    if (!c.started_) pendingStart_.push_back(Ref<Component>(c));
}

void Scene::CompactUpdates() {
    if (!updatesChanged_) return;
    updatesChanged_ = false;
    // An entry stays while its component is enabled and wants at least one of the two updates.
    // Clearing inUpdateVector_ on removal is what lets AddToUpdates list the component again
    // later.
    std::erase_if(updates_, [](const Ref<Component>& r) {
        Component* c = r.Get();
        if (c && c->enableCalled_ && !(c->skipsUpdate_ && c->skipsFixedUpdate_)) return false;
        if (c) c->inUpdateVector_ = false;
        return true;
    });
}

void Scene::RunFixedUpdate() {
    CompactUpdates();
    // Components added by a hook wait for the next pass. The loop uses an index because a
    // push_back may reallocate the vector and would invalidate iterators.
    std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updates_[i].Get();
        if (c && c->enableCalled_ && c->started_ && !c->skipsFixedUpdate_) {
            Lifecycle::Guard(*c, "OnFixedUpdate", [c] { c->OnFixedUpdate(); });
            // Tested again after the call, since the hook may have changed the flags; with both
            // set, the next CompactUpdates drops the entry.
            if (c->skipsFixedUpdate_ && c->skipsUpdate_) updatesChanged_ = true;
        }
    }
}

void Scene::RunStartAndUpdate() {
    // Entries queued by an OnStart land behind this count and survive the erase below. With three
    // waiting and one added meanwhile, three are erased and the new one starts on the next run.
    std::size_t starting = pendingStart_.size();
    for (std::size_t i = 0; i < starting; ++i) {
        Component* c = pendingStart_[i].Get();
        // A component disabled while waiting loses its entry here, but started_ stays false, so
        // the next AddToUpdates queues it again.
        if (!c || !c->enableCalled_ || c->started_) continue;
        // Set before the call, so a duplicate entry cannot run OnStart a second time.
        c->started_ = true;
        Lifecycle::Guard(*c, "OnStart", [c] { c->OnStart(); });
    }
    pendingStart_.erase(pendingStart_.begin(), pendingStart_.begin() + static_cast<std::ptrdiff_t>(starting));

    // Comes after the starts so that components enabled or disabled by an OnStart are already
    // accounted for in this frame's updates.
    CompactUpdates();
    std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updates_[i].Get();
        if (c && c->enableCalled_ && c->started_ && !c->skipsUpdate_) {
            Lifecycle::Guard(*c, "OnUpdate", [c] { c->OnUpdate(); });
            if (c->skipsFixedUpdate_ && c->skipsUpdate_) updatesChanged_ = true;
        }
    }
}

void Scene::BroadcastFocus(bool hasFocus) {
    // The size is read afresh on each step, so roots appended by a focus handler are visited too,
    // unlike in the update passes.
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (roots_[i]->activeInHierarchy_) Lifecycle::Focus(*roots_[i], hasFocus);
}

// ---- routines -----------------------------------------------------------------

RoutineHandle Scene::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    // The object must be active; whether the component itself is enabled is not asked.
    if (!owner.owner_ || !owner.owner_->activeInHierarchy_ || owner.destroyRequested_) {
        Log::Error("cannot start a routine on '" + (owner.owner_ ? owner.owner_->name_ : std::string("?")) +
                   "': its object is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->owner = Ref<Component>(owner);
    // Ownership of the coroutine frame passes to the entry, and the scene must destroy it from
    // here on.
    entry->frame = routine.Release();
    // Refers to the heap entry, not to the vector slot, so it stays valid if the routine starts
    // others and routines_ reallocates.
    RoutineEntry& ref = *entry;
    routines_.push_back(std::move(entry));
    RoutineHandle handle{ref.id};
    ResumeRoutine(ref);  // runs synchronously up to its first wait
    return handle;
}

void Scene::ResumeRoutine(RoutineEntry& entry) {
    // While this is set, StopRoutine and StopRoutinesOf only mark the entry. A routine that stops
    // itself would otherwise destroy the frame it is executing in.
    entry.running = true;
    entry.frame.resume();
    entry.running = false;
    auto& promise = entry.frame.promise();
    if (promise.failure) {
        ReportRoutineFailure(entry.owner, promise.failure);
        entry.stopped = true;
    }
    if (entry.frame.done()) entry.stopped = true;
    // Reached by failure, by running to the end, or by a stop requested from inside. The promise
    // lives in the frame, so it must not be touched after the destroy.
    if (entry.stopped) {
        entry.frame.destroy();
        entry.frame = {};
        return;
    }
    ArmWait(entry);
}

void Scene::ArmWait(RoutineEntry& entry) {
    const Clock& clock = engine_->Time();
    auto& promise = entry.frame.promise();
    // Even a zero wait lasts until the next frame, which keeps a looping routine from spinning
    // within one frame.
    entry.notBeforeFrame = clock.frameCount + 1;
    switch (promise.wait) {
        // At time 10 a wait of 0.5 is due at 10.5; a negative wait counts as zero and is due at
        // 10.
        case WaitKind::GameTime: entry.due = clock.time + std::max(0.0, promise.waitSeconds); break;
        case WaitKind::RealTime: entry.due = clock.unscaledTime + std::max(0.0, promise.waitSeconds); break;
        default: entry.due = 0; break;
    }
}

bool Scene::WaitIsOver(const RoutineEntry& entry, const Clock& clock) const {
    // Checked first, so a predicate is not called in the frame that armed it. An empty predicate
    // counts as fulfilled.
    if (clock.frameCount < entry.notBeforeFrame) return false;
    auto& promise = entry.frame.promise();
    switch (promise.wait) {
        case WaitKind::GameTime: return Detail::IsDue(clock.time, entry.due, promise.waitSeconds);
        case WaitKind::RealTime: return Detail::IsDue(clock.unscaledTime, entry.due, promise.waitSeconds);
        case WaitKind::Predicate: return !promise.predicate || promise.predicate();
        default: return true;
    }
}

void Scene::RunRoutines(const Clock& clock) {
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next one.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->stopped || !e->frame) continue;
        if (!e->owner) {
            // Only marked here; CompactRoutines destroys the frame and erases the entry.
            e->stopped = true;
            continue;
        }
        bool over = false;
        try {
            over = WaitIsOver(*e, clock);
        } catch (...) {
            // A wait condition is the routine's own code: when it throws, the routine ends as if its body had.
            ReportRoutineFailure(e->owner, std::current_exception());
            StopRoutine(RoutineHandle{e->id});
            continue;
        }
        if (over) ResumeRoutine(*e);
    }
    CompactRoutines();
}

// Destroys a suspended frame at once, but leaves the entry in the list because RunRoutines may be
// walking it. An unknown or already stopped id changes nothing.
void Scene::StopRoutine(RoutineHandle handle) {
    for (auto& e : routines_) {
        if (e->id != handle.id || e->stopped) continue;
        e->stopped = true;
        if (!e->running && e->frame) {
            e->frame.destroy();
            e->frame = {};
        }
        return;
    }
}

void Scene::StopRoutinesOf(const Component& owner) {
    for (auto& e : routines_) {
        if (e->stopped || e->owner.Get() != &owner) continue;
        e->stopped = true;
        if (!e->running && e->frame) {
            e->frame.destroy();
            e->frame = {};
        }
    }
}

void Scene::CompactRoutines() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineEntry>& e) {
        // A running entry must outlive its own resume, so it is kept for a later pass.
        if (!e->stopped || e->running) return false;
        if (e->frame) e->frame.destroy();
        return true;
    });
}

std::size_t Scene::LiveRoutineCount() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](auto& e) { return !e->stopped; }));
}

std::size_t Scene::RoutineCountOf(const Component& owner) const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [&](auto& e) {
        return !e->stopped && e->owner.Get() == &owner;
    }));
}

// ---- delayed calls ------------------------------------------------------------

void Scene::AddDelayedCall(Component& owner, std::string_view name, std::function<void()> call, float delay,
                           float period) {
    // A negative period means the call runs once; zero or more makes it repeat.
    if (owner.destroyRequested_ || !call) return;
    const Clock& clock = engine_->Time();
    auto entry = std::make_unique<DelayedCall>();
    entry->id = nextId_++;
    entry->owner = Ref<Component>(owner);
    entry->name = std::string(name);
    entry->call = std::move(call);
    // The length of the current wait, kept beside the due time because IsDue takes both. At time 4
    // a delay of 0.5 gives due 4.5.
    entry->span = std::max(0.0f, delay);
    entry->due = clock.time + entry->span;
    entry->period = period;
    entry->notBeforeFrame = clock.frameCount + 1;
    delayedCalls_.push_back(std::move(entry));
}

// Marks without erasing, because a running RunDelayedCalls may still hold pointers to these
// entries.
void Scene::CancelDelayedCalls(const Component& owner, std::string_view name, bool allNames) {
    for (auto& d : delayedCalls_)
        if (d->owner.Get() == &owner && (allNames || d->name == name)) d->cancelled = true;
}

bool Scene::HasDelayedCall(const Component& owner, std::string_view name, bool allNames) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](auto& d) {
        return !d->cancelled && d->owner.Get() == &owner && (allNames || d->name == name);
    });
}

void Scene::RunDelayedCalls(const Clock& clock) {
    // Kept between frames: a call due every few frames (a repeating one) costs no allocation.
    std::vector<DelayedCall*>& due = dueCalls_;
    due.clear();
    for (auto& d : delayedCalls_)
        if (!d->cancelled && clock.frameCount >= d->notBeforeFrame && Detail::IsDue(clock.time, d->due, d->span))
            due.push_back(d.get());
    // Ids are unique, so the order is total and a plain sort (which needs no buffer) will do.
    std::sort(due.begin(), due.end(), [](DelayedCall* a, DelayedCall* b) {
        // Earlier due times run first; equal ones run in the order they were added, since ids
        // count up.
        return a->due != b->due ? a->due < b->due : a->id < b->id;
    });
    for (DelayedCall* d : due) {
        if (d->cancelled) continue;  // cancelled by an earlier call this frame
        if (!d->owner) {
            d->cancelled = true;
            continue;
        }
        // A repeat gets its next due time before it runs. With period 0.5, a call due at 2.0 and
        // run at 2.1 is next due at 2.5, so lateness does not shift the beat. Run at 3.0 instead,
        // it is next due at 3.00002: missed repeats are dropped, not made up in a burst.
        if (d->period < 0) d->cancelled = true;  // once: done before it runs, so it may re-arm itself
        else {
            // A call run a hair before its due time re-anchors on the clock, so rounding never piles up.
            d->due = std::max(std::min(d->due, clock.time) + d->period, clock.time + RepeatGap);
            // The first delay no longer matters; later checks measure the wait between repeats.
            d->span = d->period;
            d->notBeforeFrame = clock.frameCount + 1;
        }
        Component* owner = d->owner.Get();
        // The call may cancel its own entry: that sets a flag, and the function object lives on
        // until the compaction below.
        Lifecycle::Guard(*owner, d->name.c_str(), [d] { d->call(); });
    }
    // Emptied before the compaction, which frees entries these pointers refer to.
    due.clear();
    CompactDelayedCalls();
}

void Scene::CompactDelayedCalls() {
    std::erase_if(delayedCalls_, [](const std::unique_ptr<DelayedCall>& d) { return d->cancelled; });
}

std::size_t Scene::PendingInvokeCount() const {
    return static_cast<std::size_t>(
        std::count_if(delayedCalls_.begin(), delayedCalls_.end(), [](auto& d) { return !d->cancelled; }));
}

// ---- destruction --------------------------------------------------------------

void Scene::FlushDestroys() {
    // Destroy hooks may destroy more; bounded so a pathological chain cannot hang the frame.
    for (int round = 0; round < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        // Moved out so that a Destroy made by a hook goes into the fresh queue for the next round.
        // Whatever remains after the last round stays queued for the next flush.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& c : components)
            if (Component* component = c.Get()) DestroyComponentNow(*component);
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& o : objects)
            if (SceneObject* object = o.Get()) DestroyNow(*object);
    }
}

void Scene::DestroyNow(SceneObject& object) {
    updatesChanged_ = true;
    Lifecycle::Teardown(object);
    // Takes ownership before the erase, so the object and its children are freed on return, once
    // the sibling list is consistent again. Teardown has run by then, with the object still in the
    // tree.
    std::unique_ptr<SceneObject> owned;
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
    if (it != siblings.end()) {
        owned = std::move(*it);
        siblings.erase(it);
    }
}

void Scene::DestroyComponentNow(Component& component) {
    // Fetched up front, because the erase at the end frees the component.
    SceneObject& owner = *component.owner_;
    updatesChanged_ = true;
    Lifecycle::TeardownComponent(component);
    std::erase_if(owner.components_, [&](auto& p) { return p.get() == &component; });
}

}  // namespace Brindlo::Engine
