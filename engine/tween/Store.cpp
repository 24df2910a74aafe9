/*
 * Keeps the records of running tweens and carries them from creation to release. A handle leads to
 * a slot, the slot to a bucket and row in a lane, and the row's slot column leads back. Tick
 * advances the lanes, which queue events in events_, and then dispatches those events to the
 * callbacks. Ending a tween marks its slot Dead and lists it in pendingRelease_; the row and slot
 * go only when depth_ is back to 0. Code that can run callbacks therefore raises depth_, lowers it
 * afterwards and then calls FlushReleases.
 */
#include "engine/tween/Store.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/tween/Lanes.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"

namespace Brindlo::Engine::TweenDetail {
namespace {

// Process-wide, so a handle kept across engines never matches a newer tween.
std::uint32_t lastSerial = 0;
// Serial 0 marks an empty handle, which Find rejects, so the counter skips it on wrapping: after
// 0xFFFFFFFF comes 1.
std::uint32_t NextSerial() {
    if (++lastSerial == 0) ++lastSerial;
    return lastSerial;
}

constexpr double kForever = std::numeric_limits<double>::infinity();

}  // namespace

// ---- rows ----------------------------------------------------------------------------

std::uint32_t Rows::PushRow(std::uint32_t slotIndex, Ref<Object> ownerRef, float seconds, std::uint16_t bits) {
    const std::uint32_t i = Size();
    timing.push_back({0, 0, 0, bits});
    easeParams.push_back({});
    owner.push_back(std::move(ownerRef));
    slot.push_back(slotIndex);
    // Runs after the pushes because it writes into the new row. It also derives scale: 2 seconds
    // gives 0.5, and a duration of 0 gives 0 rather than a division by zero.
    SetDuration(i, seconds);
    return i;
}

// The source row stays as it was, its owner reference included, so moving a tween between buckets
// also needs a TakeLast on the old one.
void Rows::CopyRow(const Rows& from, std::uint32_t i) {
    timing.push_back(from.timing[i]);
    easeParams.push_back(from.easeParams[i]);
    owner.push_back(from.owner[i]);
    slot.push_back(from.slot[i]);
}

// Needs at least one row, since Size() - 1 would wrap on an empty bucket. With 5 rows, TakeLast(1)
// puts row 4 at 1 and leaves 4 rows. The slot of the moved tween still says row 4 afterwards; the
// caller has to set its dense to 1.
void Rows::TakeLast(std::uint32_t i) {
    const std::uint32_t last = Size() - 1;
    if (i != last) {
        timing[i] = timing[last];
        easeParams[i] = easeParams[last];
        owner[i] = std::move(owner[last]);
        slot[i] = slot[last];
    }
    timing.pop_back();
    easeParams.pop_back();
    owner.pop_back();
    slot.pop_back();
}

float EaseOffLoop(Ease ease, const EaseParams& params, float t) { return Evaluate(ease, params, t); }

// Picks the whole shake path up front as offsets in points[i]. The first and last offsets stay
// zero and those between are the jolts. The origin is read here, so it is the target's value when
// the shake begins, not when the tween was made.
void ShakePayload::Begin(Store& store, std::uint32_t i, std::uint16_t, float seconds) {
    origin[i] = *target[i];
    // Each jolt heads roughly opposite the last one, turned by up to
    // `randomness` degrees; z (a 2D rotation) alternates sign instead.
    Random& rng = store.Rng();
    // At least two segments, so even a very short shake has one jolt between its zero ends. For
    // example, 0.5 seconds at a vibrato of 10 gives 5 segments, hence 6 points with jolts at 1 to
    // 4.
    const int segments = std::max(2, static_cast<int>(std::lround(seconds * static_cast<float>(vibrato[i]))));
    const float spread = randomness[i];
    const Vec3 amount = strength[i];
    std::vector<Vec3>& p = points[i];
    p.assign(static_cast<std::size_t>(segments) + 1, Vec3{});
    float angle = rng.Range(0.0f, 360.0f);
    for (int k = 1; k < segments; ++k) {
        // With 5 segments the fade runs 0.8, 0.6, 0.4, 0.2. Without fadeOut the jolts keep full
        // strength and only the last point is zero.
        const float fade = fadeOut[i] ? 1 - static_cast<float>(k) / static_cast<float>(segments) : 1;
        if (k > 1) angle += 180 + rng.Range(-spread, spread);
        const float radians = angle * DegToRad;
        // Odd jolts are positive and even ones negative. A spread of 90 draws the size from 0.5 to
        // 1, and a spread of 0 makes it exactly 1.
        const float z = (k % 2 ? 1.0f : -1.0f) * rng.Range(1 - spread / 180, 1.0f);
        p[static_cast<std::size_t>(k)] =
            Vec3(std::cos(radians) * amount.x, std::sin(radians) * amount.y, z * amount.z) * fade;
    }
}

// ---- store ---------------------------------------------------------------------------

Store::Store(Engine& engine) : rng_(engine.Rng().Next()) {
    // Lane<L>(id) casts without a check, so the type stored under an id must be the one its users
    // name. No id may be left out either, because Tick calls through every entry of lanes_.
    auto set = [this](LaneId id, std::unique_ptr<LaneBase> lane) {
        lanes_[static_cast<std::size_t>(id)] = std::move(lane);
    };
    set(LaneId::Float, std::make_unique<FloatLane>());
    set(LaneId::Vec2, std::make_unique<Vec2Lane>());
    set(LaneId::Vec3, std::make_unique<Vec3Lane>());
    set(LaneId::Color, std::make_unique<ColorLane>());
    set(LaneId::PositionXY, std::make_unique<PositionXYLane>());
    set(LaneId::SetFloat, std::make_unique<SetterLane<float>>());
    set(LaneId::SetVec2, std::make_unique<SetterLane<Vec2>>());
    set(LaneId::SetVec3, std::make_unique<SetterLane<Vec3>>());
    set(LaneId::SetColor, std::make_unique<SetterLane<Color>>());
    set(LaneId::Jump, std::make_unique<JumpLane>());
    set(LaneId::Shake, std::make_unique<ShakeLane>());
    set(LaneId::Sequence, std::make_unique<SequenceLane>());
    // Dispatching trims the queue with resize, which keeps this capacity from frame to frame. More
    // than 256 events simply make it grow.
    events_.reserve(256);
}

// No callback runs here: the engine is going away and what they captured may be gone.
Store::~Store() = default;

SequenceLane& Store::Sequences() { return Lane<SequenceLane>(LaneId::Sequence); }

// The serial tells a reused slot from the one a handle was made for: once slot 3 goes from serial
// 10 to serial 27, handle (3, 10) finds nothing. Finishing and Dead slots are still found, so
// callers test the state themselves. The pointer holds only until slots_ grows.
Slot* Store::Find(Tween tween) {
    if (tween.serial_ == 0 || tween.index_ >= slots_.size()) return nullptr;
    Slot& s = slots_[tween.index_];
    return s.serial == tween.serial_ ? &s : nullptr;
}

const Slot* Store::Find(Tween tween) const { return const_cast<Store*>(this)->Find(tween); }

// May grow slots_, which invalidates Slot pointers and references held by callers. The bucket and
// row are not known yet; Add fills them in once the lane has pushed the row.
std::uint32_t Store::NewSlot(LaneId lane) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s = Slot{};
    s.serial = NextSerial();
    s.lane = lane;
    s.state = SlotState::Active;
    return index;
}

