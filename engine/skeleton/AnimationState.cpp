/*
 * Plays animations on numbered tracks, crossfades between them and writes the result into a
 * skeleton. Set and Add calls create pooled records, as a track's current entry or in its queue; a
 * replaced entry stays linked through from while the new one fades in. Update advances the clocks
 * and starts queued entries, then Apply blends the tracks from lowest to highest. Both finish by
 * delivering the events queued so far, and records go back to the pool after that delivery, so
 * callers hold generation-checked handles instead of pointers.
 */
#include "platform/engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/skeleton/Log.h"
#include "platform/engine/skeleton/Skeleton.h"

namespace Brindlo::Engine::Skeletal {
namespace {

// Track times stay finite however large dt or the time scales get.
constexpr double MaxTrackTime = 1e12;

// NaN and both infinities become 0 as well, so an infinite duration or scale counts as none rather
// than as very large.
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0; }

// The result lies in [-180, 180): 270 becomes -90, -200 becomes 160, and 180 itself becomes -180.
// fmod keeps the sign of its input, hence the correction for negatives.
float Wrap180(float degrees) {
    float d = std::fmod(degrees + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

// Shortest-way blend; t at either end returns that end exactly.
float LerpAngle(float from, float to, float t) {
    if (t >= 1) return to;
    if (t <= 0) return from;
    // From 350 to 10 the wrapped difference is 20, so halfway gives 360. The sum is not wrapped
    // back into a fixed range.
    return from + Wrap180(to - from) * t;
}

// Compared by address, so an authored animation that happens to have no keys is not mistaken for
// the shared empty one.
bool IsEmptyAnimation(const Animation* a) { return a == &Animation::Empty(); }

// The first three values must stay in this order: ApplyTrack casts a bone property's index modulo
// 3 straight to this type.
enum class PropertyKind { Rotate, Translate, Scale, Color, Attachment };

}  // namespace

// ---- TrackEntry ---------------------------------------------------------------------

AnimationState::Record* TrackEntry::Get() const { return state_ ? state_->Resolve(handle_) : nullptr; }

// The handle is resolved afresh on each call. Once the record has been recycled, getters return a
// neutral value such as -1, null or 0, and setters do nothing.
bool TrackEntry::Valid() const { return Get() != nullptr; }

int TrackEntry::TrackIndex() const {
    auto* r = Get();
    return r ? r->track : -1;
}
const Animation* TrackEntry::GetAnimation() const {
    auto* r = Get();
    return r ? r->animation : nullptr;
}
bool TrackEntry::IsEmptyAnimation() const {
    auto* r = Get();
    return r && Skeletal::IsEmptyAnimation(r->animation);
}
TrackEntry TrackEntry::MixingFrom() const {
    auto* r = Get();
    if (!r || r->from == AnimationState::None) return {};
    return {state_, state_->HandleOf(r->from)};
}
bool TrackEntry::Loop() const {
    auto* r = Get();
    return r && r->loop;
}
void TrackEntry::SetLoop(bool loop) {
    if (auto* r = Get()) r->loop = loop;
}
float TrackEntry::TimeScale() const {
    auto* r = Get();
    return r ? r->timeScale : 0;
}
void TrackEntry::SetTimeScale(float scale) {
    if (auto* r = Get()) r->timeScale = NonNegative(scale);
}
float TrackEntry::MixDuration() const {
    auto* r = Get();
    return r ? r->mixDuration : 0;
}
// For a queued entry without an explicit delay this also moves its start, because StartQueued
// subtracts the mix duration from the current entry's end.
void TrackEntry::SetMixDuration(float seconds) {
    if (auto* r = Get()) r->mixDuration = NonNegative(seconds);
}
float TrackEntry::MixTime() const {
    auto* r = Get();
    return r ? r->mixTime : 0;
}
float TrackEntry::TrackTime() const {
    auto* r = Get();
    return r ? static_cast<float>(r->trackTime) : 0;
}
void TrackEntry::SetTrackTime(float seconds) {
    auto* r = Get();
    if (!r) return;
    r->trackTime = std::min<double>(NonNegative(seconds), MaxTrackTime);
    // A seek: the next apply counts keys and loops from here.
    r->lastTime = r->trackTime > 0 ? r->trackTime : -1;
}
float TrackEntry::AnimationEnd() const {
    auto* r = Get();
    return r ? r->animationEnd : 0;
}
void TrackEntry::SetAnimationEnd(float seconds) {
    if (auto* r = Get()) r->animationEnd = NonNegative(seconds);
}
float TrackEntry::AnimationTime() const {
    auto* r = Get();
    return r ? AnimationState::AnimationTimeOf(*r) : 0;
}
float TrackEntry::Alpha() const {
    auto* r = Get();
    return r ? r->alpha : 0;
}
void TrackEntry::SetAlpha(float alpha) {
    if (auto* r = Get()) r->alpha = std::isfinite(alpha) ? Clamp01(alpha) : 1.0f;
}
bool TrackEntry::WasApplied() const {
    auto* r = Get();
    return r && r->applied;
}
void TrackEntry::SetListener(AnimationListener listener) {
    if (auto* r = Get()) r->listener = std::move(listener);
}

// ---- lifetime -----------------------------------------------------------------------

void AnimationState::Deleter::operator()(AnimationState* state) const {
    if (!state) return;
    // A handler may drop the owning pointer while DeliverEvents is still running on this object,
    // so deletion has to wait until that loop has ended.
    if (state->delivering_) {
        state->releasePending_ = true;  // DeliverEvents deletes it on the way out
        return;
    }
    delete state;
}

AnimationState::Ptr AnimationState::Create(std::shared_ptr<const SkeletonData> data) {
    return Ptr(new AnimationState(std::move(data)));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) {
        LogContentError("animation state made without data; using an empty one");
        data_ = SkeletonData::Empty();
    }
    // Properties are laid out as rotation, translation and scale for each bone, then color and
    // attachment for each slot. With two bones and one slot, 0 to 2 belong to bone 0, 3 to 5 to
    // bone 1, 6 is the slot's color and 7 its attachment. ApplyTrack depends on this layout.
    std::size_t count = data_->Bones().size() * 3 + data_->Slots().size() * 2;
    properties_.resize(count);
    frameStamp_.assign(count, 0);
}

AnimationState::~AnimationState() = default;

// ---- entries ------------------------------------------------------------------------

AnimationState::Record* AnimationState::Resolve(EntryHandle handle) {
    // Generation 0 does not resolve, which is why DeliverEvents skips that value when a generation
    // wraps around.
    if (handle.generation == 0 || handle.index >= entries_.size()) return nullptr;
    Record& r = entries_[handle.index];
    return r.live && r.generation == handle.generation ? &r : nullptr;
}

const AnimationState::Record* AnimationState::Resolve(EntryHandle handle) const {
    return const_cast<AnimationState*>(this)->Resolve(handle);
}

std::uint32_t AnimationState::NewRecord(int track, const Animation& animation, bool loop) {
    std::uint32_t index;
    if (!freeEntries_.empty()) {
        index = freeEntries_.back();
        freeEntries_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(entries_.size());
        entries_.emplace_back();
    }
    Record& r = entries_[index];
    // The generation must survive the reset; otherwise a handle to the slot's previous occupant
    // could match the new one.
    std::uint32_t generation = r.generation;
    r = Record{};
    r.generation = generation;
    r.live = true;
    r.track = track;
    r.animation = &animation;
    r.loop = loop;
    r.animationEnd = animation.Duration();
    return index;
}

bool AnimationState::CheckTrack(int track, std::string_view what) {
    if (track >= 0 && track < MaxTracks) return true;
    LogContentError("track " + std::to_string(track) + " is out of range (0.." + std::to_string(MaxTracks - 1) +
                    ") for " + std::string(what));
    return false;
}

// Returns null for an animation of other data, whose timelines could index bones and slots that do
// not exist here. std::less is used because it gives a total order over unrelated pointers, which
// the plain operator does not promise.
const Animation* AnimationState::CheckAnimation(const Animation& animation) {
    auto all = data_->Animations();
    std::less<const Animation*> less;
    if (IsEmptyAnimation(&animation) ||
        (!all.empty() && !less(&animation, all.data()) && less(&animation, all.data() + all.size())))
        return &animation;
    LogContentError("animation \"" + animation.Name() + "\" is not from this state's skeleton data");
    return nullptr;
}

// Creates the tracks up to this index on demand. The index must already have passed CheckTrack,
// and growing the list can invalidate Track references taken earlier.
AnimationState::Track& AnimationState::TrackAt(int track) {
    if (tracks_.size() <= static_cast<std::size_t>(track)) tracks_.resize(static_cast<std::size_t>(track) + 1);
    return tracks_[static_cast<std::size_t>(track)];
}

// What the track shows now: the animation a new entry would fade from.
const Animation* AnimationState::DisplayedAnimation(const Track& track) const {
    if (track.current == None) return nullptr;
    const Record& c = entries_[track.current];
    // An entry set since the last apply has not been seen yet, so what it fades from still counts
    // as displayed. The empty animation counts at once, the same distinction that Replace makes.
    if (c.applied || IsEmptyAnimation(c.animation)) return c.animation;
    return c.from == None ? nullptr : entries_[c.from].animation;
}

// Stores a handle and not a record pointer. The key index has a meaning just for EventType::Event.
// Events are delivered in the order in which they are queued here.
void AnimationState::Queue(EventType type, std::uint32_t entry, std::uint32_t key) {
    pending_.push_back({type, HandleOf(entry), key});
}

// Marks the record for recycling but leaves it live, so its handle still works inside the handlers
// that receive its last events. It also cuts the from link, so code walking a chain must read that
// link first.
void AnimationState::Dispose(std::uint32_t entry) {
    Queue(EventType::Dispose, entry);
    entries_[entry].disposed = true;
    entries_[entry].from = None;
    disposed_.push_back(entry);
}

// For entries that have been current on a track. Entries dropped while still waiting in a queue go
// through Dispose alone and get no End event.
void AnimationState::EndAndDispose(std::uint32_t entry) {
    Queue(EventType::End, entry);
    Dispose(entry);
}

// Makes the entry current and links it to what it fades from. If A is showing and B then C are set
// before the next apply, B was never seen: C fades from A, and B gets Interrupt, then End and
// Dispose after C's Start. Had B been applied, it would stay in the chain and keep fading behind
// C.
void AnimationState::Replace(int track, std::uint32_t entry) {
    Track& t = tracks_[static_cast<std::size_t>(track)];
    std::uint32_t old = t.current;
    t.current = entry;
    if (old == None) {
        Queue(EventType::Start, entry);
        return;
    }
    Record& o = entries_[old];
    Record& n = entries_[entry];
    if (!o.applied && !IsEmptyAnimation(o.animation)) {
        // Never shown: the new entry takes its place and fades from what was shown.
        n.from = o.from;
        // The older chain now belongs to the new entry and must not be reachable from two records.
        o.from = None;
        Queue(EventType::Interrupt, old);
        Queue(EventType::Start, entry);
        EndAndDispose(old);
    } else {
        n.from = old;
        Queue(EventType::Interrupt, old);
        Queue(EventType::Start, entry);
    }
    TrimChain(entry);
}

// Keeps the current entry and at most MaxMixChain older ones. Everything beyond that is ended,
// from newer to older, so rapid animation changes cannot grow the chain without bound.
void AnimationState::TrimChain(std::uint32_t entry) {
    int length = 0;
    for (std::uint32_t x = entry, newer = None; x != None; newer = x, x = entries_[x].from) {
        if (++length <= 1 + MaxMixChain) continue;
        entries_[newer].from = None;
        while (x != None) {
            // Read before EndAndDispose, which clears the link.
            std::uint32_t older = entries_[x].from;
            EndAndDispose(x);
            x = older;
        }
        return;
    }
}

TrackEntry AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) {
        LogContentError("unknown animation \"" + std::string(name) + "\"");
        return {};
    }
    return SetAnimation(track, *animation, loop);
}

