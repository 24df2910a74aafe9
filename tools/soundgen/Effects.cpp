// The sound effects: the interface's few, then the story's library. Each one
// is built from the band's voices, glides and shaped noise, with fixed seeds.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Catalogue.h"

namespace Sound {
namespace {

using Curve = std::function<double(double)>;  // of seconds

// Turns a time ratio into progress that stays at 0 before the start and at 1 after the end, so
// curves can be asked for times outside their ramp.
double Clamp01(double x) { return std::clamp(x, 0.0, 1.0); }
// Rises over `a`, falls over `r` at the end of `length`, smooth at both ends.
double Swell(double t, double length, double a, double r) {
    // The smaller of the two ramps wins, then smoothstep rounds it. With length 1, a 0.2 and r
    // 0.5, t = 0.05 gives x = 0.25 and a level of about 0.16. Both `a` and `r` must be above zero,
    // since they divide; if together they are longer than `length`, the ramps cross before
    // reaching 1 and the peak is lower.
    double x = std::min(Clamp01(t / a), Clamp01((length - t) / r));
    return x * x * (3 - 2 * x);
}

// A tone gliding along `freq`, shaped by `amp`, with a few harmonics for body.
void Glide(Buffer& b, double from, double seconds, const Curve& freq, const Curve& amp,
           std::initializer_list<double> harmonics = {1}) {
    // The tone is added to what the buffer already holds and is cut at its end, so voices can be
    // layered and may run over.
    std::size_t at = Samples(from), n = Samples(seconds);
    double phase = 0;
    for (std::size_t i = 0; i < n && at + i < b.size(); ++i) {
        double t = static_cast<double>(i) / Rate;
        double f = freq(t);
        // The phase is summed step by step from the current frequency. Computing sin(2 * Pi * f *
        // t) with a moving f would bend the pitch by the wrong amount, more so as t grows.
        phase += f / Rate;
        // Phase is counted in cycles, and dropping the whole ones changes nothing, because each
        // harmonic is a whole multiple of it.
        double p = phase - std::floor(phase), v = 0;
        int k = 1;
        for (double h : harmonics) {
            // Harmonics at 9500 Hz or above are left out, judged by the pitch of the moment: at
            // 1500 Hz the sixth (9000) sounds and the seventh (10500) does not. `k` still counts a
            // skipped one, so each weight stays with its own harmonic.
            if (k * f < 9500) v += h * std::sin(2 * Pi * k * p);
            ++k;
        }
        b[at + i] += static_cast<float>(amp(t) * v);
    }
}

// Noise through a band-pass whose centre follows `centre`, shaped by `amp`.
void Breath(Buffer& b, Noise& noise, double from, double seconds, const Curve& centre, double q, const Curve& amp) {
    // Takes the caller's generator by reference: each sample advances it, so a change to one
    // breath's length alters the noise of whatever the effect draws later.
    std::size_t at = Samples(from), n = Samples(seconds);
    Biquad band = Biquad::BandPass(centre(0), q);
    for (std::size_t i = 0; i < n && at + i < b.size(); ++i) {
        double t = static_cast<double>(i) / Rate;
        // The centre is read again once in 32 samples, which spares building a filter for each
        // one. A curve that draws from `noise` therefore jumps in steps of 32 samples; `centre` is
        // also called twice for the start, above and here at i = 0.
        if (i % 32 == 0) band.Retune(Biquad::BandPass(centre(t), q));
        b[at + i] += static_cast<float>(amp(t) * band.Process(noise.Next()));
    }
}

// Converts the start from seconds to samples, so the effects below can be written in seconds
// throughout.
void Place(Buffer& b, const Buffer& sound, double at, double gain = 1.0) { MixAt(b, sound, Samples(at), gain); }

// A touch of room inside the sound's own length.
void Room(Buffer& b, double wet, double size = 0.8) {
    // The reverb works in place and adds no samples, so a tail reaching past the buffer's end is
    // lost. Call this before Finish, which then fades that end and sets the peak with the room
    // included.
    Reverb room(size, 0.4, 0.7);
    for (float& v : b) v = static_cast<float>(v + wet * room.Process(v));
}

// The last step of an effect. The edges are faded before the peak is set, so the level is taken
// from what remains after the fades and not from a click they remove.
Buffer Finish(Buffer b, double peak, double fadeOut = 0.02) {
    FadeEdges(b, 0.001, fadeOut);
    NormalizePeak(b, peak);
    return b;
}

// A fresh generator per note makes the result depend on the arguments alone, whatever was played
// before. The seed matters only to instruments that draw noise, such as the marimba's mallet;
// celesta, glockenspiel, bell, brass, strings and pad ignore it.
Buffer Note(Instrument i, double midi, double held, double velocity, std::uint32_t seed) {
    Noise noise(seed);
    return PlayNote(i, midi, held, velocity, noise);
}

// A knock on wood: a click and two resonances of the board.
Buffer WoodKnock(Noise& noise, double pitch, double gain) {
    // Draws from the caller's generator, so knocks made in a row differ slightly in their click.
    // At pitch 260 the two resonances lie at 260 and 702 Hz, and the 10 ms click is centred at
    // 1040 Hz.
    Buffer b = Silence(0.16);
    AddPartial(b, 0, b.size(), {pitch, 0.8, 0.03, 0.0005});
    AddPartial(b, 0, b.size(), {pitch * 2.7, 0.3, 0.012, 0.0005});
    Breath(b, noise, 0, 0.01, [&](double) { return pitch * 4; }, 1.2, [](double t) { return 0.8 * (1 - t / 0.01); });
    Scale(b, gain);
    return b;
}

// ---- the interface ------------------------------------------------------------------

Buffer Button() {
    // A soft wooden "tock": a short, high marimba-like bar with a tiny tap.
    Buffer b = Silence(0.08);
    // The partials are frequency, level, decay in seconds and attack in seconds. The upper one, at
    // 4602 Hz, dies three times sooner than the main one, so the tap starts bright and ends dull;
    // the lower one, an octave down, gives it some body.
    AddPartial(b, 0, b.size(), {1180, 1.0, 0.018, 0.0008});
    AddPartial(b, 0, b.size(), {1180 * 3.9, 0.12, 0.006, 0.0008});
    AddPartial(b, 0, b.size(), {590, 0.35, 0.012, 0.0008});
    Noise noise(3);
    Breath(b, noise, 0, 0.004, [](double) { return 3200.0; }, 1.0, [](double t) { return 0.25 * (1 - t / 0.004); });
    return Finish(b, 0.5, 0.01);
}

// The glockenspiel sounds an octave above the celesta, much softer and 4 ms later, so it colours
// the strike and is not heard as a second note.
Buffer Ding() {
    Buffer b = Silence(0.9);
    Place(b, Note(Instrument::Celesta, 88, 0.6, 1.0, 5), 0);  // E6
    Place(b, Note(Instrument::Glock, 100, 0.5, 0.35, 6), 0.004);
    Room(b, 0.25);
    return Finish(b, 0.7, 0.15);
}

// A major chord climbing 75 ms a note, each a little louder than the last. The glockenspiel enters
// at 0.225 s, exactly with the fourth marimba note and an octave above it.
Buffer StageSuccess() {
    Buffer b = Silence(0.8);
    const int up[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) Place(b, Note(Instrument::Marimba, up[i], 0.2, 0.8 + 0.05 * i, 10 + i), i * 0.075);
    Place(b, Note(Instrument::Glock, 96, 0.4, 0.5, 15), 0.225);
    Place(b, Note(Instrument::Celesta, 88, 0.4, 0.4, 16), 0.24);
    Room(b, 0.2);
    return Finish(b, 0.75, 0.15);
}

Buffer StageFail() {
    // "Aww": three soft sighs falling by half steps, the last one sagging away.
    Buffer b = Silence(1.1);
    // Each sigh runs 20 ms into the next (0.26 s long, 0.24 s apart), so there is no gap between
    // them. The last ends at 1.08 s, just inside the buffer; longer values need a longer Silence.
    const double starts[] = {0.0, 0.24, 0.48}, lengths[] = {0.26, 0.26, 0.6};
    const double notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        double len = lengths[i], f0 = MidiFreq(notes[i]);
        bool last = i == 2;
        Glide(b, starts[i], len,
              [=](double t) {
                  // The sag is in semitones, turned into a frequency ratio. The last sigh holds
                  // for 0.1 s and then sinks 1.5 semitones by 0.6 s, from about 349 to 320 Hz; the
                  // others slip 0.35 over their whole length.
                  double sag = last ? std::pow(2.0, -1.5 * Clamp01((t - 0.1) / 0.5) / 12) : std::pow(2.0, -0.35 * t / len / 12);
                  return f0 * sag * (1 + (last ? 0.012 : 0.004) * std::sin(2 * Pi * 5 * t));
              },
              [=](double t) { return 0.5 * Swell(t, len, 0.04, last ? 0.35 : 0.1); }, {1, 0.18, 0.06});
        // A soft marimba note an octave below marks the start of each sigh.
        Place(b, Note(Instrument::Marimba, notes[i] - 12, 0.2, 0.35, 20 + i), starts[i]);
    }
    Room(b, 0.2);
    return Finish(b, 0.65, 0.2);
}

Buffer LevelSuccess() {
    Buffer b = Silence(2.2);
    struct N { double at, held; int note; };
    // Start and held time in seconds, then the MIDI note. The last note falls at 1.3 s, and the
    // chord, the bells and the drums below are timed to it, so they must move along with it.
    const N tune[] = {{0, 0.12, 72}, {0.15, 0.12, 72}, {0.3, 0.12, 72}, {0.45, 0.4, 76},
                      {0.9, 0.18, 74}, {1.1, 0.18, 77}, {1.3, 0.7, 84}};
    // Counts up through the whole effect: 30 to 43 for the tune, 44 to 47 for the chord, 48 to 55
    // for the bells. Of these instruments only the marimba draws on its seed, so a note added to
    // the tune changes the mallets after it and nothing else.
    std::uint32_t seed = 30;
    for (const N& n : tune) {
        Place(b, Note(Instrument::Marimba, n.note, n.held, 0.9, seed++), n.at);
        Place(b, Note(Instrument::Brass, n.note - 12, n.held, 0.5, seed++), n.at, 0.5);
    }
    for (int note : {60, 64, 67, 72}) Place(b, Note(Instrument::Strings, note, 0.55, 0.5, seed++), 1.3, 0.35);
    // Steps of 5 wrapped at 14 scatter the bells without a random draw: 84, 89, 94, 85, 90, 95,
    // 86, 91.
    for (int i = 0; i < 8; ++i) Place(b, Note(Instrument::Glock, 84 + (i * 5) % 14, 0.2, 0.35, seed++), 1.32 + i * 0.06);
    Noise noise(31);
    Place(b, Hit(Drum::Crash, 0.4, noise), 1.3, 0.6);
    Place(b, Hit(Drum::Tambourine, 0.6, noise), 1.3);
    Room(b, 0.25);
    return Finish(b, 0.8, 0.3);
}

// ---- story: the first set ---------------------------------------------------------------

Buffer Splash() {
    Buffer b = Silence(0.9);
    Noise noise(7);
    // The band falls from 2700 Hz towards 300 while the loudness jumps up in 8 ms and dies away,
    // so the splash begins as a hiss and ends as a low wash.
    Breath(b, noise, 0, 0.85, [](double t) { return 2400 * std::exp(-t / 0.25) + 300; }, 0.6,
           [](double t) { return std::min(1.0, t / 0.008) * std::exp(-t / 0.18); });
    for (int i = 0; i < 6; ++i) {  // droplets falling back
        double at = 0.12 + i * 0.1 + 0.03 * noise.Next(), f = 700 + 300 * noise.Unit();
        // The pitch rises by 70 percent over the 50 ms: a droplet that starts at 800 Hz ends at
        // 1360.
        Glide(b, at, 0.05, [=](double t) { return f * (1 + 14 * t); }, [](double t) { return 0.25 * std::exp(-t / 0.015); });
    }
    return Finish(b, 0.75, 0.2);
}

Buffer Creak() {
    // Stick-slip: a train of tiny clicks at a wandering rate rings the board's resonances.
    Buffer b = Silence(0.9);
    // The two filters are the board, and the clicks below are their only input. No noise is used,
    // so the creak is the same on each call; Door relies on this function for its own creak.
    Biquad low = Biquad::BandPass(620, 9), high = Biquad::BandPass(1450, 7);
    double phase = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        double t = static_cast<double>(i) / Rate;
        // The two slow waves move the rate between 13 and 97 clicks a second. It has to stay above
        // zero, or the phase would run backwards and the clicks would stop.
        double rate = 55 + 30 * std::sin(2 * Pi * 1.2 * t) + 12 * std::sin(2 * Pi * 5.3 * t);
        phase += rate / Rate;
        double click = 0;
        if (phase >= 1) {
            // Takes off one whole cycle and keeps the fraction, so the click rate stays true on
            // average; a reset to 0 would lose a little time at each click.
            phase -= 1;
            click = 1;
        }
        // The swell shapes the clicks before the filters and not the output after them, so the
        // last resonances ring out by themselves.
        double x = Swell(t, 0.9, 0.06, 0.25) * click;
        b[i] = static_cast<float>(low.Process(x) + 0.6 * high.Process(x));
    }
    return Finish(b, 0.6, 0.1);
}

