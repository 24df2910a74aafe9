/*
 * Plays effects on SDL_mixer channels and music on its single stream, both addressed by voice ids.
 * Play hands out an id and records it in the slot of the channel or stream it used; the other
 * voice methods find that slot again through IsMusic and ChannelOf, and do nothing for an id no
 * slot holds. Pausing has two layers, a flag on each slot and pausedAll_ over them all, and a
 * voice is heard only when neither is set. The clock behind Now stands still while everything is
 * paused.
 */
#include "frontend/sdl/SdlMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Log.h"

namespace Brindlo::Frontend {
namespace {
constexpr int Frequency = 44100;
constexpr int OutputChannels = 2;
constexpr int BufferFrames = 1024;  // ~23 ms: short enough for taps, long enough not to crackle
constexpr int FirstChannels = 16;

// Out-of-range volumes are clamped, and NaN fails the first comparison and becomes 0. A volume of
// 0.5 gives 64.
int MixVolume(float volume) {
    float v = volume > 0 ? (volume < 1 ? volume : 1) : 0;
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

std::string Reason() { return Mix_GetError(); }
}  // namespace

// Each failure undoes the steps before it, so a failed call leaves SDL's audio as it was found.
std::unique_ptr<SdlMixer> SdlMixer::Open(std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return std::unique_ptr<SdlMixer>();
    };
    bool ownsAudio = false;
    // Ownership is noted only when the subsystem is started here, so that closing the mixer does
    // not shut down audio that something else started.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail(std::string("SDL audio: ") + SDL_GetError());
        ownsAudio = true;
    }
    if (!(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG))
        Engine::Log::Warning("SDL_mixer has no Ogg Vorbis support (" + Reason() + "); only WAV clips will sound");
    if (Mix_OpenAudio(Frequency, MIX_DEFAULT_FORMAT, OutputChannels, BufferFrames) != 0) {
        // The reason is copied before Mix_Quit, which could replace SDL's error text.
        std::string why = "SDL_mixer: " + Reason();
        Mix_Quit();
        if (ownsAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(why);
    }
    return std::unique_ptr<SdlMixer>(new SdlMixer(ownsAudio));
}

SdlMixer::SdlMixer(bool ownsAudio) : ownsAudio_(ownsAudio) {
    // Sized by what SDL_mixer really allocated, because an index in channels_ is the channel
    // number.
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(FirstChannels)));
}

SdlMixer::~SdlMixer() {
    // Halted first: SDL_mixer must not be reading a chunk or stream as it is freed.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // Chunks and streams are freed while the output is still open, and the audio subsystem goes
    // last because SDL_mixer runs on it.
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [file, stream] : streams_)
        if (stream) Mix_FreeMusic(stream);
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Loads on the first request for a file and afterwards returns the stored result, null included.
// Chunks stay until the destructor, so a channel never plays one that has been freed.
Mix_Chunk* SdlMixer::Chunk(const Engine::AudioClip& clip) {
    const std::string file = clip.File().string();
    auto [it, added] = chunks_.try_emplace(file, nullptr);
    if (added) {
        it->second = Mix_LoadWAV(file.c_str());
        if (!it->second) Engine::Log::Error("cannot load sound \"" + clip.Path() + "\": " + Reason());
    }
    return it->second;
}

Mix_Music* SdlMixer::Music(const Engine::AudioClip& clip) {
    const std::string file = clip.File().string();
    auto [it, added] = streams_.try_emplace(file, nullptr);
    if (added) {
        it->second = Mix_LoadMUS(file.c_str());
        if (!it->second) Engine::Log::Error("cannot open music \"" + clip.Path() + "\": " + Reason());
    }
    return it->second;
}

int SdlMixer::FreeChannel() {
    int channel = Mix_GroupAvailable(-1);  // paused channels count as busy
    if (channel >= 0) return channel;
    const int had = static_cast<int>(channels_.size());
    // Channels grow by doubling: with 16 busy, 32 are requested and channel 16, the first new one,
    // is returned. If the count did not grow, the result is -1.
    const int now = Mix_AllocateChannels(had * 2);
    channels_.resize(static_cast<std::size_t>(now));
    return now > had ? had : -1;
}

int SdlMixer::ChannelOf(Engine::VoiceId voice) const {
    // Empty slots hold voice 0, so without this test id 0 would match an idle channel.
    if (voice == 0) return -1;
    for (std::size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c].voice == voice) return static_cast<int>(c);
    return -1;
}

bool SdlMixer::IsMusic(Engine::VoiceId voice) const { return voice != 0 && voice == music_.voice; }

