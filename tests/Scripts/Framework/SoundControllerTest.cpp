// The game's music and effects, heard through the headless mixer's ledger.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "Scripts/Events/Signals.h"
#include "Scripts/Framework/SoundController.h"
#include "Scripts/Misc/SectionSettings.h"
#include "platform/engine/audio/Audio.h"
#include "tests/support/TestEngine.h"

namespace Brindlo::Kestrun {
namespace {
using ::testing::SizeIs;
using Engine::NullMixer;
using Ending = NullMixer::Ending;
// Loop restarts can only be noticed on a frame, so this is the tolerance for times that depend on
// the controller's updates.
constexpr double Frame = Testing::TestEngine::Delta;

// The run times and expected play counts below are worked out from these lengths; changing one
// means recounting the tests that use it.
constexpr double ThemeLength = 2.0;
constexpr double OtherLength = 3.0;
constexpr double DingLength = 0.5;

// Names each parameterized case after its own name field. GoogleTest needs these to be unique
// within a suite and made of letters, digits or underscores.
struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

// Silence of an exact length: 8 kHz, 8-bit mono WAV.
void WriteClip(const std::filesystem::path& file, double seconds) {
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.25 s gives 2000. At 8 bits
    // mono a frame is one byte, so this is also the size of the data.
    const auto frames = static_cast<std::uint32_t>(seconds * 8000 + 0.5);
    // WAV numbers are little-endian; taking the bytes out by shifts gives the same file on any
    // host.
    auto u32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                           static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    };
    // The RIFF size leaves out the 8 bytes before "WAVE": 4 for that tag, 24 for the fmt chunk and
    // 8 for the data header make 36, so 2000 frames give 2036.
    std::string wav = "RIFF" + u32(36 + frames) + "WAVEfmt " + u32(16);
    // The length of 4 is passed because the literals contain zero bytes, at which a plain
    // conversion would stop. The second 8000 is the byte rate, equal to the sample rate at one
    // byte a frame.
    wav += std::string("\x01\x00\x01\x00", 4) + u32(8000) + u32(8000) + std::string("\x01\x00\x08\x00", 4);
    // Unsigned 8-bit samples are centred on 0x80, so that value is silence; zero would be the
    // lowest level.
    wav += "data" + u32(frames) + std::string(frames, '\x80');
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << wav;
}

// The controller as the game authors it: a music source, an authored rain loop
// and the named effects.
constexpr const char* Controller = R"({
  "name": "Sound",
  "components": [{
    "type": "SoundController",
    "bgSoundSource": "Music",
    "Listbg": ["Music/theme", "Music/other"],
    "Button": "Sfx/button", "Ding": "Sfx/ding", "StageSuccess": "Sfx/success",
    "StageFail": "Sfx/fail", "LevelSuccess": "Sfx/win",
    "ListSourceLooop": ["Rain"]
  }],
  "children": [
    { "name": "Music", "components": [{ "type": "AudioSource", "playOnAwake": false }] },
    { "name": "Rain", "components": [{ "type": "AudioSource", "clip": "Sfx/rain", "loop": true }] }
  ]
})";

// A test engine over a temporary folder of generated clips. Tests drive the controller, advance
// time with Run() and then read the mixer's record of what was started, paused and ended.
class SoundWorld {
public:
    explicit SoundWorld(std::function<void()> beforeCreation = nullptr) : t_(Options()) {
        Engine::RegisterAudioTypes(t_.engine().Types());
        // Registers the controller only if the engine's type table does not hold it yet.
        if (!t_.engine().Types().Find("SoundController")) t_.engine().Types().Register<SoundController>("SoundController");
        // Runs once the engine exists but before any controller does, which is the moment to set
        // saved switches that creation is going to read.
        if (beforeCreation) beforeCreation();
    }

    SoundController& Create(const char* json = Controller) {
        Engine::SceneObject* object = t_.Instantiate(json);
        EXPECT_TRUE(object);
        return *object->GetComponent<SoundController>();
    }

