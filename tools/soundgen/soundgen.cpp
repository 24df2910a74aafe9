// Kestrun sound generator: synthesises every sound of the game into 16-bit mono
// WAV files. Deterministic (fixed seeds), so a rebuild writes the same bytes.
//
//   soundgen <output folder>
//
// Music loops are written so that their last sample leads into their first.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

// Passed by reference to the drum and burst functions, so each draw moves the sequence on for
// whoever draws next. Reordering such calls changes the samples. A seed of 0 becomes 1 because
// xorshift would stay at zero forever.
struct Noise {
    std::uint32_t state;
    explicit Noise(std::uint32_t seed) : state(seed ? seed : 1) {}
    double Next() {  // -1..1
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state / 4294967295.0) * 2.0 - 1.0;
    }
};

// Equal temperament around note 69 at 440 Hz; 81, an octave up, gives 880. Rests and holds have no
// meaning here, so callers filter them out first.
double Freq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The count is cut down, not rounded: 0.09 s is 1984.5 samples and gives 1984.
Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0); }

// Attack-decay envelope with a short release, t and length in seconds.
double Env(double t, double length, double attack, double release) {
    if (t < 0 || t > length) return 0;
    // A zero attack or release means full level at once and avoids the division. The two ramps
    // multiply, so a note shorter than both together never reaches full level. With length 0.05
    // and release 0.04, the release factor at 0.03 s is 0.02 / 0.04 = 0.5.
    double a = attack > 0 ? std::min(1.0, t / attack) : 1.0;
    double r = release > 0 ? std::min(1.0, (length - t) / release) : 1.0;
    return a * r;
}

enum class Wave { Square, Pulse25, Triangle, Sine, Saw };

double Osc(Wave w, double phase) {  // phase in cycles
    // Callers let the phase grow without limit; only its fraction matters.
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
        case Wave::Pulse25: return p < 0.25 ? 1.0 : -1.0;
        // Runs from 1 at the start of the cycle to -1 at the middle and back. It does not start at
        // zero, so the note's attack ramp is what softens the onset.
        case Wave::Triangle: return 4.0 * std::fabs(p - 0.5) - 1.0;
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Saw: return 2.0 * p - 1.0;
    }
    return 0;
}

// Adds one note into `out` at `start` seconds.
void Note(Buffer& out, double start, double length, double freq, Wave w, double gain, double attack = 0.005,
          double release = 0.04, double decay = 0.0, double vibrato = 0.0) {
    std::size_t s0 = static_cast<std::size_t>(start * kRate);
    std::size_t n = static_cast<std::size_t>(length * kRate);
    double phase = 0;
    // A note that runs past the end of the buffer is cut there; the buffer never grows.
    for (std::size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double f = freq * (1.0 + vibrato * std::sin(2 * kPi * 5.5 * t));
        // The phase is summed step by step because vibrato changes the frequency as the note
        // plays; computing it as frequency times time would make the pitch swing ever wider. A
        // vibrato of 0.004 on 440 Hz moves it by about 1.8 Hz either way.
        phase += f / kRate;
        double e = Env(t, length, attack, release) * (decay > 0 ? std::exp(-t / decay) : 1.0);
        out[s0 + i] += gain * e * Osc(w, phase);
    }
}

void Hat(Buffer& out, double start, double gain, Noise& noise) {
    std::size_t s0 = static_cast<std::size_t>(start * kRate);
    double prev = 0;
    // A twentieth of a second, 1102 samples; by then the decay has brought the level to about 1.5
    // percent.
    for (std::size_t i = 0; i < kRate / 20 && s0 + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double x = noise.Next();
        // The difference between neighbouring samples cancels slow movement and keeps the fast
        // part.
        double hp = x - prev;  // crude high pass
        prev = x;
        out[s0 + i] += gain * hp * std::exp(-t / 0.012);
    }
}