// Replaces the current entry at once and drops the queue. The resulting events wait for the next
// Update or Apply, or for the running delivery loop when this is called from a handler.
TrackEntry AnimationState::SetAnimation(int track, const Animation& animation, bool loop) {
    if (!CheckTrack(track, "animation \"" + animation.Name() + "\"") || !CheckAnimation(animation)) return {};
    Track& t = TrackAt(track);
    for (std::uint32_t q : t.queue) Dispose(q);
    t.queue.clear();
    std::uint32_t entry = NewRecord(track, animation, loop);
    // Looked up before Replace, which changes what DisplayedAnimation would report.
    entries_[entry].mixDuration = data_->MixDuration(DisplayedAnimation(t), &animation);
    Replace(track, entry);
    return {this, HandleOf(entry)};
}

TrackEntry AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) {
        LogContentError("unknown animation \"" + std::string(name) + "\"");
        return {};
    }
    return AddAnimation(track, *animation, loop, delay);
}

TrackEntry AnimationState::AddAnimation(int track, const Animation& animation, bool loop, float delay) {
    if (!CheckTrack(track, "animation \"" + animation.Name() + "\"") || !CheckAnimation(animation)) return {};
    Track& t = TrackAt(track);
    // With nothing playing there is no entry to wait for, so the delay is ignored and the
    // animation starts immediately.
    if (t.current == None) return SetAnimation(track, animation, loop);
    std::uint32_t previous = t.queue.empty() ? t.current : t.queue.back();
    std::uint32_t entry = NewRecord(track, animation, loop);
    // The mix is chosen against the entry just ahead in line, not the one on screen, since that is
    // what this entry is expected to follow.
    entries_[entry].mixDuration = data_->MixDuration(entries_[previous].animation, &animation);
    return Enqueue(track, entry, delay);
}