    Testing::TestEngine& t() { return t_; }
    NullMixer& mixer() { return *NullMixer::Of(t_.engine()); }
    Engine::AudioClipRef Clip(std::string_view path) { return Engine::Audio::Of(t_.engine()).Clip(path); }
    std::vector<NullMixer::Sound> Sounds(std::string_view path) { return mixer().SoundsOf(path); }
    void Run(double seconds) { t_.Run(seconds); }
    // Unscaled time, so that moments noted by a test can be compared with the mixer's start and
    // end times at any time scale.
    double Now() { return t_.engine().Time().unscaledTime; }

private:
    Testing::TestEngineOptions Options() {
        WriteClip(content_.Path() / "Music/theme.wav", ThemeLength);
        WriteClip(content_.Path() / "Music/other.wav", OtherLength);
        WriteClip(content_.Path() / "Sfx/ding.wav", DingLength);
        for (const char* name : {"button", "success", "fail", "win"})
            WriteClip(content_.Path() / "Sfx" / (std::string(name) + ".wav"), 0.25);
        WriteClip(content_.Path() / "Sfx/rain.wav", 1.0);
        Testing::TestEngineOptions options;
        options.resources = content_.Path();
        return options;
    }

    // Must stay declared before t_: members are built in this order, and Options(), which feeds
    // t_, writes the clips into this folder.
    Testing::TempDir content_;
    Testing::TestEngine t_;
};

// ---- creation -----------------------------------------------------------------------

struct SwitchCase {
    std::string name;
    bool sound;
    bool music;
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class SavedSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SavedSwitches, AreReadAtCreationAndDecideWhetherTheThemeStarts) {
    const SwitchCase& c = GetParam();
    SoundWorld w([&] {
        SectionSettings::SetSoundEnable(c.sound);
        SectionSettings::SetMusicEnable(c.music);
        // Both statics start as the opposite of the saved switch, so a controller that left them
        // alone would fail in all four cases.
        SoundController::IsSound() = !c.sound;  // creation must replace what they held
        SoundController::IsMusic() = !c.music;
    });
    auto& sound = w.Create();
    EXPECT_EQ(SoundController::IsSound(), c.sound);
    EXPECT_EQ(SoundController::IsMusic(), c.music);
    EXPECT_EQ(SoundController::instance.Get(), &sound);

    EXPECT_THAT(w.Sounds("Sfx/rain"), SizeIs(c.sound ? 1 : 0));  // the authored loop
    auto theme = w.Sounds("Music/theme");
    ASSERT_THAT(theme, SizeIs(c.music ? 1 : 0));
    // With music off the list is empty, and the checks below would index past its end.
    if (!c.music) return;
    EXPECT_FLOAT_EQ(theme[0].volume, 0.7f);
    EXPECT_EQ(theme[0].bus, Engine::AudioBus::Music);
}

INSTANTIATE_TEST_SUITE_P(Settings, SavedSwitches,
                         ::testing::Values(SwitchCase{"BothOn", true, true}, SwitchCase{"MusicOff", true, false},
                                           SwitchCase{"SoundOff", false, true}, SwitchCase{"BothOff", false, false}),
                         CaseName{});

TEST(SoundControllerCreation, BothSwitchesDefaultToOn) {
    SoundWorld w([] {
        // Both statics are forced to false and nothing is saved, so the true values below can only
        // come from creation.
        SoundController::IsSound() = SoundController::IsMusic() = false;
    });
    w.Create();
    EXPECT_TRUE(SoundController::IsSound());
    EXPECT_TRUE(SoundController::IsMusic());
}

