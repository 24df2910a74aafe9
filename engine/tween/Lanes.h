#pragma once
// The lanes: one per kind of target. TimedLane holds the timing (delay, loops,
// ease) every tween kind shares and steps each of its buckets in one loop; the
// payload says what eased progress k means for its target.
#include <algorithm>
#include <bit>
#include <cmath>
#include <exception>
#include <string>

#include "engine/tween/Store.h"
#include "platform/engine/core/Log.h"

namespace Brindlo::Engine::TweenDetail {

// Game code reached from a tween threw: reported, and the step goes on.
inline void ReportUserFailure(const std::string& what) { Log::Error("tween " + what); }

// ---- how a value lane reads and writes its target -----------------------------------

template <class V>
struct FieldAccess {
    using Value = V;
    using Target = V*;
    static constexpr bool kUserCode = false;
    static V Read(V* field) { return *field; }
    static void Write(V* field, const V& value) { *field = value; }
};

// A 2D position: x and y of a transform, z left alone.
struct PositionXYAccess {
    using Value = Vec2;
    using Target = Vec3*;
    static constexpr bool kUserCode = false;
    static Vec2 Read(Vec3* position) { return position->XY(); }
    static void Write(Vec3* position, Vec2 value) {
        position->x = value.x;
        position->y = value.y;
    }
};

template <class V>
struct SetterAccess {
    using Value = V;
    struct Target {
        std::function<V()> get;
        std::function<void(V)> set;
    };
    static constexpr bool kUserCode = true;  // get and set are game code: anything may happen in them
    static V Read(const Target& target) {
        if (!target.get) return V{};
        try {
            return target.get();
        } catch (const std::exception& e) {
            ReportUserFailure(std::string("getter failed: ") + e.what());
        } catch (...) {
            ReportUserFailure("getter failed");
        }
        return V{};
    }
    static void Write(const Target& target, const V& value) {
        if (!target.set) return;
        try {
            target.set(value);
        } catch (const std::exception& e) {
            ReportUserFailure(std::string("setter failed: ") + e.what());
        } catch (...) {
            ReportUserFailure("setter failed");
        }
    }
};

// ---- payloads ------------------------------------------------------------------------
//
// A payload is the columns of a bucket that depend on the kind of target. Each has a View of raw
// column pointers for the step's inner loop and a static Write through it.

template <class Access>
struct ValuePayload {
    using Value = typename Access::Value;
    using Target = typename Access::Target;
    static constexpr bool kUserCode = Access::kUserCode;
    static constexpr bool kLoopPerEase = !Access::kUserCode;  // one inner loop per ease

    struct Span {
        Value from;
        Value to;  // the offset until start, for a relative tween
    };
    std::vector<Target> target;
    std::vector<Span> span;

    struct View {
        const Target* target;
        const Span* span;
    };
    View MakePayloadView() const { return {target.data(), span.data()}; }
    static void Write(const View& v, std::uint32_t i, float, float k) {
        Access::Write(v.target[i], Lerp(v.span[i].from, v.span[i].to, k));
    }

    void PushPayload(Target t, Value end) {
        target.push_back(std::move(t));
        span.push_back({Value{}, end});
    }
    void CopyPayload(const ValuePayload& other, std::uint32_t i) {
        target.push_back(other.target[i]);
        span.push_back(other.span[i]);
    }
    void TakeLastPayload(std::uint32_t i) {
        const std::size_t last = target.size() - 1;
        if (i != last) {
            target[i] = std::move(target[last]);
            span[i] = span[last];
        }
        target.pop_back();
        span.pop_back();
    }
    void Begin(Store&, std::uint32_t i, std::uint16_t bits, float) {
        Span& s = span[i];
        if (!(bits & kFromSet)) s.from = Access::Read(target[i]);
        if (bits & kRelative) s.to = Add(s.from, s.to);
    }
    void WriteEnd(std::uint32_t i, bool atStart) { Access::Write(target[i], atStart ? span[i].from : span[i].to); }
    void Shift(std::uint32_t i, int loops) {
        Span& s = span[i];
        Value offset = Times(Sub(s.to, s.from), static_cast<float>(loops));
        s.from = Add(s.from, offset);
        s.to = Add(s.to, offset);
    }
    float Distance(std::uint32_t i) const { return Magnitude(Sub(span[i].to, span[i].from)); }
    bool SetFromValue(std::uint32_t i, const FromValue& value) {
        const Value* v = std::get_if<Value>(&value);
        if (!v) return false;
        span[i].from = *v;
        Access::Write(target[i], *v);
        return true;
    }
};

struct JumpPayload {
    static constexpr bool kUserCode = false;
    static constexpr bool kLoopPerEase = false;
    std::vector<Vec3*> target;
    std::vector<Vec3> from;
    std::vector<Vec3> to;
    std::vector<float> power;
    std::vector<int> count;

