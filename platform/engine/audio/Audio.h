#pragma once
// Audio: clips named by resource path, sources on scene objects, and the mixer
// behind them that the front end provides (docs/audio.md).
//
//   auto& audio = Audio::Install(engine, SdlMixer::Open());   // front end, at start-up
//   source.clip = Audio::Of(engine).Clip("Sounds/ding");
//   source.Play();
//
// Headless runs need no set-up: the first use gets a NullMixer that keeps time
// on the engine's clock and records what would have sounded.
//
// Sources follow the mixer's clock, which runs in real time: the game's time
// scale never slows, stops or speeds up a sound.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Reflection.h"
#include "platform/engine/core/Time.h"

namespace Brindlo::Engine {

// ---- clips ----------------------------------------------------------------------

// A sound file of the content and what its header says (AudioClip.h).
class AudioClip;

// The value content and game code hold for a clip. Cheap to copy; two refs are
// equal when they name the same resource path (empty refs are equal too).
class AudioClipRef {
public:
    AudioClipRef() = default;
    explicit AudioClipRef(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

    const AudioClip* Get() const { return clip_.get(); }
    const AudioClip* operator->() const { return clip_.get(); }
    const AudioClip& operator*() const { return *clip_; }
    explicit operator bool() const { return clip_ != nullptr; }
    const std::string& Path() const;
    float Length() const;  // seconds; 0 for no clip

    friend bool operator==(const AudioClipRef& a, const AudioClipRef& b) { return a.Path() == b.Path(); }

private:
    std::shared_ptr<const AudioClip> clip_;
};

// Content names a clip by its resource path, with or without its extension
// ("Sounds/ding" finds Sounds/ding.ogg or Sounds/ding.wav); null or "" is no clip.
// A missing or unreadable file is reported as a content error (once per path)
// and loads as a silent zero-length clip, so the rest of the template still loads.
template <>
struct FieldCodec<AudioClipRef> {
    static constexpr std::string_view kind = "audio clip";
    static void Read(const Json& j, AudioClipRef& out, LoadContext& ctx, const std::string& path);
};

// ---- the mixer contract -----------------------------------------------------------

// Music streams from its file, one stream at a time: starting a second one ends
// the first. Effects are decoded once and mixed on channels, as many as needed.
enum class AudioBus : std::uint8_t { Effects, Music };

template <>
struct EnumTraits<AudioBus> {
    static constexpr std::array<EnumEntry, 2> entries{{{"Effects", 0}, {"Music", 1}}};
};

// One playing of a clip on the mixer. 0 is "no voice".
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1;  // 0..1, already limited by the source
    bool loop = false;
    AudioBus bus = AudioBus::Effects;
};

// What the front end implements. Main thread only. Calls with a voice that has
// ended, or with 0, are no-ops.
class Mixer {
public:
    virtual ~Mixer() = default;

    // Starts the clip from its beginning; 0 when it cannot sound (unreadable
    // file, no device). A voice paused with PauseAll starts paused too.
    virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Until it ends by itself, is stopped, or loses the music stream to another
    // voice. A paused voice is still sounding.
    virtual bool IsSounding(VoiceId voice) const = 0;

    // Everything at once (the front end pauses on focus loss). Voices paused one
    // by one stay paused after ResumeAll.
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    virtual bool IsPausedAll() const = 0;

    // Seconds on the mixer's clock: real time that stands still while all is paused.
    virtual double Now() const = 0;
    // Once a frame, before the sources are brought up to date.
    virtual void Update() {}
};

// The headless mixer: nothing is heard; every voice is recorded with its clip,
// volume, loop and its start and end on the engine's real-time clock, so tests
// can tell what sounded when. Ends come from the clip lengths in the headers.
// The ledger is bounded: the newest LedgerLimit sounds are kept, and any older
// one while it still plays, so a long run holds its memory steady.
class NullMixer final : public Mixer {
public:
    enum class Ending : std::uint8_t { Playing, Finished, Stopped, Replaced };
    struct PausedSpan {
        double from;
        double to;  // infinity while still paused
    };
    struct Sound {
        VoiceId voice = 0;
        std::string clip;  // resource path
        AudioBus bus = AudioBus::Effects;
        bool loop = false;
        float volume = 1;      // when it started
        float lastVolume = 1;  // after every change since
        double length = 0;
        double start = 0;
        double end = 0;  // valid once ending != Playing
        Ending ending = Ending::Playing;
        std::vector<PausedSpan> pauses;
    };

    static constexpr std::size_t LedgerLimit = 512;

