#pragma once
// Shared by the fuzz targets: the entry point every target defines, silence for the
// logs (a fuzzer feeds millions of bad inputs, each logged), and a check that stops
// the run on a broken promise.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size);

namespace Brindlo::Fuzz {

inline std::string_view Text(const std::uint8_t* bytes, std::size_t size) {
    return {reinterpret_cast<const char*>(bytes), size};
}

inline void QuietLogs() {
    static const bool once = [] {
        Engine::Log::SetSink([](const Engine::LogRecord&) {});
        return true;
    }();
    (void)once;
}

// A reader broke one of its promises: a crash the fuzzer keeps, as any other.
inline void Require(bool promise) {
    if (!promise) __builtin_trap();
}

}  // namespace Brindlo::Fuzz
