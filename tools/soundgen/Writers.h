// Writing sounds to disk: 16-bit PCM WAV for effects, Ogg Vorbis for music.
#pragma once

#include <filesystem>
#include <string>

#include "Synth.h"

namespace Sound {

bool WriteWav(const std::filesystem::path& file, const Buffer& samples);

// Vorbis in variable-bitrate mode at `quality` (-0.1..1). The stream serial is
// fixed, so the same samples always give the same bytes. The last page's
// granule position is the exact sample count: players and headers agree on the
// length to the sample.
bool WriteOgg(const std::filesystem::path& file, const Buffer& samples, float quality, std::string* error);

// Reads back what the writers wrote (and any 16-bit PCM WAV or Ogg Vorbis), as
// mono: for the report and the tests.
bool ReadSound(const std::filesystem::path& file, Buffer& samples, int& rate, std::string* error);

}  // namespace Sound
