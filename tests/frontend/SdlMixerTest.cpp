// Every shipped sound loads and starts in SDL_mixer: music streams as Ogg
// Vorbis, effects as WAV chunks. SDL's dummy driver stands in for a device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "frontend/sdl/SdlMixer.h"
#include "platform/engine/audio/AudioClip.h"

namespace Brindlo::Frontend {
namespace {

TEST(SdlMixer, StartsEveryShippedSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    auto mixer = SdlMixer::Open(&why);
    ASSERT_TRUE(mixer) << why;
    int sounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KESTRUN_RESOURCES) / "Sound")) {
        const auto& file = entry.path();
        Engine::AudioClip clip("Sound/" + file.stem().string(), file, Engine::ReadAudioHeader(file));
        ASSERT_TRUE(clip.Readable()) << file.filename();
        Engine::VoiceSettings settings;
        settings.bus = file.extension() == ".ogg" ? Engine::AudioBus::Music : Engine::AudioBus::Effects;
        Engine::VoiceId voice = mixer->Play(clip, settings);
        EXPECT_NE(voice, 0u) << file.filename() << " does not play";
        EXPECT_TRUE(mixer->IsSounding(voice)) << file.filename();
        mixer->Stop(voice);
        ++sounds;
    }
    EXPECT_GT(sounds, 0);
}

}  // namespace
}  // namespace Brindlo::Frontend