void Kick(Buffer& out, double start, double gain) {
    std::size_t s0 = static_cast<std::size_t>(start * kRate);
    double phase = 0;
    for (std::size_t i = 0; i < kRate / 6 && s0 + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The pitch falls from 160 Hz towards 50 Hz and is near 90 Hz after 0.03 s; this drop
        // gives the beat its punch.
        phase += (50.0 + 110.0 * std::exp(-t / 0.03)) / kRate;
        out[s0 + i] += gain * std::exp(-t / 0.06) * std::sin(2 * kPi * phase);
    }
}

// Low-passed noise burst with a moving cutoff (0..1 per sample coefficient).
void NoiseBurst(Buffer& out, double start, double length, double gain, double cutoffFrom, double cutoffTo,
                double attack, double release, Noise& noise) {
    std::size_t s0 = static_cast<std::size_t>(start * kRate);
    std::size_t n = static_cast<std::size_t>(length * kRate);
    double lp = 0;
    for (std::size_t i = 0; i < n && s0 + i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The coefficient slides in a straight line over the burst. Near 1 the noise passes almost
        // unchanged; near 0 it is dull and also quieter, since `lp` follows each new value only a
        // little.
        double k = cutoffFrom + (cutoffTo - cutoffFrom) * (t / length);
        lp += k * (noise.Next() - lp);
        out[s0 + i] += gain * Env(t, length, attack, release) * lp;
    }
}

void Normalize(Buffer& b, double peak) {
    double m = 0;
    for (double v : b) m = std::max(m, std::fabs(v));
    // Silence has no peak to scale by and is left as it is.
    if (m <= 0) return;
    for (double& v : b) v *= peak / m;
}

bool WriteWav(const std::filesystem::path& file, const Buffer& b) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    // Copies the value's bytes in memory order, which matches RIFF on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    out.write("RIFF", 4);
    // The 36 is the rest of the 44-byte header after this field.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (double v : b) {
        // Clamped before rounding so that the result fits 16 bits.
        auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
        out.write(reinterpret_cast<const char*>(&s), 2);
    }
    return static_cast<bool>(out);
}

// ---- music -------------------------------------------------------------------------

// A melody line: midi note (0 = rest) per step.
struct Song {
    // `lead` sets the length of the piece, with `stepsPerBeat` entries to a beat; -1 holds the
    // note before it. `bass` has no rest or hold value: each entry is played as a note.
    double bpm;
    int stepsPerBeat;
    std::vector<int> lead;
    std::vector<int> bass;  // one entry per beat
    Wave leadWave;
};

Buffer Render(const Song& song, std::uint32_t seed) {
    double beat = 60.0 / song.bpm;
    // At 112 bpm with two steps a beat, a beat lasts 0.536 s and a step 0.268 s, so 32 steps make
    // about 8.57 s.
    double step = beat / song.stepsPerBeat;
    double length = step * static_cast<double>(song.lead.size());
    Buffer out = Silence(length);
    Noise noise(seed);
    for (std::size_t i = 0; i < song.lead.size(); ++i) {
        int n = song.lead[i];
        // Skips rests, and also the -1 entries that the note before them has already counted.
        if (n <= 0) continue;
        // Counts the note's own step plus the holds after it: 72, -1, -1, 0 gives 3, and the 0
        // ends the note.
        std::size_t hold = 1;
        while (i + hold < song.lead.size() && song.lead[i + hold] == -1) ++hold;
        // Sounding for 92 percent of its time leaves a small gap, so repeated notes stay separate.
        Note(out, static_cast<double>(i) * step, step * static_cast<double>(hold) * 0.92, Freq(n), song.leadWave, 0.22,
             0.004, 0.03, 0.0, 0.004);
        Note(out, static_cast<double>(i) * step + step * 0.5, step * static_cast<double>(hold) * 0.6, Freq(n + 12),
             Wave::Triangle, 0.05, 0.004, 0.03);  // soft echo an octave up
    }
    for (std::size_t b = 0; b < song.bass.size(); ++b) {
        double t = static_cast<double>(b) * beat;
        Note(out, t, beat * 0.48, Freq(song.bass[b]), Wave::Triangle, 0.35, 0.003, 0.03);
        // Each beat's second half repeats the bass an octave higher. Kicks fall on even beats and
        // noise bursts on odd ones, with a hat between beats.
        Note(out, t + beat * 0.5, beat * 0.4, Freq(song.bass[b] + 12), Wave::Triangle, 0.2, 0.003, 0.03);
        if (b % 2 == 0) Kick(out, t, 0.45);
        // The hat draws from `noise` before the burst below, though it sounds later; swapping the
        // two would change both.
        Hat(out, t + beat * 0.5, 0.12, noise);
        if (b % 2 == 1) NoiseBurst(out, t, 0.12, 0.18, 0.5, 0.3, 0.002, 0.08, noise);  // snare-ish
    }
    // The layers add up freely above, so the level is settled once at the end.
    Normalize(out, 0.7);
    return out;
}

