#pragma once
// Tweens: values animated over time towards a target, on live engine objects.
//
//   auto& tweens = TweenSystem::Install(engine);      // once, at start-up
//   Tween t = tweens.Move(card, {0, 2, 0}, 0.4f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   t.Kill();                                          // a stale handle is a no-op
//
// Every tween holds a Ref to the object that owns what it animates and ends
// quietly (OnKill, no OnComplete) once that object is destroyed. Game code
// usually goes through the Tweens facade (platform/engine/tween/Tweens.h) instead.
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "platform/engine/core/Camera.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/core/SceneObject.h"
#include "platform/engine/tween/Ease.h"

namespace Brindlo::Engine {

class TweenSystem;
class Tweens;
class Tween;
class TweenId;
namespace TweenDetail {
class Store;
enum class Option : std::uint8_t { Delay, Loops, Update, Pause };
enum class Hook : std::uint8_t { Complete, StepComplete, Update, Kill };
// What the chained options reach inside the system.
struct Options {
    static void Set(TweenSystem* system, Tween tween, Option option, float value, int count, int kind);
    static void SetId(TweenSystem* system, Tween tween, TweenId id);
    static void SetHook(TweenSystem* system, Tween tween, Hook hook, std::function<void()> callback);
};
}  // namespace TweenDetail

enum class LoopType : std::uint8_t {
    Restart,      // each loop plays from the start again
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the last one ended
};

// Which clock a tween follows: game time (scaled, stops when paused with a time
// scale of 0) or real time (menus shown over a paused game).
enum class TimeMode : std::uint8_t { Scaled, Unscaled };

template <>
struct EnumTraits<LoopType> {
    static constexpr std::array<EnumEntry, 3> entries{{{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}}};
};
template <>
struct EnumTraits<TimeMode> {
    static constexpr std::array<EnumEntry, 2> entries{{{"Scaled", 0}, {"Unscaled", 1}}};
};

// The value types a tween can animate.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                     std::same_as<T, Color>;

// A value inside a live object: the tween checks `owner` every step before it
// touches `field`, so `field` must live in (or with) the owner.
template <TweenValue T>
struct FieldTarget {
    Ref<Object> owner;
    T* field = nullptr;
};
// Field(image, image.color.a), Field(rect, rect.anchoredPosition), ...
template <TweenValue T>
FieldTarget<T> Field(Object& owner, T& field) {
    return {Ref<Object>(&owner), &field};
}

// An explicit id to kill or complete a group of tweens by: a number or a name.
// Numbers and names never match each other.
class TweenId {
public:
    constexpr TweenId() = default;
    constexpr TweenId(int value) : value_(static_cast<std::uint64_t>(static_cast<std::int64_t>(value))), kind_(1) {}
    constexpr TweenId(std::string_view name) : value_(Hash(name)), kind_(2) {}
    constexpr TweenId(const char* name) : TweenId(std::string_view(name)) {}
    constexpr bool IsSet() const { return kind_ != 0; }
    constexpr bool operator==(const TweenId&) const = default;

private:
    static constexpr std::uint64_t Hash(std::string_view s) {
        std::uint64_t h = 14695981039346656037ull;  // FNV-1a
        for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h;
    }
    std::uint64_t value_ = 0;
    std::uint8_t kind_ = 0;
};

// A handle to a tween or sequence: a slot and the serial of its occupant. Once
// the tween ends, every call on the handle is a no-op and queries read "gone".
// The member calls act on the current engine's tween system (Engine::TryInstance).
class Tween {
public:
    constexpr Tween() = default;

    bool IsActive() const;   // alive: not yet completed or killed
    bool IsPlaying() const;  // active and not paused (for a child: its sequence)
    void Play() const;
    void Pause() const;
    // complete = true jumps to the end value first and runs OnComplete.
    void Kill(bool complete = false) const;
    void Complete() const;
    // Back to the start value, paused; Play() runs it again from its delay.
    void Rewind() const;
    // Seconds played after the delay, and the length; with all loops when asked
    // (Duration of an infinite loop is infinity).
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;

