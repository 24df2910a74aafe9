/*
 * Turns a song written as text into one looping buffer. Render walks the form section by section:
 * the chord line is parsed into bars, which fix the section's length, and each layer becomes a
 * list of Events on a grid of eighths, either straight from a melody or from a pattern read
 * against the chords. The notes and then the drums are rendered and added to a Mix, whose dry and
 * send buffers span the whole loop. Reverb, filters and levelling come last, on the complete mix.
 * Mistakes in the text that the parsers catch are thrown as ScoreError, with the place they were
 * found.
 */
#include "Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

namespace Sound {
namespace {

// In a bar of four beats this makes 8 steps for pitched parts and 16 for drums. The accents and
// swing in Render and PlayDrums count on these values.
constexpr int StepsPerBeat = 2;      // pitched parts: eighths
constexpr int DrumStepsPerBeat = 4;  // drums: sixteenths

std::vector<std::string> Tokens(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// Being noreturn, it can stand as the last statement of functions that must return a value, such
// as ChordNotes.
[[noreturn]] void Fault(const std::string& where, const std::string& what) { throw ScoreError(where + ": " + what); }

// ---- chords ------------------------------------------------------------------------

struct Chord {
    int root = 0;            // pitch class
    std::vector<int> tones;  // semitones above the root, the root first
};

int PitchClass(char letter) {
    switch (letter) {
        case 'C': return 0;
        case 'D': return 2;
        case 'E': return 4;
        case 'F': return 5;
        case 'G': return 7;
        case 'A': return 9;
        case 'B': return 11;
    }
    return -1;
}

bool ParseChord(const std::string& token, Chord& chord) {
    if (token.empty() || PitchClass(token[0]) < 0) return false;
    std::size_t at = 1;
    chord.root = PitchClass(token[0]);
    if (at < token.size() && (token[at] == '#' || token[at] == 'b')) chord.root += token[at++] == '#' ? 1 : -1;
    // Brings the root back into 0..11 after an accidental: Cb goes from -1 to 11, B# from 12 to 0.
    chord.root = (chord.root + 12) % 12;
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},  {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"6", {0, 4, 7, 9}},    {"m6", {0, 3, 7, 9}},  {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},    {"add9", {0, 4, 7, 14}}, {"dim", {0, 3, 6}},    {"aug", {0, 4, 8}},
        {"madd9", {0, 3, 7, 14}}};
    auto q = qualities.find(token.substr(at));
    if (q == qualities.end()) return false;
    chord.tones = q->second;
    return true;
}

// Per bar, the chords that share it.
std::vector<std::vector<Chord>> ParseBars(const std::string& chords, const std::string& where) {
    // Bar lines separate bars, so "C | G Am | F" gives three, the middle one shared by two chords.
    // A bar line at the very start or end leaves an empty bar, which is refused below.
    std::vector<std::vector<Chord>> bars(1);
    for (const std::string& t : Tokens(chords)) {
        if (t == "|") {
            bars.emplace_back();
            continue;
        }
        Chord c;
        if (!ParseChord(t, c)) Fault(where, "\"" + t + "\" is not a chord");
        bars.back().push_back(c);
    }
    for (std::size_t b = 0; b < bars.size(); ++b)
        if (bars[b].empty()) Fault(where, "bar " + std::to_string(b + 1) + " has no chord");
    return bars;
}

// Chord tones from `low` upwards (`low` included), in rising order.
std::vector<int> Voicing(const Chord& c, int low) {
    std::vector<int> notes;
    for (int t : c.tones) {
        // Moves the tone by octaves until it is at or just above `low`. From 55, the tones 0, 4
        // and 7 of C become 60, 64 and 55, which sort to 55 60 64. Chords thus appear as
        // inversions in one register and do not jump about with their roots.
        int n = c.root + t;
        while (n < low) n += 12;
        while (n >= low + 12 + (t >= 12 ? 12 : 0)) n -= 12;
        notes.push_back(n);
    }
    std::sort(notes.begin(), notes.end());
    return notes;
}

int BassRoot(const Chord& c) { return 36 + c.root; }  // C2..B2

// ---- events --------------------------------------------------------------------------

struct Event {
    // Fractional when a token splits its step: in "C4/E4" on step 6, the second note starts at 6.5
    // and both have length 0.5.
    double step;    // from the section's start
    double length;  // in steps
    int midi;
};

struct Grid {
    int stepsPerBar;
    int bars;
    std::string where;
};

std::vector<std::string> Expand(const std::string& notes, const Song& song, const std::string& where, int depth = 0) {
    std::vector<std::string> out;
    for (const std::string& t : Tokens(notes)) {
        if (t[0] != '@') {
            out.push_back(t);
            continue;
        }
        // The first plus or minus ends the name, so phrase names cannot contain either. "@hook+12"
        // is the phrase "hook" moved up 12 semitones.
        std::size_t sign = t.find_first_of("+-", 1);
        std::string name = t.substr(1, sign == std::string::npos ? std::string::npos : sign - 1);
        int shift = sign == std::string::npos ? 0 : std::stoi(t.substr(sign));
        auto phrase = song.phrases.find(name);
        if (phrase == song.phrases.end()) Fault(where, "no phrase \"" + name + "\"");
        // Phrases may nest five deep. The limit is what stops one that refers to itself, directly
        // or through another.
        if (depth > 4) Fault(where, "phrase \"" + name + "\" names itself");
        for (std::string inner : Expand(phrase->second, song, where, depth + 1)) {
            // Inner tokens arrive fully expanded, with their own shifts applied, so nested shifts
            // add up. Parts are moved one by one: "C4/-" shifted by 2 becomes "n62/-", a spelling
            // ParseNote reads back. Rests, holds and bar lines are not notes and stay as they are.
            if (shift != 0) {
                std::string moved;
                std::istringstream parts(inner);
                for (std::string part; std::getline(parts, part, '/');) {
                    int n = ParseNote(part);
                    if (!moved.empty()) moved += '/';
                    moved += n >= 0 ? "n" + std::to_string(n + shift) : part;
                }
                inner = moved;
            }
            out.push_back(inner);
        }
    }
    return out;
}

std::vector<Event> MelodyEvents(const Layer& layer, const Song& song, const Grid& grid) {
    std::vector<Event> events;
    bool holding = false;  // may a '-' lengthen the last note?
    int step = 0;
    auto bar = [&] { return "bar " + std::to_string(step / grid.stepsPerBar + 1); };
    for (const std::string& t : Expand(layer.notes, song, grid.where)) {
        if (t == "|") {
            // A bar line adds no time; it checks that the steps so far fill whole bars. It also
            // leaves `holding` alone, so a note can be held into the next bar.
            if (step % grid.stepsPerBar != 0)
                Fault(grid.where, "bar " + std::to_string(step / grid.stepsPerBar + 1) + " has " +
                                      std::to_string(step % grid.stepsPerBar) + " steps, wants " +
                                      std::to_string(grid.stepsPerBar));
            continue;
        }
        std::vector<std::string> parts;
        std::istringstream in(t);
        for (std::string p; std::getline(in, p, '/');) parts.push_back(p);
        double share = 1.0 / static_cast<double>(parts.size());
        for (std::size_t k = 0; k < parts.size(); ++k) {
            const std::string& p = parts[k];
            double at = step + share * static_cast<double>(k);
            if (p == "-") {
                // At the start or after a rest there is no note to lengthen, and events may even
                // be empty.
                if (!holding) Fault(grid.where, bar() + ": '-' holds no note");
                events.back().length += share;
            } else if (p == ".") {
                holding = false;
            } else {
                int n = ParseNote(p);
                if (n < 0) Fault(grid.where, bar() + ": \"" + p + "\" is not a note");
                events.push_back({at, share, n + layer.transpose});
                holding = true;
            }
        }
        ++step;
    }
    // The chord line decides how long the section is, and the melody must fill exactly that many
    // steps to stay in line with the other layers.
    if (step != grid.stepsPerBar * grid.bars)
        Fault(grid.where, std::to_string(step) + " steps for " + std::to_string(grid.bars) + " bars of " +
                              std::to_string(grid.stepsPerBar));
    return events;
}

// A pattern repeated over the section's bars, each token read against the chord of its step.
template <class ToNotes>
std::vector<Event> PatternEvents(const Layer& layer, const std::vector<std::vector<Chord>>& bars, const Grid& grid,
                                 ToNotes toNotes) {
    std::vector<std::string> pattern;
    for (const std::string& t : Tokens(layer.notes))
        if (t != "|") pattern.push_back(t);
    if (pattern.empty() || pattern.size() % static_cast<std::size_t>(grid.stepsPerBar) != 0)
        Fault(grid.where, "the pattern has " + std::to_string(pattern.size()) + " steps, not whole bars of " +
                              std::to_string(grid.stepsPerBar));
    std::vector<Event> events;
    std::vector<std::size_t> sounding;  // indices into events of the notes a '-' lengthens
    const Chord* last = nullptr;
    std::string struck;
    for (int step = 0; step < grid.stepsPerBar * grid.bars; ++step) {
        const auto& chords = bars[static_cast<std::size_t>(step / grid.stepsPerBar)];
        // Shares the bar's steps out among its chords. With 8 steps, two chords get 4 each; three
        // get steps 0-2, 3-5 and 6-7.
        const Chord& chord = chords[static_cast<std::size_t>(step % grid.stepsPerBar) * chords.size() /
                                    static_cast<std::size_t>(grid.stepsPerBar)];
        const Chord* next = nullptr;
        {
            int after = step + 1;
            // The step after the section's last one wraps to the section's own first bar, so
            // `next` is set on the final step too.
            std::size_t barAfter = static_cast<std::size_t>(after / grid.stepsPerBar) % bars.size();
            const auto& nb = bars[barAfter];
            next = &nb[static_cast<std::size_t>(after % grid.stepsPerBar) * nb.size() /
                       static_cast<std::size_t>(grid.stepsPerBar)];
        }
        std::string t = pattern[static_cast<std::size_t>(step) % pattern.size()];
        // A held pattern step is struck again when the chord changes, so that its notes follow the
        // harmony. Chords are compared by address, so in "C | C" the second bar counts as a change
        // too. After a rest `struck` is empty, and a '-' just continues the silence.
        if (t == "-" && &chord != last && !struck.empty()) t = struck;  // the chord moved under a held note
        if (t == "-") {
            for (std::size_t i : sounding) events[i].length += 1;
            continue;
        }
        sounding.clear();
        last = &chord;
        if (t == ".") {
            struck.clear();
            continue;
        }
        struck = t;
        for (int n : toNotes(t, chord, *next, grid.where)) {
            sounding.push_back(events.size());
            events.push_back({static_cast<double>(step), 1.0, n + layer.transpose});
        }
    }
    return events;
}

std::vector<int> ChordNotes(const std::string& t, const Chord& chord, const Chord&, const std::string& where) {
    std::vector<int> voicing = Voicing(chord, 55);
    if (t == "x") return voicing;
    if (t.size() == 1 && t[0] >= '1' && t[0] <= '9') {
        // Digits count up through the voicing and go on an octave higher when it runs out. For C,
        // voiced 55 60 64, '4' gives 55 + 12 = 67.
        std::size_t i = static_cast<std::size_t>(t[0] - '1');
        return {voicing[i % voicing.size()] + 12 * static_cast<int>(i / voicing.size())};
    }
    Fault(where, "\"" + t + "\" is no chord step (x, 1-9, - or .)");
}

std::vector<int> BassNotes(const std::string& t, const Chord& chord, const Chord& next, const std::string& where) {
    int root = BassRoot(chord);
    // Picks the chord's own third, fifth or seventh by its size in semitones, with a fallback
    // where the chord has none. "5" thus follows dim and aug chords, while "7" on a plain triad
    // plays a minor seventh.
    auto tone = [&](auto pick, int fallback) {
        for (int s : chord.tones)
            if (pick(s)) return s;
        return fallback;
    };
    int third = tone([](int s) { return s == 3 || s == 4; }, 4);
    int fifth = tone([](int s) { return s >= 6 && s <= 8; }, 7);
    int seventh = tone([](int s) { return s >= 9 && s <= 11; }, 10);
    if (t == "1") return {root};
    if (t == "3") return {root + third};
    if (t == "5") return {root + fifth};
    if (t == "5,") return {root + fifth - 12};
    if (t == "7") return {root + seventh};
    if (t == "8") return {root + 12};
    // A semitone below the root that the following step is read against, leading into it when the
    // chord changes there.
    if (t == ">") return {BassRoot(next) - 1};
    int n = ParseNote(t);
    if (n >= 0) return {n};
    Fault(where, "\"" + t + "\" is no bass step (1 3 5 5, 7 8 >, a note, - or .)");
}

const char* RoleName(Role r) {
    switch (r) {
        case Role::Melody: return "melody";
        case Role::Chords: return "chords";
        case Role::Bass: return "bass";
    }
    return "?";
}

const Section& Find(const Song& song, const std::string& name) {
    for (const Section& s : song.sections)
        if (s.name == name) return s;
    Fault(song.name, "the form names no section \"" + name + "\"");
}

struct Mix {
    Buffer dry, send;
    void Add(const Buffer& sound, double seconds, double gain, double reverb) {
        // Timing jitter can put the first note slightly before zero, which is clamped. A start
        // pushed past the end comes round to the beginning of the loop.
        std::size_t at = Samples(std::max(0.0, seconds)) % dry.size();
        MixLooped(dry, sound, at, gain);
        if (reverb > 0) MixLooped(send, sound, at, gain * reverb);
    }
};

void PlayDrums(const Song& song, const Section& section, int firstBar, int bars, Mix& mix, Noise& noise) {
    const int perBar = song.beatsPerBar * DrumStepsPerBeat;
    const double step = 60.0 / song.bpm / DrumStepsPerBeat;
    for (int b = 0; b < bars; ++b) {
        const std::string& name = (b == bars - 1 && !section.fill.empty()) ? section.fill : section.groove;
        if (name.empty()) continue;
        auto g = song.grooves.find(name);
        if (g == song.grooves.end()) Fault(song.name + "/" + section.name, "no groove \"" + name + "\"");
        for (const auto& [drum, text] : g->second.lines) {
            std::string line;
            for (char c : text)
                if (!std::isspace(static_cast<unsigned char>(c))) line += c;
            if (line.empty() || line.size() % static_cast<std::size_t>(perBar) != 0)
                Fault(song.name + "/" + name, "a drum line has " + std::to_string(line.size()) +
                                                  " steps, not whole bars of " + std::to_string(perBar));
            // Lines longer than a bar cycle from the start of the section, and each line has its
            // own length: a two-bar kick can run against a one-bar hat.
            std::size_t bar = static_cast<std::size_t>(b) % (line.size() / static_cast<std::size_t>(perBar));
            for (int s = 0; s < perBar; ++s) {
                char c = line[bar * static_cast<std::size_t>(perBar) + static_cast<std::size_t>(s)];
                double velocity = c == 'X' ? 1.0 : c == 'x' ? 0.75 : c == 'o' ? 0.42 : 0.0;
                if (velocity == 0) continue;
                double t = (static_cast<double>(firstBar + b) * perBar + s) * step;
                // Step 2 of each beat is its second eighth. Drum steps are half as long as pitched
                // ones, so the factor 2 gives the same delay as in Render: at 120 bpm with swing
                // 0.2, both come 0.05 s late.
                if (s % DrumStepsPerBeat == 2) t += song.swing * 2 * step;
                t += 0.003 * noise.Next();
                mix.Add(Hit(drum, velocity * (0.92 + 0.08 * noise.Next()), noise), t, 0.55, 0.12);
            }
        }
    }
    if (section.crash) mix.Add(Hit(Drum::Crash, 0.5, noise), firstBar * song.BarSeconds(), 0.4, 0.3);
}

}  // namespace

