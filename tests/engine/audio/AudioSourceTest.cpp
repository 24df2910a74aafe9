// Sources on the headless mixer: what sounds, how loud, and from when to when.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "AudioTestSupport.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Resources.h"

namespace Brindlo::Engine {
namespace {
using ::testing::HasSubstr;
using ::testing::SizeIs;
using Ending = NullMixer::Ending;
using Testing::AudioWorld;
using Testing::CaseName;
using Testing::FrameDelta;

// Plays AudioSource components in an AudioWorld and checks them from two sides: what the source
// says of itself, and what the NullMixer's ledger recorded, with start, end, volume, bus and the
// way each sound ended. Sources are made in code or instantiated from JSON templates, and a test
// moves time on with Run or Frame before it looks again. Times read from a source are compared
// within one frame, while starts and ends in the ledger are held to much tighter bounds. The last
// tests swap the mixer itself for a mock and fill the ledger past its limit.
int Occurrences(const std::string& text, const std::string& needle) {
    int n = 0;
    // Resumes one character after each hit, so overlapping matches count too: "aa" occurs twice in
    // "aaa".
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// ---- volume ---------------------------------------------------------------------

struct VolumeCase {
    std::string name;
    // The volume requested, both in code and in the template.
    float asked;
    // The volume expected from the source and in the mixer.
    float plays;
    friend void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }
};

class SourceVolume : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(SourceVolume, IsLimitedToTheZeroToOneScale) {
    const VolumeCase& c = GetParam();
    AudioWorld w;
    auto& coded = w.Source("Sounds/short");
    coded.SetVolume(c.asked);
    coded.Play();
    // The same request made through content. Nothing calls Play on this source, yet its sound is
    // expected below: a template that does not mention playOnAwake starts by itself. A different
    // clip keeps the two sources apart in the ledger.
    SceneObject* authored = w.Instantiate(
        R"({"name": "authored", "components": [{"type": "AudioSource", "clip": "Sounds/long", "volume": )" +
        std::to_string(c.asked) + "}]}");
    ASSERT_TRUE(authored);

