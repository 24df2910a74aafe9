#pragma once
// The game's music and sound effects. Music runs on one source and is repeated
// by a routine that waits out each clip in real time; effects run on a pool of
// sources that grows on demand. The two saved switches are read at creation and
// changed by the settings popup. While a full-screen ad is on screen the music
// is paused and music requests are dropped; when the ad is gone it starts again.
#include <optional>
#include <vector>

#include "Scripts/Events/GameEvents.h"
#include "Scripts/Events/Subscriptions.h"
#include "platform/engine.h"
#include "platform/engine/audio/Audio.h"

namespace Brindlo::Kestrun {

class SoundController : public Engine::Component {
public:
    using AudioClip = Engine::AudioClipRef;
    using AudioSource = Engine::AudioSource;

    static Engine::Ref<SoundController> instance;
    // The effect and music switches of the running engine's session; on until
    // a controller reads the saved ones at its creation.
    static bool& IsSound();
    static bool& IsMusic();

    Engine::Ref<AudioSource> bgSoundSource;
    std::vector<AudioClip> Listbg;  // the first is the main theme
    AudioClip Button;
    AudioClip LevelSuccess;
    AudioClip StageSuccess;
    AudioClip StageFail;
    AudioClip Ding;
    std::vector<Engine::Ref<AudioSource>> audioSources;     // the effect pool; only grows
    std::vector<Engine::Ref<AudioSource>> ListSourceLooop;  // authored looping sources
    FullscreenAdsShownEvent* adsShownEvent = nullptr;
    FullscreenAdsHiddenEvent* adsHiddenEvent = nullptr;
    bool isShowingFullscreenAds = false;

    // Effects: nothing while IsSound is off (StopSFX excepted).
    void PlayRandomSfx(const AudioClip& clip, float volume);
    void PlayRandomSfx(const AudioClip& clips);
    void PlayRandomSfx(const std::vector<AudioClip>& clips);
    void PlaySfxFromList(const AudioClip& clip, float volume);
    void PlaySfxIfExist(const AudioClip& clips, float volume);
    void PlaySfxIfExist(const std::vector<AudioClip>& clips);
    void StopSFX(const AudioClip& clip);
    AudioSource* GetSfxSource();

    // Music.
    void PlayMusicBg(const AudioClip& value, float volume);
    void PlayMusicBg(const std::vector<AudioClip>& value);
    Engine::Routine PlayMusic(AudioClip value);
    Engine::Routine PlayMusic(AudioClip value, float volume);
    float PlayRandomBgMusic(const AudioClip& value);
    float PlayRandomBgMusic(const AudioClip& value, float volume);
    void TurnMusicBackGround(bool on);
    void TurnSound(bool on);

    void OnFullscreenAdsShown();
    void OnFullscreenAdsHidden();

    static void Describe(Engine::TypeBuilder<SoundController>& t);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Routine MusicLoop(AudioClip value, std::optional<float> volume);
    const AudioClip& MainTheme() const;
    const AudioClip& PickOne(const std::vector<AudioClip>& clips);
    AudioSource* PooledSourceWith(const AudioClip& clip) const;
    bool isDuplicate = false;

private:
    Subscriptions subscriptions;  // ended in OnDisable
};

}  // namespace Brindlo::Kestrun