Buffer MainTheme() {
    // C major, 112 bpm, 4 steps per beat, 4 bars (16 beats = ~8.6 s). -1 holds the note.
    Song s{112, 2, {}, {}, Wave::Pulse25};
    // The 32 entries at two a beat cover 16 beats, matching the bass list; keep the two in step
    // when editing. The closing 0 leaves room before the loop restarts.
    s.lead = {72, 76, 79, 76, 77, -1, 74, -1,  76, 79, 84, 79, 81, -1, 79, -1,
              77, 81, 84, 81, 79, -1, 76, -1,  74, 77, 79, 74, 72, -1, -1, 0};
    s.bass = {48, 48, 53, 53, 45, 45, 43, 43, 41, 41, 48, 48, 43, 43, 48, 43};
    return Render(s, 11);
}

Buffer Adventure() {
    // A minor, a touch quicker, for the later stages.
    Song s{124, 2, {}, {}, Wave::Square};
    // 48 entries here, against 24 bass beats, for about 11.6 s.
    s.lead = {69, 72, 76, 72, 74, 76, 77, -1,  76, 74, 72, 74, 71, -1, 67, -1,
              69, 72, 76, 79, 77, 76, 74, -1,  72, 71, 69, 71, 69, -1, -1, 0,
              65, 69, 72, 69, 67, 71, 74, 71,  69, 72, 76, 72, 71, -1, 68, -1};
    s.bass = {45, 45, 41, 41, 43, 43, 40, 40, 45, 45, 41, 41, 43, 43, 45, 45, 41, 41, 43, 43, 45, 45, 40, 40};
    return Render(s, 23);
}

// ---- effects -----------------------------------------------------------------------

Buffer Button() {
    Buffer b = Silence(0.09);
    Note(b, 0, 0.04, Freq(84), Wave::Square, 0.5, 0.001, 0.01);
    // Starts just before the first blip ends, and stops at 0.085 s, inside the buffer.
    Note(b, 0.035, 0.05, Freq(91), Wave::Square, 0.4, 0.001, 0.02);
    Normalize(b, 0.6);
    return b;
}

Buffer Ding() {
    Buffer b = Silence(0.9);
    // The three partials die away at different speeds, the highest fastest, so the strike is
    // bright and the tail is nearly a pure tone.
    Note(b, 0, 0.9, Freq(88), Wave::Sine, 0.6, 0.002, 0.1, 0.25);
    Note(b, 0, 0.9, Freq(88) * 2.76, Wave::Sine, 0.15, 0.002, 0.1, 0.08);  // bell partial
    Note(b, 0, 0.9, Freq(100), Wave::Sine, 0.2, 0.002, 0.1, 0.18);
    Normalize(b, 0.7);
    return b;
}

