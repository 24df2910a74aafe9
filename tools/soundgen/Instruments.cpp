/*
 * Turns a single note or drum stroke into a buffer of samples. PlayNote chooses a generator for
 * the instrument (ringing partials, a plucked string, a held voice, a detuned ensemble, frequency
 * modulation), gives it its constants, and for some adds a noise burst at the start; Hit does the
 * same for drums with falling sines, partials and filtered noise. Both scale by velocity at the
 * end. Nothing is kept between calls except the caller's Noise, which advances with each draw, so
 * the order of calls affects later sounds.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace Sound {
namespace {

// One partial of a struck body. The tables in PlayNote are written in this order, and Struck
// multiplies the ratio by the note's frequency.
struct Mode {
    double ratio;  // of the fundamental
    double amp;
    double decay;  // seconds to 1/e
};

// Struck things: partials that ring on by themselves; the key only damps them.
Buffer Struck(double freq, double held, double release, std::initializer_list<Mode> modes, double attack = 0.0015) {
    double longest = 0;
    for (const Mode& m : modes) longest = std::max(longest, m.decay);
    // The sound ends with the key's release or after six of the longest decays, whichever is
    // sooner; by then it is down to e^-6, about 0.25 percent, and more samples would be waste.
    double ring = std::min(held + release, 6 * longest);
    Buffer b = Silence(ring);
    for (const Mode& m : modes) AddPartial(b, 0, b.size(), {freq * m.ratio, m.amp, m.decay, attack});
    // The release covers the last part of the buffer. `ring` can be shorter than `release`, and
    // the fade then starts at 0 and not at a negative time.
    Gate(b, std::max(0.0, ring - release), release);
    return b;
}

// A plucked string: harmonics shaped by where it is plucked, higher ones dying sooner.
Buffer String(double freq, double held, double velocity, double decay, double where, double rolloff, double release) {
    double ring = std::min(held + release, 5 * decay);
    Buffer b = Silence(ring);
    // At most 16 harmonics and none from 8000 Hz up: a string at 880 Hz gets nine, the last at
    // 7920.
    for (int n = 1; n <= 16 && n * freq < 8000; ++n) {
        // A harmonic with a node where the string is plucked stays silent: with `where` at 0.2 the
        // fifth vanishes, at 0.25 the fourth.
        double shape = std::fabs(std::sin(n * Pi * where)) / std::pow(n, rolloff);
        // At velocity 1 this is 1 for all harmonics; at 0.5 the fifth is down to 0.775^4, about
        // 0.36.
        double bright = std::pow(0.55 + 0.45 * velocity, n - 1);  // soft touches are darker
        AddPartial(b, 0, b.size(), {freq * n, shape * bright, decay / (1 + 0.45 * (n - 1)), 0.002});
    }
    Gate(b, std::max(0.0, ring - release), release);
    return b;
}

// A short filtered noise burst: the mallet, the pick, the breath's start.
void Knock(Buffer& b, Noise& noise, double freq, double q, double seconds, double amp) {
    Biquad band = Biquad::BandPass(freq, q);
    // Keeps the burst inside the buffer. With n at 0 the loop is skipped, so the division by n
    // below is not reached.
    std::size_t n = std::min(b.size(), Samples(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        double e = 1.0 - static_cast<double>(i) / static_cast<double>(n);
        b[i] += static_cast<float>(amp * e * e * band.Process(noise.Next()));
    }
}

// Held voices: harmonics through one phase with a vibrato that grows in after a
// moment; `swell` > 0 lets the upper harmonics open later (brass).
Buffer Sung(double freq, double held, std::initializer_list<double> harmonics, double attack, double release,
            double vibrato, double vibratoRate, double swell = 0) {
    Buffer b = Silence(held + release);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / Rate;
        // No vibrato for the first 0.15 s, then it grows to full depth at 0.55 s, so short notes
        // stay straight.
        double depth = vibrato * std::min(1.0, std::max(0.0, (t - 0.15) / 0.4));
        phase += freq * (1 + depth * std::sin(2 * Pi * vibratoRate * t)) / Rate;
        double v = 0;
        int n = 1;
        for (double h : harmonics) {
            if (n * freq < 9000) {
                // Harmonic n takes swell * n seconds to open: with the brass's 0.018 the first
                // needs 18 ms and the seventh 126, so the tone brightens as it starts.
                double open = swell > 0 ? std::min(1.0, t / (swell * n)) : 1.0;
                v += h * open * std::sin(2 * Pi * n * (phase - std::floor(phase)));
            }
            ++n;
        }
        double env = std::min(1.0, t / attack);
        // Multiplies the attack and doesn't replace it, so a note let go before its attack is done
        // falls from the level it had reached, without a jump.
        if (t > held) env *= 0.5 * (1 + std::cos(Pi * std::min(1.0, (t - held) / release)));
        b[i] = static_cast<float>(v * env);
    }
    return b;
}

// Sustained banks of steady partials, a few detuned copies for a chorus: pads and strings.
Buffer Ensemble(double freq, double held, double attack, double release, double rolloff, int players, int harmonics) {
    Buffer b = Silence(held + release);
    for (int p = 0; p < players; ++p) {
        // Spreads the players 7 cents apart around the true pitch: three give -7, 0 and +7, so 440
        // Hz is joined by about 438.2 and 441.8. One player stays in tune.
        double detune = std::pow(2.0, (players == 1 ? 0 : (p - (players - 1) / 2.0) * 7.0) / 1200.0);
        for (int n = 1; n <= harmonics && n * freq < 7000; ++n)
            AddPartial(b, 0, b.size(), {freq * detune * n, 1.0 / std::pow(n, rolloff) / players, 0, 0.002});
    }
    // The partials are steady, so the rise and fall of the whole bank is made here, once over the
    // sum.
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / Rate;
        double env = std::min(1.0, t / attack);
        env = env * env * (3 - 2 * env);
        if (t > held) env *= 0.5 * (1 + std::cos(Pi * std::min(1.0, (t - held) / release)));
        b[i] *= static_cast<float>(env);
    }
    return b;
}

Buffer ElectricPiano(double freq, double held, double velocity) {
    // Higher notes die sooner: 1.6 s at 261.6 Hz, about 1.3 an octave above.
    double decay = 1.6 * std::pow(261.6 / freq, 0.3);
    Buffer b = Silence(std::min(held + 0.25, 5 * decay));
    double pc = 0, pm = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / Rate;
        pc += freq / Rate;
        pm += freq / Rate;
        // The modulator runs at the carrier's own frequency, so the added tones are harmonics of
        // the note. At velocity 1 the index falls from 1.52 towards 0.12; a softer touch starts
        // lower and sounds rounder.
        double index = (0.3 + 1.1 * velocity) * std::exp(-t / 0.35) + 0.12;  // the bark fades to a sine
        double v = std::sin(2 * Pi * pc + index * std::sin(2 * Pi * pm));
        b[i] = static_cast<float>(v * std::min(1.0, t / 0.002) * std::exp(-t / decay));
    }
    Gate(b, std::max(0.0, static_cast<double>(b.size()) / Rate - 0.25), 0.25);
    return b;
}

Buffer Bass(double freq, double held) {
    Buffer b = Silence(held + 0.07);
    // The first pair names its type so that the list's type can be deduced; the others follow it.
    for (auto [n, a] : {std::pair{1, 1.0}, {2, 0.4}, {3, 0.14}, {4, 0.05}})
        AddPartial(b, 0, b.size(), {freq * n, a, 0, 0.006});
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / Rate;
        b[i] *= static_cast<float>(0.7 + 0.3 * std::exp(-t / 0.12));  // a little push at the start
    }
    Gate(b, held, 0.07);
    return b;
}

// The gain starts at 1 and swings down to 1 - depth; the vibes' 0.35 gives 0.65 to 1.
void Tremolo(Buffer& b, double rate, double depth) {
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] *= static_cast<float>(1 - depth * 0.5 * (1 - std::cos(2 * Pi * rate * static_cast<double>(i) / Rate)));
}

// ---- drums -----------------------------------------------------------------------

// A sine whose pitch falls from `from` to `to`: kicks, toms, hand drums.
Buffer Drop(double from, double to, double fall, double decay, double seconds) {
    Buffer b = Silence(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / Rate;
        // The pitch is summed into a phase, so the fall is smooth. A kick from 150 to 52 Hz passes
        // 88 after its 0.03 s of `fall`.
        phase += (to + (from - to) * std::exp(-t / fall)) / Rate;
        b[i] = static_cast<float>(std::sin(2 * Pi * phase) * std::exp(-t / decay) * std::min(1.0, t / 0.001));
    }
    return b;
}

// Filtered noise with an attack and an exponential decay.
void Hiss(Buffer& b, Noise& noise, Biquad filter, double amp, double attack, double decay, std::size_t at = 0) {
    // The noise runs to the buffer's end, so the caller's Silence decides where a long decay is
    // cut. The filter is a copy, and each call starts it anew.
    for (std::size_t i = at; i < b.size(); ++i) {
        double t = static_cast<double>(i - at) / Rate;
        double env = std::min(1.0, t / attack) * std::exp(-t / decay);
        b[i] += static_cast<float>(amp * env * filter.Process(noise.Next()));
    }
}

Buffer Jingle(Noise& noise, double seconds, int shakes) {
    Buffer b = Silence(seconds);
    for (int s = 0; s < shakes; ++s) {
        // Shakes come 12 ms apart with a little random delay, and each is weaker by 1 / (1 + s):
        // 0.18, 0.09, 0.06 for the partials.
        std::size_t at = Samples(0.012 * s + 0.004 * noise.Unit());
        for (double f : {5200.0, 6650.0, 8100.0})
            AddPartial(b, at, b.size() - at, {f * (1 + 0.01 * noise.Next()), 0.18 / (1 + s), 0.06, 0.0005});
        Hiss(b, noise, Biquad::HighPass(6000), 0.35 / (1 + s), 0.0005, 0.03, at);
    }
    return b;
}

}  // namespace

Buffer PlayNote(Instrument instrument, double midi, double held, double velocity, Noise& noise) {
    const double f = MidiFreq(midi);
    // The square root softens the change: 1 at 261.6 Hz, 0.5 two octaves above, 2 two octaves
    // below.
    const double low = std::pow(261.6 / f, 0.5);  // lower bars and strings ring longer
    Buffer b;
    // There is no default, so a new instrument needs a case here; without one `b` stays as it was
    // constructed.
    switch (instrument) {
        case Instrument::Marimba:
            b = Struck(f, held, 0.12, {{1, 1, 0.42 * low}, {3.93, 0.3, 0.09 * low}, {9.8, 0.08, 0.03}});
            Knock(b, noise, 2 * f, 2.0, 0.006, 0.25 * velocity);
            break;
        case Instrument::Vibes:
            b = Struck(f, held, 0.35, {{1, 1, 1.6}, {4, 0.1, 0.3}, {10, 0.025, 0.08}});
            Tremolo(b, 5.2, 0.35);
            break;
        case Instrument::Bell:
            b = Struck(f, held, 0.6, {{0.5, 0.25, 2.4}, {1, 1, 1.7}, {1.19, 0.35, 1.1}, {1.5, 0.2, 0.9},
                                       {2.0, 0.35, 0.7}, {2.74, 0.16, 0.45}, {3.76, 0.08, 0.25}});
            break;
        case Instrument::Celesta:
            b = Struck(f, held, 0.3, {{1, 1, 0.9}, {2, 0.1, 0.35}, {4, 0.16, 0.12}, {7.9, 0.04, 0.05}}, 0.002);
            break;
        case Instrument::Glock:
            b = Struck(f, held, 0.3, {{1, 1, 1.1}, {2.76, 0.22, 0.35}, {5.4, 0.08, 0.12}});
            break;
        case Instrument::Kalimba:
            b = Struck(f, held, 0.2, {{1, 1, 0.75 * low}, {2.0, 0.06, 0.2}, {5.95, 0.22, 0.05}});
            Knock(b, noise, 3000, 1.0, 0.004, 0.12 * velocity);
            break;
        case Instrument::Pluck:
            b = String(f, held, velocity, 0.9 * std::pow(196.0 / f, 0.4), 0.2, 1.6, 0.08);
            Knock(b, noise, 2500, 0.8, 0.004, 0.06 * velocity);
            break;
        case Instrument::Harp:
            b = String(f, held, velocity, 1.9 * std::pow(196.0 / f, 0.3), 0.3, 2.0, 0.3);
            break;
        case Instrument::EPiano: b = ElectricPiano(f, held, velocity); break;
        case Instrument::Flute:
            b = Sung(f, held, {1, 0.22, 0.07, 0.025}, 0.05, 0.09, 0.006, 5.0);
            Knock(b, noise, 2 * f, 3.0, 0.06, 0.05);
            break;
        case Instrument::Ocarina: b = Sung(f, held, {1, 0.06, 0.1, 0.015}, 0.035, 0.08, 0.007, 4.6); break;
        case Instrument::Brass:
            b = Sung(f, held, {1, 0.55, 0.35, 0.22, 0.13, 0.08, 0.05}, 0.03, 0.12, 0.004, 5.3, 0.018);
            break;
        // The vibrato depth is 0, so the rate after it has no effect.
        case Instrument::Organ: b = Sung(f, held, {1, 0.5, 0.28, 0.2, 0.08, 0.06}, 0.012, 0.06, 0.0, 1.0); break;
        case Instrument::Strings: b = Ensemble(f, held, 0.22, 0.45, 1.2, 3, 10); break;
        case Instrument::Pad: b = Ensemble(f, held, 0.5, 0.9, 1.9, 3, 6); break;
        case Instrument::SteelDrum:
            b = Struck(f, held, 0.2, {{1, 1, 0.75}, {2, 0.55, 0.45}, {3, 0.18, 0.25}, {4.02, 0.06, 0.12}}, 0.003);
            break;
        case Instrument::WarmBass: b = Bass(f, held); break;
        case Instrument::StringBass:
            b = String(f, held, velocity, 1.1, 0.25, 2.2, 0.1);
            Knock(b, noise, 300, 1.0, 0.01, 0.15 * velocity);
            break;
    }
    // Where a Knock was already given the velocity, its noise is scaled twice: at 0.5 the tone is
    // halved and the click quartered, so soft notes lose their click first.
    Scale(b, velocity);
    return b;
}

Buffer Hit(Drum drum, double velocity, Noise& noise) {
    Buffer b;
    switch (drum) {
        case Drum::Kick:
            b = Drop(150, 52, 0.03, 0.13, 0.4);
            // Scaled before the noise goes in, so the body is lowered and the beater's click keeps
            // its own level; the snare does the same.
            Scale(b, 0.8);
            Hiss(b, noise, Biquad::LowPass(1500), 0.15, 0.0005, 0.004);
            break;
        case Drum::Snare: {
            b = Drop(230, 180, 0.02, 0.06, 0.3);
            Scale(b, 0.45);
            Hiss(b, noise, Biquad::BandPass(2800, 0.7), 1.1, 0.0008, 0.09);
            break;
        }
        case Drum::Clap:
            b = Silence(0.3);
            // Three bursts at 0, 11 and 22 ms, like hands that don't quite meet. The first two die
            // in 8 ms and the last in 80, which forms the tail.
            for (int k = 0; k < 3; ++k) Hiss(b, noise, Biquad::BandPass(1400, 1.2), 0.6, 0.0005, k < 2 ? 0.008 : 0.08, Samples(0.011 * k));
            break;
        case Drum::Rim:
            b = Silence(0.12);
            AddPartial(b, 0, b.size(), {1750, 1, 0.025, 0.0005});
            AddPartial(b, 0, b.size(), {2600, 0.35, 0.015, 0.0005});
            break;
        case Drum::Woodblock:
            b = Silence(0.15);
            AddPartial(b, 0, b.size(), {980, 1, 0.035, 0.0008});
            AddPartial(b, 0, b.size(), {1540, 0.25, 0.02, 0.0008});
            break;
        case Drum::HatClosed:
            b = Silence(0.08);
            Hiss(b, noise, Biquad::HighPass(7000), 1, 0.0005, 0.022);
            break;
        case Drum::HatOpen:
            b = Silence(0.4);
            Hiss(b, noise, Biquad::HighPass(6500), 0.8, 0.0005, 0.16);
            break;
        case Drum::Shaker:
            b = Silence(0.14);
            Hiss(b, noise, Biquad::BandPass(6500, 1.4), 1.4, 0.014, 0.035);
            break;
        case Drum::Tambourine: b = Jingle(noise, 0.3, 2); break;
        case Drum::SleighBells: b = Jingle(noise, 0.4, 5); break;
        case Drum::Conga:
            b = Drop(260, 205, 0.01, 0.17, 0.5);
            Hiss(b, noise, Biquad::BandPass(1800, 1.0), 0.2, 0.0005, 0.006);
            break;
        case Drum::Bongo: b = Drop(440, 390, 0.008, 0.09, 0.3); break;
        case Drum::LogDrum:
            b = Silence(0.6);
            AddPartial(b, 0, b.size(), {175, 1, 0.22, 0.001});
            AddPartial(b, 0, b.size(), {175 * 2.35, 0.35, 0.08, 0.001});
            break;
        case Drum::TomHigh: b = Drop(210, 160, 0.04, 0.22, 0.6); break;
        case Drum::TomLow: b = Drop(150, 105, 0.05, 0.28, 0.7); break;
        case Drum::Crash:
            b = Silence(2.2);
            // Two layers: the wide one rings on, while the brighter band near 7500 Hz dies in
            // about half the time, so the crash darkens as it fades.
            Hiss(b, noise, Biquad::HighPass(4200), 0.7, 0.002, 0.75);
            Hiss(b, noise, Biquad::BandPass(7500, 0.8), 0.4, 0.002, 0.4);
            break;
        case Drum::Triangle:
            b = Silence(1.8);
            for (auto [f, a] : {std::pair{2350.0, 1.0}, {6420.0, 0.35}, {8980.0, 0.15}})
                AddPartial(b, 0, b.size(), {f, a, 0.6, 0.0005});
            break;
    }
    Scale(b, velocity);
    return b;
}

}  // namespace Sound
