// Clip lengths from file headers: what the mixer and the music loop time sounds by.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AudioTestSupport.h"

namespace Brindlo::Engine {
namespace {
using ::testing::HasSubstr;
using Testing::AudioFixtures;
using Testing::CaseName;
using Testing::TempDir;
using Testing::WavFormat;

// Checks what ReadAudioHeader reports for WAV and Ogg Vorbis files: length, channels and rate when
// the header can be used, a reason when it cannot. WAV input is generated from a WavFormat that
// each case adjusts, while Ogg input comes from stored fixtures, read whole or cut and altered in
// memory and then saved to a temporary folder. The suites are parameterized: a case struct carries
// a name, the input and the expected outcome, and one test body serves the whole table. To cover a
// new shape of file, add a row to the table that has the matching outcome.
std::vector<char> ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed by the
// end of the statement, and the reader can open the complete file straight afterwards.
void WriteAll(const std::filesystem::path& file, const std::vector<char>& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// ---- WAV ----------------------------------------------------------------------

struct WavCase {
    std::string name;
    WavFormat format;
    double seconds;
    int channels;
    int rate;
    // googletest finds this friend by argument-dependent lookup and prints a failing case by its
    // name; without it the struct would be shown as raw bytes.
    friend void PrintTo(const WavCase& c, std::ostream* os) { *os << c.name; }
};

class WavLength : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavLength, ComesFromTheHeader) {
    const WavCase& c = GetParam();
    TempDir dir;
    Testing::WriteWav(dir.Path() / "clip.wav", c.format);
    AudioHeader h = ReadAudioHeader(dir.Path() / "clip.wav");
    // Stops here on a failed read, so the message shows the reader's own reason instead of a row
    // of mismatched fields.
    ASSERT_TRUE(h.Ok()) << h.error;
    EXPECT_EQ(h.format, AudioFormat::Wav);
    EXPECT_NEAR(h.seconds, c.seconds, 1e-9);
    EXPECT_EQ(h.channels, c.channels);
    EXPECT_EQ(h.sampleRate, c.rate);
}

// Sets the five values that the cases vary and leaves the rest of WavFormat at its defaults. The
// expected length is frames over rate: 22050 frames at 44100 Hz give 0.5 s.
WavFormat Wav(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::uint32_t frames) {
    WavFormat s;
    s.tag = tag;
    s.channels = channels;
    s.rate = rate;
    s.bits = bits;
    s.frames = frames;
    return s;
}
// Takes the format by value, changes that copy and hands it back, so a case with an unusual field
// can still be written as one expression inside the Values list.
template <class F>
WavFormat With(WavFormat s, F change) {
    change(s);
    return s;
}

// The two wrong sizes show why the declared one is not believed. 11025 stereo 16-bit frames take
// 44100 bytes, but the header claims 441000: trusting it would give 5 s where 0.5 s is expected.
INSTANTIATE_TEST_SUITE_P(
    Shapes, WavLength,
    ::testing::Values(
        WavCase{"Pcm16Stereo44k", Wav(1, 2, 44100, 16, 22050), 0.5, 2, 44100},
        WavCase{"Pcm8Mono8k", Wav(1, 1, 8000, 8, 12000), 1.5, 1, 8000},
        WavCase{"Float32Stereo48k", Wav(3, 2, 48000, 32, 96000), 2.0, 2, 48000},
        WavCase{"Extensible24BitSixChannels", With(Wav(1, 6, 48000, 24, 4800), [](WavFormat& s) { s.extensible = true; }),
                0.1, 6, 48000},
        WavCase{"OddSizedChunkBeforeFmt", With(Wav(1, 1, 8000, 8, 2000), [](WavFormat& s) { s.oddChunkFirst = true; }),
                0.25, 1, 8000},
        // Streaming writers leave the size unset or too large: the bytes present count.
        WavCase{"DataSizeUnset",
                With(Wav(1, 1, 8000, 16, 4000), [](WavFormat& s) { s.declaredDataSize = 0xFFFFFFFFu; }), 0.5, 1, 8000},
        WavCase{"DataSizeBeyondTheFile",
                With(Wav(1, 2, 22050, 16, 11025), [](WavFormat& s) { s.declaredDataSize = 10 * 11025 * 4; }), 0.5, 2,
                22050},
        // IMA ADPCM: blocks hold many frames, the fact chunk counts them.
        WavCase{"CompressedWithFactChunk", With(Wav(0x11, 1, 8000, 4, 0), [](WavFormat& s) {
                    s.blockAlign = 256;
                    // 32 blocks of 256 bytes are 8192 bytes. Read as plain 4-bit samples they
                    // would make 16384 frames, or 2.048 s; the fact chunk's 16000 frames at 8000
                    // Hz give the expected 2.0 s.
                    s.dataBytes = 256 * 32;
                    s.factFrames = 16000;
                }),
                2.0, 1, 8000},
        WavCase{"Empty", Wav(1, 1, 8000, 16, 0), 0.0, 1, 8000}),
    CaseName{});

// ---- Ogg Vorbis (encoded by a real encoder) ---------------------------------------

struct OggCase {
    std::string name;
    // Relative to the fixture folder.
    std::string file;
    double seconds;
    int channels;
    int rate;
    friend void PrintTo(const OggCase& c, std::ostream* os) { *os << c.name; }
};

class OggLength : public ::testing::TestWithParam<OggCase> {};

TEST_P(OggLength, ComesFromTheLastGranule) {
    const OggCase& c = GetParam();
    AudioHeader h = ReadAudioHeader(AudioFixtures() / c.file);
    ASSERT_TRUE(h.Ok()) << h.error;
    EXPECT_EQ(h.format, AudioFormat::OggVorbis);
    // A page's granule position counts the frames up to its end, so the last one divided by the
    // rate is the whole length: 48000 / 8000 = 6.0 s for the fixture with many pages.
    EXPECT_NEAR(h.seconds, c.seconds, 1e-9);
    EXPECT_EQ(h.channels, c.channels);
    EXPECT_EQ(h.sampleRate, c.rate);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OggLength,
                         ::testing::Values(OggCase{"Stereo44k", "tone-44k-stereo-1.5s.ogg", 1.5, 2, 44100},
                                           OggCase{"Mono22k", "tone-22k-mono-3s.ogg", 3.0, 1, 22050},
                                           OggCase{"Mono8kShort", "tone-8k-mono-0.25s.ogg", 0.25, 1, 8000},
                                           OggCase{"ManyPages", "noise-8k-mono-6s.ogg", 6.0, 1, 8000}),
                         CaseName{});

// The other WAV cases read what WriteWav produced, so a misreading of the format shared by writer
// and reader could go unseen there. This file does not come from that writer.
TEST(AudioHeader, AWavWrittenByAnotherToolReadsToo) {
    AudioHeader h = ReadAudioHeader(AudioFixtures() / "tone-8k-mono-0.25s.wav");
    ASSERT_TRUE(h.Ok()) << h.error;
    EXPECT_NEAR(h.seconds, 0.25, 1e-9);
}

// The 6 s fixture's pages end at frames 14848, 29952, 45056 and 48000 (the last
// page starts at byte 15276), at 8 kHz.
struct DamagedOggCase {
    std::string name;
    // Edits the fixture's bytes in memory; the fixture on disk stays as it is.
    std::function<void(std::vector<char>&)> damage;
    double seconds;
    friend void PrintTo(const DamagedOggCase& c, std::ostream* os) { *os << c.name; }
};

class DamagedOgg : public ::testing::TestWithParam<DamagedOggCase> {};

TEST_P(DamagedOgg, CountsUpToItsLastWholePage) {
    TempDir dir;
    auto bytes = ReadAll(AudioFixtures() / "noise-8k-mono-6s.ogg");
    // The cases damage fixed byte offsets. If the fixture is ever encoded anew, this fails first,
    // before the offsets land in some other page.
    ASSERT_EQ(bytes.size(), 16149u);
    GetParam().damage(bytes);
    WriteAll(dir.Path() / "clip.ogg", bytes);
    AudioHeader h = ReadAudioHeader(dir.Path() / "clip.ogg");
    ASSERT_TRUE(h.Ok()) << h.error;
    EXPECT_NEAR(h.seconds, GetParam().seconds, 1e-9);
}

// The cut at byte 12000 falls in the third page, so the second page's end counts: 29952 / 8000 =
// 3.744 s. The changed byte lies past the last page's fixed header, leaving its capture pattern
// and granule intact, yet the page must be rejected and the third one used: 5.632 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedOgg,
    ::testing::Values(
        DamagedOggCase{"CutInsideAPage", [](std::vector<char>& b) { b.resize(12000); }, 29952 / 8000.0},
        DamagedOggCase{"LastPageCorrupted", [](std::vector<char>& b) { b[15276 + 40] ^= 0x5A; }, 45056 / 8000.0},
        // Tags or junk after the stream, with a capture pattern in it that is no page.
        DamagedOggCase{"TrailingJunkWithAFakePage",
                       [](std::vector<char>& b) {
                           // OggS and 23 zero bytes fill the 27 bytes of a fixed page header, with
                           // a granule of 0 and a checksum that does not match. A reader that took
                           // it for the last page would report no length instead of 6 s.
                           std::string junk = "TAG....OggS" + std::string(23, '\0') + " junk";
                           b.insert(b.end(), junk.begin(), junk.end());
                       },
                       6.0}),
    CaseName{});

// ---- files that cannot be used --------------------------------------------------

struct BadFileCase {
    std::string name;
    std::function<void(const std::filesystem::path&)> write;  // nothing written: the file is missing
    // Part of the expected error, not its full text.
    std::string why;
    friend void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }
};

class UnusableFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(UnusableFile, HasAZeroLengthAndAReason) {
    TempDir dir;
    auto file = dir.Path() / "clip";
    // An empty std::function throws when called, so the case without a writer skips this and
    // leaves the path without a file.
    if (GetParam().write) GetParam().write(file);
    AudioHeader h = ReadAudioHeader(file);
    EXPECT_FALSE(h.Ok());
    // Exactly zero: a caller that uses the length without looking at the error still gets a clip
    // with nothing to play.
    EXPECT_EQ(h.seconds, 0.0);
    EXPECT_THAT(h.error, HasSubstr(GetParam().why));
}

auto Text(std::string text) {
    // Captures by copy, because the lambda runs inside the test, long after the argument of this
    // call is gone.
    return [text](const std::filesystem::path& f) { std::ofstream(f, std::ios::binary) << text; };
}
// Starts from a usable file, 800 mono 8-bit frames or 0.1 s, so the one change a case makes is the
// only cause of its failure.
auto WavWith(std::function<void(WavFormat&)> change) {
    return [change](const std::filesystem::path& f) {
        WavFormat s = Wav(1, 1, 8000, 8, 800);
        change(s);
        Testing::WriteWav(f, s);
    };
}
// Keeps the first bytes of the 16149-byte fixture. The count must stay below that size, since
// resize would pad a larger one with zeros.
auto OggPrefix(std::size_t bytes) {
    return [bytes](const std::filesystem::path& f) {
        auto all = ReadAll(AudioFixtures() / "noise-8k-mono-6s.ogg");
        all.resize(bytes);
        WriteAll(f, all);
    };
}

