/*
 * Reads finished sound files back, measures them and draws them. Report goes through a folder,
 * prints a table row for each readable file and saves its picture; a file named like a song also
 * goes through CheckLoop. The analysis rests on Spectrum, which turns one windowed frame into 512
 * bin magnitudes through Fft: Features and Balance add up energies from it, WritePicture colours
 * it. BinAt gives Features and the spectrogram the same logarithmic frequency scale, and WritePng
 * encodes the finished pixels.
 */
#include "Report.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <fstream>

#include "Catalogue.h"
#include "Writers.h"

namespace Sound {
namespace {

// ---- spectra ---------------------------------------------------------------------

void Fft(std::vector<std::complex<double>>& a) {
    // Works in place and needs a size that is a power of two, which Window is. The result is not
    // divided by the size.
    const std::size_t n = a.size();
    // Puts the input in bit-reversed order, j being i with its bits mirrored. For n = 8, index 1
    // swaps with 4 and 3 with 6; the i < j test keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (std::size_t len = 2; len <= n; len <<= 1) {
        double angle = -2 * Pi / static_cast<double>(len);
        std::complex<double> w(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> z(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                auto u = a[i + k], v = a[i + k + len / 2] * z;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                z *= w;
            }
        }
    }
}

constexpr std::size_t Window = 1024;

// Magnitudes (Window/2 bins) of a Hann-windowed frame centred at `centre`.
std::vector<double> Spectrum(const Buffer& b, std::size_t centre) {
    std::vector<std::complex<double>> a(Window);
    for (std::size_t i = 0; i < Window; ++i) {
        // The index runs half a window ahead, so samples before the buffer can be ruled out
        // without an unsigned subtraction wrapping round. A frame hanging over either end is
        // filled with zeros.
        std::size_t at = centre + i;
        double x = at >= Window / 2 && at - Window / 2 < b.size() ? b[at - Window / 2] : 0.0;
        a[i] = x * 0.5 * (1 - std::cos(2 * Pi * static_cast<double>(i) / (Window - 1)));
    }
    Fft(a);
    std::vector<double> m(Window / 2);
    for (std::size_t i = 0; i < m.size(); ++i) m[i] = std::abs(a[i]);
    return m;
}

// Bin for a 0..1 height, log-spaced from 40 Hz to the top.
double BinAt(double height) {
    // Height 1 gives half the rate, which is bin 512, one past the last bin of Spectrum. Loops
    // that use this as their upper limit must therefore also check the size.
    double top = Rate / 2.0, low = 40.0;
    double f = low * std::pow(top / low, height);
    return f / top * (Window / 2.0);
}

// ---- PNG (stored deflate blocks: no compression library needed) -----------------

std::uint32_t Crc(const std::string& bytes) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string Be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

bool WritePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb) {
    std::string raw;
    for (int y = 0; y < height; ++y) {
        // A PNG row starts with its filter type; 0 means the pixels follow unchanged.
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<std::size_t>(y) * width * 3,
                   static_cast<std::size_t>(width) * 3);
    }
    std::string z = "\x78\x01";
    for (std::size_t at = 0; at < raw.size() || at == 0;) {
        // The length field of a stored block has 16 bits. A 1600 by 310 picture is 310 rows of
        // 4801 bytes, 1488310 in all, and takes 22 full blocks and one of 46540.
        std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        bool last = at + n >= raw.size();
        // The lowest bit marks the final block and the zeros above it mean "stored". The length
        // follows low byte first, then its complement.
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z.append(raw, at, n);
        at += n;
        if (last) break;
    }
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    z += Be32((b << 16) | a);
    auto chunk = [](const std::string& type, const std::string& data) {
        return Be32(static_cast<std::uint32_t>(data.size())) + type + data + Be32(Crc(type + data));
    };
    // After the size come 8 bits a channel, colour type 2 (RGB) and three zeros. The explicit
    // length 5 is needed because a plain literal would end at the first zero byte.
    std::string header = Be32(static_cast<std::uint32_t>(width)) + Be32(static_cast<std::uint32_t>(height)) +
                         std::string("\x08\x02\x00\x00\x00", 5);
    std::ofstream out(file, std::ios::binary);
    out << "\x89PNG\r\n\x1a\n" << chunk("IHDR", header) << chunk("IDAT", z) << chunk("IEND", "");
    return static_cast<bool>(out);
}