    EXPECT_FLOAT_EQ(coded.Volume(), c.plays);
    EXPECT_FLOAT_EQ(authored->GetComponent<AudioSource>()->Volume(), c.plays);
    // The size is asserted first because the lines below index the result.
    ASSERT_THAT(w.mixer().SoundsOf("Sounds/short"), SizeIs(1));
    ASSERT_THAT(w.mixer().SoundsOf("Sounds/long"), SizeIs(1));
    EXPECT_FLOAT_EQ(w.mixer().SoundsOf("Sounds/short")[0].volume, c.plays);
    EXPECT_FLOAT_EQ(w.mixer().SoundsOf("Sounds/long")[0].volume, c.plays);
}

INSTANTIATE_TEST_SUITE_P(Requests, SourceVolume,
                         ::testing::Values(VolumeCase{"EffectsAskForMoreThanFull", 1.3f, 1.0f},
                                           VolumeCase{"Full", 1.0f, 1.0f}, VolumeCase{"MusicLevel", 0.7f, 0.7f},
                                           VolumeCase{"Silent", 0.0f, 0.0f}, VolumeCase{"Negative", -0.2f, 0.0f}),
                         CaseName{});

TEST(SourceVolume, ChangesReachWhatIsPlayingAndOneShotsScaleTheSourceVolume) {
    AudioWorld w;
    auto& source = w.Source("Sounds/long");
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(w.Clip("Sounds/short"), 1.3f);
    // 0.5 x 1.3 = 0.65: the limit applies to the product. Limiting the one-shot's own scale to 1
    // first would give 0.5.
    EXPECT_FLOAT_EQ(w.mixer().SoundsOf("Sounds/short")[0].volume, 0.65f);

    source.SetVolume(1.3f);
    // lastVolume follows changes made after a voice has started, so it shows that SetVolume
    // reached both voices already playing.
    EXPECT_FLOAT_EQ(w.mixer().SoundsOf("Sounds/long")[0].lastVolume, 1.0f);
    EXPECT_FLOAT_EQ(w.mixer().SoundsOf("Sounds/short")[0].lastVolume, 1.0f);  // 1.3 of full is still full
}

// ---- timing ---------------------------------------------------------------------

TEST(SourceTiming, AClipEndsAfterItsLength) {
    AudioWorld w;
    auto& source = w.Source("Sounds/short");
    // Moves the clock on first, so a start recorded relative to the sound instead of the mixer's
    // clock would be noticed.
    w.Run(0.1);
    const double start = w.Now();
    source.Play();
    w.Run(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.4, FrameDelta);
    // The short clip lasts 0.5 s: at 0.4 s it still plays, at 0.6 s it is over.
    w.Run(0.2);
    EXPECT_FALSE(source.IsPlaying());
    // A source whose clip has ended reads zero, not the clip's length.
    EXPECT_EQ(source.Time(), 0.0f);

    auto sounds = w.mixer().SoundsOf("Sounds/short");
    ASSERT_THAT(sounds, SizeIs(1));
    EXPECT_EQ(sounds[0].ending, Ending::Finished);
    EXPECT_DOUBLE_EQ(sounds[0].start, start);
    // The ledger holds the moment the clip ran out, to within a nanosecond, not the later frame in
    // which that was noticed.
    EXPECT_NEAR(sounds[0].end, start + AudioWorld::Short, 1e-9);
    EXPECT_FALSE(sounds[0].loop);
}

TEST(SourceTiming, ALoopingClipGoesOnUntilStopped) {
    AudioWorld w;
    auto& source = w.Source("Sounds/short", /*looping=*/true);
    source.Play();
    w.Run(1.2);
    EXPECT_TRUE(source.IsPlaying());
    // 1.2 s less two full rounds of 0.5 s leaves 0.2 s: Time gives the position within the clip,
    // not the total played.
    EXPECT_NEAR(source.Time(), 0.2, FrameDelta);  // its third time round
    const double stoppedAt = w.Now();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    auto sounds = w.mixer().SoundsOf("Sounds/short");
    ASSERT_THAT(sounds, SizeIs(1));
    EXPECT_TRUE(sounds[0].loop);
    EXPECT_EQ(sounds[0].ending, Ending::Stopped);
    EXPECT_DOUBLE_EQ(sounds[0].end, stoppedAt);
}

TEST(SourceTiming, PlayingAgainRestartsFromTheBeginning) {
    AudioWorld w;
    auto& source = w.Source("Sounds/long");
    source.Play();
    w.Run(1);
    const double again = w.Now();
    source.Play();
    w.Run(1.5);
    EXPECT_TRUE(source.IsPlaying());
    // Counted from the second Play; without a restart it would read 2.5.
    EXPECT_NEAR(source.Time(), 1.5, FrameDelta);

    auto sounds = w.mixer().SoundsOf("Sounds/long");
    // A restart is a new voice with its own ledger entry. The old one ends as Stopped at the very
    // time the new one starts, with no gap or overlap.
    ASSERT_THAT(sounds, SizeIs(2));
    EXPECT_EQ(sounds[0].ending, Ending::Stopped);
    EXPECT_DOUBLE_EQ(sounds[0].end, again);
    EXPECT_DOUBLE_EQ(sounds[1].start, again);
}

struct ScaleCase {
    std::string name;
    float scale;
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class SourceTimeScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(SourceTimeScale, DoesNotStretchOrStopSound) {
    AudioWorld w;
    // The scale applies to game time only. The two runs below stop at 0.45 s and 0.55 s, either
    // side of the clip's 0.5 s, and must give the same answers at every scale.
    w.engine().SetTimeScale(GetParam().scale);
    auto& source = w.Source("Sounds/short");
    const double gameStart = w.engine().Time().time;
    source.Play();
    w.Run(0.45);
    EXPECT_TRUE(source.IsPlaying());
    w.Run(0.1);
    EXPECT_FALSE(source.IsPlaying());
    // Proves that the scale was in force: 0.55 s of sound is 2.2 s of game time at 4 and 0.1375 s
    // at 0.25. The tolerance allows two scaled frames, and the small constant keeps it above zero
    // when the scale is 0.
    EXPECT_NEAR(w.engine().Time().time - gameStart, 0.55 * GetParam().scale, 2 * FrameDelta * GetParam().scale + 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Scales, SourceTimeScale,
                         ::testing::Values(ScaleCase{"Stopped", 0.0f}, ScaleCase{"Slow", 0.25f},
                                           ScaleCase{"Fast", 4.0f}),
                         CaseName{});

// ---- pause ----------------------------------------------------------------------

TEST(SourcePause, HoldsTheClipWhereItWasUntilUnPaused) {
    AudioWorld w;
    auto& source = w.Source("Sounds/short");
    const double start = w.Now();
    source.Play();
    w.Run(0.2);
    const double pausedAt = w.Now();
    source.Pause();
    // Paused and playing exclude each other; a paused source still keeps its place in the clip.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(source.IsPaused());
    w.Run(1);
    EXPECT_NEAR(source.Time(), 0.2, FrameDelta);
    const double resumedAt = w.Now();
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    // 0.2 s were heard before the pause, so this reaches 0.45 s of the clip and the next run 0.55
    // s, past its end.
    w.Run(0.25);
    EXPECT_TRUE(source.IsPlaying());
    w.Run(0.1);
    EXPECT_FALSE(source.IsPlaying());

    auto sound = w.mixer().SoundsOf("Sounds/short").at(0);
    EXPECT_EQ(sound.ending, Ending::Finished);
    // The end moves back by the length of the pause: about one second here, so the clip ends near
    // start + 1.5 s.
    EXPECT_NEAR(sound.end, start + AudioWorld::Short + (resumedAt - pausedAt), 1e-9);
    ASSERT_THAT(sound.pauses, SizeIs(1));
    EXPECT_DOUBLE_EQ(sound.pauses[0].from, pausedAt);
    EXPECT_DOUBLE_EQ(sound.pauses[0].to, resumedAt);
}

TEST(SourcePause, PlayAfterPauseStartsOverAndOneShotsWaitWithTheSource) {
    AudioWorld w;
    auto& source = w.Source("Sounds/long");
    source.Play();
    w.Run(1);
    source.Pause();
    // Started while its source is paused, so the one-shot is held as well. The run of 1 s below is
    // twice its length and would finish it otherwise.
    source.PlayOneShot(w.Clip("Sounds/short"));
    w.Run(1);
    EXPECT_EQ(w.mixer().SoundsOf("Sounds/short").at(0).ending, Ending::Playing);  // held, not over

    // Play lifts the pause for the whole source: its clip begins again at zero, and the waiting
    // one-shot starts to run, finishing within the 0.6 s that follow.
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.0, 1e-9);
    w.Run(0.6);
    EXPECT_EQ(w.mixer().SoundsOf("Sounds/short").at(0).ending, Ending::Finished);
}

TEST(SourcePause, PausingEverythingStopsTheMixerClock) {
    AudioWorld w;
    auto& source = w.Source("Sounds/short");
    source.Play();
    w.Run(0.2);
    // Holds the mixer as a whole; neither source is paused on its own.
    w.mixer().PauseAll();
    auto& late = w.Source("Sounds/short");
    late.Play();  // while in the background: held from its first moment
    w.Run(1);
    EXPECT_NEAR(source.Time(), 0.2, FrameDelta);
    EXPECT_EQ(late.Time(), 0.0f);
    w.mixer().ResumeAll();
    // After the resume the first source goes from 0.2 to 0.45 s and the late one from 0 to 0.25 s.
    // The next 0.1 s ends the first, and the last 0.2 s takes the late one to 0.55 s, past its
    // end.
    w.Run(0.25);
    EXPECT_TRUE(source.IsPlaying());
    w.Run(0.1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(late.IsPlaying());
    w.Run(0.2);
    EXPECT_FALSE(late.IsPlaying());
}

// ---- one-shots and buses ----------------------------------------------------------

TEST(SourceOneShot, PlaysBesideTheClipAndOnlyStopEndsIt) {
    AudioWorld w;
    auto& source = w.Source("Sounds/long");
    source.PlayOneShot(w.Clip("Sounds/short"));
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);  // no clip of its own is playing
    source.PlayOneShot(w.Clip("Sounds/short"));
    source.Play();
    source.Play();
    // Two one-shots and one clip. The second Play replaced the first, while one-shots add up and
    // are not cut by Play.
    EXPECT_THAT(w.mixer().Playing(), SizeIs(3));

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Goes through all four sounds: the clip that the second Play cut short, and the three that
    // Stop ended.
    for (auto& s : w.mixer().Sounds()) EXPECT_EQ(s.ending, Ending::Stopped) << s.clip;
}

TEST(AudioBuses, ASecondMusicStreamTakesOverWhileEffectsOverlap) {
    AudioWorld w;
    auto& first = w.Source("Sounds/long");
    auto& second = w.Source("Sounds/short");
    // The bus is set before Play, so that each voice starts on it.
    first.bus = second.bus = AudioBus::Music;
    auto& effectA = w.Source("Sounds/short");
    auto& effectB = w.Source("Sounds/short");
    first.Play();
    effectA.Play();
    effectB.Play();
    const double takeover = w.Now() + 0.5;
    w.Run(0.5);
    second.Play();

    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying());
    auto music = w.mixer().SoundsOf("Sounds/long").at(0);
    // Replaced tells a takeover by another music stream from a Stop requested on the source
    // itself.
    EXPECT_EQ(music.ending, Ending::Replaced);
    EXPECT_NEAR(music.end, takeover, FrameDelta);
    // Entries are in the order they were started: the two effects first, then the second music
    // stream, which uses the same clip.
    EXPECT_EQ(w.mixer().SoundsOf("Sounds/short")[0].bus, AudioBus::Effects);
    EXPECT_EQ(w.mixer().SoundsOf("Sounds/short")[1].ending, Ending::Finished);
}

// ---- lifecycle and content --------------------------------------------------------

struct EndCase {
    std::string name;
    // Takes the sounding object out of play in one particular way.
    std::function<void(AudioWorld&, SceneObject&)> end;
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class SourceObjectGone : public ::testing::TestWithParam<EndCase> {};

TEST_P(SourceObjectGone, StopsItsSounds) {
    AudioWorld w;
    // The clip loops and the one-shot has 0.4 s left after the run below, so neither could fall
    // silent by itself.
    auto& source = w.Source("Sounds/long", true);
    source.Play();
    source.PlayOneShot(w.Clip("Sounds/short"));
    w.Run(0.1);
    GetParam().end(w, source.Owner());
    w.Frame();
    EXPECT_THAT(w.mixer().Playing(), SizeIs(0));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SourceObjectGone,
    ::testing::Values(EndCase{"Deactivated", [](AudioWorld&, SceneObject& o) { o.SetActive(false); }},
                      EndCase{"Destroyed", [](AudioWorld& w, SceneObject& o) { w.scene().Destroy(o); }},
                      EndCase{"ParentDeactivated",
                              [](AudioWorld& w, SceneObject& o) {
                                  // The object itself stays active here, so the stop has to reach
                                  // it through its parent.
                                  auto& parent = w.scene().CreateObject("parent");
                                  o.SetParent(&parent);
                                  parent.SetActive(false);
                              }}),
    CaseName{});

TEST(SourceContent, PlaysOnAwakeWithItsAuthoredSettingsEachTimeItIsEnabled) {
    AudioWorld w;
    SceneObject* object = w.Instantiate(R"({"name": "jukebox", "components": [{"type": "AudioSource",
        "clip": "Fixtures/tone-22k-mono-3s", "loop": true, "bus": "Music", "volume": 0.7}]})");
    ASSERT_TRUE(object);
    auto* source = object->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FLOAT_EQ(source->clip.Length(), 3.0f);  // found without its extension
    // Deactivating stops the first sound and activating starts a second one, without any call to
    // Play.
    object->SetActive(false);
    object->SetActive(true);

