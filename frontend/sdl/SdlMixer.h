#pragma once
// The engine's Mixer on SDL_mixer (OGG and WAV). Music streams from its file
// through Mix_Music, one stream at a time; effects are decoded once into
// Mix_Chunks, cached by file, and mixed on channels, more of which are
// allocated when all are busy. Volumes 0..1 map to SDL_mixer's 0..128.
//
//   std::string why;
//   auto mixer = SdlMixer::Open(&why);
//   if (!mixer) Log::Warning("no sound: " + why);  // Install(nullptr) keeps a NullMixer
//   Engine::Audio::Install(engine, std::move(mixer));
//   ...on focus loss: Engine::Audio::Of(engine).GetMixer().PauseAll(), and ResumeAll() on return.
//
// One per process: SDL_mixer has a single output. Main thread only. It must be
// gone before SDL_Quit: destroy the engine first, or Install(engine, nullptr).
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Brindlo::Frontend {

class SdlMixer final : public Engine::Mixer {
public:
    // Starts SDL's audio (if the front end has not) and opens the output.
    // Null, with the reason in `error`, when there is no device to open.
    static std::unique_ptr<SdlMixer> Open(std::string* error = nullptr);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    Engine::VoiceId Play(const Engine::AudioClip& clip, const Engine::VoiceSettings& settings) override;
    void Stop(Engine::VoiceId voice) override;
    void Pause(Engine::VoiceId voice) override;
    void Resume(Engine::VoiceId voice) override;
    void SetVolume(Engine::VoiceId voice, float volume) override;
    bool IsSounding(Engine::VoiceId voice) const override;
    void PauseAll() override;
    void ResumeAll() override;
    bool IsPausedAll() const override { return pausedAll_; }
    double Now() const override;

private:
    using Clock = std::chrono::steady_clock;
    // What plays on one SDL_mixer channel, or on the music stream.
    struct Slot {
        Engine::VoiceId voice = 0;
        bool paused = false;  // by Pause, as against PauseAll
    };

    explicit SdlMixer(bool ownsAudio);
    Mix_Chunk* Chunk(const Engine::AudioClip& clip);
    Mix_Music* Music(const Engine::AudioClip& clip);
    int FreeChannel();
    int ChannelOf(Engine::VoiceId voice) const;  // -1: not on a channel
    bool IsMusic(Engine::VoiceId voice) const;

    bool ownsAudio_;
    std::vector<Slot> channels_;
    Slot music_;
    Engine::VoiceId nextVoice_ = 1;
    // Null entries remember files that failed to load, so each is reported once.
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_map<std::string, Mix_Music*> streams_;
    Clock::time_point opened_ = Clock::now();
    double pausedFor_ = 0;
    Clock::time_point pausedAt_{};
    bool pausedAll_ = false;
};

}  // namespace Brindlo::Frontend