    constexpr bool operator==(const Tween&) const = default;

private:
    friend class TweenSystem;
    friend class TweenDetail::Store;
    constexpr Tween(std::uint32_t index, std::uint32_t serial) : index_(index), serial_(serial) {}
    std::uint32_t index_ = 0;
    std::uint32_t serial_ = 0;  // 0: no tween
};

// Settings shared by tweens and sequences, chained right after creation:
//   tweens.Move(...).SetDelay(0.2f).SetLoops(-1, LoopType::Yoyo).OnKill(...);
// A builder points at its system: use it while building, keep the Tween.
template <class Self>
class TweenOptions {
public:
    Self& SetDelay(float seconds);
    // count -1 loops forever; 0 is taken as 1.
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    Self& SetUpdate(TimeMode mode);
    Self& SetId(TweenId id);
    Self& OnComplete(std::function<void()> callback);      // once, at the very end
    Self& OnStepComplete(std::function<void()> callback);  // at the end of every loop
    Self& OnUpdate(std::function<void()> callback);        // after every step that moved it
    Self& OnKill(std::function<void()> callback);          // once, whenever it ends for any reason
    Self& Pause();

    Tween Handle() const { return tween_; }
    operator Tween() const { return tween_; }

protected:
    TweenOptions(TweenSystem* system, Tween tween) : system_(system), tween_(tween) {}
    ~TweenOptions() = default;
    Self& Me() { return static_cast<Self&>(*this); }
    TweenSystem* system_;  // null when no tween system is installed: every call is a no-op
    Tween tween_;
};

class TweenBuilder : public TweenOptions<TweenBuilder> {
public:
    TweenBuilder& SetEase(Ease ease);
    TweenBuilder& SetEase(Ease ease, float a, float b = 0);  // see EaseParams
    TweenBuilder& SetEase(std::shared_ptr<const EaseCurve> curve);
    // The end value is an offset from the value at the start.
    TweenBuilder& SetRelative(bool relative = true);
    // The duration given is a speed in units per second; the length follows
    // from the distance once the tween starts. Not for tweens in sequences.
    TweenBuilder& SetSpeedBased(bool speedBased = true);
    // Starts from this value instead of the current one; the target takes it at once.
    TweenBuilder& From(float value);
    TweenBuilder& From(Vec2 value);
    TweenBuilder& From(Vec3 value);
    TweenBuilder& From(Color value);

private:
    friend class TweenSystem;
    friend class Tweens;
    TweenBuilder(TweenSystem* system, Tween tween) : TweenOptions(system, tween) {}
};

// Tweens and callbacks laid out on one timeline. A tween placed in a sequence
// is driven by it: its own Play/Pause/Kill are ignored, it ends with the
// sequence. Configure a tween (delay, loops) before adding it.
class SequenceBuilder : public TweenOptions<SequenceBuilder> {
public:
    SequenceBuilder& Append(Tween tween);             // at the end
    SequenceBuilder& Join(Tween tween);               // with the last one added
    SequenceBuilder& Prepend(Tween tween);            // at the start, pushing the rest later
    SequenceBuilder& Insert(float at, Tween tween);   // at a time
    SequenceBuilder& AppendInterval(float seconds);
    SequenceBuilder& PrependInterval(float seconds);
    SequenceBuilder& AppendCallback(std::function<void()> callback);
    SequenceBuilder& InsertCallback(float at, std::function<void()> callback);
    // Ties the sequence to an object: killed with it, and by KillAll(object).
    SequenceBuilder& SetTarget(Object& target);

private:
    friend class TweenSystem;
    friend class Tweens;
    SequenceBuilder(TweenSystem* system, Tween tween) : TweenOptions(system, tween) {}
};

// The frame system that advances every tween, at FramePhase::Animate: all
// tweens step first, then the callbacks collected meanwhile run in order.
class TweenSystem final : public FrameSystem {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The engine's tween system, added at FramePhase::Animate on first use.
    // Call it at start-up, not from inside another frame system's Tick.
    static TweenSystem& Install(Engine& engine);

    void Tick(Engine& engine) override;

