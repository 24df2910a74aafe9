// The band: pitched voices built from decaying sine partials (mallets, bells,
// plucked strings), a few breathed or bowed voices with vibrato, warm basses,
// and a light drum kit. Each call renders one note or hit, tail included.
#pragma once

#include "Synth.h"

namespace Sound {

enum class Instrument {
    Marimba,   // wooden bars: round, quick
    Vibes,     // metal bars with a slow tremolo
    Bell,      // a soft struck bell with its hum and minor-third partial
    Celesta,   // little bells, music-box like
    Glock,     // bright small bars, played high
    Kalimba,   // thumb piano: a sine with a short tine ping
    Pluck,     // nylon string (guitar, ukulele)
    Harp,      // rounder, longer string
    EPiano,    // FM electric piano
    Flute,     // breathy, with vibrato
    Ocarina,   // hollow, with vibrato
    Brass,     // soft horn that opens as it sounds
    Organ,     // reed-organ/accordion-ish steady tone
    Strings,   // a slow bowed section, three players slightly apart
    Pad,       // a warm held chord bed
    SteelDrum, // island pan
    WarmBass,  // round electric bass
    StringBass // plucked upright bass
};

enum class Drum {
    Kick, Snare, Clap, Rim, Woodblock, HatClosed, HatOpen, Shaker, Tambourine, SleighBells,
    Conga, Bongo, LogDrum, TomHigh, TomLow, Crash, Triangle
};

// One note: `midi` may be fractional, `held` is how long the key is held in
// seconds, `velocity` 0..1. Noise is used for breath, picks and mallets.
Buffer PlayNote(Instrument instrument, double midi, double held, double velocity, Noise& noise);
Buffer Hit(Drum drum, double velocity, Noise& noise);

}  // namespace Sound