// Returns the MIDI number, or -1 for anything else, which callers also use to tell notes from
// other tokens. "C4" gives 12 * 5 + 0 = 60 and "Bb3" gives 12 * 4 + 10 = 58. The octave is a
// single digit.
int ParseNote(const std::string& token) {
    if (token.size() > 1 && token[0] == 'n') {  // a MIDI number, as a moved phrase writes it
        for (std::size_t i = 1; i < token.size(); ++i)
            if (!std::isdigit(static_cast<unsigned char>(token[i]))) return -1;
        return std::stoi(token.substr(1));
    }
    if (token.size() < 2 || PitchClass(token[0]) < 0) return -1;
    int pc = PitchClass(token[0]);
    std::size_t at = 1;
    if (token[at] == '#' || token[at] == 'b') pc += token[at++] == '#' ? 1 : -1;
    if (at + 1 != token.size() || !std::isdigit(static_cast<unsigned char>(token[at]))) return -1;
    return 12 * (token[at] - '0' + 1) + pc;
}

// A section counts as often as the form names it. Render calls this first, through Seconds, so
// unknown sections and bad chords are reported before a note is rendered.
int Bars(const Song& song) {
    int bars = 0;
    for (const std::string& name : song.form)
        bars += static_cast<int>(ParseBars(Find(song, name).chords, song.name + "/" + name + "/chords").size());
    return bars;
}