    explicit NullMixer(const Clock& clock);

    // The engine's mixer when it is a NullMixer (headless), else null.
    static NullMixer* Of(Engine& engine);

    // The ledger in the order started; ends that are due by now are filled in.
    const std::deque<Sound>& Sounds() const;
    // The sounds of one clip, in the order started.
    std::vector<Sound> SoundsOf(std::string_view clipPath) const;
    // The sounds still playing (paused ones included).
    std::vector<Sound> Playing() const;

    VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsSounding(VoiceId voice) const override;
    void PauseAll() override;
    void ResumeAll() override;
    bool IsPausedAll() const override { return pausedAll_; }
    double Now() const override;

private:
    Sound* Live(VoiceId voice) const;
    Sound* Find(VoiceId voice) const;
    void Settle() const;
    void End(Sound& sound, Ending ending, double at) const;
    void Trim();

    const Clock* clock_;
    mutable std::deque<Sound> sounds_;  // by voice, ascending
    mutable std::vector<VoiceId> live_;  // the sounds still playing
    VoiceId lastVoice_ = 0;
    bool pausedAll_ = false;
    double pausedAllAt_ = 0;
    double pausedAllFor_ = 0;
};

// ---- sources ----------------------------------------------------------------------

// Plays clips from a scene object. The volume is limited to 0..1, so a request
// for 1.3 plays at full volume. Deactivating or destroying the object stops it.
class AudioSource : public Component {
public:
    AudioClipRef clip;
    bool loop = false;        // read when Play starts the clip
    bool playOnAwake = true;  // plays `clip` each time the source is enabled
    AudioBus bus = AudioBus::Effects;

    float Volume() const;
    void SetVolume(float volume);

    // From the beginning of `clip`, also after Pause; a clip already playing restarts.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // An extra playing of `oneShot` at Volume() * volumeScale; Stop, Pause and
    // UnPause reach it too, a later Play does not end it.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

    // Something of this source is sounding and it is not paused.
    bool IsPlaying() const;
    bool IsPaused() const { return paused_; }
    // Seconds into the clip that Play started; 0 once it has ended or was stopped.
    float Time() const;

    static void Describe(TypeBuilder<AudioSource>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Audio;
    struct Voice {
        VoiceId id = 0;
        float scale = 1;  // of a one-shot
        double length = 0;
        bool loop = false;
        double start = 0;
        double pausedFor = 0;
    };
    bool CanPlay() const;
    Mixer* CurrentMixer() const;
    VoiceId Start(const AudioClip& c, float volume, bool looping);
    // Forgets voices that have ended; true while any is left.
    bool Settle();
    void Forget();

    float volume_ = 1;
    bool paused_ = false;
    double pausedAt_ = 0;
    Voice main_;
    std::vector<Voice> oneShots_;
};

// ---- the engine's audio -----------------------------------------------------------

// One per engine: the mixer, the clip cache and the sources that have voices.
class Audio {
public:
    Audio(Engine& engine, std::unique_ptr<Mixer> mixer);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The engine's audio, made with a NullMixer on first use when the front end
    // has installed none. Safe to call at any time, also inside a frame.
    static Audio& Of(Engine& engine);
    static Audio* Find(const Engine& engine);
    // At start-up, outside a frame: puts `mixer` in (voices on the previous one
    // are stopped) and adds the AudioSystem. A null mixer means a NullMixer.
    static Audio& Install(Engine& engine, std::unique_ptr<Mixer> mixer);

    Mixer& GetMixer() { return *mixer_; }
    const Mixer& GetMixer() const { return *mixer_; }

    // The clip behind a resource path, cached by path. A missing or unreadable
    // file is reported once, naming `file` and `fieldPath` when given.
    AudioClipRef Clip(std::string_view resourcePath, std::string_view file = {}, std::string_view fieldPath = {});

    // Brings the mixer and every source up to date (the AudioSystem, once a frame).
    void Update();

private:
    friend class AudioSource;
    void Track(AudioSource& source);

    Engine* engine_;
    std::unique_ptr<Mixer> mixer_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
    std::vector<Ref<AudioSource>> sources_;
};

// Runs Audio::Update at FramePhase::Late, after routines and animation have
// started and stopped this frame's sounds.
class AudioSystem final : public FrameSystem {
public:
    void Tick(Engine& engine) override;
};

// Makes AudioSource known to content. Calling it again changes nothing.
void RegisterAudioTypes(TypeRegistry& types);

}  // namespace Brindlo::Engine
