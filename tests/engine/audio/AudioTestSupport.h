#pragma once
// Shared by the audio tests: a WAV writer for clips of exact lengths, a scratch
// content folder, and a headless engine with the audio installed on a NullMixer.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/EngineOptions.h"
#include "platform/engine/core/Resources.h"
#include "tests/support/Fixtures.h"
#include "tests/support/Lookup.h"
#include "tests/support/TempDir.h"

#include "platform/engine.h"
#include "platform/engine/audio/Audio.h"

namespace Brindlo::Engine::Testing {

inline constexpr double FrameDelta = 1.0 / 60.0;

struct CaseName {
    template <class P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return info.param.name;
    }
};

inline std::filesystem::path AudioFixtures() {
    return Brindlo::Testing::FixturesDir() / "audio";
}

using Brindlo::Testing::TempDir;

// The parts of a WAV file that decide its length; the sound itself is silence.
struct WavFormat {
    std::uint16_t tag = 1;  // PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 8;
    std::uint32_t frames = 0;
    bool extensible = false;                  // the tag goes in the sub-format
    std::uint16_t blockAlign = 0;             // 0: channels * bits / 8
    std::optional<std::uint32_t> factFrames;  // a fact chunk
    std::optional<std::uint32_t> dataBytes;   // the file's bytes of sound; default frames * block
    std::optional<std::uint32_t> declaredDataSize;  // what the data chunk claims; default its bytes
    bool oddChunkFirst = false;               // a 5-byte LIST chunk (padded) before fmt
    bool fmtChunk = true;
    bool dataChunk = true;
};

inline void WriteWav(const std::filesystem::path& file, const WavFormat& w) {
    std::vector<unsigned char> out;
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<unsigned char>(v & 0xFF));
        out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    auto tag = [&](const char* four) { out.insert(out.end(), four, four + 4); };

    const std::uint16_t block = w.blockAlign ? w.blockAlign : static_cast<std::uint16_t>(w.channels * w.bits / 8);
    const std::uint32_t bytes = w.dataBytes ? *w.dataBytes : w.frames * block;
    tag("RIFF");
    u32(0);  // patched below
    tag("WAVE");
    if (w.oddChunkFirst) {
        tag("LIST");
        u32(5);
        out.insert(out.end(), {'I', 'N', 'F', 'O', '!', 0});
    }
    if (w.fmtChunk) {
        tag("fmt ");
        u32(w.extensible ? 40 : 16);
        u16(w.extensible ? 0xFFFE : w.tag);
        u16(w.channels);
        u32(w.rate);
        u32(w.rate * block);
        u16(block);
        u16(w.bits);
        if (w.extensible) {
            u16(22);
            u16(w.bits);
            u32(0);
            u16(w.tag);  // the GUID's first two bytes carry the format
            out.insert(out.end(), {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71});
        }
    }
    if (w.factFrames) {
        tag("fact");
        u32(4);
        u32(*w.factFrames);
    }
    if (w.dataChunk) {
        tag("data");
        u32(w.declaredDataSize ? *w.declaredDataSize : bytes);
        out.insert(out.end(), static_cast<std::size_t>(bytes), static_cast<unsigned char>(w.bits == 8 ? 0x80 : 0x00));
    }
    const std::uint32_t riff = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<unsigned char>((riff >> (8 * i)) & 0xFF);

    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(out.data()),
                                                static_cast<std::streamsize>(out.size()));
}

// 8 kHz, 8-bit mono: exact lengths in few bytes.
inline void WriteClip(const std::filesystem::path& file, double seconds) {
    WavFormat format;
    format.frames = static_cast<std::uint32_t>(seconds * 8000 + 0.5);
    WriteWav(file, format);
}

// A headless engine whose content is a scratch folder holding
// Sounds/short.wav (0.5 s), Sounds/long.wav (2 s) and the audio fixtures
// (Fixtures/...), with the audio installed on a NullMixer.
class AudioWorld {
public:
    static constexpr double Short = 0.5;
    static constexpr double Long = 2.0;

    AudioWorld() {
        WriteClip(content_.Path() / "Sounds/short.wav", Short);
        WriteClip(content_.Path() / "Sounds/long.wav", Long);
        std::filesystem::copy(AudioFixtures(), content_.Path() / "Fixtures");
        EngineOptions options;
        options.resourcesDir = content_.Path();
        options.seed = 7;
        engine_ = std::make_unique<Engine>(options);
        RegisterAudioTypes(engine_->Types());
        Audio::Install(*engine_, nullptr);
    }

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->GetScene(); }
    NullMixer& mixer() { return *NullMixer::Of(*engine_); }
    const std::filesystem::path& Content() const { return content_.Path(); }
    AudioClipRef Clip(std::string_view path) { return Audio::Of(*engine_).Clip(path); }

    // A source on a new object, playOnAwake off so tests start it themselves.
    AudioSource& Source(std::string_view clipPath, bool looping = false) {
        auto& source = scene().CreateObject("speaker").AddComponent<AudioSource>();
        source.playOnAwake = false;
        source.loop = looping;
        source.clip = Clip(clipPath);
        return source;
    }

    void Frame() { engine_->Frame(FrameDelta); }
    void Run(double seconds) { engine_->RunFor(seconds, FrameDelta); }
    double Now() const { return engine_->Time().unscaledTime; }

    SceneObject* Instantiate(std::string_view json) {
        std::string error;
        auto parsed = Resources::Parse("speaker", json, &error);
        if (!parsed) throw Brindlo::Testing::LookupFailure("the test's template does not parse: " + error);
        return &Brindlo::Testing::Need(engine_->GetResources().Instantiate(*parsed), "the built test template");
    }

private:
    TempDir content_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace Brindlo::Engine::Testing