    struct View {
        JumpPayload* self;
    };
    View MakePayloadView() const { return {const_cast<JumpPayload*>(this)}; }
    // The ease shapes the travel; the arcs follow plain time so each stays a
    // parabola and the last one lands on the end.
    static void Write(const View& v, std::uint32_t i, float t, float k) {
        JumpPayload& p = *v.self;
        Vec3 at = Lerp(p.from[i], p.to[i], k);
        float c = static_cast<float>(p.count[i]) * t;
        float f = c - std::floor(c);
        at.y += p.power[i] * 4 * f * (1 - f);
        *p.target[i] = at;
    }

    void PushPayload(Vec3* t, Vec3 end, float height, int jumps) {
        target.push_back(t);
        from.push_back({});
        to.push_back(end);
        power.push_back(height);
        count.push_back(jumps < 0 ? 0 : jumps);
    }
    void CopyPayload(const JumpPayload& other, std::uint32_t i) {
        target.push_back(other.target[i]);
        from.push_back(other.from[i]);
        to.push_back(other.to[i]);
        power.push_back(other.power[i]);
        count.push_back(other.count[i]);
    }
    void TakeLastPayload(std::uint32_t i) {
        const std::size_t last = target.size() - 1;
        if (i != last) {
            target[i] = target[last];
            from[i] = from[last];
            to[i] = to[last];
            power[i] = power[last];
            count[i] = count[last];
        }
        target.pop_back();
        from.pop_back();
        to.pop_back();
        power.pop_back();
        count.pop_back();
    }
    void Begin(Store&, std::uint32_t i, std::uint16_t bits, float) {
        from[i] = *target[i];
        if (bits & kRelative) to[i] = from[i] + to[i];
    }
    void WriteEnd(std::uint32_t i, bool atStart) { *target[i] = atStart ? from[i] : to[i]; }
    void Shift(std::uint32_t i, int loops) {
        Vec3 offset = (to[i] - from[i]) * static_cast<float>(loops);
        from[i] += offset;
        to[i] += offset;
    }
    float Distance(std::uint32_t i) const { return Magnitude(to[i] - from[i]); }
    bool SetFromValue(std::uint32_t, const FromValue&) { return false; }
};

struct ShakePayload {
    static constexpr bool kUserCode = false;
    static constexpr bool kLoopPerEase = false;
    std::vector<Vec3*> target;
    std::vector<Vec3> origin;
    std::vector<Vec3> strength;
    std::vector<int> vibrato;
    std::vector<float> randomness;
    std::vector<std::uint8_t> fadeOut;
    std::vector<std::vector<Vec3>> points;  // offsets, first and last zero; made at start

    struct View {
        ShakePayload* self;
    };
    View MakePayloadView() const { return {const_cast<ShakePayload*>(this)}; }
    static void Write(const View& v, std::uint32_t i, float, float k) {
        ShakePayload& p = *v.self;
        const std::vector<Vec3>& at = p.points[i];
        const int segments = static_cast<int>(at.size()) - 1;
        float u = Clamp01(k) * static_cast<float>(segments);
        int s = std::min(static_cast<int>(u), segments - 1);
        *p.target[i] = p.origin[i] + Lerp(at[s], at[s + 1], u - static_cast<float>(s));
    }