Buffer Whoosh() {
    Buffer b = Silence(0.7);
    Noise noise(9);
    // The band climbs from 350 to 2050 Hz and back on a half sine. The loudness follows the same
    // half sine squared, so the sound is loudest and brightest together, at 0.35 s, as if passing
    // the listener.
    Breath(b, noise, 0, 0.7, [](double t) { return 350 + 1700 * std::sin(Pi * t / 0.7); }, 1.4,
           [](double t) { double s = std::sin(Pi * t / 0.7); return s * s; });
    return Finish(b, 0.6, 0.05);
}

Buffer Cheer() {
    // Clapping hands and a few happy "woo"s rising over a murmur.
    Buffer b = Silence(1.8);
    Noise noise(13);
    Breath(b, noise, 0, 1.75, [](double) { return 1100.0; }, 0.8, [](double t) { return 0.25 * Swell(t, 1.75, 0.2, 0.6); });
    for (int k = 0; k < 40; ++k) {
        // Multiplying two draws pulls the result towards zero: two halves give 0.395 s, where a
        // single one would give 0.77.
        double at = 1.5 * noise.Unit() * noise.Unit() + 0.02;  // more claps early
        Place(b, Hit(Drum::Clap, 0.4 + 0.4 * noise.Unit(), noise), at, 0.6);
    }
    for (int v = 0; v < 5; ++v) {
        double at = 0.05 + 0.12 * v, f = 330 + 90 * v + 30 * noise.Next(), len = 0.5 + 0.1 * noise.Unit();
        // Each voice slides up by 45 percent over its length, so one that starts at 330 Hz ends
        // near 479, with a small vibrato on top.
        Glide(b, at, len, [=](double t) { return f * (1 + 0.45 * Clamp01(t / len)) * (1 + 0.02 * std::sin(2 * Pi * 6 * t)); },
              [=](double t) { return 0.1 * Swell(t, len, 0.05, 0.25); }, {1, 0.6, 0.4, 0.2, 0.1});
    }
    return Finish(b, 0.7, 0.4);
}