Buffer StageSuccess() {
    Buffer b = Silence(0.8);
    int notes[] = {72, 76, 79, 84};
    // Notes start 0.09 s apart but last 0.12 s, so they overlap slightly; the fourth rings on for
    // 0.44 s.
    for (int i = 0; i < 4; ++i) Note(b, i * 0.09, i == 3 ? 0.44 : 0.12, Freq(notes[i]), Wave::Pulse25, 0.35, 0.003, 0.06);
    // Enters together with the fourth note, since 3 * 0.09 = 0.27.
    Note(b, 0.27, 0.5, Freq(88), Wave::Sine, 0.2, 0.003, 0.2, 0.2);
    Normalize(b, 0.75);
    return b;
}

Buffer StageFail() {
    Buffer b = Silence(1.0);
    int notes[] = {67, 66, 65};
    // Three falling semitones, each with 0.02 s of silence after it; the last note below fills the
    // buffer exactly to 1.0 s.
    for (int i = 0; i < 3; ++i) Note(b, i * 0.22, 0.2, Freq(notes[i]), Wave::Square, 0.3, 0.005, 0.05);
    Note(b, 0.66, 0.34, Freq(64), Wave::Square, 0.3, 0.005, 0.15, 0.0, 0.02);  // wobbly last note
    Normalize(b, 0.7);
    return b;
}

Buffer LevelSuccess() {
    Buffer b = Silence(2.2);
    struct N { double t, len; int n; };
    // Each row holds start, length and note number. Every note is doubled an octave lower in the
    // loop below.
    N tune[] = {{0, 0.14, 72}, {0.15, 0.14, 72}, {0.3, 0.14, 72}, {0.45, 0.45, 76},
                {0.9, 0.2, 74}, {1.1, 0.2, 77}, {1.3, 0.8, 84}};
    for (auto& n : tune) {
        Note(b, n.t, n.len, Freq(n.n), Wave::Pulse25, 0.3, 0.003, 0.05);
        Note(b, n.t, n.len, Freq(n.n - 12), Wave::Triangle, 0.3, 0.003, 0.05);
    }
    // Joins the final note at 1.3 s and ends at 2.15 s, just inside the buffer.
    Note(b, 1.3, 0.85, Freq(79), Wave::Square, 0.12, 0.01, 0.3, 0.0, 0.01);
    Noise noise(5);
    for (int i = 0; i < 6; ++i) Hat(b, 1.3 + i * 0.1, 0.15, noise);
    Normalize(b, 0.8);
    return b;
}

Buffer Splash() {
    Buffer b = Silence(0.9);
    Noise noise(7);
    // The falling cutoff turns a bright hit into a dull wash.
    NoiseBurst(b, 0, 0.85, 0.9, 0.6, 0.05, 0.005, 0.5, noise);
    for (int i = 0; i < 5; ++i)  // droplets
        Note(b, 0.15 + i * 0.11, 0.06, 900.0 + 260.0 * ((i * 7) % 5), Wave::Sine, 0.25, 0.001, 0.04, 0.02);
    Normalize(b, 0.75);
    return b;
}

Buffer Creak() {
    Buffer b = Silence(0.9);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The two wobbles keep the pitch between 45 and 175 Hz, so the phase always moves forward.
        double f = 110 + 40 * std::sin(2 * kPi * 1.3 * t) + 25 * std::sin(2 * kPi * 7 * t);
        phase += f / kRate;
        double pulses = 0.5 + 0.5 * std::sin(2 * kPi * 38 * t);  // the grain of wood
        b[i] = 0.5 * Env(t, 0.9, 0.05, 0.2) * pulses * Osc(Wave::Saw, phase);
    }
    Normalize(b, 0.6);
    return b;
}

Buffer Whoosh() {
    Buffer b = Silence(0.7);
    Noise noise(9);
    std::size_t n = b.size();
    double lp = 0;
    for (std::size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kRate;
        // Runs from 0 to 1 over the sound; the 0.7 must match the buffer's length.
        double x = t / 0.7;
        // Opens the filter to 0.27 at the middle and closes it again, in time with the loudness,
        // which starts and ends at zero.
        double k = 0.02 + 0.25 * std::sin(kPi * x);
        lp += k * (noise.Next() - lp);
        b[i] = std::sin(kPi * x) * std::sin(kPi * x) * lp;
    }
    Normalize(b, 0.6);
    return b;
}