// Most of a slot's hooks may never be set, so the callback block is attached on first use. Blocks
// given back by FlushReleases are taken before a new one is allocated.
Callbacks& Store::CallbacksOf(std::uint32_t slotIndex) {
    std::uint32_t& cb = slots_[slotIndex].callbacks;
    if (cb == kNone) {
        if (!freeCallbacks_.empty()) {
            cb = freeCallbacks_.back();
            freeCallbacks_.pop_back();
        } else {
            cb = static_cast<std::uint32_t>(callbacks_.size());
            callbacks_.push_back(std::make_unique<Callbacks>());
        }
    }
    return *callbacks_[cb];
}

bool Store::HasHook(const Slot& slot, Hook hook) const {
    if (slot.callbacks == kNone) return false;
    const Callbacks& c = *callbacks_[slot.callbacks];
    switch (hook) {
        case Hook::Complete: return static_cast<bool>(c.complete);
        case Hook::StepComplete: return static_cast<bool>(c.step);
        case Hook::Update: return static_cast<bool>(c.update);
        case Hook::Kill: return static_cast<bool>(c.kill);
    }
    return false;
}

// With no curve, or one that throws, t itself is returned, so the tween goes on linearly and the
// exception does not unwind through a lane's step.
float Store::CustomEase(std::uint32_t slotIndex, float t) const {
    const auto& curve = slots_[slotIndex].curve;
    if (!curve) return t;
    try {
        return curve->Evaluate(t);
    } catch (const std::exception& e) {
        ReportUserFailure(std::string("ease curve failed: ") + e.what());
    } catch (...) {
        ReportUserFailure("ease curve failed");
    }
    return t;
}