// A rough voice-less growl: harmonics of a low, wandering pitch, roughened and darkened.
Buffer Rough(double seconds, double pitch, double roughness, std::uint32_t seed, double attack, double release) {
    Buffer b = Silence(seconds);
    Noise noise(seed);
    // The pitch wave is tied to `seconds`, so it has the same shape at any length: up a quarter,
    // back, then below the start. Roar goes from 80 Hz to 100 and ends near 68. The 31 Hz flutter
    // dips the level to 1 - roughness, so `roughness` belongs between 0 and 1.
    Glide(b, 0, seconds,
          [=](double t) { return pitch * (1 + 0.25 * std::sin(2 * Pi * 0.6 * t / seconds)); },
          [=](double t) { return Swell(t, seconds, attack, release) * (1 - roughness * 0.5 * (1 + std::sin(2 * Pi * 31 * t))); },
          {1, 0.7, 0.55, 0.4, 0.3, 0.2, 0.14, 0.1});
    Breath(b, noise, 0, seconds, [](double t) { return 500 + 300 * t; }, 1.0,
           [=](double t) { return 0.35 * Swell(t, seconds, attack, release); });
    // Filtered after both layers are in, so the tone and the breath are darkened alike.
    Biquad dark = Biquad::LowPass(1400);
    dark.Run(b);
    return b;
}