// A positive finite delay is measured on the current entry's track time. Zero, negative or
// non-finite values mean starting early enough for the fade to finish at the current entry's
// animation end.
TrackEntry AnimationState::Enqueue(int track, std::uint32_t entry, float delay) {
    Record& r = entries_[entry];
    r.delayFromEnd = !(std::isfinite(delay) && delay > 0);
    r.delay = r.delayFromEnd ? 0 : delay;
    tracks_[static_cast<std::size_t>(track)].queue.push_back(entry);
    return {this, HandleOf(entry)};
}

// Fades the track out: the empty animation keys nothing, so each property blends back to its base
// over mixDuration. ApplyTrack then removes the entry once the fade is over and nothing is queued.
TrackEntry AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!CheckTrack(track, "an empty animation")) return {};
    Track& t = TrackAt(track);
    for (std::uint32_t q : t.queue) Dispose(q);
    t.queue.clear();
    std::uint32_t entry = NewRecord(track, Animation::Empty(), false);
    entries_[entry].mixDuration = NonNegative(mixDuration);
    Replace(track, entry);
    return {this, HandleOf(entry)};
}

TrackEntry AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (!CheckTrack(track, "an empty animation")) return {};
    Track& t = TrackAt(track);
    if (t.current == None) return SetEmptyAnimation(track, mixDuration);
    std::uint32_t entry = NewRecord(track, Animation::Empty(), false);
    entries_[entry].mixDuration = NonNegative(mixDuration);
    return Enqueue(track, entry, delay);
}

