// The headless mixer: a ledger of voices timed on the engine's real-time clock.
#include <algorithm>
#include <limits>

#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioClip.h"

namespace Brindlo::Engine {
namespace {
// Frame times are sums of float deltas; a clip must end in the frame its length says.
constexpr double TimeEpsilon = 1e-5;
constexpr double Open = std::numeric_limits<double>::infinity();

bool IsPaused(const NullMixer::Sound& s) { return !s.pauses.empty() && s.pauses.back().to == Open; }

double PausedTotal(const NullMixer::Sound& s) {
    double total = 0;
    for (auto& p : s.pauses) total += p.to - p.from;
    return total;
}
}  // namespace

NullMixer::NullMixer(const Clock& clock) : clock_(&clock) {}

NullMixer* NullMixer::Of(Engine& engine) { return dynamic_cast<NullMixer*>(&Audio::Of(engine).GetMixer()); }

double NullMixer::Now() const { return (pausedAll_ ? pausedAllAt_ : clock_->unscaledTime) - pausedAllFor_; }

void NullMixer::End(Sound& sound, Ending ending, double at) const {
    if (IsPaused(sound)) sound.pauses.back().to = at;
    sound.ending = ending;
    sound.end = at;
}

void NullMixer::Settle() const {
    const double now = Now();
    std::erase_if(live_, [&](std::size_t index) {
        Sound& s = sounds_[index];
        if (s.ending != Ending::Playing) return true;
        if (s.loop || IsPaused(s)) return false;
        double due = s.start + s.length + PausedTotal(s);
        if (now + TimeEpsilon < due) return false;
        End(s, Ending::Finished, due);
        return true;
    });
}

NullMixer::Sound* NullMixer::Live(VoiceId voice) const {
    Settle();
    if (voice == 0 || voice > sounds_.size()) return nullptr;
    Sound& s = sounds_[voice - 1];
    return s.ending == Ending::Playing ? &s : nullptr;
}

VoiceId NullMixer::Play(const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip.Readable()) return 0;  // as a device that fails to load the file
    Settle();
    const double now = Now();
    if (settings.bus == AudioBus::Music)
        for (std::size_t index : live_)
            if (sounds_[index].bus == AudioBus::Music) End(sounds_[index], Ending::Replaced, now);
    Sound s;
    s.voice = sounds_.size() + 1;
    s.clip = clip.Path();
    s.bus = settings.bus;
    s.loop = settings.loop;
    s.volume = s.lastVolume = settings.volume;
    s.length = clip.Header().seconds;
    s.start = now;
    sounds_.push_back(std::move(s));
    live_.push_back(sounds_.size() - 1);
    return sounds_.back().voice;
}

void NullMixer::Stop(VoiceId voice) {
    if (Sound* s = Live(voice)) End(*s, Ending::Stopped, Now());
}

void NullMixer::Pause(VoiceId voice) {
    if (Sound* s = Live(voice); s && !IsPaused(*s)) s->pauses.push_back({Now(), Open});
}

void NullMixer::Resume(VoiceId voice) {
    if (Sound* s = Live(voice); s && IsPaused(*s)) s->pauses.back().to = Now();
}

void NullMixer::SetVolume(VoiceId voice, float volume) {
    if (Sound* s = Live(voice)) s->lastVolume = volume;
}

bool NullMixer::IsSounding(VoiceId voice) const { return Live(voice) != nullptr; }

void NullMixer::PauseAll() {
    if (pausedAll_) return;
    Settle();
    pausedAll_ = true;
    pausedAllAt_ = clock_->unscaledTime;
}

void NullMixer::ResumeAll() {
    if (!pausedAll_) return;
    pausedAllFor_ += clock_->unscaledTime - pausedAllAt_;
    pausedAll_ = false;
}

const std::vector<NullMixer::Sound>& NullMixer::Sounds() const {
    Settle();
    return sounds_;
}

std::vector<NullMixer::Sound> NullMixer::SoundsOf(std::string_view clipPath) const {
    std::vector<Sound> out;
    for (auto& s : Sounds())
        if (s.clip == clipPath) out.push_back(s);
    return out;
}

std::vector<NullMixer::Sound> NullMixer::Playing() const {
    Settle();
    std::vector<Sound> out;
    for (std::size_t index : live_) out.push_back(sounds_[index]);
    return out;
}

}  // namespace Brindlo::Engine
