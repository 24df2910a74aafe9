/*
 * Mono float buffers are turned into WAV or Ogg Vorbis files, and such files are read back into
 * mono buffers. The Vorbis path runs through Encoder: its headers go out first, then blocks of
 * samples, then an empty block that ends the stream and drains it. Reading picks the format from
 * the first four bytes and averages the channels. Failures come back as false, with a reason where
 * the caller supplied a string for it.
 */
#include "Writers.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace Sound {
namespace {

constexpr int StreamSerial = 0x4B53544E;  // any fixed number: a random one would change the bytes each run

// Clamping first keeps the rounded value inside 16 bits. The scale is symmetric: 1 gives 32767 and
// -1 gives -32767.
std::int16_t Pcm(float v) { return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

void Put32(std::ostream& out, std::uint32_t v) {
    // Lowest byte first, as RIFF requires, whatever the host's byte order: 0x01020304 goes out as
    // 04 03 02 01.
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::ostream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}

std::uint32_t Get32(const unsigned char* p) {
    // Each byte is widened to unsigned before shifting, so a top byte of 0x80 or more does not run
    // into the sign bit of an int.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Get16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

// The encoder's state, torn down in the order libvorbis wants whatever happens.
class Encoder {
public:
    explicit Encoder(float quality) {
        vorbis_info_init(&info_);
        ok_ = vorbis_encode_init_vbr(&info_, 1, Rate, quality) == 0;
        // On refusal only `info_` has been set up; `ok_` tells the destructor to leave the other
        // members alone.
        if (!ok_) return;
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, StreamSerial);
    }
    ~Encoder() {
        if (ok_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
            vorbis_comment_clear(&comment_);
        }
        // Cleared last and in both cases: the analysis state was built on it, and it was
        // initialised even when the settings were refused.
        vorbis_info_clear(&info_);
    }
    // The library structures own heap memory through raw pointers, so a copy would free it twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool Ok() const { return ok_; }

    // Call once, before the first Feed: a decoder needs the identification, comment and codebook
    // packets in this order before any audio.
    void Headers(std::ostream& out) {
        ogg_packet id, comments, books;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &books);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &books);
        Flush(out);  // sound starts on a page of its own
    }

    void Feed(std::ostream& out, const float* samples, int count) {
        if (count > 0) {
            // The library lends its own input buffer; index 0 is the single channel that the
            // constructor asked for.
            float** buffer = vorbis_analysis_buffer(&dsp_, count);
            std::memcpy(buffer[0], samples, sizeof(float) * static_cast<std::size_t>(count));
        }
        vorbis_analysis_wrote(&dsp_, count);  // 0: the end of the stream
        // One call may yield no block or several, because the encoder gathers samples until a
        // block is complete. Each block passes through the bitrate manager, which hands back
        // packets, and packets collect into pages. Only filled pages are written here; the rest
        // stays in `stream_` for a later call.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page)) Write(out, page);
            }
        }
        if (count == 0) Flush(out);
    }

private:
    // Unlike the page loop in Feed, this forces out pages that are not yet full.
    void Flush(std::ostream& out) {
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) Write(out, page);
    }
    static void Write(std::ostream& out, const ogg_page& page) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    bool ok_ = false;
    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
};

// Returns false so that a caller can record the reason and leave in one statement; a null `error`
// is accepted.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