    void PushPayload(Vec3* t, Vec3 amount, int perSecond, float degrees, bool fade) {
        target.push_back(t);
        origin.push_back({});
        strength.push_back(amount);
        vibrato.push_back(perSecond < 1 ? 1 : perSecond);
        randomness.push_back(std::clamp(degrees, 0.0f, 180.0f));
        fadeOut.push_back(fade ? 1 : 0);
        points.emplace_back();
    }
    void CopyPayload(const ShakePayload& other, std::uint32_t i) {
        target.push_back(other.target[i]);
        origin.push_back(other.origin[i]);
        strength.push_back(other.strength[i]);
        vibrato.push_back(other.vibrato[i]);
        randomness.push_back(other.randomness[i]);
        fadeOut.push_back(other.fadeOut[i]);
        points.push_back(other.points[i]);
    }
    void TakeLastPayload(std::uint32_t i) {
        const std::size_t last = target.size() - 1;
        if (i != last) {
            target[i] = target[last];
            origin[i] = origin[last];
            strength[i] = strength[last];
            vibrato[i] = vibrato[last];
            randomness[i] = randomness[last];
            fadeOut[i] = fadeOut[last];
            points[i] = std::move(points[last]);
        }
        target.pop_back();
        origin.pop_back();
        strength.pop_back();
        vibrato.pop_back();
        randomness.pop_back();
        fadeOut.pop_back();
        points.pop_back();
    }
    void Begin(Store& store, std::uint32_t i, std::uint16_t, float seconds);
    void WriteEnd(std::uint32_t i, bool) { *target[i] = origin[i]; }
    void Shift(std::uint32_t, int) {}
    float Distance(std::uint32_t) const { return 0; }
    bool SetFromValue(std::uint32_t, const FromValue&) { return false; }
};

// Ease of a tween off the inner loop (loop ends, seeks): a call, not inlined.
float EaseOffLoop(Ease ease, const EaseParams& params, float t);

// ---- the timed lane ------------------------------------------------------------------

template <class P>
class TimedLane final : public LaneBase {
public:
    struct Bucket : Rows, P {};

    template <class... A>
    Row Push(std::uint32_t slotIndex, Ref<Object> ownerRef, float seconds, std::uint16_t bits, A&&... payload) {
        constexpr auto b = static_cast<std::uint8_t>(Ease::OutQuad);  // the default ease
        Bucket& rows = buckets_[b];
        const std::uint32_t i = rows.PushRow(slotIndex, std::move(ownerRef), seconds, bits);
        rows.PushPayload(std::forward<A>(payload)...);
        Occupy(b);
        return {b, i};
    }

    Rows& RowsOf(std::uint8_t bucket) override { return buckets_[bucket]; }

    void Advance(Store& store, float dt, float unscaledDt) override {
        static constexpr std::array<Kernel, kEaseCount> kernels = Kernels(std::make_index_sequence<kEaseCount>{});
        // Only the buckets in use; a kernel may fill more (game code), which start next frame anyway.
        for (std::size_t word = 0; word < occupied_.size(); ++word) {
            for (std::uint64_t bits = occupied_[word]; bits != 0; bits &= bits - 1) {
                const std::size_t b = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                (this->*kernels[b % kEaseCount])(store, static_cast<std::uint8_t>(b), b < kEaseCount ? dt : unscaledDt);
            }
        }
    }

    void Goto(Store& store, Row row, double position, bool events) override {
        const std::uint8_t b = row.bucket;
        const std::uint32_t i = row.index;
        Bucket& rows = buckets_[b];
        if (!rows.owner[i].IsAlive()) return;
        if (!(rows.timing[i].flags & kStarted)) {
            Start(store, b, i);
            if (UserKilled(rows, i)) return;
        }
        Slot& s = store.Slots()[rows.slot[i]];
        const double d = rows.timing[i].duration;
        const int lastLoop = s.loops < 0 ? s.loop : s.loops - 1;
        position = std::clamp(position, 0.0, d * (lastLoop + 1));
        int k = d > 0 ? std::min(static_cast<int>(position / d), lastLoop) : (position > 0 ? lastLoop : 0);
        if (s.loopType == LoopType::Incremental && k != s.loop) rows.Shift(i, k - s.loop);
        s.loop = k;
        const bool reversed = s.loopType == LoopType::Yoyo && (k & 1);
        rows.SetReversed(i, reversed);
        const double local = position - k * d;
        rows.timing[i].elapsed = static_cast<float>(local);
        if (local >= d) {
            rows.WriteEnd(i, reversed);
        } else {
            const float t = rows.Progress(i);
            P::Write(rows.MakePayloadView(), i, t, EaseAt(store, b, i, t));
        }
        if (events && (rows.timing[i].flags & kHasUpdate) && !UserKilled(rows, i))
            store.Queue(EventKind::Update, rows.slot[i]);
    }