// Ends the whole chain without a fade. The skeleton is not touched here, so the pose last applied
// stays until something else writes it.
void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return;
    Track& t = tracks_[static_cast<std::size_t>(track)];
    for (std::uint32_t q : t.queue) Dispose(q);
    t.queue.clear();
    std::uint32_t x = std::exchange(t.current, None);
    while (x != None) {
        // EndAndDispose clears the link, so the next entry has to be fetched first.
        std::uint32_t older = entries_[x].from;
        EndAndDispose(x);
        x = older;
    }
}

void AnimationState::ClearTracks() {
    for (int t = 0; t < TrackCount(); ++t) ClearTrack(t);
}

TrackEntry AnimationState::Current(int track) {
    if (track < 0 || static_cast<std::size_t>(track) >= tracks_.size()) return {};
    std::uint32_t x = tracks_[static_cast<std::size_t>(track)].current;
    return x == None ? TrackEntry{} : TrackEntry{this, HandleOf(x)};
}

TrackEntry AnimationState::FromHandle(EntryHandle handle) {
    return Resolve(handle) ? TrackEntry{this, handle} : TrackEntry{};
}

void AnimationState::SetTimeScale(float scale) { timeScale_ = NonNegative(scale); }

// ---- update -------------------------------------------------------------------------

void AnimationState::Update(float dt) {
    const float delta = NonNegative(dt) * timeScale_;
    for (std::size_t t = 0; t < tracks_.size(); ++t) {
        // Walks the whole chain, so animations that are fading out keep moving.
        for (std::uint32_t x = tracks_[t].current; x != None; x = entries_[x].from) {
            Record& r = entries_[x];
            r.trackTime = std::min(r.trackTime + static_cast<double>(delta) * r.timeScale, MaxTrackTime);
            // The crossfade runs on the state's clock alone, so a frozen entry still
            // finishes fading in.
            if (r.from != None) r.mixTime += delta;
        }
        // While the state is paused, an entry that is already due still waits.
        if (timeScale_ > 0) StartQueued(static_cast<int>(t));
    }
    // Delivered after the loop because handlers may add tracks or change chains. It has to come
    // last, as it may delete this object.
    DeliverEvents();
}