// ---- options -------------------------------------------------------------------------

// Options that change a tween's bucket move its row, which would upset a lane
// in the middle of its step; rows made during the step sit past the end the
// step reads to, so those may move.
bool Store::MayMove(const Slot& slot) {
    if (!advancing_ || (RowsOf(slot).timing[slot.dense].flags & kFresh)) return true;
    Log::Warning("a tween's ease and clock are set when it is made; ignored");
    return false;
}

void Store::SetEase(Tween tween, Ease ease, EaseParams params) {
    Slot* s = Find(tween);
    // MayMove comes last because it logs a warning, which should appear only for a request that is
    // otherwise valid.
    if (!s || s->state != SlotState::Active || s->lane == LaneId::Sequence || !MayMove(*s)) return;
    if (ease == Ease::Custom && !s->curve) return;  // a custom ease comes with its curve
    if (ease != Ease::Custom) s->curve.reset();
    LaneOf(*s).SetEase(*this, RowOf(*s), ease);
    // The row is looked up afresh through the slot, since the lane's SetEase may just have moved
    // it to another bucket.
    RowsOf(*s).easeParams[s->dense] = ResolveParams(ease, params);
}

void Store::SetCurve(Tween tween, std::shared_ptr<const EaseCurve> curve) {
    Slot* s = Find(tween);
    if (!s || !curve || s->state != SlotState::Active || s->lane == LaneId::Sequence || !MayMove(*s)) return;
    s->curve = std::move(curve);
    LaneOf(*s).SetEase(*this, RowOf(*s), Ease::Custom);
}

void Store::SetTimeMode(Tween tween, bool unscaled) {
    Slot* s = Find(tween);
    if (s && s->state == SlotState::Active && MayMove(*s)) LaneOf(*s).SetTimeMode(*this, RowOf(*s), unscaled);
}

void Store::SetFlag(Tween tween, std::uint16_t flag, bool on) {
    Slot* s = Find(tween);
    if (!s || s->state != SlotState::Active) return;
    std::uint16_t& bits = RowsOf(*s).timing[s->dense].flags;
    bits = static_cast<std::uint16_t>(on ? (bits | flag) : (bits & ~flag));
}

void Store::SetFrom(Tween tween, const FromValue& value) {
    Slot* s = Find(tween);
    if (!s || s->state != SlotState::Active) return;
    Rows& rows = RowsOf(*s);
    const Row row = RowOf(*s);
    // Once started, the tween has already taken its start value, and with the owner gone there is
    // no target left to deal with.
    if ((rows.timing[row.index].flags & kStarted) || !rows.owner[row.index].IsAlive()) return;
    ++depth_;  // a setter may run game code
    if (LaneOf(*s).SetFrom(row, value)) {
        rows.timing[row.index].flags |= kFromSet;
    } else {
        Log::Warning("tween From() value is not of the animated type; ignored");
    }
    --depth_;
    // Tweens ended by the setter could not be released while depth_ was raised, so that happens
    // here, unless an outer step or callback is still running.
    FlushReleases();
}