double Seconds(const Song& song) { return Bars(song) * song.BarSeconds(); }

Buffer Render(const Song& song) {
    // Without a section the buffers would have no length, and Mix::Add divides by it.
    if (song.form.empty()) Fault(song.name, "the form is empty");
    Mix mix{Silence(Seconds(song)), Silence(Seconds(song))};
    // One generator serves the whole song in playing order, so adding or moving a note changes the
    // random values of those after it.
    Noise noise(song.seed);
    const int perBar = song.beatsPerBar * StepsPerBeat;
    const double step = 60.0 / song.bpm / StepsPerBeat;
    int firstBar = 0;
    for (const std::string& name : song.form) {
        const Section& section = Find(song, name);
        const auto bars = ParseBars(section.chords, song.name + "/" + name + "/chords");
        const int count = static_cast<int>(bars.size());
        for (const Layer& layer : section.layers) {
            Grid grid{perBar, count, song.name + "/" + name + "/" + RoleName(layer.role)};
            std::vector<Event> events = layer.role == Role::Melody ? MelodyEvents(layer, song, grid)
                                        : layer.role == Role::Chords ? PatternEvents(layer, bars, grid, ChordNotes)
                                                                     : PatternEvents(layer, bars, grid, BassNotes);
            for (const Event& e : events) {
                int inBar = static_cast<int>(e.step) % perBar;
                bool onStep = e.step == std::floor(e.step);
                // The downbeat is strongest, then the other beats, then the eighths between them;
                // notes starting inside a step are softest.
                double accent = !onStep ? 0.78 : inBar == 0 ? 1.0 : inBar % 2 == 0 ? 0.9 : 0.8;
                double velocity = std::clamp(accent + 0.05 * noise.Next(), 0.0, 1.0);
                double t = (firstBar * perBar + e.step) * step + 0.004 * noise.Next();
                if (onStep && inBar % 2 == 1) t += song.swing * step;
                // Notes are released a little early to keep repeated ones apart. A quarter at 120
                // bpm is 0.5 s and is held 0.46 s in a melody, 0.485 s elsewhere.
                double held = e.length * step * (layer.role == Role::Melody ? 0.92 : 0.97);
                mix.Add(PlayNote(layer.instrument, e.midi, held, velocity, noise), t, layer.gain, layer.reverb);
            }
        }
        PlayDrums(song, section, firstBar, count, mix, noise);
        firstBar += count;
    }
    Reverb room(song.room);
    // The reverb hears just the send buffer, where each sound sits at its own reverb amount. Its
    // output joins the dry mix before the filters, so both are shaped together, and Master sets
    // the level last because each earlier step changes it.
    Buffer wet = RunLooped(mix.send, room);
    for (std::size_t i = 0; i < mix.dry.size(); ++i) mix.dry[i] += static_cast<float>(song.wet * wet[i]);
    Biquad soften = Biquad::LowPass(song.brightness), rumble = Biquad::HighPass(45);
    Buffer out = RunLooped(mix.dry, soften);
    out = RunLooped(out, rumble);  // nothing a speaker would only wobble at
    Master(out, 0.13, 0.5, 0.89);  // about -18 dBFS RMS, peaks rounded off below -1 dBFS
    return out;
}

}  // namespace Sound