// Starts due entries strictly from the front of the queue. One large step can start several, each
// passing its leftover time to the next.
void AnimationState::StartQueued(int track) {
    Track& t = tracks_[static_cast<std::size_t>(track)];
    while (!t.queue.empty() && t.current != None) {
        const Record& current = entries_[t.current];
        std::uint32_t next = t.queue.front();
        Record& n = entries_[next];
        // Worked out on each check, so later edits to the animation end or mix duration still move
        // the start. An end of 2 with a mix of 0.5 starts the next entry at track time 1.5.
        double start = n.delayFromEnd ? std::max(0.0, static_cast<double>(current.animationEnd) - n.mixDuration)
                                      : static_cast<double>(n.delay);
        if (current.trackTime < start) return;
        // Carry the time played past the start point into the new entry.
        double over = current.timeScale > 0 ? (current.trackTime - start) / current.timeScale : 0;
        t.queue.pop_front();
        // Replace creates no records, so the reference n stays valid. It may dispose the old
        // entry, which is why the overshoot is computed beforehand.
        Replace(track, next);
        n.trackTime = std::min(over * n.timeScale, MaxTrackTime);
        n.mixTime = static_cast<float>(over);
    }
}

// ---- apply --------------------------------------------------------------------------

float AnimationState::MixAlpha(const Record& r) {
    // A zero duration counts as a finished fade and avoids the division.
    return r.mixDuration > 0 ? std::min(1.0f, r.mixTime / r.mixDuration) : 1.0f;
}

float AnimationState::AnimationTimeOf(const Record& r) {
    const double end = r.animationEnd;
    if (r.loop && end > 0) {
        // With an end of 2, track time 5 gives 1 when looping and 2 otherwise. Landing exactly on
        // 4 gives 0, the start of the next cycle.
        double t = r.trackTime - std::floor(r.trackTime / end) * end;
        if (!(t >= 0 && t < end)) t = 0;  // rounding at a cycle boundary
        return static_cast<float>(t);
    }
    return static_cast<float>(std::min(r.trackTime, end));
}

bool AnimationState::Apply(Skeleton& skeleton) {
    // Property indices and timeline targets are positions in the bones and slots of data_, so a
    // skeleton built from other data cannot be posed with them.
    if (skeleton.DataPtr().get() != data_.get()) {
        LogContentError("animation state applied to a skeleton of other data");
        return false;
    }
    // Marks this pass: a property whose stamp equals frame_ has been written by a lower track
    // during this call.
    ++frame_;
    for (std::size_t t = 0; t < tracks_.size(); ++t)
        if (tracks_[t].current != None) ApplyTrack(static_cast<int>(t), skeleton);
    // May delete this object, so no member is used afterwards.
    DeliverEvents();
    return true;
}

