// Measuring what the generator wrote, for a person who cannot listen to it all:
// levels, the loop seam, repeated blocks, and a picture of each sound.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "Synth.h"

namespace Sound {

struct LoopCheck {
    double seamJump = 0;       // |last sample - first sample|
    double typicalJump = 0;    // 99.9th percentile of neighbouring-sample steps in the loop
    int longestRepeat = 0;     // most identical 8-bar blocks in a row (1: none repeats)
    double closestBlocks = 0;  // the highest likeness of two neighbouring 8-bar blocks, 0..1
};

// `barSeconds` is the music's bar length.
LoopCheck CheckLoop(const Buffer& samples, double barSeconds);

// Shares of the power below 250 Hz, 250-2500 Hz and above, in dB of the whole:
// a square-ish tone shows up as a loud top band.
std::array<double, 3> Balance(const Buffer& samples);

// A waveform strip over a spectrogram (0 Hz at the bottom, log-spaced up to the
// top of the rate) as a PNG.
bool WritePicture(const std::filesystem::path& file, const Buffer& samples);

// Prints a table of every sound in `folder` and writes pictures into `pictures`.
int Report(const std::filesystem::path& folder, const std::filesystem::path& pictures);

}  // namespace Sound