    void Rewound(Store& store, Row row) override {
        Goto(store, row, 0, false);
        // Starts again after the delay; the start values stay (see Start).
        buckets_[row.bucket].timing[row.index].flags &= static_cast<std::uint16_t>(~kStarted);
    }

    bool SetFrom(Row row, const FromValue& value) override {
        return buckets_[row.bucket].SetFromValue(row.index, value);
    }

    void SetEase(Store& store, Row row, Ease ease) override {
        const std::size_t unscaled = row.bucket / kEaseCount;
        MoveTo(store, row, static_cast<std::uint8_t>(unscaled * kEaseCount + static_cast<std::size_t>(ease)));
    }

    void SetTimeMode(Store& store, Row row, bool unscaled) override {
        Bucket& rows = buckets_[row.bucket];
        std::uint16_t& bits = rows.timing[row.index].flags;
        bits = static_cast<std::uint16_t>(unscaled ? (bits | kUnscaled) : (bits & ~kUnscaled));
        const std::size_t ease = row.bucket % kEaseCount;
        MoveTo(store, row, static_cast<std::uint8_t>((unscaled ? kEaseCount : 0) + ease));
    }

    void Remove(Store& store, Row row) override { Drop(store, row); }

private:
    // Buckets: one per ease, once for game time and once for real time, so the
    // inner loop has its ease and its time step fixed.
    static constexpr std::size_t kBucketCount = 2 * kEaseCount;

    static Ease EaseOf(std::uint8_t bucket) { return static_cast<Ease>(bucket % kEaseCount); }

    void MoveTo(Store& store, Row row, std::uint8_t to) {
        if (to == row.bucket) return;
        Bucket& from = buckets_[row.bucket];
        Bucket& into = buckets_[to];
        const std::uint32_t slotIndex = from.slot[row.index];
        const std::uint32_t index = into.Size();
        into.CopyRow(from, row.index);
        into.CopyPayload(from, row.index);
        Occupy(to);
        Drop(store, row);
        Slot& s = store.Slots()[slotIndex];
        s.bucket = to;
        s.dense = index;
    }

    void Occupy(std::uint8_t b) { occupied_[b / 64] |= std::uint64_t{1} << (b % 64); }

    // The inner loop of one bucket. E is the bucket's ease, fixed so the ease
    // formula compiles into the loop; kAnyEase reads it from the bucket instead,
    // for lanes whose targets cost more than a switch (setters, jumps, shakes),
    // which saves a loop per ease in the binary.
    static constexpr int kAnyEase = static_cast<int>(kEaseCount);
    using Kernel = void (TimedLane::*)(Store&, std::uint8_t, float);

    template <std::size_t I>
    static constexpr Kernel KernelFor() {
        if constexpr (P::kLoopPerEase) return &TimedLane::template Run<static_cast<int>(I)>;
        return &TimedLane::template Run<kAnyEase>;
    }
    template <std::size_t... I>
    static constexpr std::array<Kernel, kEaseCount> Kernels(std::index_sequence<I...>) {
        return {{KernelFor<I>()...}};
    }

    struct View {
        Timing* timing;
        const EaseParams* easeParams;
        const Ref<Object>* owner;
        typename P::View payload;
    };
    // Column pointers, held in locals so the loop keeps them in registers; taken
    // again after anything that may run game code (which may grow the bucket).
    static View MakeView(Bucket& r) {
        return {r.timing.data(), r.easeParams.data(), r.owner.data(), r.MakePayloadView()};
    }