    // Transforms of scene objects (local space; rotation in euler degrees).
    TweenBuilder Move(SceneObject& object, Vec3 to, float duration);
    TweenBuilder MoveXY(SceneObject& object, Vec2 to, float duration);  // keeps z
    TweenBuilder Scale(SceneObject& object, Vec3 to, float duration);
    TweenBuilder Scale(SceneObject& object, float to, float duration);
    TweenBuilder Rotate(SceneObject& object, Vec3 eulerDegrees, float duration);
    TweenBuilder RotateZ(SceneObject& object, float degrees, float duration);
    // Arcs of `power` height, `count` of them, landing exactly on `to`.
    TweenBuilder Jump(SceneObject& object, Vec3 to, float power, int count, float duration);
    // Random jolts around the start value, `vibrato` per second, deviating up to
    // `randomness` degrees from a straight back-and-forth; ends on the start value.
    TweenBuilder ShakePosition(SceneObject& object, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    TweenBuilder ShakeRotation(SceneObject& object, float duration, Vec3 strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    TweenBuilder OrthoSize(Camera& camera, float to, float duration);

    // A float/Vec2/Vec3/Color field of a live object: alpha, fill amount,
    // anchored position, tint...
    template <TweenValue T>
    TweenBuilder To(FieldTarget<T> target, std::type_identity_t<T> to, float duration);
    // Through a getter and a setter, for values that need a side effect when set.
    // `owner` may be null: the tween is then tied to no object.
    template <TweenValue T>
    TweenBuilder To(Ref<Object> owner, std::type_identity_t<std::function<T()>> get,
                    std::type_identity_t<std::function<void(T)>> set, std::type_identity_t<T> to,
                    float duration);
    // From one value to another, handed to `set` every step.
    template <TweenValue T>
    TweenBuilder Value(Ref<Object> owner, T from, std::type_identity_t<T> to, float duration,
                       std::type_identity_t<std::function<void(T)>> set);

    SequenceBuilder Sequence();

    bool IsActive(Tween tween) const;
    bool IsPlaying(Tween tween) const;
    void Play(Tween tween);
    void Pause(Tween tween);
    void Kill(Tween tween, bool complete = false);
    void Complete(Tween tween);
    void Rewind(Tween tween);
    float Elapsed(Tween tween, bool includeLoops = true) const;
    float Duration(Tween tween, bool includeLoops = true) const;

    // Each returns how many tweens it ended. By target: the object whose value is
    // animated (a transform's scene object, a field's owner, a sequence's target).
    int KillAll(bool complete = false);
    int KillAll(const Object& target, bool complete = false) { return KillTarget(target.Identity(), complete); }
    template <class T>
    int KillAll(const Ref<T>& target, bool complete = false) {
        return KillTarget(target.Identity(), complete);
    }
    int KillById(TweenId id, bool complete = false);
    int CompleteAll() { return KillAll(true); }
    int CompleteAll(const Object& target) { return KillTarget(target.Identity(), true); }
    template <class T>
    int CompleteAll(const Ref<T>& target) {
        return KillTarget(target.Identity(), true);
    }
    int CompleteById(TweenId id) { return KillById(id, true); }

    // Tweens alive, sequences and the tweens inside them included.
    std::size_t ActiveCount() const;
    // Shakes draw from this source; seeded from the engine's at creation.
    Random& Rng();

private:
    friend struct TweenDetail::Options;
    friend class TweenBuilder;
    friend class SequenceBuilder;

    int KillTarget(const void* identity, bool complete);
    TweenBuilder Builder(Tween tween) { return TweenBuilder(this, tween); }

    std::unique_ptr<TweenDetail::Store> store_;
};

// ---- chained options ---------------------------------------------------------------


template <class Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
    TweenDetail::Options::Set(system_, tween_, TweenDetail::Option::Delay, seconds, 0, 0);
    return Me();
}
template <class Self>
Self& TweenOptions<Self>::SetLoops(int count, LoopType type) {
    TweenDetail::Options::Set(system_, tween_, TweenDetail::Option::Loops, 0, count, static_cast<int>(type));
    return Me();
}
template <class Self>
Self& TweenOptions<Self>::SetUpdate(TimeMode mode) {
    TweenDetail::Options::Set(system_, tween_, TweenDetail::Option::Update, 0, 0, static_cast<int>(mode));
    return Me();
}
template <class Self>
Self& TweenOptions<Self>::SetId(TweenId id) {
    TweenDetail::Options::SetId(system_, tween_, id);
    return Me();
}
template <class Self>
Self& TweenOptions<Self>::Pause() {
    TweenDetail::Options::Set(system_, tween_, TweenDetail::Option::Pause, 0, 0, 0);
    return Me();
}
template <class Self>
Self& TweenOptions<Self>::OnComplete(std::function<void()> callback) {
    TweenDetail::Options::SetHook(system_, tween_, TweenDetail::Hook::Complete, std::move(callback));
    return Me();
}
template <class Self>
Self& TweenOptions<Self>::OnStepComplete(std::function<void()> callback) {
    TweenDetail::Options::SetHook(system_, tween_, TweenDetail::Hook::StepComplete, std::move(callback));
    return Me();
}
template <class Self>
Self& TweenOptions<Self>::OnUpdate(std::function<void()> callback) {
    TweenDetail::Options::SetHook(system_, tween_, TweenDetail::Hook::Update, std::move(callback));
    return Me();
}
template <class Self>
Self& TweenOptions<Self>::OnKill(std::function<void()> callback) {
    TweenDetail::Options::SetHook(system_, tween_, TweenDetail::Hook::Kill, std::move(callback));
    return Me();
}

}  // namespace Brindlo::Engine