TEST(SoundControllerCreation, ASecondControllerDestroysItselfAndTheFirstSurvivesSceneLoads) {
    SoundWorld w;
    auto& shown = Signals::Get<FullscreenAdsShownEvent>();
    // This event instance is shared by the whole process, so the test measures the change in its
    // listener count rather than an absolute number.
    const int listenersBefore = shown.ListenerCount();
    auto& first = w.Create();
    // A Ref tests false once its object is gone, so it can be checked after the duplicate has
    // destroyed itself; a plain reference could not.
    Engine::Ref<Engine::SceneObject> second = &w.Create().Owner();
    EXPECT_EQ(shown.ListenerCount(), listenersBefore + 1);  // the duplicate never listens
    // Gives the duplicate's destruction a frame to be carried out before the checks.
    w.t().Frame();

    EXPECT_FALSE(second);
    EXPECT_EQ(SoundController::instance.Get(), &first);
    EXPECT_THAT(w.Sounds("Music/theme"), SizeIs(1));  // the duplicate started no music

    // Unloads all that is not marked persistent. The first controller and its music must come
    // through this.
    w.t().scene().UnloadNonPersistent();
    w.t().Frame();
    ASSERT_TRUE(SoundController::instance);
    EXPECT_TRUE(first.bgSoundSource->IsPlaying());
}

TEST(SoundControllerCreation, ContentWithoutAMusicSourceStillHasMusic) {
    SoundWorld w;
    // Neither a bgSoundSource entry nor a child with an AudioSource, yet the field must be filled
    // and playing after creation.
    auto& sound = w.Create(R"({"name": "Sound", "components": [{"type": "SoundController", "Listbg": ["Music/theme"]}]})");
    ASSERT_TRUE(sound.bgSoundSource);
    EXPECT_TRUE(sound.bgSoundSource->IsPlaying());
}

// ---- the music loop --------------------------------------------------------------------

struct LoopCase {
    std::string name;
    float timeScale;
    friend void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }
};

class MusicLoop : public ::testing::TestWithParam<LoopCase> {};

TEST_P(MusicLoop, PlaysTheTrackAgainAfterItsLengthInRealTime) {
    SoundWorld w;
    w.t().engine().SetTimeScale(GetParam().timeScale);
    w.Create();
    // Plays begin at about 0, 2, 4 and 6 s, which makes four starts in 6.1 s. The extra 0.1 s
    // leaves room for restarts that wait for the next frame.
    w.Run(3 * ThemeLength + 0.1);

    auto theme = w.Sounds("Music/theme");
    ASSERT_THAT(theme, SizeIs(4));
    // Compares each play with its successor and so leaves out the last one, which is still
    // running. Writing i + 1 on the left avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < theme.size(); ++i) {
        EXPECT_EQ(theme[i].ending, Ending::Finished) << i;  // heard to its end, not cut
        // A restart may come no sooner than the track's length and at most one frame after it; the
        // small constants absorb rounding. The time scale has no part in the bounds, so a paused
        // game must keep the same rhythm.
        EXPECT_GE(theme[i + 1].start, theme[i].start + ThemeLength - 1e-5) << i;
        EXPECT_LE(theme[i + 1].start, theme[i].start + ThemeLength + Frame + 1e-6) << i;
    }
    EXPECT_EQ(theme.back().ending, Ending::Playing);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, MusicLoop,
                         ::testing::Values(LoopCase{"GamePaused", 0.0f}, LoopCase{"Normal", 1.0f},
                                           LoopCase{"FastForward", 3.0f}),
                         CaseName{});

TEST(MusicRequests, TheClipAlreadyPlayingOnlyChangesItsVolume) {
    SoundWorld w;
    auto& sound = w.Create();
    w.Run(1);
    sound.PlayMusicBg(w.Clip("Music/theme"), 0.3f);
    // The list form must also recognise the playing clip; here the clip is the list's only entry.
    sound.PlayMusicBg(std::vector{w.Clip("Music/theme")});
    w.Run(0.5);

    auto theme = w.Sounds("Music/theme");
    ASSERT_THAT(theme, SizeIs(1));
    EXPECT_FLOAT_EQ(theme[0].lastVolume, 0.3f);
    // 1 s before the requests plus 0.5 s after them: the position ran on, so neither request
    // restarted the clip.
    EXPECT_NEAR(sound.bgSoundSource->Time(), 1.5, Frame);
}