    template <int E>
    void Run(Store& store, std::uint8_t b, float dt) {
        Bucket& rows = buckets_[b];
        const Ease ease = EaseOf(b);
        const std::uint32_t n = rows.Size();
        View c = MakeView(rows);
        for (std::uint32_t i = 0; i < n; ++i) {
            Timing& clock = c.timing[i];
            const std::uint16_t f = clock.flags;
            if ((f & (kFastMask | kHasUpdate)) != kStarted) [[unlikely]] {
                Step(store, b, i, dt);
                c = MakeView(rows);
                continue;
            }
            if (!c.owner[i].IsAlive()) [[unlikely]] {
                store.LoseTarget(rows, i);
                continue;
            }
            // Started implies the delay is over, so elapsed is never negative here.
            const float e = clock.elapsed + dt;
            clock.elapsed = e;
            if (e >= clock.duration) [[unlikely]] {
                Slow(store, b, i, e);
                c = MakeView(rows);
                continue;
            }
            const float t = e * clock.scale + static_cast<float>((f & kReversed) != 0);
            float k;
            if constexpr (E == kAnyEase || E == static_cast<int>(Ease::Custom)) {
                if (ease == Ease::Custom) {
                    k = store.CustomEase(rows.slot[i], t);
                    c = MakeView(rows);
                } else {
                    k = Evaluate(ease, c.easeParams[i], t);
                }
            } else {
                k = Evaluate(static_cast<Ease>(E), c.easeParams[i], t);
            }
            P::Write(c.payload, i, t, k);
            if constexpr (P::kUserCode) c = MakeView(rows);
        }
    }

    static bool UserKilled(const Bucket& rows, std::uint32_t i) {
        if constexpr (P::kUserCode) return (rows.timing[i].flags & kDead) != 0;
        return false;
    }

    float EaseAt(const Store& store, std::uint8_t b, std::uint32_t i, float t) const {
        const Ease ease = EaseOf(b);
        const Bucket& rows = buckets_[b];
        return ease == Ease::Custom ? store.CustomEase(rows.slot[i], t) : EaseOffLoop(ease, rows.easeParams[i], t);
    }

    void Start(Store& store, std::uint8_t b, std::uint32_t i) {
        Bucket& rows = buckets_[b];
        const std::uint16_t bits = rows.timing[i].flags;
        rows.Begin(store, i, bits, rows.timing[i].duration);
        if (bits & kSpeedBased) {
            const float speed = rows.timing[i].duration;
            rows.SetDuration(i, speed > 0 ? rows.Distance(i) / speed : 0);
        }
        // Once applied, the start value, the offset and the speed are plain values,
        // so starting again after a rewind changes nothing.
        rows.timing[i].flags =
            static_cast<std::uint16_t>((rows.timing[i].flags | kStarted | kFromSet) & ~(kRelative | kSpeedBased));
    }

    // One row the long way: what the inner loop leaves out. Dead or new rows,
    // paused or sequenced ones (still checked for a lost owner), the delay, and
    // rows with an OnUpdate to queue.
    void Step(Store& store, std::uint8_t b, std::uint32_t i, float dt) {
        Bucket& rows = buckets_[b];
        const std::uint16_t f = rows.timing[i].flags;
        if (f & (kDead | kFresh)) return;
        if (!rows.owner[i].IsAlive()) {
            store.LoseTarget(rows, i);
            return;
        }
        if (f & (kPaused | kInSequence)) return;
        const float e = rows.timing[i].elapsed + dt;
        rows.timing[i].elapsed = e;
        if (e < 0) return;
        if (!(f & kStarted) || e >= rows.timing[i].duration) {
            Slow(store, b, i, e);
            return;
        }
        const float t = rows.Progress(i);
        P::Write(rows.MakePayloadView(), i, t, EaseAt(store, b, i, t));
        if (!UserKilled(rows, i)) store.Queue(EventKind::Update, rows.slot[i]);
    }

