#pragma once
// One sound file of the content and what its header says.
#include <cstdint>
#include <filesystem>
#include <string>

namespace Brindlo::Engine {

enum class AudioFormat : std::uint8_t { Unknown, Wav, OggVorbis };

// What a sound file's header says, read without decoding the sound.
struct AudioHeader {
    AudioFormat format = AudioFormat::Unknown;
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;  // one sample per channel each
    double seconds = 0;
    std::string error;  // why the file cannot be used; empty when it can
    bool Ok() const { return error.empty(); }
};

// WAV: the fmt and data chunks. Ogg Vorbis: the sample rate of the
// identification header and the granule position of the stream's last page.
// The format is told by the file's first bytes, not its name.
AudioHeader ReadAudioHeader(const std::filesystem::path& file);

// One sound file of the content. A clip whose file is missing or unreadable
// still exists, with a zero length, and plays as silence.
class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file, AudioHeader header);

    const std::string& Path() const { return path_; }           // the resource path content gave
    const std::filesystem::path& File() const { return file_; }  // empty when no file was found
    const AudioHeader& Header() const { return header_; }
    bool Readable() const { return header_.Ok(); }
    float Length() const { return static_cast<float>(header_.seconds); }  // seconds

private:
    std::string path_;
    std::filesystem::path file_;
    AudioHeader header_;
};

}  // namespace Brindlo::Engine