TEST(MusicRequests, AnotherClipTakesTheLoopOver) {
    SoundWorld w;
    auto& sound = w.Create();
    w.Run(1);
    const double switchedAt = w.Now();
    sound.PlayMusicBg(w.Clip("Music/other"), 0.5f);
    // The 3 s track starts at 0, 3 and 6 s after the switch, three times in 6.1 s. Had the theme's
    // loop survived, it would have added starts of its own in that time.
    w.Run(2 * OtherLength + 0.1);

    auto theme = w.Sounds("Music/theme");
    ASSERT_THAT(theme, SizeIs(1));  // the old loop is gone with its track
    EXPECT_EQ(theme[0].ending, Ending::Stopped);
    EXPECT_DOUBLE_EQ(theme[0].end, switchedAt);
    auto other = w.Sounds("Music/other");
    ASSERT_THAT(other, SizeIs(3));
    // The third play is a restart by the loop, so this shows that the requested volume carries
    // over to the repeats.
    EXPECT_FLOAT_EQ(other[2].volume, 0.5f);
}

TEST(MusicRequests, AListPicksOneOfItsClips) {
    SoundWorld w;
    auto& sound = w.Create();
    // With one clip in the list the random pick has a single possible result.
    sound.PlayMusicBg(std::vector{w.Clip("Music/other")});
    EXPECT_THAT(w.Sounds("Music/other"), SizeIs(1));
    EXPECT_EQ(sound.bgSoundSource->clip, w.Clip("Music/other"));
}

TEST(MusicRequests, AMissingTrackEndsTheLoopInsteadOfRetryingEveryFrame) {
    SoundWorld w;
    auto& sound = w.Create(R"({"name": "Sound",
        "components": [{"type": "SoundController", "bgSoundSource": "Music", "Listbg": ["Music/missing"]}],
        "children": [{"name": "Music", "components": [{"type": "AudioSource", "playOnAwake": false}]}]})");
    w.Run(1);
    EXPECT_THAT(w.mixer().Sounds(), SizeIs(0));
    // No routine may be left on the controller: a loop that kept trying would make no sound
    // either, so the mixer alone could not reveal it.
    EXPECT_EQ(w.t().scene().RoutineCountOf(sound), 0u);
}

// ---- the switches -------------------------------------------------------------------

TEST(MusicSwitch, OffStopsAtOnceAndDropsRequests) {
    SoundWorld w;
    auto& sound = w.Create();
    w.Run(0.5);
    const double offAt = w.Now();
    sound.TurnMusicBackGround(false);
    sound.PlayMusicBg(w.Clip("Music/other"), 0.7f);
    sound.PlayMusicBg(std::vector{w.Clip("Music/other")});
    // Long enough for three more plays of the theme, so a loop that outlived the switch would show
    // up as extra sounds.
    w.Run(3 * ThemeLength);

    auto theme = w.Sounds("Music/theme");
    ASSERT_THAT(theme, SizeIs(1));
    EXPECT_EQ(theme[0].ending, Ending::Stopped);
    EXPECT_DOUBLE_EQ(theme[0].end, offAt);
    EXPECT_THAT(w.Sounds("Music/other"), SizeIs(0));
    EXPECT_EQ(w.t().scene().RoutineCountOf(sound), 0u);
}

TEST(MusicSwitch, OnPlaysTheCurrentClipFromTheStartWithoutTheLoop) {
    SoundWorld w;
    auto& sound = w.Create();
    // Moves away from the theme first, so that switching back on can be seen to replay the current
    // clip and not the main theme.
    sound.PlayMusicBg(w.Clip("Music/other"), 0.7f);
    w.Run(1);
    sound.TurnMusicBackGround(false);
    sound.TurnMusicBackGround(true);
    EXPECT_NEAR(sound.bgSoundSource->Time(), 0.0, 1e-9);
    // The replay ends 3 s after the switch, and the next 3 s would contain another start if the
    // loop had come back.
    w.Run(2 * OtherLength);

    auto other = w.Sounds("Music/other");
    ASSERT_THAT(other, SizeIs(2));  // once after the switch; the authored source does not loop
    EXPECT_EQ(other[1].ending, Ending::Finished);
}

