/*
 * Creates, configures and controls tweens, all of which live in one Store owned by TweenSystem. A
 * factory method adds a lane entry to the store and returns a builder; the builder's setters then
 * write options into that same entry through its handle. A Tween handle looks up the running
 * system again on every call, so it does nothing, or reports false or 0, when there is none. Tick
 * passes the frame's time steps to the store, which does the actual advancing.
 */
#include "platform/engine/tween/TweenSystem.h"

#include "engine/tween/Lanes.h"
#include "engine/tween/Store.h"

namespace Brindlo::Engine {

using TweenDetail::LaneId;
using TweenDetail::Store;

namespace {

// Maps a value type to its two lane types and their ids: Field writes through a raw pointer,
// Setter goes through callbacks. The primary template has no body, so using an unlisted type fails
// to compile. A lane type and its id are passed to Store::Add together, so each pair here must
// stay matched.
template <class T>
struct LanesOf;
template <>
struct LanesOf<float> {
    using Field = TweenDetail::FloatLane;
    using Setter = TweenDetail::SetterLane<float>;
    static constexpr LaneId field = LaneId::Float;
    static constexpr LaneId setter = LaneId::SetFloat;
};
template <>
struct LanesOf<Vec2> {
    using Field = TweenDetail::Vec2Lane;
    using Setter = TweenDetail::SetterLane<Vec2>;
    static constexpr LaneId field = LaneId::Vec2;
    static constexpr LaneId setter = LaneId::SetVec2;
};
template <>
struct LanesOf<Vec3> {
    using Field = TweenDetail::Vec3Lane;
    using Setter = TweenDetail::SetterLane<Vec3>;
    static constexpr LaneId field = LaneId::Vec3;
    static constexpr LaneId setter = LaneId::SetVec3;
};
template <>
struct LanesOf<Color> {
    using Field = TweenDetail::ColorLane;
    using Setter = TweenDetail::SetterLane<Color>;
    static constexpr LaneId field = LaneId::Color;
    static constexpr LaneId setter = LaneId::SetColor;
};

// Null both when no engine exists and when the engine has no tween system, so callers need just
// one check.
TweenSystem* Current() {
    Engine* engine = Engine::TryInstance();
    return engine ? engine->GetSystem<TweenSystem>() : nullptr;
}

}  // namespace

// ---- handle --------------------------------------------------------------------------

bool Tween::IsActive() const {
    TweenSystem* s = Current();
    return s && s->IsActive(*this);
}
bool Tween::IsPlaying() const {
    TweenSystem* s = Current();
    return s && s->IsPlaying(*this);
}
void Tween::Play() const {
    if (TweenSystem* s = Current()) s->Play(*this);
}
void Tween::Pause() const {
    if (TweenSystem* s = Current()) s->Pause(*this);
}
void Tween::Kill(bool complete) const {
    if (TweenSystem* s = Current()) s->Kill(*this, complete);
}
// Ends in the same store call as Kill(true), so completing a tween also kills it.
void Tween::Complete() const {
    if (TweenSystem* s = Current()) s->Complete(*this);
}
void Tween::Rewind() const {
    if (TweenSystem* s = Current()) s->Rewind(*this);
}
// A result of 0 can also mean that no tween system is running; use IsActive to tell the cases
// apart.
float Tween::Elapsed(bool includeLoops) const {
    TweenSystem* s = Current();
    return s ? s->Elapsed(*this, includeLoops) : 0;
}
float Tween::Duration(bool includeLoops) const {
    TweenSystem* s = Current();
    return s ? s->Duration(*this, includeLoops) : 0;
}

// ---- options -------------------------------------------------------------------------

namespace TweenDetail {

// One entry point for several options that share a parameter list, and each case reads only its
// own arguments. Delay uses value, Loops uses count plus kind as a LoopType, Update uses kind as a
// TimeMode, and Pause uses none of them.
void Options::Set(TweenSystem* system, Tween tween, Option option, float value, int count, int kind) {
    if (!system) return;
    Store& store = *system->store_;
    switch (option) {
        case Option::Delay: store.SetDelay(tween, value); break;
        case Option::Loops: store.SetLoops(tween, count, static_cast<LoopType>(kind)); break;
        // The store takes a flag here, so each kind other than Unscaled selects scaled time.
        case Option::Update: store.SetTimeMode(tween, static_cast<TimeMode>(kind) == TimeMode::Unscaled); break;
        case Option::Pause: store.SetPaused(tween, true); break;
    }
}

void Options::SetId(TweenSystem* system, Tween tween, TweenId id) {
    if (system) system->store_->SetId(tween, id);
}

// With a null system the callback is dropped without being run.
void Options::SetHook(TweenSystem* system, Tween tween, Hook hook, std::function<void()> callback) {
    if (system) system->store_->SetHook(tween, hook, std::move(callback));
}

}  // namespace TweenDetail

// Looks up the default parameters for this ease, so calling it after the overload with a and b
// replaces those values too.
TweenBuilder& TweenBuilder::SetEase(Ease ease) {
    if (system_) system_->store_->SetEase(tween_, ease, DefaultEaseParams(ease));
    return *this;
}
TweenBuilder& TweenBuilder::SetEase(Ease ease, float a, float b) {
    if (system_) system_->store_->SetEase(tween_, ease, {a, b});
    return *this;
}
TweenBuilder& TweenBuilder::SetEase(std::shared_ptr<const EaseCurve> curve) {
    if (system_) system_->store_->SetCurve(tween_, std::move(curve));
    return *this;
}
// Relative and speed-based are flag bits on the tween, and passing false clears the bit again.
TweenBuilder& TweenBuilder::SetRelative(bool relative) {
    if (system_) system_->store_->SetFlag(tween_, TweenDetail::kRelative, relative);
    return *this;
}
TweenBuilder& TweenBuilder::SetSpeedBased(bool speedBased) {
    if (system_) system_->store_->SetFlag(tween_, TweenDetail::kSpeedBased, speedBased);
    return *this;
}
// The From overloads differ just in the type handed to the store. All of them write to the entry
// after it was added, replacing nothing in the end value.
TweenBuilder& TweenBuilder::From(float value) {
    if (system_) system_->store_->SetFrom(tween_, value);
    return *this;
}
TweenBuilder& TweenBuilder::From(Vec2 value) {
    if (system_) system_->store_->SetFrom(tween_, value);
    return *this;
}
TweenBuilder& TweenBuilder::From(Vec3 value) {
    if (system_) system_->store_->SetFrom(tween_, value);
    return *this;
}
TweenBuilder& TweenBuilder::From(Color value) {
    if (system_) system_->store_->SetFrom(tween_, value);
    return *this;
}

// Append, Join and Prepend pass 0 as the time because the placement kind decides the position;
// only Insert supplies a time of its own.
SequenceBuilder& SequenceBuilder::Append(Tween tween) {
    if (system_) system_->store_->Place(tween_, tween, Store::Placement::Append, 0);
    return *this;
}
SequenceBuilder& SequenceBuilder::Join(Tween tween) {
    if (system_) system_->store_->Place(tween_, tween, Store::Placement::Join, 0);
    return *this;
}
SequenceBuilder& SequenceBuilder::Prepend(Tween tween) {
    if (system_) system_->store_->Place(tween_, tween, Store::Placement::Prepend, 0);
    return *this;
}
SequenceBuilder& SequenceBuilder::Insert(float at, Tween tween) {
    if (system_) system_->store_->Place(tween_, tween, Store::Placement::Insert, at);
    return *this;
}
// The last argument of AddInterval selects the front of the sequence: false here, true in
// PrependInterval.
SequenceBuilder& SequenceBuilder::AppendInterval(float seconds) {
    if (system_) system_->store_->AddInterval(tween_, seconds, false);
    return *this;
}
SequenceBuilder& SequenceBuilder::PrependInterval(float seconds) {
    if (system_) system_->store_->AddInterval(tween_, seconds, true);
    return *this;
}
// The flag has a different sense from the one in AddInterval: true means append, and the time of 0
// is just a filler. InsertCallback passes false together with a real time.
SequenceBuilder& SequenceBuilder::AppendCallback(std::function<void()> callback) {
    if (system_) system_->store_->AddCall(tween_, 0, true, std::move(callback));
    return *this;
}
SequenceBuilder& SequenceBuilder::InsertCallback(float at, std::function<void()> callback) {
    if (system_) system_->store_->AddCall(tween_, at, false, std::move(callback));
    return *this;
}
// Sequence() adds its entry without an owner, so this call is what gives a sequence the key that
// KillTarget compares.
SequenceBuilder& SequenceBuilder::SetTarget(Object& target) {
    if (system_) system_->store_->SetKey(tween_, target);
    return *this;
}

// ---- system --------------------------------------------------------------------------

TweenSystem::TweenSystem(Engine& engine) : store_(std::make_unique<Store>(engine)) {}
// Defaulted here, where Store.h is included, because unique_ptr needs the complete Store type to
// delete it.
TweenSystem::~TweenSystem() = default;

// Can be called repeatedly: an installed system is returned as it is, with its running tweens.
// Otherwise the engine is passed on as the constructor argument and the system joins the Animate
// phase.
TweenSystem& TweenSystem::Install(Engine& engine) {
    if (TweenSystem* existing = engine.GetSystem<TweenSystem>()) return *existing;
    return engine.AddSystem<TweenSystem>(FramePhase::Animate, engine);
}

// Both time steps are passed because scaled and unscaled tweens share one store, and the time mode
// is chosen per tween through Option::Update.
void TweenSystem::Tick(Engine& engine) {
    const Clock& clock = engine.Time();
    store_->Tick(clock.deltaTime, clock.unscaledDeltaTime);
}

// The lane receives the address of the object's own position, which is valid only as long as the
// object lives. The Ref beside it tells the store who owns that memory, so the two must always
// refer to the same object.
TweenBuilder TweenSystem::Move(SceneObject& object, Vec3 to, float duration) {
    return Builder(store_->Add<TweenDetail::Vec3Lane>(LaneId::Vec3, Ref<Object>(&object), duration,
                                                      &object.LocalPosition(), to));
}
// Targets the same position vector as Move but gives only x and y as the end value. That is why it
// needs its own lane instead of the Vec2 one, which would expect a pointer to a Vec2.
TweenBuilder TweenSystem::MoveXY(SceneObject& object, Vec2 to, float duration) {
    return Builder(store_->Add<TweenDetail::PositionXYLane>(LaneId::PositionXY, Ref<Object>(&object), duration,
                                                            &object.LocalPosition(), to));
}
TweenBuilder TweenSystem::Scale(SceneObject& object, Vec3 to, float duration) {
    return Builder(store_->Add<TweenDetail::Vec3Lane>(LaneId::Vec3, Ref<Object>(&object), duration,
                                                      &object.LocalScale(), to));
}
// Widens the factor to all axes, so 2 becomes (2, 2, 2) and the tween lives in the Vec3 lane, not
// the Float lane.
TweenBuilder TweenSystem::Scale(SceneObject& object, float to, float duration) {
    return Scale(object, Vec3(to, to, to), duration);
}
// Uses the same lane as Move and Scale. Nothing passed to it says that the values are angles, so
// no wrapping at 360 degrees is requested.
TweenBuilder TweenSystem::Rotate(SceneObject& object, Vec3 eulerDegrees, float duration) {
    return Builder(store_->Add<TweenDetail::Vec3Lane>(LaneId::Vec3, Ref<Object>(&object), duration,
                                                      &object.LocalRotation(), eulerDegrees));
}
// Points at the z component alone, which leaves x and y free for other tweens.
TweenBuilder TweenSystem::RotateZ(SceneObject& object, float degrees, float duration) {
    return Builder(store_->Add<TweenDetail::FloatLane>(LaneId::Float, Ref<Object>(&object), duration,
                                                       &object.LocalRotation().z, degrees));
}
TweenBuilder TweenSystem::Jump(SceneObject& object, Vec3 to, float power, int count, float duration) {
    return Builder(store_->Add<TweenDetail::JumpLane>(LaneId::Jump, Ref<Object>(&object), duration,
                                                      &object.LocalPosition(), to, power, count));
}
TweenBuilder TweenSystem::ShakePosition(SceneObject& object, float duration, Vec3 strength, int vibrato,
                                        float randomness, bool fadeOut) {
    Tween t = store_->Add<TweenDetail::ShakeLane>(LaneId::Shake, Ref<Object>(&object), duration,
                                                  &object.LocalPosition(), strength, vibrato, randomness, fadeOut);
    // A shake takes a strength instead of an end value, and fading is the lane's own setting.
    // Linear is set before the builder is returned, so a caller's later SetEase still replaces it.
    store_->SetEase(t, Ease::Linear, {});
    return Builder(t);
}
TweenBuilder TweenSystem::ShakeRotation(SceneObject& object, float duration, Vec3 strength, int vibrato,
                                        float randomness, bool fadeOut) {
    Tween t = store_->Add<TweenDetail::ShakeLane>(LaneId::Shake, Ref<Object>(&object), duration,
                                                  &object.LocalRotation(), strength, vibrato, randomness, fadeOut);
    store_->SetEase(t, Ease::Linear, {});
    return Builder(t);
}
TweenBuilder TweenSystem::OrthoSize(Camera& camera, float to, float duration) {
    return Builder(store_->Add<TweenDetail::FloatLane>(LaneId::Float, Ref<Object>(&camera), duration,
                                                       &camera.orthographicSize, to));
}

// T is deduced from the target alone; type_identity_t lets the end value convert, so a float field
// accepts an int.
template <TweenValue T>
TweenBuilder TweenSystem::To(FieldTarget<T> target, std::type_identity_t<T> to, float duration) {
    // An incomplete target adds nothing to the store, and the caller gets a builder around an
    // empty handle.
    if (!target.owner || !target.field) return Builder({});
    using L = LanesOf<T>;
    return Builder(store_->Add<typename L::Field>(L::field, std::move(target.owner), duration, target.field, to));
}

// Tweens a value reached through callbacks. Only set is mandatory: get may be empty, and an empty
// owner is accepted, unlike in the field overload, which writes through a raw pointer.
template <TweenValue T>
TweenBuilder TweenSystem::To(Ref<Object> owner, std::type_identity_t<std::function<T()>> get,
                             std::type_identity_t<std::function<void(T)>> set, std::type_identity_t<T> to,
                             float duration) {
    if (!set) return Builder({});
    using L = LanesOf<T>;
    typename TweenDetail::SetterAccess<T>::Target target{std::move(get), std::move(set)};
    return Builder(store_->Add<typename L::Setter>(L::setter, std::move(owner), duration, std::move(target), to));
}

// Has no getter to read a start value from, so from must be stored explicitly. SetFrom follows Add
// at once, before the caller can reach the tween.
template <TweenValue T>
TweenBuilder TweenSystem::Value(Ref<Object> owner, T from, std::type_identity_t<T> to, float duration,
                                std::type_identity_t<std::function<void(T)>> set) {
    if (!set) return Builder({});
    using L = LanesOf<T>;
    typename TweenDetail::SetterAccess<T>::Target target{nullptr, std::move(set)};
    Tween t = store_->Add<typename L::Setter>(L::setter, std::move(owner), duration, std::move(target), to);
    store_->SetFrom(t, from);
    return Builder(t);
}

// The templates are defined in a source file, so other translation units can link only against the
// types instantiated here. Supporting another type takes a LanesOf specialization as well as a
// line below.
#define KESTRUN_TWEEN_VALUE(T)                                                                                 \
    template TweenBuilder TweenSystem::To<T>(FieldTarget<T>, std::type_identity_t<T>, float);                  \
    template TweenBuilder TweenSystem::To<T>(Ref<Object>, std::type_identity_t<std::function<T()>>,            \
                                             std::type_identity_t<std::function<void(T)>>,                     \
                                             std::type_identity_t<T>, float);                                  \
    template TweenBuilder TweenSystem::Value<T>(Ref<Object>, T, std::type_identity_t<T>, float,                \
                                                std::type_identity_t<std::function<void(T)>>);
KESTRUN_TWEEN_VALUE(float)
KESTRUN_TWEEN_VALUE(Vec2)
KESTRUN_TWEEN_VALUE(Vec3)
KESTRUN_TWEEN_VALUE(Color)
#undef KESTRUN_TWEEN_VALUE

SequenceBuilder TweenSystem::Sequence() {
    // Starts with no owner and zero duration; the builder's calls fill it afterwards.
    Tween t = store_->Add<TweenDetail::SequenceLane>(LaneId::Sequence, Ref<Object>(), 0);
    return SequenceBuilder(this, t);
}

bool TweenSystem::IsActive(Tween tween) const { return store_->IsActive(tween); }
bool TweenSystem::IsPlaying(Tween tween) const { return store_->IsPlaying(tween); }
// Play and Pause write one paused state, the same one that Option::Pause sets while building.
void TweenSystem::Play(Tween tween) { store_->SetPaused(tween, false); }
void TweenSystem::Pause(Tween tween) { store_->SetPaused(tween, true); }
void TweenSystem::Kill(Tween tween, bool complete) { store_->Kill(tween, complete); }
void TweenSystem::Complete(Tween tween) { store_->Kill(tween, true); }
void TweenSystem::Rewind(Tween tween) { store_->Rewind(tween); }
float TweenSystem::Elapsed(Tween tween, bool includeLoops) const { return store_->Elapsed(tween, includeLoops); }
float TweenSystem::Duration(Tween tween, bool includeLoops) const { return store_->Duration(tween, includeLoops); }

int TweenSystem::KillAll(bool complete) {
    return store_->KillWhere([](const TweenDetail::Slot&) { return true; }, complete);
}
int TweenSystem::KillTarget(const void* identity, bool complete) {
    // Without this check, null would match every slot whose key is null.
    if (!identity) return 0;
    return store_->KillWhere([identity](const TweenDetail::Slot& s) { return s.key == identity; }, complete);
}
int TweenSystem::KillById(TweenId id, bool complete) {
    // Rejected early so that an unset id cannot select tweens that were never given one.
    if (!id.IsSet()) return 0;
    return store_->KillWhere([id](const TweenDetail::Slot& s) { return s.id == id; }, complete);
}

std::size_t TweenSystem::ActiveCount() const { return store_->ActiveCount(); }
Random& TweenSystem::Rng() { return store_->Rng(); }

}  // namespace Brindlo::Engine