    // Starting, loop ends and the final step; `e` is this loop's time, not negative.
    void Slow(Store& store, std::uint8_t b, std::uint32_t i, float e) {
        Bucket& rows = buckets_[b];
        if (!(rows.timing[i].flags & kStarted)) {
            Start(store, b, i);
            if (UserKilled(rows, i)) return;
        }
        Slot& s = store.Slots()[rows.slot[i]];
        const float d = rows.timing[i].duration;
        while (e >= d) {
            if (s.loops >= 0 && s.loop + 1 >= s.loops) {
                rows.timing[i].elapsed = d;
                rows.WriteEnd(i, (rows.timing[i].flags & kReversed) != 0);
                if (!UserKilled(rows, i)) store.Finish(rows, i);
                return;
            }
            if (store.HasHook(s, Hook::StepComplete)) store.Queue(EventKind::StepComplete, rows.slot[i]);
            e -= d;
            ++s.loop;
            if (s.loopType == LoopType::Yoyo) rows.SetReversed(i, !(rows.timing[i].flags & kReversed));
            else if (s.loopType == LoopType::Incremental) rows.Shift(i, 1);
            if (d <= 0) break;  // a zero-length loop forever: one loop per step
        }
        rows.timing[i].elapsed = e;
        if (d <= 0) {
            rows.WriteEnd(i, (rows.timing[i].flags & kReversed) != 0);
        } else {
            const float t = rows.Progress(i);
            P::Write(rows.MakePayloadView(), i, t, EaseAt(store, b, i, t));
        }
        if ((rows.timing[i].flags & kHasUpdate) && !UserKilled(rows, i)) store.Queue(EventKind::Update, rows.slot[i]);
    }

    void Drop(Store& store, Row row) {
        Bucket& rows = buckets_[row.bucket];
        const std::uint32_t last = rows.Size() - 1;
        if (row.index != last) store.Slots()[rows.slot[last]].dense = row.index;
        rows.TakeLastPayload(row.index);
        rows.TakeLast(row.index);
        if (rows.Size() == 0) occupied_[row.bucket / 64] &= ~(std::uint64_t{1} << (row.bucket % 64));
    }

    std::array<Bucket, kBucketCount> buckets_;
    std::array<std::uint64_t, (kBucketCount + 63) / 64> occupied_{};
};

using FloatLane = TimedLane<ValuePayload<FieldAccess<float>>>;
using Vec2Lane = TimedLane<ValuePayload<FieldAccess<Vec2>>>;
using Vec3Lane = TimedLane<ValuePayload<FieldAccess<Vec3>>>;
using ColorLane = TimedLane<ValuePayload<FieldAccess<Color>>>;
using PositionXYLane = TimedLane<ValuePayload<PositionXYAccess>>;
template <class V>
using SetterLane = TimedLane<ValuePayload<SetterAccess<V>>>;
using JumpLane = TimedLane<JumpPayload>;
using ShakeLane = TimedLane<ShakePayload>;

// ---- sequences -----------------------------------------------------------------------

struct SeqEntry {
    double start = 0;
    double span = 0;
    Tween child;                                  // none for a callback
    std::unique_ptr<std::function<void()>> call;  // boxed: events point at it
};

struct SeqData {
    std::vector<SeqEntry> entries;  // by start once the sequence runs
    double lastStart = 0;           // where Join places
    double local = 0;               // playhead in the current loop, as last swept
    bool sorted = true;
};

// Sequences have one bucket: no ease of their own.
class SequenceLane final : public LaneBase {
public:
    Rows rows;
    std::vector<SeqData> data;

    Row Push(std::uint32_t slotIndex, Ref<Object> ownerRef, float seconds, std::uint16_t bits) {
        const std::uint32_t i = rows.PushRow(slotIndex, std::move(ownerRef), seconds, bits);
        data.emplace_back();
        return {0, i};
    }
    Rows& RowsOf(std::uint8_t) override { return rows; }
    void Advance(Store& store, float dt, float unscaledDt) override;
    void Goto(Store& store, Row row, double position, bool events) override;
    void Rewound(Store& store, Row row) override;
    void SetEase(Store&, Row, Ease) override {}
    void SetTimeMode(Store&, Row row, bool unscaled) override {
        std::uint16_t& bits = rows.timing[row.index].flags;
        bits = static_cast<std::uint16_t>(unscaled ? (bits | kUnscaled) : (bits & ~kUnscaled));
    }
    void Remove(Store& store, Row row) override;

private:
    void Start(Store& store, std::uint32_t i);
    void MoveTo(Store& store, std::uint32_t i, double target, int lastLoop, bool events);
    void Sweep(Store& store, std::uint32_t i, double from, double to, bool events);
    void Settle(Store& store, std::uint32_t i, bool atEnd);
};

}  // namespace Brindlo::Engine::TweenDetail