TEST(MusicSwitch, OnGivesAnEmptyMusicSourceTheMainTheme) {
    // With music saved as off, creation starts no track and leaves the source without a clip,
    // which is the state the switch must handle.
    SoundWorld w([] { SectionSettings::SetMusicEnable(false); });
    auto& sound = w.Create();
    sound.TurnMusicBackGround(true);
    EXPECT_THAT(w.Sounds("Music/theme"), SizeIs(1));
}

// Every effect operation, with the sound switch on and off.
struct EffectCase {
    // A named operation applied to a fresh controller. The same table feeds the suites for sound
    // on and sound off, so a new entry is checked under both.
    std::string name;
    std::function<void(SoundController&, SoundWorld&)> play;
    friend void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }
};

const std::vector<EffectCase> EffectOperations = {
    {"PlayRandomSfxWithVolume", [](SoundController& s, SoundWorld&) { s.PlayRandomSfx(s.Button, 1.3f); }},
    {"PlayRandomSfx", [](SoundController& s, SoundWorld&) { s.PlayRandomSfx(s.Button); }},
    {"PlayRandomSfxFromAList", [](SoundController& s, SoundWorld&) { s.PlayRandomSfx(std::vector{s.Button}); }},
    {"PlaySfxFromList", [](SoundController& s, SoundWorld&) { s.PlaySfxFromList(s.Button, 1.3f); }},
    {"PlaySfxIfExist", [](SoundController& s, SoundWorld&) { s.PlaySfxIfExist(s.Button, 1.3f); }},
    {"PlaySfxIfExistFromAList", [](SoundController& s, SoundWorld&) { s.PlaySfxIfExist(std::vector{s.Button}); }},
};

class EffectsWithSoundOn : public ::testing::TestWithParam<EffectCase> {};
class EffectsWithSoundOff : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectsWithSoundOn, PlayAtFullVolume) {
    SoundWorld w;
    auto& sound = w.Create();
    GetParam().play(sound, w);
    auto button = w.Sounds("Sfx/button");
    ASSERT_THAT(button, SizeIs(1));
    // Several entries ask for 1.3, yet 1.0 is what must be heard, the same as for those that pass
    // no volume.
    EXPECT_FLOAT_EQ(button[0].volume, 1.0f);
    EXPECT_EQ(button[0].bus, Engine::AudioBus::Effects);
}

TEST_P(EffectsWithSoundOff, AreDropped) {
    SoundWorld w([] { SectionSettings::SetSoundEnable(false); });
    auto& sound = w.Create();
    GetParam().play(sound, w);
    w.Run(0.1);
    // Switching sound on again and running 0.5 s more gives a request that had been held back the
    // chance to be heard.
    sound.TurnSound(true);
    w.Run(0.5);
    EXPECT_THAT(w.Sounds("Sfx/button"), SizeIs(0));  // not queued for later either
}

INSTANTIATE_TEST_SUITE_P(Operations, EffectsWithSoundOn, ::testing::ValuesIn(EffectOperations),
                         CaseName{});
INSTANTIATE_TEST_SUITE_P(Operations, EffectsWithSoundOff, ::testing::ValuesIn(EffectOperations),
                         CaseName{});

