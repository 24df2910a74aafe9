// The synthesiser's building blocks: sample buffers, a seeded noise source,
// sine partials, filters and a small room reverb. Everything is deterministic,
// so a rebuild writes the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Sound {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Buffer = std::vector<float>;

std::size_t Samples(double seconds);
double MidiFreq(double midi);
Buffer Silence(double seconds);

// xorshift32: the same sequence on every machine.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
    double Next();  // -1..1
    double Unit() { return 0.5 * (Next() + 1.0); }  // 0..1

private:
    std::uint32_t state_;
};

// Adds `in` into `out` from sample `at` on; what passes the end is dropped.
void MixAt(Buffer& out, const Buffer& in, std::size_t at, double gain);
// As MixAt, but what passes the end comes round to the start (music loops).
void MixLooped(Buffer& out, const Buffer& in, std::size_t at, double gain);

// One decaying sine partial added into `out` from `start` samples on: amplitude
// `amp`, a linear attack of `attack` seconds, then exp(-t/decay) (decay 0: steady).
// A rotating phasor instead of sin() per sample keeps long scores quick.
struct Partial {
    double freq;
    double amp;
    double decay;
    double attack = 0.002;
};
void AddPartial(Buffer& out, std::size_t start, std::size_t length, const Partial& p);

// Multiplies the buffer by a gate: full until `held` seconds, then a release fade
// of `release` seconds to silence; the buffer is cut there.
void Gate(Buffer& b, double held, double release);

// Fade in over the first and out over the last seconds (effects start and end at 0).
void FadeEdges(Buffer& b, double in, double out);

// RBJ biquad filters.
class Biquad {
public:
    static Biquad LowPass(double freq, double q = 0.707);
    static Biquad HighPass(double freq, double q = 0.707);
    static Biquad BandPass(double freq, double q);
    Biquad() = default;
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0_(b0), b1_(b1), b2_(b2), a1_(a1), a2_(a2) {}
    // Takes another filter's coefficients and keeps its own state: sweeps without clicks.
    void Retune(const Biquad& shape) {
        b0_ = shape.b0_, b1_ = shape.b1_, b2_ = shape.b2_, a1_ = shape.a1_, a2_ = shape.a2_;
    }
    double Process(double x);
    void Run(Buffer& b) {
        for (float& v : b) v = static_cast<float>(Process(v));
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A small mono room: four damped combs into two all-passes.
class Reverb {
public:
    explicit Reverb(double size = 1.0, double damping = 0.35, double feedback = 0.78);
    double Process(double x);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        double store = 0;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t at = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> passes_;
    double damping_, feedback_;
};

// Runs a filter over a loop twice and keeps the second pass, so the filter's
// state at the first sample is what the end of the loop left: no seam.
template <class Filter>
Buffer RunLooped(const Buffer& in, Filter& filter) {
    for (float v : in) filter.Process(v);
    Buffer out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) out[i] = static_cast<float>(filter.Process(in[i]));
    return out;
}

double Peak(const Buffer& b);
double Rms(const Buffer& b);
double Db(double amplitude);
void Scale(Buffer& b, double gain);
void NormalizePeak(Buffer& b, double peak);
// Scales to `rms`, then rounds off the peaks above `knee` so nothing passes `ceiling`.
void Master(Buffer& b, double rms, double knee, double ceiling);

}  // namespace Sound
