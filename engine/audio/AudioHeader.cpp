// Sound file headers: enough of WAV and Ogg Vorbis to know a clip's length
// without decoding it, so headless runs time sounds exactly as a device would.
#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/engine/audio/Audio.h"
#include "platform/engine/audio/AudioClip.h"

namespace Brindlo::Engine {
namespace {

using Bytes = std::vector<unsigned char>;

// Little-endian values are put together byte by byte, so neither the host's byte order nor
// alignment matters. Bytes 44 AC (hex) give 0xAC44, which is 44100.
std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const unsigned char* p) {
    // Each byte is widened before its shift; as an int, a top byte of 0x80 or more shifted by 24
    // would leave the int range.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint64_t U64(const unsigned char* p) {
    return static_cast<std::uint64_t>(U32(p)) | (static_cast<std::uint64_t>(U32(p + 4)) << 32);
}

// Reads ranges of a file, checked against the size taken when it was opened.
class File {
public:
    explicit File(const std::filesystem::path& path) : in_(path, std::ios::binary) {
        std::error_code ec;
        size_ = std::filesystem::file_size(path, ec);
        // Without a size no range can be checked, so the file then counts as not open.
        if (ec) in_.setstate(std::ios::failbit);
    }
    bool Open() const { return static_cast<bool>(in_); }
    std::uint64_t Size() const { return size_; }
    // Exactly `count` bytes at `offset`, or nothing.
    std::optional<Bytes> Read(std::uint64_t offset, std::size_t count) {
        // The offset is tested first, so the subtraction cannot wrap, and no sum of offset and
        // count is formed that could overflow.
        if (offset > size_ || count > size_ - offset) return std::nullopt;
        Bytes out(count);
        // Error bits left by an earlier failed read would make this seek and read fail too.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(count));
        if (!in_) return std::nullopt;
        return out;
    }

private:
    std::ifstream in_;
    std::uint64_t size_ = 0;
};

AudioHeader Fail(AudioFormat format, std::string why) {
    AudioHeader h;
    h.format = format;
    h.error = std::move(why);
    return h;
}

// ---- WAV ------------------------------------------------------------------------

constexpr std::uint16_t WavePcm = 1, WaveFloat = 3, WaveALaw = 6, WaveMuLaw = 7, WaveExtensible = 0xFFFE;

// Walks the chunks until both the format and the data are known, then works out the frame count:
// from the block size for the four fixed-size formats, otherwise from the fact chunk or, failing
// that, the byte rate.
AudioHeader ReadWav(File& file) {
    std::optional<Bytes> fmt;
    std::optional<std::uint32_t> factFrames;
    std::optional<std::uint64_t> dataBytes;
    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE", which ReadAudioHeader has
    // already checked.
    std::uint64_t at = 12;
    // Once fmt and data are both found the walk ends, so a fact chunk counts only if it comes
    // before that point.
    while (at + 8 <= file.Size() && !(fmt && dataBytes)) {
        auto head = file.Read(at, 8);
        if (!head) break;
        std::string_view id(reinterpret_cast<const char*>(head->data()), 4);
        std::uint64_t size = U32(head->data() + 4);
        std::uint64_t body = at + 8;
        std::uint64_t left = file.Size() - body;
        if (id == "data") {
            // Writers that stream often leave the size unset or too large: the file has what it has.
            dataBytes = std::min(size, left);
        } else if (id == "fmt ") {
            if (size < 16 || size > left) return Fail(AudioFormat::Wav, "its fmt chunk is cut short");
            // Only the first 40 bytes are used, which is enough to reach the sub-format at byte
            // 24.
            fmt = file.Read(body, static_cast<std::size_t>(std::min<std::uint64_t>(size, 40)));
        } else if (id == "fact" && size >= 4 && size <= left) {
            if (auto f = file.Read(body, 4)) factFrames = U32(f->data());
        }
        // A 5-byte chunk at offset 12 has its body at 20, so the next chunk starts at 20 + 5 + 1 =
        // 26. The sum is 64-bit: an oversized chunk moves past the end of the file and ends the
        // loop.
        at = body + size + (size & 1);  // chunks are padded to an even size
    }
    if (!fmt) return Fail(AudioFormat::Wav, "it has no fmt chunk");
    if (!dataBytes) return Fail(AudioFormat::Wav, "it has no data chunk");

    const unsigned char* f = fmt->data();
    std::uint16_t tag = U16(f);
    AudioHeader h;
    h.format = AudioFormat::Wav;
    h.channels = U16(f + 2);
    // A rate above the int range turns negative here and is rejected by the check below.
    h.sampleRate = static_cast<int>(U32(f + 4));
    std::uint32_t byteRate = U32(f + 8);
    std::uint16_t blockAlign = U16(f + 12);
    if (tag == WaveExtensible && fmt->size() >= 26) tag = U16(f + 24);  // the sub-format GUID starts with the tag
    if (h.channels == 0 || h.sampleRate <= 0) return Fail(AudioFormat::Wav, "its fmt chunk names no channels or rate");

    if (tag == WavePcm || tag == WaveFloat || tag == WaveALaw || tag == WaveMuLaw) {
        if (blockAlign == 0) return Fail(AudioFormat::Wav, "its fmt chunk has a zero block size");
        // With 176400 data bytes and 4-byte blocks this gives 44100 frames, one second at 44100
        // Hz. An incomplete last block is dropped by the division.
        h.frames = *dataBytes / blockAlign;
    } else if (factFrames) {
        h.frames = *factFrames;  // compressed: the fact chunk counts the frames
    } else if (byteRate > 0) {
        // An estimate, rounded to the nearest frame: 4000 bytes at 8000 bytes per second last half
        // a second, which is 11025 frames at 22050 Hz.
        h.frames = static_cast<std::uint64_t>(static_cast<double>(*dataBytes) / byteRate * h.sampleRate + 0.5);
    } else {
        return Fail(AudioFormat::Wav, "its length cannot be told from its header");
    }
    h.seconds = static_cast<double>(h.frames) / h.sampleRate;
    return h;
}

// ---- Ogg Vorbis -------------------------------------------------------------------

constexpr std::size_t PageHeaderSize = 27;
// Ogg sets all the bits of the granule position on a page where no packet ends; such a page says
// nothing about the length.
constexpr std::uint64_t NoGranule = ~std::uint64_t{0};

// The table for Ogg's checksum, which takes the highest bit first, starts at zero and has no final
// inversion. Entry 1 is the polynomial itself: seven shifts bring its bit to the top and the
// eighth folds it in. Built on first use.
const std::array<std::uint32_t, 256>& CrcTable() {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    return table;
}

struct Page {
    std::uint8_t type = 0;
    std::uint64_t granule = 0;
    std::uint32_t serial = 0;
    Bytes body;
};

// The page at `offset` if it is whole and its checksum holds; a capture pattern
// inside compressed data will not pass.
std::optional<Page> ReadPage(File& file, std::uint64_t offset) {
    auto head = file.Read(offset, PageHeaderSize);
    // Byte 4 is the version of the page structure, and only version 0 is understood.
    if (!head || std::memcmp(head->data(), "OggS", 4) != 0 || (*head)[4] != 0) return std::nullopt;
    // The count is a single byte, and so is each lacing value, so a body has at most 255 * 255 =
    // 65025 bytes. Lacing values 255, 255 and 10 make a body of 520.
    std::size_t segments = (*head)[26];
    auto lacing = file.Read(offset + PageHeaderSize, segments);
    if (!lacing) return std::nullopt;
    std::size_t bodySize = 0;
    for (unsigned char l : *lacing) bodySize += l;
    auto body = file.Read(offset + PageHeaderSize + segments, bodySize);
    if (!body) return std::nullopt;

    // The checksum covers the page with its own field zeroed.
    Bytes header = *head;
    std::fill(header.begin() + 22, header.begin() + 26, 0);
    const auto& table = CrcTable();
    std::uint32_t crc = 0;
    // Header, lacing table and body are summed in file order; any other order gives a different
    // checksum.
    for (const Bytes* part : {&header, &*lacing, &*body})
        for (unsigned char b : *part) crc = (crc << 8) ^ table[((crc >> 24) ^ b) & 0xFF];
    if (crc != U32(head->data() + 22)) return std::nullopt;

    Page page;
    page.type = (*head)[5];
    page.granule = U64(head->data() + 6);
    page.serial = U32(head->data() + 14);
    page.body = std::move(*body);
    return page;
}

// The last whole page of `serial` that ends a packet, searching back from the end.
std::optional<Page> LastPage(File& file, std::uint32_t serial) {
    constexpr std::uint64_t Block = 64 * 1024;
    std::uint64_t end = file.Size();
    for (;;) {
        std::uint64_t from = end > Block ? end - Block : 0;
        auto block = file.Read(from, static_cast<std::size_t>(end - from));
        if (!block) return std::nullopt;
        // Goes from the highest position down to 0, so the first page that passes is the last in
        // the file. The last three positions of a block have no room for the four-byte pattern and
        // are skipped.
        for (std::size_t i = block->size(); i-- > 0;) {
            if (i + 4 > block->size() || std::memcmp(block->data() + i, "OggS", 4) != 0) continue;
            // The page is read from the file, not from the block, because it may run on past the
            // block's end.
            auto page = ReadPage(file, from + i);
            if (page && page->serial == serial && page->granule != NoGranule) return page;
        }
        if (from == 0) return std::nullopt;
        // If this block began at 65536, the next one back ends at 65539. A pattern starting at
        // 65533 to 65535 is then whole, and one at 65536, already tried, does not fit and is not
        // tried twice.
        end = from + 3;  // a pattern cut by the block edge is whole in the next block back
    }
}

// Takes channels and rate from the Vorbis identification header in the first page, and the length
// from the granule position of the last page, which serves as the total frame count.
AudioHeader ReadOgg(File& file) {
    auto first = ReadPage(file, 0);
    // Bit 0x02 marks the first page of a logical stream.
    if (!first || !(first->type & 0x02)) return Fail(AudioFormat::OggVorbis, "its first Ogg page is damaged");
    const Bytes& packet = first->body;
    if (packet.size() >= 8 && std::memcmp(packet.data(), "OpusHead", 8) == 0)
        return Fail(AudioFormat::Unknown, "it is Ogg Opus; only Ogg Vorbis is supported");
    if (packet.size() < 30 || packet[0] != 1 || std::memcmp(packet.data() + 1, "vorbis", 6) != 0)
        return Fail(AudioFormat::Unknown, "its Ogg stream is not Vorbis");
    if (U32(packet.data() + 7) != 0) return Fail(AudioFormat::OggVorbis, "its Vorbis version is unknown");

    AudioHeader h;
    h.format = AudioFormat::OggVorbis;
    h.channels = packet[11];
    // Capped at the largest int so that an oversized rate does not turn negative.
    h.sampleRate = static_cast<int>(std::min<std::uint32_t>(U32(packet.data() + 12), 0x7FFFFFFF));
    if (h.channels == 0 || h.sampleRate == 0)
        return Fail(AudioFormat::OggVorbis, "its Vorbis header names no channels or rate");

    // Pages of other streams in the same file carry another serial number and do not count towards
    // the length.
    auto last = LastPage(file, first->serial);
    // A granule beyond 2^62 frames is damage, not days of sound.
    if (!last || last->granule == 0 || last->granule >= (std::uint64_t{1} << 62))
        return Fail(AudioFormat::OggVorbis, "it has no complete page of sound");
    h.frames = last->granule;
    h.seconds = static_cast<double>(h.frames) / h.sampleRate;
    return h;
}

}  // namespace

// Picks the reader by the file's first bytes, not by its extension. A failure does not throw from
// the checks here but comes back as the header's error text, which callers test with Ok().
AudioHeader ReadAudioHeader(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Fail(AudioFormat::Unknown, "the file does not exist");
    File file(path);
    if (!file.Open()) return Fail(AudioFormat::Unknown, "the file cannot be opened");
    auto magic = file.Read(0, 12);
    if (!magic) return Fail(AudioFormat::Unknown, "the file is too short to be a sound");
    const char* m = reinterpret_cast<const char*>(magic->data());
    if (std::memcmp(m, "RIFF", 4) == 0 && std::memcmp(m + 8, "WAVE", 4) == 0) return ReadWav(file);
    if (std::memcmp(m, "OggS", 4) == 0) return ReadOgg(file);
    return Fail(AudioFormat::Unknown, "it is neither WAV nor Ogg Vorbis");
}

}  // namespace Brindlo::Engine
