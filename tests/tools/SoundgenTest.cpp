// The sound generator: its notation, the loops it renders, the effects, and the
// files it writes as the engine and the game read them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>

#include "Catalogue.h"
#include "Report.h"
#include "Writers.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioClip.h"
#include "tests/support/TempDir.h"

namespace Sound {
namespace {
using ::testing::HasSubstr;

// Binary mode keeps every byte as it is. A file that cannot be opened gives an empty string, so
// callers check first that it was written.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Names each parameterised test after its case instead of a number. gtest wants such names unique
// and made of letters, digits and underscores, so the names of songs and effects have to keep to
// that as well.
struct Named {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

// ---- notation ----------------------------------------------------------------------

TEST(Notation, NotesAreNamedWithTheirOctave) {
    // Octave n starts at 12 * (n + 1): F#5 is 72 + 6 = 78 and Bb2 is 36 + 10 = 46. The flat in Cb4
    // goes below its own octave, to 59, and G9 is the top, 127. The tokens giving -1 have an
    // unknown or small letter, no octave, two octave digits, or are the hold sign.
    const std::pair<const char*, int> cases[] = {{"C4", 60}, {"A4", 69}, {"F#5", 78}, {"Bb2", 46}, {"Cb4", 59}, {"G9", 127},
                                                 {"H4", -1}, {"C", -1},  {"C#", -1},  {"c4", -1},  {"C44", -1}, {"-", -1}};
    for (const auto& [token, midi] : cases) EXPECT_EQ(ParseNote(token), midi) << token;
}

// One section with one layer, played once. The chords set the length, not the function's name: "C
// | C" makes two bars, and the layer then has to fill both.
Song OneBar(std::string chords, Layer layer) {
    Song s;
    s.name = "Tune";
    s.sections = {{"A", std::move(chords), {std::move(layer)}, "", ""}};
    s.form = {"A"};
    return s;
}

struct BadScore {
    std::string name;
    Song song;
    std::string message;  // where, then what
    // gtest finds this by argument-dependent lookup and prints a failing case by its name rather
    // than as the bytes of a whole Song.
    friend void PrintTo(const BadScore& c, std::ostream* os) { *os << c.name; }
};

// The melody fills its bar correctly, so what a case says about the groove is the only thing left
// to fail.
Song WithGroove(std::string line) {
    Song s = OneBar("C", Melody(Instrument::Marimba, "C5 - - - - - - -"));
    s.grooves = {{"beat", {{{Drum::Kick, std::move(line)}}}}};
    s.sections[0].groove = "beat";
    return s;
}

class ScoreFaults : public ::testing::TestWithParam<BadScore> {};

TEST_P(ScoreFaults, NameTheSongSectionAndPart) {
    try {
        // A score that renders reaches FAIL, which records the failure and returns. An exception
        // of another type is not caught here and fails the test as well.
        Render(GetParam().song);
        FAIL() << "rendered";
    } catch (const ScoreError& e) {
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
}

// The counts can be followed by hand. In ShortBar the first bar is C5 and six holds, 7 steps where
// 8 are due. TooFewSteps has one full bar of 8 steps against two bars of chords, which would need
// 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreFaults,
    ::testing::Values(
        BadScore{"ShortBar", OneBar("C | C", Melody(Instrument::Marimba, "C5 - - - - - - | C5 - - - - - - -")),
                 "Tune/A/melody: bar 1 has 7 steps, wants 8"},
        BadScore{"TooFewSteps", OneBar("C | C", Melody(Instrument::Marimba, "C5 - - - - - - -")),
                 "Tune/A/melody: 8 steps for 2 bars of 8"},
        BadScore{"NoSuchNote", OneBar("C", Melody(Instrument::Marimba, "C5 - H5 - - - - -")),
                 "Tune/A/melody: bar 1: \"H5\" is not a note"},
        BadScore{"HoldAfterARest", OneBar("C", Melody(Instrument::Marimba, ". - C5 - - - - -")), "'-' holds no note"},
        BadScore{"NoSuchPhrase", OneBar("C", Melody(Instrument::Marimba, "@intro")), "no phrase \"intro\""},
        BadScore{"NoSuchChord", OneBar("C | Hm", Chords(Instrument::Pad, "x - - - - - - -")),
                 "Tune/A/chords: \"Hm\" is not a chord"},
        BadScore{"EmptyBar", OneBar("C | | G", Chords(Instrument::Pad, "x - - - - - - -")), "bar 2 has no chord"},
        BadScore{"PatternNotWholeBars", OneBar("C", Chords(Instrument::Pad, "x - - -")),
                 "Tune/A/chords: the pattern has 4 steps, not whole bars of 8"},
        BadScore{"NoSuchChordStep", OneBar("C", Chords(Instrument::Pad, "x - y - - - - -")), "\"y\" is no chord step"},
        BadScore{"NoSuchBassStep", OneBar("C", Bass(Instrument::WarmBass, "1 - 9 - - - - -")), "\"9\" is no bass step"},
        BadScore{"DrumLineNotWholeBars", WithGroove("x...x...x..."), "Tune/beat: a drum line has 12 steps"},
        BadScore{"NoSuchGroove",
                 [] {
                     // A lambda called on the spot, because the song must be changed after
                     // WithGroove returns it and a case has to be a single expression.
                     Song s = WithGroove("x...............");
                     s.sections[0].groove = "swing";
                     return s;
                 }(),
                 "no groove \"swing\""},
        BadScore{"FormNamesNoSection",
                 [] {
                     Song s = OneBar("C", Melody(Instrument::Marimba, "C5 - - - - - - -"));
                     s.form = {"A", "Chorus"};
                     return s;
                 }(),
                 "Tune: the form names no section \"Chorus\""}),
    Named{});

// A note that rings past the end of the loop sounds again at its start.
TEST(Rendering, ANoteRingingPastTheEndComesRoundToTheStart) {
    // Seven rests and then the bell on the eighth step, so it has a single step to sound before
    // the loop ends.
    Song s = OneBar("C", Melody(Instrument::Bell, ". . . . . . . C5"));
    Buffer b = Render(s);
    // The loop stays exactly one bar long: the tail is folded in, not added after the end.
    ASSERT_EQ(b.size(), Samples(s.BarSeconds()));
    double head = 0;
    // An eighth of the buffer is the first step, where the melody rests and no other layer plays,
    // so whatever is heard there is the tail.
    for (std::size_t i = 0; i < b.size() / 8; ++i) head = std::max(head, static_cast<double>(std::fabs(b[i])));
    EXPECT_GT(head, 0.1);  // the bell struck on the last step still rings over the first
}

TEST(Rendering, TheRepeatCheckSeesASectionPlayedThreeTimes) {
    Song s;
    s.name = "Tune";
    s.bpm = 160;
    // Four bars, so "@a @a" fills the eight bars of chords.
    s.phrases = {{"a", "C5 - E5 - G5 - E5 - | D5 - F5 - A5 - F5 - | E5 - G5 - C6 - G5 - | C5 - - - - - . ."}};
    const std::string chords = "C | G | C | G | C | G | C | G";
    s.sections = {{"A", chords, {Melody(Instrument::Marimba, "@a @a"), Bass(Instrument::WarmBass, "1 - 5 - 1 - 5 -")}, "", ""},
                  {"B", chords, {Melody(Instrument::Flute, "@a+5 @a+7"), Bass(Instrument::WarmBass, "1 - - - 5 - - -")}, "", ""}};
    s.form = {"A", "A", "A", "B"};
    // The count is of equal blocks in a row: A A A B gives 3. In A B A B each section also comes
    // twice, but never next to itself, so the result is 1.
    EXPECT_EQ(CheckLoop(Render(s), s.BarSeconds()).longestRepeat, 3);
    s.form = {"A", "B", "A", "B"};
    EXPECT_EQ(CheckLoop(Render(s), s.BarSeconds()).longestRepeat, 1);
}

// ---- the music as the game gets it ---------------------------------------------------

struct SongCase {
    std::string name;
    // Borrowed from the list Songs() gives, not copied. The cases are made before the tests run,
    // so that list has to live until they are done.
    const Song* song;
    friend void PrintTo(const SongCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<SongCase> AllSongs() {
    std::vector<SongCase> out;
    for (const Song& s : Songs()) out.push_back({s.name, &s});
    return out;
}

class Music : public ::testing::TestWithParam<SongCase> {};

TEST_P(Music, IsALongSeamlessLoopAtAComfortableLevel) {
    const Song& song = *GetParam().song;
    Brindlo::Testing::TempDir dir;
    auto file = dir.Path() / "song.ogg";
    Buffer rendered = Render(song);
    std::string why;
    // ASSERT here and at the reads below, since each later step needs the file or the samples of
    // the one before.
    ASSERT_TRUE(WriteOgg(file, rendered, MusicQuality, &why)) << why;

    // The engine's header reading and the decoder agree with the render to the sample.
    auto header = Brindlo::Engine::ReadAudioHeader(file);
    ASSERT_TRUE(header.Ok()) << header.error;
    EXPECT_EQ(header.format, Brindlo::Engine::AudioFormat::OggVorbis);
    EXPECT_EQ(header.frames, rendered.size());
    EXPECT_GE(header.seconds, 60.0);
    Buffer heard;
    int rate = 0;
    ASSERT_TRUE(ReadSound(file, heard, rate, &why)) << why;
    ASSERT_EQ(heard.size(), rendered.size());
    EXPECT_EQ(rate, Rate);

    // From here on the decoded samples are judged, not the render, so whatever the encoding
    // changes is counted too.
    LoopCheck loop = CheckLoop(heard, song.BarSeconds());
    EXPECT_LE(loop.seamJump, loop.typicalJump) << "the loop clicks where it starts again";
    // A section played twice running is accepted; a third time in a row is not.
    EXPECT_LE(loop.longestRepeat, 2) << "an 8-bar block repeats unchanged";
    // All songs have to land within the same 5 dB of average level, so that none stands out when
    // the music changes.
    EXPECT_GT(Db(Rms(heard)), -20.0);
    EXPECT_LT(Db(Rms(heard)), -15.0);
    EXPECT_LT(Db(Peak(heard)), -0.5);
}

// ValuesIn takes the list when the tests are registered, so a song added to Songs() gets its own
// test without a change here.
INSTANTIATE_TEST_SUITE_P(Songs, Music, ::testing::ValuesIn(AllSongs()), Named{});

TEST(MusicFile, TheSameSongGivesTheSameBytes) {
    Brindlo::Testing::TempDir dir;
    const Song& song = Songs().front();
    std::string why;
    // The song is rendered anew for each file, so both the render and the encoder must repeat
    // exactly. A random stream number or a time stamp would show up as a difference. The ASSERTs
    // also keep two unreadable files, both empty to Bytes, from passing as equal.
    ASSERT_TRUE(WriteOgg(dir.Path() / "a.ogg", Render(song), MusicQuality, &why)) << why;
    ASSERT_TRUE(WriteOgg(dir.Path() / "b.ogg", Render(song), MusicQuality, &why)) << why;
    EXPECT_EQ(Bytes(dir.Path() / "a.ogg"), Bytes(dir.Path() / "b.ogg"));
}

// Lengths around the encoder's block sizes: the last granule must still be the sample count.
TEST(MusicFile, KeepsItsExactLength) {
    // 4096 and 4097 lie on either side of a power of two, 1 is the shortest sound there can be,
    // and 22057 ends partway through a block of any such size.
    for (std::size_t frames : {1u, 100u, 1024u, 4096u, 4097u, 22057u}) {
        Buffer tone(frames);
        // The product is already a double when it is divided by Rate, so the phase is not cut to
        // whole numbers.
        for (std::size_t i = 0; i < frames; ++i) tone[i] = static_cast<float>(0.5 * std::sin(2 * Pi * 440.0 * i / Rate));
        // A new folder for each length, so a file left by the previous one can never be read back
        // by mistake.
        Brindlo::Testing::TempDir dir;
        std::string why;
        ASSERT_TRUE(WriteOgg(dir.Path() / "t.ogg", tone, MusicQuality, &why)) << why;
        auto header = Brindlo::Engine::ReadAudioHeader(dir.Path() / "t.ogg");
        ASSERT_TRUE(header.Ok()) << frames << ": " << header.error;
        EXPECT_EQ(header.frames, frames);
        Buffer heard;
        int rate = 0;
        ASSERT_TRUE(ReadSound(dir.Path() / "t.ogg", heard, rate, &why)) << why;
        EXPECT_EQ(heard.size(), frames);
    }
}

// ---- effects ---------------------------------------------------------------------------

struct EffectCase {
    std::string name;
    // Borrowed in the same way as the song in SongCase, so the list from Effects() has to outlive
    // the tests.
    const Effect* effect;
    friend void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<EffectCase> AllEffects() {
    std::vector<EffectCase> out;
    for (const Effect& e : Effects()) out.push_back({e.name, &e});
    return out;
}

class EffectSound : public ::testing::TestWithParam<EffectCase> {};

TEST_P(EffectSound, StartAndEndInSilenceWithoutClipping) {
    Buffer b = GetParam().effect->make();
    double seconds = static_cast<double>(b.size()) / Rate;
    EXPECT_GE(seconds, 0.05);
    EXPECT_LE(seconds, 4.5);
    // Before and after the effect there is silence, so a first or last sample far from zero would
    // be a sudden jump, heard as a click.
    EXPECT_LT(std::fabs(b.front()), 0.01) << "clicks as it starts";
    EXPECT_LT(std::fabs(b.back()), 0.01) << "clicks as it stops";
    EXPECT_GT(Peak(b), 0.35) << "too quiet beside the others";
    EXPECT_LT(Peak(b), 0.81);
    // The effect is made a second time and compared sample by sample, so any noise in it has to
    // come from a fixed sequence.
    EXPECT_EQ(b, GetParam().effect->make()) << "not the same twice";
}

INSTANTIATE_TEST_SUITE_P(All, EffectSound, ::testing::ValuesIn(AllEffects()), Named{});

// What the player hears most often stays round: almost nothing above 2.5 kHz.
TEST(InterfaceSounds, AreSoft) {
    for (const Effect& e : Sound::Effects()) {
        // Picked by exact name: an effect renamed in the catalogue must be renamed here as well to
        // stay covered.
        if (e.name != "Button" && e.name != "StageFail" && e.name != "Ding") continue;
        EXPECT_LT(Balance(e.make())[2], -10.0) << e.name;
    }
}

// ---- the committed copies -----------------------------------------------------------------

TEST(CommittedSounds, AreTheCatalogueInItsFormats) {
    const std::filesystem::path dir = std::filesystem::path(KESTRUN_RESOURCES) / "Sound";
    // Filled while the lengths are checked, then compared with what the folder holds.
    std::set<std::string> expected;
    for (const Song& s : Songs()) {
        expected.insert(s.name + ".ogg");
        auto header = Brindlo::Engine::ReadAudioHeader(dir / (s.name + ".ogg"));
        ASSERT_TRUE(header.Ok()) << s.name << ": " << header.error;
        // The length is worked out from the score, without rendering the song. Only the header of
        // the file is read.
        EXPECT_EQ(header.frames, Samples(Seconds(s))) << s.name << " was not refreshed";
    }
    for (const Effect& e : Sound::Effects()) {
        expected.insert(e.name + ".wav");
        auto header = Brindlo::Engine::ReadAudioHeader(dir / (e.name + ".wav"));
        ASSERT_TRUE(header.Ok()) << e.name << ": " << header.error;
        // For an effect the expected length comes from making it and counting its samples.
        EXPECT_EQ(header.frames, e.make().size()) << e.name << " was not refreshed";
    }
    std::set<std::string> present;
    for (const auto& f : std::filesystem::directory_iterator(dir)) present.insert(f.path().filename().string());
    // Comparing the sets catches both a missing file and one left over from a sound no longer in
    // the catalogue. Subfolders are listed as entries too, so nothing else may be kept in this
    // folder.
    EXPECT_EQ(present, expected);
}

}  // namespace
}  // namespace Sound