// Returns 0 when nothing was started. An id taken by a failed start is not reused, so ids can skip
// numbers.
Engine::VoiceId SdlMixer::Play(const Engine::AudioClip& clip, const Engine::VoiceSettings& settings) {
    if (!clip.Readable()) return 0;
    const Engine::VoiceId voice = nextVoice_++;
    if (settings.bus == Engine::AudioBus::Music) {
        Mix_Music* stream = Music(clip);
        if (!stream) return 0;
        Mix_VolumeMusic(MixVolume(settings.volume));  // before it starts, so no moment is heard at the old level
        if (Mix_PlayMusic(stream, settings.loop ? -1 : 0) != 0) {
            Engine::Log::Error("cannot play music \"" + clip.Path() + "\": " + Reason());
            return 0;
        }
        // A voice started during PauseAll is held at once, but its slot is not marked paused, so
        // ResumeAll lets it go.
        if (pausedAll_) Mix_PauseMusic();
        // Replaces the previous music's id, which from now on matches no slot.
        music_ = {voice, false};
        return voice;
    }
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    const int channel = FreeChannel();
    if (channel < 0) {
        Engine::Log::Error("no free sound channel for \"" + clip.Path() + "\"");
        return 0;
    }
    // A channel keeps the volume of its last sound, so it is set for every new one.
    Mix_Volume(channel, MixVolume(settings.volume));
    if (Mix_PlayChannel(channel, chunk, settings.loop ? -1 : 0) < 0) {
        Engine::Log::Error("cannot play sound \"" + clip.Path() + "\": " + Reason());
        return 0;
    }
    if (pausedAll_) Mix_Pause(channel);
    channels_[static_cast<std::size_t>(channel)] = {voice, false};
    return voice;
}

void SdlMixer::Stop(Engine::VoiceId voice) {
    if (IsMusic(voice)) {
        Mix_HaltMusic();
        music_ = {};
    } else if (int c = ChannelOf(voice); c >= 0) {
        Mix_HaltChannel(c);
        channels_[static_cast<std::size_t>(c)] = {};
    }
}

// The flag is recorded even during PauseAll, when the voice is already silent, so that ResumeAll
// knows to leave it paused.
void SdlMixer::Pause(Engine::VoiceId voice) {
    if (IsMusic(voice)) {
        music_.paused = true;
        if (!pausedAll_) Mix_PauseMusic();
    } else if (int c = ChannelOf(voice); c >= 0) {
        channels_[static_cast<std::size_t>(c)].paused = true;
        if (!pausedAll_) Mix_Pause(c);
    }
}

// During PauseAll only the flag is cleared; the sound itself waits for ResumeAll.
void SdlMixer::Resume(Engine::VoiceId voice) {
    if (IsMusic(voice)) {
        music_.paused = false;
        if (!pausedAll_) Mix_ResumeMusic();
    } else if (int c = ChannelOf(voice); c >= 0) {
        channels_[static_cast<std::size_t>(c)].paused = false;
        if (!pausedAll_) Mix_Resume(c);
    }
}

void SdlMixer::SetVolume(Engine::VoiceId voice, float volume) {
    if (IsMusic(voice)) Mix_VolumeMusic(MixVolume(volume));
    else if (int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixVolume(volume));
}

// A slot keeps its id after the sound ends, so finding the slot is not enough and SDL_mixer is
// asked as well.
bool SdlMixer::IsSounding(Engine::VoiceId voice) const {
    if (IsMusic(voice)) return Mix_PlayingMusic() != 0;  // paused counts as playing
    int c = ChannelOf(voice);
    return c >= 0 && Mix_Playing(c) != 0;
}

void SdlMixer::PauseAll() {
    // A second call must not move pausedAt_, or the time already spent paused would count as
    // running.
    if (pausedAll_) return;
    pausedAll_ = true;
    pausedAt_ = Clock::now();
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlMixer::ResumeAll() {
    if (!pausedAll_) return;
    pausedAll_ = false;
    pausedFor_ += std::chrono::duration<double>(Clock::now() - pausedAt_).count();
    // Voices paused one by one stay paused.
    for (std::size_t c = 0; c < channels_.size(); ++c)
        if (channels_[c].voice && !channels_[c].paused) Mix_Resume(static_cast<int>(c));
    if (music_.voice && !music_.paused) Mix_ResumeMusic();
}

// Seconds since opening, less the time spent in PauseAll. Paused at 10 and resumed at 15, it reads
// 10 throughout the pause and 15 when 20 seconds have passed.
double SdlMixer::Now() const {
    auto until = pausedAll_ ? pausedAt_ : Clock::now();
    return std::chrono::duration<double>(until - opened_).count() - pausedFor_;
}

}  // namespace Brindlo::Frontend