Buffer Cheer() {
    Buffer b = Silence(1.8);
    Noise noise(13);
    NoiseBurst(b, 0, 1.7, 0.5, 0.25, 0.15, 0.15, 0.6, noise);  // crowd bed
    int voices[] = {76, 79, 83, 86, 81};
    for (int i = 0; i < 5; ++i)  // "yay!" rises
        for (int k = 0; k < 3; ++k)
            Note(b, 0.05 + i * 0.17 + k * 0.5, 0.3, Freq(voices[(i + k) % 5]) * 0.5, Wave::Saw, 0.08, 0.03, 0.15, 0.0,
                 0.03);
    Normalize(b, 0.7);
    return b;
}

Buffer Roar() {
    Buffer b = Silence(1.4);
    Noise noise(17);
    double phase = 0, lp = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        // The small random part roughens the pitch. Noise is drawn here first and again for the
        // filter below, so the order of these lines is part of the sound.
        double f = 70 + 30 * std::sin(2 * kPi * 0.6 * t) + 6 * noise.Next();
        phase += f / kRate;
        lp += 0.1 * (noise.Next() - lp);
        b[i] = Env(t, 1.4, 0.12, 0.5) * (0.6 * Osc(Wave::Saw, phase) + 0.6 * lp);
    }
    Normalize(b, 0.75);
    return b;
}

Buffer Snore() {
    Buffer b = Silence(2.0);
    Noise noise(19);
    NoiseBurst(b, 0, 1.0, 0.5, 0.08, 0.05, 0.4, 0.3, noise);
    // 62 is a frequency in Hz here, not a note number. The hum shares the start, length and
    // envelope times of the noise, so the two swell as one breath.
    Note(b, 0, 1.0, 62, Wave::Saw, 0.15, 0.4, 0.3);
    NoiseBurst(b, 1.1, 0.7, 0.3, 0.2, 0.3, 0.2, 0.3, noise);  // whistle out
    Note(b, 1.1, 0.7, 880, Wave::Sine, 0.05, 0.2, 0.3);
    Normalize(b, 0.5);
    return b;
}

Buffer Thud() {
    Buffer b = Silence(0.5);
    Kick(b, 0, 1.0);
    Noise noise(21);
    // Outlasts the kick, which stops after a sixth of a second; the rest of the buffer is silent.
    NoiseBurst(b, 0, 0.3, 0.5, 0.2, 0.02, 0.001, 0.2, noise);
    Normalize(b, 0.8);
    return b;
}

Buffer Step() {
    Buffer b = Silence(0.12);
    Noise noise(29);
    NoiseBurst(b, 0, 0.1, 0.8, 0.3, 0.05, 0.001, 0.08, noise);
    // The lowest peak of all the effects.
    Normalize(b, 0.4);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    std::filesystem::path dir(argv[1]);
    std::error_code ec;
    // The error code form does not throw; if the folder cannot be made, the writes below fail and
    // are counted.
    std::filesystem::create_directories(dir, ec);
    struct Item { const char* name; Buffer (*make)(); };
    // The name becomes the file name, so renaming an entry renames the output.
    const Item items[] = {
        {"MainTheme", MainTheme}, {"Adventure", Adventure}, {"Button", Button},     {"Ding", Ding},
        {"StageSuccess", StageSuccess}, {"StageFail", StageFail}, {"LevelSuccess", LevelSuccess},
        {"Splash", Splash},       {"Creak", Creak},         {"Whoosh", Whoosh},     {"Cheer", Cheer},
        {"Roar", Roar},           {"Snore", Snore},         {"Thud", Thud},         {"Step", Step},
    };
    int failures = 0;
    // One failed file does not stop the others; any failure makes the exit code 1, while wrong
    // usage gives 2.
    for (const auto& item : items) {
        auto file = dir / (std::string(item.name) + ".wav");
        if (!WriteWav(file, item.make())) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", file.string().c_str());
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