void Store::SetDelay(Tween tween, float seconds) {
    Slot* s = Find(tween);
    if (!s || s->state != SlotState::Active) return;
    s->delay = std::max(0.0f, seconds);
    Rows& rows = RowsOf(*s);
    // A delay is kept as negative elapsed time: 0.5 seconds puts elapsed at -0.5, and the tween
    // begins on reaching 0. After the start only the slot's delay changes, which Rewind uses
    // later.
    if (!(rows.timing[s->dense].flags & kStarted)) rows.timing[s->dense].elapsed = -s->delay;
}

void Store::SetLoops(Tween tween, int count, LoopType type) {
    Slot* s = Find(tween);
    if (!s || s->state != SlotState::Active) return;
    // Negative counts all become -1, meaning forever, and 0 becomes 1.
    s->loops = count < 0 ? -1 : std::max(1, count);
    s->loopType = type;
}

void Store::SetId(Tween tween, TweenId id) {
    if (Slot* s = Find(tween); s && s->state == SlotState::Active) s->id = id;
}

void Store::SetKey(Tween tween, Object& target) {
    Slot* s = Find(tween);
    if (!s || s->state != SlotState::Active) return;
    // The key is what a kill by target compares, while the owner ties the tween's life to the
    // object. Both are replaced, so the tween no longer depends on its earlier owner.
    s->key = target.Identity();
    RowsOf(*s).owner[s->dense] = Ref<Object>(&target);
}

void Store::SetHook(Tween tween, Hook hook, std::function<void()> callback) {
    Slot* s = Find(tween);
    if (!s || s->state != SlotState::Active) return;
    const std::uint32_t index = tween.index_;
    Callbacks& c = CallbacksOf(index);
    switch (hook) {
        case Hook::Complete: c.complete = std::move(callback); break;
        case Hook::StepComplete: c.step = std::move(callback); break;
        case Hook::Kill: c.kill = std::move(callback); break;
        case Hook::Update: {
            const bool on = static_cast<bool>(callback);
            c.update = std::move(callback);
            // The slot is fetched again by index: replacing the old callback destroys its
            // captures, which can run other code, and a tween created there may grow slots_ and
            // leave s dangling.
            Slot& slot = slots_[index];
            std::uint16_t& bits = RowsOf(slot).timing[slot.dense].flags;
            // The update hook is mirrored in the row's flags, so a step can tell from the timing
            // record whether to queue an event without visiting the callback block.
            bits = static_cast<std::uint16_t>(on ? (bits | kHasUpdate) : (bits & ~kHasUpdate));
            break;
        }
    }
}

// ---- sequences -----------------------------------------------------------------------

void Store::Place(Tween sequence, Tween child, Placement where, float at) {
    Slot* q = Find(sequence);
    if (!q || q->lane != LaneId::Sequence || q->state != SlotState::Active) return;
    Slot* c = Find(child);
    if (!c || c->state != SlotState::Active || c->parent != kNone || child == sequence) {
        Log::Warning("a sequence takes a live tween that is in no other sequence; ignored");
        return;
    }
    // Follows the parents upwards. If A holds B, placing A into B finds A as B's parent and is
    // refused; a cycle would make the parent walk in IsPlaying endless.
    for (std::uint32_t p = q->parent; p != kNone; p = slots_[p].parent) {
        if (p == child.index_) {
            Log::Warning("a sequence cannot be placed inside itself; ignored");
            return;
        }
    }
    Rows& childRows = RowsOf(*c);
    const std::uint32_t cd = c->dense;
    // The span has to be known now, but an unstarted speed-based tween still holds its speed in
    // the duration field. A speed of 5 is thus read as 5 seconds.
    if (childRows.timing[cd].flags & kSpeedBased) {
        childRows.timing[cd].flags &= static_cast<std::uint16_t>(~kSpeedBased);
        Log::Warning("a speed-based tween in a sequence takes its speed as a duration");
    }
    // A count of -1 would make the span negative: a duration of 2 would give -2.
    if (c->loops < 0) {
        c->loops = 1;
        Log::Warning("a tween looping forever plays once inside a sequence");
    }
    // A delay of 0.5 and 3 loops of 2 seconds give 6.5. The entry keeps this number, so the
    // child's delay and loops should be set before it is placed.
    const double span = c->delay + static_cast<double>(childRows.timing[cd].duration) * c->loops;
    c->parent = sequence.index_;
    childRows.timing[cd].flags |= kInSequence;

    SequenceLane& lane = Sequences();
    const std::uint32_t sd = q->dense;
    SeqData& data = lane.data[sd];
    double length = lane.rows.timing[sd].duration;
    double start = 0;
    // Take a sequence 3 seconds long and a child spanning 2. Append runs it from 3 to 5, and
    // Insert at 1 from 1 to 3 with the length unchanged. Prepend moves the existing entries 2
    // seconds later and runs it from 0 to 2, for a length of 5. Join starts it together with the
    // tween placed last.
    switch (where) {
        case Placement::Append: start = length; break;
        case Placement::Join: start = data.lastStart; break;
        case Placement::Insert: start = std::max(0.0f, at); break;
        case Placement::Prepend:
            for (SeqEntry& e : data.entries) e.start += span;
            length += span;
            break;
    }
    data.lastStart = start;
    if (where == Placement::Prepend) {
        data.entries.insert(data.entries.begin(), SeqEntry{start, span, child, nullptr});
    } else {
        // Comparing with the last entry is enough to notice broken order: after starts 0 and 2, an
        // insert at 1 clears sorted. Equal starts keep it, in the order they were added.
        if (!data.entries.empty() && start < data.entries.back().start) data.sorted = false;
        data.entries.push_back(SeqEntry{start, span, child, nullptr});
    }
    lane.rows.SetDuration(sd, static_cast<float>(std::max(length, start + span)));
}

