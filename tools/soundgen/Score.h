// Songs as note data, and the player that turns them into a seamless loop.
//
// A song is a set of named sections played in the order of its `form`. Each
// section has its chords (bars split by '|', a bar may hold two chords:
// "C | Am | F G | C") and layers of parts over them. Steps are eighth notes
// for pitched parts and sixteenths for drums.
//
//   melody  note tokens, one per step: "E5 - D5 C5 | G4 . . ." where '-' holds
//           the note, '.' rests, "E5/D5" splits a step into shorter notes and
//           "@name" plays a phrase of the song ("@name+12" an octave up)
//   chords  a one- or two-bar pattern repeated over the chords: 'x' strikes the
//           whole chord, digits 1-9 its tones counted upwards ("1 2 3 2"), '-', '.'
//   bass    a pattern of chord degrees: 1 3 5 7 (the chord's seventh), 8 (an
//           octave up), "5," (a fifth below), '>' (a step into the next chord's
//           root), or plain notes like "C2"; '-' and '.' as above
//   drums   named grooves: per drum a line of sixteenths, 'X' accent, 'x' hit,
//           'o' soft, '.' none; a section can end on a fill groove
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Instruments.h"

namespace Sound {

enum class Role { Melody, Chords, Bass };

struct Layer {
    Role role;
    Instrument instrument;
    std::string notes;
    double gain = 1.0;
    int transpose = 0;    // semitones
    double reverb = 0.25; // share sent to the room
};

inline Layer Melody(Instrument i, std::string notes, double gain = 1.0, int transpose = 0) {
    return {Role::Melody, i, std::move(notes), gain, transpose, 0.3};
}
inline Layer Chords(Instrument i, std::string pattern, double gain = 0.5, int transpose = 0) {
    return {Role::Chords, i, std::move(pattern), gain, transpose, 0.35};
}
inline Layer Bass(Instrument i, std::string pattern, double gain = 0.6) {
    return {Role::Bass, i, std::move(pattern), gain, 0, 0.05};
}

struct Groove {
    std::vector<std::pair<Drum, std::string>> lines;
};

struct Section {
    std::string name;
    std::string chords;
    std::vector<Layer> layers;
    std::string groove;     // "" plays no drums
    std::string fill;       // groove for the last bar; "" keeps the groove
    bool crash = false;     // a soft cymbal on the first beat
};

struct Song {
    std::string name;
    std::string about;      // one line for the content docs
    double bpm = 110;
    int beatsPerBar = 4;
    double swing = 0;       // 0..0.3: off-beat eighths come this share of a step late
    std::uint32_t seed = 1;
    double room = 1.0;      // reverb size
    double wet = 0.3;       // reverb level
    double brightness = 8500;  // the master low-pass, Hz
    std::map<std::string, std::string> phrases;
    std::map<std::string, Groove> grooves;
    std::vector<Section> sections;
    std::vector<std::string> form;

    double BarSeconds() const { return beatsPerBar * 60.0 / bpm; }
};

// A fault in a song's notation, naming where: "MainTheme/B/melody: bar 3: ..."
struct ScoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

int Bars(const Song& song);  // throws ScoreError
double Seconds(const Song& song);

// The whole song as one loop: notes ringing past the end come round to its start,
// and the room and filters start in the state the end leaves them in.
Buffer Render(const Song& song);  // throws ScoreError

// A note name such as "C4", "F#5", "Bb2" as a MIDI number; -1 if it is none.
int ParseNote(const std::string& token);

}  // namespace Sound
