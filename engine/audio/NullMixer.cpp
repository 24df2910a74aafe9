// The headless mixer: a ledger of voices timed on the engine's real-time clock.
#include <algorithm>
#include <limits>

#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioClip.h"

namespace Brindlo::Engine {
namespace {
// Frame times are sums of float deltas; a clip must end in the frame its length says.
constexpr double TimeEpsilon = 1e-5;
// As the end of a pause, infinity marks one that is still going on.
constexpr double Open = std::numeric_limits<double>::infinity();

bool IsPaused(const NullMixer::Sound& s) { return !s.pauses.empty() && s.pauses.back().to == Open; }

// Infinite while a pause is open, so Settle asks IsPaused before using the total.
double PausedTotal(const NullMixer::Sound& s) {
    double total = 0;
    for (auto& p : s.pauses) total += p.to - p.from;
    return total;
}
}  // namespace

NullMixer::NullMixer(const Clock& clock) : clock_(&clock) {}

NullMixer* NullMixer::Of(Engine& engine) { return dynamic_cast<NullMixer*>(&Audio::Of(engine).GetMixer()); }

// The mixer's own time, which stands still during PauseAll. Paused at 20 and resumed at 25, it
// reads 21 when the clock says 26. Starts, pauses and ends are all kept in this time, so a global
// pause needs no change to single sounds.
double NullMixer::Now() const { return (pausedAll_ ? pausedAllAt_ : clock_->unscaledTime) - pausedAllFor_; }

void NullMixer::End(Sound& sound, Ending ending, double at) const {
    // An open pause is closed at the end of the sound, which keeps its paused total finite.
    if (IsPaused(sound)) sound.pauses.back().to = at;
    sound.ending = ending;
    sound.end = at;
}

NullMixer::Sound* NullMixer::Find(VoiceId voice) const {
    // The binary search needs the ledger sorted by voice id. It is, because ids only grow, new
    // sounds go to the back, and trimming keeps the order.
    auto it = std::lower_bound(sounds_.begin(), sounds_.end(), voice,
                               [](const Sound& s, VoiceId v) { return s.voice < v; });
    return it != sounds_.end() && it->voice == voice ? &*it : nullptr;
}

// Brings the ledger up to date when it is used, so queries call it first and are right without a
// per-frame update.
void NullMixer::Settle() const {
    const double now = Now();
    std::erase_if(live_, [&](VoiceId voice) {
        Sound* found = Find(voice);
        if (!found || found->ending != Ending::Playing) return true;
        Sound& s = *found;
        if (s.loop || IsPaused(s)) return false;
        // Started at 10, 3 seconds long and paused for 2, a sound is due at 15. That time is
        // recorded as its end, even if it is noticed later.
        double due = s.start + s.length + PausedTotal(s);
        if (now + TimeEpsilon < due) return false;
        End(s, Ending::Finished, due);
        return true;
    });
}

NullMixer::Sound* NullMixer::Live(VoiceId voice) const {
    Settle();
    Sound* s = voice == 0 ? nullptr : Find(voice);
    return s && s->ending == Ending::Playing ? s : nullptr;
}

void NullMixer::Trim() {
    // Oldest ended sounds first; one still playing stays, however old.
    while (sounds_.size() > LedgerLimit) {
        auto ended = std::find_if(sounds_.begin(), sounds_.end(),
                                  [](const Sound& s) { return s.ending != Ending::Playing; });
        // With nothing but playing sounds, the ledger is allowed to grow past its limit.
        if (ended == sounds_.end()) return;
        sounds_.erase(ended);
    }
}

VoiceId NullMixer::Play(const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip.Readable()) return 0;  // as a device that fails to load the file
    Settle();
    const double now = Now();
    // Only one music sound plays at a time. The old one is just marked as ended here, since
    // removing it from live_ would disturb the loop; the Settle below does that. Find cannot
    // return null, as the Settle above dropped ids no longer in the ledger.
    if (settings.bus == AudioBus::Music)
        for (VoiceId playing : live_)
            if (Sound& m = *Find(playing); m.bus == AudioBus::Music) End(m, Ending::Replaced, now);
    Settle();  // a replaced sound leaves the live list before the ledger is trimmed
    Sound s;
    s.voice = ++lastVoice_;
    s.clip = clip.Path();
    s.bus = settings.bus;
    s.loop = settings.loop;
    s.volume = s.lastVolume = settings.volume;
    s.length = clip.Header().seconds;
    s.start = now;
    sounds_.push_back(std::move(s));
    live_.push_back(lastVoice_);
    Trim();
    return lastVoice_;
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
    // The raw clock, not Now(), because Now() subtracts pausedAllFor_ itself.
    pausedAllAt_ = clock_->unscaledTime;
}

void NullMixer::ResumeAll() {
    if (!pausedAll_) return;
    pausedAllFor_ += clock_->unscaledTime - pausedAllAt_;
    pausedAll_ = false;
}

// Hands out the ledger itself, which a later Play may extend or trim; SoundsOf and Playing return
// copies.
const std::deque<NullMixer::Sound>& NullMixer::Sounds() const {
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
    for (VoiceId voice : live_) out.push_back(*Find(voice));
    return out;
}

}  // namespace Brindlo::Engine