// Both creatures come from Rough: the roar is longer and lower, the growl higher, rougher and
// quicker to start.
Buffer Roar() { return Finish(Rough(1.4, 80, 0.4, 17, 0.15, 0.5), 0.75, 0.2); }
Buffer Growl() { return Finish(Rough(1.0, 115, 0.6, 18, 0.08, 0.3), 0.65, 0.15); }

Buffer Snore() {
    Buffer b = Silence(2.0);
    Noise noise(19);
    // In: a fluttering rumble at the back of the throat.
    Glide(b, 0, 1.05, [](double) { return 92.0; },
          [](double t) { return 0.3 * Swell(t, 1.05, 0.35, 0.25) * (0.5 + 0.5 * std::sin(2 * Pi * 24 * t)); },
          {1, 0.6, 0.4, 0.25});
    // Uses the same swell as the rumble above, so breath and flutter rise and fall as one. It ends
    // at 1.05 s, and the breath out starts at 1.15 s, leaving a short pause.
    Breath(b, noise, 0, 1.05, [](double) { return 420.0; }, 0.9, [](double t) { return 0.4 * Swell(t, 1.05, 0.35, 0.25); });
    // Out: a soft whistling breath.
    Breath(b, noise, 1.15, 0.75, [](double t) { return 1400 - 300 * t; }, 2.5, [](double t) { return 0.35 * Swell(t, 0.75, 0.15, 0.4); });
    // The whistle starts 50 ms after the breath out and stops 0.1 s before it, so it is heard
    // inside the breath.
    Glide(b, 1.2, 0.6, [](double t) { return 920 - 120 * t; }, [](double t) { return 0.05 * Swell(t, 0.6, 0.15, 0.3); });
    Biquad dark = Biquad::LowPass(3000);
    dark.Run(b);
    return Finish(b, 0.5, 0.1);
}

Buffer Thud() {
    Buffer b = Silence(0.5);
    // The pitch drops from 105 Hz towards 45, passing 67 after 40 ms; this fast fall makes the
    // tone sound like a blow and not a note.
    Glide(b, 0, 0.5, [](double t) { return 45 + 60 * std::exp(-t / 0.04); },
          [](double t) { return std::min(1.0, t / 0.002) * std::exp(-t / 0.11); }, {1, 0.3});
    Noise noise(21);
    Breath(b, noise, 0, 0.25, [](double) { return 220.0; }, 0.7, [](double t) { return 0.9 * std::exp(-t / 0.04); });
    return Finish(b, 0.8, 0.1);
}

Buffer Step() {
    // A soft step on earth and grass: a dull press with a little rustle.
    Buffer b = Silence(0.12);
    Noise noise(29);
    Breath(b, noise, 0, 0.1, [](double) { return 500.0; }, 0.8, [](double t) { return std::min(1.0, t / 0.004) * std::exp(-t / 0.025); });
    // Starts 10 ms after the press, so the foot lands first and the grass answers.
    Breath(b, noise, 0.01, 0.08, [](double) { return 3200.0; }, 1.5, [](double t) { return 0.25 * std::exp(-t / 0.02); });
    AddPartial(b, 0, b.size(), {110, 0.3, 0.02, 0.002});
    return Finish(b, 0.4, 0.02);
}

// ---- story: the library --------------------------------------------------------------

Buffer Pop() {
    Buffer b = Silence(0.15);
    // The pitch runs from 320 to 1220 Hz in 35 ms and then stays there. The loudness has dropped
    // to about a third by that time, so the rise is nearly all one hears.
    Glide(b, 0, 0.15, [](double t) { return 320 + 900 * Clamp01(t / 0.035); },
          [](double t) { return std::min(1.0, t / 0.002) * std::exp(-t / 0.03); }, {1, 0.2});
    return Finish(b, 0.65, 0.02);
}

Buffer Boing() {
    Buffer b = Silence(0.8);
    // Two movements multiplied: a steady climb of 35 percent a second, and an 11 Hz wobble that
    // starts at 28 percent and dies out, like a spring coming to rest.
    Glide(b, 0, 0.8, [](double t) { return 190 * (1 + 0.35 * t) * (1 + 0.28 * std::exp(-t / 0.25) * std::sin(2 * Pi * 11 * t)); },
          [](double t) { return std::min(1.0, t / 0.004) * std::exp(-t / 0.28); }, {1, 0.35, 0.12});
    return Finish(b, 0.65, 0.1);
}