// One track: its chain of entries, oldest first, folds into one value per property.
// Each entry blends over what the older ones gave by its mix alpha; a property it does
// not key blends back to the base (lower tracks, or the setup pose if none wrote it
// this frame). The current entry's alpha then weighs the result over the base.
void AnimationState::ApplyTrack(int track, Skeleton& skeleton) {
    chain_.clear();
    for (std::uint32_t x = tracks_[static_cast<std::size_t>(track)].current; x != None; x = entries_[x].from)
        chain_.push_back(x);
    // The links run from newest to oldest, while blending needs the oldest first.
    std::reverse(chain_.begin(), chain_.end());

    auto bones = skeleton.Bones();
    auto slots = skeleton.Slots();
    const std::uint32_t slotBase = static_cast<std::uint32_t>(bones.size()) * 3;

    auto kindOf = [&](std::uint32_t p) {
        if (p < slotBase) return static_cast<PropertyKind>(p % 3);
        return (p - slotBase) % 2 == 0 ? PropertyKind::Color : PropertyKind::Attachment;
    };
    auto strideOf = [](PropertyKind k) { return k == PropertyKind::Rotate ? 1 : k == PropertyKind::Color ? 4 : 2; };

    // Raising one shared counter gives each track and entry pass a mark of its own, so the
    // property table need not be cleared between passes.
    const std::uint64_t trackMark = ++mark_;
    active_.clear();
    // Returns true the first time this track touches p (the base is read then).
    auto touch = [&](std::uint32_t p) {
        Property& prop = properties_[p];
        if (prop.trackMark == trackMark) return false;
        prop.trackMark = trackMark;
        // Without a write from a lower track the base comes from the setup pose, not from the
        // skeleton's present values, which still hold the previous frame's result.
        const bool lower = frameStamp_[p] == frame_;
        if (p < slotBase) {
            const Bone& b = bones[p / 3];
            switch (p % 3) {
                case 0: prop.base[0] = lower ? b.rotation : b.data->rotation; break;
                case 1:
                    prop.base[0] = lower ? b.x : b.data->x;
                    prop.base[1] = lower ? b.y : b.data->y;
                    break;
                default:
                    prop.base[0] = lower ? b.scaleX : b.data->scaleX;
                    prop.base[1] = lower ? b.scaleY : b.data->scaleY;
                    break;
            }
        } else {
            const std::uint32_t s = (p - slotBase) / 2;
            const Slot& slot = slots[s];
            if ((p - slotBase) % 2 == 0) {
                Color c = lower ? slot.color : slot.data->color;
                prop.base[0] = c.r, prop.base[1] = c.g, prop.base[2] = c.b, prop.base[3] = c.a;
            } else {
                prop.baseAttachment = lower ? slot.attachment : skeleton.GetAttachment(s, slot.data->attachment);
            }
        }
        active_.push_back(p);
        return true;
    };

    for (std::size_t i = 0; i < chain_.size(); ++i) {
        const Record& r = entries_[chain_[i]];
        // The oldest entry has nothing to fade from within the track, so it counts in full even if
        // its own mix time is short.
        const float m = i == 0 ? 1.0f : MixAlpha(r);
        const std::uint64_t entryMark = ++mark_;
        const Animation& animation = *r.animation;
        const float time = AnimationTimeOf(r);

        for (const CurveTimeline& tl : animation.CurveTimelines()) {
            // Inverse of kindOf: the cast relies on the bone timeline kinds being numbered 0, 1
            // and 2 in the order rotate, translate, scale.
            const std::uint32_t p = tl.kind == TimelineKind::Color ? slotBase + 2 * tl.target
                                                                    : 3 * tl.target + static_cast<std::uint32_t>(tl.kind);
            const bool fresh = touch(p);
            Property& prop = properties_[p];
            float v[4];
            animation.Sample(tl, time, v);
            // Bone keys are relative to the setup pose: rotation and translation add to it and
            // scale multiplies it. A setup x of 5 with a keyed 3 gives 8. Color keys are absolute.
            if (tl.kind != TimelineKind::Color) {
                const BoneData& setup = *bones[tl.target].data;
                if (tl.kind == TimelineKind::Rotate) {
                    v[0] += setup.rotation;
                } else if (tl.kind == TimelineKind::Translate) {
                    v[0] += setup.x;
                    v[1] += setup.y;
                } else {
                    v[0] *= setup.scaleX;
                    v[1] *= setup.scaleY;
                }
            }
            // On the first touch prop.value still holds data from an earlier track or frame, so
            // the blend has to start from the base.
            const float* from = fresh ? prop.base : prop.value;
            if (tl.kind == TimelineKind::Rotate) {
                prop.value[0] = LerpAngle(from[0], v[0], m);
            } else {
                for (std::uint32_t k = 0; k < tl.stride; ++k) prop.value[k] = m >= 1 ? v[k] : Lerp(from[k], v[k], m);
            }
            prop.entryMark = entryMark;
        }
        for (const AttachmentTimeline& tl : animation.AttachmentTimelines()) {
            const std::uint32_t p = slotBase + 2 * tl.slot + 1;
            // Called to record the base; attachments cannot be blended, so the newer entry's key
            // takes over at once, whatever the mix alpha.
            touch(p);
            Property& prop = properties_[p];
            prop.attachment = skeleton.GetAttachment(tl.slot, tl.keys[Animation::KeyAt(tl.times, time)]);
            prop.entryMark = entryMark;
        }
        if (i == 0) continue;
        // What older entries keyed and this one does not fades back to the base.
        for (std::uint32_t p : active_) {
            Property& prop = properties_[p];
            // Properties this entry keyed carry its mark and are already blended.
            if (prop.entryMark == entryMark) continue;
            const PropertyKind kind = kindOf(p);
            if (kind == PropertyKind::Attachment) {
                // The older attachment stays visible for the whole fade and gives way to the base
                // at its end.
                if (m >= 1) prop.attachment = prop.baseAttachment;
            } else if (kind == PropertyKind::Rotate) {
                // The fold is redone from the base on every apply, so the fade does not compound
                // over frames. For a base of 0, an older value of 10 and a mix alpha of 0.25 the
                // result is 7.5; a track alpha of 0.5 then yields 3.75.
                prop.value[0] = LerpAngle(prop.value[0], prop.base[0], m);
            } else {
                for (int k = 0; k < strideOf(kind); ++k)
                    prop.value[k] = m >= 1 ? prop.base[k] : Lerp(prop.value[k], prop.base[k], m);
            }
        }
    }

    const std::uint32_t current = chain_.back();
    // The alpha of entries that are fading out plays no part.
    const float alpha = entries_[current].alpha;
    for (std::uint32_t p : active_) {
        const Property& prop = properties_[p];
        auto mix = [&](int k) { return alpha >= 1 ? prop.value[k] : Lerp(prop.base[k], prop.value[k], alpha); };
        switch (kindOf(p)) {
            case PropertyKind::Rotate: bones[p / 3].rotation = LerpAngle(prop.base[0], prop.value[0], alpha); break;
            case PropertyKind::Translate:
                bones[p / 3].x = mix(0);
                bones[p / 3].y = mix(1);
                break;
            case PropertyKind::Scale:
                bones[p / 3].scaleX = mix(0);
                bones[p / 3].scaleY = mix(1);
                break;
            case PropertyKind::Color: slots[(p - slotBase) / 2].color = {mix(0), mix(1), mix(2), mix(3)}; break;
            case PropertyKind::Attachment:
                // An attachment is shown or not, so even a small positive alpha selects the
                // track's choice.
                slots[(p - slotBase) / 2].attachment = alpha > 0 ? prop.attachment : prop.baseAttachment;
                break;
        }
        // Lets higher tracks in this pass take the value just written as their base.
        frameStamp_[p] = frame_;
    }

    // Keyed events and Complete come from the current entry alone; those fading out send neither.
    // Both calls must precede the update of lastTime below, since they compare it with the new
    // track time.
    if (!IsEmptyAnimation(entries_[current].animation)) {
        QueueKeyedEvents(current);
        QueueCompletion(current);
    }
    for (std::uint32_t x : chain_) {
        entries_[x].applied = true;
        entries_[x].lastTime = entries_[x].trackTime;
    }

    // The newest entry whose crossfade is complete drops everything older. This runs
    // after the apply so that what only the old entries keyed has been put back.
    for (std::size_t i = chain_.size() - 1; i >= 1; --i) {
        if (MixAlpha(entries_[chain_[i]]) < 1) continue;
        entries_[chain_[i]].from = None;
        for (std::size_t k = i; k-- > 0;) EndAndDispose(chain_[k]);
        break;
    }

    Track& t = tracks_[static_cast<std::size_t>(track)];
    // A finished fade-out frees the track so that it stops writing properties. With entries still
    // queued it must stay, because StartQueued needs a current entry to time them against.
    if (IsEmptyAnimation(entries_[current].animation) && entries_[current].from == None && t.queue.empty()) {
        t.current = None;
        EndAndDispose(current);
    }
}