void Store::AddInterval(Tween sequence, float seconds, bool prepend) {
    Slot* q = Find(sequence);
    if (!q || q->lane != LaneId::Sequence || q->state != SlotState::Active || seconds <= 0) return;
    SequenceLane& lane = Sequences();
    SeqData& data = lane.data[q->dense];
    // An interval makes no entry. At the end it only lengthens the sequence, so the next Append
    // starts later; at the front the entries shift, and lastStart with them, so that a following
    // Join still lines up.
    if (prepend) {
        for (SeqEntry& e : data.entries) e.start += seconds;
        data.lastStart += seconds;
    }
    lane.rows.SetDuration(q->dense, lane.rows.timing[q->dense].duration + seconds);
}

void Store::AddCall(Tween sequence, float at, bool atEnd, std::function<void()> callback) {
    Slot* q = Find(sequence);
    if (!q || q->lane != LaneId::Sequence || q->state != SlotState::Active || !callback) return;
    SequenceLane& lane = Sequences();
    SeqData& data = lane.data[q->dense];
    const double start = atEnd ? lane.rows.timing[q->dense].duration : std::max(0.0f, at);
    if (!data.entries.empty() && start < data.entries.back().start) data.sorted = false;
    // The function is boxed so that its address holds when entries grows or is reordered, as
    // events carry calls by plain pointer. lastStart is left alone: a Join after this call still
    // lines up with the last placed tween.
    data.entries.push_back(SeqEntry{start, 0, {}, std::make_unique<std::function<void()>>(std::move(callback))});
    lane.rows.SetDuration(q->dense, static_cast<float>(std::max<double>(lane.rows.timing[q->dense].duration, start)));
}

bool Store::GotoChild(Tween child, double position, bool events, bool reachedEnd) {
    Slot* s = Find(child);
    if (!s || s->state != SlotState::Active) return false;
    const Row row = RowOf(*s);
    // With a delay of 0.5, position 0.3 gives -0.2. An unstarted child is then left untouched,
    // while one that has started is put back at its beginning.
    double p = position - s->delay;
    if (p < 0) {
        if (!(RowsOf(*s).timing[row.index].flags & kStarted)) return true;
        p = 0;
    }
    LaneOf(*s).Goto(*this, row, p, events);
    if (reachedEnd && events) {
        // Goto can run a setter that creates or ends tweens, so s may be stale and the slot is
        // checked again by index and serial. The child is left Active here, which lets a sequence
        // drive it again.
        const Slot& after = slots_[child.index_];
        if (after.serial == child.serial_ && after.state == SlotState::Active && HasHook(after, Hook::Complete))
            Queue(EventKind::ChildComplete, child.index_);
    }
    return true;
}