    auto sounds = w.mixer().SoundsOf("Fixtures/tone-22k-mono-3s");
    ASSERT_THAT(sounds, SizeIs(2));
    EXPECT_EQ(sounds[0].ending, Ending::Stopped);
    EXPECT_TRUE(sounds[1].loop);
    // The second start uses the authored bus and volume again, not defaults.
    EXPECT_EQ(sounds[1].bus, AudioBus::Music);
    EXPECT_FLOAT_EQ(sounds[1].volume, 0.7f);
}

TEST(SourceContent, AnInactiveSourceRefusesToPlay) {
    AudioWorld w;
    auto& source = w.Source("Sounds/short");
    source.Owner().SetActive(false);
    LogCapture log;
    // Both kinds of play are refused. The ledger stays empty afterwards, so the request never
    // became a voice, not even one stopped at once.
    source.Play();
    source.PlayOneShot(w.Clip("Sounds/short"));
    EXPECT_TRUE(log.Contains("cannot play"));
    EXPECT_THAT(w.mixer().Sounds(), SizeIs(0));
}

// As a controller does that starts its music from its own creation hook, before
// the engine has reached the child holding the source.
class Starter : public Component {
public:
    // Filled from the template, where the field names the child object that holds the source.
    Ref<AudioSource> speaker;
    static void Describe(TypeBuilder<Starter>& t) { t.Field("speaker", &Starter::speaker); }

protected:
    // Uses the reference unchecked, so a template with this component has to name a speaker.
    void OnCreate() override { speaker->Play(); }
};

