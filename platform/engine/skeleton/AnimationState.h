#pragma once
// Plays animations on tracks and poses a Skeleton with them.
//
// Each track has a current entry, possibly a chain of entries it is still fading out
// from, and a queue of entries waiting to start. The game reaches entries through
// TrackEntry (state + handle); once an entry is gone its handle is stale and every call
// through it is a harmless no-op.
//
// Events (start, interrupt, end, dispose, complete, keyed events) are collected while
// the state works and handed to listeners by one delivery loop at the end of Update and
// Apply. Listeners may call back into the state; what they cause joins the same loop.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/skeleton/SkeletonData.h"

namespace Brindlo::Engine::Skeletal {

class Skeleton;
class AnimationState;
struct AnimationEvent;

using AnimationListener = std::function<void(const AnimationEvent&)>;

struct EntryHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = never issued
    bool operator==(const EntryHandle&) const = default;
};

enum class EventType : std::uint8_t {
    Start,      // became the track's current entry
    Interrupt,  // another entry replaced it; it now fades out
    End,        // no longer applied (mix done, track cleared)
    Dispose,    // last event; the handle goes stale after it
    Complete,   // reached its end (once per crossed loop boundary)
    Event,      // a keyed event
};

class TrackEntry;

class AnimationState {
public:
    static constexpr int MaxTracks = 16;
    static constexpr int MaxMixChain = 8;               // entries fading out per track
    static constexpr int MaxEventCyclesPerApply = 4;    // loop cycles scanned for keys
    static constexpr int MaxKeyedEventsPerApply = 64;   // per entry

    // Releasing through this deleter is always safe, even from inside a listener: the
    // state then stops calling listeners once the running one returns, and deletes
    // itself when the delivery loop unwinds.
    struct Deleter {
        void operator()(AnimationState* state) const;
    };
    using Ptr = std::unique_ptr<AnimationState, Deleter>;
    static Ptr Create(std::shared_ptr<const SkeletonData> data);

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const SkeletonData& Data() const { return *data_; }

    // Scales every Update; 0 pauses everything, negative is taken as 0.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);

    // Replaces the track's current entry. Unknown name or track out of range: logs a
    // content error, changes nothing and returns an invalid entry.
    TrackEntry SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry SetAnimation(int track, const Animation& animation, bool loop);
    // Queues after the track's last entry. delay > 0: start once the previous entry has
    // played that long; delay <= 0: start so that the crossfade ends at the previous
    // entry's animation end. On an empty track it starts at once.
    TrackEntry AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    TrackEntry AddAnimation(int track, const Animation& animation, bool loop, float delay = 0);
    // Fades the track out to lower tracks / the setup pose, then clears it.
    TrackEntry SetEmptyAnimation(int track, float mixDuration);
    TrackEntry AddEmptyAnimation(int track, float mixDuration, float delay = 0);
    // Removes every entry at once (end + dispose); the pose stays as last applied.
    void ClearTrack(int track);
    void ClearTracks();

    TrackEntry Current(int track);
    TrackEntry FromHandle(EntryHandle handle);
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float dt);
    // Poses the skeleton (which must be of this state's data). False if it was not.
    bool Apply(Skeleton& skeleton);

    // State-wide listeners, called after the entry's own. Returns an id for removal.
    int AddListener(AnimationListener listener);
    void RemoveListener(int id);
    void ClearListeners();

    // Delivers pending events now (Update and Apply do this themselves).
    void DeliverEvents();
    bool IsDelivering() const { return delivering_; }

