/*
 * Plays background music on one source and effects on a pool of sources that grows on demand.
 * OnCreate copies the saved settings into two session-wide switches, which the play methods
 * consult before starting anything. Music runs as a routine that plays a clip, waits its length
 * and plays it again; a new track, a full-screen ad or switching music off stops that routine
 * first, so two loops never drive the same source. Ad events arrive through subscriptions held
 * between OnEnable and OnDisable.
 */
#include "Scripts/Framework/SoundController.h"

#include "Scripts/Events/Signals.h"
#include "Scripts/Misc/SectionSettings.h"
#include "platform/engine/core/Random.h"

namespace Brindlo::Kestrun {

namespace {
// Kept in the engine session rather than in the component, so the static accessors work without an
// instance; both read true until OnCreate loads the settings.
struct SoundSwitches {
    bool sound = true;
    bool music = true;
};
SoundSwitches& Switches() { return Engine::Engine::Instance().Session<SoundSwitches>(); }
}  // namespace

bool& SoundController::IsSound() { return Switches().sound; }
bool& SoundController::IsMusic() { return Switches().music; }

Engine::Ref<SoundController> SoundController::instance;

namespace {
constexpr float MainThemeVolume = 0.7f;
}  // namespace

void SoundController::Describe(Engine::TypeBuilder<SoundController>& t) {
    t.Field("bgSoundSource", &SoundController::bgSoundSource)
        .Field("Listbg", &SoundController::Listbg)
        .Field("Button", &SoundController::Button)
        .Field("LevelSuccess", &SoundController::LevelSuccess)
        .Field("StageSuccess", &SoundController::StageSuccess)
        .Field("StageFail", &SoundController::StageFail)
        .Field("Ding", &SoundController::Ding)
        .Field("ListSourceLooop", &SoundController::ListSourceLooop);
    t.Method("TurnMusicBackGround", &SoundController::TurnMusicBackGround)
        .Method("TurnSound", &SoundController::TurnSound);
}

// ---- lifecycle --------------------------------------------------------------------

void SoundController::OnCreate() {
    if (instance && instance.Get() != this) {
        // OnEnable tests this flag, so a duplicate does not subscribe and answer ad events beside
        // the first controller.
        isDuplicate = true;
        GetScene().Destroy(Owner());
        return;
    }
    instance = this;
    Owner().MarkPersistent();
    // Both switches are loaded before PlayMusicBg below, which does nothing while music is off.
    IsMusic() = SectionSettings::MusicEnable();
    IsSound() = SectionSettings::SoundEnable();
    if (!IsSound()) {
        // Switched off before this run: the authored loops stay silent as after TurnSound(false),
        // also those whose objects are enabled after this hook.
        for (auto& source : ListSourceLooop) {
            if (!source) continue;
            source->playOnAwake = false;
            source->Stop();
        }
    }
    if (!bgSoundSource) {
        // Content without a music source still gets music rather than a dead controller.
        auto& source = Owner().AddComponent<AudioSource>();
        source.playOnAwake = false;
        bgSoundSource = &source;
    }
    bgSoundSource->bus = Engine::AudioBus::Music;
    PlayMusicBg(MainTheme(), MainThemeVolume);
}

void SoundController::OnDestroy() {
    // A duplicate's end must not clear the reference to the controller that stays.
    if (instance.Get() == this) instance = nullptr;
}

void SoundController::OnEnable() {
    if (isDuplicate) return;
    adsShownEvent = &Signals::Get<FullscreenAdsShownEvent>();
    subscriptions.Add<&SoundController::OnFullscreenAdsShown>(*adsShownEvent, this);
    adsHiddenEvent = &Signals::Get<FullscreenAdsHiddenEvent>();
    subscriptions.Add<&SoundController::OnFullscreenAdsHidden>(*adsHiddenEvent, this);
}

void SoundController::OnDisable() {
    subscriptions.End();
}

// ---- effects ----------------------------------------------------------------------

const SoundController::AudioClip& SoundController::PickOne(const std::vector<AudioClip>& clips) {
    // Static, so the returned reference stays valid; callers recognise the empty clip by testing
    // it.
    static const AudioClip none;
    if (clips.empty()) return none;
    return clips[static_cast<std::size_t>(GetEngine().Rng().Range(0, static_cast<int>(clips.size())))];
}

// Finds the first pooled source holding the clip, playing or not; callers decide what a playing
// one means.
SoundController::AudioSource* SoundController::PooledSourceWith(const AudioClip& clip) const {
    for (auto& source : audioSources)
        if (source && source->clip == clip) return source.Get();
    return nullptr;
}

// Returns an idle source or adds one, so the result is not null. The pool grows to the largest
// number of effects heard at once: with three playing, a fourth request adds a source that later
// requests reuse.
SoundController::AudioSource* SoundController::GetSfxSource() {
    for (auto& source : audioSources)
        if (source && !source->IsPlaying()) return source.Get();
    auto& added = Owner().AddComponent<AudioSource>();
    added.loop = false;
    added.playOnAwake = false;
    audioSources.emplace_back(added);
    return &added;
}

// Makes no random choice: the given clip is played, overlapping itself if it is already sounding
// on another source.
void SoundController::PlayRandomSfx(const AudioClip& clip, float volume) {
    if (!IsSound() || !clip) return;
    AudioSource* source = GetSfxSource();
    source->clip = clip;
    // Set on each use, because a reused source still has the volume of its previous effect.
    source->SetVolume(volume);
    source->Play();
}

void SoundController::PlayRandomSfx(const AudioClip& clips) { PlayRandomSfx(clips, 1.0f); }

// Picks one clip from the list and leaves the source's volume as it was.
void SoundController::PlayRandomSfx(const std::vector<AudioClip>& clips) {
    if (!IsSound()) return;
    const AudioClip& clip = PickOne(clips);
    if (!clip) return;
    AudioSource* source = GetSfxSource();
    source->clip = clip;
    source->Play();
}

// Reuses the source that already holds the clip, so a repeated effect never
// overlaps itself nor grows the pool.
void SoundController::PlaySfxFromList(const AudioClip& clip, float volume) {
    if (!IsSound()) return;
    AudioSource* source = PooledSourceWith(clip);
    if (!source) {
        PlayRandomSfx(clip, volume);
        return;
    }
    // An effect still sounding is left as it is, its volume included.
    if (source->IsPlaying()) return;
    source->SetVolume(volume);
    source->Play();
}

void SoundController::PlaySfxIfExist(const AudioClip& clips, float volume) { PlaySfxFromList(clips, volume); }

void SoundController::PlaySfxIfExist(const std::vector<AudioClip>& clips) {
    if (!IsSound()) return;
    const AudioClip& clip = PickOne(clips);
    if (!clip) return;
    // Follows the same no-overlap rule as PlaySfxFromList, but for a clip picked from the list and
    // without touching the volume.
    if (AudioSource* source = PooledSourceWith(clip)) {
        if (!source->IsPlaying()) source->Play();
        return;
    }
    AudioSource* source = GetSfxSource();
    source->clip = clip;
    source->Play();
}

// Looks at the whole pool, since PlayRandomSfx can put one clip on several sources.
void SoundController::StopSFX(const AudioClip& clip) {
    for (auto& source : audioSources)
        if (source && source->clip == clip) source->Stop();
}

// Switching off stops the authored loops, while pooled effects already started play to their end.
// Switching on only lifts the block on new effects and restarts no loop.
void SoundController::TurnSound(bool on) {
    IsSound() = on;
    if (on) return;
    for (auto& source : ListSourceLooop)
        if (source && source->IsPlaying()) source->Stop();
}

// ---- music ------------------------------------------------------------------------

const SoundController::AudioClip& SoundController::MainTheme() const {
    static const AudioClip none;
    return Listbg.empty() ? none : Listbg.front();
}

void SoundController::PlayMusicBg(const AudioClip& value, float volume) {
    // A request made while music is off or an ad is showing is dropped, not queued.
    if (!IsMusic() || isShowingFullscreenAds || !bgSoundSource) return;
    // Asking for the track that is already playing changes only its volume and does not start it
    // over.
    if (bgSoundSource->IsPlaying() && bgSoundSource->clip == value) {
        bgSoundSource->SetVolume(volume);
        return;
    }
    // Ends the loop of the previous track, which would otherwise wake later and put its own clip
    // back. This stops all routines of the component, so any other routine added here would end
    // too.
    StopAllRoutines();
    StartRoutine(PlayMusic(value, volume));
}

void SoundController::PlayMusicBg(const std::vector<AudioClip>& value) {
    // Dropped during an ad too: the ad's own sound must not have music over it.
    if (!IsMusic() || isShowingFullscreenAds || !bgSoundSource) return;
    const AudioClip& clip = PickOne(value);
    if (bgSoundSource->IsPlaying() && bgSoundSource->clip == clip) return;
    StopAllRoutines();
    StartRoutine(PlayMusic(clip));
}

Engine::Routine SoundController::PlayMusic(AudioClip value) { return MusicLoop(std::move(value), std::nullopt); }

Engine::Routine SoundController::PlayMusic(AudioClip value, float volume) {
    return MusicLoop(std::move(value), volume);
}

// Takes the clip by value, because the routine goes on across waits after the caller's reference
// may be gone. Without a volume the source keeps its current one.
Engine::Routine SoundController::MusicLoop(AudioClip value, std::optional<float> volume) {
    while (IsMusic()) {
        float length = volume ? PlayRandomBgMusic(value, *volume) : PlayRandomBgMusic(value);
        // A missing or empty clip has nothing to repeat; waiting zero would replay it every frame.
        if (length <= 0) co_return;
        // Waits in real time, so a slowed or paused game does not delay the repeat: a 90-second
        // clip is played again after 90 seconds.
        co_await Engine::WaitRealSeconds{length};
    }
}

float SoundController::PlayRandomBgMusic(const AudioClip& value) {
    if (!IsMusic() || !bgSoundSource) {
        StopAllRoutines();
        return 0;
    }
    bgSoundSource->clip = value;
    bgSoundSource->Play();
    return value.Length();
}

float SoundController::PlayRandomBgMusic(const AudioClip& value, float volume) {
    if (!IsMusic() || !bgSoundSource) {
        StopAllRoutines();
        return 0;
    }
    bgSoundSource->clip = value;
    bgSoundSource->SetVolume(volume);
    bgSoundSource->Play();
    return value.Length();
}

void SoundController::TurnMusicBackGround(bool on) {
    IsMusic() = on;
    if (!bgSoundSource) return;
    if (!on) {
        bgSoundSource->Stop();  // a source paused for an ad stops too
        // The loop would notice the switch only when its wait ends. With a 90-second clip, music
        // switched off at 30 and on at 40 would be started over at 90, 50 seconds into the new
        // playback.
        StopAllRoutines();
        return;
    }
    // With music off at startup PlayMusicBg returned early, so the source may not have been given
    // a clip yet.
    if (!bgSoundSource->clip) bgSoundSource->clip = MainTheme();
    if (!bgSoundSource->IsPlaying()) bgSoundSource->Play();
}

// ---- full-screen ads ----------------------------------------------------------------

void SoundController::OnFullscreenAdsShown() {
    if (IsMusic() && bgSoundSource) {
        if (bgSoundSource->IsPlaying()) bgSoundSource->Pause();
        // Also between two tracks, when the loop is about to play the next one over the ad.
        StopAllRoutines();
    }
    // Set even when music is off, so that both PlayMusicBg overloads refuse requests for as long
    // as the ad is up.
    isShowingFullscreenAds = true;
}

void SoundController::OnFullscreenAdsHidden() {
    if (IsMusic() && bgSoundSource) {
        // One loop only, even when the ad reports hidden twice or without having been shown.
        StopAllRoutines();
        // Takes the clip from the source, since the stopped loop's own copy is gone, and keeps the
        // volume. PlayMusic is started directly because PlayMusicBg would still refuse: the flag
        // is cleared only below.
        StartRoutine(PlayMusic(bgSoundSource->clip));
    }
    isShowingFullscreenAds = false;
}

}  // namespace Brindlo::Kestrun