TEST(SoundSwitch, OffStopsTheAuthoredLoopsButLetsEffectsFinish) {
    SoundWorld w;
    auto& sound = w.Create();
    ASSERT_THAT(w.Sounds("Sfx/rain"), SizeIs(1));
    sound.PlaySfxFromList(sound.Ding, 1.0f);
    // The 0.5 s ding is still sounding at this point, so the switch catches it in the middle of
    // playing.
    w.Run(0.1);
    const double offAt = w.Now();
    sound.TurnSound(false);
    w.Run(1);

    auto rain = w.Sounds("Sfx/rain");
    EXPECT_EQ(rain[0].ending, Ending::Stopped);
    // The rain ends at the very moment of the switch, without waiting for a frame, whereas the
    // ding runs its full 0.5 s.
    EXPECT_DOUBLE_EQ(rain[0].end, offAt);
    auto ding = w.Sounds("Sfx/ding");
    EXPECT_EQ(ding[0].ending, Ending::Finished);
    EXPECT_NEAR(ding[0].end, ding[0].start + DingLength, 1e-9);
}

// ---- the effect pool --------------------------------------------------------------------

TEST(EffectPool, ARepeatedEffectNeverRestartsOrOverlapsItself) {
    SoundWorld w;
    auto& sound = w.Create();
    sound.PlaySfxFromList(sound.Ding, 1.3f);
    // 0.2 s into a 0.5 s clip, so the three requests that follow meet it while it is still
    // playing.
    w.Run(0.2);
    sound.PlaySfxFromList(sound.Ding, 0.4f);
    sound.PlaySfxIfExist(sound.Ding, 0.4f);
    sound.PlaySfxIfExist(std::vector{sound.Ding});
    auto ding = w.Sounds("Sfx/ding");
    ASSERT_THAT(ding, SizeIs(1));
    // Still the first request's volume as heard, 1.3 limited to 1.0; the later 0.4 must not reach
    // a sound already playing.
    EXPECT_FLOAT_EQ(ding[0].lastVolume, 1.0f);

    // At 0.7 s in all the 0.5 s clip has ended and its source is free to be used again.
    w.Run(0.5);
    sound.PlaySfxFromList(sound.Ding, 0.4f);  // over: the same source plays it again
    ding = w.Sounds("Sfx/ding");
    ASSERT_THAT(ding, SizeIs(2));
    EXPECT_FLOAT_EQ(ding[1].volume, 0.4f);
    EXPECT_THAT(sound.audioSources, SizeIs(1));
}

TEST(EffectPool, GrowsOnlyForEffectsThatOverlap) {
    SoundWorld w;
    auto& sound = w.Create();
    // This operation, unlike PlaySfxFromList, lets copies of one clip overlap, so three calls in
    // the same instant need three sources.
    for (int i = 0; i < 3; ++i) sound.PlayRandomSfx(sound.Button, 1.3f);
    EXPECT_THAT(sound.audioSources, SizeIs(3));
    // Outlasts the 0.25 s buttons, leaving three idle sources; the next two effects must take from
    // those, so the pool stays at 3.
    w.Run(0.5);
    sound.PlayRandomSfx(sound.StageFail, 1.3f);
    sound.PlayRandomSfx(sound.LevelSuccess, 1.3f);
    EXPECT_THAT(sound.audioSources, SizeIs(3));
    EXPECT_THAT(w.mixer().Playing(), SizeIs(4));  // the two, the music and the rain
    for (auto& source : sound.audioSources) {
        // The pooled sources sit on the controller's own object and must neither loop nor start by
        // themselves.
        EXPECT_EQ(&source->Owner(), &sound.Owner());
        EXPECT_FALSE(source->loop);
        EXPECT_FALSE(source->playOnAwake);
    }
}

TEST(EffectPool, StopSfxStopsEveryCopyEvenWithSoundOff) {
    SoundWorld w;
    auto& sound = w.Create();
    sound.PlayRandomSfx(sound.Button, 1.0f);
    sound.PlayRandomSfx(sound.Button, 1.0f);
    sound.PlayRandomSfx(sound.Ding, 1.0f);
    // Switching sound off does not end running effects, so both button copies are still there for
    // StopSFX to stop.
    sound.TurnSound(false);
    sound.StopSFX(sound.Button);
    for (auto& s : w.Sounds("Sfx/button")) EXPECT_EQ(s.ending, Ending::Stopped);
    // StopSFX goes by clip, so the ding, played from the same pool, carries on.
    EXPECT_EQ(w.Sounds("Sfx/ding")[0].ending, Ending::Playing);
}