TEST(SourceContent, AParentMayStartAChildsSoundWhileItIsBeingActivated) {
    AudioWorld w;
    // Registered before the template is instantiated, since the template refers to the type by
    // this name.
    w.engine().Types().Register<Starter>("Starter");
    SceneObject* root = w.Instantiate(R"({"name": "root",
        "components": [{"type": "Starter", "speaker": "Speaker"}],
        "children": [{"name": "Speaker", "components": [{"type": "AudioSource", "clip": "Sounds/long",
                                                        "playOnAwake": true}]}]})");
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->Find("Speaker")->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_THAT(w.mixer().Sounds(), SizeIs(1));  // its own play-on-awake finds it playing already
}

struct BadClipCase {
    std::string name;
    std::string path;
    // How the report goes on after the quoted path.
    std::string why;
    friend void PrintTo(const BadClipCase& c, std::ostream* os) { *os << c.name; }
};

class UnusableClip : public ::testing::TestWithParam<BadClipCase> {};

TEST_P(UnusableClip, IsReportedOnceAndPlaysAsSilence) {
    AudioWorld w;
    // Exists but holds no sound. Only the case that names this file reads it; the others point
    // elsewhere.
    std::ofstream(w.Content() / "Sounds/broken.wav") << "not a sound";
    const std::string json =
        R"({"name": "speaker", "components": [{"type": "AudioSource", "clip": ")" + GetParam().path + R"("}]})";
    LogCapture log;
    SceneObject* first = w.Instantiate(json);
    // The same clip a second time: the count below stays at one, so the report belongs to the clip
    // and is not repeated for each source that uses it.
    SceneObject* second = w.Instantiate(json);
    ASSERT_TRUE(first && second);  // the rest of the content still loads

    // The report gives the template's file and the position of the value inside it, then the path
    // and the reason.
    const std::string report = "speaker.json:/components/0/clip: audio clip \"" + GetParam().path + "\" " + GetParam().why;
    EXPECT_THAT(log.Text(), HasSubstr(report));
    // Counts the opening that all clip reports share, so a second report with a different reason
    // would be caught as well.
    EXPECT_EQ(Occurrences(log.Text(), "audio clip \""), 1) << log.Text();
    auto* source = first->GetComponent<AudioSource>();
    // The path is kept even though nothing could be loaded from it; the length is zero and Play
    // starts no voice.
    EXPECT_EQ(source->clip.Path(), GetParam().path);
    EXPECT_EQ(source->clip.Length(), 0.0f);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(w.mixer().Sounds(), SizeIs(0));
}