bool Store::ChildStarted(Tween child) {
    Slot* s = Find(child);
    return s && s->state == SlotState::Active && (RowsOf(*s).timing[s->dense].flags & kStarted);
}

// ---- stepping ------------------------------------------------------------------------

void Store::LoseTarget(Rows& rows, std::uint32_t i) {
    // The dead flag takes the row out of stepping at once, but the slot stays Active until the
    // event is dispatched. That goes straight to Finalize, so OnKill runs and OnComplete does not.
    rows.timing[i].flags |= kDead;
    Queue(EventKind::TargetLost, rows.slot[i]);
}

void Store::Finish(Rows& rows, std::uint32_t i) {
    const std::uint32_t index = rows.slot[i];
    Slot& s = slots_[index];
    // A tween can finish only once; a second call would queue its completion again.
    if (s.state != SlotState::Active) return;
    s.state = SlotState::Finishing;
    rows.timing[i].flags |= kDead;
    if (rows.timing[i].flags & kHasUpdate) Queue(EventKind::Update, index);
    if (HasHook(s, Hook::StepComplete)) Queue(EventKind::StepComplete, index);
    // Queued even without an OnComplete hook, because dispatching this event is what finalizes the
    // tween. It comes last so that the final update and step callbacks run before completion.
    Queue(EventKind::Complete, index);
}

void Store::Tick(float dt, float unscaledDt) {
    ticking_ = true;
    ++depth_;
    advancing_ = true;
    for (auto& lane : lanes_) lane->Advance(*this, dt, unscaledDt);
    // Cleared before the events run, so callbacks may change the ease or clock of any active tween
    // again.
    advancing_ = false;
    RunEvents(0);
    // Done after the callbacks, since tweens they create are marked fresh too. All of these take
    // their first step in the next Tick.
    for (Tween t : fresh_)
        if (Slot* s = Find(t)) RowsOf(*s).timing[s->dense].flags &= static_cast<std::uint16_t>(~kFresh);
    fresh_.clear();
    ticking_ = false;
    --depth_;
    FlushReleases();
}

// Runs the events from index `from` on and then drops them. If event 3 of 10 completes a tween,
// the nested batch starts at index 10, runs and is cut back to 10 entries, and the outer loop goes
// on with event 4.
void Store::RunEvents(std::size_t from) {
    // Callbacks may queue more (Complete() inside a callback runs its own batch
    // first and trims it off again), so the size is read every time round.
    for (std::size_t j = from; j < events_.size(); ++j) {
        // Copied, because a callback may queue events and reallocate events_.
        const Event event = events_[j];
        Dispatch(event);
    }
    events_.resize(from);
}

// Exceptions end here. One that escaped would skip the remaining events and the matching --depth_,
// and with depth_ stuck above 0 nothing would be released any more.
void Store::Call(const std::function<void()>& callback) {
    if (!callback) return;
    try {
        callback();
    } catch (const std::exception& e) {
        ReportUserFailure(std::string("callback failed: ") + e.what());
    } catch (...) {
        ReportUserFailure("callback failed");
    }
}

void Store::Dispatch(const Event& event) {
    // An event whose slot has since been released, and perhaps reused, no longer matches its
    // serial and is dropped.
    if (event.slot >= slots_.size() || slots_[event.slot].serial != event.serial) return;
    const SlotState state = slots_[event.slot].state;
    const std::uint32_t cb = slots_[event.slot].callbacks;
    switch (event.kind) {
        case EventKind::Update:
            if (state != SlotState::Dead && cb != kNone) Call(callbacks_[cb]->update);
            break;
        case EventKind::StepComplete:
            if (state != SlotState::Dead && cb != kNone) Call(callbacks_[cb]->step);
            break;
        case EventKind::ChildComplete:
            if (state == SlotState::Active && cb != kNone) Call(callbacks_[cb]->complete);
            break;
        case EventKind::Call:
            if (state != SlotState::Dead) Call(*event.call);
            break;
        case EventKind::Complete:
            // Killed since (without completing): it ends with OnKill only.
            if (state != SlotState::Finishing) break;
            if (cb != kNone) Call(callbacks_[cb]->complete);
            // If OnComplete killed the tween itself, it is already Dead and this returns at once,
            // so OnKill still runs only once.
            Finalize(event.slot);
            break;
        case EventKind::TargetLost: Finalize(event.slot); break;
    }
}

