#pragma once
// Inside the tween system.
//
// Slots: one per live tween, found by handle (index + serial). A slot names its
// lane, bucket and row. A lane holds one kind of target; its buckets hold the
// per-tween data as columns (structure of arrays), one bucket per ease and
// clock, so the step over a bucket is a straight loop with the ease compiled in
// and no virtual call or std::function per tween.
//
// Nothing is removed from a lane while anything iterates: ended tweens are
// marked dead and their slots released once no step and no callback runs
// (depth 0). Callbacks never run inside a lane's loop; the loop queues events
// and they run after every lane has advanced.
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <variant>
#include <vector>

#include "engine/tween/EaseMath.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/tween/TweenSystem.h"

namespace Brindlo::Engine::TweenDetail {

EaseParams ResolveParams(Ease ease, EaseParams params);

enum Flag : std::uint16_t {
    kStarted = 1u << 0,     // start value taken
    kPaused = 1u << 1,
    kInSequence = 1u << 2,  // driven by its sequence, skipped by the lane's own step
    kDead = 1u << 3,        // ended (completing or killed); waits for release
    kFresh = 1u << 4,       // created during this step: starts next frame
    kReversed = 1u << 5,    // a yoyo loop playing backwards
    kUnscaled = 1u << 6,    // follows real time
    kHasUpdate = 1u << 7,   // has an OnUpdate to queue
    kRelative = 1u << 8,
    kSpeedBased = 1u << 9,
    kFromSet = 1u << 10,
};
// A tween takes the fast path of its lane's step only when exactly kStarted of these is set.
inline constexpr std::uint16_t kFastMask = kStarted | kPaused | kInSequence | kDead | kFresh;

enum class LaneId : std::uint8_t {
    Float, Vec2, Vec3, Color, PositionXY,
    SetFloat, SetVec2, SetVec3, SetColor,
    Jump, Shake, Sequence,
    Count
};
inline constexpr std::size_t kLaneCount = static_cast<std::size_t>(LaneId::Count);
inline constexpr std::size_t kEaseCount = static_cast<std::size_t>(Ease::Custom) + 1;

enum class SlotState : std::uint8_t { Free, Active, Finishing, Dead };
enum class EventKind : std::uint8_t { Update, StepComplete, Complete, TargetLost, ChildComplete, Call };

struct Event {
    std::uint32_t slot;
    std::uint32_t serial;
    EventKind kind;
    const std::function<void()>* call;  // a sequence's callback (EventKind::Call)
};

struct Callbacks {
    std::function<void()> complete, step, update, kill;
};

inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;

struct Slot {
    std::uint32_t serial = 0;
    std::uint32_t dense = 0;  // row within its bucket
    LaneId lane = LaneId::Float;
    std::uint8_t bucket = 0;  // the lane's bucket: its ease and clock, for a timed lane
    SlotState state = SlotState::Free;
    LoopType loopType = LoopType::Restart;
    int loops = 1;  // -1: forever
    int loop = 0;   // index of the loop playing
    float delay = 0;
    std::uint32_t parent = kNone;  // the sequence driving it
    std::uint32_t callbacks = kNone;
    const void* key = nullptr;  // target identity for KillAll(target)
    TweenId id;
    std::shared_ptr<const EaseCurve> curve;
};

// Where a tween's data sits: a bucket of its lane, and a row in it.
struct Row {
    std::uint8_t bucket;
    std::uint32_t index;
};

using FromValue = std::variant<float, Vec2, Vec3, Color>;

// ---- value arithmetic over float, Vec2, Vec3, Color --------------------------------

inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Times(float a, float s) { return a * s; }
inline Vec2 Times(Vec2 a, float s) { return a * s; }
inline Vec3 Times(Vec3 a, float s) { return a * s; }
inline Color Times(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline float Magnitude(float a) { return std::fabs(a); }
inline float Magnitude(Vec2 a) { return a.Length(); }
inline float Magnitude(Vec3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }
inline float Magnitude(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }

class Store;

// ---- lanes ---------------------------------------------------------------------------

// A tween's state and where it is in its loop: what every step reads, in one
// 16-byte record. Progress through the loop is elapsed * scale, plus 1 on a
// yoyo's way back, where scale is -1/duration instead of 1/duration: going
// backwards costs the step no branch.
struct Timing {
    float elapsed;   // seconds into the current loop; negative while delayed
    float duration;  // of one loop (the speed, for a speed-based tween not started)
    float scale;
    std::uint16_t flags;
};
static_assert(sizeof(Timing) == 16);

inline float Progress(const Timing& t) {
    return t.elapsed * t.scale + static_cast<float>((t.flags & kReversed) != 0);
}

// The columns every tween has, one entry per row of a bucket. What each step
// reads shares one column (Timing); the rest stand alone.
struct Rows {
    std::vector<Timing> timing;
    std::vector<EaseParams> easeParams;
    std::vector<Ref<Object>> owner;
    std::vector<std::uint32_t> slot;

    std::uint32_t Size() const { return static_cast<std::uint32_t>(slot.size()); }
    float Progress(std::uint32_t i) const { return TweenDetail::Progress(timing[i]); }
    void SetDuration(std::uint32_t i, float seconds) {
        timing[i].duration = seconds;
        Orient(i);
    }
    void SetReversed(std::uint32_t i, bool reversed) {
        std::uint16_t& bits = timing[i].flags;
        bits = static_cast<std::uint16_t>(reversed ? (bits | kReversed) : (bits & ~kReversed));
        Orient(i);
    }
    std::uint32_t PushRow(std::uint32_t slotIndex, Ref<Object> ownerRef, float seconds, std::uint16_t bits);
    void CopyRow(const Rows& from, std::uint32_t i);
    // Moves the last row into row i (i may be the last) and drops the last one.
    void TakeLast(std::uint32_t i);

private:
    void Orient(std::uint32_t i) {
        Timing& t = timing[i];
        const float inverse = t.duration > 0 ? 1 / t.duration : 0;
        t.scale = (t.flags & kReversed) ? -inverse : inverse;
    }
};

// One lane: the tweens of one kind of target, in buckets (one per ease for a
// timed lane, so each bucket steps with its ease fixed at compile time).
class LaneBase {
public:
    LaneBase() = default;
    virtual ~LaneBase() = default;
    LaneBase(const LaneBase&) = delete;
    LaneBase& operator=(const LaneBase&) = delete;

    virtual Rows& RowsOf(std::uint8_t bucket) = 0;

    virtual void Advance(Store& store, float dt, float unscaledDt) = 0;
    // Puts a tween at `position` seconds after its delay, clamped to its end (the
    // end of the current loop when it loops forever), starting it first if need
    // be. Queues OnUpdate when `events`. Writes nothing once the owner is gone.
    virtual void Goto(Store& store, Row row, double position, bool events) = 0;
    // Back at the start value, as before its first step.
    virtual void Rewound(Store& store, Row row) = 0;
    virtual bool SetFrom(Row /*row*/, const FromValue& /*value*/) { return false; }
    // Both may move the tween to another bucket (updating its slot).
    virtual void SetEase(Store& store, Row row, Ease ease) = 0;
    virtual void SetTimeMode(Store& store, Row row, bool unscaled) = 0;
    // Drops the row, moving another into its place (updating that one's slot).
    virtual void Remove(Store& store, Row row) = 0;
};

template <class Payload>
class TimedLane;
class SequenceLane;

// ---- the store -----------------------------------------------------------------------

class Store {
public:
    explicit Store(Engine& engine);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    void Tick(float dt, float unscaledDt);

    Slot* Find(Tween tween);
    const Slot* Find(Tween tween) const;
    LaneBase& LaneOf(const Slot& slot) const { return *lanes_[static_cast<std::size_t>(slot.lane)]; }
    Rows& RowsOf(const Slot& slot) const { return LaneOf(slot).RowsOf(slot.bucket); }
    static Row RowOf(const Slot& slot) { return {slot.bucket, slot.dense}; }
    template <class L>
    L& Lane(LaneId id) {
        return static_cast<L&>(*lanes_[static_cast<std::size_t>(id)]);
    }
    SequenceLane& Sequences();

    // Creation: a new slot and a row in lane `L`. An owner that is already gone
    // gives an empty handle; an empty owner ties the tween to no object.
    template <class L, class... Payload>
    Tween Add(LaneId id, Ref<Object> ownerRef, float seconds, Payload&&... payload);

    // Options.
    void SetEase(Tween tween, Ease ease, EaseParams params);
    void SetCurve(Tween tween, std::shared_ptr<const EaseCurve> curve);
    void SetFlag(Tween tween, std::uint16_t flag, bool on);
    void SetTimeMode(Tween tween, bool unscaled);
    void SetFrom(Tween tween, const FromValue& value);
    void SetDelay(Tween tween, float seconds);
    void SetLoops(Tween tween, int count, LoopType type);
    void SetId(Tween tween, TweenId id);
    void SetKey(Tween tween, Object& target);
    void SetHook(Tween tween, Hook hook, std::function<void()> callback);

    // Sequences.
    enum class Placement : std::uint8_t { Append, Join, Prepend, Insert };
    void Place(Tween sequence, Tween child, Placement where, float at);
    void AddInterval(Tween sequence, float seconds, bool prepend);
    void AddCall(Tween sequence, float at, bool atEnd, std::function<void()> callback);

    // Control.
    bool IsActive(Tween tween) const;
    bool IsPlaying(Tween tween) const;
    void SetPaused(Tween tween, bool paused);
    void Kill(Tween tween, bool complete);
    void Rewind(Tween tween);
    float Elapsed(Tween tween, bool includeLoops) const;
    float Duration(Tween tween, bool includeLoops) const;
    // Kills (or completes) the top-level tweens that match; those that the
    // callbacks run meanwhile start are left alone.
    int KillWhere(const std::function<bool(const Slot&)>& match, bool complete);
    std::size_t ActiveCount() const;

    // Used by the lanes while they step.
    void Queue(EventKind kind, std::uint32_t slotIndex, const std::function<void()>* call = nullptr) {
        events_.push_back({slotIndex, slots_[slotIndex].serial, kind, call});
    }
    bool HasHook(const Slot& slot, Hook hook) const;
    void LoseTarget(Rows& rows, std::uint32_t i);
    void Finish(Rows& rows, std::uint32_t i);
    float CustomEase(std::uint32_t slotIndex, float t) const;
    // Drives a child of a sequence; `position` counts from the child's placement
    // (its delay included). False once the child is gone.
    bool GotoChild(Tween child, double position, bool events, bool reachedEnd);
    bool ChildStarted(Tween child);

    std::vector<Slot>& Slots() { return slots_; }
    Random& Rng() { return rng_; }

private:
    std::uint32_t NewSlot(LaneId lane);
    void Complete(std::uint32_t slotIndex);
    void Finalize(std::uint32_t slotIndex);  // ends a tween: OnKill, children too, release later
    void RunEvents(std::size_t from);
    void Dispatch(const Event& event);
    void Call(const std::function<void()>& callback);
    void FlushReleases();
    Callbacks& CallbacksOf(std::uint32_t slotIndex);
    bool MayMove(const Slot& slot);
    bool IsTopLevel(const Slot& slot) const { return slot.parent == kNone; }

    Random rng_;
    Object unowned_;  // owner of tweens tied to no object; lives as long as the store
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::unique_ptr<Callbacks>> callbacks_;  // boxed: a running callback never moves
    std::vector<std::uint32_t> freeCallbacks_;
    std::vector<Event> events_;
    std::vector<std::uint32_t> pendingRelease_;
    std::vector<Tween> fresh_;
    std::array<std::unique_ptr<LaneBase>, kLaneCount> lanes_;
    int depth_ = 0;  // steps and callbacks running; releases wait for 0
    bool ticking_ = false;
    bool advancing_ = false;  // the lanes are stepping: rows must not move between buckets
};

template <class L, class... Payload>
Tween Store::Add(LaneId id, Ref<Object> ownerRef, float seconds, Payload&&... payload) {
    if (ownerRef.IsStale()) return {};
    const void* key = ownerRef.Identity();
    if (!ownerRef) ownerRef = Ref<Object>(&unowned_);
    std::uint32_t index = NewSlot(id);
    Tween tween(index, slots_[index].serial);
    std::uint16_t bits = 0;
    if (ticking_) {
        bits |= kFresh;
        fresh_.push_back(tween);
    }
    auto& lane = Lane<L>(id);
    const Row row = lane.Push(index, std::move(ownerRef), seconds < 0 ? 0 : seconds, bits,
                              std::forward<Payload>(payload)...);
    slots_[index].bucket = row.bucket;
    slots_[index].dense = row.index;
    slots_[index].key = key;
    return tween;
}

}  // namespace Brindlo::Engine::TweenDetail