INSTANTIATE_TEST_SUITE_P(Cases, UnusableClip,
                         ::testing::Values(BadClipCase{"Missing", "Sounds/nothing", "was not found"},
                                           BadClipCase{"Unreadable", "Sounds/broken.wav", "cannot be read"},
                                           BadClipCase{"OutsideTheContent", "../secret.wav", "is not a resource path"}),
                         CaseName{});

TEST(SourceContent, AClipThatIsNotAPathIsAMalformedTemplate) {
    AudioWorld w;
    LogCapture log;
    std::string error;
    auto parsed = Resources::Parse("speaker",
                                   R"({"components": [{"type": "AudioSource", "clip": 5}]})", &error);
    ASSERT_TRUE(parsed) << error;
    // Parsing accepts any well-formed JSON; the wrong type is found when the component is built,
    // and then there is no object. A path that merely leads to nothing is milder: the object still
    // loads and plays silence.
    EXPECT_EQ(w.engine().GetResources().Instantiate(*parsed), nullptr);
    EXPECT_TRUE(log.Contains("expected the resource path of an audio clip"));
}

TEST(AudioClips, AreCachedByPath) {
    AudioWorld w;
    // Compares the clips themselves, so the second request must return the one already loaded and
    // not an equal copy.
    EXPECT_EQ(w.Clip("Sounds/short").Get(), w.Clip("Sounds/short").Get());
    EXPECT_EQ(w.Clip("Sounds/short"), w.Clip("Sounds/short"));
    EXPECT_FALSE(w.Clip("Sounds/short") == w.Clip("Sounds/long"));
    EXPECT_EQ(AudioClipRef(), AudioClipRef());
    EXPECT_EQ(w.Clip(""), AudioClipRef());
}