// ---- full-screen ads ----------------------------------------------------------------------

void ShowAd() { Signals::Get<FullscreenAdsShownEvent>().Dispatch(); }
// Both reports go through the process-wide event instances, the same way the controller hears them
// in the game.
void HideAd() { Signals::Get<FullscreenAdsHiddenEvent>().Dispatch(); }

TEST(FullscreenAds, PauseTheMusicAndTheirEndStartsTheClipAgain) {
    SoundWorld w;
    auto& sound = w.Create();
    w.Run(0.5);
    const double shownAt = w.Now();
    ShowAd();
    EXPECT_TRUE(sound.isShowingFullscreenAds);
    EXPECT_TRUE(sound.bgSoundSource->IsPaused());
    sound.PlayMusicBg(w.Clip("Music/other"), 0.7f);  // dropped, and not played later
    sound.PlaySfxFromList(sound.Ding, 1.0f);         // effects go on
    // Three track lengths under the ad: a loop still counting would start the theme again, so the
    // count of one below shows that it was halted too.
    w.Run(3 * ThemeLength);
    EXPECT_THAT(w.Sounds("Music/theme"), SizeIs(1));
    EXPECT_THAT(w.Sounds("Sfx/ding"), SizeIs(1));

    const double hiddenAt = w.Now();
    HideAd();
    EXPECT_FALSE(sound.isShowingFullscreenAds);
    // Enough for one full 2 s play after the ad and the start of the next. With the play the ad
    // interrupted, that makes three.
    w.Run(ThemeLength + 0.1);

    auto theme = w.Sounds("Music/theme");
    ASSERT_THAT(theme, SizeIs(3));
    ASSERT_THAT(theme[0].pauses, SizeIs(1));
    EXPECT_DOUBLE_EQ(theme[0].pauses[0].from, shownAt);
    EXPECT_DOUBLE_EQ(theme[1].start, hiddenAt);  // from its beginning
    EXPECT_EQ(theme[1].ending, Ending::Finished);
    EXPECT_EQ(theme[2].ending, Ending::Playing);  // and looping again
    EXPECT_THAT(w.Sounds("Music/other"), SizeIs(0));
}

TEST(FullscreenAds, AnAdWhileMusicIsOffLeavesItOff) {
    SoundWorld w([] { SectionSettings::SetMusicEnable(false); });
    auto& sound = w.Create();
    ShowAd();
    // The end of an ad restarts music only when the music switch is on; otherwise the source stays
    // silent.
    HideAd();
    w.Run(1);
    EXPECT_THAT(w.Sounds("Music/theme"), SizeIs(0));
    EXPECT_FALSE(sound.bgSoundSource->IsPlaying());
    EXPECT_FALSE(sound.isShowingFullscreenAds);
}

TEST(FullscreenAds, AnExtraHiddenReportKeepsASingleLoop) {
    SoundWorld w;
    w.Create();
    ShowAd();
    HideAd();
    HideAd();
    // One start at creation, two at the reports and two at 2 s and 4 s make 5. If the second
    // report left the first one's loop alive, more would be counted.
    w.Run(2 * ThemeLength + 0.1);
    // One start at creation, the restarts at each report, then one every track length.
    EXPECT_THAT(w.Sounds("Music/theme"), SizeIs(5));
    EXPECT_THAT(w.mixer().Playing(), SizeIs(2));  // the music and the rain
}

TEST(FullscreenAds, ADisabledControllerHearsNone) {
    SoundWorld w;
    auto& sound = w.Create();
    // Disabling must take the controller off the ad events, so the report neither sets the flag
    // nor pauses the music.
    sound.SetEnabled(false);
    ShowAd();
    EXPECT_FALSE(sound.isShowingFullscreenAds);
    EXPECT_TRUE(sound.bgSoundSource->IsPlaying());
}

}  // namespace
}  // namespace Brindlo::Kestrun
