/*
 * Plays clips through the mixer held by the engine's audio service, as one main voice that Play
 * replaces and one-shot voices that may overlap. Starting a voice has the service track the
 * source; the service then calls Settle, which drops voices that no longer sound and says whether
 * any remain. One pause flag covers all voices together. A voice id of 0 means there is no voice.
 */
#include <algorithm>
#include <cmath>

#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Log.h"

namespace Brindlo::Engine {
namespace {
float Limit(float volume) { return volume > 0 ? (volume < 1 ? volume : 1) : 0; }  // NaN reads as silence
}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& t) {
    t.Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume_)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("bus", &AudioSource::bus);
    t.Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("SetVolume", &AudioSource::SetVolume);
}

Mixer* AudioSource::CurrentMixer() const {
    // Looks the service up without creating it, so stopping or querying a source does not bring
    // audio into being; Start and Play use Audio::Of, which does.
    Audio* audio = Audio::Find(GetEngine());
    return audio ? &audio->GetMixer() : nullptr;
}

// Active by its own flags and its parents', so a parent may start a child's
// sound while the parent's activation has not reached the child yet.
bool AudioSource::CanPlay() const {
    if (IsDestroyed() || !Enabled()) return false;
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
        if (!o->ActiveSelf() || o->IsDestroyed()) return false;
    return true;
}

float AudioSource::Volume() const { return Limit(volume_); }  // content may have asked for more

void AudioSource::SetVolume(float volume) {
    volume_ = Limit(volume);
    Mixer* mixer = CurrentMixer();
    if (!mixer) return;
    if (main_.id) mixer->SetVolume(main_.id, volume_);
    // Each one-shot keeps its own scale, so its loudness follows the source. With scale 1.5,
    // volume 0.5 plays at 0.75, and volume 0.8 would give 1.2 and is held at 1.
    for (auto& v : oneShots_) mixer->SetVolume(v.id, Limit(volume_ * v.scale));
}

VoiceId AudioSource::Start(const AudioClip& c, float volume, bool looping) {
    Audio& audio = Audio::Of(GetEngine());
    VoiceId id = audio.GetMixer().Play(c, {volume, looping, bus});
    // With id 0 the mixer started nothing, so there is nothing to track.
    if (id) audio.Track(*this);
    return id;
}

void AudioSource::Play() {
    if (!CanPlay()) {
        Log::Warning("audio source on '" + Owner().Name() + "' cannot play: it is disabled or inactive");
        return;
    }
    Mixer& mixer = Audio::Of(GetEngine()).GetMixer();
    if (main_.id) mixer.Stop(main_.id);
    main_ = {};
    // The pause flag is shared, so starting the main voice also ends the pause for waiting
    // one-shots; otherwise they would stay paused with the flag cleared.
    if (paused_) {
        paused_ = false;
        for (auto& v : oneShots_) mixer.Resume(v.id);
    }
    // Without a clip, Play still stops the former main voice and ends a pause.
    if (!clip) return;
    main_.id = Start(*clip, Volume(), loop);
    main_.length = clip->Header().seconds;
    main_.loop = loop;
    main_.start = mixer.Now();
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (!CanPlay()) {
        Log::Warning("audio source on '" + Owner().Name() + "' cannot play: it is disabled or inactive");
        return;
    }
    Voice v;
    v.scale = volumeScale;
    v.id = Start(*oneShot, Limit(Volume() * volumeScale), false);
    if (!v.id) return;
    if (paused_) Audio::Of(GetEngine()).GetMixer().Pause(v.id);  // waits for UnPause with the rest
    oneShots_.push_back(v);
}

void AudioSource::Stop() {
    if (Mixer* mixer = CurrentMixer()) {
        if (main_.id) mixer->Stop(main_.id);
        for (auto& v : oneShots_) mixer->Stop(v.id);
    }
    // Done even without a mixer, so no stale ids or pause flag stay behind.
    Forget();
}

void AudioSource::Forget() {
    main_ = {};
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    // IsPlaying is true only when there is a mixer, which is why the pointer below is used
    // unchecked.
    if (paused_ || !IsPlaying()) return;
    Mixer* mixer = CurrentMixer();
    paused_ = true;
    pausedAt_ = mixer->Now();
    if (main_.id) mixer->Pause(main_.id);
    for (auto& v : oneShots_) mixer->Pause(v.id);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Mixer* mixer = CurrentMixer();
    if (!mixer) return;
    // Started at 10, paused at 12 and resumed at 15, the voice has 3 seconds of pause; at 16, Time
    // gives 16 - 10 - 3 = 3.
    main_.pausedFor += mixer->Now() - pausedAt_;
    if (main_.id) mixer->Resume(main_.id);
    for (auto& v : oneShots_) mixer->Resume(v.id);
}

bool AudioSource::IsPlaying() const {
    if (paused_) return false;
    Mixer* mixer = CurrentMixer();
    if (!mixer) return false;
    if (main_.id && mixer->IsSounding(main_.id)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Voice& v) { return mixer->IsSounding(v.id); });
}

float AudioSource::Time() const {
    Mixer* mixer = CurrentMixer();
    if (!mixer || !main_.id || !mixer->IsSounding(main_.id) || main_.length <= 0) return 0;
    double at = (paused_ ? pausedAt_ : mixer->Now()) - main_.start - main_.pausedFor;
    // A looping clip of 2.5 seconds that has played for 6 is at position 1.
    if (main_.loop) at = std::fmod(at, main_.length);
    return static_cast<float>(std::clamp(at, 0.0, main_.length));
}

// Relies on the mixer reporting a paused voice as sounding, as NullMixer does; otherwise paused
// voices would be dropped here and UnPause would have nothing to resume.
bool AudioSource::Settle() {
    Mixer* mixer = CurrentMixer();
    if (!mixer) {
        Forget();
        return false;
    }
    if (main_.id && !mixer->IsSounding(main_.id)) main_ = {};
    std::erase_if(oneShots_, [&](const Voice& v) { return !mixer->IsSounding(v.id); });
    if (!main_.id && oneShots_.empty()) {
        paused_ = false;
        return false;
    }
    return true;
}

void AudioSource::OnEnable() {
    // A parent may have started the sound before this activation arrived, and playing again would
    // restart it.
    if (playOnAwake && clip && !IsPlaying()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace Brindlo::Engine