// "no channels" is also the beginning of "no channels or rate", so one message can satisfy both
// WAV cases. For Ogg, 40 bytes end inside the first page, which takes 58 with the Vorbis
// identification header; 2640 bytes get past it but hold no complete page of sound.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableFile,
    ::testing::Values(BadFileCase{"Missing", nullptr, "does not exist"},
                      BadFileCase{"Empty", Text(""), "too short"},
                      BadFileCase{"Text", Text("this is not a sound at all"), "neither WAV nor Ogg"},
                      BadFileCase{"WavWithoutData", WavWith([](WavFormat& s) { s.dataChunk = false; }), "no data chunk"},
                      BadFileCase{"WavWithoutFmt", WavWith([](WavFormat& s) { s.fmtChunk = false; }), "no fmt chunk"},
                      BadFileCase{"WavWithoutChannels", WavWith([](WavFormat& s) { s.channels = 0; }), "no channels"},
                      BadFileCase{"WavWithoutRate", WavWith([](WavFormat& s) { s.rate = 0; }), "no channels or rate"},
                      BadFileCase{"OggCutInItsFirstPage", OggPrefix(40), "first Ogg page is damaged"},
                      BadFileCase{"OggWithHeadersOnly", OggPrefix(2640), "no complete page of sound"}),
    CaseName{});

}  // namespace
}  // namespace Brindlo::Engine