// Fires keys in the window after lastTime up to and including the track time, so consecutive
// applies neither repeat nor miss a key at the boundary. With a looping end of 2 and a key at 0.5,
// going from 1.9 to 4.6 scans three cycles and fires at 2.5 and 4.5.
void AnimationState::QueueKeyedEvents(std::uint32_t entry) {
    const Record& r = entries_[entry];
    const auto keys = r.animation->EventKeys();
    const double last = r.lastTime, now = r.trackTime, end = r.animationEnd;
    if (keys.empty() || now <= last) return;
    int fired = 0;
    auto scan = [&](double offset) {
        // Relies on keys sorted by time; those past the animation end are left out.
        for (std::size_t k = 0; k < keys.size() && keys[k].time <= end; ++k) {
            double at = offset + keys[k].time;
            // The counter rises just for keys inside the window, and events beyond the cap are
            // dropped.
            if (at > last && at <= now && fired++ < MaxKeyedEventsPerApply)
                Queue(EventType::Event, entry, static_cast<std::uint32_t>(k));
        }
    };
    if (!r.loop || end <= 0) {
        scan(0);
        return;
    }
    double first = last < 0 ? 0 : std::floor(last / end);
    const double final = std::floor(now / end);
    // A huge step still scans only the last few cycles.
    if (final - first >= MaxEventCyclesPerApply) first = final - (MaxEventCyclesPerApply - 1);
    const int cycles = std::min(static_cast<int>(final - first) + 1, MaxEventCyclesPerApply);
    for (int c = 0; c < cycles; ++c) scan((first + c) * end);
}