Buffer Crack() {
    Buffer b = Silence(0.5);
    Noise noise(41);
    for (int k = 0; k < 7; ++k) {  // the fibres giving way
        // The first crack falls at zero and at full level. For the others the possible delay
        // widens with k, up to 0.086 s more at k = 6, so they thin out after the first.
        double at = (k == 0 ? 0 : 0.02 + 0.1 * noise.Unit() * k / 7.0);
        // The centre draws from the same generator as the hiss, so the band leaps to a new place
        // every 32 samples and each crack sounds splintered.
        Breath(b, noise, at, 0.03, [&](double) { return 1800 + 2500 * noise.Unit(); }, 0.9,
               [=](double t) { return (k == 0 ? 1.0 : 0.45) * std::exp(-t / 0.006); });
    }
    Breath(b, noise, 0.02, 0.45, [](double) { return 900.0; }, 1.2, [](double t) { return 0.2 * std::exp(-t / 0.1); });
    AddPartial(b, 0, b.size(), {140, 0.25, 0.05, 0.001});
    return Finish(b, 0.75, 0.1);
}

Buffer Wind() {
    Buffer b = Silence(3.0);
    Noise noise(43);
    // The two waves keep the centre between 130 and 870 Hz. They don't share a period with the
    // loudness wave, so the gust doesn't pulse in an obvious way.
    Breath(b, noise, 0, 3.0, [](double t) { return 500 + 250 * std::sin(2 * Pi * 0.4 * t) + 120 * std::sin(2 * Pi * 1.1 * t); },
           2.2, [](double t) { return Swell(t, 3.0, 0.8, 1.0) * (0.7 + 0.3 * std::sin(2 * Pi * 0.7 * t)); });
    // A narrower band, between 900 and 2100 Hz, that takes 1.2 s to come up against 0.8 s for the
    // gust, so the whistle joins later.
    Breath(b, noise, 0, 3.0, [](double t) { return 1500 + 600 * std::sin(2 * Pi * 0.25 * t); }, 6,
           [](double t) { return 0.25 * Swell(t, 3.0, 1.2, 1.0); });  // a whistle in the gaps
    return Finish(b, 0.5, 0.3);
}

Buffer Birds() {
    Buffer b = Silence(2.0);
    Noise noise(47);
    for (int k = 0; k < 9; ++k) {
        double at = 0.05 + k * 0.2 + 0.06 * noise.Next(), base = 2600 + 1300 * noise.Unit();
        // `dir` decides whether the chirp rises or falls by 35 percent: from 3000 Hz it ends at
        // 4050 or at 1950.
        double len = 0.06 + 0.06 * noise.Unit(), dir = noise.Next() > 0 ? 1 : -1;
        // Every third chirp (k = 2, 5, 8) is sung three times, 70 ms apart, on the same pitch and
        // in the same direction.
        int trill = k % 3 == 2 ? 3 : 1;
        for (int r = 0; r < trill; ++r)
            Glide(b, at + r * 0.07, len, [=](double t) { return base * (1 + dir * 0.35 * t / len); },
                  [=](double t) { return 0.3 * std::sin(Pi * Clamp01(t / len)); }, {1, 0.1});
    }
    Room(b, 0.2, 1.2);
    return Finish(b, 0.55, 0.2);
}

Buffer Bubble() {
    Buffer b = Silence(0.8);
    Noise noise(53);
    for (int k = 0; k < 5; ++k) {
        double at = k * 0.13 + 0.03 * noise.Unit(), f = 260 + 220 * noise.Unit();
        // The pitch grows by 90 percent in 0.1 s, from 300 to 570 Hz for instance. The half sine
        // brings the level to zero at both ends, so no bubble clicks.
        Glide(b, at, 0.1, [=](double t) { return f * (1 + 9 * t); }, [](double t) { return std::sin(Pi * Clamp01(t / 0.1)) * std::exp(-t / 0.05); });
    }
    return Finish(b, 0.6, 0.1);
}

// The bells are held for a second but start about 0.11 s apart, so they ring over one another;
// their order jumps up and down as wind would strike them.
Buffer Chime() {
    Buffer b = Silence(1.6);
    const int notes[] = {84, 88, 91, 86, 93, 89};  // high, loosely pentatonic
    Noise noise(59);
    for (int k = 0; k < 6; ++k) Place(b, Note(Instrument::Bell, notes[k] + 12 * 0, 1.0, 0.5 + 0.4 * noise.Unit(), 60 + k), k * 0.11 + 0.02 * noise.Unit(), 0.6);
    Room(b, 0.3, 1.2);
    return Finish(b, 0.6, 0.3);
}

Buffer Magic() {
    Buffer b = Silence(1.4);
    const int scale[] = {72, 74, 76, 79, 81};
    // Walks the five-note scale and goes up an octave after each round: 72, 74, 76, 79, 81, then
    // 84, 86 and so on to 98 at k = 11.
    for (int k = 0; k < 12; ++k) Place(b, Note(Instrument::Glock, scale[k % 5] + 12 * (k / 5), 0.3, 0.5, 70 + k), k * 0.045, 0.5);
    Place(b, Note(Instrument::Pad, 72, 0.7, 0.6, 90), 0.0, 0.5);
    Place(b, Note(Instrument::Pad, 79, 0.7, 0.6, 91), 0.0, 0.5);
    Noise noise(61);
    // The shimmer's band keeps rising from 5000 to 8250 Hz, going on after the run of bells has
    // ended.
    Breath(b, noise, 0, 1.3, [](double t) { return 5000 + 2500 * t; }, 2.0, [](double t) { return 0.15 * Swell(t, 1.3, 0.4, 0.7); });
    Room(b, 0.35, 1.2);
    return Finish(b, 0.65, 0.3);
}

