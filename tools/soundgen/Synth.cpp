/*
 * Sounds are built by adding sine partials and noise into float buffers, then shaping them with
 * gates, fades, filters, a reverb and a final level stage. Times in seconds become sample counts
 * through Samples, so lengths round the same way throughout. The filters and the reverb carry
 * state from one Process call to the next, so samples must be fed in time order. Buffers are
 * changed in place, and the mixing functions never lengthen their target.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace Sound {

// Rounds to the nearest sample: 0.002 s is 44.1, so 44. Zero, negative and NaN times give 0.
std::size_t Samples(double seconds) { return seconds > 0 ? static_cast<std::size_t>(std::lround(seconds * Rate)) : 0; }
double MidiFreq(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }
Buffer Silence(double seconds) { return Buffer(Samples(seconds), 0.0f); }

double Noise::Next() {
    // Xorshift maps a non-zero state to a non-zero state, so the constructor's swap of seed 0 for
    // 1 keeps the sequence from sticking at zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ / 4294967295.0) * 2.0 - 1.0;
}

void MixAt(Buffer& out, const Buffer& in, std::size_t at, double gain) {
    for (std::size_t i = 0; i < in.size() && at + i < out.size(); ++i)
        out[at + i] += static_cast<float>(gain * in[i]);
}

void MixLooped(Buffer& out, const Buffer& in, std::size_t at, double gain) {
    if (out.empty()) return;
    // The modulo lets a long tail wrap more than once: with 10 samples in `out` and `at` 8, four
    // inputs land on 8, 9, 0 and 1.
    for (std::size_t i = 0; i < in.size(); ++i) out[(at + i) % out.size()] += static_cast<float>(gain * in[i]);
}

void AddPartial(Buffer& out, std::size_t start, std::size_t length, const Partial& p) {
    if (p.freq <= 0 || p.freq >= Rate * 0.45 || p.amp == 0) return;  // nothing above what the rate can carry
    const double w = 2 * Pi * p.freq / Rate;
    const double c = std::cos(w), s = std::sin(w);
    // A per-sample factor that multiplies up to 1/e after `decay` seconds.
    const double fall = p.decay > 0 ? std::exp(-1.0 / (p.decay * Rate)) : 1.0;
    // At least 1, so an attack of 0 cannot divide by zero below.
    const std::size_t rise = std::max<std::size_t>(1, Samples(p.attack));
    double re = 1, im = 0, env = p.amp;
    for (std::size_t i = 0; i < length && start + i < out.size(); ++i) {
        double a = i < rise ? static_cast<double>(i) / rise : 1.0;
        out[start + i] += static_cast<float>(env * a * im);
        // The new real part waits in `nre` because the next line still needs the old one.
        double nre = re * c - im * s;
        im = re * s + im * c;
        re = nre;
        env *= fall;
        if ((i & 1023) == 1023) {  // keep the phasor on the unit circle
            double m = std::sqrt(re * re + im * im);
            re /= m;
            im /= m;
            // A partial 100 dB down is dropped, about 11.5 decay times in; a steady one runs its
            // full length.
            if (std::fabs(env) < 1e-5 * std::fabs(p.amp)) break;
        }
    }
}

void Gate(Buffer& b, double held, double release) {
    std::size_t h = std::min(b.size(), Samples(held));
    std::size_t r = Samples(release);
    std::size_t end = std::min(b.size(), h + r);
    // With a release of 0 this loop is empty, so `r` is never a zero divisor. Halfway through the
    // fade the gain is 0.5.
    for (std::size_t i = h; i < end; ++i) {
        double x = static_cast<double>(i - h) / static_cast<double>(r);
        b[i] *= static_cast<float>(0.5 * (1 + std::cos(Pi * x)));
    }
    b.resize(end);
}

void FadeEdges(Buffer& b, double in, double out) {
    std::size_t a = std::min(b.size(), Samples(in)), z = std::min(b.size(), Samples(out));
    // With `a` at 4 the gains are 0, 0.25, 0.5 and 0.75. Where the two fades overlap, their gains
    // multiply.
    for (std::size_t i = 0; i < a; ++i) b[i] *= static_cast<float>(static_cast<double>(i) / a);
    for (std::size_t i = 0; i < z; ++i) b[b.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / z);
}

namespace {
// Normalised by a0.
Biquad Make(double b0, double b1, double b2, double a0, double a1, double a2) {
    return Biquad(b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0);
}
// The cap keeps the angle at or below 0.9 pi, short of half the sample rate.
double Omega(double freq) { return 2 * Pi * std::min(freq, Rate * 0.45) / Rate; }
}  // namespace

Biquad Biquad::LowPass(double freq, double q) {
    double w = Omega(freq), alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Make((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}
Biquad Biquad::HighPass(double freq, double q) {
    double w = Omega(freq), alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Make((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}
Biquad Biquad::BandPass(double freq, double q) {
    double w = Omega(freq), alpha = std::sin(w) / (2 * q), c = std::cos(w);
    return Make(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::Process(double x) {
    // There is no a0 term because Make has already divided it out.
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

Reverb::Reverb(double size, double damping, double feedback) : damping_(damping), feedback_(feedback) {
    for (int length : {558, 594, 639, 678}) {
        Comb c;
        // `size` must leave every line at least one sample, since positions wrap modulo the line's
        // length.
        c.line.assign(static_cast<std::size_t>(length * size), 0.0f);
        combs_.push_back(std::move(c));
    }
    for (int length : {278, 170}) {
        AllPass a;
        a.line.assign(static_cast<std::size_t>(length * size), 0.0f);
        passes_.push_back(std::move(a));
    }
}

double Reverb::Process(double x) {
    double sum = 0;
    for (Comb& c : combs_) {
        // Reading before writing makes the delay the full line length: 558 samples is about 25 ms.
        double out = c.line[c.at];
        c.store = out * (1 - damping_) + c.store * damping_;  // the walls soak up the highs
        c.line[c.at] = static_cast<float>(x + c.store * feedback_);
        c.at = (c.at + 1) % c.line.size();
        sum += out;
    }
    double y = sum * 0.25;
    for (AllPass& a : passes_) {
        double held = a.line[a.at];
        a.line[a.at] = static_cast<float>(y + held * 0.5);
        a.at = (a.at + 1) % a.line.size();
        y = held - y * 0.5;
    }
    return y;
}

double Peak(const Buffer& b) {
    double m = 0;
    for (float v : b) m = std::max(m, static_cast<double>(std::fabs(v)));
    return m;
}

double Rms(const Buffer& b) {
    if (b.empty()) return 0;
    double sum = 0;
    for (float v : b) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(b.size()));
}

// Zero has no logarithm, so silence reports -200; an amplitude of 0.5 gives about -6.
double Db(double amplitude) { return amplitude > 0 ? 20 * std::log10(amplitude) : -200; }

void Scale(Buffer& b, double gain) {
    for (float& v : b) v = static_cast<float>(v * gain);
}

void NormalizePeak(Buffer& b, double peak) {
    double m = Peak(b);
    if (m > 0) Scale(b, peak / m);
}

void Master(Buffer& b, double rms, double knee, double ceiling) {
    double now = Rms(b);
    if (now > 0) Scale(b, rms / now);
    const double room = ceiling - knee;
    for (float& v : b) {
        double a = std::fabs(v);
        if (a <= knee) continue;
        // The curve leaves the knee with slope 1, so there is no corner. With knee 0.8 and ceiling
        // 1, a level of 1 becomes about 0.95.
        double shaped = knee + room * std::tanh((a - knee) / room);
        v = static_cast<float>(v < 0 ? -shaped : shaped);
    }
}

}  // namespace Sound