std::array<std::uint8_t, 3> Heat(double v) {  // 0..1: night blue, purple, orange, pale yellow
    v = std::clamp(v, 0.0, 1.0);
    const double stops[][3] = {{8, 10, 30}, {70, 20, 110}, {200, 60, 70}, {250, 170, 40}, {255, 250, 200}};
    double x = v * 4;
    // Five stops make four spans. The cap at 3 lets v = 1 end the last span with f = 1 instead of
    // reading past the table. With v = 0.625, x is 2.5, halfway between the third and fourth
    // stops: 225, 115, 55.
    int i = std::min(3, static_cast<int>(x));
    double f = x - i;
    std::array<std::uint8_t, 3> c{};
    for (int k = 0; k < 3; ++k) c[k] = static_cast<std::uint8_t>(stops[i][k] + (stops[i + 1][k] - stops[i][k]) * f);
    return c;
}

// Per sixteenth of a bar, log energies in a few bands: what "the same music" compares.
std::vector<double> Features(const Buffer& b, std::size_t from, std::size_t to, double step) {
    std::vector<double> out;
    for (double at = static_cast<double>(from); at < static_cast<double>(to); at += step) {
        auto m = Spectrum(b, static_cast<std::size_t>(at));
        for (int band = 0; band < 16; ++band) {
            // Both end bins are included, so a low band narrower than one bin still gets a value.
            // The 1e-9 keeps the logarithm finite in silence.
            double lo = BinAt(band / 16.0), hi = BinAt((band + 1) / 16.0), e = 1e-9;
            for (std::size_t k = static_cast<std::size_t>(lo); k <= static_cast<std::size_t>(hi) && k < m.size(); ++k)
                e += m[k] * m[k];
            out.push_back(std::log(e));
        }
    }
    return out;
}

// This is the correlation of the two lists. Their entries are logarithms, so playing a block
// louder adds nearly the same amount to each and hardly changes the result.
double Likeness(const std::vector<double>& a, const std::vector<double>& b) {
    std::size_t n = std::min(a.size(), b.size());
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < n; ++i) ma += a[i], mb += b[i];
    ma /= static_cast<double>(n);
    mb /= static_cast<double>(n);
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1.0;
}

}  // namespace

LoopCheck CheckLoop(const Buffer& s, double barSeconds) {
    LoopCheck c;
    if (s.size() < 2) return c;
    c.seamJump = std::fabs(s.back() - s.front());
    std::vector<float> steps(s.size() - 1);
    for (std::size_t i = 0; i + 1 < s.size(); ++i) steps[i] = std::fabs(s[i + 1] - s[i]);
    // The 99.9th percentile, unlike the maximum, is not set by a few sharp attacks. For 10000
    // steps k is 9990, and nth_element puts the value of that rank there without a full sort.
    std::size_t k = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(k), steps.end());
    c.typicalJump = steps[k];

    const double bar = barSeconds * Rate;
    // The small addition absorbs rounding, so a quotient of 15.9999999 counts as 16 bars.
    const int bars = static_cast<int>(static_cast<double>(s.size()) / bar + 1e-6);
    std::vector<std::vector<double>> perBlock;  // 8-bar blocks starting at each bar
    for (int b = 0; b + 8 <= bars; ++b)
        perBlock.push_back(Features(s, static_cast<std::size_t>(b * bar), static_cast<std::size_t>((b + 8) * bar), bar / 16));
    c.longestRepeat = perBlock.empty() ? 0 : 1;
    for (std::size_t start = 0; start < perBlock.size(); ++start) {
        int run = 1;
        // Blocks start at each bar, so the next one without overlap is 8 entries on. In 24 bars,
        // start 0 compares the blocks at 0, 8 and 16 and can reach a run of 3. Later starts find
        // repeats that do not begin on a multiple of 8.
        for (std::size_t next = start + 8; next < perBlock.size(); next += 8) {
            double like = Likeness(perBlock[next - 8], perBlock[next]);
            c.closestBlocks = std::max(c.closestBlocks, like);
            if (like < 0.97) break;
            ++run;
        }
        c.longestRepeat = std::max(c.longestRepeat, run);
    }
    return c;
}

std::array<double, 3> Balance(const Buffer& b) {
    std::array<double, 3> power{};
    for (std::size_t at = Window / 2; at < b.size(); at += Window) {
        auto m = Spectrum(b, at);
        for (std::size_t k = 1; k < m.size(); ++k) {
            double f = static_cast<double>(k) * Rate / Window;
            power[f < 250 ? 0 : f < 2500 ? 1 : 2] += m[k] * m[k];
        }
    }
    double all = power[0] + power[1] + power[2] + 1e-12;
    // Three equal bands would each read about -4.8 dB. The 1e-12 terms make a band without power
    // read about -120 dB instead of minus infinity.
    for (double& p : power) p = 10 * std::log10(p / all + 1e-12);
    return power;
}