Buffer StepWood() {
    Noise noise(67);
    Buffer b = Silence(0.18);
    Place(b, WoodKnock(noise, 260, 1.0), 0);
    // A short scuff over the knock, so a step differs from a knuckle on the same wood.
    Breath(b, noise, 0, 0.05, [](double) { return 1200.0; }, 1.0, [](double t) { return 0.3 * std::exp(-t / 0.01); });
    return Finish(b, 0.5, 0.03);
}

Buffer Knock() {
    Noise noise(71);
    Buffer b = Silence(0.7);
    // The pitch drops by 10 Hz a knock (320, 310, 300) and the last is softer, so the three don't
    // sound like one copied. The Knock in Instruments.cpp is a different function; both sit in
    // unnamed namespaces, so the names don't meet.
    for (int k = 0; k < 3; ++k) Place(b, WoodKnock(noise, 320 - 10 * k, k == 2 ? 0.8 : 1.0), k * 0.19);
    Room(b, 0.15);
    return Finish(b, 0.7, 0.1);
}

Buffer Door() {
    // The latch, a short creak as it swings, and a soft close.
    Buffer b = Silence(1.2);
    Noise noise(73);
    // Built once and placed twice, at full level when the door opens and at 0.6 just after it
    // shuts.
    Buffer latch = Silence(0.06);
    AddPartial(latch, 0, latch.size(), {2100, 0.6, 0.01, 0.0005});
    AddPartial(latch, 0, latch.size(), {3300, 0.3, 0.006, 0.0005});
    Place(b, latch, 0);
    Buffer creak = Creak();
    // Creak returns 0.9 s of finished sound; this holds it for 0.55 s and lets it go over 0.1.
    // Placed at 0.08 s it is over by 0.73, ahead of the close at 0.85.
    Gate(creak, 0.55, 0.1);
    Place(b, creak, 0.08, 0.5);
    Place(b, WoodKnock(noise, 120, 1.0), 0.85);
    Breath(b, noise, 0.85, 0.2, [](double) { return 300.0; }, 0.8, [](double t) { return 0.5 * std::exp(-t / 0.05); });
    Place(b, latch, 0.87, 0.6);
    return Finish(b, 0.7, 0.1);
}

Buffer Bell() {
    Buffer b = Silence(2.5);
    Place(b, Note(Instrument::Bell, 79, 2.0, 1.0, 80), 0);
    Room(b, 0.3, 1.3);
    return Finish(b, 0.7, 0.5);
}

Buffer Coin() {
    Buffer b = Silence(0.5);
    // A short note, then a longer one a fourth higher at 0.07 s, doubled by the celesta; the leap
    // up is what says "found".
    Place(b, Note(Instrument::Glock, 83, 0.06, 0.8, 81), 0);
    Place(b, Note(Instrument::Glock, 88, 0.35, 1.0, 82), 0.07);
    Place(b, Note(Instrument::Celesta, 88, 0.3, 0.5, 83), 0.07);
    return Finish(b, 0.6, 0.15);
}

Buffer Rumble() {
    Buffer b = Silence(2.5);
    Noise noise(89);
    Breath(b, noise, 0, 2.5, [](double t) { return 90 + 40 * std::sin(2 * Pi * 0.8 * t); }, 0.7,
           [](double t) { return Swell(t, 2.5, 0.3, 1.2) * (0.7 + 0.3 * std::sin(2 * Pi * 2.3 * t)); });
    // A tone between 36 and 48 Hz under the noise, with the same swell, so the two are heard as
    // one source.
    Glide(b, 0, 2.5, [](double t) { return 42 + 6 * std::sin(2 * Pi * 1.7 * t); }, [](double t) { return 0.25 * Swell(t, 2.5, 0.3, 1.2); }, {1, 0.4});
    return Finish(b, 0.75, 0.4);
}

Buffer Drip() {
    Buffer b = Silence(0.4);
    // The pitch climbs from 900 Hz to 1980 while the tone dies; the rest of the 0.4 s is left to
    // the strong reverb, which makes the cave.
    Glide(b, 0, 0.12, [](double t) { return 900 * (1 + 10 * t); }, [](double t) { return std::min(1.0, t / 0.002) * std::exp(-t / 0.03); });
    Room(b, 0.45, 1.3);
    return Finish(b, 0.55, 0.1);
}

Buffer Waves() {
    Buffer b = Silence(4.0);
    Noise noise(97);
    // One wave rolling in, breaking, and drawing back over the sand.
    Breath(b, noise, 0, 4.0, [](double t) { return 350 + 900 * Swell(t, 4.0, 1.6, 2.2); }, 0.5,
           [](double t) { return Swell(t, 4.0, 1.6, 2.2); });
    // The hiss of the breaking crest starts at 1.4 s, shortly before the main swell is full at 1.6
    // s, and drops from 3500 Hz to 1580 as the water draws back.
    Breath(b, noise, 1.4, 2.4, [](double t) { return 3500 - 800 * t; }, 1.0, [](double t) { return 0.35 * Swell(t, 2.4, 0.2, 1.8); });
    return Finish(b, 0.5, 0.4);
}