void Store::Finalize(std::uint32_t slotIndex) {
    {
        Slot& s = slots_[slotIndex];
        if (s.state == SlotState::Free || s.state == SlotState::Dead) return;
        // Marked before any callback runs, so an OnKill that kills the same tween again returns at
        // the check above. The reference s ends with this block, as callbacks may grow slots_.
        s.state = SlotState::Dead;
        RowsOf(s).timing[s.dense].flags |= kDead;
    }
    ++depth_;
    if (slots_[slotIndex].lane == LaneId::Sequence) {
        SequenceLane& lane = Sequences();
        const std::uint32_t sd = slots_[slotIndex].dense;
        // The entries are reached through lane.data[sd] on each pass because a child's OnKill may
        // create a sequence and reallocate data. Children are finalized first, so their OnKill
        // comes before the sequence's own.
        for (std::size_t j = 0; j < lane.data[sd].entries.size(); ++j) {
            const Tween child = lane.data[sd].entries[j].child;
            if (Find(child)) Finalize(child.index_);
        }
    }
    if (const std::uint32_t cb = slots_[slotIndex].callbacks; cb != kNone) Call(callbacks_[cb]->kill);
    --depth_;
    pendingRelease_.push_back(slotIndex);
    FlushReleases();
}

void Store::FlushReleases() {
    if (depth_ != 0 || pendingRelease_.empty()) return;
    // Nested calls return at the depth check. Tweens ended meanwhile are appended to
    // pendingRelease_, and the index loop below reaches them in the same pass.
    ++depth_;  // what the callbacks captured is destroyed here, and may call back in
    for (std::size_t j = 0; j < pendingRelease_.size(); ++j) {
        const std::uint32_t index = pendingRelease_[j];
        if (slots_[index].state != SlotState::Dead) continue;
        // Removal can move another tween's row into the gap and update its slot, so each row is
        // read from its slot only when its turn comes.
        LaneOf(slots_[index]).Remove(*this, RowOf(slots_[index]));
        const std::uint32_t cb = slots_[index].callbacks;
        // The curve and callbacks are moved into locals and destroyed only after the slot and
        // block are back on their free lists, so code run by their destructors finds the tween
        // gone and the store consistent.
        std::shared_ptr<const EaseCurve> curve = std::move(slots_[index].curve);
        slots_[index] = Slot{};
        freeSlots_.push_back(index);
        if (cb != kNone) {
            Callbacks dropped = std::move(*callbacks_[cb]);
            *callbacks_[cb] = Callbacks{};
            freeCallbacks_.push_back(cb);
        }
    }
    pendingRelease_.clear();
    --depth_;
}

// ---- control -------------------------------------------------------------------------

bool Store::IsActive(Tween tween) const {
    const Slot* s = Find(tween);
    return s && s->state == SlotState::Active;
}

// The outermost sequence decides: a child counts as playing when its root is active and not
// paused. A tween still waiting out its delay counts as playing.
bool Store::IsPlaying(Tween tween) const {
    const Slot* s = Find(tween);
    if (!s || s->state != SlotState::Active) return false;
    while (s->parent != kNone) s = &slots_[s->parent];
    return s->state == SlotState::Active && !(RowsOf(*s).timing[s->dense].flags & kPaused);
}

void Store::SetPaused(Tween tween, bool paused) {
    Slot* s = Find(tween);
    if (s && IsTopLevel(*s)) SetFlag(tween, kPaused, paused);
}

void Store::Kill(Tween tween, bool complete) {
    Slot* s = Find(tween);
    // A tween inside a sequence cannot be killed or completed by itself; it ends with its
    // sequence.
    if (!s || !IsTopLevel(*s)) return;
    if (s->state == SlotState::Active && complete) {
        Complete(tween.index_);
    } else if (!complete) {
        // A tween that finished this frame but whose OnComplete has not run yet
        // ends here with OnKill only.
        Finalize(tween.index_);
    }
}