bool ReadWav(const std::filesystem::path& file, Buffer& samples, int& rate, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened yields no bytes and fails the size test below.
    std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(error, "not a WAV file");
    int channels = 0, bits = 0;
    // Walks the chunks after the 12-byte RIFF header; each has a 4-byte tag, a 4-byte size and a
    // body. Unknown tags are stepped over.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = Get32(bytes.data() + at + 4);
        const unsigned char* body = bytes.data() + at + 8;
        std::size_t left = bytes.size() - at - 8;
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && size >= 16 && size <= left) {
            if (Get16(body) != 1) return Fail(error, "not PCM");
            channels = Get16(body + 2);
            rate = static_cast<int>(Get32(body + 4));
            bits = Get16(body + 14);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            if (channels == 0 || bits != 16) return Fail(error, "only 16-bit PCM after a fmt chunk is read");
            // A data chunk cut short by the end of the file is read as far as it goes, in whole
            // frames: 10 stereo bytes give 2 frames, and the last 2 bytes are ignored.
            std::size_t frames = std::min<std::size_t>(size, left) / (2 * static_cast<std::size_t>(channels));
            samples.assign(frames, 0.0f);
            for (std::size_t f = 0; f < frames; ++f)
                for (int c = 0; c < channels; ++c) {
                    auto v = static_cast<std::int16_t>(Get16(body + 2 * (f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c))));
                    // Dividing by the channel count as well makes the sum an average, so mixing
                    // down cannot exceed full scale.
                    samples[f] += static_cast<float>(v / 32768.0 / channels);
                }
            return true;
        }
        // Chunk bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return Fail(error, "no data chunk");
}

bool ReadOgg(const std::filesystem::path& file, Buffer& samples, int& rate, std::string* error) {
    OggVorbis_File vf;
    if (ov_fopen(file.string().c_str(), &vf) != 0) return Fail(error, "not an Ogg Vorbis file");
    vorbis_info* info = ov_info(&vf, -1);
    rate = static_cast<int>(info->rate);
    int channels = info->channels;
    samples.clear();
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Returns the frames decoded, at most 4096: 0 at the end, negative for a gap or damage. In
        // the last case `samples` keeps what was decoded before it.
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n < 0) {
            ov_clear(&vf);
            return Fail(error, "damaged Vorbis data");
        }
        if (n == 0) break;
        for (long i = 0; i < n; ++i) {
            float v = 0;
            for (int c = 0; c < channels; ++c) v += pcm[c][i];
            samples.push_back(v / static_cast<float>(channels));
        }
    }
    // Also closes the file that ov_fopen opened, so both ways out of the loop must reach an
    // ov_clear.
    ov_clear(&vf);
    return true;
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const Buffer& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk and 8 for
    // the data chunk's own header. One second of sound has 44100 data bytes, so 44136 goes here.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, Rate);
    // Bytes per second, then bytes per frame and bits per sample; all three follow from 16-bit
    // mono and must change together.
    Put32(out, Rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float v : samples) Put16(out, static_cast<std::uint16_t>(Pcm(v)));
    return static_cast<bool>(out);
}

bool WriteOgg(const std::filesystem::path& file, const Buffer& samples, float quality, std::string* error) {
    // Built before the file is opened, so a refused quality leaves an existing file untouched.
    Encoder encoder(quality);
    if (!encoder.Ok()) return Fail(error, "the Vorbis encoder refuses these settings");
    std::ofstream out(file, std::ios::binary);
    if (!out) return Fail(error, "cannot write the file");
    encoder.Headers(out);
    constexpr std::size_t Chunk = 4096;
    for (std::size_t at = 0; at < samples.size(); at += Chunk) {
        // The last block may be short: 10000 samples go in as 4096, 4096 and 1808.
        std::size_t n = std::min(Chunk, samples.size() - at);
        // What WAV would have clipped is clipped here too, so both forms agree.
        float chunk[Chunk];
        for (std::size_t i = 0; i < n; ++i) chunk[i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        encoder.Feed(out, chunk, static_cast<int>(n));
    }
    // Needed even for an empty buffer: it marks the end of the stream and releases the samples the
    // encoder is still holding.
    encoder.Feed(out, nullptr, 0);
    if (!out) return Fail(error, "cannot write the file");
    return true;
}

bool ReadSound(const std::filesystem::path& file, Buffer& samples, int& rate, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    // A file shorter than four bytes fails here too. The name's extension plays no part in the
    // choice.
    if (!in.read(magic, 4)) return Fail(error, "cannot read the file");
    in.close();
    if (std::memcmp(magic, "OggS", 4) == 0) return ReadOgg(file, samples, rate, error);
    return ReadWav(file, samples, rate, error);
}

}  // namespace Sound