Buffer Rain() {
    Buffer b = Silence(3.0);
    Noise noise(101);
    Breath(b, noise, 0, 3.0, [](double) { return 2600.0; }, 0.5, [](double t) { return 0.3 * Swell(t, 3.0, 0.5, 0.7); });
    for (int k = 0; k < 140; ++k) {
        double at = 2.9 * noise.Unit(), f = 1800 + 2500 * noise.Unit();
        // The drops have no attack ramp and fade within a few milliseconds, so each is a tick; the
        // noise above joins them into a shower.
        Glide(b, at, 0.03, [=](double t) { return f * (1 + 6 * t); }, [=](double t) { return 0.12 * std::exp(-t / 0.006); });
    }
    return Finish(b, 0.45, 0.5);
}

Buffer Slide(bool up) {
    Buffer b = Silence(0.6);
    Glide(b, 0, 0.6,
          [=](double t) {
              // The glide is over after 0.5 s, and the last 0.1 s stays on the note reached.
              double x = Clamp01(t / 0.5);
              // An octave either way, between MIDI 72 and 84. Going up starts slowly and speeds
              // up; going down is the same path backwards, quick at first and slow to settle.
              // Halfway through, both are 3 semitones above 72.
              double semis = up ? 12 * x * x : 12 * (1 - x * (2 - x));
              return MidiFreq(72 + semis) * (1 + 0.01 * std::sin(2 * Pi * 6 * t));
          },
          [](double t) { return Swell(t, 0.6, 0.03, 0.12); }, {1, 0.12, 0.05});
    return Finish(b, 0.4, 0.05);
}
// Effect::make points to a function without arguments, so each direction needs a wrapper of its
// own.
Buffer SlideUp() { return Slide(true); }
Buffer SlideDown() { return Slide(false); }

Buffer Squeak() {
    Buffer b = Silence(0.3);
    // The pitch arcs from 1500 Hz to 2400 and back, and a 40 Hz flutter between 0.6 and 1 gives
    // the rub of rubber or a hinge.
    Glide(b, 0, 0.28, [](double t) { return 1500 + 900 * std::sin(Pi * t / 0.28); },
          [](double t) { return Swell(t, 0.28, 0.02, 0.08) * (0.8 + 0.2 * std::sin(2 * Pi * 40 * t)); }, {1, 0.25});
    return Finish(b, 0.5, 0.03);
}

Buffer Tick() {
    Buffer b = Silence(0.1);
    AddPartial(b, 0, b.size(), {2400, 0.7, 0.012, 0.0005});
    AddPartial(b, 0, b.size(), {3700, 0.25, 0.006, 0.0005});
    return Finish(b, 0.45, 0.02);
}

Buffer Sparkle() {
    Buffer b = Silence(0.8);
    Noise noise(103);
    // The cast drops the fraction, so the notes fall on whole semitones from 91 upwards and are in
    // no fixed scale.
    for (int k = 0; k < 7; ++k)
        Place(b, Note(Instrument::Glock, 91 + static_cast<int>(8 * noise.Unit()), 0.15, 0.4 + 0.3 * noise.Unit(), 110 + k),
              k * 0.05 + 0.02 * noise.Unit(), 0.5);
    Room(b, 0.3);
    return Finish(b, 0.5, 0.2);
}

Buffer Fire() {
    Buffer b = Silence(3.0);
    Noise noise(107);
    Breath(b, noise, 0, 3.0, [](double) { return 700.0; }, 0.6, [](double t) { return 0.35 * Swell(t, 3.0, 0.4, 0.6); });
    for (int k = 0; k < 45; ++k) {
        double at = 2.9 * noise.Unit(), f = 1200 + 3000 * noise.Unit();
        // Each crackle keeps one centre of its own, but its loudness is drawn anew for each
        // sample, which roughens the 20 ms burst.
        Breath(b, noise, at, 0.02, [=](double) { return f; }, 1.5, [&](double t) { return (0.4 + 0.6 * noise.Unit()) * std::exp(-t / 0.003); });
    }
    return Finish(b, 0.5, 0.4);
}

// Two harsh calls, each a nasal voice falling in pitch over a rasp of noise.
Buffer Caw() {
    Buffer b = Silence(0.9);
    Noise noise(109);
    for (double at : {0.0, 0.42}) {
        const double len = 0.32;
        // The voice falls from 760 Hz to 500, shaken by 30 Hz up and down 38 times a second; that
        // is too fast to hear as vibrato and comes out as hoarseness.
        Glide(b, at, len, [=](double t) { return 760 - 260 * t / len + 30 * std::sin(2 * Pi * 38 * t); },
              [=](double t) { return 0.16 * Swell(t, len, 0.02, 0.12); }, {1, 0.9, 0.8, 0.6, 0.5, 0.35, 0.25, 0.15});
        Breath(b, noise, at, len, [=](double t) { return 1600 - 500 * t / len; }, 1.6,
               [=](double t) { return 0.5 * Swell(t, len, 0.02, 0.12) * (0.6 + 0.4 * std::sin(2 * Pi * 45 * t)); });
    }
    Biquad dark = Biquad::LowPass(4200);
    dark.Run(b);
    return Finish(b, 0.6, 0.08);
}