void Store::Complete(std::uint32_t slotIndex) {
    if (!RowsOf(slots_[slotIndex]).owner[slots_[slotIndex].dense].IsAlive()) {
        Finalize(slotIndex);  // nothing left to complete
        return;
    }
    // Only events queued from this mark on are run, so the callbacks have fired before Kill
    // returns and an outer batch keeps its place.
    const std::size_t mark = events_.size();
    ++depth_;
    LaneOf(slots_[slotIndex]).Goto(*this, RowOf(slots_[slotIndex]), kForever, true);
    // Rows stay put while depth_ > 0, so the slot still says where this one is.
    if (slots_[slotIndex].state == SlotState::Active) Finish(RowsOf(slots_[slotIndex]), slots_[slotIndex].dense);
    RunEvents(mark);
    --depth_;
    FlushReleases();
}

void Store::Rewind(Tween tween) {
    Slot* s = Find(tween);
    if (!s || !IsTopLevel(*s) || s->state != SlotState::Active) return;
    ++depth_;
    if (RowsOf(*s).timing[s->dense].flags & kStarted) LaneOf(*s).Rewound(*this, RowOf(*s));
    // Looked up again because restoring the start value may run game code that ends this tween or
    // grows slots_.
    if (Slot* again = Find(tween); again && again->state == SlotState::Active) {
        Rows& rows = RowsOf(*again);
        rows.timing[again->dense].elapsed = -again->delay;
        again->loop = 0;
        // The tween is left paused at the beginning of its delay, so resuming it waits the delay
        // out again.
        rows.timing[again->dense].flags |= kPaused;
    }
    --depth_;
    FlushReleases();
}

float Store::Elapsed(Tween tween, bool includeLoops) const {
    const Slot* s = Find(tween);
    if (!s || s->state == SlotState::Dead) return 0;
    const Rows& rows = RowsOf(*s);
    float e = std::max(0.0f, rows.timing[s->dense].elapsed);
    // In its second loop (loop 1) of 2 seconds, 0.5 seconds in, this gives 2.5. Time spent in the
    // delay counts as 0.
    if (includeLoops) e += static_cast<float>(s->loop) * rows.timing[s->dense].duration;
    return e;
}

// The delay is not included: 3 loops of 2 seconds give 6, and a tween looping forever gives
// infinity.
float Store::Duration(Tween tween, bool includeLoops) const {
    const Slot* s = Find(tween);
    if (!s || s->state == SlotState::Dead) return 0;
    const Rows& rows = RowsOf(*s);
    const std::uint16_t bits = rows.timing[s->dense].flags;
    if ((bits & kSpeedBased) && !(bits & kStarted)) return 0;  // known once the distance is
    const float d = rows.timing[s->dense].duration;
    if (!includeLoops) return d;
    return s->loops < 0 ? std::numeric_limits<float>::infinity() : d * static_cast<float>(s->loops);
}

int Store::KillWhere(const std::function<bool(const Slot&)>& match, bool complete) {
    const std::uint32_t before = lastSerial;
    // The signed difference keeps the order right when serials wrap: with before at 0xFFFFFFFE,
    // serial 1 differs by 3 and counts as new. This catches new tweens in reused slots; those in
    // added slots lie beyond n.
    auto isNew = [before](std::uint32_t serial) { return static_cast<std::int32_t>(serial - before) > 0; };
    int count = 0;
    const std::size_t n = slots_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Slot& s = slots_[i];
        if (s.state != SlotState::Active || !IsTopLevel(s) || isNew(s.serial) || !match(s)) continue;
        ++count;
        Kill(Tween(static_cast<std::uint32_t>(i), s.serial), complete);
    }
    return count;
}

// Children in sequences are counted as well as the sequences themselves, and so are paused tweens;
// finishing ones are not.
std::size_t Store::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.state == SlotState::Active; }));
}

}  // namespace Brindlo::Engine::TweenDetail