private:
    friend class TrackEntry;
    static constexpr std::uint32_t None = 0xffffffffu;

    struct Record {
        std::uint32_t generation = 1;
        bool live = false;
        bool disposed = false;
        bool applied = false;
        bool loop = false;
        bool delayFromEnd = false;
        int track = -1;
        const Animation* animation = nullptr;
        double trackTime = 0;
        double lastTime = -1;  // track time at the last apply; < 0 before the first
        float timeScale = 1;
        float mixDuration = 0;
        float mixTime = 0;
        float animationEnd = 0;
        float alpha = 1;
        float delay = 0;
        std::uint32_t from = None;
        AnimationListener listener;
    };
    struct Track {
        std::uint32_t current = None;
        std::deque<std::uint32_t> queue;
    };
    struct Pending {
        EventType type;
        EntryHandle entry;
        std::uint32_t key = 0;  // keyed events: index into the animation's keys
    };
    struct ListenerRecord {
        int id;
        bool removed = false;
        AnimationListener fn;
    };
    // Blend scratch for one animated property (bone rotate/translate/scale, slot colour,
    // slot attachment).
    struct Property {
        float value[4] = {};
        float base[4] = {};
        const RegionAttachment* attachment = nullptr;
        const RegionAttachment* baseAttachment = nullptr;
        std::uint64_t trackMark = 0;
        std::uint64_t entryMark = 0;
    };

    Record* Resolve(EntryHandle handle);
    const Record* Resolve(EntryHandle handle) const;
    EntryHandle HandleOf(std::uint32_t index) const { return {index, entries_[index].generation}; }
    std::uint32_t NewRecord(int track, const Animation& animation, bool loop);
    bool CheckTrack(int track, std::string_view what);
    const Animation* CheckAnimation(const Animation& animation);
    Track& TrackAt(int track);
    const Animation* DisplayedAnimation(const Track& track) const;
    void Replace(int track, std::uint32_t entry);
    void TrimChain(std::uint32_t entry);
    void EndAndDispose(std::uint32_t entry);
    void Dispose(std::uint32_t entry);
    void Queue(EventType type, std::uint32_t entry, std::uint32_t key = 0);
    TrackEntry Enqueue(int track, std::uint32_t entry, float delay);
    void StartQueued(int track);
    void ApplyTrack(int track, Skeleton& skeleton);
    void QueueKeyedEvents(std::uint32_t entry);
    void QueueCompletion(std::uint32_t entry);
    void Deliver(const Pending& pending);
    static float MixAlpha(const Record& record);
    static float AnimationTimeOf(const Record& record);

    std::shared_ptr<const SkeletonData> data_;
    float timeScale_ = 1;
    std::vector<Track> tracks_;
    std::deque<Record> entries_;  // deque: records keep their address while it grows
    std::vector<std::uint32_t> freeEntries_;
    std::vector<std::uint32_t> disposed_;
    std::vector<Pending> pending_;
    std::vector<std::shared_ptr<ListenerRecord>> listeners_;
    int nextListenerId_ = 1;
    bool delivering_ = false;
    bool releasePending_ = false;

    std::vector<Property> properties_;
    std::vector<std::uint64_t> frameStamp_;  // frame in which a track last wrote the property
    std::vector<std::uint32_t> active_;
    std::vector<std::uint32_t> chain_;
    std::uint64_t frame_ = 0;
    std::uint64_t mark_ = 0;
};

// A light reference to an entry. Keep EntryHandle for long-lived references; a
// TrackEntry also holds the state's address.
class TrackEntry {
public:
    TrackEntry() = default;
    TrackEntry(AnimationState* state, EntryHandle handle) : state_(state), handle_(handle) {}

    // False once the entry's dispose event has been delivered, or if it was never made.
    bool Valid() const;
    explicit operator bool() const { return Valid(); }
    EntryHandle Handle() const { return handle_; }
    AnimationState* State() const { return state_; }
    bool operator==(const TrackEntry& o) const { return state_ == o.state_ && handle_ == o.handle_; }

    int TrackIndex() const;  // -1 if stale
    const Animation* GetAnimation() const;
    bool IsEmptyAnimation() const;
    TrackEntry MixingFrom() const;

    bool Loop() const;
    void SetLoop(bool loop);
    // Multiplies the track time's speed; negative values are taken as 0.
    float TimeScale() const;
    void SetTimeScale(float scale);
    // Crossfade length from the entry this one replaced.
    float MixDuration() const;
    void SetMixDuration(float seconds);
    float MixTime() const;
    // Seconds the entry has played, scaled. Setting it is a seek: keys skipped over do
    // not fire.
    float TrackTime() const;
    void SetTrackTime(float seconds);
    // Where the entry counts its loop and completion; defaults to the duration.
    float AnimationEnd() const;
    void SetAnimationEnd(float seconds);
    // The animation time sampled at the next apply.
    float AnimationTime() const;
    // Weight of the whole track over what lower tracks (or the setup pose) give.
    float Alpha() const;
    void SetAlpha(float alpha);
    bool WasApplied() const;

    // One listener per entry, called before the state's listeners.
    void SetListener(AnimationListener listener);

private:
    AnimationState::Record* Get() const;  // null when stale

    AnimationState* state_ = nullptr;
    EntryHandle handle_;
};

struct AnimationEvent {
    EventType type = EventType::Start;
    TrackEntry entry;
    // Keyed events only: the event, the key's animation time and its values.
    const EventData* event = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string_view stringValue;
};

}  // namespace Brindlo::Engine::Skeletal
