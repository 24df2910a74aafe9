// Every sound the game ships: its file name, what it is for, and how it is made.
#pragma once

#include <string>
#include <vector>

#include "Score.h"

namespace Sound {

struct Effect {
    std::string name;
    std::string about;  // one line for the content docs
    Buffer (*make)();
};

const std::vector<Song>& Songs();
const std::vector<Effect>& Effects();

// The music is written as Ogg Vorbis at this quality, effects as WAV.
constexpr float MusicQuality = 0.4f;  // about 38 kbit/s at 22 050 Hz mono

}  // namespace Sound