void AnimationState::QueueCompletion(std::uint32_t entry) {
    const Record& r = entries_[entry];
    // An entry whose time stands still cannot complete.
    if (r.timeScale <= 0 || timeScale_ <= 0) return;
    const double last = r.lastTime, now = r.trackTime, end = r.animationEnd;
    bool complete;
    // A zero-length entry completes on its first apply, while lastTime is still negative.
    if (end <= 0) complete = last < 0;
    // Cycles are counted with floor: fmod would miss a step landing exactly on the end.
    else if (r.loop) complete = std::floor(now / end) > std::floor(std::max(last, 0.0) / end);
    else complete = last < end && now >= end;
    if (complete) Queue(EventType::Complete, entry);
}

// ---- events -------------------------------------------------------------------------

int AnimationState::AddListener(AnimationListener listener) {
    int id = nextListenerId_++;
    listeners_.push_back(std::make_shared<ListenerRecord>(ListenerRecord{id, false, std::move(listener)}));
    return id;
}

// The flag reaches copies of the list that Deliver may be iterating, so a listener removed by a
// handler is not called again even within the same event.
void AnimationState::RemoveListener(int id) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& l) { return l->id == id; });
    if (it == listeners_.end()) return;
    (*it)->removed = true;
    listeners_.erase(it);
}

void AnimationState::ClearListeners() {
    for (auto& l : listeners_) l->removed = true;
    listeners_.clear();
}

// Calls the entry's own listener first, then the state's listeners in the order they were added.
void AnimationState::Deliver(const Pending& pending) {
    const Record* r = Resolve(pending.entry);
    if (!r) return;
    AnimationEvent event;
    event.type = pending.type;
    event.entry = TrackEntry(this, pending.entry);
    if (pending.type == EventType::Event) {
        const EventKey& key = r->animation->EventKeys()[pending.key];
        event.event = &data_->Events()[key.event];
        event.time = key.time;
        event.intValue = key.intValue;
        event.floatValue = key.floatValue;
        event.stringValue = key.stringValue;
    }
    // Copies: a handler may replace the entry's listener or remove its own.
    if (AnimationListener own = r->listener) own(event);
    if (releasePending_ || listeners_.empty()) return;
    // The copy keeps the records alive and the iteration stable. A listener added during this
    // event first hears the next one.
    auto snapshot = listeners_;
    for (const auto& l : snapshot) {
        if (releasePending_) return;
        if (!l->removed && l->fn) l->fn(event);
    }
}

void AnimationState::DeliverEvents() {
    if (delivering_) return;  // the running loop picks up what handlers add
    if (pending_.empty() && disposed_.empty()) return;
    delivering_ = true;
    // Handlers can append events, so the size is read again on each pass and the event is copied
    // before the list may reallocate.
    for (std::size_t i = 0; i < pending_.size() && !releasePending_; ++i) {
        const Pending pending = pending_[i];
        Deliver(pending);
    }
    pending_.clear();
    // Retired after the loop so that handles still resolve in the End and Dispose handlers.
    // Raising the generation then invalidates them before the slot is reused.
    for (std::uint32_t x : disposed_) {
        Record& r = entries_[x];
        r.live = false;
        r.disposed = false;
        r.listener = nullptr;
        r.generation = r.generation + 1 == 0 ? 1 : r.generation + 1;
        freeEntries_.push_back(x);
    }
    disposed_.clear();
    delivering_ = false;
    if (releasePending_) delete this;  // released from a handler; nothing touches *this after
}

}  // namespace Brindlo::Engine::Skeletal