bool WritePicture(const std::filesystem::path& file, const Buffer& s) {
    const double seconds = static_cast<double>(s.size()) / Rate;
    const int width = std::clamp(static_cast<int>(seconds * 200), 240, 1600);
    const int wave = 70, bands = 240, height = wave + bands;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3, 0);
    auto put = [&](int x, int y, std::array<std::uint8_t, 3> c) {
        std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
        rgb[at] = c[0];
        rgb[at + 1] = c[1];
        rgb[at + 2] = c[2];
    };
    for (int x = 0; x < width; ++x) {
        // The range holds at least one sample, so a sound with fewer samples than the picture has
        // columns leaves no gaps.
        std::size_t from = s.size() * x / width, to = std::max(from + 1, s.size() * (x + 1) / width);
        float lo = 0, hi = 0;
        for (std::size_t i = from; i < to && i < s.size(); ++i) lo = std::min(lo, s[i]), hi = std::max(hi, s[i]);
        for (int y = 0; y < wave; ++y) {
            double level = 1.0 - 2.0 * (y + 0.5) / wave;  // +1 at the top
            bool clipLine = std::fabs(std::fabs(level) - 0.891) < 1.0 / wave;  // -1 dBFS marks
            bool inside = level <= hi && level >= lo;
            put(x, y, inside ? std::array<std::uint8_t, 3>{120, 220, 160}
                             : clipLine ? std::array<std::uint8_t, 3>{90, 40, 40} : std::array<std::uint8_t, 3>{18, 18, 24});
        }
        auto m = Spectrum(s, (from + to) / 2);
        for (int y = 0; y < bands; ++y) {
            // Each row shows the strongest bin between its two heights, which keeps a thin partial
            // visible where a row spans many bins. Low down, several rows can share one bin.
            double h0 = 1.0 - (y + 1.0) / bands, h1 = 1.0 - static_cast<double>(y) / bands;
            double e = 0;
            for (std::size_t k = static_cast<std::size_t>(BinAt(h0)); k <= static_cast<std::size_t>(BinAt(h1)) && k < m.size(); ++k)
                e = std::max(e, m[k]);
            // A sine of amplitude 1 peaks at Window / 2, and the Hann window halves that. Heat
            // then gets 0 for -90 dB, 0.5 for -45 dB and 1 for 0 dB.
            double db = 20 * std::log10(e / (Window / 4.0) + 1e-9);  // a full-scale sine is about 0 dB
            put(x, wave + y, Heat((db + 90) / 90));
        }
    }
    return WritePng(file, width, height, rgb);
}

int Report(const std::filesystem::path& folder, const std::filesystem::path& pictures) {
    std::error_code ec;
    std::filesystem::create_directories(pictures, ec);
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.path().extension() == ".wav" || e.path().extension() == ".ogg") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::printf("%-14s %8s %8s %8s %8s %17s  %s\n", "sound", "seconds", "KB", "RMS dB", "peak dB", "low/mid/high dB",
                "loop");
    double total = 0;
    int faults = 0;
    for (const auto& file : files) {
        Buffer s;
        int rate = 0;
        std::string why;
        if (!ReadSound(file, s, rate, &why)) {
            std::printf("%-14s cannot be read: %s\n", file.filename().string().c_str(), why.c_str());
            // One bad file does not stop the run; it is counted, and the function returns 1 at the
            // end.
            ++faults;
            continue;
        }
        auto bytes = std::filesystem::file_size(file, ec);
        total += static_cast<double>(bytes);
        std::string name = file.stem().string(), loop;
        for (const Song& song : Songs())
            if (song.name == name) {
                LoopCheck c = CheckLoop(s, song.BarSeconds());
                char line[160];
                std::snprintf(line, sizeof line, "seam %.4f (99.9%% of steps under %.4f), 8-bar repeats %d, closest %.3f",
                              c.seamJump, c.typicalJump, c.longestRepeat, c.closestBlocks);
                loop = line;
            }
        auto bands = Balance(s);
        std::printf("%-14s %8.2f %8.1f %8.1f %8.1f %5.1f/%5.1f/%5.1f  %s\n", name.c_str(),
                    static_cast<double>(s.size()) / rate, static_cast<double>(bytes) / 1024, Db(Rms(s)), Db(Peak(s)),
                    bands[0], bands[1], bands[2], loop.c_str());
        if (!WritePicture(pictures / (name + ".png"), s)) ++faults;
    }
    std::printf("total %.2f MB in %zu files\n", total / (1024 * 1024), files.size());
    return faults ? 1 : 0;
}

}  // namespace Sound