// ---- installing the front end's mixer -----------------------------------------------

class MockMixer : public Mixer {
public:
    MOCK_METHOD(VoiceId, Play, (const AudioClip&, const VoiceSettings&), (override));
    MOCK_METHOD(void, Stop, (VoiceId), (override));
    MOCK_METHOD(void, Pause, (VoiceId), (override));
    MOCK_METHOD(void, Resume, (VoiceId), (override));
    MOCK_METHOD(void, SetVolume, (VoiceId, float), (override));
    MOCK_METHOD(bool, IsSounding, (VoiceId), (const, override));
    MOCK_METHOD(void, PauseAll, (), (override));
    MOCK_METHOD(void, ResumeAll, (), (override));
    MOCK_METHOD(bool, IsPausedAll, (), (const, override));
    MOCK_METHOD(double, Now, (), (const, override));
    MOCK_METHOD(void, Update, (), (override));
};

TEST(AudioInstall, ANewMixerTakesOverAndTheOldOnesVoicesStop) {
    using ::testing::_;
    using ::testing::NiceMock;
    using ::testing::Return;
    EngineOptions options;
    options.resourcesDir = Testing::AudioFixtures();
    Engine engine(options);
    auto mock = std::make_unique<NiceMock<MockMixer>>();
    // A mock answers false by default, and the source would then take its voice for one that has
    // ended.
    ON_CALL(*mock, IsSounding(_)).WillByDefault(Return(true));
    // Allows one Play only. The second Play in this test comes after the mixer was changed, so
    // reaching the mock again would fail here.
    EXPECT_CALL(*mock, Play(_, _)).WillOnce(Return(VoiceId{41}));
    EXPECT_CALL(*mock, Update()).Times(1);
    // Swapping the mixer must stop the voice by the id that Play returned.
    EXPECT_CALL(*mock, Stop(VoiceId{41}));
    // Ownership moves to the engine, leaving the local pointer null; every expectation has to be
    // set before this line.
    Audio::Install(engine, std::move(mock));
    ASSERT_TRUE(engine.GetSystem<AudioSystem>());

    auto& source = engine.GetScene().CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = Audio::Of(engine).Clip("tone-8k-mono-0.25s");
    source.Play();
    engine.Frame(FrameDelta);  // the audio system brings the mixer up to date once a frame
    // Passing null brings in a NullMixer, as the ledger read at the end shows.
    Audio::Install(engine, nullptr);

    // The old voice is not carried over to the new mixer; the source stays usable and can be
    // started again.
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Only the second Play is here: the new ledger begins empty.
    EXPECT_THAT(NullMixer::Of(engine)->Sounds(), SizeIs(1));
}

// A long run plays thousands of sounds: the ledger keeps the newest and whatever still
// plays (the looping music started first), and a voice it dropped reads as silent.
TEST(NullMixerLedger, KeepsTheNewestSoundsAndEveryOneStillPlaying) {
    AudioWorld w;
    auto& music = w.Source("Sounds/long", true);
    music.Play();
    auto& effect = w.Source("Sounds/short");
    const std::size_t plays = 3 * NullMixer::LedgerLimit;
    for (std::size_t i = 0; i < plays; ++i) {
        // Each Play cuts off the effect before it, so at any time one effect sounds beside the
        // music, and the entries cut off may be dropped.
        effect.Play();
        w.Frame();
    }
    const auto& ledger = w.mixer().Sounds();
    // The music takes one place and the newest effects take the remaining LedgerLimit - 1.
    EXPECT_EQ(ledger.size(), NullMixer::LedgerLimit);
    EXPECT_EQ(ledger.front().clip, "Sounds/long");
    EXPECT_EQ(ledger.front().ending, Ending::Playing);
    EXPECT_TRUE(std::is_sorted(ledger.begin(), ledger.end(),
                               [](const auto& a, const auto& b) { return a.voice < b.voice; }));
    // The music is voice 1 and the effects are 2 up to plays + 1; dropping an entry does not free
    // its number.
    EXPECT_EQ(ledger.back().voice, plays + 1) << "voices keep counting past the dropped ones";
    EXPECT_FALSE(w.mixer().IsSounding(2)) << "the first effect, long dropped";
    EXPECT_TRUE(music.IsPlaying());
    // The music and the last effect, which is only one frame old.
    EXPECT_THAT(w.mixer().Playing(), SizeIs(2));
}

}  // namespace
}  // namespace Brindlo::Engine