// A goose: two brassy honks, rising a little and falling away.
Buffer Honk() {
    Buffer b = Silence(0.75);
    for (double at : {0.0, 0.36}) {
        const double len = 0.28;
        Glide(b, at, len, [=](double t) { return 390 + 60 * std::sin(Pi * t / len); },
              [=](double t) { return 0.14 * Swell(t, len, 0.02, 0.1); }, {1, 1, 0.85, 0.7, 0.55, 0.4, 0.3, 0.2});
    }
    // Run over the finished mix, so both honks pass through the same "beak"; the strong upper
    // harmonics above give it something to shape.
    Biquad nasal = Biquad::BandPass(1100, 0.8);
    nasal.Run(b);
    return Finish(b, 0.6, 0.06);
}

// A hand saw: two strokes through wood, a rasp of teeth catching at a steady rate.
Buffer Saw() {
    Buffer b = Silence(1.0);
    Noise noise(113);
    for (double at : {0.0, 0.5}) {
        const double len = 0.42;
        Breath(b, noise, at, len, [](double) { return 2300.0; }, 1.8, [=](double t) {
            // Runs from 0 to 1 seventy times a second, about 29 teeth a stroke. Squaring it below
            // lowers the middle (0.5 becomes 0.25), so each catch is shorter and stands out more.
            const double teeth = 0.5 + 0.5 * std::sin(2 * Pi * 70 * t);
            return Swell(t, len, 0.06, 0.08) * teeth * teeth;
        });
    }
    return Finish(b, 0.55, 0.05);
}

// An electric zap: a buzz rich in harmonics, flickering, with sparks crackling over it.
Buffer Zap() {
    Buffer b = Silence(0.9);
    Noise noise(53);
    // The pitch jitters between 102 and 118 Hz, and the level flickers at a different speed, so
    // the buzz sounds unsteady.
    Glide(b, 0, 0.8, [](double t) { return 110 + 8 * std::sin(2 * Pi * 23 * t); },
          [](double t) { return 0.3 * std::min(1.0, t / 0.005) * std::exp(-t / 0.3) * (0.6 + 0.4 * std::sin(2 * Pi * 37 * t)); },
          {1, 0.8, 0.7, 0.6, 0.5, 0.45, 0.4, 0.35});
    for (int k = 0; k < 12; ++k) {
        const double at = 0.01 + 0.6 * noise.Unit();
        // As in Crack, the centre is a new draw every 32 samples, so a spark has no pitch of its
        // own.
        Breath(b, noise, at, 0.02, [&](double) { return 2500 + 3000 * noise.Unit(); }, 1.5, [](double t) { return 0.8 * std::exp(-t / 0.004); });
    }
    return Finish(b, 0.7, 0.1);
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. It holds function pointers, and no sound is made until `make` is called. A new effect
// needs its function above and a row here.
const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = {
        {"Button", "a soft wooden tap for buttons and toggles", Button},
        {"Ding", "a small bell: the choices are open", Ding},
        {"StageSuccess", "a quick rising marimba run: the right choice", StageSuccess},
        {"StageFail", "a gentle falling \"aww\": the wrong choice", StageFail},
        {"LevelSuccess", "a little fanfare with bells: the level is won", LevelSuccess},
        {"Splash", "something lands in water, with droplets", Splash},
        {"Creak", "an old wooden door or floorboard creaks", Creak},
        {"Whoosh", "something passes quickly through the air", Whoosh},
        {"Cheer", "clapping and happy cheers", Cheer},
        {"Roar", "a big friendly creature roars", Roar},
        {"Snore", "one snore: breathe in, whistle out", Snore},
        {"Thud", "something heavy lands", Thud},
        {"Step", "one soft step on earth or grass", Step},
        {"Pop", "a bubbly pop: something appears", Pop},
        {"Boing", "a springy bounce", Boing},
        {"Crack", "a branch or ice cracks", Crack},
        {"Wind", "a gust of wind rising and dying away", Wind},
        {"Birds", "birds chirping in a garden or a wood", Birds},
        {"Bubble", "a few bubbles rising in water", Bubble},
        {"Chime", "wind chimes: a dreamy moment or an idea", Chime},
        {"Magic", "a sparkling rise: a spell, a wish, a transformation", Magic},
        {"StepWood", "one step on a wooden floor or bridge", StepWood},
        {"Knock", "three knocks on a door", Knock},
        {"Door", "a door opens with a creak and closes", Door},
        {"Bell", "a single warm bell: a church, a school, a shop", Bell},
        {"Growl", "a short low growl: a dog, a bear, a tummy", Growl},
        {"Coin", "a coin or a small treasure is found", Coin},
        {"Rumble", "a deep rumble: thunder far away, an earthquake", Rumble},
        {"Drip", "one drop of water in a cave", Drip},
        {"Waves", "one sea wave rolls in and draws back", Waves},
        {"Rain", "a short shower of rain", Rain},
        {"SlideUp", "a slide whistle going up: surprise, a jump", SlideUp},
        {"SlideDown", "a slide whistle going down: oops, a fall", SlideDown},
        {"Squeak", "a small squeak: a mouse, a toy, a tight shoe", Squeak},
        {"Tick", "one clock tick", Tick},
        {"Sparkle", "a short glitter: something shines", Sparkle},
        {"Fire", "a crackling campfire or fireplace", Fire},
        {"Caw", "a crow's two harsh calls: the Crow mocks, or laughs", Caw},
        {"Honk", "a goose honks twice", Honk},
        {"Saw", "a hand saw, two strokes through wood", Saw},
        {"Zap", "an electric zap: a crackling buzz", Zap},
    };
    return effects;
}

}  // namespace Sound
